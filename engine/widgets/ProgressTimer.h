#pragma once
// A bar that shows part of a sprite's picture: the percentage decides how much. The bar
// grows from the midpoint (a point of the picture, 0 to 1 on each axis) towards the edges;
// the change rate says for each axis whether the cut follows the percentage (1) or the
// picture shows whole along it (0). Midpoint (0, 0) with rate (1, 0) fills from the left.
#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    ProgressTimer();
    // Shows the sprite's picture and frame; the sprite itself is not added to the tree.
    static Handle<ProgressTimer> create(Handle<Sprite> sprite);
    // Listed as the picture it shows.
    const char* kind() const override { return "sprite"; }
    std::string file() const override;
    Sprite* getSprite() const { return sprite_.get(); }

    // 0 to 100; values outside are held at the ends.
    void setPercentage(float percent);
    float getPercentage() const { return percentage_; }
    void setMidpoint(Vec2 midpoint);
    void setBarChangeRate(Vec2 rate);
    // The part of the picture shown, in fractions of its frame (0 to 1 on each axis).
    Rect shownPart() const;

    void draw(Renderer& renderer, const Affine& world, float opacity) override;

private:
    Handle<Sprite> sprite_;
    float percentage_ = 0;
    Vec2 midpoint_{0, 0};
    Vec2 rate_{1, 0};
};

} // namespace engine
