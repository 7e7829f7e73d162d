#pragma once
// Label text through SDL2_ttf. Fonts stay open by file and size (a label that changes its
// text each frame must not reopen its font); needs no window.
#include <optional>
#include <string>

#include "engine/render/TextRasterizer.h"

namespace engine::backends {

class TtfRasterizer {
public:
    // Makes the engine's TextRasterizer use this one.
    static void install();
    // See TextRasterizer::render.
    static std::optional<Image> render(const std::string& fontPath, int pixelSize, const std::string& text, int width,
                                       TextAlignment alignment);
    // Closes every open font (and the library).
    static void shutdown();
};

} // namespace engine::backends
