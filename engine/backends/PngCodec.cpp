#include "engine/backends/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/core/Files.h"

namespace engine::backends {
namespace {

// The size a PNG announces in its header, read before anything is allocated for it.
bool headerTooLarge(const std::string& bytes)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || bytes.compare(0, 8, reinterpret_cast<const char*>(signature), 8) != 0)
        return false;
    auto word = [&](size_t at) {
        auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
        return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
    };
    return word(16) > PngCodec::kMaxSide || word(20) > PngCodec::kMaxSide;
}

// (c * a + 127) / 255 exactly, without a division: t + t / 256 over 256 rounds c * a / 255 for
// every pair of bytes, and no c * a / 255 falls on a half.
uint32_t premultiply(uint32_t c, uint32_t a)
{
    uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

uint8_t unpremultiply(uint8_t c, uint8_t a)
{
    return a == 0 ? 0 : static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

// One row of straight RGBA to premultiplied; no branch, so the compiler can take many
// pixels at a time.
void premultiplyRow(const uint8_t* in, uint8_t* out, int width)
{
    for (int i = 0; i < width * 4; i += 4) {
        uint32_t a = in[i + 3];
        out[i] = static_cast<uint8_t>(premultiply(in[i], a));
        out[i + 1] = static_cast<uint8_t>(premultiply(in[i + 1], a));
        out[i + 2] = static_cast<uint8_t>(premultiply(in[i + 2], a));
        out[i + 3] = static_cast<uint8_t>(a);
    }
}

Image fromSurface(SDL_Surface* rgba)
{
    Image image{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        premultiplyRow(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                       image.pixel(0, y), rgba->w);
    SDL_UnlockSurface(rgba);
    return image;
}

// The decoded surface as straight RGBA8; the decoder's own when it already is (no copy).
SDL_Surface* asRgba(SDL_Surface* loaded)
{
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(loaded))
        return loaded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// The file's bytes: straight RGBA, or RGB as shown over black (the premultiplied colour).
std::vector<uint8_t> fileBytes(const Image& image, bool withAlpha)
{
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(image.width) * image.height * (withAlpha ? 4 : 3));
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const uint8_t* p = &image.rgba[i];
        if (withAlpha) {
            for (int c = 0; c < 3; ++c)
                out.push_back(unpremultiply(p[c], p[3]));
            out.push_back(p[3]);
        } else {
            out.insert(out.end(), p, p + 3);
        }
    }
    return out;
}

// SDL's writer into a growing string: the whole file is made in memory before the disk sees
// any of it.
size_t appendTo(SDL_RWops* context, const void* data, size_t size, size_t count)
{
    auto* out = static_cast<std::string*>(context->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}

bool encode(SDL_Surface* surface, std::string& out)
{
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink)
        return false;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    sink->seek = [](SDL_RWops* context, Sint64 offset, int whence) -> Sint64 { // where it is, no more
        auto* written = static_cast<std::string*>(context->hidden.unknown.data1);
        return offset == 0 && whence != RW_SEEK_SET ? static_cast<Sint64>(written->size()) : -1;
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = &appendTo;
    sink->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    sink->hidden.unknown.data1 = &out;
    return IMG_SavePNG_RW(surface, sink, 1) == 0 && !out.empty();
}

} // namespace

void PngCodec::install()
{
    ImageCodec::instance().decode = &PngCodec::decode;
    ImageCodec::instance().savePng = &PngCodec::save;
}

std::optional<Image> PngCodec::decode(const std::string& bytes)
{
    if (bytes.empty() || headerTooLarge(bytes))
        return std::nullopt;
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded)
        return std::nullopt;
    SDL_Surface* rgba = asRgba(loaded);
    if (!rgba)
        return std::nullopt;
    std::optional<Image> image;
    if (rgba->w > 0 && rgba->h > 0 && rgba->w <= kMaxSide && rgba->h <= kMaxSide)
        image = fromSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool PngCodec::save(const Image& image, const std::string& path, bool withAlpha)
{
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4 || path.empty())
        return false;
    std::vector<uint8_t> bytes = fileBytes(image, withAlpha);
    int channels = withAlpha ? 4 : 3;
    Uint32 format = withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), image.width, image.height, channels * 8,
                                                              image.width * channels, format);
    if (!surface)
        return false;
    std::string encoded;
    bool made = encode(surface, encoded);
    SDL_FreeSurface(surface);
    // The encoder's word is not enough: a full disk shows only in a write, the sync or the close.
    return made && Files::replaceFile(path, encoded);
}

} // namespace engine::backends
