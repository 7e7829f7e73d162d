#pragma once
// The two page arrows beside the wardrobe lists: the lower one turns the shown list to its
// second page, the upper one back to its first. The arrow that leads nowhere is dimmed to
// opacity 100 and takes no turn.
#include <functional>

#include "dressup/WardrobeList.h"
#include "engine/input/Menu.h"
#include "engine/scene/Layer.h"

namespace plum {

class WardrobePager {
public:
    // The arrows on `scene` at z 100; their taps call `next` and `prev` (the scene's own).
    void build(engine::Layer* scene, std::function<void(engine::Ref*)> next, std::function<void(engine::Ref*)> prev);
    // The first page shows: next is lit, prev dimmed; and the other way round.
    void setPageArrows(bool firstPage);
    // An arrow tapped: the shown list turns a page (+1 next, -1 back); nothing when no list
    // shows or that arrow is dimmed.
    void turn(WardrobeList* shown, int direction);
    void hide();

    engine::MenuItemImage* pageNextArrow = nullptr;
    engine::MenuItemImage* pagePrevArrow = nullptr;
};

} // namespace plum
