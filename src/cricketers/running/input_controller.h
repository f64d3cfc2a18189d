#pragma once

#include "cricketers/running/run_judgement.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/core/delivery_events.h"
#include "match/scoring/session_events.h"

namespace GameEvents {
class InGameStateEvent;
class MarkerPlacementEvent;
class FieldingStartedEvent;
namespace Ball {
class BallCompleted;
}
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class BallCrossedBoundary;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace Running {

// Runs the batsmen (the computer's, both sides online, and the user's while his controls have
// no run button): once the fielders are chosen, the time until the fielder's pick-up and
// throw reach the stumps becomes a number of runs, started one after the other half a second
// after each is completed; a misfield gives them one more.
class InputController : public IController {
public:
    static constexpr float kRunGapSeconds = 0.5f;

    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    // The one of the match scene, while it stands.
    static InputController* Current() { return current; }
    // Runs still to start for this ball, or one about to start.
    bool RunPending() const { return raiseAutoRun || runsToBeTaken > 0; }
    // One fixed step of the pending run's timer.
    void Step(float deltaTime);
    // The next run is called: it starts after the gap, or later when a Test's call is answered
    // late.
    void CallRun();

    bool isAIEnabled = false;
    float autoRunTimer = 0;
    // Seconds the pending run's call is answered late.
    float callDelay = 0;
    bool raiseAutoRun = false;
    int runsToBeTaken = 0;
    bool enableAutoRun = false;
    bool iSrunning = false;
    bool gameplayStarted = false;

    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnFieldingStarted(GameEvents::FieldingStartedEvent& e);
    void OnRunComplete(GameEvents::InGameEvents::BatsmanRunCompleteEvent& e);
    void OnBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e);
    void OnMiniGame(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e);
    void OnMarker(GameEvents::MarkerPlacementEvent& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnPads(GameEvents::InGameEvents::BatsmanHitOnPadsEvent& e);
    void OnBody(GameEvents::InGameEvents::BatsmanHurtEvent& e);

    RunJudgement judgement;
    // A run has been started and not yet completed.
    bool runUnderway = false;
    // The person called a run of this ball himself: the judgement calls none.
    bool personCalls = false;
    // The fielders are after this ball (its runs are judged), for this long.
    bool fieldingThisBall = false;
    float fieldingSeconds = 0;
    // The runs judged for this ball, and the batsmen's misreading of it.
    int plannedRuns = 0;
    float misread = 0;
    bool testMatch = false;
    // Off the striker's pads with no stroke offered: no leg bye can be scored, so none is run
    // (a ball that goes on to strike his body, as he tries to avoid it, may be run again).
    bool noLegByes = false;

private:
    GameEvents::InGameEvents::BatsmanStartRunEvent batsmanStartRunEvent;
    int fixedStep = 0;

    inline static InputController* current = nullptr;
    EventManager::Subscriptions subscriptions;
};

}  // namespace Running
