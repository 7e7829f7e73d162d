/*
 * Routes each finger's moves and release between the tool in hand and the wire pop-up, leaving the
 * other tools to the derived scene's moveTool and releaseTool. useWireTool must have been called
 * before the first touch end, because the hit size is read from wireTool_ with no null check.
 */
#include "cleaning/RepairScene.h"

#include "cleaning/ToolKit.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

namespace plum {

using namespace engine;

void RepairScene::onTouchesMoved(Touch* touch, Event*)
{
    touchLocation = toLayer(touch);
    if (dragInHand())
        hideChrome();
    moveTool();
    if (wire.anyHeld())
        hideChrome();
    wire.dragTests(touch->getLocation(), touchLocation);
}

void RepairScene::onTouchesEnded(Touch* touch, Event*)
{
    touchLocation = toLayer(touch);
    if (!popupOpen())
        showPanel();
    showArrows();
    hitArea->setScale(wireTool_->hitSize.x, wireTool_->hitSize.y);
    log("Vec2(POSX*%2.0f,POSY*%2.0f)", touchLocation.x, touchLocation.y);
    wire.letGo(touchLocation);
    releaseTool();
    // Runs after releaseTool, so that override can still ask the pop-up whether an end was held.
    wire.releaseEnds();
}

void RepairScene::random_spark(float) { wire.random_spark(); }

void RepairScene::dragWire()
{
    Sprite* icon = icons[wireTool_->task];
    // A flight home or a wiggle still running would pull the icon away from the finger.
    icon->stopAllActions();
    icon->setPosition(touchLocation + Vec2{0, 80});
    icon->setLocalZOrder(10);
    if (!icon->getBoundingBox().intersects(wireTool_->target))
        return;
    ToolKit::park(wireMarker);
    selectedTool = 0;
    wire.open();
    icon->runAction(moveTo(0.2f, wireTool_->home));
    ToolKit::showAndWiggle(icon, 0.2f);
}

void RepairScene::wireHome()
{
    Sprite* icon = icons[wireTool_->task];
    ToolKit::park(wireMarker);
    icon->setLocalZOrder(0);
    icon->runAction(moveTo(0.2f, wireTool_->home));
    ToolKit::showAndWiggle(icon, 0.2f);
}

} // namespace plum
