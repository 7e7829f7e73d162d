/*
 * Keeps a tree of nodes in which a parent holds its children by handle and a child points back
 * with a plain pointer. Timers, actions and listeners live in the director's managers under the
 * node's address, so the node only forwards to them and must clear them before it dies. Enter,
 * exit and cleanup pass down the tree from a parent to its children. Drawing goes the same way,
 * each node combining its parent's transform and opacity with its own.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
unsigned nextArrival()
{
    // Shared by all nodes, so of two siblings with equal z the one that arrived later has the
    // higher number and is drawn on top.
    static unsigned counter = 0;
    return ++counter;
}
Scheduler& scheduler() { return Director::instance().scheduler(); }
ActionManager& actions() { return Director::instance().actions(); }
} // namespace

Node::Node() : arrival_(nextArrival()) {}

Node::~Node()
{
    // A node may die without a cleanup (its parent dropped it): leave nothing behind
    // that could call into it.
    scheduler().unscheduleAll(this);
    actions().removeAll(this);
    Director::instance().events().removeListenersFor(this);
    // Others may still hold a child, and its plain parent pointer would otherwise dangle.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

Handle<Node> Node::create() { return make<Node>(); }

void Node::addChild(Handle<Node> child) { addChild(child, child ? child->z_ : 0); }

void Node::addChild(Handle<Node> child, int z) { addChild(child, z, child ? child->tag_ : -1); }

void Node::addChild(Handle<Node> child, int z, int tag)
{
    if (!child || child.get() == this)
        return;
    // Moved without cleanup, so its actions and timers survive the change of parent; the `child`
    // handle keeps it alive between the two lists.
    if (child->parent_)
        child->removeFromParent(false);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    childrenSorted_ = false;
    // Under a parent that is not running, the child enters later, with the parent's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end())
        return;
    Handle<Node> keep = *it; // may be the last reference; it must outlive its own exit
    if (keep->running_) {
        keep->onExitTransitionDidStart();
        keep->onExit();
    }
    if (cleanup)
        keep->cleanup();
    keep->parent_ = nullptr;
    // Searched again because exit and cleanup ran in between, and a change to children_ there
    // would invalidate `it`.
    children_.erase(std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; }));
}

void Node::removeFromParent(bool cleanup)
{
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    // With the list moved out first, a child added during these exits lands in the new list and
    // stays, while `old` keeps the leaving ones alive to the end of the loop.
    auto old = std::move(children_);
    children_.clear();
    for (auto& child : old) {
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup)
            child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::sortChildren() const
{
    if (childrenSorted_)
        return;
    // Arrivals 5 and 7 at z 0 and arrival 9 at z -1 come out as 9, 5, 7.
    std::stable_sort(children_.begin(), children_.end(), [](const Handle<Node>& a, const Handle<Node>& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

const std::vector<Handle<Node>>& Node::getChildren() const
{
    sortChildren();
    return children_;
}

Node* Node::getChildByTag(int tag) const
{
    // Looks at direct children only; when tags repeat, the first in the list's current order wins.
    for (auto& child : children_)
        if (child->tag_ == tag)
            return child.get();
    return nullptr;
}

void Node::setLocalZOrder(int z)
{
    z_ = z;
    // Even with an unchanged z the node moves above its equals.
    arrival_ = nextArrival();
    if (parent_)
        parent_->childrenSorted_ = false;
}

bool Node::isVisibleOnScreen() const
{
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_)
            return false;
    return true;
}

Affine Node::nodeToParentTransform() const
{
    Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // When the anchor is ignored, the position places the corner. Size 100 x 50, anchor 0.5,
    // position (10, 20): the origin is (60, 45) and the unscaled, unrotated corner lands on (10,
    // 20); otherwise it lands on (-40, -5).
    Vec2 origin = ignoreAnchor_ ? position_ + anchorPoints : position_;
    float radians = degreesToRadians(rotation_);
    float c = std::cos(radians), s = std::sin(radians);
    // Clockwise rotation in a y-up space.
    Affine rs{c * scaleX_, -s * scaleX_, s * scaleY_, c * scaleY_, 0, 0};
    // The anchor is shifted to zero first, so scaling and rotation turn about it.
    Affine t = rs * Affine{1, 0, 0, 1, -anchorPoints.x, -anchorPoints.y};
    t.tx += origin.x;
    t.ty += origin.y;
    return t;
}

Affine Node::nodeToWorldTransform() const
{
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const
{
    Affine t = nodeToWorldTransform();
    // A node scaled to zero has no inverse; the far point falls outside any ordinary content box.
    if (!t.invertible())
        return {1e9f, 1e9f};
    return t.inverse().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const { return nodeToParentTransform().applyToRect(contentBox()); }

Rect Node::boxInWorld() const { return nodeToWorldTransform().applyToRect(contentBox()); }

void Node::onEnter()
{
    running_ = true;
    // A copy, so hooks may change the list. A child added meanwhile enters through addChild, as
    // running_ is already true, and is not in the copy to enter twice.
    auto children = getChildren();
    for (auto& child : children)
        child->onEnter();
    resume();
}

void Node::onEnterTransitionDidFinish()
{
    auto children = children_;
    for (auto& child : children)
        child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    auto children = children_;
    for (auto& child : children)
        child->onExitTransitionDidStart();
}

void Node::onExit()
{
    // Timers and listeners are paused, not dropped, so the node can enter again; cleanup() is what
    // removes them.
    pause();
    running_ = false;
    auto children = children_;
    for (auto& child : children)
        child->onExit();
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    Director::instance().events().removeListenersFor(this);
    auto children = children_;
    for (auto& child : children)
        child->cleanup();
}

Action* Node::runAction(Handle<Action> action) { return actions().add(action, this, !running_ || paused_); }
void Node::stopAllActions() { actions().removeAll(this); }
void Node::stopActionByTag(int tag) { actions().removeByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().byTag(tag, this); }
int Node::getNumberOfRunningActions() const { return actions().count(this); }

void Node::scheduleOnce(const TimerKey& key, Scheduler::Callback fn, float delay)
{
    scheduler().scheduleOnce(this, key, std::move(fn), delay, !running_ || paused_);
}

void Node::schedule(const TimerKey& key, Scheduler::Callback fn, float interval, unsigned repeat)
{
    schedule(key, std::move(fn), interval, repeat, interval);
}

void Node::schedule(const TimerKey& key, Scheduler::Callback fn, float interval, unsigned repeat, float delay)
{
    // Timers given to a node that is not running start paused, and the resume() in onEnter sets
    // them going.
    scheduler().schedule(this, key, std::move(fn), interval, repeat, delay, !running_ || paused_);
}

void Node::unschedule(const TimerKey& key) { scheduler().unschedule(this, key); }
bool Node::isScheduled(const TimerKey& key) const { return scheduler().isScheduled(this, key); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAll(this); }

void Node::scheduleUpdate()
{
    // The callback holds a plain `this`; the unscheduling in the destructor keeps it from
    // outliving the node.
    scheduler().scheduleUpdate(
        this, [this](float dt) { update(dt); }, !running_ || paused_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::pause()
{
    // Affects this node alone; its children go on running.
    paused_ = true;
    scheduler().pauseTarget(this);
    Director::instance().events().pauseListenersFor(this, true);
}

void Node::resume()
{
    paused_ = false;
    scheduler().resumeTarget(this);
    Director::instance().events().pauseListenersFor(this, false);
}

float Node::displayedOpacity(float parentOpacity) const
{
    // With opacity_ 128 under a parent at 0.5 this gives about 0.25 when cascading, and about 0.5
    // when not.
    return cascadeOpacity_ ? parentOpacity * (opacity_ / 255.0f) : opacity_ / 255.0f;
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld, float parentOpacity)
{
    if (!visible_)
        return;
    Affine world = parentToWorld * nodeToParentTransform();
    float opacity = displayedOpacity(parentOpacity);
    sortChildren();
    // Drawing never changes the tree, so the children are walked in place.
    size_t i = 0;
    // Relies on the sorted order: children below z 0 go behind the node's own drawing, and `i`
    // carries on from there for those in front.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i)
        children_[i]->visit(renderer, world, opacity);
    draw(renderer, world, opacity);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world, opacity);
}

void Node::forEachInDrawingOrder(const std::function<void(Node&)>& fn)
{
    sortChildren();
    // Walks a copy, since `fn` may change the tree, and skips no hidden node, unlike visit().
    auto children = children_;
    size_t i = 0;
    for (; i < children.size() && children[i]->z_ < 0; ++i)
        children[i]->forEachInDrawingOrder(fn);
    fn(*this);
    for (; i < children.size(); ++i)
        children[i]->forEachInDrawingOrder(fn);
}

} // namespace engine
