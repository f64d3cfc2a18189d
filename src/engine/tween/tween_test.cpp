/*
 * Steps the tween engine by hand and checks what its setters receive. Fixture tests create tweens
 * whose lambdas write to locals, advance time with Frames, then compare the locals with values
 * worked out for that moment. Tweens are reached through static Tween calls and so outlive the
 * test body, which is why the teardown kills them. The easing test needs no tweens and calls
 * EaseValue directly.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Setters capture a test's locals by reference, so a tween left alive would write through
    // dangling references at the next Update.
    void TearDown() override { Tween::KillAll(); }
    // A negative unscaledDt, the default, makes unscaled time run at the same pace as dt.
    static void Frames(int n, float dt, float unscaledDt = -1.0f) {
        for (int i = 0; i < n; ++i)
            Tween::Update(dt, unscaledDt < 0 ? dt : unscaledDt);
    }
};

TEST(Ease, EndpointsAndCharacteristicShapes) {
    const Ease all[] = {Ease::Linear,  Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                        Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,
                        Ease::OutBack, Ease::InOutBack, Ease::OutElastic};
    for (Ease e : all) {
        // The enum number is streamed so that a failure tells which curve broke.
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-6) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-6) << static_cast<int>(e);
    }
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
    // Out curves mirror in curves: 1 - (1 - 0.5)^2 = 0.75 here, and 1 - (1 - 0.5)^3 = 0.875 for
    // OutCubic.
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots, then settles
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}

TEST_F(TweenTest, ValueTweenWithDelayEasingAndCompletion) {
    float value = 2.0f;
    int completed = 0;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 6.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete([&] { ++completed; });
    value = 4.0f;  // the start value is read when the delay has run out
    // Two frames of 0.25 use up the 0.5 delay exactly, so the value has not moved yet.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    // Half of the one-second run: 4 + (6 - 4) * 0.5 = 5. A start read at creation, 2, would give 4
    // instead.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // Runs well past the end: the value must hold at 6 and completion must fire only once.
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    float restart = 0.0f;
    float yoyo = 0.0f;
    Tween::To([] { return 0.0f; }, [&](float v) { restart = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Restart);
    Tween::To([] { return 0.0f; }, [&](float v) { yoyo = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    // Values after each half second. At t = 1 the restarting tween is already back at 0 while the
    // yoyo is at its turning point, 1; at t = 2 both have ended.
    const std::vector<std::pair<float, float>> expected = {
        {0.5f, 0.5f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 0.0f}};
    for (const auto& [r, y] : expected) {
        Frames(1, 0.5f);
        EXPECT_FLOAT_EQ(restart, r);
        EXPECT_FLOAT_EQ(yoyo, y);
    }
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tween::To([] { return 0.0f; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tween::To([] { return 0.0f; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUpdate(true);
    Frames(2, 0.0f, 0.25f);  // time scale 0: only the unscaled tween moves
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, SequenceRunsChildrenAndCallbacksInOrder) {
    std::vector<std::string> log;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    auto seq = Tween::CreateSequence();
    // On the sequence's clock a runs from 0 to 1 and b, joined to it, from 0 to 0.5. The interval
    // fills 1 to 1.5 and c runs from 1.5 to 2.5, hence the duration checked below.
    seq->Append(Tween::To([] { return 0.0f; }, [&](float v) { a = v; }, 1.0f, 1.0f)
                    ->SetEase(Ease::Linear)
                    .OnComplete([&] { log.push_back("a"); }))
        .Join(Tween::To([] { return 0.0f; }, [&](float v) { b = v; }, 2.0f, 0.5f)
                  ->SetEase(Ease::Linear)
                  .OnComplete([&] { log.push_back("b"); }))
        .AppendCallback([&] { log.push_back("mid"); })
        .AppendInterval(0.5f)
        .Append(Tween::To([] { return 0.0f; }, [&](float v) { c = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("end"); });
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
    EXPECT_EQ(Tween::ActiveCount(), 1);  // children are driven by the sequence

    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    Frames(2, 0.5f);  // t = 1.5: in the interval
    EXPECT_FLOAT_EQ(c, 0.0f);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Frames(5, 0.5f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // b comes first because it ends at 0.5, although it was added after a. The sequence's own
    // completion follows its last callback.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "mid", "end", "done"}));
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    int objectA = 0;
    int objectB = 0;
    float va = 0.0f;
    float vb = 0.0f;
    bool killedCallback = false;
    Tween::To([] { return 0.0f; }, [&](float v) { va = v; }, 1.0f, 1.0f)->SetTarget(&objectA).OnKill([&] {
        killedCallback = true;
    });
    Tween::To([] { return 0.0f; }, [&](float v) { vb = v; }, 1.0f, 1.0f)->SetTarget(&objectB);
    Frames(1, 0.25f);
    EXPECT_EQ(Tween::Kill(&objectA), 1);
    const float frozen = va;
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(va, frozen);
    EXPECT_GT(vb, frozen);
    EXPECT_TRUE(killedCallback);
    // Completing on kill jumps to the end value, though only three quarters of the duration has
    // passed.
    EXPECT_EQ(Tween::Kill(&objectB, /*complete=*/true), 1);
    EXPECT_FLOAT_EQ(vb, 1.0f);
}

}  // namespace
}  // namespace engine
