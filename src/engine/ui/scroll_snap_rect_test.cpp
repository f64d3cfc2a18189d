#include "engine/ui/scroll_snap_rect.h"

#include "engine/log/debug.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/widget_test_fixture.h"

namespace engine::ui {
namespace {

class ScrollSnapRectTest : public WidgetTest {
protected:
    void Build(float viewWidth, int pages) {
        view = Widget("Home", canvas, {0, 0}, {viewWidth, 400});
        scroll = view->AddComponent<ScrollRect>();
        scroll->vertical = false;
        scroll->inertia = false;
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        GameObject* content = Widget("Content", view, {0, 0}, {100, 400}, false);
        scroll->SetContent(RT(content));
        for (int i = 0; i < pages; ++i) {
            Widget("Page" + std::to_string(i), content, {0, 0}, {viewWidth, 400}, false);
        }
        snap = view->AddComponent<ScrollSnapRect>();
        container = RT(content);
        app.Frame(0.02f);  // Start lays the pages out
    }
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    ScrollSnapRect* snap = nullptr;
    RectTransform* container = nullptr;
};

TEST_F(ScrollSnapRectTest, PagesAreLaidOutOnWholeUnits) {
    Build(1080.6f, 3);
    EXPECT_EQ(snap->GetTotalPageCount(), 3);
    EXPECT_EQ(container->sizeDelta(), Vector2(3240, 0));
    for (int i = 0; i < 3; ++i) {
        RectTransform* page = RT(container->transform()->GetChild(i)->gameObject());
        EXPECT_EQ(page->anchoredPosition(), Vector2(-1080.0f + 1080.0f * static_cast<float>(i), 0));
        EXPECT_EQ(snap->pagePositions()[static_cast<size_t>(i)],
                  Vector2(1080.0f - 1080.0f * static_cast<float>(i), 0));
    }
    EXPECT_EQ(container->anchoredPosition(), Vector2(1080, 0));  // starting page 0
}

TEST_F(ScrollSnapRectTest, ShowNextPageClampsAndGlides) {
    Build(1000, 3);
    snap->ShowNextPage(7);
    EXPECT_EQ(snap->GetCurrentPage(), 2);
    EXPECT_TRUE(app.RunUntil([&] { return !snap->isGliding(); }, 5.0f, 0.02f));
    EXPECT_EQ(container->anchoredPosition(), snap->pagePositions()[2]);
    snap->ShowNextPage(-1);
    EXPECT_EQ(snap->GetCurrentPage(), 0);
    snap->NextScreen();
    EXPECT_EQ(snap->GetCurrentPage(), 1);
}

TEST_F(ScrollSnapRectTest, FastSwipeTurnsOnePageAndSlowDragSettlesOnTheNearest) {
    Build(1000, 3);
    // 150 units in 4 frames of 0.02 s: fast.
    InputSource::Play(GestureScript::Swipe({700, 360}, {550, 360}, 4));
    app.RunFrames(6, 0.02f);
    EXPECT_EQ(snap->GetCurrentPage(), 1);
    EXPECT_TRUE(app.RunUntil([&] { return !snap->isGliding(); }, 5.0f, 0.02f));
    EXPECT_EQ(container->anchoredPosition(), snap->pagePositions()[1]);
    // 300 units over 30 frames of 0.02 s: slow, and nearer to page 1 than page 2.
    InputSource::Play(GestureScript::Swipe({700, 360}, {400, 360}, 30));
    app.RunFrames(32, 0.02f);
    EXPECT_EQ(snap->GetCurrentPage(), 1);
    EXPECT_TRUE(app.RunUntil([&] { return !snap->isGliding(); }, 5.0f, 0.02f));
    EXPECT_EQ(container->anchoredPosition(), snap->pagePositions()[1]);
}

TEST_F(ScrollSnapRectTest, PageIconsNeedOneIconPerPage) {
    CapturingLogSink log;
    GameObject* icons = Widget("Icons", canvas, {0, -300}, {100, 20}, false);
    Widget("Dot0", icons, {0, 0}, {10, 10});
    view = Widget("Home", canvas, {0, 0}, {1000, 400});
    scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Widget("Content", view, {0, 0}, {100, 400}, false);
    scroll->SetContent(RT(content));
    Widget("Page0", content, {0, 0}, {1000, 400}, false);
    Widget("Page1", content, {0, 0}, {1000, 400}, false);
    snap = view->AddComponent<ScrollSnapRect>();
    snap->selectedPage = "dot_on";
    snap->unselectedPage = "dot_off";
    snap->pageSelectionIcons = icons->transform();
    app.Frame(0.02f);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "Confusing setting of horizontal/vertical direction. Default set to horizontal."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Different count of pages and selection icons - will not show page selection"));
    EXPECT_EQ(GameObject::Find("Dot0")->GetComponent<Image>()->sprite(), "");
}

}  // namespace
}  // namespace engine::ui
