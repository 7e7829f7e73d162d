#pragma once
// What the tests of the cleaning levels share: drags a frame apart, and the level reached
// from the level select.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Play.h"
#include "engine/scene/Director.h"

namespace test {

// Heard, or asked for while the sound is not there yet.
inline int heard(const Player& p, const std::string& file)
{
    return p.count("effect", file) + p.count("missing", file);
}

// A drag from `from` through the points, a frame apart, then lifted at the last.
inline void drag(Player& p, engine::Vec2 from, const std::vector<engine::Vec2>& path, int finger = 0, bool lift = true)
{
    p.game.down(from.x, from.y, finger);
    p.wait(1.0 / 60);
    for (engine::Vec2 at : path) {
        p.game.move(at.x, at.y, finger);
        p.wait(1.0 / 60);
    }
    if (lift)
        p.game.up(path.back().x, path.back().y, finger);
    p.collect();
}

// Finger 0 takes up the tool at `tool` and drags it to `off`; then a finger of its own (1, 2,
// ...) lands on each of `others`, where `whileHeld` looks at the scene, and slides away. A
// finger still down cannot land again, hence one each. Their ends come last, with finger 0
// still down: they are what puts the tool down.
inline void secondFingerOn(Player& p, engine::Vec2 tool, const std::vector<engine::Vec2>& others,
                           const std::function<void(engine::Vec2)>& whileHeld, engine::Vec2 off = {300, 300})
{
    p.game.down(tool.x, tool.y, 0);
    p.game.move(off.x, off.y, 0);
    int finger = 0;
    for (engine::Vec2 other : others) {
        p.game.down(other.x, other.y, ++finger);
        whileHeld(other);
        p.game.move(off.x, off.y, finger);
    }
    for (; finger > 0; --finger)
        p.game.up(off.x, off.y, finger);
    p.collect();
}

// `count` moves of a tool wiggling round a point.
inline std::vector<engine::Vec2> rub(engine::Vec2 at, int count)
{
    std::vector<engine::Vec2> path;
    for (int i = 0; i < count; ++i)
        path.push_back({at.x + (i % 2 ? 3.0f : -3.0f), at.y});
    return path;
}

// From the title through the level select to level `level`, its story card gone.
inline bool enterLevel(Player& p, int level, const std::string& scene)
{
    p.wait(3.5);
    p.tap(484, 138);
    if (!p.waitFor("LevelScreen", 3))
        return false;
    p.wait(1.1);
    for (int i = 1; i < level; ++i) {
        p.tap(711, 556);
        p.wait(0.3);
    }
    p.tap(384, 556);
    if (!p.waitFor(scene, 3))
        return false;
    p.wait(7.5);
    p.collect();
    return true;
}

// The running scene's layer of type T.
template <class T> T& layerOf()
{
    for (auto& child : engine::Director::instance().runningScene()->getChildren())
        if (auto* layer = dynamic_cast<T*>(child.get()))
            return *layer;
    throw std::runtime_error("another scene runs");
}

} // namespace test
