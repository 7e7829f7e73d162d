#pragma once
// One wardrobe list: a column of thumbnails on the right of the dress-up room, moved only by
// the two paging arrows and the first-page reset (finger scrolling is off). Thumbnail n is a
// menu of its own, tag 1000 + n, thumbnail 1 at the top. A thumbnail scrolled out of the
// window still takes a tap at its place (menus ignore the clipping); its callback refuses it.
// Buttons kept clear (Done) keep their taps, also where a hidden thumbnail lies over them.
#include <functional>
#include <vector>

#include "dressup/WardrobeCategories.h"
#include "engine/input/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "phase/ClearButtons.h"

namespace plum {

class WardrobeList : public engine::ScrollView {
public:
    static engine::Handle<WardrobeList> create(const WardrobeCategory& category, engine::MenuItem::Callback tapped);

    // Thumbnail 1 at the top: the content jumps to offset 0 and slides to the top in 0.01 s.
    void showFirstPage();
    // One page step down (+1) or up (-1), in 0.01 s.
    void turnPage(int direction);
    // Thumbnail n (1..count), or null.
    engine::MenuItemImage* thumbnail(int n) const;
    // The centre of thumbnail n in the space of the list's parent.
    engine::Vec2 centreInParent(const engine::MenuItem& thumbnail) const;
    // Whether a height of the parent's space lies inside the accepted band.
    static bool inBand(float y);
    const WardrobeCategory* category = nullptr;
    // Buttons that thumbnails outside the band leave their taps (Done).
    ClearButtons keptClear;

private:
    std::vector<engine::MenuItemImage*> thumbnails_; // index 0 unused
};

} // namespace plum
