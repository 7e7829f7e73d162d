/*
 * Builds the progress badge and moves its fill. create assembles the parts as children of the
 * frame, so they move and scale with it, and the raw pointers to them rely on the frame keeping
 * them. resetProgress and advanceProgress then change only the count text and the fill.
 */
#include "arcade/ProgressBar.h"

#include <string>

#include "arcade/ArcadeValues.h"
#include "engine/actions/Actions.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr Color3B kRed{255, 0, 0};
}

Handle<ProgressBar> ProgressBar::create(const ArcadeValues& values)
{
    auto bar = make<ProgressBar>();
    // Only the address is kept, and advanceProgress reads through it later, so `values` must
    // outlive the bar.
    bar->values_ = &values;
    bar->initWithFile("Ph2_progerssbar_1.png");
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setScale(designScale());
    bar->setPosition(values.progressFrame);

    auto fill = ProgressTimer::create(Sprite::create("Ph2_progerssbar_2.png"));
    fill->setMidpoint({0, 0});
    // The width changes and the height does not; with the midpoint at 0 the fill grows from the
    // left.
    fill->setBarChangeRate({1, 0});
    fill->setAnchorPoint({0, 0});
    fill->setPosition(78, 26);
    fill->setPercentage(0);
    bar->addChild(fill, 10);
    bar->progressFill = fill.get();

    auto slash = Sprite::create("Ph2_progerssbar_line.png");
    slash->setPosition(values.progressSlash);
    bar->addChild(slash, 5);

    auto count = engine::Label::create("0", kLabelFont, 18, kRed);
    count->setPosition(32, 53);
    bar->addChild(count, 5);
    bar->countLabel = count.get();

    auto goal = engine::Label::create(values.goal, kLabelFont, 18, kRed);
    goal->setPosition(52, 35);
    bar->addChild(goal, 5);
    bar->goalLabel = goal.get();
    return bar;
}

void ProgressBar::resetProgress()
{
    countLabel->setString("0");
    progressFill->setPercentage(0);
}

// `count` is the total so far, not an increment. The target percentage is count x progressStep, so
// with a step of 4 a count of 25 would reach 100.
void ProgressBar::advanceProgress(int count)
{
    countLabel->setString(std::to_string(count));
    progressFill->runAction(progressTo(values_->progressTime, static_cast<float>(count) * values_->progressStep));
}

} // namespace plum
