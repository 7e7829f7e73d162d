/*
 * Slides a panel and one registered column of nodes into view, and sends everything back off
 * screen at once.
 */
#include "cleaning/ChoicePanel.h"

#include "engine/actions/Actions.h"

namespace plum {

using namespace engine;

namespace {
// Marks the slides, so that putAway can stop them and leave other actions on the same nodes
// running.
constexpr int kSlideTag = 7302;
} // namespace

int ChoicePanel::addSet(std::array<Node*, 5> choices, std::array<float, 5> shownX)
{
    // The index returned is what slideIn expects: the first set is 0, the next 1.
    sets_.push_back({choices, shownX});
    return static_cast<int>(sets_.size()) - 1;
}

void ChoicePanel::slideIn(int set)
{
    rightPanel->runAction(sequence({delayTime(0.5f), moveTo(0.3f, {695, 506})}))->setTag(kSlideTag);
    const Set& s = sets_[set];
    for (int k = 0; k < 5; ++k)
        s.choices[k]
            ->runAction(sequence({delayTime(0.6f), moveTo(0.3f, {s.shownX[k], kChoiceY[k + 1]})}))
            ->setTag(kSlideTag);
}

void ChoicePanel::putAway()
{
    // Loops because two slideIn calls can leave two actions with this tag.
    while (rightPanel->getActionByTag(kSlideTag))
        rightPanel->stopActionByTag(kSlideTag);
    rightPanel->setPosition(kParkedX, 506);
    for (const Set& s : sets_)
        for (int k = 0; k < 5; ++k) {
            while (s.choices[k]->getActionByTag(kSlideTag))
                s.choices[k]->stopActionByTag(kSlideTag);
            s.choices[k]->setPosition(kParkedX, kChoiceY[k + 1]);
        }
}

} // namespace plum
