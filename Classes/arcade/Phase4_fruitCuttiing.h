#pragma once
// Level 4: vegetables are tossed up from below and sliced by a swipe. Twenty-five cuts win; a
// sliced bomb, or three vegetables that fall back whole, fail the level. A tutorial tomato
// waits in the middle until the first slice starts the countdown.
#include "arcade/ArcadeScene.h"
#include "arcade/VegetableWaves.h"

namespace plum {

class Phase4_fruitCuttiing : public ArcadeScene {
public:
    Phase4_fruitCuttiing() : ArcadeScene(kVegetableSlicing) {}
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<Phase4_fruitCuttiing> create();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // Timers: a wave every 1.5 s, the two praise locks, the failure pop-up.
    void fruitsDroppingEffect(float dt) override;
    void sound_eanble(float dt);
    void resetVocalTag(float dt);
    void openLevelFailedPopup(float dt);
    // One flying item's test, every frame of its flight.
    void collectionChecking(engine::Sprite* item);
    void appreciationVocal();
    void ResetLevel();

    engine::Vec2 touchPoint;      // the finger now, in the layer's space
    engine::Vec2 touchStartPoint; // where it went down
    bool isSwiping = false;       // it has travelled more than 10 since it went down
    int lives = 0;
    engine::Sprite* hearts[4] = {}; // 1 to 3; heart `lives` goes next
    engine::Sprite* tutorialVegetable = nullptr;
    engine::Sprite* tutorialHand = nullptr; // tag: 0 while the tutorial waits, 1 after
    int spawnCounter = 0;
    int cutCount = 0;
    int praiseLock = 0;
    unsigned vocalTag = 0; // the praise line playing, 0 when none

protected:
    void beforeSpawning() override { cutCount = 0; }
    bool mayPlayCountdownVoice() const override { return !menuPressed; }

private:
    void addTutorial();
    void addHearts();
    void replayTap();
    void routeArrows();
    void sliceTutorial();
    // A swipe is in the 100 square around `centre`.
    bool swipedThrough(engine::Vec2 centre) const;

    friend class VegetableWaves;
    VegetableWaves waves{*this};
};

} // namespace plum
