/*
 * Gives each match-flow animation state its behaviour: content sets the state's number, Initalize
 * hands over the manager and builds the sub-state event, and entering or leaving adds or removes
 * listeners. Entry goes on to the manager's SetStateTo, unless the shared hash shows that the same
 * animation state was reported last. Sub-state changes reuse one event object per state, so its
 * key pairs last until they are cleared.
 */
#include "match/flow/game_state.h"

#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/log/debug.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_play_game_state.h"
#include "match/flow/in_game_manager.h"

namespace GameLogic {

int GameState::previousStateHK = -1;

void GameState::Configure(const engine::AssetFields& fields) {
    const int id = fields.GetInt("stateID", 0);
    if (id < 0 || id >= GameConsts::InGameStateTypeCount) {
        engine::Debug::LogError("GameState : stateID out of range : " + std::to_string(id));
        // A None state still becomes the manager's current state, but SetStateTo sends no notices
        // for it.
        stateID = GameConsts::InGameStateType::None;
        return;
    }
    stateID = static_cast<GameConsts::InGameStateType>(id);
}

void GameState::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& stateInfo, int) {
    RegisterEvents();
    // Listeners are registered before this test because OnStateExit removes them on every exit,
    // after a repeated entry too.
    if (stateInfo.shortNameHash == previousStateHK) {
        return;
    }
    previousStateHK = stateInfo.shortNameHash;
    if (inGameManager != nullptr) {
        inGameManager->SetStateTo(this);
    }
}

void GameState::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    UnRegisterEvents();
}

void GameState::Initalize(InGameManager* manager) {
    inGameManager = manager;
    subStateEvent = std::make_shared<GameEvents::FSMSubStateEvent>(static_cast<int>(stateID));
}

void GameState::ChangeSubState(int subState) {
    if (!subStateEvent) {
        return;
    }
    currentSubStateBase = subState;
    subStateEvent->subState = subState;
    // Passes a second reference to the same event, so pairs added earlier go out with each change.
    Utils::EventSync(std::shared_ptr<GameEvents::FSMSubStateEvent>(subStateEvent));
}

void GameState::AddSubStateKeyPair(int key, std::any parameter) {
    if (!subStateEvent) {
        return;
    }
    bool matched = false;
    for (UIDataPair& pair : subStateEvent->keyPairs) {
        if (pair.key == key) {
            // Copied rather than moved, since the loop goes on and may need the value again.
            pair.value = parameter;
            matched = true;
        }
    }
    if (!matched) {
        subStateEvent->keyPairs.push_back({key, std::move(parameter)});
    }
}

void GameState::ClearSubStateParameters() {
    if (subStateEvent) {
        subStateEvent->keyPairs.clear();
    }
}

void InitialIngameState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    // The lambda holds a raw pointer, so the manager must still exist when the answer arrives. An
    // empty answer counts as not saved.
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [manager](GameEvents::GameSettingsEvent::Pairs& pairs) {
            const bool saved = !pairs.empty() &&
                               pairs[0].key == GameConsts::GameSettingType::IsSavedSession &&
                               pairs[0].val == 1;
            if (manager != nullptr) {
                manager->SetHKIsSavedGame(saved);
            }
        },
        {GameConsts::GameSettingType::IsSavedSession}));
}

void EmptyGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                  int layerIndex) {
    // The base call comes first so that completion is requested after any Enter notice for this
    // state.
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

void RegisterMatchFlowStates() {
    engine::RegisterStateMachineBehaviour<InitialIngameState>("InitialIngameState");
    engine::RegisterStateMachineBehaviour<EmptyGameState>("EmptyGameState");
    engine::RegisterStateMachineBehaviour<GamePlayGameState>("GamePlayGameState");
}

}  // namespace GameLogic
