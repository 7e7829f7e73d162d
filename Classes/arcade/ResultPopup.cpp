/*
 * Builds the result board and moves it between its parked place and the origin. Its position is
 * its state: no separate flag records whether it is shown. Showing and hiding run as timed
 * actions, so that state changes some time after the call.
 */
#include "arcade/ResultPopup.h"

#include "arcade/ArcadeValues.h"
#include "engine/actions/Actions.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

Handle<ResultPopup> ResultPopup::create()
{
    auto popup = make<ResultPopup>();
    popup->init();
    popup->setPosition(parkedPosition);
    popup->addPicture("Ph1_black-transprant-bg.png", {384, 512}, 3 * designScale(), 1);
    popup->addPicture("phase4_popup.png", {384, 512}, designScale(), 1);
    auto label = engine::Label::create("Level Failed", kLabelFont, 90, Color3B{255, 0, 0});
    label->setPosition(384, 600);
    label->setScale(designScale());
    popup->addChild(label, 5);
    popup->resultLabel = label.get();
    popup->replayButton = popup->addPicture("Setting_Replay.png", {300, 410}, 1.5f * designScale(), 5);
    popup->menuButton = popup->addPicture("Menu.png", {450, 410}, 1.5f * designScale(), 5);
    return popup;
}

Sprite* ResultPopup::addPicture(const char* file, Vec2 at, float scale, int z)
{
    auto picture = Sprite::create(file);
    picture->setPosition(at);
    picture->setScale(scale);
    addChild(picture, z);
    return picture.get();
}

// Only x is compared, so parkedPosition must have an x other than 0.
bool ResultPopup::isResultPopupShown() const { return getPositionX() == 0; }

void ResultPopup::showResultPopup(float delay)
{
    ActionList steps;
    if (delay > 0)
        steps.push_back(delayTime(delay));
    // Halved while still parked, so the board is already small in the first frame at the origin.
    steps.push_back(scaleTo(0, 0.5f));
    steps.push_back(place({0, 0}));
    steps.push_back(scaleTo(0.5f, 1.0f));
    runAction(sequence(steps));
}

void ResultPopup::hideResultPopup()
{
    // The move comes last, so the board counts as shown for 0.5 + 0.5 = 1 s after this call.
    runAction(sequence({delayTime(0.5f), scaleTo(0.5f, 0.5f), place(parkedPosition)}));
}

// The answer is the same while the board is parked, so a caller has to check isResultPopupShown as
// well.
bool ResultPopup::replayContains(Vec2 point) const { return replayButton->getBoundingBox().contains(point); }

bool ResultPopup::menuContains(Vec2 point) const { return menuButton->getBoundingBox().contains(point); }

} // namespace plum
