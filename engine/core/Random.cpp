/*
 * Starts from a random seed; seedRandom restarts the one shared generator with the seed's low 32
 * bits.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& generator()
{
    static std::mt19937 g{std::random_device{}()};
    return g;
}
} // namespace

void seedRandom(uint64_t seed) { generator().seed(static_cast<std::mt19937::result_type>(seed)); }

uint32_t randomU32() { return static_cast<uint32_t>(generator()()); }

} // namespace engine
