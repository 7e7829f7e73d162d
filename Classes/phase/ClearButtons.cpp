#include "phase/ClearButtons.h"

namespace plum {

using namespace engine;

namespace {
// A node's own box on the screen; nothing here is rotated.
Rect screenBox(const Node& node)
{
    Size size = node.getContentSize();
    Vec2 low = node.convertToWorldSpace({0, 0});
    Vec2 high = node.convertToWorldSpace({size.width, size.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
} // namespace

void ClearButtons::apply(MenuItem& item, bool outside) const { item.setEnabled(!outside || !overAButton(item)); }

bool ClearButtons::overAButton(const Node& item) const
{
    Rect box = screenBox(item);
    for (const Node* button : buttons_)
        if (button->isVisibleOnScreen() && screenBox(*button).intersects(box))
            return true;
    return false;
}

} // namespace plum
