/*
 * Two frame callbacks turn the engine's loop into a numbered record: the fixed-step one raises a
 * flag, and the frame-end one takes a step if it finds the flag up, so a frame that ran several
 * fixed steps adds one. TakeStep reads the ball, gathers actors for the watchers, extends the time
 * window and passes the nodes named in the journal to their pose tracks before it tells the
 * watchers. The journal works by the numbers ListTrackedNodes hands out, so a track's nodes are
 * recorded once they have been listed. StepAt turns a game time into a fractional step, which Show
 * poses and Restore undoes.
 */
#include "recording/step_record.h"

#include <algorithm>

#include "ball/records/cricket_ball.h"
#include "cricketers/cricketer.h"
#include "cricketers/i_actor.h"
#include "cricketers/player_animation.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Recording {

using engine::Vector3;

namespace {

// The actor list is looked up again this often (the match scene may have been rebuilt).
constexpr int kActorRefreshSteps = 500;

// Held weakly, so this static never keeps a record alive: after the last owner lets go, lock()
// gives null and the next Acquire begins a new record, its steps counted from 0 again.
std::weak_ptr<StepRecord>& Shared() {
    static std::weak_ptr<StepRecord> record;
    return record;
}

// The animation state the figure plays, which shows a dive or a side step the action does not.
std::string_view ClipName(const Cricketer& c) {
    const PlayerAnimation* anim = c.Animation();
    const engine::Animator* animator = anim != nullptr ? anim->Animator() : nullptr;
    return animator != nullptr && animator->layerCount() > 0 ? animator->CurrentStateName(0)
                                                             : std::string_view{};
}

}  // namespace

std::shared_ptr<StepRecord> StepRecord::Acquire() {
    std::shared_ptr<StepRecord> record = Shared().lock();
    if (!record) {
        // The constructor is private, which make_shared could not reach.
        record.reset(new StepRecord());
        Shared() = record;
    }
    return record;
}

StepRecord::StepRecord() {
    fixedStep_ = engine::Application::AddFrameCallback(engine::FramePhase::FixedStep,
                                                       [this] { fixedStepRan_ = true; });
    // After the step's destruction: the record says where everything ended the step.
    stepEnd_ = engine::Application::AddFrameCallback(
        engine::FramePhase::FrameEnd,
        [this] {
            if (fixedStepRan_) {
                fixedStepRan_ = false;
                TakeStep();
            }
        },
        1000);
}

// The callbacks capture `this` and the transforms write to journal_ by its address, so both ties
// are cut before the members go.
StepRecord::~StepRecord() {
    engine::Application::RemoveFrameCallback(fixedStep_);
    engine::Application::RemoveFrameCallback(stepEnd_);
    Unwatch();
}

// Watch numbers start at 1, and 0 sets a node back to unwatched. The journal is emptied together
// with watched_, as its entries are positions in that list.
void StepRecord::Unwatch() {
    for (const Watched& w : watched_) {
        if (engine::Transform* t = w.node.Get()) {
            t->SetPoseWatch(0);
        }
    }
    watched_.clear();
    journal_.clear();
    engine::Transform::SetPoseJournal(nullptr);
}

// Unwatch comes first: each watched entry holds a plain pointer to its track.
void StepRecord::ClearTracks() {
    Unwatch();
    tracks_.clear();
}

// With no ball in the scene the search is made again on every call.
CricketBall* StepRecord::BallObject() {
    if (ball_.Get() == nullptr) {
        ball_ = engine::Object::FindObjectOfType<CricketBall>();
    }
    return ball_.Get();
}

const std::vector<engine::Ref<IActor>>& StepRecord::ActorObjects() {
    // The age counts calls, not time: after a lookup the 500th call searches again. An empty list
    // is searched for each time, and one actor gone renews the whole list.
    bool stale = actors_.empty() || ++actorsAge_ >= kActorRefreshSteps;
    for (const auto& a : actors_) {
        stale = stale || a.Get() == nullptr;
    }
    if (stale) {
        actorsAge_ = 0;
        actors_.clear();
        cricketers_.clear();
        for (IActor* a : engine::Object::FindObjectsOfType<IActor>()) {
            actors_.emplace_back(a);
            // Pushed in step with actors_, a null for any other kind, because TakeStep reads both
            // lists by the same index.
            cricketers_.push_back(dynamic_cast<const Cricketer*>(a));
        }
    }
    return actors_;
}

// The latest step is overwritten in place, so a watcher that needs it later must copy it. Numbers
// start at 0, the field being -1 before the first step.
void StepRecord::TakeStep() {
    const float dt = engine::Time::fixedDeltaTime();
    Step& s = latest_;
    ++s.number;
    s.time = engine::Time::timeAsDouble();
    CricketBall* b = BallObject();
    s.hasBall = b != nullptr;
    if (b != nullptr) {
        Ball& ball = s.ball;
        const Vector3 p = b->transform()->position();
        const engine::Transform* parent = b->transform()->parent();
        const IActor* holding =
            parent != nullptr ? parent->gameObject()->GetComponentInParent<IActor>(true) : nullptr;
        ball.holder = holding != nullptr ? holding->PlayerID() : -1;
        ball.held = holding != nullptr;
        ball.state = b->CurrentBallState();
        // A held ball's speed is the distance its position moved since the last step, and only if
        // the same holder had it then: from x 1.0 to 1.1 in 0.02 s gives 5 a second. In a new hand
        // that difference would include the way to the hand, so it is zero for one step.
        ball.velocity = holding != nullptr && hadBall_ && lastHolder_ == ball.holder ? (p - lastBall_) / dt
                        : holding != nullptr                                         ? Vector3::zero
                                             : b->CurrentVelocity() * b->Tuning().ballTimeScale;
        ball.position = p;
        lastBall_ = p;
        lastHolder_ = ball.holder;
    } else {
        lastHolder_ = -1;
    }
    // A step without a ball breaks the chain, so a ball found again in a hand starts from zero and
    // not from an old lastBall_.
    hadBall_ = b != nullptr;

    s.actors.clear();
    // The cricketers of the step are gathered for those told of it (the trace); the poses a
    // replay needs are kept below whoever watches. Unwatched, the scene's search for them (every
    // few hundred steps, a walk over every object) would be most of what the recording costs.
    static const std::vector<engine::Ref<IActor>> kNone;
    const std::vector<engine::Ref<IActor>>& actors = watchers_.empty() ? kNone : ActorObjects();
    for (std::size_t i = 0; i < actors.size(); ++i) {
        const IActor* a = actors[i].Get();
        if (a == nullptr || !a->gameObject()->activeInHierarchy()) {
            continue;
        }
        Actor& actor = s.actors.emplace_back();
        actor.actor = a;
        actor.id = a->PlayerID();
        actor.type = a->GetActorType();
        actor.position = a->GetWorldPosition();
        if (const Cricketer* c = cricketers_[i]) {
            actor.cricketer = true;
            actor.action = c->CurrentAction();
            actor.clip = ClipName(*c);
        }
    }

    times_.push_back(s.time);
    // The times and the tracks share one limit, which FirstStep counts on: when step 5000 is
    // taken, step 0 drops out and 5000 + 1 - 5000 gives 1 as the oldest.
    if (times_.size() > kWindowSteps) {
        times_.pop_front();
    }
    // Every track is given the step before any single node is recorded under its number.
    for (const auto& track : tracks_) {
        track->Record(s.number, kWindowSteps);
    }
    for (const std::uint32_t number : journal_) {
        // Journal numbers are one above the position: 1 names watched_[0]. A node destroyed since
        // it was noted is passed over.
        const Watched& w = watched_[number - 1];
        if (engine::Transform* t = w.node.Get()) {
            t->ClearPoseNoted();
            w.track->RecordNode(w.index, s.number);
        }
    }
    journal_.clear();
    // A watcher may stop watching as it is told.
    for (std::size_t i = 0; i < watchers_.size(); ++i) {
        // Called through a copy, since a watcher that removes itself erases its own entry while it
        // is still running.
        const auto watcher = watchers_[i].second;
        watcher(s);
    }
}

int StepRecord::Watch(std::function<void(const Step&)> watcher) {
    watchers_.emplace_back(++nextWatcher_, std::move(watcher));
    return nextWatcher_;
}

void StepRecord::Unwatch(int id) {
    std::erase_if(watchers_, [id](const auto& w) { return w.first == id; });
}

// Each track is its own allocation, so the reference stays good as more are added, until
// ClearTracks.
PoseTrack& StepRecord::Track(engine::Transform* root) {
    tracks_.push_back(std::make_unique<PoseTrack>(root));
    return *tracks_.back();
}

void StepRecord::ListTrackedNodes() {
    std::vector<engine::Transform*> roots;
    for (const auto& t : tracks_) {
        if (engine::Transform* r = t->Root()) {
            roots.push_back(r);
        }
    }
    // The old numbers are withdrawn before List may change which node stands at which index.
    Unwatch();
    for (const auto& t : tracks_) {
        t->List(roots);
        for (std::size_t i = 0; i < t->NodeCount(); ++i) {
            engine::Transform* node = t->Node(i);
            if (node == nullptr) {
                continue;
            }
            watched_.push_back({node, t.get(), i});
            // Taken after the push, so the first node gets 1 and 0 stays free to mean unwatched.
            node->SetPoseWatch(static_cast<std::uint32_t>(watched_.size()));
            // Every node's pose is taken at the next step, the first of its track.
            journal_.push_back(static_cast<std::uint32_t>(watched_.size()));
        }
    }
    engine::Transform::SetPoseJournal(&journal_);
}

double StepRecord::StepAt(double time) const {
    if (times_.empty()) {
        return -1;
    }
    const long long first = FirstStep();
    // The first step later than the time; before the first, the first; past the last, the last.
    const auto later = std::upper_bound(times_.begin(), times_.end(), time);
    if (later == times_.begin()) {
        return static_cast<double>(first);
    }
    if (later == times_.end()) {
        return static_cast<double>(latest_.number);
    }
    // For times 1.00, 1.02, 1.04 with first step 10, time 1.03 finds b = 2 and f = 0.5, so 10 + 1
    // + 0.5 = 11.5. A time equal to a step's own gives that step, with f at 0, as upper_bound goes
    // past equal values.
    const auto b = static_cast<std::size_t>(later - times_.begin());
    const double span = times_[b] - times_[b - 1];
    const double f = span > 0 ? std::clamp((time - times_[b - 1]) / span, 0.0, 1.0) : 0.0;
    return static_cast<double>(first) + static_cast<double>(b - 1) + f;
}

// All ancestors are tried, not just the parent, because a hand lies some way below its figure's
// tracked root. A track whose root is gone rides on nothing.
bool StepRecord::RidesOnAnother(const PoseTrack& track) const {
    const engine::Transform* root = track.Root();
    for (const engine::Transform* up = root != nullptr ? root->parent() : nullptr; up != nullptr;
         up = up->parent()) {
        for (const auto& t : tracks_) {
            if (t->Root() == up) {
                return true;
            }
        }
    }
    return false;
}

void StepRecord::Show(double step) {
    // All live poses are kept before the first object is posed, so none is taken from a scene
    // already half shown.
    for (const auto& t : tracks_) {
        t->Keep();
    }
    // One that rides in another's hand (the ball, whichever was added first) is posed after the
    // hand has been.
    for (const bool riders : {false, true}) {
        for (const auto& t : tracks_) {
            if (RidesOnAnother(*t) == riders) {
                t->Show(step);
            }
        }
    }
    shown_ = true;
}

// Without a Show before it this does nothing, so a live pose is not overwritten by an old kept
// one.
void StepRecord::Restore() {
    if (!shown_) {
        return;
    }
    shown_ = false;
    for (const auto& t : tracks_) {
        t->Restore();
    }
}

}  // namespace Recording
