#pragma once
// A vertical scroll view: a window of `viewSize` (its lower-left corner at its position)
// onto a container node that holds the content. The content offset is the container's
// position in the view; (0, 0) puts the content's lower-left corner on the view's.
// Drawing is clipped to the window. Touches on the content are left alone: a menu in the
// container still takes a tap at its place when it is scrolled out of sight, so a caller
// that must refuse those asks isInView().
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class ScrollView : public Node {
public:
    // How long setContentOffset(offset, true) and the bounce back take, in seconds.
    static constexpr float kAnimationTime = 0.15f;

    ScrollView();
    // Without a container the view makes an empty node of its own.
    static Handle<ScrollView> create(Size viewSize, Handle<Node> container = nullptr);

    void setViewSize(Size size);
    Size getViewSize() const { return Node::getContentSize(); }
    Node* getContainer() const { return container_.get(); }
    // The size of the scrolled content (the container's). The trap: these hide Node's, and
    // through a Node pointer the size is the view's, which is the box it takes on screen.
    void setContentSize(Size size);
    Size getContentSize() const;

    // Not held within the scroll range; an animated change takes kAnimationTime. A new
    // offset, animated or not, ends an animation still on its way. The animation is an
    // action of the view: stopAllActions() ends it where it is.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    // The y offsets at which the content fills the window: from the view's height less the
    // content's (the top shows) up to 0 (the bottom shows). Short content sits at the top.
    float minOffsetY() const;
    float maxOffsetY() const;

    // Finger scrolling, on by default: a drag that begins in the window moves the content
    // up and down, and on release it slides back into the scroll range.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isDragging() const { return finger_ >= 0; }
    // Whether a point of the screen lies in the window.
    bool isInView(Vec2 world) const;

    void onEnter() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentToWorld, float parentOpacity) override;

private:
    void listen();
    void stopListening();
    void animateOffset(Vec2 offset, float seconds);
    void bounceBack();

    Handle<Node> container_;
    Handle<TouchListener> listener_;
    bool touchEnabled_ = true;
    int finger_ = -1;
};

} // namespace engine
