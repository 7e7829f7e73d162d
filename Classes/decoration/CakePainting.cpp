/*
 * Lets the player paint the cake with a brush or a cream bag and decides when an area counts as
 * covered. Picking an item brings the tool in and prepares its fill; pickTool, stroke and release
 * then follow the finger. Strokes go to a canvas for the current fill and are baked into a lower
 * one when the fill changes. Markers touched by tipProbe start a delayed check that ends the
 * stage. toolOut says that a tool is on screen, heldTool which one is held: 0 none, 1 brush, 2
 * cream.
 */
#include "decoration/CakePainting.h"

#include <fmt/printf.h>

#include "decoration/Phase5_cakeDecoration.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "phase/HintAnimation.h"
#include "phase/ParticleSetup.h"
#include "phase/SettingPanel.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr Vec2 kBrushRest{90, 400}, kBrushParked{90, -400};
constexpr Vec2 kCreamRest{290, 780}, kCreamParked{290, -780};
constexpr Vec2 kBrushHint{200, 296}, kCreamHint{319, 630};
constexpr Vec2 kBrushTip{120, -150};  // from the brush's top-left corner
constexpr Vec2 kCreamTip{-130, -160}; // from the bag's centre, turned 20 degrees
constexpr Vec2 kBrushPaint{2, 91};    // the brush's paint point from the finger
constexpr int kToolZ = 16;
constexpr Vec2 kBrushStamp{95, 535};  // from the paint point to the stamp in colourStroke
constexpr Vec2 kCreamStamp{105, 475}; // from the tip to the stamp in creamStroke

// Both ends count, so 201 and 205 are brush colours.
bool between(int value, int low, int high) { return value >= low && value <= high; }
} // namespace

CakePainting::CakePainting(Phase5_cakeDecoration& cake) : sound(cake), cake_(cake) {}

void CakePainting::build()
{
    markers.build(cake_);
    auto brush = Sprite::create("Ph5_Paintbrush_1.png");
    brush->setAnchorPoint({0, 1}); // its position is its top-left corner
    brush->setScale(designScaleX(), designScaleY());
    brush->setPosition(kBrushParked);
    cake_.addChild(brush, kToolZ);
    brushTool = brush.get();
    auto bag = Sprite::create("Ph5_cream.png");
    bag->setScale(designScale());
    bag->setRotation(20);
    bag->setPosition(parkedPosition);
    cake_.addChild(bag, kToolZ);
    creamTool = bag.get();
    // The probe stands for the tool's tip in marker tests, since the box of the whole tool would
    // touch markers far from it.
    auto probe = Sprite::create("roundi5.png");
    probe->setScale(designScale());
    probe->setPosition(parkedPosition);
    cake_.addChild(probe, -1);
    tipProbe = probe.get();
    canvases.build(cake_);
}

void CakePainting::rearm() { markers.rearm(); }

void CakePainting::parkTools()
{
    // Stopping the actions as well matters: a flight still running would carry the tool back on
    // screen.
    brushTool->setPosition(kBrushParked);
    creamTool->setPosition(kCreamParked);
    brushTool->stopAllActions();
    creamTool->stopAllActions();
    Hint->HideHint();
    toolOut = 0;
    heldTool = 0;
}

bool CakePainting::pickTool(Vec2 point)
{
    // Stored even when no tool is hit, as the start of the first stroke segment.
    prevStrokePoint = point;
    Sprite* tool = nullptr;
    if (brushTool->getBoundingBox().contains(point))
        heldTool = 1, tool = brushTool;
    else if (creamTool->getBoundingBox().contains(point))
        heldTool = 2, tool = creamTool;
    if (!tool)
        return false;
    Hint->HideHint();
    tool->stopAllActions(); // a flight to its rest point and its breathing end at once
    // Breathing may have been cut off at a reduced size, so the full scale is restored.
    tool->setScale(designScaleX(), designScaleY());
    Audio::instance().playEffect("tap button.mp3");
    return true;
}

void CakePainting::hideFrame()
{
    setting5->HideSettingPanel();
    cake_.backArrow->setVisible(false);
    cake_.nextArrow->setVisible(false);
}

bool CakePainting::stroke(Vec2 point)
{
    if (heldTool == 0)
        return false;
    hideFrame();
    int item = cake_.selectedItem;
    // The held tool must suit the chosen item: the brush goes with 201 to 205, the cream bag with
    // colours 221 to 225 or patterns 231 to 235.
    bool brush = heldTool == 1 && between(item, 201, 205);
    bool cream = heldTool == 2 && (between(item, 221, 225) || between(item, 231, 235));
    if (!brush && !cream)
        return true; // the tool does not even follow the finger
    Sprite* tool = brush ? brushTool : creamTool;
    tool->setPosition(point);
    // With the finger at 300, 500 the brush's probe lies at 420, 350 and the cream's at 170, 340.
    tipProbe->setPosition(point + (brush ? kBrushTip : kCreamTip));
    sound.soundTest(tool->getBoundingBox().intersects(cake_.cakeSprite->getBoundingBox()), item);
    // The brush paints from its own point, 302, 591 for that same finger, while the cream paints
    // right at the probe.
    strokePoint = brush ? point + kBrushPaint : tipProbe->getPosition();
    RenderTexture& canvas = brush ? *canvases.colourStroke : *canvases.creamStroke;
    if (canvases.paint(canvas, *strokeFill(), prevStrokePoint, strokePoint, brush ? kBrushStamp : kCreamStamp))
        prevStrokePoint = strokePoint; // slower moves add up until they pass one unit
    markerTest(cream);
    return true;
}

// Relies on the range check in stroke: item 203 gives colourFill[3] and 234 gives patternFill[4],
// while the cream colours share one fill. An item outside those ranges would index wrongly.
Sprite* CakePainting::strokeFill() const
{
    int item = cake_.selectedItem;
    if (heldTool == 1)
        return canvases.colourFill[item - 200];
    return between(item, 221, 225) ? canvases.creamFill : canvases.patternFill[item - 230];
}

// A check still pending keeps its first time.
void CakePainting::markerTest(bool cream)
{
    // Coverage is not judged here; a met marker merely starts the timer, and the completion method
    // tests it when that fires.
    if (markers.meet(tipProbe->getBoundingBox(), cream) == 0)
        return;
    if (cream)
        cake_.scheduleOnce(
            TimerKey("paint.completecreamecolor"), [this](float dt) { completecreamecolor(dt); }, 1.0f);
    else
        cake_.scheduleOnce(
            TimerKey("paint.completeCakeColor"), [this](float dt) { completeCakeColor(dt); }, 0.7f);
}

// Clearing heldTool takes the tool from a finger that is still down: further moves paint nothing,
// and release then skips both tool branches. Clearing toolOut lets the next pick fly a tool in
// again.
void CakePainting::finish(Sprite* tool, Vec2 parked)
{
    tool->setPosition(parked);
    tool->stopAllActions();
    toolOut = 0;
    heldTool = 0;
    Hint->HideHint();
    Particle->ShowParticle(false, cake_.cakeSprite->getPosition(), 0);
    cake_.scheduleOnce(&Phase5_cakeDecoration::appriciation, 0.5f);
}

void CakePainting::completeCakeColor(float)
{
    if (!markers.covered(false))
        return;
    markers.cakeHits = 0;
    finish(brushTool, kBrushParked);
    cake_.cakeColoured = 1;
}

// The second stage is tested first, so that one coverage never does both.
void CakePainting::completecreamecolor(float)
{
    if (!markers.covered(true))
        return;
    markers.creamHits = 0;
    finish(creamTool, kCreamParked);
    // The first coverage turns stage 1 into 2; the next one finds 2 and sets creamDoneTwice.
    // Choosing a cream colour sets the stage back to 1.
    if (cake_.creamStage == 2)
        cake_.creamDoneTwice = 1;
    if (cake_.creamStage == 1)
        cake_.creamStage = 2;
}

// The panel and arrows return on any release, even with no tool held, which also serves a fruit
// drag that hid them.
void CakePainting::release()
{
    setting5->ShowSettingPanel();
    cake_.nextArrow->setVisible(true);
    cake_.backArrow->setVisible(true);
    if (heldTool == 1) {
        sound.stop();
        brushTool->runAction(moveTo(0.5f, kBrushRest));
        Hint->BlinkHint(kBrushHint, 0.5f);
        heldTool = 0;
        breathe(brushTool, 0.8f);
    } else if (heldTool == 2) {
        breathe(creamTool, 0.9f);
        Hint->BlinkHint(kCreamHint, 0.5f);
        sound.stop();
        creamTool->setPosition(kCreamRest);
        heldTool = 0;
    }
}

// toolOut is a single flag for both tools and is set as the flight starts, so another pick during
// the flight does not launch a second one.
void CakePainting::flyIn(Sprite* tool, Vec2 rest, bool eased)
{
    toolOut = 1;
    auto flight = moveTo(1.0f, rest);
    tool->runAction(eased ? easeBackIn(flight) : flight);
}

// One breath takes a second: half to shrink to low times the normal size, half to grow back. It
// repeats until the tool's actions are stopped.
void CakePainting::breathe(Sprite* tool, float low)
{
    tool->runAction(repeatForever(sequence({scaleTo(0.5f, designScale()), scaleTo(0.5f, designScale() * low)})));
}

void CakePainting::pickBrush(int number)
{
    if (toolOut == 0)
        flyIn(brushTool, kBrushRest, false);
    Hint->BlinkHint(kBrushHint, 1.5f);
    breathe(brushTool, 0.8f);
    brushTool->setTexture(fmt::sprintf("Ph5_Paintbrush_%d.png", number));
    canvases.bake(*canvases.colourStroke, *canvases.paintCanvas); // earlier strokes keep their colour
}

void CakePainting::pickCreamColour(int colour)
{
    // A new cream colour starts over: both the baked cream and the current strokes are wiped,
    // unlike a new brush colour, which keeps earlier paint.
    canvases.creamCanvas->clear(0, 0, 0, 0);
    canvases.creamStroke->clear(0, 0, 0, 0);
    cake_.creamColour = colour;
    // Tested before breathe, whose endless action would make the count non-zero and keep the bag
    // from flying in.
    if (toolOut == 0 && creamTool->getNumberOfRunningActions() == 0)
        flyIn(creamTool, kCreamRest, true);
    cake_.creamStage = 1;
    breathe(creamTool, 0.9f);
    Hint->BlinkHint(kCreamHint, 1.5f);
    // An open category of 102 with colour 3 loads P5_Tool_2_use_3_3.png.
    int category = cake_.tray.openCategory - 100;
    canvases.blendThrough(*canvases.creamFill, fmt::sprintf("P5_Tool_%d_use_%d_%d.png", category, colour, colour));
    canvases.bake(*canvases.creamStroke, *canvases.creamCanvas);
}

void CakePainting::pickPattern(int pattern)
{
    if (toolOut == 0 && creamTool->getNumberOfRunningActions() == 0)
        flyIn(creamTool, kCreamRest, true);
    breathe(creamTool, 0.8f);
    Hint->BlinkHint(kCreamHint, 2.0f);
    // The file depends on the cream colour chosen before: colour 3 with pattern 2 loads
    // P5_Tool_3_use_3_2.png. creamStage is left as it is, so a pattern continues the current
    // stage.
    canvases.blendThrough(*canvases.patternFill[pattern],
                          fmt::sprintf("P5_Tool_3_use_%d_%d.png", cake_.creamColour, pattern));
    canvases.bake(*canvases.creamStroke, *canvases.creamCanvas); // drawn above the fruit from now on
}

} // namespace plum
