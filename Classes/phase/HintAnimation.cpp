/*
 * Shows a blinking hand at a given point of its layer. init parks the hand and the ring far away
 * at opacity 0; the BlinkHint calls bring in the hand, and HideHint sends it off again. The
 * blinking repeats without end, so each of them stops the hand's actions first.
 */
#include "phase/HintAnimation.h"

#include "engine/actions/Actions.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

HintAnimation* Hint = nullptr;
HintAnimation* Hint1 = nullptr;

namespace {
constexpr Vec2 kOutOfSight{1000000, 1000000};
constexpr Vec2 kHidden{10000, 100000};

Sprite* addParked(Layer& layer, const char* file)
{
    auto sprite = Sprite::create(file);
    sprite->setScale(designScale());
    sprite->setPosition(kOutOfSight);
    sprite->setOpacity(0);
    layer.addChild(sprite);
    return sprite.get();
}
} // namespace

Handle<HintAnimation> HintAnimation::create()
{
    auto layer = make<HintAnimation>();
    return layer->init() ? layer : nullptr;
}

bool HintAnimation::init()
{
    if (!Layer::init())
        return false;
    setTouchEnabled(true);
    hintHand = addParked(*this, "Indication_Hand.png");
    hintRing = addParked(*this, "RoundIndication.png");
    return true;
}

void HintAnimation::HideHint()
{
    // Without this the endless cycle would fade the hand in again after the opacity is set to 0.
    hintHand->stopAllActions();
    hintHand->setPosition(kHidden);
    hintHand->setOpacity(0);
}

void HintAnimation::startBlinking(Vec2 position)
{
    // handRotation is read here, so it must be set before BlinkHint is called.
    hintHand->setRotation(static_cast<float>(handRotation));
    hintHand->setVisible(true);
    hintHand->setPosition(position);
    // 1.5 s a cycle: fade in, hold, fade out, rest.
    hintHand->runAction(repeatForever(sequence({fadeIn(0.5f), delayTime(0.5f), fadeOut(0.3f), delayTime(0.2f)})));
}

void HintAnimation::BlinkHint(Vec2 position)
{
    hintHand->stopAllActions();
    startBlinking(position);
}

void HintAnimation::BlinkHint(Vec2 position, float delay)
{
    hintHand->setScale(0);
    hintHand->stopAllActions();
    // The blinking starts at once but unseen at scale 0. With a delay of 2 s and a cycle of 1.5 s,
    // the hand appears 0.5 s into the second cycle, just as its hold begins.
    hintHand->runAction(sequence({delayTime(delay), scaleTo(0, designScaleX(), designScaleY())}));
    startBlinking(position);
}

} // namespace plum
