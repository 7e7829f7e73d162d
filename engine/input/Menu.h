#pragma once
// Menus of picture items. A menu takes a touch that begins on one of its enabled, visible
// items (so nothing under it sees that touch) and runs the item's action when the touch is
// released on the same item.
#include <functional>

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    MenuItem();
    const char* kind() const override { return "menuitem"; }
    void setCallback(Callback fn) { callback_ = std::move(fn); }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void activate();
    // The item's box on the screen; empty when it is scaled to 0 anywhere above.
    bool hitTest(Vec2 world) const;
    // A further test a touch in the box must pass for the item to take it (none: every one).
    void setClaim(std::function<bool(Vec2 world)> claim) { claim_ = std::move(claim); }
    bool takes(Vec2 world) const { return hitTest(world) && (!claim_ || claim_(world)); }

private:
    Callback callback_;
    std::function<bool(Vec2)> claim_;
    bool enabled_ = true;
    bool selected_ = false;
};

class MenuItemImage : public MenuItem {
public:
    static Handle<MenuItemImage> create(const std::string& normal, const std::string& selected, Callback fn = nullptr);
    std::string file() const override;
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void selected() override;
    void unselected() override;

private:
    void show(Sprite* sprite);
    Handle<Sprite> normal_, selectedImage_;
};

class Menu : public Layer {
public:
    static Handle<Menu> create();
    static Handle<Menu> createWithItems(std::initializer_list<Handle<MenuItem>> items);
    void onEnter() override;
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

private:
    MenuItem* itemAt(Vec2 world) const;
    bool enabled_ = true;
    Handle<TouchListener> listener_;
    Handle<MenuItem> active_;
};

} // namespace engine
