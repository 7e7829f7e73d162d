/*
 * Keeps the state of a three-gap wire puzzle in its nodes: an end's tag is 1 while held, and a
 * visible piece means its gap is closed. A touch goes from holdEnd through dragTests to join, and
 * a second after each join check looks whether all three are done. Touch ends call letGo for the
 * particle and the sound, and releaseEnds for the tags. build must run before anything else, since
 * the other methods use its nodes unchecked.
 */
#include "cleaning/WirePopup.h"

#include "cleaning/ToolKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
// Ends lie in pairs, 0 and 1 for piece 0, 2 and 3 for piece 1, 4 and 5 for piece 2. The k / 2
// lookups depend on this order.
constexpr Vec2 kEndAt[6] = {{268, 330}, {408, 328}, {263, 304}, {412, 280}, {261, 195}, {441, 207}};
constexpr Vec2 kPieceAt[3] = {{336, 318}, {338, 275}, {350, 201}};
constexpr int kOpeningTag = 7301; // the grow of the opening, stopped by a quick close

} // namespace

void WirePopup::build(Layer* scene, Sprite* popupDim, const WireSetup& setup)
{
    scene_ = scene;
    popupDim_ = popupDim;
    // Only the address is kept, so the setup must outlive the pop-up.
    setup_ = &setup;
    wirePopup = ToolKit::addSprite(scene, "wire_popup.png", {384, 512}, 103, 0);
    wireCloseButton = ToolKit::addSprite(wirePopup, "close-button.png", {680, 570}, 104, 1);
    brokenWire = ToolKit::addSprite(wirePopup, "phase3_brokenWire.png", {360, 300}, 103, 1);
    for (int i = 0; i < 3; ++i) {
        wirePieces[i] =
            ToolKit::addSprite(wirePopup, "phase3_wirepiece_" + std::to_string(i + 1) + ".png", kPieceAt[i], 0, 1);
        wirePieces[i]->setVisible(false);
    }
    for (int k = 0; k < 6; ++k) {
        wireEnds[k] = ToolKit::addSprite(wirePopup, "fire.png", kEndAt[k], 0, 3);
        // The ends stay invisible and serve as touch boxes over the drawn wire.
        wireEnds[k]->setVisible(false);
        wireEnds[k]->setTag(0);
    }
    wireDragParticle = ToolKit::addParticles(scene, "Blue_Wire.plist", parkedPosition, 1, 2000);
    wireSpark = ToolKit::addParticles(wirePopup, "Blue_Wire.plist", {289, 338}, 0.4f, 2000);
    wireJoinSparkle = ToolKit::addParticles(wirePopup, "Tool_Completion_Particle.plist", parkedPosition, 1, 2000);
    wireHand = ToolKit::addSprite(scene, "hand.png", parkedPosition, 200, 1);
    wireHand->setScale(designScaleX(), designScaleY());
}

void WirePopup::open()
{
    wireHand->stopAllActions();
    wireHand->setVisible(false);
    // The hand is hidden for its first 0.5 s, while it travels from wherever it was left to (440,
    // 480); the show below comes as it arrives.
    wireHand->runAction(repeatForever(sequence({moveTo(0.5f, {440, 480}), moveTo(0.5f, {360, 480})})));
    wireHand->runAction(sequence({delayTime(0.5f), show()}));
    open_ = true;
    for (const char* line : setup_->openLines)
        Audio::instance().playEffect(line);
    // A shrink left over from a close would otherwise pull the opening pop-up back to 0.
    wirePopup->stopAllActions();
    Action* grow = wirePopup->runAction(scaleTo(0.5f, 1.0f));
    grow->setTag(kOpeningTag);
    popupDim_->setScale(1.0f, 1.5f);
}

// A quick close first stops the grow, or the pop-up would go on growing over the scene.
bool WirePopup::closeTaken(Vec2 world)
{
    // The button is a child of wirePopup, so its box is in that node's space and the point is
    // converted first.
    if (!wireCloseButton->getBoundingBox().contains(inPopup(world)))
        return false;
    Audio::instance().playEffect(setup_->closeSound);
    popupDim_->setScale(0);
    wireHand->stopAllActions();
    wireHand->setVisible(false);
    if (setup_->parkHandAtClose)
        wireHand->setPosition(parkedPosition);
    Wire_Reset();
    open_ = false;
    if (onClosed)
        onClosed();
    wirePopup->stopAllActions();
    wirePopup->runAction(scaleTo(0.2f, 0.0f));
    return true;
}

bool WirePopup::holdEnd(Vec2 world, Vec2 scenePoint)
{
    Vec2 at = inPopup(world);
    for (int k = 0; k < 6; ++k) {
        // Ends are tried in index order, so where two boxes overlap the lower index with an open
        // gap is held.
        if (!wireEnds[k]->getBoundingBox().contains(at) || wirePieces[k / 2]->isVisible())
            continue;
        wireEnds[k]->setTag(1);
        stopShock();
        shockSoundId = Audio::instance().playEffect("shock.mp3", true);
        wireDragParticle->setPosition(scenePoint);
        wireDragParticle->resetSystem();
        // Setup counts ends from 1: a value of 3 means index 2.
        if (k + 1 == setup_->handParkingEnd) {
            wireHand->stopAllActions();
            wireHand->setPosition(parkedPosition);
        }
        return true;
    }
    return false;
}

bool WirePopup::anyHeld() const
{
    for (auto* end : wireEnds)
        if (end->getTag() == 1)
            return true;
    return false;
}

// With a finger on each end of a gap both ends are held: only a gap whose piece is still
// hidden can be joined, so it is never counted twice.
void WirePopup::dragTests(Vec2 world, Vec2 scenePoint)
{
    // One particle serves all fingers, so with two ends held it jumps to whichever finger moved
    // last.
    if (anyHeld())
        wireDragParticle->setPosition(scenePoint);
    Vec2 at = inPopup(world);
    // In the order: end 2 reached from end 1, end 1 from end 2, end 4 from end 3, ...
    for (int k = 0; k < 6; ++k) {
        // An even index pairs with the next and an odd one with the one before: 2 gives 3, and 3
        // gives 2.
        int reached = k % 2 == 0 ? k + 1 : k - 1;
        if (wireEnds[k]->getTag() == 1 && wireEnds[reached]->getBoundingBox().contains(at) &&
            !wirePieces[k / 2]->isVisible()) {
            join(k, reached);
            return;
        }
    }
}

void WirePopup::join(int started, int reached)
{
    ++wireJoined;
    wireDragParticle->setPosition(parkedPosition);
    stopShock();
    wireHand->stopAllActions();
    wireHand->setPosition(parkedPosition);
    if (onJoin)
        onJoin();
    wireJoinSparkle->setPosition(wireEnds[reached]->getPosition());
    wireJoinSparkle->resetSystem();
    Audio::instance().playEffect("stove selection sparkle.mp3");
    // The delay leaves the third piece in view for a second before the pop-up closes.
    wirePopup->scheduleOnce(
        TimerKey("check"), [this](float) { check(); }, 1.0f);
    // Tag 2 stops this end from counting as held. The visible piece is what closes the gap from
    // here on, for holding, joining and sparking alike.
    wireEnds[started]->setTag(2);
    wirePieces[started / 2]->setVisible(true);
}

void WirePopup::check()
{
    // Closing the pop-up within the second after a join sets the count to 0, so the late check
    // ends here.
    if (wireJoined != 3)
        return;
    // Cleared before the callback, so onComplete already finds isOpen false.
    open_ = false;
    if (onComplete)
        onComplete();
    // At 0.8 s the 0.3 s shrink is over, so the pieces are not seen vanishing.
    wirePopup->scheduleOnce(
        TimerKey("Wire_Reset"), [this](float) { Wire_Reset(); }, 0.8f);
    wirePopup->stopAllActions();
    wirePopup->runAction(scaleTo(0.3f, 0.0f));
    popupDim_->setScale(0);
}

void WirePopup::letGo(Vec2 scenePoint)
{
    wireDragParticle->stopSystem();
    // The particle is thrown far off along y: a release at y 400 sends it to 100000, one at y 300
    // to -100000.
    wireDragParticle->setPosition(scenePoint.x, scenePoint.y >= 365 ? 100000 : -100000);
    stopShock();
}

void WirePopup::releaseEnds()
{
    if (!anyHeld())
        return;
    // Tags do not record which finger holds an end, so one finger's release frees them all. Joined
    // gaps stay closed, as their pieces remain visible.
    for (auto* end : wireEnds)
        end->setTag(0);
}

void WirePopup::Wire_Reset()
{
    // The count must go back together with the pieces: a leftover 1 would complete the wire after
    // two new joins.
    wireJoined = 0;
    wireDragParticle->stopSystem();
    for (auto* piece : wirePieces)
        piece->setVisible(false);
    for (auto* end : wireEnds)
        end->setTag(0);
}

void WirePopup::random_spark()
{
    sparkIndex = static_cast<int>(arc4random() % 6) + 1;
    // A draw of 5 looks at piece 2 and would spark at kEndAt[4]. When the gap is already closed
    // this turn passes without a spark; no other end is drawn.
    if (wirePieces[(sparkIndex - 1) / 2]->isVisible())
        return;
    wireSpark->resetSystem();
    wireSpark->setPosition(kEndAt[sparkIndex - 1]);
}

// The shock loop is stopped before another starts, so no id is lost with its sound.
void WirePopup::stopShock()
{
    // An id of 0 means no loop is playing, so repeated calls do nothing.
    if (shockSoundId)
        Audio::instance().stopEffect(shockSoundId);
    shockSoundId = 0;
}

void WirePopup::stopSounds() { stopShock(); }

} // namespace plum
