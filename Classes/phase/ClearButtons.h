#pragma once
// The items of a list scrolled out of its window still take taps at their place (a menu
// ignores the window's clipping) and the list's callback refuses them. Where such an item
// lies over a button the scene shows, the button would lose its taps: a list keeps these
// buttons clear, and an item outside the window that meets one of them takes no taps.
#include <vector>

#include "engine/input/Menu.h"

namespace plum {

class ClearButtons {
public:
    void add(engine::Node* button) { buttons_.push_back(button); }
    bool empty() const { return buttons_.empty(); }
    // Run every frame once the actions have moved the list: `outside` tells whether the
    // item lies out of the window.
    void apply(engine::MenuItem& item, bool outside) const;

private:
    bool overAButton(const engine::Node& item) const;
    std::vector<engine::Node*> buttons_;
};

} // namespace plum
