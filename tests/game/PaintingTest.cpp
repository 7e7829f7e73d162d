/*
 * Paints icing and cream on a cake level with simulated touches, then reads single pixels back
 * from the canvas that keeps the paint. Painter opens the level, lets 8 seconds pass and squeezes
 * the scene; its helpers take layer points and turn them into screen points through that squeeze.
 * A test picks a colour, draws a stroke and checks pixels inside and outside the area that may
 * hold paint. Without a render device there are no pixels to read, so the tests skip.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Decoration.h"
#include "decoration/Phase5_cakeDecoration.h"
#include "engine/render/Renderer.h"

using plum::Phase5_cakeDecoration;
using test::Player;

namespace {
constexpr float kItemY = 100;
float itemX(int j) { return 388 + (j - 3) * 138.4f; } // the brushes' row: 98.4 wide, 40 apart

struct Painter {
    Player p;
    Phase5_cakeDecoration* level = nullptr;
    explicit Painter(float squeeze)
    {
        level = test::openLevel<Phase5_cakeDecoration>(p, plum::Place::Level5);
        p.wait(8);
        engine::Director::instance().runningScene()->setScaleY(squeeze); // as a banner does
    }
    engine::Vec2 screen(engine::Vec2 layer) const { return level->convertToWorldSpace(layer); }
    void tapItem(int j)
    {
        auto at = screen({itemX(j), kItemY});
        p.tap(at.x, at.y);
        p.wait(1.1);
    }
    // Grips the resting brush and draws the tip along a row of the layer, from x0 to x1.
    void brushRow(float tipY, float x0, float x1)
    {
        engine::Vec2 grip = screen({110, 380});
        p.game.down(grip.x, grip.y);
        // For brushRow(430, 240, 660) the finger moves from (120, 580) to (540, 580) in steps of
        // 10, which takes the tip from 240 to 660.
        for (float x = x0; x <= x1; x += 10) {
            auto at = screen({x - 120, tipY + 150}); // the tip is 120 right of, 150 below the finger
            p.game.move(at.x, at.y);
        }
        auto end = screen({x1 - 120, tipY + 150});
        p.game.up(end.x, end.y);
        p.collect();
        p.wait(0.6); // the brush flies back to rest
    }
    // The paint kept at a point of the layer: premultiplied red, green, blue, alpha.
    std::array<int, 4> paintAt(float x, float y)
    {
        engine::Image image = level->painting.canvases.paintCanvas->newImage();
        // Image rows count down from the top while layer y grows upwards, hence the flip: in an
        // image 1024 high, y 430 reads row 593.
        const uint8_t* px = image.pixel(static_cast<int>(x), image.height - 1 - static_cast<int>(y));
        return {px[0], px[1], px[2], px[3]};
    }
};
} // namespace

class Painting : public testing::TestWithParam<float> {};

TEST_P(Painting, PaintLiesUnderTheTipOnlyOnTheCakeAndEarlierColoursStay)
{
    Painter g(GetParam());
    ASSERT_NE(g.level, nullptr);
    if (!engine::Renderer::device())
        GTEST_SKIP() << "no drawing surface here";
    g.tapItem(1); // pink
    g.brushRow(430, 240, 660);
    g.brushRow(530, 230, 330); // up to the rim of the top
    auto pink = g.paintAt(300, 430);
    EXPECT_EQ(pink[3], 255);
    EXPECT_GT(pink[0], pink[1] + 40) << "pink icing";
    // The tip went on to 660, so an empty pixel at 630 shows the paint being cut off, not a stroke
    // that stopped short.
    EXPECT_EQ(g.paintAt(630, 430)[3], 0) << "past the cake's edge the fill leaves nothing";
    EXPECT_EQ(g.paintAt(300, 480)[3], 0) << "nothing beyond the stamps' reach";
    EXPECT_EQ(g.paintAt(300, 530)[3], 255);
    EXPECT_EQ(g.paintAt(222, 548)[3], 0) << "in the stroke's canvas but off the cake's top";

    g.tapItem(2); // chocolate
    g.brushRow(360, 240, 540);
    auto brown = g.paintAt(300, 360);
    EXPECT_EQ(brown[3], 255);
    EXPECT_LT(brown[0], 200);
    EXPECT_EQ(g.paintAt(300, 430), pink) << "the pink stroke keeps its colour";
}

TEST_P(Painting, CreamLiesOnlyOnTheRingOfItsFill)
{
    Painter g(GetParam());
    if (!engine::Renderer::device())
        GTEST_SKIP() << "no drawing surface here";
    auto category = g.screen({55, 560});
    g.p.tap(category.x, category.y);
    g.p.wait(1.1);
    g.tapItem(2); // strawberry pink cream
    engine::Vec2 grip = g.screen({290, 780});
    g.p.game.down(grip.x, grip.y);
    // 73 moves, 5 degrees apart, take the tip once round an ellipse and back to its start; the
    // finger stays 130 right of and 160 above it.
    for (int i = 0; i <= 72; ++i) {
        float a = i * 3.14159265f * 2 / 72;
        auto at = g.screen({396 + 185 * std::cos(a) + 130, 513 + 46 * std::sin(a) + 160});
        g.p.game.move(at.x, at.y);
    }
    g.p.game.up(grip.x, grip.y);
    g.p.collect();
    EXPECT_EQ(g.paintAt(395 + 162, 514)[3], 255) << "on the ring's right end";
    // The tip's path spans x 211 to 581, so this point and the one at 620 lie 31 and 39 outside
    // it.
    EXPECT_EQ(g.paintAt(180, 514)[3], 0) << "under the stamps, left of the ring";
    EXPECT_EQ(g.paintAt(620, 514)[3], 0) << "under the stamps, right of the ring";
}

INSTANTIATE_TEST_SUITE_P(Squeeze, Painting, testing::Values(1.0f, 0.9f));
