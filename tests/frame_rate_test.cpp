// Whole twenty-over matches through the real start-up at different frame lengths: the same seed
// plays the same match ball by ball, released at the same game times.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "engine/core/time.h"
#include "foundation/bus/event_manager.h"
#include "headless_match.h"
#include "match/core/delivery_events.h"

namespace {

class BallRecord {
public:
    // Again every step, as the other whole-game witnesses join: one that joins before the match
    // scene is up is gone by the first ball.
    void Listen() {
        listening = EventManager::Instance().Subscribe<&BallRecord::OnBall, &BallRecord::OnRelease>(this);
    }
    // One line a ball: who faced and bowled it, what it was, what it scored, and the game
    // time (in milliseconds) it was released at.
    std::vector<std::string> balls;

private:
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) {
        releasedAtMs = std::llround(engine::Time::timeAsDouble() * 1000.0);
    }
    void OnBall(GameEvents::Ball::BallCompleted& e) {
        const BallData& b = e.Balldata();
        std::ostringstream line;
        line << releasedAtMs << "ms " << b.battingInfo->batsmanID << ' ' << b.bowlingInfo->bowlerId << ' '
             << static_cast<int>(b.ballType) << ' ' << b.scoreInfo.playerScored << ' '
             << b.scoreInfo.extrasScored << ' ' << static_cast<int>(b.wicketInfo->wicketType);
        balls.push_back(line.str());
    }

    long long releasedAtMs = -1;
    EventManager::Subscriptions listening;
};

std::vector<std::string> PlayTwentyOvers(std::uint32_t seed, const char* frameTime) {
    cricket::Options options;
    options.overs = 20;
    options.brisk = true;
    options.seed = seed;
    std::string error;
    const char* args[] = {"cricket", "--frame-time", frameTime};
    EXPECT_TRUE(cricket::ParseOptions(3, args, options, error)) << error;
    BallRecord record;
    const game_tests::HeadlessRun run =
        game_tests::PlayHeadless("frame-rate", seed, options, 2000000, [&record] { record.Listen(); });
    EXPECT_TRUE(run.finished) << "seed " << seed << " at " << frameTime;
    return record.balls;
}

TEST(FrameRate, AVaryingFrameIsDrawnFromTheMatchSeedBetween1_144And1_20Seconds) {
    auto lengths = [](std::uint32_t seed) {
        cricket::Options options;
        options.seed = seed;
        options.frameTimeVary = true;
        const std::function<float()> next = cricket::HeadlessFrameLengths(options);
        std::vector<float> out;
        for (int i = 0; i < 2000; ++i) {
            out.push_back(next());
        }
        return out;
    };
    const std::vector<float> a = lengths(5);
    EXPECT_EQ(lengths(5), a) << "the same seed, the same frames";
    EXPECT_NE(lengths(6), a);
    EXPECT_GE(*std::min_element(a.begin(), a.end()), 1.0f / 144.0f);
    EXPECT_LE(*std::max_element(a.begin(), a.end()), 1.0f / 20.0f);
    EXPECT_LT(*std::min_element(a.begin(), a.end()), 1.0f / 120.0f) << "the whole range is used";
    EXPECT_GT(*std::max_element(a.begin(), a.end()), 1.0f / 22.0f);
    cricket::Options fixed;
    fixed.frameTime = 1.0f / 30.0f;
    EXPECT_FLOAT_EQ(cricket::HeadlessFrameLengths(fixed)(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(cricket::HeadlessFrameLengths(cricket::Options{})(), 1.0f / 60.0f);
}

TEST(FrameRate, TwentyOverMatchesAreTheSameBallByBallAt30And60FramesAndAVaryingFrame) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        const std::vector<std::string> sixty = PlayTwentyOvers(seed, "1/60");
        ASSERT_GT(sixty.size(), 120u) << "seed " << seed;
        for (const char* frameTime : {"1/30", "vary"}) {
            const std::vector<std::string> other = PlayTwentyOvers(seed, frameTime);
            const size_t common = std::min(other.size(), sixty.size());
            for (size_t i = 0; i < common; ++i) {
                ASSERT_EQ(other[i], sixty[i]) << "seed " << seed << " at " << frameTime << ", ball " << i + 1;
            }
            EXPECT_EQ(other.size(), sixty.size()) << "seed " << seed << " at " << frameTime;
        }
    }
}

}  // namespace
