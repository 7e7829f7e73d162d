/*
 * Covers the running scene with a shrinking iris, swaps the visible scene at the smallest point,
 * opens the iris again and then calls finish. A refused create returns null, and onEnter starts
 * the whole run as one action sequence on the iris sprite.
 */
#include "services/TransitionRoundFade.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace plum {

engine::Handle<TransitionRoundFade> TransitionRoundFade::create(float duration, engine::Handle<engine::Scene> incoming)
{
    return create(duration, incoming, engine::kBlack);
}

engine::Handle<TransitionRoundFade> TransitionRoundFade::create(float duration, engine::Handle<engine::Scene> incoming,
                                                                engine::Color3B colour)
{
    auto fade = engine::make<TransitionRoundFade>();
    if (!fade->initWithDuration(duration, incoming, colour)) {
        engine::logError("scene change refused: no new scene to fade to");
        return nullptr;
    }
    return fade;
}

bool TransitionRoundFade::initWithDuration(float duration, engine::Handle<engine::Scene> incoming,
                                           engine::Color3B colour)
{
    // The base decides whether the change is possible; its refusal becomes create's null.
    if (!TransitionScene::initWithDuration(duration, incoming))
        return false;
    colour_ = {colour.r, colour.g, colour.b, 0};
    return true;
}

void TransitionRoundFade::onEnter()
{
    TransitionScene::onEnter();
    auto iris = engine::Sprite::create("GxTransitionRoundFade.png");
    iris->setPosition(384, 512);
    iris->setScale(17.0f);
    // The new scene stays hidden until the swap, which comes after 0.5 s when the duration is 1 s.
    in_->setVisible(false);
    addChild(iris, 2, kPictureTag);
    float half = duration_ / 2;
    iris->runAction(engine::sequence({
        engine::scaleTo(half, 1.0f),
        engine::callFunc([this] {
            in_->setVisible(true);
            out_->setVisible(false);
        }),
        engine::scaleTo(half, 17.0f),
        engine::callFunc([this] { finish(); }),
    }));
}

void TransitionRoundFade::onExit()
{
    TransitionScene::onExit();
    // Looked up by tag, so an iris that is already gone is no error.
    if (auto* iris = getChildByTag(kPictureTag))
        removeChild(iris, false);
}

} // namespace plum
