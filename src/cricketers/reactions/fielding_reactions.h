#pragma once

#include <vector>

#include "ball/records/ball_types.h"
#include "cricketers/cricketer_types.h"
#include "cricketers/player_reactions.h"
#include "foundation/bus/event_manager.h"
#include "match/scoring/session_events.h"

class Fielder;
class FieldingKeeper;
namespace GameEvents {
class BatHitEvent;
class MarkerPlacementEvent;
class EdgeCatchEvent;
class BallCollisionEvent;
class PlayerGrabBallEvent;
class FieldingStartedEvent;
class GamePlayStateEnter;
namespace InGameEvents {
class BallCrossedBoundary;
class WicketFallEvent;
class FreeHitBallExEvent;
class AiNoBallExEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace Reactions {

// The fielding half of the player manager that reacts to each ball: team-mates clap a catch or
// walk back after a pick-up, everyone is disappointed by a boundary, the fielders appeal when the
// umpiring sees a chance of a wicket and celebrate when it is given, the keeper runs faster to a
// grounded stroke, and the stumping mini-game ends in a celebration only when this ball hit the
// stumps. The per-delivery flags (edge, free hit, no-ball, stump hit) last until the next marker.
class FieldingReactions : public PlayerReactions {
public:
    // The keeper's pace, as a share of the fielders' base pace: his own (also before any
    // stroke), and after a stroke along the ground.
    static constexpr float kLoftedKeeperSpeed = 1.2f;
    static constexpr float kGroundedKeeperSpeed = 1.7f;
    // Game seconds from the umpiring's decision to the appealers' celebration: the appeal is
    // seen first.
    static constexpr float kCelebrationDelay = 0.8f;
    static constexpr float kLongestAppeal = 3.0f;

    explicit FieldingReactions(PlayerManager& manager);
    ~FieldingReactions() override;

    void AppealAllPlayerExceptSelected() override;
    void AppealPlayersNearPitchArea() override;
    void StopKeeperAction() override;
    void MiniGameStarted() override;
    void MiniGameCompleted(
        const GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e) override;
    void Update() override;
    void Release() override;

    void MiniGameSuccess();
    void MiniGameFail();
    // The fielder sent after this ball (the one who took it, once he has), or none.
    Fielder* SelectedPlayer() const;
    // The other fielders making a show of chasing it.
    std::vector<Fielder*> Fakers() const;

    bool HasHitStump = false;

private:
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnMarker(GameEvents::MarkerPlacementEvent& e);
    void OnEdgeCatch(GameEvents::EdgeCatchEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnPlayerGrab(GameEvents::PlayerGrabBallEvent& e);
    void OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnFreeHit(GameEvents::InGameEvents::FreeHitBallExEvent& e);
    void OnAiNoBall(GameEvents::InGameEvents::AiNoBallExEvent& e);
    void OnFieldingStarted(GameEvents::FieldingStartedEvent& e);
    void OnGamePlayEnter(GameEvents::GamePlayStateEnter& e);

    GameConsts::BallState AskBallState() const;
    FieldingKeeper* Keeper() const;
    // Sets an action state on any player of the fielding side, through his fielding actions when
    // he has them.
    static void Act(Fielder* player, GameConsts::FielderActionType action);
    void Appeal(Fielder* player, Fielder* facing);

    PlayerManager& manager;
    // The fielder the last chase of this ball was announced for, and the one who took the ball
    // (the take ends his selection).
    Fielder* chosen = nullptr;
    Fielder* tookTheBall = nullptr;
    // Who appealed on this ball, and when they celebrate the upheld appeal (negative: not due).
    std::vector<Fielder*> appealers;
    float celebrateAt = -1;
    EventManager::Subscriptions subscriptions;
};

// The maker the match mode hands the player controller.
std::unique_ptr<PlayerReactions> MakeFieldingReactions(PlayerManager& manager);

}  // namespace Reactions
