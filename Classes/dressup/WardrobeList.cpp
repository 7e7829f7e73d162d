/*
 * Builds a column of thumbnail menus from one category record and moves it by content offset
 * alone. create places the thumbnails and registers them with keptClear; showFirstPage and
 * turnPage shift the offset later. centreInParent and inBand together tell whether a thumbnail
 * stands where taps count, a test shared by the touch claim made here and the scene's tap
 * callback.
 */
#include "dressup/WardrobeList.h"

#include "services/Globals.h"

namespace plum {

using namespace engine;

Handle<WardrobeList> WardrobeList::create(const WardrobeCategory& category, MenuItem::Callback tapped)
{
    auto list = make<WardrobeList>();
    list->category = &category;
    list->setViewSize({category.view.width * designScaleX(), category.view.height * designScaleY()});
    list->setContentSize({category.content.width * designScaleX(), category.content.height * designScaleY()});
    list->setPosition(category.position.x * designScaleX(), category.position.y * designScaleY());
    list->setTouchEnabled(false);
    // One slot more than count, so a thumbnail's number is its index and slot 0 stays null.
    list->thumbnails_.assign(category.count + 1, nullptr);
    for (int n = category.count; n >= 1; --n) {
        std::string file = numbered(category.thumbnail, n);
        auto item = MenuItemImage::create(file, file, tapped);
        item->setTag(1000 + n);
        item->setScale(designScale() * category.thumbnailScale);
        auto menu = Menu::createWithItems({item});
        // The last thumbnail stands at firstY and the first highest: with a count of 8, thumbnail
        // 1 lies 7 * 120 = 840 design units above it.
        float y = category.firstY + 120.0f * static_cast<float>(category.count - n);
        menu->setPosition(70 * designScaleX(), y * designScaleY());
        list->getContainer()->addChild(menu);
        list->thumbnails_[n] = item.get();
        // The trap: on a second page the hidden fourth thumbnail lies over Done (wholly in
        // the coat and bow lists), and a menu takes its items' taps before the scene does.
        list->keptClear.guard(
            *item, [list = list.get(), thumb = item.get()] { return !inBand(list->centreInParent(*thumb).y); });
    }
    return list;
}

void WardrobeList::showFirstPage()
{
    Vec2 offset = getContentOffset();
    stopAllActions();
    setContentOffset({offset.x, 0});
    // View height less content height aligns the two tops: a view of 600 and a content of 900 give
    // -300.
    setContentOffsetInDuration({offset.x, getViewSize().height - getContentSize().height}, 0.01f);
}

void WardrobeList::turnPage(int direction)
{
    Vec2 offset = getContentOffset();
    float step = category->pageStep * designScaleY() * static_cast<float>(direction);
    // Nothing clamps the offset here; the pager's dimmed arrows keep turns alternating.
    setContentOffsetInDuration({0, offset.y + step}, 0.01f);
}

MenuItemImage* WardrobeList::thumbnail(int n) const
{
    return n >= 1 && n < static_cast<int>(thumbnails_.size()) ? thumbnails_[n] : nullptr;
}

Vec2 WardrobeList::centreInParent(const MenuItem& item) const
{
    Vec2 world = item.getParent()->convertToWorldSpace(item.getPosition());
    return getParent() ? getParent()->convertToNodeSpace(world) : world;
}

bool WardrobeList::inBand(float y) { return y > kBandBottom * designScaleY() && y < kBandTop * designScaleY(); }

} // namespace plum
