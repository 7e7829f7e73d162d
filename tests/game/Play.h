#pragma once
// Helpers for tests that play the game as a child does and look at what it shows and says.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/Harness.h"

namespace test {

// Everything that happened, kept across takes so a test can ask about the whole run.
class Player {
public:
    explicit Player(plum::HarnessOptions options = {}) : game(options) {}

    void wait(double seconds)
    {
        game.wait(seconds);
        collect();
    }
    void tap(float x, float y)
    {
        game.tap(x, y);
        collect();
    }
    void key(int code)
    {
        game.key(code);
        collect();
    }
    void collect()
    {
        for (auto& e : game.takeEvents())
            events.push_back(e);
    }
    std::vector<engine::TraceEvent> named(const std::string& kind, const std::string& name) const
    {
        std::vector<engine::TraceEvent> out;
        for (auto& e : events)
            if (e.kind == kind && (name.empty() || e.name == name))
                out.push_back(e);
        return out;
    }
    int count(const std::string& kind, const std::string& name) const
    {
        return static_cast<int>(named(kind, name).size());
    }
    bool saw(const std::string& kind, const std::string& name) const { return count(kind, name) > 0; }
    // Events whose name begins with `start` (a line that goes on with a path or a reason).
    int countStarting(const std::string& kind, const std::string& start) const
    {
        int n = 0;
        for (auto& e : events)
            n += e.kind == kind && e.name.starts_with(start);
        return n;
    }
    // Waits until the scene is `name`, at most `limit` seconds; false when it never came.
    bool waitFor(const std::string& name, double limit = 10)
    {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (game.sceneName() == name)
                return true;
            game.frame();
        }
        collect();
        return game.sceneName() == name;
    }
    std::string scene() const { return game.sceneName(); }

    plum::Harness game;
    std::vector<engine::TraceEvent> events;
};

// The first of `lines` that the debug log does not hold in this order (other lines may come
// between them); empty when it holds them all.
inline std::string missingFromLog(const Player& p, const std::vector<std::string>& lines)
{
    auto next = lines.begin();
    for (const auto& e : p.events)
        if (next != lines.end() && e.kind == "log" && e.name == *next)
            ++next;
    return next == lines.end() ? std::string() : *next;
}

} // namespace test
