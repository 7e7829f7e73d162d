#pragma once
// What the chef's, the kitchen's and the oven's scenes share: five tasks picked from a
// shelf of icons and counted on a notice board, the attention pulse on a task still to do,
// the puffing spray, the hiding of the settings panel and arrows while a tool is dragged,
// and the completion check with its burst, line and pulsing next arrow.
#include <array>

#include "cleaning/NoticeBoard.h"
#include "cleaning/SprayLoop.h"
#include "phase/PhaseScene.h"

namespace plum {

struct CleaningSetup {
    SpraySetup spray;
    const char* finishLine; // nullptr: the ending has no line of its own
    float finishDelay;      // before the phase-complete burst, seconds
};

class CleaningScene : public PhaseScene {
public:
    // Every half second or second: a task still to do, picked at random, pulses its icon.
    void Random_effect(float dt);
    // Every 0.1 s until all five tasks are done and finishReady() agrees.
    void Final_chekc(float dt);
    // The spray loop of the spray in hand, with spray_action as its puff.
    void Spray_animation_move(float dt);
    void spray_action();

    std::array<engine::Sprite*, 6> icons{}; // 1..5 by task
    engine::Sprite* sprayInHand = nullptr;
    NoticeBoard board;
    SprayLoop sprayLoop;
    int selectedTool = 0;
    std::array<bool, 6> taskDone{};
    int spraySilenced = 0; // 1: the puffs make no sound
    int lastPulse = 0;

protected:
    // `spraySound` is where the puff's sound id goes, for the release to stop it.
    void useCleaning(const CleaningSetup& setup, unsigned* spraySound);
    // A drag tool is in hand: other fingers take up nothing.
    virtual bool dragInHand() const = 0;
    // While a tool is dragged the settings panel and the arrows step aside.
    void hideChrome();
    void showArrows();
    void showPanel();
    // Held true by the kitchen while a stove still settles; stops what loops at the end.
    virtual bool finishReady() const { return true; }
    virtual void stopLoopsAtFinish() {}

private:
    SettingPanel* panel() const;
    const CleaningSetup* cleaning_ = nullptr;
    unsigned* spraySound_ = nullptr;
};

} // namespace plum
