#pragma once
// What makes the sound. The audio book (Audio) decides what plays and for how long; a device
// only turns that into sound. The mixer device lives in backends/; the null one below plays
// nothing and serves the headless runs and a machine with no sound device.
#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Keeps a sound ready under its name; false when the bytes are not a sound it can play.
    virtual bool loadEffect(const std::string& name, const std::string& bytes) = 0;
    // Starts voice `id` of a loaded sound. pan: -1 left to 1 right; gain: 0 to 1, times the
    // effects volume. A loop plays until it is stopped.
    virtual void playEffect(unsigned id, const std::string& name, bool loop, float pan, float gain) = 0;
    // Voices that have ended or were never started are ignored.
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    // 0 to 1, for every voice, playing and to come.
    virtual void setEffectsVolume(float volume) = 0;

    // Replaces the music; false when the bytes cannot be played.
    virtual bool playMusic(const std::string& name, const std::string& bytes, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

class NullAudioDevice : public AudioDevice {
public:
    bool loadEffect(const std::string&, const std::string&) override { return true; }
    void playEffect(unsigned, const std::string&, bool, float, float) override {}
    void stopEffect(unsigned) override {}
    void pauseEffect(unsigned) override {}
    void resumeEffect(unsigned) override {}
    void setEffectsVolume(float) override {}
    bool playMusic(const std::string&, const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void setMusicVolume(float) override {}
};

} // namespace engine
