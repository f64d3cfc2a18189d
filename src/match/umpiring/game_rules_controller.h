/*
 * Joins the event bus to the rules of one scene by way of private handlers, one for each kind of
 * event. The match's events drive the flow: a ball enters play, is released, meets bat, pad or
 * stumps, is fielded and then completed, and a review may still change its result afterwards.
 * Nothing reaches the rules until their template has loaded, so events that arrive earlier are
 * ignored. Match data and game settings feed in the players, the batting hand and the playing
 * conditions between balls.
 */
#pragma once

#include <memory>
#include <set>

#include "engine/core/callback_scope.h"
#include "engine/core/ref.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/scoring/session_events.h"
#include "match/umpiring/game_rules.h"
#include "match/umpiring/umpiring_events.h"

namespace Content {
class PrefabAsset;
}

namespace GameEvents {
// The handlers take these events by reference, so the names alone are enough here. A body written
// in this header that reads an event's fields would need the full type included.
class BallCollisionEvent;
class BallPredictionDoneEvent;
class BatHitEvent;
class BatsmanTransformEvent;
class FieldingDoneEvent;
class FieldingThrowEvent;
class GameBallLoaded;
class GamePlayStateEnter;
class InGameSettingsEvent;
class InGameStateEvent;
class MarkerPlacementEvent;
class PlayerGrabBallEvent;
class StumpIntializedEvent;
namespace Ball {
class BallCompleted;
class BallReleaseEvent;
class GetLatestBallDataEvent;
}  // namespace Ball
namespace InGameEvents {
class AiCatchTrigger;
class AiNoBallExEvent;
class AssistCatchEvent;
class AssistCatchTrigger;
class BatsmanMissedShotOnValidTimingEvent;
class BatsmanRunCompleteEvent;
class BatsmanStartRunEvent;
class CancelRunEvent;
class CheckForRunOutEvent;
class CheckForStumpingEvent;
class FieldersAppealedEvent;
class ForceEndBallWithDelayEvent;
class ForceOutEvent;
class GetCurrentAvailableReviewsEvent;
class GetDRSTeamRoleEvent;
class GetEdgeOutFactorsEvent;
class GetGroundDataEvent;
class GetLBWFactorsEvent;
class GetOriginalWicketTypeEvent;
class GetRunOutFactorsEvent;
class GetStumpingFactorsEvent;
class KeeperActionsDone;
class LbwChanceEvent;
class LbwEvent;
class MatchDataAfterBallCompleteEvent;
class MiniCatchTutorialEvent;
class OnTeamSessionStartedEvent;
class OverCompletedEvent;
class ReduceReviewCount;
class SendUserDRSDecisionEvent;
class SetWicketStatusAfterReviewEvent;
namespace MiniCatch {
class MiniCatchGameCompletedEvent;
}
}  // namespace InGameEvents
}  // namespace GameEvents

namespace GameLogic {
class MatchData;
}

namespace ControlLayer {

// The scene controller that owns the rules component and is its only caller: it loads the
// rules' template, turns the match's events into calls on the rules or into answers, and raises
// the run-scored, free-hit, five-wicket and second-run-cancel announcements.
class GameRulesController : public IController {
public:
    // Leaves gameRules() null; the rules exist once OnRulesTemplateLoaded has run.
    void Initialize() override;
    // Empty because the controller acts on events and polls nothing per frame.
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    float getBallSpeed() const { return currentSpeedParameter; }
    // Null before the template has loaded, so check it. The pointer is borrowed: gameRules_ keeps
    // the ownership.
    GameRules* gameRules() const { return gameRules_.Get(); }

    // Makes the rules from the template's content (its "groundData" object, when present).
    void OnRulesTemplateLoaded(std::shared_ptr<Content::PrefabAsset> prefab);

private:
    void OnGamePlayStateEnter(GameEvents::GamePlayStateEnter& e);
    void OnPlayerGrabBall(GameEvents::PlayerGrabBallEvent& e);
    // New match data must not rewrite a ball already bowled: a review decided after the next
    // bowler is on still reports the bowler and striker of the reviewed ball.
    void OnMatchDataAfterBallComplete(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    // A resumed innings keeps the reviews left, for example 1 batting and 0 bowling, and still
    // takes the striker's hand from its match data. A fresh innings puts both sides back to 2.
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    // Ends a ball left in play, including one where an lbw appeal was turned down.
    void OnFieldingDone(GameEvents::FieldingDoneEvent& e);
    void OnFieldingThrow(GameEvents::FieldingThrowEvent& e) { (void)e; }
    void OnGameBallLoaded(GameEvents::GameBallLoaded& e);
    // A boundary collision report decides no boundary by itself; the rules detect the crossing of
    // the rope, so the report that follows cannot count it twice.
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnStumpInitialized(GameEvents::StumpIntializedEvent& e);
    void OnBallPredictionDone(GameEvents::BallPredictionDoneEvent& e);
    void OnBatsmanTransform(GameEvents::BatsmanTransformEvent& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnBatsmanRunComplete(GameEvents::InGameEvents::BatsmanRunCompleteEvent& e);
    void OnInGameSettings(GameEvents::InGameSettingsEvent& e);
    void OnGetLatestBallData(GameEvents::Ball::GetLatestBallDataEvent& e);
    void OnGetLBWFactors(GameEvents::InGameEvents::GetLBWFactorsEvent& e);
    void OnGetEdgeOutFactors(GameEvents::InGameEvents::GetEdgeOutFactorsEvent& e);
    void OnGetRunOutFactors(GameEvents::InGameEvents::GetRunOutFactorsEvent& e);
    void OnGetStumpingFactors(GameEvents::InGameEvents::GetStumpingFactorsEvent& e);
    // Ignored until a run has started, and then just the first check of a ball counts: a later one
    // cannot overturn a not out.
    void OnCheckForRunOut(GameEvents::InGameEvents::CheckForRunOutEvent& e);
    void OnCheckForStumping(GameEvents::InGameEvents::CheckForStumpingEvent& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnGetGroundData(GameEvents::InGameEvents::GetGroundDataEvent& e);
    // Ends nothing if the ball was already completed, even by another sender of the completion
    // event.
    void OnKeeperActionsDone(GameEvents::InGameEvents::KeeperActionsDone& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnFieldersAppealed(GameEvents::InGameEvents::FieldersAppealedEvent& e);
    void OnSetWicketStatusAfterReview(GameEvents::InGameEvents::SetWicketStatusAfterReviewEvent& e);
    void OnGetDRSTeamRole(GameEvents::InGameEvents::GetDRSTeamRoleEvent& e);
    void OnGetCurrentAvailableReviews(GameEvents::InGameEvents::GetCurrentAvailableReviewsEvent& e);
    // Cancelling the second run keeps the first: one completed run still scores 1.
    void OnCancelRun(GameEvents::InGameEvents::CancelRunEvent& e);
    void OnBatsmanMissedShotOnValidTiming(GameEvents::InGameEvents::BatsmanMissedShotOnValidTimingEvent& e);
    void OnGetOriginalWicketType(GameEvents::InGameEvents::GetOriginalWicketTypeEvent& e);
    void OnMiniCatchGameCompleted(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e);
    void OnAssistCatchTrigger(GameEvents::InGameEvents::AssistCatchTrigger& e);
    void OnBatsmanStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e);
    // Declining a review still sends out a status update, with the ball's wicket unchanged.
    void OnSendUserDRSDecision(GameEvents::InGameEvents::SendUserDRSDecisionEvent& e);
    // Has no effect before the release, so a late request from the previous ball cannot end the
    // next delivery. After the release, a delay of 0.5 completes the ball about half a second
    // later.
    void OnForceEndBallWithDelay(GameEvents::InGameEvents::ForceEndBallWithDelayEvent& e);
    // May arrive after the pad collision has already decided the lbw; it then makes no second
    // decision.
    void OnLbw(GameEvents::InGameEvents::LbwEvent& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    // A request works once and stays spent, across balls too, until an event carrying false
    // withdraws it; the next true then gives a no-ball again.
    void OnAiNoBall(GameEvents::InGameEvents::AiNoBallExEvent& e);
    // A replay's out gives the lbw only where the Laws allow it. Say a turned-down lbw was
    // followed by a leg bye and a run out: reversed, the striker is out lbw and the leg bye goes;
    // otherwise the run out and the leg bye stand and the bowling side loses a review.
    void OnForceOut(GameEvents::InGameEvents::ForceOutEvent& e);
    void OnAssistCatch(GameEvents::InGameEvents::AssistCatchEvent& e);
    void OnAiCatchTrigger(GameEvents::InGameEvents::AiCatchTrigger& e);
    void OnMiniCatchTutorial(GameEvents::InGameEvents::MiniCatchTutorialEvent& e);
    void OnLbwChance(GameEvents::InGameEvents::LbwChanceEvent& e);
    void OnReduceReviewCount(GameEvents::InGameEvents::ReduceReviewCount& e) { (void)e; }

    // The batsmen, bowler and batting hand of the latest match data.
    void ApplyMatchData(const GameLogic::MatchData& matchData);
    // Free hits and the short-pitched allowance of the match's format, from the game settings.
    void ApplyPlayingConditions();

    engine::Ref<GameRules> gameRules_;
    bool isInGamePlayState = false;
    bool isUserBatting = false;
    bool RunStarted = false;
    bool LockDecision = false;
    bool NoBallTrigger = false;
    int lbwchancetype = 0;
    float currentSpeedParameter = 0;
    // Bowlers already cheered for five wickets this innings: the cue sounds once.
    std::set<int> fiveWicketBowlers;
    // An innings has started in this scene: a resumed run of it keeps its reviews.
    bool inningsUnderWay = false;
    engine::CallbackScope callbacks;
    // Declared last, so it is destroyed first, before the callbacks, flags and rules that the
    // handlers use. Keep it below them.
    EventManager::Subscriptions subscriptions;
};

}  // namespace ControlLayer
