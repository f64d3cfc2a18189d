#include "presentation/cameras/third_person_camera.h"

#include <cmath>
#include <string>

#include "ball/records/ball_controller_events.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/flag_events.h"
#include "match/core/scene_events.h"

namespace Presentation {

using engine::Vector3;
using State = GameConsts::ReplayCameraState;

namespace {

const Vector3 kBowlerStart{-2.86f, 1.24f, -8.27f};
const Vector3 kChangedPosition{0.1f, 0.5f, -0.7f};
const Vector3 kStumpsLine{0.0f, 0.16f, 2.93f};
const Vector3 kSideWicket{1.6f, 0.16f, 2.93f};
const Vector3 kBackWicket{0.0f, 0.16f, 4.53f};
const std::array<Vector3, 8> kBoundaryViews{{{0, 1.2f, 12.15f},
                                             {-11.43f, 0.84f, 10.72f},
                                             {12.55f, 0.84f, 11.08f},
                                             {0, 0.84f, -14.77f},
                                             {-11.26f, 0.84f, -13.3f},
                                             {11.24f, 0.84f, -12.02f},
                                             {13.97f, 0.84f, -1.03f},
                                             {-14.88f, 0.84f, 0.98f}}};

}  // namespace

void ThirdPersonCamera::Initialize() {
    camType = GameConsts::CameraStates::ThirdPerson;
    GameCamera::Initialize();
}

void ThirdPersonCamera::OnEnable() {
    Utils::EventAsync(GameEvents::GetBallTransformEvent([this](engine::Transform* t) {
        if (t != nullptr) {
            ballTransform = t;
        }
    }));
    TakeReplayStandIns();
    ChangePos = false;
}

void ThirdPersonCamera::TakeReplayStandIns() {
    // The live ball and bowler stand where the last ball left them; a playing replay shows them
    // where they were, and the camera follows what it shows.
    Utils::EventAsync(GameEvents::InGameEvents::GetReplayStandInsEvent(
        [this](engine::Transform* ball, engine::Transform* bowler) {
            if (ball != nullptr) {
                ballTransform = ball;
            }
            if (bowler != nullptr) {
                bowlerTransform = bowler;
            }
        }));
}

void ThirdPersonCamera::OnDisable() {
    speedAtTheTimeOfHold = 1;
    SetTimeScale(timeScaleBeforeReplay);
    timeScaleBeforeReplay = 1;
    CancelInvoke();
    acceptStep = false;
}

void ThirdPersonCamera::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
}

float ThirdPersonCamera::Side() const {
    return transform()->position().x < 0 ? -1.0f : 1.0f;
}

bool ThirdPersonCamera::StepIs(int index, State s) const {
    return index >= 0 && index < static_cast<int>(cameraQueue.size()) &&
           cameraQueue[static_cast<size_t>(index)] == s;
}

void ThirdPersonCamera::TurnTo(engine::Transform* target) {
    if (target != nullptr) {
        transform()->LookAt(target->position());
    }
}

void ThirdPersonCamera::SetReplayCamParameters(ReplayKind type, std::vector<State> queue) {
    cameraQueue = std::move(queue);
    currentReplayCamStateIndex = -1;
    engine::Debug::LogDebug("Replay cam parameters set : -1, replayType : " +
                            std::to_string(static_cast<int>(type)));
    Utils::EventAsync(
        GameEvents::GetBolwerTransformEvent([this](engine::Transform* t) { bowlerTransform = t; }));
    TakeReplayStandIns();
    // The replay player may already have set its own pace: it knows the one before.
    timeScaleBeforeReplay = engine::Time::timeScale();
    Utils::EventAsync(GameEvents::InGameEvents::GetReplayTimeScaleBeforeEvent(
        [this](float scale) { timeScaleBeforeReplay = scale; }));
    transform()->SetPosition(kBowlerStart);
    TurnTo(bowlerTransform);
    SetFieldOfView(50);
    replayType = type;
    waitStarted = false;
    acceptStep = true;
    replayCamSet = true;
    ballCrossedInnerCircle = false;
    masterButtonClicked = false;
}

void ThirdPersonCamera::ReplayStateChanged(ReplayFrame frameType) {
    const int i = currentReplayCamStateIndex;
    switch (frameType) {
        case ReplayFrame::BowlerStart:
            if (i == -1) {
                ExecuteNextState();
            }
            break;
        case ReplayFrame::BowlerRunComplete:
            if (StepIs(i, State::BowlerStart) && StepIs(i + 1, State::NoBallView)) {
                ExecuteNextState();
            }
            break;
        case ReplayFrame::BallRelease:
            SetTimeScale(0.4f);
            if (StepIs(i, State::NoBallView) || StepIs(i, State::BowlerStart)) {
                ExecuteNextState();
            }
            break;
        case ReplayFrame::BatHit:
        case ReplayFrame::StumpHit:
            if (StepIs(i, State::BallTravelToBatsman)) {
                ExecuteNextState();
            }
            break;
        case ReplayFrame::BatMiss:
            if (StepIs(i, State::BallTravelToBatsman) &&
                (replayType == ReplayKind::EdgeCatch || replayType == ReplayKind::Stumping)) {
                ExecuteNextState();
            }
            break;
        case ReplayFrame::StumperStartedStumping:
            if (i == -1) {
                ExecuteNextState();
            }
            if (replayType == ReplayKind::Stumping) {
                fielderThrowAxis = batsmanStyle == GameConsts::BattingStyle::LeftHand ? -1.0f : 1.0f;
            }
            break;
        case ReplayFrame::BallCrossedInnerCircle:
            ballCrossedInnerCircle = true;
            if (ballTransform != nullptr) {
                float best = 2000;
                for (size_t k = 0; k < kBoundaryViews.size(); ++k) {
                    const float d = Vector3::Distance(kBoundaryViews[k], ballTransform->position());
                    if (d < best) {
                        best = d;
                        nearestBoundaryView = static_cast<int>(k);
                    }
                }
            }
            break;
        case ReplayFrame::BallReachedStumpsLine:
            if (StepIs(i, State::UmpirePerspective)) {
                ExecuteNextState();
            }
            break;
        case ReplayFrame::FielderThrow:
            if (i == -1) {
                ExecuteNextState();
            }
            if (replayType == ReplayKind::Runout) {
                fielderThrowAxis = ballTransform != nullptr && ballTransform->position().x < 0 ? -1.0f : 1.0f;
            }
            break;
        default:
            break;
    }
}

void ThirdPersonCamera::ExecuteNextState() {
    lerpOffset = 0.001f;
    const int i = ++currentReplayCamStateIndex;
    waitStarted = false;
    if (i >= static_cast<int>(cameraQueue.size())) {
        Utils::EventAsync(GameEvents::InGameEvents::ReplayCameraSequenceEnded());
        return;
    }
    const State state = cameraQueue[static_cast<size_t>(i)];
    engine::Transform* t = transform();
    const float s = Side();
    const bool rightHanded = batsmanStyle == GameConsts::BattingStyle::RightHand;
    switch (state) {
        case State::BowlerStart:
            t->SetPosition(kBowlerStart);
            TurnTo(bowlerTransform);
            SetFieldOfView(50);
            break;
        case State::BallTravelToBatsman:
            SetTimeScale(0.2f);
            if (!ChangePos) {
                t->SetPosition({s * 2.86f, 0.43f, -2.68f});
            }
            if (replayType != ReplayKind::Runout) {
                Invoke(
                    "ChangePosition", [this] { ChangePosition(); }, 0.5f);
            }
            TurnTo(ballTransform);
            SetFieldOfView(14);
            break;
        case State::BallTravelToBoundary:
            SetFieldOfView(35);
            break;
        case State::UmpirePerspective:
            t->SetPosition({0, 0.57f, -3.07f});
            t->LookAt(kStumpsLine);
            SetFieldOfView(25);
            break;
        case State::SideWicketViewFar:
            t->SetPosition(rightHanded ? Vector3(-1, 0.4f, 1.64f) : Vector3(1.3f, 0.5f, 1.7f));
            t->SetLocalEulerAngles(rightHanded ? Vector3(4.6f, 44.5f, 0) : Vector3(11, -43, 0));
            SetFieldOfView(50);
            break;
        case State::RunoutView: {
            const float a = fielderThrowAxis < 0 ? -1.0f : 1.0f;
            const float b = ballTransform != nullptr && ballTransform->position().z < 0 ? -1.0f : 1.0f;
            t->SetPosition({a * 1.86f, 0.2f, b * 2.53f});
            t->SetLocalEulerAngles(fielderThrowAxis < 0 ? Vector3(0, 90, 0) : Vector3(0, 270, 0));
            SetFieldOfView(30);
            break;
        }
        case State::ZoomedToBatsman:
            t->SetPosition(rightHanded ? Vector3(-0.1f, 0.5f, 1.1f) : Vector3(0.1f, 0.5f, 1.1f));
            t->SetLocalEulerAngles(rightHanded ? Vector3(13, 4, 0) : Vector3(13, -4, 0));
            SetFieldOfView(30);
            break;
        case State::SideWicketView:
        case State::BackWicketView:
        case State::NoBallView:
        case State::None:
            break;
    }
    EventManager::Instance().QueueEvent(GameEvents::InGameEvents::ReplayCameraStateChanged(state));
}

void ThirdPersonCamera::ChangePosition() {
    ChangePos = true;
    transform()->SetPosition(kChangedPosition);
}

void ThirdPersonCamera::MoveToward(const Vector3& p, float factor) {
    transform()->SetPosition(Vector3::Lerp(transform()->position(), p, factor));
}

void ThirdPersonCamera::UpdateCurrentState() {
    const int i = currentReplayCamStateIndex;
    if (i < 0 || i >= static_cast<int>(cameraQueue.size())) {
        return;
    }
    engine::Transform* t = transform();
    const float x = t->position().x;
    const bool sided = !std::isnan(x);
    const float s = x < 0 ? -1.0f : 1.0f;
    switch (cameraQueue[static_cast<size_t>(i)]) {
        case State::BowlerStart:
            if (sided) {
                MoveToward({s * 2.2f, 0.43f, -2.58f}, lerpOffset);
            }
            TurnTo(bowlerTransform);
            break;
        case State::BallTravelToBatsman:
            SetTimeScale(0.3f);
            if (!ChangePos && sided) {
                MoveToward({s * 2.86f, 0.43f, 0}, lerpOffset);
            }
            TurnTo(ballTransform);
            SetFieldOfView(32);
            break;
        case State::BallTravelToBoundary:
            if (ballCrossedInnerCircle && ballTransform != nullptr) {
                const float d = Vector3::Distance(t->position(), ballTransform->position());
                // Zooms in with distance; held within the camera's range far out.
                SetFieldOfView(d / -20.0f * 24.0f + 35.0f);
                TurnTo(ballTransform);
            }
            break;
        case State::SideWicketView:
        case State::BackWicketView: {
            const bool side = cameraQueue[static_cast<size_t>(i)] == State::SideWicketView;
            const Vector3 target = side ? kSideWicket : kBackWicket;
            if (waitStarted) {
                break;
            }
            if (Vector3::Distance(t->position(), target) > 0.001f) {
                MoveToward(target, 10 * lerpOffset);
                t->LookAt(kStumpsLine);
                const float f = FieldOfView();
                SetFieldOfView(f + ((side ? 25.0f : 35.0f) - f) * 0.1f);
            } else {
                t->SetPosition(target);
                waitStarted = true;
                Invoke(
                    "ExecuteNextState", [this] { ExecuteNextState(); }, side ? 0.2f : 0.3f);
            }
            break;
        }
        case State::NoBallView:
            t->SetPosition({-1.25f, 0.37f, -2.63f});
            t->SetLocalEulerAngles({12.3f, 90, 0});
            SetFieldOfView(50);
            break;
        default:
            break;
    }
    lerpOffset += 0.001f;
}

void ThirdPersonCamera::LateUpdate() {
    const bool pausable = replayType != ReplayKind::Runout && replayType != ReplayKind::LBW &&
                          replayType != ReplayKind::EdgeCatch && replayType != ReplayKind::Stumping;
    if (pausable && movementJoyStick != nullptr) {
        if (movementJoyStick->pressed) {
            PlayTimeScale(false);
            masterButtonClicked = false;
        } else if (!masterButtonClicked) {
            SetTimeScale(speedAtTheTimeOfHold);
            replayCamSet = true;
        }
    }
    if (replayCamSet) {
        UpdateCurrentState();
    } else if (movementJoyStick != nullptr) {
        if (lerpTimeScale) {
            lerpTimeScaleTimer += engine::Time::unscaledDeltaTime() * lerpTimeScaleSpeed;
            if (lerpTimeScaleTimer >= 1) {
                lerpTimeScale = false;
                SetTimeScale(targetTimeScale);
            } else {
                SetTimeScale(initialTimeScale + (targetTimeScale - initialTimeScale) * lerpTimeScaleTimer);
            }
        }
        engine::Transform* t = transform();
        Vector3 p = t->position();
        if (ballTransform != nullptr) {
            Vector3 f = ballTransform->position() - p;
            f.y = 0;
            if (f.sqrMagnitude() > 1e-8f) {
                f = f.normalized();
                const Vector3 r = Vector3::Cross(Vector3::up, f).normalized();
                const float step = moveSpeed * engine::Time::unscaledDeltaTime();
                p += f * movementJoyStick->vertical * step;
                p += r * movementJoyStick->horizontal * step;
            }
        }
        t->SetPosition(p);
        TurnTo(ballTransform);
    }
    currentTimeScale = engine::Time::timeScale();
}

void ThirdPersonCamera::PlayTimeScale(bool isPlay) {
    if (isPlay) {
        SetTimeScale(speedAtTheTimeOfHold);
        replayCamSet = true;
        return;
    }
    if (engine::Time::timeScale() > 0) {
        speedAtTheTimeOfHold = engine::Time::timeScale();
    }
    SetTimeScale(0);
    replayCamSet = false;
}

void ThirdPersonCamera::StepBy() {
    if (!acceptStep) {
        return;
    }
    SetTimeScale(speedAtTheTimeOfHold);
    replayCamSet = true;
    Invoke(
        "PauseTimeScale", [this] { PauseTimeScale(); }, stepDuration);
}

void ThirdPersonCamera::BindJoystick(const ReplayJoystick* movement, const ReplayJoystick* rotation) {
    movementJoyStick = movement;
    rotationJoyStick = rotation;
}

void ThirdPersonCamera::OnSubStateChangedListener(int stateType) {
    constexpr int kBowling = 5, kFielding = 9, kKeeping = 10;
    if (stateType == kBowling) {
        StartTimeScaleLerp(slowDownTimeScale, slowDownSpeed);
    } else if (stateType == kFielding || stateType == kKeeping) {
        StartTimeScaleLerp(1, slowDownSpeed);
    }
}

void ThirdPersonCamera::StartTimeScaleLerp(float target, float speed) {
    initialTimeScale = engine::Time::timeScale();
    targetTimeScale = target;
    lerpTimeScaleSpeed = speed;
    lerpTimeScaleTimer = 0;
    lerpTimeScale = true;
}

}  // namespace Presentation
