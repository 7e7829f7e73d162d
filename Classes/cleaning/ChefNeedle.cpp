/*
 * Turns a dragged needle into a sewing task: take raises the icon and sets the markers, move looks
 * for a marker under the icon and opens the pop-up, and release sends the icon home. The button
 * picked in move reaches buttonFinished through currentButton, which counts from 1 while the
 * arrays count from 0.
 */
#include "cleaning/ChefNeedle.h"

#include "cleaning/Phase1_chefCleaning.h"
#include "cleaning/ToolKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

// A button being closed up after its fourth stroke has no marker to meet: a second pop-up
// would read a fifth stroke and stay over the scene.
void ChefNeedle::move()
{
    if (s.sewing->sewingStage == 4)
        return;
    for (int i = 0; i < 2; ++i) {
        Sprite* marker = s.buttonMarkers[i];
        // A marker at scale 0 is passed over even if its collapsed box still touches the icon.
        if (!s.icons[2]->getBoundingBox().intersects(marker->getBoundingBox()) || marker->getScale() == 0)
            continue;
        currentButton = i + 1;
        ToolKit::park(marker);
        if (Setting1)
            Setting1->HideSettingPanel();
        Audio::instance().playEffect("STITCH THE BUTTON .mp3");
        ToolKit::hideBanner(s.hintBanners[2]);
        s.sewing->open();
        return;
    }
}

void ChefNeedle::buttonFinished()
{
    Sprite* button = s.brokenButtons[currentButton - 1];
    // The tag lets a button count once, so a buttonsSewn of 2 means both buttons and not one sewn
    // twice.
    if (button->getTag() == 0)
        ++buttonsSewn;
    button->setTag(1);
    if (buttonsSewn == 2) {
        s.taskDone[2] = true;
        s.particleLayers[1]->ShowParticle(false, s.board.noticeThumb->getPosition(), 1.2f);
    }
    ToolKit::retireMarker(s.buttonMarkers[currentButton - 1]);
    if (Setting1)
        Setting1->ShowSettingPanel();
    s.voice.stopIdle();
    s.voice.queueFace(0, "down_idle_happy");
    s.voice.idleIn(2.5f);
    s.voice.toolLineIn(0.8f);
    button->setTexture("Ph1_small-button.png");
    Vec2 at = button->getPosition() - Vec2{0, 2.0f * I5_Height};
    s.particleLayers[0]->ShowParticle(false, s.fromChef(s.chefBody, at), 1.0f);
}

void ChefNeedle::release()
{
    for (auto* marker : s.buttonMarkers)
        ToolKit::park(marker);
    s.icons[2]->runAction(moveTo(0.25f, Phase1_chefCleaning::kIconAt[2]));
    // The wait covers 0.24 s of the icon's 0.25 s flight, so the icon stays above the scene until
    // it is all but home; the zero-length fade then shows the reel at once.
    s.needleReel->runAction(sequence({delayTime(0.24f), callFunc([this] {
                                          s.icons[2]->setLocalZOrder(2);
                                          s.needleReel->setLocalZOrder(2);
                                      }),
                                      fadeTo(0, 255)}));
}

void ChefNeedle::take(Vec2 at)
{
    constexpr Vec2 kMarkerAt[2] = {{373, 439}, {412, 365}}; // the two broken buttons
    s.icons[2]->setPosition(at + Vec2{0, 60});
    s.icons[2]->setLocalZOrder(15);
    for (int i = 0; i < 2; ++i)
        ToolKit::placeMarker(s.buttonMarkers[i], kMarkerAt[i]);
}

} // namespace plum
