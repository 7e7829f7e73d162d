#pragma once
// Playing the arcade levels by touches: the way in from the title, what is on the screen, and
// a finger that keeps Tobi under the fruit.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Play.h"

namespace test {

inline plum::HarnessOptions arcadeOptions(uint64_t seed = 1)
{
    plum::HarnessOptions options;
    options.seed = seed;
    return options;
}

struct Seen {
    std::string file, text;
    float x, y, width, height; // the box's centre and size on the screen
    int opacity;
    bool visible;
};

class Arcade : public Player {
public:
    explicit Arcade(uint64_t seed = 1) : Player(arcadeOptions(seed)) {}

    // From the launch through the title and the level select into `level`; the clock then
    // stands where the level's layer was made.
    void enter(int level)
    {
        wait(3.5);
        tap(484, 138);
        waitFor("LevelScreen", 3);
        wait(1.1);
        for (int i = 1; i < level; ++i) {
            tap(711, 556);
            wait(0.3);
        }
        tap(384, 556);
        wait(0.4);
        entered = game.time();
    }
    // Seconds since the level's layer was made.
    double sinceEntry() const { return game.time() - entered; }
    void waitUntil(double sinceEntryTime) { wait(sinceEntryTime - sinceEntry()); }

    std::vector<Seen> seen(const std::string& prefix) const
    {
        std::vector<Seen> out;
        for (auto& n : game.nodes()) {
            std::string file = n.value("file", ""), text = n.value("text", "");
            if (file.rfind(prefix, 0) != 0 && text.rfind(prefix, 0) != 0)
                continue;
            auto& b = n["box"];
            float w = b[2], h = b[3];
            out.push_back({file, text, float(b[0]) + w / 2, float(b[1]) + h / 2, w, h, n["opacity"], n["visible"]});
        }
        return out;
    }
    std::optional<Seen> first(const std::string& prefix) const
    {
        auto all = seen(prefix);
        if (all.empty())
            return std::nullopt;
        return all.front();
    }
    // Pictures, sounds and data files asked for and not there.
    int missingAssets() const { return count("missing", ""); }
    void down(float x, float y) { game.down(x, y), collect(); }
    void move(float x, float y) { game.move(x, y), collect(); }
    void up(float x, float y) { game.up(x, y), collect(); }

    double entered = 0;
};

} // namespace test
