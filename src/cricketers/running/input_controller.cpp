#include "cricketers/running/input_controller.h"

#include "ball/records/ball_events.h"
#include "ball/records/ball_flight_events.h"
#include "ball/records/ball_physics_events.h"
#include "cricketers/running/fielder_choice.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "foundation/globals.h"
#include "foundation/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"

using GameConsts::ShotPredictionType;

namespace Running {

void InputController::Initialize() {
    batsmanStartRunEvent.isCancelRun = false;
    current = this;
    RegisterEvents();
    // The timer counts fixed steps, so a seed runs the same at any frame rate.
    fixedStep = engine::Application::AddFrameCallback(engine::FramePhase::FixedStep,
                                                      [this] { Step(engine::Time::fixedDeltaTime()); });
}

void InputController::Release() {
    UnRegisterEvents();
    if (current == this) {
        current = nullptr;
    }
    if (fixedStep != 0) {
        engine::Application::RemoveFrameCallback(fixedStep);
        fixedStep = 0;
    }
}

void InputController::RegisterEvents() {
    using C = InputController;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnTeamSessionStarted, &C::OnFieldingStarted, &C::OnRunComplete, &C::OnBoundary,
                       &C::OnInGameState, &C::OnStartRun, &C::OnMiniGame, &C::OnMarker>(this);
}

void InputController::UnRegisterEvents() {
    subscriptions.Reset();
}

void InputController::Step(float deltaTime) {
    if (!raiseAutoRun) {
        return;
    }
    autoRunTimer += deltaTime;
    if (autoRunTimer > kRunGapSeconds) {
        if (runsToBeTaken > 0) {
            --runsToBeTaken;
            Utils::EventAsync(batsmanStartRunEvent);
        }
        raiseAutoRun = false;
    }
}

void InputController::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    isAIEnabled = e.isUserTeamBatting;
    enableAutoRun = e.isMultiplayer || !e.isUserTeamBatting;
}

void InputController::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.stateType == GameConsts::InGameStateType::GamePlay &&
        e.operation == GameConsts::StateOperation::Enter) {
        gameplayStarted = true;
    }
}

void InputController::OnMarker(GameEvents::MarkerPlacementEvent&) {
    iSrunning = false;
    // The last ball is over: a run it still owed is not started in this one.
    runsToBeTaken = 0;
    raiseAutoRun = false;
}

void InputController::OnStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent&) {
    iSrunning = true;
}

void InputController::OnFieldingStarted(GameEvents::FieldingStartedEvent& e) {
    if (!enableAutoRun || !gameplayStarted) {
        return;
    }
    gameplayStarted = false;
    switch (e.predictedShotType) {
        case ShotPredictionType::InnerCircle:
        case ShotPredictionType::LongShot:
        case ShotPredictionType::LeftStraightShot:
        case ShotPredictionType::RightStraightShot:
            break;
        default:
            return;
    }
    const Globals* globals = Globals::Instance();
    const float oneRun =
        globals != nullptr && globals->timeTakenForOneRun > 0 ? globals->timeTakenForOneRun : 1.5f;
    runsToBeTaken = static_cast<int>(e.predictedPoint.time / oneRun);
    if (runsToBeTaken > 0) {
        raiseAutoRun = true;
        autoRunTimer = 0;
    }
}

void InputController::OnRunComplete(GameEvents::InGameEvents::BatsmanRunCompleteEvent& e) {
    if (e.isRunCompleted && runsToBeTaken > 0) {
        raiseAutoRun = true;
        autoRunTimer = 0;
    }
}

void InputController::OnBoundary(GameEvents::InGameEvents::BallCrossedBoundary&) {
    runsToBeTaken = 0;
}

void InputController::OnMiniGame(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e) {
    if (!e.isFlight && !e.isStumpingMiniGame && runsToBeTaken == 0 && !iSrunning) {
        Utils::EventAsync(batsmanStartRunEvent);
    }
}

}  // namespace Running
