/*
 * Keeps the pieces in an array that add fills in order, and moves one at a time through pick, drag
 * and drop, linked by draggedPiece, where 0 means none. The array holds plain pointers; the
 * sprites live as children of the layer.
 */
#include "decoration/PizzaPieces.h"

#include "engine/actions/Actions.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr int kRestZ = 1, kDragZ = 60;
constexpr float kRide = 100; // design units above the finger
} // namespace

bool PizzaPieces::add(const std::string& picture, Vec2 at)
{
    if (pieceCount + 1 >= kSlots)
        return false;
    ++pieceCount;
    auto piece = Sprite::create(picture);
    piece->setScale(designScale());
    piece->setPosition(at);
    layer_.addChild(piece, kRestZ);
    pieceSprites[pieceCount] = piece.get();
    return true;
}

void PizzaPieces::pick(Vec2 point, const Rect& pizza)
{
    if (draggedPiece != 0)
        return;
    // The loop runs on after a hit, so with slots 2 and 5 both under the finger, 5 wins.
    for (int slot = 1; slot <= pieceCount; ++slot) {
        Rect box = pieceSprites[slot]->getBoundingBox();
        if (box.contains(point) && box.intersects(pizza))
            draggedPiece = slot;
    }
}

bool PizzaPieces::drag(Vec2 point)
{
    if (draggedPiece == 0)
        return false;
    Sprite* piece = pieceSprites[draggedPiece];
    piece->setLocalZOrder(kDragZ);
    piece->setPosition(point.x, point.y + kRide * designScaleY());
    return true;
}

bool PizzaPieces::drop(const Rect& pizza)
{
    if (draggedPiece == 0)
        return false;
    Sprite* piece = pieceSprites[draggedPiece];
    // The piece's own position decides, not the finger, which is lower after a drag.
    if (pizza.contains(piece->getPosition()))
        piece->setLocalZOrder(kRestZ); // now drawn above the other resting pieces
    else
        piece->runAction(scaleTo(0.01f, 0.0f));
    draggedPiece = 0;
    return true;
}

} // namespace plum
