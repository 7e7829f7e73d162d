/*
 * Runs particle systems on a test stage from property lists written to a temporary folder, and
 * checks their life cycle, drawing, randomness and handling of bad files. The fixture points the
 * asset root at that folder and swaps the picture decoder for a stub, so no real image is needed.
 * A test writes a list, adds a system made from it to the scene, lets stage time pass, then looks
 * at the live particles or at the quads a recording renderer collected. The decoder, texture cache
 * and trace are shared by the whole process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "Stage.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Plist.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Counts the frames it is updated in: a spent system must get none.
struct Counted : ParticleSystem {
    int updates = 0;
    void update(float dt) override
    {
        ++updates;
        ParticleSystem::update(dt);
    }
};

// Keeps the quads in the order they are drawn, so an index tells which system a quad belongs to;
// the other renderer calls are ignored.
struct Recorder : Renderer {
    std::vector<Quad> quads;
    void drawQuad(const Quad& q) override { quads.push_back(q); }
    void setColorMask(bool, bool, bool, bool) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void flush() override {}
    // The midpoint of corners 0 and 3, which lie opposite each other.
    Vec2 centre(size_t i) const
    {
        return {(quads[i].v[0].x + quads[i].v[3].x) / 2, (quads[i].v[0].y + quads[i].v[3].y) / 2};
    }
    // Measured along x only, so it is the true width just for a quad that is not rotated.
    float width(size_t i) const { return quads[i].v[1].x - quads[i].v[0].x; }
};

using Keys = std::map<std::string, std::string>;

// A spray of up to 50 particles, 100 a second for 0.5 s, each living 0.2 to 0.4 s.
const Keys kSpray = {
    {"texture", "<string>dot.png</string>"},
    {"capacity", "<integer>50</integer>"},
    {"rate", "<real>100</real>"},
    {"emitFor", "<real>0.5</real>"},
    {"life", "<real>0.3</real>"},
    {"lifeSpread", "<real>0.1</real>"},
    {"speed", "<real>100</real>"},
    {"speedSpread", "<real>20</real>"},
    {"direction", "<real>90</real>"},
    {"directionSpread", "<real>30</real>"},
    {"gravity", "<array><real>0</real><real>-50</real></array>"},
    {"spawnSpread", "<array><real>5</real><integer>5</integer></array>"},
    {"sizeStart", "<real>10</real>"},
    {"sizeEnd", "<real>2</real>"},
    {"colourStart", "<array><real>1</real><real>0.5</real><real>0</real><real>1</real></array>"},
};

// One particle that stays still for 5 s, 10 units wide.
const Keys kStill = {
    {"texture", "<string>dot.png</string>"},
    {"capacity", "<integer>1</integer>"},
    {"rate", "<real>0</real>"},
    {"life", "<real>5</real>"},
    {"sizeStart", "<real>10</real>"},
};

// Works on its own copy, so the shared lists above stay unchanged. An empty value removes the key:
// with(kSpray, "texture", "") is a spray that names no texture.
Keys with(Keys keys, const std::string& key, const std::string& value)
{
    if (value.empty())
        keys.erase(key);
    else
        keys[key] = value;
    return keys;
}

struct ParticleTest : testing::Test {
    test::Stage stage;
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path folder = fs::path(testing::TempDir()) / ("particles-" + std::to_string(getpid()));
    // Taken as the member is initialised, before the constructor's body puts the stub in its
    // place.
    decltype(ImageCodec::decode) savedDecode = ImageCodec::instance().decode;

    ParticleTest()
    {
        fs::create_directories(folder);
        Files::instance().setAssetRoot(folder.string());
        // The content does not matter, as the stub decoder ignores the bytes; the file only has to
        // exist.
        std::ofstream(folder / "dot.png") << "a picture";
        ImageCodec::instance().decode = [](const std::string&) {
            return std::optional<Image>(Image{10, 5, std::vector<uint8_t>(10 * 5 * 4, 255)});
        };
        // A picture cached by an earlier test could otherwise be used instead of this folder's.
        TextureCache::instance().removeAll();
        Trace::instance().clear();
    }
    ~ParticleTest() override
    {
        // The destructor's body runs before the members go, so the stage and its nodes still exist
        // here.
        ImageCodec::instance().decode = savedDecode;
        TextureCache::instance().removeAll();
        fs::remove_all(folder);
    }
    // Values go in as raw XML, so a caller can give a key the wrong type. The stream closes on
    // return, which means the file is complete before the returned name is used to load it.
    std::string list(const std::string& name, const Keys& keys)
    {
        std::ofstream out(folder / name);
        out << "<plist version=\"1.0\"><dict>";
        for (auto& [key, value] : keys)
            out << "<key>" << key << "</key>" << value;
        out << "</dict></plist>";
        return name;
    }
    // The outcome of loading is not checked here, so a system made from a bad file joins the scene
    // like a good one. Without a parent it goes straight into the stage's scene.
    Handle<Counted> add(const std::string& file, Node* parent = nullptr)
    {
        auto system = make<Counted>();
        system->initWithFile(file);
        (parent ? parent : stage.scene.get())->addChild(system);
        return system;
    }
    Recorder draw()
    {
        Recorder recorder;
        Director::instance().draw(recorder);
        return recorder;
    }
};

} // namespace

TEST_F(ParticleTest, EmitsForItsTimeThenDiesOutAndCostsNothing)
{
    auto spray = add(list("spray.plist", kSpray));
    EXPECT_EQ(std::string(spray->kind()), "particles");
    EXPECT_EQ(spray->file(), "spray.plist");
    // At 100 a second about 25 are born by now, and the first of them may already have died, since
    // the shortest life is 0.2 s.
    stage.wait(0.25);
    EXPECT_TRUE(spray->isActive());
    EXPECT_GT(spray->particles().size(), 15u);
    EXPECT_LE(spray->particles().size(), 30u);
    EXPECT_EQ(draw().quads.size(), spray->particles().size());
    // Now at 0.55 s: emission ended at 0.5 s, but the last born live for at least 0.2 s.
    stage.wait(0.3);
    EXPECT_FALSE(spray->isActive());
    EXPECT_FALSE(spray->particles().empty());
    // Now at 0.95 s, past 0.5 + 0.4 = 0.9 s, when the last particle can die.
    stage.wait(0.4);
    EXPECT_TRUE(spray->isSpent());

    int updates = spray->updates;
    stage.wait(1);
    EXPECT_EQ(spray->updates, updates);
    EXPECT_TRUE(draw().quads.empty());
}

TEST_F(ParticleTest, AStoppedSystemLetsItsLiveParticlesDieOut)
{
    auto spray = add(list("forever.plist", with(kSpray, "emitFor", "<real>-1</real>")));
    // Four times the usual 0.5 s, so a system that is still active did take -1 as endless.
    stage.wait(2);
    EXPECT_TRUE(spray->isActive());
    spray->stopSystem();
    EXPECT_FALSE(spray->isActive());
    size_t alive = spray->particles().size();
    EXPECT_GT(alive, 0u);
    for (int frame = 0; frame < 24; ++frame) { // 0.4 s, the longest life
        stage.wait(1.0 / 60);
        // Not strictly fewer, as a frame may pass in which none dies.
        EXPECT_LE(spray->particles().size(), alive);
        alive = spray->particles().size();
    }
    EXPECT_TRUE(spray->isSpent());
    int updates = spray->updates;
    stage.wait(0.5);
    EXPECT_EQ(spray->updates, updates);
}

TEST_F(ParticleTest, AResetStartsFromTheBeginning)
{
    auto spray = add(list("spray.plist", kSpray));
    // Stopped before its first frame, so there is nothing left to die out.
    spray->stopSystem();
    stage.wait(0.1);
    EXPECT_TRUE(spray->isSpent());

    spray->resetSystem();
    EXPECT_TRUE(spray->isActive());
    stage.wait(0.2);
    EXPECT_FALSE(spray->particles().empty());
    spray->resetSystem(); // the live ones go, and emission runs its full time again
    EXPECT_TRUE(spray->particles().empty());
    // Had the reset kept the old clock, emission would have ended by now: 0.2 + 0.45 = 0.65 s,
    // against 0.5 s.
    stage.wait(0.45);
    EXPECT_TRUE(spray->isActive());
    stage.wait(0.1);
    EXPECT_FALSE(spray->isActive());

    auto burst = add(list("burst.plist", with(kSpray, "rate", "<integer>0</integer>")));
    stage.wait(1.0 / 60);
    EXPECT_EQ(burst->particles().size(), 50u); // the whole capacity at once, and that is all
    EXPECT_FALSE(burst->isActive());
}

TEST_F(ParticleTest, ParticlesStayWhereTheyStartedUnlessTheListSaysRelative)
{
    auto layer = Layer::create();
    stage.scene->addChild(layer);
    auto still = add(list("still.plist", kStill), layer);
    auto relative = add(list("relative.plist", with(kStill, "relative", "<true/>")), layer);
    still->setPosition(100, 100);
    relative->setPosition(100, 200);
    // One frame lets each system emit its only particle at the old position, before the systems
    // move.
    stage.wait(1.0 / 60);
    still->setPosition(300, 100);
    relative->setPosition(300, 200);
    auto drawn = draw();
    ASSERT_EQ(drawn.quads.size(), 2u);
    EXPECT_NEAR(drawn.centre(0).x, 100, 1e-3);
    EXPECT_NEAR(drawn.centre(1).x, 300, 1e-3);
    EXPECT_NEAR(drawn.width(0), 10, 1e-3);

    // A tool that carries the system takes its particles along; the system's scale sizes them.
    layer->setPosition(50, -20);
    still->setScale(2);
    drawn = draw();
    // The layer's offset is added, 100 + 50 = 150 and 100 - 20 = 80. The system's scale of 2
    // doubles the width but leaves the centre alone.
    EXPECT_NEAR(drawn.centre(0).x, 150, 1e-3);
    EXPECT_NEAR(drawn.centre(0).y, 80, 1e-3);
    EXPECT_NEAR(drawn.width(0), 20, 1e-3);
    EXPECT_EQ(drawn.quads[0].blend, kBlendPremultiplied);

    // Added to the scene after the layer, so its quad is the last one drawn.
    auto glow = add(list("glow.plist", with(kStill, "additive", "<true/>")));
    stage.wait(1.0 / 60);
    drawn = draw();
    EXPECT_EQ(drawn.quads.back().blend, (BlendFunc{BlendFactor::One, BlendFactor::One}));
}

TEST_F(ParticleTest, ParticlesDrawNoNumberFromTheGamesRandomSource)
{
    std::string file = list("spray.plist", kSpray);
    // First the five numbers this seed gives with no particles about, as the reference.
    seedRandom(9);
    std::vector<uint32_t> alone;
    for (int i = 0; i < 5; ++i)
        alone.push_back(randomU32());

    seedRandom(9);
    auto a = add(file);
    auto b = add(file);
    a->setSeed(42);
    b->setSeed(42);
    std::vector<uint32_t> withParticles;
    for (int frame = 0; frame < 20; ++frame) {
        stage.wait(1.0 / 60);
        // Frames 0, 4, 8, 12 and 16 draw, which makes five numbers to match the reference.
        if (frame % 4 == 0)
            withParticles.push_back(randomU32()); // the game draws between frames
    }
    EXPECT_EQ(withParticles, alone);
    // Equal sizes are required first, because the loop indexes both lists by the length of one.
    ASSERT_EQ(a->particles().size(), b->particles().size());
    for (size_t i = 0; i < a->particles().size(); ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
    }
    // Two systems of one file, left to their own seeds, do not fly alike.
    auto c = add(file), d = add(file);
    stage.wait(0.1);
    ASSERT_FALSE(c->particles().empty());
    EXPECT_NE(c->particles()[0].velocity, d->particles()[0].velocity);
}

TEST_F(ParticleTest, AMissingOrDamagedListOrPictureGivesAnEmptySystem)
{
    std::ofstream(folder / "not xml.plist") << "<plist><dict><key>cut";
    // In order: no file, XML cut short, no texture key, text where a number belongs, one
    // coordinate instead of two, a life of zero, and a picture that is not in the folder.
    std::string cases[] = {
        "no such list.plist",
        "not xml.plist",
        list("no texture key.plist", with(kSpray, "texture", "")),
        list("wrong kind.plist", with(kSpray, "speed", "<string>fast</string>")),
        list("short gravity.plist", with(kSpray, "gravity", "<array><real>1</real></array>")),
        list("no life.plist", with(kSpray, "life", "<real>0</real>")),
        list("no picture.plist", with(kSpray, "texture", "<string>missing.png</string>")),
    };
    for (auto& file : cases) {
        Trace::instance().clear();
        auto first = add(file);
        auto second = add(file);
        // A reset must not bring a system to life that never loaded.
        second->resetSystem();
        stage.wait(0.5);
        for (auto* system : {first.get(), second.get()}) {
            EXPECT_FALSE(system->isLoaded()) << file;
            EXPECT_FALSE(system->isActive()) << file;
            EXPECT_TRUE(system->particles().empty()) << file;
            EXPECT_EQ(system->updates, 0) << file;
            EXPECT_EQ(system->file(), file);
        }
        size_t lines = 0, missing = 0;
        for (auto& e : Trace::instance().pending()) {
            lines += e.kind == "log";
            missing += e.kind == "missing";
        }
        // The log names a bad file once however many systems use it, while each of the two systems
        // leaves its own missing event.
        EXPECT_EQ(lines, 1u) << file;
        EXPECT_EQ(missing, 2u) << file;
        EXPECT_TRUE(draw().quads.empty());
    }
}

TEST_F(ParticleTest, TheExampleOfTheFormatsPageIsAGoodList)
{
    std::string page = Files::readFile(std::string(PLUM_SOURCE_DIR) + "/docs/formats.md").value_or("");
    // The opening fence is 7 characters long with its newline, so the list starts at start + 7 and
    // runs up to the next fence.
    size_t start = page.find("```xml\n"), end = page.find("```", start + 7);
    ASSERT_NE(start, std::string::npos);
    std::string error;
    // The parser and the reader share one error text, so the assertion below can print it
    // whichever of them failed.
    auto recipe = ParticleRecipe::read(Plist::parse(page.substr(start + 7, end - start - 7), error), error);
    ASSERT_TRUE(recipe) << error;
    // These values mirror the page's example, so a change to one has to be made in the other.
    EXPECT_EQ(recipe->texture, "spark.png");
    EXPECT_EQ(recipe->capacity, 40);
    EXPECT_EQ(recipe->rate, 0.0f);
    EXPECT_EQ(recipe->emitFor, -1.0f);
    EXPECT_EQ(recipe->sizeEnd, 4.0f);
    EXPECT_EQ(recipe->colourEnd.a, 0.0f);
    EXPECT_EQ(recipe->colourStart.a, 1.0f);
    EXPECT_EQ(recipe->spinEnd, 0.0f);
    EXPECT_TRUE(recipe->additive);
    EXPECT_FALSE(recipe->relative);
}
