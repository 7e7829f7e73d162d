#pragma once
// The scene change used everywhere but after the splash: an iris picture at the window's
// centre shrinks from 17 times its size to 1 in half the time, the scenes swap, and it
// grows back in the other half.
#include "engine/scene/Transition.h"

namespace plum {

class TransitionRoundFade : public engine::TransitionScene {
public:
    // Null when the transition cannot be made (no incoming scene, or it already runs):
    // the scene replacement then does nothing and the running scene stays.
    static engine::Handle<TransitionRoundFade> create(float duration, engine::Handle<engine::Scene> incoming);
    static engine::Handle<TransitionRoundFade> create(float duration, engine::Handle<engine::Scene> incoming,
                                                      engine::Color3B colour);
    bool initWithDuration(float duration, engine::Handle<engine::Scene> incoming, engine::Color3B colour);
    void onEnter() override;
    void onExit() override;

    static constexpr int kPictureTag = static_cast<int>(0xFADEFADE);

private:
    engine::Color4B colour_{0, 0, 0, 0}; // kept, never drawn
};

} // namespace plum
