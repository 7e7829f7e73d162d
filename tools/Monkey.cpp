#include "tools/Monkey.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "tools/DriveCommand.h"

namespace plum {

using engine::Vec2;

namespace {
// What the Java side may report for the banner: mostly sane percentages, some nonsense.
const std::vector<std::string> kOddBannerReports = {"", "-1", "101", "abc", "99999999999", " 42", "+7", "3.5"};
const std::vector<std::string> kJavaReports = {"isAdColonyAdAvailable", "AdColonyVideoShown", "saveShareCallback"};
// The back key most of the time; now and then a key the game has no use for.
const std::vector<int> kOtherKeys = {0, 4, 27, 82, 1000};

// A rest of `count` frames.
std::string frames(int count)
{
    char line[32];
    std::snprintf(line, sizeof line, "wait %.7g", count / 60.0);
    return line;
}
} // namespace

Monkey::Monkey(Harness& game, uint64_t seed) : game_(game), watch_(game), random_(seed)
{
    watch_.after(game_.takeEvents()); // the launch's own events
}

double Monkey::uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
bool Monkey::chance(double p) { return uniform(0, 1) < p; }

void Monkey::send(const std::string& line)
{
    ++perScene_[game_.sceneName()];
    ++played_;
    if (onCommand)
        onCommand(line);
    runDriveCommand(game_, line);
    watch_.after(game_.takeEvents());
}

// What a hand does with no finger on the glass: press, rest, the back key, the home button.
void Monkey::idleCommand()
{
    bool splash = game_.sceneName() == "SplashScreen"; // short rests, or the launch's few seconds go in one
    double roll = uniform(0, 1);
    if (roll < 0.55)
        pressNew();
    else if (roll < 0.93)
        send(frames(chance(0.7) || splash ? 1 + static_cast<int>(uniform(0, 12))
                                          : 1 + static_cast<int>(uniform(0, 120))));
    else if (roll < 0.945)
        send("key " + std::to_string(chance(0.85) ? 6 : kOtherKeys[random_() % kOtherKeys.size()]));
    else if (roll < 0.96)
        lifeCycle();
    else
        javaReport();
}

void Monkey::randomCommand()
{
    if (background_) {
        // Nothing touches a game in the background; the Java side may still report.
        double roll = uniform(0, 1);
        if (roll < 0.4)
            send(frames(1 + static_cast<int>(uniform(0, 60))));
        else if (roll < 0.6)
            javaReport();
        else
            lifeCycle();
        return;
    }
    if (anyDownFinger() < 0) {
        idleCommand();
        return;
    }
    double roll = uniform(0, 1);
    if (roll < 0.62)
        fingerCommand();
    else if (roll < 0.88)
        send(frames(1 + static_cast<int>(uniform(0, 3))));
    else if (roll < 0.96)
        pressNew(); // another finger joins
    else if (roll < 0.965)
        send("key 6");
    else if (roll < 0.975)
        lifeCycle();
    else
        javaReport();
}

// To the background the system cancels the touches first; back in the foreground, on.
void Monkey::lifeCycle()
{
    if (background_) {
        background_ = false;
        send("foreground");
        return;
    }
    for (int f = 0; f < static_cast<int>(fingers_.size()); ++f)
        if (fingers_[f]) {
            fingers_[f].reset();
            send("cancel " + std::to_string(f));
        }
    background_ = true;
    send("background");
}

void Monkey::javaReport()
{
    double roll = uniform(0, 1);
    if (roll < 0.5) {
        std::string text = chance(0.8) ? std::to_string(static_cast<int>(uniform(0, 101)))
                                       : kOddBannerReports[random_() % kOddBannerReports.size()];
        send("java ScaleMyView " + text);
    } else {
        send("java " + kJavaReports[random_() % kJavaReports.size()]);
    }
}

void Monkey::play(long count)
{
    const Place tour[] = {Place::Title,  Place::LevelSelect, Place::Level1, Place::Level2, Place::Level3,
                          Place::Level4, Place::Level5,      Place::Level6, Place::Level7, Place::Level8};
    constexpr long kStray = 12; // commands played elsewhere before the player heads back
    long share = count / 11;    // the launch first, then the ten places of the tour
    long start = played_, end = played_ + count;
    for (int leg = 0; leg <= 10 && watch_.faults().empty(); ++leg) {
        std::string goal = leg > 0 ? sceneOf(tour[leg - 1]) : "";
        if (leg > 0)
            steerTo(tour[leg - 1]);
        long legEnd = leg < 10 ? start + share * (leg + 1) : end; // fixed, so a long way there costs its leg only
        long lastAtGoal = played_;
        while (played_ < legEnd && watch_.faults().empty()) {
            randomCommand();
            if (goal.empty() || game_.sceneName() == goal)
                lastAtGoal = played_;
            else if (played_ - lastAtGoal > kStray && played_ < legEnd) {
                steerTo(tour[leg - 1]);
                lastAtGoal = played_;
            }
        }
    }
}

} // namespace plum
