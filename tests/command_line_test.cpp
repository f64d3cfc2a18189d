// The game as the command line runs it in a window. The person stops the watched match part-way,
// as he would: Ctrl-C in its terminal (SIGINT) or the window's close button (the window manager's
// WM_DELETE_WINDOW, sent as a real X event); the game ends with the card so far printed, the
// match's state saved, and the status a shell expects. And `--screenshot F --frames N` shows the
// same moment of the match however busy the machine is.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/prefs.h"
#include "x_close_window.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Waits until the child's log has `count` lines with `what`, polling the file as the game writes
// it. False when the child ended first (its status in `status`) or after a limit long enough that
// only a hung game reaches it.
bool WaitForLines(pid_t child, const fs::path& log, const std::string& what, int count, int& status) {
    constexpr auto kHang = std::chrono::minutes(8);
    const auto start = std::chrono::steady_clock::now();
    while (Count(ReadAll(log), what) < count) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            return false;
        }
        if (std::chrono::steady_clock::now() - start > kHang) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

struct Stop {
    const char* name;
    const char* mode;
    bool signal;  // Ctrl-C; else the window's close button
    int status;
};

class StopTest : public ::testing::TestWithParam<Stop> {};

TEST_P(StopTest, TheMatchStopsWithItsCardPrintedAndItsStateSaved) {
    const Stop& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("cricket-stop-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const fs::path out = dir / "out.txt";
    const fs::path err = dir / "err.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen(out.c_str(), "w", stdout);
        std::freopen(err.c_str(), "w", stderr);
        const std::string data = (dir / "data").string();
        ::execl(CRICKET_BINARY, CRICKET_BINARY, "--content-dir", "content", "--autoplay", "--brisk",
                "--skip-replays", "--seed", "7", "--mode", c.mode, "--data-dir", data.c_str(), "--log-debug",
                static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    // Stopped once two balls are bowled: the card then has figures on it. The wait follows the
    // game's own lines; its limit only catches a game that hangs, however loaded the machine.
    int early = 0;
    ASSERT_TRUE(WaitForLines(child, err, "Ball Release", 2, early)) << "the match did not get under way\n"
                                                                    << ReadAll(err).substr(0, 2000);
    if (c.signal) {
        ASSERT_EQ(::kill(child, SIGINT), 0);
    } else {
        ASSERT_TRUE(CloseWindowNamed("Cricket")) << "no window named Cricket";
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status) << ReadAll(err).substr(0, 2000);

    const std::string card = ReadAll(out);
    EXPECT_NE(card.find("Toss: "), std::string::npos) << card;
    // Stopped before the chase, the card has one side on it: the toss names the winner all the same.
    const std::size_t toss = card.find("Toss: ");
    const std::string tossLine = card.substr(toss, card.find('\n', toss) - toss);
    EXPECT_NE(tossLine.find(" won the toss and chose to "), std::string::npos) << tossLine;
    EXPECT_EQ(tossLine.find("Toss: ?"), std::string::npos) << tossLine;
    EXPECT_NE(card.find("Result: stopped before the result, the card so far"), std::string::npos) << card;
    EXPECT_NE(card.find("Scorecard, innings 1: "), std::string::npos) << card;
    EXPECT_EQ(ReadAll(err).find("[error]"), std::string::npos);
    if (std::string(c.mode) == "test") {
        // The Test resumes on the next launch from what was saved.
        engine::Prefs store(dir / "data");
        const std::string saved = store.GetString("TestMacthSaveData", "");
        EXPECT_FALSE(saved.empty());
        EXPECT_NE(saved.find("SessionManagerSerializeData"), std::string::npos) << saved.substr(0, 300);
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Stops, StopTest,
                         ::testing::Values(Stop{"CtrlCInATest", "test", true, 130},
                                           Stop{"ClosedWindowInALimitedMatch", "limited", false, 0}),
                         [](const ::testing::TestParamInfo<Stop>& info) {
                             return std::string(info.param.name);
                         });

// Frame N of a seeded watched match, drawn once on a quiet machine and once with every core
// kept busy: the same picture, byte for byte. Every frame up to N is drawn, so the window is a
// small one: what is checked is that the picture does not depend on the machine's pace.
TEST(ScreenshotTest, FrameNIsTheSamePictureOnABusyMachine) {
    const fs::path dir = fs::temp_directory_path() / ("cricket-frames-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto shoot = [&dir](const std::string& name) {
        fs::remove_all(dir / "data");
        const std::string command = std::string(CRICKET_BINARY) +
                                    " --content-dir content --autoplay --seed 5 --frames 900 --window 640x360"
                                    " --data-dir " +
                                    (dir / "data").string() + " --screenshot " + (dir / name).string() +
                                    " 2>/dev/null >/dev/null";
        return std::system(command.c_str());
    };
    ASSERT_EQ(shoot("quiet.png"), 0);
    std::atomic<bool> busy{true};
    std::vector<std::thread> load;
    // A spinner a core: every core busy, yet the rest of the test run beside it still moves.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        load.emplace_back([&busy] {
            volatile unsigned long spin = 0;
            while (busy.load(std::memory_order_relaxed)) {
                spin = spin + 1;
            }
        });
    }
    const int status = shoot("busy.png");
    busy = false;
    for (std::thread& t : load) {
        t.join();
    }
    ASSERT_EQ(status, 0);
    const std::string quiet = ReadAll(dir / "quiet.png");
    const std::string loaded = ReadAll(dir / "busy.png");
    ASSERT_FALSE(quiet.empty());
    EXPECT_TRUE(quiet == loaded) << "frame 900 differs on a busy machine";
    fs::remove_all(dir);
}

}  // namespace
