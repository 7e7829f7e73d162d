#pragma once
// Turns text into a picture for labels. Drawing glyphs lives in a backend; the engine asks
// through this, as it does for pictures.
#include <functional>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct TextRasterizer {
    // UTF-8 text in the font file at a size in pixels, white on clear (labels are tinted by
    // their colour), premultiplied, the top row first. A width above 0 wraps the lines to it
    // and makes the picture that wide, each line placed by the alignment; '\n' always breaks.
    // Nothing when the font cannot be read; an empty picture for text with nothing to draw.
    std::function<std::optional<Image>(const std::string& fontPath, int pixelSize, const std::string& text, int width,
                                       TextAlignment alignment)>
        render;

    static TextRasterizer& instance();
};

} // namespace engine
