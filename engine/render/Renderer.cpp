#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {
Renderer* current = nullptr;
}

Renderer* Renderer::device() { return current; }

void Renderer::setDevice(Renderer* renderer) { current = renderer; }

bool Renderer::offer(const Texture& picture)
{
    picture.awaitMeasures();
    return true;
}

} // namespace engine
