#pragma once
// The first picture, for two seconds, before the title.
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace plum {

class SplashScreen : public engine::Layer {
public:
    static engine::Handle<engine::Scene> createScene();
    static engine::Handle<SplashScreen> create();
    bool init() override;
    void RunMyScene(float dt);

    engine::Sprite* splashSprite = nullptr;
    static constexpr const char* kPicture = "Splash.png";
};

} // namespace plum
