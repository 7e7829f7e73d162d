#include "decoration/CakePainting.h"

#include <fmt/printf.h>

#include "decoration/Phase5_cakeDecoration.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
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
constexpr int kArmed = 1, kHit = 100;
constexpr int kToolZ = 16;
constexpr BlendFunc kThroughStamps{BlendFactor::DstAlpha, BlendFactor::Zero};
constexpr Vec2 kBrushStamp{95, 535};  // from the paint point to the stamp in colourStroke
constexpr Vec2 kCreamStamp{105, 475}; // from the tip to the stamp in creamStroke

constexpr Vec2 kCakePoints[CakePainting::kCakeMarkers] = {
    {215, 505}, {251, 520}, {294, 531}, {338, 539}, {387, 540}, {432, 537}, {476, 532}, {516, 523}, {563, 506},
    {214, 469}, {242, 490}, {279, 505}, {318, 509}, {364, 518}, {408, 514}, {450, 512}, {490, 504}, {533, 497},
    {563, 477}, {212, 438}, {213, 404}, {214, 373}, {234, 346}, {243, 456}, {272, 475}, {307, 480}, {241, 422},
    {243, 389}, {275, 444}, {272, 411}, {261, 364}, {263, 332}, {346, 490}, {284, 384}, {304, 452}, {303, 416},
    {385, 492}, {339, 461}, {331, 432}, {292, 439}, {290, 351}, {370, 465}, {365, 432}, {319, 384}, {351, 401},
    {323, 351}, {304, 323}, {427, 491}, {409, 465}, {399, 434}, {385, 403}, {352, 369}, {465, 479}, {509, 471},
    {447, 447}, {542, 445}, {487, 439}, {436, 411}, {476, 402}, {521, 416}, {420, 377}, {386, 353}, {349, 322},
    {565, 418}, {554, 381}, {547, 346}, {512, 330}, {470, 320}, {392, 314}, {433, 314}, {425, 344}, {454, 376},
    {486, 357}, {517, 377}, {314, 539}, {361, 541}, {272, 528}, {410, 543}, {457, 538}, {543, 520}, {569, 450},
    {424, 443}, {487, 465}, {515, 447}, {539, 471}, {568, 360}, {467, 425}, {438, 473}, {397, 378}, {503, 402},
    {498, 532}, {454, 346}, {361, 347}, {543, 405}};
constexpr Vec2 kCreamPoints[CakePainting::kCreamMarkers] = {
    {211, 521}, {238, 537}, {277, 549}, {319, 556}, {361, 558}, {403, 560}, {444, 558},
    {489, 554}, {528, 539}, {562, 517}, {581, 498}, {558, 480}, {525, 473}, {487, 470},
    {451, 468}, {415, 466}, {379, 466}, {340, 469}, {304, 474}, {266, 488}, {235, 494}};

bool between(int value, int low, int high) { return value >= low && value <= high; }
} // namespace

void CakePainting::build()
{
    for (int k = 1; k <= kCakeMarkers; ++k)
        cakeCheckMarker[k] = addMarker(kCakePoints[k - 1], 0.5f);
    for (int k = 1; k <= kCreamMarkers; ++k)
        creamCheckMarker[k] = addMarker(kCreamPoints[k - 1], 0.6f);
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
    auto probe = Sprite::create("roundi5.png");
    probe->setScale(designScale());
    probe->setPosition(parkedPosition);
    cake_.addChild(probe, -1);
    tipProbe = probe.get();
    buildCanvases();
}

void CakePainting::buildCanvases()
{
    int screenW = static_cast<int>(768 * designScaleX()), screenH = static_cast<int>(1024 * designScaleY());
    paintCanvas = addCanvas(screenW, screenH, {384, 512}, 4);
    for (int n = 1; n <= 5; ++n) {
        colourFill[n] = addFill(fmt::sprintf("P5_Tool_1_use_%d.png", n), 1.02f);
        colourFill[n]->setBlendFunc(kThroughStamps);
    }
    Rect box = colourFill[1]->getBoundingBox();
    colourStroke = addCanvas(static_cast<int>(box.width), static_cast<int>(box.height), {390, 425}, 5);
    creamFill = addFill("P5_Tool_3_use_1_1.png", 1.0f); // blended from the first cream pick on
    creamCanvas = addCanvas(screenW, screenH, {384, 512}, 6);
    for (int n = 1; n <= 5; ++n) {
        patternFill[n] = addFill(fmt::sprintf("P5_Tool_3_use_%d_%d.png", 1, n), 1.0f);
        patternFill[n]->setBlendFunc(kThroughStamps);
    }
    box = patternFill[1]->getBoundingBox();
    creamStroke = addCanvas(static_cast<int>(box.width), static_cast<int>(box.height), {395, 514}, 7);
}

RenderTexture* CakePainting::addCanvas(int width, int height, Vec2 at, int z)
{
    auto canvas = RenderTexture::create(width, height);
    canvas->setPosition(at.x * designScaleX(), at.y * designScaleY());
    cake_.addChild(canvas, z);
    return canvas.get();
}

// A fill lies under the background and is only ever drawn into a canvas, where its position
// (half its box) makes it cover a canvas of its own size from the corner.
Sprite* CakePainting::addFill(const std::string& file, float scale)
{
    auto fill = Sprite::create(file);
    fill->setScale(designScaleX() * scale, designScaleY() * scale);
    Rect box = fill->getBoundingBox();
    fill->setPosition(box.width / 2, box.height / 2);
    cake_.addChild(fill, -1);
    return fill.get();
}

Sprite* CakePainting::addMarker(Vec2 at, float scale)
{
    auto marker = Sprite::create("close.png");
    marker->setScale(designScale() * scale);
    marker->setPosition(at);
    marker->setVisible(false); // only its box counts
    marker->setTag(kArmed);
    cake_.addChild(marker);
    return marker.get();
}

void CakePainting::rearm()
{
    for (int k = 1; k <= kCakeMarkers; ++k)
        cakeCheckMarker[k]->setTag(kArmed);
    for (int k = 1; k <= kCreamMarkers; ++k)
        creamCheckMarker[k]->setTag(kArmed);
    cakeHits = 0;
    creamHits = 0;
}

void CakePainting::parkTools()
{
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
    bool brush = heldTool == 1 && between(item, 201, 205);
    bool cream = heldTool == 2 && (between(item, 221, 225) || between(item, 231, 235));
    if (!brush && !cream)
        return true; // the tool does not even follow the finger
    Sprite* tool = brush ? brushTool : creamTool;
    tool->setPosition(point);
    tipProbe->setPosition(point + (brush ? kBrushTip : kCreamTip));
    soundTest(tool);
    strokePoint = brush ? point + kBrushPaint : tipProbe->getPosition();
    paint(brush ? *colourStroke : *creamStroke, *strokeFill(), brush ? kBrushStamp : kCreamStamp);
    markerTest(cream);
    return true;
}

Sprite* CakePainting::strokeFill() const
{
    int item = cake_.selectedItem;
    if (heldTool == 1)
        return colourFill[item - 200];
    return between(item, 221, 225) ? creamFill : patternFill[item - 230];
}

void CakePainting::DrawRenderTexture_cream() { creamStroke->drawNode(*patternFill[cake_.selectedItem - 230]); }

// One stamp per whole unit of the move, never at its end: the end is the next move's first.
// With hard-alpha fills, one fill after all the stamps leaves the very picture that a fill
// after every stamp would, at a fraction of the drawing: the stamps go out in one batch.
void CakePainting::paint(RenderTexture& stroke, Sprite& fill, Vec2 stampOffset)
{
    Scene* scene = Director::instance().runningScene();
    float squeeze = scene ? scene->getScaleY() : 1.0f; // a banner may have squeezed the scene
    if (scene)
        scene->setScaleY(1.0f);
    stroke.begin();
    float d = prevStrokePoint.distance(strokePoint);
    if (d > 1.0f) {
        int n = static_cast<int>(d);
        for (int i = 0; i < n; ++i) {
            auto stamp = Sprite::create("roundi5.png");
            stamp->setScale(designScale());
            stamp->setPosition(prevStrokePoint + (strokePoint - prevStrokePoint) * (i / d) - stampOffset);
            stroke.drawNode(*stamp);
        }
        if (heldTool == 2 && between(cake_.selectedItem, 231, 235))
            DrawRenderTexture_cream();
        else
            stroke.drawNode(fill);
        prevStrokePoint = strokePoint; // slower moves add up until they pass one unit
    }
    if (Renderer* device = Renderer::device())
        device->setColorMask(true, true, true, true);
    stroke.end();
    if (scene)
        scene->setScaleY(squeeze);
    paintCanvas->begin();
    paintCanvas->drawNode(stroke);
    paintCanvas->end();
}

void CakePainting::bake(RenderTexture& stroke, RenderTexture& keeper)
{
    keeper.begin();
    keeper.drawNode(stroke);
    keeper.end();
    stroke.setLocalZOrder(-1); // it never shows again: paintCanvas shows all paint
    stroke.clear(0, 0, 0, 0);
}

void CakePainting::soundTest(Sprite* tool)
{
    if (!tool->getBoundingBox().intersects(cake_.cakeSprite->getBoundingBox())) {
        log("stop sound");
        Audio::instance().stopEffect(strokeSoundId);
        return;
    }
    if (strokeSoundLock != 0)
        return;
    strokeSoundLock = 1;
    log("Play sound");
    ColorSFX();
    cake_.scheduleOnce(
        TimerKey("paint.ResetSFX"), [this](float dt) { ResetSFX(dt); }, 2.0f);
}

void CakePainting::ColorSFX()
{
    int item = cake_.selectedItem;
    const char* sound = between(item, 201, 205)   ? "color spread.mp3"
                        : between(item, 221, 225) ? "Flower toppings.mp3"
                        : between(item, 231, 235) ? "toppings fill color.mp3"
                                                  : nullptr;
    if (sound)
        strokeSoundId = Audio::instance().playEffect(sound);
}

void CakePainting::ResetSFX(float) { strokeSoundLock = 0; }

void CakePainting::markerTest(bool cream)
{
    auto& markers = cream ? creamCheckMarker : cakeCheckMarker;
    int count = cream ? kCreamMarkers : kCakeMarkers;
    int& hits = cream ? creamHits : cakeHits;
    Rect tip = tipProbe->getBoundingBox();
    for (int k = 1; k <= count; ++k) {
        if (markers[k]->getTag() != kArmed || !tip.intersects(markers[k]->getBoundingBox()))
            continue;
        ++hits;
        log("IntreactionDummyPoint==> %d", hits);
        markers[k]->setTag(kHit);
        // A check still pending keeps its first time.
        if (cream)
            cake_.scheduleOnce(
                TimerKey("paint.completecreamecolor"), [this](float dt) { completecreamecolor(dt); }, 1.0f);
        else
            cake_.scheduleOnce(
                TimerKey("paint.completeCakeColor"), [this](float dt) { completeCakeColor(dt); }, 0.7f);
    }
}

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
    if (cakeHits != kCakeMarkers)
        return;
    cakeHits = 0;
    finish(brushTool, kBrushParked);
    cake_.cakeColoured = 1;
}

// The second stage is tested first, so that one coverage never does both.
void CakePainting::completecreamecolor(float)
{
    if (creamHits != kCreamMarkers)
        return;
    creamHits = 0;
    finish(creamTool, kCreamParked);
    if (cake_.creamStage == 2)
        cake_.creamDoneTwice = 1;
    if (cake_.creamStage == 1)
        cake_.creamStage = 2;
}

void CakePainting::release()
{
    setting5->ShowSettingPanel();
    cake_.nextArrow->setVisible(true);
    cake_.backArrow->setVisible(true);
    if (heldTool == 1) {
        Audio::instance().stopEffect(strokeSoundId);
        brushTool->runAction(moveTo(0.5f, kBrushRest));
        Hint->BlinkHint(kBrushHint, 0.5f);
        heldTool = 0;
        breathe(brushTool, 0.8f);
    } else if (heldTool == 2) {
        breathe(creamTool, 0.9f);
        Hint->BlinkHint(kCreamHint, 0.5f);
        Audio::instance().stopEffect(strokeSoundId);
        creamTool->setPosition(kCreamRest);
        heldTool = 0;
    }
}

void CakePainting::flyIn(Sprite* tool, Vec2 rest, bool eased)
{
    toolOut = 1;
    auto flight = moveTo(1.0f, rest);
    tool->runAction(eased ? easeBackIn(flight) : flight);
}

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
    bake(*colourStroke, *paintCanvas); // earlier strokes keep their colour
}

void CakePainting::pickCreamColour(int colour)
{
    creamCanvas->clear(0, 0, 0, 0);
    creamStroke->clear(0, 0, 0, 0);
    cake_.creamColour = colour;
    if (toolOut == 0 && creamTool->getNumberOfRunningActions() == 0)
        flyIn(creamTool, kCreamRest, true);
    cake_.creamStage = 1;
    breathe(creamTool, 0.9f);
    Hint->BlinkHint(kCreamHint, 1.5f);
    int category = cake_.tray.openCategory - 100;
    creamFill->setTexture(fmt::sprintf("P5_Tool_%d_use_%d_%d.png", category, colour, colour));
    creamFill->setBlendFunc(kThroughStamps);
    bake(*creamStroke, *creamCanvas);
}

void CakePainting::pickPattern(int pattern)
{
    if (toolOut == 0 && creamTool->getNumberOfRunningActions() == 0)
        flyIn(creamTool, kCreamRest, true);
    breathe(creamTool, 0.8f);
    Hint->BlinkHint(kCreamHint, 2.0f);
    patternFill[pattern]->setTexture(fmt::sprintf("P5_Tool_3_use_%d_%d.png", cake_.creamColour, pattern));
    patternFill[pattern]->setBlendFunc(kThroughStamps);
    bake(*creamStroke, *creamCanvas); // drawn above the fruit from now on
}

} // namespace plum
