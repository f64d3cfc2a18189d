#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "foundation/bus/event_manager.h"
#include "match/scoring/session_events.h"

namespace engine {
class GameObject;
}
namespace GameEvents {
class BatHitEvent;
class InGameStateEvent;
class MarkerPlacementEvent;
class SwipeEvent;
class BowlingDistance;
namespace Ball {
class BallReleaseEvent;
}
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class PlayerHurtTrigger;
}  // namespace InGameEvents
}  // namespace GameEvents

// The two side meters near the pitch: the one away from the non-striker shows while the user
// bats; both hide at the bat contact, a body hit or any change of match state.
class BatMeter : public engine::Behaviour {
public:
    // The texts' colour for a ground: dark teal on the light grounds, white elsewhere. Read from
    // the ground's preset code, whatever copy suffix its scene object carries.
    static bool IsLightGround(std::string_view groundObjectName);

    BatMeter() = default;
    BatMeter(const BatMeter& other) : engine::Behaviour(other), IsUserBatting(other.IsUserBatting) {}

    void Start() override;

    bool IsUserBatting = false;

private:
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnPlayerHurt(GameEvents::InGameEvents::PlayerHurtTrigger& e);
    void HideBoth();

    engine::Ref<engine::GameObject> battingMeterLeft;
    engine::Ref<engine::GameObject> battingMeterRight;
    EventManager::FreshOnCopy<EventManager::Subscriptions> subscriptions;
};

// The bar that fills from the ball's release at the delivery's rate and reports its fill at the
// user's swipe, once per delivery.
class BatmeterBar : public engine::Behaviour {
public:
    BatmeterBar() = default;
    BatmeterBar(const BatmeterBar& other)
        : engine::Behaviour(other), TimeTaken(other.TimeTaken), Lerping(other.Lerping) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float TimeTaken = 0;
    bool Lerping = false;
    // One fill shared by every bar.
    static inline float Floatz = 0;

private:
    void OnBowlingDistance(GameEvents::BowlingDistance& e);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnSwipe(GameEvents::SwipeEvent& e);
    void ShowFill();

    EventManager::FreshOnCopy<EventManager::Subscription> distance;
    EventManager::FreshOnCopy<EventManager::Subscriptions> perBall;
};
