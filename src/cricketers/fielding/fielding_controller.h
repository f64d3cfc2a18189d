#pragma once

#include <optional>

#include "ball/records/cricket_ball.h"
#include "cricketers/fielding/catch_selection.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/scoring/session_events.h"

namespace GameEvents {
class BallCollisionEvent;
class BallPredictionDoneEvent;
class BatHitEvent;
namespace InGameEvents {
class OnTeamSessionStartedEvent;
}
}  // namespace GameEvents

namespace Fielding {

// Makes the keeper and the nine fielders of every match with their fielding actions (once, at
// start-up, before any match spawns its actors).
void InstallFieldingActors();

// The path point nearest (in the ground plane) to the point 0.15 in front of an actor, skipping
// ignorable points; none without a usable path.
std::optional<CricketBall::PredictionPoint> FindPredictedPoint(
    const engine::Vector3& actorPosition, const engine::Vector3& actorForward,
    const std::vector<CricketBall::PredictionPoint>& path, int maxIndex);

// The match's fielding controller: loads both catch grids through the content request, keeps the
// catch selection for the match (its counter of droppable chances lives as long as the match),
// at every release prepares the keeper's take from the predicted path, and has the keeper abandon
// it when the delivery is struck or meets a batsman or the stumps first.
class FieldingController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    CatchSelection& Selection() { return selection; }

private:
    void OnPrediction(GameEvents::BallPredictionDoneEvent& e);
    void OnSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void StopKeeperAction();

    CatchSelection selection;
    std::shared_ptr<const CatchGrid> fielders;
    std::shared_ptr<const CatchGrid> keeper;
    bool isUserBatting = false;
    EventManager::Subscriptions subscriptions;
};

}  // namespace Fielding
