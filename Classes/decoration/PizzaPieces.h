#pragma once
// The pieces laid on the pizza: a fixed store of 499 (slots 1..499; a deleted piece keeps its
// slot at scale 0), picked by a touch, carried 100 above the finger and, at the release,
// left where it is on the pizza or shrunk away off it.
#include <array>
#include <string>

#include "engine/scene/Sprite.h"

namespace plum {

class PizzaPieces {
public:
    static constexpr int kSlots = 500; // slot 0 is never filled

    explicit PizzaPieces(engine::Node& layer) : layer_(layer) {}

    // A new piece at `at`; false, with nothing made, when the store is full.
    bool add(const std::string& picture, engine::Vec2 at);
    // The last created piece under `point` that lies on `pizza`; nothing new during a drag,
    // so a second finger cannot strand the piece in flight.
    void pick(engine::Vec2 point, const engine::Rect& pizza);
    // The dragged piece rides 100 above `point`; false when none is dragged.
    bool drag(engine::Vec2 point);
    // Releases the dragged piece on or off `pizza`; false when none was dragged.
    bool drop(const engine::Rect& pizza);

    std::array<engine::Sprite*, kSlots> pieceSprites{};
    int pieceCount = 0;
    int draggedPiece = 0;

private:
    engine::Node& layer_;
};

} // namespace plum
