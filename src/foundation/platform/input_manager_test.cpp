/*
 * Plays scripted pointer gestures through running application frames and checks which events come
 * out of the bus. A gesture script feeds the input source, a behaviour in the scene updates the
 * bus and the recogniser once a frame, and a plain listener records what arrives. The fixture
 * builds these on top of the bus and preference store of its base class, so its steps must run
 * after the base set-up and be undone before the base tear-down.
 */
#include "foundation/platform/input_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_asset.h"
#include "foundation/save/foundation_test_support.h"

namespace {

using GameConsts::SwipeDirection;
using GameConsts::SwipeLength;

// Drives one recogniser per frame and drains the bus after it, as a scene root would.
struct Driver : engine::Behaviour {
    // The bus is updated before the recogniser, so whatever the recogniser queues in one frame is
    // delivered at the start of the next.
    InputManager input;
    void Update() override {
        EventManager::Instance().Update();
        input.Update();
    }
};

// The two swipe lists grow together, so lengths[i] belongs to swipes[i]; uiDragFlags keeps arrival
// order, which lets a test check how a drag began and ended.
struct Heard {
    std::vector<SwipeDirection> swipes;
    std::vector<SwipeLength> lengths;
    int taps = 0, holds = 0, angles = 0, uiDrags = 0, drags = 0;
    std::vector<bool> uiDragFlags;
    void OnSwipe(GameEvents::SwipeEvent& e) {
        swipes.push_back(e.swipeDirection);
        lengths.push_back(e.swipeLength);
    }
    void OnTap(GameEvents::TAPEvent&) { ++taps; }
    void OnHold(GameEvents::HoldTapEvent&) { ++holds; }
    void OnAngle(GameEvents::SwipeAngleEvent&) { ++angles; }
    void OnUIDrag(GameEvents::DragUIEvent& e) {
        ++uiDrags;
        uiDragFlags.push_back(e.isDrag);
    }
    void OnDrag(GameEvents::DragEvent&) { ++drags; }
};

class InputManagerTest : public FoundationTest {
protected:
    // The base set-up comes first because it releases the bus; a subscription made before it would
    // be lost.
    void SetUp() override {
        FoundationTest::SetUp();
        app = std::make_unique<engine::Application>();
        engine::Screen::SetResolution(1280, 720);
        engine::InputSource::Clear();
        driver = engine::GameObject::Create("driver")->AddComponent<Driver>();
        listening = EventManager::Instance()
                        .Subscribe<&Heard::OnSwipe, &Heard::OnTap, &Heard::OnHold, &Heard::OnAngle,
                                   &Heard::OnUIDrag, &Heard::OnDrag>(&heard);
    }
    // The UI query and the input source are static state that would otherwise carry over into the
    // next test.
    void TearDown() override {
        InputManager::SetPointerOverUIQuery(nullptr);
        engine::InputSource::Clear();
        app.reset();
        FoundationTest::TearDown();
    }
    // The three frames beyond the script let the release be recognised and its events, delivered a
    // frame later, reach the listener.
    void Play(const engine::GestureScript& s, float dt = 0.02f) {
        engine::InputSource::Play(s);
        app->RunFrames(static_cast<int>(s.frames().size()) + 3, dt);
    }
    // Turns a length and an angle into an end point, with 0 degrees to the right and 90 up. From
    // (700, 300), 200 px at 180 degrees ends at (500, 300).
    void Swipe(engine::Vector2 from, float lengthPx, float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        Play(engine::GestureScript::Swipe(
            from, {from.x + lengthPx * std::cos(r), from.y + lengthPx * std::sin(r)}, 4));
    }

    std::unique_ptr<engine::Application> app;
    Driver* driver = nullptr;
    Heard heard;
    // Declared after heard and so destroyed before it, while the listener it was made for still
    // exists.
    EventManager::Subscriptions listening;
};

TEST_F(InputManagerTest, ClassifiesSwipesByDirectionAndLength) {
    struct Case {
        float length;
        float degrees;
        SwipeDirection direction;
        SwipeLength swipeLength;
    };
    // The rows sit on both sides of each limit: 128 px is still short and 129 px is long, while 20
    // degrees counts as right and 30 as up-right. A 14 px movement still reports a swipe, but
    // without a direction.
    const Case cases[] = {
        {14, 0, SwipeDirection::None, SwipeLength::Short},
        {100, 20, SwipeDirection::Right, SwipeLength::Short},
        {100, 30, SwipeDirection::UpRight, SwipeLength::Short},
        {128, 90, SwipeDirection::Up, SwipeLength::Short},
        {129, 90, SwipeDirection::Up, SwipeLength::Long},
        {200, 180, SwipeDirection::Left, SwipeLength::Long},
        {200, 225, SwipeDirection::DownLeft, SwipeLength::Long},
    };
    for (const Case& c : cases) {
        // Assigning in place clears the record but keeps its address, which the subscription
        // points to.
        heard = Heard();
        Swipe({700, 300}, c.length, c.degrees);
        ASSERT_EQ(heard.swipes.size(), 1u) << c.degrees;
        EXPECT_EQ(heard.swipes[0], c.direction) << c.length << " px at " << c.degrees;
        EXPECT_EQ(heard.lengths[0], c.swipeLength) << c.length << " px";
        EXPECT_EQ(heard.taps, 1) << "every release is a tap";
    }
}

// The screen is 1280 wide, so the middle is x = 640. The first swipe starts at 639 and ends near x
// = 710: the starting point decides, not the end.
TEST_F(InputManagerTest, SwipeAngleOnlyForGesturesBegunOnTheLeftHalf) {
    Swipe({639, 300}, 100, 45);
    EXPECT_EQ(heard.angles, 1);
    heard = Heard();
    Swipe({641, 300}, 100, 45);
    EXPECT_EQ(heard.angles, 0);
}

TEST_F(InputManagerTest, SlowCloseMovementHoldsOncePerGesture) {
    engine::GestureScript s;
    s.Down(0, {300, 300}).Frame();
    // Thirty moves of 0.1 px add up to 3 px over about 0.6 s, long enough to hold and too short to
    // be a real movement. The hold must be reported once, not again in later frames.
    for (int i = 1; i <= 30; ++i) {
        s.Move(0, {300.0f + 0.1f * static_cast<float>(i), 300}).Frame();
    }
    s.Up(0, {303, 300});
    Play(s, 0.02f);
    EXPECT_EQ(heard.holds, 1);
}

TEST_F(InputManagerTest, GestureOverUIReportsOnlyUIDrags) {
    // Only x below 100 counts as UI. The swipe starts inside at 50 and leaves it on the way to
    // 300, yet the whole gesture stays with the UI.
    InputManager::SetPointerOverUIQuery([](engine::Vector2 p) { return p.x < 100; });
    Play(engine::GestureScript::Swipe({50, 50}, {300, 50}, 3));
    EXPECT_EQ(heard.taps, 0);
    EXPECT_TRUE(heard.swipes.empty());
    EXPECT_EQ(heard.drags, 0);
    ASSERT_GE(heard.uiDragFlags.size(), 2u);
    EXPECT_TRUE(heard.uiDragFlags.front());
    EXPECT_FALSE(heard.uiDragFlags.back());
}

// With nothing installed, the UI's own check applies: a tap on a button presses the button and
// never reaches the field as a tap; a tap beside it does.
TEST_F(InputManagerTest, ATapOnAButtonDoesNotReachTheField) {
    auto layout = engine::ui::LayoutAsset::Parse(R"({"name": "HUD",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Canvas"}],
        "children": [{"name": "Pause",
            "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [120, 80]},
            "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    ASSERT_TRUE(layout);
    engine::GameObject* hud = layout->Instantiate();
    ASSERT_NE(hud, nullptr);
    int presses = 0;
    hud->FindChild("Pause", true)->GetComponent<engine::ui::Button>()->onClick.AddListener([&] {
        ++presses;
    });
    // The button is placed at (100, 100) from the bottom-left corner, so this tap lands on it,
    // while the later one at (700, 300) is well clear.
    Play(engine::GestureScript::Tap({100, 100}));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(heard.taps, 0);
    EXPECT_TRUE(heard.swipes.empty());
    Play(engine::GestureScript::Tap({700, 300}));
    EXPECT_EQ(heard.taps, 1);
    EXPECT_EQ(presses, 1);
}

}  // namespace
