// The random player's fingers: where they press, how they drag, when they lift.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/input/Menu.h"
#include "engine/scene/Director.h"
#include "tools/Monkey.h"

namespace plum {

using engine::Vec2;

namespace {
constexpr float kWidth = 768, kHeight = 1024; // the screen in design units

std::string touch(const char* command, Vec2 at, int finger)
{
    char line[64];
    std::snprintf(line, sizeof line, "%s %.1f %.1f %d", command, at.x, at.y, finger);
    return line;
}
} // namespace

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
    send(touch("down", at, f));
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
        send(touch("up", at, f));
    } else {
        // A child's finger moves 8 to 60 units a frame and trembles.
        float step = there ? 0 : static_cast<float>(std::min(1.0, uniform(8, 60) / distance));
        Vec2 tremble{static_cast<float>(uniform(-3, 3)), static_cast<float>(uniform(-3, 3))};
        finger.at = finger.at + gap * step + tremble;
        send(touch("move", finger.at, f));
    }
}

} // namespace plum
