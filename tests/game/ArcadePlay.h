#pragma once
// Playing the arcade levels by touches: the way in from the title, what is on the screen, and
// a finger that keeps Tobi under the fruit.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Play.h"
#include "engine/scene/Director.h"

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

    // What the screen shows whose picture or text begins with `prefix`, in drawing order. It
    // walks the scene itself: the harness's node list costs too much to read every few frames.
    std::vector<Seen> seen(const std::string& prefix) const
    {
        std::vector<Seen> out;
        engine::Scene* scene = engine::Director::instance().runningScene();
        if (!scene)
            return out;
        scene->forEachInDrawingOrder([&](engine::Node& n) {
            if (std::string_view(n.kind()) == "node")
                return;
            std::string text = n.text(), file = text.empty() ? n.file() : "";
            if (file.rfind(prefix, 0) != 0 && text.rfind(prefix, 0) != 0)
                return;
            engine::Rect b = n.boxInWorld();
            out.push_back({file, text, b.x + b.width / 2, b.y + b.height / 2, b.width, b.height, n.getOpacity(),
                           n.isVisibleOnScreen()});
        });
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

// Where the result board's buttons and the back arrow are, on the screen.
constexpr float kReplay[2] = {300, 410};
constexpr float kMenu[2] = {450, 410};
constexpr float kBack[2] = {150, 950};

// The result board stands in the middle of the screen, at whatever size it has grown to.
inline bool popupShown(Arcade& a)
{
    auto board = a.first("phase4_popup.png");
    return board && std::abs(board->x - 384) < 1 && std::abs(board->y - 512) < 1;
}

// The label showing exactly `text`, if one does.
inline std::optional<Seen> label(Arcade& a, const std::string& text)
{
    for (auto& s : a.seen(text))
        if (s.text == text)
            return s;
    return std::nullopt;
}

} // namespace test
