#include "data/economy/reward_manager.h"

#include <cmath>

#include "data/records/record_io.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/save/save_manager.h"

namespace GameLogic {

using Cricket::DataLayer::RewardData;
using Cricket::DataLayer::RewardInfo;
using GameConsts::GameMode;
using GameConsts::RewardType;

RewardManager::RewardManager() {
    Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
        BundleKey, AssetPath, [this](std::shared_ptr<Content::ScriptableObjectAsset> asset) {
            if (asset == nullptr) {
                engine::Debug::LogError("RewardManager - reward table " + std::string(AssetPath) +
                                        " not found");
                return;
            }
            RewardInfo table;
            std::string error;
            if (!Cricket::DataLayer::ParseRecord(asset->text, table, error)) {
                engine::Debug::LogError("RewardManager - reward table is not valid : " + error);
                return;
            }
            rewardInfoObj = std::move(table);
        }));
}

int RewardManager::GetExpForGameMode(GameMode gameMode, bool isWin) const {
    if (!rewardInfoObj) {
        return 0;
    }
    float experience = 0;
    float lossFactor = 0;
    for (const auto& container : rewardInfoObj->rewardInfo) {
        if (container.GameMode == gameMode) {
            experience = static_cast<float>(container.Experience);
            lossFactor = container.GameLossExpDivisor;
        }
    }
    if (!isWin) {
        experience = lossFactor == 0 ? 0 : experience * lossFactor;
    }
    return static_cast<int>(std::trunc(experience));
}

const std::vector<RewardData>* RewardManager::GetRewardDataListForGameMode(GameMode gameMode) const {
    if (rewardInfoObj) {
        for (const auto& container : rewardInfoObj->rewardInfo) {
            if (container.GameMode == gameMode) {
                return &container.RewardDataList;
            }
        }
    }
    return nullptr;
}

const RewardData* RewardManager::SearchRewardDataForRewardType(const std::vector<RewardData>* rewardDataList,
                                                               RewardType rewardType) {
    if (rewardDataList != nullptr) {
        for (const RewardData& data : *rewardDataList) {
            if (data.RewardType == rewardType) {
                return &data;
            }
        }
    }
    return nullptr;
}

RewardValData RewardManager::GetRewardValuesForGameModeMatchID(GameMode gameMode, int matchID) const {
    RewardValData answer;
    const std::vector<RewardData>* list = GetRewardDataListForGameMode(gameMode);
    const RewardData* coins = SearchRewardDataForRewardType(list, RewardType::SoftCurrency);
    switch (gameMode) {
        case GameMode::QuickPlay:
        case GameMode::LiveChallenges:
            if (coins) {
                answer.rewardValData[RewardType::SoftCurrency] = coins->RewardValue;
            }
            break;
        case GameMode::CareerMode: {
            if (matchID < 0) {
                engine::Debug::LogError("RewardManager - no career match " + std::to_string(matchID));
                break;
            }
            if (coins) {
                const float factor = coins->MultiplierValue * static_cast<float>(matchID / 10) + 1.0f;
                answer.rewardValData[RewardType::SoftCurrency] =
                    static_cast<int>(std::trunc(factor * static_cast<float>(coins->RewardValue)));
            }
            if (const RewardData* energy = SearchRewardDataForRewardType(list, RewardType::Energy)) {
                // Every eleventh career match (ids 10, 21, 32, ...) also refills energy.
                answer.rewardValData[RewardType::Energy] = (matchID % 11) / 10 * energy->RewardValue;
            }
            break;
        }
        case GameMode::RealTimeMultiplayer:
            if (coins) {
                answer.rewardValData[RewardType::SoftCurrency] =
                    static_cast<int>(std::trunc(static_cast<float>(coins->RewardValue) * 2.0f));
            }
            break;
        default:
            break;
    }
    return answer;
}

}  // namespace GameLogic

namespace ControlLayer {

void RewardController::Initialize() {
    RegisterEvents();
    if (!rewardManager) {
        auto manager = std::make_unique<GameLogic::RewardManager>();
        if (manager->IsLoaded()) {
            rewardManager = std::move(manager);
        }
    }
}

void RewardController::RegisterEvents() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&RewardController::OnDataInitializationDone, &RewardController::OnRewardDataEvent,
                       &RewardController::OnGameModeExpEvent>(this);
}

void RewardController::UnRegisterEvents() {
    subscriptions.Reset();
}

void RewardController::OnDataInitializationDone(GameEvents::DataInitializationDoneEvent&) {
    rewardManager = std::make_unique<GameLogic::RewardManager>();
}

void RewardController::OnRewardDataEvent(GameEvents::RewardDataEvent& e) {
    if (rewardManager && e.callback) {
        e.callback(rewardManager->GetRewardValuesForGameModeMatchID(e.gameMode, e.matchID), e.gameMode);
    }
}

void RewardController::OnGameModeExpEvent(GameEvents::GameModeExpEvent& e) {
    if (rewardManager && e.callback) {
        e.callback(rewardManager->GetExpForGameMode(e.gameMode, e.isGameWon));
    }
}

void RewardPointsController::RegisterEvents() {
    UserProfileData = SaveManager::GetString("USERDATA", "");
    LastMatchData = SaveManager::GetString("coinRewardStats", "");
}

}  // namespace ControlLayer
