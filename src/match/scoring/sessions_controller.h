#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/scoring/session_events.h"
#include "match/scoring/session_manager.h"
#include "match/scoring/statistics_records.h"

namespace GameEvents {
class GamePlayStateEnter;
namespace UI::InGame {
class BatsmanSelectionScreenEvent;
class BowlerSelectionScreenEvent;
class SessionCompletedScreenEvent;
}  // namespace UI::InGame
namespace Ball {
class BallCompleted;
class GetOverEconomyDataEvent;
class GetAllBallsDataInPreviousOver;
class GetLastCelebratedBatsmanBallDataEvent;
class GetBattingTeamAllBatsmanBallDataEvent;
class GetLastWagonWhellBatsmanBallDataEvent;
class ReviveBallDataEvent;
}  // namespace Ball
namespace InGameEvents {
class SetBattingTeam;
class StartNextSessionInSessionManager;
class SetBatsmanAndRunnerIDsEvent;
class SetBowlerIDEvent;
class SessionControllerReset;
class SessionManagerForceEndSession;
class SetUpTestMatch4thInnings;
class ReviewStatusUpdatedEvent;
class ForceOutEvent;
class AssistCatchTrigger;
class MarkerPositionEvent;
class SaveSessionManagerGameState;
class LoadSavedGameState;
class GetPartnershipGraphDataEvent;
class GetLastBatsmanGotOutInfoEvent;
class GetLastBatsmanEnteredToCreaseInfoEvent;
class GetTeamSessionsEvent;
class GetCurrentOverBallDataEvent;
class RainInterruptSkipEvent;
class ScoreHeldDeliveryEvent;
class IsHeldDeliveryScoredEvent;
class GetSessionManagerEvent;
class MatchDataAfterBallCompleteEvent;
namespace AutoSession {
class ProcessAutoSession;
class GetFakeBallDataEvent;
}  // namespace AutoSession
}  // namespace InGameEvents
}  // namespace GameEvents

namespace ControlLayer {

// The only front of the session manager: makes a manager for every (re)started match, ticks it,
// turns events into calls on it, and raises the snapshot, innings-end and match-end events.
class SessionsController : public IController {
public:
    SessionsController();
    ~SessionsController() override;

    void Initialize() override { RegisterEvents(); }
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    GameLogic::SessionManager* Manager() const { return sessionManager.get(); }

    // The ball-data state's hand-off (ScoreHeldDeliveryEvent): the delivery is scored at this
    // controller's next tick.
    void ScoreHeldDeliveryNextTick() { scoreDue = true; }
    // Scores the held delivery now, then raises the snapshot and the innings and match ends.
    void ScoreHeldDelivery();
    // The held delivery has been scored (a revive then replaces a scored one).
    bool HeldDeliveryScored() const {
        return !scoreDue && sessionManager != nullptr && sessionManager->IsDeliveryScored();
    }

    std::unique_ptr<GameLogic::SessionManager> sessionManager;
    bool LockDecision = false;
    std::shared_ptr<GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent> matchDataEvent;
    bool ForcingNotOut = false;
    bool isUserTeamBatting = false;
    std::vector<std::shared_ptr<const GameLogic::BatsmanInfo>> allBatsmenInfoVariable;
    int Teamruns123 = 0;
    int TeamFours = 0;
    int TeamSixes = 0;
    int TeamDotsBowled = 0;
    int TeamWicketsTaken = 0;
    int TeamHatricksTaken = 0;
    int TeamMaidenOvers = 0;
    bool TeamWonOrTied = false;
    bool UserTeamWonOrTie = false;
    int TeamScore = 0;
    int TeamRunouts = 0;

private:
    void OnSetBattingTeam(GameEvents::InGameEvents::SetBattingTeam& e);
    void OnStartNextSession(GameEvents::InGameEvents::StartNextSessionInSessionManager& e);
    void OnSetBatsmanAndRunnerIDs(GameEvents::InGameEvents::SetBatsmanAndRunnerIDsEvent& e);
    void OnSetBowlerID(GameEvents::InGameEvents::SetBowlerIDEvent& e);
    void OnProcessAutoSession(GameEvents::InGameEvents::AutoSession::ProcessAutoSession& e);
    void OnGetFakeBallData(GameEvents::InGameEvents::AutoSession::GetFakeBallDataEvent& e);
    void OnSessionControllerReset(GameEvents::InGameEvents::SessionControllerReset& e);
    void OnForceEndSession(GameEvents::InGameEvents::SessionManagerForceEndSession& e);
    void OnSetUpTestMatch4thInnings(GameEvents::InGameEvents::SetUpTestMatch4thInnings& e);
    void OnReviewStatusUpdated(GameEvents::InGameEvents::ReviewStatusUpdatedEvent& e);
    void OnForceOut(GameEvents::InGameEvents::ForceOutEvent& e);
    void OnAssistCatchTrigger(GameEvents::InGameEvents::AssistCatchTrigger& e);
    void OnMarkerPosition(GameEvents::InGameEvents::MarkerPositionEvent& e);
    void OnSaveGameState(GameEvents::InGameEvents::SaveSessionManagerGameState& e);
    void OnLoadSavedGameState(GameEvents::InGameEvents::LoadSavedGameState& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnReviveBallData(GameEvents::Ball::ReviveBallDataEvent& e);
    void OnGetOverEconomyData(GameEvents::Ball::GetOverEconomyDataEvent& e);
    void OnGetAllBallsDataInPreviousOver(GameEvents::Ball::GetAllBallsDataInPreviousOver& e);
    void OnGetLastCelebratedBatsmanBallData(GameEvents::Ball::GetLastCelebratedBatsmanBallDataEvent& e);
    void OnGetBattingTeamAllBatsmanBallData(GameEvents::Ball::GetBattingTeamAllBatsmanBallDataEvent& e);
    void OnGetPartnershipGraphData(GameEvents::InGameEvents::GetPartnershipGraphDataEvent& e);
    void OnGetLastBatsmanGotOutInfo(GameEvents::InGameEvents::GetLastBatsmanGotOutInfoEvent& e);
    void OnGetLastBatsmanEnteredToCreaseInfo(
        GameEvents::InGameEvents::GetLastBatsmanEnteredToCreaseInfoEvent& e);
    void OnBatsmanSelectionScreen(GameEvents::UI::InGame::BatsmanSelectionScreenEvent& e);
    void OnBowlerSelectionScreen(GameEvents::UI::InGame::BowlerSelectionScreenEvent& e);
    void OnSessionCompletedScreen(GameEvents::UI::InGame::SessionCompletedScreenEvent& e);
    void OnGamePlayStateEnter(GameEvents::GamePlayStateEnter& e);
    void OnGetWagonWheelBatsmanBallData(GameEvents::Ball::GetLastWagonWhellBatsmanBallDataEvent& e);
    void OnGetTeamSessions(GameEvents::InGameEvents::GetTeamSessionsEvent& e);
    void OnGetCurrentOverBallData(GameEvents::InGameEvents::GetCurrentOverBallDataEvent& e);
    void OnRainInterruptSkip(GameEvents::InGameEvents::RainInterruptSkipEvent& e);
    void OnScoreHeldDelivery(GameEvents::InGameEvents::ScoreHeldDeliveryEvent& e);
    void OnIsHeldDeliveryScored(GameEvents::InGameEvents::IsHeldDeliveryScoredEvent& e);
    void OnGetSessionManager(GameEvents::InGameEvents::GetSessionManagerEvent& e);

    EventManager::Subscriptions SubscribeAll();
    void RaiseSnapshot(bool deliveryScored = false);
    // The snapshot and the innings and match ends after a delivery was scored.
    void AfterDeliveryScored();
    void RaiseInningsStart();
    void RaiseInningsEnd();
    void RaiseMatchEnd();
    void CoinRewards(bool isTie, bool isUserWon);
    // The coins the game over of the mode offers with its claim.
    static int GameOverClaim();
    // The identity of the match that ended last.
    std::string completedMatchId;
    int completedMatchSerial = 0;
    // The mode's key of the running match's save, cleared with the result.
    std::string runningMatchKey;

    // The ball-data state has handed the held delivery over.
    bool scoreDue = false;
    // The delivery's review has given its decision (or it had none to give).
    bool reviewDecided = false;
    // The innings' end waits for the last ball's decision on review.
    bool endAwaitsReview = false;
    // An innings has ended since the scoring was reset (from a save or afresh).
    bool inningsEndedSinceReset = false;
    // Whether the innings and the match have ended, once the delivery's decision stands.
    void CheckEnds();
    EventManager::Subscriptions subscriptions;
    EventManager::Subscription playStateSubscription;
};

}  // namespace ControlLayer
