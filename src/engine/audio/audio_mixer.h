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
    void SetPitch(int voice, float pitch);
    void SetPaused(int voice, bool paused);
    void Stop(int voice);
    void StopAll() { voices_.clear(); }
    bool IsActive(int voice) const;
    int activeVoices() const { return static_cast<int>(voices_.size()); }
    // Frames written since the mixer was made: a voice started now is heard from this frame on.
    int64_t mixedFrames() const { return mixedFrames_; }

    // Overwrites `frames` stereo frames of out with the mix, clamped to [-1, 1]; finished voices
    // are dropped.
    void Mix(float* out, int frames);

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

    int frequency_;
    int nextId_ = 1;
    int64_t mixedFrames_ = 0;
    std::vector<Voice> voices_;
};

}  // namespace engine::audio
