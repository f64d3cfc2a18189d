/*
 * Declares the match states that play a cutscene and then hand control back to the flow. Most
 * derive from CutsceneGameState, which they give a cutscene type and a second flag; two variants
 * of it widen what may end a state, to the end of any cutscene or to a tap. Derived classes adapt
 * the flow at a few points: OnStateEnter to choose or skip the scene, Parameters() for its
 * arguments, OnOwnCutsceneEnded for work at its end. States that loop, or that choose between
 * scene types by themselves, may build on GameState and bring their own EndState. Overrides of
 * RegisterEvents and UnRegisterEvents have to stay matched in pairs.
 */
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ball/records/ball_data.h"
#include "data/records/stadium_slot.h"
#include "foundation/bus/event_manager.h"
#include "match/core/match_types.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"
#include "match/states/interval_states.h"
#include "match/states/state_events.h"

namespace GameEvents {
// Forward declarations are enough here, because the handlers below take these events by reference
// and a shared_ptr member accepts an incomplete type. Code that reads their fields needs the full
// headers.
class TAPEvent;
namespace AudioEvents {
class CutsceenAudioSkipEvent;
class SetBatmanIntroAudioEvent;
class SpecialCutsceneSound;
}  // namespace AudioEvents
namespace InGameEvents {
class BatsmanCelebration;
class WicketFallEvent;
class MatchCompletedEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace GameEvents {

// Asks the fielders to take their preset positions again.
class RequestFielderPositions : public EventManager::GameEvent {
    // TeamIntroGameState raises this when its cutscene ends, just before it completes.
    GAME_EVENT(RequestFielderPositions)
};

}  // namespace GameEvents

namespace GameLogic {

// A cutscene state that ends on the end of a cutscene of any type.
class AnyEndCutsceneState : public CutsceneGameState {
protected:
    using CutsceneGameState::CutsceneGameState;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void OnAnyCutsceneEnded(GameEvents::CutsceneEndedEvent& e);

private:
    // Filled by RegisterEvents and emptied by UnRegisterEvents, so the handler is attached just
    // between the two.
    EventManager::Subscription anyEndSubscription;
};

// A cutscene state that a tap also ends while the game is running (not paused).
class TapCutsceneState : public CutsceneGameState {
protected:
    using CutsceneGameState::CutsceneGameState;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void OnTap(GameEvents::TAPEvent& e);

private:
    // Separate from whatever the base holds, so both overrides must also call the base version or
    // the cutscene's end would no longer be heard.
    EventManager::Subscription tapSubscription;
};

// Makes a class that differs from its base just in the constructor arguments. Type is pasted after
// GameConsts::CutSceneType::, so pass the bare enumerator; Queued goes on as the second argument.
// The body already ends in a semicolon, so the uses need none.
#define CRICKET_PLAIN_CUTSCENE_STATE(Name, Base, Type, Queued)   \
    class Name : public Base {                                   \
    public:                                                      \
        Name() : Base(GameConsts::CutSceneType::Type, Queued) {} \
    };

// The second argument decides what ends the state: BowlerPracticeGameState reacts to the end of
// any cutscene and TeamWalkState also to a tap, while the rest use the plain base. TeamWalkState
// is also the one in this list that passes true. A state that needs an override has to be written
// out as a class instead.
CRICKET_PLAIN_CUTSCENE_STATE(GlobeAnimationGameStart, CutsceneGameState, GlobeAnimation, false)
CRICKET_PLAIN_CUTSCENE_STATE(BatsmanAppreciationState, CutsceneGameState, BatsmanAppreciation, false)
CRICKET_PLAIN_CUTSCENE_STATE(BatsmenChatState, CutsceneGameState, BatsmenChat, false)
CRICKET_PLAIN_CUTSCENE_STATE(BowlerPracticeGameState, AnyEndCutsceneState, BowlerPractice, false)
CRICKET_PLAIN_CUTSCENE_STATE(BowlingTeamDisappointmentState, CutsceneGameState, BowlingTeamDisappointment,
                             false)
CRICKET_PLAIN_CUTSCENE_STATE(DugoutState, CutsceneGameState, Dugout, false)
CRICKET_PLAIN_CUTSCENE_STATE(FielderDisappointmentState, CutsceneGameState, FielderDisappointment, false)
CRICKET_PLAIN_CUTSCENE_STATE(FielderEncouragingCrowdState, CutsceneGameState, FielderEncouragingCrowd, false)
CRICKET_PLAIN_CUTSCENE_STATE(MatchCompleteTeamCelebrationGameState, CutsceneGameState,
                             MatchCompleteTeamCelebration, false)
CRICKET_PLAIN_CUTSCENE_STATE(MatchDetailsGameState, CutsceneGameState, MatchDetails, false)
CRICKET_PLAIN_CUTSCENE_STATE(TeamWalkState, TapCutsceneState, TeamWalkState, true)

#undef CRICKET_PLAIN_CUTSCENE_STATE

// Cutscenes whose only parameter is 0.
class ZeroParameterCutsceneState : public CutsceneGameState {
protected:
    using CutsceneGameState::CutsceneGameState;
    // One element holding an int 0, which is not the same as an empty list: a reader that casts to
    // another type than int will fail.
    std::vector<std::any> Parameters() const override { return {std::any(0)}; }
};

class CaptainToBowlerState : public ZeroParameterCutsceneState {
public:
    CaptainToBowlerState()
        : ZeroParameterCutsceneState(GameConsts::CutSceneType::CaptainTalkingToBowler, false) {}
};

class FieldSetupState : public ZeroParameterCutsceneState {
public:
    FieldSetupState() : ZeroParameterCutsceneState(GameConsts::CutSceneType::FieldSetup, false) {}
};

// Plays the stadium introduction for the environment of the stadium slot being played. An
// environment outside the eight known ones has no cutscene, so the state completes at once.
class StadiumIntroGameState : public CutsceneGameState {
public:
    StadiumIntroGameState() : CutsceneGameState(GameConsts::CutSceneType::StadiumIntro, false) {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    // 1..8 for "ENV_CITY_01".."ENV_CITY_08", else 0.
    static int EnvironmentNumber(const std::string& environment);
    // Holds the last preset that was read successfully. A missing slot or unreadable JSON leaves
    // it unchanged, so it may be at its default or belong to an earlier entry.
    Cricket::DataLayer::StadiumPreset stadiumPreset;
};

// Loops its cutscene until its screen raises the end event.
class MatchIntro : public GameState {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    // GameState is the direct base, so the class brings its own way to complete: it asks the
    // manager, and does nothing when there is none.
    void EndState();

private:
    void OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e);
    void OnEnd(GameEvents::EndMatchIntro& e);

    // Covers both handlers, the loop and the end event, so they are always attached and detached
    // together.
    EventManager::Subscriptions subscriptions;
};

// The same loop as MatchIntro, with its own cutscene type and its own end event. The two share no
// code, so a change to one does not reach the other.
class TeamLIstOfPlayers : public GameState {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void EndState();

private:
    void OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e);
    void OnEnd(GameEvents::EndTeamlistAnimation& e);

    EventManager::Subscriptions subscriptions;
};

class TeamIntroGameState : public CutsceneGameState {
public:
    TeamIntroGameState() : CutsceneGameState(GameConsts::CutSceneType::TeamIntro, false) {}

protected:
    // Asks the fielders back to their places before completing the state.
    void OnOwnCutsceneEnded() override;
};

class UmpireIntroState : public CutsceneGameState {
public:
    UmpireIntroState() : CutsceneGameState(GameConsts::CutSceneType::UmpireIntro, false) {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    // Borrowed pointers, replaced when the query on entry is answered; the state never frees them.
    std::vector<IActor*> actors;

protected:
    // OnStateEnter hands this list to Play itself, as it does not go through CutsceneGameState's
    // entry.
    std::vector<std::any> Parameters() const override { return {std::any(0)}; }
};

class PrematchState : public CutsceneGameState {
public:
    PrematchState() : CutsceneGameState(GameConsts::CutSceneType::Prematch, false) {}

protected:
    // Completes the state and then hides the "Studio" object if there is one.
    void OnOwnCutsceneEnded() override;
};

class CountDownStartMatchState : public CutsceneGameState {
public:
    CountDownStartMatchState() : CutsceneGameState(GameConsts::CutSceneType::CountDownStartMatch, true) {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

protected:
    // Adds just a log line before EndState; WinLoseGameState below is built the same way.
    void OnOwnCutsceneEnded() override;
};

class WinLoseGameState : public CutsceneGameState {
public:
    WinLoseGameState() : CutsceneGameState(GameConsts::CutSceneType::WinLoseGameState, true) {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

protected:
    void OnOwnCutsceneEnded() override;
};

class OnPitchStatsState : public TapCutsceneState {
public:
    OnPitchStatsState() : TapCutsceneState(GameConsts::CutSceneType::OnPitchStats, true) {}
    // Overridden here because a tap and the end of the cutscene leave by different paths, and both
    // pass through the exit, where the "OnPitchStats" object is hidden.
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

// The opening pair or the next batsman walks in.
class BatsmanIntroState : public CutsceneGameState {
public:
    BatsmanIntroState() : CutsceneGameState(GameConsts::CutSceneType::BatsmanIntro, false) {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    // True for the opening pair, whose scene gets parameter 0, and false for a single batsman,
    // whose scene gets 1. SetBatmanIntroAudioEvent reads it through its callback.
    bool twoPlayer = false;
    // A copy of the list but not of the actors, which belong to someone else.
    std::vector<IActor*> allActors;

protected:
    void OnOwnCutsceneEnded() override;

private:
    void OnIntroAudio(GameEvents::AudioEvents::SetBatmanIntroAudioEvent& e);

    // Attached beside the base's own registration, so the audio query is answered while the state
    // is registered.
    EventManager::Subscription audioSubscription;
};

class BatsmanGettingReadyState : public CutsceneGameState {
public:
    BatsmanGettingReadyState() : CutsceneGameState(GameConsts::CutSceneType::BatsmanGettingReady, false) {}
    // Runs the normal entry first and then sets the manager flag that BatsmanIntroState clears for
    // a single batsman.
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

// Plays from the last dismissed batsman; without one it completes at once.
class BatsmanExitState : public CutsceneGameState {
public:
    BatsmanExitState() : CutsceneGameState(GameConsts::CutSceneType::BatsmanExit, false) {}
    ~BatsmanExitState() override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

protected:
    // Called once the dismissed batsman is known, so the reference is valid for the call. An
    // override has to start a scene or end the state; otherwise nothing would complete it.
    virtual void PlayFor(const BatsmanInfo& batsman);
};

// Shares the query and the early end with BatsmanExitState, but plays the Duckout scene and passes
// the batsman's cricketer type as its parameter.
class DuckOutState : public BatsmanExitState {
public:
    DuckOutState();

protected:
    void PlayFor(const BatsmanInfo& batsman) override;
};

// Builds on GameState because one of two scene types is chosen on entry. The class therefore
// raises the cutscene event and filters the ending itself.
class BatsmanScoreCelebrationState : public GameState {
public:
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void EndState();
    // Null until the first celebration is announced, and entering the state then completes it at
    // once. Later announcements replace it, and sharing ownership keeps the record valid in
    // between.
    std::shared_ptr<const BatsmanInfo> celebratingBatsmanInfo;

private:
    void OnCelebration(GameEvents::InGameEvents::BatsmanCelebration& e);
    void OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e);

    // For the whole match (from Initalize) and while the state is active.
    EventManager::Subscription celebrationSubscription;
    EventManager::Subscription cutsceneSubscription;
};

class BowlerWalkBackGameState : public CutsceneGameState {
public:
    BowlerWalkBackGameState() : CutsceneGameState(GameConsts::CutSceneType::BowlerWalkBackTaunt, false) {}
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    // The variant for the next entry. It is raised by one after use and may stand at 4 until the
    // next entry sets it back to 1. Initalize overwrites this starting value.
    int i = 1;
};

class BowlingTeamCelebrationState : public CutsceneGameState {
public:
    BowlingTeamCelebrationState();
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    // Created once in the constructor and raised again on each entry with a new AudioIndex, so it
    // must not be null when the state is entered.
    std::shared_ptr<GameEvents::AudioEvents::SpecialCutsceneSound> specialCutsceneSound;
    // The index that the next entry will use for both sound and scene. It stays within 0..2.
    int lastIndex = 0;
};

class CheerleaderGameState : public AnyEndCutsceneState {
public:
    CheerleaderGameState() : AnyEndCutsceneState(GameConsts::CutSceneType::Cheerleader, false) {}
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    GameConsts::WicketType wicketType = GameConsts::WicketType::None;
    // Starts as true, so without a CutsceenAudioSkipEvent or a wicket the state ends as soon as it
    // is entered. The event's PlayerTauntSkipped value replaces it.
    bool cutsceneAudioskip = true;

private:
    void OnAudioSkip(GameEvents::AudioEvents::CutsceenAudioSkipEvent& e);
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);

    // For the whole match (from Initalize) and while the state is active.
    EventManager::Subscription audioSkipSubscription;
    EventManager::Subscription wicketSubscription;
};

// After a loss plays the losing side's scene. After a draw or a user win there is no scene, so
// the state completes at once rather than waiting.
class UserTeamLoseDisappointmentGameState : public AnyEndCutsceneState {
public:
    // The type given here names just one of the two possible scenes. OnStateEnter picks the
    // batting or bowling one, and the AnyEndCutsceneState base lets either of them end the state.
    UserTeamLoseDisappointmentGameState()
        : AnyEndCutsceneState(GameConsts::CutSceneType::BattingUserTeamLoseMatch, false) {}
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    // Also true after a tie, because neither result has a scene.
    bool isDraw = false;
    bool isUserTeamWon = false;
    // Asked again on each entry; if no one answers, the previous value remains.
    bool isUserTeamBatting = false;

private:
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);

    EventManager::Subscription resultSubscription;
};

class ManOfTheMatchGameState : public CutsceneGameState {
public:
    ManOfTheMatchGameState() : CutsceneGameState(GameConsts::CutSceneType::ManOfTheMatch, false) {}
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    // Taken from a completed match's data and read when Parameters() is called, so a result that
    // arrives after that call does not change the parameters already handed over.
    bool didUserWin = false;

protected:
    // The std::any holds a bool here, unlike the int used by the other states in this header, so
    // the reader must cast to bool.
    std::vector<std::any> Parameters() const override { return {std::any(didUserWin)}; }

private:
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);

    EventManager::Subscription resultSubscription;
};

// Registers the cutscene, toss, anthem and taunt state behaviours under their graph names (once).
void RegisterCutsceneStateBehaviours();

}  // namespace GameLogic
