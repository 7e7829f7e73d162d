#pragma once
// The scene graph. A node owns its children through handles; its parent is a plain pointer.
// Children draw in order of local z, ties in order of adding (a node whose z changes goes
// last among its equals); negative z draws under the parent.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class Renderer;
class Texture;

class Node : public Ref {
public:
    Node();
    ~Node() override;
    static Handle<Node> create();

    // What the script driver reports for it: node, sprite, label, menuitem, skeleton, particles.
    virtual const char* kind() const { return "node"; }
    // The picture or data file it shows now, if any.
    virtual std::string file() const { return {}; }
    // The text it shows, if any.
    virtual std::string text() const { return {}; }

    // Tree.
    void addChild(Handle<Node> child);
    void addChild(Handle<Node> child, int z);
    void addChild(Handle<Node> child, int z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getParent() const { return parent_; }
    const std::vector<Handle<Node>>& getChildren() const;
    Node* getChildByTag(int tag) const;
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // Geometry, in the parent's space.
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    void setPositionY(float y) { position_.y = y; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy)
    {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; } // clockwise
    float getRotation() const { return rotation_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    bool isVisibleOnScreen() const; // it and all its ancestors
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    // The box of the content in the node's own space: (0, 0) to the content size, unless the
    // node draws something else (a skeleton's pictures in their current pose).
    virtual Rect contentBox() const { return {0, 0, contentSize_.width, contentSize_.height}; }
    // The box of the content in the parent's space, as scaled and turned now.
    Rect getBoundingBox() const;
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    // Points that cannot be mapped (a scale of 0 on the way) land far outside everything.
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Rect boxInWorld() const; // the content box on the screen

    // Life cycle: a node runs while it is in the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and timer of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions.
    Action* runAction(Handle<Action> action);
    void stopAllActions();
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // Timers, known by their member function: scheduleOnce(&Phase::startVocal, 4.0f).
    template <class T> void scheduleOnce(void (T::*method)(float), float delay)
    {
        T* self = static_cast<T*>(this);
        scheduleOnce(
            TimerKey::of(method), [self, method](float dt) { (self->*method)(dt); }, delay);
    }
    // Without a delay, the first call comes one interval in, never at the next frame.
    template <class T> void schedule(void (T::*method)(float), float interval, unsigned repeat = kRepeatForever)
    {
        schedule(method, interval, repeat, interval);
    }
    template <class T> void schedule(void (T::*method)(float), float interval, unsigned repeat, float delay)
    {
        T* self = static_cast<T*>(this);
        schedule(
            TimerKey::of(method), [self, method](float dt) { (self->*method)(dt); }, interval, repeat, delay);
    }
    template <class T> void unschedule(void (T::*method)(float)) { unschedule(TimerKey::of(method)); }
    template <class T> bool isScheduled(void (T::*method)(float)) const { return isScheduled(TimerKey::of(method)); }
    void scheduleOnce(const TimerKey& key, Scheduler::Callback fn, float delay);
    void schedule(const TimerKey& key, Scheduler::Callback fn, float interval, unsigned repeat = kRepeatForever);
    void schedule(const TimerKey& key, Scheduler::Callback fn, float interval, unsigned repeat, float delay);
    void unschedule(const TimerKey& key);
    bool isScheduled(const TimerKey& key) const;
    void unscheduleAllCallbacks();
    // update(dt) every frame, after the frame's actions.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float) {}
    void pause();
    void resume();

    // Drawing.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld, float parentOpacity);
    virtual void draw(Renderer&, const Affine&, float) {}
    // The pictures the node holds and may draw but does not draw now (an animation's other
    // frames, a particle system's picture while no particle lives), offered to `renderer` as
    // upcoming: what a fade lets go of when it hides the node's scene, beside what draw()
    // shows.
    virtual void offerHeldPictures(Renderer&) const {}
    // Every node of the subtree in drawing order, hidden ones too.
    void forEachInDrawingOrder(const std::function<void(Node&)>& fn);

protected:
    void sortChildren() const;
    float displayedOpacity(float parentOpacity) const;

private:
    Node* parent_ = nullptr;
    mutable std::vector<Handle<Node>> children_;
    mutable bool childrenSorted_ = true;
    int z_ = 0;
    unsigned arrival_ = 0;
    int tag_ = -1;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_ = kWhite;
    bool cascadeOpacity_ = true;
    bool running_ = false;
    bool paused_ = false;
};

} // namespace engine
