/*
 * Answers the engine's requests for skeleton data from slots in memory, loading and registering on
 * a miss. The bookkeeping lives in two places that must agree: the settings hold a flag and a slot
 * number per atlas, this process holds the data itself. At launch resetSkeletonRegistry has to run
 * first, since it sets the next free slot to 1.
 */
#include "services/SkeletonDataCache.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/Settings.h"

namespace plum {
namespace {

struct Slot {
    std::shared_ptr<const engine::SkeletonData> data;
    std::string atlas; // the path this process filled the slot for
};

std::array<Slot, kSkeletonSlots>& mydata()
{
    static std::array<Slot, kSkeletonSlots> slots;
    return slots;
}

// Registry numbers count up from 1000; a run registers at most 199 atlases.
constexpr int kFirstRegistryNumber = 1000;
// An exclusive bound: slots 1 to 199 take the numbers 1000 to 1198, and the next number is then
// 1199.
constexpr int kLastRegistryNumber = kFirstRegistryNumber + kSkeletonSlots;

std::string flagKey(const std::string& atlas) { return "KalvoDataFlag_" + atlas; }
std::string slotKey(const std::string& atlas) { return "KalvoDataIndexNumber_" + atlas; }

void writeBool(const std::string& key, bool value)
{
    engine::Settings::instance().setBool(key, value);
    engine::Settings::instance().flush();
}

void writeInt(const std::string& key, int value)
{
    engine::Settings::instance().setInt(key, value);
    engine::Settings::instance().flush();
}

// For the first atlas after a reset, the data goes to slot 1, the next slot becomes 2, setting
// "1000" holds the path and the next number becomes 1001.
void registerData(const std::string& atlas, std::shared_ptr<const engine::SkeletonData> data)
{
    auto& settings = engine::Settings::instance();
    int slot = settings.getInt("KalvoIndex");
    if (slot < 1 || slot >= kSkeletonSlots)
        return; // a full table registers nothing; the node still gets its data
    writeBool(flagKey(atlas), true);
    mydata()[slot] = {std::move(data), atlas};
    writeInt(slotKey(atlas), slot);
    writeInt("KalvoIndex", slot + 1);
    int number = settings.getInt("KalvoResetData");
    settings.setString(fmt::format("{}", number), atlas);
    settings.flush();
    writeInt("KalvoResetData", number + 1);
}

// The stored flag and slot are not enough: the slot must also be in range, hold data and carry
// this atlas path in this process.
std::shared_ptr<const engine::SkeletonData> hit(const std::string& atlas)
{
    auto& settings = engine::Settings::instance();
    if (!settings.getBool(flagKey(atlas)))
        return nullptr;
    int slot = settings.getInt(slotKey(atlas));
    if (slot < 1 || slot >= kSkeletonSlots || mydata()[slot].atlas != atlas || !mydata()[slot].data)
        return nullptr;
    engine::log("%s Created From Cache Animations ", atlas);
    return mydata()[slot].data;
}

} // namespace

// The atlas path alone is the key, so an atlas must go with one data file and one scale. A failed
// load is not registered, and the next request tries again.
std::shared_ptr<const engine::SkeletonData> cachedSkeletonData(const std::string& dataFile,
                                                               const std::string& atlasFile, float scale)
{
    if (auto data = hit(atlasFile))
        return data;
    auto data = engine::SkeletonData::load(dataFile, atlasFile, scale);
    if (data)
        registerData(atlasFile, data);
    return data;
}

void forgetCachedSkeletons() { mydata().fill({}); }

void installSkeletonDataCache() { engine::SkeletonNode::dataSource = cachedSkeletonData; }

void resetSkeletonRegistry()
{
    auto& settings = engine::Settings::instance();
    // A stored number far past what a run can register is damage, not a list to walk.
    int end = std::min(settings.getInt("KalvoResetData"), kLastRegistryNumber);
    // Flags are cleared while the old count is still stored, because the numbered settings are the
    // way to find them. A count of 1002 clears those of 1000 and 1001.
    for (int i = kFirstRegistryNumber; i < end; ++i)
        writeBool(flagKey(settings.getString(fmt::format("{}", i))), false);
    writeInt("KalvoIndex", 1);
    writeBool("IsAppOpenFirsTime_Kalvo", false);
    writeInt("KalvoResetData", kFirstRegistryNumber);
}

} // namespace plum
