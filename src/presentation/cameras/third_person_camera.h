#pragma once

#include <array>
#include <vector>

#include "engine/math/vector3.h"
#include "presentation/camera_events.h"
#include "presentation/cameras/game_camera.h"
#include "presentation/replay_events.h"

namespace engine {
class Transform;
}

namespace Presentation {

// The replay player's frame markers the replay camera steps on.
enum class ReplayFrame : int {
    None = 0,
    BowlerStart = 1,
    BowlerRunComplete = 2,
    BallRelease = 3,
    BatHit = 4,
    BatMiss = 5,
    PlayerBottomHit = 6,
    StumpHit = 7,
    KeeperCatch = 8,
    KeeperHitStumps = 9,
    StumperStartedStumping = 10,
    BallCrossedInnerCircle = 11,
    BallCrossedBoundary = 12,
    SpecialCatch = 13,
    SpecialCatchCaught = 14,
    BallReachedStumpsLine = 15,
    FielderThrow = 16,
};

// Replay kinds, as the replay state names them.
enum class ReplayKind : int {
    DotBall = 0,
    Four = 1,
    Six = 2,
    Bowled = 3,
    Runout = 4,
    LBW = 5,
    Catch = 6,
    EdgeCatch = 7,
    Stumping = 8,
    None = 9
};

// The replay camera: walks a sequence of shots stepped by the replay's frame markers (sequence
// mode), or, paused, is moved about the ball with the replay screen's joystick (free mode). It
// owns the time scale through a replay and gives back normal speed when it is switched off.
class ThirdPersonCamera : public GameCamera {
public:
    using State = GameConsts::ReplayCameraState;

    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetReplayCamParameters(ReplayKind type, std::vector<State> cameraQueue);
    void ReplayStateChanged(ReplayFrame frameType);
    void ExecuteNextState();
    void PlayTimeScale(bool isPlay);
    void PauseTimeScale() { PlayTimeScale(false); }
    void StepBy();
    void BindJoystick(const ReplayJoystick* movement, const ReplayJoystick* rotation);
    void OnSubStateChangedListener(int stateType);
    void StartTimeScaleLerp(float target, float speed);
    void ChangePosition();

    float moveSpeed = 10;
    float stepDuration = 0.1f;
    float slowDownTimeScale = 0.2f;
    float slowDownSpeed = 0.2f;
    engine::Transform* ballTransform = nullptr;
    engine::Transform* bowlerTransform = nullptr;
    GameConsts::BattingStyle batsmanStyle = GameConsts::BattingStyle::RightHand;
    ReplayKind replayType = ReplayKind::DotBall;
    std::vector<State> cameraQueue;
    int currentReplayCamStateIndex = 0;
    bool replayCamSet = false;
    bool acceptStep = false;
    bool masterButtonClicked = false;
    float speedAtTheTimeOfHold = 1;
    // What leaving the replay gives back: the time scale in force when it began.
    float timeScaleBeforeReplay = 1;
    bool lerpTimeScale = false;
    float initialTimeScale = 1, targetTimeScale = 1;
    float lerpTimeScaleSpeed = 0.1f;
    float lerpTimeScaleTimer = 0;
    float lerpOffset = 0.001f;
    bool waitStarted = false;
    bool ChangePos = false;
    bool ballCrossedInnerCircle = false;
    int nearestBoundaryView = -1;
    float fielderThrowAxis = 0;
    float currentTimeScale = 1;
    const ReplayJoystick* movementJoyStick = nullptr;
    const ReplayJoystick* rotationJoyStick = nullptr;

private:
    void TakeReplayStandIns();
    bool StepIs(int index, State s) const;
    void UpdateCurrentState();
    void MoveToward(const engine::Vector3& p, float factor);
    void TurnTo(engine::Transform* target);
    void SetTimeScale(float scale);
    float Side() const;
};

}  // namespace Presentation
