/*
 * Holds the player's coins, reward points and diamonds in memory and mirrors them in the saved
 * store. Callers share one ledger through Acquire, which loads it once, and then attach as holders
 * so that it answers currency events. The event handlers are thin: they pass the amount to a grant
 * or spend method and hand back its result where the event has a callback. Those methods check the
 * amount, write the new balance to the store and change the member only after the write succeeded,
 * so a failed write leaves the balance in memory as it was. A balance whose row could not be read
 * at load stays locked against changes.
 */
#include "data/economy/currency_ledger.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/format/format.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/save/save_manager.h"

namespace Cricket::DataLayer {

namespace {

// A weak pointer, so this slot does not keep the ledger alive: it lives as long as some caller
// holds what Acquire returned.
std::weak_ptr<CurrencyLedger>& Live() {
    static std::weak_ptr<CurrencyLedger> live;
    return live;
}

// Zero passes, so a grant or spend of 0 goes through the normal path. The isfinite test is needed
// because NaN < 0 is false and NaN would otherwise get by.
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

// A reward id as the paid list can hold it: not empty, no separator.
bool ValidRewardId(std::string_view id) {
    // JoinPaid and ReadPaid use the comma as separator, so an id such as "a,b" would come back
    // from the store as the two ids "a" and "b".
    return !id.empty() && id.find(',') == std::string_view::npos;
}

// Reverses JoinPaid and keeps the order, which GrantCoins relies on to drop the oldest ids first.
// Empty pieces are skipped, so an empty text gives an empty list.
std::vector<std::string> ReadPaid(const std::string& text) {
    std::vector<std::string> ids;
    for (std::string_view piece : engine::format::Split(text, ',')) {
        if (!piece.empty()) {
            ids.emplace_back(piece);
        }
    }
    return ids;
}

std::string JoinPaid(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) {
        out += (out.empty() ? "" : ",") + id;
    }
    return out;
}

// A stored balance as the ledger takes it: a negative, non-finite or over-full one is refused as
// 0. A row the store cannot read as a balance (another type, a damaged value) is refused and marked
// unread: the ledger never writes over it.
float StoredBalance(const char* key, bool& unread) {
    unread = false;
    const engine::Prefs::Kind kind = SaveManager::KindOf(key);
    // A missing row is accepted and reads as the default 0, which is how a new player starts.
    if (kind != engine::Prefs::Kind::Missing && kind != engine::Prefs::Kind::Float) {
        engine::Debug::LogError("Currency : refused the stored " + std::string(key) +
                                ": the row is not a balance; it is left as it is and not written over");
        unread = true;
        return 0;
    }
    const float value = SaveManager::GetFloat(key, 0);
    // Refusal here leaves unread false, so the row may be replaced by the next change. A stored -5
    // counts as 0, and a later grant of 10 stores 10.
    if (!std::isfinite(value) || value < 0 || value > CurrencyLedger::MaxCoins) {
        engine::Debug::LogError("Currency : refused the stored " + std::string(key) + " of " +
                                engine::format::RoundTrip(value) + "; it counts as 0");
        return 0;
    }
    return value;
}

// Works as StoredBalance does, for an int row. There is no upper check, since GrantDiamonds allows
// a balance up to the largest int.
int StoredDiamonds(const char* key, bool& unread) {
    unread = false;
    const engine::Prefs::Kind kind = SaveManager::KindOf(key);
    if (kind != engine::Prefs::Kind::Missing && kind != engine::Prefs::Kind::Int) {
        engine::Debug::LogError("Currency : refused the stored " + std::string(key) +
                                ": the row is not a balance; it is left as it is and not written over");
        unread = true;
        return 0;
    }
    const int value = SaveManager::GetInt(key, 0);
    if (value < 0) {
        engine::Debug::LogError("Currency : refused the stored " + std::string(key) + " of " +
                                std::to_string(value) + "; it counts as 0");
        return 0;
    }
    return value;
}

// A change to a balance whose stored row could not be read would write over it.
bool Writable(bool unread, std::string_view what, std::string_view key) {
    // An unread balance is 0 in memory, so a grant of 10 would store 10 in place of whatever the
    // row holds.
    if (unread) {
        engine::Debug::LogError("Currency : refused " + std::string(what) + ": the stored " +
                                std::string(key) + " could not be read and is not written over");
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
        // Published after Load, so a later Acquire gets a ledger that already has its balances.
        // Once the last owner lets go, the next Acquire builds a new ledger and reads the store
        // again.
        Live() = ledger;
    }
    return ledger;
}

CurrencyLedger::CurrencyLedger() = default;

// The three flags set here decide for the ledger's whole life which balances Writable lets change.
void CurrencyLedger::Load() {
    engine::Debug::Log("Currency : reading the balances from the store");
    currentCurrency = StoredBalance(CurrencyKey, coinsUnread);
    currentRewardPoints = StoredBalance(RewardPointsKey, pointsUnread);
    currentDiamond = StoredDiamonds(DiamondKey, diamondsUnread);
    paidRewards = ReadPaid(SaveManager::GetString(PaidRewardsKey, ""));
    // The key's presence marks the first-run grant as made; its value is not looked at.
    if (SaveManager::HasKey(FirstTimeKey)) {
        return;
    }
    // One unread row holds back the whole grant, because the batch below writes all three
    // balances. The flag stays unset, so the next Load tries again.
    if (coinsUnread || pointsUnread || diamondsUnread) {
        engine::Debug::LogError(
            "Currency : the first-run coins and diamonds wait until the stored balances can be read");
        return;
    }
    // The grant and its flag together, the flag last: a grant that did not reach the store is
    // made again at the next start, never lost and never made twice. It adds to what may have
    // been granted meanwhile.
    const float coins = currentCurrency + FirstRunCoins;
    const int diamonds = currentDiamond + FirstRunDiamonds;
    auto batch = SaveManager::BeginBatch();
    SaveManager::SetFloat(CurrencyKey, coins);
    SaveManager::SetInt(DiamondKey, diamonds);
    SaveManager::SetFloat(RewardPointsKey, currentRewardPoints);
    SaveManager::SetBool(FirstTimeKey, true);
    if (!batch.Commit()) {
        engine::Debug::LogError(
            "Currency : the first-run coins and diamonds were not stored; they are "
            "granted at the next start");
        return;
    }
    // Updated after the commit, so on a failed one the members still match the balances that were
    // read.
    currentCurrency = coins;
    currentDiamond = diamonds;
}

// Holders are kept by address in a set, so attaching the same one twice counts once and a single
// Detach releases it.
void CurrencyLedger::Attach(const void* holder) {
    holders.insert(holder);
    RegisterEvents();  // subscribing again replaces the ledger's places, never doubles them
}

void CurrencyLedger::Detach(const void* holder) {
    // Detaching an address that was not attached erases nothing and leaves the subscriptions
    // alone. They end when the last real holder leaves.
    if (holders.erase(holder) != 0 && holders.empty()) {
        UnRegisterEvents();
    }
}

bool CurrencyLedger::IsPaid(std::string_view rewardId) const {
    return std::find(paidRewards.begin(), paidRewards.end(), rewardId) != paidRewards.end();
}

// With a reward id, the grant is paid once for as long as the id stays in the paid list. A named
// grant of 0 coins also records its id.
GameEvents::GrantResult CurrencyLedger::GrantCoins(float amount, std::string_view rewardId) {
    using GameEvents::GrantResult;
    if (!ValidAmount(amount, "coin grant") || !Writable(coinsUnread, "a coin grant", CurrencyKey)) {
        return GrantResult::NotPaid;
    }
    const bool named = !rewardId.empty();
    if (named && !ValidRewardId(rewardId)) {
        engine::Debug::LogError("Currency : refused a reward named \"" + std::string(rewardId) + "\"");
        return GrantResult::NotPaid;
    }
    // Tested before the balance limit, so a repeated reward answers AlreadyPaid even when the
    // balance is full.
    if (named && IsPaid(rewardId)) {
        engine::Debug::LogWarning("Currency : reward " + std::string(rewardId) + " was paid before");
        return GrantResult::AlreadyPaid;
    }
    const float balance = currentCurrency + amount;
    // A grant that would pass the limit is refused whole, not cut down to fit. Reaching MaxCoins
    // exactly is allowed.
    if (balance > MaxCoins) {
        engine::Debug::LogError("Currency : refused coin grant of " + engine::format::RoundTrip(amount) +
                                ", balance full");
        return GrantResult::NotPaid;
    }
    // Edited as a copy, so a failed commit leaves paidRewards without the new id and the same
    // reward can be tried again.
    std::vector<std::string> paid = paidRewards;
    if (named) {
        paid.emplace_back(rewardId);
        if (paid.size() > PaidRewardsKept) {
            // Erases from the front, where the oldest ids are, and keeps the newest
            // PaidRewardsKept. An id that drops out is no longer recognised by IsPaid.
            paid.erase(paid.begin(), paid.end() - static_cast<std::ptrdiff_t>(PaidRewardsKept));
        }
    }
    // Balance and paid list go in one batch, so that the coins and the record of their payment are
    // committed together.
    auto batch = SaveManager::BeginBatch();
    SaveManager::SetFloat(CurrencyKey, balance);
    if (named) {
        SaveManager::SetString(PaidRewardsKey, JoinPaid(paid));
    }
    if (!batch.Commit()) {
        engine::Debug::LogError("Currency : coin grant of " + engine::format::RoundTrip(amount) +
                                " not stored; the balance stays " +
                                engine::format::RoundTrip(currentCurrency));
        return GrantResult::NotPaid;
    }
    currentCurrency = balance;
    paidRewards = std::move(paid);
    engine::Debug::LogDebug("Currency Current = " + engine::format::RoundTrip(currentCurrency));
    return GrantResult::Granted;
}

// Returns true once the spend is committed. Spending the whole balance is allowed and leaves 0.
bool CurrencyLedger::SpendCoins(float amount, const std::function<void()>& alongside) {
    if (!ValidAmount(amount, "coin spend") || !Writable(coinsUnread, "a coin spend", CurrencyKey)) {
        return false;
    }
    // Too few coins is the spender's own refusal: news, not a fault.
    if (amount > currentCurrency) {
        engine::Debug::Log("Currency : refused spending " + engine::format::RoundTrip(amount) +
                           " coins, balance " + engine::format::RoundTrip(currentCurrency));
        return false;
    }
    auto batch = SaveManager::BeginBatch();
    SaveManager::SetFloat(CurrencyKey, currentCurrency - amount);
    // Runs between opening the batch and committing it, so that what it saves goes with the
    // payment. It is not called for a refused spend, but it has already run when a commit fails.
    if (alongside) {
        alongside();
    }
    if (!batch.Commit()) {
        engine::Debug::LogError("Currency : coin spend not stored; the balance stays " +
                                engine::format::RoundTrip(currentCurrency));
        return false;
    }
    currentCurrency -= amount;
    return true;
}

bool CurrencyLedger::GrantRewardPoints(float amount) {
    if (!ValidAmount(amount, "reward-point grant") ||
        !Writable(pointsUnread, "a reward-point grant", RewardPointsKey)) {
        return false;
    }
    // A single row changes, so no batch is needed and the result of SetFloat decides whether the
    // member follows.
    if (!SaveManager::SetFloat(RewardPointsKey, currentRewardPoints + amount)) {
        engine::Debug::LogError("Currency : reward-point grant not stored");
        return false;
    }
    currentRewardPoints += amount;
    engine::Debug::LogDebug("Currency RP = " + engine::format::RoundTrip(currentRewardPoints));
    return true;
}

bool CurrencyLedger::GrantDiamonds(int amount) {
    if (!ValidAmount(amount, "diamond grant") || !Writable(diamondsUnread, "a diamond grant", DiamondKey)) {
        return false;
    }
    // Summed in 64 bits, because an int sum could overflow before the test. With 2147483647 held,
    // a grant of 1 gives 2147483648 and is refused.
    if (static_cast<std::int64_t>(currentDiamond) + amount > std::numeric_limits<int>::max()) {
        engine::Debug::LogError("Currency : refused diamond grant of " + std::to_string(amount) +
                                ", balance full");
        return false;
    }
    if (!SaveManager::SetInt(DiamondKey, currentDiamond + amount)) {
        engine::Debug::LogError("Currency : diamond grant not stored");
        return false;
    }
    currentDiamond += amount;
    return true;
}

bool CurrencyLedger::SpendDiamonds(int amount) {
    if (!ValidAmount(amount, "diamond spend") || !Writable(diamondsUnread, "a diamond spend", DiamondKey)) {
        return false;
    }
    // With 5 diamonds, a spend of 5 leaves 0 and a spend of 6 is refused. This also keeps the
    // subtraction below from going negative.
    if (amount > currentDiamond) {
        engine::Debug::Log("Currency : refused spending " + std::to_string(amount) + " diamonds, balance " +
                           std::to_string(currentDiamond));
        return false;
    }
    if (!SaveManager::SetInt(DiamondKey, currentDiamond - amount)) {
        engine::Debug::LogError("Currency : diamond spend not stored");
        return false;
    }
    currentDiamond -= amount;
    return true;
}

// The subscriptions are bound to this object and held in one member, so a single Reset ends them
// together.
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

// The callback receives the full GrantResult, so the sender can tell a reward paid earlier from
// one that was refused or not stored.
void CurrencyLedger::OnGetUpdatedCurrencyValue(GameEvents::GrantIngameCurrency& e) {
    const GameEvents::GrantResult result = GrantCoins(e.plusIngameCurrency, e.rewardId);
    if (e.callback) {
        e.callback(result);
    }
}

void CurrencyLedger::CutCurrencyValue(GameEvents::CutIngameCurrency& e) {
    const bool spent = SpendCoins(e.minusIngameCurrency, e.alongside);
    if (e.callback) {
        e.callback(spent);
    }
}

void CurrencyLedger::fetchCurrencyCallback(GameEvents::FetchCurrentIngameCurrency& e) {
    e.Answer(currentCurrency);
}

// The outcome is not passed back to the sender; a refusal or failed write shows in the log alone.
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
    e.Answer(currentDiamond);
}

void CurrencyLedger::getMilestone(GameEvents::GetMilestone& e) {
    // Worked out afresh from the points at each request, replacing any value setMilestone left.
    // The fraction is dropped: if a milestone took 100 points, 250 points would give 2.
    currentMileStone = std::trunc(currentRewardPoints / MaxRPPerMilestone);
    e.Answer(currentMileStone);
}

void CurrencyLedger::setMilestone(GameEvents::SetMilestone& e) {
    // A milestone above the limit is ignored without a message. The accepted one is kept in memory
    // and not written to the store.
    if (e.milestone <= MaxMilestones) {
        currentMileStone = e.milestone;
    }
}

void CurrencyLedger::getMaxMilestones(GameEvents::GetMaxMilestones& e) {
    // Refreshes the limit that setMilestone compares against, besides answering the request.
    MaxMilestones = milestoneCount;
    e.Answer(MaxMilestones);
}

void CurrencyLedger::getMaxRewardPoints(GameEvents::GetMaxRewardPoints& e) {
    e.Answer(MaxRPPerMilestone);
}

}  // namespace Cricket::DataLayer
