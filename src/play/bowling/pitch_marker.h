#pragma once

#include <string>

#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_types.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/scoring/session_events.h"

namespace engine {
namespace json {
class Value;
}
}  // namespace engine

namespace GameEvents {
class FSMSubStateEvent;
class DragEvent;
class InGameStateEvent;
class PitchMarkerPositionEvent;
class BowlingTutorialStateEvent;
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class TutorialState;
class BatterEndEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace GameLogic {

// The bowler's target on the pitch: dragged by the user, or gliding to the point the computer,
// the bot or the opponent chose. Beyond the far end of its area it is a full toss and shows the
// height at which the ball should arrive. At rest it reports itself with MarkerPlacementEvent.
class PitchMarker : public engine::Behaviour {
public:
    enum class MarkerState {
        MS_IDLE = 0,
        MS_ANIMATE = 1,
        MS_ANIMATE_STOP = 2,
        MS_DRAGGABLE = 3,
        MS_TRANSLATE = 4,
        MS_FREEZE = 5
    };

    // The template's values: the bounds (x in [minPoint.x, excessPoint.x], z in
    // [minPoint.z, excessPoint.z], full toss beyond maxPoint.z), the speeds and the start point.
    struct Settings {
        engine::Vector3 minPoint{-0.4f, 0, 0.2f};
        engine::Vector3 maxPoint{0.4f, 0, 2.35f};
        engine::Vector3 excessPoint{0.4f, 0, 3.25f};
        float verticalMultiplier = 6;
        float dragSpeed = 8;
        float translateSpeed = 3;
        engine::Vector3 startPosition{0, 0, 1.3f};
        // Reads the template; false with the reason when a bound is missing or the bounds do not nest.
        bool Read(const engine::json::Value& json, std::string& error);
    };

    // Makes the marker's object with its meshes ("PitchMarkerMesh" with "HorizontalMarkerMesh",
    // "VerticalMarkerMesh", "pointer_top").
    static PitchMarker* Create(const Settings& settings);

    void Awake() override;
    void Start() override;
    void Update() override;

    MarkerState markerState() const { return state; }
    void SwitchState(MarkerState s);
    void Show(bool value);
    void ActivateMarker();
    void ResetPosition();
    void EnableMeshes();
    void DisableMeshes();
    void OnDragStart(engine::Vector3 p);
    void OnDragging(engine::Vector3 p);
    void OnDragEnd();
    void PlaceMarker(engine::Vector3 target);
    void DelayTranslate();
    engine::Vector3 ConvertToScreenSpace(engine::Vector3 p) const;

    bool FullToss() const { return fullToss; }
    engine::Vector3 VerticalMeshPosition() const;
    engine::GameObject* PitchMesh() const { return pitchMarkerMesh.Get(); }
    engine::GameObject* VerticalMesh() const { return verticalMarkerMesh.Get(); }
    const std::string& LastTrigger() const { return lastTrigger; }
    const Settings& Bounds() const { return settings; }
    bool dontEnd() const { return DontEnd; }

private:
    void OnTutorialState(GameEvents::InGameEvents::TutorialState& e);
    void OnBatterEnd(GameEvents::InGameEvents::BatterEndEvent& e);
    // Moves the marker to (x, z) clamped into the bounds and places the meshes for a pitch or a
    // full toss.
    void MoveInside(engine::Vector3 p);
    void Report(bool dragStart);
    void Fire(const char* trigger);

    Settings settings;
    MarkerState state = MarkerState::MS_IDLE;
    float _delay = 1;
    float targetTimer = 0;
    engine::Vector3 currentTarget;
    engine::Vector3 direction;
    engine::Vector3 glideStart;
    engine::Vector3 initialPosition;
    engine::Vector3 previousPoint;
    engine::Vector3 ScreenPosition;
    engine::Ref<engine::GameObject> pitchMarkerMesh;
    engine::Ref<engine::GameObject> horizontalMarkerMesh;
    engine::Ref<engine::GameObject> verticalMarkerMesh;
    engine::Ref<engine::GameObject> pointer_top;
    bool pitchAnimate = false;
    bool fullToss = false;
    bool BatterEndCam = false;
    bool IsTriggered = false;
    bool DontEnd = false;
    bool SpeedTutorial = false;
    std::string lastTrigger;
    GameEvents::MarkerPlacementEvent placementEvent;
    EventManager::Subscriptions subscriptions;
    friend class MarkerController;
};

// Loads the marker's template, routes drags and placement requests to it and shows or hides it
// with the match state. A scene controller of the match, added by the mode's staged loading.
class MarkerController : public IController {
public:
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kTemplate = "CommonResources/pfPitchMarker";

    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    PitchMarker* Marker() const { return marker.Get(); }

private:
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnDrag(GameEvents::DragEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnPitchMarkerPosition(GameEvents::PitchMarkerPositionEvent& e);
    void OnBowlingTutorialState(GameEvents::BowlingTutorialStateEvent& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);

    engine::Ref<PitchMarker> marker;
    bool isAIPlayer = false;
    engine::Vector3 target;
    GameConsts::BowlingTutorialState bowlingTutorialState = GameConsts::BowlingTutorialState::NONE;
    EventManager::Subscriptions subscriptions;
};

}  // namespace GameLogic
