// Event bus cost against the floor of calling the same listeners through std::function. Every case
// runs several times and the ratios compare medians, so a busy machine moves both sides alike.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "foundation/bus/event_manager.h"

// Counting replacements of the global allocation functions; GCC cannot see that they pair up.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

std::size_t allocationCount = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace BenchEvents {
class Ping : public EventManager::GameEvent {
    GAME_EVENT(Ping)
public:
    int value = 1;
};
}  // namespace BenchEvents

namespace {

using BenchEvents::Ping;

struct Listener {
    long long sum = 0;
    void OnPing(Ping& e) { sum += e.value; }
};

constexpr int kDrainEvents = 10000;

void SetDeliveries(benchmark::State& state, double perIteration) {
    state.counters["deliveries"] = perIteration;
    state.counters["ns_per_event"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * perIteration,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Five runs of a fifth of a second each; the ratios use their medians.
void Repeated(benchmark::internal::Benchmark* b) {
    b->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
}

void BM_TriggerEvent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EventManager bus;
    std::vector<Listener> listeners(n);
    EventManager::Subscriptions subs;
    for (Listener& l : listeners) {
        subs += bus.Subscribe<&Listener::OnPing>(&l);
    }
    Ping e;
    for (auto _ : state) {
        bus.TriggerEvent(e);
        benchmark::ClobberMemory();
    }
    SetDeliveries(state, n);
}
BENCHMARK(BM_TriggerEvent)->Arg(1)->Arg(10)->Arg(100)->Apply(Repeated);

// Callables subscribed with Subscribe<Event>(fn) take their own path (the callable is called where
// it is kept).
void BM_TriggerCallable(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EventManager bus;
    std::vector<Listener> listeners(n);
    EventManager::Subscriptions subs;
    for (Listener& l : listeners) {
        subs += bus.Subscribe<Ping>([&l](Ping& e) { l.OnPing(e); });
    }
    Ping e;
    for (auto _ : state) {
        bus.TriggerEvent(e);
        benchmark::ClobberMemory();
    }
    SetDeliveries(state, n);
}
BENCHMARK(BM_TriggerCallable)->Arg(1)->Arg(10)->Apply(Repeated);

void BM_DirectFunction(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Listener> listeners(n);
    std::vector<std::function<void(Ping&)>> calls;
    for (Listener& l : listeners) {
        calls.emplace_back([&l](Ping& e) { l.OnPing(e); });
    }
    Ping e;
    for (auto _ : state) {
        for (auto& call : calls) {
            call(e);
        }
        benchmark::ClobberMemory();
    }
    SetDeliveries(state, n);
}
BENCHMARK(BM_DirectFunction)->Arg(1)->Arg(10)->Arg(100)->Apply(Repeated);

// Queue 10,000 kept records to the listeners and drain them.
void BM_QueueDrain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EventManager bus;
    std::vector<Listener> listeners(n);
    EventManager::Subscriptions subs;
    for (Listener& l : listeners) {
        subs += bus.Subscribe<&Listener::OnPing>(&l);
    }
    std::vector<std::shared_ptr<EventManager::GameEvent>> events;
    for (int i = 0; i < kDrainEvents; ++i) {
        events.push_back(std::make_shared<Ping>());
    }
    std::size_t drainAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& evt : events) {
            bus.QueueEvent(evt);
        }
        state.ResumeTiming();
        const std::size_t before = allocationCount;
        bus.Update();
        drainAllocations += allocationCount - before;
    }
    SetDeliveries(state, static_cast<double>(kDrainEvents) * n);
    state.counters["allocs_per_delivery"] =
        static_cast<double>(drainAllocations) / (static_cast<double>(state.iterations()) * kDrainEvents * n);
}
BENCHMARK(BM_QueueDrain)->Arg(1)->Arg(10)->Apply(Repeated);

// Queue 10,000 copies (the bus keeps them in reused storage) and drain them. Not a ratio: a copy
// is made and ended per event, which the direct call does not do; shown for its cost and to
// check that, once warm, queueing a copy allocates nothing.
void BM_QueueCopiesDrain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EventManager bus;
    std::vector<Listener> listeners(n);
    EventManager::Subscriptions subs;
    for (Listener& l : listeners) {
        subs += bus.Subscribe<&Listener::OnPing>(&l);
    }
    std::size_t queueAllocations = 0;
    std::size_t drainAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::size_t beforeQueue = allocationCount;
        for (int i = 0; i < kDrainEvents; ++i) {
            bus.QueueEvent(Ping{});
        }
        queueAllocations += allocationCount - beforeQueue;
        state.ResumeTiming();
        const std::size_t before = allocationCount;
        bus.Update();
        drainAllocations += allocationCount - before;
    }
    SetDeliveries(state, static_cast<double>(kDrainEvents) * n);
    // The first round fills the pool; later ones reuse it.
    const double copies = static_cast<double>(state.iterations()) * kDrainEvents;
    state.counters["allocs_per_copy"] = static_cast<double>(queueAllocations) / copies;
    state.counters["allocs_per_delivery"] = static_cast<double>(drainAllocations) / (copies * n);
}
BENCHMARK(BM_QueueCopiesDrain)->Arg(1)->Apply(Repeated);

void BM_DirectFunctionDrain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Listener> listeners(n);
    std::vector<std::function<void(Ping&)>> calls;
    for (Listener& l : listeners) {
        calls.emplace_back([&l](Ping& e) { l.OnPing(e); });
    }
    std::vector<std::shared_ptr<Ping>> events;
    for (int i = 0; i < kDrainEvents; ++i) {
        events.push_back(std::make_shared<Ping>());
    }
    for (auto _ : state) {
        for (const auto& evt : events) {
            for (auto& call : calls) {
                call(*evt);
            }
        }
        benchmark::ClobberMemory();
    }
    SetDeliveries(state, static_cast<double>(kDrainEvents) * n);
}
BENCHMARK(BM_DirectFunctionDrain)->Arg(1)->Arg(10)->Apply(Repeated);

// Prints, after the usual table, the bus's cost per delivered event against its floor, from the
// medians of the repetitions (or the single run when repetitions are turned off).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto it = run.counters.find("deliveries");
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (it == run.counters.end() || run.iterations == 0 ||
                (run.run_type == Run::RT_Aggregate && !median)) {
                continue;
            }
            const double ns = run.GetAdjustedCPUTime() * 1e9 /
                              benchmark::GetTimeUnitMultiplier(run.time_unit) / it->second.value;
            perEvent[run.run_name.function_name + "/" + run.run_name.args] = ns;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::vector<std::pair<std::string, std::string>> pairs = {
            {"BM_TriggerEvent/1", "BM_DirectFunction/1"},
            {"BM_TriggerEvent/10", "BM_DirectFunction/10"},
            {"BM_TriggerEvent/100", "BM_DirectFunction/100"},
            {"BM_TriggerCallable/1", "BM_DirectFunction/1"},
            {"BM_TriggerCallable/10", "BM_DirectFunction/10"},
            {"BM_QueueDrain/1", "BM_DirectFunctionDrain/1"},
            {"BM_QueueDrain/10", "BM_DirectFunctionDrain/10"},
        };
        std::printf("\n%-22s %12s %12s %8s\n", "case", "bus ns/ev", "floor ns/ev", "ratio");
        for (const auto& [bus, floor] : pairs) {
            if (perEvent.count(bus) == 0 || perEvent.count(floor) == 0) {
                continue;
            }
            std::printf("%-22s %12.2f %12.2f %8.2f\n", bus.c_str(), perEvent[bus], perEvent[floor],
                        perEvent[bus] / perEvent[floor]);
        }
        if (perEvent.count("BM_QueueCopiesDrain/1") != 0) {
            std::printf("%-22s %12.2f\n", "BM_QueueCopiesDrain/1", perEvent["BM_QueueCopiesDrain/1"]);
        }
    }

private:
    std::map<std::string, double> perEvent;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
