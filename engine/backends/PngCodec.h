#pragma once
// Pictures in and out of PNG files, through libspng. Pixels in memory are premultiplied
// RGBA8, the top row first; files hold straight alpha, as every viewer expects.
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine::backends {

class PngCodec {
public:
    // Makes the engine's ImageCodec use this one. Needs no window.
    static void install();
    // A picture's bytes to an image; nothing for bytes that are not a picture, or for one
    // larger than kMaxSide on a side (it would not fit a texture anyway).
    static std::optional<Image> decode(const std::string& bytes);
    // The size of a PNG whose chunks are all there with their checksums right, read without
    // decoding it; nothing for other bytes. Safe on any thread, as is decode().
    static std::optional<std::pair<int, int>> wholeSize(const std::string& bytes);
    // The size the header gives, whether or not the rest is whole; nothing without a header.
    static std::optional<std::pair<int, int>> claimedSize(const std::string& bytes);
    // Encodes in memory, then puts the file in place with Files::replaceFile, so a full
    // disk or a kill leaves an earlier file whole and no temporary one; `why` says why it
    // failed. Without alpha the colours are those shown over black.
    static bool save(const Image& image, const std::string& path, bool withAlpha, std::error_code& why);
    static bool save(const Image& image, const std::string& path, bool withAlpha);

    static constexpr int kMaxSide = 16384;
};

} // namespace engine::backends
