#include "decoration/PaintCanvases.h"

#include <fmt/printf.h>

#include "engine/scene/Director.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr BlendFunc kThroughStamps{BlendFactor::DstAlpha, BlendFactor::Zero};
} // namespace

void PaintCanvases::build(Node& layer)
{
    int screenW = static_cast<int>(768 * designScaleX()), screenH = static_cast<int>(1024 * designScaleY());
    paintCanvas = addCanvas(layer, screenW, screenH, {384, 512}, 4);
    for (int n = 1; n <= 5; ++n) {
        colourFill[n] = addFill(layer, fmt::sprintf("P5_Tool_1_use_%d.png", n), 1.02f);
        colourFill[n]->setBlendFunc(kThroughStamps);
    }
    Rect box = colourFill[1]->getBoundingBox();
    colourStroke = addCanvas(layer, static_cast<int>(box.width), static_cast<int>(box.height), {390, 425}, 5);
    creamFill = addFill(layer, "P5_Tool_3_use_1_1.png", 1.0f); // blended from the first cream pick on
    creamCanvas = addCanvas(layer, screenW, screenH, {384, 512}, 6);
    for (int n = 1; n <= 5; ++n) {
        patternFill[n] = addFill(layer, fmt::sprintf("P5_Tool_3_use_%d_%d.png", 1, n), 1.0f);
        patternFill[n]->setBlendFunc(kThroughStamps);
    }
    box = patternFill[1]->getBoundingBox();
    creamStroke = addCanvas(layer, static_cast<int>(box.width), static_cast<int>(box.height), {395, 514}, 7);
}

RenderTexture* PaintCanvases::addCanvas(Node& layer, int width, int height, Vec2 at, int z)
{
    auto canvas = RenderTexture::create(width, height);
    canvas->setPosition(at.x * designScaleX(), at.y * designScaleY());
    layer.addChild(canvas, z);
    return canvas.get();
}

// A fill's position (half its box) makes it cover a canvas of its own size from the corner.
Sprite* PaintCanvases::addFill(Node& layer, const std::string& file, float scale)
{
    auto fill = Sprite::create(file);
    fill->setScale(designScaleX() * scale, designScaleY() * scale);
    Rect box = fill->getBoundingBox();
    fill->setPosition(box.width / 2, box.height / 2);
    layer.addChild(fill, -1);
    return fill.get();
}

void PaintCanvases::blendThrough(Sprite& fill, const std::string& file)
{
    fill.setTexture(file);
    fill.setBlendFunc(kThroughStamps);
}

// One stamp per whole unit of the move, never at its end: the end is the next move's first.
// With hard-alpha fills, one fill after all the stamps leaves the very picture that a fill
// after every stamp would, at a fraction of the drawing: the stamps go out in one batch.
bool PaintCanvases::paint(RenderTexture& stroke, Sprite& fill, Vec2 from, Vec2 to, Vec2 stampOffset)
{
    Scene* scene = Director::instance().runningScene();
    float squeeze = scene ? scene->getScaleY() : 1.0f; // a banner may have squeezed the scene
    if (scene)
        scene->setScaleY(1.0f);
    stroke.begin();
    float d = from.distance(to);
    if (d > 1.0f) {
        int n = static_cast<int>(d);
        std::vector<Handle<Sprite>> stamps;
        stamps.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            auto stamp = Sprite::create("roundi5.png");
            stamp->setScale(designScale());
            stamp->setPosition(from + (to - from) * (i / d) - stampOffset);
            stamps.push_back(stamp);
        }
        if (!stampMask_ && stamps.front()->getTexture())
            stampMask_.emplace(*stamps.front()->getTexture());
        if (stampMask_)
            stampMask_->lay(stroke, stamps); // the fill below sets the colours from their alpha
        else
            for (const auto& stamp : stamps)
                stroke.drawNode(*stamp);
        stroke.drawNode(fill);
    }
    if (Renderer* device = Renderer::device())
        device->setColorMask(true, true, true, true);
    stroke.end();
    if (scene)
        scene->setScaleY(squeeze);
    paintCanvas->begin();
    paintCanvas->drawNode(stroke);
    paintCanvas->end();
    return d > 1.0f;
}

void PaintCanvases::bake(RenderTexture& stroke, RenderTexture& keeper)
{
    keeper.begin();
    keeper.drawNode(stroke);
    keeper.end();
    stroke.setLocalZOrder(-1); // it never shows again: paintCanvas shows all paint
    stroke.clear(0, 0, 0, 0);
}

} // namespace plum
