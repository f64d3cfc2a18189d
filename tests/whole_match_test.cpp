// Whole matches played unattended through the real scenes, match-flow graphs and states: what
// the game prints must be what its scoring recorded, and a seed must replay the same match.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "autoplay/match_report.h"
#include "ball/records/ball_events.h"
#include "ball/records/cricket_utils.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "headless_match.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/team_session_info.h"
#include "match/scoring/test_match_manager.h"
#include "play/ball/ball_flight.h"

namespace {

namespace fs = std::filesystem;

// The sanitizer build runs every case but on fewer seeds: it is ten times slower, and the seeds
// add coverage of the same code.
#ifdef CRICKET_SANITIZED_BUILD
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
using GameEvents::InGameEvents::OnTeamSessionComplete;

// Enough frames for a five-over match played ball by ball, and the overs of a short Test's day.
constexpr int kMatchFrames = 400000;
constexpr int kTestOversADay = 4;

// What the scoring itself holds when a side's innings (or a Test run of it) ends.
struct Record {
    int team = 0;
    int runs = 0;
    int wickets = 0;
    std::map<std::string, int> batsmanRuns;
    // A Test's day of the run, from 0 (-1 in limited overs), and the innings' overs at its end.
    int day = -1;
    float overs = 0;
};

class ScoringWitness {
public:
    void Listen() {
        // Scene changes empty the bus: stay on it every frame.
        listening =
            EventManager::Instance()
                .Subscribe<&ScoringWitness::OnInnings, &ScoringWitness::OnState, &ScoringWitness::OnBall>(
                    this);
    }
    std::vector<Record> records;
    // The release part of every completed ball's record.
    std::vector<BallData::ReleaseBallInfo> releases;
    std::set<GameConsts::InGameStateType> entered;

private:
    void OnBall(GameEvents::Ball::BallCompleted& e) { releases.push_back(e.Balldata().releaseBallInfo); }
    void OnState(GameEvents::InGameStateEvent& e) {
        if (e.operation == GameConsts::StateOperation::Enter) {
            entered.insert(e.stateType);
        }
    }
    void OnInnings(OnTeamSessionComplete& e) {
        if (!e.battingTeam) {
            return;
        }
        const GameLogic::TeamSessionInfo& side = *e.battingTeam;
        Record r;
        r.team = side.teamIndex();
        r.runs = side.totalRunsScored();
        r.wickets = side.totalWicketsFallen();
        r.overs = side.totalOversFaced();
        if (const auto* test = GameLogic::TestMatchManager::Instance()) {
            r.day = static_cast<int>(test->currentDay);
        }
        for (const auto& b : side.allBatsmansInfo()) {
            if (b && b->battingInfo) {
                r.batsmanRuns[b->playerData.PlayerName] = b->battingInfo->runsScored;
            }
        }
        records.push_back(std::move(r));
    }

    EventManager::Subscriptions listening;
};

struct Played {
    bool finished = false;
    std::string printed;
    GameLogic::MatchReport report;
    std::vector<Record> records;
    std::set<GameConsts::InGameStateType> entered;
    std::vector<GameLogic::AutoPlayController::FlownDelivery> deliveries;
    std::vector<BallData::ReleaseBallInfo> releases;
    // Every error-level line the match logged, and every warning.
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

class WholeMatchTest : public ::testing::Test {
public:
    void SetUp() override {
        dataDir = fs::temp_directory_path() / ("cricket-whole-match-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
    }
    void TearDown() override { fs::remove_all(dataDir); }

    Played Play(cricket::Options::Mode mode, std::uint32_t seed, int maxFrames, int overs = 0,
                bool ballByBall = false, bool brisk = false) {
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        Played played;
        EventManager::Instance().Release();
        engine::CapturingLogSink log;
        {
            engine::Application app;
            engine::Application::SetPersistentDataPath(dataDir.string());
            engine::Application::SetContentPath("content");
            engine::Random::InitState(seed);
            engine::Prefs::ConfigureDefault(dataDir);
            GameManager::Instance();
            ScoringWitness witness;
            const int listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart,
                                                                     [&witness] { witness.Listen(); });
            cricket::Options options;
            options.headless = true;
            options.autoplay = true;
            options.mode = mode;
            options.overs = overs;
            options.ballByBall = ballByBall;
            options.brisk = brisk;
            EXPECT_TRUE(cricket::StartGame(options));
            engine::Application::SetTargetFrameRate(frameRate);
            app.Run(maxFrames, false);
            for (const auto& c : GameManager::Instance()->AppControllers()) {
                if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                    played.finished = autoplay->Finished();
                    played.printed = autoplay->PrintedReport();
                    played.report = autoplay->Report();
                    played.deliveries = autoplay->Deliveries();
                }
            }
            played.records = witness.records;
            played.entered = witness.entered;
            played.releases = witness.releases;
            engine::Application::RemoveFrameCallback(listen);
            cricket::StopGame();
        }
        EventManager::Instance().Release();
        for (const engine::LogLine& line : log.Lines()) {
            if (line.level == engine::LogLevel::Error) {
                played.errors.push_back(line.message);
            } else if (line.level == engine::LogLevel::Warning) {
                played.warnings.push_back(line.message);
            }
        }
        return played;
    }

    fs::path dataDir;
    // Frames a second of the unpaced run (0: the engine's 60); the match is the same at any rate.
    int frameRate = 0;
};

// The printed lines of one innings' batting card: name to runs (the fourth number from the right).
std::map<std::string, int> PrintedBatting(const std::string& printed, int innings) {
    std::map<std::string, int> runs;
    std::istringstream in(printed);
    std::string line;
    bool inCard = false;
    bool inBatting = false;
    while (std::getline(in, line)) {
        if (line.starts_with("Scorecard, innings ")) {
            inCard = line.starts_with("Scorecard, innings " + std::to_string(innings) + ":");
            continue;
        }
        if (!inCard) {
            continue;
        }
        if (line.starts_with("  Batter")) {
            inBatting = true;
            continue;
        }
        if (line.starts_with("  Extras")) {
            inBatting = false;
        }
        if (!inBatting) {
            continue;
        }
        std::string name = line.substr(2, 24);
        name.erase(name.find_last_not_of(' ') + 1);
        std::istringstream fields(line);
        std::vector<std::string> tokens;
        for (std::string t; fields >> t;) {
            tokens.push_back(t);
        }
        runs[name] = tokens.size() >= 4 ? std::stoi(tokens[tokens.size() - 4]) : -1;
    }
    return runs;
}

std::string TotalLine(const Record& r, const std::string& team) {
    return team + " " + std::to_string(r.runs) +
           (r.wickets >= 10 ? " all out" : "/" + std::to_string(r.wickets));
}

// The bowling card adds up: the bowlers' balls are the innings' legal balls, and their runs with
// the byes and leg byes are the total (the game awards no penalty runs).
void ExpectBowlingCardAddsUp(const GameLogic::InningsCard& c) {
    int balls = 0;
    int runs = 0;
    for (const GameLogic::BowlingRow& b : c.bowling) {
        balls += b.balls;
        runs += b.runs;
    }
    EXPECT_EQ(balls, c.balls) << c.team << ": balls on the bowling card";
    EXPECT_EQ(runs + c.extras.byes + c.extras.legByes, c.runs) << c.team << ": runs on the bowling card";
}

// A one-innings-a-side match: the printed totals and batting cards are the scoring's records.
void ExpectPrintedLimitedOversMatch(const Played& played) {
    ASSERT_TRUE(played.finished) << "the match did not reach its result";
    ASSERT_EQ(played.records.size(), 2u);
    ASSERT_EQ(played.report.card.innings.size(), 2u);
    EXPECT_NE(played.printed.find("Toss: "), std::string::npos);
    EXPECT_EQ(played.printed.find("Toss: not played"), std::string::npos);
    EXPECT_NE(played.printed.find("Result: "), std::string::npos);
    EXPECT_EQ(played.printed.find("No result"), std::string::npos);
    for (int i = 0; i < 2; ++i) {
        const Record& r = played.records[i];
        const std::string& team = played.report.card.innings[i].team;
        EXPECT_NE(played.printed.find("Innings " + std::to_string(i + 1) + ": " + TotalLine(r, team)),
                  std::string::npos)
            << played.printed;
        const std::map<std::string, int> printed = PrintedBatting(played.printed, i + 1);
        ASSERT_FALSE(printed.empty());
        int sum = 0;
        for (const auto& [name, runs] : printed) {
            ASSERT_TRUE(r.batsmanRuns.count(name)) << name;
            EXPECT_EQ(runs, r.batsmanRuns.at(name)) << name;
            sum += runs;
        }
        EXPECT_EQ(sum + played.report.card.innings[i].extras.Total(), r.runs);
        ExpectBowlingCardAddsUp(played.report.card.innings[i]);
    }
    // The side with more runs is the one the result names.
    const auto& in = played.report.card.innings;
    if (in[0].runs != in[1].runs) {
        EXPECT_EQ(played.report.result.winner, in[0].runs > in[1].runs ? in[0].team : in[1].team);
    }
}

TEST_F(WholeMatchTest, LimitedOversMatchPrintsWhatTheScoringRecorded) {
    const Played played = Play(cricket::Options::Mode::Limited, 11, kMatchFrames);
    ExpectPrintedLimitedOversMatch(played);
    // No innings is simulated: every ball is played.
    EXPECT_FALSE(played.entered.count(GameConsts::InGameStateType::AutoSession));
}

// Every delivery through the flow's ball states: scoring, the umpire, the over's statistics and
// the between-balls states all hand on to the next ball, and the innings still add up.
TEST_F(WholeMatchTest, BallByBallMatchGoesThroughTheBallStates) {
    const Played played = Play(cricket::Options::Mode::Limited, 3, kMatchFrames, 0, true);
    ExpectPrintedLimitedOversMatch(played);
    using GameConsts::InGameStateType;
    for (InGameStateType state :
         {InGameStateType::ProcessBallData, InGameStateType::Umpire, InGameStateType::OverEconomyStats,
          InGameStateType::Manhattan, InGameStateType::SituationalCutscenesEmpty,
          InGameStateType::BallIntervalCutscenesEmpty}) {
        EXPECT_TRUE(played.entered.count(state)) << GameConsts::EnumName(state);
    }
    EXPECT_FALSE(played.entered.count(InGameStateType::AutoSession));
}

// Ball by ball, every delivery of a seeded over is flown by the match ball, launched by the ball
// controller at the bowler's release towards the marker: it pitches where it was aimed in the time
// the controller gave it (the computer's from its range, the user's from the chosen pace), reports
// its speed, and its record carries the release the ball flew from; the same seed flies the same over.
TEST_F(WholeMatchTest, BallByBallDeliveriesFlyThroughTheBall) {
    const Played played = Play(cricket::Options::Mode::Limited, 7, 150000, 1, true);
    ASSERT_TRUE(played.finished);
    EXPECT_TRUE(played.errors.empty()) << played.errors.front();
    ASSERT_GE(played.deliveries.size(), 6u);
    ASSERT_EQ(played.releases.size(), played.deliveries.size()) << "a ball was completed without a flight";
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << "delivery " << i + 1);
        const auto& d = played.deliveries[i];
        EXPECT_TRUE(d.launchedAtRelease);
        ASSERT_TRUE(d.pitched);
        if (d.userBatting) {
            EXPECT_GE(d.duration, 0.6f);
            EXPECT_LE(d.duration, 0.99f);
        }
        EXPECT_NEAR(d.pitch.z, d.target.z, 0.15f);
        EXPECT_NEAR(d.pitch.x, d.target.x, 0.08f);
        EXPECT_NEAR(d.pitchTime, d.duration, 0.03f);
        // The speed shown is the one out of the hand, in the band of the bowler's kind.
        EXPECT_NEAR(d.kmph, Ball::BallFlight::KmphOf(d.launchVelocity.magnitude()), 0.01f);
        EXPECT_GE(d.kmph, d.spinner ? 70.0f : 120.0f);
        EXPECT_LE(d.kmph, d.spinner ? 95.0f : 150.0f);
        EXPECT_EQ(played.releases[i].initialPosition, d.release);
        EXPECT_EQ(played.releases[i].velocity, d.launchVelocity);
    }
    const Played again = Play(cricket::Options::Mode::Limited, 7, 150000, 1, true);
    ASSERT_EQ(again.deliveries.size(), played.deliveries.size());
    for (std::size_t i = 0; i < played.deliveries.size(); ++i) {
        EXPECT_EQ(again.deliveries[i].pitch, played.deliveries[i].pitch) << i;
    }
    // Computer against computer: no innings is the user's.
    for (const auto& d : played.deliveries) {
        EXPECT_FALSE(d.userBatting);
    }
    EXPECT_EQ(again.printed, played.printed);
}

TEST_F(WholeMatchTest, TestMatchPlaysItsInningsOverTheDaysAndPrintsWhatTheScoringRecorded) {
    // Twenty overs a day: innings go on from one run of play (and day) to the next. The first
    // seed from 4 whose first innings ends inside a session, in time for a second, is read (on
    // some seeds the first innings lasts the five days; eight seeds without one is a fault).
    Played played;
    std::vector<Record> innings;
    bool handedOn = false;
    for (std::uint32_t seed = 4; seed < 12 && !handedOn; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        played = Play(cricket::Options::Mode::Test, seed, 5000000, 20);
        ASSERT_TRUE(played.finished) << "the Test match did not reach its result";
        // Runs of play that go on with the same innings report that innings again: its last
        // report is the innings as it ended.
        innings.clear();
        for (const Record& r : played.records) {
            const bool continues = !innings.empty() && innings.back().team == r.team &&
                                   innings.back().wickets < 10 && r.runs >= innings.back().runs &&
                                   r.wickets >= innings.back().wickets;
            if (continues) {
                innings.back() = r;
            } else {
                innings.push_back(r);
            }
        }
        // An innings that ends inside a session hands the rest of it, less the changeover's two
        // overs, to the next innings: its first run is that day's, shorter than a session of six.
        for (std::size_t i = 0; i + 1 < played.records.size(); ++i) {
            const Record& ended = played.records[i];
            const Record& next = played.records[i + 1];
            if (ended.wickets == 10 && next.team != ended.team && next.day == ended.day && next.overs < 6) {
                handedOn = true;
                EXPECT_GE(next.overs, 1.0f);
                EXPECT_LE(next.overs, 6.0f - GameLogic::TestMatchManager::kChangeOfInningsOvers);
            }
        }
    }
    EXPECT_TRUE(handedOn) << "no seed from 4 to 11 ended an innings inside a session";
    ASSERT_GE(innings.size(), 2u);
    ASSERT_LE(innings.size(), 4u);
    ASSERT_EQ(played.report.card.innings.size(), innings.size());
    for (std::size_t i = 0; i < innings.size(); ++i) {
        const std::string& team = played.report.card.innings[i].team;
        EXPECT_NE(
            played.printed.find("Innings " + std::to_string(i + 1) + ": " + TotalLine(innings[i], team)),
            std::string::npos)
            << played.printed;
        for (const auto& [name, runs] : PrintedBatting(played.printed, static_cast<int>(i) + 1)) {
            EXPECT_EQ(runs, innings[i].batsmanRuns.at(name)) << name;
        }
        // Every run of the innings is on its bowling card.
        ExpectBowlingCardAddsUp(played.report.card.innings[i]);
    }
    EXPECT_EQ(played.printed.find("No result"), std::string::npos) << played.printed;
}

// An error line always means an error: a match that plays cleanly to its result logs none, in
// either mode and ball by ball, whatever the seed picks. A warning is for a person to act on, so a
// clean match logs none either (a chase that never ends, a throw or a hand-on nobody fetches, was
// one).
// Each kind of match, on a few seeds, logs no error line. One test a kind, so they run side by side.
void ExpectCleanMatches(WholeMatchTest& t, const char* name, cricket::Options::Mode mode, int overs,
                        bool ballByBall, int frames) {
    // A short Test takes as long as two limited-overs matches: one seed.
    std::vector<std::uint32_t> seeds{1u, 2u};
    if (mode == cricket::Options::Mode::Test) {
        seeds.resize(1);
    }
    // The sanitizer's matches play on at once between balls and breaks: a real match's waiting
    // costs the sanitized frames minutes (the release build plays the real pace).
    bool brisk = false;
    if (kSanitized) {
        // One seed: a two-over match, or a Test of one over a day.
        seeds.resize(1);
        overs = mode == cricket::Options::Mode::Limited ? 2 : 1;
        brisk = true;
        // Half the frames for the same match: most of a sanitized frame is its per-frame passes.
        t.frameRate = 30;
    }
    for (std::uint32_t seed : seeds) {
        const Played played = t.Play(mode, seed, frames, overs, ballByBall, brisk);
        ASSERT_TRUE(played.finished) << name << ", seed " << seed;
        std::string lines;
        for (const std::string& e : played.errors) {
            lines += "\n  " + e.substr(0, 200);
        }
        EXPECT_TRUE(played.errors.empty()) << name << ", seed " << seed << ":" << lines;
        std::string warnings;
        for (const std::string& w : played.warnings) {
            warnings += "\n  " + w.substr(0, 200);
        }
        EXPECT_TRUE(warnings.empty()) << name << ", seed " << seed << " warned:" << warnings;
    }
}

TEST_F(WholeMatchTest, ACleanBallByBallMatchLogsNoErrorNorWarning) {
    ExpectCleanMatches(*this, "limited overs", cricket::Options::Mode::Limited, 0, true, kMatchFrames);
}

TEST_F(WholeMatchTest, ACleanTestMatchLogsNoErrorNorWarning) {
    ExpectCleanMatches(*this, "Test match", cricket::Options::Mode::Test, kTestOversADay, true, 1500000);
}

TEST_F(WholeMatchTest, TheSameSeedPlaysTheSameMatch) {
    const Played a = Play(cricket::Options::Mode::Limited, 5, kMatchFrames, 2);
    const Played b = Play(cricket::Options::Mode::Limited, 5, kMatchFrames, 2);
    ASSERT_TRUE(a.finished);
    EXPECT_EQ(a.printed, b.printed);
}

// A disk that fills as the match ends: the reward record is not stored, and the run says so
// (the executable exits 1) instead of passing off a match that can never be paid as done.
TEST(WholeMatchRewards, AMatchWhoseRewardRecordIsNotStoredFailsTheRun) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "the store refuses the record" : "the store takes it");
        cricket::Options options;
        options.overs = 1;
        options.brisk = true;
        bool faulted = false;
        bool lost = false;
        const auto run = game_tests::PlayHeadless(
            "reward-record", 3, options, 400000,
            [&] {
                if (full && !faulted) {
                    engine::Prefs::Default().SetWriteFaultForTesting(
                        [](std::string_view key) { return key == "coinRewardStats"; });
                    faulted = true;
                }
            },
            [&] { lost = cricket::RewardRecordLost(); });
        engine::Prefs::Default().SetWriteFaultForTesting(nullptr);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(lost, full);
    }
}

// The executable itself, as the README runs it: the same seed prints the same match.
TEST(WholeMatchBinary, AutoplayPrintsTheSameMatchForTheSameSeedInBothModes) {
    auto run = [](const std::string& args) {
        const fs::path dir = fs::temp_directory_path() / ("cricket-autoplay-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        const std::string command = std::string(CRICKET_BINARY) + " --headless --autoplay --data-dir " +
                                    dir.string() + " " + args + " 2>/dev/null";
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            std::array<char, 4096> buffer{};
            std::size_t n = 0;
            while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
                out.append(buffer.data(), n);
            }
            EXPECT_EQ(::pclose(pipe), 0) << command;
        }
        fs::remove_all(dir);
        return out;
    };
    struct Case {
        const char* args;
        const char* expected;
    };
    for (const Case& c : {Case{"--overs 1 --seed 42", "End of innings: "},
                          Case{"--mode test --overs 2 --seed 9", "Day 1, lunch: "}}) {
        const std::string first = run(c.args);
        EXPECT_NE(first.find(c.expected), std::string::npos) << c.args << "\n" << first;
        EXPECT_NE(first.find("Result: "), std::string::npos) << c.args << "\n" << first;
        EXPECT_EQ(first, run(c.args)) << c.args;
    }
}

// The time between balls is the match's time, not part of it: a seed records the same match ball by
// ball whether the walks back are fast-forwarded (--brisk) or waited out, in unpaced frames or at
// the real-time pace.
TEST(WholeMatchBinary, ASeedRecordsTheSameMatchAtEveryPace) {
    auto record = [](std::uint32_t seed, const std::string& pace) {
        const fs::path dir = fs::temp_directory_path() / ("cricket-pace-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path file = dir / "match.json";
        const std::string command = std::string(CRICKET_BINARY) + " --headless --autoplay --overs 1 --seed " +
                                    std::to_string(seed) + " " + pace + " --data-dir " +
                                    (dir / "data").string() + " --record " + file.string() +
                                    " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fs::remove_all(dir);
        return text;
    };
    for (const std::uint32_t seed : {4u, 7u, 42u}) {
        const std::string brisk = record(seed, "--brisk");
        ASSERT_NE(brisk.find("\"deliveries\""), std::string::npos) << seed << "\n" << brisk;
        EXPECT_EQ(record(seed, ""), brisk) << "unpaced, seed " << seed;
        EXPECT_EQ(record(seed, "--real-time"), brisk) << "real-time pace, seed " << seed;
    }
}

// The game stopped between a match's result and the collect of its coins (here: the run ends at
// the result, before the end screens): the next start offers them, and they are paid once.
TEST(WholeMatchBinary, CoinsNotCollectedBeforeAStopAreOfferedAtTheNextStartAndPaidOnce) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-offer-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Stored {
        float coins = 0;
        std::string paid;
        std::string matchId;
        int owed = 0;  // the record's coins
    };
    const auto start = [&dir](std::uint32_t seed) {
        const std::string command = std::string(CRICKET_BINARY) +
                                    " --headless --autoplay --brisk --overs 1 --seed " +
                                    std::to_string(seed) + " --data-dir " + (dir / "data").string() + " >" +
                                    (dir / "out.txt").string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        engine::Prefs store(dir / "data");
        Stored out;
        out.coins = store.GetFloat("currentCurrency", -1);
        out.paid = "," + store.GetString("PaidRewards", "") + ",";
        const auto record = engine::json::TryParse(store.GetString("coinRewardStats", ""));
        EXPECT_TRUE(record && record->IsObject());
        if (record && record->IsObject()) {
            const engine::json::Value& r = *record;
            out.matchId = r["matchId"].AsString();
            int feats = 0;
            for (const char* feat :
                 {"runouts", "fours", "sixes", "dotBalls", "wicketsTaken", "maidenOvers", "hattricksTaken"}) {
                feats += r[feat].AsInt();
            }
            out.owed = 8 * feats + 8 * (r["winOrTie"].AsBool() ? 8 : 2);
        }
        return out;
    };
    const auto times = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    const Stored first = start(3);
    ASSERT_FALSE(first.matchId.empty());
    EXPECT_EQ(times(first.paid, ",coins:" + first.matchId + ","), 0) << "not collected before the stop";
    const Stored second = start(5);
    ASSERT_NE(second.matchId, first.matchId);
    EXPECT_EQ(times(second.paid, ",coins:" + first.matchId + ","), 1) << second.paid;
    EXPECT_EQ(second.coins, first.coins + static_cast<float>(first.owed));
    const Stored third = start(7);
    EXPECT_EQ(times(third.paid, ",coins:" + first.matchId + ","), 1) << "paid once";
    EXPECT_EQ(times(third.paid, ",coins:" + second.matchId + ","), 1) << third.paid;
    EXPECT_EQ(third.coins, second.coins + static_cast<float>(second.owed));
    fs::remove_all(dir);
}

// A person who chose to bowl by taps keeps his choice, and an unattended match on his store still
// plays to its result: the autoplay stands in for his side with its own scheme, for this run only.
TEST(WholeMatchBinary, AnAutoplayOnAStoreWithTheTapSchemePlaysOnAndLeavesTheChoice) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-tap-scheme-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        engine::Prefs store(dir);
        ASSERT_TRUE(store.SetInt("@#$BowlingControl", 1));
    }
    const std::string command = std::string(CRICKET_BINARY) +
                                " --content-dir content --headless --autoplay --brisk --overs 1 --seed 3"
                                " --data-dir " +
                                dir.string() + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    {
        engine::Prefs store(dir);
        EXPECT_EQ(store.GetInt("@#$BowlingControl", -1), 1);
    }
    fs::remove_all(dir);
}

// A seed's match played headless in a fresh folder `dir` with the `extra` options (the mode among
// them), its output to `out`.
void PlaySeeded(int seed, const fs::path& dir, const std::string& extra, const std::string& out) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command =
        std::string(CRICKET_BINARY) + " --content-dir content --headless --autoplay --brisk --seed " +
        std::to_string(seed) + " " + extra + " --data-dir " + (dir / "data").string() + " >" + out + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

void PlaySeededTest(int seed, const fs::path& dir, const std::string& extra, const std::string& out) {
    PlaySeeded(seed, dir, "--mode test " + extra, out);
}

// A seeded Test's record: each side bowls out its attack in spells, never two men all innings.
// The first seed from 4 whose five short days hold both sides' first innings is read (a first
// innings may last them all on some seeds; eight seeds without a second is a fault).
TEST(WholeMatchBinary, ATestSideRotatesItsAttack) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-attack-" + std::to_string(::getpid()));
    const fs::path record = dir / "match.json";
    engine::json::Value match;
    for (int seed = 4; seed < 12; ++seed) {
        ASSERT_NO_FATAL_FAILURE(PlaySeededTest(seed, dir, "--record " + record.string(), "/dev/null"));
        std::ifstream file(record);
        std::stringstream text;
        text << file.rdbuf();
        match = engine::json::Parse(text.str());
        if (match["innings"].Count() >= 2) {
            break;
        }
    }
    fs::remove_all(dir);
    const engine::json::Value& innings = match["innings"];
    ASSERT_GE(innings.Count(), 2u) << "no seed from 4 to 11 reached a second innings";
    for (std::size_t i = 0; i < innings.Count(); ++i) {
        const engine::json::Value& overs = innings[i]["overs"];
        std::map<std::string, int> bowled;
        for (std::size_t o = 0; o < overs.Count(); ++o) {
            ++bowled[overs[o]["deliveries"][0]["bowler"].AsString()];
        }
        const int total = static_cast<int>(overs.Count());
        SCOPED_TRACE("innings " + std::to_string(i + 1) + ", " + std::to_string(total) + " overs");
        // Two opening spells take the first 12 to 20 overs; then the change bowlers come on.
        if (total >= 20) {
            EXPECT_GE(bowled.size(), 4u);
        }
        // Nobody bowls much more than his share of the attack, once it has gone round.
        for (const auto& [name, count] : bowled) {
            if (total >= 30) {
                EXPECT_LE(count * 5, total * 2) << name << " bowled " << count;
            }
        }
    }
}

// A Test at ninety overs a day, played unattended: the computer's captains declare as real ones
// do, and the match goes on to the other side's innings. The first seed from 2 whose captains
// declare is played out (most Tests have a declaration; five seeds without one is a fault): its
// card prints the innings as declared, the record marks it, and the innings closed at the end of
// an over with its side ahead, never in the chase.
TEST(WholeMatchBinary, ATestCaptainDeclaresAndTheOtherSideBats) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-declare-" + std::to_string(::getpid()));
    const fs::path record = dir / "match.json";
    const fs::path out =
        fs::temp_directory_path() / ("cricket-declare-" + std::to_string(::getpid()) + ".txt");
    bool declared = false;
    for (int seed = 2; seed < 7 && !declared; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_NO_FATAL_FAILURE(
            PlaySeededTest(seed, dir, "--overs 90 --record " + record.string(), out.string()));
        std::ifstream file(record);
        std::stringstream text;
        text << file.rdbuf();
        const engine::json::Value match = engine::json::Parse(text.str());
        std::ifstream printedFile(out);
        std::stringstream printed;
        printed << printedFile.rdbuf();
        const engine::json::Value& innings = match["innings"];
        std::map<std::string, int> runs;
        for (std::size_t i = 0; i < innings.Count(); ++i) {
            const engine::json::Value& in = innings[i];
            int total = 0;
            int wickets = 0;
            int legal = 0;
            for (const engine::json::Value& over : in["overs"].Items()) {
                for (const engine::json::Value& d : over["deliveries"].Items()) {
                    total += d["runs"]["total"].AsInt();
                    wickets += static_cast<int>(d["wickets"].Count());
                    const engine::json::Value& extras = d["extras"];
                    legal += extras.Has("wides") || extras.Has("noballs") ? 0 : 1;
                }
            }
            const std::string team = in["team"].AsString();
            runs[team] += total;
            if (!in["declared"].AsBool()) {
                continue;
            }
            declared = true;
            SCOPED_TRACE("innings " + std::to_string(i + 1));
            EXPECT_LT(i, 3u) << "the side batting last never declares";
            EXPECT_LT(wickets, 10);
            EXPECT_EQ(legal % 6, 0) << "closed at the end of an over";
            int others = 0;
            for (const auto& [side, r] : runs) {
                others += side == team ? 0 : r;
            }
            EXPECT_GT(runs[team], others) << "declared behind";
            const std::string line = "Innings " + std::to_string(i + 1) + ": " + team + " " +
                                     std::to_string(total) + "/" + std::to_string(wickets) + " dec (";
            EXPECT_NE(printed.str().find(line), std::string::npos) << line << "\n" << printed.str();
            ASSERT_LT(i + 1, innings.Count()) << "the match ended with the declaration";
            EXPECT_NE(innings[i + 1]["team"].AsString(), team) << "the other side bats next";
            EXPECT_GT(innings[i + 1]["overs"].Count(), 0u);
        }
        EXPECT_NE(printed.str().find("Result: "), std::string::npos);
    }
    fs::remove_all(dir);
    fs::remove(out);
    EXPECT_TRUE(declared) << "no captain declared in five Tests";
}

// The field controller's debug lines that begin with `prefix`, each as its leading count (overs
// bowled or balls left), its slot (the text after the last ", ") and the whole rest of the line.
struct FieldLine {
    int count = 0;
    std::string slot;
    std::string rest;
};
std::vector<FieldLine> FieldLines(const fs::path& log, const std::string& prefix) {
    std::ifstream file(log);
    std::vector<FieldLine> lines;
    for (std::string line; std::getline(file, line);) {
        const std::size_t at = line.find(prefix);
        if (at == std::string::npos) {
            continue;
        }
        FieldLine f;
        f.rest = line.substr(at + prefix.size());
        f.count = std::stoi(f.rest);
        f.slot = f.rest.substr(f.rest.rfind(", ") + 2);
        lines.push_back(std::move(f));
    }
    return lines;
}

// A seeded Test's computer captains: each innings opens with the quicks, to three slips, and the
// field follows the ball's age through the breaks (lunch comes at thirty overs) to the old ball's
// field; no limited-overs layout is ever set.
TEST(WholeMatchBinary, ATestCaptainOpensWithHisQuicksAndSetsATestField) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-test-field-" + std::to_string(::getpid()));
    const fs::path log = dir / "log.txt";
    ASSERT_NO_FATAL_FAILURE(PlaySeededTest(1, dir, "--overs 90 --log-debug", log.string()));
    int openings = 0;
    int lastOvers = -1;
    int mostOvers = 0;
    std::set<std::string> slots;
    for (const auto& [overs, slot, rest] : FieldLines(log, "FieldPresetController : the Test field after ")) {
        slots.insert(slot);
        if (overs == 0 && lastOvers != 0) {
            ++openings;
            EXPECT_EQ(rest.find("to spin"), std::string::npos) << "an innings opened with spin: " << rest;
            EXPECT_EQ(slot, "Preset 6") << "three slips for the new ball";
        }
        if (overs >= 50 && overs < 80 && rest.find("to spin") == std::string::npos) {
            EXPECT_EQ(slot, "Preset 1") << rest;
        }
        lastOvers = overs;
        mostOvers = std::max(mostOvers, overs);
    }
    fs::remove_all(dir);
    EXPECT_GE(openings, 3);
    EXPECT_GT(mostOvers, 50) << "the innings' overs run on through lunch and tea";
    for (const char* limited : {"Preset 2", "Preset 3", "Preset 4", "Preset 5", "Preset 9", "Preset 10"}) {
        EXPECT_EQ(slots.count(limited), 0u) << limited;
    }
    EXPECT_EQ(slots.count("Preset 1"), 1u) << "the old ball's field";
    EXPECT_EQ(slots.count("Preset 8"), 1u) << "the spinner's field";
}

// A seeded twenty-over match's computer captains (seed 11: spin in the middle overs), once the
// power play is over: the standard field or the leg-side boundary to a quick, the spinner's field
// to spin, five on the rope in the last four overs; never a slip.
TEST(WholeMatchBinary, ATwentyOverCaptainSavesRunsAfterThePowerPlayAndMoreAtTheDeath) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-limited-field-" + std::to_string(::getpid()));
    const fs::path log = dir / "log.txt";
    ASSERT_NO_FATAL_FAILURE(PlaySeeded(11, dir, "--overs 20 --log-debug", log.string()));
    std::map<std::string, int> set;  // "death", "spin", "pace": balls bowled to each
    for (const auto& [left, slot, rest] :
         FieldLines(log, "FieldPresetController : the limited-overs field with ")) {
        EXPECT_LE(left, 14 * 6) << "the power play's field is its own: " << rest;
        if (left <= 4 * 6) {
            ++set["death"];
            EXPECT_EQ(slot, "Preset 10") << rest;
        } else if (rest.find("to spin") != std::string::npos) {
            ++set["spin"];
            EXPECT_EQ(slot, "Preset 8") << rest;
        } else {
            ++set["pace"];
            EXPECT_TRUE(slot == "Preset 1" || slot == "Preset 9") << rest;
        }
    }
    fs::remove_all(dir);
    for (const char* phase : {"death", "spin", "pace"}) {
        EXPECT_GT(set[phase], 0) << "no ball bowled to the " << phase << " field";
    }
}

// A seeded twenty-over match's computer batsmen hit out at the death: they drive well-timed
// strokes into the field's gaps in the last five overs of an innings, and only then.
TEST(WholeMatchBinary, ATwentyOverBatsmanDrivesIntoTheGapsAtTheDeath) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-death-" + std::to_string(::getpid()));
    const fs::path log = dir / "log.txt";
    ASSERT_NO_FATAL_FAILURE(PlaySeeded(11, dir, "--overs 20 --log-debug", log.string()));
    std::ifstream file(log);
    const std::string prefix = "The computer's batsman drives into the gap after ";
    int drives = 0;
    for (std::string line; std::getline(file, line);) {
        const std::size_t at = line.find(prefix);
        if (at == std::string::npos) {
            continue;
        }
        ++drives;
        const std::string rest = line.substr(at + prefix.size());
        const int balls = std::stoi(rest);
        const int of = std::stoi(rest.substr(rest.find(" of ") + 4));
        // The last quarter of the innings: overs 16 to 20 of twenty.
        EXPECT_GE(4 * balls, 3 * of) << line;
        EXPECT_LT(balls, of) << line;
    }
    fs::remove_all(dir);
    EXPECT_GT(drives, 0) << "no stroke driven into the gaps at the death";
}

// "Dropped!" is said of a catch put down and of nothing else: never of the fours a fielder chased
// to the rope, nor of a ball he could not reach.
TEST(WholeMatchBinary, OnlyACatchPutDownIsCalledDropped) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-dropped-" + std::to_string(::getpid()));
    const fs::path log = dir / "log.txt";
    const auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    int fours = 0;
    for (const int seed : {4, 5, 6, 7, 8}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_NO_FATAL_FAILURE(PlaySeeded(seed, dir, "--mode quick --log-debug", log.string()));
        std::ifstream file(log);
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(count(text.str(), "Index  : CatchDrop"), count(text.str(), "The catch is put down"));
        fours += count(text.str(), "Index  : Four");
    }
    fs::remove_all(dir);
    EXPECT_GE(fours, 10) << "the seeds no longer hit the fours this tries";
}

}  // namespace
