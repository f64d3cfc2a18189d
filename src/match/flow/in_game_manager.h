/*
 * Feeds match events into an animator graph and passes the state changes that come back on to the
 * rest of the match. Bus handlers and direct callers write graph parameters by hashed name, and
 * the matching getters read them from the graph again, so the graph itself holds those values.
 * State changes travel the other way: the entered state is reported through SetStateTo, which
 * closes the old state before the new one counts as current. A graph has to be installed with
 * SetAnimatorController before parameter writes take effect, and Update has to run for a timed
 * state to end by itself.
 */
#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "ball/records/ball_events.h"
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "foundation/bus/application_events.h"
#include "match/core/command_creator.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/flow/cutscene_watch.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_settings.h"
#include "match/scoring/session_events.h"

namespace GameLogic {

class GameState;

// Runs the match flow. The flow itself is content: a state machine whose states carry
// GameState behaviours and whose transitions read the parameters kept here from match events.
// The manager turns every reported state change into exit and enter notices (a queued
// InGameStateEvent with the state's command lists), completes the current state on request
// by the trigger "IsCompleted", and shares the match's settings store.
//
// Managers made by other components never receive a state machine: their parameter writes do
// nothing and their reads answer false or 0.
class InGameManager {
public:
    // Needs no graph: a manager built alone still loads its command table and shares the settings
    // store. If the event bus has been emptied since the last manager was made, construction also
    // puts the store back on the bus.
    InGameManager();
    // A manager holds its own bus subscriptions, so two objects must not share one set. The const
    // hash members would rule out assignment in any case.
    InGameManager(const InGameManager&) = delete;
    InGameManager& operator=(const InGameManager&) = delete;

    // Installs the flow graph and initialises each of its state behaviours. A match starts
    // here, so the last reported state of an earlier match is forgotten.
    void SetAnimatorController(engine::Animator* animator);
    engine::Animator* animatorController() const { return animatorController_.Get(); }

    void SetStateTo(GameState* gameState);
    // Reports the state that is now current; the state need not exist in the installed graph.
    // Reporting a new state also does the old one's leaving work: going from PlayerTaunts to
    // Umpire puts Score and Extra back to 0 and clears DRSTrigger, along with an "IsCompleted"
    // that was not used yet.
    void SetStateTo(GameConsts::InGameStateType state);
    GameConsts::InGameStateType CurrentState() const;
    GameConsts::InGameStateType CurrentStateOfGame() const { return CurrentStateOfGame_; }
    GameState* currentState() const { return currentState_; }

    // Only sets the trigger. The graph moves when the animator next runs, so the current state is
    // unchanged when this returns. Harmless on a manager without a graph.
    void CompleteCurrentState();
    // Starts the timer that Update advances, with the duration in seconds. There is a single pair
    // of elapsed time and limit, so a manager times one state at a time. The timer stops if the
    // state ends early; otherwise it would go on to complete the state after it.
    void InvokeCompleteState(float duration);
    // Advances the completion timer; called every frame by the match controller.
    void Update();
    // Marks the start of a ball. It also lifts the hold that a not-out verdict puts on PlayerOut
    // events, so the next dismissal counts again.
    void RaiseGamePlayStateEvent();
    void OnClick(const engine::Vector3& mousePosition);
    // The commander keeps ownership; callers must not delete the pointer or keep it longer than
    // the table lives.
    DefaultUtils* GetDefaultUtils() const { return commander.get(); }
    // Does nothing: the subscriptions, the graph and the timer stay as they are after this call.
    void Release() {}

    // The taunt values come from SetTauntDataEvent and are plain members, not graph parameters, so
    // they can be read without a graph. An event with 3, 7 and true gives index 3, actor 7 and bat
    // enabled.
    int GetTauntIndex() const { return tauntIndex; }
    int GetTauntActorID() const { return tauntActorID; }
    bool GetTauntActorBat() const { return batEnabled; }
    bool situationalCutscenePlayed() const { return situationalCutscenePlayed_; }
    void situationalCutscenePlayed(bool value) { situationalCutscenePlayed_ = value; }
    // A plain flag beside the graph parameter read by GetHKIsAutoSession. StartAutoSessionEvent
    // turns both on, but only this one can answer true without a graph.
    bool IsAutoSessionEnabled() const { return IsAutoSessionEnabled_; }
    bool TimerEnabled() const { return timerEnabled; }
    const std::shared_ptr<InGameSettings>& gameSettings() const { return gameSettings_; }

    // How often the over-economy card is offered (every that many overs; -1 every over, 0
    // never). The statistics configuration installs its reader here; until then every over.
    static void SetOverEconomyDisplayAfterOvers(std::function<int()> source);

    // ---- parameters of the flow graph ----
    void SetHKPlayerOut(bool value);
    void SetHKPlayerOutRunsScore(int value);
    void SetHKOverComplete(bool value);
    void SetHKOverEconomyStats(bool value);
    void SetHKManhattanGraph(bool value);
    void SetHKPartnerShipStats(bool value);
    void SetHKBatsmanCelebration(bool value);
    void SetHKBattingTeamScoreCelebration(bool value);
    void SetHkAssistCatch(bool value);
    void SetHKBatsmanDRS(bool value);
    void SetHKLbw(bool value);
    void SetHKSituation(bool value);
    void SetHkPowerPlay(bool value);
    void SetHkRunnerStrike(bool value);
    void SetHkMissSix(bool value);
    void SetHKIsSavedGame(bool value);
    void SetHKIsAutoSession(bool value);
    void SetHKChallengeInfo(bool value);
    void SetHKWagonWheel(bool value);
    void SetHKInningComplete(bool value);
    // Stores the value in CondVal even when there is no graph. With a graph, some values also
    // announce the cutscene through a BallIntervalEvent: -1 sends none, 3 sends one with Success
    // false and 10 one with Success true.
    void SetHKBallIntervalCutScenesState(int value);
    void SetHKSituationalCutScenesState(int value);
    void SetHKStatisticsIndex(int value);
    void SetHKBattingControls(int value);
    // Its graph parameter goes by another name: GetHKSessionComplete reads it through
    // HK_SessionOver.
    void SetHKSessionComplete(bool value);
    void SetHKIsInTutorial(bool value);
    void SetHKExttra(int value);
    void SetHKScore(int value);
    void SetHKWicketType(int value);
    void SetHKDRSTrigger(bool value);
    void SetHKReplayPlayed(bool value);
    void SetHKThirdUmpire(bool value);
    void SetHKConsecutiveBoundary(int value);
    void SetHKBatsmanInroOneSelected(bool value);
    void SetHKTaunt(bool value);
    void SetHKSecondInnings(bool value);
    void SetHKMatchComplete(bool value);
    void SetHKFieldingPreset();
    void SetHKIsUserBatting(bool value);
    void SetHKInitialPlayersSelected(bool value);
    void SetHKDRSDecision(bool value);
    void SetHKSkipCutscene(bool value);

    bool GetHKBatsmanInroOneSelected() const { return GetBool(HK_BatsmanInroOneSelected); }
    bool GetHKPlayerOut() const { return GetBool(HK_PlayerOut); }
    int GetHKPlayerOutRunsScore() const { return GetInt(HK_PlayerOutRunsScored); }
    bool GetHKBatsmanCelebration() const { return GetBool(HK_BatsmanCelebration); }
    bool GetHKWagonWheel() const { return GetBool(HK_WagonWheel); }
    int GetHKStatisticsIndex() const { return GetInt(HK_StatisticsIndex); }
    int GetHKBattingControls() const { return GetInt(HK_BattingControls); }
    bool GetHKReplayPlayed() const { return GetBool(HK_ReplayPlayed); }
    bool GetHKThirdUmpire() const { return GetBool(HK_ThirdUmpire); }
    bool GetHKChallengeInfo() const { return GetBool(HK_ChallenegInfo); }
    int GetHKWicketType() const { return GetInt(HK_WicketType); }
    int GetHKScore() const { return GetInt(HK_Score); }
    int GetHKExtras() const { return GetInt(HK_Extra); }
    bool GetHKTaunt() const { return GetBool(HK_Taunt); }
    bool GetHKBattingTeamScoreCelebration() const { return GetBool(HK_BattingTeamScoreCelebration); }
    bool GetHKOverComplete() const { return GetBool(HK_OverComplete); }
    bool GetHKOverEconomyStats() const { return GetBool(HK_OverEconomyStats); }
    bool GetHKManhattanGraph() const { return GetBool(HK_ManhattanGraph); }
    bool GetHKPartnerShipStats() const { return GetBool(HK_PartnerShipStats); }
    bool GetHKSessionComplete() const { return GetBool(HK_SessionOver); }
    bool GetHKMatchComplete() const { return GetBool(HK_MatchComplete); }
    bool GetHKIsSavedGame() const { return GetBool(HK_IsSavedGame); }
    bool GetHKIsUserBatting() const { return GetBool(HK_IsUserBatting); }
    int GetHKBallIntervalCutScenesState() const { return GetInt(HK_BallIntervalCutScenesState); }
    int GetHKSituationalCutScenesState() const { return GetInt(HK_SituationalCutScenesState); }
    bool GetHKInitialPlayersSelected() const { return GetBool(HK_InitialPlayersSelected); }
    bool GetHKDRSTrigger() const { return GetBool(HK_DRSTrigger); }
    bool GetHKDRSDecision() const { return GetBool(HK_DRSDecision); }
    bool GetHKBatsmanDRS() const { return GetBool(HK_BatsmanDRS); }
    bool GetHKIsInTutorial() const { return GetBool(HK_IsInTutorial); }
    bool GetHKIsAutoSession() const { return GetBool(HK_IsAutoSession); }

    // The parameters of the flow graph, by name and kind; a graph must declare every one.
    struct ParameterSpec {
        // Has to match the graph's spelling exactly, odd spellings included, because a parameter
        // is looked up by the hash of its name.
        const char* name;
        engine::AnimatorControllerParameterType type;
    };
    // The size equals the number of hash members below. A new parameter needs an entry here, a
    // larger size, and a hash member set by the constructor, since those members are const and
    // have no default.
    static const ParameterSpec kParameters[43];

    // Hashes of the parameter names.
    const int HK_IsCompleted;
    const int HK_PlayerOut;
    const int HK_PlayerOutRunsScored;
    const int HK_BatsmanCelebration;
    const int HK_BattingTeamScoreCelebration;
    const int HK_OverComplete;
    const int HK_OverEconomyStats;
    const int HK_ManhattanGraph;
    const int HK_PartnerShipStats;
    const int HK_SessionOver;
    const int HK_MatchComplete;
    const int HK_IsSavedGame;
    const int HK_FieldingPreset;
    const int HK_IsUserBatting;
    const int HK_IsInTutorial;
    const int HK_IsAutoSession;
    const int HK_ChallenegInfo;
    const int HK_Extra;
    const int HK_WicketType;
    const int HK_Score;
    const int HK_ConsecutiveBoundaries;
    const int HK_Taunt;
    const int HK_BallIntervalCutScenesState;
    const int HK_SituationalCutScenesState;
    const int HK_InitialPlayersSelected;
    const int HK_DRSTrigger;
    const int HK_DRSDecision;
    const int HK_BatsmanDRS;
    const int HK_WagonWheel;
    const int HK_StatisticsIndex;
    const int HK_ReplayPlayed;
    const int HK_ThirdUmpire;
    const int HK_BatsmanInroOneSelected;
    const int HK_InningsComplete;
    const int HK_SecondInnings;
    const int HK_MissCatchSix;
    const int HK_RunnerStrike;
    const int HK_BattingControls;
    const int HK_SkipCutscene;
    // Not the same parameter as HK_SituationalCutScenesState, which holds an int; the names are
    // easy to mix up.
    const int HK_SituationalCutscene;
    const int HK_PowerPlay;
    const int HK_LbwDecision;
    const int HK_AssistCatch;

    // Last value given to "BallIntervalCutScenesState".
    int CondVal = 0;
    int consecutiveBoundariesCount = 2;

private:
    void SubscribeEvents();
    void LoadCommander();
    void Notice(GameConsts::InGameStateType state, GameConsts::StateOperation operation);
    void PerBallReset();
    void StopTimer();
    // The trigger stays set until something uses or clears it, so one left from an old state would
    // complete the next state as soon as it began.
    void ResetCompletedTrigger();

    engine::Animator* Graph() const;
    // The helpers take a hash, not a name, and the kind used must agree with the parameter's type
    // in kParameters.
    void SetBool(int hash, bool value);
    void SetInt(int hash, int value);
    bool GetBool(int hash) const;
    int GetInt(int hash) const;

    // Raises OverComplete and ManhattanGraph after an over, but OverEconomyStats only when the
    // display interval falls due: with an interval of 2, overs 2 and 4 show it and overs 1 and 3
    // do not.
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    // Writes both the flag and the runs scored, so an event with 12 sets PlayerOut and a score of
    // 12. Ignored while a not-out verdict holds.
    void OnPlayerOut(GameEvents::InGameEvents::PlayerOut& e);
    void OnBatsmanCelebration(GameEvents::InGameEvents::BatsmanCelebration& e);
    void OnWhagonWheel(GameEvents::InGameEvents::WhagonWheelEvent& e);
    void OnBattingTeamScoreCelebration(GameEvents::InGameEvents::BattingTeamScoreCelebration& e);
    void OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    // Takes the same event type as the handler above, so a change to that event touches both.
    void OnTeamSessionCompleteInnings(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnStartAutoSession(GameEvents::InGameEvents::AutoSession::StartAutoSessionEvent& e);
    void OnSessionControllerReset(GameEvents::InGameEvents::SessionControllerReset& e);
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);
    // Clears PlayerOut but still records the kind of wicket: a not-out for LBW leaves WicketType
    // at 6.
    void OnNotOut(GameEvents::InGameEvents::NotOutEvent& e);
    void OnExtraBall(GameEvents::InGameEvents::ExtraBallEvent& e);
    void OnBallCrossedBoundary(GameEvents::InGameEvents::BallCrossedBoundary& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    // Completes the state only if the umpire state is current; in another state the event is
    // ignored.
    void OnUmpireQuit(GameEvents::UmpireQuitEvent& e);
    void OnCompleteCurrentState(GameEvents::InGameEvents::CompleteCurrentState& e);
    void OnMissSixCatch(GameEvents::InGameEvents::MissSixCatchEvent& e);
    void OnFirstRunTaken(GameEvents::InGameEvents::FirstRunTaken& e);
    void OnLastRunCutscene(GameEvents::InGameEvents::LastRunCutsceneEvent& e);
    void OnPowerPlay(GameEvents::InGameEvents::PowerPlayEvent& e);
    void OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e);
    // A true LbwEvent sets DRSTrigger as well as PlayerOut.
    void OnLbw(GameEvents::InGameEvents::LbwEvent& e);
    void OnAssistCatch(GameEvents::InGameEvents::AssistCatchEvent& e);
    void OnSetTauntData(GameEvents::SetTauntDataEvent& e);
    // A "Revive" parameter of true puts WicketType back to 0, undoing the recorded wicket.
    void OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e);
    void OnBattingTutorialState(GameEvents::BattingTutorialStateEvent& e);
    void OnBowlingTutorialState(GameEvents::BowlingTutorialStateEvent& e);
    void OnRandomCutsceneUIExit(GameEvents::InGameEvents::RandomCutsceneUIExitEvent& e);
    void OnSetStatisticsIndex(GameEvents::InGameEvents::SetStatisticsIndexEvent& e);
    void OnSetBattingControls(GameEvents::InGameEvents::SetBattingControls& e);
    // A false event is the not-out verdict: PlayerOut events that follow are ignored until the
    // next ball starts.
    void OnForceOut(GameEvents::InGameEvents::ForceOutEvent& e);
    void OnGamePaused(GameEvents::GamePausedEvent& e);

    // Borrowed, not owned: nothing in this class deletes it, and it is null until a state
    // behaviour has been reported.
    GameState* currentState_ = nullptr;
    GameConsts::InGameStateType _curentState = GameConsts::InGameStateType::None;
    GameConsts::InGameStateType CurrentStateOfGame_ = GameConsts::InGameStateType::None;
    bool timerEnabled = false;
    bool isNotOut = false;
    float elapsedTime = 0;
    // The largest float, so no elapsed time can reach the limit before a real duration has been
    // set.
    float maxDuration = std::numeric_limits<float>::max();
    engine::Ref<engine::Animator> animatorController_;
    bool isTutorialCompleteListned = false;
    int tauntIndex = 0;
    int tauntActorID = 0;
    bool batEnabled = false;
    bool IsAutoSessionEnabled_ = false;
    std::shared_ptr<CommandCreator> commander;
    // The same store for every manager. Emptying the event bus costs it only its place as a
    // listener; the stored values remain.
    std::shared_ptr<InGameSettings> gameSettings_;
    bool situationalCutscenePlayed_ = false;
    std::shared_ptr<GameEvents::GamePlayStateEnter> gamePlayStateEvent;
    // Members are destroyed in reverse order, so this one goes before the fields above that the
    // handlers use. Keep it below them.
    EventManager::Subscriptions subscriptions;
    // Ends a cutscene whose end never comes, so no state waits for ever.
    CutsceneWatch cutsceneWatch;
};

}  // namespace GameLogic
