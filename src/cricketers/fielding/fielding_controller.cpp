/*
 * Readies the wicketkeeper's take for a bowled ball and calls it off when something else meets the
 * ball first. A prediction event supplies the path, the selection picks a take from it, and the
 * keeper actor receives where to stand, when and where the ball arrives, and which catch to play.
 * Bat hits and some collisions lead to StopKeeperAction instead. The selection depends on two
 * grids that Initialize requests, and the batting flag must already have been set by the session
 * event when a prediction arrives. The keeper is looked up by name at each event, so no actor
 * pointer is held between them.
 */
#include "cricketers/fielding/fielding_controller.h"

#include <limits>
#include <memory>
#include <string>

#include "ball/records/ball_physics_events.h"
#include "ball/records/physics_utils.h"
#include "cricketers/fielding/fielding_actions.h"
#include "cricketers/match_actors.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "foundation/content/globals.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/scoring/session_events.h"

namespace Fielding {

namespace {

constexpr float kReach = 0.15f;

}  // namespace

void InstallFieldingActors() {
    engine::RegisterStateMachineBehaviour<FieldingBehaviour>("FielderBehaviour");
    MatchActors::SetFieldingActorMaker([](engine::GameObject* go, GameConsts::CricketerType type) -> IActor* {
        if (type == GameConsts::CricketerType::Keeper) {
            return go->AddComponent<FieldingKeeper>();
        }
        if (type == GameConsts::CricketerType::Bowler) {
            return go->AddComponent<FieldingBowler>();
        }
        // Whatever is neither keeper nor bowler ends here, so a new cricketer type becomes a plain
        // fielder until it gets its own branch.
        return go->AddComponent<FieldingFielder>();
    });
}

std::optional<CricketBall::PredictionPoint> FindPredictedPoint(
    const engine::Vector3& actorPosition, const engine::Vector3& actorForward,
    const std::vector<CricketBall::PredictionPoint>& path, int maxIndex) {
    // maxIndex is an exclusive bound, so a path of 4 points with maxIndex 5 is refused whole
    // instead of being read past its end.
    if (maxIndex <= 0 || static_cast<int>(path.size()) < maxIndex) {
        return std::nullopt;
    }
    const engine::Vector3 reach = actorPosition + actorForward * kReach;
    std::optional<CricketBall::PredictionPoint> best;
    // Starting at infinity lets the first usable point win, and the strict comparison below keeps
    // the earlier of two equally near points. If all are ignorable, best stays empty.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < maxIndex; ++i) {
        if (path[i].canIgnore) {
            continue;
        }
        const float d = PhysicsUtils::SquareDistanceInXZPlane(path[i].position, reach);
        if (d < bestDistance) {
            bestDistance = d;
            best = path[i];
        }
    }
    return best;
}

void FieldingController::Initialize() {
    RegisterEvents();
    // The two loads may finish in either order, so each callback hands over both pointers, and the
    // first to finish may pass the other one still null. Both capture this, so the controller has
    // to outlive the loads.
    LoadCatchGrid(kCatchGridPath, [this](std::shared_ptr<const CatchGrid> grid) {
        fielders = std::move(grid);
        selection.SetGrids(fielders, keeper);
    });
    LoadCatchGrid(kKeeperGridPath, [this](std::shared_ptr<const CatchGrid> grid) {
        keeper = std::move(grid);
        selection.SetGrids(fielders, keeper);
    });
}

void FieldingController::Release() {
    UnRegisterEvents();
}

void FieldingController::RegisterEvents() {
    // A handler receives its event only if it is listed here, and the stored handle is what
    // UnRegisterEvents resets.
    subscriptions = EventManager::Instance()
                        .Subscribe<&FieldingController::OnPrediction, &FieldingController::OnSessionStarted,
                                   &FieldingController::OnBatHit, &FieldingController::OnBallCollision>(this);
}

void FieldingController::UnRegisterEvents() {
    subscriptions.Reset();
}

void FieldingController::OnSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    isUserBatting = e.isUserTeamBatting;
}

void FieldingController::OnBatHit(GameEvents::BatHitEvent&) {
    StopKeeperAction();
}

void FieldingController::OnBallCollision(GameEvents::BallCollisionEvent& e) {
    using GameConsts::BallState;
    // Other ball states, such as a bounce, leave the prepared take standing.
    if (e.ballState == BallState::PlayerCollision || e.ballState == BallState::StumpCollision ||
        e.ballState == BallState::PlayerBottomCollision) {
        StopKeeperAction();
    }
}

// The delivery is no longer his to end: whoever fields it, or the rules, end it.
void FieldingController::StopKeeperAction() {
    engine::GameObject* go = engine::GameObject::Find("Keeper");
    auto* keeperActor = go != nullptr ? go->GetComponent<FieldingKeeper>() : nullptr;
    if (keeperActor == nullptr) {
        return;
    }
    // Only a take still to come: a keeper already sent after the ball keeps running.
    const auto state = keeperActor->State();
    if (state == GameConsts::FielderActionType::KeeperReady ||
        state == GameConsts::FielderActionType::KeeperCatch) {
        keeperActor->CancelCatchAction();
    }
}

void FieldingController::OnPrediction(GameEvents::BallPredictionDoneEvent& e) {
    if (e.ballState != GameConsts::BallState::Bowling) {
        return;
    }
    engine::GameObject* go = engine::GameObject::Find("Keeper");
    auto* keeperActor = go != nullptr ? go->GetComponent<FieldingKeeper>() : nullptr;
    if (keeperActor == nullptr) {
        return;
    }
    engine::Transform* t = keeperActor->transform();
    // Only the presence of a point counts here: its position goes unused, because the selection
    // chooses the take from the whole path.
    std::optional<CricketBall::PredictionPoint> point =
        FindPredictedPoint(t->position(), t->forward(), e.pathInfo, e.maxIndex);
    if (!point) {
        return;
    }
    engine::Vector3 scale = t->lossyScale();
    // The comparison is with exactly one on all axes; any other scale is used as it is.
    if (scale == engine::Vector3::one) {
        // A rig not yet scaled to the players' size stands for one at the players' scale.
        const float players = Globals::Instance() != nullptr ? Globals::Instance()->playerScale : 1.f;
        scale = {players, players, players};
    }
    const std::optional<KeeperChoice> take = selection.CalculateNearestKeeperCatchNew(
        t->position(), e.pathInfo.data(), static_cast<int>(e.pathInfo.size()), e.maxIndex, scale);
    if (!take) {
        return;
    }
    const float g = 0;
    // The same scale goes to the selection and to the offset, so the stand fits the size the take
    // was chosen for. With a scale of 2, an offset of 0.3 becomes 0.6.
    const engine::Vector3 offset = engine::Vector3::Scale(take->info.offset, scale);
    const engine::Vector3 stand = FindKeeperPosition(take->point.position, offset, g);
    // Time and position come from the same path point, so the hands and the ball meet; the stand's
    // own height is replaced by the ground's.
    keeperActor->SetKeepingParameters(e.timeSinceBallReleased, {stand.x, g, stand.z}, take->point.time,
                                      take->point.position, take->info.variation, take->info.duration,
                                      isUserBatting);
}

}  // namespace Fielding
