/*
 * Keeps a record of each sounding effect and how long it has been heard, and hands the sound
 * itself to a device. Calls that play, stop, pause, resume or ask about effects first bring the
 * record up to the clock, so an effect that has run out is gone before it is looked up. An effect
 * file is read and measured once per device and the outcome, good or bad, is remembered. Music is
 * not in the record: it is read on each call and its end is not tracked.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mp3Duration.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
constexpr double kEpsilon = 1e-6;         // frames of 1/60 s summed in floating point land a hair short
constexpr size_t kSoundLimit = 32u << 20; // bytes; no sound of the game comes near it

// NaN is caught first because std::clamp would hand it back unchanged.
float unitRange(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }
} // namespace

Audio& Audio::instance()
{
    static Audio audio;
    return audio;
}

Audio::Audio() : device_(std::make_unique<NullAudioDevice>()) {}

void Audio::setDevice(std::unique_ptr<AudioDevice> device)
{
    // A new device has nothing loaded and knows no volumes, so the lengths, which also mark what
    // is loaded, are dropped and both volumes are sent again. The old voices go without `stop`
    // events.
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    voices_.clear();
    lengths_.clear();
    device_->setMusicVolume(musicVolume_);
    device_->setEffectsVolume(effectsVolume_);
}

void Audio::setClock(std::function<double()> clock)
{
    clock_ = std::move(clock);
    // Reading the new clock at once makes it the base for the next advance, so the gap between two
    // clocks does not count as playing time.
    lastTime_ = clock_ ? clock_() : Director::instance().time();
}

void Audio::reset()
{
    // Set before setDevice, which sends these values on. lastId_ is left alone, so ids handed out
    // earlier are not reused after a reset.
    musicVolume_ = effectsVolume_ = 1;
    setDevice(nullptr);
    setClock(nullptr);
    reported_.clear();
}

// Brings the book up to the clock: paused voices keep their time, the others gain what
// passed, and those that have played their whole length are over.
void Audio::advance()
{
    double now = clock_ ? clock_() : Director::instance().time();
    double passed = now - lastTime_;
    lastTime_ = now;
    if (!(passed > 0))
        passed = 0; // a clock that starts again (the director ended) takes nothing back
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (!voice.paused)
            voice.played += passed;
        // A sound of 0.5 s that has summed to 0.4999995 counts as over. An end reached here gives
        // no `stop` event.
        if (!voice.loop && voice.played + kEpsilon >= voice.length) {
            device_->stopEffect(it->first); // the device's own end may lag a frame behind
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

// A sound that cannot be played: a `missing` event every time, an error line the first time.
void Audio::report(const std::string& file, bool present)
{
    traceMissing(file);
    if (reported_.insert(file).second)
        logError(present ? "sound cannot be read: " + file : "sound is missing: " + file);
}

std::optional<std::string> Audio::readSound(const std::string& file, double& length)
{
    auto bytes = Files::instance().readAsset(file, kSoundLimit);
    auto measured = bytes ? mp3Duration(*bytes) : std::nullopt;
    if (!measured) {
        // Having bytes tells a file that is no MP3 from one that could not be fetched.
        report(file, bytes.has_value());
        return std::nullopt;
    }
    length = *measured;
    return bytes;
}

std::optional<double> Audio::effectLength(const std::string& file)
{
    // The empty entry goes in before the file is read, so the failing returns below leave it as a
    // mark and later calls do not read the file again.
    auto [known, fresh] = lengths_.try_emplace(file);
    if (!fresh) {
        if (!known->second)
            report(file, true);
        return known->second;
    }
    double length = 0;
    auto bytes = readSound(file, length);
    if (!bytes)
        return std::nullopt;
    // A sound the device refuses counts as a failure even though its length is known.
    if (!device_->loadEffect(file, *bytes)) {
        report(file, true);
        return std::nullopt;
    }
    return known->second = length;
}

unsigned Audio::playEffect(const std::string& file, bool loop, float, float pan, float gain)
{
    // Comes before the voice is added, or the new voice would be credited with time from before
    // its start.
    advance();
    // Past the largest unsigned value the count wraps to 0, which is skipped.
    if (++lastId_ == 0)
        lastId_ = 1;
    unsigned id = lastId_;
    Trace::instance().add({.kind = "effect", .name = file, .id = static_cast<int>(id), .loop = loop ? 1 : 0});
    auto length = effectLength(file);
    // The `effect` event is already out and the id is valid to hold, but no voice stands behind
    // it.
    if (!length)
        return id;
    voices_[id] = Voice{.file = file, .loop = loop, .length = *length};
    float clampedPan = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    device_->playEffect(id, file, loop, clampedPan, unitRange(gain));
    return id;
}

void Audio::stop(std::map<unsigned, Voice>::iterator voice)
{
    // Leaves the entry in the map for the caller to erase, so that stopAllEffects can walk the map
    // undisturbed.
    Trace::instance().add({.kind = "stop", .name = voice->second.file, .id = static_cast<int>(voice->first)});
    device_->stopEffect(voice->first);
}

void Audio::stopEffect(unsigned id)
{
    advance();
    if (auto it = voices_.find(id); it != voices_.end()) {
        stop(it);
        voices_.erase(it);
    }
}

void Audio::stopAllEffects()
{
    advance();
    for (auto it = voices_.begin(); it != voices_.end(); ++it)
        stop(it);
    voices_.clear();
}

void Audio::pauseEffect(unsigned id)
{
    // Books the time up to now while the voice still counts as running; once it is marked paused,
    // that time would be lost.
    advance();
    if (auto it = voices_.find(id); it != voices_.end() && !it->second.paused) {
        it->second.paused = true;
        device_->pauseEffect(id);
    }
}

void Audio::resumeEffect(unsigned id)
{
    // Runs while the voice is still marked paused, so the length of the pause is not added to it.
    advance();
    if (auto it = voices_.find(id); it != voices_.end() && it->second.paused) {
        it->second.paused = false;
        device_->resumeEffect(id);
    }
}

void Audio::pauseAllEffects()
{
    advance();
    for (auto& [id, voice] : voices_)
        if (!voice.paused) {
            voice.paused = true;
            device_->pauseEffect(id);
        }
}

void Audio::resumeAllEffects()
{
    // Voices paused one by one are resumed here as well.
    advance();
    for (auto& [id, voice] : voices_)
        if (voice.paused) {
            voice.paused = false;
            device_->resumeEffect(id);
        }
}

bool Audio::isEffectPlaying(unsigned id)
{
    advance();
    auto it = voices_.find(id);
    return it != voices_.end() && !it->second.paused;
}

bool Audio::isEffectPaused(unsigned id)
{
    advance();
    auto it = voices_.find(id);
    return it != voices_.end() && it->second.paused;
}

void Audio::setEffectsVolume(float volume)
{
    effectsVolume_ = unitRange(volume);
    device_->setEffectsVolume(effectsVolume_);
    Trace::instance().add({.kind = "volume", .name = "effects", .value = effectsVolume_});
}

void Audio::playBackgroundMusic(const std::string& file, bool loop)
{
    Trace::instance().add({.kind = "music", .name = file});
    double length = 0;
    // The length only proves that the file is an MP3 and is then dropped. If reading fails, the
    // device is not called.
    if (auto bytes = readSound(file, length); bytes && !device_->playMusic(file, *bytes, loop))
        report(file, true);
}

void Audio::setBackgroundMusicVolume(float volume)
{
    // Kept here as well as in the device, because setDevice passes it to the next one.
    musicVolume_ = unitRange(volume);
    device_->setMusicVolume(musicVolume_);
    Trace::instance().add({.kind = "volume", .name = "music", .value = musicVolume_});
}

} // namespace engine
