#pragma once
// Level 2: the player drags Tobi left and right under falling fruit. Twenty fruit in his basket
// win; a bomb in it knocks him over and fails the level.
#include "arcade/ArcadeScene.h"
#include "arcade/FruitCatch.h"
#include "engine/skeleton/SkeletonNode.h"
#include "phase/GxSkeletonSprite.h"

namespace plum {

class Phase2_fruitsColllection : public ArcadeScene {
public:
    Phase2_fruitsColllection() : ArcadeScene(kFruitCatching) {}
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<Phase2_fruitsColllection> create();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // Timers: the idle queued every 2 s, the turn and side-line locks, the spawning, the
    // praise lock and the three late voice lines.
    void CharacterAnimation(float dt);
    void animationStart(float dt);
    void exp_sound(float dt);
    void fruitsDroppingEffect(float dt) override;
    void Rand_sound_enable(float dt);
    void wakwup(float dt);
    void levelfailed(float dt);
    // One falling item's test, every 0.05 s of its life.
    void collectionChecking(engine::Sprite* item);
    void Appreciation_Vocal();

    engine::SkeletonNode* chefSkeleton = nullptr;
    GxSkeletonSprite* downBasket = nullptr;   // tag: the catch count; caught items are its children
    GxSkeletonSprite* upBasket = nullptr;     // tag: 0 free, 1 dragged, 2 after the goal
    GxSkeletonSprite* basketShadow = nullptr; // follows only the bone's scale
    engine::Vec2 touchPoint;
    bool turnLock = false;
    int sideLineLock = 0;
    int praiseLock = 0;

protected:
    void afterStartLine() override;
    void onCompleted() override;

private:
    void addChef();
    void replay();
    void walk(float x, float previousX);
    bool armsTapped(engine::Sprite* arrow, engine::Vec2 point) const;

    friend class FruitCatch;
    FruitCatch catching{*this};
};

} // namespace plum
