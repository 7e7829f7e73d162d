#pragma once
// A line of text in the arcade scenes' label font: the countdown, the bar's count and goal and
// the result board's words. It keeps the text, the font size (points at scale 1) and the colour;
// its content box is the text's extent, about 0.55 of the size per character.
#include <string>

#include "engine/scene/Node.h"

namespace plum {

class Caption : public engine::Node {
public:
    static engine::Handle<Caption> create(const std::string& text, int fontSize, engine::Color3B colour);
    const char* kind() const override { return "label"; }
    std::string text() const override { return text_; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(int size);
    int getFontSize() const { return fontSize_; }

private:
    void measure();
    std::string text_;
    int fontSize_ = 0;
};

} // namespace plum
