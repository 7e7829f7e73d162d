#pragma once
// The offscreen renderer of a headless run: render textures draw for real, and a shot draws
// the screen into a 768 x 1024 PNG.
#include <memory>
#include <string>

namespace plum {

class HarnessDrawing {
public:
    virtual ~HarnessDrawing() = default;
    // Null when no offscreen drawing surface can be made here (the run goes on without).
    static std::unique_ptr<HarnessDrawing> create();
    virtual bool shot(const std::string& path) = 0;
};

} // namespace plum
