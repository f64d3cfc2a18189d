// 10,000 deliveries, each launched, predicted over its whole path and then flown step by step to
// rest by the ball's own flight, against a baseline measured in the same run: as many fixed steps
// of plain projectile motion (position and velocity under gravity with a plain bounce; no swing,
// spin, pitch friction or roll). The time per delivery and the ratio are printed at the end;
// there is no goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ball/records/cricket_ball.h"
#include "engine/core/random.h"
#include "play/ball/ball_flight.h"
#include "play/ball/swing_setting.h"
#include "ratio_reporter.h"

namespace {

using engine::Vector3;

constexpr int kDeliveries = 10000;
constexpr float kStep = 0.02f;

struct Delivery {
    Vector3 release;
    Vector3 target;
    float duration;
    bool spinner;
    int spinSetting;
};

const std::vector<Delivery>& Deliveries() {
    static const std::vector<Delivery> list = [] {
        engine::RandomGenerator random(2026);
        std::vector<Delivery> out;
        out.reserve(kDeliveries);
        for (int i = 0; i < kDeliveries; ++i) {
            const bool spinner = random.value() < 0.4f;
            const Vector3 release(random.Range(-0.12f, 0.12f), random.Range(0.6f, 0.68f), -2.4f);
            const Vector3 target(random.Range(-0.15f, 0.15f), 0, random.Range(0.5f, 2.2f));
            const float duration = spinner ? random.Range(0.85f, 1.0f) : random.Range(0.6f, 0.9f);
            out.push_back({release, target, duration, spinner, random.Range(0, 101)});
        }
        return out;
    }();
    return list;
}

// Steps flown and predicted over all the deliveries; the baseline runs as many.
long long gSteps = 0;

void BM_DeliveriesWithPrediction(benchmark::State& state) {
    std::vector<CricketBall::PredictionPoint> store(CricketBall::kPredictionStoreSize);
    long long steps = 0;
    for (auto _ : state) {
        steps = 0;
        for (const Delivery& d : Deliveries()) {
            Ball::BallFlight flight;
            flight.outerSquareRadius = 23.0f * 23.0f;
            flight.isBowlerSpinType = d.spinner;
            const Ball::SwingSetting swing =
                Ball::SwingFromSpinSetting(flight.tuning, d.spinner, d.spinSetting);
            flight.swingDirection.x = swing.swing;
            flight.currentSwingMagnitude = swing.airSwing;
            flight.bowlingDuration = d.duration;
            const Vector3 v = flight.StartBowling(d.release, d.target);
            const Ball::BallFlight::Prediction path = flight.PredictProjectile(d.release, v, kStep, store);
            steps += path.count;
            while (flight.IsMoving()) {
                flight.FixedStep(kStep);
                ++steps;
            }
            benchmark::DoNotOptimize(flight.position);
        }
    }
    gSteps = steps;
    state.SetItemsProcessed(state.iterations() * kDeliveries);
}
BENCHMARK(BM_DeliveriesWithPrediction)->Unit(benchmark::kMillisecond);

void BM_PlainProjectileSteps(benchmark::State& state) {
    const Vector3 g(0, -9.81f, 0);
    const long long steps = gSteps > 0 ? gSteps : 2LL * kDeliveries * 180;
    for (auto _ : state) {
        Vector3 p(0, 0.65f, -2.4f);
        Vector3 v(0, 0.3f, 9.0f);
        for (long long i = 0; i < steps; ++i) {
            const float h = kStep * 0.5f;
            p += v * h + g * (0.5f * h * h);
            v += g * h;
            if (p.y < 0) {
                p.y = 0;
                v.y = -v.y * 0.5f;
            }
        }
        benchmark::DoNotOptimize(p);
    }
    state.SetItemsProcessed(state.iterations() * kDeliveries);
}
BENCHMARK(BM_PlainProjectileSteps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ball = reporter.perIteration.find("BM_DeliveriesWithPrediction");
    auto plain = reporter.perIteration.find("BM_PlainProjectileSteps");
    if (ball != reporter.perIteration.end() && plain != reporter.perIteration.end() && plain->second > 0) {
        // Times are milliseconds per 10,000 deliveries.
        std::printf(
            "%d deliveries with prediction: %.2f us a delivery (%.0f steps predicted and flown each); "
            "plain projectile steps %.2f us a delivery; ratio %.2f\n",
            kDeliveries, ball->second * 1000.0 / kDeliveries, static_cast<double>(gSteps) / kDeliveries,
            plain->second * 1000.0 / kDeliveries, ball->second / plain->second);
    }
    benchmark::Shutdown();
    return 0;
}
