/*
 * Holds the running actions in one list and steps them in order on each update. Removing marks an
 * entry dead and stops its action; sweep erases it later, after the walk if a call-back removes it
 * during update, so the walk's iterators stay valid. Nodes are held by plain pointer, so a node's
 * entries must be removed before it is destroyed.
 */
#include "engine/actions/ActionManager.h"

#include "engine/scene/Node.h"

namespace engine {

Action* ActionManager::add(Handle<Action> action, Node* target, bool paused)
{
    if (!action || !target)
        return nullptr;
    // A value that is running already (on this node or another) runs here as a copy, so
    // that the two runs do not share their progress.
    if (action->target())
        action = action->clone();
    entries_.push_back({action, target, paused});
    action->startWithTarget(target);
    return action.get();
}

void ActionManager::removeByTag(int tag, const Node* target)
{
    // Takes out one action per call: the oldest live one with this tag.
    for (auto& e : entries_)
        if (!e.dead && e.target == target && e.action->tag() == tag) {
            e.dead = true;
            e.action->stop();
            break;
        }
    if (!updating_)
        sweep();
}

void ActionManager::removeAll(const void* target)
{
    for (auto& e : entries_)
        if (!e.dead && e.target == target) {
            e.dead = true;
            e.action->stop();
        }
    if (!updating_)
        sweep();
}

Action* ActionManager::byTag(int tag, const Node* target) const
{
    for (auto& e : entries_)
        if (!e.dead && e.target == target && e.action->tag() == tag)
            return e.action.get();
    return nullptr;
}

int ActionManager::count(const Node* target) const
{
    int n = 0;
    for (auto& e : entries_)
        if (!e.dead && e.target == target)
            ++n;
    return n;
}

// Reaches only the actions listed now; one added later takes its state from add's paused argument.
void ActionManager::pauseTarget(const void* target)
{
    for (auto& e : entries_)
        if (e.target == target)
            e.paused = true;
}

void ActionManager::resumeTarget(const void* target)
{
    for (auto& e : entries_)
        if (e.target == target)
            e.paused = false;
}

void ActionManager::update(double dt)
{
    updating_ = true;
    // Actions started during this frame begin on the next one.
    auto last = entries_.empty() ? entries_.end() : std::prev(entries_.end());
    if (!entries_.empty())
        for (auto it = entries_.begin();; ++it) {
            Entry& e = *it;
            if (!e.dead && !e.paused) {
                Handle<Action> keep = e.action; // a call-back may stop or remove its own node
                Handle<Node> node(e.target);
                keep->step(dt);
                // If the call-back removed this entry during step, its action is stopped already.
                if (!e.dead && keep->isDone()) {
                    e.dead = true;
                    keep->stop();
                }
            }
            // Tested before moving on, so entries appended during the walk are not reached;
            // appending to a list leaves its iterators valid.
            if (it == last)
                break;
        }
    updating_ = false;
    sweep();
}

void ActionManager::sweep()
{
    entries_.remove_if([](const Entry& e) { return e.dead; });
}

void ActionManager::clear()
{
    updating_ = false;
    entries_.clear();
}

} // namespace engine
