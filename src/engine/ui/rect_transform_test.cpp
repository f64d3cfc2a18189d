/*
 * Checks rectangle placement by comparing world corners, which equal screen pixels on the
 * fixture's canvas, with hand-computed values. The canvas is 1280 x 720, so a widget at its centre
 * sits at (640, 360), and most expected numbers start from there. The tests cover anchors and
 * pivots, scaling, resizing a parent or the screen, offsets, point conversion and a horizontal
 * layout.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/widget_test_fixture.h"

namespace engine::ui {
namespace {

// Two opposite corners are enough for a rectangle that is not rotated: index 0 is the lower-left
// one and index 2 the upper-right.
void ExpectCorners(RectTransform* rt, Vector2 lowerLeft, Vector2 upperRight) {
    std::array<Vector3, 4> c;
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, lowerLeft.x, 1e-3f);
    EXPECT_NEAR(c[0].y, lowerLeft.y, 1e-3f);
    EXPECT_NEAR(c[2].x, upperRight.x, 1e-3f);
    EXPECT_NEAR(c[2].y, upperRight.y, 1e-3f);
}

using RectTransformTest = WidgetTest;

// A 400 x 200 panel whose lower-left corner sits at screen (100, 100); children laid out on it.
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    GameObject* panel = Widget("Panel", canvas, {0, 0}, {400, 200});
    // Anchors and pivot at the lower-left make the anchored position equal the screen position of
    // the panel's corner.
    RT(panel)->SetAnchors({0, 0}, {0, 0});
    RT(panel)->SetPivot({0, 0});
    RT(panel)->SetAnchoredPosition({100, 100});
    ExpectCorners(RT(panel), {100, 100}, {500, 300});

    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vector2 lowerLeft, upperRight;
    };
    // The panel spans (100, 100) to (500, 300). In the top-right case the anchor is (500, 300),
    // the offset of -10 puts the upper-right corner at (490, 290), and the 40 x 20 size gives
    // (450, 270). In the stretched case the size is 400 - 20 by 200 - 20, centred on the panel.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 175}, {350, 225}},
        {"top-right corner, pivot there",
         {1, 1},
         {1, 1},
         {1, 1},
         {40, 20},
         {-10, -10},
         {450, 270},
         {490, 290}},
        {"stretched with 10 margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -20},
         {0, 0},
         {110, 110},
         {490, 290}},
        {"bottom strip, floor pivot", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {100, 105}, {500, 135}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* child = Widget(c.what, panel, {0, 0}, {0, 0});
        RectTransform* rt = RT(child);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectCorners(rt, c.lowerLeft, c.upperRight);
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, BarScaledInYGrowsFromItsFloor) {
    GameObject* bar = Widget("Bar", canvas, {0, 0}, {20, 100});
    RT(bar)->SetPivot({0.5f, 0.0f});
    RT(bar)->SetAnchoredPosition({0, -100});
    ExpectCorners(RT(bar), {630, 260}, {650, 360});
    // Scale acts around the local origin, which is the pivot: the floor stays at 260 and the 100
    // high bar becomes 250 high, reaching 510.
    bar->transform()->SetLocalScale({1, 2.5f, 1});
    ExpectCorners(RT(bar), {630, 260}, {650, 510});
}

TEST_F(RectTransformTest, ResizingAParentKeepsChildrenOnTheirAnchors) {
    GameObject* panel = Widget("Panel", canvas, {0, 0}, {400, 200});
    GameObject* badge = Widget("Badge", panel, {0, 0}, {20, 20});
    RT(badge)->SetAnchors({1, 1}, {1, 1});
    RT(badge)->SetPivot({1, 1});
    RT(badge)->SetAnchoredPosition({-5, -5});
    // The panel's upper-right corner is at (840, 460), and the badge hangs 5 inside it. After the
    // resize that corner is at (940, 510), so the badge moves by (100, 50) while its anchored
    // position stays the same.
    ExpectCorners(RT(badge), {815, 435}, {835, 455});
    RT(panel)->SetSizeDelta({600, 300});
    EXPECT_EQ(RT(badge)->anchoredPosition(), Vector2(-5, -5));
    ExpectCorners(RT(badge), {915, 485}, {935, 505});
    // A screen of another size moves a stretched screen with it.
    GameObject* screen = Widget("Screen", canvas, {0, 0}, {0, 0});
    RT(screen)->SetAnchors({0, 0}, {1, 1});
    Screen::SetResolution(1920, 1080);
    UISystem::Layout();
    ExpectCorners(RT(screen), {0, 0}, {1920, 1080});
    // The resolution is set through a static call, so it is put back to the size that the other
    // tests' coordinates assume.
    Screen::SetResolution(1280, 720);
}

TEST_F(RectTransformTest, SizeChangesAroundThePivotThroughOffsets) {
    GameObject* box = Widget("Box", canvas, {0, 0}, {100, 50});
    RectTransform* rt = RT(box);
    rt->SetPivot({0, 0});
    Vector2 min = rt->offsetMin();
    Vector2 max = rt->offsetMax();
    // Grow by (10, 20) around pivot (0, 0): only the maximum offset moves.
    rt->SetOffsetMin(min - Vector2(10 * 0.0f, 20 * 0.0f));
    // With pivot (0, 0) the position does not shift, so the growth goes into the size alone: 100 x
    // 50 becomes 110 x 70.
    rt->SetOffsetMax(max + Vector2(10, 20));
    EXPECT_EQ(rt->offsetMin(), min);
    EXPECT_EQ(rt->offsetMax(), max + Vector2(10, 20));
    EXPECT_EQ(rt->rect().size(), Vector2(110, 70));
    // Screen points come back in local space.
    Vector2 local;
    // The box's lower-left corner, also its pivot, is at (640, 360), so this point is (5, 10)
    // locally. The x of 635 used below lies 5 left of the box.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {645, 370}, local));
    EXPECT_EQ(local, Vector2(5, 10));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {645, 370}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {635, 370}));
}

TEST_F(RectTransformTest, HorizontalLayoutPlacesChildrenWithSpacing) {
    GameObject* row = Widget("Row", canvas, {0, 0}, {400, 100}, false);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childForceExpandWidth = false;
    group->childAlignment = TextAnchor::MiddleLeft;
    group->padding.left = 5;
    GameObject* a = Widget("A", row, {0, 0}, {50, 40});
    GameObject* hidden = Widget("Hidden", row, {0, 0}, {50, 40});
    GameObject* b = Widget("B", row, {0, 0}, {80, 40});
    hidden->SetActive(false);
    // The children are placed during the layout pass, so it has to run before the corners are
    // read. The inactive child takes neither width nor spacing: A ends at 495 and B starts at 505,
    // where counting the hidden one would give 565.
    UISystem::Layout();
    // The row's left edge is at 440; children go left to right, vertically centred.
    ExpectCorners(RT(a), {445, 340}, {495, 380});
    ExpectCorners(RT(b), {505, 340}, {585, 380});
}

}  // namespace
}  // namespace engine::ui
