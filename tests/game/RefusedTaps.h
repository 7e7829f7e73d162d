#pragma once
// Tables of refused taps. A row brings a game to a moment when a rule refuses a tap, makes it
// and sees nothing come of it: no sound, no Java call, no line beyond what a touch on nothing
// writes, nothing the row looks at changed, no picture, box, opacity or visibility changed and
// no action started; nor, a moment later, what the tap does when it is taken, nor a new scene.
// Later steps of the row bring the moment the rule lets go and see the same tap taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Play.h"
#include "engine/scene/Director.h"

namespace test {

using engine::Vec2;

inline bool heardSince(const Player& p, size_t mark, const std::string& file)
{
    for (size_t i = mark; i < p.events.size(); ++i)
        if ((p.events[i].kind == "effect" || p.events[i].kind == "missing") && p.events[i].name == file)
            return true;
    return false;
}

// What a taken tap does, seen in the events from a mark.
using Acts = std::function<bool(const Player&, size_t)>;

// A click of `file` and a fade under way: the tap leads off.
inline Acts leadsOffWith(const std::string& file)
{
    return [file](const Player& p, size_t mark) {
        return heardSince(p, mark, file) && p.scene() == "TransitionRoundFade";
    };
}

inline Acts sounds(const std::string& file)
{
    return [file](const Player& p, size_t mark) { return heardSince(p, mark, file); };
}

template <class Game> struct Step {
    const char* when;                  // the moment, for the failure message
    std::function<void(Game&)> before; // brings the moment: waits, other taps; may be empty
    std::function<void(Game&)> tap;
    // Taken: the sound that answers the tap at once, what it must have changed, what it has
    // done `settle` seconds later, where it leads.
    const char* answer = nullptr;
    std::function<bool(Game&)> took;
    const char* leadsTo = nullptr;
    // Refused but for these sounds and log lines (digits as #), which the level still makes.
    std::vector<std::string> still;
    Acts acts;                // taken: asked `settle` seconds on; refused: must stay false that long
    double settle = 1.0 / 60; // a scene change asked for by the tap shows at the next frame
    bool taken = false;       // taken though it names no answer, change or scene
    bool fingerHeld = false;  // another finger is down: no taps on nothing first, they would lift it
    bool swipe = false;       // the touch lasts frames: the screen moves on under it
    // Refused, yet these pictures (by the start of their names) may still stop and change.
    std::vector<std::string> stillMoves;
    std::function<void(Game&)> lift; // refused: ends the touch after the checks, when `tap` left it down
    std::vector<std::string> unsaid; // lines (digits as #) a touch on nothing writes that this one must not
    bool isTaken() const { return taken || answer || took || leadsTo; }
};

template <class Game> struct Row {
    const char* rule;
    std::function<std::string(Game&)> look; // the flags and counters a refused tap must leave as they were
    std::vector<Step<Game>> steps;
};

// A debug line with its numbers taken out: the touch's own lines differ only there.
inline std::string shapeOf(const std::string& line)
{
    return std::regex_replace(line, std::regex("-?[0-9]+(\\.[0-9]+)?"), "#");
}

inline bool namedIn(const std::string& file, const std::vector<std::string>& starts)
{
    return std::ranges::any_of(starts, [&](const std::string& s) { return !s.empty() && file.starts_with(s); });
}

inline int runningActions(engine::Node& node, const std::vector<std::string>& skip)
{
    int n = namedIn(node.file(), skip) ? 0 : node.getNumberOfRunningActions();
    for (auto& child : node.getChildren())
        n += runningActions(*child, skip);
    return n;
}

// What the screen shows and what is about to move in it.
struct Still {
    nlohmann::json nodes;
    int actions = 0;
    std::string scene;
};

// `skip` names the pictures left out of both.
inline Still stillOf(const Player& p, const std::vector<std::string>& skip = {})
{
    auto* scene = engine::Director::instance().runningScene();
    nlohmann::json nodes = nlohmann::json::array();
    for (auto& node : p.game.nodes())
        if (!namedIn(node.value("file", ""), skip))
            nodes.push_back(node);
    return {nodes, scene ? runningActions(*scene, skip) : 0, p.scene()};
}

inline bool offScreen(const nlohmann::json& node)
{
    auto& b = node["box"];
    float x = b[0], y = b[1], w = b[2], h = b[3];
    return x + w < 0 || x > 768 || y + h < 0 || y > 1024;
}

// The first difference between two stills, empty when there is none. Nodes parked off the
// screen in both may move there (a particle sent below or above the screen by every lift);
// `started` actions may begin, those every lift on nothing starts here, or none, when what
// refuses the touch claims it.
inline std::string changeBetween(const Still& a, const Still& b, int started)
{
    if (a.scene != b.scene)
        return "the scene became " + b.scene;
    if (b.actions - a.actions != started && b.actions != a.actions)
        return "running actions went from " + std::to_string(a.actions) + " to " + std::to_string(b.actions) +
               ", a lift on nothing starts " + std::to_string(started);
    if (a.nodes.size() != b.nodes.size())
        return "nodes went from " + std::to_string(a.nodes.size()) + " to " + std::to_string(b.nodes.size());
    for (size_t i = 0; i < a.nodes.size(); ++i)
        if (a.nodes[i] != b.nodes[i] && !(offScreen(a.nodes[i]) && offScreen(b.nodes[i])))
            return a.nodes[i].dump() + " became " + b.nodes[i].dump();
    return {};
}

inline std::string shapeOf(const engine::TraceEvent& e) { return e.kind + " " + shapeOf(e.name); }

// The debug lines any touch of a screen writes; the runner takes every line the game wrote
// before as such when a table names none.
using Noise = std::function<bool(const engine::TraceEvent&)>;

// What the refused touch made, from `mark`, beyond the debug lines of any touch (`noise`, or
// every line written before), what the touches on nothing made from `habitFrom` (the idle a
// lift gives) and the step's `still`.
inline std::string madeBeyondHabit(const Player& p, size_t habitFrom, size_t mark, const Noise& noise,
                                   const std::vector<std::string>& still, const std::vector<std::string>& unsaid)
{
    std::vector<std::string> habit;
    for (size_t i = noise ? habitFrom : 0; i < mark; ++i) {
        const auto& e = p.events[i];
        std::string shape = shapeOf(e.name);
        if (i < habitFrom && e.kind != "log")
            continue;
        if (shape != "#" && !std::ranges::count(unsaid, shape)) // a bare number is a row's own line
            habit.push_back(shapeOf(e));
    }
    std::string out;
    for (size_t i = mark; i < p.events.size(); ++i) {
        const auto& e = p.events[i];
        bool allowed = std::ranges::count(habit, shapeOf(e)) > 0 || (noise && e.kind == "log" && noise(e));
        if (e.kind == "effect" || e.kind == "log")
            allowed = allowed || std::ranges::count(still, e.name) || std::ranges::count(still, shapeOf(e.name));
        if (!allowed)
            out += e.kind + " " + e.name + "\n";
    }
    return out;
}

// The answers of the row's taken steps, but those the refused step still makes.
template <class Game> std::vector<std::string> answersOf(const Row<Game>& row, const Step<Game>& refused)
{
    std::vector<std::string> out;
    for (const Step<Game>& step : row.steps)
        if (step.answer && !std::ranges::count(refused.still, step.answer))
            out.emplace_back(step.answer);
    return out;
}

inline constexpr Vec2 kNowhere{384, 5}; // a touch that meets nothing on any screen

template <class Game> void refuse(Game& g, Player& p, const Row<Game>& row, const Step<Game>& step, const Noise& noise)
{
    // Two touches that meet nothing first: the refused tap must do what the second does (its
    // lift does what every lift does once the first has, and its debug lines are what every
    // touch writes).
    size_t habitFrom = p.events.size();
    int started = 0;
    if (!step.fingerHeld) {
        p.tap(kNowhere.x, kNowhere.y);
        int idle = stillOf(p).actions;
        p.tap(kNowhere.x, kNowhere.y);
        started = stillOf(p).actions - idle;
    }
    p.collect();
    Still before = stillOf(p, step.stillMoves);
    std::string looked = row.look ? row.look(g) : "";
    size_t mark = p.events.size();
    step.tap(g);
    p.collect();
    if (!step.swipe) {
        EXPECT_EQ(changeBetween(before, stillOf(p, step.stillMoves), started), "");
    }
    EXPECT_EQ(madeBeyondHabit(p, habitFrom, mark, noise, step.still, step.unsaid), "");
    if (row.look) {
        EXPECT_EQ(row.look(g), looked);
    }
    if (step.lift)
        step.lift(g);
    p.wait(step.settle);
    if (step.acts) {
        EXPECT_FALSE(step.acts(p, mark)) << "the refused tap acted later";
    }
    for (const std::string& answer : answersOf(row, step))
        EXPECT_FALSE(heardSince(p, mark, answer)) << "the refused tap was answered later by " << answer;
    EXPECT_EQ(p.scene(), before.scene);
}

template <class Game> void take(Game& g, Player& p, const Step<Game>& step)
{
    size_t mark = p.events.size();
    step.tap(g);
    p.collect();
    if (step.answer) {
        EXPECT_TRUE(heardSince(p, mark, step.answer)) << "the tap is answered by " << step.answer;
    }
    if (step.took) {
        EXPECT_TRUE(step.took(g)) << "the tap is taken";
    }
    if (step.acts) {
        p.wait(step.settle);
        EXPECT_TRUE(step.acts(p, mark)) << "the tap is not taken once the refusal is over";
    }
    if (step.leadsTo) {
        EXPECT_TRUE(p.waitFor(step.leadsTo, 3)) << "it leads to " << step.leadsTo << ", not " << p.scene();
    }
}

// `p` is the game's player; `g` holds what the row's steps reach into (it may be `p` itself).
template <class Game> void playRow(Game& g, Player& p, const Row<Game>& row, const Noise& noise = {})
{
    SCOPED_TRACE(row.rule);
    for (const Step<Game>& step : row.steps) {
        SCOPED_TRACE(step.when);
        if (step.before)
            step.before(g);
        if (::testing::Test::HasFatalFailure())
            return;
        if (step.isTaken())
            take(g, p, step);
        else
            refuse(g, p, row, step, noise);
    }
}

// A row that starts a fresh game, refuses one tap and takes it once the refusal is over.
struct RefusedTap {
    const char* name;
    std::function<void(Player&)> refuse; // from a fresh game to the moment the tap is refused
    std::function<Vec2()> at;            // where the tap lands, on the screen
    std::function<void(Player&)> letGo;  // from the refused tap on to the moment it is taken
    Acts acts;                           // what the taken tap does, seen in the events from a mark
    std::function<std::string()> locks;  // the flags and counters the refusal must leave as they are
    std::string leadsTo;                 // the scene the taken tap leads to, if any
    double settle = 0.6;                 // seconds after a tap before `acts` is asked
    std::vector<std::string> alsoSaid;   // effects or log lines (digits as #) the refused tap still makes
    bool heldDown = false;               // the refused touch is a second finger, seen while it is down
    std::vector<std::string> unsaid;     // debug lines (digits as #) the refused touch must not write, though others do
};

// A row is named by its name in the test's own name and in its messages.
inline void PrintTo(const RefusedTap& row, std::ostream* out) { *out << row.name; }

inline Row<Player> rowOf(const RefusedTap& tap)
{
    Step<Player> refused{"refused", tap.refuse};
    if (tap.heldDown) {
        refused.tap = [at = tap.at](Player& p) { p.game.down(at().x, at().y, 1); };
        refused.lift = [at = tap.at](Player& p) { p.game.up(at().x, at().y, 1); }; // the level's to take
    } else {
        refused.tap = [at = tap.at](Player& p) { p.tap(at().x, at().y); };
    }
    refused.still = tap.alsoSaid;
    refused.acts = tap.acts;
    refused.settle = tap.settle;
    refused.fingerHeld = tap.heldDown;
    refused.unsaid = tap.unsaid;
    Step<Player> taken{"taken", tap.letGo, [at = tap.at](Player& p) { p.tap(at().x, at().y); }};
    taken.acts = tap.acts;
    taken.settle = tap.settle;
    taken.leadsTo = tap.leadsTo.empty() ? nullptr : tap.leadsTo.c_str();
    taken.taken = true;
    Row<Player> row{tap.name, nullptr, {refused, taken}};
    if (tap.locks)
        row.look = [locks = tap.locks](Player&) { return locks(); };
    return row;
}

inline void playRow(const RefusedTap& tap)
{
    Player p;
    playRow(p, p, rowOf(tap));
}

} // namespace test
