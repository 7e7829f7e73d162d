/*
 * Builds a menu of five items in which only the home button can be seen and used, and turns a tap
 * on it into a fade back to the level select. init() makes the items before it applies the two
 * global sound switches, because that step writes to the item pictures. Taps arrive through one
 * callback shared by the five items, which tells them apart by tag. The item members are plain
 * pointers to objects the menu keeps, so they are good only while the menu stands.
 */
#include "phase/SettingPanel.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "services/Globals.h"
#include "services/Navigation.h"
#include "services/demoClass.h"

namespace plum {

using namespace engine;

SettingPanel* Setting1 = nullptr;
SettingPanel* Setting2 = nullptr;
SettingPanel* Setting3 = nullptr;
SettingPanel* Setting4 = nullptr;
SettingPanel* setting5 = nullptr;
SettingPanel* Setting7 = nullptr;
SettingPanel* Setting9 = nullptr;
SettingPanel* Setting10 = nullptr;

namespace {
struct ItemSpec {
    int tag;
    const char* picture;
    Vec2 position;
};
// Gear, home, music, vocal, share; positions in the menu's space.
constexpr ItemSpec kItems[] = {
    {1000, "Setting.png", {199, 650}}, {1001, "Menu.png", {199, 685}},  {1002, "SoundON.png", {199, 650}},
    {1003, "VocalON.png", {199, 650}}, {1004, "Share.png", {199, 400}},
};
} // namespace

// Gives null when init() fails, so a caller has to test the handle before using the panel.
Handle<SettingPanel> SettingPanel::create()
{
    auto panel = make<SettingPanel>();
    return panel->init() ? panel : nullptr;
}

bool SettingPanel::init()
{
    if (!Layer::init())
        return false;
    demoClass::ZUQPromotion_HideMoreButton();
    demoClass::ZUQPromotion_ShowHomeScreenPopup(false);
    // The items must be made first: checksound() goes straight through musicItem and vocalItem,
    // which are null until then.
    create_SettingPanel();
    checksound();
    auto listener = TouchListener::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
    Director::instance().events().addListener(listener, this);
    return true;
}

MenuItemImage* SettingPanel::items(int index) const
{
    MenuItemImage* all[] = {gearItem, homeItem, musicItem, vocalItem, shareItem};
    return all[index];
}

void SettingPanel::create_SettingPanel()
{
    isRightAlignedPanel = 1;
    isVerticalPanel = 0;
    // The slots, kItems, the scales below and items() share one index order: 0 gear, 1 home, 2
    // music, 3 vocal, 4 share. A change to one has to be made in the others.
    MenuItemImage** slots[] = {&gearItem, &homeItem, &musicItem, &vocalItem, &shareItem};
    Handle<MenuItemImage> made[5];
    for (int i = 0; i < 5; ++i) {
        made[i] = MenuItemImage::create(kItems[i].picture, kItems[i].picture,
                                        [this](Ref* sender) { ActionOnSettingPanel(sender); });
        made[i]->setScale(designScale());
        made[i]->setTag(kItems[i].tag);
        made[i]->setPosition(kItems[i].position);
        *slots[i] = made[i].get();
    }
    auto menu = Menu::createWithItems({made[1], made[2], made[3], made[4], made[0]});
    menu->setPosition(0, 0);
    addChild(menu);
    panelMenu = menu.get();
    setItemPicture(musicItem, music == 1 ? "SoundON.png" : "SoundOFF.png");
    setItemPicture(vocalItem, SFX == 1 ? "VocalON.png" : "VocalOFF.png");
    DisabledPanel();
    // DisabledPanel() has just switched off home along with the rest, so it is turned back on
    // here.
    homeItem->setEnabled(true);
    panelOpen = 0;
    // Scale 0 keeps the four dormant items out of sight, replacing the designScale() set in the
    // loop above.
    float scales[] = {0, designScale(), 0, 0, 0};
    for (int i = 0; i < 5; ++i)
        items(i)->setScale(scales[i]);
    // Cleared before ReAlignPanel() reads it, which selects the offset of -150 instead of 500.
    isRightAlignedPanel = 0;
    ReAlignPanel();
}

void SettingPanel::setItemPicture(MenuItemImage* item, const char* file)
{
    item->setNormalImage(file);
    item->setSelectedImage(file);
}

// Only the value 1 counts as on. The switch changes the volume and not the playback, so a track
// already playing runs on in silence.
void SettingPanel::checksound()
{
    setItemPicture(musicItem, music == 1 ? "SoundON.png" : "SoundOFF.png");
    Audio::instance().setBackgroundMusicVolume(music == 1 ? 1.0f : 0.0f);
    setItemPicture(vocalItem, SFX == 1 ? "VocalON.png" : "VocalOFF.png");
    Audio::instance().setEffectsVolume(SFX == 1 ? 1.0f : 0.0f);
}

void SettingPanel::ReAlignPanel()
{
    // At a design scale of 1 the menu sits at (-150, 250), which puts the home item, at (199, 685)
    // in the menu, at (49, 935) on the panel.
    float x = isRightAlignedPanel ? 500.0f : -150.0f;
    panelMenu->setPosition(x * designScaleX(), 250 * designScaleY());
}

void SettingPanel::HideSettingPanel()
{
    for (int i = 0; i < 5; ++i)
        items(i)->setVisible(false);
}

void SettingPanel::ShowSettingPanel()
{
    for (int i = 0; i < 5; ++i)
        items(i)->setVisible(true);
}

void SettingPanel::DisabledPanel()
{
    // Starts at 1, so the gear keeps whatever state it has.
    for (int i = 1; i < 5; ++i)
        items(i)->setEnabled(false);
}

void SettingPanel::EnabledPanel()
{
    for (int i = 1; i < 5; ++i)
        items(i)->setEnabled(true);
}

void SettingPanel::ActionOnSettingPanel(Ref* sender)
{
    auto* item = dynamic_cast<MenuItem*>(sender);
    if (!item || item->getTag() != kHomeTag)
        return; // the dormant items never take a tap
    // Drops a scale action still running, so that two do not pull on the button's size at once.
    homeItem->stopAllActions();
    item->runAction(
        sequence({scaleTo(0.2f, 1.2f * designScaleX(), 1.2f * designScaleY()), scaleTo(0.2f, designScale())}));
    // Home is among the items switched off here, which keeps a second tap from starting another
    // fade.
    DisabledPanel();
    // The hook is optional, and calling an empty std::function would throw. It runs before the
    // fade is requested.
    if (beforeHome)
        beforeHome();
    Audio::instance().stopEffect(clickEffectId);
    clickEffectId = Audio::instance().playEffect("Other button.mp3");
    Navigation::fadeTo(Place::LevelSelect, 1.5f);
}

bool SettingPanel::onTouchesBegan(Touch* touch, Event*)
{
    touchLocation = convertToNodeSpace(touch->getLocation());
    return true;
}

void SettingPanel::onTouchesMoved(Touch* touch, Event*) { touchLocation = convertToNodeSpace(touch->getLocation()); }

void SettingPanel::onTouchesEnded(Touch* touch, Event*) { touchLocation = convertToNodeSpace(touch->getLocation()); }

} // namespace plum
