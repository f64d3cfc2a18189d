#include "autoplay/match_pace.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/json.h"

namespace GameLogic {
namespace {

TEST(MatchPace, TheWaitBeforeABallFollowsWhatWentBefore) {
    const MatchPace pace;
    struct Case {
        MatchPace::Before before;
        float seconds;
    } cases[] = {
        {{false, false, false}, pace.paceWalkBackSeconds},
        {{true, false, false}, pace.spinWalkBackSeconds},
        // The new bowler's change of ends replaces the walk back.
        {{true, true, false}, pace.overChangeSeconds},
        // The incoming batter takes longer than a spinner's walk back and than the change of ends.
        {{true, false, true}, pace.newBatterSeconds},
        {{false, true, true}, pace.newBatterSeconds},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(pace.SecondsBeforeBall(c.before), c.seconds)
            << c.before.spinner << c.before.overEnded << c.before.wicketFell;
    }
}

TEST(MatchPace, ReadsItsMembersAndRefusesWhatIsNotSeconds) {
    MatchPace pace;
    std::string error;
    ASSERT_TRUE(
        pace.Read(engine::json::Parse(R"({"spinWalkBackSeconds": 12, "overChangeSeconds": 50})"), error))
        << error;
    EXPECT_FLOAT_EQ(pace.spinWalkBackSeconds, 12.0f);
    EXPECT_FLOAT_EQ(pace.overChangeSeconds, 50.0f);
    EXPECT_FLOAT_EQ(pace.paceWalkBackSeconds, MatchPace{}.paceWalkBackSeconds);

    for (const char* bad : {R"({"newBatterSeconds": -1})", R"({"newBatterSeconds": "long"})",
                            R"({"limitedInningsIntervalSeconds": 1e9})", "[]"}) {
        MatchPace kept = pace;
        error.clear();
        EXPECT_FALSE(kept.Read(engine::json::Parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_FLOAT_EQ(kept.newBatterSeconds, pace.newBatterSeconds) << bad;
        EXPECT_FLOAT_EQ(kept.limitedInningsIntervalSeconds, pace.limitedInningsIntervalSeconds) << bad;
    }
}

}  // namespace
}  // namespace GameLogic
