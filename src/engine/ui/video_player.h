#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

// Plays a clip by name. Headless there are no frames: it keeps time (unscaled, times the
// playback speed) against the clip's length and reports the end of the clip.
class VideoPlayer : public Behaviour {
public:
    std::string clip;
    float clipLength = 0.0f;  // seconds; from the content that knows the clip
    bool isLooping = false;
    bool playOnAwake = false;
    float playbackSpeed = 1.0f;
    std::string targetTexture;

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> loopPointReached;

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return prepared_ && !playing_ && time_ > 0.0; }
    double time() const { return time_; }
    void SetTime(double seconds);

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    bool prepared_ = false;
    bool playing_ = false;
    double time_ = 0.0;
};

}  // namespace engine::ui
