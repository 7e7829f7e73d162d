/*
 * Launches the game and answers its leaving and regaining the screen. Launch registers the scenes,
 * settles the language and the screen class in shared globals and resets the banner settings
 * before it runs the splash scene, so the first scene finds all of these in place. Leaving pauses
 * the director and takes both volumes to 0; returning resumes, and raises each volume only if its
 * own flag, music or SFX, is 1.
 */
#include "app/GameApplication.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Settings.h"
#include "screens/SplashScreen.h"
#include "services/BannerScaling.h"
#include "services/Globals.h"
#include "services/GoogleAnalytics.h"
#include "services/Language.h"
#include "services/Navigation.h"
#include "services/PictureCapture.h"
#include "services/SkeletonDataCache.h"
#include "services/demoClass.h"

namespace plum {

using namespace engine;

namespace {
// The localisation dictionary, kept for the run; no text is looked up in it.
Plist towerPositions;

void writeFloat(const char* key, float value)
{
    Settings::instance().setFloat(key, value);
    Settings::instance().flush();
}
} // namespace

GLContextAttributes GameApplication::glContextAttributes() const { return {8, 8, 8, 8, 24, 8}; }

std::vector<std::string> GameApplication::firstPictures() const { return {SplashScreen::kPicture}; }

int GameApplication::getCurrentLanguageID() const { return languageIndex(getCurrentLanguageCode()); }

void GameApplication::ShowFullScreenAd() { demoClass::ShowFullScreenAd(); }

void GameApplication::chooseLanguage()
{
    auto& settings = Settings::instance();
    // A stored choice wins over the device's language. The device's index is used only if the game
    // supports it; otherwise the language falls back to kEnglish.
    if (settings.getBool("IsLocalAppLanguage")) {
        LanguageID = settings.getInt("MyMultiLanguageID");
    } else {
        int index = getCurrentLanguageID();
        LanguageID = isSupportedLanguage(index) ? index : kEnglish;
    }
    demoClass::My_LanguageCodeIs(LanguageID);
}

void GameApplication::recordScreenClass()
{
    // The launch sequence calls this before setDesignSize, so the size read is the one in force
    // before the 768 x 1024 design is set.
    Size frame = Director::instance().winSize();
    GlobalSizeX = frame.width;
    GlobalSizeY = frame.height;
    bool portrait = frame.width < frame.height;
    My_ScreenSize = portrait ? Size{768, 1024} : Size{1024, 768};
    // Sizes are given portrait way up and swapped for a landscape frame, so is(640, 1136) also
    // matches a frame 1136 wide and 640 high. A square frame counts as landscape.
    auto is = [&](float w, float h) { return portrait ? frame == Size{w, h} : frame == Size{h, w}; };
    // This size takes the small screen class but leaves isIphone6 alone, which is why it stands
    // apart from the list below.
    if (is(320, 568))
        My_ScreenSize = portrait ? Size{320, 480} : Size{480, 320};
    for (Size tall : {Size{1242, 2208}, Size{750, 1334}, Size{960, 1704}, Size{640, 1136}})
        if (is(tall.width, tall.height)) {
            My_ScreenSize = portrait ? Size{320, 480} : Size{480, 320};
            isIphone6 = true;
        }
}

void GameApplication::resetBannerSettings()
{
    // Runs at every launch, so banner values saved by an earlier run do not carry over.
    writeFloat("AdScaleRatio", 1.0f);
    writeFloat("Scale_Ratio", 1.0f);
    Settings::instance().setBool("Ad_Gravity_Bottom", true);
    Settings::instance().flush();
}

bool GameApplication::applicationDidFinishLaunching()
{
    registerScenes();
    installBannerScaling();
    installSkeletonDataCache();
    clearUnfinishedPicture(); // as the settings drop their own when first read
    chooseLanguage();
    resetSkeletonRegistry();
    towerPositions = Plist::load("MultiLanguage.plist");
    recordScreenClass();
    resetBannerSettings();
    GoogleAnalytics::setTrackerWithTrackingId(analyticsTrackingId());
    isIphone5 = true;
    I5_Width = 44;
    BtnScaleY = 0.8f;
    setAnimationInterval(1.0 / 60);
    Director::instance().setDesignSize({768, 1024}); // exact fit: the design fills the window
    Director::instance().runWithScene(SplashScreen::createScene());
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadZUQPromotion();
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    Settings::instance().setBool("isResumeOnLangChange", false);
    Settings::instance().flush();
    Director::instance().pause();
    auto& audio = Audio::instance();
    audio.pauseAllEffects();
    audio.setEffectsVolume(0);
    audio.setBackgroundMusicVolume(0); // the music plays on, silently
}

void GameApplication::applicationWillEnterForeground()
{
    auto& settings = Settings::instance();
    // Leaving the screen stores false, so the first return reads false, stores true and skips the
    // callback. A second return with no leaving in between reads true, stores false and makes the
    // callback.
    bool resume = settings.getBool("isResumeOnLangChange");
    settings.setBool("isResumeOnLangChange", !resume);
    settings.flush();
    if (resume)
        demoClass::brivoResumeCallback();
    Director::instance().resume();
    auto& audio = Audio::instance();
    audio.resumeAllEffects();
    // With the flag at any other value the volume stays at the 0 set on leaving.
    if (music == 1)
        audio.setBackgroundMusicVolume(1.0f);
    if (SFX == 1)
        audio.setEffectsVolume(1.0f);
}

} // namespace plum
