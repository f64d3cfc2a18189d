// Animator evaluation: 100 animators over one graph with 40 parameters, a handful of states
// with condition-driven and exit-time transitions, an any-state transition and a clip with
// events. Each frame writes a few parameters per animator, as the actors do, then evaluates.
// The counter "per_animator" is the cost of one animator's frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace {

// Builds the controller's JSON text in code. Names tie the pieces together: each state plays the
// clip "Loop", whose event calls "Tick", and the benchmark registers its handler under that same
// name.
std::string MakeGraph() {
    std::string params;
    for (int i = 0; i < 40; ++i) {
        // The remainder by 4 picks the type, so P0 and P4 are Float, P1 is Int, P2 and P6 are
        // Bool, and P3 and P7 are Trigger.
        const char* type = i % 4 == 0 ? "Float" : i % 4 == 1 ? "Int" : i % 4 == 2 ? "Bool" : "Trigger";
        params += std::string(i ? "," : "") + "{\"name\": \"P" + std::to_string(i) + "\", \"type\": \"" +
                  type + "\"}";
    }
    std::string states;
    const int kStates = 8;
    for (int s = 0; s < kStates; ++s) {
        const int next = (s + 1) % kStates;
        // Adding kStates before subtracting keeps the remainder from going negative: for s = 0
        // this gives 7, so S0 leads back to S7.
        const int back = (s + kStates - 1) % kStates;
        states += std::string(s ? "," : "") + "{\"name\": \"S" + std::to_string(s) +
                  "\", \"clip\": \"Loop\", \"speedParameter\": \"P0\", \"transitions\": [" + "{\"to\": \"S" +
                  std::to_string(next) + "\", \"conditions\": [{\"parameter\": \"P1\", \"mode\": " +
                  "\"Equals\", \"threshold\": " + std::to_string(next) + "}]}," + "{\"to\": \"S" +
                  std::to_string(back) + "\", \"conditions\": [{\"parameter\": \"P2\", \"mode\": \"If\"}, " +
                  "{\"parameter\": \"P3\", \"mode\": \"If\"}]}," + "{\"to\": \"S" + std::to_string(next) +
                  "\", \"hasExitTime\": true, \"exitTime\": 0.9, \"conditions\": [{\"parameter\": \"P6\", " +
                  "\"mode\": \"If\"}]}," +
                  "{\"to\": \"S0\", \"conditions\": [{\"parameter\": \"P4\", \"mode\": " +
                  "\"Greater\", \"threshold\": 0.5}]}]}";
    }
    return "{\"name\": \"Bench\", \"parameters\": [" + params +
           "], \"clips\": [{\"name\": \"Loop\", \"length\": 1.0, \"loop\": true, \"events\": [" +
           "{\"time\": 0.5, \"function\": \"Tick\"}]}], \"layers\": [{\"states\": [" + states +
           "], \"anyStateTransitions\": [{\"to\": \"S0\", \"conditions\": [{\"parameter\": \"P7\", "
           "\"mode\": " +
           "\"If\"}]}]}]}";
}

// One iteration is one frame for all 100 animators. Parsing, object creation and handler
// registration come before the timed loop, so only the parameter writes and Evaluate are measured.
void BM_AnimatorFrame(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Application app;
    std::string error;
    std::shared_ptr<engine::AnimatorController> controller =
        engine::ParseAnimatorController(MakeGraph(), error);
    if (!controller) {
        state.SkipWithError(error.c_str());
        return;
    }
    constexpr int kAnimators = 100;
    std::vector<engine::Animator*> animators;
    int events = 0;
    for (int i = 0; i < kAnimators; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Actor" + std::to_string(i));
        engine::Animator* animator = go->AddComponent<engine::Animator>();
        animator->SetController(controller);
        animator->AddEventHandler("Tick", [&events](const engine::AnimationEvent&) { ++events; });
        animators.push_back(animator);
    }
    // Hashing the names once here keeps string work out of the timed loop.
    const int ids[] = {engine::StringToHash("P0"), engine::StringToHash("P1"), engine::StringToHash("P2"),
                       engine::StringToHash("P3")};
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kAnimators; ++i) {
            engine::Animator* a = animators[i];
            // Adding i gives neighbouring animators different values in the same frame. The value
            // cycles through 1.0, 1.5 and 2.0.
            a->SetFloat(ids[0], 1.0f + static_cast<float>((frame + i) % 3) * 0.5f);
            // Integer division holds the value for seven frames, then moves it on by one. For
            // animator 0 it becomes 1 at frame 7, the threshold on S0's first transition to S1.
            a->SetInteger(ids[1], (frame / 7 + i) % 8);
            a->SetBool(ids[2], (frame + i) % 11 == 0);
            a->SetBool(ids[3], (frame + i) % 5 == 0);
            a->Evaluate(1.0f / 60.0f);
        }
    }
    benchmark::DoNotOptimize(events);
    // The rate is animators times iterations over elapsed time, and inverting it gives time per
    // animator: a 50 us iteration shows as 500 ns.
    state.counters["per_animator"] = benchmark::Counter(
        kAnimators, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatorFrame);

}  // namespace

BENCHMARK_MAIN();
