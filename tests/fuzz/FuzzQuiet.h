#pragma once
// What every reader's fuzz target shares: the engine's event record is off, so that millions
// of refused inputs do not pile up their error lines in memory.
#include <string>

#include "engine/core/Trace.h"

namespace fuzz {

inline void quiet() { engine::Trace::instance().setRecording(false); }

// The input as text; readers take std::string and must not care what bytes it holds.
inline std::string text(const unsigned char* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

} // namespace fuzz
