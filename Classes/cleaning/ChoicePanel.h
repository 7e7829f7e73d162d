#pragma once
// The right-hand panel of the kitchen and the oven: it slides in from the right edge with a
// column of five choices, and is put away at once when another tool is picked.
#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace plum {

class ChoicePanel {
public:
    // Choice k of a column sits at y 743, 272, 397, 513, 626 for k = 1..5.
    static constexpr float kChoiceY[6] = {0, 743, 272, 397, 513, 626};
    static constexpr float kParkedX = 870;

    void setPanel(engine::Sprite* panel) { rightPanel = panel; }
    // A column of five choice nodes, with the x each takes when shown.
    int addSet(std::array<engine::Node*, 5> choices, std::array<float, 5> shownX);
    // The panel waits 0.5 s and slides in in 0.3 s; the set's choices wait 0.6 s.
    void slideIn(int set);
    // Everything back off the right edge at once. A slide still running is stopped first,
    // or it would carry its set back in after the put-away.
    void putAway();
    bool isSliding() const { return rightPanel->getNumberOfRunningActions() > 0; }

    engine::Sprite* rightPanel = nullptr;

private:
    struct Set {
        std::array<engine::Node*, 5> choices;
        std::array<float, 5> shownX;
    };
    std::vector<Set> sets_;
};

} // namespace plum
