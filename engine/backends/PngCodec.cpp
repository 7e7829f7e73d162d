#include "engine/backends/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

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

uint8_t premultiply(uint8_t c, uint8_t a) { return static_cast<uint8_t>((c * a + 127) / 255); }

uint8_t unpremultiply(uint8_t c, uint8_t a)
{
    return a == 0 ? 0 : static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

Image fromSurface(SDL_Surface* rgba)
{
    Image image{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* in = row + x * 4;
            uint8_t* out = image.pixel(x, y);
            out[0] = premultiply(in[0], in[3]);
            out[1] = premultiply(in[1], in[3]);
            out[2] = premultiply(in[2], in[3]);
            out[3] = in[3];
        }
    }
    SDL_UnlockSurface(rgba);
    return image;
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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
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
    std::string partial = path + ".part";
    bool written = IMG_SavePNG(surface, partial.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code error;
    if (written)
        std::filesystem::rename(partial, path, error);
    if (!written || error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

} // namespace engine::backends
