#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/bus/event_manager.h"
#include "online/records/packets.h"

// Records of online play: connection, lobby, friends, game requests and in-match packets. The
// game-server login reports of the platform login are in platform_services/login_events.h.
// Those of the connection, the lobby and the friends have no listener yet: the online session
// and its lobby screens will raise and answer them.
namespace LobbyRoomInfo {
struct RoomData;
}

namespace GameEvents::NetworkEvents {

enum class OpponentStatus : std::uint8_t {
    Idle = 0,
    Error = 1,
    Disconnected = 2,
    Reconnected = 3,
    QuitMatch = 4
};
enum class FriendGameResponse : std::uint8_t {
    None = 0,
    Accepted = 1,
    Rejected = 2,
    NotAvailable = 3,
    Ingame = 4
};
enum class LoginType : std::uint8_t { Fresh = 0, Reconnect = 1 };
enum class LoginError : std::int32_t {
    None = 0,
    InvalidToken = 1,
    TokenExpired = 2,
    LoggedIn = 3,
    OldHost = 4
};
enum class OpponentReadyStatus : std::int32_t {
    TOSS = 0,
    ReadyForFirstSession = 1,
    ReadyForSesondSession = 2
};

struct OnlineUserInfo {
    std::string fbId;
    std::string gameID;
    int status = 0;
};
struct ActiveUserInfo {
    std::string Id;
    std::string name;
    int level = 0;
    std::string url;
};
struct RandomUserInfo {
    std::string opponentId;
};

class SendNetworkPacketEvent : public EventManager::GameEvent {
    GAME_EVENT(SendNetworkPacketEvent)
public:
    explicit SendNetworkPacketEvent(std::shared_ptr<Network::IPacket> p) : packet(std::move(p)) {}
    std::shared_ptr<Network::IPacket> packet;
};

class ReceiveNetworkPacketEvent : public EventManager::GameEvent {
    GAME_EVENT(ReceiveNetworkPacketEvent)
public:
    explicit ReceiveNetworkPacketEvent(std::shared_ptr<Network::IPacket> p, std::string sender = {})
        : packet(std::move(p)), senderId(std::move(sender)) {}
    void Reset() { packet.reset(); }
    std::shared_ptr<Network::IPacket> packet;
    // Who sent it (the bot's id for the bot's local packets); listeners play only the opponent's.
    std::string senderId;
};

class ConnectMultiplayerEvent : public EventManager::GameEvent {
    GAME_EVENT(ConnectMultiplayerEvent)
public:
    ConnectMultiplayerEvent(std::string id, std::string name, std::string url, LoginType type,
                            LoginError lastError = LoginError::None)
        : fbID(std::move(id)),
          fbName(std::move(name)),
          imageUrl(std::move(url)),
          loginType(type),
          previousError(lastError) {}
    std::string fbID;
    std::string fbName;
    std::string imageUrl;
    LoginType loginType = LoginType::Fresh;
    LoginError previousError = LoginError::None;
};

class DisconnectMultiplayerEvent : public EventManager::GameEvent {
    GAME_EVENT(DisconnectMultiplayerEvent)
};

class ConnectionLostEvent : public EventManager::GameEvent {
    GAME_EVENT(ConnectionLostEvent)
public:
    ConnectionLostEvent(std::string msg, int errCode) : message(std::move(msg)), errorCode(errCode) {}
    std::string message;
    int errorCode = 0;
};

class MultiplayerConnectionResponse : public EventManager::GameEvent {
    GAME_EVENT(MultiplayerConnectionResponse)
public:
    MultiplayerConnectionResponse(std::string id, LoginType type) : userId(std::move(id)), loginType(type) {}
    std::string userId;
    LoginType loginType = LoginType::Fresh;
};

class MultiplayerConnectionError : public EventManager::GameEvent {
    GAME_EVENT(MultiplayerConnectionError)
public:
    explicit MultiplayerConnectionError(LoginError e) : error(e) {}
    LoginError error = LoginError::None;
};

class RequestRoomsInfoEvent : public EventManager::GameEvent {
    GAME_EVENT(RequestRoomsInfoEvent)
};

class RoomsInfoResponseEvent : public EventManager::GameEvent {
    GAME_EVENT(RoomsInfoResponseEvent)
public:
    explicit RoomsInfoResponseEvent(std::map<int, int> rooms) : roomsInfo(std::move(rooms)) {}
    std::map<int, int> roomsInfo;
};

class FriendsInfoRequest : public EventManager::GameEvent {
    GAME_EVENT(FriendsInfoRequest)
public:
    explicit FriendsInfoRequest(std::vector<std::string> ids) : friendIds(std::move(ids)) {}
    std::vector<std::string> friendIds;
};

class FriendsInfoResponse : public EventManager::GameEvent {
    GAME_EVENT(FriendsInfoResponse)
public:
    explicit FriendsInfoResponse(std::shared_ptr<std::vector<OnlineUserInfo>> statuses)
        : friendsInfo(std::move(statuses)) {}
    // Null when the answer was empty.
    std::shared_ptr<std::vector<OnlineUserInfo>> friendsInfo;
};

class SendGameRequest : public EventManager::GameEvent {
    GAME_EVENT(SendGameRequest)
public:
    SendGameRequest(std::string opponentId, int b, std::string myname, int xp, std::string myurl, int team,
                    std::string tName, std::vector<int> players)
        : friendID(std::move(opponentId)),
          bet(b),
          myName(std::move(myname)),
          myXP(xp),
          myUrl(std::move(myurl)),
          teamIndex(team),
          teamName(std::move(tName)),
          teamPlayers(std::move(players)) {}
    std::string friendID;
    int bet = 0;
    std::string myName;
    int myXP = 0;
    std::string myUrl;
    int teamIndex = 0;
    std::string teamName;
    std::vector<int> teamPlayers;
};

class BotGameRequestEvent : public EventManager::GameEvent {
    GAME_EVENT(BotGameRequestEvent)
};

class GameRequestFromFriend : public EventManager::GameEvent {
    GAME_EVENT(GameRequestFromFriend)
public:
    GameRequestFromFriend() = default;
    GameRequestFromFriend(std::string id, int b, std::string name, int xp, std::string url, int team,
                          std::string tName, std::vector<int> players)
        : friendID(std::move(id)),
          bet(b),
          friendName(std::move(name)),
          friendXP(xp),
          friendUrl(std::move(url)),
          friendTeam(team),
          friendTeamName(std::move(tName)),
          friendPlayers(std::move(players)) {}
    void Reset() {
        bet = friendXP = friendTeam = -1;
        friendID.clear();
        friendName.clear();
        friendUrl.clear();
        friendTeamName.clear();
        friendPlayers.clear();
    }
    std::string friendID;
    int bet = 0;
    std::string friendName;
    int friendXP = 0;
    std::string friendUrl;
    int friendTeam = 0;
    std::string friendTeamName;
    std::vector<int> friendPlayers;
};

class RespondFriendGame : public EventManager::GameEvent {
    GAME_EVENT(RespondFriendGame)
public:
    RespondFriendGame(std::string id, bool a, int b, int x, int team, std::string tName,
                      std::vector<int> players)
        : friendId(std::move(id)),
          accept(a),
          bet(b),
          xp(x),
          teamIndex(team),
          teamName(std::move(tName)),
          teamPlayers(std::move(players)) {}
    std::string friendId;
    bool accept = false;
    int bet = 0;
    int xp = 0;
    int teamIndex = 13;
    std::string teamName;
    std::vector<int> teamPlayers;
};

class SendUserDetailsEvent : public EventManager::GameEvent {
    GAME_EVENT(SendUserDetailsEvent)
public:
    SendUserDetailsEvent() = default;
    SendUserDetailsEvent(std::string n, int l, std::string u)
        : name(std::move(n)), level(l), url(std::move(u)) {}
    std::string name = "UnKnown";
    int level = 1;
    std::string url = "http://";
};

class GameResponse : public EventManager::GameEvent {
    GAME_EVENT(GameResponse)
public:
    GameResponse() = default;
    GameResponse(std::string oppId, int oppXP, std::string oppName, std::string imageUrl, int toss,
                 std::string oppTeamName, std::vector<int> players)
        : opponentID(std::move(oppId)),
          opponentName(std::move(oppName)),
          opponentXP(oppXP),
          opponentUrl(std::move(imageUrl)),
          teamName(std::move(oppTeamName)),
          teamPlayers(std::move(players)),
          tossResult(toss) {}
    // Level 1 below 100 XP, then one more at 100, 200, 350, 550, 800, ... (gaps grow by 50).
    int opponentLevel() const;
    void Reset() {
        opponentID.clear();
        opponentName.clear();
        opponentUrl.clear();
        teamName.clear();
        opponentXP = tossResult = -1;
        opponentTeam = 13;
        teamPlayers.clear();
    }
    std::string opponentID;
    std::string opponentName;
    int opponentXP = 0;
    std::string opponentUrl;
    int opponentTeam = 13;
    std::string teamName;
    std::vector<int> teamPlayers;
    int tossResult = 0;
    bool isBot = false;
};

class GameResponseFromFriend : public EventManager::GameEvent {
    GAME_EVENT(GameResponseFromFriend)
public:
    GameResponseFromFriend() = default;
    GameResponseFromFriend(std::string id, FriendGameResponse response, int oppTeam, int oppXP, int toss,
                           std::string tName, std::vector<int> players)
        : friendId(std::move(id)),
          friendResponse(response),
          opponentTeam(oppTeam),
          opponentXP(oppXP),
          tossResult(toss),
          teamName(std::move(tName)),
          teamPlayers(std::move(players)) {}
    void Reset() {
        friendResponse = FriendGameResponse::None;
        tossResult = opponentXP = -1;
        friendId.clear();
        teamName.clear();
        opponentTeam = 13;
        teamPlayers.clear();
    }
    std::string friendId;
    FriendGameResponse friendResponse = FriendGameResponse::None;
    int opponentTeam = 0;
    int opponentXP = 0;
    int tossResult = 0;
    std::string teamName;
    std::vector<int> teamPlayers;
    bool isBot = false;
};

class QuitMatchEvent : public EventManager::GameEvent {
    GAME_EVENT(QuitMatchEvent)
public:
    explicit QuitMatchEvent(int b) : bet(b) {}
    int bet = 0;
};

class OpponentStatusEvent : public EventManager::GameEvent {
    GAME_EVENT(OpponentStatusEvent)
public:
    OpponentStatusEvent() = default;
    explicit OpponentStatusEvent(OpponentStatus s) : opponentStatus(s) {}
    OpponentStatus opponentStatus = OpponentStatus::Idle;
};

class MultiplayerGameOverEvent : public EventManager::GameEvent {
    GAME_EVENT(MultiplayerGameOverEvent)
};

class PeerConnectionStatus : public EventManager::GameEvent {
    GAME_EVENT(PeerConnectionStatus)
public:
    explicit PeerConnectionStatus(bool poor = false) : isPoor(poor) {}
    bool IsPoor() const { return isPoor; }

private:
    bool isPoor = false;
};

class UpdateUserXpEvent : public EventManager::GameEvent {
    GAME_EVENT(UpdateUserXpEvent)
public:
    explicit UpdateUserXpEvent(int x) : xp(x) {}
    int xp = 0;
};

class RoomSelectedEvent : public EventManager::GameEvent {
    GAME_EVENT(RoomSelectedEvent)
public:
    explicit RoomSelectedEvent(int room) : roomId(room) {}
    int roomId = 0;
};

class GetSelectedRoomData : public EventManager::GameEvent {
    GAME_EVENT(GetSelectedRoomData)
public:
    using CallbackFn = std::function<void(const LobbyRoomInfo::RoomData&)>;
    explicit GetSelectedRoomData(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class GetRoomsInfo : public EventManager::GameEvent {
    GAME_EVENT(GetRoomsInfo)
public:
    using CallbackFn = std::function<void(const std::vector<LobbyRoomInfo::RoomData>&)>;
    explicit GetRoomsInfo(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class OpponentSessionStatusEvent : public EventManager::GameEvent {
    GAME_EVENT(OpponentSessionStatusEvent)
public:
    using CallbackFn = std::function<void(OpponentReadyStatus)>;
    explicit OpponentSessionStatusEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class EquippedBatsmanIDEvent : public EventManager::GameEvent {
    GAME_EVENT(EquippedBatsmanIDEvent)
public:
    explicit EquippedBatsmanIDEvent(int batId) : equippedBatID(batId) {}
    int equippedBatID = 0;
};

class GetOnlineUsersRequestEvent : public EventManager::GameEvent {
    GAME_EVENT(GetOnlineUsersRequestEvent)
public:
    explicit GetOnlineUsersRequestEvent(int type = 0) : friendRequestType(type) {}
    int friendRequestType = 0;
};

class OnlineUsersResponseEvent : public EventManager::GameEvent {
    GAME_EVENT(OnlineUsersResponseEvent)
public:
    std::vector<ActiveUserInfo> activeUsers;
};

}  // namespace GameEvents::NetworkEvents

// Chat packs.
struct ChatMessage;

namespace GameEvents::Chat {

class GetStoreChatMessagesEvent : public EventManager::GameEvent {
    GAME_EVENT(GetStoreChatMessagesEvent)
public:
    using CallbackFn = std::function<void(const std::vector<ChatMessage>&)>;
    explicit GetStoreChatMessagesEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class SetStoreChatMessagesAvailableEvent : public EventManager::GameEvent {
    GAME_EVENT(SetStoreChatMessagesAvailableEvent)
public:
    explicit SetStoreChatMessagesAvailableEvent(int id) : chatPackId(id) {}
    int chatPackId = 0;
};

}  // namespace GameEvents::Chat
