#include "engine/widgets/ProgressTimer.h"

namespace engine {

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }

Handle<ProgressTimer> ProgressTimer::create(Handle<Sprite> sprite)
{
    auto bar = make<ProgressTimer>();
    bar->sprite_ = sprite;
    if (sprite)
        bar->setContentSize(sprite->getContentSize());
    return bar;
}

std::string ProgressTimer::file() const { return sprite_ ? sprite_->file() : std::string{}; }

void ProgressTimer::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(Vec2 midpoint)
{
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate)
{
    rate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

Rect ProgressTimer::shownPart() const
{
    float p = percentage_ / 100;
    // Along one axis the shown length is `extent` of the whole, split around the midpoint in
    // the ratio of the picture on either side of it, so that it reaches both edges at 100 %.
    auto span = [p](float mid, float rate, float& lo, float& hi) {
        float extent = (1 - rate) + rate * p;
        lo = mid - extent * mid;
        hi = mid + extent * (1 - mid);
    };
    float x0, x1, y0, y1;
    span(midpoint_.x, rate_.x, x0, x1);
    span(midpoint_.y, rate_.y, y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressTimer::draw(Renderer& renderer, const Affine& world, float opacity)
{
    Texture* texture = sprite_ ? sprite_->getTexture() : nullptr;
    Rect part = shownPart();
    Rect frame = sprite_ ? sprite_->getTextureRect() : Rect{};
    if (!texture || part.empty() || frame.empty() || opacity <= 0)
        return;
    float tw = texture->size().width, th = texture->size().height;
    Color3B c = getColor();
    Color4B color{c.r, c.g, c.b, static_cast<uint8_t>(opacity * 255.0f + 0.5f)};
    Quad q;
    q.texture = texture;
    q.blend = sprite_->getBlendFunc();
    // (fx, fy): a point of the frame in fractions; local units are the frame's pixels.
    auto put = [&](int i, float fx, float fy) {
        float px = fx * frame.width, py = fy * frame.height;
        Vec2 p = world.apply({px, py});
        q.v[i] = {p.x, p.y, (frame.x + px) / tw, 1 - (frame.y + py) / th, color}; // v counts from the top row
    };
    put(0, part.minX(), part.minY());
    put(1, part.maxX(), part.minY());
    put(2, part.minX(), part.maxY());
    put(3, part.maxX(), part.maxY());
    renderer.drawQuad(q);
}

} // namespace engine
