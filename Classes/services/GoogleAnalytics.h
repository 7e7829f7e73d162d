#pragma once
// Screen views for the Java side's analytics class. The tracking id is a build setting and
// is never shown or logged.
#include <string>

namespace plum {

class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};

// The id the build was configured with (13 characters: two capitals, eight digits, one digit).
const char* analyticsTrackingId();

} // namespace plum
