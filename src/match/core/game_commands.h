#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "match/core/cricketer_types.h"
#include "match/core/match_state_types.h"

// What a match state asks of the scene when it is entered or left: where actors stand and look,
// which camera state runs, which UI key is sent. Built from the state-command table.
namespace GameCommands {

class IGameCommand {
public:
    virtual ~IGameCommand() = default;
    virtual GameConsts::GameCommandType GetCommandType() const = 0;
};

// Infinity in a vector and -1 in the numbers mean "not given"; each consumer decides what that
// leaves unchanged.
class GameObjectCommand : public IGameCommand {
public:
    static constexpr float kUnset = std::numeric_limits<float>::infinity();

    GameConsts::GameCommandType GetCommandType() const override {
        return GameConsts::GameCommandType::GameObject;
    }

    engine::Vector3 position{kUnset, kUnset, kUnset};
    engine::Vector3 orientation{kUnset, kUnset, kUnset};
    engine::Vector3 lookAt{kUnset, kUnset, kUnset};
    int animState = -1;
    int subState = -1;
    float variation = -1;
    float fov = 0;
};

class UmpireCommand : public GameObjectCommand {
public:
    GameConsts::GameCommandType GetCommandType() const override {
        return GameConsts::GameCommandType::Umpire;
    }
};

class CameraCommand : public GameObjectCommand {
public:
    GameConsts::GameCommandType GetCommandType() const override {
        return GameConsts::GameCommandType::Camera;
    }
    GameConsts::CameraStates cameraType = GameConsts::CameraStates::None;
};

class PlayerCommand : public GameObjectCommand {
public:
    GameConsts::GameCommandType GetCommandType() const override {
        return GameConsts::GameCommandType::Player;
    }
    GameConsts::CricketerType playerType = GameConsts::CricketerType::Umpire;
};

class UICommand : public IGameCommand {
public:
    GameConsts::GameCommandType GetCommandType() const override { return GameConsts::GameCommandType::UI; }
    GameConsts::InGameStateType gameState = GameConsts::InGameStateType::None;
    std::string key;
    std::string parameter;
};

using CommandList = std::vector<std::shared_ptr<IGameCommand>>;
// One list per GameCommandType, indexed by its number.
using CommandLists = std::array<CommandList, GameConsts::GameCommandTypeCount>;

class StateCommand {
public:
    GameConsts::InGameStateType stateType = GameConsts::InGameStateType::None;
    // Seconds; above 0 the state completes that long after it was entered.
    float duration = -1;
    CommandLists commandsWhileEntering;
    CommandLists commandsWhileExiting;
};

}  // namespace GameCommands
