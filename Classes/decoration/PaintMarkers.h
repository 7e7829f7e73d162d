#pragma once
// The check markers that measure how much of the cake a tool has covered: 94 over the cake's
// face, 21 round the cream band. They are hidden; only their boxes count. A marker the tool's
// tip meets counts once until the next re-arm.
#include <array>

#include "engine/scene/Sprite.h"

namespace plum {

class PaintMarkers {
public:
    static constexpr int kCakeMarkers = 94, kCreamMarkers = 21;

    // Both sets, children of `layer`.
    void build(engine::Node& layer);
    // Every marker armed again and both counters back to 0.
    void rearm();
    // Counts the armed markers of a set that `tip` meets; the number newly met.
    int meet(const engine::Rect& tip, bool cream);
    // True once every marker of the set has been met.
    bool covered(bool cream) const { return cream ? creamHits == kCreamMarkers : cakeHits == kCakeMarkers; }

    std::array<engine::Sprite*, 100> cakeCheckMarker{};  // 1..94
    std::array<engine::Sprite*, 100> creamCheckMarker{}; // 1..21
    int cakeHits = 0, creamHits = 0;

private:
    engine::Sprite* addMarker(engine::Node& layer, engine::Vec2 at, float scale);
};

} // namespace plum
