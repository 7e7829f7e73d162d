#pragma once
// Level 7 played by touches: an item of every category on the pizza. What its own tests and
// the whole story share. Points are the layer's; the screen is 44 higher (Decoration.h).
#include "Decoration.h"

namespace test::pizza {

// Categories of the first page, at x 55; categories 4 and 5 are on the second page.
inline constexpr float kCategoryX = 55;
inline constexpr float kCategoryY[4] = {0, 790, 663, 536};
inline constexpr float kItemY = 100;
inline constexpr engine::Vec2 kNext{704, 930 + kRaise}; // on the screen
// Item j of the open row: the panel stands at (388, 100), its items 135 apart.
inline float itemX(int j) { return 388 + (j - 3) * 135.0f; }

inline void item(Player& p, int j) { tapLayer(p, itemX(j), kItemY); }

// From the story card's end, with the first category open: item 1 of each of the five.
inline void applyEveryCategory(Player& p)
{
    for (int k = 1; k <= 5; ++k) {
        if (k > 1) {
            if (k == 4)
                tapLayer(p, 53, 469); // down a page
            p.wait(0.1);
            float y = k <= 3 ? kCategoryY[k] : (k == 4 ? 779 : 652);
            tapLayer(p, kCategoryX, y);
            p.wait(1.1);
        }
        item(p, 1);
        p.wait(0.7);
    }
}

// Every category, then a touch on the table: the level ends at its end.
inline void finish(Player& p)
{
    applyEveryCategory(p);
    tapLayer(p, 700, 300);
    p.wait(0.5);
}

} // namespace test::pizza
