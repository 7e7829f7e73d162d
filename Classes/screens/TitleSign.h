#pragma once
// The title's sign: the platter with the game's name in sixteen letters, each swelling in
// turn, the small cap on the big P, a bouncing drop-in and then a squash and a sway.
#include "engine/scene/Sprite.h"

namespace plum {

namespace TitleSign {

// The sign, 300 above its place at (344, 720) and on its way down.
engine::Handle<engine::Sprite> create();

} // namespace TitleSign

} // namespace plum
