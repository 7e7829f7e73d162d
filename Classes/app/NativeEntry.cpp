/*
 * Turns the host's calls into game state. The native entry creates the one application object, the
 * banner callback parses its text into the scaling globals and then picks a demoClass call by
 * whether a scene is running, and the ad callbacks keep one availability flag in the settings.
 */
#include "app/NativeEntry.h"

#include <cctype>
#include <climits>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "services/Globals.h"
#include "services/demoClass.h"

namespace plum {

namespace {
// The static is built on the first call and owns the application until the process ends.
std::unique_ptr<GameApplication>& application()
{
    static std::unique_ptr<GameApplication> app;
    return app;
}

// Leading blanks and a sign, then digits; 0 when no digit comes first. Clamped, so that a
// long row of digits cannot overflow.
int parseDecimal(const char* text)
{
    std::string s = text ? text : "";
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = i < s.size() && s[i] == '-';
    // One sign at most is skipped, so "--5" stops at the second sign and gives 0.
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    long long n = 0;
    // Clamping at each digit keeps n * 10 + 9 well inside long long. "12abc" gives 12, and
    // "-99999999999" gives -2147483647.
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
        n = std::min<long long>(n * 10 + (s[i] - '0'), INT_MAX);
    return static_cast<int>(negative ? -n : n);
}
} // namespace

void nativeEntry()
{
    engine::platformLog(engine::LogLevel::Debug, "main", "brivo_android_app_init");
    if (!application())
        application() = std::make_unique<GameApplication>();
}

void onScaleMyView(const char* text)
{
    int n = parseDecimal(text);
    IsScaleWithAnimation = true;
    // The 1 is added after the conversion to float, so a clamped INT_MAX cannot overflow an int. A
    // report of "50" stores 51, and empty text stores 1.
    ScalePixels = static_cast<float>(n) + 1.0f;
    if (engine::Director::instance().runningScene()) {
        if (n >= 0 && n <= 100) // a report outside 0..100 percent squeezes nothing
            demoClass::ScaleMyView_Global();
    } else {
        demoClass::taskbarRemoveCallback();
    }
    engine::log("%d View Scale", n);
}

void onAdColonyAdAvailable()
{
    engine::messageBox("AdColony ad Available", "AdColony ad Available");
    engine::Settings::instance().setBool("isAdColonyAdAvailable", true);
    engine::Settings::instance().flush();
}

void onAdColonyVideoShown()
{
    engine::messageBox("AdColony Video Compelte", "AdColony Video Compelte");
    engine::Settings::instance().setBool("isAdColonyAdAvailable", false);
    engine::Settings::instance().flush();
}

void onSaveShareCallback() { engine::log("Sharing Done"); }

} // namespace plum
