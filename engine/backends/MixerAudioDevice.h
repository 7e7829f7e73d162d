#pragma once
// Sound through the system's mixer. Every effect gets a voice of its own: when all voices are
// busy the mixer is given more, so a voice line is never dropped for a click.
#include <cstddef>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MixerAudioDevice : public AudioDevice {
public:
    // Bytes of decoded samples kept for effects that do not play: about 90 seconds of sound,
    // more than one scene plays.
    static constexpr size_t kDecodedBudget = size_t(16) << 20;
    // The mixer on the sound device, or, when there is none, one log line and the null device.
    static std::unique_ptr<AudioDevice> open(size_t decodedBudget = kDecodedBudget);
    ~MixerAudioDevice() override;

    bool loadEffect(const std::string& name, const std::string& bytes) override;
    void playEffect(unsigned id, const std::string& name, bool loop, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void setEffectsVolume(float volume) override;
    bool playMusic(const std::string& name, const std::string& bytes, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

    // Voices the mixer has now, and how many of them sound (playing or paused).
    int voices() const;
    int busyVoices() const;
    // Bytes of decoded samples held now.
    size_t decodedBytes() const;
    bool isPaused(unsigned id) const;
    // Seconds of a loaded sound as the mixer will play it; 0 for one not loaded.
    double loadedLength(const std::string& name) const;

private:
    struct State;
    explicit MixerAudioDevice(size_t decodedBudget);
    int voiceOf(unsigned id) const;
    int freeVoice();
    void applyVolume(int voice);

    std::unique_ptr<State> state_;
};

} // namespace engine
