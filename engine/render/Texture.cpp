#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

ImageCodec& ImageCodec::instance()
{
    static ImageCodec codec;
    return codec;
}

Texture::Texture(std::string name, Image image) : name_(std::move(name)), image_(std::move(image)) { measure(); }

Texture::Texture(std::string name, Image image, std::string encoded)
    : name_(std::move(name)), image_(std::move(image)), encoded_(std::move(encoded))
{
    measure();
}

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

const Image& Texture::image() const
{
    if (holdsPixels() || encoded_.empty() || image_.empty() || !ImageCodec::instance().decode)
        return image_;
    auto again = ImageCodec::instance().decode(encoded_);
    // The size, opacity and box were measured on the first decoding; other pixels would break them.
    if (again && again->width == image_.width && again->height == image_.height)
        image_.rgba = std::move(again->rgba);
    return image_;
}

void Texture::pixelsUploaded() const
{
    if (!encoded_.empty())
        std::vector<uint8_t>().swap(image_.rgba); // clear() would keep the storage
}

void Texture::setImage(Image image)
{
    image_ = std::move(image);
    encoded_.clear(); // the new pixels come from no file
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
