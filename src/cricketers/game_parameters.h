#pragma once

#include <vector>

#include "cricketers/cricketer_types.h"
#include "data/records/player_enums.h"
#include "engine/math/vector3.h"
#include "match/core/match_state_types.h"

// An authoring record of the actors' default stands around the two sets of stumps and of the
// commands per match state. The match places its actors from the state-command table instead;
// this keeps the position rules an author checks a layout against.
struct GameParamters {
    struct CommandInfo {
        GameConsts::ActorCommandType command = GameConsts::ActorCommandType::Position;
        engine::Vector3 vectorParameter;
        GameConsts::BatsmanActionType batsmanType = GameConsts::BatsmanActionType::Idle;
        GameConsts::FielderActionType bowlerType = GameConsts::FielderActionType::Idle;
    };
    struct ActorCommandInfo {
        GameConsts::CricketerType playerType = GameConsts::CricketerType::Umpire;
        int idIfFielder = 0;
        std::vector<CommandInfo> commands;
    };
    struct CameraCommandInfo {
        GameConsts::CameraStates cameraType = GameConsts::CameraStates::None;
        int subState = 0;
    };
    struct StateInfo {
        GameConsts::InGameStateType stateType = GameConsts::InGameStateType::None;
        float maxDuration = -1;  // no limit
        std::vector<ActorCommandInfo> actors;
        CameraCommandInfo cameraInfo;
    };

    // A style counts as spin when its name carries "Spin".
    static bool IsSpin(GameConsts::BowlingStyle style);

    engine::Vector3 GetBatsmanPosition(GameConsts::BattingStyle style) const;
    engine::Vector3 GetRunnerPosition(GameConsts::PlayerSide side) const;
    engine::Vector3 GetKeeperPosition(GameConsts::BowlingStyle style) const;
    engine::Vector3 GetBowlerPosition(GameConsts::BowlingStyle style, GameConsts::PlayerSide side) const;
    engine::Vector3 GetUmpirePosition() const;

    engine::Vector3 bowlingStumpsPosition;
    engine::Vector3 battingStumpsPosition;
    engine::Vector3 spinnerOffset;
    engine::Vector3 pacerOffset;
    engine::Vector3 batsmanOffset;
    engine::Vector3 runnerOffset;
    engine::Vector3 keeperSpinOffset;
    engine::Vector3 keeperPacerOffset;
    engine::Vector3 umpireOffset;
    std::vector<StateInfo> stateInfo;
};
