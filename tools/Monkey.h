#pragma once
// A seeded random player: up to five fingers that press, drag, lift and are cancelled, back
// keys, trips to the background and banner reports from the Java side, aimed mostly at what
// can be touched. It tours the screens (the launch's splash, the title, the level select,
// then each level), giving each an equal share of its commands, and plays only through
// driver commands, so that what it played replays with plumbakery-drive.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/core/Math.h"
#include "services/Navigation.h"
#include "tools/Harness.h"
#include "tools/LoopWatch.h"

namespace plum {

class Monkey {
public:
    // `seed` picks the commands; the game's own random source is seeded by the harness.
    Monkey(Harness& game, uint64_t seed);

    // Plays `count` commands over the tour, or up to the first fault.
    void play(long count);
    // Brings the game where a player can go on: every finger lifted, in the foreground, no
    // banner, no scene change under way.
    void settle();
    // Touches and keys its way to a place; false when it was not reached within its tries.
    bool steerTo(Place place);
    // Runs one driver command line and watches what it did.
    void send(const std::string& line);

    // Each command as it is played.
    std::function<void(const std::string&)> onCommand;
    const LoopWatch& watch() const { return watch_; }
    // Commands played while each scene ran, by its name.
    const std::map<std::string, long>& perScene() const { return perScene_; }
    long played() const { return played_; }

private:
    void randomCommand();
    void fingerCommand();
    void idleCommand();
    void pressNew();
    void lifeCycle();
    void javaReport();
    void steerStep(Place place);
    void tapScreen(engine::Vec2 point);
    engine::Vec2 aim();
    engine::Vec2 onScreen(engine::Vec2 design) const;
    int freeFinger() const;
    int anyDownFinger();
    double uniform(double low, double high);
    bool chance(double p);

    struct Finger {
        engine::Vec2 at, goal;
    };
    Harness& game_;
    LoopWatch watch_;
    std::mt19937_64 random_;
    std::array<std::optional<Finger>, 5> fingers_;
    bool background_ = false;
    long played_ = 0;
    std::map<std::string, long> perScene_;
};

// The class name of a place's layer ("MainScreen", "phase3").
std::string sceneOf(Place place);

} // namespace plum
