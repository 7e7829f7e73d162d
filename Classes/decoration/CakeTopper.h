#pragma once
// The cake's topper: a topper tap sends a copy flying from its tray item onto the cake's
// front, where the topper shows on landing. The landing shows the topper tapped last, named
// from that item's own tag, whatever category is open by then.
#include "engine/scene/Sprite.h"

namespace plum {

class Phase5_cakeDecoration;

class CakeTopper {
public:
    explicit CakeTopper(Phase5_cakeDecoration& cake) : cake_(cake) {}

    // The topper, hidden, and its flyer, parked, children of the cake layer.
    void build();
    // Every item tap: a topper's tag becomes the one a landing shows.
    void noteTap(int tag);
    // True while a flight is under way: a topper tap then does nothing.
    bool flying() const { return topperFlyer->getNumberOfRunningActions() != 0; }
    // Topper `number` flies in from its tray item.
    void flyTopper(int number);
    // The landing: the topper's picture, a sparkle and a burst.
    void changetool();

    engine::Sprite* topper = nullptr;
    engine::Sprite* topperFlyer = nullptr;
    int lastTopper = 241;

private:
    Phase5_cakeDecoration& cake_;
};

} // namespace plum
