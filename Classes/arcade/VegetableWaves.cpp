/*
 * Creates the flying items and decides what becomes of them. spawnWave picks the kinds, toss
 * launches each item and gives the sliceable ones a looping action that comes back to check
 * through the scene. check then leads to a cut, a lost heart or removal. The counters, hearts and
 * result board belong to the scene, which must outlive this object's use of them. Once isFailed is
 * set or the goal is reached, check removes the remaining items it tests instead of scoring them.
 */
#include "arcade/VegetableWaves.h"

#include <cstdio>
#include <string>

#include "arcade/Phase4_fruitCuttiing.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
// Also the picture number and the tag of a bomb; vegetables use 1 to 6.
constexpr int kBomb = 7;
constexpr int kGoal = 25;
// Divides a 32-bit random number down to the range 0 to 1.
constexpr float kTwoTo32 = 4294967296.0f;

// `pattern` must hold exactly one %d. The names used here are about 20 characters long, well
// within the buffer.
std::string picture(const char* pattern, int kind)
{
    char file[40];
    std::snprintf(file, sizeof file, pattern, kind);
    return file;
}
} // namespace

// One to five items: the count grows after the eighth item, a multiple of ten brings three or
// four, and a multiple of five adds a harmless decoy bomb first.
void VegetableWaves::spawnWave()
{
    scene.resultPopup->menuButton->setOpacity(255);
    log("Counter === %d", scene.spawnCounter);
    // The counter is read once per wave, before the wave's own items are added, so multiples can
    // be jumped over. At 5 a decoy and one item bring it to 7, then 8, 9 and, with two items, 11:
    // 10 is never seen. It goes on to 13 and 15, where a decoy and two items make 18, then 20,
    // where a decoy and three or four items make 24 or 25.
    unsigned n = scene.spawnCounter > 8 ? 2 : 1;
    if (scene.spawnCounter > 0 && scene.spawnCounter % 10 == 0)
        n = 3 + arc4random() % 2;
    if (scene.spawnCounter > 0 && scene.spawnCounter % 5 == 0) {
        ++scene.spawnCounter;
        toss(kBomb, 750, 301, false);
    }
    for (unsigned i = 0; i < n; ++i) {
        ++scene.spawnCounter;
        // One item in six is a bomb; otherwise a second draw picks a vegetable from 1 to 6 evenly.
        int kind = arc4random() % 6 == 3 ? kBomb : static_cast<int>(arc4random() % 6 + 1);
        toss(kind, 850, 201, true);
    }
}

// Up from below the screen on one hop to a new x, spinning, back below in 2 to 4 s.
void VegetableWaves::toss(int kind, unsigned lowestJump, unsigned jumpRange, bool sliceable)
{
    auto item = Sprite::create(picture("Ph4_veg_%d_main.png", kind));
    item->setScale(0.7f * designScale());
    item->setTag(kind);
    // 50 to 718 in design units.
    float x0 = static_cast<float>(50 + arc4random() % 669) * designScaleX();
    item->setPosition(x0, -200 * designScaleY());
    scene.addChild(item, 50);
    float x1 = static_cast<float>(50 + arc4random() % 669) * designScaleX();
    // Between 2 and 4 s. The hop height below is 850 to 1050 for normal items and 750 to 1050 for
    // decoys, and the spin is between -300 and 300 degrees.
    float d = 2 + 2 * static_cast<float>(arc4random()) / kTwoTo32;
    float h = static_cast<float>(lowestJump + arc4random() % jumpRange) * designScaleY();
    float turn = static_cast<float>(arc4random()) * 600 / kTwoTo32 - 300;
    // The hop ends at -205, just under the start at -200. check counts a vegetable as lost only
    // below -200, so one that has just been launched costs no heart while one that has fallen back
    // does.
    item->runAction(spawn({jumpTo(d, {x1, -205 * designScaleY()}, h, 1), rotateBy(d, turn)}));
    // Without the looping test a decoy can be neither cut nor missed.
    if (!sliceable)
        return;
    // The raw pointer is good for as long as the action runs, because the action belongs to the
    // item itself.
    Sprite* self = item.get();
    auto* owner = &scene;
    item->runAction(
        repeatForever(sequence({delayTime(0), callFunc([owner, self] { owner->collectionChecking(self); })})));
}

void VegetableWaves::check(Sprite* item)
{
    if (scene.cutCount > kGoal - 1 || scene.isFailed) { // the level has ended: it vanishes uncut
        item->stopAllActions();
        item->removeFromParent();
        return;
    }
    // The swipe is tested first, so a cut wins over a fall. A bomb that falls back whole costs
    // nothing.
    if (scene.swipedThrough(item->getPosition()))
        item->getTag() == kBomb ? cutBomb(item) : cutVegetable(item);
    else if (item->getPositionY() < -200 * designScaleY() && item->getTag() != kBomb)
        loseHeart(item);
}

void VegetableWaves::cutBomb(Sprite* bomb)
{
    scene.resultPopup->replayButton->setOpacity(255);
    Audio::instance().playEffect("Cutting.mp3");
    Audio::instance().playEffect("AW THAT'S A BOMB .mp3");
    log("Booooooooommmmmmmmmm");
    // The other sliceable items vanish at their next test. This bomb does not, because stopping
    // its actions below also ends its own test.
    scene.isFailed = true;
    bomb->stopAllActions(); // it hangs where it was hit for the rest of the scene
    scene.panel()->HideSettingPanel();
    // The whole scene shakes for 1.5 s.
    scene.runAction(
        sequence({scaleTo(0.2f, 1.05f), delayTime(0.2f),
                  repeat(sequence({moveBy(0.05f, {-10, -10}), moveBy(0.05f, {10, 10})}), 9), scaleTo(0.2f, 1.0f)}));
    scene.unschedule(&ArcadeScene::fruitsDroppingEffect);
    // The shake takes 0.2 + 0.2 + 9 x 0.1 + 0.2 = 1.5 s, so the scene is back in place and at full
    // size before the board opens.
    scene.scheduleOnce(&Phase4_fruitCuttiing::openLevelFailedPopup, 2.0f);
}

void VegetableWaves::cutVegetable(Sprite* vegetable)
{
    ++scene.cutCount;
    scene.progressBar->advanceProgress(scene.cutCount);
    // The test is for equality and check stops scoring at 25, so the completion runs once per
    // game. The winning cut gets no praise line.
    if (scene.cutCount == kGoal) {
        scene.resultPopup->replayButton->setOpacity(255);
        log("level Complated");
        scene.completionEffects();
    } else if (!scene.praiseLock) {
        scene.praiseLock = 1;
        scene.scheduleOnce(&Phase4_fruitCuttiing::sound_eanble, 3.0f);
        scene.appreciationVocal();
    }
    Audio::instance().playEffect("Cutting.mp3");
    vegetable->stopAllActions();
    log("Cut veg = %d", vegetable->getTag());
    // Position, tag and rotation are read before the sprite is removed. The rotation loses its
    // fraction: 37.8 becomes 37.
    cutEffect(vegetable->getPosition(), vegetable->getTag(),
              static_cast<float>(static_cast<int>(vegetable->getRotation())));
    vegetable->removeFromParent();
}

void VegetableWaves::loseHeart(Sprite* vegetable)
{
    log("descres life");
    vegetable->stopAllActions();
    vegetable->removeFromParent();
    // `lives` is still the old value here: the first miss takes heart 3, and the count drops to 2
    // afterwards. The third miss takes heart 1 and sets isFailed, which keeps check from coming
    // back here with an index of 0.
    scene.hearts[scene.lives]->runAction(
        sequence({rotateBy(0.1f, -15), rotateBy(0.1f, 15), rotateBy(0.1f, -15), rotateBy(0.1f, 15), fadeTo(0, 0)}));
    Audio::instance().playEffect("heart.mp3");
    if (--scene.lives > 0)
        return;
    scene.resultPopup->replayButton->setOpacity(255);
    log("level Failed");
    scene.isFailed = true;
    scene.panel()->HideSettingPanel();
    scene.unschedule(&ArcadeScene::fruitsDroppingEffect);
    scene.scheduleOnce(&Phase4_fruitCuttiing::openLevelFailedPopup, 1.0f);
}

// Juice, and the two halves hop apart and drop below the screen, where they stay unseen.
void VegetableWaves::cutEffect(Vec2 at, int kind, float rotation)
{
    auto juice = ParticleSystem::create("fruitCutting.plist");
    juice->setPosition(at);
    juice->setScale(designScale());
    scene.addChild(juice, 200);
    // The left half is part 1 and the right half part 2. Cut at x 384, they start at 374 and 394,
    // hop to 334 and 434 and fall to 234 and 534, in design units.
    for (int side : {-1, 1}) {
        auto half = Sprite::create(picture(side < 0 ? "Ph4_veg_%d_part_1.png" : "Ph4_veg_%d_part_2.png", kind));
        half->setScale(0.7f * designScale());
        half->setRotation(rotation);
        half->setPosition(at.x + side * 10 * designScaleX(), at.y);
        scene.addChild(half, 50);
        // The hop and the fall are over after 0.32 + 0.9 = 1.22 s, but the group lasts as long as
        // its 2 s spin, so the half is hidden only then.
        half->runAction(sequence({
            spawn({jumpTo(0.33f, {at.x + side * 50 * designScaleX(), at.y}, 50 * designScaleY(), 1),
                   rotateBy(2.0f, side * 200.0f),
                   sequence(
                       {delayTime(0.32f), moveTo(0.9f, {at.x + side * 150 * designScaleX(), -200 * designScaleY()})})}),
            hide(),
        }));
    }
}

} // namespace plum
