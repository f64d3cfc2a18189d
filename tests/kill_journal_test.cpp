// The real game killed with SIGKILL at seeded points of its log, across a purchase at start-up and
// across a match's end, and started again on the same store each time. After every run the store
// is checked against the test's journal of what was bought: the coins, the unlocks and the energy
// are never lost and never doubled, and the match record always carries the stored serial. A
// quick play killed between its end and its game over's claim is paid that claim, once, at the
// next start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/economy/currency_ledger.h"
#include "data/profile/coin_rewards.h"
#include "data/profile/user_profile.h"
#include "engine/format/format.h"
#include "engine/json/json.h"
#include "engine/prefs/prefs.h"

namespace {

namespace fs = std::filesystem;

struct Item {
    int id;
    bool player;
    int price;  // the catalogue's
};
// Bought in turn, one a run; all of them together cost less than the first-run coins.
const Item kItems[] = {{101, false, 2500}, {300, false, 1500}, {400, true, 3000}, {201, false, 1000},
                       {104, false, 150},  {413, true, 120},   {302, false, 80},  {203, false, 40}};

struct RunResult {
    bool killed = false;
    int exitCode = -1;
    int lines = 0;
    // Log lines at which the purchase, the match's end and the game over's claim were reported.
    int boughtAt = -1;
    int endedAt = -1;
    int claimedAt = -1;
};

// Runs the game with `args` after the common ones; with `killAt`, SIGKILL once that many log
// lines were read.
RunResult RunGame(const fs::path& dir, const std::vector<std::string>& args, std::optional<int> killAt) {
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], 2);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::close(pipeFds[0]);
        std::vector<std::string> all = {
            CRICKET_BINARY, "--content-dir", "content", "--headless", "--autoplay",
            "--log-debug",  "--seed",        "7",       "--overs",    "1",
            "--data-dir",   dir.string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        ::execv(CRICKET_BINARY, argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    RunResult result;
    FILE* log = ::fdopen(pipeFds[0], "r");
    char* line = nullptr;
    size_t size = 0;
    while (::getline(&line, &size, log) > 0) {
        ++result.lines;
        const std::string text(line);
        if (text.find("StoreController: item") != std::string::npos) {
            result.boughtAt = result.lines;
        }
        if (text.find("SESSIONOVER") != std::string::npos) {
            result.endedAt = result.lines;
        }
        if (text.find("Clicked : [Claim]") != std::string::npos) {
            result.claimedAt = result.lines;
        }
        if (killAt && result.lines == *killAt && !result.killed) {
            ::kill(child, SIGKILL);
            result.killed = true;
        }
    }
    std::free(line);
    std::fclose(log);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
        result.killed = false;  // it had finished before the signal landed
    }
    return result;
}

std::set<int> Ids(const std::string& text) {
    std::set<int> ids;
    for (std::string_view piece : engine::format::Split(text, ',')) {
        if (const auto id = engine::format::ParseInt(piece)) {
            ids.insert(*id);
        }
    }
    return ids;
}

int EnergyOf(const std::string& userData) {
    for (std::string_view piece : engine::format::Split(userData, ',')) {
        if (piece.substr(0, 7) == "Energy:") {
            return engine::format::ParseInt(piece.substr(7)).value_or(-1);
        }
    }
    return -1;
}

// What the store holds, as the journal compares it.
struct Stored {
    float coins = 0;
    std::set<int> items;
    std::set<int> players;
    int energy = -1;
    bool firstRunCoins = false;
    bool firstRunProfileCoins = false;
    int serial = 0;
    std::string recordId;
    // The coins the record's match pays when they are collected (the coin rewards' own sum), and
    // the ledger's paid marks.
    float recordCoins = 0;
    // The game over's claim the record's match offers.
    float recordClaim = 0;
    std::string paidRewards;
};

Stored Read(const fs::path& dir) {
    engine::Prefs prefs(dir);
    Stored s;
    s.coins = prefs.GetFloat("currentCurrency", 0);
    s.items = Ids(prefs.GetString("unlockedItems"));
    s.players = Ids(prefs.GetString("unlockedStorePlayer"));
    s.energy = EnergyOf(prefs.GetString("USERDATA"));
    s.firstRunCoins = prefs.HasKey("FirstTimePlayOver");
    s.firstRunProfileCoins = prefs.GetString("PaidRewards").find("firstRun:profile") != std::string::npos;
    s.serial = prefs.GetInt("MatchSerial", 0);
    Cricket::DataLayer::MatchStats record;
    if (engine::json::FromJson(prefs.GetString("coinRewardStats"), record)) {
        s.recordId = record.matchId;
        const int feats = record.runouts + record.fours + record.sixes + record.dotBalls +
                          record.wicketsTaken + record.maidenOvers + record.hattricksTaken;
        const int points =
            record.winOrTie ? GameLogic::CoinRewards::WinPoints : GameLogic::CoinRewards::LossPoints;
        s.recordCoins = static_cast<float>((feats + points) * GameLogic::CoinRewards::Commonreward);
        s.recordClaim = static_cast<float>(record.claimCoins);
    }
    s.paidRewards = prefs.GetString("PaidRewards");
    return s;
}

// The coins of the matches whose coin rewards the ledger has paid: a match whose coins were not
// collected before a stop is offered them at the next start.
float Collected(const std::map<std::string, float>& records, const std::string& paidRewards) {
    float coins = 0;
    for (const auto& [id, total] : records) {
        if (!id.empty() && paidRewards.find("coins:" + id) != std::string::npos) {
            coins += total;
        }
    }
    return coins;
}

TEST(KillJournal, TheCoinsUnlocksAndEnergySurviveSigkillAcrossAPurchaseAndAMatchsEnd) {
    const char* runsText = std::getenv("CRICKET_KILL_RUNS");
    const int kills = runsText ? std::max(std::atoi(runsText), 1) : 18;
    const char* seedText = std::getenv("CRICKET_KILL_SEED");
    std::mt19937 random(seedText ? static_cast<unsigned>(std::atoi(seedText)) : 49u);
    const fs::path dir = fs::path(CRICKET_TEST_OUTPUT_DIR) / ("kill_journal_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    // The first run is whole: it tells where its purchase and its match's end are in the log.
    std::map<int, int> bought;  // the journal: item -> price
    const RunResult first = RunGame(dir, {"--buy", std::to_string(kItems[0].id)}, std::nullopt);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_GT(first.boughtAt, 0);
    ASSERT_GT(first.endedAt, first.boughtAt);
    Stored was = Read(dir);
    ASSERT_EQ(was.items, std::set<int>{kItems[0].id});
    bought[kItems[0].id] = kItems[0].price;
    // The profile's first-run coins are the content's; the rest of the balance is the journal's.
    const float profileGrant = was.coins + static_cast<float>(kItems[0].price) - 10000.0f;
    ASSERT_GT(profileGrant, 0.0f);
    std::map<std::string, float> records;  // every match record seen: id -> its coins
    records[was.recordId] = was.recordCoins;

    int killed = 0;
    for (int run = 1; run <= kills + 1; ++run) {
        const Item& item = kItems[static_cast<size_t>(run) % std::size(kItems)];
        // A third of the kills fall about the purchase, a third about the match's end, a third
        // anywhere; the last run is whole.
        std::optional<int> killAt;
        if (run <= kills) {
            if (run % 3 == 0) {
                killAt = std::uniform_int_distribution<int>(1, first.lines)(random);
            } else {
                const int around = run % 3 == 1 ? first.boughtAt : first.endedAt;
                killAt = std::max(1, around + std::uniform_int_distribution<int>(-6, 6)(random));
            }
        }
        SCOPED_TRACE("run " + std::to_string(run) + " kill at " + std::to_string(killAt.value_or(0)));
        const RunResult r = RunGame(dir, {"--buy", std::to_string(item.id)}, killAt);
        killed += r.killed ? 1 : 0;
        if (!r.killed) {
            EXPECT_EQ(r.exitCode, 0);
        }
        const Stored now = Read(dir);
        records.emplace(now.recordId, now.recordCoins);
        const bool has = item.player ? now.players.count(item.id) != 0 : now.items.count(item.id) != 0;
        if (has) {
            bought.emplace(item.id, item.price);
        }
        if (!r.killed) {
            EXPECT_TRUE(has) << "a whole run buys its item";
        }
        float spent = 0;
        std::set<int> items;
        std::set<int> players;
        for (const auto& [id, price] : bought) {
            spent += static_cast<float>(price);
            const bool player = std::any_of(std::begin(kItems), std::end(kItems),
                                            [id = id](const Item& i) { return i.id == id && i.player; });
            (player ? players : items).insert(id);
        }
        EXPECT_EQ(now.items, items) << "an unlock is never lost";
        EXPECT_EQ(now.players, players);
        EXPECT_TRUE(now.firstRunCoins);
        EXPECT_TRUE(now.firstRunProfileCoins);
        EXPECT_EQ(now.coins, 10000.0f + profileGrant - spent + Collected(records, now.paidRewards))
            << "coins never lost, never spent twice";
        EXPECT_EQ(now.energy, 5) << "autoplay spends no energy: none lost, none made";
        // The match's record and its serial are stored together: the record names the serial.
        EXPECT_GE(now.serial, was.serial);
        EXPECT_LE(now.serial, was.serial + 1);
        if (!r.killed) {
            EXPECT_EQ(now.serial, was.serial + 1) << "a whole run stores its match";
        }
        ASSERT_FALSE(now.recordId.empty());
        EXPECT_EQ(now.recordId.substr(now.recordId.find('-') + 1), std::to_string(now.serial));
        was = now;
    }
    std::printf("kill journal: %d runs, %d killed, %zu items held, %.0f coins\n", kills + 2, killed,
                bought.size(), static_cast<double>(was.coins));
    EXPECT_GT(killed, kills / 2) << "most of the seeded points are reached before the run ends";
    fs::remove_all(dir);
}

// Whether the ledger's list of paid names holds exactly `name`.
bool PaidAs(const std::string& paidRewards, const std::string& name) {
    for (std::string_view piece : engine::format::Split(paidRewards, ',')) {
        if (piece == name) {
            return true;
        }
    }
    return false;
}

// Quick plays killed between the match's end and the press of the game over's CLAIM, each
// followed by a whole run: that run offers the claim with the coin rewards at its start, and
// every match's claim and coin rewards are in the balance exactly once.
TEST(KillJournal, AGameOversClaimStoppedBeforeItIsPaidIsPaidOnceAtTheNextStart) {
    const std::vector<std::string> quick = {"--mode", "quick", "--end-screens", "press"};
    std::mt19937 random(95u);
    const fs::path dir = fs::path(CRICKET_TEST_OUTPUT_DIR) / ("kill_claim_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const RunResult first = RunGame(dir, quick, std::nullopt);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_GT(first.claimedAt, first.endedAt) << "the whole run claims on its game over";
    Stored now = Read(dir);
    ASSERT_EQ(now.recordClaim, 150.0f) << "quick play's claim is stored with its result";
    // The balance before any match: what the first run ended with, less its own match's pay.
    const float start = now.coins - now.recordClaim - now.recordCoins;
    std::map<std::string, float> pays;  // every match seen: id -> its claim and coin rewards
    pays[now.recordId] = now.recordClaim + now.recordCoins;
    // The matches in the order they were played: the ledger keeps the marks of the latest only.
    std::vector<std::string> played = {now.recordId};
    const auto seen = [&](const Stored& s) {
        if (pays.emplace(s.recordId, s.recordClaim + s.recordCoins).second) {
            played.push_back(s.recordId);
            return true;
        }
        return false;
    };
    int killedBeforeTheClaim = 0;
    // CRICKET_KILL_CLAIM_ROUNDS runs a longer loop by hand.
    const char* roundsText = std::getenv("CRICKET_KILL_CLAIM_ROUNDS");
    const int rounds = roundsText ? std::max(std::atoi(roundsText), 1) : 4;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int killAt = std::uniform_int_distribution<int>(first.endedAt + 1, first.claimedAt - 1)(random);
        const RunResult killed = RunGame(dir, quick, killAt);
        now = Read(dir);
        const bool stored = seen(now);
        if (killed.killed && stored && killed.claimedAt < 0) {
            ++killedBeforeTheClaim;
            EXPECT_FALSE(PaidAs(now.paidRewards, "match:" + now.recordId)) << "killed before the claim";
        }
        const std::string owed = now.recordId;
        const RunResult next = RunGame(dir, quick, std::nullopt);
        ASSERT_EQ(next.exitCode, 0);
        now = Read(dir);
        seen(now);
        EXPECT_TRUE(PaidAs(now.paidRewards, "match:" + owed))
            << "the claim left owed was not paid at the next start";
        EXPECT_TRUE(PaidAs(now.paidRewards, "coins:" + owed));
        constexpr std::size_t kMarksKept = Cricket::DataLayer::CurrencyLedger::PaidRewardsKept / 2 - 1;
        for (std::size_t i = played.size() > kMarksKept ? played.size() - kMarksKept : 0; i < played.size();
             ++i) {
            EXPECT_TRUE(PaidAs(now.paidRewards, "match:" + played[i])) << played[i];
        }
        float paid = 0;
        for (const auto& [id, coins] : pays) {
            paid += coins;
        }
        EXPECT_EQ(now.coins, start + paid) << "every claim and coin reward paid once";
    }
    std::printf("%d rounds, %d kills between the end and the claim, %zu matches, %.0f coins paid\n", rounds,
                killedBeforeTheClaim, pays.size(), now.coins - start);
    EXPECT_GT(killedBeforeTheClaim, 0) << "no kill fell between the end and the claim";
    fs::remove_all(dir);
}

}  // namespace
