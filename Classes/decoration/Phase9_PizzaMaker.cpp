/*
 * Runs the pizza level: a tray tap reaches SubMenuAction, which turns the item's tag into a
 * category and either lays a piece or sends an overlay flying. Both ways mark the category in
 * categoryDone, which is looked at when a touch ends. selectedItem links a tap to a later landing,
 * as changetool reads it when the flight is over. Touches also drag the laid pieces, with the
 * settings panel and the arrows hidden meanwhile.
 */
#include "decoration/Phase9_PizzaMaker.h"

#include <fmt/printf.h>

#include "decoration/CompletionBurst.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
// The level is 7 although the class, the panel slot and the pictures carry a 9, so neither number
// can be derived from the other.
const PhaseSetup kSetup{
    .level = 7,
    .className = "Phase9_PizzaMaker",
    .background = "phase9_i-pad.png",
    .storyPicture = "Story_9.png",
    .storyLine = "THE PIZZA LOOKS AMAZING BUT NEED TO GARNISH AND DECORATE IT.mp3",
    .startLine = "TIME TO GARNISH THE PIZZA.mp3",
    .window = engine::Vec2{184, 854},
    .panelSlot = &Setting9,
    .panelZ = 1000,
    .particleZ = 1001,
    .backArrow = engine::Vec2{150, 930},
    .nextArrow = engine::Vec2{704, 930},
    .overBackground = "Ph5_BG_i-pad.png",
    .raised = true,
};

const TraySetup kTray{
    .categoryPicture = "Tool_%d_1_mainThumb.png",
    .categoryScale = 0.7f,
    .resetScale = 0.7f,
    .columnSpacing = 60,
    .firstPage = -60,
    .secondPage = 310,
    .backToFirstPage = -60,
    .scrollPosition = {5, 500},
    .scrollZ = 50,
    .pulseHigh = 0.7f,
    .pulseLow = 0.5f,
    .menuArrows = false,
    .itemPicture = "Tool_%d_%d_thumb.png",
    .firstRowScale = 0.7f,
    .itemScale = 0.7f,
    .rowSpacing = 30,
    .band = std::pair{498.0f, 830.0f},
};

// init copies these into toppingPoints[1] to toppingPoints[17]; its loop and the draw in
// applyPiece both spell out 17 and have to change with the table.
constexpr Vec2 kToppingPoints[17] = {{256, 469}, {325, 466}, {561, 466}, {518, 410}, {423, 457}, {427, 363},
                                     {297, 349}, {200, 406}, {398, 407}, {586, 382}, {596, 433}, {448, 388},
                                     {353, 450}, {338, 367}, {398, 340}, {486, 356}, {342, 462}};
constexpr Vec2 kBurstAt{367, 408};
// Entry 0 only fills the place: the draw in initAppriciation runs from 1 to 5.
const char* const kOpeningPraise[6] = {"",
                                       "WOW I LOVE THIS 1 .mp3",
                                       "THAT'S MY FAVORITE .mp3",
                                       "SO FRESH .mp3",
                                       "VERY FRESH .mp3",
                                       "HMM WILL LOVE IT .mp3"};
const char* const kToppingPraise[5] = {"", "GREAT .mp3", "IT LOOKS YUMMY .mp3", "SO YUMMY .mp3",
                                       "HEY I LOVE THIS 1 .mp3"};
const char* const kSparkles[3] = {"vegetable sparkle 1.mp3", "vegetable sparkle 2.mp3", "vegetable sparkle 3.mp3"};

} // namespace

Phase9_PizzaMaker::Phase9_PizzaMaker()
    : chef(*this, ChefSetup{.clearTracksOnWakeUp = false}),
      tray(*this, kTray, chef,
           TrayHooks{
               .afterOpen =
                   [](MenuItem* item) {
                       // A short wiggle of 0.3 seconds that ends at 0 degrees, so repeated
                       // openings leave the item straight.
                       item->runAction(sequence({rotateTo(0.1f, 5), rotateTo(0.1f, -5), rotateTo(0.1f, 0)}));
                   },
               .onCategory = [this](Ref* sender) { MenuAction(sender); },
               .onItem = [this](Ref* sender) { SubMenuAction(sender); },
           }),
      pieces(*this)
{
}

Handle<Scene> Phase9_PizzaMaker::scene() { return sceneWith<Phase9_PizzaMaker>(); }

Handle<Phase9_PizzaMaker> Phase9_PizzaMaker::create() { return createInitialised<Phase9_PizzaMaker>(); }

bool Phase9_PizzaMaker::init()
{
    if (!beginFrame(kSetup))
        return false;
    isRunningAnimation = 0;
    setTouchEnabled(true);
    buildStandardFrame();
    particleLayer = particleLayers.front();
    for (int i = 0; i < 17; ++i)
        toppingPoints[i + 1] = kToppingPoints[i];
    addFood();
    // SubMenuAction asks the overlays' flyers whether they are idle, so they must exist before an
    // item can be tapped.
    overlays.build(*this);
    tray.build();
    chef.armLongIdle();
    endFrame();
    return true;
}

void Phase9_PizzaMaker::addFood()
{
    chef.addChef({586, 425});
    auto table = Sprite::create("phase9_i-pad_table.png");
    // Table, plate and pizza are all added at z 0, so they stack in the order they are added here.
    table->setPosition(384, 537);
    table->setScale(designScaleX(), 1.25f * designScaleY());
    addChild(table, 0);
    tableSprite = table.get();
    auto plate = Sprite::create("phase9_plate.png");
    plate->setPosition(389, 390);
    plate->setScale(designScale());
    addChild(plate, 0);
    plateSprite = plate.get();
    auto pizza = Sprite::create("phase9_pizza.png");
    pizza->setPosition(390, 400);
    pizza->setScale(designScaleX(), designScaleY());
    addChild(pizza, 0);
    pizzaSprite = pizza.get();
}

void Phase9_PizzaMaker::afterStartLine() { scheduleOnce(&Phase9_PizzaMaker::initAppriciation, 2.0f); }

void Phase9_PizzaMaker::initAppriciation(float)
{
    Audio::instance().playEffect(kOpeningPraise[arc4random() % 5 + 1]);
    // Plays once without looping; the idle chain is asked to take over after that.
    chef.chefSkeleton->setAnimation(1, "idle", false);
    chef.startIdleChain(2.0f);
}

// The mask gives 0 to 3 and the added 1 skips the filler at entry 0: a random 7 becomes 3 and
// plays entry 4.
void Phase9_PizzaMaker::ToppingAppriciation() { Audio::instance().playEffect(kToppingPraise[(arc4random() & 3) + 1]); }

void Phase9_PizzaMaker::MenuAction(Ref* sender) { tray.categoryTap(sender); }

void Phase9_PizzaMaker::SubMenuAction(Ref* sender)
{
    auto* item = static_cast<MenuItem*>(sender);
    // Stored before the busy test, so even a refused tap changes the item that a landing will
    // read.
    selectedItem = item->getTag();
    if (tray.panelBusy())
        return;
    Audio::instance().playEffect("tap button.mp3");
    log("Tag=%d", selectedItem);
    chef.startIdleChain(0.45f);
    // The tag alone decides: 205 gives 14 / 10 = 1, 211 gives 2 and 221 gives 3.
    int category = PizzaOverlays::categoryOf(selectedItem);
    // Pieces can be laid at every tap, but an overlay flies only if its flyer is at rest. A tap
    // during the flight still gets the sparkle and counts towards the praise below.
    if (category <= 2)
        applyPiece(selectedItem);
    else if (overlays.flyerIdle(category))
        flyOverlay(category, selectedItem);
    Audio::instance().playEffect(kSparkles[arc4random() % 3]);
    // The fifth tap that gets this far brings the praise, and the count starts over.
    if (++itemTapCount == 5) {
        ToppingAppriciation();
        itemTapCount = 0;
    }
}

// With the store full the tap makes no piece; its flag, burst and sounds are as usual.
void Phase9_PizzaMaker::applyPiece(int tag)
{
    // Gives 1 to 17. Earlier draws are not remembered, so two pieces can get the same point.
    int point = static_cast<int>(arc4random() % 17) + 1;
    // The caller lets only categories 1 and 2 through, so a tag above 205 means category 2.
    categoryDone[tag <= 205 ? 1 : 2] = 1;
    pieces.add(PizzaOverlays::appliedPicture(tag), toppingPoints[point]);
    particleLayer->ShowParticle(false, kBurstAt, 0);
}

void Phase9_PizzaMaker::flyOverlay(int category, int tag)
{
    // Marked at take-off, so a touch that ends during the flight already finds this category done.
    categoryDone[category] = 1;
    overlays.fly(*this, tray, tag, [this] { changetool(); });
}

// The landing reads the last tapped item: a second item of the same overlay tapped during
// the flight is the one that shows.
void Phase9_PizzaMaker::changetool()
{
    // When the landing is refused, the burst and the chef's reaction are skipped as well.
    if (!overlays.land(selectedItem))
        return;
    particleLayer->ShowParticle(false, kBurstAt, 0);
    // A running animation is not interrupted by a reaction, but the idle chain is restarted either
    // way.
    if (isRunningAnimation == 0)
        chef.chefReaction();
    chef.startIdleChain(0.45f);
}

bool Phase9_PizzaMaker::onTouchesBegan(Touch* touch, Event*)
{
    lastTouch = toLayer(touch);
    chef.wakeUp();
    tray.cancelAtTouch(touch->getLocation());
    // The tray's paging comes first: a touch it takes is not tried on the back and next arrows.
    // Hitting one of those switches touches off while the scene is left.
    if (!tray.pageAtTouch(lastTouch) && (tapBackArrow(lastTouch) || tapNextArrow(lastTouch)))
        setTouchEnabled(false);
    // Touches on the open item panel are kept from the pieces, or tapping an item could pick up a
    // piece lying beneath it.
    if (pieces.pieceCount > 0 && !tray.panel.subMenuPanel->getBoundingBox().contains(lastTouch))
        pieces.pick(lastTouch, pizzaSprite->getBoundingBox());
    return true;
}

void Phase9_PizzaMaker::onTouchesMoved(Touch* touch, Event*)
{
    lastTouch = toLayer(touch);
    // Without a piece in hand the move ends here, so the panel and the arrows vanish only for a
    // real drag.
    if (!pieces.drag(lastTouch))
        return;
    Setting9->HideSettingPanel();
    nextArrow->setVisible(false);
    backArrow->setVisible(false);
}

void Phase9_PizzaMaker::onTouchesEnded(Touch* touch, Event*)
{
    lastTouch = toLayer(touch);
    tray.tintArrows();
    // Asked at every touch end, whether or not a piece was held.
    checkCompletion();
    // Shows the same three controls that onTouchesMoved hides; a control added there needs its
    // counterpart here.
    if (pieces.drop(pizzaSprite->getBoundingBox())) {
        if (isRunningAnimation == 0)
            chef.chefReaction();
        chef.startIdleChain(0.45f);
        Setting9->ShowSettingPanel();
        nextArrow->setVisible(true);
        backArrow->setVisible(true);
    }
    log("Vec2(POSX*%2.0f,POSY*%2.0f)", lastTouch.x, lastTouch.y);
}

// Endings can repeat: every category brought back to 1 plays it again.
void Phase9_PizzaMaker::checkCompletion()
{
    for (int k = 1; k <= 5; ++k)
        if (categoryDone[k] != 1)
            return;
    // 3 is not 1, so the next touch end does not replay the ending. Entry 0 belongs to no category
    // and goes back to 0.
    categoryDone.fill(3);
    categoryDone[0] = 0;
    playCompletion(*this, *nextArrow);
}

} // namespace plum
