#include "options.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace cricket {
namespace {

bool Parse(std::vector<const char*> args, Options& options, std::string& error) {
    args.insert(args.begin(), "cricket");
    return ParseOptions(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(Options, ParsesEveryOption) {
    Options o;
    std::string error;
    ASSERT_TRUE(
        Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--content-dir=c", "--seed", "7"}, o,
              error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(ResolveDataDir(o), "/tmp/d");
}

TEST(Options, RejectsBadInput) {
    const std::vector<std::vector<const char*>> cases = {
        {"--frames", "ten"}, {"--frames", "-1"}, {"--frames"}, {"--seed", "x"}, {"--bogus"}, {"--data-dir="},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(c, o, error)) << c[0];
        EXPECT_FALSE(error.empty());
    }
}

int Spawn(std::vector<const char*> args, pid_t& pid) {
    args.insert(args.begin(), CRICKET_BINARY);
    args.push_back(nullptr);
    return posix_spawn(&pid, CRICKET_BINARY, nullptr, nullptr, const_cast<char* const*>(args.data()),
                       environ);
}

int WaitExit(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Executable, StopsCleanlyAfterFramesAndOnSigterm) {
    pid_t pid;
    ASSERT_EQ(Spawn({"--headless", "--frames", "5", "--data-dir", "/tmp/cricket-app-test"}, pid), 0);
    EXPECT_EQ(WaitExit(pid), 0);

    ASSERT_EQ(Spawn({"--headless", "--data-dir", "/tmp/cricket-app-test"}, pid), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid), 0);

    ASSERT_EQ(Spawn({"--frames", "x"}, pid), 0);
    EXPECT_EQ(WaitExit(pid), 2);
}

}  // namespace
}  // namespace cricket
