// A quick-play match stopped part-way (at a fixed frame, or killed with SIGKILL during a stroke)
// and taken up by a second process with --resume: the second says on standard error where it took
// up the play, and that is where the same seeded match stood after the same balls when it was
// played through in one go; then it plays the match to its result.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/json/value.h"
#include "engine/prefs/prefs.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    bool killed = false;
    std::string err;
    std::string out;
};

// Runs the game on `dir`; with `killAfter`, SIGKILL once that many lines holding `killMark` were read.
GameRun RunGame(const fs::path& dir, const std::vector<std::string>& extra, const std::string& killMark = {},
                int killAfter = 0) {
    int errPipe[2];
    EXPECT_EQ(::pipe(errPipe), 0);
    const fs::path outFile = dir / "stdout.txt";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errPipe[1], 2);
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::close(errPipe[0]);
        std::vector<std::string> args = {
            CRICKET_BINARY, "--content-dir", "content", "--headless", "--autoplay", "--log-debug",
            "--mode",       "quick",         "--seed",  "7",          "--overs",    "2",
            "--data-dir",   dir.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        ::execv(CRICKET_BINARY, argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    GameRun run;
    FILE* log = ::fdopen(errPipe[0], "r");
    char* line = nullptr;
    size_t size = 0;
    int marks = 0;
    while (::getline(&line, &size, log) > 0) {
        run.err += line;
        if (!killMark.empty() && !run.killed && std::string(line).find(killMark) != std::string::npos &&
            ++marks == killAfter) {
            ::kill(child, SIGKILL);
            run.killed = true;
        }
    }
    std::free(line);
    std::fclose(log);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    std::ifstream in(outFile);
    run.out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// Where a resumed match took up the play, as the resumed game reports it.
struct Resumed {
    std::string team;
    int score = 0;
    int wickets = 0;
    std::string overs;
    std::string striker;
    std::string nonStriker;
    std::string bowler;
};

std::optional<Resumed> ResumedAt(const std::string& err) {
    static const std::regex line(
        R"(\[info\] GameLogic\.QuickPlayMode : resumed the saved match: (.+) (\d+)/(\d+) after (\d+\.\d) overs, (.+) on strike with (.+), (.+) bowling)");
    std::smatch m;
    if (!std::regex_search(err, m, line)) {
        return std::nullopt;
    }
    return Resumed{m[1], std::stoi(m[2]), std::stoi(m[3]), m[4], m[5], m[6], m[7]};
}

// Whether the match played through in one go (its record) stood as `r` says after some ball of the
// innings, with the next ball's batters and, within an over, its bowler.
::testing::AssertionResult StoodSoInTheRecord(const engine::json::Value& record, const Resumed& r) {
    for (const engine::json::Value& innings : record["innings"].Items()) {
        if (innings["team"].AsString() != r.team) {
            continue;
        }
        std::vector<const engine::json::Value*> balls;
        for (const engine::json::Value& over : innings["overs"].Items()) {
            for (const engine::json::Value& d : over["deliveries"].Items()) {
                balls.push_back(&d);
            }
        }
        int score = 0;
        int wickets = 0;
        int legal = 0;
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const engine::json::Value& d = *balls[i];
            score += d["runs"]["total"].AsInt();
            wickets += static_cast<int>(d["wickets"].Items().size());
            const bool extraBall = d["extras"].Has("wides") || d["extras"].Has("noballs");
            legal += extraBall ? 0 : 1;
            const std::string overs = std::to_string(legal / 6) + "." + std::to_string(legal % 6);
            if (score != r.score || wickets != r.wickets || overs != r.overs || i + 1 >= balls.size()) {
                continue;
            }
            const engine::json::Value& next = *balls[i + 1];
            const bool overEnded = legal % 6 == 0;
            const bool pairSame = overEnded ? (next["batter"].AsString() == r.nonStriker &&
                                               next["non_striker"].AsString() == r.striker) ||
                                                  (next["batter"].AsString() == r.striker &&
                                                   next["non_striker"].AsString() == r.nonStriker)
                                            : next["batter"].AsString() == r.striker &&
                                                  next["non_striker"].AsString() == r.nonStriker;
            if (pairSame && (overEnded || next["bowler"].AsString() == r.bowler)) {
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "the match never stood at " << r.score << "/" << r.wickets
                                             << " after " << r.overs << " overs with " << r.striker << " and "
                                             << r.nonStriker << " in and " << r.bowler << " bowling";
    }
    return ::testing::AssertionFailure() << "no innings of " << r.team;
}

// An innings' deliveries in a record, in order.
std::vector<engine::json::Value> Deliveries(const engine::json::Value& record, const std::string& team) {
    std::vector<engine::json::Value> balls;
    for (const engine::json::Value& innings : record["innings"].Items()) {
        if (innings["team"].AsString() != team) {
            continue;
        }
        for (const engine::json::Value& over : innings["overs"].Items()) {
            for (const engine::json::Value& d : over["deliveries"].Items()) {
                balls.push_back(d);
            }
        }
    }
    return balls;
}

std::optional<engine::json::Value> ReadRecord(const fs::path& path) {
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::json::TryParse(text);
}

std::string TossLine(const std::string& out) {
    const std::size_t at = out.find("Toss: ");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
}

class SavedMatch : public ::testing::Test {
protected:
    // The records' clock (SOURCE_DATE_EPOCH): the match first played on the first of these days
    // and taken up again on the next, whatever the wall clock says.
    static constexpr const char* kFirstDay = "1767225600";  // 2026-01-01
    static constexpr const char* kNextDay = "1767312000";
    static void SetUpTestSuite() {
        ::setenv("SOURCE_DATE_EPOCH", kFirstDay, 1);
        // The same seeded match played through in one go.
        const fs::path dir = Dir("reference");
        const GameRun whole = RunGame(dir, {"--record", (dir / "record.json").string()});
        ASSERT_EQ(whole.exitCode, 0) << whole.err;
        referenceToss = TossLine(whole.out);
        reference = ReadRecord(dir / "record.json");
        ASSERT_TRUE(reference.has_value());
    }
    static void TearDownTestSuite() { fs::remove_all(Path("reference")); }
    static fs::path Path(const std::string& name) {
        return fs::temp_directory_path() / ("cricket-saved-match-" + name + "-" + std::to_string(::getpid()));
    }
    static fs::path Dir(const std::string& name) {
        const fs::path dir = Path(name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }
    // Takes up the saved match in `dir`, recording it, and checks where it took up the play. The
    // first run was recorded too: the record of the whole match is then the match played through
    // in one go up to the save, toss and all, and the resumed game names the toss.
    void ResumeAndCheck(const fs::path& dir, bool mustBeMidOver) {
        {
            engine::Prefs prefs(dir);
            // The running match is kept under the mode's full type name.
            EXPECT_FALSE(prefs.GetString("GameLogic.QuickPlayMode", "").empty());
        }
        const fs::path recordPath = dir / "resumed.json";
        ::setenv("SOURCE_DATE_EPOCH", kNextDay, 1);
        const GameRun second = RunGame(dir, {"--resume", "--record", recordPath.string()});
        ::setenv("SOURCE_DATE_EPOCH", kFirstDay, 1);
        EXPECT_EQ(second.exitCode, 0) << second.err;
        EXPECT_NE(second.out.find("Result: "), std::string::npos) << second.out;
        const std::optional<Resumed> at = ResumedAt(second.err);
        ASSERT_TRUE(at.has_value()) << second.err;
        std::printf("resumed at %s %d/%d after %s overs, %s on strike with %s, %s bowling\n",
                    at->team.c_str(), at->score, at->wickets, at->overs.c_str(), at->striker.c_str(),
                    at->nonStriker.c_str(), at->bowler.c_str());
        EXPECT_NE(at->overs, "0.0");
        if (mustBeMidOver) {
            EXPECT_NE(at->overs.back(), '0') << "not stopped mid-over";
        }
        EXPECT_TRUE(StoodSoInTheRecord(*reference, *at));
        EXPECT_EQ(TossLine(second.out), referenceToss);
        EXPECT_EQ(second.err.find("[warning] MatchRecord"), std::string::npos) << second.err;
        const std::optional<engine::json::Value> record = ReadRecord(recordPath);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(engine::json::Dump((*record)["info"]["toss"]),
                  engine::json::Dump((*reference)["info"]["toss"]));
        // Its day is the day it began, the record written the day it was taken up.
        EXPECT_EQ(engine::json::Dump((*record)["info"]["dates"]),
                  engine::json::Dump((*reference)["info"]["dates"]));
        ASSERT_FALSE((*reference)["info"]["dates"].Items().empty());
        EXPECT_EQ((*reference)["info"]["dates"].Items()[0].AsString(), "2026-01-01");
        EXPECT_EQ((*record)["meta"]["created"].AsString(), "2026-01-02");
        // Every ball up to the save is the one the match played through in one go bowled.
        const std::vector<engine::json::Value> whole = Deliveries(*reference, at->team);
        const std::vector<engine::json::Value> resumed = Deliveries(*record, at->team);
        int score = 0;
        std::size_t before = 0;
        while (before < whole.size() && before < resumed.size() && score < at->score) {
            score += whole[before++]["runs"]["total"].AsInt();
        }
        ASSERT_EQ(score, at->score);
        for (std::size_t i = 0; i < before; ++i) {
            EXPECT_EQ(engine::json::Dump(resumed[i]), engine::json::Dump(whole[i])) << "ball " << i + 1;
        }
        fs::remove_all(dir);
    }
    static inline std::optional<engine::json::Value> reference;
    static inline std::string referenceToss;
};

TEST_F(SavedMatch, AMatchStoppedMidOverIsTakenUpFromItsLastBallByTheNextProcess) {
    const fs::path dir = Dir("stopped");
    // Frame 24000 of seed 7 falls in the second over of the first innings, before the rain (quick
    // play as its menu button sets it up: under its cloudy sky rain stops that innings after 1.3
    // overs).
    const GameRun first = RunGame(dir, {"--frames", "24000", "--record", (dir / "first.json").string()});
    ASSERT_NE(first.exitCode, 0) << "the match was played to its end before the stop";
    EXPECT_EQ(first.err.find("resumed the saved match"), std::string::npos);
    ResumeAndCheck(dir, true);
}

TEST_F(SavedMatch, AMatchKilledDuringAStrokeIsTakenUpFromItsLastCompletedBall) {
    const fs::path dir = Dir("killed");
    // Killed as the third stroke of the match is played: the ball in the air is lost, not half-kept.
    const GameRun first =
        RunGame(dir, {"--record", (dir / "first.json").string()}, "Batting animation played", 3);
    ASSERT_TRUE(first.killed) << first.err;
    EXPECT_EQ(first.exitCode, -SIGKILL);
    ResumeAndCheck(dir, false);
}

// A match killed at the innings break, its first innings played out through quick play's rain
// breaks, is taken up with the chase: the card and the record keep the first innings as it was
// played.
TEST_F(SavedMatch, AMatchKilledAtTheBreakIsTakenUpWithTheChase) {
    const fs::path dir = Dir("break");
    const GameRun first =
        RunGame(dir, {"--record", (dir / "first.json").string()}, "dressed the sides for innings 2", 1);
    ASSERT_TRUE(first.killed) << "the match never reached the break: " << first.err;
    const GameRun second = RunGame(dir, {"--resume", "--record", (dir / "resumed.json").string()});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.err.find("[warning] MatchRecord"), std::string::npos) << second.err;
    const std::vector<engine::json::Value> played = (*reference)["innings"].Items();
    ASSERT_EQ(played.size(), 2u);
    const std::string firstTeam = played[0]["team"].AsString();
    const std::string chasing = played[1]["team"].AsString();
    const std::optional<Resumed> at = ResumedAt(second.err);
    ASSERT_TRUE(at.has_value()) << second.err;
    EXPECT_EQ(at->team, chasing);
    EXPECT_EQ(at->overs, "0.0");
    EXPECT_EQ(at->score, 0);
    const std::optional<engine::json::Value> record = ReadRecord(dir / "resumed.json");
    ASSERT_TRUE(record.has_value());
    const std::vector<engine::json::Value> resumed = (*record)["innings"].Items();
    ASSERT_EQ(resumed.size(), 2u) << "the chase alone, or a third innings";
    EXPECT_EQ(resumed[1]["team"].AsString(), chasing);
    const std::vector<engine::json::Value> whole = Deliveries(*reference, firstTeam);
    const std::vector<engine::json::Value> kept = Deliveries(*record, firstTeam);
    ASSERT_EQ(kept.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(engine::json::Dump(kept[i]), engine::json::Dump(whole[i])) << "ball " << i + 1;
    }
    // The printed card: the first innings, then the chase, and the toss as it was.
    EXPECT_NE(second.out.find("Innings 1: " + firstTeam), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("Innings 2: " + chasing), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("Innings 3"), std::string::npos) << second.out;
    EXPECT_EQ(TossLine(second.out), referenceToss);
    fs::remove_all(dir);
}

// A match saved without a record is recorded from the ball it is taken up at, and says so; the
// toss kept with the save is still named.
TEST_F(SavedMatch, AMatchSavedWithoutARecordIsRecordedFromTheResumedBallAndSaysSo) {
    const fs::path dir = Dir("unrecorded");
    const GameRun first = RunGame(dir, {"--frames", "29000"});
    ASSERT_NE(first.exitCode, 0);
    const GameRun second = RunGame(dir, {"--resume", "--record", (dir / "resumed.json").string()});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(
        second.err.find("[warning] MatchRecord : the saved match was played without a record; the record "
                        "starts at the resumed ball"),
        std::string::npos)
        << second.err;
    EXPECT_EQ(TossLine(second.out), referenceToss);
    const std::optional<engine::json::Value> record = ReadRecord(dir / "resumed.json");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(engine::json::Dump((*record)["info"]["toss"]),
              engine::json::Dump((*reference)["info"]["toss"]));
    fs::remove_all(dir);
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++n;
    }
    return n;
}

constexpr const char* kSaveKey = "GameLogic.QuickPlayMode";

// A match played to its result leaves nothing to resume: the save went with the result, and a
// later --resume plays a new match to its end instead of the finished one's ball after the last.
TEST_F(SavedMatch, AFinishedMatchLeavesNoSaveAndTheNextResumePlaysANewMatch) {
    const fs::path dir = Dir("finished");
    const GameRun whole = RunGame(dir, {});
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    {
        engine::Prefs prefs(dir);
        EXPECT_FALSE(prefs.HasKey(kSaveKey));
        EXPECT_FALSE(prefs.HasKey("QuickPlay")) << "the scoring's own copy of the save";
        EXPECT_TRUE(prefs.HasKey("coinRewardStats")) << "the result's record";
    }
    for (int run = 0; run < 2; ++run) {
        const GameRun again = RunGame(dir, {"--resume"});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_EQ(Occurrences(again.err, "no saved match to resume; a new match starts"), 1u) << again.err;
        EXPECT_EQ(again.err.find("resumed the saved match"), std::string::npos) << again.err;
        EXPECT_NE(again.out.find("Result: "), std::string::npos) << again.out;
    }
    fs::remove_all(dir);
}

// A save whose result is decided (an older game saved after the last ball) is not taken up:
// --resume says so in one line and ends at once, leaving the store as it was.
TEST_F(SavedMatch, ASaveWhoseResultIsDecidedIsNotResumed) {
    const fs::path dir = Dir("decided");
    const GameRun first = RunGame(dir, {"--frames", "22000"});
    ASSERT_NE(first.exitCode, 0);
    std::string decided;
    {
        engine::Prefs prefs(dir);
        decided = prefs.GetString(kSaveKey);
        const std::string running = "\"noOfSessionsCompleted\":0";
        const std::size_t at = decided.find(running);
        ASSERT_NE(at, std::string::npos) << decided.substr(0, 300);
        decided.replace(at, running.size(), "\"noOfSessionsCompleted\":2");
        ASSERT_TRUE(prefs.SetString(kSaveKey, decided));
    }
    const GameRun resumed = RunGame(dir, {"--resume"});
    EXPECT_EQ(resumed.exitCode, 0) << resumed.err;
    EXPECT_EQ(resumed.out, "cricket: the saved match is over, its result decided: nothing to resume\n");
    EXPECT_EQ(resumed.err.find("Ball Release"), std::string::npos) << "a ball was bowled";
    engine::Prefs prefs(dir);
    EXPECT_EQ(prefs.GetString(kSaveKey), decided);
    fs::remove_all(dir);
}

// A save that cannot be read is reported once, kept aside as it was for a person to look at, and
// the game plays a new match to its result instead of one at 0/0 with nobody on strike.
TEST_F(SavedMatch, AnUnreadableSaveIsKeptAsideAndANewMatchIsPlayed) {
    const fs::path dir = Dir("unreadable");
    const GameRun first = RunGame(dir, {"--frames", "22000"});
    ASSERT_NE(first.exitCode, 0);
    std::string whole;
    {
        engine::Prefs prefs(dir);
        whole = prefs.GetString(kSaveKey);
    }
    ASSERT_FALSE(whole.empty());
    const struct {
        const char* name;
        std::string text;
    } damaged[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"not a match", "{\"TeamA\":\"seven\"}"},
        {"no sides", "{\"TeamA\":2,\"TeamB\":6,\"numberOfOversInMatch\":2,\"teamSessionJsonClass\":[]}"},
        {"a side's figures out of range",
         [&] {
             // A status of the striker's figures, two strings deep in the save.
             const std::string status = R"(\\\"sessionStatus\\\":)";
             std::string t = whole;
             const std::size_t at = t.find(status);
             return at == std::string::npos ? std::string() : t.replace(at + status.size(), 1, "9");
         }()},
    };
    for (const auto& d : damaged) {
        ASSERT_FALSE(d.text.empty()) << d.name;
        {
            engine::Prefs prefs(dir);
            ASSERT_TRUE(prefs.SetString(kSaveKey, d.text));
        }
        const GameRun resumed = RunGame(dir, {"--resume"});
        EXPECT_EQ(resumed.exitCode, 0) << d.name << resumed.err;
        EXPECT_EQ(Occurrences(resumed.err, "[error]"), 1u) << d.name << resumed.err;
        EXPECT_EQ(
            Occurrences(resumed.err, "[error] GameLogic.QuickPlayMode : the saved match cannot be read ("),
            1u)
            << d.name << resumed.err;
        EXPECT_NE(
            resumed.err.find("kept aside as GameLogic.QuickPlayMode.unreadable, and a new match starts"),
            std::string::npos)
            << d.name << resumed.err;
        EXPECT_EQ(resumed.err.find("resumed the saved match"), std::string::npos) << d.name;
        EXPECT_NE(resumed.out.find("Result: "), std::string::npos) << d.name << resumed.out;
        engine::Prefs prefs(dir);
        EXPECT_EQ(prefs.GetString("GameLogic.QuickPlayMode.unreadable"), d.text) << d.name;
        EXPECT_FALSE(prefs.HasKey(kSaveKey)) << d.name;
    }
    fs::remove_all(dir);
}

// The record kept with a save is stored input: one tampered with is refused with a warning, the
// record starts at the resumed ball, and what the game writes is a record its own scorebook plays.
TEST_F(SavedMatch, ATamperedRecordKeptWithTheSaveIsRefusedAndTheRecordStartsAtTheResumedBall) {
    const fs::path dir = Dir("tampered");
    const GameRun first = RunGame(dir, {"--frames", "22000", "--record", (dir / "first.json").string()});
    ASSERT_NE(first.exitCode, 0);
    std::string kept;
    {
        engine::Prefs prefs(dir);
        kept = prefs.GetString("MatchRecord.Progress");
    }
    ASSERT_FALSE(kept.empty());
    // The first value after `field` replaced by `value`.
    const auto with = [&kept](const std::string& field, const std::string& value) {
        std::string t = kept;
        const std::size_t at = t.find(field);
        if (at == std::string::npos) {
            return std::string();
        }
        const std::size_t from = at + field.size();
        const std::size_t to = t[from] == '"' ? t.find('"', from + 1) + 1 : t.find_first_of(",}", from);
        return t.replace(from, to - from, value);
    };
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } tampered[] = {
        {"a batter from nowhere", with("\"batter\":", "\"Nobody Fromnowhere\""),
         "a delivery's batters or bowler not of the sides"},
        {"a ball of no kind", with("\"ballType\":", "7"), "a delivery out of range"},
        {"a player without a name", with("\"players\":[", "\"\""), "a side that is not a named eleven"},
        {"a third side's innings", with("\"innings\":[{\"teamIndex\":", "99"), "an innings of neither side"},
    };
    for (const auto& t : tampered) {
        ASSERT_FALSE(t.text.empty()) << t.name;
        {
            engine::Prefs prefs(dir);
            ASSERT_TRUE(prefs.SetString("MatchRecord.Progress", t.text));
            ASSERT_FALSE(prefs.GetString(kSaveKey).empty());
        }
        // Each case takes up the same save: kept aside before the run, put back after it.
        const fs::path copy = dir.parent_path() / (dir.filename().string() + "-store");
        fs::remove_all(copy);
        fs::copy(dir, copy, fs::copy_options::recursive);
        const fs::path recordPath = dir / "resumed.json";
        const GameRun resumed = RunGame(dir, {"--resume", "--record", recordPath.string()});
        EXPECT_EQ(resumed.exitCode, 0) << t.name << resumed.err;
        EXPECT_EQ(
            Occurrences(resumed.err, std::string("[warning] MatchRecord : the record kept with the saved "
                                                 "match is refused (") +
                                         t.why + "); the record starts at the resumed ball"),
            1u)
            << t.name << resumed.err;
        ASSERT_TRUE(ReadRecord(recordPath).has_value()) << t.name;
        const std::string check = std::string(CRICKET_SCOREBOOK) + " " + recordPath.string() + " > /dev/null";
        EXPECT_EQ(std::system(check.c_str()), 0) << t.name << ": the scorebook refuses the record";
        fs::remove_all(dir);
        fs::rename(copy, dir);
    }
    fs::remove_all(dir);
}

TEST_F(SavedMatch, ResumingWithNothingSavedSaysSoAndPlaysANewMatch) {
    const fs::path dir = Dir("nothing");
    const GameRun run = RunGame(dir, {"--resume"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(
        run.err.find("[warning] GameLogic.QuickPlayMode : no saved match to resume; a new match starts"),
        std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("Result: "), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace

// A Test killed part-way through its second day (after lunch, within an over) is taken up by the
// next process with --resume from its last completed ball: the days already played are not played
// again, the record holds every ball up to the kill as the match played through in one go bowled
// them, and the match goes on to its result.
TEST(SavedTestMatch, ATestKilledInPlayIsTakenUpFromItsLastCompletedBall) {
    const std::vector<std::string> test = {"--mode", "test", "--seed", "5"};
    auto with = [&test](std::vector<std::string> more) {
        more.insert(more.begin(), test.begin(), test.end());
        return more;
    };
    const fs::path dir = fs::temp_directory_path() / ("cricket-saved-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "whole");
    fs::create_directories(dir / "killed");
    const GameRun whole = RunGame(dir / "whole", with({"--record", (dir / "whole/record.json").string()}));
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    ASSERT_NE(whole.out.find("Day 2, lunch: "), std::string::npos) << whole.out;
    const std::optional<engine::json::Value> reference = ReadRecord(dir / "whole/record.json");
    ASSERT_TRUE(reference.has_value());

    // Three overs a day, a session an over: the 27th ball is the third of day 2's second session.
    constexpr int kKilledAtRelease = 27;
    const GameRun first = RunGame(dir / "killed", with({"--record", (dir / "killed/first.json").string()}),
                                  "Ball Release", kKilledAtRelease);
    ASSERT_TRUE(first.killed) << first.err;
    ASSERT_NE(first.out.find("Day 2, lunch: "), std::string::npos) << "killed before day 2's lunch";
    EXPECT_EQ(first.out.find("Day 2, tea: "), std::string::npos) << "killed after day 2's tea";

    const fs::path recordPath = dir / "killed/resumed.json";
    const GameRun second = RunGame(dir / "killed", with({"--resume", "--record", recordPath.string()}));
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(
        second.err.find("[info] TestMatchController - resumed the saved match: day 2, innings 1, 1 overs "
                        "of the day bowled"),
        std::string::npos)
        << second.err;
    EXPECT_EQ(second.err.find("[warning]"), std::string::npos) << second.err;
    EXPECT_EQ(second.err.find("[error]"), std::string::npos) << second.err;
    EXPECT_EQ(second.out.find("Day 1, "), std::string::npos) << "day 1 played again:\n" << second.out;
    EXPECT_EQ(second.out.find("Day 2, lunch: "), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("Day 2, tea: "), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("Result: "), std::string::npos) << second.out;
    EXPECT_EQ(TossLine(second.out), TossLine(whole.out));

    const std::optional<engine::json::Value> record = ReadRecord(recordPath);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(engine::json::Dump((*record)["info"]["toss"]),
              engine::json::Dump((*reference)["info"]["toss"]));
    const std::string team = (*reference)["innings"].Items().front()["team"].AsString();
    const std::vector<engine::json::Value> played = Deliveries(*reference, team);
    const std::vector<engine::json::Value> resumed = Deliveries(*record, team);
    const std::size_t completed = kKilledAtRelease - 1;
    ASSERT_GT(resumed.size(), completed);
    ASSERT_GT(played.size(), completed);
    for (std::size_t i = 0; i < completed; ++i) {
        EXPECT_EQ(engine::json::Dump(resumed[i]), engine::json::Dump(played[i])) << "ball " << i + 1;
    }
    {
        // The result took the save with it.
        engine::Prefs prefs(dir / "killed");
        EXPECT_FALSE(prefs.HasKey("TestMacthSaveData"));
    }
    fs::remove_all(dir);
}

// A Test's save that cannot be read (the record cut short, or whole with days that do not read)
// is reported once, kept aside as it was, and a new Test is played from day 1 to its result; with
// nothing saved, --resume says so and plays a new Test the same way.
TEST(SavedTestMatch, AnUnreadableOrMissingTestSaveStartsANewTestFromItsToss) {
    const struct {
        const char* name;
        std::string saved;
    } cases[] = {
        {"cut short", "{\"TestMacthManagerSerializeData\":"},
        {"days that do not read",
         "{\"TestMacthManagerSerializeData\":\"[1,2]\",\"SessionManagerSerializeData\":\"{}\"}"},
        {"nothing saved", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir =
            fs::temp_directory_path() / ("cricket-unreadable-test-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (!c.saved.empty()) {
            engine::Prefs prefs(dir);
            ASSERT_TRUE(prefs.SetString("TestMacthSaveData", c.saved));
        }
        const GameRun run = RunGame(dir, {"--mode", "test", "--seed", "5", "--resume"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("resumed the saved match"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("Day 1, lunch: "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("Result: "), std::string::npos) << run.out;
        engine::Prefs prefs(dir);
        EXPECT_FALSE(prefs.HasKey("TestMacthSaveData"));
        if (c.saved.empty()) {
            EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
            EXPECT_EQ(Occurrences(run.err,
                                  "[warning] GameLogic.TestMatchMode : no saved match to resume; a new "
                                  "match starts"),
                      1u)
                << run.err;
            EXPECT_FALSE(prefs.HasKey("TestMacthSaveData.unreadable"));
        } else {
            EXPECT_EQ(Occurrences(run.err, "[error]"), 1u) << run.err;
            EXPECT_EQ(Occurrences(run.err, "[error] TestMatchController - the saved match cannot be read ("),
                      1u)
                << run.err;
            EXPECT_EQ(
                Occurrences(run.err, "; kept aside as TestMacthSaveData.unreadable, and a new match starts"),
                1u)
                << run.err;
            EXPECT_EQ(prefs.GetString("TestMacthSaveData.unreadable"), c.saved);
        }
        fs::remove_all(dir);
    }
}
