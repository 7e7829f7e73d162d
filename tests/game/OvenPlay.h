#pragma once
// Level 6 played by touches, a task at a time: what its own tests and the whole story share.
// Each step starts with no tool in hand and the story card gone.
#include "CleaningPlay.h"
#include "cleaning/phase7.h"

namespace test::oven {

using engine::Vec2;

inline constexpr Vec2 kSpray{55, 728}, kWire{67, 611}, kPattern{68, 498}, kModel{62, 379}, kExtinguisher{59, 260};
inline constexpr Vec2 kOnFire{552, 155}; // the jet's band 138 above the finger meets the fire
inline constexpr Vec2 kWireTargetFinger{445, 453};
inline constexpr Vec2 kEnd[7] = {{}, {292, 542}, {432, 540}, {287, 516}, {436, 492}, {285, 407}, {465, 419}};
inline constexpr Vec2 kChoice[6] = {{}, {708, 743}, {708, 272}, {708, 397}, {708, 513}, {708, 626}};
inline constexpr Vec2 kNext{704, 950};
inline constexpr Vec2 kThumb{695, 40}; // the notice thumb

inline plum::phase7& level() { return layerOf<plum::phase7>(); }

inline void putOutFire(Player& p) { drag(p, kExtinguisher, rub(kOnFire, 82)); }

inline void sprayDirt(Player& p)
{
    for (int k = 0; k < 4; ++k) {
        drag(p, kSpray, rub(level().dirtSpots[k]->getPosition() + Vec2{80, -148}, 52));
        p.wait(0.9);
    }
}

inline void openWire(Player& p)
{
    drag(p, kWire, {kWireTargetFinger});
    p.wait(0.6);
}

inline void joinAll(Player& p)
{
    for (int gap = 0; gap < 3; ++gap)
        drag(p, kEnd[2 * gap + 1], {kEnd[2 * gap + 2]});
}

// Opens a panel by its icon and takes choice `n`.
inline void choose(Player& p, Vec2 icon, int n)
{
    p.tap(icon.x, icon.y);
    p.wait(1.0);
    p.tap(kChoice[n].x, kChoice[n].y);
    p.wait(0.6);
}

// Every task; the next arrow pulses after it.
inline void finish(Player& p)
{
    putOutFire(p);
    p.wait(0.5);
    sprayDirt(p);
    openWire(p);
    joinAll(p);
    p.wait(1.2);
    choose(p, kPattern, 2);
    p.wait(0.5);
    choose(p, kModel, 3);
    p.wait(0.3);
}

} // namespace test::oven
