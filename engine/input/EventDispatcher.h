#pragma once
// Hands touches and keys to the listeners of the nodes in the running scene, topmost node
// first. Several fingers at once: each touch goes on to the listeners that claimed it.
#include <map>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    // Listeners with scene-graph priority: their order follows the node's drawing order.
    void addListener(Handle<TouchListener> listener, Node* node);
    void addListener(Handle<KeyListener> listener, Node* node);
    void removeListener(TouchListener* listener);
    void removeListenersFor(const Node* node);
    void pauseListenersFor(const Node* node, bool paused);

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void keyPressed(int code);
    void keyReleased(int code);

    // Off while a scene transition runs. Touches already claimed still end.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void clear();

private:
    template <class L> struct Entry {
        Handle<L> listener;
        Node* node;
        bool paused = false;
        bool dead = false;
    };
    struct Claim {
        Handle<Touch> touch;
        std::vector<Handle<TouchListener>> listeners;
    };
    std::vector<Entry<TouchListener>*> touchOrder();
    bool listenerAlive(const TouchListener* listener) const;
    void finishTouch(int id, Vec2 location, bool cancelled);
    void sweep();

    std::vector<Entry<TouchListener>> touchListeners_;
    std::vector<Entry<KeyListener>> keyListeners_;
    std::map<int, Claim> touches_;
    bool enabled_ = true;
    int dispatching_ = 0;
};

} // namespace engine
