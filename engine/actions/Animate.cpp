#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

Animate::Animate(std::vector<Handle<Texture>> frames, double delayPerFrame, bool restoreOriginal)
    : FiniteAction(delayPerFrame * frames.size()),
      frames_(std::make_shared<const std::vector<Handle<Texture>>>(std::move(frames))), delay_(delayPerFrame),
      restoreOriginal_(restoreOriginal)
{
}

Handle<Action> Animate::clone() const { return make<Animate>(*frames_, delay_, restoreOriginal_); }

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
    if (!sprite || frames_->empty())
        return;
    const auto& frames = *frames_;
    if (t >= 1.0f && restoreOriginal_) {
        sprite->setAnimation(nullptr, 0);
        sprite->setDisplayFrame(original_);
        sprite->setTextureRect(originalRect_);
        return;
    }
    int count = static_cast<int>(frames.size());
    // Frame i shows from i / count of the time; the last one also at the very end. The
    // progress is a float: a hair of slack keeps a frame from coming one step late.
    int index = std::clamp(static_cast<int>(std::floor(double(t) * count + 1e-4)), 0, count - 1);
    // Each frame decodes on the workers while the one before it shows, not all at the start:
    // most are shown seconds later, or never (a scene left first). The sprite offers it to
    // the walk of every frame while it shows, since its pixels may have gone meanwhile (the
    // device let go of a frame of the last loop); a hidden sprite's next frame waits.
    sprite->setAnimation(frames_, size_t(index + 1) % size_t(count));
    if (index == shown_)
        return;
    shown_ = index;
    if (frames[index])
        sprite->setDisplayFrame(frames[index]);
}

void Animate::stop()
{
    if (auto* sprite = dynamic_cast<Sprite*>(target_))
        sprite->setAnimation(nullptr, 0);
    FiniteAction::stop();
}

} // namespace engine
