#pragma once

#include <any>
#include <memory>

#include "engine/anim/state_machine_behaviour.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"

namespace GameLogic {

class InGameManager;

// The base of every match-flow state behaviour. Entering its animation state registers the
// state's listeners and reports the state to the manager (unless the same animation state is
// entered again); leaving it removes them. A state ends by asking the manager to complete it.
//
// Content sets `stateID` in the behaviour's fields ("stateID": an InGameStateType number).
class GameState : public engine::StateMachineBehaviour {
public:
    void Configure(const engine::AssetFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    virtual void ChangeSubState(int subState);
    virtual void OnClick(const engine::Vector3& mousePosition) { (void)mousePosition; }
    // Called for every state of the graph when the graph is installed; subclasses call the base
    // first and may register listeners that live as long as the graph.
    virtual void Initalize(InGameManager* manager);
    virtual void Release() {}
    virtual void RegisterEvents() {}
    virtual void UnRegisterEvents() {}

    void AddSubStateKeyPair(int key, std::any parameter);
    void ClearSubStateParameters();

    // The short-name hash of the animation state whose entry was last reported, shared by all
    // states; -1 when none. Installing a graph clears it, so a new match reports its first state.
    static int previousStateHK;
    static void ClearPreviousState() { previousStateHK = -1; }

    GameConsts::InGameStateType stateID = GameConsts::InGameStateType::None;
    int currentSubStateBase = 0;

protected:
    InGameManager* inGameManager = nullptr;
    std::shared_ptr<GameEvents::FSMSubStateEvent> subStateEvent;
};

// The first state of every graph; its initialisation tells the graph whether a saved match is
// being resumed.
class InitialIngameState : public GameState {
public:
    void Initalize(InGameManager* manager) override;
};

// A state that completes as soon as it is entered: a hub that only shares branches, or a state
// whose work is done elsewhere.
class EmptyGameState : public GameState {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

// The computer-control record of the input gating.
struct InputControlManager {
    struct AIProperty {
        bool isEnabled = false;
        float rating = 0;
    };
    bool isAIEnabled = false;
    AIProperty batsmanAI;
    AIProperty bowlingAI;
    void OnOverComplete() {}
};

// Registers the state behaviours of this library with the animator's registry (once).
void RegisterMatchFlowStates();

}  // namespace GameLogic
