/*
 * Shows one of eight level pictures and pages between them on touch. The picture's tag holds the
 * level on show: paging rewrites it, and both starting a level and the on-screen Back read it.
 * RunningView carries the level in and out, choosing the first picture in init() and taking the
 * tag when Back is tapped. The opacity of the two paging buttons doubles as their on/off state, so
 * the ends at 1 and 8 are held by dimming a button.
 */
#include "screens/LevelScreen.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "services/Globals.h"
#include "services/GoogleAnalytics.h"
#include "services/Navigation.h"
#include "services/demoClass.h"

namespace plum {

using namespace engine;

namespace {
std::string levelFile(int level) { return "Lvl" + std::to_string(level) + ".png"; }
} // namespace

Handle<Scene> LevelScreen::scene() { return sceneWith<LevelScreen>(); }

Handle<LevelScreen> LevelScreen::create() { return createInitialised<LevelScreen>(); }

// The local handle ends with this call and the layer's child list keeps the sprite, so the
// returned pointer lasts while the sprite stays added. Each sprite goes in at z 0, which leaves
// the order of the calls to decide what covers what.
Sprite* LevelScreen::addSprite(const std::string& file, Vec2 at)
{
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    addChild(sprite, 0);
    return sprite.get();
}

bool LevelScreen::init()
{
    if (!Layer::init())
        return false;
    auto keys = KeyListener::create();
    keys->onKeyReleased = [this](int code, Event* e) { onKeyReleased(code, e); };
    Director::instance().events().addListener(keys, this);
    GoogleAnalytics::sendScreen("plumbakery_LevelScreen");
    auto touches = TouchListener::create();
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
    Director::instance().events().addListener(touches, this);
    isShareFromPaint = 1;
    isMainScreen = false;
    demoClass::ZUQPromotion_ShowHomeScreenPopup(false);
    scheduleOnce(&LevelScreen::LoadMoreApp, 1.0f);
    scheduleOnce(&LevelScreen::LoadFullIad, 2.3f);

    // The whole layer is shifted, which is why touches are converted to its own space before they
    // are tested against the children's boxes.
    setPositionY(static_cast<float>(I5_Height));
    backdrop = addSprite("lvl_i-pad.png", {384, 512});
    backdrop->setScale(1.0f, 1.19f);
    backdropOverlay = addSprite("Black_Ipad.png", {384, 512});
    backdropOverlay->setScale(1.0f, 1.19f);
    backdropOverlay->setTag(1000);
    // RunningView has to be 1 to 8 here: it names the file, as 3 gives Lvl3.png, and becomes the
    // tag that paging counts from.
    levelPicture = addSprite(levelFile(RunningView), {384, 512});
    levelPicture->setTag(RunningView);
    nextButton = addSprite("Next.png", {711, 512});
    previousButton = addSprite("Previus.png", {63, 512});
    backButton = addSprite("Back.png", {63, 927});
    // Opening on level 1 dims Previous and opening on 8 dims Next. A dimmed button fails the
    // kActive test in onTouchesBegan().
    previousButton->setOpacity(RunningView == 1 ? kInactive : kActive);
    nextButton->setOpacity(RunningView == 8 ? kInactive : kActive);
    scheduleOnce(&LevelScreen::setkeyPadOn, 1.5f);
    return true;
}

void LevelScreen::LoadMoreApp(float) { demoClass::ZUQPromotion_ShowMoreButton(); }
void LevelScreen::LoadFullIad(float) { demoClass::ShowFullScreenAd(); }

void LevelScreen::setkeyPadOn(float)
{
    setKeypadEnabled(true);
    scheduleOnce(&LevelScreen::setkeyPadOn, 1.5f); // dropped: a one-shot cannot ask for itself
}

void LevelScreen::Changelevel(float)
{
    // The tag is read when the timer fires, 0.4 seconds after the tap on the picture. A value
    // outside 1 to 8 leaves the player on this screen.
    int level = levelPicture->getTag();
    if (level >= 1 && level <= 8)
        Navigation::fadeTo(levelPlace(level), 0.1f);
}

bool LevelScreen::onTouchesBegan(Touch* touch, Event*)
{
    touchLocation = convertToNodeSpace(touch->getLocation());
    Vec2 p = touchLocation;
    // All four tests run: a touch inside several boxes runs each of their actions.
    if (levelPicture->getBoundingBox().contains(p))
        tapPicture();
    if (nextButton->getBoundingBox().contains(p) && nextButton->getOpacity() == kActive)
        page(+1, nextButton);
    if (previousButton->getBoundingBox().contains(p) && previousButton->getOpacity() == kActive)
        page(-1, previousButton);
    if (backButton->getBoundingBox().contains(p))
        tapBack();
    return true;
}

void LevelScreen::tapPicture()
{
    auto particle = ParticleSystem::create("Tool_Completion_Particle.plist");
    particle->setScale(designScaleX(), designScaleY());
    particle->setPosition(levelPicture->getPosition());
    addChild(particle, 10000);
    pictureParticle = particle.get();
    Audio::instance().playEffect("particle 1.mp3");
    demoClass::ZUQPromotion_HideMoreButton();
    scheduleOnce(&LevelScreen::Changelevel, 0.4f);
}

// Does not test the range itself: the caller's opacity check keeps the level within 1 to 8.
void LevelScreen::page(int step, Sprite* tapped)
{
    float s = designScale();
    tapped->runAction(sequence({scaleTo(0.1f, 0.5f * s), scaleTo(0.1f, s)}));
    sfx = static_cast<int>(Audio::instance().playEffect("Other button.mp3"));
    // The picture narrows to no width and opens again, 0.1 seconds each way, while the texture is
    // swapped at once below.
    levelPicture->runAction(
        sequence({scaleTo(0.1f, 0, designScaleY()), scaleTo(0.1f, designScaleX(), designScaleY())}));
    // Next on level 7 gives 8: Lvl8.png is loaded, the tag becomes 8, Previous is lit and Next is
    // dimmed.
    int level = levelPicture->getTag() + step;
    levelPicture->setTexture(TextureCache::instance().load(levelFile(level)));
    levelPicture->setTag(level);
    // After a step there is a level to return to, so the opposite button is lit whatever its state
    // was.
    Sprite* other = step > 0 ? previousButton : nextButton;
    other->setOpacity(kActive);
    if (level == (step > 0 ? 8 : 1))
        tapped->setOpacity(kInactive);
}

void LevelScreen::tapBack()
{
    // Saved before leaving, so that a later init() can open on the same picture.
    RunningView = levelPicture->getTag();
    float s = designScale();
    backButton->runAction(sequence({scaleTo(0.1f, 0.5f * s), scaleTo(0.1f, s)}));
    sfx = static_cast<int>(Audio::instance().playEffect("Other button.mp3"));
    Navigation::fadeTo(Place::Title, 1.0f);
}

void LevelScreen::onTouchesMoved(Touch* touch, Event*) { touchLocation = convertToNodeSpace(touch->getLocation()); }

void LevelScreen::onTouchesEnded(Touch* touch, Event*)
{
    touchLocation = convertToNodeSpace(touch->getLocation());
    // A touch at (384, 512) is logged as Vec2(POSX*384,POSY*512), rounded to whole units.
    log("Vec2(POSX*%2.0f,POSY*%2.0f)", touchLocation.x, touchLocation.y);
}

void LevelScreen::onKeyReleased(int code, Event*)
{
    if (code != kKeyBack)
        return;
    // Cuts off effects still sounding, so they do not run on into the title.
    Audio::instance().stopAllEffects();
    Navigation::fadeTo(Place::Title, 1.0f);
}

} // namespace plum
