/*
 * Moves, turns and zooms a match camera from flags and values that the event handlers leave
 * behind. Update applies one-off views and fixed fields of view, while LateUpdate runs at most one
 * mode per call: the LBW view first, then the catch circling, a freeze delay, and last the ball
 * follow. Per-shot settings come from a JSON list requested in Initialize and are picked by shot
 * type when fielding starts. Marker placement resets the flags of fielding, the catch game and the
 * LBW view.
 */
#include "presentation/cameras/free_camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/player_action_events.h"
#include "cricketers/fielding/fielding_events.h"
#include "cricketers/running/fielder_choice.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "foundation/content/content_json.h"
#include "foundation/content/content_table.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "presentation/replay_events.h"

namespace Presentation {

using engine::Vector3;
using GameConsts::ShotPredictionType;

namespace {

const Vector3 kStraightView{-0.02f, 3.26f, -18.84f};
const Vector3 kCatchResultView{-3.0f, 2.0f, 5.5f};
const Vector3 kLbwView{0.0f, 1.0f, -4.0f};
const Vector3 kLbwTurn{10.0f, 0.0f, 0.0f};
const Vector3 kOverheadView{0.0f, 60.0f, 0.0f};
constexpr std::int64_t kCirclingWaitMilliseconds = 1300;

// Works on the enumerator's name, so each shot kind with "Straight" in its name counts, and
// renaming one changes how the camera treats it.
bool IsStraight(ShotPredictionType t) {
    return std::string_view(GameConsts::EnumName(t)).find("Straight") != std::string_view::npos;
}

// The ball in a fielder's hand: a fielder's object above it.
engine::Transform* HoldingFielder(engine::Transform* ball) {
    // The climb starts at the ball's parent and returns the nearest match; a null or unparented
    // ball gives null, which means nobody holds it.
    for (engine::Transform* t = ball != nullptr ? ball->parent() : nullptr; t != nullptr; t = t->parent()) {
        const std::string& name = t->gameObject()->name();
        if (name.starts_with("Fielder") || name == "Keeper" || name == "Bowler") {
            return t;
        }
    }
    return nullptr;
}

}  // namespace

// Rows are collected in a local list and moved into atrributes only when all have passed, so a
// refused asset leaves the previous settings untouched.
bool CameraConfig::Read(const engine::json::Value& asset, std::string& error) {
    const engine::json::Value* list = asset.Find("atrributes");
    if (list == nullptr || !list->IsArray()) {
        error = "atrributes: a list is needed";
        return false;
    }
    // OnFieldingStarted uses the shot type as an index into this list, so it needs one row per
    // type, in enum order.
    if (list->Count() != static_cast<size_t>(GameConsts::ShotPredictionTypeCount)) {
        error = "atrributes: one element per shot kind is needed";
        return false;
    }
    std::vector<CamAtrributes> read;
    for (const engine::json::Value& row : list->Items()) {
        CamAtrributes a;
        const engine::json::Value* fixed = row.Find("fixedPosition");
        if (!row.IsObject() ||
            !ContentJson::ReadEnum(row, "preditedType", a.preditedType, error,
                                   &GameConsts::EnumFromName<ShotPredictionType>) ||
            !ContentJson::ReadFloatIn(row, "fov", 0.0f, 179.0f, a.fov, error) ||
            !ContentJson::ReadVector3(row, "offset", a.offset, error) ||
            !ContentJson::ReadFloat(row, "zoomSpeed", a.zoomSpeed, error) ||
            !ContentJson::ReadFloat(row, "translateSpeed", a.translateSpeed, error) ||
            !ContentJson::ReadFloat(row, "lookAtSpeed", a.lookAtSpeed, error) ||
            !ContentJson::ReadFloatIn(row, "freezeTime", 0.0f, 10.0f, a.freezeTime, error)) {
            // A row that is not an object stops the condition before a reader can write a message,
            // so one is supplied here.
            if (error.empty()) {
                error = "an element is not a record";
            }
            return false;
        }
        // fixedPosition is optional: when it is absent, the default in CamAtrributes stays.
        if (fixed != nullptr) {
            if (!fixed->IsBool()) {
                error = "fixedPosition: true or false";
                return false;
            }
            a.fixedPosition = fixed->AsBool();
        }
        read.push_back(a);
    }
    atrributes = std::move(read);
    return true;
}

void FreeCamera::Initialize() {
    camType = GameConsts::CameraStates::Default;
    GameCamera::Initialize();
    auto config = std::make_shared<CameraConfig>();
    // The config is shared with the callback and starts out empty. A null or refused asset
    // therefore still reaches SetConfiguration, which logs that the configuration is missing.
    Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
        CameraConfig::kBundle, CameraConfig::kPath,
        [this, config](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
            std::string error;
            if (asset != nullptr && !config->Read(asset->Json(), error)) {
                engine::Debug::LogError("FreeCamera : " + std::string(CameraConfig::kPath) +
                                        " refused: " + error);
            }
            SetConfiguration(config);
        }));
    subscriptions_ =
        EventManager::Instance()
            .Subscribe<&FreeCamera::OnFieldingStarted, &FreeCamera::OnMarkerPlacement,
                       &FreeCamera::OnCatchResult, &FreeCamera::OnFieldingThrow,
                       &FreeCamera::OnAISpecialCatch, &FreeCamera::OnCatchComplete, &FreeCamera::OnEdge,
                       &FreeCamera::OnBattingStyle, &FreeCamera::OnBowlerRunStarted, &FreeCamera::OnLBWStart>(
                this);
}

void FreeCamera::SetConfiguration(std::shared_ptr<const CameraConfig> config) {
    configuration = std::move(config);
    if (configuration != nullptr && !configuration->atrributes.empty()) {
        // The first row serves until a fielding start picks the row for its shot.
        currentAttributes = configuration->atrributes.front();
    } else {
        engine::Debug::LogError("Camera Configuration is missing");
    }
}

void FreeCamera::OnDisable() {
    minicatchModeSet = false;
}

// The order matters because later steps overwrite earlier ones: with FovConst and FovLock both
// set, 4.5 is written first and 25 stays. ManualFieldPreset comes last, so its overhead view and
// 50 win over both.
void FreeCamera::Update() {
    engine::Transform* t = transform();
    if (FovConst && !ManualFieldPreset) {
        SetFieldOfView(4.5f);
    }
    if (fieldingStarted && !MiniGame && !MiniGameResult && !FovSet &&
        (fieldingShotType == ShotPredictionType::InnerCircle ||
         fieldingShotType == ShotPredictionType::LongShot)) {
        // FovSet makes this a single jump per ball; without it the camera would be put back here
        // on each Update until the next marker placement.
        FovSet = true;
        t->SetPosition(kStraightView);
    }
    if (MiniGameResult) {
        t->SetPosition(kCatchResultView);
        // Cleared at once so the result view is placed one time and later movement is not
        // overridden.
        MiniGameResult = false;
    }
    if (FovLock) {
        SetFieldOfView(25.0f);
    }
    if (minicatchModeSet) {
        CirclingStep();
    }
    if (ManualFieldPreset) {
        t->SetPosition(kOverheadView);
        SetFieldOfView(50.0f);
    }
}

void FreeCamera::LateUpdate() {
    engine::Transform* t = transform();
    if (StartLBW) {
        // Held every frame while the LBW view lasts.
        SetFieldOfView(30.0f);
        t->SetPosition(kLbwView);
        t->SetEulerAngles(kLbwTurn);
        return;
    }
    if (minicatchModeSet) {
        return;
    }
    // An idle timer rests at -1. A delay of 0 still passes this test and costs one call: it drops
    // below 0.01, snaps to -1 and returns, and following resumes on the next call.
    if (delayTimer > -0.01f) {
        delayTimer -= engine::Time::deltaTime();
        if (delayTimer < 0.01f) {
            delayTimer = -1;
        }
        return;
    }
    if (followObject != nullptr && !powerShot) {
        UpdateFollow();
    }
}

void FreeCamera::UpdateFollow() {
    engine::Transform* t = transform();
    const Vector3 b = followObject->position();
    const Vector3 at = t->position();
    const float d = std::hypot(at.x - b.x, at.z - b.z);
    // The field of view is inversely proportional to the ground distance, so a ball twice as far
    // away gets half the angle, within the two limits. The floor on d prevents a division by zero
    // when the camera is right above the ball.
    const float f = std::clamp(kFollowLens / std::max(d, 1e-3f), kLeastFollowFov, kMostFollowFov);
    Vector3 away(-b.x, 0, -b.z);
    // The camera stands on the far side of the origin from the ball. For a ball at (30, 0, 40) the
    // direction is (-0.6, 0, -0.8), scaled by kFollowDistance. A ball at the origin gives no
    // direction, so negative z is used.
    away =
        away.sqrMagnitude() > 1e-8f ? away.normalized() * kFollowDistance : Vector3(0, 0, -kFollowDistance);
    if (!FovConst) {
        // Height is kept from the current position, so whichever view was placed last decides how
        // high the follow runs.
        t->SetPosition({away.x, at.y, away.z});
        SetFieldOfView(f);
    } else if (edgetype != GameConsts::EdgeType::FirstSlipFielder ||
               style == GameConsts::BattingStyle::RightHand) {
        SetFieldOfView(f);
        t->SetPosition({3.5f, 2.0f, 5.5f});
    } else if (style == GameConsts::BattingStyle::LeftHand) {
        SetFieldOfView(f);
        t->SetPosition({-3.7f, 2.0f, 5.5f});
        t->SetPosition(
            Vector3::MoveTowards(t->position(), {-3.5f, 2.0f, 5.5f}, engine::Time::deltaTime() * 0.5f));
    }
    t->LookAt(b);
}

// A null object stops the following and clears ballObject too, which also halts CirclingStep.
// isStraightShot comes from the latest fielding start.
void FreeCamera::SetFollowObject(engine::Transform* object, const Vector3& direction, float maxRadius) {
    followObject = object;
    followObjectDirection = direction;
    maxFollowRadius = maxRadius;
    if (object != nullptr) {
        transform()->LookAt(object->position());
        if (isStraightShot) {
            transform()->SetPosition(kStraightView);
        }
    }
    ballObject = object;
}

// Only stores values and leaves the camera where it is; DisablePowerShot reads them back, so this
// has to be called before it.
void FreeCamera::StoreValuesForCamFollow(engine::Transform* object, const Vector3& direction, float maxRadius,
                                         const Vector3& position, float fieldOfView, const Vector3& forward) {
    followObject = object;
    followObjectDirection = direction;
    maxFollowRadius = maxRadius;
    previousCameraPosition = position;
    fov = fieldOfView;
    forwardVector = forward;
}

void FreeCamera::DisablePowerShot() {
    powerShot = false;
    engine::Time::SetTimeScale(1.0f);
    transform()->SetPosition(previousCameraPosition);
    SetFieldOfView(fov);
    // A zero vector has no direction to face, so the current rotation is kept.
    if (forwardVector.sqrMagnitude() > 1e-8f) {
        transform()->SetForward(forwardVector);
    }
    // Runs last, so it turns the restored camera to the object and, for a straight shot, replaces
    // the restored position with the straight view.
    SetFollowObject(followObject, followObjectDirection, maxFollowRadius);
}

void FreeCamera::StartRotateAround(const Vector3& target) {
    MiniGame = true;
    engine::Transform* t = transform();
    lastCamPosition = t->position();
    Vector3 h(target.x, 0, target.z);
    h = h.sqrMagnitude() > 1e-8f ? h.normalized() : Vector3(0, 0, 1);
    // Two units beyond the target, seen from the origin. A target at (3, 1, 4) gives h = (0.6, 0,
    // 0.8) and puts the camera at (4.2, 0.2, 5.6) before the small rotation.
    const Vector3 q = target + h * 2.0f;
    t->SetPosition({q.x, 0.2f, q.z});
    SetFieldOfView(80.0f);
    targetObjectPosition = target + Vector3(0, 0.3f, 0);
    t->RotateAround(Vector3::zero, Vector3::up, 3.0f);
    t->LookAt(targetObjectPosition);
    minicatchModeSet = true;
    minigameStartTime = engine::Time::WallClockMilliseconds();
    // The end point lies two units from the look point on the origin's side, so the later glide
    // carries the camera past the catch from outside to inside.
    minicatchLerpTarget = targetObjectPosition - targetObjectPosition.normalized() * 2.0f;
    lerpTimeTrack = 0;
}

// A failed catch returns the camera to where it stood before the circling; a successful one leaves
// it in place for the result handlers.
void FreeCamera::StopRotateAround(bool isSuccess) {
    minicatchModeSet = false;
    if (!isSuccess) {
        transform()->SetPosition(lastCamPosition);
    }
}

// Does nothing until the ball hangs under a fielder, so the camera holds its starting view while
// the ball is in the air.
void FreeCamera::CirclingStep() {
    if (ballObject == nullptr) {
        return;
    }
    engine::Transform* fielder = HoldingFielder(ballObject);
    if (fielder == nullptr) {
        return;
    }
    engine::Transform* t = transform();
    t->LookAt(fielder->position() + Vector3(-2, 1, 2));
    // The wait is measured on the wall clock from StartRotateAround, so changing the time scale
    // does not stretch it.
    if (engine::Time::WallClockMilliseconds() - minigameStartTime >= kCirclingWaitMilliseconds) {
        const float d = std::max(Vector3::Distance(t->position(), minicatchLerpTarget), 1e-3f);
        // Dividing by the remaining distance makes the fraction grow faster as the camera nears
        // its target: at 2 units a step adds twice what it adds at 4. The floor on d avoids
        // dividing by zero on arrival.
        lerpTimeTrack += lerpSpeed * engine::Time::fixedDeltaTime() / d;
        t->SetPosition(Vector3::Lerp(t->position(), minicatchLerpTarget, lerpTimeTrack));
    }
}

void FreeCamera::OnFieldingStarted(GameEvents::FieldingStartedEvent& e) {
    const auto type = e.predictedShotType;
    if (configuration != nullptr && static_cast<size_t>(type) < configuration->atrributes.size()) {
        currentAttributes = configuration->atrributes[static_cast<size_t>(type)];
    }
    fieldingStarted = true;
    fieldingShotType = type;
    if (type == ShotPredictionType::SlipAndKeeperShot) {
        delayTimer = 0;
    }
    // An inner-circle shot counts as straight when its predicted point lies beyond z = -1, for
    // example at z = -3.
    isStraightShot =
        IsStraight(type) || (type == ShotPredictionType::InnerCircle && e.predictedPoint.position.z < -1.0f);
    // The freeze applies only if something is already being followed, and it then replaces the 0
    // set above for a slip or keeper shot.
    if (followObject != nullptr) {
        delayTimer = currentAttributes.freezeTime;
    }
}

// ManualFieldPreset is left alone here; the start of the bowler's run clears it.
void FreeCamera::OnMarkerPlacement(GameEvents::MarkerPlacementEvent&) {
    FovConst = StartLBW = FovLock = MiniGame = MiniGameResult = FovSet = false;
    fieldingStarted = false;
    edgetype = GameConsts::EdgeType::None;
}

// MiniGameResult asks Update for the result view. A catch in flight does not set it and turns on
// FovConst instead, which moves UpdateFollow to its fixed side positions.
void FreeCamera::OnCatchResult(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e) {
    if (!e.isSuccess) {
        MiniGame = false;
        MiniGameResult = true;
    } else if (e.isFlight) {
        SetFieldOfView(4.0f);
        FovConst = true;
        if (edgetype == GameConsts::EdgeType::FirstSlipFielder) {
            // The lock makes Update write 25 after the 4.5 of FovConst, so a first slip catch
            // keeps the wider view.
            FovLock = true;
            SetFieldOfView(25.0f);
        }
    } else {
        SetFieldOfView(15.0f);
        MiniGameResult = true;
        MiniGame = false;
    }
}

void FreeCamera::OnFieldingThrow(GameEvents::FieldingThrowEvent&) {
    MiniGame = false;
    MiniGameResult = false;
}

void FreeCamera::OnAISpecialCatch(GameEvents::AISpecialCatch&) {
    if (engine::GameObject* ball = engine::GameObject::Find("Ball")) {
        ball_ = ball->transform();
    }
    SetFieldOfView(80.0f);
}

// Has an effect only after OnAISpecialCatch has found the ball, because ball_ is filled there.
void FreeCamera::OnCatchComplete(GameEvents::CatchCompleteEvent&) {
    if (ball_ == nullptr) {
        return;
    }
    followObject = ball_;
    minicatchModeSet = MiniGame = MiniGameResult = false;
    transform()->SetPosition(kCatchResultView);
    SetFieldOfView(3.0f);
}

void FreeCamera::OnEdge(GameEvents::GetEdgeType& e) {
    edgetype = e.edge;
}

void FreeCamera::OnBattingStyle(GameEvents::InGameEvents::BattingStyleParameters& e) {
    style = e.style;
}

void FreeCamera::OnBowlerRunStarted(GameEvents::BowlerRunStartedEvent&) {
    ManualFieldPreset = false;
}

// The view is placed at once whatever startHawkeye says; the flag decides whether LateUpdate goes
// on holding it.
void FreeCamera::OnLBWStart(GameEvents::LBWStartEvevet& e) {
    StartLBW = e.startHawkeye;
    SetFieldOfView(30.0f);
    transform()->SetPosition(kLbwView);
    transform()->SetEulerAngles(kLbwTurn);
}

}  // namespace Presentation
