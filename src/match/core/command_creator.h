#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "match/core/cricketer_types.h"
#include "match/core/game_commands.h"
#include "match/core/match_state_types.h"

namespace engine::json {
class Value;
}

// Preset field layouts: nine fielder positions each (Fielder1 to Fielder9).
using FieldingPreset = std::array<engine::Vector3, 9>;
using FieldingPresets = std::vector<FieldingPreset>;

// The default field geometry the actors are placed by.
class DefaultUtils {
public:
    virtual ~DefaultUtils() = default;
    virtual engine::Vector3 GetStumpsPosition(GameConsts::WicketSide side) const = 0;
    virtual engine::Vector3 GetBatsmanPosition(GameConsts::BattingStyle style) const = 0;
    virtual engine::Vector3 GetRunnerPosition(GameConsts::PlayerSide side) const = 0;
    virtual engine::Vector3 GetKeeperPosition(GameConsts::BowlingStyle style,
                                              GameConsts::BattingStyle battingStyle) const = 0;
    virtual engine::Vector3 GetBowlerPosition(GameConsts::BowlingStyle style,
                                              GameConsts::PlayerSide side) const = 0;
    virtual const FieldingPresets& GetFieldingPresets() const = 0;
};

// The state-command table: per match state its duration and the commands run on entering and
// leaving it, plus the default pitch geometry and the preset field layouts. Read from the data
// asset "CommonResources/CommandCreator".
class CommandCreator : public DefaultUtils {
public:
    static constexpr std::string_view kAssetPath = "CommonResources/CommandCreator";

    struct StateInfo {
        GameConsts::InGameStateType State = GameConsts::InGameStateType::None;
        float Duration = -1;
    };
    struct DefaultInfo {
        std::string propertyName;
        engine::Vector3 propertyValue;
    };
    struct PlayerInfo {
        GameConsts::InGameStateType State = GameConsts::InGameStateType::None;
        GameConsts::StateOperation Operation = GameConsts::StateOperation::Enter;
        GameConsts::CricketerType Actor = GameConsts::CricketerType::Umpire;
        engine::Vector3 Position{GameCommands::GameObjectCommand::kUnset,
                                 GameCommands::GameObjectCommand::kUnset,
                                 GameCommands::GameObjectCommand::kUnset};
        engine::Vector3 Orientation = Position;
        engine::Vector3 LookAt = Position;
        int PlayerState = -1;
        int SubState = -1;
        float Variation = -1;
    };
    struct CameraInfo : PlayerInfo {
        GameConsts::CameraStates CameraType = GameConsts::CameraStates::None;
        float Fov = 0;
    };
    struct UIInfo {
        GameConsts::InGameStateType State = GameConsts::InGameStateType::None;
        GameConsts::StateOperation Operation = GameConsts::StateOperation::Enter;
        std::string screenID;
        std::string Key;
        std::string Parameter;
    };

    // The editor lists, in asset order.
    std::vector<StateInfo> stateInfo;
    std::vector<DefaultInfo> defaultInfo;
    std::vector<PlayerInfo> playersInfo;
    std::vector<CameraInfo> cameraInfo;
    std::vector<UIInfo> uiInfo;
    std::vector<FieldingPreset> presetsInfo;

    // Reads the editor lists from the asset's JSON. A member of the wrong kind or an enumeration
    // value out of range fails the whole read (nothing is changed) with the reason in `error`.
    bool ReadAsset(const engine::json::Value& asset, std::string& error);

    // Builds the state table, the geometry and the presets from the lists; a second call
    // starts from empty tables.
    void Initialize();

    const GameCommands::StateCommand* GetStateCommand(GameConsts::InGameStateType state) const;
    GameCommands::StateCommand* GetStateCommand(GameConsts::InGameStateType state);
    static GameCommands::CommandLists* GetStateOperationList(GameCommands::StateCommand* command,
                                                             GameConsts::StateOperation operation);

    engine::Vector3 GetStumpsPosition(GameConsts::WicketSide side) const override;
    engine::Vector3 GetBatsmanPosition(GameConsts::BattingStyle style) const override;
    engine::Vector3 GetRunnerPosition(GameConsts::PlayerSide side) const override;
    engine::Vector3 GetKeeperPosition(GameConsts::BowlingStyle style,
                                      GameConsts::BattingStyle battingStyle) const override;
    engine::Vector3 GetBowlerPosition(GameConsts::BowlingStyle style,
                                      GameConsts::PlayerSide side) const override;
    const FieldingPresets& GetFieldingPresets() const override { return fieldingPresets; }

    std::size_t StateCount() const { return stateCommands.size(); }

private:
    engine::Vector3* GeometryField(std::string_view name);
    engine::Vector3 BowlerOffset(int style) const;

    std::map<GameConsts::InGameStateType, GameCommands::StateCommand> stateCommands;
    FieldingPresets fieldingPresets;

    engine::Vector3 bowlingStumps;
    engine::Vector3 battingStumps;
    engine::Vector3 spinnerOffset;
    engine::Vector3 pacerOffset;
    engine::Vector3 pacerOffsetTwo;
    engine::Vector3 pacerOffsetThree;
    engine::Vector3 pacerOffsetFour;
    engine::Vector3 batsmanOffset;
    engine::Vector3 runnerOffset;
    engine::Vector3 keeperSpinOffset;
    engine::Vector3 keeperPacerOffset;
    engine::Vector3 keeperSideOffset;
    engine::Vector3 spinnerOffsetTwo;
    engine::Vector3 spinnerOffsetThree;
    engine::Vector3 KovrinOffset;
    engine::Vector3 DalmuthOffset;
    engine::Vector3 PellizarOffset;
    engine::Vector3 StrenvikOffset;
    engine::Vector3 OstrevanOffset;
    engine::Vector3 QuessanOffset;
    engine::Vector3 VelmoOffset;
};
