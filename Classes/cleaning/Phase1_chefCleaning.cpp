/*
 * Runs the first cleaning level: it builds the scene, routes touches and hands the work to helpers
 * for the wipes, needle, spoon, cap list, sewing popup and voice. A touch picks a tool into
 * selectedTool, moves drag that tool and its hit area, and the lift releases it. A helper whose
 * task is complete ends it through taskFinished(), which clears selectedTool early. While the
 * sewing popup is open, touches serve its strokes and its close button instead of the tools.
 */
#include "cleaning/Phase1_chefCleaning.h"

#include "cleaning/ToolKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
const PhaseSetup kSetup{
    .level = 1,
    .className = "Phase1_chefCleaning",
    .background = "Ph1_BG_i-pad.png",
    .storyPicture = "Story_1.png",
    .storyLine = "HE HAS TO WEAR A CLEAN UNIFORM BEFORE THE COMPETITION.mp3",
    .startLine = "aw you need to clean your self.mp3",
    .window = engine::Vec2{184, 904},
    .panelSlot = &Setting1,
    .particleLayers = 3,
    .backArrow = std::nullopt,
    .nextArrow = engine::Vec2{704, 900},
    .initLog = "Phase 1",
};

// Tasks 3 and 4 swap places on this board: the spray, task 3, ticks row 4 and the cap, task 4,
// ticks row 3.
const BoardSetup kBoard{
    .thumb = "Ph1_treat_thumb.png",
    .board = "Ph1_treat_board.png",
    .thumbZ = 26,
    .thumbPulses = false,
    .rowOfTask = {1, 2, 4, 3, 5},
    .panelAtClose = true,
};

const CleaningSetup kCleaning{
    .spray = {.particle = "CleaningSpre.plist",
              .nozzle = {74, 170},
              .frames = {"phase3_waterspray1.png", "phase3_waterspray2.png"},
              .pause = 0},
    .finishLine = "HEY YOU ALL CLEAN NOW .mp3",
    .finishDelay = 0.6f,
};

constexpr Vec2 kSprayAt[2] = {{333, 446}, {295, 398}};
constexpr Vec2 kCreamAt[3] = {{464, 431}, {354, 376}, {431, 462}};

void play(const char* file) { Audio::instance().playEffect(file); }

} // namespace

Handle<Scene> Phase1_chefCleaning::scene() { return sceneWith<Phase1_chefCleaning>(); }

Handle<Phase1_chefCleaning> Phase1_chefCleaning::create() { return createInitialised<Phase1_chefCleaning>(); }

bool Phase1_chefCleaning::init()
{
    if (!beginFrame(kSetup))
        return false;
    // The address is passed, not the id, so the cleaning code and the voice work on the same sound
    // id.
    useCleaning(kCleaning, &voice.toolSoundId);
    writeRunningView();
    addSettingPanel();
    addParticleLayers();
    schedule(&Phase1_chefCleaning::Random_effect, 1.0f);
    schedule(&Phase1_chefCleaning::Final_chekc, 0.1f);
    // The callback reads sewing, which buildSewing() sets only near the end of init, so it must
    // not be run before then.
    voice.attach(this, [this] { return sewing->sewingOpen == 1; });
    voice.idleEvery(3.0f);
    scheduleStory();
    addBackground(kSetup.background);
    caps.CapScroll(this);
    addWindowAndCurtain();
    // The order of these builders matters: the chef's creams are hung on the spoon and dish made
    // by buildTools(), and buildChef() hands the cap list the board's thumb, which is null until
    // the board is built.
    buildTools();
    board.build(this, kBoard);
    buildTargets();
    buildChef();
    buildSewing();
    endFrame();
    return true;
}

void Phase1_chefCleaning::buildTools()
{
    toolPanel = ToolKit::addSprite(this, "Ph1_main_panel.png", {80, 450}, 0);
    addArrows();
    ToolKit::addSprite(this, "dumy_clip.png", {692, 128}, -1);
    // Pictures 1 to 5 are the tool icons by task number; the sixth is the needle's reel, which has
    // its own pointer because it stays behind when the needle is dragged.
    for (int i = 1; i <= 6; ++i) {
        std::string file = i < 6 ? "Ph1_panel_tool_" + std::to_string(i) + ".png" : "Ph1_panel_tool_2_2.png";
        Sprite* icon = ToolKit::addSprite(this, file, parkedPosition, 2);
        icon->setPosition(kIconAt[i]);
        (i < 6 ? icons[i] : needleReel) = icon;
    }
    for (int k = 1; k <= 5; ++k)
        hintBanners[k] = ToolKit::addSprite(this, "phase1_tool_hint" + std::to_string(k) + ".png", {85, 865}, 0, 0);
    napkinInHand = ToolKit::addSprite(this, "Ph1_napkin_use.png", parkedPosition, 10, 1.15f);
    sprayInHand = ToolKit::addSprite(this, "Ph1_spraybottel_use_1.png", parkedPosition, 10);
    spoonInHand = ToolKit::addSprite(this, "Ph1_spoon_use.png", parkedPosition, 10);
    // Anchored at the middle of its right edge, the spoon reaches left from the finger; the
    // offsets in onTouchesMoved() count on this.
    spoonInHand->setAnchorPoint({1, 0.5f});
    dish = ToolKit::addSprite(this, "Ph1_dish_hand.png", ChefSpoon::kDishOut, 1);
    spotBurst = ToolKit::addParticles(this, "clean.plist", {384, 512}, 0.6f, 20);
    taskDoneBurst = ToolKit::addParticles(this, "clean.plist", {384, 512}, 2, 20);
    caps.capSparkle = ToolKit::addParticles(this, "Dressup_sparkle.plist", {384, 512}, 1, 20);
}

void Phase1_chefCleaning::buildTargets()
{
    for (auto* group : {&napkinMarkers, &sprayMarkers, &spoonMarkers, &buttonMarkers})
        for (auto& marker : *group)
            marker = ToolKit::addMarker(this, 5);
    // The hit areas are invisible sprites used for their place and size. Spray and spoon share
    // this one, which works because only one tool is in hand at a time; the napkin has its own.
    hitArea = ToolKit::addSprite(this, "fire.png", parkedPosition, 200);
    hitArea->setScale(5, 2);
    hitArea->setVisible(false);
    napkinHitArea = ToolKit::addSprite(this, "fire.png", parkedPosition, 200, 5);
    napkinHitArea->setVisible(false);
}

void Phase1_chefCleaning::buildChef()
{
    chefBody = ToolKit::addSprite(this, "Ph1_character-body.png", {380, 300}, 3);
    auto head = SkeletonNode::create("Tobi_Pan_Face.json", "Tobi_Pan_Face.atlas", 1.0f);
    head->addAnimation(1, "idle_Lipsing", false, 0);
    addChild(head, 2);
    head->setScale(designScale());
    head->setPosition(385, 470);
    chefSkeleton = head.get();
    voice.setHead(chefSkeleton);
    caps.dirtyCap = ToolKit::onFace("Ph1_cap_use_9.png", chefSkeleton, -5, 215);
    for (int i = 0; i < 2; ++i) {
        std::string file = "Ph1_napkin_injury_" + std::to_string(i + 1) + ".png";
        napkinSpots[i] = ToolKit::onFace(file, chefSkeleton, i == 0 ? -60 : 60, 50);
    }
    // Each cream exists three times: on the face, on the spoon and in the dish. The spoon and dish
    // copies start hidden with tag 0. The spoon's three lie on the same spot, while the dish's
    // stand at x 40, 60 and 80.
    for (int i = 0; i < 3; ++i) {
        std::string cream = "Ph1_cream_" + std::to_string(i + 1) + ".png";
        faceCreams[i] = ToolKit::addSprite(this, cream, kCreamAt[i], 3);
        spoonCreams[i] = ToolKit::addSprite(spoonInHand, cream, {30, 20}, 2, 0.8f);
        dishCreams[i] = ToolKit::addSprite(dish, cream, {40.0f + 20 * i, 30}, 2, 0.8f);
        for (auto* c : {spoonCreams[i], dishCreams[i]}) {
            c->setTag(0);
            c->setVisible(false);
        }
    }
    for (int i = 0; i < 2; ++i) {
        spraySpots[i] = ToolKit::addSprite(this, "Ph1_spray_injury_" + std::to_string(i + 1) + ".png", kSprayAt[i], 3);
        // The buttons are children of the body, so these positions are in the body's own space and
        // need fromChef() before they can be compared with a touch.
        brokenButtons[i] =
            ToolKit::addSprite(chefBody, "Ph1_breack-button.png", i == 0 ? Vec2{161, 378} : Vec2{202, 300}, 2);
        brokenButtons[i]->setTag(0);
    }
    caps.buildPanelAndCaps(this, chefSkeleton);
    caps.keptClear.add(board.noticeThumb);
    caps.keptClear.add(caps.capNextArrow);
    caps.keptClear.add(caps.capPrevArrow);
    caps.keptClear.add(nextArrow);
}

void Phase1_chefCleaning::buildSewing()
{
    auto popup = SewingPopup::create();
    addChild(popup, 150);
    sewing = popup.get();
    sewing->onStroke = [this] { voice.praiseMoment(); };
    sewing->onButtonFinished = [this] { needle.buttonFinished(); };
    dishArea = ToolKit::addSprite(this, "fire.png", {581, 231}, 2, 4);
    dishArea->setVisible(false);
    // Caps can't be handled while the sewing popup or the board covers the scene.
    caps.refused = [this] { return sewing->sewingOpen == 1 || board.isOpen(); };
    caps.onPutOn = [this](int n, Vec2 at) {
        // The task counts as done for cap 0 as well, but that one gets no sound, praise or change
        // of face.
        taskDone[4] = true;
        if (n == 0)
            return;
        play("5. BOY EYE ROTATE 1.mp3");
        // The idle faces are stopped first so that they don't break into the two queued ones, and
        // start again afterwards. The first look depends on the height: a cap put on at y 500
        // gives the look to the right, one at 428 or lower the look down.
        voice.stopIdle();
        voice.praiseMoment();
        voice.queueFace(0, at.y > 428 ? "right_idle_happy" : "down_East_happy");
        voice.queueFace(1, "up_idle_happy");
        voice.idleEvery(3.0f);
    };
    caps.onLanded = [this] { voice.expression_sound(); };
}

// Touch routing.

bool Phase1_chefCleaning::dragInHand() const
{
    // Tool 4 is left out because it is the cap list, which is opened by a tap and not dragged.
    return selectedTool == 1 || selectedTool == 2 || selectedTool == 3 || selectedTool == 5;
}

bool Phase1_chefCleaning::onTouchesBegan(Touch* touch, Event*)
{
    touchLocation = toLayer(touch);
    logTouchBegan();
    if (sewing->sewingOpen == 0)
        routePicks(touch);
    // The close button is tried before a stroke, and the return keeps the closing touch from also
    // starting one. An open board blocks the closing.
    if (sewing->sewingOpen == 1 && !board.isOpen() && sewing->closeTaken(touchLocation)) {
        if (Setting1)
            Setting1->ShowSettingPanel();
        for (auto* marker : buttonMarkers)
            ToolKit::park(marker);
        return true;
    }
    if (sewing->sewingOpen == 1)
        sewing->strokeStart(touchLocation);
    return true;
}

// The debug log of a touch: the cap list's arrows, the board's gate and the point.
void Phase1_chefCleaning::logTouchBegan() const
{
    log("okkk in fine....");
    log("next: %d", static_cast<int>(caps.capNextArrow->getOpacity()));
    log("prev: %d", static_cast<int>(caps.capPrevArrow->getOpacity()));
    log("Action: %d, popup: %d", board.noticeBoard->getNumberOfRunningActions(), board.isOpen() ? 1 : 0);
    log("Vec2(POSX*%2.0f,POSY*%2.0f)", touchLocation.x, touchLocation.y);
}

// A second finger cannot take up another tool or the board while a drag tool is in hand:
// that would leave the first one out, its icon never pickable again.
bool Phase1_chefCleaning::routePicks(Touch* touch)
{
    Vec2 at = touchLocation;
    // Only new picks and the thumb need free hands; the next arrow asks just for a closed board.
    // The board's close button comes last, tried when nothing above took the touch, and gets the
    // screen point because closeTaken() converts it itself.
    bool free = !board.isOpen() && !dragInHand();
    if (free && ToolKit::pickable(icons[1], at))
        pick(1);
    else if (free && icons[2]->getBoundingBox().contains(at) && needleReel->getOpacity() == 255)
        pick(2);
    else if (free && ToolKit::pickable(icons[3], at))
        pick(3);
    else if (free && icons[4]->getBoundingBox().contains(at) && !caps.isOpen()) {
        selectedTool = 4;
        play("tap button.mp3");
        ToolKit::popBanner(hintBanners[4]);
        caps.open();
    } else if (free && ToolKit::pickable(icons[5], at))
        pick(5);
    else if (!board.isOpen() && tapNextArrow(at))
        ;
    else if (free && board.thumbTaken(at))
        board.open(Setting1, taskDone);
    else
        return board.closeTaken(touch->getLocation(), Setting1);
    return true;
}

void Phase1_chefCleaning::pick(int task)
{
    selectedTool = task;
    // The cap list's banner is not hidden on the lift, since releaseTool() returns early for tool
    // 4, so the next pick clears it here.
    hintBanners[4]->stopAllActions();
    hintBanners[4]->setScale(0);
    if (task == 2)
        play("3. WHEN BUTTON SELECT .mp3");
    play("tap button.mp3");
    // The cap list is closed before another tool comes into hand; it would otherwise stay open
    // beside it.
    caps.panel_hide();
    ToolKit::popBanner(hintBanners[task]);
    Vec2 at = touchLocation;
    if (task == 1)
        wipes.takeNapkin(at);
    else if (task == 2)
        needle.take(at);
    else if (task == 3)
        wipes.takeSpray(at);
    else
        spoon.take(at);
    // The needle's own icon is what gets dragged, so it must stay visible. The reel's opacity
    // serves as the flag instead: 254 looks the same as 255 but fails the test in routePicks(), so
    // the needle can't be picked twice.
    if (task == 2)
        needleReel->setOpacity(254);
    else
        icons[task]->setOpacity(0);
}

void Phase1_chefCleaning::onTouchesMoved(Touch* touch, Event*)
{
    touchLocation = toLayer(touch);
    // With the popup open, moves go to the stroke even if a tool number is still set.
    if (sewing->sewingOpen == 1) {
        hideChrome();
        sewing->strokeMove(touchLocation);
        return;
    }
    if (!dragInHand())
        return;
    hideChrome();
    Vec2 at = touchLocation;
    switch (selectedTool) {
    case 1:
        // The napkin rides 100 above the finger, so the finger does not cover it: a touch at (300,
        // 200) puts napkin and hit area at (300, 300).
        napkinInHand->setPosition(at + Vec2{0, 100});
        napkinHitArea->setPosition(at + Vec2{0, 100});
        return wipes.napkinMove();
    case 2:
        icons[2]->setPosition(at + Vec2{0, 60});
        return needle.move();
    case 3:
        sprayInHand->setPosition(at + Vec2{0, 100});
        // The hit area lies 73 right of the bottle's position and 75 above it, so the bottle
        // cleans with its spray and not with its body.
        hitArea->setPosition(at + Vec2{73, 175});
        return wipes.sprayMove();
    default:
        spoonInHand->setPosition(at + Vec2{-10, 0});
        // The hit area sits 90 left of the spoon's anchored right end, towards its far end.
        hitArea->setPosition(at + Vec2{-100, 0});
        return spoon.move();
    }
}

void Phase1_chefCleaning::onTouchesEnded(Touch* touch, Event*)
{
    touchLocation = toLayer(touch);
    // Moves hide the settings panel, so the lift brings it back, except under an open popup or
    // board, whose closing can show it instead.
    if (sewing->sewingOpen != 1 && !board.isOpen() && Setting1)
        Setting1->ShowSettingPanel();
    voice.releaseExpression();
    showArrows();
    voice.lipsinkIn(8.0f);
    releaseTool();
    log("Vec2(POSX*%2.0f,POSY*%2.0f)", touchLocation.x, touchLocation.y);
}

// Tool rules.

Vec2 Phase1_chefCleaning::fromChef(Node* space, Vec2 p) const
{
    // Goes through world space, so the result takes in the position and scale of each parent in
    // between.
    return convertToNodeSpace(space->convertToWorldSpace(p));
}

void Phase1_chefCleaning::taskFinished(int task, Node* tool, float delay)
{
    // Clearing the tool first matters because the finger is usually still down: further moves are
    // ignored, and the lift finds tool 0, so the tool is not released and sent home a second time.
    selectedTool = 0;
    taskDone[task] = true;
    voice.toolLineIn(0.5f);
    ToolKit::hideBanner(hintBanners[task]);
    taskDoneBurst->resetSystem();
    particleLayers[0]->ShowParticle(false, board.noticeThumb->getPosition(), 0.2f);
    // The caller chooses the delay of the flight home, and the icon index is the task number.
    ToolKit::returnToIcon(tool, icons[task], delay);
}

// The cap list stays open when the finger lifts; without a tool, the lift ends a stroke.
void Phase1_chefCleaning::releaseTool()
{
    // The number is copied because selectedTool is cleared before the branches below choose whose
    // release to call.
    int tool = selectedTool;
    if (tool == 4)
        return;
    if (tool == 0)
        return sewing->abandonStroke();
    selectedTool = 0;
    ToolKit::hideBanner(hintBanners[tool]);
    // The spoon returns before the idle faces are restarted here; the other three tools restart
    // them at 2 s.
    if (tool == 5)
        return spoon.release();
    voice.idleEvery(2.0f);
    if (tool == 1)
        wipes.releaseNapkin();
    else if (tool == 2)
        needle.release();
    else
        wipes.releaseSpray();
}

} // namespace plum
