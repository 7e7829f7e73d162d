// TEST DOUBLE OF THE GAME. It stands in for the game's library only while that library
// does not exist, so that the Java bridge library can be built and tested on its own; it
// goes as soon as the game is linked. It makes the Java calls that the game makes at
// launch, on the title screen and on the level select, at the game's moments, and answers
// the four callbacks with the effects the game has, so that the bridge test reads the
// same against the double and against the game.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/NativeEntry.h"
#include "engine/core/Application.h"
#include "engine/core/JavaCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

using engine::Director;
using engine::JavaCalls;

constexpr const char* kActivity = "org/vantor/cpp/AppActivity";
constexpr const char* kAnalytics = "org/vantor/lib/VantorGoogleAnalytics";
constexpr const char* kEngineActivity = "org/vantor/lib/VantorActivity";
constexpr const char* kBridge = "com/brightmoss/vantor/jni/AndroidJNI";
constexpr const char* kReturnsActivity = "()Lorg/vantor/cpp/AppActivity;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

struct JavaCall {
    float at; // seconds after the screen starts
    const char* cls;
    const char* method;
    const char* signature;
    std::vector<std::string> args;
};

enum class Screen { Splash, Title, LevelSelect };

struct Script {
    std::vector<JavaCall> calls;
    std::optional<Screen> next; // after `nextAt` seconds, or after a tap in `tapBox`
    float nextAt = 0;
    engine::Rect tapBox;
};

const Script& script(Screen screen)
{
    static const Script splash{{{0, kActivity, "hideMore", kReturnsActivity}}, Screen::Title, 2.0f};
    static const Script title{{{0, kAnalytics, "sendScreen", kTakesText, {"plumbakery_MainScreen"}},
                               {0, kActivity, "showMore", kReturnsActivity},
                               {1.0f, kActivity, "mainScreenTrue", kReturnsActivity}},
                              Screen::LevelSelect,
                              0.4f,
                              {424, 78, 120, 120}}; // the Play button, raised by the layer's 44
    static const Script levels{{{0, kAnalytics, "sendScreen", kTakesText, {"plumbakery_LevelScreen"}},
                                {0, kActivity, "mainScreenFalse", kReturnsActivity},
                                {1.0f, kActivity, "showMore", kReturnsActivity},
                                {2.3f, kEngineActivity, "showInterstitialAd", "()V"}}};
    return screen == Screen::Splash ? splash : screen == Screen::Title ? title : levels;
}

void make(const JavaCall& call) { JavaCalls::instance().callStatic(call.cls, call.method, call.signature, call.args); }

engine::Handle<engine::Scene> sceneOf(Screen screen);

// The game's screens make their calls in init, as they are built, and time the others
// from there; the timers wait while the screen is not running.
class DoubleScreen : public engine::Layer {
public:
    explicit DoubleScreen(Screen screen) : script_(script(screen)) {}

    bool init() override
    {
        for (size_t i = 0; i < script_.calls.size(); ++i) {
            const JavaCall& call = script_.calls[i];
            if (call.at == 0)
                make(call);
            else
                scheduleOnce(
                    engine::TimerKey("call" + std::to_string(i)), [&call](float) { make(call); }, call.at);
        }
        if (script_.next && script_.tapBox.empty())
            leaveAfter(script_.nextAt);
        else if (script_.next)
            listenForTap();
        return true;
    }

private:
    void leaveAfter(float seconds)
    {
        Screen next = *script_.next;
        scheduleOnce(
            engine::TimerKey("next"), [next](float) { Director::instance().replaceScene(sceneOf(next)); }, seconds);
    }
    void listenForTap()
    {
        auto listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            if (script_.tapBox.contains(touch->getLocation()) && !isScheduled(engine::TimerKey("next")))
                leaveAfter(script_.nextAt);
            return true;
        };
        Director::instance().events().addListener(listener, this);
    }

    const Script& script_;
};

engine::Handle<engine::Scene> sceneOf(Screen screen)
{
    auto scene = engine::Scene::create();
    auto screenLayer = engine::make<DoubleScreen>(screen);
    screenLayer->init();
    scene->addChild(screenLayer);
    return scene;
}

class DoubleApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override
    {
        JavaCalls::instance().callStatic(kActivity, "call_multilang", kTakesText, {"13"});
        JavaCalls::instance().callStatic(kAnalytics, "setTrackerWithTrackingId", kTakesText, {PLUM_TRACKING_ID});
        Director::instance().runWithScene(sceneOf(Screen::Splash));
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

} // namespace

namespace plum {

void nativeEntry()
{
    static std::unique_ptr<DoubleApplication> application;
    engine::platformLog(engine::LogLevel::Debug, "main", "brivo_android_app_init");
    if (!application)
        application = std::make_unique<DoubleApplication>();
}

void onScaleMyView(const char* text)
{
    long n = std::clamp(std::strtol(text, nullptr, 10), long(INT_MIN), long(INT_MAX));
    if (!Director::instance().runningScene())
        JavaCalls::instance().callStatic(kBridge, "taskbarRemoveCallback", "()V", {});
    engine::log("%d View Scale", static_cast<int>(n));
}

void onAdColonyAdAvailable() { engine::messageBox("AdColony ad Available", "AdColony ad Available"); }

void onAdColonyVideoShown() { engine::messageBox("AdColony Video Compelte", "AdColony Video Compelte"); }

void onSaveShareCallback() { engine::log("Sharing Done"); }

} // namespace plum
