#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/profile_events.h"
#include "foundation/bus/event_manager.h"

namespace Cricket::DataLayer {

// The one authority over the coin, reward-point and diamond balances. Every holder (the store
// currency container for the whole run, a screen's currency controller for its scene) shares the
// live ledger, so each grant, spend and fetch is applied and answered exactly once, and a balance
// never goes below zero: a spend above it is refused and the raiser told. A balance changes only
// once its new value is in the store; a named reward is stored with its paid mark in one batch,
// and refused when its mark is already there.
class CurrencyLedger {
public:
    static constexpr const char* CurrencyKey = "currentCurrency";
    static constexpr const char* RewardPointsKey = "currentRewardPoints";
    static constexpr const char* DiamondKey = "currentDiamond";
    static constexpr const char* FirstTimeKey = "FirstTimePlayOver";
    // The ids of the rewards paid, newest last, joined by ",".
    static constexpr const char* PaidRewardsKey = "PaidRewards";
    static constexpr std::size_t PaidRewardsKept = 64;
    // The largest coin balance a float keeps to the coin.
    static constexpr float MaxCoins = 16777216.0f;
    static constexpr float FirstRunCoins = 10000;
    static constexpr int FirstRunDiamonds = 1000;
    static constexpr float DefaultMaxMilestones = 75;

    // The live ledger, or a new one that loads the stored balances (and makes the first-run grant).
    static std::shared_ptr<CurrencyLedger> Acquire();

    CurrencyLedger();
    CurrencyLedger(const CurrencyLedger&) = delete;
    CurrencyLedger& operator=(const CurrencyLedger&) = delete;

    // Reads the balances, refusing (as 0) a negative, non-finite or over-full one, and a row that is
    // no balance, which is then left as it is; on the first run grants the starting coins and diamonds and
    // stores all.
    void Load();

    // Registers the ledger's listeners for a holder (again after the bus was emptied); they stay
    // until the last holder leaves.
    void Attach(const void* holder);
    void Detach(const void* holder);

    // Amounts must be finite and not negative. Spends above the balance are refused (false), and
    // so is anything the store did not take.
    GameEvents::GrantResult GrantCoins(float amount, std::string_view rewardId = {});
    // `alongside` makes store writes that belong to the spend (a purchase's item): they are stored
    // in the spend's batch, with the balance or not at all.
    bool SpendCoins(float amount, const std::function<void()>& alongside = nullptr);
    bool IsPaid(std::string_view rewardId) const;
    bool GrantRewardPoints(float amount);
    bool GrantDiamonds(int amount);
    bool SpendDiamonds(int amount);

    float currentCurrency = 0;
    float currentRewardPoints = 0;
    int currentDiamond = 0;
    float currentMileStone = 0;
    float MaxRPPerMilestone = 100;
    // Known once a GetMaxMilestones was answered.
    float MaxMilestones = 0;
    // The size of the reward-point unlock list when the mission side knows it; else 75.
    float milestoneCount = DefaultMaxMilestones;

private:
    void RegisterEvents();
    void UnRegisterEvents();

    void OnGetUpdatedCurrencyValue(GameEvents::GrantIngameCurrency& e);
    void CutCurrencyValue(GameEvents::CutIngameCurrency& e);
    void fetchCurrencyCallback(GameEvents::FetchCurrentIngameCurrency& e);
    void OnGetUpdatedRewardPointsValue(GameEvents::GrantRewardPoints& e);
    void fetchRewardPointsCallback(GameEvents::FetchCurrentRewardPoints& e);
    void onGrantRewardDiamond(GameEvents::GrantRewardDiamond& e);
    void onReduceDaimond(GameEvents::Reduce_Daimond& e);
    void onFetchCurrentDiamond(GameEvents::FetchCurrentDiamond& e);
    void getMilestone(GameEvents::GetMilestone& e);
    void setMilestone(GameEvents::SetMilestone& e);
    void getMaxMilestones(GameEvents::GetMaxMilestones& e);
    void getMaxRewardPoints(GameEvents::GetMaxRewardPoints& e);

    // Balances whose stored rows could not be read: they are never written over.
    bool coinsUnread = false;
    bool pointsUnread = false;
    bool diamondsUnread = false;
    std::set<const void*> holders;
    std::vector<std::string> paidRewards;
    EventManager::Subscriptions subscriptions;
};

}  // namespace Cricket::DataLayer
