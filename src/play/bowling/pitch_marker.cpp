/*
 * Runs a target marker that the user drags over the pitch or that glides to a requested point. The
 * controller listens to match events, builds the marker when its template arrives, and passes
 * drags, placement requests and state changes on to it. The marker is a state machine: a drag can
 * begin while it is idle or blinking, a glide advances in Update(), and both finish frozen. Drags
 * and glides move it through MoveInside(), which keeps it in bounds and decides whether it is a
 * full toss. Report() then sends out the resting place.
 */
#include "play/bowling/pitch_marker.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "ball/records/ball_events.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/play_control_types.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_json.h"
#include "foundation/game_manager.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"

namespace GameLogic {

using GameConsts::BattingTutorialState;
using GameConsts::BowlingTutorialState;
using GameConsts::GamePlayStateType;
using MS = PitchMarker::MarkerState;

namespace {

constexpr float kGlideDelayMin = 0.7f;
constexpr float kGlideDelayMax = 1.5f;
constexpr float kPointerStep = 0.1f;

// The NAN fallback makes a missing value fail the finite check, just as an infinity does. On
// failure out keeps its old value.
bool ReadPositive(const engine::json::Value& json, const char* key, float& out) {
    const float v = json[key].AsFloat(NAN);
    if (!std::isfinite(v) || v <= 0) {
        return false;
    }
    out = v;
    return true;
}

}  // namespace

bool PitchMarker::Settings::Read(const engine::json::Value& json, std::string& error) {
    Settings read;
    if (!ContentJson::NeedVector3(json, "minPoint", read.minPoint, error) ||
        !ContentJson::NeedVector3(json, "maxPoint", read.maxPoint, error) ||
        !ContentJson::NeedVector3(json, "excessPoint", read.excessPoint, error) ||
        !ContentJson::NeedVector3(json, "startPosition", read.startPosition, error)) {
        return false;
    }
    // The negated form also refuses NaN bounds, because comparisons with NaN are false.
    // MoveInside() depends on this order, as std::clamp needs a lower limit that is not above the
    // upper one.
    if (!(read.minPoint.x < read.excessPoint.x && read.minPoint.z < read.maxPoint.z &&
          read.maxPoint.z <= read.excessPoint.z)) {
        error = "the bounds do not nest";
        return false;
    }
    if (!ReadPositive(json, "verticalMultiplier", read.verticalMultiplier) ||
        !ReadPositive(json, "dragSpeed", read.dragSpeed) ||
        !ReadPositive(json, "translateSpeed", read.translateSpeed)) {
        error = "a speed is missing or not positive";
        return false;
    }
    *this = read;
    return true;
}

PitchMarker* PitchMarker::Create(const Settings& settings) {
    engine::GameObject* object = engine::GameObject::Create("PitchMarker");
    // Awake() finds the meshes by child index, so the pitch mesh must be created before the
    // vertical one, with the horizontal mesh as its own first child. Only the pointer is looked up
    // by name.
    engine::GameObject* pitchMesh = engine::GameObject::Create("PitchMarkerMesh", object->transform());
    engine::GameObject::Create("HorizontalMarkerMesh", pitchMesh->transform());
    engine::GameObject::Create("VerticalMarkerMesh", object->transform());
    engine::GameObject::Create("pointer_top", object->transform());
    object->transform()->SetPosition(settings.startPosition);
    auto* marker = object->AddComponent<PitchMarker>();
    // Set after the component has been added, so Awake() must not count on these values.
    marker->settings = settings;
    return marker;
}

void PitchMarker::Awake() {
    engine::Transform* t = transform();
    if (t->childCount() > 0) {
        pitchMarkerMesh = t->GetChild(0)->gameObject();
        if (t->GetChild(0)->childCount() > 0) {
            horizontalMarkerMesh = t->GetChild(0)->GetChild(0)->gameObject();
        }
    }
    if (t->childCount() > 1) {
        verticalMarkerMesh = t->GetChild(1)->gameObject();
    }
    if (engine::Transform* pointer = t->Find("pointer_top")) {
        pointer_top = pointer->gameObject();
    }
    using P = PitchMarker;
    subscriptions = EventManager::Instance().Subscribe<&P::OnTutorialState, &P::OnBatterEnd>(this);
}

void PitchMarker::Start() {
    // This is the place ResetPosition() returns to, so the start position has to be set before
    // Start() runs, as Create() does.
    initialPosition = transform()->position();
    SwitchState(MS::MS_FREEZE);
}

void PitchMarker::Fire(const char* trigger) {
    // Recorded even when there is no animator, so LastTrigger() still tells which trigger was
    // asked for.
    lastTrigger = trigger;
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) {
        animator->SetTrigger(trigger);
    }
}

// Entering the current state again does nothing, so a trigger fires only on a real change. States
// without a case here have no entry action. Only dragging and freezing change pitchAnimate, which
// makes Update() grow or shrink the pointer.
void PitchMarker::SwitchState(MarkerState s) {
    if (s == state) {
        return;
    }
    state = s;
    switch (s) {
        case MS::MS_ANIMATE:
            Fire("blink");
            break;
        case MS::MS_DRAGGABLE:
            Fire("stop");
            pitchAnimate = true;
            break;
        case MS::MS_TRANSLATE:
            // The glide measures its progress from zero, so nothing from an earlier glide may be
            // left here.
            targetTimer = 0;
            break;
        case MS::MS_FREEZE:
            Fire("freeze");
            pitchAnimate = false;
            break;
        default:
            break;
    }
}

// The marker starts over as a ground target, so the full toss flag and the vertical mesh go
// together. The pointer is left as it is.
void PitchMarker::ResetPosition() {
    transform()->SetPosition(initialPosition);
    fullToss = false;
    if (pitchMarkerMesh) {
        pitchMarkerMesh->SetActive(true);
    }
    if (verticalMarkerMesh) {
        verticalMarkerMesh->SetActive(false);
    }
}

// Ends in idle whether shown or hidden, which lets OnDragStart() accept a drag again after a
// freeze.
void PitchMarker::Show(bool value) {
    ResetPosition();
    gameObject()->SetActive(value);
    SwitchState(MS::MS_IDLE);
}

void PitchMarker::ActivateMarker() {
    // Show() passes through idle, so the blink trigger fires again even if the marker was already
    // blinking.
    Show(true);
    SwitchState(MS::MS_ANIMATE);
}

// Shows the pitch mesh or the vertical mesh, never both, according to the flag last set by
// MoveInside() or ResetPosition().
void PitchMarker::EnableMeshes() {
    if (pitchMarkerMesh) {
        pitchMarkerMesh->SetActive(!fullToss);
    }
    if (verticalMarkerMesh) {
        verticalMarkerMesh->SetActive(fullToss);
    }
    if (pointer_top) {
        pointer_top->SetActive(true);
    }
}

void PitchMarker::DisableMeshes() {
    for (auto* mesh : {pitchMarkerMesh.Get(), verticalMarkerMesh.Get(), pointer_top.Get()}) {
        if (mesh != nullptr) {
            mesh->SetActive(false);
        }
    }
}

// Scales a pointer position by the screen size, so the same share of the screen moves the marker
// equally far at any resolution. With dragSpeed 8 and a width of 1600, 200 across becomes 1 along
// x; pointer y becomes pitch z. The lower limit of 1 avoids dividing by zero.
engine::Vector3 PitchMarker::ConvertToScreenSpace(engine::Vector3 p) const {
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    return {p.x * settings.dragSpeed / w, 0, p.y * settings.dragSpeed / h};
}

engine::Vector3 PitchMarker::VerticalMeshPosition() const {
    return verticalMarkerMesh ? verticalMarkerMesh->transform()->position() : transform()->position();
}

void PitchMarker::MoveInside(engine::Vector3 p) {
    // Whatever the pointer or the request did, the marker stays inside its area.
    const float x = std::isfinite(p.x) ? std::clamp(p.x, settings.minPoint.x, settings.excessPoint.x) : 0;
    const float z = std::isfinite(p.z) ? std::clamp(p.z, settings.minPoint.z, settings.excessPoint.z)
                                       : settings.startPosition.z;
    transform()->SetPosition({x, transform()->position().y, z});
    fullToss = z > settings.maxPoint.z;
    if (pitchMarkerMesh) {
        pitchMarkerMesh->SetActive(!fullToss);
    }
    if (verticalMarkerMesh) {
        verticalMarkerMesh->SetActive(fullToss);
        // The excess beyond maxPoint.z becomes height while the mesh stays at maxPoint.z. With the
        // default settings, z 2.95 is 0.6 past 2.35, and divided by 6 that puts the mesh at height
        // 0.1.
        verticalMarkerMesh->transform()->SetPosition(
            fullToss ? engine::Vector3(x, (z - settings.maxPoint.z) / settings.verticalMultiplier,
                                       settings.maxPoint.z)
                     : engine::Vector3(x, 0, z));
    }
}

// A drag start reports the marker's own position. At rest a full toss reports the vertical mesh
// instead, so the receiver gets the arrival height and not the point beyond maxPoint.z.
void PitchMarker::Report(bool dragStart) {
    placementEvent.markerPosition =
        dragStart ? transform()->position() : (fullToss ? VerticalMeshPosition() : transform()->position());
    placementEvent.dragStart = dragStart;
    Utils::EventAsync(placementEvent);
}

void PitchMarker::OnDragStart(engine::Vector3 p) {
    // A frozen or gliding marker cannot be picked up; it has to go through Show() first.
    if (state != MS::MS_IDLE && state != MS::MS_ANIMATE && state != MS::MS_ANIMATE_STOP) {
        return;
    }
    SwitchState(MS::MS_DRAGGABLE);
    // Remembering the press point makes the first drag step relative, so the marker does not jump
    // to the pointer. Both axes are mirrored while BatterEndCam is set, and OnDragging() must do
    // the same.
    previousPoint = ConvertToScreenSpace(BatterEndCam ? -p : p);
    Report(true);
}

void PitchMarker::OnDragging(engine::Vector3 p) {
    if (state != MS::MS_DRAGGABLE) {
        return;
    }
    if (BatterEndCam) {
        p = -p;
    }
    ScreenPosition = ConvertToScreenSpace(p);
    const engine::Vector3 step = ScreenPosition - previousPoint;
    // Follows the pointer even when MoveInside() holds the marker at an edge, so the marker moves
    // as soon as the pointer turns back.
    previousPoint = ScreenPosition;
    MoveInside(transform()->position() + step);
}

void PitchMarker::OnDragEnd() {
    // DontEnd swallows a single drag end: the flag is cleared and the marker stays draggable, so
    // the next drag end can place it.
    if (state != MS::MS_DRAGGABLE || DontEnd) {
        DontEnd = false;
        engine::Debug::Log("PitchMarker : drag end ignored in state " +
                           std::to_string(static_cast<int>(state)));
        return;
    }
    SwitchState(MS::MS_FREEZE);
    Report(false);
    // Drops a glide still waiting from PlaceMarker(), which would move the marker away from the
    // spot just reported.
    CancelInvoke();
    int firstLaunch = 0;
    Utils::EventAsync(GameEvents::PlayerPrefs::SaveManagerEventInt([&firstLaunch](int v) { firstLaunch = v; },
                                                                   "FirstLaunch", 0));
    // The speed step is announced once per marker, and only when the stored value is 1; without an
    // answer firstLaunch stays 0.
    if (firstLaunch == 1 && !SpeedTutorial) {
        Utils::EventAsync(
            GameEvents::InGameEvents::TutorialState(true, BattingTutorialState::Bowling_Tutorial_Speed));
        SpeedTutorial = true;
    }
}

void PitchMarker::PlaceMarker(engine::Vector3 target) {
    SwitchState(MS::MS_FREEZE);
    const engine::Vector3 from = transform()->position();
    glideStart = from;
    // Holds the distance to the target, not a time. Update() compares it with the distance covered
    // so far.
    _delay = engine::Vector3::Distance(from, target);
    currentTarget = target;
    direction = _delay > 0 ? (target - from) * (1.0f / _delay) : engine::Vector3();
    // A newer request replaces one still waiting, so only one glide starts. The wait itself is
    // random, between 0.7 and 1.5.
    CancelInvoke("DelayTranslate");
    Invoke(
        "DelayTranslate", [this] { DelayTranslate(); },
        engine::Random::Range(kGlideDelayMin, kGlideDelayMax));
}

void PitchMarker::DelayTranslate() {
    SwitchState(MS::MS_TRANSLATE);
}

// A paused game holds both the glide and the pointer animation where they are.
void PitchMarker::Update() {
    if (GameManager* shell = GameManager::Instance();
        shell != nullptr && shell->gameState() == GameManager::GameState::Paused) {
        return;
    }
    if (state == MS::MS_TRANSLATE) {
        const float dt = engine::Time::deltaTime();
        // Adds distance covered: at translateSpeed 3, a glide of length 1.5 takes half a second. A
        // zero distance arrives on the first update.
        targetTimer += dt * settings.translateSpeed;
        if (targetTimer >= _delay) {
            targetTimer = 0;
            MoveInside(currentTarget);
            Report(false);
            // Handlers of the report may have changed the state already, for example through a new
            // placement, and that state must not be overwritten.
            if (state == MS::MS_TRANSLATE) {
                SwitchState(MS::MS_FREEZE);
            }
        } else {
            // Along the straight line to the target, kept inside the area on the way.
            const float fraction = _delay > 0 ? std::clamp(targetTimer / _delay, 0.0f, 1.0f) : 1.0f;
            MoveInside(engine::Vector3::Lerp(glideStart, currentTarget, fraction));
        }
    }
    if (pointer_top) {
        engine::Transform* pointer = pointer_top->transform();
        engine::Vector3 scale = pointer->localScale();
        // The pointer changes by 0.1 per update regardless of frame time, so a full change takes
        // about ten updates. Only x is tested; y moves along with it.
        if (pitchAnimate && scale.x < 1) {
            scale.x += kPointerStep;
            scale.y += kPointerStep;
            pointer->SetLocalScale(scale);
        } else if (!pitchAnimate && scale.x > 0) {
            scale.x -= kPointerStep;
            scale.y -= kPointerStep;
            pointer->SetLocalScale(scale);
        }
    }
}

void PitchMarker::OnTutorialState(GameEvents::InGameEvents::TutorialState& e) {
    // IsTriggered limits this to the first start event, so DontEnd is armed once in the marker's
    // life.
    if (e.Tutorial == BattingTutorialState::Bowling_Tutorial_Start && !IsTriggered) {
        IsTriggered = true;
        DontEnd = true;
    } else if (e.Tutorial == BattingTutorialState::Bowling_Tutorial_Speed && e.Start) {
        // The speed step was started elsewhere, so OnDragEnd() must not announce it again.
        SpeedTutorial = true;
    }
}

void PitchMarker::OnBatterEnd(GameEvents::InGameEvents::BatterEndEvent& e) {
    BatterEndCam = e.BatterEnd;
}

// ---- the controller ----

void MarkerController::Initialize() {
    // Events may arrive before the template does, or the template may be unusable, so the handlers
    // test marker before using it.
    RegisterEvents();
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        kBundle, kTemplate, [this](std::shared_ptr<Content::PrefabAsset> prefab) {
            if (prefab == nullptr) {
                engine::Debug::LogError("Marker template not found ...");
                return;
            }
            PitchMarker::Settings settings;
            std::string error;
            if (!settings.Read(prefab->Json(), error)) {
                engine::Debug::LogError(std::string("Marker template ") + kTemplate +
                                        " is unusable: " + error);
                return;
            }
            marker = PitchMarker::Create(settings);
        }));
}

void MarkerController::Release() {
    UnRegisterEvents();
}

void MarkerController::RegisterEvents() {
    using C = MarkerController;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnSubState, &C::OnDrag, &C::OnTeamSessionStarted, &C::OnPitchMarkerPosition,
                       &C::OnBowlingTutorialState, &C::OnInGameState>(this);
}

void MarkerController::UnRegisterEvents() {
    subscriptions.Reset();
}

void MarkerController::OnSubState(GameEvents::FSMSubStateEvent& e) {
    // The sub-state arrives as a plain integer, so it is checked against the enum before the cast
    // below.
    if (!marker || e.mainState != static_cast<int>(GameConsts::InGameStateType::GamePlay) ||
        !GameConsts::IsDefined<GamePlayStateType>(e.subState)) {
        return;
    }
    switch (static_cast<GamePlayStateType>(e.subState)) {
        case GamePlayStateType::SwingDirection:
        case GamePlayStateType::TapToContinue:
        case GamePlayStateType::BowlerRun:
        case GamePlayStateType::Bowling:
        case GamePlayStateType::BattingReady:
        case GamePlayStateType::Batting:
            // Only visibility changes here, so the chosen target stays in place through the run-up
            // and the shot.
            marker->EnableMeshes();
            break;
        case GamePlayStateType::MarkerPlacement:
            if (!isAIPlayer) {
                // ActivateMarker() must come first: it clears the full toss flag that
                // EnableMeshes() reads to choose the mesh.
                marker->ActivateMarker();
                marker->EnableMeshes();
            } else {
                marker->DisableMeshes();
            }
            break;
        default:
            marker->DisableMeshes();
            break;
    }
}

void MarkerController::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (!marker || e.operation != GameConsts::StateOperation::Enter) {
        return;
    }
    marker->gameObject()->SetActive(e.stateType == GameConsts::InGameStateType::GamePlay ||
                                    e.stateType == GameConsts::InGameStateType::Highlights);
}

void MarkerController::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    // When the user's team bats, the computer bowls, so marker placement is not offered to the
    // user.
    isAIPlayer = e.isUserTeamBatting;
    if (marker) {
        marker->SwitchState(MS::MS_FREEZE);
    }
}

void MarkerController::OnPitchMarkerPosition(GameEvents::PitchMarkerPositionEvent& e) {
    // Height is dropped because MoveInside() derives it from z. The target may lie outside the
    // area, since each glide step is clamped.
    target = engine::Vector3(e.position.x, 0, e.position.z);
    if (marker) {
        marker->PlaceMarker(target);
    }
}

void MarkerController::OnBowlingTutorialState(GameEvents::BowlingTutorialStateEvent& e) {
    bowlingTutorialState = e.state;
}

void MarkerController::OnDrag(GameEvents::DragEvent& e) {
    GameManager* shell = GameManager::Instance();
    if (!marker || shell == nullptr || shell->gameState() != GameManager::GameState::InGame ||
        !marker->gameObject()->activeSelf()) {
        return;
    }
    const int tutorial = static_cast<int>(bowlingTutorialState);
    // Compares by numeric order, so the enum must keep the blocked steps between these two values.
    // Drag ends are ignored during them as well.
    if (tutorial >= static_cast<int>(BowlingTutorialState::START) &&
        tutorial <= static_cast<int>(BowlingTutorialState::WAITING_FOR_MARKER_HINT)) {
        return;
    }
    if (e.dragEnd) {
        if (bowlingTutorialState == BowlingTutorialState::SHOW_MARKER_HINT) {
            Utils::EventAsync(
                GameEvents::BowlingTutorialStateEvent(BowlingTutorialState::MARKER_HINT_CLICKED));
        }
        marker->OnDragEnd();
        return;
    }
    // The event has no start flag, so the marker's state decides: the first accepted event begins
    // the drag and later ones move it. While the marker is frozen, OnDragStart() ignores them.
    if (marker->markerState() == MS::MS_DRAGGABLE) {
        marker->OnDragging(e.currentPosition);
    } else {
        marker->OnDragStart(e.currentPosition);
    }
}

}  // namespace GameLogic
