/*
 * Routes each touch in two stages. When it begins, it is offered to the listeners of the running
 * scene from the top down, and those that accept are stored under its id; moves and the end look
 * up that claim and go to nobody else. Handlers may add or remove listeners meanwhile, so the
 * loops work on copies, and removal marks an entry dead until sweep() can erase it. Keys have no
 * claims and go to the listeners in the order they were added.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

void EventDispatcher::addListener(Handle<TouchListener> listener, Node* node)
{
    // A listener of a node that is not running starts paused. With no node it starts unpaused, but
    // touchOrder() never picks it, as it takes only nodes of the scene.
    touchListeners_.push_back({listener, node, node && !node->isRunning()});
}

void EventDispatcher::addListener(Handle<KeyListener> listener, Node* node)
{
    keyListeners_.push_back({listener, node, node && !node->isRunning()});
}

void EventDispatcher::removeListener(TouchListener* listener)
{
    for (auto& e : touchListeners_)
        if (e.listener.get() == listener)
            e.dead = true;
    sweep();
}

void EventDispatcher::removeListenersFor(const Node* node)
{
    for (auto& e : touchListeners_)
        if (e.node == node)
            e.dead = true;
    for (auto& e : keyListeners_)
        if (e.node == node)
            e.dead = true;
    sweep();
}

void EventDispatcher::pauseListenersFor(const Node* node, bool paused)
{
    for (auto& e : touchListeners_)
        if (e.node == node)
            e.paused = paused;
    for (auto& e : keyListeners_)
        if (e.node == node)
            e.paused = paused;
}

void EventDispatcher::sweep()
{
    // A handler can set off another dispatch, so this is a depth count: entries are erased only
    // once it is back at 0.
    if (dispatching_)
        return;
    std::erase_if(touchListeners_, [](auto& e) { return e.dead; });
    std::erase_if(keyListeners_, [](auto& e) { return e.dead; });
}

bool EventDispatcher::listenerAlive(const TouchListener* listener) const
{
    for (auto& e : touchListeners_)
        if (e.listener.get() == listener)
            return !e.dead;
    return false;
}

// Topmost first: the reverse of the drawing order of the running scene.
std::vector<EventDispatcher::Entry<TouchListener>*> EventDispatcher::touchOrder()
{
    std::unordered_map<const Node*, int> order;
    int index = 0;
    if (Node* scene = Director::instance().runningScene())
        scene->forEachInDrawingOrder([&](Node& n) { order[&n] = index++; });
    std::vector<Entry<TouchListener>*> out;
    for (auto& e : touchListeners_)
        if (!e.dead && !e.paused && e.listener->enabled && order.count(e.node))
            out.push_back(&e);
    // With a background drawn as 0 and a button as 2, the button's listener comes first. Listeners
    // on one node keep the order they were added in.
    std::stable_sort(out.begin(), out.end(), [&](auto* a, auto* b) { return order[a->node] > order[b->node]; });
    return out;
}

void EventDispatcher::touchBegan(int id, Vec2 location)
{
    if (!enabled_ || touches_.count(id))
        return;
    auto touch = make<Touch>();
    touch->id = id;
    touch->location = touch->previous = touch->start = location;
    Claim claim{touch, {}};
    ++dispatching_;
    std::vector<Handle<TouchListener>> candidates;
    // The pointers from touchOrder() can go stale once a handler adds a listener; the handles stay
    // good and keep the listeners alive.
    for (auto* e : touchOrder())
        candidates.push_back(e->listener);
    Event event;
    for (auto& listener : candidates) {
        if (!listenerAlive(listener.get()) || !listener->enabled || !listener->onTouchBegan)
            continue;
        if (listener->onTouchBegan(touch.get(), &event)) {
            claim.listeners.push_back(listener);
            if (listener->swallow)
                break;
        }
    }
    --dispatching_;
    sweep();
    // A touch nobody claimed is not stored, so its moves and its end find nothing.
    if (!claim.listeners.empty())
        touches_[id] = std::move(claim);
}

void EventDispatcher::touchMoved(int id, Vec2 location)
{
    auto it = touches_.find(id);
    // While switched off, moves are dropped and the location stays: after (10, 10), an end at (50,
    // 10) reports (10, 10) as previous.
    if (it == touches_.end() || !enabled_)
        return;
    Claim claim = it->second; // handlers may end this touch or add others
    claim.touch->previous = claim.touch->location;
    claim.touch->location = location;
    ++dispatching_;
    Event event;
    for (auto& listener : claim.listeners)
        if (listenerAlive(listener.get()) && listener->onTouchMoved)
            listener->onTouchMoved(claim.touch.get(), &event);
    --dispatching_;
    sweep();
}

void EventDispatcher::touchEnded(int id, Vec2 location) { finishTouch(id, location, false); }

void EventDispatcher::touchCancelled(int id)
{
    auto it = touches_.find(id);
    if (it != touches_.end())
        finishTouch(id, it->second.touch->location, true);
}

void EventDispatcher::finishTouch(int id, Vec2 location, bool cancelled)
{
    auto it = touches_.find(id);
    if (it == touches_.end())
        return;
    Claim claim = std::move(it->second);
    // Out of the map before any handler runs, so a handler may begin a new touch with this id.
    touches_.erase(it);
    claim.touch->previous = claim.touch->location;
    claim.touch->location = location;
    ++dispatching_;
    Event event;
    for (auto& listener : claim.listeners) {
        if (!listenerAlive(listener.get()))
            continue;
        auto& handler = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        if (handler)
            handler(claim.touch.get(), &event);
    }
    --dispatching_;
    sweep();
}

void EventDispatcher::keyPressed(int code)
{
    if (!enabled_)
        return;
    auto entries = keyListeners_;
    Event event;
    ++dispatching_;
    for (auto& e : entries)
        if (!e.dead && !e.paused && e.listener->onKeyPressed)
            e.listener->onKeyPressed(code, &event);
    --dispatching_;
    sweep();
}

void EventDispatcher::keyReleased(int code)
{
    if (!enabled_)
        return;
    // A copy, as handlers may add to the list. Each entry is looked up again in the live one, so a
    // listener removed or paused by an earlier handler gets no call.
    auto entries = keyListeners_;
    Event event;
    ++dispatching_;
    for (auto& e : entries) {
        bool alive = std::any_of(keyListeners_.begin(), keyListeners_.end(),
                                 [&](auto& k) { return k.listener == e.listener && !k.dead && !k.paused; });
        if (alive && e.listener->onKeyReleased)
            e.listener->onKeyReleased(code, &event);
    }
    --dispatching_;
    sweep();
}

void EventDispatcher::clear()
{
    touchListeners_.clear();
    keyListeners_.clear();
    // Dropped without an end or a cancel; a later move or end for these ids finds nothing.
    touches_.clear();
    enabled_ = true;
}

} // namespace engine
