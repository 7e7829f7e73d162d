#include "tools/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/input/Menu.h"
#include "engine/scene/Director.h"
#include "tools/DriveCommand.h"

namespace plum {

using engine::Vec2;

namespace {
constexpr float kWidth = 768, kHeight = 1024;
// What the Java side may report for the banner: mostly sane percentages, some nonsense.
const std::vector<std::string> kOddBannerReports = {"", "-1", "101", "abc", "99999999999", " 42", "+7", "3.5"};
const std::vector<std::string> kJavaReports = {"isAdColonyAdAvailable", "AdColonyVideoShown", "saveShareCallback"};
// The back key most of the time; now and then a key the game has no use for.
const std::vector<int> kOtherKeys = {0, 4, 27, 82, 1000};

std::string format(const char* pattern, double a, double b, int c)
{
    char line[96];
    std::snprintf(line, sizeof line, pattern, a, b, c);
    return line;
}

std::string frames(int count) { return format("wait %.7g", count / 60.0, 0, 0); }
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

int Monkey::freeFinger() const
{
    for (int f = 0; f < static_cast<int>(fingers_.size()); ++f)
        if (!fingers_[f])
            return f;
    return -1;
}

int Monkey::anyDownFinger()
{
    std::vector<int> down;
    for (int f = 0; f < static_cast<int>(fingers_.size()); ++f)
        if (fingers_[f])
            down.push_back(f);
    if (down.empty())
        return -1;
    return down[std::uniform_int_distribution<size_t>(0, down.size() - 1)(random_)];
}

// A point worth touching: inside an enabled menu item, inside a small picture (tools, icons,
// arrows, targets), or anywhere on the screen and a little beyond its edges.
Vec2 Monkey::aim()
{
    std::vector<engine::Rect> targets;
    if (engine::Scene* scene = engine::Director::instance().runningScene())
        scene->forEachInDrawingOrder([&](engine::Node& node) {
            engine::Rect box = node.boxInWorld();
            bool onScreen = box.x < kWidth && box.y < kHeight && box.maxX() > 0 && box.maxY() > 0;
            if (!onScreen || box.width < 4 || box.height < 4 || !node.isVisibleOnScreen() || node.getOpacity() == 0)
                return;
            if (auto* item = dynamic_cast<engine::MenuItem*>(&node))
                if (item->isEnabled())
                    targets.push_back(box);
            if (std::string(node.kind()) == "sprite" && box.width * box.height < kWidth * kHeight / 8)
                targets.push_back(box);
        });
    if (targets.empty() || chance(0.3))
        return {static_cast<float>(uniform(-10, kWidth + 10)), static_cast<float>(uniform(-10, kHeight + 10))};
    const engine::Rect& box = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(random_)];
    return {static_cast<float>(box.x + box.width * uniform(0.1, 0.9)),
            static_cast<float>(box.y + box.height * uniform(0.1, 0.9))};
}

void Monkey::pressNew()
{
    int f = freeFinger();
    if (f < 0)
        return;
    Vec2 at = aim();
    // Most presses are taps; the rest drag to another point worth touching.
    Vec2 goal = chance(0.5) ? at : aim();
    fingers_[f] = Finger{at, goal};
    send(format("down %.1f %.1f %d", at.x, at.y, f));
}

// One step of a finger on its way to its goal, its lift there, or its cancel.
void Monkey::fingerCommand()
{
    int f = anyDownFinger();
    Finger& finger = *fingers_[f];
    Vec2 gap = finger.goal - finger.at;
    float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    bool there = distance < 6;
    if (chance(0.02)) {
        fingers_[f].reset();
        send("cancel " + std::to_string(f));
    } else if (there && chance(0.4)) {
        Vec2 at = finger.at;
        fingers_[f].reset();
        send(format("up %.1f %.1f %d", at.x, at.y, f));
    } else {
        // A child's finger moves 8 to 60 units a frame and trembles.
        float step = there ? 0 : static_cast<float>(std::min(1.0, uniform(8, 60) / distance));
        Vec2 tremble{static_cast<float>(uniform(-3, 3)), static_cast<float>(uniform(-3, 3))};
        finger.at = finger.at + gap * step + tremble;
        send(format("move %.1f %.1f %d", finger.at.x, finger.at.y, f));
    }
}

// What a hand does with no finger on the glass: press, rest, the back key, the home button.
void Monkey::idleCommand()
{
    double roll = uniform(0, 1);
    if (roll < 0.55)
        pressNew();
    else if (roll < 0.93)
        send(frames(chance(0.7) ? 1 + static_cast<int>(uniform(0, 12)) : 1 + static_cast<int>(uniform(0, 120))));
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
    long end = played_ + count;
    for (int leg = 0; played_ < end; ++leg) {
        std::string goal = leg > 0 ? sceneOf(tour[leg - 1]) : "";
        if (leg > 0)
            steerTo(tour[leg - 1]);
        long legEnd = leg < 10 ? std::min(end, played_ + share) : end;
        long lastAtGoal = played_;
        while (played_ < legEnd) {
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
