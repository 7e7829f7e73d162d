#pragma once
// A line (or a box) of text in a TTF font. The glyphs are drawn white and tinted by the
// node's colour, so a colour change or a tint action costs nothing; a change of text, size,
// width or alignment draws the text again.
#include <string>

#include "engine/render/TextRasterizer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Label : public Sprite {
public:
    // The font is a file name (see findFont), the size in design units. With a width above 0
    // the lines wrap to it and sit in it by the alignment. A font that is missing or cannot
    // be read gives one error line naming it, and the label shows nothing.
    static Handle<Label> create(const std::string& text, const std::string& font, float size, Color3B colour = kWhite,
                                float width = 0, TextAlignment alignment = TextAlignment::Left);
    const char* kind() const override { return "label"; }
    std::string file() const override { return {}; }

    // The text shown (the script driver reports it).
    std::string text() const override { return text_; }
    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    void setFontSize(float size);

    // Fonts are looked for after the asset folder in these folders (hosts add theirs).
    static void addFontFolder(const std::string& folder);
    static void clearFontFolders();
    // The file a font name stands for: the name itself when absolute, else in the asset
    // folder, else in each font folder by its last part; empty when it is nowhere.
    static std::string findFont(const std::string& name);

private:
    void redraw();
    std::optional<Image> rasterize();

    std::string text_, font_;
    float size_ = 12, width_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
};

} // namespace engine
