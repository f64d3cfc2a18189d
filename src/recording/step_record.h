#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "ball/records/ball_types.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "match/core/cricketer_types.h"
#include "recording/pose_track.h"

class CricketBall;
class Cricketer;
class IActor;

namespace Recording {

// The one recording of the match: a record of each fixed step, taken at the end of the frame
// that ran it, after everything of the step has moved and gone. The step's ball and every
// cricketer on the field are kept whole for the latest step; the poses of the objects a replay
// shows (the cricketers, the ball) are kept through a window of steps, each node only where it
// changed, so the recording never holds more than the window however long the match. The trace
// writes each step as it is taken; a replay seeks the window by step and blends between two.
//
// One recording a process: whoever watches the match asks for it, and it goes when the last of
// them lets it go.
class StepRecord {
public:
    // 100 s of steps at 0.02 s.
    static constexpr std::size_t kWindowSteps = 5000;

    struct Ball {
        engine::Vector3 position;
        // Per game second: a ball held since the last step moves with the hand, a ball just
        // taken has none, a free ball's own is per second of its flight clock, which runs at the
        // ball's time scale of the game's.
        engine::Vector3 velocity;
        GameConsts::BallState state = GameConsts::BallState::None;
        // The player id of the actor whose hand holds it, or -1.
        int holder = -1;
        bool held = false;
    };
    struct Actor {
        const IActor* actor = nullptr;
        int id = 0;
        GameConsts::CricketerType type = GameConsts::CricketerType::Umpire;
        engine::Vector3 position;
        // A cricketer's action (the batsmen's and fielders' own kinds), and the state his figure's
        // animation plays (empty without one; good until the next step).
        bool cricketer = false;
        int action = 0;
        std::string_view clip;
    };
    struct Step {
        long long number = -1;
        // The game clock at the step's frame.
        double time = 0;
        bool hasBall = false;
        Ball ball;
        // Those active in the scene (the cutscenes' figures are not while the match is played),
        // gathered while someone watches the steps.
        std::vector<Actor> actors;
    };

    static std::shared_ptr<StepRecord> Acquire();
    ~StepRecord();
    StepRecord(const StepRecord&) = delete;
    StepRecord& operator=(const StepRecord&) = delete;

    // Records a step now: the frame's end calls it after a fixed step ran.
    void TakeStep();
    const Step& Latest() const { return latest_; }
    long long StepCount() const { return latest_.number + 1; }

    // Called with every step as it is taken.
    int Watch(std::function<void(const Step&)> watcher);
    void Unwatch(int id);

    // The live match ball and actors as the recording finds them (the match scene may be built
    // again): looked up again when one has gone and every so often.
    CricketBall* BallObject();
    const std::vector<engine::Ref<IActor>>& ActorObjects();

    // The poses kept through the window: an object added is kept from the next step on.
    PoseTrack& Track(engine::Transform* root);
    const std::vector<std::unique_ptr<PoseTrack>>& Tracks() const { return tracks_; }
    void ClearTracks();
    // The tracked objects' nodes are listed again (a bat may have been changed); each keeps only
    // its own, the others' roots being tracked on their own.
    void ListTrackedNodes();
    // The oldest step of the window, and the fractional step the game clock `time` falls on
    // (held at the window's ends; -1 with no step).
    long long FirstStep() const { return latest_.number + 1 - static_cast<long long>(times_.size()); }
    double StepAt(double time) const;

    // The tracked objects put in their pose of `step` for a picture, the ones riding in another's
    // hand (the ball) after the hand; Restore gives back the live pose exactly.
    void Show(double step);
    void Restore();
    bool RidesOnAnother(const PoseTrack& track) const;

private:
    StepRecord();

    int fixedStep_ = 0;
    int stepEnd_ = 0;
    bool fixedStepRan_ = false;
    Step latest_;
    // The game clock of each step of the window, the oldest first.
    std::deque<double> times_;
    std::vector<std::pair<int, std::function<void(const Step&)>>> watchers_;
    int nextWatcher_ = 0;

    engine::Ref<CricketBall> ball_;
    std::vector<engine::Ref<IActor>> actors_;
    // Each actor as a cricketer (null for another kind), found when the list is.
    std::vector<const Cricketer*> cricketers_;
    int actorsAge_ = 0;
    // The ball at the last step it was found, for a held ball's velocity.
    bool hadBall_ = false;
    int lastHolder_ = -1;
    engine::Vector3 lastBall_;

    void Unwatch();

    std::vector<std::unique_ptr<PoseTrack>> tracks_;
    // The tracked nodes by the number each is watched by (less one): a step records only the
    // nodes whose local pose was set since the step before, as the journal names them.
    struct Watched {
        engine::Ref<engine::Transform> node;
        PoseTrack* track = nullptr;
        std::size_t index = 0;
    };
    std::vector<Watched> watched_;
    std::vector<std::uint32_t> journal_;
    bool shown_ = false;
};

}  // namespace Recording
