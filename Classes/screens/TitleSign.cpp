/*
 * Builds the sign as one sprite tree with the letters as children, so its drop, squash and sway
 * carry them along while each letter runs a swelling loop of its own.
 */
#include "screens/TitleSign.h"

#include "engine/actions/Actions.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
// Letters in the order of their wave: right to left along each row, top row first, in the
// plate's own space.
constexpr Vec2 kLetters[16] = {
    {471, 400}, {441, 401}, {413, 398}, {380, 406}, {350, 412}, {324, 412}, {419, 279}, {335, 288},
    {228, 289}, {113, 274}, {424, 118}, {355, 136}, {285, 135}, {218, 133}, {146, 120}, {32, 126},
};
constexpr Vec2 kRest{344, 720};
} // namespace

Handle<Sprite> TitleSign::create()
{
    auto sign = Sprite::create("Plate.png");
    for (int k = 1; k <= 16; ++k) {
        auto letter = Sprite::create("Title_letter_" + std::to_string(k) + ".png");
        letter->setPosition(kLetters[k - 1]);
        sign->addChild(letter, 0);
        // Letter 1 waits 0.9 s and letter 16 waits 6.9 s. The wait is inside the loop, so the 0.4
        // s stagger between neighbours holds for the first swell and widens after it.
        float pause = 0.5f + 0.4f * k;
        letter->runAction(
            repeatForever(sequence({delayTime(pause), scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1.0f), delayTime(3.0f)})));
        if (k == 10) { // the big P wears the cap
            auto cap = Sprite::create("Title_letter_cap.png");
            cap->setPosition(28, 183);
            letter->addChild(cap);
        }
    }
    sign->setScale(designScale());
    sign->setPosition(kRest.x, kRest.y + 300);
    sign->runAction(easeBounceOut(moveTo(1.0f, kRest)));
    float sx = designScaleX(), sy = designScaleY();
    // Runs side by side with the drop: the opening 2 s wait outlasts the 1 s fall, so the squash
    // begins on a sign at rest.
    sign->runAction(repeatForever(sequence({
        delayTime(2.0f),
        scaleTo(0.5f, 1.1f * sx, sy),
        scaleTo(0.5f, sx, 1.1f * sy),
        scaleTo(0.5f, sx, sy),
        delayTime(2.0f),
        rotateTo(0.5f, -10),
        rotateTo(0.5f, 10),
        rotateTo(0.5f, 0),
    })));
    return sign;
}

} // namespace plum
