/*
 * Builds the sixth level's oven scene and steers touches between three dragged tools and two
 * choice panels. routeBegan gives a touch to the first handler that accepts it, and pick stores
 * the task in selectedTool. Tasks 1, 2 and 5 stay in hand and are driven by moveTool and
 * releaseTool; tasks 3 and 4 just open a set of choices, whose buttons come back through the two
 * menu actions. The work itself lies with spray, fire, choices and wire, which share this scene's
 * sprites and taskDone.
 */
#include "cleaning/phase7.h"

#include "cleaning/ToolKit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
// The level is 6 while the class and its pictures carry a 7, so neither number can be derived from
// the other.
const PhaseSetup kSetup{
    .level = 6,
    .className = "phase7",
    .background = "phase7_i-pad.png",
    .storyPicture = "Story_7.png",
    .storyLine = "AW THE OVEN IS BROKEN AND NEED TO FIX IT UP BEFORE COOKING.mp3",
    .startLine = "ow the oven needs repairing and cleaning.mp3",
    .window = engine::Vec2{194, 854},
    .panelSlot = &Setting7,
    .particleLayers = 3,
    .backArrow = engine::Vec2{150, 950},
    .nextArrow = engine::Vec2{704, 950},
};

const BoardSetup kBoard{
    .thumb = "phase7_notice_thumb.png",
    .board = "phase7_noticeboard.png",
    .thumbZ = 30,
    .thumbPulses = true,
    .rowOfTask = {1, 2, 4, 3, 5},
    .panelAtClose = false,
};

const CleaningSetup kCleaning{
    .spray = {.particle = "spray.plist",
              .nozzle = {7, 130},
              .frames = {"phase7_usespray1.png", "phase7_usespray2.png"},
              .pause = 0.2f},
    .finishLine = nullptr,
    .finishDelay = 0.1f,
};

const WireSetup kWire{
    .openLines = {"open window pop Up.mp3"},
    .handParkingEnd = 4,
    .closeSound = "Other button.mp3",
    .parkHandAtClose = true,
};

// Index 0 is unused here and in kIconAt, which lets the task number pick the entry directly.
const char* const kIconFiles[6] = {nullptr,
                                   "phase7_spraythumb.png",
                                   "phase7_wirethumb.png",
                                   "phase7_patternthumb.png",
                                   "phase7_oventhumb.png",
                                   "phase7_fire_thumb.png"};
constexpr Vec2 kIconAt[6] = {{}, {55, 728}, {67, 611}, {68, 498}, {62, 379}, {59, 260}};
constexpr Vec2 kDirtAt[4] = {{451, 634}, {250, 518}, {639, 426}, {261, 215}};
constexpr Vec2 kFireAt{432, 283};
const WireTool kWireTool{.task = 2, .home = kIconAt[2], .target = {440, 528, 10, 10}, .hitSize = {7, 5}};

const char* const kToolLines[] = {"WELL DONE .mp3", "GREAT GOING .mp3", "VERY NICE .mp3"};
const char* const kWireLines[] = {"THAT'S CORRECT .mp3", "THAT'S PERFECT .mp3"};

void play(const char* file) { Audio::instance().playEffect(file); }

} // namespace

Handle<Scene> phase7::scene() { return sceneWith<phase7>(); }

Handle<phase7> phase7::create() { return createInitialised<phase7>(); }

bool phase7::init()
{
    if (!beginFrame(kSetup))
        return false;
    // The sound id is a field of the scene itself, passed by address so that its current value is
    // seen, not a copy.
    useCleaning(kCleaning, &toolSoundId);
    useWireTool(kWireTool);
    addParticleLayers();
    schedule(&phase7::Random_effect, 0.5f);
    schedule(&phase7::Final_chekc, 0.1f);
    schedule(&phase7::random_spark, 2.0f);
    writeRunningView();
    addSettingPanel();
    scheduleStory();
    addBackground(kSetup.background);
    addArrows();
    addWindowAndCurtain();
    buildTools();
    buildOven();
    // Built ahead of the wire, since buildWire hands board.popupDim to the pop-up.
    board.build(this, kBoard);
    buildWire();
    choices.build();
    endFrame();
    return true;
}

// The extinguisher's hiss and a shock still buzzing end with the scene.
void phase7::onExit()
{
    fire.stopHiss();
    wire.stopSounds();
    PhaseScene::onExit();
}

void phase7::buildTools()
{
    sprayDoneBurst = ToolKit::addParticles(this, "clean.plist", {384, 512}, 2, 20);
    spotBurst = ToolKit::addParticles(this, "clean.plist", {384, 512}, 0.8f, 20);
    modelSparkle = ToolKit::addParticles(this, "Tool_Completion_Particle.plist", {447, 512}, 2, 20);
    patternSparkle = ToolKit::addParticles(this, "Tool_Completion_Particle.plist", {447, 512}, 2, 20);
    fireParticle = ToolKit::addParticles(this, "fire (2).plist", kFireAt, 0.7f, 9, true);
    Sprite* shelf = ToolKit::addSprite(this, "phase3_pannle.png", {-100, 499}, 0);
    ToolKit::slideIn(shelf, {77, 499}, 0.5f);
    const float delays[6] = {0, 0.7f, 0.9f, 1.1f, 1.3f, 1.4f};
    for (int k = 1; k <= 5; ++k) {
        icons[k] = ToolKit::addSprite(this, kIconFiles[k], {-100, kIconAt[k].y}, 0);
        ToolKit::slideIn(icons[k], kIconAt[k], delays[k], k == 1);
    }
}

// The timer, shadow, flame picture and wire are children of the oven and placed in its own
// coordinates, so they move and scale with it. The dirt spots belong to the layer and use screen
// positions, so moving the oven would leave them behind.
void phase7::buildOven()
{
    oven = ToolKit::addSprite(this, "phase7_oven2.png", {434, 396}, 0);
    ToolKit::addSprite(oven, "phase7_timer.png", {256, 356}, 1);
    ToolKit::addSprite(oven, "phase7_shedow.png", {261, 278}, -1);
    ToolKit::addSprite(oven, "phase7fire.png", {267, 435}, 2);
    ovenWire = ToolKit::addSprite(oven, "phase7_wire1.png", {271, 422}, 2);
    for (int k = 0; k < 4; ++k)
        dirtSpots[k] = ToolKit::addSprite(this, "phase7_spraydirt_" + std::to_string(k + 1) + ".png", kDirtAt[k], 0);
    // Markers are numbered 1 to 6, leaving slot 0 of the seven null.
    for (int k = 1; k <= 6; ++k)
        hintMarkers[k] = ToolKit::addMarker(this, 1);
    // Marker 5 is known by two names: the wire code shared with other scenes uses wireMarker, this
    // class hintMarkers[5]. Both must point at the same sprite, or the marker shown by pick would
    // not be the one the shared code handles.
    wireMarker = hintMarkers[5];
    hitArea = ToolKit::addSprite(this, "fire.png", parkedPosition, 0);
    hitArea->setScale(5, 7);
    hitArea->setVisible(false);
    sprayInHand = ToolKit::addSprite(this, "phase7_usespray1.png", parkedPosition, 0);
    // The two nozzle pictures alternate without end, even while the can is parked, so taking it up
    // needs no start of the animation.
    sprayInHand->runAction(repeatForever(sequence(
        {animate({"phase7_usespray1.png", "phase7_usespray2.png", "phase7_usespray1.png"}, 0.2f), delayTime(0.2f)})));
    extinguisherInHand = ToolKit::addSprite(this, "phase7_useexhauster.png", parkedPosition, 0);
    // The gas hangs on the extinguisher as its child and follows it without being moved
    // separately.
    ToolKit::addParticles(extinguisherInHand, "Gas.plist", {-30, 100}, 1, 20, true);
    for (int n = 1; n <= 3; ++n)
        hintBanners[n] = ToolKit::addSprite(this, "phase7_hint" + std::to_string(n) + ".png", {270, 894}, 0, 0);
}

void phase7::buildWire()
{
    wire.build(this, board.popupDim, kWire);
    wire.onJoin = [this] { scheduleOnce(&phase7::tool_vocal, 0.1f); };
    wire.onComplete = [this] {
        scheduleOnce(&phase7::tool_vocal, 0.1f);
        // The oven's own wire picture is swapped as well, so the repair shows once the pop-up is
        // gone.
        ovenWire->setTexture("phase7_wire2.png");
        particleLayers[1]->ShowParticle(false, board.noticeThumb->getPosition(), 0.2f);
        taskDone[2] = true;
        ToolKit::retireMarker(hintMarkers[5]); // its pulse would bring it back
        ToolKit::hideBanner(hintBanners[2]);
        particleLayers[0]->ShowParticle(false, {440, 528}, 0.3f);
    };
    // The setting panel is not brought back here; routeBegan does that when wire.closeTaken
    // reports true.
    wire.onClosed = [this] { hintBanners[2]->setVisible(false); };
}

// Touch routing.

// While the spray, the wire or the extinguisher is in hand another finger takes up no tool
// and no board: the tool in hand would be left out.
bool phase7::pickGate(int task) const
{
    // Tasks 3 and 4 do not count as dragging, so a player can go straight from one choice panel to
    // another tool. Unlike the stove icon of phase3, no icon here is accepted while the panel
    // slides.
    bool dragging = selectedTool == 1 || selectedTool == 2 || selectedTool == 5;
    Sprite* icon = icons[task];
    return !dragging && icon->getBoundingBox().contains(touchLocation) && !popupOpen() && !panel.isSliding() &&
           icon->getOpacity() == 255;
}

bool phase7::onTouchesBegan(Touch* touch, Event*)
{
    touchLocation = toLayer(touch);
    routeBegan(touch);
    return true;
}

// Icons come first, then the arrows, then the pop-ups. An open pop-up switches off the icons,
// arrows and board thumb, so its close buttons and wire ends get the touch even where they lie
// over those.
void phase7::routeBegan(Touch* touch)
{
    Vec2 world = touch->getLocation();
    bool dragging = selectedTool == 1 || selectedTool == 2 || selectedTool == 5;
    for (int task = 1; task <= 5; ++task)
        if (pickGate(task))
            return pick(task);
    if (!popupOpen() && (tapBackArrow(touchLocation) || tapNextArrow(touchLocation)))
        return;
    if (board.closeTaken(world, Setting7))
        return;
    if (!dragging && !popupOpen() && board.thumbTaken(touchLocation))
        return board.open(Setting7, taskDone);
    if (wire.closeTaken(world)) {
        if (Setting7)
            Setting7->ShowSettingPanel();
        return;
    }
    wire.holdEnd(world, touchLocation);
}

void phase7::pick(int task)
{
    selectedTool = task;
    if (task == 3 || task == 4) {
        // The open set is put away before the new one is called. In the reverse order the panel
        // just opened would be sent off again.
        Hide_panel();
        play("tap button.mp3");
        // The sets are numbered against the tasks: pattern (3) opens set 1 and oven model (4)
        // opens set 0.
        task == 3 ? panel_action1() : panel_action();
        icons[task]->runAction(sequence({scaleTo(0.1f, 1.1f * designScale()), scaleTo(0.1f, designScale())}));
        return;
    }
    // Three banners serve the three dragged tools, so the extinguisher, task 5, takes banner 3.
    Sprite* banner = hintBanners[task == 1 ? 1 : task == 2 ? 2 : 3];
    ToolKit::popBanner(banner);
    banner->setVisible(true);
    Hide_panel();
    play("tap button.mp3");
    if (task == 1) {
        spray.take();
    } else if (task == 2) {
        // The marker shows where the wire belongs, close to the target at 440, 528 in kWireTool.
        ToolKit::placeMarker(hintMarkers[5], {441, 535});
    } else {
        fire.take();
    }
}

void phase7::moveTool()
{
    if (selectedTool == 1)
        spray.move();
    else if (selectedTool == 2)
        dragWire();
    if (selectedTool == 5)
        fire.move();
}

// Tool rules.

void phase7::releaseTool()
{
    int tool = selectedTool;
    // After a panel choice selectedTool stays 3 or 4 until the next pick; neither value moves
    // anything or blocks an icon.
    if (tool != 1 && tool != 2 && tool != 5)
        return;
    // Reset before the tool's own release runs, so the copy in tool decides what is sent home.
    selectedTool = 0;
    ToolKit::slowCooldown(icons[tool]);
    if (tool == 2) {
        ToolKit::hideBanner(hintBanners[2]);
        return wireHome();
    }
    if (tool == 1)
        return spray.release();
    fire.release();
}

// The choice panels.

void phase7::panel_action() { panel.slideIn(0); }

void phase7::panel_action1() { panel.slideIn(1); }

void phase7::Hide_panel() { panel.putAway(); }

void phase7::Menu_Action1(Ref* sender)
{
    // The button's number is its tag less 1000: tag 1003 gives model 3. The cast is unchecked, so
    // this handler may be attached to MenuItemImage buttons only.
    int n = static_cast<MenuItemImage*>(sender)->getTag() - 1000;
    log("%d", n);
    choices.pickModel(n);
}

void phase7::Menu_Action2(Ref* sender)
{
    // Same tag rule as Menu_Action1, but the number selects a pattern.
    int n = static_cast<MenuItemImage*>(sender)->getTag() - 1000;
    log("%d", n);
    choices.pickPattern(n);
}

// Rules of the phase.

void phase7::tool_vocal(float)
{
    // The pop-up is looked at when the timer fires, not when the line was scheduled, so closing it
    // within that 0.1 s switches to the general lines. Each remainder must match its table: 2 wire
    // lines, 3 tool lines.
    if (popupOpen()) {
        lastToolLine = static_cast<int>(arc4random() % 2);
        play(kWireLines[lastToolLine]);
    } else {
        lastToolLine = static_cast<int>(arc4random() % 3);
        play(kToolLines[lastToolLine]);
    }
}

} // namespace plum
