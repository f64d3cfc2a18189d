#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/profile_enums.h"
#include "data/records/reward_data.h"
#include "data/records/store_data.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/settings_events.h"

// Records through which screens, modes and match components reach the player's balances, profile,
// energy and match rewards. Requests are answered during delivery; with no listener no answer comes.
namespace GameEvents {

// ---- Currencies and reward-point milestones ----

// A finished match's reward record did not reach the store: its rewards can never be paid.
class MatchRecordNotStored : public EventManager::GameEvent {
    GAME_EVENT(MatchRecordNotStored)
public:
    explicit MatchRecordNotStored(std::string id) : matchId(std::move(id)) {}
    std::string matchId;
};

// How a grant ended: paid now, refused because this reward was paid before, or not paid (an
// amount that is not a grant, or the write did not reach the store; the balance is unchanged).
enum class GrantResult { Granted = 0, AlreadyPaid = 1, NotPaid = 2 };

// A coin grant. A reward names itself with `rewardId` (its kind and the match it is for): the
// ledger stores the paid mark with the new balance, in one write, and refuses the same id again.
class GrantIngameCurrency : public EventManager::GameEvent {
    GAME_EVENT(GrantIngameCurrency)
public:
    using CallbackFn = std::function<void(GrantResult)>;
    explicit GrantIngameCurrency(float AddThisMoney, std::string id = {}, CallbackFn cb = nullptr)
        : plusIngameCurrency(AddThisMoney), rewardId(std::move(id)), callback(std::move(cb)) {}
    float plusIngameCurrency;
    std::string rewardId;
    CallbackFn callback;
};

// A spend. More than the balance is refused; `callback` (when set) hears whether it was spent.
class CutIngameCurrency : public EventManager::GameEvent {
    GAME_EVENT(CutIngameCurrency)
public:
    using CallbackFn = std::function<void(bool spent)>;
    // Store writes made in the spend's own batch: all are stored with the new balance, or none.
    using WritesFn = std::function<void()>;
    explicit CutIngameCurrency(float SubtractThisMoney, CallbackFn cb = nullptr, WritesFn along = nullptr)
        : minusIngameCurrency(SubtractThisMoney), callback(std::move(cb)), alongside(std::move(along)) {}
    float minusIngameCurrency;
    CallbackFn callback;
    WritesFn alongside;
};

// The ledger's balances and milestones are requests answered at once by the currency ledger:
// Ask them.
class FetchCurrentIngameCurrency : public EventManager::Request<float> {
    GAME_EVENT(FetchCurrentIngameCurrency)
};

class GrantRewardPoints : public EventManager::GameEvent {
    GAME_EVENT(GrantRewardPoints)
public:
    explicit GrantRewardPoints(float AddThisMoney) : plusRewardPoints(AddThisMoney) {}
    float plusRewardPoints;
};

class FetchCurrentRewardPoints : public EventManager::Request<float> {
    GAME_EVENT(FetchCurrentRewardPoints)
};

class GrantRewardDiamond : public EventManager::GameEvent {
    GAME_EVENT(GrantRewardDiamond)
public:
    explicit GrantRewardDiamond(int AddThisDiamond) : plusRewardDiamond(AddThisDiamond) {}
    int plusRewardDiamond;
};

// A diamond spend; refused like a coin spend.
class Reduce_Daimond : public EventManager::GameEvent {
    GAME_EVENT(Reduce_Daimond)
public:
    using CallbackFn = std::function<void(bool spent)>;
    explicit Reduce_Daimond(int reduceThisDiamond, CallbackFn cb = nullptr)
        : reduce_Daimond(reduceThisDiamond), callback(std::move(cb)) {}
    int reduce_Daimond;
    CallbackFn callback;
};

class FetchCurrentDiamond : public EventManager::Request<int> {
    GAME_EVENT(FetchCurrentDiamond)
};

class SetMilestone : public EventManager::GameEvent {
    GAME_EVENT(SetMilestone)
public:
    explicit SetMilestone(float newMilestoneValue) : milestone(newMilestoneValue) {}
    float milestone;
};

class GetMilestone : public EventManager::Request<float> {
    GAME_EVENT(GetMilestone)
};
class GetMaxMilestones : public EventManager::Request<float> {
    GAME_EVENT(GetMaxMilestones)
};
class GetMaxRewardPoints : public EventManager::Request<float> {
    GAME_EVENT(GetMaxRewardPoints)
};

// ---- User profile and statistics ----

class UserProfileInitEvent : public EventManager::GameEvent {
    GAME_EVENT(UserProfileInitEvent)
public:
    UserProfileInitEvent() = default;
    UserProfileInitEvent(GameConsts::UserStats stats, GameConsts::GameMode modes,
                         GameConsts::UserStatsModeSpecific modeStats)
        : userStatsType(stats), gameModeEnumType(modes), modeSpecificStatsType(modeStats) {}
    GameConsts::UserStats userStatsType = GameConsts::UserStats::Coins;
    GameConsts::GameMode gameModeEnumType = GameConsts::GameMode::None;
    GameConsts::UserStatsModeSpecific modeSpecificStatsType =
        GameConsts::UserStatsModeSpecific::TotalMatchesPlayed;
};

class UserProfileEvent : public EventManager::GameEvent {
    GAME_EVENT(UserProfileEvent)
public:
    UserProfileEvent() = default;
    UserProfileEvent(int key, int val, bool replaceExistingVal, float sleepTimeVal)
        : keyIndex(key), value(val), replaceExistingValue(replaceExistingVal), sleepTime(sleepTimeVal) {}
    int keyIndex = 0;
    int value = 0;
    bool replaceExistingValue = false;
    float sleepTime = 0;
    // Told by the profile whether the change was saved (when it was not, the value is as before).
    std::function<void(bool saved)> saved;
};

class UserProfileGameModeEvent : public EventManager::GameEvent {
    GAME_EVENT(UserProfileGameModeEvent)
public:
    UserProfileGameModeEvent() = default;
    UserProfileGameModeEvent(int key, int val, int mode, bool replaceExistingVal)
        : keyIndex(key), value(val), gameMode(mode), replaceExistingValue(replaceExistingVal) {}
    int keyIndex = 0;
    int value = 0;
    int gameMode = 0;
    bool replaceExistingValue = false;
};

class GetUserStatsEvent : public SettingsEvent<GameConsts::UserStats> {
    GAME_EVENT(GetUserStatsEvent)
public:
    using SettingsEvent::SettingsEvent;
};

class GetUserStatsGameModeEvent : public EventManager::GameEvent {
    GAME_EVENT(GetUserStatsGameModeEvent)
public:
    using CallbackFn = std::function<void(const std::vector<int>&)>;
    // An empty `modes` asks for every mode in order.
    GetUserStatsGameModeEvent(int key, std::vector<int> modes, CallbackFn cb)
        : keyIndex(key), gameMode(std::move(modes)), callback(std::move(cb)) {}
    int keyIndex;
    std::vector<int> gameMode;
    CallbackFn callback;
};

// A match's reward for the player: coins go to the coin balance, energy to the energy stock.
// `matchId` names the match (MatchStats::matchId); a match is paid once, and a reward without
// one is refused. `callback` (when set) hears how it ended.
class UserProfileRewardEvent : public EventManager::GameEvent {
    GAME_EVENT(UserProfileRewardEvent)
public:
    using CallbackFn = std::function<void(GrantResult)>;
    explicit UserProfileRewardEvent(RewardValData reward, std::string id = {}, CallbackFn cb = nullptr)
        : rewardData(std::move(reward)), matchId(std::move(id)), callback(std::move(cb)) {}
    RewardValData rewardData;
    std::string matchId;
    CallbackFn callback;
};

// ---- Equipped and unlocked items ----

#define ECONOMY_INT_REQUEST(Name, Type)                           \
    class Name : public EventManager::GameEvent {                 \
        GAME_EVENT(Name)                                          \
    public:                                                       \
        using CallbackFn = std::function<void(Type)>;             \
        explicit Name(CallbackFn cb) : callback(std::move(cb)) {} \
        CallbackFn callback;                                      \
    };

ECONOMY_INT_REQUEST(GetUserEquippedBatEvent, int)
ECONOMY_INT_REQUEST(GetUserEquippedBallEvent, int)
ECONOMY_INT_REQUEST(GetUserEquippedThemeEvent, int)
ECONOMY_INT_REQUEST(GetUserUnlockedItemEvent, const std::vector<int>&)
ECONOMY_INT_REQUEST(GetUnlockedStorePlayerEvent, const std::vector<int>&)

#undef ECONOMY_INT_REQUEST

class SetUserEquippedBatEvent : public EventManager::GameEvent {
    GAME_EVENT(SetUserEquippedBatEvent)
public:
    SetUserEquippedBatEvent(int id, bool oneMatch) : batID(id), isForOneMatch(oneMatch) {}
    int batID;
    bool isForOneMatch;
};

class SetUserEquippedBallEvent : public EventManager::GameEvent {
    GAME_EVENT(SetUserEquippedBallEvent)
public:
    SetUserEquippedBallEvent(int id, bool oneMatch) : ballID(id), isForOneMatch(oneMatch) {}
    int ballID;
    bool isForOneMatch;
};

class SetUserEquippedThemeEvent : public EventManager::GameEvent {
    GAME_EVENT(SetUserEquippedThemeEvent)
public:
    explicit SetUserEquippedThemeEvent(int id) : themeID(id) {}
    int themeID;
};

class GetUserUnlockedItemEventByID : public EventManager::GameEvent {
    GAME_EVENT(GetUserUnlockedItemEventByID)
public:
    using CallbackFn = std::function<void(bool)>;
    GetUserUnlockedItemEventByID(int _ID, CallbackFn cb) : callback(std::move(cb)), ID(_ID) {}
    CallbackFn callback;
    int ID;
};

class SetUserUnlockedItemEvent : public EventManager::GameEvent {
    GAME_EVENT(SetUserUnlockedItemEvent)
public:
    explicit SetUserUnlockedItemEvent(int id) : itemID(id) {}
    int itemID;
};

// Nobody raises this one.
class GetItemUnlockStateEvent : public EventManager::GameEvent {
    GAME_EVENT(GetItemUnlockStateEvent)
public:
    using CallbackFn = std::function<void(bool)>;
    GetItemUnlockStateEvent() = default;
    GetItemUnlockStateEvent(int id, CallbackFn cb) : itemID(id), callback(std::move(cb)) {}
    int itemID = 0;
    CallbackFn callback;
};

// A purchase: its price is spent and its item unlocked in one write, so neither is kept without
// the other. Not bought (false) when the item is held already, the balance is short or the write
// failed.
class PurchaseItemEvent : public EventManager::GameEvent {
    GAME_EVENT(PurchaseItemEvent)
public:
    enum class Kind { Item, StorePlayer };
    using CallbackFn = std::function<void(bool bought)>;
    PurchaseItemEvent(Kind k, int id, float coins, CallbackFn cb = nullptr)
        : kind(k), itemID(id), price(coins), callback(std::move(cb)) {}
    Kind kind;
    int itemID;
    float price;
    CallbackFn callback;
};

class SetUnlockedStorePlayerEvent : public EventManager::GameEvent {
    GAME_EVENT(SetUnlockedStorePlayerEvent)
public:
    explicit SetUnlockedStorePlayerEvent(int id) : itemID(id) {}
    int itemID;
};

class LoadEquippedItems : public EventManager::GameEvent {
    GAME_EVENT(LoadEquippedItems)
};

class ResetEquippedItemOnNextLevelLoadEvent : public EventManager::GameEvent {
    GAME_EVENT(ResetEquippedItemOnNextLevelLoadEvent)
public:
    explicit ResetEquippedItemOnNextLevelLoadEvent(bool value) : reset(value) {}
    bool reset;
};

class EquippedItemForOneMatchEvent : public EventManager::GameEvent {
    GAME_EVENT(EquippedItemForOneMatchEvent)
public:
    EquippedItemForOneMatchEvent(int id, Cricket::DataLayer::StoreCategoryType category)
        : itemID(id), categoryType(category) {}
    int itemID;
    Cricket::DataLayer::StoreCategoryType categoryType;
};

class GetEquippedItemForOneMatchEvent : public EventManager::GameEvent {
    GAME_EVENT(GetEquippedItemForOneMatchEvent)
public:
    using CallbackFn = std::function<void(int)>;
    GetEquippedItemForOneMatchEvent(Cricket::DataLayer::StoreCategoryType category, CallbackFn cb)
        : itemID(std::move(cb)), categoryType(category) {}
    CallbackFn itemID;
    Cricket::DataLayer::StoreCategoryType categoryType;
};

// ---- Energy ----

class EnergyManagerInitEvent : public EventManager::GameEvent {
    GAME_EVENT(EnergyManagerInitEvent)
public:
    explicit EnergyManagerInitEvent(int key) : energyKey(key) {}
    int energyKey;
};

class UpdateEnergyEvent : public EventManager::GameEvent {
    GAME_EVENT(UpdateEnergyEvent)
public:
    explicit UpdateEnergyEvent(int value) : energy(value) {}
    int energy;
};

class CheckEnergyBeforeDelegateInvokeEvent : public EventManager::GameEvent {
    GAME_EVENT(CheckEnergyBeforeDelegateInvokeEvent)
public:
    using CallbackFn = std::function<void(bool consumed)>;
    CheckEnergyBeforeDelegateInvokeEvent(int required, CallbackFn action)
        : requiredEnergy_(required), actionToInvoke_(std::move(action)) {}
    int requiredEnergy() const { return requiredEnergy_; }
    const CallbackFn& actionToInvoke() const { return actionToInvoke_; }

private:
    int requiredEnergy_;
    CallbackFn actionToInvoke_;
};

// ---- Match rewards ----

class RewardDataEvent : public EventManager::GameEvent {
    GAME_EVENT(RewardDataEvent)
public:
    using CallbackFn = std::function<void(const RewardValData&, GameConsts::GameMode)>;
    RewardDataEvent(GameConsts::GameMode mode, int id, CallbackFn cb)
        : gameMode(mode), matchID(id), callback(std::move(cb)) {}
    GameConsts::GameMode gameMode;
    int matchID;
    CallbackFn callback;
};

class GameModeExpEvent : public EventManager::GameEvent {
    GAME_EVENT(GameModeExpEvent)
public:
    using CallbackFn = std::function<void(int)>;
    GameModeExpEvent(GameConsts::GameMode mode, bool isWon, CallbackFn callBack)
        : gameMode(mode), isGameWon(isWon), callback(std::move(callBack)) {}
    GameConsts::GameMode gameMode;
    bool isGameWon;
    CallbackFn callback;
};

}  // namespace GameEvents

namespace GameEvents::Energy {

// The stock (as a float) and the minutes to the next unit.
class GetTimeToRegen : public EventManager::GameEvent {
    GAME_EVENT(GetTimeToRegen)
public:
    using CallbackFn = std::function<void(float energy, double minutes)>;
    explicit GetTimeToRegen(CallbackFn cb) : callback_(std::move(cb)) {}
    const CallbackFn& callback() const { return callback_; }

private:
    CallbackFn callback_;
};

}  // namespace GameEvents::Energy
