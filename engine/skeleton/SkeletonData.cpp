/*
 * Loads a rig in two steps, the atlas and then the skeleton text read against it, and answers
 * lookups by name. Either step failing makes load return null, while parse lets RigError through
 * to its caller.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/skeleton/RigJson.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& dataFile, const std::string& atlasFile,
                                                       float scale)
{
    auto atlas = Atlas::load(atlasFile);
    // Atlas::load has already logged its reason, so no second line is written here.
    if (!atlas)
        return nullptr;
    auto text = rig::read(dataFile, kFileLimit);
    if (!text) {
        traceMissing(dataFile);
        logError("skeleton is missing or too large: " + dataFile);
        return nullptr;
    }
    try {
        return parse(*text, dataFile, atlas, scale);
    } catch (const rig::RigError& error) {
        traceMissing(dataFile);
        logError("skeleton cannot be read: " + dataFile + ": " + error.what());
        return nullptr;
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(const std::string& text, const std::string& file,
                                                        std::shared_ptr<const Atlas> atlas, float scale)
{
    return SkeletonReader(file, std::move(atlas), scale).read(text);
}

// The index maps a name to its position in the matching vector, which is why -1 can stand for a
// missing name.
int SkeletonData::find(const Index& index, const std::string& name)
{
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const
{
    int i = find(animationIndex_, name);
    // Points into the animations vector, so it is good only while this data lives and nothing more
    // is added.
    return i < 0 ? nullptr : &animations[i];
}

} // namespace engine
