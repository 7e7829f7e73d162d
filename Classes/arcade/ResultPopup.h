#pragma once
// The board that announces a failed or won level, with Replay and Menu. It waits parked far
// off screen and counts as shown exactly while it stands at the origin, also while it grows
// in and during the second in which it shrinks away after a Replay.
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"

namespace plum {

class ResultPopup : public engine::Layer {
public:
    static engine::Handle<ResultPopup> create();

    bool isResultPopupShown() const;
    // After `delay` s (none when 0) it jumps in at half size and grows to full in 0.5 s. The
    // caller sets the words first.
    void showResultPopup(float delay);
    // Waits 0.5 s, shrinks to half in 0.5 s, then parks.
    void hideResultPopup();
    // The buttons' full-size places in the pop-up's space, which is the scene's while it is
    // shown: the pop-up's own growing scale is not applied.
    bool replayContains(engine::Vec2 point) const;
    bool menuContains(engine::Vec2 point) const;

    engine::Label* resultLabel = nullptr;
    engine::Sprite* replayButton = nullptr;
    engine::Sprite* menuButton = nullptr;

private:
    engine::Sprite* addPicture(const char* file, engine::Vec2 at, float scale, int z);
};

} // namespace plum
