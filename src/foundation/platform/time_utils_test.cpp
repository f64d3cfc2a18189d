/*
 * Checks with a hand-driven clock that UTC time keeps counting while the game is paused, and that
 * the session record has its exact JSON text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "foundation/platform/time_utils.h"
#include "foundation/save/foundation_test_support.h"

namespace {

class TimeUtilsTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        app = std::make_unique<engine::Application>();
    }
    void TearDown() override {
        app.reset();
        FoundationTest::TearDown();
    }
    std::unique_ptr<engine::Application> app;
};

TEST_F(TimeUtilsTest, ClockReadsUtcEachTimeSoPausedTimeCounts) {
    engine::ManualClock clock(1'700'000'000'500, false);
    engine::Time::SetClock(&clock);
    TimeUtils* time = TimeUtils::Instance();
    // Creating the instance does not run Start; the first frame does, and that sets the flag.
    EXPECT_FALSE(time->isTimeReceived);
    app->RunFrames(1, 0.02f);
    EXPECT_TRUE(time->isTimeReceived);
    EXPECT_EQ(time->CurrentUtcSeconds(), 1'700'000'000);
    // Scaled game time stands still here, yet the 3600 s step must show in full: 1700000000
    // becomes 1700003600.
    engine::Time::SetTimeScale(0);
    clock.Advance(3600);  // an hour in the background
    app->RunFrames(2, 0.02f);
    EXPECT_EQ(time->CurrentUtcSeconds(), 1'700'003'600);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(SessionTimeCalculator::TimeStampJson(1, 1501, "dev"),
              "{\"activeTime\":1,\"inactiveTime\":1501,\"networkName\":\"\",\"userDeviceId\":\"dev\"}");
}

}  // namespace
