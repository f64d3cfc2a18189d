#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "presentation/cameras/third_person_camera.h"
#include "recording/pose_track.h"
#include "recording/step_record.h"

namespace Presentation::Replays {

// The replay timeline over the match's recording: while recording it grows by the scaled step from
// the step it began at, and match moments leave markers on it; a replay walks queued stretches of
// it (each with its own time scale), fires each marker once when the walk reaches it, and, when
// the last stretch ends, gives back the time scale it found and asks the match flow to complete
// its state.
//
// The walk only says which moment is shown: Draw puts the recording's objects in that moment's
// pose, blended between the two steps either side of it, for the picture and gives them their
// live pose back after it, so nothing of the match ever sees a replayed pose.
class ReplayPlayer {
public:
    struct Sequence {
        float fromTime = 0;
        float toTime = 0;
        float timeScale = 1;
    };
    ReplayPlayer();
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // An object whose poses the recording keeps for replays. One riding in another's hand when the
    // picture is drawn (the ball) is shown after the others, in whatever order they were added.
    Recording::PoseTrack& AddObject(engine::Transform* root);
    const std::vector<std::unique_ptr<Recording::PoseTrack>>& Objects() const { return record_->Tracks(); }
    const Recording::StepRecord& Record() const { return *record_; }

    void StartRecording(bool on);
    bool IsRecording() const { return recording_; }
    float RecordedLength() const { return recordedLength_; }
    // The recording's step, fractional, at timeline position t.
    double StepAt(float t) const;

    void RecordFrame(ReplayFrame type);
    float GetFrameTime(ReplayFrame type) const;
    // Markers marked before `type` count as fired; all of them when it was never marked.
    void RemoveFramesTillMentioned(ReplayFrame type);

    // With `restMovers` what moves the objects rests while the replay plays (the match waits for
    // it); without, the live match goes on under the picture, as it would without the replay.
    void PlaySequence(float from, float to, float timeScale, bool restMovers = true);
    void StopSequence();
    // Ends a playing replay without completing the match state (the match is going away).
    void Halt();
    bool Playing() const { return playing_; }
    float Shown() const { return seqTimer_; }
    // The time scale in force when the playing replay began, given back when it ends.
    float TimeScaleBefore() const { return timeScaleBefore_; }

    // One step: the walk, its markers, then the timeline while recording.
    void Update();

    // The picture of the shown moment (on), then the live pose again (off). Where no picture is
    // drawn (a headless match) nothing is posed for one.
    void Draw(bool on);
    void SetPictured(bool on) { pictured_ = on; }

private:
    void StartSequence();

    std::shared_ptr<Recording::StepRecord> record_;
    bool recording_ = false;
    // The game clock at the timeline's start.
    double origin_ = 0;
    float recordedLength_ = 0;
    // Marking order decides which markers count as earlier.
    struct Marker {
        ReplayFrame type;
        float time;
        bool fired;
    };
    std::vector<Marker> markers_;
    // The first is the one playing.
    std::vector<Sequence> sequences_;
    bool playing_ = false;
    float seqTimer_ = 0;
    int seqDirection_ = 1;
    float timeScaleBefore_ = 1;
    bool drawn_ = false;
    bool pictured_ = true;
};

}  // namespace Presentation::Replays
