#pragma once
// Background music and sound effects, with their trace events. The audio keeps its own book
// of the effects that play, on the engine clock, so that a test or the script driver on a
// stepped clock knows when each one has ended: an effect lasts as long as its MP3 frames,
// and its time runs only while it is not paused. A paused director stops timers, not sound:
// the game pauses the effects itself when it goes to the background.
//
// Effect ids are never 0 and never given twice in a run. A sound that is missing or cannot
// be read gives one error line (the first time), a `missing` event (every time) and a fresh
// id that never plays: stopping, pausing or asking about it does nothing, as for an effect
// that has ended. Only the game-loop thread calls it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace engine {

class Audio {
public:
    static Audio& instance();

    // The device that makes the sound; the null device until the host gives one. Forgets what
    // plays and what was loaded.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }
    // Seconds on the clock the book runs on: the director's time unless a test gives another.
    void setClock(std::function<double()> clock);

    // Replaces the music (a `music` event); a loop plays until it is stopped.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    // 0 to 1 (a `volume` event named "music"); the music plays on at 0.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // Starts an effect (an `effect` event) and gives its id. The pitch is taken and not
    // applied: every sound plays at its own pitch. pan: -1 left to 1 right; gain: 0 to 1.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    // A `stop` event for an effect that plays or is paused; nothing for one that has ended.
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    // One `stop` event per effect that plays or is paused, in the order they were started.
    void stopAllEffects();
    // 0 to 1 (a `volume` event named "effects"), for the effects playing and those to come.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    // Started, not ended, not stopped and not paused.
    bool isEffectPlaying(unsigned id);
    bool isEffectPaused(unsigned id);

    // Seconds of sound in an MP3 asset, or nothing when it is missing or not an MP3 (reported
    // as playEffect reports it).
    std::optional<double> effectLength(const std::string& file);
    // Silence and a clean book: no effect, no music, volumes 1, the null device.
    void reset();

private:
    struct Voice {
        std::string file;
        bool loop = false;
        double length = 0; // seconds
        double played = 0; // seconds heard so far
        bool paused = false;
    };
    Audio();
    void advance();
    void report(const std::string& file, bool present);
    std::optional<std::string> readSound(const std::string& file, double& length);
    void stop(std::map<unsigned, Voice>::iterator voice);

    std::unique_ptr<AudioDevice> device_;
    std::function<double()> clock_;
    double lastTime_ = 0;
    std::map<unsigned, Voice> voices_; // by id: ids grow, so this is the order of starting
    std::unordered_map<std::string, std::optional<double>> lengths_;
    std::set<std::string> reported_;
    unsigned lastId_ = 0;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

} // namespace engine
