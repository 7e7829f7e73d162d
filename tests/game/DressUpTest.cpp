#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "../FullDisk.h"
#include "DressUpPlay.h"
#include "engine/backends/PngCodec.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "services/Globals.h"
#include "services/Navigation.h"

using test::Player;
using namespace plum;

using namespace test::dressup;

namespace {

struct Room {
    Player p;
    phase10* room = nullptr;

    // The story card takes every tap until it is parked, 7.0 s after the room opens.
    explicit Room(bool pastTheStory = true)
    {
        p.wait(3.5);
        Navigation::fadeTo(Place::Level8, 0.1f);
        EXPECT_TRUE(p.waitFor("phase10", 2));
        auto& children = engine::Director::instance().runningScene()->getChildren();
        room = dynamic_cast<phase10*>(children.front().get());
        p.collect();
        if (pastTheStory)
            p.wait(7.1);
    }
    void tapIcon(Category c) { test::dressup::tapIcon(p, c); }
    void tapThumbnail(Category c, int n) { test::dressup::tapThumbnail(p, c, n); }
    void dress(Category c, int first, int second) { test::dressup::dress(p, c, first, second); }
    float scaleOf(Category c, int n) const { return room->outfit.item(c, n)->getScaleX(); }
};
std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::optional<engine::Image> pictureOf(const std::string& path)
{
    return engine::backends::PngCodec::decode(bytesOf(path));
}

// Largest difference of one channel between two pixels, alpha left out.
int distance(const uint8_t* a, const uint8_t* b)
{
    int most = 0;
    for (int i = 0; i < 3; ++i)
        most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    return most;
}

// The picture's pixel under a screen point in design units (origin bottom-left).
const uint8_t* under(const engine::Image& picture, engine::Vec2 at)
{
    return picture.pixel(static_cast<int>(at.x), picture.height - 1 - static_cast<int>(at.y));
}
// The share of a sprite's opaque pixels that the picture shows in their own colours, where
// the sprite stands on the screen: near 1 for a sprite in full view, near 0 for one absent.
float shownShare(const engine::Image& picture, const engine::Sprite& sprite)
{
    auto own = pictureOf(plum::defaultAssetsDir() + "/" + sprite.file());
    if (!own)
        return 0;
    int opaque = 0, same = 0;
    for (int y = 0; y < own->height; y += 3)
        for (int x = 0; x < own->width; x += 3) {
            if (own->pixel(x, y)[3] < 255)
                continue;
            engine::Vec2 at = sprite.convertToWorldSpace({x + 0.5f, own->height - y - 0.5f});
            if (at.x < 0 || at.y < 0 || at.x >= picture.width || at.y >= picture.height)
                continue;
            ++opaque;
            same += distance(under(picture, at), own->pixel(x, y)) <= 24;
        }
    return opaque ? static_cast<float>(same) / opaque : 0;
}

// The share of a screen box whose pixels differ between two pictures.
float changedShare(const engine::Image& a, const engine::Image& b, engine::Rect box)
{
    int all = 0, changed = 0;
    for (float y = box.y; y < box.maxY(); y += 2)
        for (float x = box.x; x < box.maxX(); x += 2) {
            ++all;
            changed += distance(under(a, {x, y}), under(b, {x, y})) > 40;
        }
    return all ? static_cast<float>(changed) / all : 0;
}
} // namespace

TEST(DressUp, OpensOnTheCapListAndPagesThroughIt)
{
    Room r;
    ASSERT_NE(r.room, nullptr);
    EXPECT_TRUE(r.room->wardrobeList[Cap]->isVisible());
    for (int c = Shirt; c < kCategoryCount; ++c)
        EXPECT_FALSE(r.room->wardrobeList[c]->isVisible());
    EXPECT_FLOAT_EQ(thumbnailAt(Cap, 1).y, 720);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(plum::WardrobeList::inBand(thumbnailAt(Cap, n).y), n <= 5) << "first page, thumbnail " << n;

    r.p.tap(kPrevPage[0], kPrevPage[1]); // already on the first page
    EXPECT_EQ(r.p.count("effect", "Other button.mp3"), 0);
    r.p.tap(kNextPage[0], kNextPage[1]);
    r.p.wait(0.05);
    EXPECT_EQ(r.p.count("effect", "Other button.mp3"), 1);
    EXPECT_FLOAT_EQ(thumbnailAt(Cap, 6).y, 730);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(plum::WardrobeList::inBand(thumbnailAt(Cap, n).y), n >= 6) << "second page, thumbnail " << n;
}

// A thumbnail scrolled out of the window is still its menu's: its number is logged, its centre
// becomes the last touch, and the tap is refused; the room never hears it (no touch line, so
// no idle faces armed). A shown thumbnail on the same page then puts its cap on.
TEST(DressUp, AThumbnailOutsideTheWindowTakesItsTapAndRefusesIt)
{
    struct Case {
        bool secondPage;
        int hidden, shown;
        engine::Vec2 tap;
    };
    for (Case c : {Case{false, 7, 5, {710, 15}}, Case{true, 5, 6, {710, 870}}}) {
        Room r;
        if (c.secondPage) {
            r.p.tap(kNextPage[0], kNextPage[1]);
            r.p.wait(0.05);
        }
        r.p.events.clear();
        r.p.tap(c.tap.x, c.tap.y);
        EXPECT_EQ(r.p.count("log", std::to_string(c.hidden)), 1) << "thumbnail " << c.hidden;
        engine::Vec2 centre = thumbnailAt(Cap, c.hidden);
        EXPECT_EQ(r.room->lastTouch.x, centre.x);
        EXPECT_EQ(r.room->lastTouch.y, centre.y) << "not the finger's " << c.tap.y;
        EXPECT_EQ(r.p.countStarting("log", "Vec2("), 0) << "the room heard thumbnail " << c.hidden;
        EXPECT_FALSE(r.p.saw("effect", "tap button.mp3"));
        EXPECT_EQ(r.room->categoryChosen[Cap], 0);
        tapThumbnail(r.p, Cap, c.shown);
        EXPECT_EQ(r.room->outfit.worn(Cap), c.shown);
    }
}

// The hidden fourth thumbnail of the second page lies over Done: it must let the tap through.
TEST(DressUp, AClippedThumbnailLetsDoneThrough)
{
    Room r;
    r.p.tap(kNextPage[0], kNextPage[1]);
    r.p.wait(0.05);
    engine::Vec2 hidden = thumbnailAt(Cap, 4);
    ASSERT_GT(hidden.y + 40, kDone[1]);
    r.p.tap(kDone[0], kDone[1]);
    EXPECT_TRUE(r.room->finale->finalMenu->isVisible());
    EXPECT_EQ(r.p.count("log", "4"), 0) << "the thumbnail took no tap";
    EXPECT_EQ(r.room->outfit.worn(Cap), 0);
}

TEST(DressUp, DressingFromAllSixListsOnBothPagesMakesHimReady)
{
    Room r;
    for (int c = 0; c < kCategoryCount; ++c) {
        auto category = static_cast<Category>(c);
        r.dress(category, 2, 6);
        EXPECT_EQ(r.room->outfit.worn(category), 6) << c;
        EXPECT_FLOAT_EQ(r.scaleOf(category, 6), 1.0f) << c;
        EXPECT_FLOAT_EQ(r.scaleOf(category, 2), 0.0f) << "only one of a kind is worn: " << c;
    }
    r.p.wait(0.2);
    EXPECT_EQ(r.p.count("effect", "HEY YOU ARE READY NOW .mp3"), 1);
    EXPECT_GT(r.room->doneButton->getNumberOfRunningActions(), 0) << "Done pulses";
    EXPECT_FLOAT_EQ(r.room->defaultShirt->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(r.room->defaultPants->getScaleX(), 0.0f);
    EXPECT_EQ(r.p.count("effect", "6. sparkle for bow.mp3"), 2);
}

// The saved picture is the screen as drawn, upright, less the final buttons: compared with a
// shot of the same frame it differs only where those buttons are. Where the panels, Done
// and the paging arrows stood, only the room is seen; each worn garment shows its own colours.
TEST(DressUp, ShareSavesTheDressedChefWithoutButtonsAndHandsItOn)
{
    Room r;
    dressFully(r.p);
    ASSERT_EQ(r.p.count("effect", "HEY YOU ARE READY NOW .mp3"), 1);
    r.p.events.clear();
    doneAndShare(r.p);
    std::string shot = r.p.game.dataDir() + "/after_share.png";
    ASSERT_TRUE(r.p.game.shot(shot));

    ASSERT_TRUE(r.p.saw("log", "Image Captured Successfully"));
    auto shared = r.p.named("java", "SaveImageAndroidJNI");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].args, std::vector<std::string>{"Image_Save.png"});
    std::string savedBytes = bytesOf(r.p.game.dataDir() + "/Image_Save.png");
    ASSERT_GT(savedBytes.size(), 26u);
    EXPECT_EQ(savedBytes[25], 2) << "PNG colour type: RGB, no alpha";
    auto saved = engine::backends::PngCodec::decode(savedBytes);
    auto screen = pictureOf(shot);
    auto room = pictureOf(plum::defaultAssetsDir() + "/phase10_i-pad-].png");
    ASSERT_TRUE(saved && screen && room);
    ASSERT_EQ(saved->width, 768);
    ASSERT_EQ(saved->height, 1024);

    for (int tag : {1001, 1002}) {
        auto* button = r.room->finale->finalMenu->getChildByTag(tag);
        engine::Rect box = button->getBoundingBox();
        engine::Vec2 corner = button->getParent()->convertToWorldSpace({box.x, box.y});
        box.x = corner.x;
        box.y = corner.y;
        EXPECT_GT(changedShare(*saved, *screen, box), 0.3f) << "no final button " << tag;
    }
    for (engine::Vec2 at : {engine::Vec2{392, 400}, engine::Vec2{392, 560}, engine::Vec2{300, 200}})
        EXPECT_LE(distance(under(*saved, at), under(*screen, at)), 2) << "upright, at " << at.x << "," << at.y;
    const engine::Vec2 bare[] = {{40, 600}, {110, 300}, {695, 600}, {660, 300}, {700, 950}, {706, 140}, {706, 815}};
    for (engine::Vec2 at : bare)
        EXPECT_LE(distance(under(*saved, at), under(*room, at)), 12) << "only the room at " << at.x << "," << at.y;

    for (int c = 0; c < kCategoryCount; ++c) {
        auto category = static_cast<Category>(c);
        EXPECT_GT(shownShare(*saved, *r.room->outfit.item(category, r.room->outfit.worn(category))), 0.1f)
            << "garment " << c << " shows";
    }
}

TEST(DressUp, TappingTheWornItemTakesItOffAndStillCounts)
{
    Room r;
    r.tapIcon(Shirt);
    r.p.wait(1.05);
    r.tapThumbnail(Shirt, 1);
    r.p.wait(0.75);
    EXPECT_FLOAT_EQ(r.scaleOf(Shirt, 1), 1.0f);
    int praise = r.p.count("effect", "2. sparkle for top.mp3");
    r.tapThumbnail(Shirt, 1);
    EXPECT_FLOAT_EQ(r.scaleOf(Shirt, 1), 0.0f);
    EXPECT_FLOAT_EQ(r.room->defaultShirt->getScaleX(), 1.0f);
    EXPECT_EQ(r.room->outfit.worn(Shirt), 0);
    EXPECT_EQ(r.room->categoryChosen[Shirt], 1);
    EXPECT_EQ(r.p.count("effect", "2. sparkle for top.mp3"), praise) << "no sparkle for a take-off";
}

// Done within the flight of a put-on: the item worn before still goes when the new one shows.
TEST(DressUp, DoneDuringAPutOnLeavesOneShirt)
{
    Room r;
    r.tapIcon(Shirt);
    r.p.wait(1.05);
    r.tapThumbnail(Shirt, 1);
    r.p.wait(0.75);
    r.tapThumbnail(Shirt, 2);
    r.p.wait(0.2);
    r.p.tap(kDone[0], kDone[1]);
    r.p.wait(0.5);
    EXPECT_FLOAT_EQ(r.scaleOf(Shirt, 2), 1.0f);
    EXPECT_FLOAT_EQ(r.scaleOf(Shirt, 1), 0.0f);
}

TEST(DressUp, TapsInTheFirstHalfSecondLeaveOneListOrNone)
{
    struct Case {
        const char* what;
        float x, y;
        int shownList; // -1: none
    };
    const Case cases[] = {
        {"shirt icon", 72, kIconY[Shirt], Shirt},
        {"Done", kDone[0], kDone[1], -1},
        {"next page", kNextPage[0], kNextPage[1], Cap},
    };
    for (const Case& c : cases) {
        Room r(false);
        ASSERT_NE(r.room, nullptr);
        r.room->storyMenu->setPosition(parkedPosition); // a card that lets taps through
        r.p.tap(c.x, c.y);
        r.p.wait(0.6);
        for (int list = 0; list < kCategoryCount; ++list)
            EXPECT_EQ(r.room->wardrobeList[list]->isVisible(), list == c.shownList) << c.what << ", list " << list;
        if (c.shownList == Cap) {
            EXPECT_EQ(r.p.count("effect", "Other button.mp3"), 0) << "no paging without a list";
        }
        if (c.shownList >= 0) {
            EXPECT_TRUE(plum::WardrobeList::inBand(thumbnailAt(static_cast<Category>(c.shownList), 1).y))
                << c.what << ": on its first page";
        }
    }
}

// A picture that cannot be saved (a full disk) is neither announced nor shared; a second tap
// within the second tries no second save, and one after it saves.
TEST(DressUp, AFailedSaveSharesNothingAndTheNextTrySaves)
{
    Room r;
    std::string saved = r.p.game.dataDir() + "/Image_Save.png";
    std::ofstream(saved, std::ios::binary) << "earlier picture";
    r.p.tap(kDone[0], kDone[1]);
    r.p.wait(0.3);
    r.p.events.clear();
    {
        test::FullDisk disk(0);
        ASSERT_TRUE(disk.ok());
        r.p.tap(kShare[0], kShare[1]);
        r.p.wait(0.5);
        r.p.tap(kShare[0], kShare[1]); // within the second: ignored
    }
    EXPECT_EQ(r.p.countStarting("log", "Image_Save.png could not be written"), 1);
    EXPECT_EQ(r.p.count("effect", "Other button.mp3"), 1);
    EXPECT_EQ(r.p.count("log", "Image Captured Successfully"), 0);
    EXPECT_EQ(r.p.count("java", "SaveImageAndroidJNI"), 0);
    EXPECT_TRUE(r.room->finale->finalMenu->isVisible()) << "the final buttons come back";
    EXPECT_FALSE(r.room->particleLayers[0]->isVisible());
    r.p.wait(0.6);
    r.p.tap(kShare[0], kShare[1]); // past the second, with room again: saved and shared
    EXPECT_EQ(r.p.count("log", "Image Captured Successfully"), 1);
    EXPECT_EQ(r.p.count("java", "SaveImageAndroidJNI"), 1);
    EXPECT_NE(bytesOf(saved), "earlier picture");
}

TEST(DressUp, TheGlanceFollowsTheHeightOfTheTappedThumbnail)
{
    const std::pair<float, const char*> cases[] = {
        {720, "up_East_happy"},    {700, "down_East_happy"},  {701, "up_East_happy"},   {699, "right_idle_happy"},
        {480, "right_idle_happy"}, {429, "right_idle_happy"}, {428, "down_East_happy"}, {240, "down_East_happy"},
    };
    for (auto [y, look] : cases)
        EXPECT_STREQ(ChefLife::lookFor(y), look) << y;
}

TEST(DressUp, TwoItemsWithinTheCooldownGetTwoSparklesAndOnePraise)
{
    Room r;
    r.tapIcon(Pants);
    r.p.wait(1.05);
    int before = static_cast<int>(r.p.events.size());
    r.tapThumbnail(Pants, 1);
    r.p.wait(0.75);
    r.tapThumbnail(Pants, 2);
    r.p.wait(0.75);
    int sparkles = 0, praise = 0;
    const std::vector<std::string> lines = {
        "FABULOUS .mp3",      "GREAT CHOICE .mp3",   "I LOVED IT.mp3",        "SUPER COOL .mp3", "SUPERB.mp3",
        "THAT'S AWESOM .mp3", "THAT'S PERFECT .mp3", "THAT'S SUITS YOU .mp3", "WOW .mp3",        "sWONDERFUL.mp3"};
    for (size_t i = before; i < r.p.events.size(); ++i) {
        const auto& e = r.p.events[i];
        sparkles += e.kind == "effect" && e.name == "3. sparkle for bottom.mp3";
        praise += e.kind == "effect" && std::find(lines.begin(), lines.end(), e.name) != lines.end();
    }
    EXPECT_EQ(sparkles, 2);
    EXPECT_EQ(praise, 1);
}

TEST(DressUp, LeftAloneHePullsFacesAndTalks)
{
    Room r;
    r.p.tap(300, 100); // the floor: nothing but a touch
    size_t before = r.p.events.size();
    r.p.wait(13.05);
    std::vector<double> faces;
    for (size_t i = before; i < r.p.events.size(); ++i)
        if (r.p.events[i].kind == "animation" && r.p.events[i].track == 0)
            faces.push_back(r.p.events[i].t - r.p.events[before - 1].t);
    ASSERT_EQ(faces.size(), 3u) << "faces at 6 and 12, lips at 8";
    EXPECT_NEAR(faces[0], 6.0, 0.05);
    EXPECT_NEAR(faces[1], 8.0, 0.05);
    EXPECT_NEAR(faces[2], 12.0, 0.05);
}

TEST(DressUp, HeadAndBodyBreatheTogether)
{
    Room r;
    for (int i = 0; i < 8; ++i) {
        r.p.wait(0.4);
        float body = r.room->chefBody->getPositionY() - 359;
        float head = r.room->chefSkeleton->getPositionY() - 470;
        EXPECT_NEAR(body, head, 1e-3);
        EXPECT_NEAR(r.room->chefBody->getScaleX(), r.room->chefSkeleton->getScaleX(), 1e-4);
    }
}

TEST(DressUp, BackRaisesTheBoardAndLeavesForThePizza)
{
    Room r;
    r.p.tap(600, 950);
    EXPECT_EQ(r.room->dummyBoard->getLocalZOrder(), 25);
    EXPECT_TRUE(r.p.waitFor("Phase9_PizzaMaker", 2));
}
