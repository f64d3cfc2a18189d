#pragma once

#include <memory>

#include "cricketers/fielding/catch_grid.h"
#include "cricketers/fielding/catch_selection.h"
#include "cricketers/fielding/catch_take.h"
#include "cricketers/running/batsmen_running.h"
#include "cricketers/running/fielder_choice.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/core/delivery_events.h"
#include "match/scoring/session_events.h"

namespace GameEvents {
class BallPredictionDoneEvent;
class MarkerPlacementEvent;
class EdgeCatchEvent;
class BatsmanActionEvent;
class InGameStateEvent;
namespace Ball {
class BallCompleted;
}
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class AiNoBallExEvent;
class AssistCatchEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace Running {

// Hands every prediction after a bat hit, a collision, a keeper's miss, a fumble or a relay to
// the fielder choice, over the fielding side the player manager holds. The player manager sits
// below the fielding actions, so its fielding half is this controller, one library up.
class FielderChoiceController : public IController {
public:
    void Initialize() override;
    // The end of the fielding: the chosen fielder and the one at the stumps are done.
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    FielderChoice& Choice() { return choice; }
    BatsmenRunning& Running() { return running; }

private:
    void OnPrediction(GameEvents::BallPredictionDoneEvent& e);
    void OnMarker(GameEvents::MarkerPlacementEvent& e);
    void OnEdge(GameEvents::EdgeCatchEvent& e);
    void OnStroke(GameEvents::BatsmanActionEvent& e);
    void OnSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnAiNoBall(GameEvents::InGameEvents::AiNoBallExEvent& e);
    void OnAssistCatch(GameEvents::InGameEvents::AssistCatchEvent& e);
    void OnFielderStoppedForcely();
    // The fielding side and the ground, read from the player manager and the rules when first needed.
    bool Ready();
    void IgnoreKeeperCatch();

    FielderChoice choice;
    BatsmenRunning running;
    int fixedStep = 0;
    Fielding::CatchSelection selection;
    std::shared_ptr<const CatchGrid> fielders;
    std::shared_ptr<const CatchGrid> keeper;
    // Read for the catching reactions the choice allows.
    Fielding::CatchTake catchTake;
    static constexpr float kChaseLimitSeconds = 12;
    float chaseSeconds = 0;
    bool haveGround = false;
    GameEvents::FieldingDoneEvent fieldingDone;
    // The end of this ball's fielding has been raised (until the next ball's marker).
    bool ballFielded = false;
    // This ball has been bowled (from its release to the next ball's marker): a ball not yet
    // bowled is dead, and nobody chases it.
    bool ballBowled = false;
    EventManager::Subscriptions subscriptions;
};

}  // namespace Running
