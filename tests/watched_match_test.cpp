// A seeded match watched in a window, paced by the wall clock (no --frames), is the same step by
// step however fast the machine draws it: two runs of the executable side by side, one drawing
// small frames on several threads, one large frames on one, are stopped after the same wall-clock
// time and their traces (one line a fixed step) agree over every step both reached, and with the
// unwatched run's. The autoplay skips the replays, as a person watching for the play would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The complete lines of a trace (a run stopped mid-write leaves its last one short).
std::vector<std::string> Steps(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!in.eof()) {
            lines.push_back(line);
        }
    }
    return lines;
}

struct Player {
    std::string name, command;
    int status = -1;
};

}  // namespace

TEST(WatchedMatch, TwoWindowedRunsAtDifferentFramePacingPlayTheSameMatchStepByStep) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
    const fs::path dir = fs::temp_directory_path() / ("cricket-watched-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Forty seconds of a watched match: the toss, the openers and the first balls, hits among them.
    const std::string watched = "timeout -s INT 40 ";
    Player runs[] = {
        {"small", watched + "env LP_NUM_THREADS=4 " CRICKET_BINARY " --window 640x360"},
        {"large", watched + "env LP_NUM_THREADS=1 " CRICKET_BINARY " --window 1280x720 --show-fps"},
        {"unwatched", CRICKET_BINARY " --headless --brisk"}};
    auto play = [&dir](Player& run) {
        const fs::path base = dir / run.name;
        const std::string command =
            "SDL_AUDIODRIVER=dummy " + run.command +
            " --content-dir content --autoplay --skip-replays --overs 1 --seed 16 --data-dir " +
            (base / "data").string() + " --trace " + base.string() + ".jsonl >" + base.string() + ".card 2>" +
            base.string() + ".log";
        run.status = std::system(command.c_str());
    };
    {
        std::thread small(play, std::ref(runs[0])), large(play, std::ref(runs[1]));
        play(runs[2]);
        small.join();
        large.join();
    }
    EXPECT_EQ(runs[2].status, 0) << "the unwatched match plays to its end";
    for (const Player& run : runs) {
        SCOPED_TRACE(run.name);
        const std::string log = Slurp(dir / (run.name + ".log"));
        EXPECT_EQ(log.find("[error]"), std::string::npos) << log.substr(0, 2000);
        EXPECT_EQ(log.find("[warning]"), std::string::npos) << log.substr(0, 2000);
    }
    const std::vector<std::string> small = Steps(dir / "small.jsonl");
    const std::vector<std::string> large = Steps(dir / "large.jsonl");
    const std::vector<std::string> unwatched = Steps(dir / "unwatched.jsonl");
    const size_t both = std::min(small.size(), large.size());
    ASSERT_GT(both, 1500u) << "each window played a minute of the match";
    ASSERT_GE(unwatched.size(), both);
    int hits = 0;
    for (size_t i = 0; i < both; ++i) {
        ASSERT_EQ(small[i], large[i]) << "the windows' matches part at step " << i + 1;
        ASSERT_EQ(small[i], unwatched[i]) << "the watched and unwatched matches part at step " << i + 1;
        hits += small[i].find("\"BatHit\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(hits, 0) << "the steps compared hold strokes, not only the walk out";
    std::printf("%zu steps the same (small %zu, large %zu)\n", both, small.size(), large.size());
    fs::remove_all(dir);
}
