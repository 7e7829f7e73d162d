#pragma once
// Scenes say where they go; the application fills in how each place is built. Only the
// first change asked for counts: until the scene it leads to runs, later requests are
// dropped before their scene is built (a Back tap racing a level start, two exits in one
// frame).
#include <functional>

#include "engine/scene/Layer.h"

namespace plum {

enum class Place { Title, LevelSelect, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8 };

inline constexpr Place levelPlace(int level) { return static_cast<Place>(static_cast<int>(Place::Level1) + level - 1); }

class Navigation {
public:
    using Factory = std::function<engine::Handle<engine::Scene>()>;

    static void setFactory(Place place, Factory factory);
    // Through the round fade of `seconds`; false when dropped or not built.
    static bool fadeTo(Place place, float seconds);
    // A plain replacement, without a transition (the splash's hand-over).
    static bool replaceWith(Place place);
    // Whether a change has been asked for and its scene does not run yet.
    static bool isChanging();
    // Forgets a pending change (a new run of the game).
    static void reset();
};

} // namespace plum
