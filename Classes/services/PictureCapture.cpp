/*
 * Draws a layer into an off-screen canvas and saves it as a file. The running scene is altered
 * just for the drawing: the named nodes are hidden and its vertical scale is set to 1, then both
 * are put back before the save, so a failed write leaves the screen as it was.
 */
#include "services/PictureCapture.h"

#include <system_error>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace plum {

using namespace engine;

bool capturePicture(Node& layer, std::initializer_list<Node*> hidden)
{
    // Both refusals come before the texture cache is emptied or a node hidden, so they change
    // nothing.
    if (!Renderer::device()) {
        logError(std::string(kSavedPicture) + " not written: nothing to draw it with");
        return false;
    }
    if (Files::instance().writablePath().empty()) {
        logError(std::string(kSavedPicture) + " not written: there is no folder to save it in");
        return false;
    }
    // The window-sized canvas must not come on top of every picture held for nothing.
    TextureCache::instance().removeUnusedTextures();
    TextureCache::instance().removeAll();
    Size window = Director::instance().winSize();
    auto canvas = RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    // Records the nodes hidden by this call, so one that was invisible before stays invisible
    // afterwards; null entries are skipped.
    std::vector<Node*> shown;
    for (Node* node : hidden)
        if (node && node->isVisible()) {
            node->setVisible(false);
            shown.push_back(node);
        }
    Scene* scene = Director::instance().runningScene();
    float squeeze = scene ? scene->getScaleY() : 1.0f;
    if (scene)
        scene->setScaleY(1.0f); // the picture is whole even while a banner squeezes the scene
    canvas->begin();
    canvas->drawNode(layer);
    canvas->end();
    if (scene)
        scene->setScaleY(squeeze);
    for (Node* node : shown)
        node->setVisible(true);
    // The canvas joins the name to the writable folder itself, once.
    std::error_code why;
    bool saved = canvas->saveToFile(kSavedPicture, false, why);
    if (!saved)
        logError(std::string(kSavedPicture) + " could not be written in \"" + Files::instance().writablePath() +
                 "\": " + why.message());
    return saved;
}

void clearUnfinishedPicture()
{
    // Without a folder the path would be the bare file name, so nothing is cleared then.
    const std::string& folder = Files::instance().writablePath();
    if (folder.empty())
        return;
    Files::clearTemporaries(folder + kSavedPicture);
}

} // namespace plum
