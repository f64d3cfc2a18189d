/*
 * Drives the broadcast camera through an animator: the camera passes the requested state, substate
 * and variation on as animator parameters, and the shot behaviours attached to the animator's
 * states do the placing. Bus events about the bowler and the batter's end are only stored when
 * they arrive, then copied to the animator on each update. Each shot reads its placement from
 * asset fields and applies it on entering its state and again on every update of it. The shot type
 * has to be registered under its type name for the animator's content to refer to it.
 */
#include "presentation/cameras/auto_camera.h"

#include "ball/records/cricket_utils.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"

namespace Presentation {

namespace {

const int kState = engine::StringToHash("State");
const int kSubState = engine::StringToHash("SubState");
const int kVariation = engine::StringToHash("Variation");
const int kIsSpinner = engine::StringToHash("IsSpinner");
const int kBatterEnd = engine::StringToHash("BatterEnd");

// Anything but exactly three numbers, a missing field included, reads as the zero vector.
engine::Vector3 ReadVector(const engine::AssetFields& fields, std::string_view name) {
    const std::vector<double> v = fields.GetNumbers(name);
    if (v.size() != 3) {
        return engine::Vector3::zero;
    }
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

// Looked up by name on each call, so an actor created later is still found. An empty or unknown
// name gives the origin, which turns the shot's offset into a plain world position.
engine::Vector3 ActorPlace(const std::string& actor) {
    if (actor.empty()) {
        return engine::Vector3::zero;
    }
    engine::GameObject* go = engine::GameObject::Find(actor);
    return go != nullptr ? go->transform()->position() : engine::Vector3::zero;
}

}  // namespace

void AutoCamera::Initialize() {
    camType = GameConsts::CameraStates::AutoCamera;
    subscriptions_ =
        EventManager::Instance().Subscribe<&AutoCamera::OnMatchData, &AutoCamera::OnBatterEnd>(this);
    GameCamera::Initialize();
}

// Starts at the camera's own object and climbs to the root; the nearest animator wins. Null when
// there is none, and callers then skip their parameters.
engine::Animator* AutoCamera::FindAnimator() const {
    for (engine::Transform* t = transform(); t != nullptr; t = t->parent()) {
        if (auto* animator = t->gameObject()->GetComponent<engine::Animator>()) {
            return animator;
        }
    }
    return nullptr;
}

void AutoCamera::SetParameters(int state, int substate, float variation) {
    GameCamera::SetParameters(state, substate, variation);
    if (engine::Animator* animator = FindAnimator()) {
        animator->SetInteger(kState, state);
        animator->SetInteger(kSubState, substate);
        animator->SetFloat(kVariation, variation);
    }
}

void AutoCamera::Update() {
    if (engine::Animator* animator = FindAnimator()) {
        animator->SetBool(kIsSpinner, isBowlerSpinType);
        animator->SetBool(kBatterEnd, BatterEndCam);
    }
    // A shot that leaves the camera at the origin is a fault of the shots' content.
    if (transform()->position() == engine::Vector3::zero && !warnedAtOrigin_) {
        // Set on the first warning and not cleared here, so a bad shot doesn't fill the log every
        // frame.
        warnedAtOrigin_ = true;
        engine::Debug::LogWarning("AutoCamera : a shot left the broadcast camera at the origin");
    }
}

void AutoCamera::OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
    // When no bowler is active the last known bowling type is kept.
    if (e.matchData && e.matchData->activeBowlerInfo) {
        isBowlerSpinType = CricketUtils::IsSpinner(e.matchData->activeBowlerInfo->playerData.Bowling);
    }
}

void AutoCamera::OnBatterEnd(GameEvents::InGameEvents::BatterEndEvent& e) {
    BatterEndCam = e.BatterEnd;
}

void BroadcastShot::Configure(const engine::AssetFields& fields) {
    position = ReadVector(fields, "position");
    standBeside = fields.GetString("standBeside");
    lookAt = ReadVector(fields, "lookAt");
    lookAtActor = fields.GetString("lookAtActor");
    // The current value is the fallback, so a shot without "fov" keeps its default.
    fov = fields.GetFloat("fov", fov);
}

// Offsets are added along world axes, not the actor's own: an actor at (0, 0, 10) with position
// (0, 2, -3) puts the camera at (0, 2, 7), whichever way he faces. The position must be set before
// LookAt, which turns the camera from where it stands.
void BroadcastShot::Place(engine::Transform& camera) const {
    camera.SetPosition(ActorPlace(standBeside) + position);
    camera.LookAt(ActorPlace(lookAtActor) + lookAt);
    // The transform moved is the animator's, and the lens may sit on a child of it, so the field
    // of view goes to each camera found below.
    for (engine::Camera* c : camera.gameObject()->GetComponentsInChildren<engine::Camera>()) {
        c->fieldOfView = ClampFieldOfView(fov);
    }
}

void BroadcastShot::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    Place(*animator.transform());
}

void BroadcastShot::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Placed again on each update so that the shot follows an actor who moves.
    Place(*animator.transform());
}

void RegisterCameraStateBehaviours() {
    engine::RegisterStateMachineBehaviour<BroadcastShot>(BroadcastShot::kTypeName);
}

}  // namespace Presentation
