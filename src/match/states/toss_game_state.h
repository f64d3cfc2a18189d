/*
 * Declares the toss state, whose public fields hold the progress and outcome of one toss and whose
 * private handlers feed it screen and cutscene events. Offline and online play share the same
 * steps, and mydetails tells them apart.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback_scope.h"
#include "foundation/bus/game_consts.h"
#include "match/core/match_types.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_state.h"
#include "match/states/state_events.h"

namespace GameEvents::UI::InGame {
class UIInGameEvent;
}
namespace GameEvents::AudioEvents {
class TossAudioSequence;
}

namespace GameLogic {

class SocialUserDetails;

// Decides which team bats first: drives the toss cutscene step by step with the toss screen,
// lets the computer or the online opponent choose when the user lost, and tells the scoring.
class TossGameState : public GameState {
public:
    // The values are in playing order and are used as sub-state numbers as well, so Advance can
    // step through them by adding one.
    enum class TossAnimState : int {
        None = 0,
        Begin = 1,
        HeadOrTail = 2,
        Tossing = 3,
        WonOrLoose = 4,
        ShakeHand = 5,
        MAX = 6
    };

    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    virtual void MoveToNextState(int state);
    void EndState();

    std::shared_ptr<GameEvents::AudioEvents::TossAudioSequence> tossAudioSequence;
    bool canShowChangeDecisionButton = true;
    // Compared with milliseconds, and zero until the cutscene's duration is answered.
    float tossSequenceDuration = 0;
    std::vector<IActor*> tossActors;
    std::vector<IActor*> actors;
    TossAnimState currentTossState = TossAnimState::None;
    // Null unless the social details were answered for a multiplayer match, so each use checks it
    // first.
    SocialUserDetails* mydetails = nullptr;
    bool isUserWonToss = false;
    // True when the user's side bats, whoever made the choice.
    bool isUserSelectedBatting = false;
    // Set once the coin sequence has been paused near its end, which keeps that pause from being
    // repeated.
    bool waitingForDecision = false;
    // Counts down by scaled frame time, unlike the clock stamps below.
    float timerForAutoDecision = 0;
    float maxAutoDecisionWaitingTime = 15;
    // Milliseconds of the local clock; negative until taken.
    double tossStartTime = -1;
    double pausedTimeStamp = -1;
    // Total milliseconds the cutscene stood paused, added to its duration when its end is worked
    // out.
    float pauseDuration = 0;
    GameConsts::GameMode mode = GameConsts::GameMode::Exibition;

private:
    void EventListner(GameEvents::UI::InGame::UIInGameEvent& e);
    void CutsceneEnded(GameEvents::CutsceneEndedEvent& e);
    void Advance();
    void RaiseAudio(int sequence);
    void ComputerChooses();
    static double NowMs();
    engine::CallbackScope callbacks;
    EventManager::Subscriptions stateSubscriptions;
};

}  // namespace GameLogic
