#pragma once
// Tables of refused taps. A row brings a moment at which a rule of a level refuses a tap,
// makes the tap and sees nothing come of it: no sound, no call to the Java side, no log
// line but the touch's own, no change to what the row looks at and no scene change. Later
// steps of the row bring the moment the rule lets go and see the same tap taken.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Play.h"

namespace test {

// What any touch leaves in the trace, taken or not: the handlers' own debug lines.
using Noise = std::function<bool(const engine::TraceEvent&)>;

template <class Game> struct Step {
    const char* when;                  // the moment, for the failure message
    std::function<void(Game&)> before; // brings the moment: waits, other taps; may be empty
    std::function<void(Game&)> tap;
    // Taken: the sound that answers the tap, what it must have changed, where it leads.
    const char* answer = nullptr;
    std::function<bool(Game&)> took;
    const char* leadsTo = nullptr;
    // Refused but for these sounds and log lines, which the level still makes for it.
    std::vector<std::string> still;
    bool taken() const { return answer || took || leadsTo; }
};

template <class Game> struct Row {
    const char* rule;
    std::function<std::string(Game&)> look; // what a refused tap must leave as it was
    std::vector<Step<Game>> steps;
};

template <class Game> void playRow(Game& g, Player& p, const Row<Game>& row, const Noise& noise)
{
    SCOPED_TRACE(row.rule);
    for (const Step<Game>& step : row.steps) {
        SCOPED_TRACE(step.when);
        if (step.before)
            step.before(g);
        p.collect();
        std::string scene = p.scene(), looked = row.look ? row.look(g) : "";
        size_t from = p.events.size();
        step.tap(g);
        p.collect();
        std::vector<engine::TraceEvent> made(p.events.begin() + static_cast<std::ptrdiff_t>(from), p.events.end());
        if (step.taken()) {
            if (step.answer) {
                bool heard = false;
                for (auto& e : made)
                    heard = heard || (e.kind == "effect" && e.name == step.answer);
                EXPECT_TRUE(heard) << "the tap is answered by " << step.answer;
            }
            if (step.took) {
                EXPECT_TRUE(step.took(g)) << "the tap is taken";
            }
            if (step.leadsTo) {
                EXPECT_TRUE(p.waitFor(step.leadsTo, 3)) << "it leads to " << step.leadsTo;
            }
            continue;
        }
        for (auto& e : made) {
            bool allowed = noise(e);
            for (auto& s : step.still)
                allowed = allowed || ((e.kind == "effect" || e.kind == "log") && e.name == s);
            EXPECT_TRUE(allowed) << "a refused tap made " << e.kind << " \"" << e.name << "\"";
        }
        if (row.look) {
            EXPECT_EQ(row.look(g), looked);
        }
        p.wait(1.0 / 60); // a scene change asked for by the tap shows at the next frame
        EXPECT_EQ(p.scene(), scene);
    }
}

} // namespace test
