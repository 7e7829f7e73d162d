/*
 * Turns one touch into a press of a menu item. The menu's listener remembers the item under the
 * finger in active_ from begin to end, and while that is set it refuses further touches. Moves
 * only switch the item's selected state as the finger leaves it and comes back; the action runs at
 * the end, if the finger is on that item. An item made of pictures shows one of its two sprites to
 * match.
 */
#include "engine/input/Menu.h"

#include "engine/scene/Director.h"

namespace engine {

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

void MenuItem::activate()
{
    if (enabled_ && callback_) {
        // The action may remove this item or replace its callback, so both are held for the length
        // of the call.
        Handle<Ref> keep(this);
        Callback fn = callback_;
        fn(this);
    }
}

bool MenuItem::hitTest(Vec2 world) const
{
    Affine t = nodeToWorldTransform();
    if (!t.invertible())
        return false;
    // In the item's own space the box starts at 0, whatever its scale: with its corner at the
    // world's origin and a scale of 2, x 150 becomes 75, inside a width of 100.
    Vec2 local = t.inverse().apply(world);
    Size s = getContentSize();
    return Rect{0, 0, s.width, s.height}.contains(local);
}

Handle<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected, Callback fn)
{
    auto item = make<MenuItemImage>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setCallback(std::move(fn));
    return item;
}

std::string MenuItemImage::file() const
{
    const Sprite* shown = isSelected() && selectedImage_ ? selectedImage_.get() : normal_.get();
    return shown ? shown->file() : std::string{};
}

void MenuItemImage::setNormalImage(const std::string& file)
{
    if (normal_)
        normal_->removeFromParent();
    normal_ = Sprite::create(file);
    normal_->setAnchorPoint({0, 0});
    addChild(normal_);
    // The touch box follows the normal picture alone; the selected one may differ in size without
    // changing it.
    setContentSize(normal_->getContentSize());
    show(isSelected() && selectedImage_ ? selectedImage_.get() : normal_.get());
}

void MenuItemImage::setSelectedImage(const std::string& file)
{
    if (selectedImage_)
        selectedImage_->removeFromParent();
    selectedImage_ = Sprite::create(file);
    selectedImage_->setAnchorPoint({0, 0});
    addChild(selectedImage_);
    show(isSelected() ? selectedImage_.get() : normal_.get());
}

void MenuItemImage::show(Sprite* sprite)
{
    if (normal_)
        normal_->setVisible(sprite == normal_.get());
    if (selectedImage_)
        selectedImage_->setVisible(sprite == selectedImage_.get());
}

void MenuItemImage::selected()
{
    MenuItem::selected();
    show(selectedImage_ ? selectedImage_.get() : normal_.get());
}

void MenuItemImage::unselected()
{
    MenuItem::unselected();
    show(normal_.get());
}

Handle<Menu> Menu::create() { return make<Menu>(); }

Handle<Menu> Menu::createWithItems(std::initializer_list<Handle<MenuItem>> items)
{
    auto menu = create();
    for (auto& item : items)
        menu->addChild(item);
    return menu;
}

MenuItem* Menu::itemAt(Vec2 world) const
{
    auto& children = getChildren();
    // Last child first, so where items overlap the later one takes the touch.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isEnabled() && item->isVisibleOnScreen() && item->takes(world))
            return item;
    }
    return nullptr;
}

void Menu::onEnter()
{
    Layer::onEnter();
    // The listener is made once and kept, so entering again does not register a second.
    if (listener_)
        return;
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (!enabled_ || !isVisibleOnScreen() || active_)
            return false;
        active_ = itemAt(touch->getLocation());
        if (!active_)
            return false;
        active_->selected();
        return true;
    };
    listener_->onTouchMoved = [this](Touch* touch, Event*) {
        if (!active_)
            return;
        MenuItem* over = itemAt(touch->getLocation());
        if (over == active_.get())
            active_->selected();
        else
            active_->unselected();
    };
    listener_->onTouchEnded = [this](Touch* touch, Event*) {
        // Emptied before the action runs, so the menu is free again by then; the local handle
        // keeps the item alive. Pressing A and letting go on B runs neither.
        Handle<MenuItem> item = std::exchange(active_, nullptr);
        if (!item)
            return;
        item->unselected();
        if (itemAt(touch->getLocation()) == item.get())
            item->activate();
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        if (auto item = std::exchange(active_, nullptr))
            item->unselected();
    };
    Director::instance().events().addListener(listener_, this);
}

} // namespace engine
