/*
 * Wraps calls into Java by class, name and signature, and squeezes the running scene to make room
 * for a banner. Calls that return an activity object must give that reference back to JavaCalls,
 * whereas the void ones need no clean-up. The stored squeeze is what BannerScaling applies to a
 * scene that replaces the running one.
 */
#include "services/demoClass.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/core/JavaCalls.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "services/Globals.h"

namespace plum {
namespace {
constexpr const char* kActivity = "org/vantor/cpp/AppActivity";
constexpr const char* kBridge = "com/brightmoss/vantor/jni/AndroidJNI";
constexpr const char* kEngineActivity = "org/vantor/lib/VantorActivity";
constexpr const char* kReturnsActivity = "()Lorg/vantor/cpp/AppActivity;";
constexpr int kSqueezeTag = 0x5CA1E;

// For methods wanted for their effect alone; the returned reference is released when the call
// succeeded.
void callDroppingResult(const char* method)
{
    engine::JavaObject result;
    if (engine::JavaCalls::instance().callStaticObject(kActivity, method, kReturnsActivity, result))
        engine::JavaCalls::instance().release(result);
}
} // namespace

void demoClass::My_LanguageCodeIs(int id)
{
    engine::JavaCalls::instance().callStatic(kActivity, "call_multilang", "(Ljava/lang/String;)V",
                                             {fmt::format("{}", id)});
}

void demoClass::ZUQPromotion_ShowMoreButton() { callDroppingResult("showMore"); }
void demoClass::ZUQPromotion_HideMoreButton() { callDroppingResult("hideMore"); }

void demoClass::ZUQPromotion_ShowHomeScreenPopup(bool show)
{
    callDroppingResult(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd()
{
    engine::JavaCalls::instance().callStatic(kEngineActivity, "showInterstitialAd", "()V", {});
}

void demoClass::Show_Banner()
{
    auto& java = engine::JavaCalls::instance();
    engine::JavaObject ad;
    if (!java.callStaticObject(kActivity, "getAd", kReturnsActivity, ad))
        return;
    if (ad) // the Java side may hand back no object: then there is nothing to show
        java.callMethod(ad, "adshow", "()V");
    // Reached for an empty object too, since the call itself succeeded.
    java.release(ad);
}

// The file name has to match the kSavedPicture that capturePicture writes.
void demoClass::Open_Share_Sheet()
{
    engine::JavaCalls::instance().callStatic(kBridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                                             {"Image_Save.png"});
}

void demoClass::getInstance() { callDroppingResult("getInstance"); }

void demoClass::brivoResumeCallback()
{
    engine::JavaCalls::instance().callStatic(kBridge, "brivoResumeCallback", "()V", {});
}

void demoClass::taskbarRemoveCallback()
{
    engine::JavaCalls::instance().callStatic(kBridge, "taskbarRemoveCallback", "()V", {});
}

void demoClass::ScaleMyView_Global()
{
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene)
        return;
    auto& settings = engine::Settings::instance();
    settings.getBool("Ad_Gravity_Bottom");
    scene->setAnchorPoint({0.5f, 1.0f});
    // A ScalePixels of 90 gives 0.9: the scene keeps nine tenths of its height, and the top-edge
    // anchor leaves the gap at the bottom.
    float k = ScalePixels / 100.0f;
    engine::log("Scale : %f", k);
    if (scene->getScaleY() == k)
        return;
    scene->stopActionByTag(kSqueezeTag); // of two reports the last one decides
    // A new squeeze starts from full height: going from 0.9 to 0.8 first jumps to 1.0, then
    // shrinks for half a second.
    scene->setScaleY(1.0f);
    auto squeeze = engine::scaleTo(0.5f, 1.0f, k);
    squeeze->setTag(kSqueezeTag);
    scene->runAction(squeeze);
    // Stored at once, while the squeeze is still running, so a scene that replaces this one
    // meanwhile gets the final scale.
    settings.setFloat("Scale_Ratio", k);
    settings.flush();
}

} // namespace plum
