// Frame time of the match scene at 1280x720 on whatever GL the machine has (Mesa's software
// renderer here): the match view (ground, pitch, creases, stumps, boards, score line), thirteen
// stand-in players of sixteen primitive parts each, a flying ball with its trail, and a crowd of
// 5,000 two-part spectators (boxes) in the stands. Between the batched frames the same run draws
// the scene with one call per renderer (the baseline) and reports the batched frame against it.
// Seen from the broadcast camera (the crowd is out of its picture) and from a wide view that
// takes the whole crowd in.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "ball/records/ground_data.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/window.h"
#include "presentation/match_view.h"

namespace {

using namespace engine;

std::shared_ptr<Material> Coloured(const Color& c) {
    auto m = std::make_shared<Material>();
    m->SetColor(c);
    return m;
}

void Part(PrimitiveType type, Transform* parent, const Vector3& at, const Vector3& scale,
          const std::shared_ptr<Material>& m) {
    GameObject* go = CreatePrimitive(type);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
}

// A player of sixteen parts (body, head, limbs, pads, cap, bat), 1.8 m tall.
void Player(const Vector3& at, const std::shared_ptr<Material>& kit, const std::shared_ptr<Material>& skin) {
    GameObject* root = GameObject::Create("Player");
    root->transform()->SetPosition(at);
    root->transform()->SetLocalScale(Vector3::one * Presentation::Metres(1.0f));
    Transform* t = root->transform();
    Part(PrimitiveType::Capsule, t, {0, 1.25f, 0}, {0.4f, 0.35f, 0.25f}, kit);
    Part(PrimitiveType::Sphere, t, {0, 1.68f, 0}, {0.22f, 0.24f, 0.22f}, skin);
    Part(PrimitiveType::Cylinder, t, {0, 1.8f, 0}, {0.23f, 0.04f, 0.23f}, kit);
    for (float side : {-1.0f, 1.0f}) {
        Part(PrimitiveType::Capsule, t, {side * 0.25f, 1.25f, 0}, {0.1f, 0.2f, 0.1f}, kit);
        Part(PrimitiveType::Capsule, t, {side * 0.27f, 0.95f, 0}, {0.08f, 0.15f, 0.08f}, skin);
        Part(PrimitiveType::Sphere, t, {side * 0.28f, 0.78f, 0}, {0.08f, 0.08f, 0.08f}, skin);
        Part(PrimitiveType::Capsule, t, {side * 0.1f, 0.7f, 0}, {0.14f, 0.22f, 0.14f}, kit);
        Part(PrimitiveType::Capsule, t, {side * 0.1f, 0.28f, 0}, {0.12f, 0.2f, 0.12f}, kit);
        Part(PrimitiveType::Cube, t, {side * 0.1f, 0.04f, 0.05f}, {0.1f, 0.08f, 0.25f}, skin);
    }
    Part(PrimitiveType::Cube, t, {0.3f, 0.5f, 0.1f}, {0.1f, 0.8f, 0.03f}, skin);
}

void BuildScene() {
    GroundData ground;
    Presentation::MatchView view;
    view.Build(ground, Vector3::zero);
    view.SetScoreLine("MOR 45/2   Over 4.3 of 5   Last ball: FOUR");
    auto kitA = Coloured(Color(0.1f, 0.2f, 0.7f));
    auto kitB = Coloured(Color(0.95f, 0.95f, 0.95f));
    auto skin = Coloured(Color(0.75f, 0.55f, 0.4f));
    // Batsmen, bowler, umpire, keeper and nine fielders.
    const Vector3 places[] = {{0.05f, 0, 2.6f},  {-0.3f, 0, -2.7f},  {0.1f, 0, -2.2f}, {0.4f, 0, -3.0f},
                              {0, 0, 3.8f},      {-1.5f, 0, 5.0f},   {1.2f, 0, 4.5f},  {-6.0f, 0, 2.0f},
                              {7.0f, 0, 1.0f},   {-10.0f, 0, -6.0f}, {12.0f, 0, 9.0f}, {0, 0, 18.0f},
                              {-15.0f, 0, 12.0f}};
    for (int i = 0; i < 13; ++i) {
        Player(places[i], i < 2 ? kitB : kitA, skin);
    }
    view.DressBall(GameObject::Create("Ball")->transform());
    // The crowd: tiers beyond the boards, each spectator a body and a head, low in detail as a
    // crowd seen from afar is (a sphere's 425 vertices for each of 5,000 heads cost 300 ms here).
    GameObject* stands = GameObject::Create("Crowd");
    std::shared_ptr<Material> shirts[6];
    for (int i = 0; i < 6; ++i) {
        shirts[i] = Coloured(Color::HSVToRGB(static_cast<float>(i) / 6.0f, 0.6f, 0.8f));
    }
    int n = 0;
    for (int row = 0; row < 10; ++row) {
        const float r = ground.adBannerRadius + 1.0f + static_cast<float>(row) * 0.3f;
        const int seats = 500;
        for (int s = 0; s < seats; ++s, ++n) {
            const float a = Mathf::PI * 2.0f * static_cast<float>(s) / seats;
            const Vector3 at{r * std::cos(a), 0.15f + static_cast<float>(row) * 0.15f, r * std::sin(a)};
            Part(PrimitiveType::Cube, stands->transform(), at, {0.12f, 0.16f, 0.1f}, shirts[n % 6]);
            Part(PrimitiveType::Cube, stands->transform(), at + Vector3(0, 0.12f, 0), {0.07f, 0.07f, 0.07f},
                 skin);
        }
    }
}

void BM_MatchSceneFrame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Application app;
    render::WindowOptions o;
    o.vsync = false;
    o.audio = false;
    o.offscreen = !render::DisplayAvailable();
    if (render::StartWindowIfPossible(o) == render::WindowMode::Headless) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    render::SetFinishEachFrame(true);
    BuildScene();
    if (state.range(0) == 1) {
        // A wide view from high over the stands: the whole crowd in the picture.
        Transform* cam = GameObject::Find("Main Camera")->transform();
        cam->SetPosition({0, 30, -40});
        cam->LookAt(Vector3(0, 0, 4));
        cam->GetComponent<Camera>()->fieldOfView = 60.0f;
    }
    GameObject* ball = GameObject::Find("Ball");
    int frame = 0;
    auto step = [&] {
        // A delivery down the pitch, over and over, so the trail is always being drawn.
        const float t = static_cast<float>(frame++ % 40) / 40.0f;
        ball->transform()->SetPosition({0.1f - 0.2f * t, 0.6f - 0.5f * t, -2.4f + 5.0f * t});
        app.Frame(1.0f / 60.0f);
    };
    for (int i = 0; i < 3; ++i) {
        step();
    }
    // Batched frames and baseline frames (one call per renderer) alternate, so a change in the
    // machine's load falls on both alike.
    using Clock = std::chrono::steady_clock;
    double batchedMs = 0, baselineMs = 0;
    int frames = 0, baselineCalls = 0, drawCalls = 0, objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        render::SetBatching(false);
        auto t0 = Clock::now();
        step();
        baselineMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        baselineCalls = render::lastFrameStats().drawCalls;
        render::SetBatching(true);
        state.ResumeTiming();
        auto t1 = Clock::now();
        step();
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
    render::StopWindow();
}

// 0: the broadcast view behind the bowler's arm; 1: a wide view of the whole ground and crowd.
BENCHMARK(BM_MatchSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
