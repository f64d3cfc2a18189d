#pragma once

#include <vector>

#include "ball/records/ball_physics_events.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "match/scoring/session_events.h"

class CricketBall;
namespace Network {
class BattingInfoPacket;
}
namespace GameEvents {
class BatCanHitBallEvent;
class InGameStateEvent;
class IsAnLbwBall;
class MarkerPlacementEvent;
namespace NetworkEvents {
class ReceiveNetworkPacketEvent;
}
namespace InGameEvents {
class BallCrossedAdBanner;
class BallCrossedBoundary;
class OnTeamSessionStartedEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace Ball {

// On the match ball next to its CricketBall: turns the swept contact pass's contacts with the
// stumps and the players, and the rules' rope and board crossings, into rebounds and the
// collision, bowled, hurt and LBW events; replays a peer's or a recording's player contact.
class BallCollider : public engine::Behaviour {
public:
    // The pad/body split: contacts below this height are on the pads.
    static constexpr float kPadHeight = 0.25f;
    // Pad contacts within this band across the pitch may be LBW; the check follows after a delay.
    static constexpr float kLbwMinX = -0.149f;
    static constexpr float kLbwMaxX = 0.153f;
    static constexpr float kLbwDelay = 0.5f;
    // A peer's contact is accepted only this close to the middle of the pitch, at the striker's end.
    static constexpr float kMaxRemoteContactX = 0.2f;

    BallCollider() = default;
    BallCollider(const BallCollider& other);

    void Start() override;
    void Update() override;
    void OnContactEnter(engine::Collider* other, const std::vector<engine::ContactPoint>& contacts) override;
    void OnTriggerEnter(engine::Collider* other) override;

    void RaiseCollisionEvent(engine::GameObject* colliderGo);
    void OnBallReleased();
    void TriggerLbw();
    // A peer's batting packet while the user's team fields; false (and nothing armed) for one
    // that is out of range, a second one this ball, or one outside the delivery.
    bool AcceptRemoteContact(const Network::BattingInfoPacket& packet);

    float ballRadius = 0.05f;
    bool isBallCrossedBoundary = false;
    bool isBallCrossedAdBanner = false;
    bool avoidPlayerCollision = false;
    bool enableManualCollsion = false;
    bool previousManualCollision = false;
    bool Bowled = false;
    bool manualPlayerCollision = false;
    float timer = 0;
    engine::Vector3 manualVelocity{1, 0, 0};
    engine::Vector3 ballManualPosition;
    bool isInReplay = false;
    bool LbwBall = false;
    const GameEvents::BallCollisionEvent& collisionEvent() const { return ballCollisionEvent; }

private:
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnBallCrossedAdBanner(GameEvents::InGameEvents::BallCrossedAdBanner& e);
    void OnBatCanHitBall(GameEvents::BatCanHitBallEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnIsAnLbwBall(GameEvents::IsAnLbwBall& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnReceivePacket(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e);
    void OnStump(engine::Collider* other, const std::vector<engine::ContactPoint>& contacts);
    void OnPlayer(engine::Collider* other, const std::vector<engine::ContactPoint>& contacts);
    void OnPlayerBottom(engine::Collider* other, const std::vector<engine::ContactPoint>& contacts);
    // Off his pads or body, rounded as a leg is (PersonRebound), with the pads' tuning. False, the
    // ball untouched, when its path only clips the box's corner outside the round: it missed him.
    bool PlayerRebound(const engine::Collider& volume, const engine::ContactPoint& contact,
                       GameConsts::BallState state);
    // The ball's velocity turned about the horizontal axis across its path.
    engine::Vector3 TurnedVelocity(float degrees) const;

    CricketBall* ball() const;

    engine::Ref<CricketBall> ball_;
    GameEvents::BallCollisionEvent ballCollisionEvent;
    // A peer's contact has been taken for this ball.
    bool remoteContactTaken = false;
    EventManager::FreshOnCopy<EventManager::Subscriptions> subscriptions;
    EventManager::FreshOnCopy<EventManager::Subscription> packets;
};

}  // namespace Ball
