#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "presentation/cameras/third_person_camera.h"
#include "presentation/replays/object_frames.h"

namespace Presentation::Replays {

// The replay timeline: while recording it grows by the scaled step and every recorded object
// stores a frame on it, and match moments leave markers; a replay walks queued stretches of it
// (each with its own time scale), fires each marker once when the walk reaches it, and, when the
// last stretch ends, gives back the time scale it found and asks the match flow to complete its
// state.
//
// The walk only says which moment is shown: Draw puts the objects in that moment's pose for the
// picture and gives them their live pose back after it, so nothing of the match ever sees a
// replayed pose.
class ReplayPlayer {
public:
    struct Sequence {
        float fromTime = 0;
        float toTime = 0;
        float timeScale = 1;
    };
    static constexpr std::size_t kMaxFrames = 5000;

    // An object riding in another's hand when the picture is drawn (the ball) is shown after the
    // others, in whatever order they were added.
    ObjectFrames& AddObject(engine::Transform* root);
    const std::vector<std::unique_ptr<ObjectFrames>>& Objects() const { return objects_; }

    void StartRecording(bool on);
    bool IsRecording() const { return recording_; }
    float RecordedLength() const { return recordedLength_; }
    // Every object stores its pose at the present timeline position (late in the step, after
    // all movement).
    void RecordFrames();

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

    // The picture of the shown moment (on), then the live pose again (off).
    void Draw(bool on);

private:
    void StartSequence();
    bool RidesOnAnother(const ObjectFrames& object) const;

    std::vector<std::unique_ptr<ObjectFrames>> objects_;
    bool recording_ = false;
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
};

}  // namespace Presentation::Replays
