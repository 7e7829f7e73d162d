/*
 * Moves a container node inside a fixed window and clips drawing to that window. The offset is
 * simply the container's position, so drags, jumps and slides all write the same value; a jump, a
 * new slide and a new touch therefore first stop the slide still running, found by its tag.
 * Entering the scene or enabling touch registers one listener, which follows a single finger and
 * on release lets bounceBack() return an offset outside the range to its nearer end.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/actions/Action.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
// The tag of the offset animation among the view's own actions.
constexpr int kOffsetAnimationTag = 0x5c7011;

// Slides the content of the scroll view it runs on to an offset.
class OffsetTo : public FiniteAction {
public:
    OffsetTo(double duration, Vec2 to) : FiniteAction(duration), to_(to) {}
    Handle<Action> clone() const override { return make<OffsetTo>(duration_, to_); }
    void startWithTarget(Node* target) override
    {
        FiniteAction::startWithTarget(target);
        // Read when the slide starts, not when it is made, so a clone begins wherever the content
        // is by then.
        from_ = view()->getContentOffset();
    }
    // The last step uses the target itself, as the computed sum could round to a value just beside
    // it.
    void update(float t) override { view()->getContainer()->setPosition(t == 1.0f ? to_ : from_ + (to_ - from_) * t); }

private:
    // The cast is unchecked, so this action must run on a ScrollView and no other node.
    ScrollView* view() const { return static_cast<ScrollView*>(target_); }
    Vec2 to_, from_;
};
} // namespace

ScrollView::ScrollView() : container_(Node::create()) { addChild(container_); }

Handle<ScrollView> ScrollView::create(Size viewSize, Handle<Node> container)
{
    auto view = make<ScrollView>();
    if (container) {
        view->removeChild(view->container_.get());
        view->container_ = container;
        view->addChild(container);
    }
    view->setViewSize(viewSize);
    return view;
}

// Node's setter is named in full because the view's own setContentSize() resizes the container.
void ScrollView::setViewSize(Size size) { Node::setContentSize(size); }

void ScrollView::setContentSize(Size size) { container_->setContentSize(size); }

Size ScrollView::getContentSize() const { return container_->getContentSize(); }

void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    if (animated) {
        animateOffset(offset, kAnimationTime);
        return;
    }
    // A slide left running would overwrite the new position at its next update.
    stopActionByTag(kOffsetAnimationTag);
    container_->setPosition(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds)
{
    if (seconds <= 0)
        setContentOffset(offset, false);
    else
        animateOffset(offset, seconds);
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

float ScrollView::minOffsetY() const { return getViewSize().height - getContentSize().height; }

// Content 1000 high in a view of 300 scrolls from -700 to 0; content 200 high gets 100 for both
// ends, which pins it to the top.
float ScrollView::maxOffsetY() const { return std::max(0.0f, minOffsetY()); }

void ScrollView::animateOffset(Vec2 offset, float seconds)
{
    stopActionByTag(kOffsetAnimationTag);
    auto slide = make<OffsetTo>(seconds, offset);
    slide->setTag(kOffsetAnimationTag);
    runAction(slide);
}

void ScrollView::bounceBack()
{
    Vec2 offset = getContentOffset();
    // std::clamp needs its bounds in order; maxOffsetY() is at least minOffsetY() for any sizes.
    float y = std::clamp(offset.y, minOffsetY(), maxOffsetY());
    if (y != offset.y)
        animateOffset({offset.x, y}, kAnimationTime);
}

bool ScrollView::isInView(Vec2 world) const
{
    Size view = getViewSize();
    return Rect{0, 0, view.width, view.height}.contains(convertToNodeSpace(world));
}

void ScrollView::setTouchEnabled(bool on)
{
    touchEnabled_ = on;
    if (!on)
        stopListening();
    else if (isRunning())
        listen();
}

void ScrollView::onEnter()
{
    Node::onEnter();
    listen();
}

void ScrollView::cleanup()
{
    Node::cleanup(); // drops the listener from the dispatcher
    // Emptied so that listen() makes a new listener when the view enters again.
    listener_ = nullptr;
    finger_ = -1;
}

void ScrollView::listen()
{
    if (listener_ || !touchEnabled_)
        return;
    listener_ = TouchListener::create();
    // The drag claims its touch without taking it from the listeners under the view.
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        // One finger drags at a time: while finger_ holds an id (-1 is none), further touches are
        // refused.
        if (finger_ >= 0 || !isVisibleOnScreen() || !isInView(touch->getLocation()))
            return false;
        finger_ = touch->getId();
        stopActionByTag(kOffsetAnimationTag);
        return true;
    };
    listener_->onTouchMoved = [this](Touch* touch, Event*) {
        if (touch->getId() != finger_)
            return;
        // In the view's own units, whatever scale the screen puts on it.
        float dy = convertToNodeSpace(touch->getLocation()).y - convertToNodeSpace(touch->getPreviousLocation()).y;
        Vec2 offset = getContentOffset();
        // Not held to the range, so a drag can pull the content past its ends until release.
        container_->setPosition(offset.x, offset.y + dy);
    };
    listener_->onTouchEnded = [this](Touch* touch, Event*) {
        if (touch->getId() != finger_)
            return;
        finger_ = -1;
        bounceBack();
    };
    // A cancelled touch must also free finger_, or later touches would be refused.
    listener_->onTouchCancelled = listener_->onTouchEnded;
    Director::instance().events().addListener(listener_, this);
}

void ScrollView::stopListening()
{
    if (listener_)
        Director::instance().events().removeListener(listener_.get());
    listener_ = nullptr;
    finger_ = -1;
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld, float parentOpacity)
{
    if (!isVisible())
        return;
    Affine world = parentToWorld * nodeToParentTransform();
    Size view = getViewSize();
    renderer.pushClip(world.applyToRect({0, 0, view.width, view.height}));
    Node::visit(renderer, parentToWorld, parentOpacity);
    renderer.popClip();
}

} // namespace engine
