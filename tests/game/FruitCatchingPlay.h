#pragma once
// Level 2 played by touches: a finger that keeps Tobi under the fruit and clear of bombs.
// What its own tests and the whole story share.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ArcadePlay.h"
#include "engine/core/Math.h"

namespace test::fruit {

inline constexpr float kGrab[2] = {385, 400}; // on Tobi's apron
inline constexpr engine::Vec2 kNext{704, 950};

inline bool falling(const Seen& s) { return s.width > 80; } // in the basket they lie at half size or less
inline bool isBomb(const Seen& s) { return s.file == "Ph2_fruit_1.png"; }

// Holds Tobi by the apron and, frame by frame, steps under the lowest falling fruit (or bomb)
// while keeping clear of bombs, until `done` or `limit` seconds.
template <class Done> bool play(Arcade& a, bool wantBomb, Done done, double limit = 90)
{
    float x = a.first("Tobi_Pan.json")->x; // he stays where the last game left him
    a.down(x, kGrab[1]);
    for (double t = 0; t < limit; t += 3.0 / 60) {
        if (done())
            return true;
        std::optional<Seen> target;
        auto items = a.seen("Ph2_fruit_");
        for (auto& s : items)
            if (falling(s) && isBomb(s) == wantBomb && s.y > 380 && (!target || s.y < target->y))
                target = s;
        float want = target ? target->x : x;
        // Keep 100 away from every bomb that is about to reach the basket.
        auto safe = [&](float at) {
            for (auto& s : items)
                if (falling(s) && isBomb(s) && s.y > 330 && s.y < 640 && std::abs(s.x - at) < 100)
                    return false;
            return true;
        };
        if (!wantBomb && !safe(want)) {
            float best = want;
            for (float at = -100; at <= 868; at += 10)
                if (safe(at) && (best == want || std::abs(at - want) < std::abs(best - want)))
                    best = at;
            want = best;
        }
        if (want != x)
            a.move(x = want, kGrab[1]);
        a.wait(3.0 / 60); // the catch test runs every 0.05 s
    }
    return done();
}

// The progress badge's count.
inline std::string countShown(Arcade& a)
{
    for (auto& s : a.seen(""))
        if (!s.text.empty() && s.width < 40 && s.y > 980 && s.x < 400)
            return s.text;
    return "";
}

// Catches until the count shows 20, then lets Tobi go.
inline void winByCatching(Arcade& a)
{
    ASSERT_TRUE(play(a, false, [&] { return countShown(a) == "20"; }));
    a.up(kGrab[0], kGrab[1]);
}

} // namespace test::fruit
