/*
 * Runs the cake level as a scene that mostly routes events to its helpers. init builds the frame,
 * the cake and the helpers; touches then go to the painting and the fruit, while tray taps come
 * back through the hooks to SubMenuAction, which picks the helper by the item's tag. Five progress
 * flags are the shared state: completelevel polls them and starts the ending when all stand at
 * their final values.
 */
#include "decoration/Phase5_cakeDecoration.h"

#include <fmt/printf.h>

#include "decoration/CompletionBurst.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "phase/HintAnimation.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
const PhaseSetup kSetup{
    .level = 5,
    .className = "Phase5_cakeDecoration",
    .background = "Ph5_BG_i-pad.png",
    .storyPicture = "Story_5.png",
    .storyLine = "TIME TO GARNUISH AND DECORATE THE CAKE TO GET MORE POINTS .mp3",
    .startLine = "TIME TO DECORATE THE CAKE.mp3",
    .stopEffectsBeforeStory = true,
    .window = engine::Vec2{189, 854},
    .panelSlot = &setting5,
    .particleZ = 500,
    .backArrow = engine::Vec2{150, 930},
    .nextArrow = engine::Vec2{704, 930},
    .overBackground = "Ph5_BG_i-pad.png",
    .raised = true,
};

// The picture names are printf patterns: category 4, colour 1, item 2 gives Ph5_4_thumb_1_2.png.
// pictureCreamRow spells that last pattern out again, so a renamed picture has to be changed in
// both places.
const TraySetup kTray{
    .categoryPicture = "Ph5_main_thumb_%d.png",
    .categoryScale = 0.95f,
    .resetScale = 1.0f, // larger than the 0.95 they are made at
    .columnSpacing = 20,
    .firstPage = -70,
    .secondPage = 300,
    .backToFirstPage = -80, // 10 below the start
    .scrollPosition = {5, 520},
    .scrollZ = 15,
    .pulseHigh = 1.0f,
    .pulseLow = 0.9f,
    .menuArrows = true,
    .itemPicture = "Ph5_%d_thumb_%d.png",
    .creamRowPicture = "Ph5_%d_thumb_%d_%d.png",
    .firstRowScale = 0.82f,
    .itemScale = 0.8f,
    .rowSpacing = 40,
    .band = std::nullopt,
};

const char* const kPraise[16] = {"WOW .mp3",
                                 "AHA .mp3",
                                 "FABULOUS .mp3",
                                 "GOOD JOB .mp3",
                                 "HMM DELICIOUS .mp3",
                                 "IT LOOKS YUMMY .mp3",
                                 "LOVING IT .mp3",
                                 "SO BEAUTIFUL.mp3",
                                 "SO CUTE .mp3",
                                 "SUPERB .mp3",
                                 "THAT'S AWESOME .mp3",
                                 "TOO GOOD .mp3",
                                 "UN BELIEVABLE .mp3",
                                 "VERY FRESH .mp3",
                                 "VERY NICE .mp3",
                                 "WELL DONE .mp3"};
bool between(int value, int low, int high) { return value >= low && value <= high; }
} // namespace

// The hooks capture this and reach painting, which is declared after tray and does not exist yet
// while tray is being constructed. They may therefore run only once the whole scene stands. chef
// is declared before tray because it is handed to it.
Phase5_cakeDecoration::Phase5_cakeDecoration()
    : chef(*this, ChefSetup{.clearTracksOnWakeUp = true}),
      tray(*this, kTray, chef,
           TrayHooks{
               .afterOpen = [this](MenuItem*) { painting.rearm(); },
               .afterLook = [this] { painting.parkTools(); },
               .beforeRows =
                   [this](int category) {
                       // Only this row's pictures depend on creamColour, so they are brought up to
                       // date before the rows show.
                       if (category == 4)
                           pictureCreamRow(true);
                   },
               .afterCancel =
                   [this] {
                       painting.creamTool->setPosition(parkedPosition);
                       painting.brushTool->setPosition(90, -400);
                       Hint->HideHint();
                   },
               .onCategory = [this](Ref* sender) { main_Menu_Action(sender); },
               .onItem = [this](Ref* sender) { SubMenuAction(sender); },
           }),
      painting(*this), fruit(*this), toppers(*this)
{
}

Handle<Scene> Phase5_cakeDecoration::scene() { return sceneWith<Phase5_cakeDecoration>(); }

Handle<Phase5_cakeDecoration> Phase5_cakeDecoration::create() { return createInitialised<Phase5_cakeDecoration>(); }

bool Phase5_cakeDecoration::init()
{
    // A failed frame ends init before anything is built on it.
    if (!beginFrame(kSetup))
        return false;
    setTouchEnabled(true);
    isRunningAnimation = 0;
    buildStandardFrame();
    // front() needs a list that is not empty, so this has to follow the building of the frame.
    Particle = particleLayers.front();
    auto hint = HintAnimation::create();
    addChild(hint, 500);
    Hint = hint.get();
    auto spare = HintAnimation::create();
    addChild(spare, 500);
    Hint1 = spare.get();
    addCake();
    painting.build();
    fruit.build();
    toppers.build();
    tray.build();
    // Works on the tray's items, so it must come after tray.build; the names are not logged this
    // first time.
    pictureCreamRow(false);
    endFrame();
    chef.startIdleChain(2.0f);
    chef.armLongIdle();
    // An interval of 0 means a call every frame, so the helpers only have to set the flags and
    // need not report the last step themselves.
    schedule(&Phase5_cakeDecoration::completelevel, 0);
    return true;
}

void Phase5_cakeDecoration::addCake()
{
    chef.addChef({586, 425});
    auto add = [this](const char* file, Vec2 at, float sx, float sy, int z) {
        auto sprite = Sprite::create(file);
        sprite->setPosition(at);
        sprite->setScale(sx, sy);
        addChild(sprite, z);
        return sprite.get();
    };
    // Table, plate and cake share z 0, so the order of these calls is what stacks them; the board
    // goes behind at -1.
    tableSprite = add("phase9_i-pad_table.png", {384, 530}, designScaleX(), 1.22f * designScaleY(), 0);
    plateSprite = add("phase9_plate.png", {389, 390}, designScale(), designScale(), 0);
    cakeSprite = add("Ph5_cake_main.png", {390, 425}, designScaleX(), designScaleY(), 0);
    sideBoard = add("5_penal_bord.png", {61, 471}, designScaleX(), designScaleY(), -1);
}

// Sets the five cream items to the current creamColour. Normal and selected pictures are the same,
// so pressing an item does not change its look.
void Phase5_cakeDecoration::pictureCreamRow(bool logged)
{
    for (int j = 1; j <= 5; ++j) {
        std::string file = fmt::sprintf("Ph5_%d_thumb_%d_%d.png", 4, creamColour, j);
        tray.item(4, j)->setNormalImage(file);
        tray.item(4, j)->setSelectedImage(file);
        if (logged)
            log("%d,%d,%d", 4, creamColour, j);
    }
}

// Lifts the board from behind the table, at -1, to well above the cake before the scene is left.
void Phase5_cakeDecoration::beforeLeaving() { sideBoard->setLocalZOrder(100); }

void Phase5_cakeDecoration::startVocal(float dt) { Storyinit(dt); }

void Phase5_cakeDecoration::Storyinit(float) { dismissStory(); }

// The opening speech is a chain of timers: 4 seconds after this call InitVocal starts the line and
// the looping lips, and 1 second later lipanimation ends them.
void Phase5_cakeDecoration::afterStartLine() { scheduleOnce(&Phase5_cakeDecoration::InitVocal, 4.0f); }

void Phase5_cakeDecoration::InitVocal(float)
{
    // The idle chain is stopped first so that it does not put its own animation over the lips;
    // lipanimation starts it again.
    chef.stopIdleChain();
    chef.chefSkeleton->setAnimation(1, "idle_Lipsing", true);
    Audio::instance().playEffect("1. LET'S MAKE A CAKE - BOY SPEAK .mp3");
    scheduleOnce(&Phase5_cakeDecoration::lipanimation, 1.0f);
}

void Phase5_cakeDecoration::lipanimation(float)
{
    // Queued behind the looping lips on the same track instead of cutting them off at once.
    chef.chefSkeleton->addAnimation(1, "idle", false, 0);
    // A delay of 0 leaves the reset to the scheduler, after this callback has returned.
    scheduleOnce(
        TimerKey("chef.ResetAnimation"), [this](float) { chef.ResetAnimation(); }, 0);
    chef.startIdleChain(0.45f);
}

// Endings can repeat: the same work done again brings the flags back.
void Phase5_cakeDecoration::completelevel(float)
{
    // creamStage has to reach 2 where the other four flags need 1; any other value in one of them
    // keeps the level going.
    if (cakeColoured != 1 || creamStage != 2 || creamDoneTwice != 1 || fruitAdded != 1 || topperAdded != 1)
        return;
    // 3 meets none of the tests above; without it the next frame would start the ending again.
    cakeColoured = creamStage = creamDoneTwice = fruitAdded = topperAdded = 3;
    playCompletion(*this, *nextArrow);
}

// The mask yields 0 to 15 and fits only because kPraise has 16 entries, a power of two; another
// length needs a different way to draw.
void Phase5_cakeDecoration::appriciation(float) { Audio::instance().playEffect(kPraise[arc4random() & 15]); }

void Phase5_cakeDecoration::main_Menu_Action(Ref* sender) { tray.categoryTap(sender); }

// Item tags are 190 + 10 * category + number, so 213 is category 2, item 3. What stands before the
// panelBusy test happens on a refused tap too: the item is noted, the markers are re-armed and the
// tray's items are reset.
void Phase5_cakeDecoration::SubMenuAction(Ref* sender)
{
    auto* item = static_cast<MenuItem*>(sender);
    selectedItem = item->getTag();
    toppers.noteTap(selectedItem);
    chef.startIdleChain(0.45f);
    painting.rearm();
    // The brush is sent off below the layer only while no tool is out, so a tool in use is not
    // snatched away.
    if (painting.toolOut == 0)
        painting.brushTool->setPosition(90, -400);
    tray.resetItems(0.8f);
    if (tray.panelBusy())
        return;
    Audio::instance().playEffect("tap button.mp3");
    int n = tray.itemNumber(selectedItem);
    // seconds is the length of each half, so 0.5 makes a pulse of one second. Brushes, creams and
    // patterns pulse until stopped, while fruits and toppers pulse once.
    auto pulseOf = [item](float seconds, float rest) {
        return sequence({scaleTo(seconds, 0.7f), scaleTo(seconds, rest)});
    };
    if (between(selectedItem, 201, 205)) {
        item->runAction(repeatForever(pulseOf(0.5f, 0.82f)));
        fruit.layDown();
        log("1");
        painting.pickBrush(n);
    } else if (between(selectedItem, 211, 215)) {
        item->runAction(pulseOf(1.0f, 0.8f));
        fruit.addFruit(n);
    } else if (between(selectedItem, 221, 225)) {
        item->runAction(repeatForever(pulseOf(1.0f, 0.82f)));
        // Tag 223 gives colour 3.
        painting.pickCreamColour(selectedItem - 220);
    } else if (between(selectedItem, 231, 235)) {
        item->runAction(repeatForever(pulseOf(1.0f, 0.82f)));
        painting.pickPattern(selectedItem - 230);
    } else if (between(selectedItem, 241, 245) && !toppers.flying()) {
        // A topper tapped while another is flying matches no branch: it makes the tap sound but
        // neither pulses nor flies.
        item->runAction(pulseOf(1.0f, 0.82f));
        toppers.flyTopper(n);
    }
}

bool Phase5_cakeDecoration::onTouchesBegan(Touch* touch, Event*)
{
    lastTouch = toLayer(touch);
    chef.wakeUp();
    // The tray takes the touch's raw location, whereas the helpers below take the point converted
    // to the layer.
    tray.cancelAtTouch(touch->getLocation());
    // The arrows are tried only when the touch picked no tool. Once one is hit, touches are
    // switched off so that later ones cannot act on a scene being left.
    if (!painting.pickTool(lastTouch) && (tapBackArrow(lastTouch) || tapNextArrow(lastTouch)))
        setTouchEnabled(false);
    fruit.pickFruit(lastTouch);
    return true;
}

void Phase5_cakeDecoration::onTouchesMoved(Touch* touch, Event*)
{
    lastTouch = toLayer(touch);
    painting.stroke(lastTouch);
    fruit.dragFruit(lastTouch);
}

void Phase5_cakeDecoration::onTouchesEnded(Touch* touch, Event*)
{
    lastTouch = toLayer(touch);
    painting.release();
    // The release and the first topping point offer the chef his reaction before a fruit is
    // let go or deleted; later offers of the same touch find him busy.
    chef.chefReaction(); // a busy chef only gets his idle chain back
    fruit.dropFruit();
    log("Vec2(POSX*%2.0f,POSY*%2.0f)", lastTouch.x, lastTouch.y);
}

} // namespace plum
