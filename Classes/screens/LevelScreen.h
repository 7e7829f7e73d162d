#pragma once
// The level select: one level picture at a time, paged with Next and Previous; a tap on the
// picture starts that level, Back returns to the title.
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace plum {

class LevelScreen : public engine::Layer {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<LevelScreen> create();
    bool init() override;
    void onKeyReleased(int code, engine::Event* event);
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void LoadMoreApp(float dt);
    void LoadFullIad(float dt);
    void setkeyPadOn(float dt);
    void Changelevel(float dt);

    engine::Vec2 touchLocation;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* backdropOverlay = nullptr;
    engine::Sprite* levelPicture = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* previousButton = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::ParticleSystem* pictureParticle = nullptr;

    static constexpr uint8_t kActive = 255, kInactive = 150;

private:
    engine::Sprite* addSprite(const std::string& file, engine::Vec2 at);
    void tapPicture();
    // Pages by one level (+1 or -1), with the button that was tapped.
    void page(int step, engine::Sprite* tapped);
    void tapBack();
};

} // namespace plum
