#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The store catalogue: categories, the item records of each kind, and the combo offers. The
// catalogue is content (the "StoreData" asset); item ids are shared with the profile's unlocked
// and equipped lists, so one id names one item across every kind.
namespace Cricket::DataLayer {

enum class StoreCategoryType : int {
    None = 0,
    StoreBat = 1,
    StoreTheme = 2,
    StoreEnergy = 3,
    StoreCoin = 4,
    StoreChat = 5,
    StorePlayer = 6,
    StoreBall = 7,
    StoreStadium = 8,
    StoreTournament = 9,
    StoreRevive = 10,
    StoreOver = 11,
    StoreGameMode = 12,
    StoreCombo = 13,
    StoreChallenge = 14,
};
inline constexpr int StoreCategoryTypeCount = 15;

enum class StoreItemState : int { Unlocked = 0, Locked = 1, Equipped = 2, Consumed = 3 };
enum class StoreItemType : int {
    None = 0,
    ConsumableItem = 1,
    SubscriptionItem = 2,
    EquippableItem = 3,
    NonConsumableItem = 4,
};
// 3 is reserved.
enum class StoreItemPurchaseMode : int {
    None = 0,
    SoftCurrencyPurchaseMode = 1,
    HardCurrencyPurchaseMode = 2,
    WatchRewardVideo = 4,
};
enum class SoftCurrencyType : int { none = 0, Coin = 1, Energy = 2 };

// "StoreBat" 1 ... "StoreCombo" 13; any other text (the challenges included) is None.
StoreCategoryType GetStoreCategoryTypeFromString(std::string_view name);
std::string_view StoreCategoryTypeName(StoreCategoryType type);

// The base of every item record.
struct StoreSubCategory {
    int ParentCategoryID = 0;
    StoreCategoryType SubCategoryType = StoreCategoryType::None;
    std::string SubCategoryName;
    std::string ItemName;
    int ItemID = 0;
    int LevelRequired = 0;
    int Price = 0;
    StoreItemState State = StoreItemState::Locked;
    StoreItemType ItemType = StoreItemType::None;
    std::string ImageURL;
    std::string Description;
    StoreItemPurchaseMode PurchaseMode = StoreItemPurchaseMode::None;
    SoftCurrencyType SoftCurrencytype = SoftCurrencyType::none;
    std::string PurchaseDescription;
    std::string SubCategoryImageURL;

    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("ParentCategoryID", ParentCategoryID);
        v("SubCategoryType", SubCategoryType);
        v("SubCategoryName", SubCategoryName);
        v("ItemName", ItemName);
        v("ItemID", ItemID);
        v("LevelRequired", LevelRequired);
        v("Price", Price);
        v("State", State);
        v("ItemType", ItemType);
        v("ImageURL", ImageURL);
        v("Description", Description);
        v("PurchaseMode", PurchaseMode);
        v("SoftCurrencytype", SoftCurrencytype);
        v("PurchaseDescription", PurchaseDescription);
        v("SubCategoryImageURL", SubCategoryImageURL);
    }
};

struct StoreCategory {
    using StoreSubCategory = ::Cricket::DataLayer::StoreSubCategory;

    std::string Category;
    std::string SubCategory;
    int CategoryID = 0;
    std::string CategoryImageURL;

    template <class V>
    void Fields(V& v) {
        v("Category", Category);
        v("SubCategory", SubCategory);
        v("CategoryID", CategoryID);
        v("CategoryImageURL", CategoryImageURL);
    }
};

// Item kinds: the base fields, then the kind's own.
struct StorePlayer : StoreSubCategory {
    int PlayerId = 0;
    template <class V>
    void Fields(V& v) {
        StoreSubCategory::Fields(v);
        v("PlayerId", PlayerId);
    }
};
struct StoreBat : StoreSubCategory {
    int ShotTiming = 0;
    int ShotPower = 0;
    template <class V>
    void Fields(V& v) {
        StoreSubCategory::Fields(v);
        v("ShotTiming", ShotTiming);
        v("ShotPower", ShotPower);
    }
};
struct StoreBall : StoreSubCategory {
    int BallSwing = 0;
    int BallBounce = 0;
    template <class V>
    void Fields(V& v) {
        StoreSubCategory::Fields(v);
        v("BallSwing", BallSwing);
        v("BallBounce", BallBounce);
    }
};
struct StoreTheme : StoreSubCategory {};
struct StoreEnergyPack : StoreSubCategory {
    int EnergyValue = 0;
    template <class V>
    void Fields(V& v) {
        StoreSubCategory::Fields(v);
        v("EnergyValue", EnergyValue);
    }
};
struct StoreCoin : StoreSubCategory {
    int Coins = 0;
    template <class V>
    void Fields(V& v) {
        StoreSubCategory::Fields(v);
        v("Coins", Coins);
    }
};
struct StoreChat : StoreSubCategory {
    std::string Chat;
    template <class V>
    void Fields(V& v) {
        StoreSubCategory::Fields(v);
        v("Chat", Chat);
    }
};
struct StoreStadium : StoreSubCategory {};
struct StoreTournament : StoreSubCategory {};
struct StoreRevive : StoreSubCategory {
    int ReviveValue = 0;
    template <class V>
    void Fields(V& v) {
        StoreSubCategory::Fields(v);
        v("ReviveValue", ReviveValue);
    }
};
struct StoreOver : StoreSubCategory {};
struct StoreGameMode : StoreSubCategory {};
struct StoreCombo : StoreSubCategory {
    std::string Combo;
    template <class V>
    void Fields(V& v) {
        StoreSubCategory::Fields(v);
        v("Combo", Combo);
    }
};
struct StoreChallenge : StoreSubCategory {};

// One combo offer: for each category, the item texts it grants, in the combo text's order.
struct GameCombo {
    std::string Name;
    std::map<StoreCategoryType, std::vector<std::string>> combos;

    // The text form the store logs: Name{StoreBat=[1,2],StoreCoin=[500]}.
    std::string ToString() const;
};

// Decodes a combo text ("StoreBat=1_2,StoreCoin=500") into `out.combos`. False with a reason
// for an entry without "=", without values, or naming a category twice; `out` then holds the
// entries read before the fault.
bool ReadComboText(std::string_view text, GameCombo& out, std::string& error);

// The catalogue asset.
struct StoreData {
    std::vector<::Cricket::DataLayer::StoreCategory> StoreCategory;
    std::vector<StorePlayer> StorePlayers;
    std::vector<StoreBat> StoreBats;
    std::vector<StoreBall> StoreBalls;
    std::vector<StoreTheme> StoreThemes;
    std::vector<StoreEnergyPack> StoreEnergyPacks;
    std::vector<StoreCoin> StoreCoins;
    std::vector<::Cricket::DataLayer::StoreChat> StoreChat;
    std::vector<StoreStadium> StoreStadiums;
    std::vector<StoreTournament> StoreTournaments;
    std::vector<StoreRevive> StoreRevives;
    std::vector<StoreOver> StoreOvers;
    std::vector<StoreGameMode> StoreGameModes;
    std::vector<StoreCombo> StoreCombos;
    std::vector<StoreChallenge> StoreChallenges;

    // Every item valid, ids unique across all kinds, every combo text decodable.
    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("StoreCategory", StoreCategory);
        v("StorePlayers", StorePlayers);
        v("StoreBats", StoreBats);
        v("StoreBalls", StoreBalls);
        v("StoreThemes", StoreThemes);
        v("StoreEnergyPacks", StoreEnergyPacks);
        v("StoreCoins", StoreCoins);
        v("StoreChat", StoreChat);
        v("StoreStadiums", StoreStadiums);
        v("StoreTournaments", StoreTournaments);
        v("StoreRevives", StoreRevives);
        v("StoreOvers", StoreOvers);
        v("StoreGameModes", StoreGameModes);
        v("StoreCombos", StoreCombos);
        v("StoreChallenges", StoreChallenges);
    }
};

}  // namespace Cricket::DataLayer
