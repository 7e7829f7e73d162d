#include "tools/HarnessDrawing.h"

#include "engine/backends/GlRenderer.h"
#include "engine/backends/GlWindow.h"
#include "engine/backends/PngCodec.h"
#include "engine/backends/TtfRasterizer.h"
#include "engine/scene/Director.h"

namespace plum {

namespace {
using namespace engine::backends;

// A hidden 768 x 1024 window (SDL_VIDEODRIVER=offscreen) whose context the renderer draws in.
class OffscreenDrawing : public HarnessDrawing {
public:
    bool open()
    {
        std::string error;
        WindowOptions options{.title = "plumbakery", .width = 768, .height = 1024, .resizable = false, .vsync = false};
        window_ = GlWindow::open(options, error);
        if (!window_)
            return false;
        renderer_ = std::make_unique<GlRenderer>(engine::Size{768, 1024});
        return renderer_->ok();
    }
    ~OffscreenDrawing() override
    {
        renderer_.reset(); // before its context goes
        window_.reset();
    }
    bool shot(const std::string& path) override
    {
        renderer_->beginFrame(768, 1024);
        engine::Director::instance().draw(*renderer_);
        auto& save = engine::ImageCodec::instance().savePng;
        return save && save(renderer_->readScreen(), path, false);
    }

private:
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;
};
} // namespace

std::unique_ptr<HarnessDrawing> HarnessDrawing::create()
{
    // Pictures and labels are read even where no surface can be made.
    PngCodec::install();
    TtfRasterizer::install();
    auto drawing = std::make_unique<OffscreenDrawing>();
    if (!drawing->open())
        return nullptr;
    return drawing;
}

} // namespace plum
