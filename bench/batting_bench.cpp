// The shot grid's work for one delivery (reset, place on the striker, measure the predicted path
// against every box, one reach-based lookup) over 10,000 seeded deliveries of the shipped grid,
// against a baseline measured in the same run: the plain distances from the same path points to
// the same boxes' centres. The time per delivery and the ratio are printed; there is no goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/cricket_utils.h"
#include "engine/core/random.h"
#include "engine/json/value.h"
#include "play/batting/shot_grid.h"
#include "ratio_reporter.h"

namespace {

constexpr int kDeliveries = 10000;

// Returns the whole file as text. A file that cannot be opened gives an empty string and raises no
// error here.
std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The grid is read once, on the first call, and then shared by both benchmarks as const. The path
// is relative, so the program has to start in the source folder.
const GameLogic::GridManager& Grid() {
    static const GameLogic::GridManager grid = [] {
        GameLogic::GridManager g;
        std::string error;
        const std::string dir = "content/bundles/CommonResources/";
        if (!g.Read(engine::json::Parse(Read(dir + "ShotGrid.json")),
                    engine::json::Parse(Read(dir + "ShotVariationsList.json")), error)) {
            std::fprintf(stderr, "batting_bench: run from the source folder (%s)\n", error.c_str());
        }
        return g;
    }();
    return grid;
}

// Both benchmarks use this one list, so their times cover the same path points. The fixed seed
// repeats it on each run; adding or reordering random draws changes the deliveries that follow.
const std::vector<GameEvents::BallPredictionDoneEvent>& Deliveries() {
    static const std::vector<GameEvents::BallPredictionDoneEvent> list = [] {
        engine::RandomGenerator random(2027);
        std::vector<GameEvents::BallPredictionDoneEvent> out;
        for (int d = 0; d < kDeliveries; ++d) {
            const float x = random.Range(-0.25f, 0.25f);
            const float h = random.Range(0.05f, 0.6f);
            const float speed = random.Range(5.5f, 9.0f);
            std::vector<CricketBall::PredictionPoint> path;
            // The break on z ends the path well before the 200 limit: at speed 9.0 the last point
            // kept is i = 32, at 5.5 it is i = 52.
            for (int i = 1; i < 200; ++i) {
                const float t = 0.02f * static_cast<float>(i);
                const float z = -2.4f + speed * t;
                if (z > 3.4f) {
                    break;
                }
                // Two straight lines meet at the bounce, z = 1.3. Height falls from 0.62 at z =
                // -2.4 (3.7 before the bounce) to 0, then climbs to reach h at z = 2.51, which is
                // 1.21 past it.
                const float y = z < 1.3f ? 0.62f * (1.3f - z) / 3.7f : h * (z - 1.3f) / 1.21f;
                path.push_back({engine::Vector3(x, y, z), t, z < 1.3f, false});
            }
            GameEvents::BallPredictionDoneEvent e(GameConsts::BallState::Bowling,
                                                  GameConsts::BallLengthType::GoodLength, path,
                                                  static_cast<int>(path.size()), 0);
            // The height class comes from h, the same value that shaped the rise after the bounce,
            // so the lookup asks for a height that fits the path.
            e.ballHeight = CricketUtils::GetBallHeightForWorldHeight(h);
            out.push_back(std::move(e));
        }
        return out;
    }();
    return list;
}

// Works on its own copy because the calls below change the grid, while the shared one must stay as
// loaded for the baseline. The copy and the delivery list are made outside the timed loop.
void BM_GridPerDelivery(benchmark::State& state) {
    GameLogic::GridManager grid = Grid();
    const auto& deliveries = Deliveries();
    int found = 0;
    for (auto _ : state) {
        for (const auto& d : deliveries) {
            grid.ResetGridsIfAllInactive();
            grid.ResetClosestPoints();
            grid.UpdateBatsman({0.1f, 0, 2.6f}, GameConsts::BattingStyle::RightHand);
            grid.CheckForHit(d);
            bool frontFoot = false;
            // A null result adds 0 and a box adds 1. The total is only there to keep the lookup's
            // result in use.
            found += grid.GetBoxByDirection(GameConsts::SwipeDirection::Upleft, 0.2f, d.ballHeight,
                                            GameConsts::ShotType::GROUNDED, frontFoot) != nullptr;
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kDeliveries);
}
BENCHMARK(BM_GridPerDelivery)->Unit(benchmark::kMillisecond);

void BM_PlainDistances(benchmark::State& state) {
    const GameLogic::GridManager& grid = Grid();
    const auto& deliveries = Deliveries();
    float sum = 0;
    for (auto _ : state) {
        for (const auto& d : deliveries) {
            for (const auto& p : d.pathInfo) {
                // Points on or outside the z limits are dropped before the box loops, so they cost
                // one test and no distances.
                if (p.position.z <= grid.minZ || p.position.z >= grid.maxZ) {
                    continue;
                }
                // Looping over pointers visits both box lists without copying either into the
                // braces.
                for (const auto* list : {&grid.cubes, &grid.frontFootCubes}) {
                    for (const auto& box : *list) {
                        sum += (p.position - box.center).magnitude();
                    }
                }
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kDeliveries);
}
BENCHMARK(BM_PlainDistances)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These strings must match the registered function names; after a rename the find fails and
    // the summary is silently left out.
    auto grid = reporter.perIteration.find("BM_GridPerDelivery");
    auto plain = reporter.perIteration.find("BM_PlainDistances");
    // A benchmark filter can leave either one out, and the ratio needs a baseline above zero.
    if (grid != reporter.perIteration.end() && plain != reporter.perIteration.end() && plain->second > 0) {
        // Times are in milliseconds per 10,000 deliveries, as set by the Unit calls, so 25 ms
        // becomes 25 * 1000 / 10000 = 2.5 us each.
        std::printf(
            "%d deliveries through the shot grid: %.2f us a delivery; plain distances %.2f us; ratio %.2f\n",
            kDeliveries, grid->second * 1000.0 / kDeliveries, plain->second * 1000.0 / kDeliveries,
            grid->second / plain->second);
    }
    benchmark::Shutdown();
    return 0;
}
