#pragma once
// The frame at the top of an arcade scene: a badge with "count / goal" in red and a trough
// that a green bar fills from the left towards the goal.
#include "arcade/ArcadeValues.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressTimer.h"

namespace plum {

class ProgressBar : public engine::Sprite {
public:
    // The frame with its fill, slash and labels, placed at the scene's frame position.
    static engine::Handle<ProgressBar> create(const ArcadeValues& values);

    // "0" and an empty bar at once.
    void resetProgress();
    // The count in the badge, and the fill runs to count x step per cent.
    void advanceProgress(int count);

    engine::ProgressTimer* progressFill = nullptr;
    engine::Label* countLabel = nullptr;
    engine::Label* goalLabel = nullptr;

private:
    const ArcadeValues* values_ = nullptr;
};

} // namespace plum
