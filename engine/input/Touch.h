#pragma once
// One finger. Locations are in design units, origin bottom-left.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

class Touch : public Ref {
public:
    int getId() const { return id; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }

    int id = 0;
    Vec2 location, previous, start;
};

// Handed to listeners with each event; the game never looks inside.
class Event {};

inline constexpr int kKeyBack = 6;

class TouchListener : public Ref {
public:
    static Handle<TouchListener> create() { return make<TouchListener>(); }
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // A swallowing listener that claims a touch keeps it from the listeners under it.
    void setSwallowTouches(bool on) { swallow = on; }
    void setEnabled(bool on) { enabled = on; }
    bool swallow = false;
    bool enabled = true;
};

class KeyListener : public Ref {
public:
    static Handle<KeyListener> create() { return make<KeyListener>(); }
    std::function<void(int code, Event*)> onKeyPressed;
    std::function<void(int code, Event*)> onKeyReleased;
};

} // namespace engine
