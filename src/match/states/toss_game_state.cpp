/*
 * Runs the toss as a chain of steps in which Advance raises currentTossState by one and
 * MoveToNextState does the work of the new step. Steps move on from three sources: the clock in
 * OnStateUpdate, screen events in EventListner and the end of the closing cutscene in
 * CutsceneEnded. The social details are requested only for a real-time multiplayer match, so a
 * null mydetails selects the offline path, where the toss and the computer's choice are random.
 * The outcome collects in isUserWonToss and isUserSelectedBatting, which EndState publishes before
 * it completes the state.
 */
#include "match/states/toss_game_state.h"

#include <any>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "match/core/audio_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_types.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/scoring/session_events.h"
#include "match/states/cutscene_states.h"
#include "match/states/state_events.h"
#include "online/records/network_events.h"
#include "online/records/packets.h"
#include "online/records/social_events.h"
#include "online/records/social_user_details.h"

namespace GameLogic {

using GameConsts::CutSceneType;
using UIInGameEvent = GameEvents::UI::InGame::UIInGameEvent;

namespace {

// Reads a screen value as a flag: an empty value or one of another type counts as false, because
// the pointer form of any_cast returns null instead of throwing.
bool BoolValue(const std::any& value) {
    const bool* b = std::any_cast<bool>(&value);
    return b != nullptr && *b;
}

// Gives the step's name for the log, or null for a number outside the enum, which the caller then
// prints as a number.
const char* TossStateName(int state) {
    switch (state) {
        case 0:
            return "None";
        case 1:
            return "Begin";
        case 2:
            return "HeadOrTail";
        case 3:
            return "Tossing";
        case 4:
            return "WonOrLoose";
        case 5:
            return "ShakeHand";
        case 6:
            return "MAX";
        default:
            return nullptr;
    }
}

}  // namespace

// Unscaled time keeps the toss timings independent of the game's time scale.
double TossGameState::NowMs() {
    return engine::Time::unscaledTimeAsDouble() * 1000.0;
}

// Asks for the game mode once, ahead of entry, because OnStateEnter and the later steps branch on
// mode and mydetails. An empty answer or an undefined value leaves the default mode in place.
void TossGameState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    tossAudioSequence = std::make_shared<GameEvents::AudioEvents::TossAudioSequence>();
    Utils::EventSync(
        GameEvents::GameSettingsEvent(callbacks.Bind([this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            if (pairs.empty()) {
                return;
            }
            const int value = pairs.front().val;
            if (!GameConsts::IsDefined<GameConsts::GameMode>(value)) {
                return;
            }
            mode = static_cast<GameConsts::GameMode>(value);
            if (mode != GameConsts::GameMode::RealTimeMultiplayer) {
                return;
            }
            // Multiplayer starts as if HeadOrTail were already showing, so the first screen event
            // advances to Tossing. Begin never runs on this path, which leaves tossStartTime and
            // pausedTimeStamp negative.
            currentTossState = TossAnimState::HeadOrTail;
            Utils::EventSync(GameEvents::MySocialDetailsEvent(
                callbacks.Bind([this](SocialUserDetails* details) { mydetails = details; })));
        }),
                                      {GameConsts::GameSettingType::GameMode}));
}

void TossGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                 int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    // A bot that won the toss has no device to send a decision, so one is raised locally as if it
    // had come over the network. The remainder of the draw by two makes it 0 or 1, for example 37
    // gives 1.
    if (mydetails != nullptr && mydetails->isOpponentBot && mydetails->tossResult == 0) {
        const int draw = engine::Random::Range(0, 100);
        Utils::EventSync(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent(
            std::make_shared<Network::TossDecisionPacket>(draw % 2), mydetails->opponentID));
    }
    // Listening lasts only while the state is active, and OnStateExit resets it, so screen and
    // cutscene events outside the toss do not advance the steps.
    stateSubscriptions =
        EventManager::Instance().Subscribe<&TossGameState::EventListner, &TossGameState::CutsceneEnded>(this);
    EventManager::Instance().QueueAsk(
        stateSubscriptions,
        GameEvents::GetAllTossActorsEvent([this](const std::vector<IActor*>& list) { tossActors = list; }));
    EventManager::Instance().QueueAsk(
        stateSubscriptions,
        GameEvents::GetAllActorsEvent([this](const std::vector<IActor*>& list) { actors = list; }));
    // Highlights start at WonOrLoose without running that step's work, so the next Advance goes
    // straight to ShakeHand.
    if (mode == GameConsts::GameMode::Highlights) {
        currentTossState = TossAnimState::WonOrLoose;
    }
}

// The shared event object keeps its last sequence, which ShakeHand relies on when it raises the
// event again without setting a number.
void TossGameState::RaiseAudio(int sequence) {
    tossAudioSequence->Sequence = sequence;
    Utils::EventAsync(*tossAudioSequence);
}

// Draws the choice of the side that beat the user. Parameter 2 says whether that side bats, so it
// is the opposite of isUserSelectedBatting: a draw of 0.7 makes the user bat and sends false,
// while 0.2 makes the computer bat and sends true.
void TossGameState::ComputerChooses() {
    const float v = engine::Random::value();
    isUserSelectedBatting = v >= 0.5f;
    AddSubStateKeyPair(2, std::any(v < 0.5f));
}

// Does the work of entering a step and then shows it through ChangeSubState. It does not touch
// currentTossState, so callers set that first. Parameters are cleared up front, so a step shows
// only the ones it adds itself.
void TossGameState::MoveToNextState(int state) {
    ClearSubStateParameters();
    switch (static_cast<TossAnimState>(state)) {
        case TossAnimState::Begin:
            Utils::EventAsync(GameEvents::GetCutsceneDurationEvent(
                CutSceneType::TossSequence, [this](float duration) { tossSequenceDuration = duration; }));
            {
                std::vector<std::any> parameters;
                for (IActor* actor : tossActors) {
                    parameters.emplace_back(actor);
                }
                Utils::EventAsync(
                    GameEvents::PlayCutsceneEvent(CutSceneType::TossSequence, std::move(parameters)));
            }
            RaiseAudio(41);
            // Starts the clock that OnStateUpdate uses for both the move to HeadOrTail and the end
            // of the coin sequence.
            tossStartTime = NowMs();
            break;
        case TossAnimState::HeadOrTail:
            Utils::EventSync(GameEvents::PauseCutsceneEvent());
            // Remembers when the cutscene stopped, so the time the user spends choosing can be
            // taken out of its running time.
            pausedTimeStamp = NowMs();
            RaiseAudio(42);
            break;
        case TossAnimState::Tossing:
            // Gives the opponent a fresh waiting time, counted down in OnStateUpdate only when the
            // user lost an online toss.
            timerForAutoDecision = maxAutoDecisionWaitingTime;
            Utils::EventSync(GameEvents::ResumeCutsceneEvent());
            // The stamp is negative when HeadOrTail was never entered through this method, as in
            // multiplayer, and then no pause is added. Otherwise a stop at 3000 and a resume at
            // 5000 adds 2000 milliseconds.
            if (pausedTimeStamp >= 0) {
                pauseDuration += static_cast<float>(NowMs() - pausedTimeStamp);
            }
            RaiseAudio(45);
            break;
        case TossAnimState::WonOrLoose:
            isUserWonToss = engine::Random::value() < 0.5f;
            // A known online result replaces the random one, where 1 means the user won and -1
            // means no result yet.
            if (mydetails != nullptr && mydetails->tossResult != -1) {
                isUserWonToss = mydetails->tossResult == 1;
            }
            AddSubStateKeyPair(1, std::any(isUserWonToss));
            // The opponent's online decision is already in isUserSelectedBatting, so it is only
            // inverted for the screen. Drawing again through ComputerChooses would overwrite it.
            if (mydetails != nullptr && mydetails->tossResult == 0) {
                AddSubStateKeyPair(2, std::any(!isUserSelectedBatting));
            } else if (!isUserWonToss) {
                ComputerChooses();
            }
            AddSubStateKeyPair(101, std::any(canShowChangeDecisionButton));
            break;
        case TossAnimState::ShakeHand: {
            Utils::EventAsync(GameEvents::RequestFielderPositions());
            // The actor list is expected to hold the user's side at index 1 and the other side at
            // index 2. A shorter list passes a null actor instead of reading past its end.
            const std::size_t winnerIndex = isUserWonToss ? 1 : 2;
            IActor* winner = winnerIndex < tossActors.size() ? tossActors[winnerIndex] : nullptr;
            // The winner bats in two cases: the user won and bats, or the user lost and does not
            // bat. If the user lost but bats, the winner chose to bowl and the ball cutscene
            // plays.
            const bool winnerBats =
                (isUserWonToss && isUserSelectedBatting) || (!isUserWonToss && !isUserSelectedBatting);
            Utils::EventSync(GameEvents::PlayCutsceneEvent(
                winnerBats ? CutSceneType::TossSequenceBat : CutSceneType::TossSequenceBall,
                {std::any(winner)}));
            // When the user won, the sequence was already set by the choice in EventListner. When
            // the user lost, it has to be set here to match the winner's choice.
            if (!isUserWonToss) {
                tossAudioSequence->Sequence = winnerBats ? 46 : 47;
            }
            Utils::EventAsync(*tossAudioSequence);
            Utils::EventSync(GameEvents::ResumeCutsceneEvent());
            break;
        }
        case TossAnimState::MAX:
            EndState();
            break;
        // Reached for None or a number outside the enum. It is only logged, and the number is
        // still handed to ChangeSubState below.
        default: {
            const char* name = TossStateName(state);
            engine::Debug::LogDebug(std::string("TossState - State not defined for, ") +
                                    (name != nullptr ? name : std::to_string(state)));
            break;
        }
    }
    ChangeSubState(state);
}

// The enum values are consecutive, so adding one gives the next step. Inserting or reordering
// values would change the flow itself.
void TossGameState::Advance() {
    currentTossState = static_cast<TossAnimState>(static_cast<int>(currentTossState) + 1);
    MoveToNextState(static_cast<int>(currentTossState));
}

void TossGameState::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    const double now = NowMs();
    // Leaves the opening of the cutscene running for three seconds before the heads or tails
    // question stops it.
    if (currentTossState == TossAnimState::Begin && tossStartTime >= 0 && now - tossStartTime >= 3000) {
        Advance();
    }
    // A multiplayer toss never takes the start time; its steps follow the screen and the opponent.
    if (currentTossState == TossAnimState::Tossing && tossStartTime >= 0 && !waitingForDecision &&
        now - tossStartTime >= tossSequenceDuration + pauseDuration - 500) {
        // Pauses half a second before the sequence would finish, so it is still there to hold.
        // With a duration of 8000 and a pause of 2000, this happens 9500 milliseconds after the
        // start.
        Utils::EventSync(GameEvents::PauseCutsceneEvent());
        waitingForDecision = true;
        Advance();
    }
    // Everything below concerns an online toss that is still waiting in Tossing.
    if (mydetails == nullptr || currentTossState != TossAnimState::Tossing) {
        return;
    }
    if (mydetails->battingDecision != -1) {
        const int decision = mydetails->battingDecision;
        // Clearing the value handles each decision once, even when it is then ignored.
        mydetails->battingDecision = -1;
        // Only the toss winner's decision counts, and the opponent won only when we lost.
        if (mydetails->tossResult != 0) {
            engine::Debug::LogWarning("Toss decision ignored: the opponent did not win the toss");
            return;
        }
        currentTossState = TossAnimState::WonOrLoose;
        // The decision tells whether the opponent bats, so 0 means that the user does.
        isUserSelectedBatting = decision == 0;
        MoveToNextState(static_cast<int>(TossAnimState::WonOrLoose));
        return;
    }
    // Only a lost toss waits for the opponent. A winner goes on through the screen event instead.
    if (mydetails->tossResult != 0) {
        return;
    }
    timerForAutoDecision -= engine::Time::deltaTime();
    if (timerForAutoDecision <= 0) {
        // The opponent never decided: the computer decides for them rather than waiting on.
        engine::Debug::LogWarning("No toss decision from the opponent; deciding for them");
        // Repeats the WonOrLoose step by hand because MoveToNextState would take a result of 0 as
        // a sign that the opponent's decision is already stored. Here it still has to be drawn,
        // and the parameters must be complete before the sub-state is shown.
        currentTossState = TossAnimState::WonOrLoose;
        isUserWonToss = false;
        ClearSubStateParameters();
        AddSubStateKeyPair(1, std::any(false));
        ComputerChooses();
        AddSubStateKeyPair(101, std::any(canShowChangeDecisionButton));
        ChangeSubState(static_cast<int>(TossAnimState::WonOrLoose));
    }
}

// Takes the screen's answers: the batting choice is stored, the heads or tails call only picks the
// audio. An event with none of these keys still advances the toss, unless the check near the end
// holds it.
void TossGameState::EventListner(UIInGameEvent& e) {
    if (e.IsKeyExits("IsBattingChoosen")) {
        const bool value = BoolValue(e.GetKeyPairValue("IsBattingChoosen"));
        if (mydetails != nullptr) {
            // A user who lost the online toss cannot overwrite the opponent's decision.
            if (mydetails->tossResult != 0) {
                isUserSelectedBatting = value;
            }
            // The winner tells the other device, with 1 meaning that the sender bats. The
            // receiving side reads this the other way round, as OnStateUpdate does with
            // battingDecision.
            if (mydetails->tossResult == 1 && currentTossState == TossAnimState::WonOrLoose) {
                Utils::EventSync(GameEvents::NetworkEvents::SendNetworkPacketEvent(
                    std::make_shared<Network::TossDecisionPacket>(isUserSelectedBatting ? 1 : 0)));
            }
        } else {
            isUserSelectedBatting = value;
        }
        RaiseAudio(value ? 46 : 47);
    } else if (e.IsKeyExits("Heads") && BoolValue(e.GetKeyPairValue("Heads"))) {
        RaiseAudio(43);
    } else if (e.IsKeyExits("Tails") && BoolValue(e.GetKeyPairValue("Tails"))) {
        RaiseAudio(44);
    }
    // The loser must stay in Tossing until the opponent's decision or the timeout, so the screen
    // event does not advance the step.
    if (mydetails != nullptr && mydetails->tossResult == 0 && currentTossState == TossAnimState::Tossing) {
        return;
    }
    Advance();
}

// Only the two closing cutscenes count. Their end moves ShakeHand to MAX, which ends the state.
void TossGameState::CutsceneEnded(GameEvents::CutsceneEndedEvent& e) {
    if (e.cutsceneType == CutSceneType::TossSequenceBat || e.cutsceneType == CutSceneType::TossSequenceBall) {
        Advance();
    }
}

// The batting side is sent out and written to the manager before the state completes, so that the
// value is set when the flow moves on.
void TossGameState::EndState() {
    Utils::EventAsync(GameEvents::InGameEvents::SetBattingTeam(isUserSelectedBatting, isUserWonToss, true));
    if (inGameManager != nullptr) {
        inGameManager->SetHKIsUserBatting(isUserSelectedBatting);
        inGameManager->CompleteCurrentState();
    }
}

void TossGameState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                int layerIndex) {
    GameState::OnStateExit(animator, stateInfo, layerIndex);
    // The saved flag tells whether the user bats, not who won the toss.
    SaveManager::SetBool("TossResult", isUserSelectedBatting);
    stateSubscriptions.Reset();
}

}  // namespace GameLogic
