// Frame time of the full match scene at 1280x720 on whatever GL the machine has (Mesa's software
// renderer here): the game started through the real start-up with a seeded ball-by-ball match
// (the stadium, its crowd, the fourteen dressed cricketers, the stumps, the ball and its trail,
// the batting screen and the score line), measured while the match plays on. Between the batched
// frames the same run draws the same scene with one call per renderer (the baseline) and reports
// the batched frame against it. Seen from the broadcast camera behind the bowler's arm and from a
// wide view high over the ground that takes in the whole crowd. Run from the source folder (it
// reads the shipped content); the goal is 30 frames a second or better.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ball/records/cricket_ball.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

void BM_MatchSceneFrame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    const fs::path dataDir =
        fs::temp_directory_path() / ("cricket-screen-bench-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    EventManager::Instance().Release();
    {
        Application app;
        Application::SetPersistentDataPath(dataDir.string());
        Application::SetContentPath("content");
        Random::InitState(5);
        Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        render::WindowOptions o;
        o.width = 1280;
        o.height = 720;
        o.vsync = false;
        o.audio = false;
        o.offscreen = !render::DisplayAvailable();
        if (render::StartWindowIfPossible(o) == render::WindowMode::Headless) {
            state.SkipWithError("no OpenGL context");
            return;
        }
        render::SetFinishEachFrame(true);
        cricket::Options options;
        options.autoplay = true;
        options.ballByBall = true;
        options.overs = 5;
        if (!cricket::StartGame(options)) {
            state.SkipWithError("the game did not start");
            return;
        }
        // Into the first delivery: everything is on the ground.
        const bool bowling = app.RunUntil(
            [] {
                const CricketBall* ball = Object::FindObjectOfType<CricketBall>();
                return ball != nullptr && ball->CurrentBallState() == GameConsts::BallState::Bowling;
            },
            120.0f, kFrame);
        Camera* camera = Camera::main();
        if (!bowling || camera == nullptr) {
            state.SkipWithError("no delivery to watch");
        } else {
            if (state.range(0) == 1) {
                // High over the bowler's end, a wide lens: the whole ground and its crowd (the
                // broadcast camera's shots, which would place it again, held off).
                if (auto* shots = camera->gameObject()->GetComponent<engine::Animator>()) {
                    shots->SetEnabled(false);
                }
                camera->transform()->SetPosition({0, 14, -30});
                camera->transform()->LookAt(Vector3(0, 0, 3));
                camera->fieldOfView = 70.0f;
            }
            using Clock = std::chrono::steady_clock;
            double batchedMs = 0, baselineMs = 0;
            int frames = 0, baselineCalls = 0, drawCalls = 0, objects = 0;
            // Batched frames and baseline frames (one call per renderer) alternate, so a change in
            // the machine's load falls on both alike.
            for (auto _ : state) {
                state.PauseTiming();
                render::SetBatching(false);
                auto t0 = Clock::now();
                app.Frame(kFrame);
                baselineMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                baselineCalls = render::lastFrameStats().drawCalls;
                render::SetBatching(true);
                state.ResumeTiming();
                auto t1 = Clock::now();
                app.Frame(kFrame);
                batchedMs += std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
                drawCalls = render::lastFrameStats().drawCalls;
                objects = render::lastFrameStats().objectsDrawn;
                ++frames;
            }
            const double ms = batchedMs / frames;
            baselineMs /= frames;
            state.counters["draw_calls"] = drawCalls;
            state.counters["objects_drawn"] = objects;
            state.counters["frame_ms"] = ms;
            state.counters["fps"] = 1000.0 / ms;
            state.counters["baseline_calls"] = baselineCalls;
            state.counters["baseline_ms"] = baselineMs;
            state.counters["ratio_to_baseline"] = ms / baselineMs;
            state.counters["calls_ratio_to_baseline"] =
                baselineCalls > 0 ? static_cast<double>(drawCalls) / baselineCalls : 0.0;
        }
        render::StopWindow();
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    fs::remove_all(dataDir);
}

// 0: the broadcast view behind the bowler's arm; 1: a wide view of the whole ground and crowd.
BENCHMARK(BM_MatchSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
