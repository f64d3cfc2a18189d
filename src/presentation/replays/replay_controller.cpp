/*
 * Listens to match events on the bus and turns them into calls on one ReplayPlayer, which holds
 * the timeline. A delivery's run-up starts a recording, later events leave markers on it, and an
 * LBW event or the exit from GamePlay closes it. InitiateReplayEvent then chooses the stretch to
 * play. As Update walks that stretch, the player sends ReplayTriggerHitEvent back here, where the
 * marker and replayType together pick the time scale. The two Render callbacks capture the
 * controller, so Release has to run while it still exists.
 */
#include "presentation/replays/replay_controller.h"

#include <string>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_events.h"
#include "ball/records/cricket_ball.h"
#include "ball/records/player_action_events.h"
#include "cricketers/i_actor.h"
#include "engine/anim/animator.h"
#include "engine/anim/replay_record.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/render/window.h"
#include "foundation/bus/utils.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "presentation/replay_events.h"

namespace Presentation::Replays {

using GameConsts::InGameStateType;
namespace IGE = GameEvents::InGameEvents;

namespace {

// Means the run-up only together with the GamePlay main state, so OnSubState compares both
// numbers.
constexpr int kBowlerRunSubState = 4;
// Before the window draws and after it: the replayed pose lives only for the picture.
constexpr int kShowOrder = -100, kRestoreOrder = 100;

}  // namespace

void ReplayController::Initialize() {
    RegisterEvents();
    Hook();
    // Headless, no picture is drawn: the replay walks its timeline and poses nothing.
    player_.SetPictured(engine::render::windowMode() != engine::render::WindowMode::Headless);
}

// Halt is used here rather than StopSequence, which would also queue GameStateCompleted for a
// match that is being left.
void ReplayController::Release() {
    UnRegisterEvents();
    Unhook();
    // A match left in a replay gets its objects and normal speed back.
    player_.Halt();
}

void ReplayController::Hook() {
    // An id of -1 means not registered. Without this check a second Hook would add both callbacks
    // again and lose the first ids, leaving nothing to remove them by.
    if (showHook_ >= 0) {
        return;
    }
    showHook_ = engine::Application::AddFrameCallback(
        engine::FramePhase::Render, [this] { player_.Draw(true); }, kShowOrder);
    restoreHook_ = engine::Application::AddFrameCallback(
        engine::FramePhase::Render, [this] { player_.Draw(false); }, kRestoreOrder);
}

void ReplayController::Unhook() {
    for (int* id : {&showHook_, &restoreHook_}) {
        if (*id >= 0) {
            engine::Application::RemoveFrameCallback(*id);
            *id = -1;
        }
    }
}

void ReplayController::RegisterEvents() {
    using C = ReplayController;
    subscriptions_ =
        EventManager::Instance()
            .Subscribe<&C::OnPlayersLoaded, &C::OnBallLoaded, &C::OnInGameState, &C::OnSubState,
                       &C::OnBowlerRunStarted, &C::OnBowlerRunCompleted, &C::OnRelease, &C::OnBatHit,
                       &C::OnMiss, &C::OnWicket, &C::OnBoundary, &C::OnInnerCircle, &C::OnStumpsLine,
                       &C::OnThrow, &C::OnLbw, &C::OnInitiateReplay, &C::OnReplayTrigger,
                       &C::OnCameraSequenceEnded, &C::OnStandIns, &C::OnTimeScaleBefore, &C::OnSkip>(this);
}

void ReplayController::UnRegisterEvents() {
    subscriptions_.Reset();
}

void ReplayController::Update() {
    player_.Update();
    MoveStandIns();
}

void ReplayController::MoveStandIns() {
    if (!player_.Playing()) {
        return;
    }
    engine::Vector3 at;
    const double step = player_.StepAt(player_.Shown());
    if (ball_ != nullptr && ballStandIn_ != nullptr && ball_->WorldPositionAt(step, at)) {
        ballStandIn_->transform()->SetPosition(at);
    }
    if (bowler_ != nullptr && bowlerStandIn_ != nullptr && bowler_->WorldPositionAt(step, at)) {
        bowlerStandIn_->transform()->SetPosition(at);
    }
}

void ReplayController::OnPlayersLoaded(GameEvents::PlayersLoaded& e) {
    // The cricketers the match records (all but the umpire carry a recorder).
    for (IActor* actor : e.players) {
        if (actor == nullptr || actor->GetComponent<engine::ReplayRecord>() == nullptr) {
            continue;
        }
        Recording::PoseTrack& frames = player_.AddObject(actor->transform());
        // These components are what rests when a replay is played with restMovers; the animator
        // joins the actor only where there is one.
        std::vector<engine::Behaviour*> moving{actor};
        if (auto* animator = actor->GetComponent<engine::Animator>()) {
            moving.push_back(animator);
        }
        frames.SetComponents(std::move(moving));
        if (actor->gameObject()->name() == "Bowler") {
            // The record holds its tracks through unique_ptr, so this pointer stays good while
            // more objects are added.
            bowler_ = &frames;
        }
    }
}

// While the tracked ball's root exists, further announcements are ignored; a new ball is taken
// only once that root is null.
void ReplayController::OnBallLoaded(GameEvents::GameBallLoaded& e) {
    // The match ball only: the statistics' fake balls are announced the same way.
    if (e.ball != nullptr && (ball_ == nullptr || ball_->Root() == nullptr)) {
        AddBall(e.ball->transform(), e.ball);
    }
}

void ReplayController::AddBall(engine::Transform* ball, engine::Behaviour* moving) {
    ball_ = &player_.AddObject(ball);
    ball_->SetComponents({moving});
}

// Only an Enter changes currentState, so after an Exit it still names the state just left. Leaving
// GamePlay closes the timeline and also clears deliveryRecorded_, so the next run-up can start a
// recording even if no GamePlay Enter comes between.
void ReplayController::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.operation == GameConsts::StateOperation::Enter) {
        currentState = e.stateType;
        if (e.stateType == InGameStateType::GamePlay) {
            deliveryRecorded_ = false;
        }
    } else if (e.stateType == InGameStateType::GamePlay) {
        player_.StartRecording(false);
        deliveryRecorded_ = false;
    }
}

void ReplayController::RecordDelivery() {
    // The bowler's run and the flow's sub-state for it come in either order (the taps send him
    // in on the step the sub-state begins): starting again at the second would lose the run-up's
    // marker, and every replay that opens there would stand at its first shot.
    if (!deliveryRecorded_) {
        player_.StartRecording(true);
        deliveryRecorded_ = true;
    }
}

void ReplayController::OnSubState(GameEvents::FSMSubStateEvent& e) {
    if (e.mainState == static_cast<int>(InGameStateType::GamePlay) && e.subState == kBowlerRunSubState) {
        RecordDelivery();
        // The flag outlives the delivery that set it, because the replay is asked for later; it is
        // cleared only when the next run-up's sub-state begins.
        LbwReplay = false;
    }
}

void ReplayController::OnBowlerRunStarted(GameEvents::BowlerRunStartedEvent&) {
    // Must come before the marker: RecordFrame ignores marks while nothing is recorded, and a
    // start made afterwards would wipe the marker again.
    RecordDelivery();
    player_.RecordFrame(ReplayFrame::BowlerStart);
}

void ReplayController::OnBowlerRunCompleted(GameEvents::BowlerRunCompletedEvent&) {
    player_.RecordFrame(ReplayFrame::BowlerRunComplete);
}

void ReplayController::OnRelease(GameEvents::Ball::BallReleaseEvent&) {
    player_.RecordFrame(ReplayFrame::BallRelease);
}

void ReplayController::OnBatHit(GameEvents::BatHitEvent&) {
    player_.RecordFrame(ReplayFrame::BatHit);
}

void ReplayController::OnMiss(IGE::BatsmanMissedShotOnValidTimingEvent&) {
    player_.RecordFrame(ReplayFrame::BatMiss);
}

void ReplayController::OnWicket(IGE::WicketFallEvent& e) {
    // Other kinds of wicket leave no StumpHit marker.
    if (e.wicketType == GameConsts::WicketType::Bowled) {
        player_.RecordFrame(ReplayFrame::StumpHit);
    }
}

void ReplayController::OnBoundary(IGE::BallCrossedBoundary&) {
    player_.RecordFrame(ReplayFrame::BallCrossedBoundary);
}

void ReplayController::OnInnerCircle(GameEvents::BallCrossedInnerCircle&) {
    player_.RecordFrame(ReplayFrame::BallCrossedInnerCircle);
}

void ReplayController::OnStumpsLine(IGE::BallCrossedWicket&) {
    player_.RecordFrame(ReplayFrame::BallReachedStumpsLine);
}

void ReplayController::OnThrow(GameEvents::FieldingThrowEvent&) {
    player_.RecordFrame(ReplayFrame::FielderThrow);
}

void ReplayController::OnLbw(IGE::LbwEvent&) {
    // The recording ends at the pad.
    player_.StartRecording(false);
    // Makes OnInitiateReplay treat the next request as LBW whatever kind it names. Events that
    // still arrive for this delivery leave no markers, since recording is now off.
    LbwReplay = true;
}

void ReplayController::OnInitiateReplay(IGE::InitiateReplayEvent& e) {
    // The pad hit wins over the requested kind: a request for Four after an LbwEvent becomes LBW.
    replayType = LbwReplay ? ReplayKind::LBW : static_cast<ReplayKind>(e.replayType);
    // Closed before its length is read, so the timeline cannot grow past the end given to the
    // walk.
    player_.StartRecording(false);
    const float end = player_.RecordedLength();
    switch (replayType) {
        case ReplayKind::Four:
        case ReplayKind::Six:
        case ReplayKind::Bowled:
        case ReplayKind::Catch:
            player_.PlaySequence(player_.GetFrameTime(ReplayFrame::BowlerStart), end, 1);
            break;
        case ReplayKind::Runout:
        case ReplayKind::Stumping:
            // The walk starts at the stumping marker, and the player fires every unfired marker at
            // or behind its position. Without this call the earlier ones would all fire on the
            // first step and could change the time scale.
            player_.RemoveFramesTillMentioned(ReplayFrame::StumperStartedStumping);
            player_.PlaySequence(player_.GetFrameTime(ReplayFrame::StumperStartedStumping), end, 1);
            break;
        case ReplayKind::EdgeCatch:
            // With shouldSkipAtNoBall set, the stretch ends at the release, so the ball's flight
            // is not shown.
            player_.PlaySequence(player_.GetFrameTime(ReplayFrame::BowlerStart),
                                 e.shouldSkipAtNoBall ? player_.GetFrameTime(ReplayFrame::BallRelease) : end,
                                 1);
            break;
        case ReplayKind::LBW:
            // The review's own replay: the delivery up to the pad, ended by the replay camera's
            // sequence or the recording's end. The cricketers go on under it as they did while
            // the view ran on a timer: resting them shifted a later stroke by a step. A replay
            // state's LBW replay shows nothing.
            if (currentState == InGameStateType::LBWReplayGameState) {
                player_.PlaySequence(player_.GetFrameTime(ReplayFrame::BowlerStart), end, 1, false);
                break;
            }
            player_.StopSequence();
            return;
        case ReplayKind::DotBall:
        case ReplayKind::None:
            player_.StopSequence();
            return;
    }
    if (!player_.Playing()) {
        return;
    }
    // The camera films these while the replay plays; made once, they carry nothing of the match.
    if (ballStandIn_ == nullptr) {
        engine::GameObject* world = engine::GameObject::Find("World");
        engine::Transform* under = world != nullptr ? world->transform() : nullptr;
        ballStandIn_ = engine::GameObject::Create("ReplayBallStandIn", under);
        bowlerStandIn_ = engine::GameObject::Create("ReplayBowlerStandIn", under);
    }
    // Placed at once, because OnStandIns can hand them out before the next Update.
    MoveStandIns();
}

void ReplayController::OnReplayTrigger(IGE::ReplayTriggerHitEvent& e) {
    const auto marker = static_cast<ReplayFrame>(e.frameType);
    // A negative scale means the marker has no effect for this kind, and the pace already in force
    // stays. For a Four, the walk starts at 1, drops to 0.5 at BowlerRunComplete and returns to 1
    // at BallRelease, so half a second recorded between those two takes one second to watch.
    float scale = -1;
    switch (replayType) {
        case ReplayKind::Four:
        case ReplayKind::Six:
            scale = marker == ReplayFrame::BowlerRunComplete ? 0.5f
                    : marker == ReplayFrame::BallRelease     ? 1.0f
                                                             : -1;
            break;
        case ReplayKind::Catch:
            if (marker == ReplayFrame::BowlerStart || marker == ReplayFrame::BallCrossedInnerCircle) {
                scale = 1;
            } else if (marker == ReplayFrame::SpecialCatch) {
                scale = 0.3f;
            }
            break;
        case ReplayKind::Runout:
            scale = marker == ReplayFrame::BatHit ? 0.5f : marker == ReplayFrame::KeeperHitStumps ? 0.1f : -1;
            break;
        case ReplayKind::EdgeCatch:
            // The slowest pace used here is 0.07: a tenth of a second of recording after BatMiss
            // takes about 1.4 seconds to show.
            scale = marker == ReplayFrame::BowlerRunComplete ? 0.2f
                    : marker == ReplayFrame::BatMiss         ? 0.07f
                                                             : -1;
            break;
        case ReplayKind::Stumping:
            scale = marker == ReplayFrame::BallRelease       ? 0.5f
                    : marker == ReplayFrame::KeeperHitStumps ? 0.1f
                                                             : -1;
            break;
        case ReplayKind::DotBall:
        case ReplayKind::Bowled:
        case ReplayKind::LBW:
        case ReplayKind::None:
            break;
    }
    if (scale > 0) {
        engine::Time::SetTimeScale(scale);
    }
}

void ReplayController::OnCameraSequenceEnded(IGE::ReplayCameraSequenceEnded&) {
    // Other kinds play on to the end of their stretch when the camera finishes. The Playing check
    // keeps a late event from queuing a second completion after the replay has already ended.
    if (replayType == ReplayKind::LBW && player_.Playing()) {
        engine::Debug::LogDebug("LbwOver");
        player_.StopSequence();
    }
}

// Outside a replay the callback is not called at all, so the asker must be ready for no answer.
// During one, it gets null for a ball or bowler that was never tracked.
void ReplayController::OnStandIns(IGE::GetReplayStandInsEvent& e) {
    if (e.callback && player_.Playing() && ballStandIn_ != nullptr) {
        e.callback(ball_ != nullptr ? ballStandIn_->transform() : nullptr,
                   bowler_ != nullptr ? bowlerStandIn_->transform() : nullptr);
    }
}

void ReplayController::OnTimeScaleBefore(IGE::GetReplayTimeScaleBeforeEvent& e) {
    // Answered only during a replay, since the stored value belongs to the replay now playing.
    if (e.callback && player_.Playing()) {
        e.callback(player_.TimeScaleBefore());
    }
}

void ReplayController::OnSkip(GameEvents::SkipCutsceneEvent&) {
    // Only a replay under way ends: one already over has asked the match flow to complete its
    // state, and a second request would complete the state after it.
    if (!player_.Playing()) {
        return;
    }
    // These three kinds can be skipped in whatever state they play; the others only while
    // currentState is Replay. A Runout shown in LBWReplayGameState therefore ends on a skip, while
    // the LBW view in that same state plays on.
    const bool endsOnOscillation = replayType == ReplayKind::Runout || replayType == ReplayKind::EdgeCatch ||
                                   replayType == ReplayKind::Stumping;
    if (endsOnOscillation || currentState == InGameStateType::Replay) {
        engine::Debug::LogDebug("REPLAY FINISH CALLED");
        player_.StopSequence();
    }
}

}  // namespace Presentation::Replays
