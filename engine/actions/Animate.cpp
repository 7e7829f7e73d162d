#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

Animate::Animate(std::vector<Handle<Texture>> frames, double delayPerFrame, bool restoreOriginal)
    : FiniteAction(delayPerFrame * frames.size()), frames_(std::move(frames)), delay_(delayPerFrame),
      restoreOriginal_(restoreOriginal)
{
}

Handle<Action> Animate::clone() const { return make<Animate>(frames_, delay_, restoreOriginal_); }

void Animate::startWithTarget(Node* target)
{
    FiniteAction::startWithTarget(target);
    shown_ = -1;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        original_ = sprite->getTexture();
        originalRect_ = sprite->getTextureRect();
    }
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || frames_.empty())
        return;
    if (t >= 1.0f && restoreOriginal_) {
        sprite->setDisplayFrame(original_);
        sprite->setTextureRect(originalRect_);
        return;
    }
    int count = static_cast<int>(frames_.size());
    // Frame i shows from i / count of the time; the last one also at the very end. The
    // progress is a float: a hair of slack keeps a frame from coming one step late.
    int index = std::clamp(static_cast<int>(std::floor(double(t) * count + 1e-4)), 0, count - 1);
    // Each frame decodes on the workers while the one before it shows, not all at the start:
    // most are shown seconds later, or never (a scene left first). Asked at every step, since
    // its pixels may have gone meanwhile (the device let go of a frame of the last loop).
    if (const auto& next = frames_[(index + 1) % count])
        next->decodeAhead();
    if (index == shown_)
        return;
    shown_ = index;
    if (frames_[index])
        sprite->setDisplayFrame(frames_[index]);
}

} // namespace engine
