/*
 * Puts two arrows into the scene and keeps the paging state in their opacity: 255 may turn, 100
 * may not. A tap reaches the scene's callback, which calls turn with the list on show. build has
 * to run before the other methods, since they use the arrow pointers unchecked.
 */
#include "dressup/WardrobePager.h"

#include "engine/audio/Audio.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

void WardrobePager::build(Layer* scene, std::function<void(Ref*)> next, std::function<void(Ref*)> prev)
{
    auto down = MenuItemImage::create("Ph1_prev_prev_button.png", "Ph1_prev_prev_button.png", std::move(next));
    auto up = MenuItemImage::create("next.prvs-button.png", "next.prvs-button.png", std::move(prev));
    int tag = 100001;
    for (auto* item : {down.get(), up.get()}) {
        item->setTag(tag++);
        item->setScale(designScaleX(), designScaleY());
    }
    down->setPosition(706 * designScaleX(), 140 * designScaleY());
    up->setPosition(706 * designScaleX(), 815 * designScaleY());
    scene->addChild(Menu::createWithItems({down}), 100);
    scene->addChild(Menu::createWithItems({up}), 100);
    pageNextArrow = down.get();
    pagePrevArrow = up.get();
}

void WardrobePager::setPageArrows(bool firstPage)
{
    pageNextArrow->setOpacity(firstPage ? 255 : 100);
    pagePrevArrow->setOpacity(firstPage ? 100 : 255);
}

void WardrobePager::turn(WardrobeList* shown, int direction)
{
    MenuItemImage* arrow = direction > 0 ? pageNextArrow : pagePrevArrow;
    if (!shown || arrow->getOpacity() != 255)
        return;
    Audio::instance().playEffect("Other button.mp3");
    // Swaps the lit arrow: after +1 the argument is false, next drops to 100 and prev rises to
    // 255, so a second +1 returns above.
    setPageArrows(direction < 0);
    shown->turnPage(direction);
}

void WardrobePager::hide()
{
    pagePrevArrow->setVisible(false);
    pageNextArrow->setVisible(false);
}

} // namespace plum
