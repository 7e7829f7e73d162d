#pragma once
// The item panel at the bottom of the category tray: it slides in with the five items of the
// tapped category and out on its cancel button. Items are tagged 190 + 10 k + j.
#include <array>
#include <functional>

#include "engine/input/Menu.h"

namespace plum {

struct TraySetup;

class TrayPanel {
public:
    // The panel, in place but marked "out", and its cancel button, children of `phase`.
    void build(engine::Node& phase);
    // The five rows of five items; only the first is shown.
    void buildRows(const TraySetup& setup, const std::function<void(engine::Ref*)>& onItem);
    // The panel slides in or out: category, cancel and item taps are refused.
    bool panelBusy() const { return subMenuPanel->getNumberOfRunningActions() > 0; }
    // Row `category` shown, the others parked; the panel slides in unless it is in.
    void open(int category);
    // True when `world` (the touch on the screen) falls on the cancel button.
    bool onCancel(engine::Vec2 world) const;
    // The panel slides out.
    void close();
    // Stops every item and sets it to `scale`.
    void resetItems(float scale);

    engine::Sprite* subMenuPanel = nullptr;
    engine::Sprite* cancelButton = nullptr;
    std::array<engine::Menu*, 6> subMenu{};
    std::array<std::array<engine::MenuItemImage*, 6>, 6> subMenuItems{};

private:
    engine::Vec2 centre() const;
};

} // namespace plum
