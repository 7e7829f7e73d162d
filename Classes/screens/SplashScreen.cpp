/*
 * Shows one picture scaled to the window and, through a one-shot two-second timer, has Navigation
 * replace it with the title, whose factory must be set by then.
 */
#include "screens/SplashScreen.h"

#include "services/Globals.h"
#include "services/Navigation.h"
#include "services/demoClass.h"

namespace plum {

engine::Handle<engine::Scene> SplashScreen::createScene() { return engine::sceneWith<SplashScreen>(); }

engine::Handle<SplashScreen> SplashScreen::create() { return engine::createInitialised<SplashScreen>(); }

bool SplashScreen::init()
{
    // A failed base init returns before the Java call, the sprite and the timer.
    if (!Layer::init())
        return false;
    demoClass::ZUQPromotion_HideMoreButton();
    auto picture = engine::Sprite::create(kPicture);
    picture->setPosition(384, 512);
    picture->setScale(designScaleX(), designScaleY());
    addChild(picture);
    splashSprite = picture.get();
    scheduleOnce(&SplashScreen::RunMyScene, 2.0f);
    return true;
}

void SplashScreen::RunMyScene(float) { Navigation::replaceWith(Place::Title); }

} // namespace plum
