#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/records/profile_events.h"
#include "data/records/reward_data.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"

namespace GameLogic {

// The reward table: experience per mode for a won or lost match, and the coins (and, in career
// mode, energy) a match pays.
class RewardManager {
public:
    static constexpr const char* BundleKey = "GameContent";
    static constexpr const char* AssetPath = "GameData/Rewards/RewardInfo";

    // Asks for the table at once; it is held when it arrives and passes the content check.
    RewardManager();
    // A table given directly (tools and tests).
    explicit RewardManager(Cricket::DataLayer::RewardInfo table) : rewardInfoObj(std::move(table)) {}

    bool IsLoaded() const { return rewardInfoObj.has_value(); }
    int GetExpForGameMode(GameConsts::GameMode gameMode, bool isWin) const;
    const std::vector<Cricket::DataLayer::RewardData>* GetRewardDataListForGameMode(
        GameConsts::GameMode gameMode) const;
    static const Cricket::DataLayer::RewardData* SearchRewardDataForRewardType(
        const std::vector<Cricket::DataLayer::RewardData>* rewardDataList, GameConsts::RewardType rewardType);
    // Only the rewarded modes (QuickPlay, LiveChallenges, CareerMode, RealTimeMultiplayer) pay; a
    // missing table entry is left out of the answer.
    RewardValData GetRewardValuesForGameModeMatchID(GameConsts::GameMode gameMode, int matchID) const;

private:
    std::optional<Cricket::DataLayer::RewardInfo> rewardInfoObj;
};

}  // namespace GameLogic

namespace ControlLayer {

class RewardController : public IController {
public:
    // Takes the reward table at once when it can be read (a screen made after the data-ready
    // announcement would otherwise wait for the next one).
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    const GameLogic::RewardManager* Manager() const { return rewardManager.get(); }

private:
    void OnDataInitializationDone(GameEvents::DataInitializationDoneEvent& e);
    void OnRewardDataEvent(GameEvents::RewardDataEvent& e);
    void OnGameModeExpEvent(GameEvents::GameModeExpEvent& e);

    std::unique_ptr<GameLogic::RewardManager> rewardManager;
    EventManager::Subscriptions subscriptions;
};

// Hands the reward-point screens the raw profile text and the last match's record. It reads them
// when it starts (a screen's controller is never registered again), and at every registration.
class RewardPointsController : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override;
    void UnRegisterEvents() override {}

    std::string UserProfileData;
    std::string LastMatchData;
};

}  // namespace ControlLayer
