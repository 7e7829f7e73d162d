#pragma once
// A frame animation on a sprite: each picture shows for the same time, in order. A frame
// becomes the sprite's picture with its own frame (size included), so the last frame shown
// stays the sprite's frame after the animation; later texture swaps keep that size.
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Animate : public FiniteAction {
public:
    // A missing picture (null) leaves the frame before it on show. With restoreOriginal the
    // sprite gets back the picture it had before, once the last frame has had its time.
    Animate(std::vector<Handle<Texture>> frames, double delayPerFrame, bool restoreOriginal);
    Handle<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::shared_ptr<const std::vector<Handle<Texture>>> frames_; // shared with the sprite
    double delay_;
    bool restoreOriginal_;
    int shown_ = -1;
    Handle<Texture> original_;
    Rect originalRect_;
};

} // namespace engine
