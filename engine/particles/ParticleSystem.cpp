/*
 * Loads a particle list and its picture, then simulates and draws the particles. A successful load
 * starts the emission and schedules update, which starts new particles, ages and moves them, drops
 * the dead and unschedules itself once the system is spent. Drawing reads what update left and
 * changes no particle. After a failed load recipe_ is empty and update does nothing.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Plist.h"

namespace engine {
namespace {
constexpr size_t kListLimit = 1u << 20; // bytes; a particle list is a few hundred

uint64_t mixed(uint64_t x) // splitmix64: every seed, even 0, gives a well-stirred stream
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t nameHash(const std::string& text) // FNV-1a, the same on every platform
{
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text)
        h = (h ^ c) * 0x100000001B3ull;
    return h;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Rounds to the nearest step, so 0.5 gives 128; values outside 0 to 1 are clamped before the cast.
uint8_t byte(float unit) { return static_cast<uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f); }
// Applies only the linear part of the matrix: a difference between two points must not pick up the
// translation.
Vec2 turned(const Affine& m, Vec2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }

// `draws` holds four numbers from -1 to 1, one a channel.
Color4F spreadColour(Color4F base, Color4F spread, Color4F draws)
{
    auto channel = [](float v, float s, float u) { return std::clamp(v + s * u, 0.0f, 1.0f); };
    return {channel(base.r, spread.r, draws.r), channel(base.g, spread.g, draws.g), channel(base.b, spread.b, draws.b),
            channel(base.a, spread.a, draws.a)};
}
} // namespace

Handle<ParticleSystem> ParticleSystem::create(const std::string& file)
{
    auto system = make<ParticleSystem>();
    system->initWithFile(file);
    return system;
}

bool ParticleSystem::initWithFile(const std::string& file)
{
    static uint64_t made = 0;
    // The count goes up with every load, so two systems of one file get different streams; setSeed
    // afterwards makes a run repeatable.
    setSeed(mixed(nameHash(file) ^ mixed(++made)));
    file_ = file;
    auto text = Files::instance().readAsset(file, kListLimit);
    std::string error;
    Plist list = text ? Plist::parse(*text, error) : Plist();
    recipe_ = list ? ParticleRecipe::read(list, error) : std::nullopt;
    if (!recipe_) {
        reportMissing(file, text ? "particle list cannot be read: " + file + " (" + error + ")"
                                 : "particle list is missing: " + file);
        return false;
    }
    texture_ = TextureCache::instance().load(recipe_->texture); // reports a missing picture itself
    if (texture_)
        texture_->decodeAhead(); // its particles may start at once
    if (!texture_) {
        // Without its picture the recipe goes too, so isLoaded is false and emit never meets a
        // null texture_.
        recipe_.reset();
        return false;
    }
    start();
    return true;
}

void ParticleSystem::start()
{
    emitting_ = true;
    elapsed_ = 0;
    owed_ = 0;
    scheduleUpdate();
}

void ParticleSystem::resetSystem()
{
    particles_.clear();
    if (recipe_)
        start();
}

void ParticleSystem::stopSystem()
{
    emitting_ = false;
    if (particles_.empty())
        unscheduleUpdate();
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    if (!isSpent()) // a cleanup on the way out dropped the update
        scheduleUpdate();
}

float ParticleSystem::unit()
{
    random_ = mixed(random_);
    return static_cast<float>(random_ >> 40) / static_cast<float>(1u << 24);
}

float ParticleSystem::spread() { return unit() * 2 - 1; }

void ParticleSystem::emit(float dt)
{
    const ParticleRecipe& r = *recipe_;
    size_t room = static_cast<size_t>(r.capacity) - std::min(particles_.size(), size_t(r.capacity));
    size_t count = 0;
    if (r.rate <= 0) {
        count = room;
        emitting_ = false;
    } else {
        // Fractions carry over between frames: at rate 50 and dt 0.015, 0.75 is owed and nothing
        // starts, then 1.5 starts one and leaves 0.5. The cap limits the burst after a long frame
        // or a full system.
        owed_ = std::min(owed_ + r.rate * dt, static_cast<float>(r.capacity));
        count = std::min(room, static_cast<size_t>(owed_));
        owed_ -= static_cast<float>(count);
        elapsed_ += dt;
        // Tested after the count is taken, so the frame that reaches emitFor still starts its
        // particles.
        if (r.emitFor >= 0 && elapsed_ >= r.emitFor)
            emitting_ = false;
    }
    float width = texture_->size().width;
    for (size_t i = 0; i < count; ++i) {
        // Each particle takes seventeen draws in a fixed order, even where a spread is 0; adding
        // or reordering one changes what a given seed produces.
        Particle p;
        p.life = r.life + r.lifeSpread * spread();
        p.position = {r.spawnSpread.x * spread(), r.spawnSpread.y * spread()};
        float angle = degreesToRadians(r.direction + r.directionSpread * spread());
        float speed = r.speed + r.speedSpread * spread();
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.origin = getPosition();
        p.sizeStart = std::max(0.0f, r.sizeStart.value_or(width) + r.sizeStartSpread * spread());
        p.sizeEnd = std::max(0.0f, r.sizeEnd.value_or(r.sizeStart.value_or(width)) + r.sizeEndSpread * spread());
        p.spinStart = r.spinStart + r.spinSpread * spread();
        p.spinEnd = r.spinEnd + r.spinSpread * spread();
        // Draws in braces are taken left to right; as function arguments their order would be the compiler's.
        p.colourStart =
            spreadColour(r.colourStart, r.colourStartSpread, Color4F{spread(), spread(), spread(), spread()});
        p.colourEnd = spreadColour(r.colourEnd, r.colourEndSpread, Color4F{spread(), spread(), spread(), spread()});
        // A spread wider than the life can make it zero or negative; such a particle is dropped,
        // since draw divides by life. Its draws are already spent.
        if (p.life > 0)
            particles_.push_back(p);
    }
}

void ParticleSystem::update(float dt)
{
    if (!recipe_)
        return;
    if (emitting_)
        emit(dt);
    Vec2 gravity = recipe_->gravity;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes first and position uses the new one: from rest, gravity -100 and dt 0.1
        // give velocity -10 and a move of -1. Particles emitted this frame take the full step too.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (isSpent())
        unscheduleUpdate();
}

void ParticleSystem::visit(Renderer& renderer, const Affine& parentToWorld, float parentOpacity)
{
    // Stored before the base visit, because draw receives only the system's own matrix and needs
    // the parent's for particles left behind.
    parentToWorld_ = parentToWorld;
    Node::visit(renderer, parentToWorld, parentOpacity);
}

void ParticleSystem::offerHeldPictures(Renderer& renderer) const
{
    if (texture_ && particles_.empty())
        renderer.upcoming(*texture_);
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world, float opacity)
{
    // Emptiness is tested first: a system that failed to load may have no texture_ to dereference.
    if (particles_.empty() || opacity <= 0 || !renderer.offer(*texture_))
        return;
    Quad q;
    q.texture = texture_.get();
    q.blend = recipe_->additive ? BlendFunc{BlendFactor::One, BlendFactor::One} : kBlendPremultiplied;
    // Particle sizes are widths: a 64 by 32 picture gives 0.5, so size 20 is drawn 20 by 10.
    float aspect = texture_->size().width > 0 ? texture_->size().height / texture_->size().width : 1;
    Color3B tint = getColor();
    Vec2 here = getPosition();
    for (const Particle& p : particles_) {
        float t = std::min(p.age / p.life, 1.0f);
        float half = lerp(p.sizeStart, p.sizeEnd, t) / 2;
        float spin = degreesToRadians(lerp(p.spinStart, p.spinEnd, t));
        Color4F c{lerp(p.colourStart.r, p.colourEnd.r, t), lerp(p.colourStart.g, p.colourEnd.g, t),
                  lerp(p.colourStart.b, p.colourEnd.b, t), lerp(p.colourStart.a, p.colourEnd.a, t)};
        Color4B colour{byte(c.r * tint.r / 255), byte(c.g * tint.g / 255), byte(c.b * tint.b / 255),
                       byte(c.a * opacity)};
        // Where the system was when the particle started, as seen from where it is now.
        Vec2 left = recipe_->relative ? Vec2{} : turned(parentToWorld_, p.origin - here);
        float cs = std::cos(spin), sn = std::sin(spin);
        auto put = [&](int i, float x, float y, float u, float v) {
            Vec2 corner{x * cs + y * sn, -x * sn + y * cs}; // clockwise turn
            // The shift is already in world units, so it is added after world: under an unscaled,
            // unturned parent, a start at x 100 with the system now at 130 moves the quad 30 to
            // the left.
            Vec2 at = world.apply(p.position + corner) + left;
            q.v[i] = {at.x, at.y, u, v, colour};
        };
        put(0, -half, -half * aspect, 0, 1);
        put(1, half, -half * aspect, 1, 1);
        put(2, -half, half * aspect, 0, 0);
        put(3, half, half * aspect, 1, 0);
        renderer.drawQuad(q);
    }
}

} // namespace engine
