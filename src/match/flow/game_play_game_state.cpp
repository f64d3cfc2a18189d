#include "match/flow/game_play_game_state.h"

#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "match/core/cricketer_types.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_state_types.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/flow/switching_controller.h"
#include "match/scoring/session_events.h"
#include "online/records/network_events.h"

namespace GameLogic {

using GameConsts::GamePlayStateType;
using GameConsts::GameSettingType;
using GameConsts::InGameSettingType;
using GameConsts::InputControlsType;

namespace {

constexpr float kStartDelay = 0.2f;

bool ToControls(int value, InputControlsType& out) {
    if (!GameConsts::IsDefined<InputControlsType>(value)) {
        engine::Debug::LogWarning("GamePlayGameState : control type out of range : " + std::to_string(value));
        return false;
    }
    out = static_cast<InputControlsType>(value);
    return true;
}

}  // namespace

GamePlayGameState::GamePlayGameState() = default;

GamePlayGameState::~GamePlayGameState() = default;

void GamePlayGameState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    switchingController = std::make_unique<SwitchingController>(*this);
    settingsEvent = std::make_shared<GameEvents::GameSettingsEvent>();
    settingsEvent->GetParamaters(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& pair : pairs) {
                if (pair.key == GameSettingType::BattingControl) {
                    ToControls(pair.val, battingType);
                } else if (pair.key == GameSettingType::BowlingControl) {
                    ToControls(pair.val, bowlingType);
                }
            }
        },
        {GameSettingType::BattingControl, GameSettingType::BowlingControl});
    Utils::EventSync(std::shared_ptr<GameEvents::GameSettingsEvent>(settingsEvent));
    if (!sessionSubscription.Active()) {
        sessionSubscription =
            EventManager::Instance().Subscribe<&GamePlayGameState::OnTeamSessionStarted>(this);
    }
}

void GamePlayGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    Utils::EventSync(GameEvents::ResetPlayerPositionToIdle(GameConsts::CricketerType::Batsman));
    if (switchingController) {
        switchingController->OnStateEnter();
    }
    if (inGameManager != nullptr) {
        inGameManager->RaiseGamePlayStateEvent();
    }
    bowlerRunWaits = false;
    ChangeSubState(static_cast<int>(GamePlayStateType::None));
    timer = 0;
    ballCompleted = false;
    ballCalledDead = false;
    stateEnded = false;
}

void GamePlayGameState::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    const float dt = engine::Time::deltaTime();
    if (currentState == GamePlayStateType::None) {
        timer += dt;
        if (timer > kStartDelay) {
            SetStartState();
        }
    }
    if (tapMultiplayerTimer && currentState == GamePlayStateType::SwingDirection) {
        timer += dt;
        if (timer > multiplayerBowlerDelay) {
            timer = 0;
            tapMultiplayerTimer = false;
            ChangeSubState(static_cast<int>(GamePlayStateType::BowlerRun));
        }
    }
    // Not while the match is stopped (a pause, a picture taken): the run-up starts with the clock.
    if (bowlerRunWaits && engine::Time::timeScale() > 0.0f && currentState != GamePlayStateType::BowlerRun &&
        FieldSettled()) {
        bowlerRunWaits = false;
        ChangeSubState(static_cast<int>(GamePlayStateType::BowlerRun));
    }
    if (switchingController) {
        switchingController->OnStateUpdate();
    }
    if (sessionJustStarted) {
        SetStartState();
        sessionJustStarted = false;
    }
}

void GamePlayGameState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                    int layerIndex) {
    GameState::OnStateExit(animator, stateInfo, layerIndex);
    if (switchingController) {
        switchingController->OnStateExit();
    }
}

void GamePlayGameState::RegisterEvents() {
    if (!stateSubscriptions.Empty()) {
        return;
    }
    using C = GamePlayGameState;
    stateSubscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnBallRelease, &C::OnBowlerRunCompleted, &C::OnBallCompleted,
                       &C::OnStartAutoSession, &C::OnGameSettings, &C::OnInGameSettings, &C::OnBatHit,
                       &C::OnTeamSessionComplete, &C::OnCanEndState, &C::OnPlayerGrabBall,
                       &C::OnBallCrossedBoundary, &C::OnMarkerPlacement, &C::OnFielderAboutToCatch,
                       &C::OnKeeperMiss, &C::OnFieldingPresetUI, &C::OnTriggerReview, &C::OnForceEndBall>(
                this);
}

void GamePlayGameState::UnRegisterEvents() {
    stateSubscriptions.Reset();
}

void GamePlayGameState::ChangeSubState(int subState) {
    if (!GameConsts::IsDefined<GamePlayStateType>(subState)) {
        engine::Debug::LogError("GamePlayGameState : sub-state out of range : " + std::to_string(subState));
        return;
    }
    if (subState == static_cast<int>(GamePlayStateType::BowlerRun) && inningsFirstBall && !FieldSettled()) {
        if (!bowlerRunWaits) {
            engine::Debug::LogDebug("GamePlayGameState : the bowler waits for the field to reach its places");
        }
        bowlerRunWaits = true;
        return;
    }
    bowlerRunWaits = false;
    GameState::ChangeSubState(subState);
    currentState = static_cast<GamePlayStateType>(subState);
    if (currentState == GamePlayStateType::BowlerRun) {
        inningsFirstBall = false;
    }
    if (currentState == GamePlayStateType::BowlerRun) {
        Utils::EventAsync(GameEvents::InGameEvents::StartReplyRecordEvent());
    }
    if (switchingController) {
        switchingController->OnSubStateChanged(subState);
    }
}

bool GamePlayGameState::FieldSettled() {
    EventManager& bus = EventManager::Instance();
    return !bus.HasListeners<GameEvents::FieldSettledEvent>() ||
           bus.Ask(GameEvents::FieldSettledEvent()).value_or(true);
}

bool GamePlayGameState::InGamePlay() const {
    return inGameManager != nullptr && inGameManager->CurrentState() == GameConsts::InGameStateType::GamePlay;
}

void GamePlayGameState::ChangeSubStateToBatting() {
    if (InGamePlay()) {
        ChangeSubState(static_cast<int>(GamePlayStateType::Batting));
    }
}

void GamePlayGameState::ChangeSubStateToBowlerRun() {
    if (InGamePlay()) {
        ChangeSubState(static_cast<int>(GamePlayStateType::BowlerRun));
    }
}

void GamePlayGameState::SetStartState() {
    const bool ready = !isMultiplayer || isOpponentReady;
    ChangeSubState(
        static_cast<int>(ready ? GamePlayStateType::MarkerPlacement : GamePlayStateType::WaitingForOpponent));
}

void GamePlayGameState::EndState() {
    if (!stateEnded && InGamePlay() &&
        (!bathitball || ballCalledDead || inGameManager->IsAutoSessionEnabled())) {
        stateEnded = true;
        inGameManager->CompleteCurrentState();
    }
}

void GamePlayGameState::HoldOver() {
    bathitball = false;
    if (ballCompleted) {
        EndState();
    }
}

void GamePlayGameState::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    sessionJustStarted = true;
    inningsFirstBall = true;
    isMultiplayer = e.isMultiplayer;
    if (!isMultiplayer) {
        return;
    }
    Utils::EventSync(GameEvents::NetworkEvents::OpponentSessionStatusEvent(
        [this](GameEvents::NetworkEvents::OpponentReadyStatus status) {
            using Status = GameEvents::NetworkEvents::OpponentReadyStatus;
            const int sessions = switchingController ? switchingController->sessionCount : 0;
            isOpponentReady = (status == Status::ReadyForFirstSession && sessions == 1) ||
                              (status == Status::ReadyForSesondSession && sessions > 1);
        }));
}

void GamePlayGameState::OnBallRelease(GameEvents::Ball::BallReleaseEvent&) {
    ChangeSubState(static_cast<int>(GamePlayStateType::BattingReady));
}

void GamePlayGameState::OnBowlerRunCompleted(GameEvents::BowlerRunCompletedEvent&) {
    ChangeSubState(static_cast<int>(GamePlayStateType::Bowling));
}

void GamePlayGameState::OnBallCompleted(GameEvents::Ball::BallCompleted&) {
    ballCompleted = true;
    EndState();
}

void GamePlayGameState::OnForceEndBall(GameEvents::InGameEvents::ForceEndBallWithDelayEvent&) {
    // The rules raise the ball's data after the delay and the state ends with it; a ball whose
    // data is raised already (held by its stroke) ends now.
    ballCalledDead = true;
    if (ballCompleted) {
        EndState();
    }
}

void GamePlayGameState::OnStartAutoSession(GameEvents::InGameEvents::AutoSession::StartAutoSessionEvent&) {
    EndState();
}

void GamePlayGameState::OnGameSettings(GameEvents::GameSettingsEvent& e) {
    if (e.IsGetEvent()) {
        return;
    }
    for (const auto& pair : e.KeyPairs) {
        if (pair.key == GameSettingType::BowlingControl) {
            ToControls(pair.val, bowlingType);
        } else if (pair.key == GameSettingType::BattingControl) {
            ToControls(pair.val, battingType);
        }
    }
}

void GamePlayGameState::OnInGameSettings(GameEvents::InGameSettingsEvent& e) {
    if (inGameManager == nullptr || inGameManager->GetHKIsUserBatting() ||
        bowlingType != InputControlsType::Tap) {
        return;
    }
    for (const auto& pair : e.KeyPairs) {
        if (pair.key == InGameSettingType::BowlingSpin && currentState == GamePlayStateType::SwingDirection) {
            if (isMultiplayer) {
                tapMultiplayerTimer = true;
                if (switchingController) {
                    switchingController->SendBowlingPacket();
                }
                timer = 0;
            } else {
                ChangeSubState(static_cast<int>(GamePlayStateType::BowlerRun));
            }
        } else if (pair.key == InGameSettingType::BowlingSpeed &&
                   currentState == GamePlayStateType::TapToContinue) {
            ChangeSubState(static_cast<int>(GamePlayStateType::SwingDirection));
        }
    }
}

void GamePlayGameState::OnBatHit(GameEvents::BatHitEvent&) {
    bathitball = true;
}

void GamePlayGameState::OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete&) {
    bathitball = true;
}

void GamePlayGameState::OnCanEndState(GameEvents::InGameEvents::CanEndStateTrigger&) {
    HoldOver();
}

void GamePlayGameState::OnPlayerGrabBall(GameEvents::PlayerGrabBallEvent&) {
    HoldOver();
}

void GamePlayGameState::OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary&) {
    HoldOver();
}

void GamePlayGameState::OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e) {
    if (!e.dragStart) {
        bathitball = false;
    }
}

void GamePlayGameState::OnFielderAboutToCatch(GameEvents::FielderAboutToCatch&) {
    engine::Debug::LogDebug("STARTCATCH");
    if (enableMiniCatch) {
        ChangeSubState(static_cast<int>(GamePlayStateType::MiniCatch));
    }
}

void GamePlayGameState::OnKeeperMiss(GameEvents::InGameEvents::KeeperMissEvent&) {
    ChangeSubState(static_cast<int>(GamePlayStateType::Fielding));
}

void GamePlayGameState::OnFieldingPresetUI(GameEvents::FieldingPresetUIEvent& e) {
    if (e.miniMapClicked_GS && inGameManager != nullptr) {
        inGameManager->SetHKFieldingPreset();
    }
}

void GamePlayGameState::OnTriggerReview(GameEvents::InGameEvents::TriggerReviewEvent&) {
    if (inGameManager != nullptr) {
        inGameManager->SetHKDRSTrigger(true);
    }
}

}  // namespace GameLogic
