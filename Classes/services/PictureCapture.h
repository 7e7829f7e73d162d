#pragma once
// The picture the player shares: a layer drawn into a window-sized picture, upright, without
// the nodes named (its buttons), saved as RGB "Image_Save.png" in the writable folder.
#include <initializer_list>

#include "engine/scene/Node.h"

namespace plum {

inline constexpr const char* kSavedPicture = "Image_Save.png";

// False (and one error line) when the picture could not be made or written; an earlier
// picture then stays whole.
bool capturePicture(engine::Node& layer, std::initializer_list<engine::Node*> hidden);

// Removes the temporary pictures that saves cut short (by a kill) left in the writable folder.
void clearUnfinishedPicture();

} // namespace plum
