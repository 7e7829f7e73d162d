#pragma once
// Level 4 played by touches: the tutorial swipe and a finger that follows the vegetables.
// What its own tests and the whole story share.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ArcadePlay.h"
#include "engine/core/Math.h"

namespace test::slicing {

inline constexpr engine::Vec2 kNext{704, 950};

inline bool isBomb(const Seen& s) { return s.file == "Ph4_veg_7_main.png"; }

// The whole items in the air or on their way up.
inline std::vector<Seen> flying(Arcade& a)
{
    std::vector<Seen> out;
    for (auto& s : a.seen("Ph4_veg_"))
        if (s.file.find("_main") != std::string::npos && s.y > -100)
            out.push_back(s);
    return out;
}

// A swipe across the tutorial tomato, from its left.
inline void sliceTutorial(Arcade& a)
{
    a.down(250, 512);
    for (float x = 260; x <= 390; x += 10) {
        a.move(x, 512);
        a.wait(1.0 / 60);
    }
    a.up(390, 512);
}

// A finger that swiped once and then follows, frame by frame, the vegetable (or bomb) it is
// after, resting well away from everything else when there is nothing safe to chase.
template <class Done> bool slice(Arcade& a, bool wantBomb, Done done, double limit = 120)
{
    a.down(384, 60);
    a.move(384, 90);
    for (double t = 0; t < limit; t += 2.0 / 60) {
        if (done()) {
            a.up(384, 90);
            return true;
        }
        auto items = flying(a);
        auto safe = [&](float x, float y) {
            for (auto& s : items)
                if (isBomb(s) && std::abs(s.x - x) < 140 && std::abs(s.y - y) < 140)
                    return false;
            return true;
        };
        std::optional<Seen> target;
        for (auto& s : items)
            if (isBomb(s) == wantBomb && s.y > 60 && (wantBomb || safe(s.x, s.y)) && (!target || s.y < target->y))
                target = s;
        if (target)
            a.move(target->x, target->y);
        else if (!wantBomb) {
            float best = 0, bx = 20, by = 700;
            for (float x : {20.0f, 384.0f, 748.0f})
                for (float y : {300.0f, 700.0f}) {
                    float room = 1e9f;
                    for (auto& s : items)
                        room = std::min(room, std::abs(s.x - x) + std::abs(s.y - y));
                    if (room > best)
                        best = room, bx = x, by = y;
                }
            a.move(bx, by);
        }
        a.wait(2.0 / 60);
    }
    a.up(384, 90);
    return done();
}

// The badge's upper number.
inline std::string countShown(Arcade& a)
{
    std::optional<Seen> count;
    for (auto& s : a.seen(""))
        if (!s.text.empty() && std::isdigit(static_cast<unsigned char>(s.text[0])) && s.y > 960 &&
            (!count || s.y > count->y))
            count = s;
    return count ? count->text : "";
}

// From the story card's end (7.2 s after the level's layer was made): the tutorial swipe,
// the countdown, and slicing until the count shows 25.
inline bool winBySlicing(Arcade& a)
{
    sliceTutorial(a);
    a.wait(7.0);
    return slice(a, false, [&] { return countShown(a) == "25"; });
}

} // namespace test::slicing
