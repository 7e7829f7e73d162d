#pragma once
// The title: the chef in the kitchen, the sign with the game's name dropping in, and four
// buttons: Play, Share, Sound (music) and Vocal (effects). A tap on the sign replays the
// jingle.
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace plum {

class MainScreen : public engine::Layer {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<MainScreen> create();
    bool init() override;
    void onKeyReleased(int code, engine::Event* event);
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void ShowCustomPopup(float dt);
    void ButtonEntry(float dt);
    void CharacterAnimation(float dt);
    void TouchEnable();
    void checksound(float dt);
    void TitleSound(float dt);
    void Resetvalue(float dt);
    void transition(float dt);
    void ShowMore1(float dt);
    void Share();

    engine::Sprite* backdrop = nullptr;
    engine::SkeletonNode* chefSkeleton = nullptr;
    engine::Sprite* backdropFront = nullptr;
    engine::Sprite* plate = nullptr;
    engine::Sprite* jingleHitArea = nullptr;
    engine::Vec2 touchLocation;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* shareButton = nullptr;
    engine::Sprite* soundButton = nullptr;
    engine::Sprite* vocalButton = nullptr;
    engine::ParticleSystem* playParticle = nullptr;

private:
    engine::Sprite* addSprite(const char* file, engine::Vec2 at, int z = 0);
    void addChef();
    void addPlate();
    void addButtons();
    void idleeffect();
    void pulse(engine::Sprite* button);
    bool shareBusy() const;
    void tapPlay();
    void tapSound();
    void tapVocal();
    void tapJingle();
};

} // namespace plum
