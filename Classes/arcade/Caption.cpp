/*
 * Builds a text node and measures its box again whenever the text or font size changes.
 */
#include "arcade/Caption.h"

namespace plum {

using namespace engine;

Handle<Caption> Caption::create(const std::string& text, int fontSize, Color3B colour)
{
    auto caption = make<Caption>();
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setColor(colour);
    caption->fontSize_ = fontSize;
    caption->setString(text);
    return caption;
}

void Caption::setString(const std::string& text)
{
    text_ = text;
    measure();
}

void Caption::setFontSize(int size)
{
    fontSize_ = size;
    measure();
}

void Caption::measure()
{
    auto size = static_cast<float>(fontSize_);
    // "GO" at size 200 measures 0.55 * 200 * 2 = 220 by 200. The length counts bytes, so a
    // multi-byte character widens the box more than once.
    setContentSize({0.55f * size * static_cast<float>(text_.size()), size});
}

} // namespace plum
