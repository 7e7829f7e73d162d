#include "engine/render/RenderTexture.h"

#include "engine/core/Files.h"

namespace engine {

Handle<RenderTexture> RenderTexture::create(int width, int height)
{
    auto canvas = make<RenderTexture>();
    width = std::max(width, 1);
    height = std::max(height, 1);
    canvas->texture_ = Texture::onDevice("", width, height);
    canvas->sprite_ = Sprite::createWithTexture(canvas->texture_);
    canvas->sprite_->setPosition(width / 2.0f, height / 2.0f);
    canvas->setContentSize({float(width), float(height)});
    canvas->setAnchorPoint({0.5f, 0.5f});
    canvas->addChild(canvas->sprite_);
    return canvas;
}

RenderTexture::~RenderTexture()
{
    while (!begun_.empty())
        end();
}

void RenderTexture::begin()
{
    Renderer* device = Renderer::device();
    begun_.push_back(device);
    if (device)
        device->beginTarget(*texture_);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    if (begun_.back())
        begun_.back()->clear({r * a, g * a, b * a, a});
}

void RenderTexture::end()
{
    if (begun_.empty())
        return;
    Renderer* device = begun_.back();
    begun_.pop_back();
    if (device && device == Renderer::device())
        device->endTarget();
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::drawNode(Node& node)
{
    Renderer* device = begun_.empty() ? nullptr : begun_.back();
    if (device && device == Renderer::device())
        node.visit(*device, Affine::identity(), 1.0f);
}

Image RenderTexture::newImage()
{
    if (Renderer* device = Renderer::device())
        if (auto image = device->readTarget(*texture_))
            return std::move(*image);
    int w = pixelsWide(), h = pixelsHigh();
    return Image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
}

bool RenderTexture::saveToFile(const std::string& path, bool withAlpha)
{
    auto& save = ImageCodec::instance().savePng;
    if (!save || path.empty())
        return false;
    std::string full = path.front() == '/' ? path : Files::instance().writablePath() + path;
    return save(newImage(), full, withAlpha);
}

} // namespace engine
