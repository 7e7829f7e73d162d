#include "tools/HarnessDrawing.h"

namespace plum {

std::unique_ptr<HarnessDrawing> HarnessDrawing::create() { return nullptr; }

} // namespace plum
