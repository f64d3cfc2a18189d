#pragma once

#include <string_view>

#include "cricketers/i_actor.h"
#include "engine/anim/state_machine_behaviour.h"
#include "foundation/bus/event_manager.h"
#include "match/core/match_state_events.h"
#include "match/flow/flow_events.h"

namespace engine {
class Animator;
}
namespace GameEvents {
class InGameStateEvent;
}

// The standing umpire. His decisions are states of his own graph, started by its parameters
// ("Extra", "Score", "FreeHit", "ThirdUmpire", "Skip", and "Signal" for the signals those do not
// name); the end of a signal resets them and raises UmpireQuitEvent, once per signal.
class Umpire : public IActor {
public:
    enum class ExtrasAction { Valid = 0, Wide = 1, LineNoball = 2, ThirdUmpire = 3 };
    enum class ScoreAction { NONE = 0, Four = 1, Six = 2, OUT = 3, NOTOUT = 4 };

    void Initialize() override;
    GameConsts::CricketerType GetActorType() const override { return GameConsts::CricketerType::Umpire; }
    void SetPlayerType(GameConsts::CricketerType) override {}
    void SetUpUmpire() {}
    bool IsActionsDone() const { return false; }
    void EnableShadows(bool isEnable) override;
    void Command(int commandType, const ActorParameter& parameter) override;
    void Execute(const GameCommands::IGameCommand& command) override;
    void Update() override;

    void ResetUmpire();
    // The end of a signal (its clip's event, or entering a state that carries UmpireBehaviour):
    // resets the parameters and raises UmpireQuitEvent, only for a signal that is under way.
    void QuitState();
    // A state carrying a signal's start was entered.
    void BeginSignal() { signalUnderWay = true; }
    bool SignalUnderWay() const { return signalUnderWay; }

    // Starts the signal of a decision through the graph's parameters; false when the decision
    // has no signal.
    bool PlaySignal(GameConsts::UmpireDecision decision);
    // Ends the signal under way at once (the signal was skipped).
    void SkipSignal();

    bool IsInReplay = false;

private:
    void OnInGameState(GameEvents::InGameStateEvent& e);

    engine::Animator* animator = nullptr;
    bool _isActionCompeted = false;
    bool signalUnderWay = false;
    bool initialised = false;
    int HASH_Extra = 0, HASH_Score = 0, HASH_FreeHit = 0, HASH_ThirdUmpire = 0, HASH_Skip = 0,
        HASH_Signal = 0;
    EventManager::Subscriptions subscriptions;
};

// On the umpire's states: with "signalStart" true its state begins a signal; otherwise entering
// it ends the signal under way.
class UmpireBehaviour : public engine::StateMachineBehaviour {
public:
    void Configure(const engine::AssetFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

private:
    Umpire* umpire = nullptr;
    bool looked = false;
    bool signalStart = false;
};
