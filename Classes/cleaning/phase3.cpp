/*
 * Puts the third level's kitchen together from tables of pictures and points, then routes each
 * touch to the part that owns it. A touch begin passes through routeBegan, which offers it to one
 * handler after another until one takes it. selectedTool ties the steps together: 0 is an empty
 * hand, 1 to 4 a tool that follows the finger, 5 the stove icon. Moves and releases are dispatched
 * on that number, while wipes, stoves and wire hold the detailed rules. Wiping work is closed by
 * taskFinished, the wire by the callbacks set in buildWire.
 */
#include "cleaning/phase3.h"

#include "cleaning/ToolKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
// panelSlot holds the address of the global pointer, not its value, so this constant can be
// initialised before a setting panel exists.
const PhaseSetup kSetup{
    .level = 3,
    .className = "phase3",
    .background = "phase3_i-pad.png",
    .storyPicture = "Story_3.png",
    .storyLine = "HE NEEDS TO CLEAN THE COOKING AREA FIRST.mp3",
    .startLine = "TIME TO CLEAN THE DIRTY KITCHEN.mp3",
    .stopEffectsBeforeStory = true,
    .panelSlot = &Setting3,
    .particleLayers = 3,
    .backArrow = engine::Vec2{150, 950},
    .nextArrow = engine::Vec2{704, 950},
};

const BoardSetup kBoard{
    .thumb = "phase3_Notice_thumb.png",
    .board = "phase3_noticeboard.png",
    .thumbZ = 18,
    .thumbPulses = true,
    .rowOfTask = {1, 2, 3, 5, 4},
    .panelAtClose = true,
};

const CleaningSetup kCleaning{
    .spray = {.particle = "CleaningSpre.plist",
              .nozzle = {74, 170},
              .frames = {"phase3_waterspray1.png", "phase3_waterspray2.png"},
              .pause = 0.2f},
    .finishLine = "AW EVERYTHING IS VERY CLEAN AND TIDY.mp3",
    .finishDelay = 0.1f,
};

const WireSetup kWire{
    .openLines = {"TIME TO FIX THE WIRES .mp3", "open window pop Up.mp3"},
    .handParkingEnd = 2,
    .closeSound = "tap button.mp3",
    .parkHandAtClose = false,
};

// Entry 0 is a filler here and in kIconAt and kBannerOfTask, so a task number serves as the index
// unchanged.
const char* const kIconFiles[6] = {nullptr,
                                   "phase3_napkin.png",
                                   "phase3_water-spray.png",
                                   "phase3_floe-cleaner.png",
                                   "phase3_wire-jigsaw.png",
                                   "phase3_stove.png"};
constexpr Vec2 kIconAt[6] = {{}, {70, 699}, {79, 615}, {63, 488}, {69, 384}, {65, 255}};
// Tasks 4 and 5 cross over: picking the wire (4) pops banner 5, while the stove icon (5) uses
// banner 4.
constexpr int kBannerOfTask[6] = {0, 1, 2, 3, 5, 4};
constexpr Vec2 kNapkinAt[4] = {{256, 371}, {567, 408}, {326, 446}, {726, 489}};
constexpr Vec2 kSprayAt[3] = {{207, 570}, {619, 488}, {337, 369}};
constexpr Vec2 kFloorAt[4] = {{609, 264}, {241, 263}, {280, 141}, {585, 160}};
constexpr Vec2 kBurnerAt[3] = {{323, 632}, {434, 631}, {541, 631}};
// home is read from kIconAt[4], so moving the wire icon in that table moves its home with it.
const WireTool kWireTool{.task = 4, .home = kIconAt[4], .target = {702, 576, 10, 10}, .hitSize = {10, 5}};
constexpr std::array<float, 5> kStoveX{723, 721, 722, 721, 717};

const char* const kToolLines[] = {"VERY GOOD .mp3", "YOU DOING A NICE JOB .mp3", "BEAUTIFUL.mp3", "THAT'S BETTER .mp3"};
const char* const kStoveLines[] = {"THAT'S VERY NICE .mp3", "LOVELY CHOICE .mp3", "HMM LOVING IT.mp3",
                                   "HEY I LOVE THAT .mp3", "BEAUTIFUL.mp3"};
const char* const kWireLines[] = {"CORRECT .mp3", "THAT'S PERFECT .mp3"};

void play(const char* file) { Audio::instance().playEffect(file); }

} // namespace

Handle<Scene> phase3::scene() { return sceneWith<phase3>(); }

Handle<phase3> phase3::create() { return createInitialised<phase3>(); }

bool phase3::init()
{
    if (!beginFrame(kSetup))
        return false;
    // Hands over the address of the id inside wipes, so that both sides can work on one value.
    useCleaning(kCleaning, &wipes.toolSoundId);
    useWireTool(kWireTool);
    addSettingPanel();
    writeRunningView();
    addParticleLayers();
    schedule(&phase3::Random_effect, 0.5f);
    schedule(&phase3::Final_chekc, 0.1f);
    schedule(&phase3::random_spark, 2.0f);
    addBackground(kSetup.background);
    addArrows();
    buildTools();
    buildTargets();
    buildPanel();
    // The board comes before the wire because buildWire passes board.popupDim on to wire.build.
    board.build(this, kBoard);
    buildWire();
    scheduleStory();
    endFrame();
    return true;
}

// The loops of the scene end with it: the gas of the lit burners and a shock still buzzing.
void phase3::onExit()
{
    stoves.stopGas(false);
    wire.stopSounds();
    PhaseScene::onExit();
}

void phase3::buildTools()
{
    toolPanel = ToolKit::addSprite(this, "phase3_pannle.png", {-100, 499}, 0);
    ToolKit::slideIn(toolPanel, {77, 499}, 0.5f);
    const float delays[6] = {0, 0.7f, 0.9f, 1.1f, 1.3f, 1.4f};
    // Each icon starts off the left edge at its final height, so the slide is purely horizontal;
    // the rising delays bring them in from the top down.
    for (int k = 1; k <= 5; ++k) {
        icons[k] = ToolKit::addSprite(this, kIconFiles[k], {k == 5 ? -200.0f : -100.0f, kIconAt[k].y}, 0);
        ToolKit::slideIn(icons[k], kIconAt[k], delays[k], k == 1);
    }
    for (int n = 1; n <= 5; ++n)
        hintBanners[n] = ToolKit::addSprite(this, "phse3_Hint" + std::to_string(n) + ".png", {270, 894}, 0, 0);
}

void phase3::buildTargets()
{
    for (auto& m : napkinMarkers)
        m = ToolKit::addMarker(this, 1);
    for (auto& m : sprayMarkers)
        m = ToolKit::addMarker(this, 1);
    for (auto& m : floorMarkers)
        m = ToolKit::addMarker(this, 1);
    wireMarker = ToolKit::addMarker(this, 1);
    oldStove = ToolKit::addSprite(this, "phase3_broke-thumb.png", {430, 574}, 0);
    for (int k = 0; k < 4; ++k)
        napkinSpots[k] =
            ToolKit::addSprite(this, k < 2 ? "phase3_napkin_dust_1.png" : "phase3_napkin_dust_2.png", kNapkinAt[k], 0);
    for (int k = 0; k < 3; ++k)
        spraySpots[k] = ToolKit::addSprite(this, "phase3_injury_1.png", kSprayAt[k], 0);
    for (int k = 0; k < 4; ++k)
        floorStains[k] = ToolKit::addSprite(this, "phase3_dust_" + std::to_string(k + 1) + ".png", kFloorAt[k], 0);
    napkinInHand = ToolKit::addSprite(this, "phase3_napkin-use.png", parkedPosition, 0);
    sprayInHand = ToolKit::addSprite(this, "phase3_waterspray1.png", parkedPosition, 0);
    taskDoneBurst = ToolKit::addParticles(this, "clean.plist", {384, 512}, 2, 20);
    for (int k = 0; k < 3; ++k)
        burnerFlames[k] = ToolKit::addParticles(this, "fire (2).plist", kBurnerAt[k], 1, 20);
    floorCleanerInHand = ToolKit::addSprite(this, "phase3_use_floorcleaner.png", parkedPosition, 0);
    spotBurst = ToolKit::addParticles(this, "clean.plist", {384, 512}, 0.8f, 20);
    hitArea = ToolKit::addSprite(this, "fire.png", parkedPosition, 0);
    // The area is stretched and hidden: a sprite that is not drawn still has a bounding box to
    // test against.
    hitArea->setScale(10, 5);
    hitArea->setVisible(false);
    napkinHitArea = ToolKit::addSprite(this, "phase3_napkin-use.png", parkedPosition, 200, 0.7f);
    napkinHitArea->setVisible(false);
}

void phase3::buildPanel()
{
    panel.setPanel(ToolKit::addSprite(this, "phase3_right_panel.png", {ChoicePanel::kParkedX, 506}, 2));
    std::array<Node*, 5> column{};
    for (int k = 1; k <= 5; ++k) {
        stoveThumbs[k] = ToolKit::addSprite(this, "phase3_stove_thumb" + std::to_string(k) + ".png",
                                            {ChoicePanel::kParkedX, ChoicePanel::kChoiceY[k]}, 2);
        // Thumbs count from 1 but the panel's set counts from 0, so thumb 1 goes to column[0] and
        // is paired with kStoveX[0], 723.
        column[k - 1] = stoveThumbs[k];
    }
    panel.addSet(column, kStoveX);
    // The pictures are children of their thumbs, so they travel with them when the panel slides.
    for (int k = 1; k <= 5; ++k)
        stovePictures[k] = ToolKit::addSprite(stoveThumbs[k], "phase3_stove" + std::to_string(k) + ".png", {}, 0, 0);
}

void phase3::buildWire()
{
    wire.build(this, board.popupDim, kWire);
    wire.onJoin = [this] { random_Tool_Appreciation(); };
    // Plays the part of taskFinished for the wire, but names banner 5 itself and leaves
    // selectedTool alone. Two bursts are shown, one on the board's thumb and one at the mended
    // wire, and each has its own particle layer.
    wire.onComplete = [this] {
        scheduleOnce(&phase3::tool_vocal, 0.5f);
        particleLayers[1]->ShowParticle(false, board.noticeThumb->getPosition(), 0.2f);
        taskDone[4] = true;
        ToolKit::retireMarker(wireMarker); // its pulse would bring it back
        ToolKit::hideBanner(hintBanners[5]);
        particleLayers[0]->ShowParticle(false, {699, 575}, 0.3f);
    };
    wire.onClosed = [this] {
        hintBanners[5]->setVisible(false);
        if (Setting3)
            Setting3->ShowSettingPanel();
    };
}

// Touch routing.

// While a drag tool is in hand another finger takes up no tool and no board: the tool in
// hand would be left out.
bool phase3::pickGate(int task) const
{
    Sprite* icon = icons[task];
    bool dragging = selectedTool >= 1 && selectedTool <= 4;
    // Besides a busy hand and an open pop-up, an icon that is not fully opaque is refused.
    if (dragging || !icon->getBoundingBox().contains(touchLocation) || popupOpen() || icon->getOpacity() != 255)
        return false;
    // The stove icon may be tapped while the panel is sliding. The other icons must wait, since
    // picking them puts the panel away, and the napkin also waits until banner 1 has finished its
    // actions.
    if (task == 5)
        return true;
    return !panel.isSliding() && (task != 1 || hintBanners[1]->getNumberOfRunningActions() == 0);
}

bool phase3::onTouchesBegan(Touch* touch, Event*)
{
    touchLocation = toLayer(touch);
    routeBegan(touch);
    // This runs whatever routeBegan did with the touch. Visibility has to be asked for separately,
    // because a bounding box also exists for a hidden thumb.
    for (int k = 1; k <= 5; ++k)
        if (stoveThumbs[k]->getBoundingBox().contains(touchLocation) && stoves.thumbsReady() &&
            stoveThumbs[k]->isVisible() && !popupOpen())
            stoves.pickStove(k);
    return true;
}

// The order of the tests decides who gets a touch that several could claim. With a pop-up open
// pickGate refuses the icons and the thumb and arrows are skipped, so what remains is the board's
// close button and the wire pop-up.
void phase3::routeBegan(Touch* touch)
{
    Vec2 world = touch->getLocation();
    bool dragging = selectedTool >= 1 && selectedTool <= 4;
    for (int task = 1; task <= 4; ++task)
        if (pickGate(task))
            return pick(task);
    if (board.closeTaken(world, Setting3))
        return;
    if (pickGate(5)) {
        play("tap button.mp3");
        selectedTool = 5;
        ToolKit::popBanner(hintBanners[4]);
        panel_action();
        // Both scales are multiples of designScale, so the icon ends the bounce at its normal size
        // on any screen.
        icons[5]->runAction(sequence({scaleTo(0.1f, 1.1f * designScale()), scaleTo(0.1f, designScale())}));
        return;
    }
    if (!dragging && !popupOpen() && board.thumbTaken(touchLocation))
        return board.open(Setting3, taskDone);
    if (!popupOpen() && (tapBackArrow(touchLocation) || tapNextArrow(touchLocation)))
        return;
    if (wire.closeTaken(world))
        return;
    wire.holdEnd(world, touchLocation);
}

void phase3::pick(int task)
{
    if (task != 2)
        play("tap button.mp3");
    // The stove's banner may still be popping up. Its actions are stopped before the scale is set
    // to 0, or the running pop would enlarge it again.
    hintBanners[4]->stopAllActions();
    hintBanners[4]->setScale(0);
    selectedTool = task;
    panel_hide();
    Sprite* banner = hintBanners[kBannerOfTask[task]];
    // Needed for the wire above all: wire.onClosed makes banner 5 invisible, and scaling alone
    // would not bring it back on a second pick.
    banner->setVisible(true);
    ToolKit::popBanner(banner);
    if (task == 4)
        ToolKit::placeMarker(wireMarker, {703, 577});
    else
        wipes.take(task);
}

// The stove icon (5) and an empty hand (0) have nothing to drag and fall through to the default.
void phase3::moveTool()
{
    switch (selectedTool) {
    case 1:
        return wipes.napkinMove();
    case 2:
        return wipes.sprayMove();
    case 3:
        return wipes.floorMove();
    case 4:
        return dragWire();
    default:
        return;
    }
}

// Tool rules.

void phase3::taskFinished(int task, Node* tool)
{
    // Cleared first, so a releaseTool that follows finds 0 and returns instead of sending the tool
    // home a second time.
    selectedTool = 0;
    scheduleOnce(&phase3::tool_vocal, 0.5f);
    taskDoneBurst->resetSystem();
    particleLayers[0]->ShowParticle(false, board.noticeThumb->getPosition(), 0.2f);
    taskDone[task] = true;
    // The task number may index the banners directly for tasks 1 to 3, where kBannerOfTask maps
    // each to itself.
    ToolKit::hideBanner(hintBanners[task]);
    ToolKit::homeAndWiggle(tool, icons[task]);
}

void phase3::releaseTool()
{
    // The number is copied because selectedTool is reset below, before the wire or the wiping tool
    // is sent back.
    int tool = selectedTool;
    // Task 5 keeps its number after the finger lifts. That blocks nothing, as pickGate counts just
    // 1 to 4 as dragging, and the next pick overwrites it.
    if (tool == 5)
        return ToolKit::slowCooldown(icons[5]);
    if (tool == 0)
        return;
    selectedTool = 0;
    ToolKit::hideBanner(hintBanners[kBannerOfTask[tool]]);
    ToolKit::slowCooldown(icons[tool]);
    if (tool == 4)
        return wireHome();
    wipes.release(tool);
}

// The stove panel.

void phase3::panel_action() { panel.slideIn(0); }

void phase3::panel_hide() { panel.putAway(); }

// Rules of the phase.

void phase3::tool_vocal(float)
{
    // The remainder must equal the length of kToolLines: 4 entries, indices 0 to 3.
    lastToolLine = static_cast<int>(arc4random() % 4);
    play(kToolLines[lastToolLine]);
}

void phase3::random_Tool_Appreciation()
{
    // A join is praised only while the wire pop-up is open.
    if (!wire.isOpen())
        return;
    lastWireLine = static_cast<int>(arc4random() % 2);
    play(kWireLines[lastWireLine]);
}

} // namespace plum
