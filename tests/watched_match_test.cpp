// A seeded match watched in a window, paced by the wall clock (no --frames), is the same ball by
// ball however fast the machine draws it: two runs of the executable side by side, one drawing
// small frames on several threads, one large frames on one, write the same record and card, and
// the same as the unwatched run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Player {
    std::string name, environment, arguments;
    int status = -1;
};

}  // namespace

TEST(WatchedMatch, TwoWindowedRunsAtDifferentFramePacingPlayTheSameMatch) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
    const fs::path dir = fs::temp_directory_path() / ("cricket-watched-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Player runs[] = {{"small", "LP_NUM_THREADS=4", "--window 640x360"},
                     {"large", "LP_NUM_THREADS=1", "--window 1280x720 --show-fps"},
                     {"unwatched", "", "--headless --brisk"}};
    auto play = [&dir](Player& run) {
        const fs::path base = dir / run.name;
        const std::string command = "env SDL_AUDIODRIVER=dummy " + run.environment + " " + CRICKET_BINARY +
                                    " --content-dir content --autoplay --overs 1 --seed 16 --data-dir " +
                                    (base / "data").string() + " --record " + (base.string() + ".json") +
                                    " " + run.arguments + " >" + base.string() + ".card 2>" + base.string() +
                                    ".log";
        run.status = std::system(command.c_str());
    };
    {
        std::thread small(play, std::ref(runs[0])), large(play, std::ref(runs[1]));
        play(runs[2]);
        small.join();
        large.join();
    }
    for (const Player& run : runs) {
        SCOPED_TRACE(run.name);
        EXPECT_EQ(run.status, 0);
        const std::string log = Slurp(dir / (run.name + ".log"));
        EXPECT_EQ(log.find("[error]"), std::string::npos) << log.substr(0, 2000);
        EXPECT_EQ(log.find("[warning]"), std::string::npos) << log.substr(0, 2000);
    }
    const std::string record = Slurp(dir / "small.json");
    const std::string card = Slurp(dir / "small.card");
    ASSERT_FALSE(record.empty());
    ASSERT_NE(card.find("Result:"), std::string::npos) << card;
    EXPECT_EQ(Slurp(dir / "large.json"), record) << "the two windows played different matches";
    EXPECT_EQ(Slurp(dir / "large.card"), card);
    EXPECT_EQ(Slurp(dir / "unwatched.json"), record) << "the watched match is not the unwatched one";
    EXPECT_EQ(Slurp(dir / "unwatched.card"), card);
    fs::remove_all(dir);
}
