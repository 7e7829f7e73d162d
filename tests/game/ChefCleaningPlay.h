#pragma once
// Level 1 played by touches, a task at a time: what its own tests and the whole story share.
// Each step starts with no tool in hand and the story card gone.
#include <gtest/gtest.h>

#include "CleaningPlay.h"
#include "cleaning/Phase1_chefCleaning.h"

namespace test::chef {

using engine::Vec2;

inline constexpr Vec2 kNapkin{75, 640}, kNeedle{87, 545}, kSpray{65, 450}, kCap{75, 320}, kSpoon{70, 180};
inline constexpr Vec2 kThumb{695, 40};
inline constexpr Vec2 kNext{704, 900};

inline plum::Phase1_chefCleaning& level() { return layerOf<plum::Phase1_chefCleaning>(); }

// Where the finger must be for the napkin's rub to meet spot i.
inline Vec2 napkinFinger(int i)
{
    auto& s = level();
    Vec2 contact = s.convertToNodeSpace(s.chefSkeleton->convertToWorldSpace(s.napkinSpots[i]->getPosition()));
    return {contact.x, contact.y - 88 - 100};
}

inline void wipeFace(Player& p)
{
    for (int i = 0; i < 2; ++i) {
        drag(p, kNapkin, rub(napkinFinger(i), 130));
        p.wait(0.4);
    }
}

// The four strokes round the open pop-up's button, from stroke `first` on.
inline void sewButton(Player& p, int first = 0)
{
    const Vec2 corners[5] = {{350, 475}, {350, 550}, {420, 550}, {420, 475}, {350, 475}};
    for (int s = first; s < 4; ++s) {
        Vec2 a = corners[s], b = corners[s + 1];
        drag(p, a, {a + (b - a) * 0.5f, b});
    }
}

inline void sewBoth(Player& p)
{
    for (int i = 0; i < 2; ++i) {
        Vec2 marker = {i == 0 ? 373.0f : 412.0f, i == 0 ? 439.0f : 365.0f};
        drag(p, kNeedle, {marker - Vec2{0, 60}});
        p.wait(0.6);
        ASSERT_EQ(level().sewing->sewingOpen, 1) << "button " << i;
        sewButton(p);
        p.wait(1.2);
    }
}

inline void sprayBoth(Player& p)
{
    for (Vec2 spot : {Vec2{333, 446}, Vec2{295, 398}}) {
        drag(p, kSpray, rub(spot - Vec2{73, 175}, 52));
        p.wait(0.3); // the icon's cooldown
    }
}

// Opens the cap list and takes the first cap, at the top of page one.
inline void putOnFirstCap(Player& p)
{
    p.tap(kCap.x, kCap.y);
    p.wait(0.1);
    p.tap(710, 720);
    p.wait(1.0);
}

inline void scoopAll(Player& p)
{
    auto& s = level();
    for (int i = 0; i < 3; ++i) {
        Vec2 cream = s.faceCreams[i]->getPosition();
        Vec2 finger = cream + Vec2{100, 0};
        Vec2 dish = Vec2{581 + 100, 231};
        p.game.down(kSpoon.x, kSpoon.y);
        for (Vec2 at : {finger, finger, dish, dish, dish}) {
            p.game.move(at.x, at.y);
            p.wait(0.05);
        }
        p.game.up(dish.x, dish.y);
        p.wait(1.0);
    }
    p.collect();
}

// Every task, then the wait for the praise; the next arrow pulses after it.
inline void finish(Player& p)
{
    wipeFace(p);
    sewBoth(p);
    sprayBoth(p);
    putOnFirstCap(p);
    scoopAll(p);
    p.wait(1.5);
}

} // namespace test::chef
