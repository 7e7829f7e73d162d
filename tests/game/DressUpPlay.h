#pragma once
// Level 8 played by touches: a garment of each list on each page, Done and Share. What its
// own tests and the whole story share.
#include "CleaningPlay.h"
#include "dressup/phase10.h"

namespace test::dressup {

using plum::Category;

inline constexpr float kIconY[] = {745, 630, 522, 416, 312, 191}; // at x 72, by category
inline constexpr float kDone[2] = {700, 950};
inline constexpr float kNextPage[2] = {706, 140};
inline constexpr float kPrevPage[2] = {706, 815};
inline constexpr float kShare[2] = {178, 960};

inline plum::phase10& level() { return layerOf<plum::phase10>(); }

inline void tapIcon(Player& p, Category c) { p.tap(72, kIconY[c]); }
// Where thumbnail n of a list stands on the screen, whether its page is shown or not.
inline engine::Vec2 thumbnailAt(Category c, int n)
{
    plum::WardrobeList* list = level().wardrobeList[c];
    return list->centreInParent(*list->thumbnail(n));
}
inline void tapThumbnail(Player& p, Category c, int n)
{
    engine::Vec2 at = thumbnailAt(c, n);
    p.tap(at.x, at.y);
}

// Opens the list, takes thumbnail `first` on its first page and `second` on its second.
inline void dress(Player& p, Category c, int first, int second)
{
    tapIcon(p, c);
    p.wait(1.05);
    tapThumbnail(p, c, first);
    p.wait(0.75);
    p.tap(kNextPage[0], kNextPage[1]);
    p.wait(0.05);
    tapThumbnail(p, c, second);
    p.wait(0.75);
}

// From the story card's end: every list, ending on the second page's first or second item.
inline void dressFully(Player& p)
{
    for (int c = 0; c < plum::kCategoryCount; ++c)
        dress(p, static_cast<Category>(c), 2, 6 + c % 2);
    p.wait(0.2);
}

// Done brings the final buttons; Share saves the picture at once.
inline void doneAndShare(Player& p)
{
    p.tap(kDone[0], kDone[1]);
    p.wait(0.5);
    p.tap(kShare[0], kShare[1]);
}

} // namespace test::dressup
