/*
 * Runs a four-stroke tracing puzzle in which sewingStage names the stroke to draw and each
 * stitch's tag holds its state: 0 idle, 1 started, 2 sewn. A touch start in the start square sets
 * 1; a move into the end square sets 2, shows the stitch and goes on to the next stage. The hint
 * hand is restarted for each new stroke and hidden once that stroke begins. Closing and finishing
 * both leave the clean-up to Reset_btn, one second later.
 */
#include "cleaning/SewingPopup.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr Vec2 kStitchAt[4] = {{350, 512}, {384, 550}, {420, 512}, {384, 475}};

Sprite* addPicture(Layer* layer, const std::string& file, Vec2 at, float scale, int z)
{
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    sprite->setScale(scale);
    layer->addChild(sprite, z);
    return sprite.get();
}
} // namespace

Handle<SewingPopup> SewingPopup::create() { return createInitialised<SewingPopup>(); }

bool SewingPopup::init()
{
    if (!Layer::init())
        return false;
    addPicture(this, "Ph1_black-transprant-bg.png", {384, 512}, 3, 1);
    addPicture(this, "Ph1_button_pop-up.png", {384, 512}, 1, 1);
    addPicture(this, "Ph1_button_use.png", {384, 512}, 1, 2);
    closeArea = addPicture(this, "fire.png", {704, 768}, 4, 2);
    closeArea->setVisible(false);
    for (int i = 0; i < 4; ++i) {
        stitches[i] = addPicture(this, "Ph1_Button_thered_" + std::to_string(i + 1) + ".png", kStitchAt[i], 1, 5);
        stitches[i]->setOpacity(0);
        stitches[i]->setTag(0);
    }
    hand = addPicture(this, "Ph1_hand.png", parkedPosition, 1, 50);
    hand->setOpacity(0);
    hand->setAnchorPoint({0.1f, 0.9f});
    setScale(0);
    return true;
}

// Corners come from the stitches: x of the left or right one, y of the top or bottom one.
Vec2 SewingPopup::corner(int stage, bool end) const
{
    float left = stitches[0]->getPositionX(), right = stitches[2]->getPositionX();
    float top = stitches[1]->getPositionY(), bottom = stitches[3]->getPositionY();
    const Vec2 corners[5] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}};
    // With the stitches as placed, stage 0 runs from (350, 475) to (350, 550) and stage 3 from
    // (420, 475) back to (350, 475). The stage must be 0 to 3: stage 4 with `end` set would read
    // past the five corners.
    return corners[stage + (end ? 1 : 0)];
}

void SewingPopup::open()
{
    runAction(scaleTo(0.5f, 1.0f));
    sewingOpen = 1;
    showButtonHandIndication();
}

void SewingPopup::showButtonHandIndication()
{
    if (sewingStage >= 4)
        return;
    Vec2 from = corner(sewingStage, false), to = corner(sewingStage, true);
    // Without this the loop for the previous stroke would go on moving the hand as well.
    hand->stopAllActions();
    hand->runAction(repeatForever(
        sequence({fadeTo(0, 255), place(from), delayTime(0.1f), moveTo(0.7f, to), delayTime(0.1f), fadeTo(0, 0)})));
}

bool SewingPopup::closeTaken(Vec2 point)
{
    if (!closeArea->getBoundingBox().contains(point))
        return false;
    Audio::instance().playEffect("Other button.mp3");
    runAction(scaleTo(0.5f, 0.0f));
    // The shrink takes 0.5 s, so the stitches are cleared out of sight. Until the reset runs,
    // sewingOpen keeps its value.
    scheduleOnce(&SewingPopup::Reset_btn, 1.0f);
    return true;
}

void SewingPopup::strokeStart(Vec2 point)
{
    if (sewingStage >= 4)
        return;
    Vec2 c = corner(sewingStage, false);
    // The square reaches 20 to each side of the corner: at stage 0 it covers x 330 to 370 and y
    // 455 to 495.
    if (!Rect(c.x - 20, c.y - 20, 40, 40).contains(point))
        return;
    stitches[sewingStage]->setTag(1);
    hand->stopAllActions();
    hand->setOpacity(0);
}

// The end square is not centred: it runs from 15 below and left of the corner to 25 above and right.
void SewingPopup::strokeMove(Vec2 point)
{
    if (sewingStage >= 4)
        return;
    Sprite* stitch = stitches[sewingStage];
    Vec2 c = corner(sewingStage, true);
    // Tag 1 proves the stroke began in its start square, so merely crossing the end square sews
    // nothing. At stage 0 the end square covers x 335 to 375 and y 535 to 575.
    if (stitch->getTag() != 1 || !Rect(c.x - 15, c.y - 15, 40, 40).contains(point))
        return;
    Audio::instance().playEffect("thread in button.mp3");
    stitch->setTag(2);
    stitch->setOpacity(255);
    if (sewingStage < 3) {
        ++sewingStage;
        showButtonHandIndication();
        if (onStroke)
            onStroke();
        return;
    }
    finishButton();
}

void SewingPopup::finishButton()
{
    // Stage 4 makes the stroke methods and the hand hint return early until the reset, as there is
    // no fifth stitch to index.
    sewingStage = 4;
    sewingOpen = 0;
    if (onButtonFinished)
        onButtonFinished();
    runAction(sequence({delayTime(0.5f), scaleTo(0.5f, 0.0f)}));
    scheduleOnce(&SewingPopup::Reset_btn, 1.0f);
}

void SewingPopup::abandonStroke()
{
    // Only the current stage's stitch can carry 1, so the first one found ends the search; sewn
    // stitches keep their 2.
    for (auto* stitch : stitches)
        if (stitch->getTag() == 1) {
            stitch->setTag(0);
            return;
        }
}

void SewingPopup::Reset_btn(float)
{
    sewingOpen = 0;
    hand->stopAllActions();
    sewingStage = 0;
    for (auto* stitch : stitches) {
        stitch->setTag(0);
        stitch->setOpacity(0);
    }
}

} // namespace plum
