/*
 * Keeps a timeline in scaled game seconds and walks stretches of it for a replay. StartRecording
 * ties the timeline to the game clock, Update lengthens it, and RecordFrame marks its current end.
 * PlaySequence queues stretches that Update walks, firing markers, until StopSequence restores the
 * pace and queues GameStateCompleted. Draw, called before and after the window draws, is the only
 * place where objects take a recorded pose.
 */
#include "presentation/replays/replay_player.h"

#include <algorithm>

#include "engine/core/time.h"
#include "foundation/bus/event_manager.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "presentation/replay_events.h"

namespace Presentation::Replays {

ReplayPlayer::ReplayPlayer() : record_(Recording::StepRecord::Acquire()) {}

ReplayPlayer::~ReplayPlayer() {
    // The objects are the match's: another match tracks its own.
    record_->ClearTracks();
}

Recording::PoseTrack& ReplayPlayer::AddObject(engine::Transform* root) {
    return record_->Track(root);
}

void ReplayPlayer::StartRecording(bool on) {
    recording_ = on;
    if (!on) {
        return;
    }
    // Only a new start wipes the timeline; stopping keeps its length and markers for the replay.
    recordedLength_ = 0;
    markers_.clear();
    // The timeline grows from the end of this step's frame on.
    origin_ = engine::Time::timeAsDouble() - static_cast<double>(engine::Time::deltaTime());
    record_->ListTrackedNodes();
}

double ReplayPlayer::StepAt(float t) const {
    // Turns a timeline position into game clock time: with origin_ at 9.5, position 2 asks for the
    // step at 11.5.
    return record_->StepAt(origin_ + static_cast<double>(t));
}

void ReplayPlayer::RecordFrame(ReplayFrame type) {
    if (!recording_) {
        return;
    }
    // One marker per type: a BatHit marked at 1.5 and again at 2.0 leaves a single marker at 2.0,
    // still in its first place in the list.
    for (Marker& m : markers_) {
        if (m.type == type) {
            m.time = recordedLength_;
            m.fired = false;
            return;
        }
    }
    markers_.push_back({type, recordedLength_, false});
}

float ReplayPlayer::GetFrameTime(ReplayFrame type) const {
    for (const Marker& m : markers_) {
        if (m.type == type) {
            return m.time;
        }
    }
    // Cannot be confused with a real marker, whose time is never below 0.
    return -1;
}

void ReplayPlayer::RemoveFramesTillMentioned(ReplayFrame type) {
    for (Marker& m : markers_) {
        if (m.type == type) {
            return;
        }
        m.fired = true;
    }
}

void ReplayPlayer::PlaySequence(float from, float to, float timeScale, bool restMovers) {
    // A later stretch just waits its turn. The match's pace and restMovers are taken only from the
    // call that begins the replay.
    const bool first = sequences_.empty();
    sequences_.push_back({from, to, timeScale});
    if (first) {
        if (!playing_) {
            timeScaleBefore_ = engine::Time::timeScale();
        }
        StartSequence();
        for (const auto& o : Objects()) {
            o->EnableReplay(restMovers);
        }
    }
}

void ReplayPlayer::StartSequence() {
    const Sequence& seq = sequences_.front();
    engine::Time::SetTimeScale(seq.timeScale);
    // A stretch from 2 to 1 walks backwards; one of zero length ends on its first Update.
    seqDirection_ = seq.fromTime < seq.toTime ? 1 : -1;
    playing_ = true;
    seqTimer_ = seq.fromTime;
}

void ReplayPlayer::Halt() {
    if (!playing_) {
        return;
    }
    sequences_.clear();
    playing_ = false;
    engine::Time::SetTimeScale(timeScaleBefore_);
    for (const auto& o : Objects()) {
        o->EnableReplay(false);
    }
}

void ReplayPlayer::StopSequence() {
    const bool wasPlaying = playing_;
    sequences_.clear();
    playing_ = false;
    for (const auto& o : Objects()) {
        o->EnableReplay(false);
    }
    // Whatever pace the match had before the replay (a paused or slowed match stays so); a kind
    // that played nothing leaves the pace alone.
    if (wasPlaying) {
        engine::Time::SetTimeScale(timeScaleBefore_);
    }
    EventManager::Instance().QueueEvent(GameEvents::GameStateCompleted());
}

void ReplayPlayer::Update() {
    if (playing_) {
        // Markers fire by position alone: also one the walk started beyond.
        for (std::size_t i = 0; i < markers_.size(); ++i) {
            if (!markers_[i].fired && markers_[i].time <= seqTimer_) {
                markers_[i].fired = true;
                // Handlers run inside TriggerEvent and may stop the replay or change the markers,
                // hence the copied type, the index loop and the Playing checks after it.
                const ReplayFrame type = markers_[i].type;
                EventManager::Instance().TriggerEvent(
                    GameEvents::InGameEvents::ReplayTriggerHitEvent(static_cast<int>(type)));
                if (!playing_) {
                    break;
                }
            }
        }
    }
    if (playing_) {
        // The delta is already scaled, so a time scale of 0 holds the walk still.
        seqTimer_ += engine::Time::deltaTime() * static_cast<float>(seqDirection_);
        const float to = sequences_.front().toTime;
        if (seqDirection_ > 0 ? seqTimer_ >= to : seqTimer_ <= to) {
            sequences_.erase(sequences_.begin());
            if (!sequences_.empty()) {
                StartSequence();
            } else {
                StopSequence();
            }
        }
    }
    if (recording_) {
        recordedLength_ += engine::Time::deltaTime();
    }
}

void ReplayPlayer::Draw(bool on) {
    if (on) {
        if (!playing_ || !pictured_) {
            return;
        }
        record_->Show(StepAt(seqTimer_));
        drawn_ = true;
    } else if (drawn_) {
        // Depends on drawn_ and not on playing_, so a shown pose is taken back even if the replay
        // ended in between.
        drawn_ = false;
        record_->Restore();
    }
}

}  // namespace Presentation::Replays
