#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ball/records/ball_types.h"
#include "data/records/player_enums.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "presentation/cameras/game_camera.h"

namespace engine {
class Transform;
namespace json {
class Value;
}
}  // namespace engine

namespace GameEvents {
class FieldingStartedEvent;
class MarkerPlacementEvent;
class CatchCompleteEvent;
class AISpecialCatch;
class GetEdgeType;
class BowlerRunStartedEvent;
class FieldingThrowEvent;
class LBWStartEvevet;
namespace InGameEvents {
class BattingStyleParameters;
namespace MiniCatch {
class MiniCatchGameCompletedEvent;
}
}  // namespace InGameEvents
}  // namespace GameEvents

namespace Presentation {

// How the ball-following camera films each predicted kind of shot (content,
// "CommonResources/CameraConfig", one element per ShotPredictionType).
struct CamAtrributes {
    GameConsts::ShotPredictionType preditedType = GameConsts::ShotPredictionType::InnerCircle;
    float fov = 0;
    engine::Vector3 offset;
    float zoomSpeed = 0;
    float translateSpeed = 0;
    float lookAtSpeed = 0;
    float freezeTime = 0;
    bool fixedPosition = false;
};

struct CameraConfig {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/CameraConfig";
    std::vector<CamAtrributes> atrributes;
    // Strict: every element's members of their kinds, one element per shot kind.
    bool Read(const engine::json::Value& asset, std::string& error);
};

// The live camera after a stroke: it follows the ball from the far side of the ground, keeps the
// fielding side's chase and throw in view, and shows the special views around it (power shot,
// a catch circled, the LBW view, the overhead field placement).
class FreeCamera : public GameCamera {
public:
    static constexpr float kFollowDistance = 7.0f;
    static constexpr float kFollowLens = 200.0f;
    static constexpr float kLeastFollowFov = 8.0f;
    static constexpr float kMostFollowFov = 33.0f;

    void Initialize() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    virtual void UpdateFollow();

    void SetFollowObject(engine::Transform* object, const engine::Vector3& direction, float maxRadius);
    void StoreValuesForCamFollow(engine::Transform* object, const engine::Vector3& direction, float maxRadius,
                                 const engine::Vector3& position, float fieldOfView,
                                 const engine::Vector3& forward);
    void StopFollow() { followObject = nullptr; }
    void DisablePowerShot();
    void StartRotateAround(const engine::Vector3& target);
    void StopRotateAround(bool isSuccess);
    void SetConfiguration(std::shared_ptr<const CameraConfig> config);

    engine::Transform* followObject = nullptr;
    engine::Vector3 followObjectDirection;
    float maxFollowRadius = 7;
    engine::Transform* ballObject = nullptr;
    bool StartLBW = false;
    bool ManualFieldPreset = false;
    GameConsts::BattingStyle style = GameConsts::BattingStyle::None;
    GameConsts::EdgeType edgetype = GameConsts::EdgeType::None;
    bool MiniGame = false;
    bool MiniGameResult = false;
    bool FovSet = false;
    bool FovConst = false;
    bool FovLock = false;
    bool powerShot = false;
    float delayTimer = -1;
    bool isStraightShot = false;
    bool fieldingStarted = false;
    GameConsts::ShotPredictionType fieldingShotType = GameConsts::ShotPredictionType::InnerCircle;
    engine::Vector3 previousCameraPosition;
    float fov = 0;
    engine::Vector3 forwardVector;
    std::array<engine::Vector3, 3> powerShotPositions{
        {{-1.2f, 0.57f, 1.13f}, {0.94f, 0.6f, 1.04f}, {0.94f, 0.6f, 1.04f}}};
    std::array<engine::Vector3, 3> powerShotRotations{
        {{10.6f, 38.8f, -0.5f}, {9.5f, -27.7f, 0.017f}, {9.5f, -27.7f, 0.017f}}};
    std::shared_ptr<const CameraConfig> configuration;
    CamAtrributes currentAttributes;
    bool minicatchModeSet = false;
    engine::Vector3 lastCamPosition;
    engine::Vector3 targetObjectPosition;
    engine::Vector3 minicatchLerpTarget;
    std::int64_t minigameStartTime = 0;
    float lerpTimeTrack = 0;
    float lerpSpeed = 0.3f;

private:
    void OnFieldingStarted(GameEvents::FieldingStartedEvent& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnCatchResult(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e);
    void OnFieldingThrow(GameEvents::FieldingThrowEvent& e);
    void OnAISpecialCatch(GameEvents::AISpecialCatch& e);
    void OnCatchComplete(GameEvents::CatchCompleteEvent& e);
    void OnEdge(GameEvents::GetEdgeType& e);
    void OnBattingStyle(GameEvents::InGameEvents::BattingStyleParameters& e);
    void OnBowlerRunStarted(GameEvents::BowlerRunStartedEvent& e);
    void OnLBWStart(GameEvents::LBWStartEvevet& e);
    void CirclingStep();

    engine::Transform* ball_ = nullptr;
    std::mt19937 random_{0x6663u};
    EventManager::Subscriptions subscriptions_;
};

}  // namespace Presentation
