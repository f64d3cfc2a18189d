#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include <unistd.h>

#include "data/economy/currency_ledger.h"
#include "data/economy/energy_manager.h"
#include "data/economy/reward_manager.h"
#include "data/game_data_controller.h"
#include "data/profile/coin_rewards.h"
#include "data/profile/user_profile_controller.h"
#include "data/records/data_events.h"
#include "data/records/profile_events.h"
#include "data/records/record_io.h"
#include "data/records/store_data.h"
#include "data/roster/custom_team_controller.h"
#include "data/store/store_controller.h"
#include "data/store/store_currency_manager.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/image/texture2d.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_reader.h"
#include "foundation/platform/time_utils.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/save_manager_controller.h"

namespace {

using namespace Cricket::DataLayer;
using namespace GameEvents;
using GameConsts::GameMode;
using GameConsts::RewardType;
using GameConsts::UserStats;

constexpr std::int64_t kMinute = 60;

// One launch of the game's economy: the data layer (balances and catalogue), the asset and save
// controllers, the profile with its energy, the store and the reward controller, over the store
// file of the fixture. Destroying it and making another is a process restart.
struct Launch {
    explicit Launch(int energyLimit = 5,
                    GameLogic::EnergyManager::Clock clock = GameLogic::EnergyManager::GameClock()) {
        assets.Initialize();
        saves.Initialize();
        ControlLayer::UserProfileController::Tuning tuning;
        tuning.defaultCoins = 500;
        tuning.energy = {energyLimit, 30};
        tuning.clock = std::move(clock);
        profile.emplace(tuning);
        profile->Initialize();
        // Listeners of the data-ready announcement come first: it is dropped when nobody listens.
        store.Initialize();
        rewards.Initialize();
        data.Initialize();
        Utils::EventAsync(UserProfileInitEvent());
        Utils::EventAsync(EnergyManagerInitEvent(1));
        EventManager::Instance().Update();  // the data-ready announcement
    }
    AssetDataController assets;
    ControlLayer::SaveManagerController saves;
    ControlLayer::GameDataController data;
    std::optional<ControlLayer::UserProfileController> profile;
    ControlLayer::StoreController store;
    ControlLayer::RewardController rewards;
};

class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("cricket_economy_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
        engine::Time::SetClock(&clock);
        app.emplace();
        TimeUtils::Instance();
        app->Frame(0.02f);  // the game clock starts
    }
    void TearDown() override {
        game.reset();
        EventManager::Instance().Release();
        app.reset();
        engine::Time::SetClock(nullptr);
        engine::Prefs::ConfigureDefault({});
        std::filesystem::remove_all(dir);
    }

    void Start() { game = std::make_unique<Launch>(); }
    void Restart() {
        Stop();
        Start();
    }
    // The process ends: what is not in the store is gone.
    void Stop() {
        game.reset();
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
    }
    // Writes of the keys named fail, as on a full disk.
    static void FailWritesOf(std::vector<std::string> keys) {
        engine::Prefs::Default().SetWriteFaultForTesting(
            [keys](std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); });
    }
    static void WritesWork() { engine::Prefs::Default().SetWriteFaultForTesting(nullptr); }
    void Wait(std::int64_t seconds) { clock.Advance(static_cast<double>(seconds)); }
    // Frames of one second each; the profile is ticked as the shell does.
    void Tick(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            app->Frame(1.0f);
            game->profile->Update();
        }
    }

    float Coins() { return EventManager::Instance().Ask(FetchCurrentIngameCurrency{}).value_or(-1); }
    int Diamonds() { return EventManager::Instance().Ask(FetchCurrentDiamond{}).value_or(-1); }
    int Stat(UserStats key) {
        int out = -1;
        Utils::EventAsync(GetUserStatsEvent([&](GetUserStatsEvent::Pairs& p) { out = p[0].val; }, {key}));
        return out;
    }
    int Energy() { return Stat(UserStats::Energy); }
    std::optional<bool> Spend(float coins) {
        std::optional<bool> spent;
        Utils::EventAsync(CutIngameCurrency(coins, [&](bool ok) { spent = ok; }));
        return spent;
    }
    std::optional<GrantResult> Grant(float coins, std::string id = {}) {
        std::optional<GrantResult> result;
        Utils::EventAsync(GrantIngameCurrency(coins, std::move(id), [&](GrantResult r) { result = r; }));
        return result;
    }
    std::optional<GrantResult> PayMatch(const RewardValData& reward, std::string matchId) {
        std::optional<GrantResult> result;
        Utils::EventAsync(
            UserProfileRewardEvent(reward, std::move(matchId), [&](GrantResult r) { result = r; }));
        return result;
    }
    RewardValData Reward(GameMode mode, int match) {
        RewardValData out;
        Utils::EventAsync(RewardDataEvent(mode, match, [&](const RewardValData& r, GameMode) { out = r; }));
        return out;
    }

    engine::ManualClock clock{1700000000000, false};
    std::optional<engine::Application> app;
    std::filesystem::path dir;
    std::unique_ptr<Launch> game;
};

TEST_F(EconomyTest, BalancesAreGrantedSpentAndKeptAcrossARestartWithOneAnswerEach) {
    Start();
    EXPECT_EQ(Coins(), 10500.0f) << "the ledger's and the profile's first-run grants, in one balance";
    EXPECT_EQ(Diamonds(), 1000);
    EXPECT_EQ(Stat(UserStats::Coins), 10500) << "the profile's coins are the ledger's balance";

    // A screen that brings its own currency controller changes nothing about who answers.
    ControlLayer::CurrencyController sceneCurrency;
    sceneCurrency.Initialize();
    FetchCurrentIngameCurrency asked;
    EventManager::Instance().TriggerEvent(asked);
    EXPECT_EQ(asked.AnswerCount(), 1);

    EXPECT_EQ(Spend(800), true);
    Utils::EventAsync(GrantIngameCurrency(0.5f));
    Utils::EventAsync(GrantIngameCurrency(0.5f));
    EXPECT_EQ(Coins(), 9701.0f);

    engine::CapturingLogSink log;
    EXPECT_EQ(Spend(9702), false) << "an overspend is refused and the caller told";
    EXPECT_EQ(Grant(-5), GrantResult::NotPaid);
    EXPECT_EQ(Grant(CurrencyLedger::MaxCoins), GrantResult::NotPaid)
        << "beyond what the balance keeps exactly";
    EXPECT_EQ(Spend(-50), false) << "a negative spend is no grant";
    std::optional<bool> diamondsSpent;
    Utils::EventAsync(Reduce_Daimond(1001, [&](bool ok) { diamondsSpent = ok; }));
    EXPECT_EQ(diamondsSpent, false);
    EXPECT_EQ(Coins(), 9701.0f);
    EXPECT_EQ(Diamonds(), 1000);
    EXPECT_EQ(Spend(9701), true);
    EXPECT_EQ(Coins(), 0.0f);
    Utils::EventAsync(GrantIngameCurrency(1234));
    Utils::EventAsync(GrantRewardPoints(250));
    sceneCurrency.Release();

    Restart();
    EXPECT_EQ(Coins(), 1234.0f) << "no second first-run grant";
    EXPECT_EQ(Diamonds(), 1000);
    EXPECT_EQ(SaveManager::GetFloat("currentRewardPoints", 0), 250.0f);
    EXPECT_EQ(EventManager::Instance().Ask(GetMilestone{}), 2.0f);
}

TEST_F(EconomyTest, EnergyRegeneratesOverHoursAndAFullStockSpendIsStoredAtOnce) {
    Start();
    EXPECT_EQ(Energy(), 5) << "a fresh profile has no stamp: the first check fills it";
    // Spending from full starts the period now, and the stamp is stored at once.
    Utils::EventAsync(UpdateEnergyEvent(-4));
    EXPECT_EQ(Energy(), 1);
    const std::string stamp = SaveManager::GetString(GameLogic::EnergyManager::TimeStampKey, "");
    EXPECT_EQ(stamp, engine::format::IsoDateTime(clock.UtcMilliseconds() / 1000 * 1000));

    Wait(95 * kMinute);
    Restart();
    EXPECT_EQ(Energy(), 4) << "95 minutes are 3 units of 30";
    Wait(29 * kMinute);
    Tick(2);
    EXPECT_EQ(Energy(), 4);
    Wait(2 * kMinute);
    Tick(2);
    EXPECT_EQ(Energy(), 5);

    // A spend at full stock and a restart straight after: no free refill.
    std::optional<bool> consumed;
    Utils::EventAsync(CheckEnergyBeforeDelegateInvokeEvent(2, [&](bool ok) { consumed = ok; }));
    EXPECT_EQ(consumed, true);
    Wait(10 * kMinute);
    Restart();
    Tick(2);
    EXPECT_EQ(Energy(), 3);
    double minutesLeft = 0;
    Utils::EventAsync(Energy::GetTimeToRegen([&](float, double m) { minutesLeft = m; }));
    EXPECT_NEAR(minutesLeft, 20.0, 0.05);

    consumed.reset();
    Utils::EventAsync(CheckEnergyBeforeDelegateInvokeEvent(4, [&](bool ok) { consumed = ok; }));
    EXPECT_EQ(consumed, false);
    EXPECT_EQ(Energy(), 3);
    Wait(12 * 60 * kMinute);
    Tick(1);
    EXPECT_EQ(Energy(), 5) << "a long absence fills up to the limit only";
}

// The profile's save decides a spend: when it fails the answer is "not spent" and the stock the
// manager spends from stays what the profile holds.
TEST_F(EconomyTest, AnEnergySpendWhoseSaveFailsIsNotSpent) {
    Start();
    ASSERT_EQ(Energy(), 5);
    engine::CapturingLogSink log;
    FailWritesOf({"USERDATA"});
    std::optional<bool> consumed;
    Utils::EventAsync(CheckEnergyBeforeDelegateInvokeEvent(2, [&](bool ok) { consumed = ok; }));
    EXPECT_EQ(consumed, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the energy was not spent"));
    WritesWork();
    EXPECT_EQ(Energy(), 5);
    consumed.reset();
    Utils::EventAsync(CheckEnergyBeforeDelegateInvokeEvent(5, [&](bool ok) { consumed = ok; }));
    EXPECT_EQ(consumed, true) << "the whole stock is still there to spend";
    EXPECT_EQ(Energy(), 0);
    Restart();
    EXPECT_EQ(Energy(), 0);
}

// Unlocks, store players and equipment are kept only once saved: a failed write leaves them as
// they were, in the game and after a restart.
TEST_F(EconomyTest, AnUnlockOrEquipmentWhoseSaveFailsIsNotKept) {
    auto items = [] {
        std::vector<int> out;
        Utils::EventAsync(GetUserUnlockedItemEvent([&](const std::vector<int>& ids) { out = ids; }));
        return out;
    };
    auto players = [] {
        std::vector<int> out;
        Utils::EventAsync(GetUnlockedStorePlayerEvent([&](const std::vector<int>& ids) { out = ids; }));
        return out;
    };
    auto bat = [] {
        int out = -1;
        Utils::EventAsync(GetUserEquippedBatEvent([&](int id) { out = id; }));
        return out;
    };
    Start();
    engine::CapturingLogSink log;
    FailWritesOf({"unlockedItems", "unlockedStorePlayer", "equippedBat"});
    Utils::EventAsync(SetUserUnlockedItemEvent(101));
    Utils::EventAsync(SetUnlockedStorePlayerEvent(400));
    Utils::EventAsync(SetUserEquippedBatEvent(101, false));
    EXPECT_EQ(items(), std::vector<int>{});
    EXPECT_EQ(players(), std::vector<int>{});
    EXPECT_EQ(bat(), 100);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "were not saved"));
    WritesWork();
    Utils::EventAsync(SetUserUnlockedItemEvent(102));
    Utils::EventAsync(SetUnlockedStorePlayerEvent(401));
    Utils::EventAsync(SetUserEquippedBatEvent(102, false));
    Restart();
    EXPECT_EQ(items(), std::vector<int>{102});
    EXPECT_EQ(players(), std::vector<int>{401});
    EXPECT_EQ(bat(), 102);
}

// A purchase spends its price and unlocks its item in one write: whichever write fails, neither
// the coins nor the item are kept, and a purchase is made once.
TEST_F(EconomyTest, APurchaseKeepsTheSpendAndTheUnlockTogether) {
    using Kind = PurchaseItemEvent::Kind;
    struct Case {
        Kind kind;
        const char* listKey;
        std::vector<std::string> failing;
        bool bought;
    };
    const Case cases[] = {
        {Kind::Item, "unlockedItems", {}, true},
        {Kind::Item, "unlockedItems", {"currentCurrency"}, false},
        {Kind::Item, "unlockedItems", {"unlockedItems"}, false},
        {Kind::StorePlayer, "unlockedStorePlayer", {}, true},
        {Kind::StorePlayer, "unlockedStorePlayer", {"currentCurrency"}, false},
        {Kind::StorePlayer, "unlockedStorePlayer", {"unlockedStorePlayer"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.listKey) + " failing " + std::to_string(c.failing.size()));
        Start();
        SaveManager::DeleteKey(c.listKey);
        Restart();
        const float before = Coins();
        FailWritesOf(c.failing);
        std::optional<bool> bought;
        Utils::EventAsync(PurchaseItemEvent(c.kind, 105, 700, [&](bool ok) { bought = ok; }));
        WritesWork();
        EXPECT_EQ(bought, c.bought);
        EXPECT_EQ(Coins(), before - (c.bought ? 700.0f : 0.0f));
        bought.reset();
        Utils::EventAsync(PurchaseItemEvent(c.kind, 105, 700, [&](bool ok) { bought = ok; }));
        EXPECT_EQ(bought, !c.bought) << "bought once";
        Restart();
        EXPECT_EQ(Coins(), before - 700.0f);
        EXPECT_EQ(SaveManager::GetString(c.listKey, ""), "105");
        Stop();
        SaveManager::SetFloat("currentCurrency", 10500);
    }
    Start();
    // Refusals the buyer caused (too few coins, an item held already) are news to him, not faults.
    for (const auto& [item, price] : {std::pair{106, 20000.0f}, std::pair{105, 10.0f}}) {
        SCOPED_TRACE(item);
        engine::CapturingLogSink log;
        std::optional<bool> bought;
        Utils::EventAsync(PurchaseItemEvent(Kind::Item, item, price, [&](bool ok) { bought = ok; }));
        EXPECT_EQ(bought, false);
        EXPECT_EQ(SaveManager::GetString("unlockedItems", ""), "105");
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "UserProfileManager -- "));
    }
}

// The profile's Coins statistic is the ledger's balance, not a second number beside it.
TEST_F(EconomyTest, TheCoinsStatisticIsTheLedgersBalance) {
    Start();
    EXPECT_EQ(Stat(UserStats::Coins), 10500);
    EXPECT_EQ(Spend(250), true);
    EXPECT_EQ(Stat(UserStats::Coins), 10250);
    engine::CapturingLogSink log;
    Utils::EventAsync(UserProfileEvent(static_cast<int>(UserStats::Coins), 99999, true, 0));
    EXPECT_EQ(Stat(UserStats::Coins), 10250);
    EXPECT_EQ(Coins(), 10250.0f);
    Restart();
    EXPECT_EQ(Stat(UserStats::Coins), 10250);
}

// Energy spent at full stock before the game clock has its time: the period has started, so a
// restart does not refill from the older stamp.
TEST_F(EconomyTest, ASpendAtFullStockBeforeTheClockIsReadyRefillsNothingAfterARestart) {
    Start();
    EXPECT_EQ(Energy(), 5);
    Stop();
    Wait(120 * kMinute);
    game = std::make_unique<Launch>(5, [] { return std::optional<std::int64_t>(); });
    EXPECT_EQ(Energy(), 5);
    Utils::EventAsync(UpdateEnergyEvent(-1));
    EXPECT_EQ(Energy(), 4);
    Restart();
    Tick(2);
    EXPECT_EQ(Energy(), 4) << "no free refill";
    Wait(31 * kMinute);
    Tick(2);
    EXPECT_EQ(Energy(), 5) << "the period ran from the clock's first time";
}

// A one-match unlock is locked again, and its key deleted, in one write: when the write fails
// the key stays, so the next time locks the items.
TEST_F(EconomyTest, AOneMatchUnlockIsForgottenOnlyOnceItsItemsAreStoredLocked) {
    Start();
    using Data::StadiumInfo::GetAllStadiumSlotsEvent;
    auto locked = [] {
        bool out = false;
        Utils::EventAsync(GetAllStadiumSlotsEvent([&](const std::vector<CustomizableStadiumSlot>& slots) {
            for (const auto& slot : slots) {
                if (slot.slotID == "slot_1") {
                    out = slot.isLocked;
                }
            }
        }));
        return out;
    };
    ASSERT_FALSE(locked());
    SaveManager::SetString("LockUnlockStadiumName", R"({"slotNmaes":["slot_1"]})");
    engine::CapturingLogSink log;
    FailWritesOf({"StadiumSlotData1"});
    KVX20::RelockOneMatchUnlocks();
    EXPECT_TRUE(SaveManager::HasKey("LockUnlockStadiumName"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LockUnlockStadiumName was not applied"));
    WritesWork();
    Restart();
    EXPECT_FALSE(locked()) << "the failed write stored nothing";
    KVX20::RelockOneMatchUnlocks();
    EXPECT_FALSE(SaveManager::HasKey("LockUnlockStadiumName"));
    Restart();
    EXPECT_TRUE(locked());
}

// A lock record that cannot be applied relocks nothing, so it is kept (and logged) for a later
// time rather than forgotten with its items still unlocked.
TEST_F(EconomyTest, ALockRecordThatRelocksNothingIsKept) {
    Start();
    SaveManager::SetString("characterMenuData", R"({"menuItems":[]})");
    const std::pair<const char*, const char*> records[] = {
        {"LockUnlockStadiumName", "not a record"},
        {"LockUnlockTauntName", R"({"TauntName":7})"},
        {"LockUnLOckPlayer", "[1,2"},
    };
    for (const auto& [key, text] : records) {
        SCOPED_TRACE(key);
        SaveManager::SetString(key, text);
        engine::CapturingLogSink log;
        KVX20::RelockOneMatchUnlocks();
        EXPECT_EQ(SaveManager::GetString(key, ""), text);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is kept"));
        SaveManager::DeleteKey(key);
    }
}

// Stored balances are taken at load only when they are balances: a negative or non-finite one
// counts as 0, with an error line.
TEST_F(EconomyTest, StoredBalancesThatAreNoBalancesCountAsNothing) {
    Start();
    const float inf = std::numeric_limits<float>::infinity();
    for (const float coins : {-250.0f, inf, -inf, CurrencyLedger::MaxCoins + 2, 1e30f}) {
        SCOPED_TRACE(coins);
        Stop();
        SaveManager::SetFloat("currentCurrency", coins);
        SaveManager::SetInt("currentDiamond", -7);
        SaveManager::SetFloat("currentRewardPoints", coins > 0 ? coins : -1);
        engine::CapturingLogSink log;
        Start();
        EXPECT_EQ(Coins(), 0.0f);
        EXPECT_EQ(Diamonds(), 0);
        EXPECT_EQ(EventManager::Instance().Ask(FetchCurrentRewardPoints{}).value_or(-1), 0.0f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused the stored currentCurrency"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused the stored currentDiamond"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused the stored currentRewardPoints"));
        EXPECT_EQ(Spend(1), false);
        EXPECT_EQ(Grant(30), GrantResult::Granted);
        EXPECT_EQ(Coins(), 30.0f);
    }
}

// A balance row of another type (a damaged or foreign store) is refused, and kept as it was: no
// grant, spend or first-run grant writes over it, this start or the next.
TEST_F(EconomyTest, ABalanceRowThatIsNoBalanceIsRefusedAndNeverWrittenOver) {
    struct Case {
        const char* key;
        std::function<void()> write;
        std::function<bool()> unchanged;
    };
    const Case cases[] = {
        {"currentCurrency", [] { SaveManager::SetInt("currentCurrency", 11040); },
         [] { return SaveManager::GetInt("currentCurrency", 0) == 11040; }},
        {"currentCurrency", [] { SaveManager::SetString("currentCurrency", "11040"); },
         [] { return SaveManager::GetString("currentCurrency", "") == "11040"; }},
        {"currentDiamond", [] { SaveManager::SetFloat("currentDiamond", 70.5f); },
         [] { return SaveManager::GetFloat("currentDiamond", 0) == 70.5f; }},
        {"currentRewardPoints", [] { SaveManager::SetString("currentRewardPoints", "x"); },
         [] { return SaveManager::GetString("currentRewardPoints", "") == "x"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        for (const bool firstRun : {true, false}) {
            SCOPED_TRACE(firstRun);
            Stop();
            if (!firstRun) {
                SaveManager::SetBool(CurrencyLedger::FirstTimeKey, true);
            }
            c.write();
            engine::CapturingLogSink log;
            Start();
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("refused the stored ") + c.key +
                                                                  ": the row is not a balance"));
            const std::string_view key = c.key;
            if (key == "currentCurrency") {
                EXPECT_EQ(Coins(), 0.0f);
                EXPECT_EQ(Grant(278), GrantResult::NotPaid);
                EXPECT_EQ(Grant(50, "coins:m1"), GrantResult::NotPaid);
                EXPECT_EQ(Spend(0), false);
            } else if (key == "currentDiamond") {
                Utils::EventAsync(GrantRewardDiamond(5));
                EXPECT_EQ(Diamonds(), 0);
            } else {
                Utils::EventAsync(GrantRewardPoints(5));
                EXPECT_EQ(EventManager::Instance().Ask(FetchCurrentRewardPoints{}).value_or(-1), 0.0f);
            }
            EXPECT_TRUE(c.unchanged());
            Restart();
            EXPECT_TRUE(c.unchanged()) << "kept for a person to mend";
            Stop();
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            engine::Prefs::ConfigureDefault(dir);
        }
    }
}

TEST_F(EconomyTest, AnUnreadableStampStartsANewPeriodInsteadOfRefilling) {
    for (const char* bad : {"12/03/2024 10:15:00 PM", "1999-12-31T23:59:59Z", "garbage"}) {
        SaveManager::SetString("USERDATA", "Energy:1");
        SaveManager::SetString(GameLogic::EnergyManager::TimeStampKey, bad);
        engine::CapturingLogSink log;
        Start();
        Tick(2);
        EXPECT_EQ(Energy(), 1) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unreadable EnergyTimeStamp")) << bad;
        EXPECT_EQ(SaveManager::GetString(GameLogic::EnergyManager::TimeStampKey, ""),
                  engine::format::IsoDateTime(clock.UtcMilliseconds() / 1000 * 1000));
        Wait(31 * kMinute);
        Tick(1);
        EXPECT_EQ(Energy(), 2) << bad;
        game.reset();
    }
}

TEST_F(EconomyTest, RewardsPerModeFromTheAuthoredTableReachTheProfileAndSurviveARestart) {
    Start();
    struct Case {
        GameMode mode;
        int match;
        std::optional<int> coins;
        std::optional<int> energy;
    };
    const Case cases[] = {
        {GameMode::QuickPlay, 0, 150, std::nullopt},
        {GameMode::LiveChallenges, 3, 200, std::nullopt},
        {GameMode::CareerMode, 9, 100, 0},
        {GameMode::CareerMode, 10, 150, 2},
        {GameMode::CareerMode, 21, 200, 2},
        {GameMode::CareerMode, 25, 200, 0},
        {GameMode::CareerMode, 32, 250, 2},
        {GameMode::RealTimeMultiplayer, 0, 150, std::nullopt},
        {GameMode::Exibition, 0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const RewardValData r = Reward(c.mode, c.match);
        auto get = [&](RewardType t) -> std::optional<int> {
            auto it = r.rewardValData.find(t);
            return it == r.rewardValData.end() ? std::nullopt : std::optional<int>(it->second);
        };
        EXPECT_EQ(get(RewardType::SoftCurrency), c.coins) << static_cast<int>(c.mode) << " match " << c.match;
        EXPECT_EQ(get(RewardType::Energy), c.energy) << static_cast<int>(c.mode) << " match " << c.match;
    }
    auto exp = [&](GameMode mode, bool won) {
        int out = -1;
        Utils::EventAsync(GameModeExpEvent(mode, won, [&](int e) { out = e; }));
        return out;
    };
    EXPECT_EQ(exp(GameMode::CareerMode, true), 100);
    EXPECT_EQ(exp(GameMode::CareerMode, false), 50);
    EXPECT_EQ(exp(GameMode::KeeperMode, true), 0);

    Utils::EventAsync(UpdateEnergyEvent(-3));
    EXPECT_EQ(PayMatch(Reward(GameMode::CareerMode, 10), "m1"), GrantResult::Granted);
    EXPECT_EQ(Coins(), 10650.0f) << "match coins go where the store spends from";
    EXPECT_EQ(Energy(), 4);
    Restart();
    EXPECT_EQ(Coins(), 10650.0f);
    EXPECT_EQ(Energy(), 4);
}

// Two payments of one match, one of them after a restart, and a payment that names no match:
// only the first is paid, coins and energy alike.
TEST_F(EconomyTest, AMatchRewardIsPaidOnceAcrossARestart) {
    Start();
    Utils::EventAsync(UpdateEnergyEvent(-3));
    const RewardValData career = Reward(GameMode::CareerMode, 10);
    EXPECT_EQ(PayMatch(career, "m7"), GrantResult::Granted);
    engine::CapturingLogSink log;
    EXPECT_EQ(PayMatch(career, "m7"), GrantResult::AlreadyPaid);
    Restart();
    EXPECT_EQ(PayMatch(career, "m7"), GrantResult::AlreadyPaid);
    EXPECT_EQ(PayMatch(career, ""), GrantResult::NotPaid);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused a match reward that names no match"));
    EXPECT_EQ(Coins(), 10650.0f);
    EXPECT_EQ(Energy(), 4);
    EXPECT_EQ(PayMatch(career, "m8"), GrantResult::Granted) << "the next match is paid in its turn";
    EXPECT_EQ(Coins(), 10800.0f);
}

// The first-run grants and their "done" flags: a write that fails in between (a crash there)
// loses nothing and pays nothing twice.
TEST_F(EconomyTest, AFirstRunCutShortByAFailedWriteGrantsItsCoinsOnceAtTheNextStart) {
    for (const char* failing :
         {"currentCurrency", "FirstTimePlayOver", "PaidRewards", "playedForFirstTime"}) {
        SCOPED_TRACE(failing);
        engine::CapturingLogSink log;
        FailWritesOf({failing});
        Start();
        const std::string_view key = failing;
        if (key == "currentCurrency" || key == "FirstTimePlayOver") {  // the ledger's own grant
            const auto tries = std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
                return line.message.find("first-run coins and diamonds were not stored") != std::string::npos;
            });
            EXPECT_EQ(tries, 1) << "the grant is tried once a launch";
        }
        Stop();
        Start();
        EXPECT_EQ(Coins(), 10500.0f);
        EXPECT_EQ(Diamonds(), 1000);
        Restart();
        EXPECT_EQ(Coins(), 10500.0f);
        Stop();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
    }
}

// A write that does not reach the store is reported to the caller, and the balance, the counts
// and the stored state stay as they were.
TEST_F(EconomyTest, AFailedWriteIsReportedAndLeavesTheBalanceAsItWas) {
    Start();
    engine::CapturingLogSink log;
    FailWritesOf({"currentCurrency"});
    EXPECT_EQ(Spend(100), false);
    EXPECT_EQ(Grant(100), GrantResult::NotPaid);
    EXPECT_EQ(Grant(100, "coins:m1"), GrantResult::NotPaid);
    EXPECT_EQ(Coins(), 10500.0f);
    MatchStats won;
    won.fours = 2;
    won.winOrTie = true;
    won.matchId = "m1";
    SaveRecord("coinRewardStats", won);
    GameLogic::CoinRewards screen;
    ASSERT_TRUE(screen.Open());
    EXPECT_FALSE(screen.Collect());
    EXPECT_FALSE(screen.alreadyPaid);
    FailWritesOf({"USERDATA"});
    Utils::EventAsync(UserProfileEvent(static_cast<int>(UserStats::TotalRuns), 40, false, 0));
    EXPECT_EQ(Stat(UserStats::TotalRuns), 0) << "a statistic is kept only once it is saved";
    WritesWork();
    EXPECT_TRUE(screen.Collect()) << "paid once the store takes it";
    Restart();
    EXPECT_EQ(Coins(), 10580.0f);
    EXPECT_EQ(Stat(UserStats::TotalRuns), 0);
}

TEST_F(EconomyTest, AMatchsCoinRewardIsCountedAndPaidOnceHoweverOftenTheScreenOpens) {
    Start();
    MatchStats won;
    won.fours = 2;
    won.sixes = 1;
    won.dotBalls = 3;
    won.wicketsTaken = 1;
    won.winOrTie = true;
    won.matchId = "m1";
    SaveRecord("coinRewardStats", won);

    GameLogic::CoinRewards screen;
    ASSERT_TRUE(screen.Open());
    EXPECT_EQ(screen.totalCoins, 16 + 8 + 24 + 8 + 64);
    EXPECT_TRUE(screen.Collect());
    EXPECT_FALSE(screen.Collect());
    EXPECT_TRUE(screen.Open());
    EXPECT_FALSE(screen.Collect()) << "re-opening pays nothing";
    EXPECT_EQ(Coins(), 10620.0f);
    Restart();
    GameLogic::CoinRewards again;
    EXPECT_TRUE(again.Open());
    EXPECT_TRUE(again.alreadyPaid);
    EXPECT_FALSE(again.Collect());
    EXPECT_EQ(Coins(), 10620.0f);
    // The same match's record without its paid mark is still refused by its id.
    MatchStats unmarked = won;
    unmarked.statsCounted = true;
    SaveRecord("coinRewardStats", unmarked);
    ASSERT_TRUE(again.Open());
    EXPECT_FALSE(again.Collect());
    EXPECT_EQ(Coins(), 10620.0f);
    EXPECT_EQ(SaveManager::GetInt("TotalMatchesPlayed", 0), 1);
    EXPECT_EQ(SaveManager::GetInt("TotalWins", 0), 1);

    // The next match writes a fresh record: it is counted and paid in its turn.
    MatchStats lost = won;
    lost.winOrTie = false;
    lost.matchId = "m2";
    SaveRecord("coinRewardStats", lost);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.totalCoins, 72);
    EXPECT_TRUE(again.Collect());
    EXPECT_EQ(Coins(), 10692.0f);
    EXPECT_EQ(SaveManager::GetInt("TotalMatchesPlayed", 0), 2);
    EXPECT_EQ(SaveManager::GetInt("TotalWins", 0), 1);

    // A corrupt record pays nothing and is reported.
    SaveManager::SetString("coinRewardStats", R"({"fours":"many"})");
    engine::CapturingLogSink log;
    EXPECT_FALSE(again.Open());
    EXPECT_FALSE(again.Collect());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "coinRewardStats is corrupt"));
}

// What the next start offers: a match's coins not yet collected, and nothing else.
TEST_F(EconomyTest, OnlyAMatchsUncollectedCoinsAreOfferedAgain) {
    Start();
    EXPECT_FALSE(GameLogic::CoinRewards::Unclaimed()) << "no match played";
    MatchStats played;
    played.fours = 1;
    played.matchId = "m1";
    SaveRecord("coinRewardStats", played);
    EXPECT_TRUE(GameLogic::CoinRewards::Unclaimed());
    Restart();
    EXPECT_TRUE(GameLogic::CoinRewards::Unclaimed()) << "a stop loses nothing";
    GameLogic::CoinRewards screen;
    ASSERT_TRUE(screen.Open());
    ASSERT_TRUE(screen.Collect());
    EXPECT_FALSE(GameLogic::CoinRewards::Unclaimed());
    // Paid, but stopped before the record took its mark: the ledger's mark decides.
    SaveRecord("coinRewardStats", played);
    Restart();
    EXPECT_FALSE(GameLogic::CoinRewards::Unclaimed());
    MatchStats unnamed = played;
    unnamed.matchId.clear();
    SaveRecord("coinRewardStats", unnamed);
    EXPECT_FALSE(GameLogic::CoinRewards::Unclaimed());
    SaveManager::SetString("coinRewardStats", "{");
    EXPECT_FALSE(GameLogic::CoinRewards::Unclaimed());
}

TEST_F(EconomyTest, ProfileTextsAreReadByACheckedParserAndKeptWhenDamaged) {
    SaveManager::SetString("USERDATA", "Coins:900,Energy:7,Bogus:3,TotalRuns:12x,:5,HighestScore:88");
    SaveManager::SetString("USERDATAMODESPECIFIC", "TestMatch:4,2|Nowhere:1,1|QuickPlay:1,2,3");
    SaveManager::SetString("unlockedItems", "5,abc,5,0,-2,7");
    SaveManager::SetString("playedForFirstTime", "No");
    engine::CapturingLogSink log;
    Start();
    EXPECT_EQ(Stat(UserStats::Coins), 10000) << "the ledger's balance, not the stored piece";
    EXPECT_EQ(Stat(UserStats::HighestScore), 88);
    EXPECT_EQ(Stat(UserStats::TotalRuns), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "failed to load player profile data for Key: Bogus"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "failed to load player profile data for Key: TotalRuns"));
    EXPECT_EQ(SaveManager::GetString("USERDATA_UNREADABLE", ""),
              "Coins:900,Energy:7,Bogus:3,TotalRuns:12x,:5,HighestScore:88");
    std::vector<int> modes;
    Utils::EventAsync(GetUserStatsGameModeEvent(0, {5, 2}, [&](const std::vector<int>& v) { modes = v; }));
    EXPECT_EQ(modes, (std::vector<int>{4, 1}));
    std::vector<int> unlocked;
    Utils::EventAsync(GetUserUnlockedItemEvent([&](const std::vector<int>& ids) { unlocked = ids; }));
    EXPECT_EQ(unlocked, (std::vector<int>{5, 7}));

    Utils::EventAsync(UserProfileGameModeEvent(1, 1, 5, false));
    EXPECT_NE(SaveManager::GetString("USERDATAMODESPECIFIC", "").find("|TestMatch:4,3|"), std::string::npos)
        << "a per-mode counter is saved when it changes";
    Utils::EventAsync(UserProfileEvent(static_cast<int>(UserStats::TotalRuns), 100, false, 0));
    EXPECT_NE(SaveManager::GetString("USERDATA", "").find("TotalRuns:100,"), std::string::npos);

    // One-match equipment is held, not stored, and goes at the next scene load once armed.
    Utils::EventAsync(SetUserEquippedBatEvent(103, true));
    int bat = 0;
    Utils::EventAsync(GetUserEquippedBatEvent([&](int id) { bat = id; }));
    EXPECT_EQ(bat, 103);
    EXPECT_EQ(SaveManager::GetInt("equippedBat", 0), 100);
    Utils::EventAsync(ResetEquippedItemOnNextLevelLoadEvent(true));
    Utils::EventAsync(LoadSceneEvent("Game", true));
    Utils::EventAsync(GetUserEquippedBatEvent([&](int id) { bat = id; }));
    EXPECT_EQ(bat, 100);
}

TEST(StoreCombo, DecodesComboTextsAndRefusesBadOnes) {
    GameCombo combo;
    std::string error;
    ASSERT_TRUE(ReadComboText("StoreBat=1_2,StoreCoin=500", combo, error));
    EXPECT_EQ(combo.combos.at(StoreCategoryType::StoreBat), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(combo.combos.at(StoreCategoryType::StoreCoin), (std::vector<std::string>{"500"}));
    combo.Name = "Kit";
    EXPECT_EQ(combo.ToString(), "Kit{StoreBat=[1,2],StoreCoin=[500]}");
    for (const char* bad :
         {"StoreBat", "StoreBat=1,StoreBat=2", "StoreChallenge=1", "StoreBat=1__2", "StoreBat="}) {
        GameCombo c;
        EXPECT_FALSE(ReadComboText(bad, c, error)) << bad;
    }
    EXPECT_EQ(GetStoreCategoryTypeFromString("StoreChallenge"), StoreCategoryType::None);
    EXPECT_EQ(GetStoreCategoryTypeFromString("StoreCombo"), StoreCategoryType::StoreCombo);
}

TEST_F(EconomyTest, TheAuthoredCatalogueGroupsItsKindsAndDecodesItsCombos) {
    engine::CapturingLogSink log;
    Start();
    const GameLogic::StoreManager* store = game->store.Manager();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->IsInitialized());
    std::map<std::string, std::vector<StoreCategoryType>> byName;
    for (const auto& [category, kinds] : store->GetStoreCategoryWithSubCategory()) {
        byName[category->Category] = kinds;
    }
    using T = StoreCategoryType;
    EXPECT_EQ(byName["Equipment"], (std::vector<T>{T::StoreBat, T::StoreBall}));
    EXPECT_EQ(byName["Game Modes"],
              (std::vector<T>{T::StoreTournament, T::StoreOver, T::StoreGameMode, T::StoreChallenge}));
    EXPECT_EQ(byName["Offers"], (std::vector<T>{T::StoreRevive, T::StoreCombo}));
    ASSERT_EQ(store->GetGameCombo().size(), 3u);
    EXPECT_TRUE(
        log.Contains("ReadStoreCombo -- Starter Kit{StoreBat=[101],StoreCoin=[1000],StoreBall=[300]}"))
        << "map order follows the category numbers";
    EXPECT_EQ(store->GetStoreBatInformation(100)->Price, 0) << "the default bat is free";
    EXPECT_EQ(store->GetStoreBallinformation(0)->Price, 0) << "the default ball is free";
    EXPECT_EQ(store->GetStoreBatInformation(999), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The store's picture requests answer the picture the catalogue names, or nothing with a log
// line; every picture the catalogue names exists.
TEST_F(EconomyTest, PictureRequestsAnswerThePictureEveryItemNames) {
    Start();
    const StoreData* catalogue = nullptr;
    Utils::EventAsync(Data::StoreInfo::GetCompleteStoreData([&](const StoreData* d) { catalogue = d; }));
    ASSERT_NE(catalogue, nullptr);
    std::vector<std::string> urls;
    auto collect = [&urls](const auto& items) {
        for (const auto& item : items) {
            urls.push_back(item.ImageURL);
        }
    };
    collect(catalogue->StorePlayers);
    collect(catalogue->StoreBats);
    collect(catalogue->StoreBalls);
    collect(catalogue->StoreThemes);
    collect(catalogue->StoreEnergyPacks);
    collect(catalogue->StoreCoins);
    collect(catalogue->StoreChat);
    collect(catalogue->StoreStadiums);
    collect(catalogue->StoreTournaments);
    collect(catalogue->StoreRevives);
    collect(catalogue->StoreOvers);
    collect(catalogue->StoreGameModes);
    collect(catalogue->StoreCombos);
    collect(catalogue->StoreChallenges);
    ASSERT_GT(urls.size(), 50u);
    for (const std::string& url : urls) {
        int width = 0;
        Utils::EventAsync(Data::StoreInfo::GetItemImage(
            url, [&](const engine::image::Texture2D* t) { width = t != nullptr ? t->width() : -1; }));
        EXPECT_GT(width, 0) << url;
    }
    int width = 0;
    Utils::EventAsync(Store::GetStoreImage(
        [&](const engine::image::Texture2D* t) { width = t != nullptr ? t->width() : -1; }, "StoreBat_101"));
    EXPECT_EQ(width, 64) << "the store's preloaded bat picture";

    engine::CapturingLogSink log;
    bool answered = false;
    Utils::EventAsync(
        Data::StoreInfo::GetItemImage("StoreData/Items/Nothing", [&](const engine::image::Texture2D* t) {
            answered = true;
            EXPECT_EQ(t, nullptr);
        }));
    EXPECT_TRUE(answered);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no picture StoreData/Items/Nothing"));
}

TEST_F(EconomyTest, OneMatchPlayersAreComparedByWholeIdsAndHandedBack) {
    Start();
    using ControlLayer::StoreController;
    SaveManager::SetString(StoreController::PLAYERUNLOCK_ON_VIDEO, "112");
    Utils::EventAsync(Store::UnlockPlayerForOneMatch("12", "193"));
    EXPECT_EQ(SaveManager::GetString(StoreController::PLAYERUNLOCK_ON_VIDEO, ""), "112-12");
    Utils::EventAsync(Store::UnlockPlayerForOneMatch("12", "193"));
    Utils::EventAsync(Store::UnlockPlayerForOneMatch("5-6", "193"));
    EXPECT_EQ(SaveManager::GetString(StoreController::PLAYERUNLOCK_ON_VIDEO, ""), "112-12");

    Utils::EventAsync(Store::SaveOriginalCustomPlayerList());
    const std::string base = SaveManager::GetString(StoreController::ORIGINAL_CUSTOM_TEAM, "");
    ASSERT_EQ(base.substr(0, 8), "193-194-");
    std::string lent = base;
    lent.replace(0, 3, "12");
    SaveManager::SetString("teamSquadCust12", lent);
    Utils::EventAsync(Data::TeamInfo::RefreshTeamPlayerIDs(12));
    Utils::EventAsync(Store::RefreshUnlockedPlayersForOneMatch());
    EXPECT_EQ(SaveManager::GetString("teamSquadCust12", ""), base);
    EXPECT_EQ(SaveManager::GetString(StoreController::PLAYERUNLOCK_ON_VIDEO, "x"), "");
}

// The one-match list is what is still to hand back: while the squad is not restored (its write
// failed) the list stays, and the next refresh hands the players back.
TEST_F(EconomyTest, OneMatchPlayersStayListedUntilTheSquadIsRestored) {
    Start();
    using ControlLayer::StoreController;
    Utils::EventAsync(Store::SaveOriginalCustomPlayerList());
    const std::string base = SaveManager::GetString(StoreController::ORIGINAL_CUSTOM_TEAM, "");
    ASSERT_EQ(base.substr(0, 4), "193-");
    Utils::EventAsync(Store::UnlockPlayerForOneMatch("12", "193"));
    std::string lent = base;
    lent.replace(0, 3, "12");
    SaveManager::SetString("teamSquadCust12", lent);
    Utils::EventAsync(Data::TeamInfo::RefreshTeamPlayerIDs(12));
    engine::CapturingLogSink log;
    FailWritesOf({"teamSquadCust12"});
    Utils::EventAsync(Store::RefreshUnlockedPlayersForOneMatch());
    WritesWork();
    EXPECT_EQ(SaveManager::GetString("teamSquadCust12", ""), lent);
    EXPECT_EQ(SaveManager::GetString(StoreController::PLAYERUNLOCK_ON_VIDEO, ""), "12");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the squad was not restored"));
    Restart();
    Utils::EventAsync(Store::RefreshUnlockedPlayersForOneMatch());
    EXPECT_EQ(SaveManager::GetString("teamSquadCust12", ""), base);
    EXPECT_EQ(SaveManager::GetString(StoreController::PLAYERUNLOCK_ON_VIDEO, "x"), "");
}

TEST_F(EconomyTest, CustomTeamPoolExistsOnceTheStoreIsBuilt) {
    ControlLayer::CustomTeamController early;
    early.Initialize();
    int answers = 0;
    Utils::EventAsync(Data::CustomTeamEvents::GetAvailableCustomTeamPlayersEvent(
        0, [&](const std::vector<PlayerStat>&, int) { ++answers; }));
    EXPECT_EQ(answers, 0) << "no pool before the store";
    Start();  // the status request is answered false; the store's own announcement makes the pool
    EventManager::Instance().Update();
    EXPECT_NE(early.Manager(), nullptr);
    Utils::EventAsync(Data::CustomTeamEvents::GetAvailableCustomTeamPlayersEvent(
        0, [&](const std::vector<PlayerStat>& pool, int) {
            ++answers;
            EXPECT_TRUE(pool.empty()) << "nobody answers the custom team's index by name";
        }));
    EXPECT_EQ(answers, 1);
}

}  // namespace
