// Frame time at 1280x720 on whatever GL the machine has (Mesa's software renderer in CI):
// 1,000 primitives, a 500-widget UI, and both together. Reported, not judged.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace engine;

// Builds a fixed scene of primitives, widgets or both, then times whole application frames over
// it. The three benchmark functions differ only in the two flags they pass to RunFrames, which
// creates the application, opens the window, fills the scene, warms it up and runs the timed loop.
// The order matters: the builders run once the application exists and a window has started, and
// the frame statistics are read before the window stops.
void BuildPrimitives() {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    camGo->transform()->SetPosition({0, 30, -45});
    camGo->transform()->LookAt(Vector3(0, 0, 0));
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, 30, 0});
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = CreatePrimitive(static_cast<PrimitiveType>(i % 6));
        // A grid of 40 columns and 25 rows, 1.5 units apart and centred on z = 0: i = 41 is column
        // 1, row 1, at x = -28.5, z = -16.5.
        go->transform()->SetPosition(
            {static_cast<float>(i % 40) * 1.5f - 30.0f, 0.5f, static_cast<float>(i / 40) * 1.5f - 18.0f});
        // Dividing by 17 keeps the hue below 1, where it would wrap round to the red of 0. As 17
        // and 6 share no factor, a pairing of shape and hue comes back only after 102 objects.
        go->GetComponent<MeshRenderer>()->material()->SetColor(
            Color::HSVToRGB(static_cast<float>(i % 17) / 17.0f, 0.7f, 0.9f));
    }
}

void BuildWidgets() {
    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<ui::RectTransform>();
    canvasGo->AddComponent<ui::Canvas>();
    // 125 buttons, each an image, a label and an icon image, plus 125 plain images: 500 widgets.
    for (int i = 0; i < 125; ++i) {
        // Cells of 120 by 52 around buttons of 110 by 44 leave gaps of 10 and 8, so neighbours
        // don't overlap. The last button, i = 124, is column 4 of row 12, at (-60, 304).
        float x = static_cast<float>(i % 10) * 120.0f - 540.0f;
        float y = static_cast<float>(i / 10) * 52.0f - 320.0f;
        auto* b = GameObject::Create("Button" + std::to_string(i), canvasGo->transform());
        auto* rt = b->AddComponent<ui::RectTransform>();
        rt->SetSizeDelta({110, 44});
        rt->SetAnchoredPosition({x, y});
        b->AddComponent<ui::Image>()->SetColor(Color(0.2f, 0.4f, 0.9f));
        b->AddComponent<ui::Button>();
        auto* label = GameObject::Create("Label", b->transform());
        auto* lrt = label->AddComponent<ui::RectTransform>();
        // With the anchors on opposite corners and no extra size, the label takes the button's
        // whole rectangle.
        lrt->SetAnchors({0, 0}, {1, 1});
        lrt->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<ui::Text>();
        text->SetText("Button " + std::to_string(i));
        text->SetFontSize(18);
        text->SetAlignment(ui::TextAnchor::MiddleCenter);
        auto* icon = GameObject::Create("Icon", b->transform());
        icon->AddComponent<ui::RectTransform>()->SetSizeDelta({12, 12});
        auto* img = icon->AddComponent<ui::Image>();
        img->SetType(ui::Image::Type::Filled);
        img->SetFillAmount(0.6f);
        auto* extra = GameObject::Create("Panel" + std::to_string(i), canvasGo->transform());
        auto* ert = extra->AddComponent<ui::RectTransform>();
        ert->SetSizeDelta({8, 8});
        // The panel is a child of the canvas, not of the button, so its position has to include
        // the button's own: for i = 0 it is (-490, -302).
        ert->SetAnchoredPosition({x + 50.0f, y + 18.0f});
        extra->AddComponent<ui::Image>()->SetColor(Color(1, 1, 1, 0.5f));
    }
}

void RunFrames(benchmark::State& state, bool primitives, bool widgets) {
    Debug::SetConsoleEnabled(false);
    Application app;
    render::WindowOptions o;
    o.vsync = false;
    o.audio = false;
    o.offscreen = !render::DisplayAvailable();
    // Without a GL context there is nothing to draw, so the benchmark is marked as skipped and
    // returns before its loop starts.
    if (render::StartWindowIfPossible(o) == render::WindowMode::Headless) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    render::SetFinishEachFrame(true);
    if (primitives) {
        BuildPrimitives();
    }
    if (widgets) {
        BuildWidgets();
    }
    app.RunFrames(3, 1.0f / 60.0f);  // uploads and layout out of the measurement
    for (auto _ : state) {
        app.Frame(1.0f / 60.0f);
    }
    // These figures describe the last frame drawn, not an average over the run, so render_ms can
    // differ from the time per iteration.
    render::FrameStats stats = render::lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["ui_commands"] = stats.uiDrawCommands;
    state.counters["render_ms"] = stats.renderMilliseconds;
    render::StopWindow();
}

void BM_Frame1000Primitives(benchmark::State& state) {
    RunFrames(state, true, false);
}
void BM_Frame500Widgets(benchmark::State& state) {
    RunFrames(state, false, true);
}
void BM_Frame1000PrimitivesAnd500Widgets(benchmark::State& state) {
    RunFrames(state, true, true);
}

BENCHMARK(BM_Frame1000Primitives)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame500Widgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1000PrimitivesAnd500Widgets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
