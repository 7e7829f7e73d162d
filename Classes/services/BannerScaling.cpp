#include "services/BannerScaling.h"

#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

namespace plum {
namespace {

void relaxRunningScene()
{
    if (engine::Scene* running = engine::Director::instance().runningScene()) {
        running->stopAllActions(); // ends a squeeze still running on it
        running->setScaleY(1.0f);
    }
}

// Every scene is anchored at the centre of its top edge, so a vertical scale below 1 keeps
// the top in place.
void anchorAtTop(engine::Scene* scene) { scene->setAnchorPoint({0.5f, 1.0f}); }

void afterReplace(engine::Scene* incoming)
{
    anchorAtTop(incoming);
    relaxRunningScene();
    float ratio = engine::Settings::instance().getFloat("Scale_Ratio");
    if (incoming->getScaleY() != ratio)
        incoming->setScaleY(ratio);
}

void afterPushOrPop(engine::Scene* incoming)
{
    anchorAtTop(incoming);
    auto& settings = engine::Settings::instance();
    if (!settings.getBool("AdView"))
        return;
    relaxRunningScene();
    if (settings.getBool("isAdLoaded"))
        incoming->setScaleY(settings.getFloat("AdScaleRatio"));
}

} // namespace

void installBannerScaling()
{
    auto& director = engine::Director::instance();
    director.afterReplace = afterReplace;
    director.afterPushOrPop = afterPushOrPop;
}

} // namespace plum
