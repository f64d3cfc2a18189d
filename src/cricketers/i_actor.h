#pragma once

#include <vector>

#include "cricketers/actor_parameter.h"
#include "cricketers/cricketer_types.h"
#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

namespace GameCommands {
class IGameCommand;
}

// Every character in the match scene: a component on the character's object that the rest of
// the game drives through commands (Command) and the match flow's state commands (Execute).
class IActor : public engine::Behaviour {
public:
    virtual void Initialize() = 0;
    virtual GameConsts::CricketerType GetActorType() const = 0;
    virtual void SetPlayerType(GameConsts::CricketerType type) = 0;
    virtual void EnableShadows(bool isEnable) = 0;
    virtual void Command(int commandType, const ActorParameter& parameter) = 0;
    virtual void Execute(const GameCommands::IGameCommand& command) = 0;

    // Runs Command(commandType, parameter) after `duration` seconds of scaled game time, counted
    // at the fixed step. Every call is kept: two calls run both commands, each once, in the
    // order they fall due (calls due together run in the order they were made).
    void InvokeCommand(int commandType, ActorParameter parameter, float duration);
    // Drops every pending delayed command.
    void CancelDelayedCommands() { delayed.clear(); }
    int PendingCommandCount() const { return static_cast<int>(delayed.size()); }

    int PlayerID() const { return playerID; }
    engine::Vector3 GetWorldPosition() const;

    void Start() override { Initialize(); }
    void FixedUpdate() final;

    // True when a state command leaves this part of the actor alone: its x is the largest
    // finite float (or the table's infinity).
    static bool IsUnchanged(const engine::Vector3& v);

protected:
    // The actor's own fixed step, after its delayed commands.
    virtual void OnFixedStep(float deltaTime) { (void)deltaTime; }

    int playerID = 0;

private:
    struct Delayed {
        float remaining = 0;
        int commandType = 0;
        ActorParameter parameter;
    };
    std::vector<Delayed> delayed;
};
