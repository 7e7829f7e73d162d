#pragma once
// What the two arcade scenes share on top of the phase frame: the spoken 3-2-1-GO that starts
// the play, the progress bar, the result pop-up with its Replay and Menu, and the completion.
// Each scene builds the pieces where its layout puts them and drives them from its own touch
// handlers; the ArcadeValues table holds what differs.
#include "arcade/ArcadeValues.h"
#include "arcade/ProgressBar.h"
#include "arcade/ResultPopup.h"
#include "engine/widgets/Label.h"
#include "phase/PhaseScene.h"

namespace plum {

class ArcadeScene : public PhaseScene {
public:
    // Timers: the countdown voice once, the five countdown steps, the spawning, and the
    // completed line 3 s after the goal.
    void Starting_321_vocal(float dt);
    void starting123_GO(float dt);
    virtual void fruitsDroppingEffect(float dt) = 0;
    void completedLine(float dt);

    int countdownStep = 0;         // 0 before "3"; 1 to 4 after "3", "2", "1", "GO"; stays 4 in play
    unsigned countdownVoiceId = 0; // the last "321 go" voice, 0 before the first
    bool menuPressed = false;      // the pop-up's Menu was tapped
    bool isFailed = false;
    bool isCompleted = false;
    engine::Label* countdownLabel = nullptr;
    ProgressBar* progressBar = nullptr;
    ResultPopup* resultPopup = nullptr;

protected:
    explicit ArcadeScene(const ArcadeValues& values) : values_(values) {}

    void addProgressBar();
    void addCountdownLabel();
    void addResultPopup();

    // The voice after `voiceDelay` s; the five steps 1.1 s apart, the first after `firstDelay` s.
    void startCountdown(float voiceDelay, float firstDelay);
    bool countdownRunning() const { return isScheduled(&ArcadeScene::starting123_GO); }
    bool isResultPopupShown() const { return resultPopup->isResultPopupShown(); }
    // Spawning stops, the board says the completed words and the next arrow pulses; the burst,
    // the pop-up and the completed line follow.
    void completionEffects();
    // The Replay and Menu hit tests (the opacity arming where the scene has it).
    bool replayTapped(engine::Vec2 point) const;
    bool menuTapped(engine::Vec2 point) const;
    // Silences the countdown voice, clicks, pulses Menu and fades to the level select.
    void leaveByMenu();
    void pulseButton(engine::Sprite* button);
    // Every way out but the back key silences the countdown voice.
    void beforeLeaving() override;

    // The play that GO starts, and the scene's own part of the completion.
    virtual void beforeSpawning() {}
    virtual void onCompleted() {}
    virtual bool mayPlayCountdownVoice() const { return true; }

    SettingPanel* panel() const { return *setup().panelSlot; }
    const ArcadeValues& values_;
};

} // namespace plum
