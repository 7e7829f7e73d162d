#pragma once
// A picture on a node. Swapping the texture keeps the frame (the rectangle and the size),
// so the pictures of one set share one size.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    // A sprite of the whole picture; a missing picture gives an empty sprite (and one
    // error line), never a null handle.
    static Handle<Sprite> create(const std::string& file);
    static Handle<Sprite> createWithTexture(Handle<Texture> texture);
    const char* kind() const override { return "sprite"; }
    std::string file() const override { return texture_ ? texture_->name() : file_; }

    bool initWithFile(const std::string& file);
    void initWithTexture(Handle<Texture> texture);
    // Keeps the frame.
    void setTexture(Handle<Texture> texture);
    void setTexture(const std::string& file);
    // A new picture with its own frame.
    void setDisplayFrame(Handle<Texture> texture);
    Texture* getTexture() const { return texture_.get(); }
    // In texture pixels, origin at the lower-left corner.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return rect_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    // The frames of the animation running on the sprite, and the one it shows next (an
    // index into them): while the sprite shows, that one is offered as upcoming, so it is
    // decoded while the one before it shows; a hidden sprite's animation decodes nothing.
    // Null when none runs.
    using Frames = std::shared_ptr<const std::vector<Handle<Texture>>>;
    void setAnimation(Frames frames, size_t next);

    void draw(Renderer& renderer, const Affine& world, float opacity) override;
    void offerHeldPictures(Renderer& renderer) const override;

private:
    // The box on the target that the whole frame covers; what draw() emits lies within it.
    Rect frameBounds(const Affine& world) const;
    Handle<Texture> texture_;
    std::string file_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = kBlendPremultiplied;
    Frames animation_;
    size_t next_ = 0;
};

} // namespace engine
