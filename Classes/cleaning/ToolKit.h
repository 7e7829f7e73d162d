#pragma once
// The small moves every tool of the three cleaning phases makes: hint markers, hint banners,
// the way a tool goes home and the icon's re-pick cooldown. The icon's opacity is the
// cooldown: a pick needs 255.
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "phase/GxSkeletonSprite.h"

namespace plum {

namespace ToolKit {

// A picture or a particle system added to `parent` at `at`; the particles wait stopped
// unless `running`.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 at, int z, float scale = 1);
engine::ParticleSystem* addParticles(engine::Node* parent, const std::string& file, engine::Vec2 at, float scale, int z,
                                     bool running = false);

// A picture on the "face" bone of the chef's head at an offset; a picture that cannot be had
// gives a blank one (already reported), so the scene still plays.
GxSkeletonSprite* onFace(const std::string& file, engine::SkeletonNode* chef, float x, float y);
// A pulsing "hint1234.png" marker (1 to 1.2 and back, 0.5 s each way), parked, on `scene`.
engine::Sprite* addMarker(engine::Node* scene, int z);
// Onto its target unless the target is cleared (the marker then has scale 0 and stays unseen).
void placeMarker(engine::Sprite* marker, engine::Vec2 at);
void park(engine::Node* node);
// A cleared target's marker: its pulse ends and it is gone for good.
void retireMarker(engine::Sprite* marker);
// Counts one more cleared target of a tool: true only for the clearing that brings the count
// to `targets`. A task is finished there and nowhere else, so a done tool picked again
// finishes nothing a second time.
bool clearOne(int& cleared, int targets);
// The banner pops in from a flat line in 0.05 s.
void popBanner(engine::Sprite* banner);
// The banner shrinks away in 0.2 s.
void hideBanner(engine::Sprite* banner);
// Chef cleaning: the tool flies to its icon in 0.25 s and parks; the icon, at opacity 0
// while the tool is out, is pickable 0.24 s after `delay`.
void returnToIcon(engine::Node* tool, engine::Node* icon, float delay = 0);
void iconBackAfter(engine::Node* icon, float seconds);
// Kitchen and oven: the tool flies to its icon in 0.2 s and hides; the icon shows again
// 0.2 s later with a wiggle.
void homeAndWiggle(engine::Node* tool, engine::Node* icon);
void showAndWiggle(engine::Node* icon, float delay);
// Kitchen and oven: opacity 254 at once, back at 255 0.8 s later.
void slowCooldown(engine::Node* icon);
// The slide-in of a kitchen or oven icon from the left edge.
void slideIn(engine::Node* node, engine::Vec2 to, float delay, bool eased = false);
// The attention pulse: to 1.1 in 0.2 s and back.
void attentionPulse(engine::Node* icon);
// True when the touch is on the node's box and its opacity says the cooldown is over.
bool pickable(engine::Node* icon, engine::Vec2 point);

} // namespace ToolKit

} // namespace plum
