#pragma once
// Runs the actions of every node, in the order they were started, so that of two actions
// on one property the newer one writes last and decides.
#include <list>

#include "engine/actions/Action.h"

namespace engine {

class ActionManager {
public:
    Action* add(Handle<Action> action, Node* target, bool paused);

    void removeByTag(int tag, const Node* target);
    void removeAll(const void* target);
    Action* byTag(int tag, const Node* target) const;
    int count(const Node* target) const;
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    void update(double dt);
    void clear();

private:
    struct Entry {
        Handle<Action> action;
        Node* target;
        bool paused;
        bool dead = false;
    };
    void sweep();
    std::list<Entry> entries_;
    bool updating_ = false;
};

} // namespace engine
