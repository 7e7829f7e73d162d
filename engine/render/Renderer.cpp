#include "engine/render/Renderer.h"

namespace engine {
namespace {
Renderer* current = nullptr;
}

Renderer* Renderer::device() { return current; }

void Renderer::setDevice(Renderer* renderer) { current = renderer; }

} // namespace engine
