/*
 * Carries out the match's cutscene states: on entry a state gathers what its scene needs, starts
 * the scene, and later completes itself when an event says the scene is over. Events connect the
 * parts, with queries answered through callbacks and endings arriving as CutsceneEndedEvent, a tap
 * or a screen's own end event. Handlers are attached in RegisterEvents and dropped in
 * UnRegisterEvents, while facts that are needed on entry may be collected from Initalize onwards.
 * A state with nothing to show has to end itself on entry, since no cutscene end would follow.
 * InGameManager holds the flags that the batsman states share.
 */
#include "match/states/cutscene_states.h"

#include <string>
#include <utility>

#include "data/records/data_events.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "foundation/save/save_manager.h"
#include "match/core/audio_events.h"
#include "match/core/cricketer_types.h"
#include "match/core/in_game_events.h"
#include "match/core/match_types.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "match/states/state_events.h"

namespace GameLogic {

namespace IGE = GameEvents::InGameEvents;
using GameConsts::CutSceneType;

namespace {

// Does nothing when Find returns null, so callers need not know whether the object is in the
// scene.
void HideSceneObject(const char* name) {
    if (engine::GameObject* object = engine::GameObject::Find(name)) {
        object->SetActive(false);
    }
}

// Without a GameManager the answer is true, so taps still work where no manager was created. With
// one, the answer is true just in its InGame state. The IsInstatiated check has to stay ahead of
// Instance().
bool ApplicationInGame() {
    if (!GameManager::IsInstatiated()) {
        return true;
    }
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr && manager->gameState() == GameManager::GameState::InGame;
}

}  // namespace

// ---- shared shapes ----

void AnyEndCutsceneState::RegisterEvents() {
    // This replaces the base registration instead of adding to it:
    // CutsceneGameState::RegisterEvents is not called, in contrast to TapCutsceneState below.
    // UnRegisterEvents mirrors that by resetting just this subscription.
    anyEndSubscription = EventManager::Instance().Subscribe<&AnyEndCutsceneState::OnAnyCutsceneEnded>(this);
}

void AnyEndCutsceneState::UnRegisterEvents() {
    anyEndSubscription.Reset();
}

void AnyEndCutsceneState::OnAnyCutsceneEnded(GameEvents::CutsceneEndedEvent&) {
    // Neither the type nor the timedOut flag of the event is looked at, so a scene that timed out
    // ends the state as well. Going through the hook lets a derived class add work before the end.
    OnOwnCutsceneEnded();
}

void TapCutsceneState::RegisterEvents() {
    // The base registration stays in place, so the end of the cutscene remains a way out beside
    // the tap.
    CutsceneGameState::RegisterEvents();
    tapSubscription = EventManager::Instance().Subscribe<&TapCutsceneState::OnTap>(this);
}

void TapCutsceneState::UnRegisterEvents() {
    CutsceneGameState::UnRegisterEvents();
    tapSubscription.Reset();
}

void TapCutsceneState::OnTap(GameEvents::TAPEvent&) {
    // A tap outside the running game is dropped, not kept for later. An accepted one calls
    // EndState directly and passes over OnOwnCutsceneEnded, so cleanup that both ways out need
    // belongs in OnStateExit, as OnPitchStatsState does it.
    if (ApplicationInGame()) {
        EndState();
    }
}

// ---- stadium introduction ----

int StadiumIntroGameState::EnvironmentNumber(const std::string& environment) {
    // The whole string is compared, case included. "ENV_CITY_03" matches at n = 3 and returns 3,
    // while "ENV_CITY_3" and "ENV_CITY_09" match nothing and give 0. The zero is part of the
    // literal, so the scheme holds for one digit: n = 10 would build "ENV_CITY_010".
    for (int n = 1; n <= 8; ++n) {
        if (environment == "ENV_CITY_0" + std::to_string(n)) {
            return n;
        }
    }
    return 0;
}

void StadiumIntroGameState::OnStateEnter(engine::Animator& animator,
                                         const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    // Calls GameState directly and passes over CutsceneGameState::OnStateEnter, because the
    // scene's parameter is known only after the slot lookup. This method then calls Play itself.
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    const std::string slotID = SaveManager::GetString("CurrentCustomisingStadiumSlot", "slot_0");
    // The callback writes this local by reference and the value is read right after the call, so
    // the answer has to arrive before EventAsync returns. It stays 0 for a missing slot, an
    // unreadable preset or an unknown environment, and all three take the same early exit below.
    int environment = 0;
    Utils::EventAsync(GameEvents::Data::StadiumInfo::GetStadiumSlotEvent(
        slotID, [this, &environment](const Cricket::DataLayer::CustomizableStadiumSlot* slot) {
            if (slot == nullptr) {
                return;
            }
            // Parsing goes into a local first, so a failure halfway leaves stadiumPreset with its
            // former content.
            Cricket::DataLayer::StadiumPreset preset;
            std::string error;
            if (!engine::json::FromJson(slot->stadiumPreset, preset, &error)) {
                engine::Debug::LogWarning("Stadium preset unreadable: " + error);
                return;
            }
            stadiumPreset = preset;
            environment = EnvironmentNumber(stadiumPreset.Environment);
        }));
    if (environment == 0) {
        // Only the city grounds have an intro authored: the others go straight on, as designed.
        engine::Debug::Log("No stadium intro for environment \"" + stadiumPreset.Environment + "\"");
        EndState();
        return;
    }
    // std::any keeps the exact type, here int, so whoever reads the parameter must cast to int. At
    // this point the value lies in 1..8.
    Play({std::any(environment)});
}

// ---- looping intros ----

void MatchIntro::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                              int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    // MatchIntro derives from GameState, not CutsceneGameState, so it has no Play and raises the
    // cutscene event itself.
    Utils::EventAsync(GameEvents::PlayCutsceneEvent(CutSceneType::MatchIntro));
}

void MatchIntro::RegisterEvents() {
    // One call attaches both handlers and returns one object, so a single Reset detaches the two
    // together.
    subscriptions =
        EventManager::Instance().Subscribe<&MatchIntro::OnCutsceneEnded, &MatchIntro::OnEnd>(this);
}

void MatchIntro::UnRegisterEvents() {
    subscriptions.Reset();
}

void MatchIntro::EndState() {
    // Without a manager there is nothing to advance, and the state simply stays on.
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

void MatchIntro::OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e) {
    // The loop is a picture behind the intro's screen; when nothing shows it, playing it again
    // would only time out again, every few seconds for as long as the screen stands.
    if (e.timedOut) {
        engine::Debug::Log("MatchIntro : nothing plays the intro; it stands until it is ended");
        return;
    }
    // A normal end starts the scene again, which makes the loop. It goes on until EndMatchIntro
    // arrives, because a cutscene end by itself does not complete this state.
    Utils::EventAsync(GameEvents::PlayCutsceneEvent(CutSceneType::MatchIntro));
}

void MatchIntro::OnEnd(GameEvents::EndMatchIntro&) {
    EndState();
}

void TeamLIstOfPlayers::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    Utils::EventAsync(GameEvents::PlayCutsceneEvent(CutSceneType::TeamlistAnimation));
}

void TeamLIstOfPlayers::RegisterEvents() {
    subscriptions =
        EventManager::Instance().Subscribe<&TeamLIstOfPlayers::OnCutsceneEnded, &TeamLIstOfPlayers::OnEnd>(
            this);
}

void TeamLIstOfPlayers::UnRegisterEvents() {
    subscriptions.Reset();
}

void TeamLIstOfPlayers::EndState() {
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

// Works like MatchIntro::OnCutsceneEnded: a normal end replays the scene and a timeout stops the
// replay without ending the state. A change to the looping rule has to be made in both.
void TeamLIstOfPlayers::OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e) {
    if (e.timedOut) {  // as the intro's loop: nothing shows it
        engine::Debug::Log("TeamLIstOfPlayers : nothing plays the team list; it stands until it is ended");
        return;
    }
    Utils::EventAsync(GameEvents::PlayCutsceneEvent(CutSceneType::TeamlistAnimation));
}

void TeamLIstOfPlayers::OnEnd(GameEvents::EndTeamlistAnimation&) {
    EndState();
}

// ---- pre-match ----

void TeamIntroGameState::OnOwnCutsceneEnded() {
    // Sent before EndState, so the request goes out while this state is still the current one.
    Utils::EventSync(GameEvents::RequestFielderPositions());
    EndState();
}

void UmpireIntroState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                    int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    // The answer is copied into the member, but its elements are plain pointers: the state does
    // not own the actors and must not delete them. The query stands before Play so that it goes
    // out before the scene is started.
    Utils::EventAsync(
        GameEvents::GetUmpireIntroActorsEvent([this](const std::vector<IActor*>& list) { actors = list; }));
    // Since CutsceneGameState::OnStateEnter is passed over, the overridden Parameters() has to be
    // handed to Play explicitly.
    Play(Parameters());
}

void PrematchState::OnOwnCutsceneEnded() {
    EndState();
    // Runs after EndState has asked the manager to move on, and uses no member of the state. If
    // "Studio" is not found, nothing happens.
    HideSceneObject("Studio");
}

void CountDownStartMatchState::OnStateEnter(engine::Animator& animator,
                                            const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    engine::Debug::LogDebug("Screen Obj ALIVE");
    CutsceneGameState::OnStateEnter(animator, stateInfo, layerIndex);
}

void CountDownStartMatchState::OnOwnCutsceneEnded() {
    engine::Debug::LogDebug("Screen Obj Dead");
    EndState();
}

void WinLoseGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                    int layerIndex) {
    engine::Debug::LogDebug("Screen Obj ALIVE");
    CutsceneGameState::OnStateEnter(animator, stateInfo, layerIndex);
}

void WinLoseGameState::OnOwnCutsceneEnded() {
    engine::Debug::LogDebug("Screen Obj Dead");
    EndState();
}

void OnPitchStatsState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                    int layerIndex) {
    TapCutsceneState::OnStateExit(animator, stateInfo, layerIndex);
    // Done on exit and not in the end hook, because a tap ends the state without calling that
    // hook. Here the object is hidden whichever way the state is left.
    HideSceneObject("OnPitchStats");
}

// ---- batsmen ----

void BatsmanIntroState::RegisterEvents() {
    CutsceneGameState::RegisterEvents();
    audioSubscription = EventManager::Instance().Subscribe<&BatsmanIntroState::OnIntroAudio>(this);
}

void BatsmanIntroState::UnRegisterEvents() {
    CutsceneGameState::UnRegisterEvents();
    audioSubscription.Reset();
}

void BatsmanIntroState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    Utils::EventAsync(
        GameEvents::GetAllActorsEvent([this](const std::vector<IActor*>& list) { allActors = list; }));
    // This flag chooses the variant. When set, the scene gets parameter 0 and twoPlayer becomes
    // true; when clear, or without a manager, it gets 1 and twoPlayer becomes false. The early
    // return leaves the other manager flag, InroOneSelected, untouched.
    if (inGameManager != nullptr && inGameManager->GetHKInitialPlayersSelected()) {
        Play({std::any(0)});
        twoPlayer = true;
        return;
    }
    Utils::EventAsync(
        IGE::GetLastBatsmanEnteredToCreaseInfoEvent([](const BatsmanInfo*, const MatchData*) {}));
    Play({std::any(1)});
    if (inGameManager != nullptr) {
        // Clears the flag that BatsmanGettingReadyState sets on its entry.
        inGameManager->SetHKBatsmanInroOneSelected(false);
    }
    twoPlayer = false;
}

void BatsmanIntroState::OnIntroAudio(GameEvents::AudioEvents::SetBatmanIntroAudioEvent& e) {
    // The sender asks through the callback whether this is the two-batsman variant; an event
    // without one is ignored.
    if (e.callback) {
        e.callback(twoPlayer);
    }
}

void BatsmanIntroState::OnOwnCutsceneEnded() {
    if (inGameManager != nullptr) {
        // Cleared before the state ends, so the next entry takes the single-batsman branch unless
        // the flag has been set again.
        inGameManager->SetHKInitialPlayersSelected(false);
    }
    EndState();
}

void BatsmanGettingReadyState::OnStateEnter(engine::Animator& animator,
                                            const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    CutsceneGameState::OnStateEnter(animator, stateInfo, layerIndex);
    if (inGameManager != nullptr) {
        // The counterpart of BatsmanIntroState, which clears this flag when it plays its
        // single-batsman variant.
        inGameManager->SetHKBatsmanInroOneSelected(true);
    }
}

BatsmanExitState::~BatsmanExitState() = default;

void BatsmanExitState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                    int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    // Answered at the next drain, and only if this entry of the state is still on.
    EventManager::Instance().QueueAsk(
        Listening(), IGE::GetLastBatsmanGotOutInfoEvent([this](const BatsmanInfo* batsman, const MatchData*) {
            // With no batsman there is no scene to wait for, so the state must end here or it
            // would stay on.
            if (batsman == nullptr) {
                EndState();
                return;
            }
            // PlayFor is virtual: DuckOutState changes the parameters and still shares the query
            // and the null branch. Neither version keeps the reference after the call.
            PlayFor(*batsman);
        }));
}

void BatsmanExitState::PlayFor(const BatsmanInfo&) {
    // The plain exit scene takes no parameters, so the batsman matters here just by being present.
    Play({});
}

DuckOutState::DuckOutState() {
    // BatsmanExitState has no constructor that takes a type and has already set BatsmanExit, so
    // the value is replaced in the body.
    cutsceneType = CutSceneType::Duckout;
}

void DuckOutState::PlayFor(const BatsmanInfo& batsman) {
    // Batsman is the fallback when nobody answers. The callback writes this local by reference and
    // Play reads it on the next statement, so the answer must come within the call.
    GameConsts::CricketerType type = GameConsts::CricketerType::Batsman;
    Utils::EventAsync(GameEvents::GetCricketerType(
        [&type](GameConsts::CricketerType answer) { type = answer; }, batsman.playerID));
    Play({std::any(type)});
}

void BatsmanScoreCelebrationState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    // Listening starts here and not in RegisterEvents, because OnStateEnter needs a batsman that
    // was announced before the state was entered.
    celebrationSubscription =
        EventManager::Instance().Subscribe<&BatsmanScoreCelebrationState::OnCelebration>(this);
}

void BatsmanScoreCelebrationState::RegisterEvents() {
    cutsceneSubscription =
        EventManager::Instance().Subscribe<&BatsmanScoreCelebrationState::OnCutsceneEnded>(this);
}

void BatsmanScoreCelebrationState::UnRegisterEvents() {
    cutsceneSubscription.Reset();
}

void BatsmanScoreCelebrationState::EndState() {
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

void BatsmanScoreCelebrationState::OnCelebration(IGE::BatsmanCelebration& e) {
    // The latest announcement wins, and the shared pointer keeps that record alive until the state
    // is entered.
    celebratingBatsmanInfo = e.batsmanInfo;
}

void BatsmanScoreCelebrationState::OnStateEnter(engine::Animator& animator,
                                                const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    // If no celebration has been announced there is nobody to show, so the state completes at
    // once.
    if (!celebratingBatsmanInfo) {
        EndState();
        return;
    }
    GameConsts::CricketerType type = GameConsts::CricketerType::Batsman;
    Utils::EventAsync(GameEvents::GetCricketerType(
        [&type](GameConsts::CricketerType answer) { type = answer; }, celebratingBatsmanInfo->playerID));
    engine::Debug::LogDebug(std::string(GameConsts::EnumName(type)) + "50 100 celeb param");
    const std::int16_t runs =
        celebratingBatsmanInfo->battingInfo ? celebratingBatsmanInfo->battingInfo->runsScored : 0;
    const CutSceneType cutscene =
        runs % 100 != 0 ? CutSceneType::Celebration50 : CutSceneType::Celebration100;
    Utils::EventAsync(GameEvents::PlayCutsceneEvent(cutscene, {std::any(type)}));
}

void BatsmanScoreCelebrationState::OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e) {
    engine::Debug::LogDebug("Batsman celebration ended");
    // Entry picks one of these two types, so both are accepted; the end of any other cutscene
    // leaves the state on.
    if (e.cutsceneType == CutSceneType::Celebration50 || e.cutsceneType == CutSceneType::Celebration100) {
        EndState();
    }
}

// ---- bowling side ----

void BowlerWalkBackGameState::Initalize(InGameManager* manager) {
    CutsceneGameState::Initalize(manager);
    // Picks the variant for the first entry at random; later entries count on from it.
    i = engine::Random::Range(1, 3);
}

void BowlerWalkBackGameState::OnStateEnter(engine::Animator& animator,
                                           const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    // The wrap is checked before use, so i may rest at 4 between entries. Starting from 2 the
    // scenes get 2, 3 and then, since i is 4 and is set back, 1.
    if (i > 3) {
        i = 1;
    }
    Play({std::any(i)});
    ++i;
}

BowlingTeamCelebrationState::BowlingTeamCelebrationState()
    : CutsceneGameState(CutSceneType::BowlingTeamCelebration, false),
      specialCutsceneSound(std::make_shared<GameEvents::AudioEvents::SpecialCutsceneSound>()) {}

void BowlingTeamCelebrationState::OnStateEnter(engine::Animator& animator,
                                               const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    // The sound and the scene must get the same index, so lastIndex moves on after both have been
    // raised. The one event object made in the constructor is reused, which is why its index is
    // set again on each entry.
    specialCutsceneSound->AudioIndex = lastIndex;
    Utils::EventAsync(*specialCutsceneSound);
    Play({std::any(lastIndex)});
    // Steps through 0, 1, 2 and back to 0. After this line the member holds the index for the next
    // entry, not the one just played.
    lastIndex = lastIndex >= 2 ? 0 : lastIndex + 1;
}

void CheerleaderGameState::Initalize(InGameManager* manager) {
    AnyEndCutsceneState::Initalize(manager);
    // Attached for longer than the wicket handler, because the flag is read on entry and may be
    // sent while another state is active.
    audioSkipSubscription = EventManager::Instance().Subscribe<&CheerleaderGameState::OnAudioSkip>(this);
}

void CheerleaderGameState::RegisterEvents() {
    AnyEndCutsceneState::RegisterEvents();
    wicketSubscription = EventManager::Instance().Subscribe<&CheerleaderGameState::OnWicketFall>(this);
}

void CheerleaderGameState::UnRegisterEvents() {
    AnyEndCutsceneState::UnRegisterEvents();
    wicketSubscription.Reset();
}

void CheerleaderGameState::OnAudioSkip(GameEvents::AudioEvents::CutsceenAudioSkipEvent& e) {
    cutsceneAudioskip = e.PlayerTauntSkipped;
}

void CheerleaderGameState::OnWicketFall(IGE::WicketFallEvent& e) {
    wicketType = e.wicketType;
}

void CheerleaderGameState::OnStateEnter(engine::Animator& animator,
                                        const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    // The scene is left out when the skip flag is set and the wicket type is None; either a
    // cleared flag or a recorded wicket is enough to play it. With the initial values, true and
    // None, the state ends at once.
    if (!cutsceneAudioskip || wicketType != GameConsts::WicketType::None) {
        Play({});
    } else {
        EndState();
    }
}

// ---- match end ----

void UserTeamLoseDisappointmentGameState::Initalize(InGameManager* manager) {
    AnyEndCutsceneState::Initalize(manager);
    // The result is announced before this state is entered, so the handler is attached from
    // Initalize on.
    resultSubscription =
        EventManager::Instance().Subscribe<&UserTeamLoseDisappointmentGameState::OnMatchCompleted>(this);
}

void UserTeamLoseDisappointmentGameState::OnMatchCompleted(IGE::MatchCompletedEvent& e) {
    // An event without data leaves the flags as they were. A tie is folded into isDraw, since
    // OnStateEnter treats the two alike.
    if (e.matchCompletedData) {
        isDraw = e.matchCompletedData->isDraw || e.matchCompletedData->isTie;
        isUserTeamWon = e.matchCompletedData->isUserWon;
    }
}

void UserTeamLoseDisappointmentGameState::OnStateEnter(engine::Animator& animator,
                                                       const engine::AnimatorStateInfo& stateInfo,
                                                       int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    // Without an answer the optional is empty and the earlier value stays. It starts as false,
    // which selects the bowling scene below.
    if (const std::optional<bool> batting = EventManager::Instance().Ask(IGE::IsUserTeamBattingEvent())) {
        isUserTeamBatting = *batting;
    }
    if (isDraw || isUserTeamWon) {
        // There is no scene for these results, and nothing else would end the state.
        EndState();
        return;
    }
    // The scene is picked here and not taken from the type given to the constructor. Either one
    // can end the state because AnyEndCutsceneState does not compare types.
    Utils::EventAsync(GameEvents::PlayCutsceneEvent(
        isUserTeamBatting ? CutSceneType::BattingUserTeamLoseMatch : CutSceneType::BowlingUserTeamLoseMatch));
}

void ManOfTheMatchGameState::RegisterEvents() {
    CutsceneGameState::RegisterEvents();
    resultSubscription = EventManager::Instance().Subscribe<&ManOfTheMatchGameState::OnMatchCompleted>(this);
}

void ManOfTheMatchGameState::UnRegisterEvents() {
    CutsceneGameState::UnRegisterEvents();
    resultSubscription.Reset();
}

void ManOfTheMatchGameState::OnMatchCompleted(IGE::MatchCompletedEvent& e) {
    // An event without data keeps the earlier value, which Parameters() passes to the scene.
    if (e.matchCompletedData) {
        didUserWin = e.matchCompletedData->isUserWon;
    }
}

}  // namespace GameLogic
