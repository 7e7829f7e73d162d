#include "engine/render/RenderTexture.h"

#include <cmath>

#include "engine/core/Files.h"

namespace engine {

// Forwards to the device and widens the canvas's box by each quad that can leave colour on a
// clear pixel. A quad whose blend keeps a clear pixel clear (a source factor of zero,
// destination alpha or destination colour) changes nothing outside the box, so it is clipped
// to the box (a stamp mask's fill costs only the painted part), and skipped when the box is
// empty. Clips only shrink what is drawn: a box without them holds it.
class RenderTexture::BoxKeeper : public Renderer {
public:
    BoxKeeper(RenderTexture& canvas, Renderer& device) : canvas_(canvas), device_(device) {}
    void drawQuad(const Quad& q) override
    {
        if (!q.blend.keepsClearClear()) {
            canvas_.grow(q.bounds());
            device_.drawQuad(q);
            return;
        }
        Rect drawn = canvas_.texture_->visibleBox();
        if (drawn.empty())
            return;
        device_.pushClip(drawn);
        device_.drawQuad(q);
        device_.popClip();
    }
    void setColorMask(bool r, bool g, bool b, bool a) override { device_.setColorMask(r, g, b, a); }
    void pushClip(const Rect& world) override { device_.pushClip(world); }
    void popClip() override { device_.popClip(); }
    void flush() override { device_.flush(); }
    bool offer(const Texture& t) override { return device_.offer(t); }
    bool makeTarget(const Texture& t) override { return device_.makeTarget(t); }
    void beginTarget(const Texture& t) override { device_.beginTarget(t); }
    void endTarget() override { device_.endTarget(); }
    void clear(Color4F c) override { device_.clear(c); }
    std::optional<Image> readTarget(const Texture& t) override { return device_.readTarget(t); }

private:
    RenderTexture& canvas_;
    Renderer& device_;
};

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
    canvas->texture_->setDrawnBox({});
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
    if (begun_.back()) {
        begun_.back()->clear({r * a, g * a, b * a, a});
        texture_->setDrawnBox(a > 0 ? Rect{0, 0, float(pixelsWide()), float(pixelsHigh())} : Rect{});
    }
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
    if (device && device == Renderer::device()) {
        BoxKeeper keeper(*this, *device);
        node.visit(keeper, Affine::identity(), 1.0f);
    }
}

// Whole pixels, one more on each side for the filtering of a sprite between pixels, within
// the canvas.
void RenderTexture::grow(const Rect& box)
{
    Rect reach = filterReach(box).intersection({0, 0, float(pixelsWide()), float(pixelsHigh())});
    if (reach.empty())
        return;
    float x0 = reach.minX(), x1 = reach.maxX(), y0 = reach.minY(), y1 = reach.maxY();
    Rect drawn = texture_->visibleBox();
    if (!drawn.empty()) {
        x0 = std::min(x0, drawn.minX()), x1 = std::max(x1, drawn.maxX());
        y0 = std::min(y0, drawn.minY()), y1 = std::max(y1, drawn.maxY());
    }
    texture_->setDrawnBox({x0, y0, x1 - x0, y1 - y0});
}

Image RenderTexture::newImage()
{
    if (Renderer* device = Renderer::device())
        if (auto image = device->readTarget(*texture_))
            return std::move(*image);
    int w = pixelsWide(), h = pixelsHigh();
    return Image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
}

bool RenderTexture::saveToFile(const std::string& path, bool withAlpha, std::error_code& why)
{
    auto failed = [&why](std::errc reason) {
        why = std::make_error_code(reason);
        return false;
    };
    auto& save = ImageCodec::instance().savePng;
    if (!save)
        return failed(std::errc::operation_not_supported); // no picture backend
    if (path.empty())
        return failed(std::errc::invalid_argument);
    if (path.front() == '/')
        return save(newImage(), path, withAlpha, why);
    const std::string& folder = Files::instance().writablePath();
    if (folder.empty())
        return failed(std::errc::no_such_file_or_directory); // never into the working folder
    return save(newImage(), folder + path, withAlpha, why);
}

bool RenderTexture::saveToFile(const std::string& path, bool withAlpha)
{
    std::error_code ignored;
    return saveToFile(path, withAlpha, ignored);
}

} // namespace engine
