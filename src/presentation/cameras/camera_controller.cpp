#include "presentation/cameras/camera_controller.h"

#include <string>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_physics_events.h"
#include "cricketers/fielding/fielding_events.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "foundation/content/content_table.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/game_commands.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"
#include "presentation/camera_events.h"
#include "presentation/cameras/free_camera.h"
#include "presentation/cameras/third_person_camera.h"

namespace Presentation {

using GameConsts::CameraStates;
using GameConsts::InGameStateType;
namespace IGE = GameEvents::InGameEvents;

namespace {

constexpr int kMarkerPlacement = 1, kTapToContinue = 3, kBowlerRun = 4, kBattingReady = 7, kBatting = 8;
constexpr int kAllBalls = 2;

int Of(CameraStates k) {
    return static_cast<int>(k);
}

}  // namespace

bool ReplayCameraSequences::Read(const engine::json::Value& asset, std::string& error) {
    const engine::json::Value* list = asset.Find("sequences");
    if (list == nullptr || !list->IsArray() || list->Count() != static_cast<size_t>(ReplayKind::None)) {
        error = "sequences: one list of shots per replay kind is needed";
        return false;
    }
    std::vector<std::vector<GameConsts::ReplayCameraState>> read;
    for (const engine::json::Value& shots : list->Items()) {
        if (!shots.IsArray()) {
            error = "sequences: each is a list of shot names";
            return false;
        }
        std::vector<GameConsts::ReplayCameraState> one;
        for (const engine::json::Value& shot : shots.Items()) {
            const std::string* name = shot.TryString();
            const auto state =
                name ? GameConsts::EnumFromName<GameConsts::ReplayCameraState>(*name) : std::nullopt;
            if (!state) {
                error = "sequences: unknown shot " + (name ? *name : std::string("(not a name)"));
                return false;
            }
            one.push_back(*state);
        }
        read.push_back(std::move(one));
    }
    sequences = std::move(read);
    return true;
}

void CameraController::Initialize() {
    cameraManager_ = std::make_unique<CameraManager>();
    LoadContentTable("CameraController", ReplayCameraSequences::kPath, replaySequences);
    RegisterEvents();
}

void CameraController::Release() {
    UnRegisterEvents();
}

void CameraController::RegisterEvents() {
    subscriptions_ =
        EventManager::Instance()
            .Subscribe<&CameraController::OnGetCurrentCamera, &CameraController::OnCamerasLoaded,
                       &CameraController::OnInGameState, &CameraController::OnSubState,
                       &CameraController::OnFollow, &CameraController::OnBatsmanStartRun,
                       &CameraController::OnReplayTrigger, &CameraController::OnReplayButton,
                       &CameraController::OnBallComplete, &CameraController::OnCatchResult,
                       &CameraController::OnPlayCutscene, &CameraController::OnAdBanner,
                       &CameraController::OnAISpecialCatch, &CameraController::OnCatchComplete,
                       &CameraController::OnEdgeCatch, &CameraController::OnAssistCatch,
                       &CameraController::OnMarkerPlacement, &CameraController::OnBattingStyle>(this);
    if (filmsReplays_) {
        replayStart_ = EventManager::Instance().Subscribe<&CameraController::OnInitiateReplay>(this);
    }
}

void CameraController::UnRegisterEvents() {
    subscriptions_.Reset();
    replayStart_.Reset();
}

FreeCamera* CameraController::Free() const {
    return dynamic_cast<FreeCamera*>(cameraManager_->GetCamera(Of(CameraStates::Default)));
}

ThirdPersonCamera* CameraController::Replay() const {
    return dynamic_cast<ThirdPersonCamera*>(cameraManager_->GetCamera(Of(CameraStates::ThirdPerson)));
}

void CameraController::SetCamera(CameraStates kind, int state, int sub, float variation) {
    cameraManager_->SetCameraState(Of(kind));
    cameraManager_->SetParameters(state, sub, variation);
}

void CameraController::Update() {
    cameraManager_->Update();
    // Counted on the wall clock: slow motion does not stretch the follow delay.
    if (followEnabled && engine::Time::WallClockMilliseconds() - delayTimer >=
                             static_cast<std::int64_t>(delayTime * 1000.0f)) {
        followEnabled = false;
        if (enableFollowObject && followObjectEvent) {
            ChaseFollowObject(*followObjectEvent);
        }
    }
}

void CameraController::ChaseFollowObject(const GameEvents::FreeCameraFollowObjectEvent& e) {
    if (currentState == InGameStateType::Replay) {
        return;
    }
    engine::Vector3 position, forward(0, 0, 1);
    float fov = 15;
    if (GameCamera* current = cameraManager_->currentCamera) {
        position = current->transform()->position();
        forward = current->transform()->forward();
        fov = current->FieldOfView();
    }
    if (e.followObject != nullptr && !AssistCatchOngoing) {
        cameraManager_->SetCameraState(Of(CameraStates::Default));
    }
    FreeCamera* free = Free();
    if (free == nullptr) {
        return;
    }
    if (!e.isPowerShot) {
        // Taken over where the previous camera stood, so the cut does not show.
        free->transform()->SetPosition(position);
        free->transform()->SetForward(forward);
        free->SetFieldOfView(fov);
        free->SetFollowObject(e.followObject, e.direction, e.maxRadius);
    } else {
        free->StoreValuesForCamFollow(e.followObject, e.direction, e.maxRadius, position, fov, forward);
    }
}

void CameraController::AskForJoysticks() {
    EventManager::Instance().QueueAsk(
        subscriptions_, IGE::GetJoystickControllersEvent(
                            [this](const ReplayJoystick* movement, const ReplayJoystick* rotation) {
                                if (ThirdPersonCamera* replay = Replay()) {
                                    replay->BindJoystick(movement, rotation);
                                }
                            }));
}

void CameraController::OnGetCurrentCamera(GameEvents::GetCurrentCameraEvent& e) {
    if (e.callback) {
        e.callback(cameraManager_->currentCamera);
    }
}

void CameraController::OnCamerasLoaded(GameEvents::GameCamerasLoaded& e) {
    cameraManager_->SetCameras(e.cameras);
}

void CameraController::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.commands) {
        const auto& list = (*e.commands)[static_cast<size_t>(GameConsts::GameCommandType::Camera)];
        for (const auto& command : list) {
            const auto* c = dynamic_cast<const GameCommands::CameraCommand*>(command.get());
            if (c == nullptr) {
                continue;
            }
            cameraManager_->SetCameraState(Of(c->cameraType));
            if (GameCamera* current = cameraManager_->currentCamera) {
                engine::Transform* t = current->transform();
                constexpr float kUnset = GameCommands::GameObjectCommand::kUnset;
                if (c->position.x != kUnset) {
                    t->SetLocalPosition(c->position);
                }
                if (c->orientation.x != kUnset) {
                    t->SetLocalEulerAngles(c->orientation);
                }
                if (c->lookAt.x != kUnset) {
                    t->LookAt(c->lookAt);
                }
                if (c->fov > 0) {
                    current->SetFieldOfView(c->fov);
                }
            }
            cameraManager_->SetParameters(c->animState, c->subState, c->variation);
        }
    }
    currentState = e.stateType;
    if (e.stateType == InGameStateType::GamePlay && e.operation == GameConsts::StateOperation::Exit) {
        cameraManager_->EnableAdditionalCamera(Of(CameraStates::OrthoCamera), false);
    }
}

void CameraController::OnSubState(GameEvents::FSMSubStateEvent& e) {
    const auto main = static_cast<InGameStateType>(e.mainState);
    const int sub = e.subState;
    enableFollowObject = main == InGameStateType::GamePlay;
    switch (main) {
        case InGameStateType::Toss:
        case InGameStateType::UI:
        case InGameStateType::AssistCatchGameState:
            SetCamera(CameraStates::AutoCamera, e.mainState, 0, 0);
            break;
        case InGameStateType::GamePlay:
            if (sub == kMarkerPlacement || sub == kTapToContinue) {
                cameraManager_->EnableAdditionalCamera(Of(CameraStates::OrthoCamera), false);
                SetCamera(CameraStates::AutoCamera, e.mainState, sub, 0);
            } else if (sub == kBowlerRun || sub == kBattingReady || sub == kBatting) {
                deadBall = false;
                SetCamera(CameraStates::AutoCamera, e.mainState, sub, 0);
            }
            break;
        case InGameStateType::Replay:
        case InGameStateType::Highlights:
            SetCamera(CameraStates::ThirdPerson, e.mainState, 0, 0);
            AskForJoysticks();
            if (ThirdPersonCamera* replay = Replay()) {
                replay->OnSubStateChangedListener(sub);
            }
            break;
        case InGameStateType::Hawkeye:
            if (sub == kAllBalls) {
                SetCamera(CameraStates::Default, e.mainState, sub, 0);
            }
            break;
        default:
            break;
    }
}

void CameraController::OnFollow(GameEvents::FreeCameraFollowObjectEvent& e) {
    if (deadBall) {
        return;
    }
    followEnabled = true;
    delayTimer = engine::Time::WallClockMilliseconds();
    followObjectEvent = e;
    delayTime = e.reactionTime;
}

void CameraController::OnBatsmanStartRun(IGE::BatsmanStartRunEvent&) {
    cameraManager_->EnableAdditionalCamera(Of(CameraStates::OrthoCamera), true);
}

void CameraController::OnInitiateReplay(IGE::InitiateReplayEvent& e) {
    ThirdPersonCamera* replay = Replay();
    if (replay == nullptr) {
        return;
    }
    SetCamera(CameraStates::ThirdPerson, 0, 0, 0);
    AskForJoysticks();
    std::vector<GameConsts::ReplayCameraState> shots;
    if (e.cameraSequence >= 0 && static_cast<size_t>(e.cameraSequence) < replaySequences.sequences.size()) {
        shots = replaySequences.sequences[static_cast<size_t>(e.cameraSequence)];
    }
    replay->SetReplayCamParameters(static_cast<ReplayKind>(e.replayType), std::move(shots));
}

void CameraController::OnReplayTrigger(IGE::ReplayTriggerHitEvent& e) {
    if (ThirdPersonCamera* replay = Replay()) {
        replay->ReplayStateChanged(static_cast<ReplayFrame>(e.frameType));
    }
}

void CameraController::OnReplayButton(IGE::ReplayButtonEvent& e) {
    if (ThirdPersonCamera* replay = Replay()) {
        replay->PlayTimeScale(e.isPlay);
        replay->masterButtonClicked = true;
        if (e.isStep) {
            replay->StepBy();
        }
    }
}

void CameraController::OnBallComplete(IGE::MatchDataAfterBallCompleteEvent&) {
    edge = GameConsts::EdgeType::None;
    cameraManager_->EnableAdditionalCamera(Of(CameraStates::OrthoCamera), false);
    // A follow still waiting on its wall-clock delay, or asked for after this, belongs to the
    // dead ball: at a fast time scale the ball can be over before the delay is, and a late
    // follow would film the ball made ready for the next delivery instead of the field.
    followEnabled = false;
    followObjectEvent.reset();
    deadBall = true;
    // The ball is dead: the picture goes back to the broadcast view of the field until the next
    // ball, rather than staying on where the ball last went.
    if (GameCamera* current = cameraManager_->currentCamera;
        current != nullptr && current->CamType() == CameraStates::Default) {
        SetCamera(CameraStates::AutoCamera, static_cast<int>(InGameStateType::GamePlay), kMarkerPlacement, 0);
    }
}

void CameraController::OnCatchResult(IGE::MiniCatch::MiniCatchGameCompletedEvent& e) {
    engine::Debug::LogDebug("MiniCatchCompleted");
    if (FreeCamera* free = Free()) {
        free->StopRotateAround(e.isSuccess);
    }
    engine::GameObject* ball = engine::GameObject::Find("Ball");
    if (!e.isSuccess && e.isFlight && ball != nullptr && ball->transform()->position().y > 2.0f) {
        SetCamera(CameraStates::AutoCamera, 0, 0, 0);
    }
}

void CameraController::OnPlayCutscene(GameEvents::PlayCutsceneEvent&) {
    SetCamera(CameraStates::AutoCamera, 0, 0, 0);
}

void CameraController::OnAdBanner(IGE::BallCrossedAdBanner& e) {
    if (!e.isAdBannerHeight) {
        if (FreeCamera* free = Free()) {
            free->StopFollow();
        }
    }
}

void CameraController::OnAISpecialCatch(GameEvents::AISpecialCatch& e) {
    if (AssistCatchOngoing || isWrongCatch || edge == GameConsts::EdgeType::FirstSlipFielder) {
        return;
    }
    if (FreeCamera* free = Free()) {
        free->StartRotateAround(e.position);
    }
}

void CameraController::OnCatchComplete(GameEvents::CatchCompleteEvent& e) {
    if (AssistCatchOngoing || edge == GameConsts::EdgeType::FirstSlipFielder) {
        return;
    }
    if (FreeCamera* free = Free()) {
        free->StopRotateAround(e.Success);
    }
}

void CameraController::OnEdgeCatch(GameEvents::EdgeCatchEvent& e) {
    edge = e.edge;
}

void CameraController::OnAssistCatch(IGE::AssistCatchEvent&) {
    AssistCatchOngoing = true;
}

void CameraController::OnMarkerPlacement(GameEvents::MarkerPlacementEvent&) {
    AssistCatchOngoing = false;
    isWrongCatch = false;
}

void CameraController::OnBattingStyle(IGE::BattingStyleParameters& e) {
    if (ThirdPersonCamera* replay = Replay()) {
        replay->batsmanStyle = e.style;
    }
}

void ReplayJoysticksStandIn::RegisterEvents() {
    subscriptions_ = EventManager::Instance().Subscribe<IGE::GetJoystickControllersEvent>(
        [](IGE::GetJoystickControllersEvent& e) {
            if (e.callback) {
                e.callback(nullptr, nullptr);
            }
        });
}

}  // namespace Presentation
