/*
 * Shows a batsman's scoring shots as drawn paths, following steps that come from content. On entry
 * it asks for the last batsman's balls, shows a header with name, runs and balls faced, and
 * selects the current step's sub-state. Update then draws the balls group by group or simply
 * waits, until EndStep starts a camera wait that removes the paths and completes the state. The
 * flags entered, answered and isTriggered, together with entryCount, keep late answers and old
 * waits from acting on a state that has moved on.
 */
#include "match/states/wagon_wheel_game_state.h"

#include <any>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/bus/monobehaviour_helper.h"
#include "foundation/bus/utils.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/scoring/session_events.h"
#include "match/scoring/team_session_info.h"

namespace GameLogic {

namespace {
// Update draws one entry of ballscore at a time, so this must match the number of entries there.
constexpr int kGroups = 4;  // sixes, fours, threes, twos
// Seconds between the end of a step and the removal of its paths.
constexpr float kCameraWait = 5.0f;
}  // namespace

// Parses into a local list and moves it to out only when every step is valid, so a failure leaves
// out unchanged and error filled. Errors name the step by its index from zero: a bad sub-state 7
// in the third step reads "[2].subState: unknown sub-state 7".
bool ParseWagonWheelSteps(const std::string& json, std::vector<WagonWheelStateVariables>& out,
                          std::string& error) {
    std::vector<WagonWheelStateVariables> steps;
    if (!engine::json::FromJson(json, steps, &error)) {
        return false;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const WagonWheelStateVariables& step = steps[i];
        const auto subState = static_cast<int>(step.subState);
        if (subState < 0 || subState > static_cast<int>(WagonWheelGameState::SubStates::AllBalls)) {
            error = "[" + std::to_string(i) + "].subState: unknown sub-state " + std::to_string(subState);
            return false;
        }
        // A time that is not a number or is infinite would never be reached by the timer, and the
        // step would not end.
        if (!std::isfinite(step.timeIntervelEachBall) || !std::isfinite(step.waitTimeAfterBallsCompleted)) {
            error = "[" + std::to_string(i) + "]: times must be finite";
            return false;
        }
    }
    out = std::move(steps);
    return true;
}

WagonWheelGameState::WagonWheelGameState() = default;

WagonWheelGameState::~WagonWheelGameState() = default;

void WagonWheelGameState::Configure(const engine::AssetFields& fields) {
    GameState::Configure(fields);
    subStatesInfo.clear();
    // Without steps the list stays empty, and OnStateEnter then ends the state right away.
    if (!fields.Has("subStatesInfo")) {
        return;
    }
    const std::string json = fields.GetJson("subStatesInfo");
    std::string error = json.empty() ? "must be a list of steps" : std::string();
    // A bad list is logged and treated as no steps, so a content error skips this screen instead
    // of stopping the match.
    if (json.empty() || !ParseWagonWheelSteps(json, subStatesInfo, error)) {
        engine::Debug::LogError("WagonWheelGameState : bad subStatesInfo : " + error);
        subStatesInfo.clear();
    }
}

void WagonWheelGameState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    ballscoreIndex = 0;
}

void WagonWheelGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                       int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    entered = true;
    // Gives each visit its own number, which WaitForCam compares to find out whether it belongs to
    // the current one.
    ++entryCount;
    ballscoreIndex = 0;
    currentShowingSubStateIndex = 0;
    if (subStatesInfo.empty()) {
        EndState();
        return;
    }
    if (!getLastWagonWhellBatsmanBallDataEvent) {
        getLastWagonWhellBatsmanBallDataEvent =
            std::make_shared<GameEvents::Ball::GetLastWagonWhellBatsmanBallDataEvent>(
                callbacks.Bind([this](const BatsmanInfo* info, const std::vector<BatsmanBallData>* list) {
                    // Accepts one answer per entry, and none after the state was left.
                    if (entered && !answered) {
                        answered = true;
                        onReceiveBatsmanBallsData(info, list);
                    }
                }));
    }
    // Must be cleared before the request goes out, since the answer can arrive during the call and
    // would otherwise be refused.
    answered = false;
    Utils::EventAsync(*getLastWagonWhellBatsmanBallDataEvent);
    // Without the scoring nobody answers; that is an empty list, not a wait for ever.
    if (!answered && entered) {
        answered = true;
        onReceiveBatsmanBallsData(nullptr, nullptr);
    }
}

void WagonWheelGameState::OnStateUpdate(engine::Animator& animator,
                                        const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    GameState::OnStateUpdate(animator, stateInfo, layerIndex);
    Update();
}

void WagonWheelGameState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                      int layerIndex) {
    GameState::OnStateExit(animator, stateInfo, layerIndex);
    // Lowered so that a camera wait still running finds the state left and stops. The paths are
    // removed here in its place.
    entered = false;
    RemoveDrawnPaths();
    isTriggered = false;
}

void WagonWheelGameState::onReceiveBatsmanBallsData(const BatsmanInfo* info,
                                                    const std::vector<BatsmanBallData>* list) {
    // No batsman, no batting record or no balls all mean there is nothing to show, so the state
    // ends instead of displaying an empty field.
    if (info == nullptr || info->battingInfo == nullptr || list == nullptr || list->empty()) {
        engine::Debug::LogDebug("Received empty balls list !! Ending this state !!");
        EndState();
        return;
    }
    engine::Debug::LogDebug("Balls In WagonWheel  :" + std::to_string(list->size()));
    // Copied because the balls are drawn over many later frames, while the list passed in belongs
    // to whoever answered.
    ballsList = *list;
    ShowHeader(info->playerData.PlayerName, info->battingInfo->runsScored, info->battingInfo->ballsFaced);
}

// Takes runs before balls, whereas the event's constructor takes balls before runs, so the order
// matters when this is changed.
void WagonWheelGameState::ShowHeader(const std::string& name, std::int16_t runs, std::int16_t balls) {
    if (!wagonWheeluiData) {
        wagonWheeluiData = std::make_shared<GameEvents::Ball::WagonWheelUIDataEvent>(name, balls, runs);
    } else {
        wagonWheeluiData->name = name;
        wagonWheeluiData->ballFaced = balls;
        wagonWheeluiData->playerScore = runs;
    }
    Utils::EventAsync(*wagonWheeluiData);
    AddSubStateKeyPair(101, std::any(name));
    // The number is stored as a 16-bit integer, and std::any gives it back only to a reader that
    // asks for exactly that type.
    AddSubStateKeyPair(102, std::any(runs));
    AddSubStateKeyPair(103, std::any(balls));
    if (const WagonWheelStateVariables* step = CurrentStep()) {
        ChangeSubState(static_cast<int>(step->subState));
    }
}

// Returns null when the index is outside the list. The pointer refers into subStatesInfo, so it
// must not be kept across a Configure.
const WagonWheelStateVariables* WagonWheelGameState::CurrentStep() const {
    if (currentShowingSubStateIndex < 0 ||
        currentShowingSubStateIndex >= static_cast<int>(subStatesInfo.size())) {
        return nullptr;
    }
    return &subStatesInfo[static_cast<std::size_t>(currentShowingSubStateIndex)];
}

// Shows the sub-state and restarts the timer for it. None ends the state, and a number outside the
// enum is passed to the base class but leaves this class unchanged.
void WagonWheelGameState::ChangeSubState(int subState) {
    GameState::ChangeSubState(subState);
    if (subState < 0 || subState > static_cast<int>(SubStates::AllBalls)) {
        return;
    }
    currentSubState = static_cast<SubStates>(subState);
    if (currentSubState == SubStates::None) {
        EndState();
        return;
    }
    const WagonWheelStateVariables* step = CurrentStep();
    if (step == nullptr || inGameManager == nullptr) {
        return;
    }
    // While a celebration is running, a step that does not opt in to it is ended instead of
    // played. The same rule follows for the team score.
    if (inGameManager->GetHKBatsmanCelebration() && !step->StatsTypeSelection.BatsmanCelebration) {
        EndStep();
        return;
    }
    if (inGameManager->GetHKBattingTeamScoreCelebration() &&
        !step->StatsTypeSelection.BattingTeamScoreCelebration) {
        EndStep();
        return;
    }
    currentBallIndex = 0;
    timmer = 0;
}

void WagonWheelGameState::Update() {
    const WagonWheelStateVariables* step = CurrentStep();
    // A step that is ending only waits for the camera; nothing more is drawn.
    if (step == nullptr || isTriggered) {
        return;
    }
    switch (currentSubState) {
        case SubStates::EachBall:
            timmer += engine::Time::deltaTime();
            // Each turn draws all balls of one score together. DrawBall resets the timer, so the
            // next group waits a full interval, but a score with no balls leaves it running. With
            // an interval of 1 second and no fours, the turn for fours passes and the threes
            // follow on the next frame.
            if (ballscoreIndex < kGroups) {
                if (timmer >= step->timeIntervelEachBall) {
                    const int runs = ballscore[ballscoreIndex];
                    for (const BatsmanBallData& ball : ballsList) {
                        if (ball.ScoringData.playerScored == runs) {
                            DrawBall(ball);
                        }
                    }
                    ++ballscoreIndex;
                }
            } else if (timmer >= step->waitTimeAfterBallsCompleted) {
                EndStep();
            }
            break;
        // This step draws nothing itself and only waits before it ends.
        case SubStates::AllBalls:
            timmer += engine::Time::deltaTime();
            if (timmer >= step->waitTimeAfterBallsCompleted) {
                EndStep();
            }
            break;
        case SubStates::None:
            break;
    }
}

void WagonWheelGameState::DrawBall(const BatsmanBallData& ball) {
    if (ballscoreIndex >= kGroups) {
        EndStep();
        return;
    }
    // A scoreless ball with no recorded start position has no path to show. Returning before the
    // timer reset means it does not delay the next group either.
    if (ball.ScoringData.playerScored == 0 && ball.BatHitBallInfo.initialPosition == engine::Vector3()) {
        return;
    }
    timmer = 0;
    if (!sendBallDataEvent) {
        sendBallDataEvent = std::make_shared<GameEvents::Ball::StatsStateInitFakeBatsmanBall>();
    }
    sendBallDataEvent->batsmanBallData = ball;
    Utils::EventAsync(*sendBallDataEvent);
}

void WagonWheelGameState::EndStep() {
    // Allows one camera wait per visit. It also stops the recursion, because ChangeSubState below
    // can call this method again for a step skipped by a celebration.
    if (isTriggered) {
        return;
    }
    isTriggered = true;
    engine::Debug::LogDebug("WAGONWHEEL===========================");
    MonobehaviourHelper* host = MonobehaviourHelper::Instance();
    if (host != nullptr) {
        // The wait is given the current entry number and a watch on this object, as the state may
        // be left or destroyed before it finishes.
        host->StartCoroutine(WaitForCam(this, callbacks.Watching(), entryCount));
    } else {
        // No host to wait on (the run is ending): finish now rather than never.
        RemoveDrawnPaths();
        EndState();
    }
    if (const WagonWheelStateVariables* step = CurrentStep()) {
        ChangeSubState(static_cast<int>(step->subState));
    }
}

// Static, with the object passed in as a pointer, so the coroutine can check that the object is
// alive before using it.
engine::Routine WagonWheelGameState::WaitForCam(WagonWheelGameState* self, engine::CallbackScope::Watch alive,
                                                int entry) {
    co_await engine::WaitForSeconds(kCameraWait);
    // A state left (or entered again) since has removed its paths on exit; completing now would
    // complete whatever state the match is in.
    if (!alive.Alive() || !self->entered || self->entryCount != entry) {
        co_return;
    }
    self->RemoveDrawnPaths();
    self->EndState();
    ++self->currentShowingSubStateIndex;
    if (self->currentShowingSubStateIndex == static_cast<int>(self->subStatesInfo.size())) {
        self->EndState();
    }
}

// Asks for all drawn paths to be destroyed. It also runs on exit, so it may be sent when nothing
// was drawn.
void WagonWheelGameState::RemoveDrawnPaths() {
    if (!destroyFakeBallEvent) {
        destroyFakeBallEvent = std::make_shared<GameEvents::Ball::StatsStateDestroyFakeBalls>();
    }
    Utils::EventAsync(*destroyFakeBallEvent);
}

void WagonWheelGameState::EndState() {
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
    // Starts the groups again from the first score for the next visit.
    ballscoreIndex = 0;
}

}  // namespace GameLogic
