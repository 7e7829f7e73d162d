// Taps the three tool-panel levels refuse (the chef, the kitchen, the oven), and the same taps
// once the refusal is over. The arrows' rows are also the level select's rules for leaving a
// level by its arrows.
#include <gtest/gtest.h>

#include "ChefCleaningPlay.h"
#include "KitchenPlay.h"
#include "OvenPlay.h"
#include "RefusedTaps.h"

using test::Player;
using test::RefusedTap;
using test::Vec2;

namespace {

namespace chef = test::chef;
namespace kitchen = test::kitchen;
namespace oven = test::oven;

// Fixed screen points, tapped as they stand; the kitchen row and the oven row share the back
// arrow's.
constexpr Vec2 kBackArrow{150, 950};
constexpr Vec2 kSewingClose{704, 768};
// Also the origin for the other caps: praiseRows reaches cap n at 120 * (n - 1) below this point,
// so the third is tapped at y = 720 - 240 = 480.
constexpr Vec2 kFirstCap{710, 720};

// A row holds its point as a function, because some points (capNext, thumbOf) can only be read
// from a running level, while the table is built before any level runs. This wraps a point known
// beforehand in the same form.
std::function<Vec2()> fixed(Vec2 at)
{
    return [at] { return at; };
}

// `then` decides what state the tap leaves behind: 0.6 s lets a board finish opening or closing,
// while 0.1 or 0.2 s on purpose leaves the next tap in the middle of a slide or a cooldown.
void tapAt(Player& p, Vec2 at, double then)
{
    p.tap(at.x, at.y);
    p.wait(then);
}

// The board's close button, the board open.
Vec2 boardClose(const plum::CleaningScene& s)
{
    // The button's position is relative to the board it sits on, so the board has to convert it
    // before it can serve as a tap point.
    return s.board.noticeBoard->convertToWorldSpace(s.board.boardCloseButton->getPosition());
}
Vec2 thumbOf(const plum::CleaningScene& s) { return s.board.noticeThumb->getPosition(); }
Vec2 wireClose(const plum::RepairScene& s)
{
    return s.wire.wirePopup->convertToWorldSpace(s.wire.wireCloseButton->getPosition());
}
// For items nested in a panel: the parent converts, since a node's position is given in its
// parent's space. The item must have a parent.
Vec2 centreOf(const engine::Node* item) { return item->getParent()->convertToWorldSpace(item->getPosition()); }

// Each value is followed by a space, so neighbouring numbers cannot run together: 1 and 12 give "1
// 12 ", 11 and 2 give "11 2 ".
std::string flags(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += std::to_string(v) + " ";
    return out;
}

// Tasks are numbered from 1, so index 0 is left out. With only task 1 done the result is "10000".
std::string doneOf(const plum::CleaningScene& s)
{
    std::string out;
    for (int k = 1; k <= 5; ++k)
        out += s.taskDone[k] ? '1' : '0';
    return out;
}

// Level 1.
void enterChef(Player& p) { ASSERT_TRUE(test::enterLevel(p, 1, "Phase1_chefCleaning")); }
// Reads the level afresh on each call, so two calls give two snapshots that can be compared as
// plain strings. With all seven values at 0 and no task done it reads "0 0 0 0 0 0 0 00000". A
// lock added to the level is not covered until it is listed here.
std::string chefLocks()
{
    auto& s = chef::level();
    return flags({s.selectedTool, s.board.isOpen(), s.caps.isOpen(), s.caps.touchLock, s.caps.wornCap,
                  s.sewing->sewingOpen, s.voice.praiseLock}) +
           doneOf(s);
}
void chefBoardOpen(Player& p)
{
    enterChef(p);
    tapAt(p, chef::kThumb, 0.6);
}
void chefCloseBoard(Player& p) { tapAt(p, boardClose(chef::level()), 0.6); }
// The needle opens its pop-up by being dragged, not tapped: it is taken up, moved a frame later to
// (373, 379) and lifted there. The closing assertion matters because the rows built on this would
// otherwise test a level without the pop-up. It also forces the void return, as ASSERT_EQ leaves
// the function without a value.
void chefSewingOpen(Player& p)
{
    enterChef(p);
    test::drag(p, chef::kNeedle, {Vec2{373, 439 - 60}});
    p.wait(0.6);
    ASSERT_EQ(chef::level().sewing->sewingOpen, 1);
}
void chefCloseSewing(Player& p) { tapAt(p, kSewingClose, 1.1); }
void chefCapsOpen(Player& p)
{
    enterChef(p);
    tapAt(p, chef::kCap, 0.3);
}
// Handed to the rows as it is, without fixed(), so the arrow is looked up when the point is asked
// for.
Vec2 capNext() { return centreOf(chef::level().caps.capNextArrow); }
// Gives a row its level's snapshot function, so that the table need not repeat it. The row comes
// in by value and goes back changed; a `locks` set in the table would be overwritten.
RefusedTap chefRow(RefusedTap row)
{
    row.locks = chefLocks;
    return row;
}

// Level 3.
void enterKitchen(Player& p) { ASSERT_TRUE(test::enterLevel(p, 3, "phase3")); }
// The kitchen's counterpart of chefLocks: six numbers, then the five task digits. The chosen stove
// is among them, so a stove changed by a tap shows up even if no lock moved.
std::string kitchenLocks()
{
    auto& s = kitchen::level();
    return flags({s.selectedTool, s.popupOpen(), s.stoves.thumbsActive, s.stoves.stoveLit, s.stoves.chosenStove,
                  s.stoves.praiseLock}) +
           doneOf(s);
}
// The order matters: the thumb's position is read from the kitchen's own layer, so the level has
// to be entered first.
void kitchenBoardOpen(Player& p)
{
    enterKitchen(p);
    tapAt(p, thumbOf(kitchen::level()), 0.6);
}
void kitchenCloseBoard(Player& p) { tapAt(p, boardClose(kitchen::level()), 0.6); }
// The assertion keeps a failed opening from passing unnoticed into the rows that need the wire
// pop-up to hold the arrows, the tools and the thumb.
void kitchenWireOpen(Player& p)
{
    enterKitchen(p);
    kitchen::openWire(p);
    ASSERT_TRUE(kitchen::level().wire.isOpen());
}
void kitchenCloseWire(Player& p) { tapAt(p, wireClose(kitchen::level()), 0.6); }
RefusedTap kitchenRow(RefusedTap row)
{
    row.locks = kitchenLocks;
    return row;
}

// Level 6.
void enterOven(Player& p) { ASSERT_TRUE(test::enterLevel(p, 6, "phase7")); }
// Both the pending choice and the current model are included, so a choice that was taken but not
// yet shown differs from one that was refused.
std::string ovenLocks()
{
    auto& s = oven::level();
    return flags({s.selectedTool, s.popupOpen(), s.choices.choiceLock, s.choices.pendingChoice, s.choices.currentModel,
                  s.choices.praiseLock}) +
           doneOf(s);
}
void ovenBoardOpen(Player& p)
{
    enterOven(p);
    tapAt(p, oven::kThumb, 0.6);
}
void ovenCloseBoard(Player& p) { tapAt(p, boardClose(oven::level()), 0.6); }
void ovenWireOpen(Player& p)
{
    enterOven(p);
    oven::openWire(p);
    ASSERT_TRUE(oven::level().wire.isOpen());
}
// A model taken 0.3 s ago: the lock holds both sets for 1 s.
void ovenChoiceLocked(Player& p, Vec2 icon)
{
    enterOven(p);
    // The panel gets a whole second to slide in, so that choice 2 is within reach. Choice 2 then
    // starts the lock, and 0.3 s later 0.7 s of it is left for the tap on choice 3.
    tapAt(p, icon, 1.0);
    tapAt(p, oven::kChoice[2], 0.3);
}
RefusedTap ovenRow(RefusedTap row)
{
    row.locks = ovenLocks;
    return row;
}

// What has to follow once a tap is taken. The sound alone cannot serve for
// OvenPatternInTheChoiceLock, where a refused button clicks too; that row looks at the overlay's
// picture instead, which must be the one for choice 3.
const auto kTapSound = test::sounds("tap button.mp3");
const auto kBoardOpens = test::sounds("open window pop Up.mp3");
// For the arrows, whose rows also name the scene they lead to.
const auto kArrowLeads = test::leadsOffWith("Other button.mp3");

// Each row gives, in this order, a name, the steps into the refusing state, the point to tap, the
// steps that end the refusal, and the check for the tap that is then taken. The table is a local
// static, built on the first call, and it must not touch a level while it is built: whatever needs
// one belongs inside a lambda.
const std::vector<RefusedTap>& cleaningRows()
{
    static const std::vector<RefusedTap> rows = {
        // Level 1: the board and the sewing pop-up hold the tools, the next arrow and the
        // thumb; the sliding board holds the thumb; the open cap list holds its icon, and the
        // hidden one its thumbnails, which also wait 0.7 s after a pick and for the board to
        // close; its arrows wait for the board and their own dimming; the needle waits 0.24 s
        // after its release.
        chefRow({"ChefNapkinWhileTheBoardIsOpen", chefBoardOpen, fixed(chef::kNapkin), chefCloseBoard, kTapSound}),
        chefRow({"ChefNextArrowWhileTheBoardIsOpen", chefBoardOpen, fixed(chef::kNext), chefCloseBoard, kArrowLeads,
                 nullptr, "Phase2_fruitsColllection"}),
        chefRow({"ChefNextArrowWhileTheSewingPopUpIsOpen", chefSewingOpen, fixed(chef::kNext), chefCloseSewing,
                 kArrowLeads, nullptr, "Phase2_fruitsColllection"}),
        chefRow(
            {"ChefThumbWhileTheSewingPopUpIsOpen", chefSewingOpen, fixed(chef::kThumb), chefCloseSewing, kBoardOpens}),
        chefRow({"ChefThumbWhileTheBoardSlidesAway",
                 [](Player& p) {
                     // The same tap as in chefCloseBoard, but followed by 0.2 s instead of 0.6 s,
                     // so the board is still on its way out when the thumb is tapped.
                     chefBoardOpen(p);
                     tapAt(p, boardClose(chef::level()), 0.2);
                 },
                 fixed(chef::kThumb), [](Player& p) { p.wait(0.3); }, kBoardOpens}),
        chefRow({"ChefCapIconWhileItsListIsOpen", chefCapsOpen, fixed(chef::kCap),
                 [](Player& p) { tapAt(p, chef::kSpray, 0.3); }, kTapSound}),
        chefRow({"ChefCapWhileItsListIsHidden", enterChef, fixed(kFirstCap),
                 [](Player& p) { tapAt(p, chef::kCap, 0.3); }, kTapSound}),
        chefRow({"ChefCapInTheLockAfterACap",
                 [](Player& p) {
                     chefCapsOpen(p);
                     // At 0.1 s after the pick, 0.6 s of the 0.7 s lock is still to run.
                     tapAt(p, kFirstCap, 0.1);
                 },
                 fixed(kFirstCap),
                 [](Player& p) { p.wait(0.1); },
                 kTapSound,
                 nullptr,
                 "",
                 0.6,
                 {"#"}}),
        chefRow({"ChefCapWhileTheBoardIsOpen",
                 [](Player& p) {
                     // The list has to come before the board, because an open board would hold the
                     // cap icon as well.
                     chefCapsOpen(p);
                     tapAt(p, chef::kThumb, 0.6);
                 },
                 fixed(kFirstCap),
                 chefCloseBoard,
                 kTapSound,
                 nullptr,
                 "",
                 0.6,
                 {"#"}}),
        chefRow({"ChefCapPageArrowWhileTheBoardIsOpen",
                 [](Player& p) {
                     chefCapsOpen(p);
                     tapAt(p, chef::kThumb, 0.6);
                 },
                 capNext, chefCloseBoard, test::sounds("Other button.mp3")}),
        chefRow({"ChefDimmedCapPageArrow",
                 [](Player& p) {
                     // One tap on the next arrow leaves it dimmed, and waiting does not change
                     // that. The refusal ends only by paging back with the previous arrow, hence
                     // the tap in the row's last steps.
                     chefCapsOpen(p);
                     tapAt(p, capNext(), 0.4);
                 },
                 capNext, [](Player& p) { tapAt(p, centreOf(chef::level().caps.capPrevArrow), 0.4); },
                 test::sounds("Other button.mp3")}),
        chefRow({"ChefNeedleInItsCooldown",
                 [](Player& p) {
                     enterChef(p);
                     // The tap's own lift starts the 0.24 s wait. It runs out by itself, so the
                     // step that ends this refusal is empty.
                     tapAt(p, chef::kNeedle, 0.1);
                 },
                 fixed(chef::kNeedle), [](Player&) {}, kTapSound}),

        // Level 3: the sliding stove panel holds the other tools; the napkin waits for its
        // banner, which shrinks for 0.2 s after its task is done; the stove icon rests after
        // every lift while it is the tool picked last; the board and the wire pop-up hold the
        // tools, the stoves, the arrows and the thumb.
        kitchenRow({"KitchenNapkinWhileTheStovePanelSlides",
                    [](Player& p) {
                        enterKitchen(p);
                        tapAt(p, kitchen::kStove, 0.2);
                    },
                    fixed(kitchen::kNapkin), [](Player& p) { p.wait(0.2); }, kTapSound}),
        kitchenRow({"KitchenNapkinWhileItsBannerShrinks",
                    [](Player& p) {
                        enterKitchen(p);
                        // Cleans all four napkin spots in turn. The first three get 130 moves and
                        // a pause of 0.9 s; the last gets 128 and no pause, so that the drag stops
                        // on the very move that finishes the task and the 0.2 s of the shrinking
                        // banner has only just begun.
                        for (int i = 0; i < 4; ++i) {
                            // The finger rubs 100 below the spot, and rub() swings it 3 to either
                            // side: for a spot at (400, 500) it alternates between (397, 400) and
                            // (403, 400).
                            Vec2 spot = kitchen::level().napkinSpots[i]->getPosition() - Vec2{0, 100};
                            test::drag(p, kitchen::kNapkin, test::rub(spot, i < 3 ? 130 : 128));
                            if (i < 3)
                                p.wait(0.9);
                        }
                        // Guards the timing above: were the task not done yet, no banner would be
                        // shrinking and the row would be testing something else.
                        ASSERT_TRUE(kitchen::level().taskDone[1]) << "the last spot clears on the last move";
                    },
                    fixed(kitchen::kNapkin), [](Player&) {}, kTapSound}),
        kitchenRow({"KitchenStoveIconAfterALift",
                    [](Player& p) {
                        enterKitchen(p);
                        tapAt(p, kitchen::kStove, 1.0);
                    },
                    fixed(kitchen::kStove), [](Player& p) { p.wait(0.3); }, kTapSound}),
        kitchenRow({"KitchenStoveWhileTheBoardIsOpen",
                    [](Player& p) {
                        enterKitchen(p);
                        // The stove panel must be in before the board opens, since the open board
                        // would hold the stove icon too.
                        tapAt(p, kitchen::kStove, 1.0);
                        tapAt(p, thumbOf(kitchen::level()), 0.6);
                    },
                    fixed({723, 743}), kitchenCloseBoard, kTapSound}),
        kitchenRow({"KitchenBackArrowWhileTheBoardIsOpen", kitchenBoardOpen, fixed(kBackArrow), kitchenCloseBoard,
                    kArrowLeads, nullptr, "Phase2_fruitsColllection"}),
        kitchenRow({"KitchenNextArrowWhileTheWireIsOpen", kitchenWireOpen, fixed(kitchen::kNext), kitchenCloseWire,
                    kArrowLeads, nullptr, "Phase4_fruitCuttiing"}),
        kitchenRow(
            {"KitchenSprayWhileTheWireIsOpen", kitchenWireOpen, fixed(kitchen::kSpray), kitchenCloseWire, kTapSound}),
        kitchenRow({"KitchenThumbWhileTheWireIsOpen", kitchenWireOpen, [] { return thumbOf(kitchen::level()); },
                    kitchenCloseWire, kBoardOpens}),

        // Level 6: the sliding choice panel and the 0.8 s rest after a lift hold the tools;
        // a choice locks both button sets for 1 s (a pattern button still clicks); the board
        // and the wire pop-up hold the buttons, the arrows and the thumb.
        ovenRow({"OvenSprayWhileTheChoicePanelSlides",
                 [](Player& p) {
                     enterOven(p);
                     tapAt(p, oven::kPattern, 0.2);
                 },
                 fixed(oven::kSpray), [](Player& p) { p.wait(0.2); }, kTapSound}),
        ovenRow({"OvenSprayInItsCooldown",
                 [](Player& p) {
                     enterOven(p);
                     // The lift starts the 0.8 s rest, so 0.2 s later the spray still has 0.6 s to
                     // wait.
                     tapAt(p, oven::kSpray, 0.2);
                 },
                 fixed(oven::kSpray), [](Player& p) { p.wait(0.1); }, kTapSound}),
        ovenRow({"OvenModelInTheChoiceLock",
                 [](Player& p) { ovenChoiceLocked(p, oven::kModel); },
                 fixed(oven::kChoice[3]),
                 [](Player& p) { p.wait(0.2); },
                 kTapSound,
                 nullptr,
                 "",
                 0.6,
                 {"#"}}),
        ovenRow({"OvenPatternInTheChoiceLock",
                 [](Player& p) { ovenChoiceLocked(p, oven::kPattern); },
                 fixed(oven::kChoice[3]),
                 [](Player& p) { p.wait(0.2); },
                 [](const Player&, size_t) { return oven::level().patternOverlay->file() == "phase7_pattern3.png"; },
                 nullptr,
                 "",
                 0.6,
                 {"tap button.mp3", "#"}}),
        ovenRow({"OvenModelWhileTheBoardIsOpen",
                 [](Player& p) {
                     enterOven(p);
                     // The models come in first, as the board would hold their icon; the refused
                     // tap is then meant for a model button and not for the icon.
                     tapAt(p, oven::kModel, 1.0);
                     tapAt(p, oven::kThumb, 0.6);
                 },
                 fixed(oven::kChoice[2]),
                 ovenCloseBoard,
                 kTapSound,
                 nullptr,
                 "",
                 0.6,
                 {"#"}}),
        ovenRow({"OvenBackArrowWhileTheWireIsOpen", ovenWireOpen, fixed(kBackArrow),
                 [](Player& p) { tapAt(p, wireClose(oven::level()), 0.6); }, kArrowLeads, nullptr,
                 "Phase5_cakeDecoration"}),
        ovenRow({"OvenNextArrowWhileTheBoardIsOpen", ovenBoardOpen, fixed(oven::kNext), ovenCloseBoard, kArrowLeads,
                 nullptr, "Phase9_PizzaMaker"}),
        ovenRow({"OvenThumbWhileTheBoardSlidesAway",
                 [](Player& p) {
                     ovenBoardOpen(p);
                     tapAt(p, boardClose(oven::level()), 0.2);
                 },
                 fixed(oven::kThumb), [](Player& p) { p.wait(0.3); }, kBoardOpens}),
    };
    return rows;
}

class CleaningRefusals : public ::testing::TestWithParam<RefusedTap> {};

} // namespace

TEST_P(CleaningRefusals, NothingHappensUntilTheRefusalIsOver) { test::playRow(GetParam()); }

// The row's name becomes the last part of the test's name, so it must be unique within the table
// and made of letters, digits and underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Cleaning, CleaningRefusals, ::testing::ValuesIn(cleaningRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// While the stove is the tool picked last, every lift starts its rest again: a lift 0.5 s
// after the pick keeps it off until 0.8 s after that lift, not only until 0.8 s after the pick.
TEST(CleaningRefusal, TheStoveIconRestsFromTheLastLift)
{
    Player p;
    enterKitchen(p);
    tapAt(p, kitchen::kStove, 0.5);
    // This tap hits nothing; only its lift counts. The next touch comes 0.9 s after the pick but
    // 0.4 s after this lift, so a rest counted from the pick would already be over and the icon
    // would click.
    tapAt(p, test::kNowhere, 0.4);
    // The first pick made its own click, so the search starts from a mark set after it.
    size_t mark = p.events.size();
    p.game.down(kitchen::kStove.x, kitchen::kStove.y);
    p.collect();
    EXPECT_FALSE(test::heardSince(p, mark, "tap button.mp3")) << "0.4 s after the last lift";
    // This lift starts the rest once more, which is why the 0.9 s below is counted from here.
    p.game.up(kitchen::kStove.x, kitchen::kStove.y);
    p.wait(0.9);
    mark = p.events.size();
    tapAt(p, kitchen::kStove, 0.1);
    EXPECT_TRUE(test::heardSince(p, mark, "tap button.mp3")) << "0.9 s after it";
}

// A choice plays its praise line only while the praise lock is clear: a second choice within
// the lock's 3 s is taken (it clicks) but says nothing; a third after it is praised again.
namespace {

// One kind of choice for the praise test. `pick` counts its choices from 1 and needs `open` to
// have run.
struct PraiseLocked {
    const char* name;
    std::function<void(Player&)> open;      // the level entered, its choices in reach
    std::function<void(Player&, int)> pick; // choice n
    // Any one of these counts as praise. Names are compared in full, including the space some have
    // before ".mp3".
    std::vector<std::string> lines;
};

// Counts the praise lines played from event `mark` on; a mark at the end of the list gives 0.
// Unlike heard(), it leaves out sounds logged as missing.
int praised(const Player& p, size_t mark, const std::vector<std::string>& lines)
{
    int n = 0;
    for (size_t i = mark; i < p.events.size(); ++i)
        n += p.events[i].kind == "effect" && std::ranges::count(lines, p.events[i].name) > 0;
    return n;
}

const std::vector<PraiseLocked>& praiseRows()
{
    // Shared by the models and the patterns, and declared before the rows because they copy it.
    static const std::vector<std::string> ovenLines = {"VERY NICE .mp3", "SUPERB .mp3", "VERY BEAUTIFUL .mp3",
                                                       "NICE 1 .mp3", "GOOD 1.mp3"};
    static const std::vector<PraiseLocked> rows = {
        {"ChefCaps",
         [](Player& p) {
             enterChef(p);
             tapAt(p, chef::kCap, 0.3);
         },
         [](Player& p, int n) { p.tap(kFirstCap.x, kFirstCap.y - 120 * (n - 1)); },
         {"FABULOUS .mp3", "GOOD CHOICE.mp3", "THAT'S LOVELY .mp3", "WOW .mp3", "VERY GOOD .mp3"}},
        {"KitchenStoves",
         [](Player& p) {
             enterKitchen(p);
             tapAt(p, kitchen::kStove, 1.0);
         },
         [](Player& p, int n) {
             // The thumbs are indexed by the choice's number, and their place is read at the
             // moment of the pick.
             Vec2 at = kitchen::level().stoveThumbs[n]->getPosition();
             p.tap(at.x, at.y);
         },
         {"THAT'S VERY NICE .mp3", "LOVELY CHOICE .mp3", "HMM LOVING IT.mp3", "HEY I LOVE THAT .mp3", "BEAUTIFUL.mp3"}},
        {"OvenModels",
         [](Player& p) {
             enterOven(p);
             tapAt(p, oven::kModel, 1.0);
         },
         [](Player& p, int n) { p.tap(oven::kChoice[n].x, oven::kChoice[n].y); }, ovenLines},
        {"OvenPatterns",
         [](Player& p) {
             enterOven(p);
             tapAt(p, oven::kPattern, 1.0);
         },
         [](Player& p, int n) { p.tap(oven::kChoice[n].x, oven::kChoice[n].y); }, ovenLines},
    };
    return rows;
}

class PraiseLock : public ::testing::TestWithParam<PraiseLocked> {};

} // namespace

namespace test {
inline void PrintTo(const PraiseLocked& row, std::ostream* out) { *out << row.name; }
} // namespace test

TEST_P(PraiseLock, AChoiceInTheLockIsTakenWithoutItsLine)
{
    const PraiseLocked& row = GetParam();
    Player p;
    row.open(p);
    size_t first = p.events.size();
    row.pick(p, 1);
    // After 1.5 s the shorter locks on the choices themselves (0.7 s for caps, 1 s in the oven)
    // are over, while the 3 s praise lock still holds. The second choice therefore meets the
    // praise lock alone.
    p.wait(1.5);
    EXPECT_EQ(praised(p, first, row.lines), 1) << "the first choice is praised";
    size_t second = p.events.size();
    row.pick(p, 2);
    // This ends 2.7 s after the first choice, still inside the lock.
    p.wait(1.2);
    EXPECT_TRUE(test::heardSince(p, second, "tap button.mp3")) << "the second choice is taken";
    EXPECT_EQ(praised(p, second, row.lines), 0) << "but not praised";
    p.wait(0.5); // 3.2 s after the first: the lock is over
    size_t third = p.events.size();
    // The third choice comes only 1.7 s after the second, so its praise also shows that a choice
    // made in the lock does not start the lock again.
    row.pick(p, 3);
    p.wait(1.2);
    EXPECT_EQ(praised(p, third, row.lines), 1) << "the third choice is praised again";
}

INSTANTIATE_TEST_SUITE_P(Cleaning, PraiseLock, ::testing::ValuesIn(praiseRows()),
                         [](const auto& info) { return std::string(info.param.name); });
