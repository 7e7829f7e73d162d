#pragma once
// The items of a list scrolled out of its window still take taps at their place (a menu
// ignores the window's clipping) and the list's callback refuses them. Where such an item
// lies over a button the scene shows, the button would lose its taps: a list keeps these
// buttons clear, and an item outside the window leaves the taps on one of them alone.
#include <functional>
#include <vector>

#include "engine/input/Menu.h"

namespace plum {

class ClearButtons {
public:
    void add(engine::Node* button) { buttons_.push_back(button); }
    // From now on `item`, while `outside` says it lies out of the window, takes no touch
    // that falls on a shown button. The item and the buttons must outlive this.
    void guard(engine::MenuItem& item, std::function<bool()> outside);

private:
    bool onAButton(engine::Vec2 world) const;
    std::vector<engine::Node*> buttons_;
};

} // namespace plum
