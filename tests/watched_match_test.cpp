// A seeded match watched in a window, paced by the wall clock (no --frames), is the same step by
// step however fast the machine draws it: two runs of the executable side by side, one drawing
// small frames on several threads, one large frames on one, are stopped once each has traced the
// steps the test compares (one line a fixed step), however long a loaded machine takes to play
// them, and their traces agree over every step both reached, and with the unwatched run's. The autoplay skips
// the replays, as a person watching for the play would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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
    std::atomic<bool> ended{false};
};

// Counts a growing file's complete lines, reading only what was added since the last call.
class LineCount {
public:
    explicit LineCount(fs::path file) : file_(std::move(file)) {}
    size_t Now() {
        std::ifstream in(file_, std::ios::binary);
        if (!in) {
            return lines_;
        }
        in.seekg(static_cast<std::streamoff>(read_));
        char buffer[1 << 16];
        while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0) {
            const auto got = static_cast<size_t>(in.gcount());
            lines_ += static_cast<size_t>(std::count(buffer, buffer + got, '\n'));
            read_ += got;
        }
        return lines_;
    }

private:
    fs::path file_;
    size_t read_ = 0, lines_ = 0;
};

}  // namespace

TEST(WatchedMatch, TwoWindowedRunsAtDifferentFramePacingPlayTheSameMatchStepByStep) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
    const fs::path dir = fs::temp_directory_path() / ("cricket-watched-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // About forty seconds of a watched match (the toss, the openers and the first balls, hits among
    // them), counted in the match's own steps; the time-out only catches a window that hangs.
    constexpr size_t kSteps = 2000;
    const std::string watched = "timeout -s INT 900 ";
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
        run.ended = true;
    };
    {
        std::thread small(play, std::ref(runs[0])), large(play, std::ref(runs[1]));
        play(runs[2]);
        // Each window is stopped, as a person closing it would, once its trace holds the steps.
        for (Player* window : {&runs[0], &runs[1]}) {
            LineCount traced(dir / (window->name + ".jsonl"));
            while (!window->ended && traced.Now() <= kSteps) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            const std::string stop =
                "pkill -INT -f -- '--data-dir " + (dir / window->name / "data").string() + "'";
            [[maybe_unused]] const int stopped = std::system(stop.c_str());
        }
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
    ASSERT_GE(both, kSteps) << "each window played the steps compared";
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
