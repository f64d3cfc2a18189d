#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace engine {

// A point that plays clips. Playback time follows the unscaled frame time (the time scale does
// not slow sound), so headless runs know when a clip has finished exactly as a device would.
// With a device open (a window exists) the sound is heard; otherwise every request is only
// recorded (AudioSystem::records).
class AudioSource : public Behaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0 to 1
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;
    int priority = 128;

    // Plays `clip` from the start (a playing clip restarts). Nothing without a clip.
    void Play();
    // Plays `oneShot` once over whatever plays, at volume x volumeScale (never looped); several
    // overlap. Stop ends them too.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The clip or a one-shot is playing (not paused).
    bool isPlaying() const;
    // Position in the main clip, seconds.
    float time() const { return time_; }
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float elapsed = 0.0f;
        float volumeScale = 1.0f;
        int voice = 0;
    };
    void Advance(float dt);
    float EffectiveVolume() const;

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    int voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
