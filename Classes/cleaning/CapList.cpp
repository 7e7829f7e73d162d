/*
 * Runs the cap picker: a scrolled list whose taps send one shared flying sprite to the chef's head
 * while the matching cap on his skeleton is switched on. CapScroll must run first, then
 * buildPanelAndCaps once the chef exists, and only then open. Menu_Action1 filters the taps and
 * either takes the worn cap off or hands over to putOn, whose flight ends in Tool. Visibility of
 * the list is the shared state that the arrows, the sparkle and the landing consult.
 */
#include "cleaning/CapList.h"

#include "cleaning/ToolKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace plum {

using namespace engine;

namespace {
// Thumbnails are tested against this band of the layer, a little wider than the view. One
// outside it still takes its tap (menus ignore the view's clipping) and refuses it.
constexpr float kBandLow = 173, kBandHigh = 780;
const std::string kCap = "phase10_cap_";
} // namespace

void CapList::CapScroll(Layer* scene)
{
    scene_ = scene;
    auto view = ScrollView::create({150, 550});
    scene->addChild(view, 22);
    view->setPosition(640, 200);
    view->setContentSize({400, 920});
    view->setViewSize({150, 550});
    view->setVisible(false);
    capList = view.get();
    float y = 50;
    // Counting down from 8 puts cap 8 at the bottom, at y 50, and cap 1 at the top, at 50 + 7 x
    // 120 = 890.
    for (int n = 8; n >= 1; --n, y += 120) {
        std::string file = "phase10_CapThumb_" + std::to_string(n) + ".png";
        auto item = MenuItemImage::create(file, file, [this](Ref* sender) { Menu_Action1(sender); });
        item->setScale(0.6f);
        // Menu_Action1 gets the cap number back by subtracting 1000.
        item->setTag(1000 + n);
        auto menu = Menu::createWithItems({item});
        menu->setPosition(70, y);
        capList->getContainer()->addChild(menu);
        capThumbs[n] = item.get();
        // The position is worked out at each call, so the answer follows the scrolling. The limits
        // are the ones Menu_Action1 refuses by.
        keptClear.guard(*item, [this, thumb = item.get()] {
            float y = centreInLayer(thumb).y;
            return y <= kBandLow || y >= kBandHigh;
        });
    }
}

// dirtyCap and capSparkle are not set here, yet putOn uses both without a null test, so they must
// be set before a thumbnail can be tapped.
void CapList::buildPanelAndCaps(Layer* scene, SkeletonNode* chef)
{
    chef_ = chef;
    auto panel = Sprite::create("Ph1_cap_panel.png");
    panel->setPosition(695, 477);
    panel->setVisible(false);
    scene->addChild(panel, 1);
    capPanel = panel.get();
    auto next =
        MenuItemImage::create("Ph1_prev_prev_button.png", "Ph1_prev_prev_button.png", [this](Ref*) { next_Action(); });
    next->setTag(100003);
    next->setPosition(81, 2);
    auto prev =
        MenuItemImage::create("Ph1_next_prev_button.png", "Ph1_next_prev_button.png", [this](Ref*) { prev_Action(); });
    prev->setTag(100004);
    prev->setPosition(81, 650);
    // For the arrows opacity is also the state: they act only at exactly 255.
    prev->setOpacity(100);
    capNextArrow = next.get();
    capPrevArrow = prev.get();
    auto arrows = Menu::createWithItems({next, prev});
    arrows->setPosition(0, 0);
    capPanel->addChild(arrows, 1);
    for (int n = 1; n <= 8; ++n) {
        GxSkeletonSprite* cap = ToolKit::onFace(kCap + std::to_string(n) + ".png", chef, -10, 290);
        // The caps are hidden by scale, not by visibility. The skeleton's scaling is switched off
        // next so that the 0 and 1 set in this class hold.
        cap->setScale(0);
        cap->CanUpdateScaling(false);
        cap->CanUpdatePosition(false);
        cap->setTag(0);
        boneCaps[n] = cap;
    }
    auto fly = Sprite::create(kCap + "1.png");
    fly->setPosition(70, 890);
    fly->setScale(0);
    fly->setTag(0);
    chef->addChild(fly, 5);
    flyingCap = fly.get();
}

// Goes through world space, so the list's current scroll offset is included.
Vec2 CapList::centreInLayer(Node* item) const
{
    Size size = item->getContentSize();
    return scene_->convertToNodeSpace(item->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void CapList::open()
{
    // Dimmed but not 255, so the list cannot be paged back from page one.
    capPrevArrow->setOpacity(150);
    capNextArrow->setOpacity(255);
    capList->setVisible(true);
    capPanel->setVisible(true);
    capList->stopAllActions();
    float x = capList->getContentOffset().x;
    capList->setContentOffset({x, 0});
    // 550 - 920 = -370 shows the content from y 370 to 920, which holds caps 5 (y 410) to 1 (y
    // 890).
    capList->setContentOffsetInDuration({x, 550 - 920}, 0.01f);
}

// A flight or a sparkle already under way is not cancelled; both check the list's visibility when
// their time comes.
void CapList::panel_hide()
{
    capNextArrow->setOpacity(255);
    capPrevArrow->setOpacity(100);
    capPanel->setVisible(false);
    capList->setVisible(false);
}

// The arrows move the list by a page from wherever it is, beyond its scroll range if need be.
void CapList::next_Action()
{
    // `refused` is tested before it is called because calling an empty std::function throws.
    if ((refused && refused()) || !capList->isVisible() || capNextArrow->getOpacity() != 255)
        return;
    Audio::instance().playEffect("Other button.mp3");
    capPrevArrow->setOpacity(255);
    capNextArrow->setOpacity(100);
    // From -370 this leads to 245, which shows the content up to y 305: caps 8, 7 and 6 at 50, 170
    // and 290. prev_Action takes the same 615 off again.
    capList->setContentOffsetInDuration({0, capList->getContentOffset().y + 615}, 0.3f);
}

void CapList::prev_Action()
{
    if ((refused && refused()) || !capList->isVisible() || capPrevArrow->getOpacity() != 255)
        return;
    Audio::instance().playEffect("Other button.mp3");
    capNextArrow->setOpacity(255);
    capPrevArrow->setOpacity(100);
    capList->setContentOffsetInDuration({0, capList->getContentOffset().y - 615}, 0.3f);
}

void CapList::Menu_Action1(Ref* sender)
{
    auto* thumb = static_cast<MenuItemImage*>(sender);
    int n = thumb->getTag() - 1000;
    engine::log("%d", n);
    Vec2 p = centreInLayer(thumb);
    if (touchLock || (refused && refused()) || p.y <= kBandLow || p.y >= kBandHigh)
        return;
    // Held for 0.7 s, longer than the 0.5 s flight, so a second tap cannot redirect the shared
    // flying sprite in the air.
    touchLock = 1;
    capList->scheduleOnce(
        TimerKey("Touch_active"), [this](float) { touchLock = 0; }, 0.7f);
    Audio::instance().playEffect("tap button.mp3");
    thumb->runAction(sequence({scaleTo(0.2f, 1.0f), scaleTo(0.2f, 0.6f)}));
    // The cap comes off at once, without a flight, and the dirty one is not brought back.
    // Listeners are told with number 0.
    if (n == wornCap) {
        boneCaps[n]->setScale(0);
        wornCap = 0;
        if (onPutOn)
            onPutOn(0, p);
        return;
    }
    putOn(n, thumb, p);
}

void CapList::putOn(int n, MenuItemImage*, Vec2 p)
{
    // Tool reads this at the landing to know which cap to leave on.
    chosenCap = n;
    if (onPutOn)
        onPutOn(n, p);
    // Fires 0.1 s before the landing, and not at all if the list has been closed by then.
    capList->scheduleOnce(
        TimerKey("Particle"),
        [this](float) {
            if (!capList->isVisible())
                return;
            Audio::instance().playEffect("cap selection sparkle.mp3");
            capSparkle->resetSystem();
            capSparkle->setPosition(397, 846);
        },
        0.4f);
    // The flying sprite is a child of the chef, so the layer point has to be converted into his
    // space.
    flyingCap->setPosition(chef_->convertToNodeSpace(scene_->convertToWorldSpace(p)));
    flyingCap->setTexture(TextureCache::instance().load(kCap + std::to_string(n) + ".png"));
    dirtyCap->CanUpdateScaling(false);
    // The 0.5 s delays here and on the new cap equal the flight time, so the swap happens as the
    // flying copy arrives.
    dirtyCap->runAction(sequence({delayTime(0.5f), scaleTo(0, 0.0f)}));
    boneCaps[n]->runAction(sequence({delayTime(0.5f), scaleTo(0, 1.0f)}));
    flyingCap->runAction(
        sequence({spawn({moveTo(0.5f, {-10, 338}), scaleTo(0.5f, 1.0f)}), callFunc([this] { Tool(); })}));
    boneCaps[n]->CanUpdatePosition(true);
    // Set at the tap, not at the landing.
    wornCap = n;
}

// The landing tidies up only while the list is open: a tool picked during the flight leaves
// the flying copy over his head and the cap worn before in place.
void CapList::Tool()
{
    // Runs even if the list has been closed during the flight.
    if (onLanded)
        onLanded();
    if (!capList->isVisible())
        return;
    flyingCap->setScale(0);
    for (int n = 1; n <= 8; ++n)
        if (n != chosenCap)
            boneCaps[n]->setScale(0);
}

} // namespace plum
