/*
 * Drives pointer routing through a canvas: the tests lay widgets out around the screen centre at
 * (640, 360), then raycast points, click by name or play scripted gestures, and check which widget
 * reacted. Buttons append their names to a shared list, so its content and order show what was
 * clicked. Gesture tests must run frames after starting a script, because the press, the moves and
 * the release arrive frame by frame.
 */
#include "engine/ui/event_system.h"

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/widget_test_fixture.h"

namespace engine::ui {
namespace {

// Adds click recording to the widget fixture. The listeners keep a pointer to the fixture, so its
// buttons must not be clicked after it is gone.
class EventSystemTest : public WidgetTest {
protected:
    // A button whose clicks are counted.
    Button* CountedButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
        GameObject* go = Widget(name, parent, position, size);
        auto* b = go->AddComponent<Button>();
        // The name is captured by value, since the parameter is a reference that may be bound to a
        // caller's temporary.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, TopMostTargetIsByCanvasOrderThenHierarchy) {
    GameObject* top = CreateCanvas("Overlay", 5);
    // Back covers x 540 to 740 and Front 590 to 790, both y 260 to 460; the overlay image covers x
    // 540 to 640 and y 310 to 410.
    Widget("Back", canvas, {0, 0}, {200, 200});
    Widget("Front", canvas, {50, 0}, {200, 200});
    GameObject* overlay = Widget("OverlayImage", top, {-50, 0}, {100, 100});
    UISystem::Layout();
    struct Case {
        Vector2 point;
        const char* expected;
    };
    const Case cases[] = {
        {{620, 360}, "OverlayImage"},  // all three overlap: the higher canvas wins
        {{700, 360}, "Front"},         // later sibling over earlier
        {{560, 300}, "Back"},
        {{100, 100}, nullptr},
    };
    for (const Case& c : cases) {
        GameObject* hit = UISystem::Raycast(c.point);
        EXPECT_EQ(hit ? hit->name() : std::string("none"), c.expected ? c.expected : "none")
            << c.point.ToString();
    }
    // Sorting order is read at the next pass; non-targets and blocked groups let the pointer through.
    top->GetComponent<Canvas>()->SetSortingOrder(-1);
    // The three rectangles still overlap at x 620, so the steps below take away the current winner
    // one at a time and uncover the next.
    EXPECT_EQ(UISystem::Raycast({620, 360})->name(), "Front");
    GameObject::Find("Front")->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(UISystem::Raycast({620, 360})->name(), "Back");
    canvas->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(UISystem::Raycast({620, 360})->name(), "OverlayImage");
    overlay->SetActive(false);
    EXPECT_EQ(UISystem::Raycast({620, 360}), nullptr);
}

TEST_F(EventSystemTest, MaskClipsTheTargetsBelowIt) {
    GameObject* view = Widget("View", canvas, {0, 0}, {100, 100}, false);
    view->AddComponent<RectMask2D>();
    // Row spans x 590 to 890 but View ends at 690, so 660 hits, while 760 lies inside Row and is
    // clipped away.
    Widget("Row", view, {100, 0}, {300, 50});
    EXPECT_EQ(UISystem::Raycast({660, 360})->name(), "Row");
    EXPECT_EQ(UISystem::Raycast({760, 360}), nullptr);
}

TEST_F(EventSystemTest, ClickByNameRefusesWhatAPlayerCouldNotPress) {
    CapturingLogSink log;
    GameObject* panel = Widget("Panel", canvas, {0, 0}, {600, 400}, false);
    CountedButton("PlayButton", panel, {0, 0}, {100, 40});
    Button* locked = CountedButton("Locked", panel, {0, 100}, {100, 40});
    CountedButton("Covered", panel, {0, -100}, {100, 40});
    // Created after the button and larger than it, Cover lies on top and takes the pointer at the
    // button's centre.
    Widget("Cover", panel, {0, -100}, {200, 80});
    Button* hidden = CountedButton("Hidden", panel, {200, 0}, {100, 40});
    Button* grouped = CountedButton("Grouped", canvas, {-300, 0}, {100, 40});
    locked->SetInteractable(false);
    hidden->gameObject()->SetActive(false);
    grouped->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);

    EXPECT_TRUE(Click(canvas, "PlayButton"));
    EXPECT_TRUE(Click(canvas, "Panel/PlayButton"));
    EXPECT_FALSE(Click(canvas, "Locked"));
    EXPECT_FALSE(Click(canvas, "Covered"));
    EXPECT_FALSE(Click(canvas, "Hidden"));
    EXPECT_FALSE(Click(canvas, "Grouped"));
    EXPECT_FALSE(Click(canvas, "Missing"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"PlayButton", "PlayButton"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Click: 'Hidden' is hidden"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "covered by 'Cover'"));
    // The button's own Click goes the same way.
    locked->SetInteractable(true);
    EXPECT_TRUE(locked->Click());
    EXPECT_EQ(clicks.back(), "Locked");
}

TEST_F(EventSystemTest, TouchTapClicksAndReportsPointerOverUI) {
    CountedButton("Play", canvas, {0, 0}, {100, 40});
    InputSource::Play(GestureScript::Tap({640, 360}));
    // The first frame delivers the press and the second the release; the click comes with the
    // release.
    app.Frame(0.02f);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_TRUE(clicks.empty());
    app.Frame(0.02f);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    app.Frame(0.02f);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    // A touch that starts on the button and drags off it does not click.
    InputSource::Play(GestureScript::Swipe({640, 360}, {640, 600}, 3));
    app.RunFrames(6, 0.02f);
    // The release at y 600 is far outside the button's y 340 to 380, so the count stays at the one
    // earlier tap.
    EXPECT_EQ(clicks.size(), 1u);
    InputSource::Play(GestureScript::Tap({100, 100}));
    app.Frame(0.02f);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, DragOnAScrollViewMovesItsContentAndStealsThePress) {
    GameObject* view = Widget("View", canvas, {0, 0}, {400, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    // Without inertia the content cannot coast after the release, which would spoil the exact
    // offset checked below.
    scroll->inertia = false;
    GameObject* content = Widget("Content", view, {0, 0}, {1200, 200}, false);
    scroll->SetContent(RT(content));
    CountedButton("Item", content, {0, 0}, {100, 100});
    std::vector<Vector2> positions;
    scroll->onValueChanged.AddListener([&](Vector2 p) { positions.push_back(p); });
    // Four steps of 25 units: 615, 590, 565, 540. Seven frames leave room for the press and the
    // release too.
    InputSource::Play(GestureScript::Swipe({640, 360}, {540, 360}, 4));
    app.RunFrames(7, 0.02f);
    // The drag begins once the finger passed the threshold (at 615), so the content follows
    // the remaining 75 units.
    EXPECT_EQ(RT(content)->anchoredPosition(), Vector2(-75, 0));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(positions.empty());
}

}  // namespace
}  // namespace engine::ui
