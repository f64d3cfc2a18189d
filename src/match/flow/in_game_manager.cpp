/*
 * Runs a match as an animator graph: bus events are turned into graph parameters, the graph's
 * transitions enter GameState behaviours, and those report back through SetStateTo. Each reported
 * change sends an Exit notice for the old state and an Enter notice for the new one, with command
 * lists taken from a table loaded at construction. A state ends when the IsCompleted trigger is
 * set, either on request or by the timer that Update advances. Flags raised during a ball stay set
 * until PerBallReset, which runs when the play event is raised in the GamePlay state.
 */
#include "match/flow/in_game_manager.h"

#include <any>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_state.h"
#include "match/scoring/session_events.h"

namespace GameLogic {

using engine::AnimatorControllerParameterType;
using GameConsts::InGameStateType;
using GameConsts::StateOperation;
namespace IGE = GameEvents::InGameEvents;

namespace {

// A function-local static is built on first use, so the source can be set before a manager exists.
// It is shared by all managers and outlives each of them.
std::function<int()>& OverEconomySource() {
    static std::function<int()> source;
    return source;
}

int Hash(const char* name) {
    return engine::StringToHash(name);
}

}  // namespace

// The names must match the strings hashed in the constructor, and the types must match the setter
// used: SetBool, SetInteger or SetTrigger. A parameter that is renamed or added has to change in
// both places. The array size is written out as well, so it has to grow with the list.
const InGameManager::ParameterSpec InGameManager::kParameters[43] = {
    {"IsCompleted", AnimatorControllerParameterType::Trigger},
    {"PlayerOut", AnimatorControllerParameterType::Bool},
    {"PlayerOutRunsScored", AnimatorControllerParameterType::Int},
    {"BatsmanCelebration", AnimatorControllerParameterType::Bool},
    {"BattingTeamScoreCelebration", AnimatorControllerParameterType::Bool},
    {"OverComplete", AnimatorControllerParameterType::Bool},
    {"OverEconomyStats", AnimatorControllerParameterType::Bool},
    {"ManhattanGraph", AnimatorControllerParameterType::Bool},
    {"PartnerShipStats", AnimatorControllerParameterType::Bool},
    {"SessionOver", AnimatorControllerParameterType::Bool},
    {"MatchComplete", AnimatorControllerParameterType::Bool},
    {"IsSavedGame", AnimatorControllerParameterType::Bool},
    {"FieldingPreset", AnimatorControllerParameterType::Trigger},
    {"IsUserBatting", AnimatorControllerParameterType::Bool},
    {"IsInTutorial", AnimatorControllerParameterType::Bool},
    {"IsAutoSession", AnimatorControllerParameterType::Bool},
    {"ChallengeInfo", AnimatorControllerParameterType::Bool},
    {"Extras", AnimatorControllerParameterType::Int},
    {"WicketType", AnimatorControllerParameterType::Int},
    {"Score", AnimatorControllerParameterType::Int},
    {"ConsecutiveBoundaries", AnimatorControllerParameterType::Int},
    {"Taunt", AnimatorControllerParameterType::Bool},
    {"BallIntervalCutScenesState", AnimatorControllerParameterType::Int},
    {"SituationalCutscenesState", AnimatorControllerParameterType::Int},
    {"InitialPlayersSelected", AnimatorControllerParameterType::Bool},
    {"DRSTrigger", AnimatorControllerParameterType::Bool},
    {"DRSDecision", AnimatorControllerParameterType::Bool},
    {"BatsmanDRS", AnimatorControllerParameterType::Bool},
    {"WagonWheel", AnimatorControllerParameterType::Bool},
    {"StatisticsIndex", AnimatorControllerParameterType::Int},
    {"ReplayPlayed", AnimatorControllerParameterType::Bool},
    {"ThirdUmpire", AnimatorControllerParameterType::Bool},
    {"BatsmanInroOneSelected", AnimatorControllerParameterType::Bool},
    {"InningsComplete", AnimatorControllerParameterType::Bool},
    {"SecondInnings", AnimatorControllerParameterType::Bool},
    {"MissCatchSix", AnimatorControllerParameterType::Bool},
    {"RunnerOnStrike", AnimatorControllerParameterType::Bool},
    {"BattingControls", AnimatorControllerParameterType::Int},
    {"SkipCutscene", AnimatorControllerParameterType::Bool},
    {"SituationalCutscene", AnimatorControllerParameterType::Bool},
    {"PowerPlay", AnimatorControllerParameterType::Bool},
    {"LbwDrs", AnimatorControllerParameterType::Bool},
    {"AssistCatch", AnimatorControllerParameterType::Bool},
};

void InGameManager::SetOverEconomyDisplayAfterOvers(std::function<int()> source) {
    // Passing an empty function brings back the default, which shows the economy statistics after
    // every over.
    OverEconomySource() = std::move(source);
}

InGameManager::InGameManager()
    : HK_IsCompleted(Hash("IsCompleted")),
      HK_PlayerOut(Hash("PlayerOut")),
      HK_PlayerOutRunsScored(Hash("PlayerOutRunsScored")),
      HK_BatsmanCelebration(Hash("BatsmanCelebration")),
      HK_BattingTeamScoreCelebration(Hash("BattingTeamScoreCelebration")),
      HK_OverComplete(Hash("OverComplete")),
      HK_OverEconomyStats(Hash("OverEconomyStats")),
      HK_ManhattanGraph(Hash("ManhattanGraph")),
      HK_PartnerShipStats(Hash("PartnerShipStats")),
      HK_SessionOver(Hash("SessionOver")),
      HK_MatchComplete(Hash("MatchComplete")),
      HK_IsSavedGame(Hash("IsSavedGame")),
      HK_FieldingPreset(Hash("FieldingPreset")),
      HK_IsUserBatting(Hash("IsUserBatting")),
      HK_IsInTutorial(Hash("IsInTutorial")),
      HK_IsAutoSession(Hash("IsAutoSession")),
      HK_ChallenegInfo(Hash("ChallengeInfo")),
      HK_Extra(Hash("Extras")),
      HK_WicketType(Hash("WicketType")),
      HK_Score(Hash("Score")),
      HK_ConsecutiveBoundaries(Hash("ConsecutiveBoundaries")),
      HK_Taunt(Hash("Taunt")),
      HK_BallIntervalCutScenesState(Hash("BallIntervalCutScenesState")),
      HK_SituationalCutScenesState(Hash("SituationalCutscenesState")),
      HK_InitialPlayersSelected(Hash("InitialPlayersSelected")),
      HK_DRSTrigger(Hash("DRSTrigger")),
      HK_DRSDecision(Hash("DRSDecision")),
      HK_BatsmanDRS(Hash("BatsmanDRS")),
      HK_WagonWheel(Hash("WagonWheel")),
      HK_StatisticsIndex(Hash("StatisticsIndex")),
      HK_ReplayPlayed(Hash("ReplayPlayed")),
      HK_ThirdUmpire(Hash("ThirdUmpire")),
      HK_BatsmanInroOneSelected(Hash("BatsmanInroOneSelected")),
      HK_InningsComplete(Hash("InningsComplete")),
      HK_SecondInnings(Hash("SecondInnings")),
      HK_MissCatchSix(Hash("MissCatchSix")),
      HK_RunnerStrike(Hash("RunnerOnStrike")),
      HK_BattingControls(Hash("BattingControls")),
      HK_SkipCutscene(Hash("SkipCutscene")),
      HK_SituationalCutscene(Hash("SituationalCutscene")),
      HK_PowerPlay(Hash("PowerPlay")),
      HK_LbwDecision(Hash("LbwDrs")),
      HK_AssistCatch(Hash("AssistCatch")) {
    SubscribeEvents();
    LoadCommander();
    // The event is built from commander as it stands here, so loading has to come before this
    // line.
    gamePlayStateEvent = std::make_shared<GameEvents::GamePlayStateEnter>(commander);
    gameSettings_ = InGameSettings::ForMatch();
}

void InGameManager::LoadCommander() {
    // Once a table is in place, further calls do nothing; after a failed load, a call tries again.
    if (commander) {
        return;
    }
    Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
        "CommonResources", std::string(CommandCreator::kAssetPath),
        [this](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
            if (!asset) {
                return;
            }
            auto table = std::make_shared<CommandCreator>();
            std::string error;
            // The table is filled in a local first and reaches commander only if it was read
            // without error. After a failure commander stays null, and Notice then still updates
            // the parameters but sends no state events.
            if (!table->ReadAsset(asset->Json(), error)) {
                engine::Debug::LogError("InGameManager : the state-command table is not usable : " + error);
                return;
            }
            commander = std::move(table);
        }));
    // This test also covers a load that gave no table, where there is nothing to initialise.
    if (commander) {
        commander->Initialize();
    }
}

// ---- listeners ----

void InGameManager::SubscribeEvents() {
    using C = InGameManager;
    EventManager& bus = EventManager::Instance();
    // The event type is not named here: it follows from the parameter of each handler. Changing a
    // handler's parameter type therefore changes what it listens to.
    subscriptions += bus.Subscribe<&C::OnOverCompleted>(this);
    subscriptions += bus.Subscribe<&C::OnPlayerOut>(this);
    subscriptions += bus.Subscribe<&C::OnBatsmanCelebration>(this);
    subscriptions += bus.Subscribe<&C::OnWhagonWheel>(this);
    subscriptions += bus.Subscribe<&C::OnBattingTeamScoreCelebration>(this);
    subscriptions += bus.Subscribe<&C::OnTeamSessionComplete>(this);
    // This handler takes the same event type as the one before it, so one session end raises the
    // flags of both.
    subscriptions += bus.Subscribe<&C::OnTeamSessionCompleteInnings>(this);
    subscriptions += bus.Subscribe<&C::OnMatchCompleted>(this);
    subscriptions += bus.Subscribe<&C::OnTeamSessionStarted>(this);
    subscriptions += bus.Subscribe<&C::OnStartAutoSession>(this);
    subscriptions += bus.Subscribe<&C::OnSessionControllerReset>(this);
    subscriptions += bus.Subscribe<&C::OnWicketFall>(this);
    subscriptions += bus.Subscribe<&C::OnNotOut>(this);
    subscriptions += bus.Subscribe<&C::OnExtraBall>(this);
    subscriptions += bus.Subscribe<&C::OnBallCrossedBoundary>(this);
    subscriptions += bus.Subscribe<&C::OnBallCompleted>(this);
    subscriptions += bus.Subscribe<&C::OnUmpireQuit>(this);
    subscriptions += bus.Subscribe<&C::OnCompleteCurrentState>(this);
    subscriptions += bus.Subscribe<&C::OnMissSixCatch>(this);
    subscriptions += bus.Subscribe<&C::OnFirstRunTaken>(this);
    subscriptions += bus.Subscribe<&C::OnLastRunCutscene>(this);
    subscriptions += bus.Subscribe<&C::OnPowerPlay>(this);
    subscriptions += bus.Subscribe<&C::OnCutsceneEnded>(this);
    subscriptions += bus.Subscribe<&C::OnLbw>(this);
    subscriptions += bus.Subscribe<&C::OnAssistCatch>(this);
    subscriptions += bus.Subscribe<&C::OnSetTauntData>(this);
    subscriptions += bus.Subscribe<&C::OnUIInGame>(this);
    subscriptions += bus.Subscribe<&C::OnBattingTutorialState>(this);
    subscriptions += bus.Subscribe<&C::OnBowlingTutorialState>(this);
    subscriptions += bus.Subscribe<&C::OnRandomCutsceneUIExit>(this);
    subscriptions += bus.Subscribe<&C::OnSetStatisticsIndex>(this);
    subscriptions += bus.Subscribe<&C::OnSetBattingControls>(this);
    subscriptions += bus.Subscribe<&C::OnForceOut>(this);
    subscriptions += bus.Subscribe<&C::OnGamePaused>(this);
}

// ---- the graph ----

void InGameManager::SetAnimatorController(engine::Animator* animator) {
    // The animator is stored before the states are initialised, because InitialIngameState may
    // write IsSavedGame through this manager, and that write needs Graph() to find the new
    // animator.
    animatorController_ = animator;
    GameState::ClearPreviousState();
    if (animator == nullptr) {
        return;
    }
    for (GameState* state : animator->GetBehaviours<GameState>()) {
        state->Initalize(this);
    }
}

engine::Animator* InGameManager::Graph() const {
    engine::Animator* animator = animatorController_.Get();
    // An animator without a controller counts as no graph. The helpers below then ignore writes,
    // and reads give false or 0.
    return animator != nullptr && animator->HasController() ? animator : nullptr;
}

void InGameManager::SetBool(int hash, bool value) {
    // A value written while there is no graph is dropped, not kept for a graph installed later.
    if (engine::Animator* graph = Graph()) {
        graph->SetBool(hash, value);
    }
}

void InGameManager::SetInt(int hash, int value) {
    if (engine::Animator* graph = Graph()) {
        graph->SetInteger(hash, value);
    }
}

bool InGameManager::GetBool(int hash) const {
    const engine::Animator* graph = Graph();
    return graph != nullptr && graph->GetBool(hash);
}

int InGameManager::GetInt(int hash) const {
    const engine::Animator* graph = Graph();
    // A result of 0 can mean a stored 0 or no graph; callers cannot tell the two apart.
    return graph != nullptr ? graph->GetInteger(hash) : 0;
}

void InGameManager::ResetCompletedTrigger() {
    if (engine::Animator* graph = Graph()) {
        // Withdraws a completion that was requested but not yet used by a transition, so that it
        // cannot end a later state at once.
        graph->ResetTrigger(HK_IsCompleted);
    }
}

// ---- state changes ----

GameConsts::InGameStateType InGameManager::CurrentState() const {
    return currentState_ != nullptr ? currentState_->stateID : InGameStateType::None;
}

void InGameManager::SetStateTo(GameState* gameState) {
    // Set before any notice goes out, so while the outgoing state gets its Exit notice,
    // currentState_ already points at the incoming one. Notice relies on _curentState for the old
    // state.
    currentState_ = gameState;
    // A timer left running by the previous state would complete this one.
    StopTimer();
    cutsceneWatch.Forget();
    // A None state sends no Exit either, and _curentState keeps its value. Going from GamePlay
    // through a None state to Replay sends the Exit for GamePlay only when Replay is entered.
    if (gameState == nullptr || gameState->stateID == InGameStateType::None) {
        return;
    }
    SetStateTo(gameState->stateID);
}

void InGameManager::SetStateTo(InGameStateType state) {
    // Must come before the Enter notice, which may start the new state's own timer; stopping
    // afterwards would cancel that one.
    StopTimer();
    Notice(_curentState, StateOperation::Exit);
    _curentState = state;
    Notice(state, StateOperation::Enter);
    // Published after both notices, so the setting is announced once the parameters have been
    // reset for the new state.
    Utils::EventAsync(GameEvents::InGameSettingsEvent(
        {{GameConsts::InGameSettingType::CurrentGameState, static_cast<int>(state)}}));
}

void InGameManager::Notice(InGameStateType state, StateOperation operation) {
    // Only Enter moves this value, so during an Exit notice it still names the state being left.
    if (operation == StateOperation::Enter) {
        CurrentStateOfGame_ = state;
    }
    const bool enteringPlay = operation == StateOperation::Enter && state == InGameStateType::GamePlay;
    // Clears the result of the last ball both on entry to play and on leaving the taunts, so that
    // old extras, runs or wicket values cannot steer the next transitions. A pending completion is
    // dropped for the same reason. This runs before the table is checked, so it works without one.
    if (enteringPlay || (operation == StateOperation::Exit && state == InGameStateType::PlayerTaunts)) {
        SetHKExttra(0);
        SetHKScore(0);
        SetHKWicketType(0);
        SetHKDRSTrigger(false);
        ResetCompletedTrigger();
        if (enteringPlay) {
            // Leaving the taunts keeps this flag; only entry to play clears it.
            SetHKReplayPlayed(false);
        }
    }
    if (operation == StateOperation::Enter && state == InGameStateType::Replay) {
        SetHKThirdUmpire(false);
    } else if (operation == StateOperation::Enter && state == InGameStateType::Prematch) {
        SetHKInitialPlayersSelected(true);
        // PerBallReset clears OverComplete again but leaves InitialPlayersSelected set.
        SetHKOverComplete(true);
    }
    if (!commander) {
        return;
    }
    GameCommands::StateCommand* command = commander->GetStateCommand(state);
    // A state without a command is still announced, with a null list, so listeners must expect
    // null.
    if (command == nullptr) {
        Utils::EventSync(std::make_shared<GameEvents::InGameStateEvent>(state, nullptr, operation));
        return;
    }
    // The lists are the table's own; the event keeps the table alive while it waits.
    const GameCommands::CommandLists* lists = CommandCreator::GetStateOperationList(command, operation);
    // Unlike a missing command, a command without a list for this operation ends the notice: no
    // event is sent and no timer is started.
    if (lists == nullptr) {
        return;
    }
    if (operation == StateOperation::Enter) {
        // A duration of 0 or less starts no timer, so the state lasts until something else
        // requests completion.
        if (command->duration > 0) {
            InvokeCompleteState(command->duration);
        }
    } else if (currentState_ != nullptr && currentState_->stateID == InGameStateType::BatsmanTaunting) {
        // currentState_ is already the incoming state when the change came from a GameState, so
        // the count restarts on the way into BatsmanTaunting, during the previous state's Exit
        // notice.
        consecutiveBoundariesCount = 0;
    }
    // The aliasing constructor of shared_ptr points at the lists but shares ownership of
    // commander, so nothing is copied.
    Utils::EventSync(std::make_shared<GameEvents::InGameStateEvent>(
        state, std::shared_ptr<const GameCommands::CommandLists>(commander, lists), operation));
}

// Only requests the end of the state. The graph picks the next state by its own conditions, and
// that state's entry calls SetStateTo. Without a graph, the log line is the only effect.
void InGameManager::CompleteCurrentState() {
    engine::Debug::LogDebug("COMPLETE CURRENT STATE  " +
                            std::string(GameConsts::EnumName(CurrentStateOfGame_)));
    if (engine::Animator* graph = Graph()) {
        graph->SetTrigger(HK_IsCompleted);
    }
}

void InGameManager::InvokeCompleteState(float duration) {
    // Replaces a running timer instead of adding to it: elapsed time starts again from 0.
    timerEnabled = true;
    elapsedTime = 0;
    maxDuration = duration;
}

void InGameManager::StopTimer() {
    timerEnabled = false;
    elapsedTime = 0;
    // With the largest float as the limit, no stale short duration remains after a stop.
    maxDuration = std::numeric_limits<float>::max();
}

void InGameManager::Update() {
    // Ticks before the timer test, so the watch also runs in states that have no duration.
    cutsceneWatch.Tick(engine::Time::deltaTime(), CurrentStateOfGame_);
    if (!timerEnabled) {
        return;
    }
    elapsedTime += engine::Time::deltaTime();
    // The comparison is strict. With a duration of 1 and frames of 0.5, the elapsed time goes 0.5,
    // 1.0, 1.5, and the state completes on the third frame.
    if (elapsedTime > maxDuration) {
        // Stopping first makes this a single request; otherwise the trigger would be set again on
        // every frame until the graph moved on.
        StopTimer();
        CompleteCurrentState();
    }
}

void InGameManager::RaiseGamePlayStateEvent() {
    if (CurrentStateOfGame_ == InGameStateType::GamePlay) {
        // Reset comes before the event so that listeners find the parameters already cleared for
        // the new ball. In other states the event goes out with the parameters untouched.
        PerBallReset();
    }
    Utils::EventSync(std::shared_ptr<GameEvents::GamePlayStateEnter>(gamePlayStateEvent));
}

// Undoes what the handlers raised during the last ball. Extras, Score, WicketType and DRSTrigger
// are cleared in Notice instead, while SecondInnings, MatchComplete, IsUserBatting and
// ConsecutiveBoundaries carry over to the next ball. A new flag that should last for one ball has
// to be added here.
void InGameManager::PerBallReset() {
    // Lets OnPlayerOut work again after a forced not-out on the previous ball.
    isNotOut = false;
    SetHKPlayerOut(false);
    // The cleared value is -1, so a batsman who is out for 0 differs from no dismissal at all.
    SetHKPlayerOutRunsScore(-1);
    SetHKOverComplete(false);
    SetHKOverEconomyStats(false);
    SetHKManhattanGraph(false);
    SetHKPartnerShipStats(false);
    SetHKBatsmanCelebration(false);
    SetHKBattingTeamScoreCelebration(false);
    SetHkAssistCatch(false);
    SetHKBatsmanDRS(false);
    SetHKLbw(false);
    SetHKSituation(false);
    SetHkPowerPlay(false);
    SetHKSkipCutscene(false);
    SetHkRunnerStrike(false);
    SetHkMissSix(false);
    SetHKIsSavedGame(false);
    // Written directly because SetHKIsAutoSession turns IsAutoSessionEnabled_ on whatever value it
    // is given; that field is cleared separately below.
    SetBool(HK_IsAutoSession, false);
    SetHKChallengeInfo(false);
    SetHKWagonWheel(false);
    SetHKInningComplete(false);
    // With a graph present, -1 also announces the end of the ball interval through
    // BallIntervalEvent(false).
    SetHKBallIntervalCutScenesState(-1);
    // The value -1 also resets situationalCutscenePlayed_.
    SetHKSituationalCutScenesState(-1);
    SetHKStatisticsIndex(-1);
    SetHKBattingControls(-1);
    SetHKSessionComplete(false);
    IsAutoSessionEnabled_ = false;
    // A finished tutorial is only noted when its event arrives. IsInTutorial stays true for the
    // rest of that ball and drops here, so graph conditions do not change halfway through.
    if (isTutorialCompleteListned) {
        SetHKIsInTutorial(false);
        isTutorialCompleteListned = false;
    }
}

void InGameManager::OnClick(const engine::Vector3& mousePosition) {
    // Clicks that arrive before the first state is entered are ignored.
    if (currentState_ != nullptr) {
        currentState_->OnClick(mousePosition);
    }
}

// ---- parameter setters ----

void InGameManager::SetHKPlayerOut(bool value) {
    // The plain setters write one parameter each and do nothing without a graph.
    // SetHKIsAutoSession, SetHKBallIntervalCutScenesState and SetHKSituationalCutScenesState have
    // further effects, so they cannot be swapped for a bare SetBool or SetInt.
    SetBool(HK_PlayerOut, value);
}
void InGameManager::SetHKPlayerOutRunsScore(int value) {
    SetInt(HK_PlayerOutRunsScored, value);
}
void InGameManager::SetHKOverComplete(bool value) {
    SetBool(HK_OverComplete, value);
}
void InGameManager::SetHKOverEconomyStats(bool value) {
    SetBool(HK_OverEconomyStats, value);
}
void InGameManager::SetHKManhattanGraph(bool value) {
    SetBool(HK_ManhattanGraph, value);
}
void InGameManager::SetHKPartnerShipStats(bool value) {
    SetBool(HK_PartnerShipStats, value);
}
void InGameManager::SetHKBatsmanCelebration(bool value) {
    SetBool(HK_BatsmanCelebration, value);
}
void InGameManager::SetHKBattingTeamScoreCelebration(bool value) {
    SetBool(HK_BattingTeamScoreCelebration, value);
}
void InGameManager::SetHkAssistCatch(bool value) {
    SetBool(HK_AssistCatch, value);
}
void InGameManager::SetHKBatsmanDRS(bool value) {
    SetBool(HK_BatsmanDRS, value);
}
void InGameManager::SetHKLbw(bool value) {
    // The parameter behind this hash is named "LbwDrs" in the graph.
    SetBool(HK_LbwDecision, value);
}
void InGameManager::SetHKSituation(bool value) {
    // This is the Bool SituationalCutscene, separate from the Int SituationalCutscenesState
    // written further below.
    SetBool(HK_SituationalCutscene, value);
}
void InGameManager::SetHkPowerPlay(bool value) {
    SetBool(HK_PowerPlay, value);
}
void InGameManager::SetHkRunnerStrike(bool value) {
    SetBool(HK_RunnerStrike, value);
}
void InGameManager::SetHkMissSix(bool value) {
    SetBool(HK_MissCatchSix, value);
}
void InGameManager::SetHKIsSavedGame(bool value) {
    SetBool(HK_IsSavedGame, value);
}
void InGameManager::SetHKChallengeInfo(bool value) {
    SetBool(HK_ChallenegInfo, value);
}
void InGameManager::SetHKWagonWheel(bool value) {
    SetBool(HK_WagonWheel, value);
}
void InGameManager::SetHKInningComplete(bool value) {
    SetBool(HK_InningsComplete, value);
}
void InGameManager::SetHKStatisticsIndex(int value) {
    SetInt(HK_StatisticsIndex, value);
}
void InGameManager::SetHKBattingControls(int value) {
    SetInt(HK_BattingControls, value);
}
void InGameManager::SetHKSessionComplete(bool value) {
    SetBool(HK_SessionOver, value);
}
void InGameManager::SetHKIsInTutorial(bool value) {
    SetBool(HK_IsInTutorial, value);
}
void InGameManager::SetHKExttra(int value) {
    SetInt(HK_Extra, value);
}
void InGameManager::SetHKScore(int value) {
    SetInt(HK_Score, value);
}
void InGameManager::SetHKWicketType(int value) {
    SetInt(HK_WicketType, value);
}
void InGameManager::SetHKDRSTrigger(bool value) {
    SetBool(HK_DRSTrigger, value);
}
void InGameManager::SetHKReplayPlayed(bool value) {
    SetBool(HK_ReplayPlayed, value);
}
void InGameManager::SetHKThirdUmpire(bool value) {
    SetBool(HK_ThirdUmpire, value);
}
void InGameManager::SetHKConsecutiveBoundary(int value) {
    SetInt(HK_ConsecutiveBoundaries, value);
}
void InGameManager::SetHKBatsmanInroOneSelected(bool value) {
    SetBool(HK_BatsmanInroOneSelected, value);
}
void InGameManager::SetHKTaunt(bool value) {
    SetBool(HK_Taunt, value);
}
void InGameManager::SetHKSecondInnings(bool value) {
    SetBool(HK_SecondInnings, value);
}
void InGameManager::SetHKMatchComplete(bool value) {
    SetBool(HK_MatchComplete, value);
}
void InGameManager::SetHKIsUserBatting(bool value) {
    SetBool(HK_IsUserBatting, value);
}
void InGameManager::SetHKInitialPlayersSelected(bool value) {
    SetBool(HK_InitialPlayersSelected, value);
}
void InGameManager::SetHKDRSDecision(bool value) {
    SetBool(HK_DRSDecision, value);
}
void InGameManager::SetHKSkipCutscene(bool value) {
    SetBool(HK_SkipCutscene, value);
}

void InGameManager::SetHKFieldingPreset() {
    if (engine::Animator* graph = Graph()) {
        // A trigger, not a Bool, so it takes no value and PerBallReset has no entry for it.
        graph->SetTrigger(HK_FieldingPreset);
    }
}

void InGameManager::SetHKIsAutoSession(bool value) {
    // The field changes only together with the parameter: without a graph, both stay as they are.
    if (engine::Animator* graph = Graph()) {
        graph->SetBool(HK_IsAutoSession, value);
        IsAutoSessionEnabled_ = true;
    }
}

void InGameManager::SetHKBallIntervalCutScenesState(int value) {
    // Kept even without a graph, unlike the parameter and the event.
    CondVal = value;
    engine::Animator* graph = Graph();
    if (graph == nullptr) {
        return;
    }
    // Only -1 and 10 are announced on the bus. A value such as 3 changes the parameter and nothing
    // else.
    if (value == -1) {
        Utils::EventAsync(IGE::BallIntervalEvent(false));
    } else if (value == 10) {
        Utils::EventAsync(IGE::BallIntervalEvent(true));
    }
    graph->SetInteger(HK_BallIntervalCutScenesState, value);
}

void InGameManager::SetHKSituationalCutScenesState(int value) {
    SetInt(HK_SituationalCutScenesState, value);
    // Follows the value even without a graph: -1 gives false and any other number, 0 included,
    // gives true.
    situationalCutscenePlayed_ = value != -1;
}

// ---- event handlers ----

void InGameManager::OnOverCompleted(IGE::OverCompletedEvent& e) {
    SetHKOverComplete(true);
    const int every = OverEconomySource() ? OverEconomySource()() : 1;
    // With no source set, every is 1 and each over qualifies; -1 has the same effect. With 5, over
    // 10 qualifies (10 % 5 is 0) and over 7 does not (7 % 5 is 2). The test for more than 0 comes
    // before the remainder, so 0 never divides, and it leaves the economy flag alone.
    if (every == -1 || (every > 0 && e.overCount % every == 0)) {
        SetHKOverEconomyStats(true);
    }
    SetHKManhattanGraph(true);
}

void InGameManager::OnPlayerOut(IGE::PlayerOut& e) {
    // After a forced not-out, a dismissal reported for the same ball must not raise the flag
    // again. The block lasts until PerBallReset.
    if (isNotOut) {
        return;
    }
    SetHKPlayerOut(true);
    SetHKPlayerOutRunsScore(e.playerOutRunsScored);
}

void InGameManager::OnBatsmanCelebration(IGE::BatsmanCelebration&) {
    SetHKBatsmanCelebration(true);
}
void InGameManager::OnWhagonWheel(IGE::WhagonWheelEvent&) {
    SetHKWagonWheel(true);
}
void InGameManager::OnBattingTeamScoreCelebration(IGE::BattingTeamScoreCelebration&) {
    SetHKBattingTeamScoreCelebration(true);
}

void InGameManager::OnTeamSessionComplete(IGE::OnTeamSessionComplete&) {
    // Stays set until the next ball's reset or the start of the next team session, whichever comes
    // first.
    SetHKSessionComplete(true);
    SetHKInitialPlayersSelected(true);
    SetHKManhattanGraph(true);
}

void InGameManager::OnTeamSessionCompleteInnings(IGE::OnTeamSessionComplete&) {
    SetHKInningComplete(true);
    // PerBallReset clears InningsComplete but not this flag, so it still holds for the balls that
    // follow.
    SetHKSecondInnings(true);
}

void InGameManager::OnMatchCompleted(IGE::MatchCompletedEvent&) {
    SetHKMatchComplete(true);
}

void InGameManager::OnTeamSessionStarted(IGE::OnTeamSessionStartedEvent& e) {
    SetHKIsUserBatting(e.isUserTeamBatting);
    SetHKSessionComplete(false);
    SetHKMatchComplete(false);
    // Counting starts from 2, so a four off the first ball gives 3. After a ball worth fewer than
    // 4 the count is 0, and the next four gives 1.
    consecutiveBoundariesCount = 2;
}

void InGameManager::OnStartAutoSession(IGE::AutoSession::StartAutoSessionEvent&) {
    SetHKIsAutoSession(true);
}

void InGameManager::OnSessionControllerReset(IGE::SessionControllerReset& e) {
    // A reset without challenge info leaves the flag as it was; PerBallReset is what clears it.
    if (e.challengeInfo) {
        SetHKChallengeInfo(true);
    }
}

void InGameManager::OnWicketFall(IGE::WicketFallEvent& e) {
    // The enumerator's number goes into the graph unchanged, so renumbering WicketType would alter
    // which transitions match.
    SetHKWicketType(static_cast<int>(e.wicketType));
}

void InGameManager::OnNotOut(IGE::NotOutEvent&) {
    SetHKWicketType(static_cast<int>(GameConsts::WicketType::NotOut));
    // Takes back an out that was already flagged. It does not set isNotOut, so a later PlayerOut
    // event still counts, unlike after OnForceOut.
    SetHKPlayerOut(false);
}

void InGameManager::OnExtraBall(IGE::ExtraBallEvent& e) {
    SetHKExttra(static_cast<int>(e.ballType));
}
void InGameManager::OnBallCrossedBoundary(IGE::BallCrossedBoundary& e) {
    SetHKScore(e.score);
}

void InGameManager::OnBallCompleted(GameEvents::Ball::BallCompleted& e) {
    // Judged by the runs credited to the player, where 4 or more extends the series. Starting from
    // 0, balls worth 4, 6 and 1 give 1, 2 and 0.
    consecutiveBoundariesCount = e.Balldata().scoreInfo.playerScored < 4 ? 0 : consecutiveBoundariesCount + 1;
    SetHKConsecutiveBoundary(consecutiveBoundariesCount);
}

void InGameManager::OnUmpireQuit(GameEvents::UmpireQuitEvent&) {
    // The event ends the state only if it is Umpire; arriving late, it would otherwise complete
    // whichever state came next.
    if (currentState_ != nullptr && currentState_->stateID == InGameStateType::Umpire) {
        CompleteCurrentState();
    }
}

void InGameManager::OnCompleteCurrentState(IGE::CompleteCurrentState&) {
    CompleteCurrentState();
}
void InGameManager::OnMissSixCatch(IGE::MissSixCatchEvent&) {
    SetHkMissSix(true);
}
void InGameManager::OnFirstRunTaken(IGE::FirstRunTaken&) {
    SetHkRunnerStrike(true);
}

void InGameManager::OnLastRunCutscene(IGE::LastRunCutsceneEvent& e) {
    // A false value does not clear the flag; that is left to PerBallReset.
    if (e.LastRunCutscene) {
        SetHKSituation(true);
    }
}

void InGameManager::OnPowerPlay(IGE::PowerPlayEvent& e) {
    if (e.PowerPlay) {
        SetHkPowerPlay(true);
    }
}

void InGameManager::OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e) {
    if (e.cutsceneType == GameConsts::CutSceneType::SessionComplete) {
        // Withdraws a completion still pending when this cut-scene ends, so that it is not spent
        // on the state that follows.
        ResetCompletedTrigger();
    }
}

void InGameManager::OnLbw(IGE::LbwEvent& e) {
    // Set for either outcome, while the out flag and LbwDrs need a true Lbw. The flag lasts until
    // Notice clears it on entry to play or on leaving the taunts.
    SetHKDRSTrigger(true);
    if (e.Lbw) {
        SetHKPlayerOut(true);
        SetHKLbw(true);
    }
}

void InGameManager::OnAssistCatch(IGE::AssistCatchEvent&) {
    SetHkAssistCatch(true);
}

void InGameManager::OnSetTauntData(GameEvents::SetTauntDataEvent& e) {
    // These values are only stored; the handler sets no graph parameter, so it cannot cause a
    // transition.
    tauntIndex = e.tauntIndex;
    tauntActorID = e.actorID;
    batEnabled = e.batEnabled;
}

void InGameManager::OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e) {
    if (!e.IsKeyExits("Revive")) {
        return;
    }
    const std::any value = e.GetKeyPairValue("Revive");
    // The pointer form of any_cast gives null for another type instead of throwing, so a value
    // that is not a bool is ignored. It points into the local copy, which must outlive it.
    const bool* revive = std::any_cast<bool>(&value);
    if (revive != nullptr && *revive) {
        // Resets the wicket type alone; the PlayerOut flag keeps its value.
        SetHKWicketType(0);
    }
}

void InGameManager::OnBattingTutorialState(GameEvents::BattingTutorialStateEvent& e) {
    if (e.state == GameConsts::BattingTutorialState::START) {
        SetHKIsInTutorial(true);
    } else if (e.state == GameConsts::BattingTutorialState::COMPLETED) {
        // Only noted here; PerBallReset lowers IsInTutorial at the next ball.
        isTutorialCompleteListned = true;
    }
}

void InGameManager::OnBowlingTutorialState(GameEvents::BowlingTutorialStateEvent& e) {
    if (e.state == GameConsts::BowlingTutorialState::START) {
        SetHKIsInTutorial(true);
    } else if (e.state == GameConsts::BowlingTutorialState::COMPLETED) {
        // Shares its flag with the batting tutorial, so either one finishing ends tutorial mode at
        // the next reset.
        isTutorialCompleteListned = true;
    }
}

void InGameManager::OnRandomCutsceneUIExit(IGE::RandomCutsceneUIExitEvent& e) {
    // The screen number is used directly as the parameter, so -1 and 10 also send a
    // BallIntervalEvent.
    SetHKBallIntervalCutScenesState(e.GameScreenID);
}

void InGameManager::OnSetStatisticsIndex(IGE::SetStatisticsIndexEvent& e) {
    SetHKStatisticsIndex(e.Index);
}
void InGameManager::OnSetBattingControls(IGE::SetBattingControls& e) {
    SetHKBattingControls(e.Index);
}

void InGameManager::OnGamePaused(GameEvents::GamePausedEvent& e) {
    // A stopped clock does not stop a graph: its conditions still move it on, state by state, and
    // each state's screen would take the place of the pause. Paused, the flow stays where it is.
    if (engine::Animator* graph = animatorController_.Get()) {
        graph->SetEnabled(!e.paused);
    }
}

void InGameManager::OnForceOut(IGE::ForceOutEvent& e) {
    if (e.ForceOut) {
        // Goes straight to the setter, so a forced out applies even while isNotOut is blocking
        // ordinary dismissals.
        SetHKPlayerOut(true);
    } else {
        SetHKPlayerOut(false);
        // Clearing the flag alone would not be enough, as a PlayerOut event later in the same ball
        // would raise it again.
        isNotOut = true;
    }
}

}  // namespace GameLogic
