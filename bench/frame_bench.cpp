// The frame's Update pass over 10,000 active behaviours against a plain loop of virtual calls
// over the same objects. The ratio of the two is printed at the end (goal: at most 1.5).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "ratio_reporter.h"

namespace {

constexpr int kBehaviours = 10000;

struct Spinner : engine::Behaviour {
    int counter = 0;
    void Update() override { ++counter; }
};

struct Fixture {
    engine::Application app;
    std::vector<engine::Behaviour*> behaviours;
    Fixture() {
        for (int i = 0; i < kBehaviours; ++i) {
            behaviours.push_back(engine::GameObject::Create("spinner")->AddComponent<Spinner>());
        }
        app.RunFrames(2, 0.02f);  // Start has run; the steady state
    }
};

void BM_EngineFrame(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        f.app.Frame(0.02f);
    }
    benchmark::DoNotOptimize(static_cast<Spinner*>(f.behaviours[0])->counter);
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_VirtualLoop(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        for (engine::Behaviour* b : f.behaviours) {
            b->Update();
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(static_cast<Spinner*>(f.behaviours[0])->counter);
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_VirtualLoop)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration so the ratio can be printed.
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto frame = reporter.perIteration.find("BM_EngineFrame");
    auto loop = reporter.perIteration.find("BM_VirtualLoop");
    if (frame != reporter.perIteration.end() && loop != reporter.perIteration.end() && loop->second > 0) {
        std::printf("frame / virtual loop: %.2f (goal <= 1.5)\n", frame->second / loop->second);
    }
    benchmark::Shutdown();
    return 0;
}
