#pragma once
// The effects the mixer can play, by name. Each keeps its file's bytes (small), and its
// decoded samples (about 176 kB a second of sound) while they fit in a budget: when they do
// not, the samples played least lately and sounding on no voice go first, and are decoded
// again when next played. Without a budget every sound of the story would stay decoded.
#include <SDL_mixer.h>

#include <cstddef>
#include <string>
#include <unordered_map>

namespace engine {

class DecodedEffects {
public:
    // `budget`: bytes of decoded samples kept for sounds that do not play.
    explicit DecodedEffects(size_t budget);
    ~DecodedEffects();
    DecodedEffects(const DecodedEffects&) = delete;
    DecodedEffects& operator=(const DecodedEffects&) = delete;

    // Decodes the sound once to know it plays; false when the bytes are not a sound.
    bool load(const std::string& name, const std::string& bytes);
    bool has(const std::string& name) const { return effects_.count(name) != 0; }
    // The samples to play now, decoded again if they had gone; nullptr for a name not loaded
    // or bytes that no longer decode. Valid until the next call here.
    Mix_Chunk* samples(const std::string& name);
    // Bytes of decoded samples held now.
    size_t decodedBytes() const { return decoded_; }

private:
    struct Effect {
        std::string bytes;
        Mix_Chunk* chunk = nullptr;
        unsigned long long lastUsed = 0;
    };
    static Mix_Chunk* decode(const std::string& bytes);
    static bool sounding(const Mix_Chunk* chunk);
    void trim(const Effect& keep);

    std::unordered_map<std::string, Effect> effects_;
    size_t budget_;
    size_t decoded_ = 0;
    unsigned long long uses_ = 0;
};

} // namespace engine
