/*
 * Checks labels from font lookup to the drawn screen. A label finds its font, has the text
 * rasterised into a white texture and takes its content size from that picture, and its colour is
 * applied as a tint when it is drawn. Most tests look at the size or the texture's pixels and need
 * no GL device. Each starts with a Fonts object, which must exist before the first label is made.
 */
#include <gtest/gtest.h>

#include "GlStage.h"
#include "TraceLines.h"
#include "engine/backends/TtfRasterizer.h"
#include "engine/core/Files.h"
#include "engine/core/Trace.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

const char* kFont = "Quicksand-Bold.ttf";

// Font folders, asset root and trace are shared by the whole process, so each test sets them
// afresh. Only the font folders are cleared again at the end.
struct Fonts {
    Fonts()
    {
        backends::TtfRasterizer::install();
        Files::instance().setAssetRoot(std::string(PLUM_SOURCE_DIR) + "/tests/engine/fixtures");
        Label::clearFontFolders();
        Label::addFontFolder(PLUM_FONT_DIR);
        // Leaves test::logLines with this test's messages alone.
        Trace::instance().clear();
    }
    ~Fonts() { Label::clearFontFolders(); }
};

// The first and last columns of the picture that hold ink.
std::pair<int, int> inkColumns(const Image& image)
{
    // Starting values that any inked pixel replaces. A picture without ink returns {width, -1},
    // with first greater than last.
    int first = image.width, last = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixel(x, y)[3] > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

} // namespace

TEST(Label, DrawsItsTextWhiteAndIsTintedByItsColour)
{
    Fonts fonts;
    auto label = Label::create("Plum", kFont, 40, {255, 0, 0});
    EXPECT_STREQ(label->kind(), "label");
    EXPECT_EQ(label->text(), "Plum");
    EXPECT_EQ(label->file(), "");
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_GT(label->getContentSize().width, 40);
    EXPECT_GT(label->getContentSize().height, 30);
    const Image& glyphs = label->getTexture()->awaitPixels();
    // The glyphs are premultiplied white: a pixel of coverage 100 holds 100 in its colours and its
    // alpha. Only then does multiplying by the label's colour give exactly that colour.
    for (size_t i = 0; i < glyphs.rgba.size(); i += 4)
        ASSERT_TRUE(glyphs.rgba[i] == glyphs.rgba[i + 3] && glyphs.rgba[i + 1] == glyphs.rgba[i + 3]) << i;

    test::GlStage stage;
    // A skip here leaves out the drawing only; the checks above have already run.
    REQUIRE_GL(stage);
    label->setPosition(384, 512);
    Image screen = stage.draw(*label);
    int red = 0;
    // Green and blue must be 0 over the whole screen, text and black ground alike. Pixels above
    // 200 are nearly full ink, and counting them shows that the text was drawn at all.
    for (size_t i = 0; i < screen.rgba.size(); i += 4) {
        EXPECT_EQ(screen.rgba[i + 1] + screen.rgba[i + 2], 0);
        red += screen.rgba[i] > 200;
    }
    EXPECT_GT(red, 100);
}

TEST(Label, ANewTextOrSizeIsDrawnAgain)
{
    Fonts fonts;
    auto label = Label::create("1", kFont, 18);
    Size one = label->getContentSize();
    Texture* before = label->getTexture();
    label->setString("1");
    // Setting the same text must keep the very same texture, not make an equal one.
    EXPECT_EQ(label->getTexture(), before);
    label->setString("Level Completed!!");
    EXPECT_EQ(label->text(), "Level Completed!!");
    EXPECT_GT(label->getContentSize().width, one.width * 5);
    float height = label->getContentSize().height;
    label->setFontSize(70);
    // 70/18 is about 3.9, so a factor of 3 leaves room for rounding.
    EXPECT_GT(label->getContentSize().height, height * 3);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(label->text(), "");
}

TEST(Label, AWidthWrapsTheLinesAndPlacesThemByTheAlignment)
{
    Fonts fonts;
    // Made without a width, as the measure of one line's height.
    auto line = Label::create("GO", kFont, 40);
    auto centred = Label::create("GO", kFont, 40, kWhite, 300, TextAlignment::Center);
    auto right = Label::create("GO", kFont, 40, kWhite, 300, TextAlignment::Right);
    auto left = Label::create("GO", kFont, 40, kWhite, 300, TextAlignment::Left);
    EXPECT_EQ(centred->getContentSize().width, 300);
    auto [cFirst, cLast] = inkColumns(centred->getTexture()->awaitPixels());
    // The gap on the left against the gap on the right: ink in columns 110..189 of 300 leaves 110
    // on both sides.
    EXPECT_NEAR(cFirst, 300 - 1 - cLast, 3);
    EXPECT_LT(inkColumns(left->getTexture()->awaitPixels()).first, 10);
    EXPECT_GT(inkColumns(right->getTexture()->awaitPixels()).second, 290);
    auto wrapped = Label::create("Well Done !!! Well Done !!!", kFont, 40, kWhite, 200);
    // Two lines or more; 1.8 and not 2, since two lines need not be exactly twice as high as one.
    EXPECT_GT(wrapped->getContentSize().height, line->getContentSize().height * 1.8f);
    EXPECT_EQ(wrapped->getContentSize().width, 200);
}

TEST(Label, AMissingOrBrokenFontGivesOneErrorLineAndAnEmptyLabel)
{
    Fonts fonts;
    auto missing = Label::create("3", "Nowhere.ttf", 200);
    // A second label and then a new text ask for the same absent font, and still only one line may
    // be logged.
    Label::create("2", "Nowhere.ttf", 200)->setString("1");
    // This file exists among the assets but is no font, so the message is the other one.
    auto broken = Label::create("GO", "corrupt.png", 200);
    EXPECT_EQ(test::logLines(),
              (std::vector<std::string>{"font is missing: Nowhere.ttf", "font cannot be read: corrupt.png"}));
    for (Label* label : {missing.get(), broken.get()}) {
        EXPECT_EQ(label->getContentSize(), (Size{0, 0}));
        // Counts quads without a device: an empty label must send none.
        NullRenderer null;
        label->visit(null, Affine::identity(), 1);
        EXPECT_EQ(null.quads, 0);
    }
    // The text is kept though there is no picture for it.
    EXPECT_EQ(missing->text(), "3");
}

TEST(Label, FontsAreFoundInTheAssetsThenInTheFontFolders)
{
    Fonts fonts;
    std::string inFolder = std::string(PLUM_FONT_DIR) + "/" + kFont;
    EXPECT_EQ(Label::findFont(kFont), inFolder);
    // The name's own folder is not needed for a match: the file is found by its last part.
    EXPECT_EQ(Label::findFont(std::string("fonts/") + kFont), inFolder);
    EXPECT_EQ(Label::findFont(inFolder), inFolder);
    // The lookup goes by name alone and does not check that the file is a font.
    EXPECT_EQ(Label::findFont("plum.png"), Files::instance().assetPath("plum.png"));
    EXPECT_EQ(Label::findFont("Nowhere.ttf"), "");
}
