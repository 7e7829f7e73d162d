/*
 * Shows one of five item rows on a sliding panel by moving that row to the panel's centre while
 * the others wait at parkedPosition. build comes first, since buildRows hangs its menus on the
 * panel, and open needs both. The panel's tag, not its position, records whether it is in or out.
 */
#include "decoration/TrayPanel.h"

#include <fmt/printf.h>

#include "decoration/DecorationTray.h"
#include "engine/actions/Actions.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr Vec2 kPanelIn{388, 100};
constexpr Vec2 kPanelOut{394, -200}; // 6 to the right of where it came from
constexpr float kSlide = 1.0f;       // s, the panel in or out
constexpr int kPanelOutTag = 1, kPanelInTag = 2;
} // namespace

void TrayPanel::build(Node& phase)
{
    auto panel = Sprite::create("phase9_down-side-pannle.png");
    panel->setPosition(kPanelIn);
    panel->setScale(designScaleX(), designScaleY());
    panel->setTag(kPanelOutTag); // "out", although it stands in place at the start
    phase.addChild(panel, 0);
    subMenuPanel = panel.get();
    auto cancel = Sprite::create("phase9_cancel-button.png");
    Size size = panel->getContentSize();
    cancel->setPosition(size.width / 16, size.height);
    cancel->setScale(1.0f, isIphone5 ? 0.9f : 1.0f);
    panel->addChild(cancel);
    cancelButton = cancel.get();
}

Vec2 TrayPanel::centre() const
{
    return {subMenuPanel->getContentSize().width / 2, subMenuPanel->getContentSize().height / 2};
}

void TrayPanel::buildRows(const TraySetup& setup, const std::function<void(Ref*)>& onItem)
{
    for (int k = 1; k <= 5; ++k) {
        auto menu = Menu::create();
        float scale = k == 1 ? setup.firstRowScale : setup.itemScale;
        // Starts with the four gaps; the items' scaled widths follow. Five items 100 wide with
        // gaps of 10 give 540, so x starts at -270 and the centres fall at -220, -110, 0, 110 and
        // 220.
        float width = 4 * setup.rowSpacing;
        for (int j = 1; j <= 5; ++j) {
            std::string picture = k == 4 && setup.creamRowPicture ? fmt::sprintf(setup.creamRowPicture, 4, 1, j)
                                                                  : fmt::sprintf(setup.itemPicture, k, j);
            auto item = MenuItemImage::create(picture, picture, onItem);
            // Rows 1, 3 and 4 get 201 to 205, 221 to 225 and 231 to 235, the ranges that
            // StrokeSound::ColorSFX tests.
            item->setTag(190 + 10 * k + j);
            item->setScale(scale);
            menu->addChild(item);
            subMenuItems[k][j] = item.get();
            width += item->getContentSize().width * scale;
        }
        // Aligned horizontally about the menu's origin.
        float x = -width / 2;
        for (int j = 1; j <= 5; ++j) {
            float w = subMenuItems[k][j]->getContentSize().width * scale;
            subMenuItems[k][j]->setPosition(x + w / 2, 0);
            x += w + setup.rowSpacing;
        }
        subMenuPanel->addChild(menu, 50);
        menu->setPosition(parkedPosition);
        subMenu[k] = menu.get();
    }
    subMenu[1]->setPosition(centre());
}

void TrayPanel::open(int category)
{
    for (int k = 1; k <= 5; ++k)
        subMenu[k]->setPosition(k == category ? centre() : parkedPosition);
    // The first open after build runs the slide to where the panel already stands, so panelBusy
    // holds for that second as well.
    if (subMenuPanel->getTag() == kPanelOutTag) {
        subMenuPanel->setTag(kPanelInTag);
        subMenuPanel->runAction(easeBackInOut(moveTo(kSlide, kPanelIn)));
    }
}

bool TrayPanel::onCancel(Vec2 world) const
{
    // The button's box is in the panel's coordinates, so the touch is converted to them first.
    return cancelButton->getBoundingBox().contains(subMenuPanel->convertToNodeSpace(world));
}

void TrayPanel::close()
{
    // The tag changes at once although the slide takes 1 s; panelBusy covers the time between.
    subMenuPanel->setTag(kPanelOutTag);
    subMenuPanel->runAction(easeBackInOut(moveTo(kSlide, kPanelOut)));
}

void TrayPanel::resetItems(float scale)
{
    for (int k = 1; k <= 5; ++k)
        for (int j = 1; j <= 5; ++j) {
            // A scale action still running would overwrite the scale set next.
            subMenuItems[k][j]->stopAllActions();
            subMenuItems[k][j]->setScale(scale);
        }
}

} // namespace plum
