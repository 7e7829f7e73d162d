#pragma once
// One line of a driver script run on the harness: what plumbakery-drive does with each line,
// shared with the random player and the tests that replay kept scripts.
#include <string>

#include <nlohmann/json.hpp>

#include "tools/Harness.h"

namespace plum {

// Runs one command. A line that cannot be read gives {"error": ...} and changes nothing;
// otherwise the answer is an object, holding `nodes` for the nodes command. The caller adds
// time, scene and events.
nlohmann::json runDriveCommand(Harness& game, const std::string& line);

} // namespace plum
