/*
 * Declares the event records through which other code asks for store data, images and purchases. A
 * request carries its arguments and a callback that takes the answer, while a few events are bare
 * notices with no fields. The catalogue types are only forward-declared, so code that merely
 * passes these events on doesn't need the catalogue header, but a handler or callback that reads a
 * record must include it. Answers arrive as references or plain pointers, so a receiver that wants
 * to keep data should copy it inside the callback.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/bus/event_manager.h"

// Requests of the store catalogue and the store controller. The catalogue records are declared
// with the store; these records only carry them.

namespace engine::image {
class Texture2D;
}

namespace Cricket::DataLayer {
// Incomplete types are enough here because they appear only behind pointers and references in
// callback signatures. A member holding one of these records by value would need the full
// definition.
struct StoreCategory;
struct StorePlayer;
struct StoreBat;
struct StoreCombo;
struct StoreData;
struct GameCombo;
// The underlying type must stay the same as in the full definition; it is what allows the enum to
// be declared without its values.
enum class StoreCategoryType : int;
}  // namespace Cricket::DataLayer

namespace GameEvents::Data::StoreInfo {

using Cricket::DataLayer::StoreCategory;
using Cricket::DataLayer::StoreData;
using Cricket::DataLayer::StorePlayer;

// Takes the text first and the callback second, the reverse of GetStoreImage.
class GetItemImage : public EventManager::GameEvent {
    GAME_EVENT(GetItemImage)
public:
    using CallbackFn = std::function<void(const engine::image::Texture2D*)>;
    // Leaves the callback empty, and calling an empty std::function throws, so test it before use.
    GetItemImage() = default;
    GetItemImage(std::string url, CallbackFn cb) : imageURL(std::move(url)), callback(std::move(cb)) {}
    std::string imageURL;
    CallbackFn callback;
};

// The whole catalogue, answered by the store data container that holds it (for the store manager
// and the screens alike).
class GetCompleteStoreData : public EventManager::GameEvent {
    GAME_EVENT(GetCompleteStoreData)
public:
    using CallbackFn = std::function<void(const StoreData*)>;
    explicit GetCompleteStoreData(CallbackFn cb) : callback(std::move(cb)) {}
    // Being const, the callback can't be replaced after construction; the event can't be assigned
    // to, and moving it copies the callback.
    const CallbackFn callback;
};

// A question answered with a bool, unlike StoreInitialized below, which is a notice without an
// answer.
class CheckStoreInitStatusEvent : public EventManager::GameEvent {
    GAME_EVENT(CheckStoreInitStatusEvent)
public:
    using CallbackFn = std::function<void(bool)>;
    explicit CheckStoreInitStatusEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class StoreInitialized : public EventManager::GameEvent {
    GAME_EVENT(StoreInitialized)
};

}  // namespace GameEvents::Data::StoreInfo

namespace GameEvents::Store {

using Cricket::DataLayer::GameCombo;
using Cricket::DataLayer::StoreBat;
using Cricket::DataLayer::StoreCategory;
using Cricket::DataLayer::StoreCategoryType;
using Cricket::DataLayer::StoreCombo;
using Cricket::DataLayer::StorePlayer;

// The list is handed over by const reference, so it can be read in the callback without a copy.
class GetStoreCategories : public EventManager::GameEvent {
    GAME_EVENT(GetStoreCategories)
public:
    using CallbackFn = std::function<void(const std::vector<StoreCategory>&)>;
    explicit GetStoreCategories(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class GetStoreSubCategoryPlayers : public EventManager::GameEvent {
    GAME_EVENT(GetStoreSubCategoryPlayers)
public:
    using CallbackFn = std::function<void(const std::vector<StorePlayer>&)>;
    explicit GetStoreSubCategoryPlayers(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// The answer is a pointer, not a reference, which leaves room for null; check it before reading
// the record.
class GetStorePlayerItemInformation : public EventManager::GameEvent {
    GAME_EVENT(GetStorePlayerItemInformation)
public:
    using CallbackFn = std::function<void(const StorePlayer*)>;
    GetStorePlayerItemInformation(CallbackFn cb, int id) : callback(std::move(cb)), itemID(id) {}
    CallbackFn callback;
    int itemID;
};

// The map is keyed by address. Iteration therefore doesn't follow catalogue order, and a lookup
// needs the very same StoreCategory object, not an equal copy.
class GetStoreCategoryWithSubCategoryType : public EventManager::GameEvent {
    GAME_EVENT(GetStoreCategoryWithSubCategoryType)
public:
    using CallbackFn =
        std::function<void(const std::map<const StoreCategory*, std::vector<StoreCategoryType>>&)>;
    explicit GetStoreCategoryWithSubCategoryType(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

class GetBatInformation : public EventManager::GameEvent {
    GAME_EVENT(GetBatInformation)
public:
    using CallbackFn = std::function<void(const StoreBat*)>;
    GetBatInformation(CallbackFn cb, int id) : callback(std::move(cb)), batID(id) {}
    CallbackFn callback;
    int batID;
};

// The image comes as a pointer to const: the callback may look at it but doesn't own it and must
// not delete it.
class GetStoreImage : public EventManager::GameEvent {
    GAME_EVENT(GetStoreImage)
public:
    using CallbackFn = std::function<void(const engine::image::Texture2D*)>;
    GetStoreImage(CallbackFn cb, std::string name) : callback(std::move(cb)), imageName(std::move(name)) {}
    CallbackFn callback;
    std::string imageName;
};

// Nobody raises this one.
class GetGameComboEvent : public EventManager::GameEvent {
    GAME_EVENT(GetGameComboEvent)
public:
    using CallbackFn = std::function<void(const std::map<const StoreCombo*, const GameCombo*>&)>;
    // Keys and values are both borrowed pointers, so the map doesn't keep the combos alive, and
    // its order is again by address.
    explicit GetGameComboEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// Nobody raises this one.
class UnlockPlayerForOneMatch : public EventManager::GameEvent {
    GAME_EVENT(UnlockPlayerForOneMatch)
public:
    // Both arguments are strings, so swapping them compiles without complaint: the id comes first,
    // the replaced player second.
    UnlockPlayerForOneMatch(std::string id, std::string replaced)
        : p_ID(std::move(id)), replacedPlayer(std::move(replaced)) {}
    std::string p_ID;
    std::string replacedPlayer;
};

// Buys a catalogue item (a bat, ball, theme or star player) at its catalogue price; the answer
// says whether it was bought.
class BuyStoreItem : public EventManager::GameEvent {
    GAME_EVENT(BuyStoreItem)
public:
    using CallbackFn = std::function<void(bool bought)>;
    // The callback may be omitted and is then empty, so whoever answers has to test it before
    // calling. The id comes first here, unlike in the lookup requests above.
    explicit BuyStoreItem(int id, CallbackFn cb = nullptr) : itemID(id), callback(std::move(cb)) {}
    int itemID;
    CallbackFn callback;
};

// Carries no data, so a listener has to fetch the current state for itself.
class RefreshUnlockedPlayersForOneMatch : public EventManager::GameEvent {
    GAME_EVENT(RefreshUnlockedPlayersForOneMatch)
};

// Nobody raises this one.
class SaveOriginalCustomPlayerList : public EventManager::GameEvent {
    GAME_EVENT(SaveOriginalCustomPlayerList)
};

}  // namespace GameEvents::Store
