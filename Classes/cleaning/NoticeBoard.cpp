/*
 * Builds the checklist board and its thumb once, then slides the board between a resting place off
 * the right edge and its shown place. The scene asks it about touches: a taken thumb is to be
 * followed by open(), while a taken close button does the closing itself. The open flag flips when
 * a slide starts, not when it ends. build() must come first, since the other methods use its
 * sprites and setup unchecked.
 */
#include "cleaning/NoticeBoard.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "phase/SettingPanel.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr Vec2 kAway{1200, 512};
constexpr Vec2 kShown{384, 512};
} // namespace

void NoticeBoard::build(Layer* scene, const BoardSetup& setup)
{
    // Only the address is kept, so the setup must outlive the board.
    setup_ = &setup;
    auto thumb = Sprite::create(setup.thumb);
    thumb->setPosition(695, 69 - I5_Height);
    scene->addChild(thumb, setup.thumbZ);
    noticeThumb = thumb.get();
    if (setup.thumbPulses)
        noticeThumb->runAction(repeatForever(
            sequence({scaleTo(0.3f, 1.1f * designScale()), scaleTo(0.3f, designScale()), delayTime(2.0f)})));
    auto dim = Sprite::create("Pop_BG.png");
    dim->setPosition(384, 512);
    dim->setScale(0);
    scene->addChild(dim, 102);
    popupDim = dim.get();
    auto board = Sprite::create(setup.board);
    board->setPosition(kAway);
    scene->addChild(board, 103);
    noticeBoard = board.get();
    auto close = Sprite::create("phase3_Noticeclose--button.png");
    close->setPosition(520, 660);
    noticeBoard->addChild(close, 104);
    boardCloseButton = close.get();
    for (int r = 1; r <= 5; ++r) {
        auto tick = Sprite::create("Hint_right.png");
        tick->setPosition(170, 560 - 105 * (r - 1));
        tick->setScale(0);
        noticeBoard->addChild(tick, 0);
        ticks[r - 1] = tick.get();
    }
}

bool NoticeBoard::thumbTaken(Vec2 point) const
{
    // open_ is already false during the 0.5 s slide out, so the action count is what refuses a
    // touch then.
    return noticeThumb->getBoundingBox().contains(point) && !open_ && noticeBoard->getNumberOfRunningActions() == 0;
}

void NoticeBoard::open(SettingPanel* panel, const std::array<bool, 6>& taskDone)
{
    Audio::instance().playEffect("tap button.mp3");
    Audio::instance().playEffect("open window pop Up.mp3");
    open_ = true;
    if (panel)
        panel->HideSettingPanel();
    Done_Tool_Check(taskDone);
    popupDim->setScale(1.0f, 1.2f);
    noticeThumb->runAction(sequence({scaleTo(0.2f, 1.2f * designScale()), scaleTo(0.2f, designScale())}));
    noticeBoard->runAction(easeBackInOut(moveTo(0.5f, kShown)));
}

void NoticeBoard::Done_Tool_Check(const std::array<bool, 6>& taskDone)
{
    // Tasks count from 1 and both arrays from 0: with rows {1, 2, 4, 3, 5}, task 3 lights
    // ticks[3], the fourth row.
    for (int k = 1; k <= 5; ++k)
        if (taskDone[k])
            ticks[setup_->rowOfTask[k - 1] - 1]->runAction(sequence({delayTime(0.7f), scaleTo(0.2f, 1.0f)}));
}

bool NoticeBoard::closeTaken(Vec2 world, SettingPanel* panel)
{
    if (!boardCloseButton->getBoundingBox().contains(noticeBoard->convertToNodeSpace(world)))
        return false;
    // A close soon after opening finds ticks still in their 0.7 s wait; unless stopped, they would
    // grow on the closed board and already be there at the next opening.
    for (auto* tick : ticks) {
        tick->stopAllActions();
        tick->setScale(0);
    }
    Audio::instance().playEffect("Other button.mp3");
    popupDim->setScale(0);
    open_ = false;
    if (setup_->panelAtClose && panel)
        panel->ShowSettingPanel();
    noticeBoard->runAction(easeBackInOut(moveTo(0.5f, kAway)));
    return true;
}

} // namespace plum
