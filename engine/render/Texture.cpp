#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

ImageCodec& ImageCodec::instance()
{
    static ImageCodec codec;
    return codec;
}

Texture::Texture(std::string name, Image image) : name_(std::move(name)), image_(std::move(image)) { measure(); }

Handle<Texture> Texture::onDevice(std::string name, int width, int height)
{
    auto texture = make<Texture>(std::move(name), Image{});
    texture->image_.width = std::max(width, 0);
    texture->image_.height = std::max(height, 0);
    texture->deviceOnly_ = true;
    texture->visibleBox_ = {0, 0, float(texture->image_.width), float(texture->image_.height)};
    return texture;
}

Texture::~Texture()
{
    if (onDestroy)
        onDestroy(*this);
}

void Texture::setImage(Image image)
{
    image_ = std::move(image);
    deviceOnly_ = false;
    ++revision_;
    measure();
}

void Texture::measure()
{
    int w = image_.width, h = image_.height;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    bool opaque = !image_.empty();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t a = image_.pixel(x, y)[3];
            if (a != 255)
                opaque = false;
            if (a != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    opaque_ = opaque;
    if (x1 < 0)
        visibleBox_ = {};
    else // rows count from the top in memory, from the bottom in the box
        visibleBox_ = {float(x0), float(h - 1 - y1), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

} // namespace engine
