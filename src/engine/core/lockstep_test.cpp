/*
 * Checks the lockstep mode, in which frame time is saved up and spent in whole fixed steps. A step
 * runs a full pass of input, FixedUpdate, Update and LateUpdate, while drawing happens once a
 * frame, so what the simulation sees depends on game time and not on the frame rate. Recorder
 * writes its passes down as text, and runs at different frame lengths are compared line by line.
 * The mode is part of the state that a new Application resets, so it is switched on after
 * construction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

// Writes down what each pass of the simulation saw, to compare runs at different frame rates.
struct Recorder : Behaviour {
    std::vector<std::string> passes;
    int fixed = 0;
    int updates = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override {
        ++updates;
        passes.push_back("u " + std::to_string(Time::time()) + " " + std::to_string(Time::deltaTime()) + " " +
                         std::to_string(Time::frameCount()));
        // The seventh pass is at 0.14. The invoke is due at 0.19 and the wait ends at 0.23, both
        // between steps, so they run at 0.20 and 0.24, the next whole steps.
        if (updates == 7) {
            Invoke([this] { passes.push_back("invoke " + std::to_string(Time::time())); }, 0.05f);
            StartCoroutine(Waits());
        }
    }
    void LateUpdate() override { passes.push_back("late " + std::to_string(Time::time())); }
    Routine Waits() {
        co_await WaitForSeconds(0.09f);
        passes.push_back("routine " + std::to_string(Time::time()));
    }
};

class Lockstep : public ::testing::Test {
protected:
    CapturingLogSink sink;
    Application app;

    void SetUp() override { Application::SetLockstep(true); }

    // Frames until `seconds` of unscaled time went by; returns the frames run.
    int Play(const std::vector<float>& frameLengths, double seconds) {
        double elapsed = 0.0;
        int frames = 0;
        // The lengths repeat in a cycle, and the list must not be empty. The slack of 1e-6 keeps a
        // rounding error in the sum from adding one more frame.
        for (size_t i = 0; elapsed + 1e-6 < seconds; ++i, ++frames) {
            const float dt = frameLengths[i % frameLengths.size()];
            app.Frame(dt);
            elapsed += dt;
        }
        return frames;
    }
};

TEST(LockstepDefault, OffUnlessAskedAndAfterEveryReset) {
    {
        Application app;
        EXPECT_FALSE(Application::lockstep());
        Application::SetLockstep(true);
        EXPECT_TRUE(Application::lockstep());
    }
    Application again;
    EXPECT_FALSE(Application::lockstep());
}

// Whatever the frames, the simulation sees the same passes at the same game times.
TEST_F(Lockstep, TheSimulationRunsTheSameFixedStepsAtAnyFrameRate) {
    struct Case {
        const char* name;
        std::vector<float> frames;
    };
    const std::vector<Case> cases = {
        {"30 fps", {1.0f / 30.0f}},
        {"144 fps", {1.0f / 144.0f}},
        {"varying", {1.0f / 144.0f, 1.0f / 20.0f, 0.013f, 1.0f / 90.0f, 0.031f}},
    };
    auto run = [this](const std::vector<float>& frames) {
        auto* r = GameObject::Create("r")->AddComponent<Recorder>();
        int drawn = 0;
        const int render = Application::AddFrameCallback(FramePhase::Render, [&drawn] { ++drawn; });
        const int framesRun = Play(frames, 1.0);
        Application::RemoveFrameCallback(render);
        EXPECT_EQ(drawn, framesRun) << "the picture is drawn once a frame";
        EXPECT_EQ(r->fixed, r->updates) << "one fixed step a pass";
        // Copied out first, because the Recorder dies with its object on the next line.
        std::vector<std::string> passes = r->passes;
        Object::DestroyImmediate(r->gameObject());
        return passes;
    };
    Application::SetLockstep(true);
    const std::vector<std::string> sixty = run({1.0f / 60.0f});
    // One second is 50 steps of 0.02 with two lines each; 49 leaves room for a last step lost to
    // rounding.
    ASSERT_GE(sixty.size(), 2u * 49u);
    EXPECT_EQ(sixty.front(), "u 0.020000 0.020000 1");
    EXPECT_NE(std::find(sixty.begin(), sixty.end(), "invoke 0.200000"), sixty.end());
    EXPECT_NE(std::find(sixty.begin(), sixty.end(), "routine 0.240000"), sixty.end());
    for (const Case& c : cases) {
        // A fresh engine for each: the game clock starts again at 0.
        Application fresh;
        Application::SetLockstep(true);
        const std::vector<std::string> other = run(c.frames);
        // Runs can overshoot the second by different amounts, as the last frame differs in length,
        // so only the shared beginning is compared.
        const size_t common = std::min(other.size(), sixty.size());
        EXPECT_GE(common, 2u * 49u) << c.name;
        for (size_t i = 0; i < common; ++i) {
            ASSERT_EQ(other[i], sixty[i]) << c.name << " pass " << i;
        }
    }
}

TEST_F(Lockstep, AFrameThatOwesNoStepOnlyDrawsAndItsInputWaits) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    int inputs = 0;
    int drawn = 0;
    const int input = Application::AddFrameCallback(FramePhase::Input, [&inputs] { ++inputs; });
    const int render = Application::AddFrameCallback(FramePhase::Render, [&drawn] { ++drawn; });
    // Two frames of 0.008 owe 0.016, less than a step, so Input waits until the third.
    app.Frame(0.008f);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(inputs, 0);
    EXPECT_EQ(r->updates, 0);
    app.Frame(0.008f);
    EXPECT_EQ(inputs, 0);
    app.Frame(0.008f);  // 0.024 owed: one step
    EXPECT_EQ(inputs, 1);
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(drawn, 3);
    Application::RemoveFrameCallback(input);
    Application::RemoveFrameCallback(render);
}

TEST_F(Lockstep, SlowMotionStretchesEachStepInUnscaledTime) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    std::vector<float> unscaled;
    const int input = Application::AddFrameCallback(
        FramePhase::Input, [&unscaled] { unscaled.push_back(Time::unscaledDeltaTime()); });
    Time::SetTimeScale(0.25f);
    Play({1.0f / 60.0f}, 0.8);
    // 0.8 real seconds at a quarter speed: 0.2 game seconds, ten steps of 0.08 unscaled seconds.
    EXPECT_EQ(r->updates, 10);
    EXPECT_NEAR(Time::timeAsDouble(), 0.2, 1e-6);
    ASSERT_EQ(unscaled.size(), 10u);
    EXPECT_FLOAT_EQ(unscaled.front(), 0.08f);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 0.8, 1e-5);
    Application::RemoveFrameCallback(input);
}

TEST_F(Lockstep, PausedFramesRunOneStepOfNoGameTimeAndTheOwedTimeIsDropped) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    app.Frame(0.03f);  // one step, 0.01 owed
    ASSERT_EQ(r->updates, 1);
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 4; ++i) {
        app.Frame(0.05f);
    }
    EXPECT_EQ(r->updates, 5) << "the UI answers once a paused frame";
    EXPECT_EQ(r->fixed, 1);
    // A pass writes an update line and a late line here, so index 2 is the first paused update:
    // the clock stays at 0.02 and the delta is 0.
    EXPECT_EQ(r->passes[2], "u 0.020000 0.000000 2");
    // The first step took 0.02. The first paused frame adds its 0.05 and the 0.01 still owed; the
    // other three add 0.05 each.
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 0.02 + 0.06 + 0.15, 1e-5);
    Time::SetTimeScale(1.0f);
    // If the 0.01 had been kept, 0.015 more would have made a step. It takes the 0.005 as well to
    // reach 0.02.
    app.Frame(0.015f);
    EXPECT_EQ(r->updates, 5) << "the pause saved nothing up";
    app.Frame(0.005f);
    EXPECT_EQ(r->updates, 6);
    EXPECT_FLOAT_EQ(Time::time(), 0.04f);
}

TEST_F(Lockstep, TheLoopRunsFramesOfTheLengthsItIsGiven) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    std::vector<float> lengths = {0.05f, 0.01f, 0.03f};
    size_t next = 0;
    int drawn = 0;
    const int render = Application::AddFrameCallback(FramePhase::Render, [&drawn] { ++drawn; });
    // Run has to ask for one length per frame; a fourth call would index past the end.
    EXPECT_EQ(app.Run(3, false, [&] { return lengths[next++]; }), 3);
    EXPECT_EQ(drawn, 3);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 0.08, 1e-6);
    // 0.05 gives two steps and leaves 0.01, the next 0.01 completes a third, and 0.03 gives the
    // fourth with 0.01 left over.
    EXPECT_EQ(r->updates, 4);
    Application::RemoveFrameCallback(render);
}

TEST_F(Lockstep, NoStepRunsAfterQuitWasCalled) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    int quits = 0;
    Application::AddQuitListener([&quits] { ++quits; });
    const int quitter = Application::AddFrameCallback(FramePhase::FrameEnd, [r] {
        if (r->updates == 2) {
            Application::Quit();
        }
    });
    app.Frame(0.1f);  // owes five steps
    // FrameEnd belongs to the step, so Quit called there after the second one drops the other
    // three.
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(quits, 1);
    Application::RemoveFrameCallback(quitter);
}

}  // namespace
}  // namespace engine
