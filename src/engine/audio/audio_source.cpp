/*
 * Plays one main clip and any number of overlapping one-shots, tracking their progress on a clock
 * of its own instead of asking the device. Play and PlayOneShot start device voices, and Advance
 * moves the clock, passes on volume and loop changes, and ends what has run its length. This keeps
 * playback state meaningful when the device is closed and every voice id is 0. Sources register
 * with AudioSystem for their whole lifetime, and playback changes are recorded there.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"

namespace engine {

namespace {
// Passed as the clip name for Stop, Pause and UnPause records, which concern the source as a
// whole.
const std::string kNoClip;
}

AudioSource::AudioSource() {
    AudioSystem::Register(this);
}

// Settings are copied; playback is not (a copy starts silent).
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      spatialBlend(other.spatialBlend),
      priority(other.priority) {
    // Registration is by address, so a copy needs its own.
    AudioSystem::Register(this);
}

AudioSource::~AudioSource() {
    // Device voices would otherwise play on with nobody holding their ids.
    audio::DeviceStop(voice_);
    for (auto& o : oneShots_) {
        audio::DeviceStop(o.voice);
    }
    AudioSystem::Unregister(this);
}

float AudioSource::EffectiveVolume() const {
    // Muting only silences: the clock still runs, so unmuting resumes further into the clip. A
    // volume of 3 counts as 1 before the listener's volume scales it.
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * AudioListener::volume();
}

void AudioSource::Play() {
    if (!clip) {
        return;
    }
    // The old voice must stop before voice_ is overwritten, or its id would be lost. One-shots are
    // left running.
    audio::DeviceStop(voice_);
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    voice_ = audio::DevicePlay(clip, EffectiveVolume(), loop, pitch);
    // Records the source's own volume, without mute or the listener's share.
    AudioSystem::Record(AudioRecord::Kind::Play, *this, clip->name(), volume, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        return;
    }
    OneShot o;
    o.volumeScale = volumeScale;
    o.voice = audio::DevicePlay(oneShot, EffectiveVolume() * volumeScale, false, pitch);
    AudioSystem::Record(AudioRecord::Kind::PlayOneShot, *this, oneShot->name(), volume * volumeScale, false);
    // Moved last, because the device call and the record above still need the clip.
    o.clip = std::move(oneShot);
    oneShots_.push_back(std::move(o));
}

void AudioSource::Stop() {
    // Taken before the state is cleared, so stopping an idle source leaves no record.
    bool wasActive = playing_ || !oneShots_.empty();
    audio::DeviceStop(voice_);
    voice_ = 0;
    for (auto& o : oneShots_) {
        audio::DeviceStop(o.voice);
    }
    oneShots_.clear();
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    if (wasActive) {
        AudioSystem::Record(AudioRecord::Kind::Stop, *this, kNoClip, volume, loop);
    }
}

void AudioSource::Pause() {
    if (!playing_ || paused_) {
        return;
    }
    paused_ = true;
    // Only the main voice pauses; one-shots keep sounding and keep isPlaying true.
    audio::DeviceSetPaused(voice_, true);
    AudioSystem::Record(AudioRecord::Kind::Pause, *this, kNoClip, volume, loop);
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    audio::DeviceSetPaused(voice_, false);
    AudioSystem::Record(AudioRecord::Kind::UnPause, *this, kNoClip, volume, loop);
}

bool AudioSource::isPlaying() const {
    return (playing_ && !paused_) || !oneShots_.empty();
}

void AudioSource::SetTime(float seconds) {
    float length = clip ? clip->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    if (playing_ || !oneShots_.empty()) {
        Stop();
    }
}

void AudioSource::Advance(float dt) {
    // The listener's pause freezes the clocks of main clips and one-shots alike.
    if (AudioListener::pause() || dt <= 0.0f) {
        return;
    }
    // Ignores the sign of pitch, as the mixer does, so this clock and the voice advance at the
    // same speed.
    float rate = std::abs(pitch);
    float vol = EffectiveVolume();
    if (playing_ && !paused_) {
        float length = clip ? clip->length() : 0.0f;
        time_ += dt * rate;
        if (time_ >= length) {
            // A 2-second loop at 2.5 continues from 0.5. A clip of zero length ends even when
            // looping, since fmod by zero would give NaN.
            if (loop && length > 0.0f) {
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0.0f;
                audio::DeviceStop(voice_);
                voice_ = 0;
            }
        }
        // Sent on each advance so that fields changed during playback take effect. If the clip
        // just ended, voice_ is 0, an id the mixer never hands out.
        audio::DeviceSetLoop(voice_, loop);
        audio::DeviceSetVolume(voice_, vol);
    }
    for (auto& o : oneShots_) {
        o.elapsed += dt * rate;
        audio::DeviceSetVolume(o.voice, vol * o.volumeScale);
    }
    // A half-second one-shot at pitch 2 is done after a quarter of a second. Its voice is stopped
    // before the entry holding the id is erased.
    std::erase_if(oneShots_, [](const OneShot& o) {
        bool done = !o.clip || o.elapsed >= o.clip->length();
        if (done) {
            audio::DeviceStop(o.voice);
        }
        return done;
    });
}

}  // namespace engine
