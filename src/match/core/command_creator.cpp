/*
 * Turns a JSON asset of rows into the commands to run when a game state is entered or left, and
 * works out where the players stand. ReadAsset only checks and stores the rows; Initialize must
 * follow, to build the command table, the fielding presets and the named stump positions and
 * offsets. The position getters combine those vectors, so before Initialize they do not reflect
 * the asset.
 */
#include "match/core/command_creator.h"

#include <utility>

#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "foundation/content/content_json.h"

using engine::Vector3;
using engine::json::Value;
using GameConsts::InGameStateType;
using GameConsts::StateOperation;

namespace {

std::optional<InGameStateType> StateFromName(std::string_view name) {
    return GameConsts::InGameStateTypeFromName(name);
}

// Reads the fields every command row shares.
bool ReadRowHead(const Value& row, InGameStateType& state, StateOperation& op, std::string& error) {
    // Reading stops at the first bad field, so the error describes that one.
    return ContentJson::ReadEnum(row, "State", state, error, &StateFromName) &&
           ContentJson::ReadEnum(row, "Operation", op, error);
}

// Camera rows pass through here as well, since they hold the same fields plus their own.
bool ReadPlayerRow(const Value& row, CommandCreator::PlayerInfo& info, std::string& error) {
    return ReadRowHead(row, info.State, info.Operation, error) &&
           ContentJson::ReadEnum(row, "Actor", info.Actor, error) &&
           ContentJson::ReadVector3(row, "Position", info.Position, error) &&
           ContentJson::ReadVector3(row, "Orientation", info.Orientation, error) &&
           ContentJson::ReadVector3(row, "LookAt", info.LookAt, error) &&
           ContentJson::ReadInt(row, "PlayerState", info.PlayerState, error) &&
           ContentJson::ReadInt(row, "SubState", info.SubState, error) &&
           ContentJson::ReadFloat(row, "Variation", info.Variation, error);
}

// Reads each item of the list `name` with `read`; the error names the list and the row.
template <class T, class Read>
bool ReadList(const Value& asset, std::string_view name, std::vector<T>& out, std::string& error, Read read) {
    return ContentJson::ReadEach(asset, name, error, std::string(name) + ": expected a list",
                                 [&](const Value& row, std::size_t i) {
                                     // A fresh item and error for each row, so nothing carries
                                     // over from the row before.
                                     T item;
                                     std::string rowError;
                                     // A row that is not an object is never passed to `read`, so
                                     // its error stays empty and the general message is used. A
                                     // bad field in the third player row gives an error starting
                                     // with "playersInfo[2].", as rows count from 0.
                                     if (!row.IsObject() || !read(row, item, rowError)) {
                                         error = std::string(name) + "[" + std::to_string(i) + "]" +
                                                 (rowError.empty() ? ": expected an object" : "." + rowError);
                                         return false;
                                     }
                                     out.push_back(std::move(item));
                                     return true;
                                 });
}

// Copies what player, umpire and camera commands have in common. The actor is left out because
// only a player command keeps it, and the caller sets it there.
template <class Command>
void FillCommand(Command& c, const CommandCreator::PlayerInfo& row) {
    c.position = row.Position;
    c.orientation = row.Orientation;
    c.lookAt = row.LookAt;
    c.animState = row.PlayerState;
    c.subState = row.SubState;
    c.variation = row.Variation;
}

}  // namespace

bool CommandCreator::ReadAsset(const Value& asset, std::string& error) {
    if (!asset.IsObject()) {
        error = "CommandCreator: the asset is not an object";
        return false;
    }
    // Rows are read into a separate object first, so an asset that fails halfway leaves the
    // current rows untouched.
    CommandCreator read;
    // The lists are read in this order and the first failure ends the chain, so `error` speaks of
    // a single list.
    const bool ok = ReadList(asset, "stateInfo", read.stateInfo, error,
                             [](const Value& row, StateInfo& info, std::string& e) {
                                 return ContentJson::ReadEnum(row, "State", info.State, e, &StateFromName) &&
                                        ContentJson::ReadFloat(row, "Duration", info.Duration, e);
                             }) &&
                    ReadList(asset, "defaultInfo", read.defaultInfo, error,
                             [](const Value& row, DefaultInfo& info, std::string& e) {
                                 return ContentJson::ReadString(row, "propertyName", info.propertyName, e) &&
                                        ContentJson::ReadVector3(row, "propertyValue", info.propertyValue, e);
                             }) &&
                    ReadList(asset, "playersInfo", read.playersInfo, error, &ReadPlayerRow) &&
                    ReadList(asset, "cameraInfo", read.cameraInfo, error,
                             [](const Value& row, CameraInfo& info, std::string& e) {
                                 return ReadPlayerRow(row, info, e) &&
                                        ContentJson::ReadEnum(row, "CameraType", info.CameraType, e) &&
                                        ContentJson::ReadFloat(row, "Fov", info.Fov, e);
                             }) &&
                    ReadList(asset, "uiInfo", read.uiInfo, error,
                             [](const Value& row, UIInfo& info, std::string& e) {
                                 return ReadRowHead(row, info.State, info.Operation, e) &&
                                        ContentJson::ReadString(row, "screenID", info.screenID, e) &&
                                        ContentJson::ReadString(row, "Key", info.Key, e) &&
                                        ContentJson::ReadString(row, "Parameter", info.Parameter, e);
                             }) &&
                    ReadList(asset, "presetsInfo", read.presetsInfo, error,
                             [](const Value& row, FieldingPreset& preset, std::string& e) {
                                 for (std::size_t i = 0; i < preset.size(); ++i) {
                                     // The keys count from 1 and the array from 0, so "fielder1"
                                     // fills preset[0].
                                     if (!ContentJson::ReadVector3(row, "fielder" + std::to_string(i + 1),
                                                                   preset[i], e)) {
                                         return false;
                                     }
                                 }
                                 return true;
                             });
    if (!ok) {
        return false;
    }
    // Reached only when every list was read. The command table and the vectors still hold their
    // earlier content until Initialize runs.
    stateInfo = std::move(read.stateInfo);
    defaultInfo = std::move(read.defaultInfo);
    playersInfo = std::move(read.playersInfo);
    cameraInfo = std::move(read.cameraInfo);
    uiInfo = std::move(read.uiInfo);
    presetsInfo = std::move(read.presetsInfo);
    return true;
}

// Can be called again after another ReadAsset. The geometry vectors are not cleared, so one that
// the new defaultInfo does not name keeps its earlier value.
void CommandCreator::Initialize() {
    // Rebuilt from empty, so a second read of the asset does not meet its own earlier rows.
    stateCommands.clear();
    fieldingPresets.clear();
    // States come first because the player, camera and UI rows below can only be added to a state
    // that is already in the table.
    for (const StateInfo& row : stateInfo) {
        if (stateCommands.contains(row.State)) {
            engine::Debug::LogWarning("CommandCreator : state listed twice, keeping the first row : " +
                                      std::string(GameConsts::EnumName(row.State)));
            continue;
        }
        GameCommands::StateCommand command;
        command.stateType = row.State;
        command.duration = row.Duration;
        stateCommands.emplace(row.State, std::move(command));
    }
    using GameConsts::GameCommandType;
    // Gives null for a state without a stateInfo row, and the loops below then drop the row
    // without a message. The table gains no entries after the loop above, so the pointers into it
    // stay valid.
    auto listsFor = [this](InGameStateType state, StateOperation op) -> GameCommands::CommandLists* {
        GameCommands::StateCommand* command = GetStateCommand(state);
        return command == nullptr ? nullptr : GetStateOperationList(command, op);
    };
    for (const PlayerInfo& row : playersInfo) {
        GameCommands::CommandLists* lists = listsFor(row.State, row.Operation);
        if (lists == nullptr) {
            continue;
        }
        // The umpire has a command list of its own, so its command needs no actor; every other
        // actor shares the player list and is told apart by playerType.
        if (row.Actor == GameConsts::CricketerType::Umpire) {
            auto c = std::make_shared<GameCommands::UmpireCommand>();
            FillCommand(*c, row);
            (*lists)[static_cast<std::size_t>(GameCommandType::Umpire)].push_back(std::move(c));
        } else {
            auto c = std::make_shared<GameCommands::PlayerCommand>();
            FillCommand(*c, row);
            c->playerType = row.Actor;
            (*lists)[static_cast<std::size_t>(GameCommandType::Player)].push_back(std::move(c));
        }
    }
    for (const CameraInfo& row : cameraInfo) {
        GameCommands::CommandLists* lists = listsFor(row.State, row.Operation);
        if (lists == nullptr) {
            continue;
        }
        auto c = std::make_shared<GameCommands::CameraCommand>();
        FillCommand(*c, row);
        c->cameraType = row.CameraType;
        c->fov = row.Fov;
        (*lists)[static_cast<std::size_t>(GameCommandType::Camera)].push_back(std::move(c));
    }
    for (const UIInfo& row : uiInfo) {
        GameCommands::CommandLists* lists = listsFor(row.State, row.Operation);
        if (lists == nullptr) {
            continue;
        }
        auto c = std::make_shared<GameCommands::UICommand>();
        c->gameState = row.State;
        c->key = row.Key;
        c->parameter = row.Parameter;
        (*lists)[static_cast<std::size_t>(GameCommandType::UI)].push_back(std::move(c));
    }
    // A name that GeometryField does not know is ignored. If a name is listed twice the last row
    // wins, unlike the states, where the first does.
    for (const DefaultInfo& row : defaultInfo) {
        if (Vector3* field = GeometryField(row.propertyName)) {
            *field = row.propertyValue;
        }
    }
    // Copies the presets, so presetsInfo is still there for another Initialize.
    fieldingPresets.assign(presetsInfo.begin(), presetsInfo.end());
}

// Finds the vector an asset row may set by its exact, case-sensitive name. The pointer leads into
// this object, so it must not outlive it. A new offset has to be added to this table before the
// asset can set it.
Vector3* CommandCreator::GeometryField(std::string_view name) {
    const std::pair<std::string_view, Vector3*> fields[] = {
        {"bowlingStumps", &bowlingStumps},
        {"battingStumps", &battingStumps},
        {"spinnerOffset", &spinnerOffset},
        {"pacerOffset", &pacerOffset},
        {"pacerOffsetTwo", &pacerOffsetTwo},
        {"pacerOffsetThree", &pacerOffsetThree},
        {"pacerOffsetFour", &pacerOffsetFour},
        {"batsmanOffset", &batsmanOffset},
        {"runnerOffset", &runnerOffset},
        {"keeperSpinOffset", &keeperSpinOffset},
        {"keeperPacerOffset", &keeperPacerOffset},
        {"keeperSideOffset", &keeperSideOffset},
        {"spinnerOffsetTwo", &spinnerOffsetTwo},
        {"spinnerOffsetThree", &spinnerOffsetThree},
        {"KovrinOffset", &KovrinOffset},
        {"DalmuthOffset", &DalmuthOffset},
        {"PellizarOffset", &PellizarOffset},
        {"StrenvikOffset", &StrenvikOffset},
        {"OstrevanOffset", &OstrevanOffset},
        {"QuessanOffset", &QuessanOffset},
        {"VelmoOffset", &VelmoOffset},
    };
    for (const auto& [fieldName, field] : fields) {
        if (fieldName == name) {
            return field;
        }
    }
    return nullptr;
}

// Null means that the state has no row in stateInfo, so callers must check before using the
// result.
const GameCommands::StateCommand* CommandCreator::GetStateCommand(InGameStateType state) const {
    const auto it = stateCommands.find(state);
    return it == stateCommands.end() ? nullptr : &it->second;
}

GameCommands::StateCommand* CommandCreator::GetStateCommand(InGameStateType state) {
    const auto it = stateCommands.find(state);
    return it == stateCommands.end() ? nullptr : &it->second;
}

// Passes a null command through as null, so the result of GetStateCommand can be handed over
// unchecked.
GameCommands::CommandLists* CommandCreator::GetStateOperationList(GameCommands::StateCommand* command,
                                                                  StateOperation operation) {
    if (command == nullptr) {
        return nullptr;
    }
    switch (operation) {
        case StateOperation::Enter:
            return &command->commandsWhileEntering;
        case StateOperation::Exit:
            return &command->commandsWhileExiting;
    }
    // Reached only by a value that is neither Enter nor Exit, such as one cast from a number.
    return nullptr;
}

Vector3 CommandCreator::GetStumpsPosition(GameConsts::WicketSide side) const {
    return side == GameConsts::WicketSide::KeeperEnd ? battingStumps : bowlingStumps;
}

// The x offset is mirrored for a left-hander, while y and z are the same for both. With the stumps
// at x 0 and an offset of 0.5, a right-hander stands at -0.5 and a left-hander at 0.5.
Vector3 CommandCreator::GetBatsmanPosition(GameConsts::BattingStyle style) const {
    const Vector3& b = battingStumps;
    const Vector3& o = batsmanOffset;
    const float sx = static_cast<int>(style) == GameConsts::BattingStyleLeftHand ? -o.x : o.x;
    return {b.x - sx, b.y - o.y, b.z + o.z};
}

Vector3 CommandCreator::GetRunnerPosition(GameConsts::PlayerSide side) const {
    const Vector3& s = bowlingStumps;
    const Vector3& o = runnerOffset;
    if (side == GameConsts::PlayerSide::Right) {
        return {s.x + o.x + 0.25f, s.y + o.y, s.z - o.z + 0.35f};
    }
    return {s.x - o.x, s.y - o.y, s.z + o.z};
}

Vector3 CommandCreator::GetKeeperPosition(GameConsts::BowlingStyle style,
                                          GameConsts::BattingStyle battingStyle) const {
    const Vector3& o =
        GameConsts::IsSpinBowlingStyle(static_cast<int>(style)) ? keeperSpinOffset : keeperPacerOffset;
    // The sign turns the sideways shift round with the batsman's hand, and only the x of
    // keeperSideOffset counts. With the stumps at x 0, an offset of 0.25 and a side shift of 0.5,
    // a left-hander puts the keeper at 0.25 and a right-hander at -0.75.
    const float k = static_cast<int>(battingStyle) == GameConsts::BattingStyleLeftHand ? 1.0f : -1.0f;
    const float x = o.x - k * keeperSideOffset.x;
    const Vector3& b = battingStumps;
    return {b.x - x, b.y + o.y, b.z + o.z};
}

// Styles 5 to 16 share an offset in pairs, 17 to 23 have one each, and any other number gets
// pacerOffset. GetKeeperPosition chooses by IsSpinBowlingStyle instead, so a new style has to be
// considered in both places.
Vector3 CommandCreator::BowlerOffset(int style) const {
    switch (style) {
        case 5:
        case 7:
            return spinnerOffsetTwo;
        case 6:
        case 8:
            return spinnerOffset;
        case 9:
        case 10:
            return spinnerOffsetThree;
        case 11:
        case 12:
            return pacerOffsetTwo;
        case 13:
        case 14:
            return pacerOffsetFour;
        case 15:
        case 16:
            return pacerOffsetThree;
        case 17:
            return KovrinOffset;
        case 18:
            return DalmuthOffset;
        case 19:
            return PellizarOffset;
        case 20:
            return StrenvikOffset;
        case 21:
            return OstrevanOffset;
        case 22:
            return QuessanOffset;
        case 23:
            return VelmoOffset;
        default:
            return pacerOffset;
    }
}

// Only x changes with the side. With the stumps at x 1 and an offset of 0.5, the right side gives
// 1.5 and the other 0.5.
Vector3 CommandCreator::GetBowlerPosition(GameConsts::BowlingStyle style, GameConsts::PlayerSide side) const {
    const Vector3 o = BowlerOffset(static_cast<int>(style));
    const Vector3& s = bowlingStumps;
    if (side == GameConsts::PlayerSide::Right) {
        return {s.x + o.x, s.y + o.y, s.z + o.z};
    }
    return {s.x - o.x, s.y + o.y, s.z + o.z};
}
