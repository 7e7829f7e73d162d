/*
 * Checks how rig and atlas files are read into skeleton data: the values a good file yields, and
 * the refusal of damaged ones. Good input comes from the fixture folder; bad input is built as
 * text, written by scratch and loaded by absolute path, so it takes the same route from the disk
 * as a real file. Results are judged by the returned data and by the "log" events in the shared
 * Trace. That record is cleared before each damaged case, so its counts belong to one load. The
 * last two tests derive their input from the good fixture, by cutting it short and by garbling
 * bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "RigFixture.h"
#include "engine/core/Files.h"

using namespace engine;

namespace {

// The optional from readFile is dereferenced unchecked, so name must be a fixture that exists.
std::string fixtureText(const std::string& name) { return *Files::readFile(test::kFixtures + "/" + name); }

// Writes text to a file of its own in a scratch folder; returns the absolute path.
std::string scratch(const std::string& name, const std::string& text)
{
    // The process id keeps test programs running at the same time out of each other's files.
    // Within one run the same name is simply written over, which the loops below rely on.
    auto folder = std::filesystem::temp_directory_path() / ("rig-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string path = (folder / name).string();
    // Binary mode keeps control and garbled bytes as given. The stream is a temporary, closed at
    // the end of this statement, so the whole text is in the file before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Counts "log" events since the last clear whose text contains file anywhere; a full path
// therefore matches more strictly than a bare name.
int errorLinesNaming(const std::string& file)
{
    int n = 0;
    for (const auto& event : test::traced("log"))
        n += event.name.find(file) != std::string::npos;
    return n;
}

// A rig that reads, or no data and exactly one error line naming the file.
void expectReadOrOneError(const std::string& text, const std::string& label)
{
    Trace::instance().clear();
    std::string path = scratch("case.json", text);
    auto data = test::load(path, test::kFixtures + "/rig.atlas");
    // Both outcomes pass, but not a mixed one: data along with an error line fails, and so does a
    // refusal that is silent or reported twice.
    if (data)
        EXPECT_EQ(test::traced("log").size(), 0u) << label;
    else
        EXPECT_EQ(errorLinesNaming(path), 1) << label;
}

} // namespace

TEST(SkeletonData, ReadsBonesSlotsPicturesAndAnimations)
{
    auto data = test::loadRig();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->file, "rig.json");
    ASSERT_EQ(data->bones.size(), 4u);
    const BoneData& face = data->bones[data->findBone("face")];
    EXPECT_EQ(face.parent, data->findBone("hip"));
    EXPECT_EQ(face.y, 20);
    EXPECT_EQ(face.rotation, 90);
    EXPECT_EQ(face.scaleX, 2);
    EXPECT_EQ(data->bones[0].parent, -1);
    EXPECT_EQ(data->bones[0].scaleY, 1); // missing fields are the identity

    ASSERT_EQ(data->slots.size(), 2u);
    EXPECT_EQ(data->slots[1].name, "head"); // drawing order as listed
    EXPECT_EQ(data->slots[1].picture, data->findPicture("head"));

    const PictureData& body = data->pictures[data->findPicture("body")];
    // Half of 16 either side of the centre: x runs from -8 to 8 and y from 0 to 16, so corner 0
    // holds the least of both and corner 3 the greatest.
    EXPECT_EQ(body.corners[0], Vec2(-8, 0)); // 16x16 centred at (0, 8)
    EXPECT_EQ(body.corners[3], Vec2(8, 16));
    EXPECT_FLOAT_EQ(body.region->u1, 0.5f);
    EXPECT_FLOAT_EQ(body.region->v1, 1.0f);

    const Animation* nod = data->findAnimation("nod");
    ASSERT_TRUE(nod);
    EXPECT_EQ(nod->length, 2);
    EXPECT_EQ(nod->bones.size(), 2u);
    EXPECT_EQ(data->findAnimation("Nod"), nullptr); // names are case-sensitive
    EXPECT_EQ(data->findAnimation("blink")->slots[0].keys[0].picture, -1);
}

// The rig is the one read above, now at scale 2: the corner at (8, 16) moves to (16, 32), while
// the turn of 90 and the factor of 2 stay as they were.
TEST(SkeletonData, DataScaleMultipliesLengthsNotAnglesOrFactors)
{
    auto data = test::loadRig(2);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bones[data->findBone("hip")].y, 20);
    EXPECT_EQ(data->bones[data->findBone("face")].rotation, 90);
    EXPECT_EQ(data->bones[data->findBone("face")].scaleX, 2);
    EXPECT_EQ(data->pictures[data->findPicture("body")].corners[3], Vec2(16, 32));
    EXPECT_EQ(data->findAnimation("lift")->bones[0].keys[1].b, 12);
    EXPECT_EQ(data->findAnimation("grow")->bones[0].keys[1].a, 3);
}

TEST(SkeletonData, MissingFilesGiveOneErrorAndNoData)
{
    test::useFixtures();
    EXPECT_FALSE(test::load("nothing.json", "rig.atlas"));
    EXPECT_EQ(errorLinesNaming("nothing.json"), 1);
    // Without this, the "missing" count below would take in events of the first load as well.
    Trace::instance().clear();
    EXPECT_FALSE(test::load("rig.json", "nothing.atlas"));
    EXPECT_EQ(errorLinesNaming("nothing.atlas"), 1);
    EXPECT_EQ(test::traced("missing").size(), 1u);
}

// Each case pairs a text with a phrase its error line must contain, so a rig refused for some
// other reason fails too.
TEST(SkeletonData, DamagedRigsAreRefusedWithTheReason)
{
    const std::string bones = R"("bones": [{"name": "root"}, {"name": "hip", "parent": "root"}])";
    const std::string slots = R"("slots": [{"name": "body", "bone": "hip", "show": "body"}])";
    const std::string pictures = R"("pictures": {"body": {"region": "body"}})";
    // Wraps animations in an otherwise sound rig, so that the fault under test is the only one.
    auto rig = [&](const std::string& animations) {
        return "{\"rig\": 1, " + bones + ", " + slots + ", " + pictures + ", \"animations\": {" + animations + "}}";
    };
    // Some cases are well-formed JSON and fail only on meaning: 1e300 parses but is beyond a
    // float, and bone "a" names a parent that exists but is listed after it. Keys at times 1 then
    // 0 break the time order, as does a first key at -1.
    struct Case {
        std::string text, reason;
    } cases[] = {
        {"", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested too deeply"},
        {R"({"rig": 2, "bones": [], "slots": []})", "version 1"},
        {R"({"rig": 1, "bones": {}, "slots": []})", "not a list"},
        {R"({"rig": 1, "bones": [{"name": "a", "parent": "b"}, {"name": "b"}], "slots": []})", "before its parent"},
        {R"({"rig": 1, "bones": [{"name": "a"}, {"name": "a"}], "slots": []})", "named twice"},
        {R"({"rig": 1, "bones": [{"name": "a", "at": [1]}], "slots": []})", "pair of numbers"},
        {R"({"rig": 1, "bones": [{"name": "a", "turn": "left"}], "slots": []})", "not a number"},
        {R"({"rig": 1, "bones": [{"name": "a", "turn": 1e300}], "slots": []})", "out of range"},
        {R"({"rig": 1, "bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "lacks"},
        {R"({"rig": 1, "bones": [], "slots": [], "pictures": {"p": {"region": "hat"}}})", "not in the atlas"},
        {"{\"rig\": 1, " + bones + R"(, "slots": [{"name": "s", "bone": "hip", "show": "hat"}]})", "lacks"},
        {rig(R"("a": {"bones": {}})"), "length"},
        {rig(R"("a": {"length": -1})"), "negative length"},
        {rig(R"("a": {"length": 1, "bones": {"leg": {"turn": [[0, 1]]}}})"), "lacks"},
        {rig(R"("a": {"length": 1, "bones": {"hip": {"spin": [[0, 1]]}}})"), "not a channel"},
        {rig(R"("a": {"length": 1, "bones": {"hip": {"turn": [[1, 1], [0, 2]]}}})"), "time order"},
        {rig(R"("a": {"length": 1, "bones": {"hip": {"turn": [[-1, 1]]}}})"), "time order"},
        {rig(R"("a": {"length": 1, "bones": {"hip": {"move": [[0, 1]]}}})"), "wrong size"},
        {rig(R"("a": {"length": 1, "bones": {"hip": {"turn": [[0, 1, "bounce"]]}}})"), "no ease"},
        {rig(R"("a": {"length": 1, "bones": {"hip": {"turn": []}}})"), "no keys"},
        {rig(R"("a": {"length": 1, "slots": {"body": [[0, "hat"]]}})"), "lacks"},
        {rig(R"("a": {"length": 1, "slots": {"body": [[0]]}})"), "wrong size"},
    };
    for (const auto& c : cases) {
        Trace::instance().clear();
        std::string path = scratch("bad.json", c.text);
        EXPECT_FALSE(test::load(path, test::kFixtures + "/rig.atlas")) << c.reason;
        auto lines = test::traced("log");
        // An assertion, since lines[0] is read next; the path and the reason must stand in that
        // same single line.
        ASSERT_EQ(lines.size(), 1u) << c.reason;
        EXPECT_NE(lines[0].name.find(path), std::string::npos) << lines[0].name;
        EXPECT_NE(lines[0].name.find(c.reason), std::string::npos) << lines[0].name;
    }
}

TEST(SkeletonData, ALargeRigReadsWithEveryNameFound)
{
    // 20000 bones in a chain, with slots and keys naming them (names are looked up in constant time).
    std::string bones = R"({"name": "b0"})", slots, keys;
    // Starts at 1 because b0 is the root. Each bone names the one just before it, so parents
    // precede their children as the reader demands.
    for (int i = 1; i < 20000; ++i)
        bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(i - 1) + "\"}";
    // Slot s4999 sits on bone b14997 and the last key list is for b9998, so every name used lies
    // within the 20000 bones.
    for (int i = 0; i < 5000; ++i) {
        slots += std::string(i ? ", " : "") + R"({"name": "s)" + std::to_string(i) + R"(", "bone": "b)" +
                 std::to_string(i * 3) + R"(", "show": "body"})";
        keys += std::string(i ? ", " : "") + "\"b" + std::to_string(i * 2) + R"(": {"turn": [[0, 1]]})";
    }
    // The four closing braces end the bones, the animation "a", the animations and the rig.
    std::string text = R"({"rig": 1, "bones": [)" + bones + R"(], "slots": [)" + slots +
                       R"(], "pictures": {"body": {"region": "body"}}, "animations": {"a": {"length": 1, "bones": {)" +
                       keys + "}}}}";
    Trace::instance().clear();
    auto data = test::load(scratch("huge.json", text), test::kFixtures + "/rig.atlas");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bones.size(), 20000u);
    // Bones keep their listed order, so the number in a name is also its index.
    EXPECT_EQ(data->findBone("b19999"), 19999);
    EXPECT_EQ(data->animations[0].bones.size(), 5000u);
}

TEST(SkeletonData, DamagedAtlasesAreRefused)
{
    // Covers a field left out, an empty or wrongly typed one, regions with too few, negative or
    // huge numbers, and a text cut off in mid-key.
    const char* cases[] = {
        R"({"page": "rig.png"})",
        R"({"page": "", "regions": {}})",
        R"({"page": 3, "regions": {}})",
        R"({"page": "rig.png", "regions": {"a": [0, 0, 16]}})",
        R"({"page": "rig.png", "regions": {"a": [0, -1, 16, 16]}})",
        R"({"page": "rig.png", "regions": {"a": [0, 0, 1e9, 16]}})",
        R"({"page": "rig.png", "regions": []})",
        R"({"page": "rig.png", "regi)",
    };
    for (const char* text : cases) {
        Trace::instance().clear();
        std::string path = scratch("bad.atlas", text);
        EXPECT_FALSE(Atlas::load(path)) << text;
        EXPECT_EQ(errorLinesNaming(path), 1) << text;
    }
}

TEST(SkeletonData, EveryCutOffRigIsRefusedCleanly)
{
    std::string text = fixtureText("rig.json");
    // Cuts stop at the last closing brace, not at the end of the text: a cut losing only what
    // follows that brace would still be a complete rig. With the brace at index 98, the cuts keep
    // 0 to 98 bytes, and the longest lacks just the brace.
    size_t end = text.rfind('}');
    for (size_t n = 0; n <= end; ++n) {
        Trace::instance().clear();
        std::string path = scratch("cut.json", text.substr(0, n));
        ASSERT_FALSE(test::load(path, test::kFixtures + "/rig.atlas")) << n;
        ASSERT_EQ(errorLinesNaming(path), 1) << n;
    }
}

TEST(SkeletonData, GarbledBytesNeverCrashAndReadOrReportOnce)
{
    std::string text = fixtureText("rig.json");
    // A fixed seed gives the same bytes on each run, so a failing round can be repeated by its
    // number.
    std::mt19937 random(7);
    // Mostly characters with a meaning in JSON, to get past the first checks more often, plus a
    // control byte and 0xff, which UTF-8 never contains.
    const char noise[] = "{}[]\",:0123456789.-e \x01\xff";
    for (int round = 0; round < 400; ++round) {
        std::string garbled = text;
        // Rounds 0, 1, 2 and 3 make one to four replacements, then the count starts over. A place
        // may be hit twice or given the byte it had, so fewer may really change.
        for (int k = 0; k < 1 + round % 4; ++k)
            garbled[random() % garbled.size()] = noise[random() % (sizeof noise - 1)];
        // A garbled rig may still be readable, for example when one digit replaces another, so
        // neither outcome can be demanded.
        expectReadOrOneError(garbled, "round " + std::to_string(round));
    }
}
