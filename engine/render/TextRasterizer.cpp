/*
 * Hands out one shared rasterizer, whose `render` is empty until assigned.
 */
#include "engine/render/TextRasterizer.h"

namespace engine {

TextRasterizer& TextRasterizer::instance()
{
    static TextRasterizer rasterizer;
    return rasterizer;
}

} // namespace engine
