#pragma once

#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "foundation/bus/event_manager.h"
#include "match/scoring/session_events.h"

namespace engine::json {
class Value;
}
namespace engine {
class Animator;
class BoxCollider;
class GameObject;
}  // namespace engine
namespace GameEvents {
class BallCollisionEvent;
class GamePlayStateEnter;
class InGameStateEvent;
}  // namespace GameEvents

// Each set of stumps: placed at its end of the pitch, publishes the striker's stumps' volumes
// for the rules, falls when the ball hits it (slowly after a spinner's delivery), is broken by a
// ball in hand, blinks after a bowled dismissal at the striker's end, and stands again every ball.
class Stumps : public engine::Behaviour {
public:
    static constexpr const char* kHighlightPieces[7] = {
        "bridge0101", "bridge0102", "bridge0201", "bridge0202", "Stumps01", "Stumps02", "Stumps03"};
    static constexpr int kBlinks = 10;
    static constexpr float kBlinkOn = 0.3f;
    static constexpr float kBlinkOff = 0.2f;

    Stumps() = default;
    Stumps(const Stumps& other) : engine::Behaviour(other), isSpinner(other.isSpinner) {}

    void Awake() override;

    void PerformBowled();
    void PerformStumped();
    void ResetStumps();
    bool isStumpedAnimationPlayed() const { return stumpedAnimationPlayed; }
    void SetIsStumpedAnimationPlayed(bool value) { stumpedAnimationPlayed = value; }
    bool isBattingSide() const;
    // Asks the field geometry and places the stumps (normally 1 s after creation).
    void RequestGeometry();
    void EnableColliders(bool enable);
    bool isBlinking() const { return blink.IsRunning(); }
    // Which fall the animator was told to play: "Bowled", "BowledFast", "Stumped" or none.
    std::string lastFall;

    bool isSpinner = false;

private:
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnGamePlayStateEnter(GameEvents::GamePlayStateEnter& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    engine::Routine SetUp(engine::Vector3 position);
    engine::Routine Blink();
    void ShowPieces(bool show);
    void SetFall(const char* parameter);

    engine::Ref<engine::Animator> animator;
    bool stumpedAnimationPlayed = false;
    engine::RoutineHandle blink;
    EventManager::FreshOnCopy<EventManager::Subscriptions> subscriptions;
};

namespace Ball {

inline constexpr const char* kStumpsBundle = "CommonResources";
inline constexpr const char* kStumpsTemplate = "CommonResources/pfStumps";

// Builds both sets of stumps from their template (the stumps' box and the umpiring's widened and
// middle bands as triggers) and announces them; each places itself once the field geometry answers.
void LoadStumps();
// The stumps of one end from the template's document; null (logged) for a document that is not one.
Stumps* CreateStumps(const engine::json::Value& document, const char* name);

}  // namespace Ball
