#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

// A clip as a device plays it: interleaved stereo floats at the device's rate.
using StereoBuffer = std::shared_ptr<const std::vector<float>>;

// Resamples (linear) and maps channels (mono to both, more than two: the first two).
StereoBuffer ConvertToStereo(const AudioClip& clip, int deviceFrequency);

// Sums the playing voices into a stereo float buffer. Not locked: the device wraps every call in
// its own lock, and tests call it directly.
class Mixer {
public:
    explicit Mixer(int frequency) : frequency_(frequency) {}

    int frequency() const { return frequency_; }
    // Returns the voice id (never 0).
    int Play(StereoBuffer buffer, float volume, bool loop, float pitch = 1.0f);
    void SetVolume(int voice, float volume);
    void SetLoop(int voice, bool loop);
    void SetPaused(int voice, bool paused);
    void Stop(int voice);
    void StopAll() { voices_.clear(); }
    bool IsActive(int voice) const;
    int activeVoices() const { return static_cast<int>(voices_.size()); }
    // Frames written since the mixer was made: a voice started now is heard from this frame on.
    int64_t mixedFrames() const { return mixedFrames_; }

    // The mix bus: every voice summed, then taken down by the headroom, then through a peak limiter
    // whose ceiling sits under full scale. Clips are made near full scale each, so a boundary's
    // bat, boards and crowd together would otherwise clip.
    static constexpr float kHeadroom = 0.5f;         // -6 dB
    static constexpr float kLimiterCeiling = 0.89f;  // -1 dBFS
    static constexpr float kLimiterReleaseSeconds = 0.08f;

    // Overwrites `frames` stereo frames of out with the mix, never past the limiter's ceiling;
    // finished voices are dropped.
    void Mix(float* out, int frames);
    // The limiter's gain now (1 when nothing loud has played for a while).
    float limiterGain() const { return limiterGain_; }

private:
    struct Voice {
        int id = 0;
        StereoBuffer buffer;
        double position = 0.0;  // in frames
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
    };
    Voice* Find(int voice);
    void Limit(float* out, int frames);

    int frequency_;
    int nextId_ = 1;
    int64_t mixedFrames_ = 0;
    float limiterGain_ = 1.0f;
    std::vector<Voice> voices_;
};

}  // namespace engine::audio
