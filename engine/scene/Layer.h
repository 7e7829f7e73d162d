#pragma once
// Scenes and layers fill the design window.
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
    static Handle<Layer> create();
    virtual bool init() { return true; }
    // The layer's own flags; a listener decides what the layer receives.
    void setKeypadEnabled(bool on) { keypad_ = on; }
    bool isKeypadEnabled() const { return keypad_; }
    void setTouchEnabled(bool on) { touch_ = on; }
    bool isTouchEnabled() const { return touch_; }

private:
    bool keypad_ = false, touch_ = false;
};

class Scene : public Node {
public:
    Scene();
    static Handle<Scene> create();
};

} // namespace engine
