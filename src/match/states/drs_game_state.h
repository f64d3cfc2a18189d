#pragma once

#include "match/core/match_types.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_state.h"

namespace GameEvents::InGameEvents {
class TriggerReviewEvent;
}
namespace GameEvents::UI::InGame {
class UIInGameEvent;
}

namespace GameLogic {

// A review offered by the rules is appealed, taken or declined: the reviewing side's appeal
// cutscene, the review screen's decision (passed to the rules and the graph), the closing
// cutscene, then completion.
//
// The closing cutscene starts at the first cutscene end after the decision, or at once when the
// decision comes after the appeal has ended. Without any decision the state takes the screen's
// own time-out answer (review) after `decisionTimeout` seconds, so it never hangs.
class DRSGameState : public GameState {
public:
    void Configure(const engine::AssetFields& fields) override;
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    GameConsts::ReviewMode reviewMode = GameConsts::ReviewMode::None;
    bool isBattingTeamDRS = false;
    int currentCutsceneIndex = 0;
    bool lastCutscenePlayed = false;
    float decisionTimeout = 10.0f;

private:
    void PlayAppeal(int index);
    void Decide(bool review);
    void OnTriggerReview(GameEvents::InGameEvents::TriggerReviewEvent& e);
    void OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e);
    void OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e);

    bool appealEnded = false;
    bool active = false;
    float waited = 0;
    // For the whole match (from Initalize) and while the state is active.
    EventManager::Subscription matchSubscription;
    EventManager::Subscriptions stateSubscriptions;
};

}  // namespace GameLogic
