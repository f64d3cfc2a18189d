#include "data/currency_ledger.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/format/format.h"
#include "engine/log/debug.h"
#include "foundation/save_manager.h"

namespace Cricket::DataLayer {

namespace {

std::weak_ptr<CurrencyLedger>& Live() {
    static std::weak_ptr<CurrencyLedger> live;
    return live;
}

bool ValidAmount(float amount, std::string_view what) {
    if (!std::isfinite(amount) || amount < 0) {
        engine::Debug::LogError("Currency : refused " + std::string(what) + " of " +
                                engine::format::RoundTrip(amount));
        return false;
    }
    return true;
}

bool ValidAmount(int amount, std::string_view what) {
    if (amount < 0) {
        engine::Debug::LogError("Currency : refused " + std::string(what) + " of " + std::to_string(amount));
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<CurrencyLedger> CurrencyLedger::Acquire() {
    std::shared_ptr<CurrencyLedger> ledger = Live().lock();
    if (!ledger) {
        ledger = std::make_shared<CurrencyLedger>();
        ledger->Load();
        Live() = ledger;
    }
    return ledger;
}

CurrencyLedger::CurrencyLedger() = default;

void CurrencyLedger::Load() {
    currentCurrency = SaveManager::GetFloat(CurrencyKey, 0);
    currentRewardPoints = SaveManager::GetFloat(RewardPointsKey, 0);
    currentDiamond = SaveManager::GetInt(DiamondKey, 0);
    if (SaveManager::HasKey(FirstTimeKey)) {
        return;
    }
    currentCurrency = FirstRunCoins;
    currentDiamond = FirstRunDiamonds;
    SaveManager::SetBool(FirstTimeKey, true);
    SaveManager::SetFloat(CurrencyKey, currentCurrency);
    SaveManager::SetInt(DiamondKey, currentDiamond);
    SaveManager::SetFloat(RewardPointsKey, currentRewardPoints);
}

void CurrencyLedger::Attach(const void* holder) {
    holders.insert(holder);
    RegisterEvents();  // subscribing again replaces the ledger's places, never doubles them
}

void CurrencyLedger::Detach(const void* holder) {
    if (holders.erase(holder) != 0 && holders.empty()) {
        UnRegisterEvents();
    }
}

bool CurrencyLedger::GrantCoins(float amount) {
    if (!ValidAmount(amount, "coin grant")) {
        return false;
    }
    currentCurrency += amount;
    SaveManager::SetFloat(CurrencyKey, currentCurrency);
    engine::Debug::Log("Currency Current = " + engine::format::RoundTrip(currentCurrency));
    return true;
}

bool CurrencyLedger::SpendCoins(float amount) {
    if (!ValidAmount(amount, "coin spend")) {
        return false;
    }
    if (amount > currentCurrency) {
        engine::Debug::LogWarning("Currency : refused spending " + engine::format::RoundTrip(amount) +
                                  " coins, balance " + engine::format::RoundTrip(currentCurrency));
        return false;
    }
    currentCurrency -= amount;
    SaveManager::SetFloat(CurrencyKey, currentCurrency);
    return true;
}

bool CurrencyLedger::GrantRewardPoints(float amount) {
    if (!ValidAmount(amount, "reward-point grant")) {
        return false;
    }
    currentRewardPoints += amount;
    SaveManager::SetFloat(RewardPointsKey, currentRewardPoints);
    engine::Debug::Log("Currency RP = " + engine::format::RoundTrip(currentRewardPoints));
    return true;
}

bool CurrencyLedger::GrantDiamonds(int amount) {
    if (!ValidAmount(amount, "diamond grant")) {
        return false;
    }
    if (static_cast<std::int64_t>(currentDiamond) + amount > std::numeric_limits<int>::max()) {
        engine::Debug::LogError("Currency : refused diamond grant of " + std::to_string(amount) +
                                ", balance full");
        return false;
    }
    currentDiamond += amount;
    SaveManager::SetInt(DiamondKey, currentDiamond);
    return true;
}

bool CurrencyLedger::SpendDiamonds(int amount) {
    if (!ValidAmount(amount, "diamond spend")) {
        return false;
    }
    if (amount > currentDiamond) {
        engine::Debug::LogWarning("Currency : refused spending " + std::to_string(amount) +
                                  " diamonds, balance " + std::to_string(currentDiamond));
        return false;
    }
    currentDiamond -= amount;
    SaveManager::SetInt(DiamondKey, currentDiamond);
    return true;
}

void CurrencyLedger::RegisterEvents() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&CurrencyLedger::OnGetUpdatedCurrencyValue, &CurrencyLedger::CutCurrencyValue,
                       &CurrencyLedger::fetchCurrencyCallback, &CurrencyLedger::OnGetUpdatedRewardPointsValue,
                       &CurrencyLedger::fetchRewardPointsCallback, &CurrencyLedger::onGrantRewardDiamond,
                       &CurrencyLedger::onReduceDaimond, &CurrencyLedger::onFetchCurrentDiamond,
                       &CurrencyLedger::getMilestone, &CurrencyLedger::setMilestone,
                       &CurrencyLedger::getMaxMilestones, &CurrencyLedger::getMaxRewardPoints>(this);
}

void CurrencyLedger::UnRegisterEvents() {
    subscriptions.Reset();
}

void CurrencyLedger::OnGetUpdatedCurrencyValue(GameEvents::GrantIngameCurrency& e) {
    GrantCoins(e.plusIngameCurrency);
}

void CurrencyLedger::CutCurrencyValue(GameEvents::CutIngameCurrency& e) {
    const bool spent = SpendCoins(e.minusIngameCurrency);
    if (e.callback) {
        e.callback(spent);
    }
}

void CurrencyLedger::fetchCurrencyCallback(GameEvents::FetchCurrentIngameCurrency& e) {
    e.Answer(currentCurrency);
}

void CurrencyLedger::OnGetUpdatedRewardPointsValue(GameEvents::GrantRewardPoints& e) {
    GrantRewardPoints(e.plusRewardPoints);
}

void CurrencyLedger::fetchRewardPointsCallback(GameEvents::FetchCurrentRewardPoints& e) {
    e.Answer(currentRewardPoints);
}

void CurrencyLedger::onGrantRewardDiamond(GameEvents::GrantRewardDiamond& e) {
    GrantDiamonds(e.plusRewardDiamond);
}

void CurrencyLedger::onReduceDaimond(GameEvents::Reduce_Daimond& e) {
    const bool spent = SpendDiamonds(e.reduce_Daimond);
    if (e.callback) {
        e.callback(spent);
    }
}

void CurrencyLedger::onFetchCurrentDiamond(GameEvents::FetchCurrentDiamond& e) {
    e.Answer(SaveManager::GetInt(DiamondKey, 0));
}

void CurrencyLedger::getMilestone(GameEvents::GetMilestone& e) {
    currentMileStone = std::trunc(currentRewardPoints / MaxRPPerMilestone);
    e.Answer(currentMileStone);
}

void CurrencyLedger::setMilestone(GameEvents::SetMilestone& e) {
    if (e.milestone <= MaxMilestones) {
        currentMileStone = e.milestone;
    }
}

void CurrencyLedger::getMaxMilestones(GameEvents::GetMaxMilestones& e) {
    MaxMilestones = milestoneCount;
    e.Answer(MaxMilestones);
}

void CurrencyLedger::getMaxRewardPoints(GameEvents::GetMaxRewardPoints& e) {
    e.Answer(MaxRPPerMilestone);
}

}  // namespace Cricket::DataLayer
