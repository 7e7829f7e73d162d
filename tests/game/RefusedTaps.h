#pragma once
// Tables of refused taps. A row brings a fresh game to a moment when a tap must be refused,
// makes it, and sees nothing happen: no sound, no Java call, no line beyond the touch's own
// debug lines, no lock or flag changed, no picture, box, opacity or visibility changed and no
// action started; nor, a moment later, what the tap does when it is taken. Then the row goes
// on to the moment the refusal is over and sees the same tap act.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Play.h"
#include "engine/scene/Director.h"

namespace test {

using engine::Vec2;

struct RefusedTap {
    const char* name;
    std::function<void(Player&)> refuse;             // from a fresh game to the moment the tap is refused
    std::function<Vec2()> at;                        // where the tap lands, on the screen
    std::function<void(Player&)> letGo;              // from the refused tap on to the moment it is taken
    std::function<bool(const Player&, size_t)> acts; // what the taken tap does, seen in the events from a mark
    std::function<std::string()> locks;              // the flags and counters the refusal must leave as they are
    std::string leadsTo;                             // the scene the taken tap leads to, if any
    double settle = 0.6;                             // seconds after a tap before `acts` is asked
    std::vector<std::string> alsoSaid;               // effects or log lines (digits as #) the refused tap still makes
    bool heldDown = false;                           // the refused touch is a second finger, seen while it is down
    std::vector<std::string> unsaid; // debug lines (digits as #) the refused touch must not write, though others do
};

// A row is named by its name in the test's own name and in its messages.
inline void PrintTo(const RefusedTap& row, std::ostream* out) { *out << row.name; }

inline bool heardSince(const Player& p, size_t mark, const std::string& file)
{
    for (size_t i = mark; i < p.events.size(); ++i)
        if ((p.events[i].kind == "effect" || p.events[i].kind == "missing") && p.events[i].name == file)
            return true;
    return false;
}

// A click of `file` and a fade under way: the tap leads off.
inline std::function<bool(const Player&, size_t)> leadsOffWith(const std::string& file)
{
    return [file](const Player& p, size_t mark) {
        return heardSince(p, mark, file) && p.scene() == "TransitionRoundFade";
    };
}

inline std::function<bool(const Player&, size_t)> sounds(const std::string& file)
{
    return [file](const Player& p, size_t mark) { return heardSince(p, mark, file); };
}

// A debug line with its numbers taken out: the touch's own lines differ only there.
inline std::string shapeOf(const std::string& line)
{
    return std::regex_replace(line, std::regex("-?[0-9]+(\\.[0-9]+)?"), "#");
}

inline int runningActions(engine::Node& node)
{
    int n = node.getNumberOfRunningActions();
    for (auto& child : node.getChildren())
        n += runningActions(*child);
    return n;
}

// What the screen shows and what is about to move in it.
struct Still {
    nlohmann::json nodes;
    int actions = 0;
    std::string scene;
};

inline Still stillOf(const Player& p)
{
    auto* scene = engine::Director::instance().runningScene();
    return {p.game.nodes(), scene ? runningActions(*scene) : 0, p.scene()};
}

inline bool offScreen(const nlohmann::json& node)
{
    auto& b = node["box"];
    float x = b[0], y = b[1], w = b[2], h = b[3];
    return x + w < 0 || x > 768 || y + h < 0 || y > 1024;
}

// The first difference between two stills, empty when there is none. Nodes parked off the
// screen in both may move there (a particle sent below or above the screen by every lift);
// `started` actions may begin, those every lift starts here.
inline std::string changeBetween(const Still& a, const Still& b, int started)
{
    if (a.scene != b.scene)
        return "the scene became " + b.scene;
    if (b.actions - a.actions != started)
        return "running actions went from " + std::to_string(a.actions) + " to " + std::to_string(b.actions) +
               ", a lift on nothing starts " + std::to_string(started);
    if (a.nodes.size() != b.nodes.size())
        return "nodes went from " + std::to_string(a.nodes.size()) + " to " + std::to_string(b.nodes.size());
    for (size_t i = 0; i < a.nodes.size(); ++i)
        if (a.nodes[i] != b.nodes[i] && !(offScreen(a.nodes[i]) && offScreen(b.nodes[i])))
            return a.nodes[i].dump() + " became " + b.nodes[i].dump();
    return {};
}

// What the refused touch made beyond the debug lines every touch of this screen writes.
inline std::string saidBeyondHabit(const Player& p, size_t mark, const std::vector<std::string>& alsoSaid,
                                   const std::vector<std::string>& unsaid)
{
    std::set<std::string> habit;
    for (size_t i = 0; i < mark; ++i)
        if (p.events[i].kind == "log" && shapeOf(p.events[i].name) != "#")
            habit.insert(shapeOf(p.events[i].name));
    std::string out;
    for (size_t i = mark; i < p.events.size(); ++i) {
        const auto& e = p.events[i];
        std::string shape = e.kind == "log" ? shapeOf(e.name) : e.name;
        bool habitual = e.kind == "log" && habit.count(shape) && !std::ranges::count(unsaid, shape);
        if (habitual || std::ranges::count(alsoSaid, shape))
            continue;
        out += e.kind + " " + e.name + "\n";
    }
    return out;
}

inline constexpr Vec2 kNowhere{384, 5}; // a touch that meets nothing on any screen

inline void playRow(const RefusedTap& row)
{
    SCOPED_TRACE(row.name);
    Player p;
    row.refuse(p);
    Vec2 at = row.at();
    // Two touches that meet nothing first: the refused tap must do what the second does (its
    // lift does what every lift does once the first has, and its debug lines are what every
    // touch writes).
    int started = 0;
    if (!row.heldDown) {
        p.tap(kNowhere.x, kNowhere.y);
        int idle = stillOf(p).actions;
        p.tap(kNowhere.x, kNowhere.y);
        started = stillOf(p).actions - idle;
    }
    p.collect();
    Still before = stillOf(p);
    std::string locks = row.locks ? row.locks() : "";
    size_t mark = p.events.size();
    int finger = row.heldDown ? 1 : 0;
    p.game.down(at.x, at.y, finger);
    if (!row.heldDown)
        p.game.up(at.x, at.y, finger);
    p.collect();
    EXPECT_EQ(changeBetween(before, stillOf(p), started), "");
    EXPECT_EQ(saidBeyondHabit(p, mark, row.alsoSaid, row.unsaid), "");
    if (row.locks) {
        EXPECT_EQ(row.locks(), locks);
    }
    if (row.heldDown) // its lift, where it landed, is the level's to take
        p.game.up(at.x, at.y, finger);
    p.wait(row.settle);
    EXPECT_FALSE(row.acts(p, mark)) << "the refused tap acted later";
    EXPECT_EQ(p.scene(), before.scene);

    row.letGo(p);
    mark = p.events.size();
    p.tap(at.x, at.y);
    p.wait(row.settle);
    EXPECT_TRUE(row.acts(p, mark)) << "the tap is not taken once the refusal is over";
    if (!row.leadsTo.empty()) {
        EXPECT_TRUE(p.waitFor(row.leadsTo, 3)) << "it leads to " << row.leadsTo << ", not " << p.scene();
    }
}

} // namespace test
