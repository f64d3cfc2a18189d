#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/records/store_data.h"
#include "engine/image/texture2d.h"
#include "foundation/content/content_assets.h"

namespace GameLogic {

// An item picture read from content (PNG or JPEG bytes) as a texture; null (logged by `owner`)
// when there is none or it does not decode.
std::unique_ptr<engine::image::Texture2D> DecodeStorePicture(const Content::Asset* picture,
                                                             std::string_view name, std::string_view owner);

using Cricket::DataLayer::GameCombo;
using Cricket::DataLayer::StoreCategory;
using Cricket::DataLayer::StoreCategoryType;
using Cricket::DataLayer::StoreCombo;
using Cricket::DataLayer::StoreData;

// The store's own copy of the catalogue, grouped by category, with the combos decoded. Built once
// from the data layer's asset; screens may change item states in the copy without touching it.
class StoreManager {
public:
    using CategoryMap = std::map<const StoreCategory*, std::vector<StoreCategoryType>>;

    // Asks the data layer for the catalogue at once, builds the copy, then queues StoreInitialized.
    StoreManager();
    StoreManager(const StoreManager&) = delete;
    StoreManager& operator=(const StoreManager&) = delete;

    void LoadData();
    bool IsInitialized() const { return storeData.has_value(); }

    const std::vector<StoreCategory>& GetStoreCategories() const { return storeCategory; }
    const CategoryMap& GetStoreCategoryWithSubCategory() const { return storeDataDictonary; }
    const std::vector<Cricket::DataLayer::StorePlayer>& GetStoreSubCategoryPlayers() const {
        return storePlayer;
    }
    const std::vector<Cricket::DataLayer::StoreBat>& GetStoreSubCategoryBats() const { return storeBats; }
    const std::vector<Cricket::DataLayer::StoreBall>& GetStoreSubCategoryBalls() const { return storeBall; }
    const std::vector<Cricket::DataLayer::StoreTheme>& GetStoreSubCategoryTheme() const { return storeTheme; }
    const std::vector<Cricket::DataLayer::StoreEnergyPack>& GetStoreSubCategoryEnergyPack() const {
        return storeEnergyPack;
    }
    const std::vector<Cricket::DataLayer::StoreCoin>& GetStoreSubCategoryCoin() const { return storeCoin; }
    const StoreData* GetCompleteStoreData() const { return storeData ? &*storeData : nullptr; }
    // The combo items of the copy, each with its decoded offer.
    std::map<const StoreCombo*, const GameCombo*> GetGameCombo() const;

    // The item with that id (the last one when several have it), or null.
    const Cricket::DataLayer::StorePlayer* GetStorePlayerinformation(int itemID) const;
    const Cricket::DataLayer::StoreBat* GetStoreBatInformation(int itemID) const;
    const Cricket::DataLayer::StoreBall* GetStoreBallinformation(int itemID) const;
    const Content::SpriteAsset* GetStoreImage(std::string_view spriteName) const;

private:
    void onCompleteStoreDataLoad(const StoreData* data);
    void ReadStoreCombo();

    std::optional<StoreData> storeData;
    std::vector<StoreCategory> storeCategory;
    std::vector<Cricket::DataLayer::StorePlayer> storePlayer;
    std::vector<Cricket::DataLayer::StoreBat> storeBats;
    std::vector<Cricket::DataLayer::StoreBall> storeBall;
    std::vector<Cricket::DataLayer::StoreTheme> storeTheme;
    std::vector<Cricket::DataLayer::StoreEnergyPack> storeEnergyPack;
    std::vector<Cricket::DataLayer::StoreCoin> storeCoin;
    std::vector<Cricket::DataLayer::StoreChat> storeChat;
    std::vector<Cricket::DataLayer::StoreStadium> storeStadiums;
    std::vector<Cricket::DataLayer::StoreTournament> storeTournaments;
    std::vector<Cricket::DataLayer::StoreRevive> storeRevives;
    std::vector<Cricket::DataLayer::StoreOver> storeOvers;
    std::vector<Cricket::DataLayer::StoreGameMode> storeGameMode;
    std::vector<StoreCombo> storeCombos;
    std::vector<Cricket::DataLayer::StoreChallenge> storeChallenges;
    CategoryMap storeDataDictonary;
    std::map<const StoreCombo*, GameCombo> storeGameCombos;
    std::vector<std::shared_ptr<Content::SpriteAsset>> storeSprites;
};

}  // namespace GameLogic
