#pragma once
// The offscreen renderer of a headless run: render textures draw for real, and a shot draws
// the screen into a 768 x 1024 PNG.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace plum {

class HarnessDrawing {
public:
    virtual ~HarnessDrawing() = default;
    // Null when no offscreen drawing surface can be made here (the run goes on without).
    static std::unique_ptr<HarnessDrawing> create();
    // The digest of the picture's pixels (see pictureDigest), or nothing when it could not be saved.
    virtual std::optional<std::string> shot(const std::string& path) = 0;
};

// Sixteen hex digits of a 64-bit FNV-1a over the width, the height and each pixel's red, green
// and blue, the top row first: what the saved picture shows, whatever the PNG encoder makes of
// it. Alpha is left out, since the shot is saved without it.
std::string pictureDigest(const engine::Image& image);

} // namespace plum
