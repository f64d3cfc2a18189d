/*
 * Plays a taunt cutscene and keeps the match waiting until it ends. Entry returns the batsman to
 * idle and reads the chosen taunt, actor and bat flag from the manager, then raises the cutscene;
 * the matching end event lowers the taunt flag and completes the state. OwnTauntState runs the
 * same entry and then raises a cutscene of its own.
 */
#include "match/states/taunt_states.h"

#include <any>

#include "ball/records/ball_data.h"
#include "engine/anim/animator.h"
#include "foundation/bus/utils.h"
#include "match/core/delivery_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/states/state_events.h"

namespace GameLogic {

using GameConsts::CutSceneType;

namespace {
// The taunt index that means no taunt was chosen.
constexpr int kNoTaunt = 999;
}

void TauntState::RegisterEvents() {
    subscription = EventManager::Instance().Subscribe<&TauntState::OnCutsceneEnded>(this);
}

void TauntState::UnRegisterEvents() {
    subscription.Reset();
}

void TauntState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                              int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    Utils::EventSync(GameEvents::ResetPlayerPositionToIdle(GameConsts::CricketerType::Batsman));
    if (inGameManager == nullptr) {
        return;
    }
    // Checked before anything is requested, so a ball without a taunt passes straight through.
    if (inGameManager->GetTauntIndex() == kNoTaunt) {
        inGameManager->CompleteCurrentState();
        return;
    }
    Utils::EventAsync(
        GameEvents::GetAllActorsEvent([this](const std::vector<IActor*>& list) { actors = list; }));
    tauntID = inGameManager->GetTauntIndex();
    actorID = inGameManager->GetTauntActorID();
    batEnabled = inGameManager->GetTauntActorBat();
    if (!EventManager::Instance().Ask(GameEvents::Ball::GetLatestBallDataEvent())) {
        return;
    }
    // Actors carry no player id or bat yet (the cricketers come later), so the taunt is found by
    // its position when the id is a valid position in the list.
    if (actorID < 0 || actorID >= static_cast<int>(actors.size())) {
        return;
    }
    // The parameters are untyped and read by position: the taunt first, then the actor's place in
    // the list.
    Utils::EventAsync(
        GameEvents::PlayCutsceneEvent(CutSceneType::PlayerTaunts, {std::any(tauntID), std::any(actorID)}));
}

void TauntState::OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e) {
    // Every cutscene's end arrives here, so the type is compared to keep another one from
    // completing this state.
    if (e.cutsceneType != CutSceneType::PlayerTaunts || inGameManager == nullptr) {
        return;
    }
    inGameManager->SetHKTaunt(false);
    inGameManager->CompleteCurrentState();
}

void OwnTauntState::Configure(const engine::AssetFields& fields) {
    TauntState::Configure(fields);
    ownTauntID = fields.GetInt("tauntID", 0);
}

void OwnTauntState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                 int layerIndex) {
    TauntState::OnStateEnter(animator, stateInfo, layerIndex);
    std::vector<std::any> parameters;
    // When the ID is not wanted the cutscene gets an empty parameter list, not a zero.
    if (passesID) {
        parameters.emplace_back(ownTauntID);
    }
    Utils::EventSync(GameEvents::PlayCutsceneEvent(ownCutscene, std::move(parameters)));
}

}  // namespace GameLogic
