#include <gtest/gtest.h>

#include "RecordingRenderer.h"
#include "Stage.h"
#include "engine/input/Menu.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60;

// A list: a 150 x 550 window at (640, 200) onto 400 x 920 of content.
struct List {
    explicit List(test::Stage& stage, Vec2 layerAt = {0, 0})
    {
        layer = Layer::create();
        layer->setPosition(layerAt);
        stage.scene->addChild(layer);
        view = ScrollView::create({150, 550});
        view->setContentSize({400, 920});
        view->setPosition(640, 200);
        layer->addChild(view, 22);
    }
    float offsetY() const { return view->getContentOffset().y; }
    Handle<Layer> layer;
    Handle<ScrollView> view;
};

void drag(Vec2 from, Vec2 to)
{
    auto& events = Director::instance().events();
    events.touchBegan(0, from);
    events.touchMoved(0, {from.x, (from.y + to.y) / 2});
    events.touchMoved(0, to);
    events.touchEnded(0, to);
}
} // namespace

TEST(ScrollView, OffsetsMoveTheContentAtOnceOrOverATimeUnclamped)
{
    test::Stage stage;
    List list(stage);
    EXPECT_EQ(list.view->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(list.view->getContentSize(), (Size{400, 920}));
    EXPECT_EQ(list.view->getViewSize(), (Size{150, 550}));
    EXPECT_FLOAT_EQ(list.view->minOffsetY(), -370);

    list.view->setContentOffsetInDuration({0, -370}, 0.01f); // the first page, within a frame
    stage.wait(kFrame);
    EXPECT_EQ(list.offsetY(), -370);

    list.view->setContentOffsetInDuration({0, -370 + 615}, 0.3f); // past the range: not held back
    stage.wait(0.15);
    EXPECT_NEAR(list.offsetY(), -62.5, 0.01);
    stage.wait(0.15);
    EXPECT_EQ(list.offsetY(), 245);

    list.view->setContentOffset({0, 0}, true);
    stage.wait(ScrollView::kAnimationTime - kFrame);
    EXPECT_GT(list.offsetY(), 0);
    stage.wait(kFrame);
    EXPECT_EQ(list.offsetY(), 0);

    // The slide is an action of the view: stopping the view's actions leaves it where it is,
    // and an offset set at once ends it too.
    list.view->setContentOffsetInDuration({0, -300}, 0.3f);
    stage.wait(0.15);
    list.view->stopAllActions();
    stage.wait(0.3);
    EXPECT_NEAR(list.offsetY(), -150, 0.01);
    list.view->setContentOffsetInDuration({0, -300}, 0.3f);
    stage.wait(0.1);
    list.view->setContentOffset({0, 10});
    stage.wait(0.3);
    EXPECT_EQ(list.offsetY(), 10);
}

// A caller may hand in a layer of its own as the content.
TEST(ScrollView, AGivenContainerIsTheContent)
{
    test::Stage stage;
    auto column = Layer::create();
    column->setContentSize({84, 550});
    auto view = ScrollView::create({100, 325}, column);
    EXPECT_EQ(view->getContainer(), column.get());
    EXPECT_EQ(view->getChildren().size(), 1u);
    EXPECT_EQ(view->getContentSize(), (Size{84, 550}));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setContentOffset({0, -225});
    EXPECT_EQ(column->getPosition(), Vec2(0, -225));
}

// The window is clipped in screen units, parents' moves included; what lies outside the
// view draws unclipped.
TEST(ScrollView, ClipsItsContentToTheWindow)
{
    test::Stage stage;
    test::addPicture("thumb.png", 10, 10);
    List list(stage, {0, 44});
    list.view->getContainer()->addChild(Sprite::create("thumb.png"));
    list.layer->addChild(Sprite::create("thumb.png"), 30);
    using Kind = test::RecordingRenderer::Call::Kind;

    test::RecordingRenderer renderer;
    Director::instance().draw(renderer);
    EXPECT_EQ(renderer.kinds(), (std::vector<Kind>{Kind::PushClip, Kind::Quad, Kind::PopClip, Kind::Quad}));
    EXPECT_EQ(renderer.calls[0].clip, (Rect{640, 244, 150, 550}));

    list.view->setVisible(false);
    test::RecordingRenderer hidden;
    Director::instance().draw(hidden);
    EXPECT_EQ(hidden.kinds(), (std::vector<Kind>{Kind::Quad}));
}

TEST(ScrollView, TellsWhetherAPointOfTheScreenIsInTheWindow)
{
    test::Stage stage;
    List list(stage, {0, 44});
    const std::pair<Vec2, bool> points[] = {
        {{640, 244}, true},  {{790, 794}, true},  {{700, 500}, true},  {{639, 500}, false},
        {{700, 243}, false}, {{700, 795}, false}, {{700, 200}, false},
    };
    for (auto& [point, inside] : points)
        EXPECT_EQ(list.view->isInView(point), inside) << point.x << "," << point.y;
}

// A menu in the content keeps its place for taps when scrolled out of sight: the caller
// decides with isInView whether such a tap counts.
TEST(ScrollView, LeavesTapsOnItsContentToTheContent)
{
    test::Stage stage;
    test::addPicture("thumb.png", 100, 80);
    List list(stage);
    int taps = 0;
    auto menu = Menu::createWithItems({MenuItemImage::create("thumb.png", "thumb.png", [&](Ref*) { ++taps; })});
    menu->setPosition(70, 400);
    list.view->getContainer()->addChild(menu);
    list.view->setContentOffset({0, 245});

    Vec2 thumb{710, 200 + 400 + 245};
    EXPECT_FALSE(list.view->isInView(thumb));
    auto& events = Director::instance().events();
    events.touchBegan(0, thumb);
    events.touchEnded(0, thumb);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(list.offsetY(), 245);
}

TEST(ScrollView, AFingerDragScrollsAndTheContentBouncesBackIntoRange)
{
    test::Stage stage;
    List list(stage);
    int sceneTouches = 0;
    auto below = TouchListener::create();
    below->onTouchBegan = [&](Touch*, Event*) { return ++sceneTouches, true; };
    Director::instance().events().addListener(below, list.layer.get());

    struct Case {
        const char* name;
        float from, to, settled; // y of the finger, and the offset after the bounce
    };
    const Case cases[] = {
        {"within the range", 600, 500, -100},
        {"past the top of the content", 300, -200, -370},
        {"past its bottom", 300, 900, 0},
        {"beginning outside the window", 100, 600, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        list.view->setContentOffset({0, 0});
        int before = sceneTouches;
        drag({700, c.from}, {700, c.to});
        EXPECT_EQ(sceneTouches, before + 1); // the view claims its drags without swallowing them
        EXPECT_FALSE(list.view->isDragging());
        stage.wait(ScrollView::kAnimationTime);
        EXPECT_EQ(list.offsetY(), c.settled);
    }

    // Held mid-drag beyond the range, the content follows the finger.
    list.view->setContentOffset({0, 0});
    auto& events = Director::instance().events();
    events.touchBegan(1, {700, 300});
    events.touchMoved(1, {700, 350});
    EXPECT_TRUE(list.view->isDragging());
    EXPECT_EQ(list.offsetY(), 50);
    events.touchCancelled(1);
    stage.wait(ScrollView::kAnimationTime);
    EXPECT_EQ(list.offsetY(), 0);
}

TEST(ScrollView, AListWithoutFingerScrollingOrHiddenDoesNotMove)
{
    test::Stage stage;
    List list(stage);
    list.view->setTouchEnabled(false);
    drag({700, 600}, {700, 500});
    EXPECT_EQ(list.offsetY(), 0);

    list.view->setTouchEnabled(true);
    list.view->setVisible(false);
    drag({700, 600}, {700, 500});
    EXPECT_EQ(list.offsetY(), 0);
    list.view->setVisible(true);
    drag({700, 600}, {700, 500});
    EXPECT_EQ(list.offsetY(), -100);

    // Taken out of the scene and put back, it listens again.
    Handle<ScrollView> keep = list.view;
    list.view->removeFromParent();
    list.layer->addChild(keep);
    drag({700, 600}, {700, 550});
    EXPECT_EQ(list.offsetY(), -150);
}
