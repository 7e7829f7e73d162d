/*
 * Ends the room with two buttons that share one handler and are told apart by tag. create makes
 * them hidden, and parts must be filled before show or Share, which use its pointers. Menu leaves
 * for the level selection, while Share saves a picture and then opens the share sheet.
 */
#include "dressup/DressUpFinale.h"

#include "dressup/Pulse.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "phase/ParticleSetup.h"
#include "services/Navigation.h"
#include "services/PictureCapture.h"
#include "services/demoClass.h"

namespace plum {

using namespace engine;

Handle<DressUpFinale> DressUpFinale::create()
{
    auto finale = make<DressUpFinale>();
    // The handlers hold a plain pointer to the finale, whose child the menu is; a captured Handle
    // could keep the finale alive through its own menu.
    auto menuButton =
        MenuItemImage::create("Menu.png", "Menu.png", [f = finale.get()](Ref* s) { f->Finish_action(s); });
    auto shareButton =
        MenuItemImage::create("Share.png", "Share.png", [f = finale.get()](Ref* s) { f->Finish_action(s); });
    menuButton->setTag(1001);
    shareButton->setTag(1002);
    menuButton->setPosition(72, 960);
    shareButton->setPosition(178, 960);
    menuButton->setScale(designScale());
    shareButton->setScale(designScale());
    auto menu = Menu::createWithItems({menuButton, shareButton});
    menu->setVisible(false);
    finale->addChild(menu, 0);
    finale->finalMenu = menu.get();
    return finale;
}

void DressUpFinale::show()
{
    parts.particles->ShowParticle(true, {384, 512}, 0.1f);
    Audio::instance().playEffect("Other button.mp3");
    finalMenu->setVisible(true);
    // The beats last 1.3 s and 1.5 s with their rests, so the two buttons drift in and out of
    // step.
    finalMenu->getChildByTag(1001)->runAction(pulse(0.9f, 0.2f, 0.1f, 1.0f));
    finalMenu->getChildByTag(1002)->runAction(pulse(0.9f, 0.2f, 0.1f, 1.2f));
}

void DressUpFinale::Finish_action(Ref* sender)
{
    int tag = static_cast<Node*>(sender)->getTag();
    if (tag == 1001) {
        // This comes before the button sound, which it would otherwise cut off.
        Audio::instance().stopAllEffects();
        Audio::instance().playEffect("Other button.mp3");
        Navigation::fadeTo(Place::LevelSelect, 1.0f);
    } else if (tag == 1002 && shareLock == 0) {
        Share();
    }
}

void DressUpFinale::share_active(float) { shareLock = 0; }

// The particle layer and the panels stay hidden after the picture; the final buttons come
// back. A picture that could not be saved is not shared, and an earlier one stays whole.
void DressUpFinale::Share()
{
    // The timer frees the lock after 1 s whether or not the picture is saved, so a failed save can
    // be tried again.
    shareLock = 1;
    scheduleOnce(&DressUpFinale::share_active, 1.0f);
    Audio::instance().playEffect("Other button.mp3");
    parts.particles->setVisible(false);
    for (Node* node : parts.hiddenAtShare)
        node->setVisible(false);
    bool saved = capturePicture(*parts.layer, {finalMenu});
    // Shown before the result is checked, so a failure leaves the buttons usable too.
    finalMenu->setVisible(true);
    if (!saved)
        return;
    log("Image Captured Successfully");
    demoClass::Open_Share_Sheet();
}

} // namespace plum
