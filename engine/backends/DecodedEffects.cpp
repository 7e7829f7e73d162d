/*
 * Keeps sound effects by name as file bytes and decodes them into mixer chunks on demand. Loading
 * and playing both stamp a use counter and then trim, so the running total of decoded bytes is
 * brought back towards the budget after either one adds samples. An evicted entry keeps its bytes
 * and a null chunk, which tells the next request to decode again.
 */
#include "engine/backends/DecodedEffects.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/backends/MixerLibrary.h"

namespace engine {

DecodedEffects::DecodedEffects(size_t budget) : budget_(budget) {}

DecodedEffects::~DecodedEffects()
{
    for (auto& [name, effect] : effects_)
        if (effect.chunk)
            mixer().FreeChunk(effect.chunk);
}

Mix_Chunk* DecodedEffects::decode(const std::string& bytes)
{
    // The final 1 makes the mixer close the stream; the stream reads `bytes` in place, without a
    // copy.
    return mixer().LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
}

bool DecodedEffects::sounding(const Mix_Chunk* chunk)
{
    int voices = mixer().AllocateChannels(-1); // -1 asks, changes nothing
    for (int v = 0; v < voices; ++v)
        if (mixer().Playing(v) && mixer().GetChunk(v) == chunk) // paused voices count as playing
            return true;
    return false;
}

bool DecodedEffects::load(const std::string& name, const std::string& bytes)
{
    if (has(name))
        return true;
    Mix_Chunk* chunk = decode(bytes);
    if (!chunk)
        return false;
    Effect& effect = effects_[name];
    effect = {bytes, chunk, ++uses_};
    decoded_ += chunk->alen;
    trim(effect);
    return true;
}

Mix_Chunk* DecodedEffects::samples(const std::string& name)
{
    auto found = effects_.find(name);
    if (found == effects_.end())
        return nullptr;
    Effect& effect = found->second;
    effect.lastUsed = ++uses_;
    if (!effect.chunk && (effect.chunk = decode(effect.bytes)))
        decoded_ += effect.chunk->alen;
    trim(effect);
    return effect.chunk;
}

// May end above the budget, since `keep` and sounding chunks stay. With a budget of 100, 130 held
// and idle chunks of 20 and 40, oldest first, both go: 110 is still over, 70 is not.
void DecodedEffects::trim(const Effect& keep)
{
    if (decoded_ <= budget_)
        return;
    std::vector<Effect*> idle;
    for (auto& [name, effect] : effects_)
        if (effect.chunk && &effect != &keep && !sounding(effect.chunk))
            idle.push_back(&effect);
    std::sort(idle.begin(), idle.end(), [](Effect* a, Effect* b) { return a->lastUsed < b->lastUsed; });
    for (auto it = idle.begin(); it != idle.end() && decoded_ > budget_; ++it) {
        // The length is read before the chunk is freed.
        decoded_ -= (*it)->chunk->alen;
        mixer().FreeChunk(std::exchange((*it)->chunk, nullptr));
    }
}

} // namespace engine
