/*
 * Feeds scripted and raw events to InputSource, then advances the Application and checks what
 * Input reports after each frame. Events are queued before the Frame call that should show them,
 * and one call stands for one expected state. The queue and held state are static, so the fixture
 * clears them before each test.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    // A new Application does not by itself prove the static input state empty, so a finger or
    // script left by an earlier test is dropped here.
    void SetUp() override { InputSource::Clear(); }
    Application app;
};

TEST_F(InputTest, ScriptedSwipeGivesOnePhasePerFrame) {
    InputSource::Play(GestureScript::Swipe({100, 100}, {400, 160}, 3));
    struct Expect {
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
    };
    // Three steps from (100, 100) to (400, 160) give (300 / 3, 60 / 3) = (100, 20) per move. The
    // release happens where the last move ended, so its delta is zero.
    const Expect frames[] = {
        {TouchPhase::Began, {100, 100}, {0, 0}},    {TouchPhase::Moved, {200, 120}, {100, 20}},
        {TouchPhase::Moved, {300, 140}, {100, 20}}, {TouchPhase::Moved, {400, 160}, {100, 20}},
        {TouchPhase::Ended, {400, 160}, {0, 0}},
    };
    for (const Expect& e : frames) {
        app.Frame(0.02f);
        ASSERT_EQ(Input::touchCount(), 1);
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, e.phase);
        EXPECT_EQ(t.position, e.position);
        EXPECT_EQ(t.deltaPosition, e.delta);
        EXPECT_EQ(t.rawPosition, Vector2(100, 100));
    }
    app.Frame(0.02f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(InputSource::IsPlaying());
}

TEST_F(InputTest, FingerHeldStillIsStationaryWithItsAge) {
    GestureScript s;
    // Wait(2) closes the press frame and one empty frame, so the move lands in the third. Its
    // deltaTime is then two frames of 0.1, or 0.2 seconds since Began.
    s.Down(3, {10, 10}).Wait(2).Move(3, {20, 10}).Frame().Cancel(3);
    InputSource::Play(s);
    app.Frame(0.1f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    app.Frame(0.1f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    app.Frame(0.1f);
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.fingerId, 3);
    EXPECT_NEAR(moved.deltaTime, 0.2f, 1e-4f);
    app.Frame(0.1f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

// Raw events fed between frames (as a window backend does) are never merged into one frame when
// that would lose a phase.
TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenInTwo) {
    // All four events are queued before one frame. The finger and the button advance
    // independently, so both presses show together and both releases wait for the next frame.
    InputSource::TouchDown(0, {5, 5});
    InputSource::TouchUp(0, {5, 5});
    InputSource::MouseButtonDown(0);
    InputSource::MouseButtonUp(0);
    app.Frame(0.02f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    app.Frame(0.02f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    app.Frame(0.02f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, BackKeyGoesDownForExactlyOneFrame) {
    GestureScript s;
    s.Key(KeyCode::Escape);
    InputSource::Play(s);
    app.Frame(0.02f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    app.Frame(0.02f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    app.Frame(0.02f);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, OutOfRangeTouchAndBadResolutionAreRefused) {
    // The sink counts exactly two errors: one for touch index 5, one for the 0 by -3 size, which
    // must leave the earlier resolution in place.
    CapturingLogSink log;
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    Screen::SetResolution(1280, 720);
    Screen::SetResolution(0, -3);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace engine
