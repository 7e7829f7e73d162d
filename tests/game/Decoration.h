#pragma once
// Opening a decoration level for a test and reaching into it. The cake and pizza layers are
// raised by 44, so a point of the layer is touched 44 higher on the screen.
#include "Play.h"
#include "engine/scene/Director.h"
#include "services/Navigation.h"

namespace test {

inline constexpr float kRaise = 44;

// The level select, then the level: a shortcut past its paging for tests of the level itself.
template <class Level> Level* openLevel(Player& p, plum::Place place)
{
    p.wait(3.5);
    p.tap(484, 94 + 44); // Play on the title
    p.waitFor("LevelScreen", 3);
    p.wait(1.1);
    plum::Navigation::fadeTo(place, 0.1f);
    p.wait(0.3);
    p.events.clear(); // what the level itself does from here on
    auto* scene = engine::Director::instance().runningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Level*>(scene->getChildren().front().get()) : nullptr;
}

// A touch at a point of the layer.
inline void tapLayer(Player& p, float x, float y) { p.tap(x, y + kRaise); }

} // namespace test
