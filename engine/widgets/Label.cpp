/*
 * Turns a label's text into a texture and shows it as the sprite's frame. create() sets the fields
 * and draws once; later changes of text or size go through redraw(), which asks rasterize() for an
 * image, and that finds the font file anew each time. The font folders are shared by all labels,
 * and changing them does not redraw existing ones.
 */
#include "engine/widgets/Label.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string>& fontFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

bool isFile(const std::string& path)
{
    // With an error code the query does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

Handle<Label> Label::create(const std::string& text, const std::string& font, float size, Color3B colour, float width,
                            TextAlignment alignment)
{
    auto label = make<Label>();
    label->text_ = text;
    label->font_ = font;
    label->size_ = size;
    label->width_ = width;
    label->alignment_ = alignment;
    label->setColor(colour);
    label->redraw();
    return label;
}

void Label::setString(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    redraw();
}

void Label::setFontSize(float size)
{
    if (size == size_)
        return;
    size_ = size;
    redraw();
}

void Label::addFontFolder(const std::string& folder) { fontFolders().push_back(folder); }

void Label::clearFontFolders() { fontFolders().clear(); }

std::string Label::findFont(const std::string& name)
{
    if (name.empty())
        return {};
    // An absolute name is not looked for anywhere else.
    if (name.front() == '/')
        return isFile(name) ? name : std::string();
    if (std::string path = Files::instance().assetPath(name); isFile(path))
        return path;
    // For "fonts/a.ttf" the folders are searched for "a.ttf", and the folder added first wins.
    std::string leaf = std::filesystem::path(name).filename().string();
    for (const std::string& folder : fontFolders())
        if (std::string path = std::filesystem::path(folder) / leaf; isFile(path))
            return path;
    return {};
}

void Label::redraw()
{
    std::optional<Image> image = rasterize();
    if (image && !image->empty()) {
        setDisplayFrame(make<Texture>(text_, std::move(*image)));
        return;
    }
    setDisplayFrame(nullptr);
    // Without a picture the label keeps its wrap width but has no height: a width of 200 gives 200
    // by 0.
    setContentSize({std::max(width_, 0.0f), 0});
}

// Nothing without a rasterizer (headless runs still know the text) or without a font.
std::optional<Image> Label::rasterize()
{
    auto& render = TextRasterizer::instance().render;
    // Tested before the font is looked up, so a run without a rasterizer reports no missing fonts.
    if (!render)
        return std::nullopt;
    std::string path = findFont(font_);
    if (path.empty()) {
        reportMissing(font_, "font is missing: " + font_);
        return std::nullopt;
    }
    // At least one pixel: a size of 0.3 rounds to 0 and is raised to 1. A negative width is passed
    // as 0.
    int pixels = std::max(1, int(std::lround(size_)));
    auto image = render(path, pixels, text_, std::max(0, int(std::lround(width_))), alignment_);
    if (!image)
        reportMissing(font_, "font cannot be read: " + font_); // labels of a bad font are made again and again
    return image;
}

} // namespace engine
