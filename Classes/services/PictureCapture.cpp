#include "services/PictureCapture.h"

#include "engine/core/Log.h"

namespace plum {

bool capturePicture(engine::Node&, std::initializer_list<engine::Node*>)
{
    engine::logError("picture capture is not available");
    return false;
}

} // namespace plum
