// Cost of routing one pointer through a 2,000-widget tree, and of the layout pass that
// prepares it.
#include <benchmark/benchmark.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_find.h"

namespace {

using namespace engine;
using namespace engine::ui;

// 20 panels of 10 rows of 10 cells (one in five a button): 2,221 widgets, 2,200 raycast targets.
struct Tree {
    Application app;
    int clicks = 0;
    Tree() {
        Screen::SetResolution(1280, 720);
        GameObject* canvas = CreateCanvas("Canvas");
        for (int p = 0; p < 20; ++p) {
            GameObject* panel = CreateWidget("Panel", canvas);
            panel->AddComponent<Image>();
            RectTransform* prt = panel->GetComponent<RectTransform>();
            prt->SetAnchors({0, 0}, {1, 1});
            // The anchors stretch the panel over its parent, so a negative size delta shrinks it:
            // panel 19 gets -190 and measures 1090 by 530 on a 1280 by 720 canvas.
            prt->SetSizeDelta({-static_cast<float>(p * 10), -static_cast<float>(p * 10)});
            for (int r = 0; r < 10; ++r) {
                GameObject* row = CreateWidget("Row", panel);
                row->AddComponent<Image>();
                RectTransform* rrt = row->GetComponent<RectTransform>();
                rrt->SetSizeDelta({1000, 60});
                // Row centres run from -270 to 270 in steps of 60, the row height, so rows touch
                // without overlapping. Panels repeat the same offsets, so their rows stack on one
                // another.
                rrt->SetAnchoredPosition({0, static_cast<float>(r * 60 - 270)});
                for (int c = 0; c < 10; ++c) {
                    GameObject* cell = CreateWidget("Cell", row);
                    cell->AddComponent<Image>();
                    RectTransform* crt = cell->GetComponent<RectTransform>();
                    crt->SetSizeDelta({90, 50});
                    crt->SetAnchoredPosition({static_cast<float>(c * 100 - 450), 0});
                    if (c % 5 == 0) {
                        // Columns 0 and 5 qualify, giving 400 buttons. The listener keeps a
                        // pointer to this Tree, so the Tree must not be moved or copied while its
                        // widgets live.
                        cell->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
                    }
                }
            }
        }
        UISystem::Layout();
    }
};

// The tree is built before the loop, so its construction is not timed. The point works out at
// (191, 91), one unit off the centre of row 0, column 0, which is a button column.
void BM_RoutePointerPressAndRelease(benchmark::State& state) {
    Tree tree;
    // A point over a cell of the top panel: the scan meets it after the other panels' rows.
    const Vector2 point(640 - 450 + 1, 360 - 270 + 1);
    for (auto _ : state) {
        PointerEventData data;
        data.pointerId = 0;
        data.position = point;
        GameObject* hit = UISystem::Raycast(point);
        EventSystem::PointerPress(data, hit);
        benchmark::DoNotOptimize(EventSystem::PointerRelease(data, hit));
    }
    state.counters["widgets"] = static_cast<double>(UISystem::drawList().size());
    // A plain counter reports the run's total, not a rate, so it grows with the iteration count.
    // Zero would mean no click reached a listener.
    state.counters["clicks"] = tree.clicks;
}
BENCHMARK(BM_RoutePointerPressAndRelease)->Unit(benchmark::kMicrosecond);

void BM_RaycastMiss(benchmark::State& state) {
    Tree tree;
    // Nothing there: every target is tested.
    const Vector2 point(5, 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(UISystem::Raycast(point));
    }
}
BENCHMARK(BM_RaycastMiss)->Unit(benchmark::kMicrosecond);

void BM_LayoutPass(benchmark::State& state) {
    Tree tree;
    for (auto _ : state) {
        // Nothing edits the tree after the constructor's own pass, so this times a repeated layout
        // of unchanged widgets.
        UISystem::Layout();
    }
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
