// A small stand-in for the game, so that the host can be run and looked at: a backdrop,
// plums that turn, a title label, and a canvas the finger paints on. The back key clears
// the canvas. Built only with PLUM_DEMO_APP.
#include "GameFactory.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"

namespace {

using namespace engine;

// The whole demo in one layer: init() builds the picture, update() turns the plums, and the
// listeners paint on the canvas or clear it. The drawing order is backdrop, canvas, plums, title,
// so paint passes under the plums.
class DemoLayer : public Layer {
public:
    bool init() override
    {
        auto backdrop = Sprite::create("backdrop.png");
        backdrop->setPosition(384, 512);
        // Stretches a picture of any size over the 768 by 1024 screen: one 1536 wide is scaled by
        // 0.5. The floor of 1 avoids dividing by zero when the size is empty.
        backdrop->setScale(768 / std::max(1.0f, backdrop->getContentSize().width),
                           1024 / std::max(1.0f, backdrop->getContentSize().height));
        addChild(backdrop);
        canvas_ = RenderTexture::create(768, 1024);
        canvas_->setPosition(384, 512);
        addChild(canvas_, 1);
        for (int i = 0; i < 5; ++i) {
            auto plum = Sprite::create("plum.png");
            // Centres run from 134 to 634 across, the heights alternating between 200 and 290.
            plum->setPosition(134 + i * 125, 200 + (i % 2) * 90);
            plum->setScale(1.4f);
            addChild(plum, 2);
            plums_.push_back(plum);
        }
        auto title = Label::create("Tobi's Plum Bakery", "Quicksand-Bold.ttf", 64, {120, 40, 110}, 700,
                                   TextAlignment::Center);
        title->setPosition(384, 880);
        addChild(title, 3);
        // Never added to the layer: it shows up where paint() stamps it into the canvas, and the
        // handle keeps it for that.
        brush_ = Sprite::create("brush.png");
        brush_->setColor({140, 60, 170});
        listen();
        scheduleUpdate();
        return true;
    }

    void update(float dt) override
    {
        // Each plum turns 15 a second faster than the one before: 40 for the first, 100 for the
        // fifth.
        for (size_t i = 0; i < plums_.size(); ++i)
            plums_[i]->setRotation(plums_[i]->getRotation() + dt * (40 + 15 * float(i)));
    }

private:
    void listen()
    {
        auto touch = TouchListener::create();
        touch->onTouchBegan = [this](Touch* t, Event*) {
            log("touch %d began at %.0f %.0f", t->getId(), t->getLocation().x, t->getLocation().y);
            paint(t->getLocation(), t->getLocation());
            return true;
        };
        touch->onTouchMoved = [this](Touch* t, Event*) { paint(t->getPreviousLocation(), t->getLocation()); };
        touch->onTouchEnded = [](Touch* t, Event*) {
            log("touch %d ended at %.0f %.0f", t->getId(), t->getLocation().x, t->getLocation().y);
        };
        Director::instance().events().addListener(touch, this);
        auto keys = KeyListener::create();
        keys->onKeyReleased = [this](int code, Event*) {
            log("key %d released", code);
            if (code == kKeyBack)
                canvas_->clear(0, 0, 0, 0);
        };
        Director::instance().events().addListener(keys, this);
    }

    // Stamps along the stroke, one per few units.
    void paint(Vec2 from, Vec2 to)
    {
        // A stroke of 40 units takes 10 steps and 11 stamps, both ends included. A touch that has
        // just begun has no length; the minimum of 1 keeps the division below from being by zero
        // and still leaves a mark.
        int steps = std::max(1, int(from.distance(to) / 4));
        canvas_->begin();
        for (int i = 0; i <= steps; ++i) {
            brush_->setPosition(from + (to - from) * (float(i) / steps));
            canvas_->drawNode(*brush_);
        }
        canvas_->end();
    }

    Handle<RenderTexture> canvas_;
    Handle<Sprite> brush_;
    std::vector<Handle<Sprite>> plums_;
};

// Puts the demo layer into a scene, and pauses the director while the program is in the
// background.
class DemoApplication : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        auto scene = Scene::create();
        auto layer = make<DemoLayer>();
        layer->init();
        scene->addChild(layer);
        Director::instance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override
    {
        log("demo went to the background");
        Director::instance().pause();
    }
    void applicationWillEnterForeground() override
    {
        log("demo came back to the foreground");
        Director::instance().resume();
    }
};

} // namespace

// The host gets its application from this function, so a program links either the demo's
// definition or another, not both.
std::unique_ptr<Application> plum::createApplication() { return std::make_unique<DemoApplication>(); }
