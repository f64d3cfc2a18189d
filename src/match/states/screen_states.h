#pragma once

#include "match/core/match_state_events.h"
#include "match/flow/game_state.h"
#include "match/states/state_events.h"

namespace GameEvents::UI::InGame {
class UIInGameEvent;
}
namespace GameEvents {
class CompletePlayerListStateEvent;
}

namespace GameLogic {

// The state between balls that walks through the screens an over, an innings or the match may
// need: 1 result, 2 innings summary, 3 next batsman, 4 next bowler, 5 challenge information.
// Each shown step waits for the screen's answer (a UIInGameEvent); past step 5 it completes.
//
// Content fields: "canShowBatsmanSelection", "canShowBowlingSelection", "skipSessionEnd".
class UIGameState : public GameState {
public:
    void Configure(const engine::AssetFields& fields) override;
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    void ChangeSubState(int subState) override { GameState::ChangeSubState(subState); }

    bool IgnoreOtherScreens() const { return currentSubState == 1 || currentSubState == 2; }
    void EndState();

    bool canShowBatsmanSelection = false;
    bool canShowBowlingSelection = false;
    bool skipSessionEnd = false;
    int currentSubState = 0;

private:
    // Not the virtual pair: this state listens from its own entry to its own exit.
    void RegisterScreenEvents();
    void UnRegisterScreenEvents();
    void ChangeLocalSubState();
    bool StepHolds(int step) const;
    void OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e);

    EventManager::Subscription screenSubscription;
};

// A state that waits for any answer of its screen (a UIInGameEvent) and then completes.
class ScreenAnswerGameState : public GameState {
public:
    void RegisterEvents() override;
    void UnRegisterEvents() override;

protected:
    virtual void OnAnswered();
    void OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e);

private:
    EventManager::Subscription subscription;
};

class BattingControlSelection : public ScreenAnswerGameState {};
class LIstOfTeamPlayers : public ScreenAnswerGameState {};
class OverEconomyGameState : public ScreenAnswerGameState {};
class PartnerShipGameState : public ScreenAnswerGameState {};

// Shows the Manhattan graph while active; lowering it happens only on the screen's answer.
class ManhattanGraphGameState : public ScreenAnswerGameState {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

protected:
    void OnAnswered() override;
};

// Holds the match while the field is set; the field preset controller confirms.
class FieldingPresetsState : public GameState {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

private:
    void OnConfirmed(GameEvents::FieldingPresetConfirmedEvent& e);

    EventManager::Subscription subscription;
};

// Waits for the playing-eleven screen's Next.
class PlayingPlayerListState : public GameState {
public:
    void RegisterEvents() override;
    void UnRegisterEvents() override;

private:
    void OnComplete(GameEvents::CompletePlayerListStateEvent& e);

    EventManager::Subscription subscription;
};

// Does nothing of its own: only a state-command duration or another transition ends it.
class FielderCelebrationState : public GameState {};

}  // namespace GameLogic
