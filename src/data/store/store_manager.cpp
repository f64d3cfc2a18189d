/*
 * Copies the data layer's catalogue into per-kind lists, groups the kinds under their categories,
 * decodes the combos and preloads sprites. The lookups hand out pointers into these lists, and the
 * two maps use addresses of list elements as keys. The lists must therefore not grow or be
 * reassigned without rebuilding the maps.
 */
#include "data/store/store_manager.h"

#include <string>

#include "data/records/store_events.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"

namespace GameLogic {

using namespace Cricket::DataLayer;

namespace {

// Scans to the end so that a later duplicate wins: with ids 5, 7, 5 a search for 5 gives the third
// item. The result points into the vector and is null when nothing matches.
template <class T>
const T* FindLast(const std::vector<T>& items, int itemID) {
    const T* found = nullptr;
    for (const T& item : items) {
        if (item.ItemID == itemID) {
            found = &item;
        }
    }
    return found;
}

}  // namespace

StoreManager::StoreManager() {
    LoadData();
}

void StoreManager::LoadData() {
    Utils::EventAsync(GameEvents::Data::StoreInfo::GetCompleteStoreData(
        [this](const StoreData* data) { onCompleteStoreDataLoad(data); }));
    // Queued whether or not a catalogue arrived, so a listener should ask IsInitialized before
    // relying on the data.
    Utils::EventSync(GameEvents::Data::StoreInfo::StoreInitialized());
}

void StoreManager::onCompleteStoreDataLoad(const StoreData* data) {
    // Leaves earlier contents as they are; on a first load IsInitialized stays false.
    if (data == nullptr) {
        return;
    }
    // The lists below are copies of this copy, so a change to an item in one of them does not show
    // in GetCompleteStoreData.
    storeData = *data;
    const StoreData& copy = *storeData;
    storeCategory = copy.StoreCategory;
    storePlayer = copy.StorePlayers;
    storeBats = copy.StoreBats;
    storeBall = copy.StoreBalls;
    storeTheme = copy.StoreThemes;
    storeEnergyPack = copy.StoreEnergyPacks;
    storeCoin = copy.StoreCoins;
    storeChat = copy.StoreChat;
    storeStadiums = copy.StoreStadiums;
    storeTournaments = copy.StoreTournaments;
    storeRevives = copy.StoreRevives;
    storeOvers = copy.StoreOvers;
    storeGameMode = copy.StoreGameModes;
    storeCombos = copy.StoreCombos;
    storeChallenges = copy.StoreChallenges;

    // A kind sits under the category its first item points at.
    storeDataDictonary.clear();
    for (const StoreCategory& category : storeCategory) {
        std::vector<StoreCategoryType> kinds;
        auto take = [&](const auto& items, StoreCategoryType kind) {
            // Only the front item is looked at: if the first bat has parent 3, StoreBat is listed
            // under category 3 whatever the other bats say. An empty kind is listed nowhere.
            if (!items.empty() && items.front().ParentCategoryID == category.CategoryID) {
                kinds.push_back(kind);
            }
        };
        using T = StoreCategoryType;
        take(storePlayer, T::StorePlayer);
        take(storeBats, T::StoreBat);
        take(storeBall, T::StoreBall);
        take(storeTheme, T::StoreTheme);
        take(storeEnergyPack, T::StoreEnergy);
        take(storeCoin, T::StoreCoin);
        take(storeChat, T::StoreChat);
        take(storeStadiums, T::StoreStadium);
        take(storeTournaments, T::StoreTournament);
        take(storeRevives, T::StoreRevive);
        take(storeOvers, T::StoreOver);
        take(storeGameMode, T::StoreGameMode);
        take(storeCombos, T::StoreCombo);
        take(storeChallenges, T::StoreChallenge);
        // A category without kinds still gets an entry with an empty list.
        storeDataDictonary.emplace(&category, std::move(kinds));
    }

    // Only the bat pictures are preloaded.
    for (const StoreBat& bat : storeBats) {
        Utils::EventAsync(GameEvents::AssetEvents::LoadSpriteEvent(
            "StoreData", bat.ImageURL, [this](std::shared_ptr<Content::SpriteAsset> sprite) {
                // Null sprites are dropped here because GetStoreImage reads each entry's name
                // without a check.
                if (sprite != nullptr) {
                    storeSprites.push_back(std::move(sprite));
                }
            }));
    }
    ReadStoreCombo();
}

void StoreManager::ReadStoreCombo() {
    // Keys point into storeCombos, so that list must be filled before this runs and stay unchanged
    // afterwards.
    storeGameCombos.clear();
    std::string text;
    for (const StoreCombo& combo : storeCombos) {
        GameCombo decoded;
        decoded.Name = combo.ItemName;
        std::string error;
        if (!ReadComboText(combo.Combo, decoded, error)) {
            // The content check refuses such a catalogue; a copy edited at run time can still hold one.
            engine::Debug::LogError("ReadStoreCombo -- " + combo.ItemName + " : " + error);
        }
        text += (text.empty() ? "" : ", ") + decoded.ToString();
        // A combo that failed to decode is kept with whatever was read, so the map still has an
        // entry for it.
        storeGameCombos.emplace(&combo, std::move(decoded));
    }
    engine::Debug::LogDebug("ReadStoreCombo -- " + text);
}

std::map<const StoreCombo*, const GameCombo*> StoreManager::GetGameCombo() const {
    std::map<const StoreCombo*, const GameCombo*> out;
    // The values point into storeGameCombos: the returned map is the caller's, but its contents
    // last only until the combos are read again.
    for (const auto& [item, combo] : storeGameCombos) {
        out.emplace(item, &combo);
    }
    return out;
}

const StorePlayer* StoreManager::GetStorePlayerinformation(int itemID) const {
    return FindLast(storePlayer, itemID);
}
const StoreBat* StoreManager::GetStoreBatInformation(int itemID) const {
    return FindLast(storeBats, itemID);
}
const StoreBall* StoreManager::GetStoreBallinformation(int itemID) const {
    return FindLast(storeBall, itemID);
}

std::unique_ptr<engine::image::Texture2D> DecodeStorePicture(const Content::Asset* picture,
                                                             std::string_view name, std::string_view owner) {
    // The owner text goes into the log line alone, so the different callers can be told apart.
    if (picture == nullptr) {
        engine::Debug::LogError(std::string(owner) + " - no picture " + std::string(name));
        return nullptr;
    }
    auto texture = std::make_unique<engine::image::Texture2D>();
    if (!texture->LoadImage(picture->text)) {
        engine::Debug::LogError(std::string(owner) + " - picture " + std::string(name) +
                                " does not decode: " + texture->LastError());
        return nullptr;
    }
    texture->name = picture->name;
    return texture;
}

// The sprite stays owned by the manager. Names are matched exactly and the first match wins.
const Content::SpriteAsset* StoreManager::GetStoreImage(std::string_view spriteName) const {
    for (const auto& sprite : storeSprites) {
        if (sprite->name == spriteName) {
            return sprite.get();
        }
    }
    return nullptr;
}

}  // namespace GameLogic
