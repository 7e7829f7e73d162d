#include <gtest/gtest.h>

#include <dlfcn.h>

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
    ASSERT_FALSE(loaded("libSDL2_mixer-2.0.so.0"));
    ASSERT_FALSE(loaded("libSDL2_ttf-2.0.so.0"));
    auto device = MixerAudioDevice::open();
    EXPECT_TRUE(loaded("libSDL2_mixer-2.0.so.0"));
    EXPECT_FALSE(loaded("libSDL2_ttf-2.0.so.0"));
    backends::TtfRasterizer::render(std::string(PLUM_FONT_DIR) + "/Quicksand-Bold.ttf", 20, "Plum", 0,
                                    TextAlignment::Left);
    EXPECT_TRUE(loaded("libSDL2_ttf-2.0.so.0"));
}
