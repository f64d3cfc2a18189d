/*
 * Keeps a playback clock for a clip and raises events when it is prepared and when it reaches its
 * end. Play prepares first, Update then advances the clock while playing, and Stop, which
 * disabling also runs, returns to the unprepared state at zero.
 */
#include "engine/ui/video_player.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine::ui {

void VideoPlayer::SetTime(double seconds) {
    if (std::isfinite(seconds)) {
        time_ = std::max(0.0, seconds);
    }
}

void VideoPlayer::Prepare() {
    if (prepared_) {
        return;
    }
    // Set before the event goes out, so a handler that calls Prepare or Play does not raise it
    // again.
    prepared_ = true;
    prepareCompleted.Invoke(this);
}

void VideoPlayer::Play() {
    if (!isActiveAndEnabled()) {
        return;
    }
    Prepare();
    playing_ = true;
}

void VideoPlayer::Pause() {
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    prepared_ = false;
    time_ = 0.0;
}

void VideoPlayer::Start() {
    if (playOnAwake) {
        Play();
    }
}

void VideoPlayer::Update() {
    if (!playing_) {
        return;
    }
    time_ += static_cast<double>(Time::unscaledDeltaTime()) * static_cast<double>(playbackSpeed);
    double length = static_cast<double>(clipLength);
    if (time_ < length) {
        return;
    }
    // A zero length takes the other branch, since fmod by zero gives NaN. With length 10, a clock
    // at 10.2 wraps to 0.2, keeping the overshoot.
    if (isLooping && length > 0.0) {
        time_ = std::fmod(time_, length);
    } else {
        time_ = length;
        playing_ = false;
    }
    loopPointReached.Invoke(this);
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnCloned(const CloneMap& map) {
    prepared_ = false;
    playing_ = false;
    time_ = 0.0;
    prepareCompleted.RemapPersistentCalls(map);
    loopPointReached.RemapPersistentCalls(map);
}

}  // namespace engine::ui
