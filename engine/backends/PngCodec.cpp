#include "engine/backends/PngCodec.h"

#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Files.h"

namespace engine::backends {
namespace {

const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t word(const std::string& bytes, size_t at)
{
    auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

bool hasSignature(const std::string& bytes)
{
    return bytes.size() >= 24 && bytes.compare(0, 8, reinterpret_cast<const char*>(kSignature), 8) == 0;
}

// The size a PNG announces in its header, read before anything is allocated for it.
bool headerTooLarge(const std::string& bytes)
{
    return hasSignature(bytes) && (word(bytes, 16) > PngCodec::kMaxSide || word(bytes, 20) > PngCodec::kMaxSide);
}

// Every chunk from the header to the end lies within the bytes and has its checksum right,
// and the pixels' chunk is among them.
bool chunksWhole(const std::string& bytes)
{
    bool pixels = false;
    for (size_t at = 8; at + 12 <= bytes.size();) {
        size_t length = word(bytes, at);
        if (length > bytes.size() - at - 12)
            return false;
        auto* data = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        if (crc32(0, data, static_cast<uInt>(length + 4)) != word(bytes, at + 8 + length))
            return false;
        std::string type = bytes.substr(at + 4, 4);
        if (type == "IEND")
            return pixels;
        pixels = pixels || type == "IDAT";
        at += length + 12;
    }
    return false;
}

// Premultiplies the red and blue of a pixel word at once, one in each 16-bit half:
// (c * a + 127) / 255 exactly, without a division. t + t / 256 over 256 rounds c * a / 255
// for every pair of bytes, and no c * a / 255 falls on a half; no half carries into the other,
// since c * a + 128 + (c * a + 128) / 256 stays under 65536.
uint32_t premultiplyPair(uint32_t pair, uint32_t a)
{
    uint32_t t = pair * a + 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// A pixel's red, green, blue and alpha bytes as one word, red lowest, and back. Copied whole:
// put together a byte at a time, the row's loop ran three times slower.
constexpr bool kBigEndian = std::endian::native == std::endian::big;

uint32_t pixelWord(const uint8_t* pixel)
{
    uint32_t w;
    std::memcpy(&w, pixel, 4);
    return kBigEndian ? __builtin_bswap32(w) : w;
}

void storeWord(uint8_t* pixel, uint32_t w)
{
    w = kBigEndian ? __builtin_bswap32(w) : w;
    std::memcpy(pixel, &w, 4);
}

uint8_t unpremultiply(uint8_t c, uint8_t a)
{
    return a == 0 ? 0 : static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

// One row of straight RGBA to premultiplied, in place. A row of full alpha is left as it is:
// the backgrounds are opaque, and the arithmetic would give each byte back.
void premultiplyRow(uint8_t* row, int width)
{
    uint32_t all = 0xff000000u;
    for (int x = 0; x < width; ++x)
        all &= pixelWord(row + x * 4);
    if (all == 0xff000000u)
        return;
    for (int x = 0; x < width; ++x) {
        uint32_t w = pixelWord(row + x * 4), a = w >> 24;
        uint32_t redBlue = premultiplyPair(w & 0x00ff00ffu, a), green = premultiplyPair(w >> 8 & 0xffu, a);
        storeWord(row + x * 4, redBlue | green << 8 | a << 24);
    }
}

using Coder = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

int appendTo(spng_ctx*, void* user, void* data, size_t length)
{
    static_cast<std::string*>(user)->append(static_cast<const char*>(data), length);
    return 0;
}

// One row as the file holds it: straight RGBA, or RGB as shown over black (the premultiplied
// colour).
void fileRow(const Image& image, int y, bool withAlpha, std::vector<uint8_t>& out)
{
    out.clear();
    const uint8_t* p = image.pixel(0, y);
    for (int x = 0; x < image.width; ++x, p += 4)
        if (withAlpha)
            out.insert(out.end(),
                       {unpremultiply(p[0], p[3]), unpremultiply(p[1], p[3]), unpremultiply(p[2], p[3]), p[3]});
        else
            out.insert(out.end(), p, p + 3);
}

// The image as a PNG file's bytes, converted and written a row at a time: a picture the size
// of the screen needs no second copy of its pixels.
std::optional<std::string> encode(const Image& image, bool withAlpha)
{
    Coder encoder(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
    std::string bytes;
    spng_ihdr header{};
    header.width = static_cast<uint32_t>(image.width);
    header.height = static_cast<uint32_t>(image.height);
    header.bit_depth = 8;
    header.color_type = withAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    if (!encoder || spng_set_png_stream(encoder.get(), &appendTo, &bytes) || spng_set_ihdr(encoder.get(), &header) ||
        spng_encode_image(encoder.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE))
        return std::nullopt;
    std::vector<uint8_t> row;
    for (int y = 0; y < image.height; ++y) {
        fileRow(image, y, withAlpha, row);
        int error = spng_encode_row(encoder.get(), row.data(), row.size());
        if (error != 0 && !(error == SPNG_EOI && y == image.height - 1))
            return std::nullopt;
    }
    return bytes;
}

} // namespace

void PngCodec::install()
{
    ImageCodec::instance().decode = &PngCodec::decode;
    ImageCodec::instance().wholeSize = &PngCodec::wholeSize;
    ImageCodec::instance().claimedSize = &PngCodec::claimedSize;
    ImageCodec::instance().savePng = [](const Image& image, const std::string& path, bool withAlpha,
                                        std::error_code& why) { return save(image, path, withAlpha, why); };
}

std::optional<Image> PngCodec::decode(const std::string& bytes)
{
    if (bytes.empty() || headerTooLarge(bytes))
        return std::nullopt;
    // The chunks' checksums cover the compressed bytes; the inflated ones' second sum only
    // costs a tenth of the decoding.
    Coder decoder(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), &spng_ctx_free);
    spng_ihdr header{};
    size_t size = 0;
    if (!decoder || spng_set_image_limits(decoder.get(), kMaxSide, kMaxSide) ||
        spng_set_png_buffer(decoder.get(), bytes.data(), bytes.size()) || spng_get_ihdr(decoder.get(), &header) ||
        spng_decoded_image_size(decoder.get(), SPNG_FMT_RGBA8, &size) || header.width == 0 || header.height == 0)
        return std::nullopt;
    Image image{static_cast<int>(header.width), static_cast<int>(header.height), std::vector<uint8_t>(size)};
    // Straight RGBA8: a palette or grey picture expanded, a transparent colour made clear.
    if (spng_decode_image(decoder.get(), image.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        return std::nullopt;
    for (int y = 0; y < image.height; ++y)
        premultiplyRow(image.pixel(0, y), image.width);
    return image;
}

std::optional<std::pair<int, int>> PngCodec::wholeSize(const std::string& bytes)
{
    if (!hasSignature(bytes) || headerTooLarge(bytes) || word(bytes, 8) != 13 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    int width = static_cast<int>(word(bytes, 16)), height = static_cast<int>(word(bytes, 20));
    if (width <= 0 || height <= 0 || !chunksWhole(bytes))
        return std::nullopt;
    return std::pair{width, height};
}

std::optional<std::pair<int, int>> PngCodec::claimedSize(const std::string& bytes)
{
    if (!hasSignature(bytes) || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto side = [&](size_t at) {
        return static_cast<int>(std::min<uint32_t>(word(bytes, at), std::numeric_limits<int>::max()));
    };
    return std::pair{side(16), side(20)};
}

bool PngCodec::save(const Image& image, const std::string& path, bool withAlpha, std::error_code& why)
{
    why = std::make_error_code(std::errc::invalid_argument); // no picture, or one the encoder refuses
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4 || path.empty())
        return false;
    std::optional<std::string> encoded = encode(image, withAlpha);
    if (!encoded)
        return false;
    // The encoder's word is not enough: a full disk shows only in a write, the sync or the close.
    return Files::replaceFile(path, *encoded, why);
}

bool PngCodec::save(const Image& image, const std::string& path, bool withAlpha)
{
    std::error_code ignored;
    return save(image, path, withAlpha, ignored);
}

} // namespace engine::backends
