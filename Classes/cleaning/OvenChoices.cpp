/*
 * Builds the choice panel and turns each accepted tap into a short timed sequence on the scene's
 * scheduler. A pick locks out further picks, sends a picture flying and leaves its number in
 * pendingChoice; half a second later a change_action timer reads that number and changes the oven.
 * Models and patterns share the lock and the number, so only one change is under way at a time.
 * Praise has a longer lock of its own.
 */
#include "cleaning/OvenChoices.h"

#include "cleaning/ToolKit.h"
#include "cleaning/phase7.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
// "VERY BEAUTIFUL .mp3" is in the list twice, so it comes twice as often.
const char* const kChoiceLines[] = {"VERY NICE .mp3", "SUPERB .mp3",         "VERY BEAUTIFUL .mp3",
                                    "NICE 1 .mp3",    "VERY BEAUTIFUL .mp3", "GOOD 1.mp3"};

void play(const char* file) { Audio::instance().playEffect(file); }

Handle<FiniteAction> bounce() { return sequence({scaleTo(0.2f, 1.1f * designScale()), scaleTo(0.2f, designScale())}); }

// The picture flies onto the oven growing to full size, then waits again, unseen, where its
// button stands now.
void fly(Sprite* picture, Node* button)
{
    Vec2 home = button->getPosition();
    picture->runAction(
        sequence({spawn({moveTo(0.5f, {434, 396}), scaleTo(0.5f, designScale())}), place(home), scaleTo(0, 0.0f)}));
}
constexpr std::array<float, 5> kButtonX{708, 708, 708, 708, 708};
} // namespace

void OvenChoices::build()
{
    Sprite* right = ToolKit::addSprite(&s, "phase3_right_panel.png", {ChoicePanel::kParkedX, 506}, 0);
    right->setScale(designScaleX(), designScaleY());
    s.panel.setPanel(right);
    for (int set = 0; set < 2; ++set) {
        std::array<Node*, 5> column{};
        for (int n = 1; n <= 5; ++n) {
            std::string file = (set == 0 ? "phase7_Oventhumb" : "phase7_patternthumb") + std::to_string(n) + ".png";
            // Both columns use the tags 1001 to 1005, so the tag alone does not tell a model from
            // a pattern; the set captured here picks the handler that does.
            auto item = MenuItemImage::create(
                file, file, [this, set](Ref* sender) { set == 0 ? s.Menu_Action1(sender) : s.Menu_Action2(sender); });
            item->setTag(1000 + n);
            auto menu = Menu::createWithItems({item});
            menu->setPosition(ChoicePanel::kParkedX, ChoicePanel::kChoiceY[n]);
            s.addChild(menu, 0);
            column[n - 1] = menu.get();
            (set == 0 ? s.ovenModelButtons : s.patternButtons)[n] = item.get();
            (set == 0 ? s.ovenModelMenus : s.patternMenus)[n] = menu.get();
        }
        s.panel.addSet(column, kButtonX);
    }
    for (int n = 1; n <= 5; ++n) {
        // Pattern button n was built at the same parked place as model button n, so one position
        // serves both hidden pictures.
        Vec2 at = s.ovenModelMenus[n]->getPosition();
        s.ovenModelPictures[n] = ToolKit::addSprite(&s, "phase7_Ovenobejct" + std::to_string(n) + ".png", at, 0, 0);
        s.patternPictures[n] = ToolKit::addSprite(&s, "phase7_pattern" + std::to_string(n) + ".png", at, 0, 0);
    }
    s.patternOverlay = ToolKit::addSprite(&s, "phase7_pattern1.png", {435, 399}, 0);
    s.patternOverlay->setVisible(false);
}

// Runs one of this object's methods once, keyed by that method on the scene's scheduler. The
// callback holds a bare this, so the object must live as long as the scene's timers.
void OvenChoices::once(void (OvenChoices::*timer)(float), float delay)
{
    s.scheduleOnce(
        TimerKey::of(timer), [this, timer](float dt) { (this->*timer)(dt); }, delay);
}

void OvenChoices::praiseMoment(float delay)
{
    // The lock lasts 3 s from the first praise: a second pick 1.2 s later still changes the oven
    // but gets no spoken line.
    if (praiseLock)
        return;
    praiseLock = 1;
    once(&OvenChoices::Appreciation_vocal, delay);
    once(&OvenChoices::sound_enable, 3.0f);
}

void OvenChoices::markDone(int task)
{
    // The burst at the thumb belongs to the first pick only; taking a model off later does not
    // undo the task.
    if (s.taskDone[task])
        return;
    s.particleLayers[0]->ShowParticle(false, s.board.noticeThumb->getPosition(), 0.2f);
    s.taskDone[task] = true;
}

void OvenChoices::pickModel(int n)
{
    if (choiceLock || s.popupOpen())
        return;
    // The lock holds for 1 s and the texture changes at 0.5 s, so no second pick can overwrite
    // pendingChoice before it is read.
    choiceLock = 1;
    once(&OvenChoices::Oven_enable, 1.0f);
    play("tap button.mp3");
    s.ovenModelButtons[n]->runAction(bounce());
    // The shown model works as a toggle. Tapping 2 puts it on and sets currentModel to 2; tapping
    // 2 again restores the bare oven at once, without flight or praise, and the reset to 0 below
    // lets a third tap put it on again.
    if (n == currentModel) {
        s.oven->setTexture("phase7_oven.png");
        modelShown = false;
    } else {
        pendingChoice = n;
        praiseMoment(1.0f);
        markDone(4);
        fly(s.ovenModelPictures[n], s.ovenModelMenus[n]);
        // The delay equals the flight time in fly(), so the oven takes the new look as the picture
        // lands.
        once(&OvenChoices::change_action, 0.5f);
        modelShown = true;
        currentModel = n;
    }
    if (!modelShown)
        currentModel = 0;
}

// The tap sounds even when the pick is refused.
void OvenChoices::pickPattern(int n)
{
    play("tap button.mp3");
    if (choiceLock || s.popupOpen())
        return;
    choiceLock = 1;
    once(&OvenChoices::Oven_enable, 1.0f);
    praiseMoment(0.7f);
    markDone(3);
    // Unlike a model, a pattern has no toggle: tapping the same one again lays it on again.
    pendingChoice = n;
    s.patternButtons[n]->runAction(bounce());
    fly(s.patternPictures[n], s.patternMenus[n]);
    once(&OvenChoices::change_action1, 0.5f);
}

void OvenChoices::change_action(float)
{
    s.oven->setTexture("phase7_Ovenobejct" + std::to_string(pendingChoice) + ".png");
    s.modelSparkle->resetSystem();
    play("oven sparkle.mp3");
    pendingChoice = 0;
}

void OvenChoices::change_action1(float)
{
    // The overlay stays hidden until the first pattern lands; later picks only change its texture.
    s.patternOverlay->setVisible(true);
    s.patternOverlay->setTexture("phase7_pattern" + std::to_string(pendingChoice) + ".png");
    log("%d", pendingChoice);
    s.patternSparkle->resetSystem();
    play("texture sparkle.mp3");
    pendingChoice = 0;
}

void OvenChoices::Oven_enable(float) { choiceLock = 0; }

void OvenChoices::Appreciation_vocal(float)
{
    // The 6 must match the number of entries in kChoiceLines, or the index could run past its end.
    lastPraiseLine = static_cast<int>(arc4random() % 6);
    play(kChoiceLines[lastPraiseLine]);
}

void OvenChoices::sound_enable(float) { praiseLock = 0; }

} // namespace plum
