#include "arcade/FruitCatch.h"

#include <cstdio>

#include "arcade/Phase2_fruitsColllection.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr int kBomb = 1;
constexpr int kGoal = 20;
constexpr float kTwoTo32 = 4294967296.0f;
} // namespace

// The basket hangs on the chef's Basket bone: its back, its front (caught items lie between
// them) and its shadow, which follows the bone's scale alone.
void FruitCatch::addBasket()
{
    scene.downBasket = addBasketPart("Down_Basket.png", -10);
    scene.upBasket = addBasketPart("Up_Basket.png", -10);
    scene.basketShadow = addBasketPart("shadow.png", -200);
    scene.basketShadow->CanUpdatePosition(false);
    scene.downBasket->setTag(0);
    scene.upBasket->setTag(0);
}

GxSkeletonSprite* FruitCatch::addBasketPart(const char* file, float offsetY)
{
    auto part = GxSkeletonSprite::create(file, scene.chefSkeleton);
    if (!part) { // the picture is missing (already reported): a blank keeps the catch count
        part = make<GxSkeletonSprite>();
        part->skeletonNode = scene.chefSkeleton;
        part->scheduleUpdate();
        scene.chefSkeleton->addChild(part, 0);
    }
    part->AttachBone("Basket", -10, offsetY);
    part->setScale(1.0f);
    part->CanUpdateRotation(false);
    return part.get();
}

// One item a second: a bomb one time in three, else one of ten fruits, somewhere above the
// screen, falling straight down in 2 to 6 s.
void FruitCatch::spawn()
{
    unsigned r = arc4random() % 6 + 1;
    int kind = (r == 2 || r == 4) ? kBomb : static_cast<int>(arc4random() % 10 + 2);
    char file[32];
    std::snprintf(file, sizeof file, "Ph2_fruit_%d.png", kind);
    auto item = Sprite::create(file);
    item->setScale(designScale());
    item->setTag(kind);
    float x = static_cast<float>(arc4random() % 669 + 50) * designScaleX();
    item->setPosition(x, 1300 * designScaleY());
    scene.addChild(item, 50);
    float d = 2 + static_cast<float>(arc4random()) * 4 / 4294967295.0f;
    item->runAction(moveTo(d, {x, -200 * designScaleY()}));
    Sprite* self = item.get();
    auto* owner = &scene;
    item->runAction(repeat(sequence({delayTime(0.05f), callFunc([owner, self] { owner->collectionChecking(self); })}),
                           4294967295u));
}

void FruitCatch::check(Sprite* item)
{
    log("Lucky.......");
    int count = scene.downBasket->getTag();
    if (scene.isResultPopupShown() || count == kGoal) {
        item->stopAllActions();
        item->removeFromParent();
        return;
    }
    // The basket's mouth: 30 wide and 50 high around the chef's x, whatever the pictures.
    Rect mouth{scene.chefSkeleton->getPositionX() - 15 * designScaleX(), 330 * designScaleY(), 30 * designScaleX(),
               50 * designScaleY()};
    bool caught = mouth.intersects(item->getBoundingBox()) && item->getPositionY() > 350 * designScaleY() &&
                  count <= kGoal - 1 && !scene.isFailed;
    if (caught && item->getTag() == kBomb)
        catchBomb(item);
    else if (caught)
        catchFruit(item);
    else if (item->getPositionY() < -150 * designScaleY()) {
        item->stopAllActions();
        item->removeFromParent();
    }
}

void FruitCatch::catchBomb(Sprite* bomb)
{
    scene.isFailed = true;
    log("levelFailed");
    scene.downBasket->removeAllChildren();
    bomb->stopAllActions();
    dropIntoBasket(bomb, 1.0f);
    scene.chefSkeleton->clearTracks();
    scene.chefSkeleton->addAnimation(1, "Remove_Basket_Bomb_Step_2", false);
    scene.chefSkeleton->addAnimation(2, "Remove_Basket_Bomb_Step_3", false);
    scene.unschedule(&ArcadeScene::fruitsDroppingEffect);
    Audio::instance().playEffect("bomb blast.mp3");
    Audio::instance().playEffect("5. BOMB COLLECT .mp3");
    if (!scene.praiseLock)
        Audio::instance().playEffect("BETTER LUCK NEXT TIME .mp3");
    scene.resultPopup->resultLabel->setString("Level Failed");
    scene.panel()->HideSettingPanel();
    scene.resultPopup->showResultPopup(3.0f);
    scene.scheduleOnce(&Phase2_fruitsColllection::wakwup, 2.0f);
    scene.scheduleOnce(&Phase2_fruitsColllection::levelfailed, 3.0f);
}

void FruitCatch::catchFruit(Sprite* fruit)
{
    // A burst on the basket that travels with the chef.
    auto burst = ParticleSystem::create("Tool_Completion_Particle.plist");
    burst->setPosition(10, 180);
    burst->setScale(0.6f);
    scene.chefSkeleton->addChild(burst, 20);
    fruit->stopAllActions();
    Audio::instance().playEffect("1. FRUIT COLLECT.mp3");
    Audio::instance().playEffect("fruit pick to basket.mp3");
    if (!scene.praiseLock) {
        scene.praiseLock = 1;
        scene.scheduleOnce(&Phase2_fruitsColllection::Rand_sound_enable, 2.5f);
        scene.Appreciation_Vocal();
    }
    dropIntoBasket(fruit, 0.5f);
    int count = scene.downBasket->getTag() + 1;
    scene.downBasket->setTag(count);
    scene.progressBar->advanceProgress(count);
    if (count == kGoal)
        scene.completionEffects();
}

// The item lies between the back and the front of the basket, somewhere on its floor.
void FruitCatch::dropIntoBasket(Sprite* item, float scale)
{
    Handle<Node> keep{item};
    item->removeFromParent(false);
    float x = 60 + static_cast<float>(arc4random()) * 80 / kTwoTo32;
    float y = 10 + static_cast<float>(arc4random()) * 20 / kTwoTo32;
    item->setPosition(x, y);
    item->setAnchorPoint({0.5f, 0});
    item->setScale(scale);
    scene.downBasket->addChild(keep);
}

} // namespace plum
