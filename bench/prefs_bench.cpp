// Preference writes per second: each write committed on its own (what the game does) and
// grouped in one batch.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"

namespace {

// Times writes to and reads from engine::Prefs, with a temporary folder of its own under each
// store. Every call of a benchmark function makes a new folder and store, so no keys carry over.
// The folder is declared before the store, so the store is destroyed first and its folder removed
// afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_PrefsSetIntCommitted(benchmark::State& state) {
    TempFolder folder;
    engine::Prefs prefs(folder.Path());
    int i = 0;
    for (auto _ : state) {
        // The modulo bounds the store at 64 keys while the values keep changing: at i = 64, key0
        // goes from 0 to 64.
        prefs.SetInt("key" + std::to_string(i % 64), i);
        ++i;
    }
    state.counters["writes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrefsSetIntCommitted)->UseRealTime();

void BM_PrefsSetStringCommitted(benchmark::State& state) {
    TempFolder folder;
    engine::Prefs prefs(folder.Path());
    std::string value(256, 'x');
    int i = 0;
    for (auto _ : state) {
        prefs.SetString("record" + std::to_string(i % 64), value);
        ++i;
    }
    state.counters["writes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrefsSetStringCommitted)->UseRealTime();

void BM_PrefsSetIntBatch(benchmark::State& state) {
    TempFolder folder;
    engine::Prefs prefs(folder.Path());
    const int batchSize = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The batch lives until the end of the loop body, so its destructor is timed along with
        // the writes.
        auto batch = prefs.BeginBatch();
        for (int i = 0; i < batchSize; ++i) {
            prefs.SetInt("key" + std::to_string(i), i);
        }
    }
    // Counts single writes, not batches: 50 iterations of 100 make 5,000.
    state.counters["writes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * batchSize), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrefsSetIntBatch)->Arg(100)->Arg(1000)->UseRealTime();

void BM_PrefsGetInt(benchmark::State& state) {
    TempFolder folder;
    engine::Prefs prefs(folder.Path());
    prefs.SetInt("key", 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs.GetInt("key"));
    }
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace

BENCHMARK_MAIN();
