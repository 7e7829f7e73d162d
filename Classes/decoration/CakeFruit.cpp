/*
 * Keeps the fruit laid on the cake and moves one at a time with the finger. addFruit appends to a
 * store counted from 1, so selectedFruit can use 0 for an empty hand. A pick sets that number,
 * drags follow it, and dropFruit clears it whether the fruit stays or goes.
 */
#include "decoration/CakeFruit.h"

#include <fmt/printf.h>

#include "decoration/Phase5_cakeDecoration.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "phase/ParticleSetup.h"
#include "phase/SettingPanel.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr Vec2 kToppingPoints[12] = {{243, 505}, {304, 492}, {370, 485}, {439, 486}, {476, 490}, {510, 497},
                                     {543, 501}, {493, 519}, {439, 523}, {381, 526}, {315, 520}, {277, 514}};
constexpr int kLyingZ = 5, kDraggedZ = 100;
} // namespace

void CakeFruit::build()
{
    for (int p = 1; p <= 12; ++p) {
        toppingPoints[p] = kToppingPoints[p - 1];
        auto marker = Sprite::create("close.png");
        marker->setScale(designScale());
        marker->setPosition(toppingPoints[p]);
        marker->setOpacity(0); // seen by hit tests, not by the eye
        cake_.addChild(marker);
        // The layer holds the marker once it is added; this raw pointer is good for as long as the
        // marker remains its child.
        toppingMarker[p] = marker.get();
    }
}

// With all 49,999 slots used a fruit tap makes no fruit; its flag, sparkle and burst stay.
void CakeFruit::addFruit(int number)
{
    Audio::instance().playEffect("fruit sparkle.mp3");
    // Remainders 0 to 11 become points 1 to 12.
    int point = static_cast<int>(arc4random() % 12) + 1;
    cake_.fruitAdded = 1;
    // The last usable index is 49,999, because slot 0 stays empty; the increment below must not
    // pass it.
    if (fruitCount + 1 < kFruitSlots) {
        auto fruit = Sprite::create(fmt::sprintf("Ph5_fruit_%d.png", number));
        fruit->setScale(designScale());
        fruit->setPosition(toppingPoints[point]);
        cake_.addChild(fruit, kLyingZ);
        fruits[++fruitCount] = fruit.get();
    }
    Particle->ShowParticle(false, {393, 506}, 0);
}

void CakeFruit::layDown()
{
    for (int i = 1; i <= fruitCount; ++i)
        fruits[i]->setLocalZOrder(kLyingZ);
}

// Nothing new is picked while a fruit is carried, so a second finger cannot strand it.
void CakeFruit::pickFruit(Vec2 point)
{
    if (fruitCount == 0 || selectedFruit != 0 || cake_.tray.panel.subMenuPanel->getBoundingBox().contains(point))
        return;
    Rect cake = cake_.cakeSprite->getBoundingBox();
    // The search runs on after a hit, so where fruits overlap the one added last is selected.
    for (int i = 1; i <= fruitCount; ++i) {
        Rect box = fruits[i]->getBoundingBox();
        if (box.contains(point) && box.intersects(cake)) {
            selectedFruit = i;
            Audio::instance().playEffect("tap button.mp3");
        }
    }
}

void CakeFruit::dragFruit(Vec2 point)
{
    if (selectedFruit == 0)
        return;
    // The panel and arrows hidden here are shown again by CakePainting::release; dropFruit does
    // not do it.
    setting5->HideSettingPanel();
    cake_.backArrow->setVisible(false);
    cake_.nextArrow->setVisible(false);
    fruits[selectedFruit]->setLocalZOrder(kDraggedZ);
    fruits[selectedFruit]->setPosition(point.x, point.y + 100);
}

void CakeFruit::dropFruit()
{
    // Clearing selectedFruit also ends the loop, so fruits[0], which is null, is never touched.
    for (int p = 1; p <= 12 && selectedFruit != 0; ++p) {
        if (!fruits[selectedFruit]->getBoundingBox().intersects(toppingMarker[p]->getBoundingBox()))
            continue;
        fruits[selectedFruit]->setLocalZOrder(kLyingZ); // it stays where it was let go
        selectedFruit = 0;
        cake_.scheduleOnce(&Phase5_cakeDecoration::appriciation, 0.5f);
    }
    if (selectedFruit == 0)
        return;
    log("Delete item");
    // The fruit shrinks to nothing but keeps its slot: fruitCount does not go down.
    fruits[selectedFruit]->runAction(scaleTo(0.01f, 0));
    selectedFruit = 0;
    cake_.scheduleOnce(&Phase5_cakeDecoration::appriciation, 0.5f); // praise even for a removed fruit
}

} // namespace plum
