/*
 * Forwards the tracking id and screen names to static methods of a Java class, each as one string
 * argument with no result. A call that cannot be made ends in a debug log line, and the caller is
 * not told.
 */
#include "services/GoogleAnalytics.h"

#include "engine/core/JavaCalls.h"
#include "engine/core/Log.h"

#ifndef PLUM_TRACKING_ID
// Used when the build passes no PLUM_TRACKING_ID of its own.
#define PLUM_TRACKING_ID "UA-00000000-0"
#endif

namespace plum {
namespace {
constexpr const char* kAnalytics = "org/vantor/lib/VantorGoogleAnalytics";
constexpr const char* kTag = "GoogleAnalyticsJni";

// The failure line names the method and leaves out the id, which must not be logged.
void Java_org_vantor_lib_VantorGoogleAnalytics_setTrackerWithTrackingIdJni(const std::string& id)
{
    if (!engine::JavaCalls::instance().callStatic(kAnalytics, "setTrackerWithTrackingId", "(Ljava/lang/String;)V",
                                                  {id}))
        engine::platformLog(engine::LogLevel::Debug, kTag, "Failed to find static method of setTrackerWithTrackingId");
}

void Java_org_vantor_lib_VantorGoogleAnalytics_sendScreenJni(const std::string& name)
{
    engine::platformLog(engine::LogLevel::Debug, kTag, "called");
    if (!engine::JavaCalls::instance().callStatic(kAnalytics, "sendScreen", "(Ljava/lang/String;)V", {name}))
        engine::platformLog(engine::LogLevel::Debug, kTag, "Failed to find static method of sendScreen");
}
} // namespace

const char* analyticsTrackingId() { return PLUM_TRACKING_ID; }

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id)
{
    Java_org_vantor_lib_VantorGoogleAnalytics_setTrackerWithTrackingIdJni(id);
}

void GoogleAnalytics::sendScreen(const std::string& name)
{
    Java_org_vantor_lib_VantorGoogleAnalytics_sendScreenJni(name);
}

} // namespace plum
