#pragma once
// What a particle list asks for (the keys are in docs/formats.md, "Particles"). Units: seconds,
// design units, degrees; colours as reals from 0 to 1.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Plist;

struct ParticleRecipe {
    std::string texture;
    float emitFor = -1; // seconds; below 0 for ever
    int capacity = 0;   // most particles alive at once
    float rate = 0;     // particles a second; 0 starts the whole capacity at once, and only then
    float life = 0, lifeSpread = 0;
    float direction = 0, directionSpread = 0; // counter-clockwise from the right
    float speed = 0, speedSpread = 0;
    Vec2 gravity;
    Vec2 spawnSpread;                        // half-width and half-height of the area particles start in
    std::optional<float> sizeStart, sizeEnd; // the picture's width; the picture's own, and the start, when absent
    float sizeStartSpread = 0, sizeEndSpread = 0;
    float spinStart = 0, spinEnd = 0, spinSpread = 0; // clockwise; the end is the start when absent
    Color4F colourStart{1, 1, 1, 1}, colourStartSpread{0, 0, 0, 0};
    Color4F colourEnd{1, 1, 1, 1}, colourEndSpread{0, 0, 0, 0}; // the start when absent
    bool additive = false;
    bool relative = false; // particles move with the system instead of staying where they started

    // Most particles one system may hold, whatever a list asks for.
    static constexpr int kMostParticles = 5000;

    // The recipe of a particle list; nothing, and why in `error`, when `texture`, `capacity`
    // or `life` is missing or a key holds a value of the wrong kind.
    static std::optional<ParticleRecipe> read(const Plist& list, std::string& error);
};

} // namespace engine
