#pragma once
// The overlay menu every phase carries. Of its five items only the home item is shown and
// works: it takes the player back to the level select after its phase's own clean-up. The
// gear, music, vocal and share items are built dormant (scale 0, and disabled but the gear).
#include <functional>

#include "engine/input/Menu.h"

namespace plum {

class SettingPanel : public engine::Layer {
public:
    static engine::Handle<SettingPanel> create();
    bool init() override;

    void create_SettingPanel();
    // Item pictures and volumes from the two sound switches.
    void checksound();
    void ReAlignPanel();
    void HideSettingPanel();
    void ShowSettingPanel();
    void DisabledPanel();
    void EnabledPanel();
    void ActionOnSettingPanel(engine::Ref* sender);
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    // What the panel's own phase tidies before the home item leaves it.
    std::function<void()> beforeHome;

    int isVerticalPanel = 0;
    int isRightAlignedPanel = 0;
    unsigned clickEffectId = 0;
    int panelOpen = 0;
    engine::Vec2 touchLocation;
    engine::MenuItemImage* gearItem = nullptr;
    engine::MenuItemImage* homeItem = nullptr;
    engine::MenuItemImage* musicItem = nullptr;
    engine::MenuItemImage* vocalItem = nullptr;
    engine::MenuItemImage* shareItem = nullptr;
    engine::Menu* panelMenu = nullptr;

    static constexpr int kHomeTag = 1001;

private:
    engine::MenuItemImage* items(int index) const;
    void setItemPicture(engine::MenuItemImage* item, const char* file);
};

// Each phase's panel, valid only while that phase runs.
extern SettingPanel* Setting1;
extern SettingPanel* Setting2;
extern SettingPanel* Setting3;
extern SettingPanel* Setting4;
extern SettingPanel* setting5;
extern SettingPanel* Setting7;
extern SettingPanel* Setting9;
extern SettingPanel* Setting10;

} // namespace plum
