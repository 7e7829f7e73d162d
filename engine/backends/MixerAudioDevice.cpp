#include "engine/backends/MixerAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/DecodedEffects.h"
#include "engine/backends/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine {

struct MixerAudioDevice::State {
    explicit State(size_t budget) : effects(budget) {}
    DecodedEffects effects;
    std::vector<unsigned> owner; // effect id on each voice; 0 for none
    std::vector<float> gain;
    float effectsVolume = 1;
    Mix_Music* music = nullptr;
    std::string musicBytes; // the mixer reads the music from here while it plays
    bool playFailureReported = false;
};

namespace {
constexpr int kFirstVoices = 16;
// Plainly, at the level a player sees: the sound library's own lines may stand just above it.
void saySilent(const std::string& why)
{
    logLine(LogLevel::Info, "No sound device was found, so the game plays silently (" + why + ").");
}
int mixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
} // namespace

std::unique_ptr<AudioDevice> MixerAudioDevice::open(size_t decodedBudget)
{
    if (!MixerLibrary::open(&saySilent))
        return std::make_unique<NullAudioDevice>();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        saySilent(SDL_GetError());
        return std::make_unique<NullAudioDevice>();
    }
    mixer().Init(MIX_INIT_MP3);
    if (mixer().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        saySilent(Mix_GetError());
        mixer().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioDevice>();
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(decodedBudget));
    return device;
}

MixerAudioDevice::MixerAudioDevice(size_t decodedBudget) : state_(std::make_unique<State>(decodedBudget))
{
    int voices = mixer().AllocateChannels(kFirstVoices);
    state_->owner.assign(voices, 0);
    state_->gain.assign(voices, 1.0f);
}

MixerAudioDevice::~MixerAudioDevice()
{
    mixer().HaltChannel(-1);
    mixer().HaltMusic();
    if (state_->music)
        mixer().FreeMusic(state_->music);
    state_.reset(); // the samples go before the mixer does
    mixer().CloseAudio();
    mixer().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::loadEffect(const std::string& name, const std::string& bytes)
{
    return state_->effects.load(name, bytes);
}

int MixerAudioDevice::voiceOf(unsigned id) const
{
    for (size_t v = 0; v < state_->owner.size(); ++v)
        if (state_->owner[v] == id && mixer().Playing(static_cast<int>(v)))
            return static_cast<int>(v);
    return -1;
}

// A voice that sounds no more (paused ones still count as sounding); more voices when none is free.
int MixerAudioDevice::freeVoice()
{
    for (size_t v = 0; v < state_->owner.size(); ++v)
        if (!mixer().Playing(static_cast<int>(v)))
            return static_cast<int>(v);
    int first = static_cast<int>(state_->owner.size());
    int voices = mixer().AllocateChannels(std::max(kFirstVoices, first * 2));
    state_->owner.resize(voices, 0);
    state_->gain.resize(voices, 1.0f);
    return voices > first ? first : -1;
}

void MixerAudioDevice::applyVolume(int voice)
{
    mixer().Volume(voice, mixerVolume(state_->effectsVolume * state_->gain[voice]));
}

void MixerAudioDevice::playEffect(unsigned id, const std::string& name, bool loop, float pan, float gain)
{
    Mix_Chunk* samples = state_->effects.samples(name);
    int voice = samples ? freeVoice() : -1;
    if (voice < 0)
        return;
    state_->owner[voice] = id;
    state_->gain[voice] = gain;
    applyVolume(voice);
    // Full on both sides at the centre; a side fades out as the sound moves away from it.
    auto side = [](float towards) { return static_cast<Uint8>(255 * std::clamp(1.0f + towards, 0.0f, 1.0f)); };
    mixer().SetPanning(voice, side(-pan), side(pan));
    if (mixer().PlayChannel(voice, samples, loop ? -1 : 0) < 0) {
        state_->owner[voice] = 0;
        if (!std::exchange(state_->playFailureReported, true))
            logError("sound cannot be played: " + name + ": " + Mix_GetError());
    }
}

void MixerAudioDevice::stopEffect(unsigned id)
{
    if (int voice = voiceOf(id); voice >= 0) {
        mixer().HaltChannel(voice);
        state_->owner[voice] = 0;
    }
}

void MixerAudioDevice::pauseEffect(unsigned id)
{
    int voice = voiceOf(id);
    if (voice < 0)
        return;
    // The mixer marks a paused voice with SDL's millisecond count at the pause, and a mark of
    // 0 means not paused: in the first millisecond after SDL starts (and each time the 32-bit
    // count comes round, every 49.7 days) a pause would leave the voice sounding.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    mixer().Pause(voice);
}

void MixerAudioDevice::resumeEffect(unsigned id)
{
    if (int voice = voiceOf(id); voice >= 0)
        mixer().Resume(voice);
}

void MixerAudioDevice::setEffectsVolume(float volume)
{
    state_->effectsVolume = volume;
    for (size_t v = 0; v < state_->owner.size(); ++v)
        applyVolume(static_cast<int>(v));
}

bool MixerAudioDevice::playMusic(const std::string&, const std::string& bytes, bool loop)
{
    stopMusic();
    state_->musicBytes = bytes;
    auto& data = state_->musicBytes;
    state_->music = mixer().LoadMUS_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
    return state_->music && mixer().PlayMusic(state_->music, loop ? -1 : 0) == 0;
}

void MixerAudioDevice::stopMusic()
{
    mixer().HaltMusic();
    if (state_->music)
        mixer().FreeMusic(std::exchange(state_->music, nullptr));
}

void MixerAudioDevice::setMusicVolume(float volume) { mixer().VolumeMusic(mixerVolume(volume)); }

int MixerAudioDevice::voices() const { return static_cast<int>(state_->owner.size()); }

int MixerAudioDevice::busyVoices() const { return mixer().Playing(-1); }

size_t MixerAudioDevice::decodedBytes() const { return state_->effects.decodedBytes(); }

bool MixerAudioDevice::isPaused(unsigned id) const
{
    int voice = voiceOf(id);
    return voice >= 0 && mixer().Paused(voice);
}

double MixerAudioDevice::loadedLength(const std::string& name) const
{
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_Chunk* samples = state_->effects.has(name) ? state_->effects.samples(name) : nullptr;
    if (!samples || !mixer().QuerySpec(&rate, &format, &channels))
        return 0;
    double bytesPerSecond = double(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return samples->alen / bytesPerSecond;
}

} // namespace engine
