#include "phase/ClearButtons.h"

namespace plum {

using namespace engine;

void ClearButtons::guard(MenuItem& item, std::function<bool()> outside)
{
    item.setClaim([this, outside = std::move(outside)](Vec2 world) { return !outside() || !onAButton(world); });
}

// A button's box on the screen, from its own content; nothing here is rotated.
bool ClearButtons::onAButton(Vec2 world) const
{
    for (const Node* button : buttons_) {
        if (!button->isVisibleOnScreen())
            continue;
        Size size = button->getContentSize();
        Vec2 low = button->convertToWorldSpace({0, 0});
        Vec2 high = button->convertToWorldSpace({size.width, size.height});
        if (Rect{low.x, low.y, high.x - low.x, high.y - low.y}.contains(world))
            return true;
    }
    return false;
}

} // namespace plum
