/*
 * Runs the title screen: a chef animated on a timer, buttons that make an entrance, and touches
 * that start the game, flip the sound switches, replay the jingle or share a picture. init()
 * builds the nodes and leaves the rest to timers, so the sound and vocal buttons appear later and
 * the music starts from ShowCustomPopup(). The switches music and SFX are globals with 1 for on,
 * and button pictures and volumes are worked out from them. Two guards hold touches back: actions
 * running on shareButton block the other buttons, and Checksound blocks a repeat of the jingle.
 */
#include "screens/MainScreen.h"

#include "screens/TitleSign.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "services/Globals.h"
#include "services/GoogleAnalytics.h"
#include "services/Navigation.h"
#include "services/PictureCapture.h"
#include "services/demoClass.h"

namespace plum {

using namespace engine;

namespace {
// The chef's chain, one one-shot a track from track 1 up; they start together.
constexpr const char* kChain[12] = {"Lipsing_Step_1", "Lipsing_Step_2", "Lipsing_Step_3", "idle",
                                    "idle",           "idle",           "up_West_happy",  "idle",
                                    "idle",           "Happy_jump",     "idle",           "down_West_happy"};
// Applied to the height of both backdrop pictures; they need the same stretch to stay lined up.
constexpr float kBackdropStretch = 1.19f;
} // namespace

Handle<Scene> MainScreen::scene() { return sceneWith<MainScreen>(); }

Handle<MainScreen> MainScreen::create() { return createInitialised<MainScreen>(); }

// Sets the common design scale, so a caller that wants another size, as the backdrops do, has to
// set it after this returns.
Sprite* MainScreen::addSprite(const char* file, Vec2 at, int z)
{
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    sprite->setScale(designScale());
    addChild(sprite, z);
    return sprite.get();
}

bool MainScreen::init()
{
    if (!Layer::init())
        return false;
    auto keys = KeyListener::create();
    keys->onKeyReleased = [this](int code, Event* e) { onKeyReleased(code, e); };
    Director::instance().events().addListener(keys, this);
    GoogleAnalytics::sendScreen("plumbakery_MainScreen");
    if (Settings::instance().getBool("IsLocalAppLanguage")) {
        LanguageID = Settings::instance().getInt("MyMultiLanguageID");
        log("LanguageID IsLocalAppLanguage true %d", LanguageID);
        LanguageID = 10;
    }
    isMainScreen = true;
    Checksound = 0; // a tap on the sign just before leaving must not mute it for good
    scheduleOnce(&MainScreen::ShowCustomPopup, 1.0f);

    setPosition(0, static_cast<float>(I5_Height));
    backdrop = addSprite("Ipad.png", {384, 512});
    backdrop->setScale(designScaleX(), designScaleY() * kBackdropStretch);
    addChef();
    backdropFront = addSprite("Ipadpart.png", {384, 512});
    backdropFront->setScale(designScaleX(), designScaleY() * kBackdropStretch);
    addPlate();
    // At z -3 it lies below the chef at z 0. It serves as a touch area: onTouchesBegan() reads its
    // bounding box.
    jingleHitArea = addSprite("Chinese(Simplified).png", {344, 786}, -3);
    jingleHitArea->setScale(designScale() * 0.6f);
    Audio::instance().playEffect("fennimo.mp3");
    addButtons();
    scheduleOnce(&MainScreen::ButtonEntry, 1.0f);
    // The first run comes after 2 seconds, the later ones 18 seconds apart.
    schedule(&MainScreen::CharacterAnimation, 18.0f, kRepeatForever, 2.0f);
    demoClass::ZUQPromotion_ShowMoreButton();

    auto touches = TouchListener::create();
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
    Director::instance().events().addListener(touches, this);
    setScale(designScale());
    return true;
}

void MainScreen::addChef()
{
    auto chef = SkeletonNode::create("Tobi_Pan_Main_Screen.json", "Tobi_Pan_Main_Screen.atlas", 1.0f);
    chef->setTimeScale(1.0f);
    chef->setScale(designScale());
    // The chef is lowered by part of the height the layer is raised by. With an I5_Height of 90, y
    // is 30 - 50 = -20.
    chef->setPosition(530, 30 - I5_Height / 1.8f);
    addChild(chef, 0);
    // Plays once, to cover the time until CharacterAnimation() first queues its chain.
    chef->setAnimation(1, "idle", false);
    chefSkeleton = chef.get();
}

void MainScreen::addPlate()
{
    auto sign = TitleSign::create();
    addChild(sign, 3);
    plate = sign.get();
}

void MainScreen::addButtons()
{
    shareButton = addSprite("Share.png", {-100, 927});
    // The slide and the full turn run together for one second, and a turn of 360 degrees leaves
    // the button upright. Until they end, shareBusy() is true.
    shareButton->runAction(spawn({easeBackInOut(moveTo(1.0f, {51, 927})), rotateBy(1.0f, 360)}));
    vocalButton = addSprite(SFX == 1 ? "Vocal_On.png" : "Vocal_Of.png", {91, 207});
    // At scale 0 the button is invisible and its bounding box shrinks to a point, until
    // ButtonEntry() brings it up.
    vocalButton->setScale(0);
    soundButton = addSprite(music == 1 ? "Sound_On.png" : "Sound_Off.png", {250, 103});
    soundButton->setScale(0);
    playButton = addSprite("Play.png", {484, -194});
    playButton->runAction(spawn({easeBackInOut(moveTo(1.0f, {484, 94})), rotateBy(1.0f, 360)}));
    // The 2-second wait outlasts the 1-second entrance, so this turn does not add to the one
    // above.
    playButton->runAction(repeatForever(sequence({delayTime(2.0f), rotateBy(1.0f, 360)})));
}

void MainScreen::ShowCustomPopup(float)
{
    setKeypadEnabled(true);
    demoClass::ZUQPromotion_ShowHomeScreenPopup(true);
    if (music == 1) {
        Audio::instance().playBackgroundMusic("MUSIC.mp3", true);
        Audio::instance().setBackgroundMusicVolume(1.0f);
    }
}

void MainScreen::ButtonEntry(float)
{
    float s = designScale();
    // scaleTo with no duration makes the button pop up at full size, after which it slides to its
    // place. Sound starts at 0.5 seconds and vocal at 1.0, so the two come in one after the other.
    soundButton->runAction(sequence({delayTime(0.5f), scaleTo(0, s), moveTo(0.5f, {91, 207})}));
    // The callback closes the sequence, so TouchEnable() runs 1.5 seconds after this method, when
    // the last button is in place.
    vocalButton->runAction(
        sequence({delayTime(1.0f), scaleTo(0, s), moveTo(0.5f, {120, 352}), callFunc([this] { TouchEnable(); })}));
    idleeffect();
}

void MainScreen::idleeffect()
{
    float s = designScale();
    for (Sprite* button : {soundButton, vocalButton}) {
        // Gives 1, 2 or 3 seconds, drawn once for each button. With the two half-second scalings a
        // round lasts 2 to 4 seconds.
        float wait = static_cast<float>(arc4random() % 3 + 1);
        button->runAction(repeatForever(sequence({delayTime(wait), scaleTo(0.5f, 0.8f * s), scaleTo(0.5f, s)})));
    }
}

void MainScreen::TouchEnable() { setTouchEnabled(true); }

void MainScreen::CharacterAnimation(float)
{
    // Tracks count from 1 and the array from 0. addAnimation queues instead of replacing, so on
    // track 1 Lipsing_Step_1 waits behind the idle set in addChef().
    for (int track = 1; track <= 12; ++track)
        chefSkeleton->addAnimation(track, kChain[track - 1], false, 0);
}

// Brings both pictures and both volumes into line with the switches, so it can be run again at no
// cost.
void MainScreen::checksound(float)
{
    soundButton->setTexture(music == 1 ? "Sound_On.png" : "Sound_Off.png");
    Audio::instance().setBackgroundMusicVolume(music == 1 ? 1.0f : 0.0f);
    vocalButton->setTexture(SFX == 1 ? "Vocal_On.png" : "Vocal_Of.png");
    Audio::instance().setEffectsVolume(SFX == 1 ? 1.0f : 0.0f);
}

void MainScreen::TitleSound(float)
{
    Audio::instance().playEffect("fennimo.mp3");
    // Checksound stays 1 for one more second after the jingle starts. With the 0.5 seconds from
    // tapJingle(), 1.5 seconds pass before another tap counts.
    scheduleOnce(&MainScreen::Resetvalue, 1.0f);
}

void MainScreen::Resetvalue(float) { Checksound = 0; }

void MainScreen::transition(float) { Navigation::fadeTo(Place::LevelSelect, 1.0f); }

void MainScreen::ShowMore1(float) { demoClass::ZUQPromotion_ShowMoreButton(); }

void MainScreen::onKeyReleased(int code, Event*)
{
    if (code == kKeyBack)
        demoClass::getInstance();
}

void MainScreen::pulse(Sprite* button)
{
    // Both targets are absolute, so the button ends at the design scale whatever size it had when
    // tapped.
    float s = designScale();
    button->runAction(sequence({scaleTo(0.1f, 0.5f * s), scaleTo(0.1f, s)}));
}

// True during the entrance and for 2 seconds after a share tap: 0.5 growing, 0.5 shrinking and a
// 1-second delay that is there only to prolong this state.
bool MainScreen::shareBusy() const { return shareButton->getNumberOfRunningActions() > 0; }

bool MainScreen::onTouchesBegan(Touch* touch, Event*)
{
    touchLocation = convertToNodeSpace(touch->getLocation());
    log("Scale: %.2f %.2f", getScaleX(), getScaleY());
    Vec2 p = touchLocation;
    struct Test {
        Sprite* button;
        void (MainScreen::*tap)();
    };
    // The loop does not stop at the first hit: a touch inside two boxes runs both actions, then
    // goes on to the share and jingle tests.
    for (Test test : {Test{playButton, &MainScreen::tapPlay}, Test{soundButton, &MainScreen::tapSound},
                      Test{vocalButton, &MainScreen::tapVocal}}) {
        if (!test.button->getBoundingBox().contains(p))
            continue;
        if (shareBusy())
            return false;
        (this->*test.tap)();
    }
    if (shareButton->getBoundingBox().contains(p)) {
        Share();
        return false;
    }
    // Checksound is tested first, so while a jingle is pending the touch passes through with no
    // effect.
    if (Checksound == 0 && jingleHitArea->getBoundingBox().contains(p)) {
        if (shareBusy())
            return false;
        tapJingle();
    }
    return true;
}

void MainScreen::tapPlay()
{
    pulse(playButton);
    // Leaves 0.4 seconds for the 0.2-second pulse and the particles to show before the fade
    // starts.
    scheduleOnce(&MainScreen::transition, 0.4f);
    auto particle = ParticleSystem::create("Tool_Completion_Particle.plist");
    particle->setPosition(playButton->getPosition());
    particle->setScale(designScaleX(), designScaleY());
    addChild(particle, 10000);
    playParticle = particle.get();
    Audio::instance().playEffect("particle 1.mp3");
}

void MainScreen::tapSound()
{
    sfx = static_cast<int>(Audio::instance().playEffect("Other button.mp3"));
    pulse(soundButton);
    music = music == 1 ? 0 : 1;
    soundButton->setTexture(music == 1 ? "Sound_On.png" : "Sound_Off.png");
    // The picture changes at once, the music volume half a second later.
    scheduleOnce(&MainScreen::checksound, 0.5f);
}

void MainScreen::tapVocal()
{
    sfx = static_cast<int>(Audio::instance().playEffect("Other button.mp3"));
    pulse(vocalButton);
    SFX = SFX == 1 ? 0 : 1;
    vocalButton->setTexture(SFX == 1 ? "Vocal_On.png" : "Vocal_Of.png");
    Audio::instance().setEffectsVolume(SFX == 1 ? 1.0f : 0.0f);
}

void MainScreen::tapJingle()
{
    sfx = static_cast<int>(Audio::instance().playEffect("Other button.mp3"));
    // Set at the tap and not when the sound starts, so taps during the half-second wait are
    // ignored too.
    Checksound = 1;
    scheduleOnce(&MainScreen::TitleSound, 0.5f);
}

void MainScreen::Share()
{
    demoClass::ZUQPromotion_HideMoreButton();
    // Scheduled before the capture, so the button hidden above comes back even when the capture
    // fails and the method returns early.
    scheduleOnce(&MainScreen::ShowMore1, 1.0f);
    float sx = shareButton->getScaleX(), sy = shareButton->getScaleY();
    // Grows by 0.1 of the design scale and returns to the size read just above.
    shareButton->runAction(sequence({scaleTo(0.5f, sx + 0.1f * designScaleX(), sy + 0.1f * designScaleY()),
                                     scaleTo(0.5f, sx, sy), delayTime(1.0f)}));
    Audio::instance().playEffect("Other button.mp3");
    // The capture has to succeed before the share sheet opens.
    bool saved = capturePicture(*this, {shareButton, vocalButton, soundButton, playButton});
    if (!saved)
        return; // the failure is logged; nothing is shared
    log("Image Captured Successfully");
    demoClass::Show_Banner();
    demoClass::Open_Share_Sheet();
}

void MainScreen::onTouchesMoved(Touch* touch, Event*) { touchLocation = convertToNodeSpace(touch->getLocation()); }

void MainScreen::onTouchesEnded(Touch* touch, Event*)
{
    touchLocation = convertToNodeSpace(touch->getLocation());
    log("Vec2(POSX*%2.0f,POSY*%2.0f)", touchLocation.x, touchLocation.y);
}

} // namespace plum
