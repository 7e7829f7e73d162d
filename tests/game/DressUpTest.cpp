#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "Play.h"
#include "dressup/phase10.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "services/Globals.h"
#include "services/Navigation.h"

using test::Player;
using namespace plum;

namespace {
// Without a renderer nothing decodes pictures; a reader of the PNG header gives every sprite
// its real size, so the hit boxes are those of the assets.
// Installed for one room and taken away with it, so other tests see the game as it is built.
bool readPictureSizes()
{
    auto& codec = engine::ImageCodec::instance();
    if (codec.decode)
        return false;
    codec.decode = [](const std::string& bytes) -> std::optional<engine::Image> {
        if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
            return std::nullopt;
        auto word = [&](size_t at) {
            auto b = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i])); };
            return static_cast<int>(b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3));
        };
        engine::Image image{word(16), word(20), {}};
        image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
        return image;
    };
    return true;
}

constexpr float kIconY[] = {745, 630, 522, 416, 312, 191};
constexpr float kDone[2] = {700, 950};
constexpr float kNextPage[2] = {706, 140};
constexpr float kPrevPage[2] = {706, 815};
constexpr float kShare[2] = {178, 960};

struct Room {
    Player p;
    bool ownDecoder = readPictureSizes();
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
    ~Room()
    {
        if (ownDecoder)
            engine::ImageCodec::instance().decode = nullptr;
    }
    void tapIcon(Category c) { p.tap(72, kIconY[c]); }
    engine::Vec2 thumbnailAt(Category c, int n) const
    {
        WardrobeList* list = room->wardrobeList[c];
        return list->centreInParent(*list->thumbnail(n));
    }
    void tapThumbnail(Category c, int n)
    {
        engine::Vec2 at = thumbnailAt(c, n);
        p.tap(at.x, at.y);
    }
    // Opens the list, takes thumbnail `first` on its first page and `second` on its second.
    void dress(Category c, int first, int second)
    {
        tapIcon(c);
        p.wait(1.05);
        tapThumbnail(c, first);
        p.wait(0.75);
        p.tap(kNextPage[0], kNextPage[1]);
        p.wait(0.05);
        tapThumbnail(c, second);
        p.wait(0.75);
    }
    float scaleOf(Category c, int n) const { return room->outfit.item(c, n)->getScaleX(); }
    bool enabled(Category c, int n) const { return room->wardrobeList[c]->thumbnail(n)->isEnabled(); }
};
} // namespace

TEST(DressUp, OpensOnTheCapListAndPagesThroughIt)
{
    Room r;
    ASSERT_NE(r.room, nullptr);
    EXPECT_TRUE(r.room->wardrobeList[Cap]->isVisible());
    for (int c = Shirt; c < kCategoryCount; ++c)
        EXPECT_FALSE(r.room->wardrobeList[c]->isVisible());
    EXPECT_FLOAT_EQ(r.thumbnailAt(Cap, 1).y, 720);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(r.enabled(Cap, n), n <= 5) << "first page, thumbnail " << n;

    r.p.tap(kPrevPage[0], kPrevPage[1]); // already on the first page
    EXPECT_EQ(r.p.count("effect", "Other button.mp3"), 0);
    r.p.tap(kNextPage[0], kNextPage[1]);
    r.p.wait(0.05);
    EXPECT_EQ(r.p.count("effect", "Other button.mp3"), 1);
    EXPECT_FLOAT_EQ(r.thumbnailAt(Cap, 6).y, 730);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(r.enabled(Cap, n), n >= 6) << "second page, thumbnail " << n;
}

// The hidden fourth thumbnail of the second page lies over Done: it must let the tap through.
TEST(DressUp, AClippedThumbnailLetsDoneThrough)
{
    Room r;
    r.p.tap(kNextPage[0], kNextPage[1]);
    r.p.wait(0.05);
    engine::Vec2 hidden = r.thumbnailAt(Cap, 4);
    ASSERT_GT(hidden.y + 40, kDone[1]);
    r.p.tap(kDone[0], kDone[1]);
    EXPECT_TRUE(r.room->finalMenu->isVisible());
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
            EXPECT_TRUE(r.enabled(static_cast<Category>(c.shownList), 1)) << c.what << ": on its first page";
        }
    }
}

// A picture that cannot be saved is neither announced nor shared, and the last one stays.
TEST(DressUp, AFailedSaveSharesNothingAndKeepsTheEarlierPicture)
{
    Room r;
    std::string saved = r.p.game.dataDir() + "/Image_Save.png";
    std::ofstream(saved, std::ios::binary) << "earlier picture";
    auto& codec = engine::ImageCodec::instance();
    auto keep = codec.savePng;
    codec.savePng = [](const engine::Image&, const std::string&, bool) { return false; };
    r.p.tap(kDone[0], kDone[1]);
    r.p.wait(0.3);
    r.p.tap(kShare[0], kShare[1]);
    r.p.tap(kShare[0], kShare[1]); // within the second: ignored
    codec.savePng = keep;
    EXPECT_EQ(r.p.count("log", "Image Captured Successfully"), 0);
    EXPECT_EQ(r.p.count("java", "SaveImageAndroidJNI"), 0);
    std::ifstream in(saved, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, "earlier picture");
    EXPECT_TRUE(r.room->finalMenu->isVisible()) << "the final buttons come back";
    EXPECT_FALSE(r.room->particleLayers[0]->isVisible());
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
