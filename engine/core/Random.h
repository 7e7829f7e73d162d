#pragma once
// The one random source of the game. Seeded for tests and the script driver, so that the
// same seed and the same touches give the same game.
#include <cstdint>

namespace engine {

void seedRandom(uint64_t seed);
uint32_t randomU32();

// The game's name for it. The C library has one of its own that cannot be seeded, so the
// game's code, in its own namespace, brings this one in with a using-declaration.
inline uint32_t arc4random() { return randomU32(); }

} // namespace engine
