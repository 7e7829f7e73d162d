#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

Texture::Coverage coverageOf(const Image& image);

// The pictures whose pixels are counted ahead (Texture::ahead_ > 0), in the order they were
// handed over: what agePixelsAhead() looks at. The game thread's alone. Never destroyed: the
// cache's pictures die at exit, after any static made later than the cache.
std::vector<const Texture*>& countedAhead()
{
    static auto* pictures = new std::vector<const Texture*>;
    return *pictures;
}

} // namespace

// Pixels decoded from a file's bytes on a worker, and their measures when asked; read only
// once done. Pixels of another size than the picture's, no pixels, or a throw (memory
// running out) leave no image, and `failure` says which: the one size check and the one way
// a decoding fails.
class Texture::Decoding : public Job {
public:
    Decoding(const Texture& texture, bool measure)
        : encoded_(texture.encoded_), decode_(texture.decode_), width_(texture.width_), height_(texture.height_),
          measure_(measure)
    {
    }
    std::optional<Image> image;
    Coverage coverage;
    std::string failure;

private:
    void work() override
    {
        try {
            std::optional<Image> made = decode_ ? decode_(*encoded_) : std::nullopt;
            bool sizeKnown = width_ >= 0; // else any size will do
            if (!made || made->empty())
                failure = "it does not decode";
            else if ((sizeKnown && (made->width != width_ || made->height != height_)) ||
                     made->rgba.size() != size_t(made->width) * size_t(made->height) * 4)
                failure = "it decodes to another size";
            if (!failure.empty())
                return;
            if (measure_)
                coverage = coverageOf(*made);
            image = std::move(made); // last: a throw above leaves no image
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "the decoder failed";
        }
    }
    std::shared_ptr<const std::string> encoded_;
    Decode decode_;
    int width_, height_;
    bool measure_;
};

ImageCodec& ImageCodec::instance()
{
    static ImageCodec codec;
    return codec;
}

void Texture::report(const std::string& problem, const std::string& name) { reportMissing(name, problem + name); }

Texture::Texture(std::string name, Image image)
    : name_(std::move(name)), width_(image.width), height_(image.height), image_(std::move(image))
{
    measure();
}

Texture::Texture(std::string name, int width, int height, std::string encoded, Decode decode)
    : name_(std::move(name)), width_(width), height_(height), state_(State::FileOnly),
      encoded_(std::make_shared<const std::string>(std::move(encoded))), decode_(std::move(decode))
{
}

Texture::Texture(std::string name, std::string encoded, Decode decode)
    : Texture(std::move(name), -1, -1, std::move(encoded), std::move(decode))
{
    startDecoding(false);
    takeInDecoding();
    width_ = image_.width, height_ = image_.height; // 0 x 0 when blank
}

Handle<Texture> Texture::onDevice(std::string name, int width, int height)
{
    auto texture = make<Texture>(std::move(name), Image{});
    texture->width_ = std::max(width, 0);
    texture->height_ = std::max(height, 0);
    texture->state_ = State::DeviceOnly;
    texture->coverage_ = {false, {0, 0, float(texture->width_), float(texture->height_)}, {}};
    return texture;
}

Texture::~Texture()
{
    if (decoding_)
        decoding_->cancel(); // a worker that has begun it ends it for nobody
    stopCountingAhead();
    if (Renderer* device = Renderer::device())
        device->textureGone(*this);
}

Texture::State Texture::state() const
{
    if (!deviceCopy_)
        return state_;
    if (state_ == State::FileOnly)
        return State::OnDevice;
    return state_ == State::Decoded ? State::DecodedOnDevice : state_;
}

// `ahead`: handed over before anything needs the pixels, so counted against the budget.
void Texture::startDecoding(bool ahead) const
{
    decoding_ = std::make_shared<Decoding>(*this, !measured_);
    state_ = State::Decoding;
    if (ahead && width_ > 0 && height_ > 0) {
        ahead_ = long(width_) * height_;
        pixelsAhead_ += ahead_;
        countedAhead().push_back(this);
    }
    WorkerPool::instance().post(decoding_, long(width_) * height_);
}

// On the game thread: waits for the decoding, then keeps its pixels. A first decoding that
// fails makes the picture blank for good; a later one only fails now (memory running out),
// so the bytes and the measures stay and the next need decodes again.
void Texture::takeInDecoding() const
{
    decoding_->wait();
    auto decoding = std::move(decoding_);
    if (decoding->image) {
        image_.width = decoding->image->width, image_.height = decoding->image->height;
        image_.rgba = std::move(decoding->image->rgba);
        state_ = State::Decoded;
        if (!std::exchange(measured_, true))
            coverage_ = decoding->coverage;
        return;
    }
    stopCountingAhead();
    if (measured_) {
        state_ = State::FileOnly;
        report("picture cannot be decoded now (" + decoding->failure + "): ", name_);
        return;
    }
    state_ = State::Blank;
    measured_ = true;
    coverage_ = {};
    encoded_.reset(); // it never will
    report("picture cannot be read: ", name_);
}

// The pixels leave the budget: uploaded, let go, waited for by a caller, or never made.
void Texture::stopCountingAhead() const
{
    long counted = std::exchange(ahead_, 0);
    if (counted == 0)
        return;
    pixelsAhead_ -= counted;
    auto& pictures = countedAhead();
    pictures.erase(std::find(pictures.begin(), pictures.end(), this));
}

bool Texture::hasRoomAhead() const
{
    return !measured_ || pixelsAhead_ == 0 || pixelsAhead_ + long(width_) * height_ <= kAheadBudget;
}

void Texture::decodeAhead() const
{
    if (state_ == State::FileOnly && !deviceCopy_ && undrawnFrames_ <= kIdleFrames && hasRoomAhead())
        startDecoding(true);
    else if (state_ == State::Decoding && decoding_->done())
        takeInDecoding();
}

void Texture::agePixelsAhead()
{
    std::vector<const Texture*> counted = countedAhead(); // a copy: letting go changes it
    for (const Texture* picture : counted) {
        if (picture->state_ == State::Decoding && picture->decoding_->done())
            picture->takeInDecoding();
        if (picture->state_ == State::Decoded && ++picture->undrawnFrames_ > kIdleFrames)
            picture->releasePixels();
    }
}

void Texture::awaitDecoding() const
{
    if (state_ == State::Decoding)
        takeInDecoding();
}

void Texture::awaitMeasures() const
{
    if (measured_)
        return;
    decodeAhead();
    awaitDecoding();
}

const Image& Texture::awaitPixels() const
{
    if (state_ == State::FileOnly)
        startDecoding(false);
    awaitDecoding();
    stopCountingAhead(); // the caller's now
    return image_;
}

void Texture::releasePixels() const
{
    if (!encoded_)
        return; // nothing could make them again
    if (state_ == State::Decoding) {
        decoding_->cancel(); // else a worker has begun it: it ends for nobody
        decoding_.reset();
        state_ = State::FileOnly;
    }
    stopCountingAhead();
    if (state_ != State::Decoded)
        return;
    std::vector<uint8_t>().swap(image_.rgba); // clear() would keep the storage
    state_ = State::FileOnly;
}

void Texture::pixelsUploaded() const
{
    undrawnFrames_ = 0;
    deviceCopy_ = true;
    if (state_ != State::Decoded || !encoded_)
        return; // kept: nothing else could make them again
    std::vector<uint8_t>().swap(image_.rgba);
    state_ = State::FileOnly;
    stopCountingAhead();
}

void Texture::deviceCopyFreed() const { deviceCopy_ = false; }

void Texture::setImage(Image image)
{
    awaitDecoding();
    width_ = image.width, height_ = image.height;
    image_ = std::move(image);
    encoded_.reset(); // the new pixels come from no file
    decode_ = nullptr;
    stopCountingAhead();
    state_ = State::Decoded;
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
        int opaque = 0;
        for (int x = 0; x < w; ++x) {
            run[x] = (word(row + x * 4) & kAlpha) == kAlpha ? run[x] + 1 : 0;
            opaque += run[x] != 0;
        }
        if (opaque == 0)
            continue; // no box ends in a row without an opaque pixel (a dimming veil has none)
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
Texture::Coverage coverageOf(const Image& image)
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
    coverage_ = coverageOf(image_);
    measured_ = true;
}

} // namespace engine
