/*
 * Declares the states that play a taunt cutscene, as one shared base and four thin variants.
 * TauntState holds the taunt and actor data and listens for the end of a cutscene, while
 * OwnTauntState extends entry with a request for a cutscene of its own. Each concrete class only
 * fixes, through the constructor, which cutscene type that is and the withID flag.
 */
#pragma once

#include <vector>

#include "match/core/match_types.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_state.h"

namespace GameLogic {

// Plays the taunt the user picked after a ball and moves on when it ends.
class TauntState : public GameState {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    int tauntID = 0;
    int actorID = 0;
    std::vector<IActor*> actors;
    IActor* actor = nullptr;
    bool battrue = false;
    bool batEnabled = false;

private:
    void OnCutsceneEnded(GameEvents::CutsceneEndedEvent& e);

    EventManager::Subscription subscription;
};

// Each adds its own cutscene request after the taunt entry; content sets its `tauntID`.
class OwnTauntState : public TauntState {
public:
    void Configure(const engine::AssetFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    // Separate from the inherited tauntID, so a variant can carry both values at once.
    int ownTauntID = 0;

protected:
    // Protected, so the cutscene type can be chosen only by a derived class and stays tied to that
    // class.
    OwnTauntState(GameConsts::CutSceneType type, bool withID) : ownCutscene(type), passesID(withID) {}

private:
    GameConsts::CutSceneType ownCutscene;
    bool passesID;
};

class BatsmanTaunting : public OwnTauntState {
public:
    BatsmanTaunting() : OwnTauntState(GameConsts::CutSceneType::BatsmanTaunt, true) {}
};

class BowlerTaunting : public OwnTauntState {
public:
    BowlerTaunting() : OwnTauntState(GameConsts::CutSceneType::BowlerTaunt, true) {}
};

class FielderTaunting : public OwnTauntState {
public:
    FielderTaunting() : OwnTauntState(GameConsts::CutSceneType::FielderTaunt, true) {}
};

// The one variant that passes false for withID.
class TestTaunt : public OwnTauntState {
public:
    TestTaunt() : OwnTauntState(GameConsts::CutSceneType::TestTaunt, false) {}
};

}  // namespace GameLogic
