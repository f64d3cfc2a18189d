/*
 * Runs small coroutines on an Application stepped by hand and checks the exact frame on which each
 * wait resumes. The coroutines write frame numbers, labels or tick counts into variables owned by
 * the test, which compares them after RunFrames. Expected frame numbers count from 0 at the start
 * of a test. Parameters taken by reference stay references inside the coroutine frame, so those
 * variables must outlive the frames being run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

struct Host : Behaviour {
    std::vector<std::string> events;
    // Writes to the same list as the end-of-frame routine, so the order of entries shows which ran
    // first within a frame.
    void LateUpdate() override { events.push_back("late@" + std::to_string(Time::frameCount())); }
};

class Routines_ : public ::testing::Test {
protected:
    Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }
    // Declared before app, so it is constructed first and destroyed after it.
    CapturingLogSink sink;
    Application app;
};

// Records count + 1 entries: one before each wait and one after the last. With count 3, started at
// frame 2, that gives 2, 3, 4, 5.
Routine Steps(std::vector<int>& frames, int count) {
    for (int i = 0; i < count; ++i) {
        frames.push_back(Time::frameCount());
        co_await NextFrame();
    }
    frames.push_back(Time::frameCount());
}

TEST_F(Routines_, RunsSynchronouslyToFirstWaitThenOncePerFrame) {
    Host* host = MakeHost();
    app.RunFrames(2, 0.02f);
    std::vector<int> frames;
    RoutineHandle h = host->StartCoroutine(Steps(frames, 3));
    EXPECT_EQ(frames, (std::vector<int>{2}));
    EXPECT_TRUE(h.IsRunning());
    app.RunFrames(3, 0.02f);
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_FALSE(h.IsRunning());
}

Routine Staged(std::vector<int>& frames, float wait, int steps) {
    co_await NextFrame();
    for (int i = 0; i < steps; ++i) {
        frames.push_back(Time::frameCount());
        co_await WaitForSeconds(wait);
    }
    frames.push_back(Time::frameCount());
}

TEST_F(Routines_, ScaledWaitsResumeOnTheFrameTheyAreDue) {
    Host* host = MakeHost();
    std::vector<int> frames;
    host->StartCoroutine(Staged(frames, 0.06f, 3));
    app.RunFrames(20, 0.02f);
    // Started before frame 1; first step on frame 1, then every third frame of 0.02 s.
    EXPECT_EQ(frames, (std::vector<int>{1, 4, 7, 10}));
}

TEST_F(Routines_, WaitForSecondsZeroStillWaitsAFrame) {
    Host* host = MakeHost();
    std::vector<int> frames;
    // The two loop entries fall on frames 1 and 2 and the closing one on 3; resuming within the
    // same pass would put all three on frame 1.
    host->StartCoroutine(Staged(frames, 0.0f, 2));
    app.RunFrames(5, 0.02f);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
}

Routine EndOfFrame(Host* host) {
    co_await WaitForEndOfFrame();
    host->events.push_back("eof@" + std::to_string(Time::frameCount()));
    // This wait begins during the end-of-frame pass itself, so it has to hold until the next
    // frame's pass: eof@2, not a second eof@1.
    co_await WaitForEndOfFrame();
    host->events.push_back("eof@" + std::to_string(Time::frameCount()));
}

struct EofStarter : Host {
    void Update() override {
        if (Time::frameCount() == 1) {
            StartCoroutine(EndOfFrame(this));
        }
    }
};

TEST_F(Routines_, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    auto* host = GameObject::Create("h")->AddComponent<EofStarter>();
    app.RunFrames(3, 0.02f);
    EXPECT_EQ(host->events, (std::vector<std::string>{"late@1", "eof@1", "late@2", "eof@2", "late@3"}));
}

Routine Until(bool& flag, int& resumedAt) {
    co_await WaitUntil([&] { return flag; });
    resumedAt = Time::frameCount();
}

TEST_F(Routines_, WaitUntilChecksEachFrameFromTheNext) {
    Host* host = MakeHost();
    // The flag is already true, yet the routine still suspends because await_ready returns false;
    // the first check comes on frame 1.
    bool flag = true;
    int resumed = -1;
    host->StartCoroutine(Until(flag, resumed));
    EXPECT_EQ(resumed, -1);
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(resumed, 1);
    flag = false;
    resumed = -1;
    host->StartCoroutine(Until(flag, resumed));
    app.RunFrames(3, 0.02f);
    EXPECT_EQ(resumed, -1);
    flag = true;
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(resumed, 5);
}

Routine Child(std::vector<std::string>& out) {
    out.push_back("child.begin");
    co_await NextFrame();
    out.push_back("child.end");
}

Routine Parent(std::vector<std::string>& out) {
    out.push_back("parent.begin");
    // The temporary Routine lives until this whole expression ends, so it still owns the child's
    // coroutine frame while the parent is suspended. The awaiter holds only a bare handle.
    co_await Child(out);
    out.push_back("parent.after@" + std::to_string(Time::frameCount()));
}

TEST_F(Routines_, NestedRoutineRunsAtOnceAndParentContinuesWhenItEnds) {
    Host* host = MakeHost();
    std::vector<std::string> out;
    host->StartCoroutine(Parent(out));
    EXPECT_EQ(out, (std::vector<std::string>{"parent.begin", "child.begin"}));
    // One frame finishes both: the parent continues in the pass that ends the child, with no extra
    // frame between them.
    app.RunFrames(1, 0.02f);
    EXPECT_EQ(out, (std::vector<std::string>{"parent.begin", "child.begin", "child.end", "parent.after@1"}));
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(Routines_, StoppedByHandleNameHostDestroyAndDeactivationButNotByDisable) {
    Host* host = MakeHost();
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = host->StartCoroutine(Forever(a));
    host->StartCoroutine("named", Forever(b));
    host->StartCoroutine(Forever(c));
    app.RunFrames(1, 0.02f);
    host->StopCoroutine(ha);
    host->StopCoroutine("named");
    host->SetEnabled(false);
    app.RunFrames(2, 0.02f);
    // a and b count the start and frame 1. c also runs through the two frames with the host
    // disabled: 1 + 1 + 2 = 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 4);
    host->gameObject()->SetActive(false);
    app.RunFrames(2, 0.02f);
    EXPECT_EQ(c, 4);
    EXPECT_EQ(Routines::runningCount(), 0);

    host->gameObject()->SetActive(true);
    host->StartCoroutine(Forever(c));
    Object::Destroy(host->gameObject());
    app.RunFrames(2, 0.02f);
    EXPECT_EQ(c, 6);  // the start, then once in the destroying frame
    EXPECT_EQ(Routines::runningCount(), 0);
}

TEST_F(Routines_, StartingOnAnInactiveObjectIsRefused) {
    Host* host = MakeHost();
    host->gameObject()->SetActive(false);
    int ticks = 0;
    RoutineHandle h = host->StartCoroutine(Forever(ticks));
    EXPECT_FALSE(h.IsValid());
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(sink.Contains(LogLevel::Error,
                              "Coroutine couldn't be started because the game object 'host' is inactive"));
}

// self is a pointer because the handle is assigned only once StartCoroutine has returned; the
// first wait ensures it is filled in before it is read.
Routine SelfStopping(Host* host, RoutineHandle* self, int& after) {
    co_await NextFrame();
    host->StopCoroutine(*self);
    ++after;  // runs on to its next wait, like the game expects
    co_await NextFrame();
    ++after;
}

Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

TEST_F(Routines_, SelfStopAndExceptionsEndTheRoutine) {
    Host* host = MakeHost();
    RoutineHandle self;
    int after = 0;
    self = host->StartCoroutine(SelfStopping(host, &self, after));
    host->StartCoroutine(Throws());
    app.RunFrames(3, 0.02f);
    // Frame 1 raises after to 1 and suspends at the second wait, which is never resumed, so the
    // last increment is not reached.
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "routine failed"));
    EXPECT_EQ(Routines::runningCount(), 0);
}

Routine WaitFor(RoutineHandle other, int& resumedAt) {
    co_await other;
    resumedAt = Time::frameCount();
}

TEST_F(Routines_, AwaitingAHandleWaitsForThatRoutine) {
    Host* host = MakeHost();
    std::vector<int> frames;
    int resumed = -1;
    RoutineHandle h = host->StartCoroutine(Steps(frames, 2));
    host->StartCoroutine(WaitFor(h, resumed));
    app.RunFrames(4, 0.02f);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(resumed, 2);  // started earlier, so it ends earlier in frame 2's pass
}

}  // namespace
}  // namespace engine
