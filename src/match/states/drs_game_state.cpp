/*
 * Runs a review from appeal to closing cutscene. The trigger event, heard for the whole match,
 * says which side reviews; entering the state then plays that side's appeal, and the screen's
 * answer or the time-out ends in Decide. currentCutsceneIndex carries the progress: 0 means
 * undecided, and any other value is both the decision and the parameter of the closing cutscene.
 */
#include "match/states/drs_game_state.h"

#include <any>

#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_types.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"

namespace GameLogic {

namespace IGE = GameEvents::InGameEvents;
using GameConsts::CutSceneType;

void DRSGameState::Configure(const engine::AssetFields& fields) {
    GameState::Configure(fields);
    decisionTimeout = fields.GetFloat("decisionTimeout", decisionTimeout);
}

void DRSGameState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    // Keeps a repeated Initalize from subscribing again. The trigger has to be heard while the
    // state is not active, since it sets the side that the entry then uses.
    if (!matchSubscription.Active()) {
        matchSubscription = EventManager::Instance().Subscribe<&DRSGameState::OnTriggerReview>(this);
    }
}

void DRSGameState::RegisterEvents() {
    active = true;
    stateSubscriptions =
        EventManager::Instance().Subscribe<&DRSGameState::OnUIInGame, &DRSGameState::OnCutsceneEnded>(this);
}

void DRSGameState::UnRegisterEvents() {
    active = false;
    stateSubscriptions.Reset();
}

void DRSGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    currentCutsceneIndex = 0;
    lastCutscenePlayed = false;
    appealEnded = false;
    waited = 0;
    PlayAppeal(0);
    if (inGameManager != nullptr) {
        inGameManager->SetHKDRSTrigger(false);
    }
}

// Time counts only while no decision is made, and the limit must be exceeded, not just reached.
void DRSGameState::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (!active || currentCutsceneIndex != 0) {
        return;
    }
    waited += engine::Time::deltaTime();
    if (waited > decisionTimeout) {
        // An unanswered prompt takes the review: the game's default, nothing to act on.
        engine::Debug::LogDebug("DRSGameState : no review decision, taking the review");
        Decide(true);
    }
}

void DRSGameState::PlayAppeal(int index) {
    Utils::EventSync(GameEvents::PlayCutsceneEvent(
        isBattingTeamDRS ? CutSceneType::DRSAppealBatsman : CutSceneType::DRSAppealBowler,
        {std::any(index)}));
}

void DRSGameState::Decide(bool review) {
    if (currentCutsceneIndex != 0) {
        return;  // one decision per review
    }
    // 2 stands for a review taken and 1 for one declined. Setting it before anything is sent makes
    // a second answer, from the screen or the time-out, return above.
    currentCutsceneIndex = review ? 2 : 1;
    if (inGameManager != nullptr) {
        inGameManager->SetHKDRSDecision(review);
    }
    Utils::EventAsync(IGE::SendUserDRSDecisionEvent(review));
    // The appeal is over already: no cutscene end is left to wait for.
    if (appealEnded && active && !lastCutscenePlayed) {
        PlayAppeal(currentCutsceneIndex);
        lastCutscenePlayed = true;
    }
}

void DRSGameState::OnTriggerReview(IGE::TriggerReviewEvent& e) {
    reviewMode = e.reviewMode;
    isBattingTeamDRS = e.isBattingTeamDRS;
    if (inGameManager != nullptr) {
        inGameManager->SetHKBatsmanDRS(isBattingTeamDRS);
    }
}

void DRSGameState::OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e) {
    if (!e.IsKeyExits("DRSDecision")) {
        return;
    }
    // The pointer form gives null for another type instead of throwing. The state then stays
    // undecided, and the time-out still brings a decision.
    const bool* decision = std::any_cast<bool>(&e.parmaters().at("DRSDecision"));
    if (decision == nullptr) {
        engine::Debug::LogError("DRSGameState : DRSDecision is not a bool");
        return;
    }
    Decide(*decision);
}

// After the decision the type of the ended cutscene no longer matters. With a review taken during
// the appeal, the first end plays cutscene 2 and the next one completes the state.
void DRSGameState::OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e) {
    if (currentCutsceneIndex == 0) {
        // Only the appeal's own end means nothing is left to wait for.
        appealEnded = appealEnded || e.cutsceneType == CutSceneType::DRSAppealBatsman ||
                      e.cutsceneType == CutSceneType::DRSAppealBowler;
        return;
    }
    if (!lastCutscenePlayed) {
        PlayAppeal(currentCutsceneIndex);
        lastCutscenePlayed = true;
        return;
    }
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

}  // namespace GameLogic
