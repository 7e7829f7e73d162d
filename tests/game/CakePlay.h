#pragma once
// Level 5 played by touches: paint, cream twice, fruit and a topper. What its own tests and
// the whole story share. Points are the layer's; the screen is 44 higher (Decoration.h).
#include <cmath>

#include "Decoration.h"

namespace test::cake {

using engine::Vec2;

// Categories of the first page, at x 55; the arrows of the column at y 469 (down) and 860 (up).
inline constexpr float kCategoryX = 55;
inline constexpr float kCategoryY[4] = {0, 809, 684.5f, 560};
inline constexpr Vec2 kPageDown{53, 469}, kPageUp{53, 860};
inline constexpr float kItemY = 100;
inline constexpr Vec2 kNext{704, 930 + kRaise}; // on the screen
// Item j of the open row about the panel's centre (388, 100): 96 wide and 40 apart.
inline float itemX(int j) { return 388 + (j - 3) * 136.0f; }

inline void press(Player& p, Vec2 at) { p.game.down(at.x, at.y + kRaise); }
inline void moveTo(Player& p, Vec2 at) { p.game.move(at.x, at.y + kRaise); }
inline void lift(Player& p, Vec2 at)
{
    p.game.up(at.x, at.y + kRaise);
    p.collect();
}
inline void item(Player& p, int j) { tapLayer(p, itemX(j), kItemY); }

// With the brushes' row open: takes brush j and sweeps its tip over the whole cake's face.
inline void paintCake(Player& p, int brush)
{
    item(p, brush);
    p.wait(1.1);
    press(p, {110, 380}); // on the resting brush
    // The tip rides 120 right of and 150 below the finger: rows over the cake's face.
    for (float y = 470; y <= 700; y += 30)
        for (float x = 90; x <= 460; x += 20)
            moveTo(p, {x, y});
    lift(p, {460, 700});
    p.wait(0.8);
}

// One lap of the cream bag's tip round the band of the cake's rim.
inline void pipeOneLap(Player& p)
{
    press(p, {290, 780});
    for (int i = 0; i <= 72; ++i) {
        float a = i * 3.14159265f * 2 / 72;
        Vec2 tip{396 + 185 * std::cos(a), 513 + 46 * std::sin(a)};
        moveTo(p, {tip.x + 130, tip.y + 160});
    }
    lift(p, {396 + 185 + 130, 513 + 160});
    p.wait(1.1);
}

// A cream colour piped once round, then a pattern of the second page piped over it.
inline void creamTwice(Player& p)
{
    tapLayer(p, kCategoryX, kCategoryY[3]);
    p.wait(1.1);
    item(p, 2);
    p.wait(1.1);
    pipeOneLap(p);
    tapLayer(p, kPageDown.x, kPageDown.y);
    p.wait(0.3);
    tapLayer(p, kCategoryX, 805.5f); // the patterns, first on the second page
    p.wait(0.3);
    item(p, 3);
    p.wait(1.1);
    pipeOneLap(p);
}

// Back to the first page (its column now 10 lower) for two fruit.
inline void addFruit(Player& p)
{
    tapLayer(p, kPageUp.x, kPageUp.y);
    p.wait(0.3);
    tapLayer(p, kCategoryX, kCategoryY[2] - 10);
    p.wait(0.3);
    item(p, 1);
    p.wait(0.3);
    item(p, 2);
    p.wait(0.3);
}

// The toppers, second on the second page; the level ends when the topper lands.
inline void addTopper(Player& p)
{
    tapLayer(p, kPageDown.x, kPageDown.y);
    p.wait(0.3);
    tapLayer(p, kCategoryX, 681);
    p.wait(0.3);
    item(p, 2);
    p.wait(1.6);
}

// From the story card's end, with the brushes' row open: every flag set.
inline void finish(Player& p)
{
    paintCake(p, 1);
    creamTwice(p);
    addFruit(p);
    addTopper(p);
}

} // namespace test::cake
