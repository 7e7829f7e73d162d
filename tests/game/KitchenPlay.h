#pragma once
// Level 3 played by touches, a task at a time: what its own tests and the whole story share.
// Each step starts with no tool in hand and the story card gone.
#include "CleaningPlay.h"
#include "cleaning/phase3.h"

namespace test::kitchen {

using engine::Vec2;

inline constexpr Vec2 kNapkin{70, 699}, kSpray{79, 615}, kMop{63, 488}, kWire{69, 384}, kStove{65, 255};
inline constexpr Vec2 kWireTargetFinger{707, 501}; // the icon rides 80 above the finger
// The wire ends on the screen: the pop-up's lower-left corner is at (24, 212).
inline constexpr Vec2 kEnd[7] = {{}, {292, 542}, {432, 540}, {287, 516}, {436, 492}, {285, 407}, {465, 419}};
inline constexpr Vec2 kNext{704, 950};

inline plum::phase3& level() { return layerOf<plum::phase3>(); }

inline void wipeAll(Player& p)
{
    for (int i = 0; i < 4; ++i) {
        drag(p, kNapkin, rub(level().napkinSpots[i]->getPosition() - Vec2{0, 100}, 130));
        p.wait(0.9);
    }
}

inline void sprayAll(Player& p)
{
    for (Vec2 spot : {Vec2{207, 570}, Vec2{619, 488}, Vec2{337, 369}}) {
        drag(p, kSpray, rub(spot - Vec2{60, 170}, 52));
        p.wait(0.9);
    }
}

inline void mopAll(Player& p)
{
    for (Vec2 stain : {Vec2{609, 264}, Vec2{241, 263}, Vec2{280, 141}, Vec2{585, 160}}) {
        drag(p, kMop, rub(stain + Vec2{10, 120}, 35));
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
    for (int gap = 0; gap < 3; ++gap) {
        Vec2 a = kEnd[2 * gap + 1], b = kEnd[2 * gap + 2];
        drag(p, a, {a + (b - a) * 0.5f, b});
    }
}

// Opens the stove panel and takes the first stove.
inline void pickFirstStove(Player& p)
{
    p.tap(kStove.x, kStove.y);
    p.wait(1.0);
    p.tap(723, 743);
}

// Every task, then the wait for the praise; the next arrow pulses after it.
inline void finish(Player& p)
{
    wipeAll(p);
    sprayAll(p);
    mopAll(p);
    openWire(p);
    joinAll(p);
    p.wait(1.2);
    pickFirstStove(p);
    p.wait(3.2);
}

} // namespace test::kitchen
