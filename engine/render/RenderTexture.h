#pragma once
// A canvas to draw into offscreen, and the sprite that shows it. Sizes are design units, one
// pixel each; the node's position is the canvas's centre. Drawing needs the device renderer;
// without one (headless runs) the canvas stays clear and nothing fails. The canvas keeps the
// box drawn into since it was last cleared, and its sprite draws only that box: a clear
// canvas costs nothing on the screen.
#include <string>
#include <system_error>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    // A clear canvas; sizes below 1 are taken as 1.
    static Handle<RenderTexture> create(int width, int height);
    ~RenderTexture() override;

    // From begin to end, drawNode draws into the canvas. Canvases nest.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Everything drawn since begin is in the canvas when this returns.
    void end();
    // Fills the canvas at once with a colour (0 to 1, alpha not premultiplied).
    void clear(float r, float g, float b, float a);
    // Draws the node and its children into the open canvas, with its own blend functions
    // and the renderer's colour mask; its position counts from the canvas's lower-left
    // corner, whatever its parent.
    void drawNode(Node& node);

    // The sprite that shows the canvas, a child of this node.
    Sprite* getSprite() const { return sprite_.get(); }
    Texture* getTexture() const { return texture_.get(); }
    int pixelsWide() const { return texture_->width(); }
    int pixelsHigh() const { return texture_->height(); }
    // The canvas's pixels, premultiplied, the top row first; clear without a device.
    Image newImage();
    // Writes a PNG, RGB only unless withAlpha; a relative path counts from the writable
    // folder (false when there is none). False when it could not be written (an earlier file
    // is then left whole), and `why` says why.
    bool saveToFile(const std::string& path, bool withAlpha, std::error_code& why);
    bool saveToFile(const std::string& path, bool withAlpha);

private:
    class BoxKeeper;
    void grow(const Rect& box);
    Handle<Texture> texture_;
    Handle<Sprite> sprite_;
    std::vector<Renderer*> begun_; // the device each open begin went to, or null
};

} // namespace engine
