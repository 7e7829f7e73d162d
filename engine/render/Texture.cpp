#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

namespace {

// A pixel as one word, and the bits of its alpha byte (the fourth in memory).
uint32_t word(const uint8_t* pixel)
{
    uint32_t w;
    std::memcpy(&w, pixel, 4);
    return w;
}
constexpr uint32_t kAlpha = std::endian::native == std::endian::little ? 0xff000000u : 0x000000ffu;

// Every pixel of the picture has full alpha: an AND over the words of each row, no branch
// per pixel; a row with one translucent pixel ends it.
bool allOpaque(const Image& image)
{
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.pixel(0, y);
        uint32_t all = kAlpha;
        for (int x = 0; x < image.width; ++x)
            all &= word(row + x * 4);
        if (all != kAlpha)
            return false;
    }
    return true;
}

// The first pixel of [from, to) in the row that is not clear, or `to`.
int firstVisible(const uint8_t* row, int from, int to)
{
    while (from < to && !(word(row + from * 4) & kAlpha))
        ++from;
    return from;
}

// The last pixel of [from, to) in the row that is not clear, or from - 1.
int lastVisible(const uint8_t* row, int from, int to)
{
    while (to > from && !(word(row + (to - 1) * 4) & kAlpha))
        --to;
    return to - 1;
}

} // namespace

// The box reads only what it must: clear rows from the top and the bottom, then in the rows
// between only the pixels outside the box found so far.
void Texture::measure()
{
    int w = image_.width, h = image_.height;
    opaque_ = !image_.empty() && allOpaque(image_);
    visibleBox_ = {};
    if (image_.empty())
        return;
    if (opaque_) {
        visibleBox_ = {0, 0, float(w), float(h)};
        return;
    }
    auto row = [&](int y) { return image_.pixel(0, y); };
    int y0 = 0, x0 = w;
    while (y0 < h && (x0 = firstVisible(row(y0), 0, w)) == w)
        ++y0;
    if (y0 == h)
        return;
    int y1 = h - 1;
    while (y1 > y0 && firstVisible(row(y1), 0, w) == w)
        --y1;
    int x1 = lastVisible(row(y0), x0, w);
    for (int y = y0 + 1; y <= y1; ++y) {
        x0 = firstVisible(row(y), 0, x0);
        x1 = std::max(x1, lastVisible(row(y), x1 + 1, w));
    }
    // rows count from the top in memory, from the bottom in the box
    visibleBox_ = {float(x0), float(h - 1 - y1), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

} // namespace engine
