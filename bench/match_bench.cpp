// A headless 20-over match played ball by ball through the real start-up, unpaced at its fixed
// frame step, against real time: the ratio of the game clock (the frames' time) to the wall time
// it took, with the peak resident memory of the process. The goal is a ratio of at least 1,000.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "autoplay/auto_play_controller.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
// Far more than a 20-over match needs: the match ends it.
constexpr int kMaxFrames = 2'000'000;

double gRatio = 0;
double gGameSeconds = 0;
double gWallSeconds = 0;
bool gFinished = false;

void BM_TwentyOverMatch(benchmark::State& state) {
    const fs::path dataDir =
        fs::temp_directory_path() / ("cricket-match-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        EventManager::Instance().Release();
        int frames = 0;
        const auto start = std::chrono::steady_clock::now();
        {
            engine::Application app;
            engine::Application::SetPersistentDataPath(dataDir.string());
            engine::Application::SetContentPath("content");
            engine::Random::InitState(20);
            engine::Prefs::ConfigureDefault(dataDir);
            GameManager::Instance();
            cricket::Options options;
            options.headless = true;
            options.autoplay = true;
            options.mode = cricket::Options::Mode::Limited;
            options.overs = 20;
            options.ballByBall = true;
            if (!cricket::StartGame(options)) {
                state.SkipWithError("the game did not start");
                break;
            }
            frames = app.Run(kMaxFrames, false);
            for (const auto& c : GameManager::Instance()->AppControllers()) {
                if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                    gFinished = autoplay->Finished();
                }
            }
            cricket::StopGame();
        }
        EventManager::Instance().Release();
        gWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gGameSeconds = frames * static_cast<double>(kFrame);
        gRatio = gWallSeconds > 0 ? gGameSeconds / gWallSeconds : 0;
        state.SetIterationTime(gWallSeconds);
    }
    fs::remove_all(dataDir);
    state.counters["game_over_wall"] = gRatio;
}
BENCHMARK(BM_TwentyOverMatch)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "20-over match %s: %.0f s of game clock in %.2f s of wall time, ratio %.0f (goal 1000); peak memory "
        "%.1f MB\n",
        gFinished ? "played to its result" : "NOT FINISHED", gGameSeconds, gWallSeconds, gRatio,
        static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
