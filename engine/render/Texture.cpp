#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/WorkerPool.h"

namespace engine {
namespace {

struct Coverage {
    bool opaque = false;
    Rect box;
    Rect opaqueBox;
};
Coverage coverageOf(const Image& image);

} // namespace

// The pixels and their measures, made on a worker; read only once done.
class Texture::Decoding : public Job {
public:
    Decoding(std::shared_ptr<const std::string> encoded, Decode decode, int width, int height)
        : encoded_(std::move(encoded)), decode_(std::move(decode)), width_(width), height_(height)
    {
    }
    std::optional<Image> image;
    Coverage coverage;

private:
    void work() override
    {
        image = decode_(*encoded_);
        if (image && (image->width != width_ || image->height != height_))
            image.reset();
        if (image)
            coverage = coverageOf(*image);
    }
    std::shared_ptr<const std::string> encoded_;
    Decode decode_;
    int width_, height_;
};

ImageCodec& ImageCodec::instance()
{
    static ImageCodec codec;
    return codec;
}

Texture::Texture(std::string name, Image image) : name_(std::move(name)), image_(std::move(image)) { measure(); }

Texture::Texture(std::string name, Image image, std::string encoded)
    : name_(std::move(name)), image_(std::move(image)),
      encoded_(encoded.empty() ? nullptr : std::make_shared<const std::string>(std::move(encoded)))
{
    measure();
}

Texture::Texture(std::string name, int width, int height, std::string encoded, Decode decode)
    : name_(std::move(name)), image_{width, height, {}},
      encoded_(std::make_shared<const std::string>(std::move(encoded))),
      decoding_(std::make_shared<Decoding>(encoded_, std::move(decode), width, height))
{
}

void Texture::startDecoding() const
{
    if (decoding_ && !std::exchange(decodingStarted_, true))
        WorkerPool::instance().post(decoding_, long(image_.width) * image_.height);
}

void Texture::finishStartedDecoding() const
{
    if (decodingStarted_)
        settled();
}

const Texture& Texture::settled() const
{
    if (!decoding_)
        return *this;
    decoding_->wait();
    auto decoding = std::move(decoding_);
    if (decoding->image) {
        image_.rgba = std::move(decoding->image->rgba);
        opaque_ = decoding->coverage.opaque;
        visibleBox_ = decoding->coverage.box;
        opaqueBox_ = decoding->coverage.opaqueBox;
    } else {
        traceMissing(name_);
        logError("picture cannot be read: " + name_);
    }
    return *this;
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
    if (!settled().image_.rgba.empty() || !encoded_ || image_.empty() || !ImageCodec::instance().decode)
        return image_;
    auto again = ImageCodec::instance().decode(*encoded_);
    // The size, opacity and box were measured on the first decoding; other pixels would break them.
    if (again && again->width == image_.width && again->height == image_.height)
        image_.rgba = std::move(again->rgba);
    return image_;
}

void Texture::pixelsUploaded() const { releasePixels(); }

void Texture::releasePixels() const
{
    if (!encoded_ || (decoding_ && !decodingStarted_))
        return; // nothing decoded, and nothing to begin now
    settled();
    std::vector<uint8_t>().swap(image_.rgba); // clear() would keep the storage
}

void Texture::setImage(Image image)
{
    image_ = std::move(image);
    decoding_.reset();
    encoded_.reset(); // the new pixels come from no file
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

// The largest box of pixels of full alpha within rows [y0, y1] (from the top), as a box from
// the lower-left corner; empty when there is none. Row by row, each column's run of opaque
// pixels ending there is a bar, and the largest rectangle under the bars is found with a
// stack of rising bars: linear in the pixels.
Rect largestOpaqueBox(const Image& image, int y0, int y1)
{
    int w = image.width;
    std::vector<int> run(static_cast<size_t>(w) + 1, 0); // run[w] stays 0: it empties the stack
    std::vector<int> rising;
    rising.reserve(run.size());
    long best = 0;
    int bestX = 0, bestTop = 0, bestWidth = 0, bestHeight = 0;
    for (int y = y0; y <= y1; ++y) {
        const uint8_t* row = image.pixel(0, y);
        for (int x = 0; x < w; ++x)
            run[x] = (word(row + x * 4) & kAlpha) == kAlpha ? run[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= w; ++x) {
            while (!rising.empty() && run[rising.back()] >= run[x]) {
                int height = run[rising.back()];
                rising.pop_back();
                int left = rising.empty() ? 0 : rising.back() + 1;
                if (long(height) * (x - left) > best) {
                    best = long(height) * (x - left);
                    bestX = left, bestWidth = x - left, bestHeight = height, bestTop = y - height + 1;
                }
            }
            rising.push_back(x);
        }
    }
    if (best == 0)
        return {};
    return {float(bestX), float(image.height - bestTop - bestHeight), float(bestWidth), float(bestHeight)};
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

// The box reads only what it must: clear rows from the top and the bottom, then in the rows
// between only the pixels outside the box found so far.
Coverage coverageOf(const Image& image)
{
    int w = image.width, h = image.height;
    if (image.empty())
        return {};
    if (allOpaque(image))
        return {true, {0, 0, float(w), float(h)}, {0, 0, float(w), float(h)}};
    auto row = [&](int y) { return image.pixel(0, y); };
    int y0 = 0, x0 = w;
    while (y0 < h && (x0 = firstVisible(row(y0), 0, w)) == w)
        ++y0;
    if (y0 == h)
        return {};
    int y1 = h - 1;
    while (y1 > y0 && firstVisible(row(y1), 0, w) == w)
        --y1;
    int x1 = lastVisible(row(y0), x0, w);
    for (int y = y0 + 1; y <= y1; ++y) {
        x0 = firstVisible(row(y), 0, x0);
        x1 = std::max(x1, lastVisible(row(y), x1 + 1, w));
    }
    // rows count from the top in memory, from the bottom in the box
    return {
        false, {float(x0), float(h - 1 - y1), float(x1 - x0 + 1), float(y1 - y0 + 1)}, largestOpaqueBox(image, y0, y1)};
}

} // namespace

void Texture::measure()
{
    Coverage coverage = coverageOf(image_);
    opaque_ = coverage.opaque;
    visibleBox_ = coverage.box;
    opaqueBox_ = coverage.opaqueBox;
}

} // namespace engine
