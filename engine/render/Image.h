#pragma once
// A picture in memory: 8-bit RGBA, premultiplied alpha, the top row first.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Decoding and encoding live in a backend; the engine asks through these.
struct ImageCodec {
    // PNG bytes to an image, or nothing for bytes that are not a picture we can read.
    std::function<std::optional<Image>(const std::string& bytes)> decode;
    // The width and height of bytes that look like a whole picture, read without decoding:
    // such a picture is decoded on a worker thread (so `decode` must be safe on any thread).
    // Unset, or nothing for the bytes: they are decoded at once.
    std::function<std::optional<std::pair<int, int>>(const std::string& bytes)> wholeSize;
    // The width and height that the bytes' header claims, read before anything else is
    // checked or allocated; nothing when they have no such header.
    std::function<std::optional<std::pair<int, int>>(const std::string& bytes)> claimedSize;
    // Writes a PNG (with or without alpha); false when the file could not be written, and
    // `why` says why.
    std::function<bool(const Image& image, const std::string& path, bool withAlpha, std::error_code& why)> savePng;

    static ImageCodec& instance();
};

} // namespace engine
