#pragma once
// The cake's fruit: a fruit tap drops one on a random topping point of twelve; a fruit on the
// cake can be carried off with the finger, laid on a topping point, or let go elsewhere, where
// it shrinks away. Slot 0 is never filled.
#include <array>

#include "engine/scene/Sprite.h"

namespace plum {

class Phase5_cakeDecoration;

class CakeFruit {
public:
    static constexpr int kFruitSlots = 50000;

    explicit CakeFruit(Phase5_cakeDecoration& cake) : cake_(cake) {}

    // The twelve topping points and their hit markers, children of the cake layer.
    void build();
    // A fruit tap: fruit `number` on a random point, unless the store is full.
    void addFruit(int number);
    // Every fruit back to the lying depth, under the paint of a new brush.
    void layDown();
    // A touch begin on a fruit over the cake picks it, unless one is carried already.
    void pickFruit(engine::Vec2 point);
    // A move carries the picked fruit 100 above the finger.
    void dragFruit(engine::Vec2 point);
    // A touch end lays it down on a topping point, or removes it.
    void dropFruit();

    std::array<engine::Vec2, 50> toppingPoints{};    // 1..12
    std::array<engine::Sprite*, 13> toppingMarker{}; // 1..12
    std::array<engine::Sprite*, kFruitSlots> fruits{};
    int fruitCount = 0;
    int selectedFruit = 0;

private:
    Phase5_cakeDecoration& cake_;
};

} // namespace plum
