#include "cricketers/running/input_controller.h"

#include <algorithm>
#include <string>

#include "ball/records/ball_events.h"
#include "ball/records/ball_flight_events.h"
#include "ball/records/ball_physics_events.h"
#include "cricketers/running/fielder_choice.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_table.h"
#include "foundation/content/globals.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"

using GameConsts::ShotPredictionType;

namespace Running {

void InputController::Initialize() {
    batsmanStartRunEvent.isCancelRun = false;
    batsmanStartRunEvent.judged = true;
    current = this;
    RegisterEvents();
    // The timer counts fixed steps, so a seed runs the same at any frame rate.
    fixedStep = engine::Application::AddFrameCallback(engine::FramePhase::FixedStep,
                                                      [this] { Step(engine::Time::fixedDeltaTime()); });
    LoadContentTable("InputController", "run judgement table", judgement);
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
    subscriptions = EventManager::Instance()
                        .Subscribe<&C::OnTeamSessionStarted, &C::OnFieldingStarted, &C::OnRunComplete,
                                   &C::OnBoundary, &C::OnInGameState, &C::OnStartRun, &C::OnMiniGame,
                                   &C::OnMarker, &C::OnBallCompleted, &C::OnPads, &C::OnBody>(this);
}

void InputController::UnRegisterEvents() {
    subscriptions.Reset();
}

void InputController::Step(float deltaTime) {
    if (fieldingThisBall) {
        fieldingSeconds += deltaTime;
    }
    if (!raiseAutoRun) {
        return;
    }
    autoRunTimer += deltaTime;
    if (autoRunTimer > kRunGapSeconds + callDelay) {
        if (runsToBeTaken > 0) {
            --runsToBeTaken;
            Utils::EventAsync(batsmanStartRunEvent);
        }
        raiseAutoRun = false;
    }
}

void InputController::CallRun() {
    raiseAutoRun = true;
    autoRunTimer = 0;
    // Drawn only when calls can be late (in a Test), so a judgement without them spends no draws.
    const bool canBeLate = testMatch && judgement.testLateCallChance > 0;
    const float chance = canBeLate ? engine::Random::Range(0.0f, 1.0f) : 1.0f;
    callDelay = chance < judgement.testLateCallChance
                    ? judgement.LateCall(chance, engine::Random::Range(0.0f, 1.0f))
                    : 0.0f;
    if (callDelay > 0) {
        engine::Debug::LogDebug("Run called late by " + std::to_string(callDelay) + " s");
    }
}

void InputController::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    isAIEnabled = e.isUserTeamBatting;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameConsts::GameSettingType::GameMode) {
                    testMatch = p.val == static_cast<int>(GameConsts::GameMode::TestMatch);
                }
            }
        },
        {GameConsts::GameSettingType::GameMode}));
    // The user's batting controls have no run button yet: his batsmen run as the same
    // judgement calls them, as the computer's and a peer's do.
    enableAutoRun = true;
}

void InputController::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.stateType == GameConsts::InGameStateType::GamePlay &&
        e.operation == GameConsts::StateOperation::Enter) {
        gameplayStarted = true;
    }
}

void InputController::OnMarker(GameEvents::MarkerPlacementEvent&) {
    iSrunning = false;
    personCalls = false;
    // The last ball is over: a run it still owed is not started in this one.
    runsToBeTaken = 0;
    raiseAutoRun = false;
    runUnderway = false;
    fieldingThisBall = false;
    noLegByes = false;
}

void InputController::OnPads(GameEvents::InGameEvents::BatsmanHitOnPadsEvent& e) {
    if (!e.legByesAllowed) {
        noLegByes = true;
    }
}

void InputController::OnBody(GameEvents::InGameEvents::BatsmanHurtEvent&) {
    noLegByes = false;
}

void InputController::OnBallCompleted(GameEvents::Ball::BallCompleted&) {
    // The ball is dead: a run still owed to it is not started (it would count for nobody).
    runsToBeTaken = 0;
    raiseAutoRun = false;
    fieldingThisBall = false;
}

void InputController::OnStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e) {
    iSrunning = true;
    runUnderway = true;
    if (!e.judged) {
        // The person called (or turned back) a run: his call stands for the rest of the ball, since
        // a second start while they run would turn them back.
        personCalls = true;
        runsToBeTaken = 0;
        raiseAutoRun = false;
    }
}

void InputController::OnFieldingStarted(GameEvents::FieldingStartedEvent& e) {
    if (!enableAutoRun || personCalls) {
        return;
    }
    // The first chase of the ball is judged; a later one (the ball got past a fielder or the
    // keeper, or was relayed) is judged again from the runs already planned.
    const bool first = gameplayStarted;
    if (!first && !fieldingThisBall) {
        return;
    }
    gameplayStarted = false;
    if (noLegByes) {
        engine::Debug::LogDebug("No run judged: off the pads with no stroke offered, no leg bye is scored");
        return;
    }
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
    const float throwSeconds = e.throwSeconds;
    if (first) {
        misread = judgement.misreadMax > judgement.misreadMin
                      ? engine::Random::Range(judgement.misreadMin, judgement.misreadMax)
                      : judgement.misreadMin;
        if (testMatch) {
            misread -= judgement.testCaution;
        }
        fieldingThisBall = true;
        fieldingSeconds = 0;
        plannedRuns = judgement.Runs(e.predictedPoint.time, throwSeconds, oneRun, misread);
        runsToBeTaken = plannedRuns;
        engine::Debug::LogDebug("Run judged at " + std::to_string(engine::Time::time()) + ": pick-up " +
                                std::to_string(e.predictedPoint.time) + " s, throw " +
                                std::to_string(throwSeconds) + " s, misread " + std::to_string(misread) +
                                " s, runs " + std::to_string(plannedRuns));
        if (runsToBeTaken > 0) {
            CallRun();
        }
        return;
    }
    // One more if the next fielder's pick-up and throw allow it.
    if (plannedRuns >= judgement.maxRuns ||
        !judgement.OneMore(fieldingSeconds, static_cast<float>(plannedRuns) * oneRun, e.predictedPoint.time,
                           throwSeconds, oneRun, misread)) {
        return;
    }
    ++plannedRuns;
    ++runsToBeTaken;
    // Standing after their runs, they set off again; mid-run, the next completion starts it.
    if (!runUnderway && !raiseAutoRun) {
        CallRun();
    }
}

void InputController::OnRunComplete(GameEvents::InGameEvents::BatsmanRunCompleteEvent& e) {
    runUnderway = false;
    if (e.isRunCompleted && runsToBeTaken > 0) {
        CallRun();
    }
}

void InputController::OnBoundary(GameEvents::InGameEvents::BallCrossedBoundary&) {
    runsToBeTaken = 0;
    fieldingThisBall = false;
}

void InputController::OnMiniGame(GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent& e) {
    if (!e.isFlight && !e.isStumpingMiniGame && runsToBeTaken == 0 && !iSrunning && !personCalls &&
        !noLegByes) {
        Utils::EventAsync(batsmanStartRunEvent);
    }
}

}  // namespace Running
