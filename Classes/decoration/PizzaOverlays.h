#pragma once
// The pizza's three overlays (categories 3 to 5): a tap sends a copy flying from its tray
// item onto the pizza, where the overlay shows on landing. Pictures are named from an
// item's own tag (190 + 10 k + j), never from the open category.
#include <array>
#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace plum {

class DecorationTray;

class PizzaOverlays {
public:
    // The overlays, hidden, and their flyers, parked, children of `layer`.
    void build(engine::Node& layer);
    // True when overlay `category`'s flyer is at rest.
    bool flyerIdle(int category) const { return overlayFlyer[category]->getNumberOfRunningActions() == 0; }
    // Overlay of item `tag` flies in from its tray item; `landed` runs at the landing.
    void fly(engine::Node& layer, const DecorationTray& tray, int tag, std::function<void()> landed);
    // The landing reads the last tapped item: false (nothing shown) unless it is an overlay
    // item whose flyer has come to rest.
    bool land(int tag);

    // An item's category and number, and the picture it applies.
    static int categoryOf(int tag) { return (tag - 191) / 10; }
    static int numberOf(int tag) { return tag - 190 - 10 * categoryOf(tag); }
    static std::string appliedPicture(int tag);

    std::array<engine::Sprite*, 6> pizzaOverlay{}; // 3..5
    std::array<engine::Sprite*, 6> overlayFlyer{}; // 3..5
};

} // namespace plum
