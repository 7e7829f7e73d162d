#pragma once
// The category tray of both decoration phases: a column of five category buttons behind a
// fixed window, paged by two arrows, and an item panel at the bottom that slides in with the
// five items of the tapped category and out on its cancel button. What differs between the
// cake and the pizza is the TraySetup table; what a phase adds to a tap comes in TrayHooks.
#include <array>
#include <functional>
#include <optional>

#include "decoration/TrayPanel.h"
#include "engine/input/Menu.h"
#include "engine/widgets/ScrollView.h"

namespace plum {

class ChefReactions;

struct TraySetup {
    const char* categoryPicture; // "%d": category k
    float categoryScale;         // at creation
    float resetScale;            // of the other categories after a tap or a cancel
    float columnSpacing;
    float firstPage, secondPage, backToFirstPage; // mainMenu y, less the first picture's height
    engine::Vec2 scrollPosition;
    int scrollZ;
    float pulseHigh, pulseLow;
    bool menuArrows;         // cake: image items acting at release; pizza: sprites at touch begin
    const char* itemPicture; // "%d_%d": category k, item j
    // The cake's cream row shows the patterns of the cream colour: "%d_%d_%d" with (4, 1, j).
    const char* creamRowPicture = nullptr;
    float firstRowScale, itemScale;
    float rowSpacing;
    std::optional<std::pair<float, float>> band; // pizza: the visible y band of the column
};

struct TrayHooks {
    std::function<void(engine::MenuItem*)> afterOpen; // step 3 of a category tap
    std::function<void()> afterLook;                  // step 5
    std::function<void(int category)> beforeRows;     // step 7, first
    std::function<void()> afterCancel;                // step 3 of the cancel
    std::function<void(engine::Ref*)> onCategory;     // the phase's category callback
    std::function<void(engine::Ref*)> onItem;         // the phase's SubMenuAction
};

class DecorationTray {
public:
    DecorationTray(engine::Node& phase, const TraySetup& setup, ChefReactions& chef, TrayHooks hooks);

    // The board, (pizza: the arrows,) the panel, the column, the first pulse, (cake: the
    // arrows,) the five rows.
    void build();

    // The category tap's steps, from the tapped category item.
    void categoryTap(engine::Ref* sender);
    // Cake paging, from the arrows' menu items.
    void sideNextAction(engine::Ref* sender);
    void sidePrevAction(engine::Ref* sender);
    // Pizza paging at a touch begin; true when the upper arrow acted.
    bool pageAtTouch(engine::Vec2 point);
    // Pizza: both arrows light blue at every touch end.
    void tintArrows();
    // The cancel test of a touch begin (`world`: the touch on the screen).
    bool cancelAtTouch(engine::Vec2 world);

    // The panel slides in or out: category, cancel and item taps are refused.
    bool panelBusy() const { return panel.panelBusy(); }
    // The item number j of a tag within the open category.
    int itemNumber(int tag) const { return tag - 10 * openCategory + 810; }
    engine::MenuItemImage* item(int category, int number) const { return panel.subMenuItems[category][number]; }
    // Stops every item and sets it to `scale`.
    void resetItems(float scale) { panel.resetItems(scale); }

    engine::Sprite* upsidePanel = nullptr;
    std::array<engine::MenuItemImage*, 6> categoryItems{}; // 1..5
    engine::Menu* mainMenu = nullptr;
    engine::ScrollView* mainMenuScroll = nullptr;
    engine::Node* sideNextArrow = nullptr;
    engine::Node* sidePrevArrow = nullptr;
    TrayPanel panel;
    int openCategory = 101;

private:
    void buildColumn();
    void buildArrows();
    engine::Node* addArrow(const char* file, engine::Vec2 at, int tag, void (DecorationTray::*action)(engine::Ref*));
    void pulse(engine::MenuItem* item);
    void moveColumn(float y);
    bool inBand(const engine::Node* item) const;
    engine::Node& phase_;
    const TraySetup& setup_;
    ChefReactions& chef_;
    TrayHooks hooks_;
    float firstHeight_ = 0; // content height of the first category picture
};

} // namespace plum
