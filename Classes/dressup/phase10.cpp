/*
 * Runs the dressing room as a touch-driven scene. init builds the frame, panels, icons, chef and
 * lists in a fixed order, because later steps take pointers that earlier ones store. After that a
 * touch on an icon goes through tapIcon and shows one list, the pager turns it, and a thumbnail's
 * callback ends in thumbnailTapped, which hands the choice to outfit. touchLock is shared by icons
 * and thumbnails, so a tap on one holds off the other until Touch_active clears it. Done is polled
 * until each category has had a choice, but showFinalScreen can be reached earlier.
 */
#include "dressup/phase10.h"

#include "dressup/Pulse.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
// beginFrame keeps a pointer to this record, so it needs static storage. Level 8 makes the back
// arrow lead to levelPlace(7); without a nextArrow position no next arrow is created.
const PhaseSetup kSetup{
    .level = 8,
    .className = "phase10",
    .background = "phase10_i-pad-].png",
    .storyPicture = "Story_10.png",
    .storyLine = "HEY HE IS THE WINNER OF THE COMPETITION SO NEED TO DRESS HIM UP .mp3",
    .startLine = "TIME TO GET READY.mp3",
    .window = engine::Vec2{184, 904},
    .panelSlot = &Setting10,
    .backArrow = engine::Vec2{600, 950},
    .nextArrow = std::nullopt,
    .storyOffset = false,
};

// Design heights indexed by category; addIcons pairs entry c with picture c + 1.
constexpr float kIconY[kCategoryCount] = {745, 630, 522, 416, 312, 191};

// Uniform scaling keeps the picture's proportions, the other stretches it with the screen; the
// position is scaled per axis either way.
Handle<Sprite> scaledSprite(const char* file, Vec2 at, bool uniform)
{
    auto sprite = Sprite::create(file);
    if (uniform)
        sprite->setScale(designScale());
    else
        sprite->setScale(designScaleX(), designScaleY());
    sprite->setPosition(at.x * designScaleX(), at.y * designScaleY());
    return sprite;
}
} // namespace

Handle<Scene> phase10::scene() { return sceneWith<phase10>(); }

Handle<phase10> phase10::create() { return createInitialised<phase10>(); }

bool phase10::init()
{
    if (!beginFrame(kSetup))
        return false;
    touchLock = 0;
    scheduleStory();
    auto life = ChefLife::create();
    addChild(life);
    chef = life.get();
    schedule(&phase10::Done, 0.1f);
    chef->start();
    scheduleOnce(&phase10::Scroll_once, 0.5f);
    addParticleLayers();
    addSettingPanel();
    writeRunningView();
    outfit.keptItem = 1;
    // Siblings of equal z draw in the order they were added, so the background goes in before the
    // window, panels and icons that share z 0.
    addBackground(kSetup.background);
    addArrows();
    addWindowAndCurtain();
    addBoards();
    pager.build(
        this, [this](Ref* s) { funNext(s); }, [this](Ref* s) { funPrev(s); });
    addSparkles();
    addIcons();
    addChef();
    addFinalMenu();
    addWardrobe();
    // Comes last because it registers the touch listener, whose handlers use chef, the icons, the
    // lists and doneButton unchecked.
    endFrame();
    return true;
}

void phase10::addBoards()
{
    auto board = scaledSprite("dummy_Bord.png", {695, 130}, false);
    addChild(board, -1);
    dummyBoard = board.get();
    auto icons = scaledSprite("phase10_panel_pannle.png", {77, 477}, true);
    addChild(icons, 0);
    iconPanel = icons.get();
    auto lists = scaledSprite("phase3_right_panel.png", {695, 477}, false);
    addChild(lists, 0);
    listPanel = lists.get();
}

void phase10::addSparkles()
{
    for (auto** slot : {&itemSparkle, &bowSparkle}) {
        auto sparkle = ParticleSystem::create("Dressup_sparkle.plist");
        float scale = slot == &itemSparkle ? 1.5f : 1.0f;
        sparkle->setScale(scale * designScaleX(), scale * designScaleY());
        sparkle->setPosition(parkedPosition);
        sparkle->stopSystem();
        addChild(sparkle, 20);
        *slot = sparkle.get();
    }
    auto done = scaledSprite("phase10_Done.png", {700, 950}, true);
    addChild(done, 0);
    doneButton = done.get();
}

void phase10::addIcons()
{
    for (int c = 0; c < kCategoryCount; ++c) {
        std::string file = numbered("phase10_panel_tool_", c + 1);
        auto icon = scaledSprite(file.c_str(), {72, kIconY[c]}, true);
        icon->setTag(1);
        addChild(icon, 0);
        categoryIcon[c] = icon.get();
    }
}

// The body is drawn over the head: its picture is clear above the neck.
void phase10::addChef()
{
    auto body = scaledSprite("phase10_character_body.png", {392, 359}, true);
    addChild(body, 1);
    chefBody = body.get();
    auto shirt = Sprite::create("phase10_Shirt_8.png");
    // Clothes are children of the body, so their positions are in the body picture's own space and
    // take its scale; a design factor here would count twice.
    shirt->setPosition(147, 240);
    chefBody->addChild(shirt, 1);
    defaultShirt = shirt.get();
    auto pants = Sprite::create("phase10_pent_thumb_7.png");
    pants->setPosition(156, 342);
    chefBody->addChild(pants, 0);
    defaultPants = pants.get();
    auto shoes = Sprite::create("phase10_char_shoes.png");
    shoes->setPosition(151, -20);
    chefBody->addChild(shoes, 0);

    auto head = SkeletonNode::create("Tobi_Pan_Face.json", "Tobi_Pan_Face.atlas", 1.0f);
    head->setScale(designScale());
    head->setPosition(392 * designScaleX(), 470 * designScaleY());
    head->setAnimation(1, "idle_Lipsing", true);
    addChild(head, 0);
    chefSkeleton = head.get();
}

void phase10::addFinalMenu()
{
    auto end = DressUpFinale::create();
    addChild(end, 0);
    finale = end.get();
}

// The coat, apron and bow sprites and the flying cap start where their list's first
// thumbnail stands, so the lists come first.
void phase10::addWardrobe()
{
    CapScroll();
    ShirtScroll();
    PentScroll();
    BowScroll();
    AppronScroll();
    CoatScroll();
    // The pointers passed on from here come from addSparkles, addChef and the six list builders,
    // so all of those must have run.
    outfit.build({this, chefBody, chefSkeleton, defaultShirt, defaultPants, wardrobeList});
    chef->chefSkeleton = chefSkeleton;
    chef->chefBody = chefBody;
    chef->itemSparkle = itemSparkle;
    chef->bowSparkle = bowSparkle;
    chef->lists = wardrobeList;
    chef->lastTouch = &lastTouch;
    finale->parts = {this, particleLayers[0], {iconPanel}};
    for (auto* list : wardrobeList)
        finale->parts.hiddenAtShare.push_back(list);
    finale->parts.hiddenAtShare.push_back(listPanel);
}

void phase10::buildList(Category c)
{
    // Indexed by category: the entries must follow the order of Category, or a tap in one list
    // would be handled as another category's.
    static constexpr void (phase10::*kCallbacks[kCategoryCount])(Ref*) = {
        &phase10::Menu_Action1, &phase10::Menu_Action2, &phase10::Menu_Action3,
        &phase10::Menu_Action4, &phase10::Menu_Action5, &phase10::Menu_Action6,
    };
    auto callback = kCallbacks[c];
    auto list = WardrobeList::create(kWardrobe[c], [this, callback](Ref* s) { (this->*callback)(s); });
    list->setVisible(false);
    addChild(list, 22);
    // Needs doneButton from addSparkles. Adding it after the thumbnails were guarded is in time,
    // because the claim looks the buttons up at each touch.
    list->keptClear.add(doneButton);
    wardrobeList[c] = list.get();
}

// Touch routing. The icons come first, Back only when no icon took the tap, then Done
// whatever happened before.
bool phase10::onTouchesBegan(Touch* touch, Event*)
{
    lastTouch = toLayer(touch);
    chef->touchBegan();
    bool iconTook = false;
    for (int c = 0; c < kCategoryCount && !iconTook; ++c)
        iconTook = tapIcon(static_cast<Category>(c));
    if (!iconTook && backArrow->isVisible() && backArrow->getBoundingBox().contains(lastTouch))
        tapBack();
    if (doneButton->isVisible() && doneButton->getBoundingBox().contains(lastTouch))
        showFinalScreen();
    return true;
}

void phase10::onTouchesMoved(Touch* touch, Event*) { lastTouch = toLayer(touch); }

void phase10::onTouchesEnded(Touch* touch, Event*)
{
    lastTouch = toLayer(touch);
    log("Vec2(%2.0f,%2.0f)", lastTouch.x, lastTouch.y);
    chef->touchEnded();
}

bool phase10::tapIcon(Category c)
{
    Sprite* icon = categoryIcon[c];
    // A hit is refused while the lock is held or the icon still pulses; false then lets the back
    // arrow have the touch.
    if (!icon->getBoundingBox().contains(lastTouch) || !icon->isVisible() || touchLock != 0 ||
        icon->getNumberOfRunningActions() > 0)
        return false;
    touchLock = 1;
    scheduleOnce(&phase10::Touch_active, 1.0f);
    // Hiding the lists before one opens keeps a single list visible, which shownList relies on.
    hideallscroll();
    chefSkeleton->addAnimation(kWardrobe[c].lookTrack, kWardrobe[c].look, false);
    chef->restartIdle();
    if (kWardrobe[c].eyeSound)
        chef->expression_sound();
    Audio::instance().playEffect("tap button.mp3");
    openList(c);
    // Clears the actions of all the icons, so the new pulse has to start after it.
    Stop_effects();
    icon->runAction(pulse(1.1f, 0.3f, 0.3f, 0));
    wardrobeList[c]->showFirstPage();
    outfit.frameFlyerFor(c);
    listOpened_ = true;
    return true;
}

void phase10::openList(Category c)
{
    wardrobeList[c]->setVisible(true);
    pager.setPageArrows(true);
}

// Does nothing once an icon opened a list or Done was tapped: two lists at once, or a list
// over the final screen, would follow.
void phase10::Scroll_once(float)
{
    if (listOpened_ || finished_)
        return;
    openList(Cap);
    wardrobeList[Cap]->showFirstPage();
}

// Visibility is the sole record of the open list. Null comes back before the first list opens and
// after the final screen hides them, and the pager then ignores the arrows.
WardrobeList* phase10::shownList() const
{
    for (auto* list : wardrobeList)
        if (list->isVisible())
            return list;
    return nullptr;
}

void phase10::funNext(Ref*) { pager.turn(shownList(), +1); }

void phase10::funPrev(Ref*) { pager.turn(shownList(), -1); }

void phase10::thumbnailTapped(Category c, Ref* sender)
{
    auto* item = static_cast<MenuItemImage*>(sender);
    int n = item->getTag() - 1000;
    log("%d", n);
    // The thumbnail's centre replaces the finger's point, so a picture cut by the window's edge is
    // judged by its middle wherever it was touched.
    lastTouch = wardrobeList[c]->centreInParent(*item);
    if (touchLock != 0 || !WardrobeList::inBand(lastTouch.y))
        return;
    touchLock = 1;
    // The lock outlasts the 0.4 s of scaling below, so the thumbnail is back at rest before
    // another tap is accepted.
    scheduleOnce(&phase10::Touch_active, 0.7f);
    categoryChosen[c] = 1;
    Audio::instance().playEffect("tap button.mp3");
    // The same scale WardrobeList::create gave the item.
    float rest = designScale() * kWardrobe[c].thumbnailScale;
    item->runAction(sequence({scaleTo(0.2f, designScale()), scaleTo(0.2f, rest)}));
    // Asked before outfit.tap, which may change what is worn; a tap on the item already worn skips
    // itemPutOn.
    if (outfit.worn(c) != n)
        chef->itemPutOn(c, lastTouch.y);
    outfit.tap(c, n, lastTouch);
}

void phase10::hideallscroll()
{
    for (auto* list : wardrobeList)
        list->setVisible(false);
}

// An icon stopped in mid-pulse keeps the scale it had.
void phase10::Stop_effects()
{
    for (auto* icon : categoryIcon)
        icon->stopAllActions();
}

void phase10::Touch_active(float) { touchLock = 0; }

// The ready line plays once a visit; it does not gate Done.
void phase10::Done(float)
{
    // thumbnailTapped sets these flags. With five of the six set the poll returns and looks again
    // 0.1 s later; the unschedule below ends it.
    for (unsigned char chosen : categoryChosen)
        if (!chosen)
            return;
    Audio::instance().playEffect("HEY YOU ARE READY NOW .mp3");
    doneButton->runAction(pulse(0.9f, 0.2f, 0.2f, 0));
    unschedule(&phase10::Done);
}

// The board waits at z -1, behind the background at 0. At 25 it rises over the lists at 22 while
// the scene fades out.
void phase10::beforeLeaving() { dummyBoard->setLocalZOrder(25); }

void phase10::tapBack()
{
    if (!tapBackArrow(lastTouch))
        return;
    for (int c = 0; c < kCategoryCount; ++c) {
        const WardrobeCategory& w = kWardrobe[c];
        wardrobeList[c]->setContentSize(
            {w.leavingContent.width * designScaleX(), w.leavingContent.height * designScaleY()});
        wardrobeList[c]->setViewSize({w.leavingView.width * designScaleX(), w.leavingView.height * designScaleY()});
    }
}

// finished_ stops a start-up opening still pending. Hiding the back arrow, Done and the icons also
// switches off their taps, because the touch code checks visibility; so Done cannot lead here
// twice.
void phase10::showFinalScreen()
{
    finished_ = true;
    Setting10->HideSettingPanel();
    backArrow->setVisible(false);
    finale->show();
    doneButton->setVisible(false);
    hideallscroll();
    iconPanel->setVisible(false);
    pager.hide();
    listPanel->setVisible(false);
    for (auto* icon : categoryIcon)
        icon->setVisible(false);
}

} // namespace plum
