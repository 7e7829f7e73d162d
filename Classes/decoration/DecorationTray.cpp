/*
 * Builds the category column, its paging arrows and the item panel, then turns taps into page
 * moves and panel slides. `menuArrows` picks the paging path: menu items call sideNextAction and
 * sidePrevAction, while plain sprites depend on pageAtTouch being called at a touch begin.
 * Category buttons call the phase's `onCategory` hook, not categoryTap, so the tray reacts only
 * once categoryTap is called with the tapped item. The arrows' opacity holds the current page, and
 * `openCategory` links item tags to their row.
 */
#include "decoration/DecorationTray.h"

#include <fmt/printf.h>

#include "decoration/ChefReactions.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr Vec2 kBoard{63, 664};
constexpr Vec2 kLowerArrow{53, 469};
constexpr Vec2 kUpperArrow{53, 860};
constexpr float kColumnX = 50;
constexpr Size kColumnWindow{100, 325};
constexpr float kPageMove = 0.01f; // s
// These opacities are also the paging state: an arrow acts only while its opacity equals kActive,
// so fading an arrow by other means would disable it.
constexpr uint8_t kActive = 255, kInactive = 150;
constexpr Color3B kPressedTint{192, 113, 149};
} // namespace

// The setup, phase and chef are kept by reference and must outlive the tray; the hooks are moved
// in.
DecorationTray::DecorationTray(Node& phase, const TraySetup& setup, ChefReactions& chef, TrayHooks hooks)
    : phase_(phase), setup_(setup), chef_(chef), hooks_(std::move(hooks))
{
}

void DecorationTray::build()
{
    auto board = Sprite::create("phase9_upside-pannle.png");
    board->setPosition(kBoard);
    board->setScale(designScaleX(), designScaleY());
    phase_.addChild(board, 0);
    upsidePanel = board.get();
    if (!setup_.menuArrows)
        buildArrows();
    panel.build(phase_);
    buildColumn();
    // buildColumn has to come first, as it fills `categoryItems`.
    pulse(categoryItems[1]);
    if (setup_.menuArrows)
        buildArrows();
    panel.buildRows(setup_, hooks_.onItem);
}

void DecorationTray::buildColumn()
{
    auto menu = Menu::create();
    float total = 0;
    for (int k = 1; k <= 5; ++k) {
        std::string file = fmt::sprintf(setup_.categoryPicture, k);
        auto item = MenuItemImage::create(file, file, hooks_.onCategory);
        // Tags 101 to 105; categoryTap takes 100 off again to get the category.
        item->setTag(100 + k);
        item->setScale(setup_.categoryScale * designScaleX(), setup_.categoryScale * designScaleY());
        menu->addChild(item);
        categoryItems[k] = item.get();
        total += item->getContentSize().height * item->getScaleY();
    }
    // Aligned vertically about the menu's origin, the first at the top.
    total += setup_.columnSpacing * designScaleY() * 4;
    // With five scaled heights of 100 and a scaled spacing of 10, the total is 540, y starts at
    // 270 and the centres fall at 220, 110, 0, -110 and -220.
    float y = total / 2;
    for (int k = 1; k <= 5; ++k) {
        float h = categoryItems[k]->getContentSize().height * categoryItems[k]->getScaleY();
        categoryItems[k]->setPosition(0, y - h / 2);
        y -= h + setup_.columnSpacing * designScaleY();
    }
    Size first = categoryItems[1]->getContentSize();
    // The unscaled picture height, added to every page position here and in moveColumn, so the
    // setup's page values are given without it.
    firstHeight_ = first.height;
    menu->setAnchorPoint({0, 0});
    menu->setPosition(kColumnX, firstHeight_ + setup_.firstPage);
    mainMenu = menu.get();
    auto container = Layer::create();
    container->setContentSize({first.width, 5 * first.height});
    container->addChild(menu);
    auto scroll = ScrollView::create(kColumnWindow, container);
    scroll->setContentSize({first.width, 5 * first.height});
    scroll->setPosition(setup_.scrollPosition);
    scroll->setTouchEnabled(false); // the column moves only by its arrows
    phase_.addChild(scroll, setup_.scrollZ);
    mainMenuScroll = scroll.get();
}

// The sprite form ignores `tag` and `action`. The menu form returns the item, not its menu,
// because the opacity is set and read on the item.
Node* DecorationTray::addArrow(const char* file, Vec2 at, int tag, void (DecorationTray::*action)(Ref*))
{
    if (!setup_.menuArrows) {
        auto arrow = Sprite::create(file);
        arrow->setPosition(at);
        arrow->setScale(designScaleX(), designScaleY());
        phase_.addChild(arrow, 0);
        return arrow.get();
    }
    auto item = MenuItemImage::create(file, file, [this, action](Ref* sender) { (this->*action)(sender); });
    item->setTag(tag);
    item->setPosition(at);
    item->setScale(designScaleX(), designScaleY());
    auto menu = Menu::createWithItems({item});
    menu->setPosition(0, 0);
    phase_.addChild(menu, 20);
    return item.get();
}

void DecorationTray::buildArrows()
{
    bool cake = setup_.menuArrows;
    sideNextArrow =
        addArrow(cake ? "Ph5_panel_next.png" : "phase9_next.png", kLowerArrow, 1111, &DecorationTray::sideNextAction);
    sidePrevArrow =
        addArrow(cake ? "Ph5_panel_prev.png" : "phase9_prvs.png", kUpperArrow, 2222, &DecorationTray::sidePrevAction);
    sidePrevArrow->setOpacity(kInactive);
    sideNextArrow->setOpacity(kActive);
}

// Never ends by itself; stopAllActions has to end it before a scale set by hand can hold.
void DecorationTray::pulse(MenuItem* item)
{
    item->runAction(repeatForever(
        sequence({scaleTo(0.5f, setup_.pulseHigh * designScale()), scaleTo(0.5f, setup_.pulseLow * designScale())})));
}

// Call only when `band` is set. The item's centre is taken through world space into the phase's,
// so the column's current page counts.
bool DecorationTray::inBand(const Node* item) const
{
    Size s = item->getContentSize();
    Vec2 centre = phase_.convertToNodeSpace(item->convertToWorldSpace({s.width / 2, s.height / 2}));
    return centre.y >= setup_.band->first * designScaleY() && centre.y <= setup_.band->second * designScaleY();
}

// The target is absolute, so repeated moves to one page do not add up.
void DecorationTray::moveColumn(float y) { mainMenu->runAction(moveTo(kPageMove, {kColumnX, firstHeight_ + y})); }

// A category scrolled out of the window is still taken by its menu, so neither the arrow
// it lies over nor the scene hears that tap; the pizza's band test then refuses it.
void DecorationTray::categoryTap(Ref* sender)
{
    auto* tapped = static_cast<MenuItem*>(sender);
    if (panelBusy() || (setup_.band && !inBand(tapped)))
        return;
    // Set before the hooks run, since itemNumber depends on it: with 103 open, tag 222 gives 222 -
    // 1030 + 810 = 2.
    openCategory = tapped->getTag();
    if (setup_.band)
        log("Tag=%d", openCategory);
    if (hooks_.afterOpen)
        hooks_.afterOpen(tapped);
    chef_.menuTapReaction();
    if (hooks_.afterLook)
        hooks_.afterLook();
    Audio::instance().playEffect("tap button.mp3");
    int category = openCategory - 100;
    if (hooks_.beforeRows)
        hooks_.beforeRows(category);
    pulse(tapped);
    for (int k = 1; k <= 5; ++k)
        if (categoryItems[k] != tapped) {
            // The pulse may have stopped at any size, so the scale is set afresh after it.
            categoryItems[k]->stopAllActions();
            categoryItems[k]->setScale(setup_.resetScale * designScaleX(), setup_.resetScale * designScaleY());
        }
    panel.open(category);
}

void DecorationTray::sideNextAction(Ref* sender)
{
    // The opacity test makes a second tap on the same arrow do nothing, without sound or move.
    if (static_cast<Node*>(sender)->getTag() != 1111 || sideNextArrow->getOpacity() != kActive)
        return;
    Audio::instance().playEffect("Other button.mp3");
    moveColumn(setup_.secondPage);
    sideNextArrow->setOpacity(kInactive);
    sidePrevArrow->setOpacity(kActive);
}

void DecorationTray::sidePrevAction(Ref* sender)
{
    if (static_cast<Node*>(sender)->getTag() != 2222 || sidePrevArrow->getOpacity() != kActive)
        return;
    Audio::instance().playEffect("Other button.mp3");
    moveColumn(setup_.backToFirstPage);
    sidePrevArrow->setOpacity(kInactive);
    sideNextArrow->setOpacity(kActive);
}

bool DecorationTray::pageAtTouch(Vec2 point)
{
    if (sideNextArrow->getBoundingBox().contains(point) && sideNextArrow->getOpacity() == kActive) {
        Audio::instance().playEffect("Other button.mp3");
        sidePrevArrow->runAction(tintTo(0.1f, kPressedTint));
        moveColumn(setup_.secondPage);
        sidePrevArrow->setOpacity(kActive);
        sideNextArrow->setOpacity(kInactive);
    }
    if (sidePrevArrow->getBoundingBox().contains(point) && sidePrevArrow->getOpacity() == kActive) {
        Audio::instance().playEffect("Other button.mp3");
        sideNextArrow->runAction(tintTo(0.1f, kPressedTint));
        moveColumn(setup_.backToFirstPage);
        sideNextArrow->setOpacity(kActive);
        sidePrevArrow->setOpacity(kInactive);
        return true;
    }
    return false;
}

// Takes back the pressed tint of pageAtTouch; both arrows are tinted, so nothing has to record
// which one had it.
void DecorationTray::tintArrows()
{
    sidePrevArrow->runAction(tintTo(0.1f, {217, 229, 250}));
    sideNextArrow->runAction(tintTo(0.1f, {192, 215, 252}));
}

bool DecorationTray::cancelAtTouch(Vec2 world)
{
    // While the panel slides, a touch on the cancel button gives false and neither the hook nor
    // the close runs.
    if (!panel.onCancel(world) || panelBusy())
        return false;
    if (setup_.band)
        log("close");
    Audio::instance().playEffect("tap button.mp3");
    if (hooks_.afterCancel)
        hooks_.afterCancel();
    panel.close();
    // The open category is included, so no button pulses while the panel is closed; `openCategory`
    // keeps its last value.
    for (int k = 1; k <= 5; ++k) {
        categoryItems[k]->stopAllActions();
        categoryItems[k]->setScale(setup_.resetScale * designScaleX(), setup_.resetScale * designScaleY());
    }
    return true;
}

} // namespace plum
