#include "engine/scene/Sprite.h"

#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Handle<Sprite> Sprite::create(const std::string& file)
{
    auto sprite = make<Sprite>();
    sprite->initWithFile(file);
    return sprite;
}

Handle<Sprite> Sprite::createWithTexture(Handle<Texture> texture)
{
    auto sprite = make<Sprite>();
    sprite->initWithTexture(texture);
    return sprite;
}

bool Sprite::initWithFile(const std::string& file)
{
    file_ = file;
    auto texture = TextureCache::instance().load(file);
    initWithTexture(texture);
    return texture != nullptr;
}

void Sprite::initWithTexture(Handle<Texture> texture)
{
    texture_ = texture;
    setTextureRect(texture ? Rect{0, 0, texture->size().width, texture->size().height} : Rect{});
}

void Sprite::setTexture(Handle<Texture> texture)
{
    if (texture && !texture_ && rect_.empty()) {
        initWithTexture(texture); // an empty sprite takes the picture's own frame
        return;
    }
    texture_ = texture;
}

void Sprite::setTexture(const std::string& file)
{
    file_ = file;
    setTexture(TextureCache::instance().load(file));
}

void Sprite::setDisplayFrame(Handle<Texture> texture) { initWithTexture(texture); }

void Sprite::setTextureRect(const Rect& rect)
{
    rect_ = rect;
    setContentSize({rect.width, rect.height});
}

Rect Sprite::frameBounds(const Affine& world) const { return world.applyToRect({0, 0, rect_.width, rect_.height}); }

void Sprite::setAnimation(Frames frames, size_t next)
{
    animation_ = std::move(frames);
    next_ = next;
}

void Sprite::offerHeldPictures(Renderer& renderer) const
{
    if (animation_)
        for (const auto& frame : *animation_)
            if (frame)
                renderer.upcoming(*frame);
}

void Sprite::draw(Renderer& renderer, const Affine& world, float opacity)
{
    if (!texture_ || rect_.empty() || opacity <= 0 || !renderer.admit(frameBounds(world)))
        return; // the renderer would skip any part of it: its pixels are not needed
    if (animation_ && next_ < animation_->size() && (*animation_)[next_])
        renderer.upcoming(*(*animation_)[next_]);
    if (!renderer.offer(*texture_))
        return;
    // Draw only the part of the frame that has visible pixels, and a texel more on each side
    // where the filter mixes them into the clear ones beyond (a picture drawn larger or between
    // pixels shows there): the clear margins of a large picture cost nothing. The trap: that
    // holds only while a clear pixel keeps what lies under it; a blend that scales the
    // destination otherwise (a mask drawn with a zero destination factor) must cover its whole
    // frame.
    Rect drawn = rect_;
    if (blend_.clearKeepsBelow()) {
        Rect box = texture_->visibleBox();
        drawn = box.empty() ? box : rect_.intersection(filterReach(box));
    }
    if (drawn.empty())
        return;
    float x0 = drawn.minX(), x1 = drawn.maxX(), y0 = drawn.minY(), y1 = drawn.maxY();
    float tw = texture_->size().width, th = texture_->size().height;
    // Local (node) coordinates of the drawn part; the frame's lower-left is the origin.
    float lx0 = x0 - rect_.x, lx1 = x1 - rect_.x, ly0 = y0 - rect_.y, ly1 = y1 - rect_.y;
    if (flipX_) {
        float w = rect_.width;
        std::swap(lx0, lx1);
        lx0 = w - lx0;
        lx1 = w - lx1;
    }
    if (flipY_) {
        float h = rect_.height;
        std::swap(ly0, ly1);
        ly0 = h - ly0;
        ly1 = h - ly1;
    }
    float u0 = x0 / tw, u1 = x1 / tw;
    float v0 = 1 - y0 / th, v1 = 1 - y1 / th; // v counts from the top row
    if (flipX_)
        std::swap(u0, u1);
    if (flipY_)
        std::swap(v0, v1);
    Color3B c = getColor();
    Color4B color{c.r, c.g, c.b, static_cast<uint8_t>(opacity * 255.0f + 0.5f)};
    Quad q;
    q.texture = texture_.get();
    q.blend = blend_;
    auto put = [&](int i, float x, float y, float u, float v) {
        Vec2 p = world.apply({x, y});
        q.v[i] = {p.x, p.y, u, v, color};
    };
    put(0, lx0, ly0, u0, v0);
    put(1, lx1, ly0, u1, v0);
    put(2, lx0, ly1, u0, v1);
    put(3, lx1, ly1, u1, v1);
    renderer.drawQuad(q);
}

} // namespace engine
