#pragma once
// A particle system made from a particle list (docs/formats.md, "Particles"). It emits from
// its creation for `emitFor` seconds (or for ever), and particles fly in the space of the
// system's parent: once started they stay where they were when the system moves on, unless
// the list says `relative`. The system's own scale, turn and opacity apply to all of them.
//
// Its random numbers come from a generator of its own, seeded from its file and the count of
// systems made before it, so that particles never take numbers from the game's draws.
// A spent system (emission over, no particle alive) asks for no update and draws nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/particles/ParticleRecipe.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 position;           // in the system's space, from its origin
        Vec2 velocity;           // units a second, in the system's space
        Vec2 origin;             // the system's position in its parent when the particle started
        float age = 0, life = 0; // seconds
        float sizeStart = 0, sizeEnd = 0, spinStart = 0, spinEnd = 0;
        Color4F colourStart, colourEnd;
    };

    // A missing or damaged list or picture gives one error line (the first time), a `missing`
    // event and an empty system that is not active.
    static Handle<ParticleSystem> create(const std::string& file);
    bool initWithFile(const std::string& file);
    const char* kind() const override { return "particles"; }
    std::string file() const override { return file_; }

    // Ends the emission; the live particles fly on until they die.
    void stopSystem();
    // Starts again from the beginning: no particle alive, the emission time at 0.
    void resetSystem();
    // Emitting now. A list with rate 0 emits its whole capacity in one frame and is then done.
    bool isActive() const { return emitting_; }
    bool isSpent() const { return !emitting_ && particles_.empty(); }
    bool isLoaded() const { return recipe_.has_value(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Replaces the generator's seed (the same seed, the same particles).
    void setSeed(uint64_t seed) { random_ = seed; }

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentToWorld, float parentOpacity) override;
    void draw(Renderer& renderer, const Affine& world, float opacity) override;
    void offerHeldPictures(Renderer& renderer) const override;

private:
    void emit(float dt);
    void start();
    float unit();   // 0 to 1
    float spread(); // -1 to 1

    std::string file_;
    std::optional<ParticleRecipe> recipe_;
    Handle<Texture> texture_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0; // seconds of emission
    float owed_ = 0;    // particles due and not yet started
    uint64_t random_ = 0;
    Affine parentToWorld_;
};

} // namespace engine
