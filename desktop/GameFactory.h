#pragma once
// The application the desktop host runs: the game, or the demo while the game is not wired.
#include <memory>

#include "engine/core/Application.h"

namespace plum {

std::unique_ptr<engine::Application> createApplication();

} // namespace plum
