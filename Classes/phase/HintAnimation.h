#pragma once
// A blinking hand that points at where to act next.
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace plum {

class HintAnimation : public engine::Layer {
public:
    static engine::Handle<HintAnimation> create();
    bool init() override;
    // Blinks at once at `position` (in the layer's space).
    void BlinkHint(engine::Vec2 position);
    // The same, after `delay` seconds at scale 0.
    void BlinkHint(engine::Vec2 position, float delay);
    void HideHint();

    engine::Sprite* hintHand = nullptr;
    engine::Sprite* hintRing = nullptr;
    int handRotation = 0;

private:
    void startBlinking(engine::Vec2 position);
};

// The cake phase's hint layers, valid only while it runs; only Hint is used.
extern HintAnimation* Hint;
extern HintAnimation* Hint1;

} // namespace plum
