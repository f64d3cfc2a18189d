// The collision world against plain loops over the same shapes, in the same run:
//   - one ball sweep per fixed step (the contact pass) among a match's ~40 colliders, against a
//     loop that sweeps the ball against every one of them;
//   - 1,000 ray casts down onto a stadium of 500 boxes, against a loop that tests every ray
//     against every box.
// The ratios (collision world / plain loop) and the microseconds are printed at the end; there
// is no goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "ratio_reporter.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::ColliderShape;
using engine::GameObject;
using engine::Quaternion;
using engine::SphereCollider;
using engine::Vector3;

constexpr float kBallRadius = 0.0105f;

// ---- plain geometry, the baseline ----

// First t in [0, 1] at which a point moving o + t d enters a box of half size h about the
// origin; 2 when never.
float SlabEnter(const Vector3& o, const Vector3& d, const Vector3& h) {
    float enter = 0.0f;
    float exit = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) {
                return 2.0f;
            }
            continue;
        }
        float a = (-h[i] - o[i]) / d[i];
        float b = (h[i] - o[i]) / d[i];
        if (a > b) {
            std::swap(a, b);
        }
        enter = std::max(enter, a);
        exit = std::min(exit, b);
        if (enter > exit) {
            return 2.0f;
        }
    }
    return enter;
}

float SphereEnter(const Vector3& m, const Vector3& d, float s) {
    const float a = Vector3::Dot(d, d);
    const float b = Vector3::Dot(m, d);
    const float c = Vector3::Dot(m, m) - s * s;
    if (c <= 0.0f) {
        return 0.0f;
    }
    const float disc = b * b - a * c;
    if (a <= 0.0f || b >= 0.0f || disc < 0.0f) {
        return 2.0f;
    }
    return (-b - std::sqrt(disc)) / a;
}

// A shape as the plain loops keep it: its inverse rotation as three rows, worked out once.
struct PlainShape {
    ColliderShape shape;
    Vector3 row[3];
    explicit PlainShape(const ColliderShape& s) : shape(s) {
        const Vector3 x = s.rotation * Vector3::right;
        const Vector3 y = s.rotation * Vector3::up;
        const Vector3 z = s.rotation * Vector3::forward;
        row[0] = x;
        row[1] = y;
        row[2] = z;
    }
    Vector3 ToLocal(const Vector3& v) const {
        return {Vector3::Dot(row[0], v), Vector3::Dot(row[1], v), Vector3::Dot(row[2], v)};
    }
};

// The ball's path against one shape: a box grown by the radius, a sphere, or a capsule taken
// as spheres at its ends. Good enough for a baseline of the same amount of work.
float PlainSweep(const PlainShape& p, const Vector3& from, const Vector3& to, float r) {
    const ColliderShape& s = p.shape;
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return SlabEnter(p.ToLocal(from - s.center), p.ToLocal(to - from),
                             s.halfExtents + Vector3(r, r, r));
        case ColliderShape::Kind::Sphere:
            return SphereEnter(from - s.center, to - from, s.radius + r);
        case ColliderShape::Kind::Capsule: {
            const Vector3 axis = p.row[1] * s.halfHeight;
            return std::min(SphereEnter(from - (s.center - axis), to - from, s.radius + r),
                            SphereEnter(from - (s.center + axis), to - from, s.radius + r));
        }
    }
    return 2.0f;
}

// ---- the match: stumps, batsmen, keeper, bowler, umpires, fielders ----

struct Match {
    engine::Application app;
    SphereCollider* ball = nullptr;
    std::vector<PlainShape> shapes;
    std::vector<Vector3> path;  // the ball's position at each fixed step

    Match() {
        engine::RandomGenerator random(11);
        auto box = [&](const char* name, const Vector3& at, const Vector3& size) {
            GameObject* go = GameObject::Create(name);
            go->transform()->SetPosition(at);
            go->transform()->SetRotation(Quaternion::Euler(0, random.Range(0.0f, 360.0f), 0));
            go->AddComponent<BoxCollider>(Vector3(0, size.y * 0.5f, 0), size);
        };
        box("BattingSideStumps", {0, 0, 5.85f}, {0.0668f, 0.208f, 0.038f});
        box("BowlingSideStumps", {0, 0, -5.85f}, {0.0668f, 0.208f, 0.038f});
        box("BufferCollider", {0, 0, 5.85f}, {0.25f, 0.84f, 0.13f});
        for (int i = 0; i < 13; ++i) {  // batsmen, keeper, bowler, umpires, fielders
            const float angle = static_cast<float>(i) * 27.7f * engine::Mathf::Deg2Rad;
            const float distance = i < 4 ? 5.6f : random.Range(3.0f, 20.0f);
            const Vector3 at(std::sin(angle) * distance, 0, std::cos(angle) * distance);
            box("Player", at, {0.15f, 0.5f, 0.1f});
            box("PlayerBottom", at, {0.12f, 0.15f, 0.08f});
            GameObject* arm = GameObject::Create("Arm");
            arm->transform()->SetPosition(at + Vector3(0.1f, 0.35f, 0));
            arm->AddComponent<CapsuleCollider>(Vector3::zero, 0.02f, 0.25f, 1);
        }
        GameObject* bat = GameObject::Create("BatCenter");
        bat->transform()->SetPosition({0.1f, 0.1f, 5.4f});
        bat->AddComponent<BoxCollider>(Vector3::zero, Vector3(0.03f, 0.25f, 0.01f))->SetIsTrigger(true);
        for (Collider* c : engine::Object::FindObjectsOfType<Collider>()) {
            shapes.emplace_back(c->worldShape());
        }
        GameObject* go = GameObject::Create("Ball");
        ball = go->AddComponent<SphereCollider>(kBallRadius);
        ball->SetSwept(true);
        // Deliveries down the pitch at the stumps, then struck out across the field: up to 0.5
        // units a step.
        for (int delivery = 0; delivery < 20; ++delivery) {
            Vector3 at(random.Range(-0.3f, 0.3f), 0.3f, -5.5f);
            const Vector3 target(random.Range(-0.05f, 0.05f), 0.1f, 5.85f);
            const Vector3 step = (target - at).normalized() * random.Range(0.2f, 0.5f);
            for (int i = 0; i < 40; ++i, at = at + step) {
                path.push_back(at);
            }
        }
        ball->transform()->SetPosition(path[0]);
        ball->ResetSweep();
    }
};

void BM_BallSweepPerFixedStep(benchmark::State& state) {
    Match m;
    size_t i = 0;
    for (auto _ : state) {
        m.ball->transform()->SetPosition(m.path[i]);
        engine::Physics::RunContactPass();
        i = (i + 1) % m.path.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BallSweepPerFixedStep)->Unit(benchmark::kMicrosecond);

void BM_BallSweepPlainLoop(benchmark::State& state) {
    Match m;
    size_t i = 0;
    for (auto _ : state) {
        const Vector3& from = m.path[i];
        const Vector3& to = m.path[(i + 1) % m.path.size()];
        float first = 2.0f;
        for (const PlainShape& s : m.shapes) {
            first = std::min(first, PlainSweep(s, from, to, kBallRadius));
        }
        benchmark::DoNotOptimize(first);
        i = (i + 1) % m.path.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BallSweepPlainLoop)->Unit(benchmark::kMicrosecond);

// ---- the stadium: 500 seating boxes in tiers around the ground, rays down onto them ----

constexpr int kRays = 1000;

struct Stadium {
    engine::Application app;
    std::vector<PlainShape> shapes;
    std::vector<engine::Ray> rays;

    Stadium() {
        engine::RandomGenerator random(5);
        for (int tier = 0; tier < 5; ++tier) {
            for (int i = 0; i < 100; ++i) {
                const float angle = static_cast<float>(i) * 3.6f;
                const float radius = 40.0f + static_cast<float>(tier) * 2.5f;
                GameObject* go = GameObject::Create("Seating");
                go->transform()->SetPosition(Quaternion::Euler(0, angle, 0) *
                                             Vector3(0, 1.0f + tier, radius));
                go->transform()->SetRotation(Quaternion::Euler(0, angle, 0));
                go->AddComponent<BoxCollider>(Vector3::zero, Vector3(2.4f, 0.5f, 2.4f));
            }
        }
        for (Collider* c : engine::Object::FindObjectsOfType<Collider>()) {
            shapes.emplace_back(c->worldShape());
        }
        // Crowd placement: straight down from above the stands.
        for (int i = 0; i < kRays; ++i) {
            const float angle = random.Range(0.0f, 360.0f);
            const float radius = random.Range(38.0f, 52.0f);
            rays.emplace_back(Quaternion::Euler(0, angle, 0) * Vector3(0, 20, radius), Vector3::down);
        }
    }
};

void BM_RayCasts(benchmark::State& state) {
    Stadium s;
    engine::RaycastHit hit;
    for (auto _ : state) {
        int hits = 0;
        for (const engine::Ray& ray : s.rays) {
            hits += engine::Physics::Raycast(ray, hit, 100.0f) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RayCasts)->Unit(benchmark::kMicrosecond);

void BM_RayPlainLoop(benchmark::State& state) {
    Stadium s;
    for (auto _ : state) {
        int hits = 0;
        for (const engine::Ray& ray : s.rays) {
            float nearest = 2.0f;
            const Vector3 along = ray.direction * 100.0f;
            for (const PlainShape& box : s.shapes) {
                nearest = std::min(nearest, SlabEnter(box.ToLocal(ray.origin - box.shape.center),
                                                      box.ToLocal(along), box.shape.halfExtents));
            }
            hits += nearest <= 1.0f ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RayPlainLoop)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration so the ratios can be printed.
void PrintRatio(const RatioReporter& reporter, const char* what, const char* world, const char* plain) {
    auto a = reporter.perIteration.find(world);
    auto b = reporter.perIteration.find(plain);
    if (a != reporter.perIteration.end() && b != reporter.perIteration.end() && b->second > 0) {
        std::printf("%s: collision world %.2f us, plain loop %.2f us, ratio %.2f\n", what, a->second,
                    b->second, a->second / b->second);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "ball sweep per fixed step (40 colliders)", "BM_BallSweepPerFixedStep",
               "BM_BallSweepPlainLoop");
    PrintRatio(reporter, "1,000 ray casts (500 boxes)", "BM_RayCasts", "BM_RayPlainLoop");
    benchmark::Shutdown();
    return 0;
}
