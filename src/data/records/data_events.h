/*
 * Declares the messages through which code reads or changes teams, players, looks and stadium
 * slots without holding the containers that own them. A read carries its selection in fields and
 * takes its answer through a std::function, except the strong-opponent question, which goes
 * through a request base with a bool result. A set, save, edit or refresh message carries its
 * payload by value and has no callback. The classes only store what they are given, so the work is
 * done by whoever listens.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/character_preset.h"
#include "data/records/player_data.h"
#include "data/records/player_enums.h"
#include "data/records/stadium_slot.h"
#include "data/records/team_data.h"
#include "foundation/bus/event_manager.h"

// Requests to the data containers. A request's callback is answered during delivery by the
// container that owns the data; a null pointer in an answer means "none". Answers point at the
// containers' records, valid during the callback (copy what must be kept).

namespace Cricket::DataLayer {
// A declaration is enough here because PlayerStat appears only inside a callback's signature; code
// that reads the list's elements needs the full type.
struct PlayerStat;
}

namespace GameEvents::Data::TeamInfo {

using Cricket::DataLayer::PlayerData;
using Cricket::DataLayer::TeamFlagData;
using Cricket::DataLayer::TeamJerseyData;
using Cricket::DataLayer::UmpireData;
using GameConsts::TeamType;
using PlayerList = std::vector<const PlayerData*>;

// The answer is a string reference, which has no null form, unlike the pointer answers further
// down.
class GetTeamName : public EventManager::GameEvent {
    GAME_EVENT(GetTeamName)
public:
    using CallbackFn = std::function<void(const std::string&)>;
    // The fields are const, so an event built this way stays at index 0 with an empty callBack.
    // Calling an empty std::function throws std::bad_function_call.
    GetTeamName() = default;
    GetTeamName(int index, CallbackFn callbackMethod)
        : teamIndex(index), callBack(std::move(callbackMethod)) {}
    // The initialiser counts only for the default constructor; the other constructor's own value
    // takes its place. Being const, the field also makes the event impossible to assign to.
    const int teamIndex = 0;
    const CallbackFn callBack;
};

// Hands over the umpire records themselves in one list, so no entry can be null and "none" is an
// empty list.
class GetUmpireNameEvent : public EventManager::GameEvent {
    GAME_EVENT(GetUmpireNameEvent)
public:
    using CallbackFn = std::function<void(const std::vector<UmpireData>&)>;
    explicit GetUmpireNameEvent(CallbackFn callbackMethod) : callBack(std::move(callbackMethod)) {}
    CallbackFn callBack;
};

// Same index and same kind of answer as GetTeamName; only the event type tells the two requests
// apart.
class GetTeamShortName : public EventManager::GameEvent {
    GAME_EVENT(GetTeamShortName)
public:
    using CallbackFn = std::function<void(const std::string&)>;
    GetTeamShortName() = default;
    GetTeamShortName(int index, CallbackFn callbackMethod)
        : teamIndex(index), callBack(std::move(callbackMethod)) {}
    const int teamIndex = 0;
    const CallbackFn callBack;
};

// Whether the team of this name is a side of the first rank; false for a name no team has.
class IsStrongOpponentEvent : public EventManager::Request<bool> {
    GAME_EVENT(IsStrongOpponentEvent)
public:
    // The result travels through the bool request base, so there is no callback to pass. Teams are
    // picked by name here, while most requests in this namespace use an index.
    explicit IsStrongOpponentEvent(std::string name) : teamName(std::move(name)) {}
    const std::string teamName;
};

// Nobody answers this one.
class GetTeamIndexByName : public EventManager::GameEvent {
    GAME_EVENT(GetTeamIndexByName)
public:
    using CallbackFn = std::function<void(int)>;
    GetTeamIndexByName(std::string name, CallbackFn callbackMethod)
        : teamName(std::move(name)), callBack(std::move(callbackMethod)) {}
    const std::string teamName;
    const CallbackFn callBack;
};

// The answer is a pointer to a list, so a null answer and an empty list are two different results
// and a callback has to handle both.
class GetTeamIndexesOfTeamType : public EventManager::GameEvent {
    GAME_EVENT(GetTeamIndexesOfTeamType)
public:
    using CallbackFn = std::function<void(const std::vector<int>*)>;
    GetTeamIndexesOfTeamType() = default;
    GetTeamIndexesOfTeamType(TeamType teamType, CallbackFn callback)
        : teamsType(teamType), callBack(std::move(callback)) {}
    // None is -1 and All is 0, so a request left at its default does not read as a request for all
    // teams.
    TeamType teamsType = TeamType::None;
    CallbackFn callBack;
};

// The raiser sets the fields after constructing it.
class GetFlagData : public EventManager::GameEvent {
    GAME_EVENT(GetFlagData)
public:
    using CallbackFn = std::function<void(const TeamFlagData*)>;
    // Starts at 0, which is also a possible index: a raiser that forgets to set it asks about that
    // team instead of getting a visible failure. callBack likewise starts empty.
    int teamIndex = 0;
    CallbackFn callBack;
};

// The list holds flag records by value, so once the list pointer is known not to be null, its
// entries need no check of their own.
class GetFlagsOfTeamType : public EventManager::GameEvent {
    GAME_EVENT(GetFlagsOfTeamType)
public:
    using CallbackFn = std::function<void(const std::vector<TeamFlagData>*)>;
    GetFlagsOfTeamType() = default;
    GetFlagsOfTeamType(TeamType mode, CallbackFn callback) : teamsType(mode), callBack(std::move(callback)) {}
    TeamType teamsType = TeamType::None;
    CallbackFn callBack;
};

// PlayerList holds pointers and is itself passed by pointer, so null can occur at two levels: the
// list and an entry in it.
class GetTeamPlayersData : public EventManager::GameEvent {
    GAME_EVENT(GetTeamPlayersData)
public:
    using CallbackFn = std::function<void(const PlayerList*)>;
    GetTeamPlayersData() = default;
    // Members are initialised in the order they are declared, callBack first, whatever the order
    // of the parameters; the initialiser list follows the declarations.
    GetTeamPlayersData(int teamIdx, bool onlyEleven, CallbackFn callback)
        : callBack(std::move(callback)), teamIndex(teamIdx), onlyElevenPlayers(onlyEleven) {}
    CallbackFn callBack;
    // Starts at -1, not at 0 as in GetFlagData, so an unset index cannot be taken for the team at
    // 0.
    int teamIndex = -1;
    bool onlyElevenPlayers = false;
};

// Gives ids where GetTeamPlayersData gives records, for callers that need only the squad's
// make-up.
class GetTeamPlayerIDs : public EventManager::GameEvent {
    GAME_EVENT(GetTeamPlayerIDs)
public:
    // The team's own squad list when it is answered whole, or a new list of its first eleven.
    using CallbackFn = std::function<void(const std::vector<int>*)>;
    // The only constructor declared, so the index and the choice between squad and first eleven
    // must be stated each time.
    GetTeamPlayerIDs(int index, bool onlyEleven, CallbackFn callbackMethod)
        : teamIndex(index), onlyElevenPlayers(onlyEleven), callBack(std::move(callbackMethod)) {}
    const int teamIndex;
    const bool onlyElevenPlayers;
    const CallbackFn callBack;
};

// The id arrives by value, so unlike the pointer answers it can be kept after the callback
// returns.
class GetTeamCaptainID : public EventManager::GameEvent {
    GAME_EVENT(GetTeamCaptainID)
public:
    using CallbackFn = std::function<void(int)>;
    GetTeamCaptainID(int index, CallbackFn cb) : teamIndex(index), callback(std::move(cb)) {}
    const int teamIndex;
    CallbackFn callback;
};

// No listener yet: the bot opponent of online play will ask it of the roster.
class GetRandomTeamPlayerIds : public EventManager::GameEvent {
    GAME_EVENT(GetRandomTeamPlayerIds)
public:
    using CallbackFn = std::function<void(const std::vector<int>*)>;
    explicit GetRandomTeamPlayerIds(CallbackFn callbackMethod) : callBack(std::move(callbackMethod)) {}
    const CallbackFn callBack;
};

// A team's saved squad changed: its squad is read again.
class RefreshTeamPlayerIDs : public EventManager::GameEvent {
    GAME_EVENT(RefreshTeamPlayerIDs)
public:
    // Only the index travels, not the new squad, so the squad must be saved before this is raised;
    // otherwise the old one is read again.
    explicit RefreshTeamPlayerIDs(int index) : teamIndex(index) {}
    const int teamIndex;
};

// The record arrives as a pointer to const: a callback can read the jersey data but has to copy it
// to work on a changed version.
class GetTeamJerseyData : public EventManager::GameEvent {
    GAME_EVENT(GetTeamJerseyData)
public:
    using CallbackFn = std::function<void(const TeamJerseyData*)>;
    GetTeamJerseyData(int index, CallbackFn callbackMethod)
        : teamIndex(index), callBack(std::move(callbackMethod)) {}
    const int teamIndex;
    const CallbackFn callBack;
};

}  // namespace GameEvents::Data::TeamInfo

namespace GameEvents::Data::CustomTeamEvents {

// Besides the list, the callback receives an int, so a handler needs both parameters even if it
// uses only the players.
class GetAvailableCustomTeamPlayersEvent : public EventManager::GameEvent {
    GAME_EVENT(GetAvailableCustomTeamPlayersEvent)
public:
    using CallbackFn = std::function<void(const std::vector<Cricket::DataLayer::PlayerStat>&, int)>;
    GetAvailableCustomTeamPlayersEvent() = default;
    GetAvailableCustomTeamPlayersEvent(int index, CallbackFn cb)
        : teamIndex(index), callBack(std::move(cb)) {}
    int teamIndex = -1;
    CallbackFn callBack;
};

}  // namespace GameEvents::Data::CustomTeamEvents

namespace GameEvents::Data::PlayerInfo {

using Cricket::DataLayer::PlayerData;
using PlayerList = std::vector<const PlayerData*>;

// Answered by the team container with one entry per id (null for an unknown id).
class GetPlayerData : public EventManager::GameEvent {
    GAME_EVENT(GetPlayerData)
public:
    using CallbackFn = std::function<void(const PlayerList*)>;
    // With ids {7, 999} and 999 unknown, the answer has two entries, one of them null, so each
    // entry needs a check before use.
    GetPlayerData(std::vector<int> ids, CallbackFn callback)
        : callBack(std::move(callback)), playerIds(std::move(ids)) {}
    CallbackFn callBack;
    std::vector<int> playerIds;
};

// The list comes by reference and cannot be null, so a callback can loop over it at once; an empty
// roster is an empty list.
class GetAllPlayersData : public EventManager::GameEvent {
    GAME_EVENT(GetAllPlayersData)
public:
    using CallbackFn = std::function<void(const PlayerList&)>;
    explicit GetAllPlayersData(CallbackFn callback) : callBack(std::move(callback)) {}
    CallbackFn callBack;
    std::vector<int> playerIds;
};

// Saves a changed player for good.
class EditPlayerData : public EventManager::GameEvent {
    GAME_EVENT(EditPlayerData)
public:
    // Takes a full record, not a set of changes. Start from a copy of the current player: a fresh
    // PlayerData would carry its defaults along, such as ratings of 0 and an empty name.
    explicit EditPlayerData(PlayerData data) : playerData(std::move(data)) {}
    PlayerData playerData;
};

}  // namespace GameEvents::Data::PlayerInfo

namespace GameEvents::Data::PlayerVisualInfo {

using Cricket::DataLayer::CharacterPreset;
using Cricket::DataLayer::CharacterVisualData;
using Cricket::DataLayer::TeamPreset;
using Cricket::DataLayer::TeamVisualData;

// The callback gets a pointer to const, so a look is changed by copying its visualPreset, editing
// the copy and sending that with SetCharacterVisualData.
class GetPlayerVisualData : public EventManager::GameEvent {
    GAME_EVENT(GetPlayerVisualData)
public:
    using CallbackFn = std::function<void(const CharacterVisualData*)>;
    GetPlayerVisualData(int id, CallbackFn callback) : callBack(std::move(callback)), ID(id) {}
    CallbackFn callBack;
    int ID;
};

// Takes no id; the answer has the same type as that of GetPlayerVisualData, so one handler can
// serve both.
class GetDefaultPlayerVisualData : public EventManager::GameEvent {
    GAME_EVENT(GetDefaultPlayerVisualData)
public:
    using CallbackFn = std::function<void(const CharacterVisualData*)>;
    explicit GetDefaultPlayerVisualData(CallbackFn callback) : callBack(std::move(callback)) {}
    CallbackFn callBack;
};

// Null is possible for the list and for a single entry, because both are pointers.
class GetPlayersVisualData : public EventManager::GameEvent {
    GAME_EVENT(GetPlayersVisualData)
public:
    using CallbackFn = std::function<void(const std::vector<const CharacterVisualData*>*)>;
    GetPlayersVisualData(std::vector<int> ids, CallbackFn callback)
        : callBack(std::move(callback)), IDs(std::move(ids)) {}
    CallbackFn callBack;
    std::vector<int> IDs;
};

// Here the list is a reference and only its entries are pointers, so a handler written for
// GetPlayersVisualData does not fit without change.
class GetAllPlayersVisualData : public EventManager::GameEvent {
    GAME_EVENT(GetAllPlayersVisualData)
public:
    using CallbackFn = std::function<void(const std::vector<const CharacterVisualData*>&)>;
    explicit GetAllPlayersVisualData(CallbackFn callback) : callBack(std::move(callback)) {}
    CallbackFn callBack;
};

// The team counterpart of GetPlayerVisualData: the id is a team's, and the record holds a
// TeamPreset, a type separate from CharacterPreset although its fields look the same.
class GetTeamVisualData : public EventManager::GameEvent {
    GAME_EVENT(GetTeamVisualData)
public:
    using CallbackFn = std::function<void(const TeamVisualData*)>;
    GetTeamVisualData(int id, CallbackFn callback) : callBack(std::move(callback)), ID(id) {}
    CallbackFn callBack;
    int ID;
};

class GetAllTeamsVisualData : public EventManager::GameEvent {
    GAME_EVENT(GetAllTeamsVisualData)
public:
    using CallbackFn = std::function<void(const std::vector<const TeamVisualData*>&)>;
    explicit GetAllTeamsVisualData(CallbackFn callback) : callBack(std::move(callback)) {}
    CallbackFn callBack;
};

// No id is taken, so the request cannot tell one umpire from another; the same holds for the
// cheerleader request below.
class GetUmpireVisualData : public EventManager::GameEvent {
    GAME_EVENT(GetUmpireVisualData)
public:
    using CallbackFn = std::function<void(const CharacterVisualData*)>;
    explicit GetUmpireVisualData(CallbackFn callback) : callBack(std::move(callback)) {}
    CallbackFn callBack;
};

class GetCheerleaderVisualData : public EventManager::GameEvent {
    GAME_EVENT(GetCheerleaderVisualData)
public:
    using CallbackFn = std::function<void(const CharacterVisualData*)>;
    explicit GetCheerleaderVisualData(CallbackFn callback) : callBack(std::move(callback)) {}
    CallbackFn callBack;
};

class SetCharacterVisualData : public EventManager::GameEvent {
    GAME_EVENT(SetCharacterVisualData)
public:
    // The preset is the complete list of parts, not a difference, so parts missing from it are
    // missing from the look that is sent. Taking it by value lets a caller move in a finished
    // copy.
    SetCharacterVisualData(int id, CharacterPreset look) : playerID(id), preset(std::move(look)) {}
    int playerID;
    CharacterPreset preset;
};

class SetTeamVisualData : public EventManager::GameEvent {
    GAME_EVENT(SetTeamVisualData)
public:
    // The first argument is the team's id, stored in teamID, despite the parameter's name.
    SetTeamVisualData(int playerID, TeamPreset kit) : teamID(playerID), preset(std::move(kit)) {}
    int teamID;
    TeamPreset preset;
};

class SetUmpireVisualData : public EventManager::GameEvent {
    GAME_EVENT(SetUmpireVisualData)
public:
    // Explicit, so a CharacterPreset is not silently turned into an umpire change; the cheerleader
    // event wraps the same type and is told apart only by its class.
    explicit SetUmpireVisualData(CharacterPreset look) : preset(std::move(look)) {}
    CharacterPreset preset;
};

class SetCheerleaderVisualData : public EventManager::GameEvent {
    GAME_EVENT(SetCheerleaderVisualData)
public:
    explicit SetCheerleaderVisualData(CharacterPreset look) : preset(std::move(look)) {}
    CharacterPreset preset;
};

}  // namespace GameEvents::Data::PlayerVisualInfo

namespace GameEvents::Data::StadiumInfo {

using Cricket::DataLayer::CustomizableStadiumSlot;

// Carries the whole slot, so a caller changing one property has to send the others along with it.
class SaveStadiumSlotEvent : public EventManager::GameEvent {
    GAME_EVENT(SaveStadiumSlotEvent)
public:
    SaveStadiumSlotEvent(std::string id, CustomizableStadiumSlot data)
        : slotID(std::move(id)), slotData(std::move(data)) {}
    std::string slotID;
    CustomizableStadiumSlot slotData;
};

class SaveStadiumSlotPitchEvent : public EventManager::GameEvent {
    GAME_EVENT(SaveStadiumSlotPitchEvent)
public:
    // Both parameters are strings, so swapped arguments still compile: the slot id comes first,
    // the pitch name second. Only these two travel, so the caller needs no copy of the slot.
    SaveStadiumSlotPitchEvent(std::string id, std::string pitchName)
        : slotID(std::move(id)), pitch(std::move(pitchName)) {}
    std::string slotID;
    std::string pitch;
};

// Slots are found by a string id, and the pointer answer lets an unknown id be told apart from a
// slot with default contents.
class GetStadiumSlotEvent : public EventManager::GameEvent {
    GAME_EVENT(GetStadiumSlotEvent)
public:
    using CallbackFn = std::function<void(const CustomizableStadiumSlot*)>;
    GetStadiumSlotEvent(std::string id, CallbackFn cb) : slotID(std::move(id)), callback(std::move(cb)) {}
    std::string slotID;
    CallbackFn callback;
};

// The slots lie in the list by value, so keeping one beyond the callback means copying the
// element, not its address.
class GetAllStadiumSlotsEvent : public EventManager::GameEvent {
    GAME_EVENT(GetAllStadiumSlotsEvent)
public:
    using CallbackFn = std::function<void(const std::vector<CustomizableStadiumSlot>&)>;
    explicit GetAllStadiumSlotsEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

}  // namespace GameEvents::Data::StadiumInfo
