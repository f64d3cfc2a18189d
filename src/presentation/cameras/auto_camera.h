#pragma once

#include "engine/anim/state_machine_behaviour.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "match/scoring/session_events.h"
#include "presentation/cameras/game_camera.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace GameEvents::InGameEvents {
class MatchDataAfterBallCompleteEvent;
class BatterEndEvent;
}  // namespace GameEvents::InGameEvents

namespace Presentation {

// The broadcast camera. It places nothing itself: its shots live in an animation state machine
// (content) on its object or a parent, chosen by the parameters "State", "SubState" and
// "Variation", with "IsSpinner" and "BatterEnd" kept fresh every frame.
class AutoCamera : public GameCamera {
public:
    void Initialize() override;
    void SetParameters(int state, int substate, float variation) override;
    void Update() override;

    // The state machine on this object or its nearest parent that has one.
    engine::Animator* FindAnimator() const;

    bool isBowlerSpinType = false;
    bool BatterEndCam = false;

private:
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    // The person's choice of the batter's-end view, from the toss screen.
    void OnBatterEnd(GameEvents::InGameEvents::BatterEndEvent& e);
    EventManager::Subscriptions subscriptions_;
    bool warnedAtOrigin_ = false;
};

// One shot of the broadcast camera's state machine: where the camera stands (a point, or a
// point kept beside an actor), what it looks at (a point, or an actor) and its field of view,
// held every step while the state lasts, so a shot beside the bowler runs in with him.
class BroadcastShot : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "BroadcastShot";

    void Configure(const engine::AssetFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    // The camera's object under the animator's object (or the animator's own).
    void Place(engine::Transform& camera) const;

    engine::Vector3 position;
    std::string standBeside;  // actor whose place `position` is added to; empty = a world point
    engine::Vector3 lookAt;
    std::string lookAtActor;  // actor `lookAt` is added to; empty = a world point
    float fov = 30.0f;
};

// The state behaviours of the camera graphs, by class name.
void RegisterCameraStateBehaviours();

}  // namespace Presentation
