#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backends/MixerAudioDevice.h"
#include "engine/backends/SharedLibrary.h"
#include "engine/backends/TtfRasterizer.h"

using namespace engine;

namespace {

bool loaded(const char* file)
{
    void* handle = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle); // only the reference RTLD_NOLOAD took
    return handle != nullptr;
}

// What a fresh process has loaded: any other test of this program may have opened a sound
// device or drawn a text before. Exits 0 when all holds, else names what does not.
[[noreturn]] void loadOnFirstUse()
{
    std::string wrong;
    auto expect = [&](bool holds, const char* what) { wrong += holds ? "" : std::string(what) + "; "; };
    expect(!loaded("libSDL2_mixer-2.0.so.0"), "the sound library loaded at the start");
    expect(!loaded("libSDL2_ttf-2.0.so.0"), "the font library loaded at the start");
    auto device = MixerAudioDevice::open();
    expect(loaded("libSDL2_mixer-2.0.so.0"), "no sound library once a device opened");
    expect(!loaded("libSDL2_ttf-2.0.so.0"), "the font library loaded with the sound device");
    backends::TtfRasterizer::render(std::string(PLUM_FONT_DIR) + "/Quicksand-Bold.ttf", 20, "Plum", 0,
                                    TextAlignment::Left);
    expect(loaded("libSDL2_ttf-2.0.so.0"), "no font library once a text was drawn");
    std::fputs(wrong.c_str(), stderr);
    std::_Exit(wrong.empty() ? 0 : 1);
}

} // namespace

TEST(SharedLibrary, SaysWhatIsMissing)
{
    backends::SharedLibrary none("libplum-no-such-library.so.9");
    void (*unused)() = nullptr;
    none.bind(unused, "anything");
    EXPECT_FALSE(none.ok());
    EXPECT_NE(none.error().find("libplum-no-such-library.so.9"), std::string::npos) << none.error();
    EXPECT_EQ(unused, nullptr);

    backends::SharedLibrary maths("libm.so.6");
    double (*cosine)(double) = nullptr;
    maths.bind(cosine, "cos");
    ASSERT_TRUE(maths.ok()) << maths.error();
    EXPECT_DOUBLE_EQ(cosine(0), 1.0);
    double (*absent)(double) = nullptr;
    maths.bind(absent, "plum_no_such_function");
    EXPECT_FALSE(maths.ok());
    EXPECT_NE(maths.error().find("plum_no_such_function"), std::string::npos) << maths.error();
}

// The sound and font libraries' way: opened by the first call, never before, and a library
// that cannot be had is named once, however often it is asked for.
TEST(SharedLibrary, ALateLibraryOpensOnFirstUseAndSaysOnceWhyItIsMissing)
{
    struct Maths {
        double (*cosine)(double) = nullptr;
    };
    static std::vector<std::string> said;
    auto bind = [](backends::SharedLibrary& library, Maths& into) { library.bind(into.cosine, "cos"); };
    auto say = [](const std::string& why) { said.push_back(why); };
    backends::LateLibrary<Maths> maths("libm.so.6", bind);
    EXPECT_FALSE(maths.tried());
    const Maths* opened = maths.open(say);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(maths.tried());
    EXPECT_DOUBLE_EQ(opened->cosine(0), 1.0);
    EXPECT_EQ(maths.open(say), opened);

    backends::LateLibrary<Maths> none("libplum-no-such-library.so.9", bind);
    EXPECT_EQ(none.open(say), nullptr);
    EXPECT_EQ(none.open(say), nullptr);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("libplum-no-such-library.so.9"), std::string::npos) << said[0];
}

// Linked to the program, these two and the thirty libraries under them load before its first
// picture; the game reaches them only when a sound device opens and the first text is drawn.
TEST(SharedLibrary, TheSoundAndFontLibrariesLoadOnlyWhenFirstUsed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the child starts the program afresh
    EXPECT_EXIT(loadOnFirstUse(), testing::ExitedWithCode(0), "");
}
