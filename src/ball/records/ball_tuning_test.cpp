/*
 * Checks the two ways BallTuning::Read turns content down: a refusal keeps the field's value and
 * lets the read succeed, a failure rejects the whole object. ReadFrom starts from a fresh record
 * each time, so the defaults are what the results are compared with. The last test reads the ball
 * template from disk, so it depends on CRICKET_SOURCE_DIR or the working folder.
 */
#include "ball/records/ball_tuning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball/records/ball_tuning_test_support.h"
#include "engine/json/value.h"

namespace {

BallTuning ReadFrom(const char* text, bool& ok, std::string& error, std::vector<std::string>& refused) {
    BallTuning t;
    ok = t.Read(engine::json::Parse(text), error, refused);
    return t;
}

TEST(BallTuning, ValuesThatWouldBreakTheFlightAreRefused) {
    struct Case {
        const char* text;
        const char* refusedField;
    };
    for (const Case& c :
         {Case{R"({"rollingFriction": 7.5})", "rollingFriction"},
          Case{R"({"rollingFriction": 1.0})", "rollingFriction"},
          Case{R"({"ballTimeScale": 0})", "ballTimeScale"}, Case{R"({"magnitudeCap": -1})", "magnitudeCap"},
          Case{R"({"ballRadius": 0})", "ballRadius"}}) {
        SCOPED_TRACE(c.text);
        bool ok = false;
        std::string error;
        std::vector<std::string> refused;
        const BallTuning t = ReadFrom(c.text, ok, error, refused);
        EXPECT_TRUE(ok) << error;
        // Stops this case if the count is wrong, since refused[0] is read next.
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_NE(refused[0].find(c.refusedField), std::string::npos) << refused[0];
        const BallTuning defaults;
        EXPECT_LT(t.rollingFriction, 1.0f);
        EXPECT_EQ(t.rollingFriction, defaults.rollingFriction);
        EXPECT_EQ(t.ballTimeScale, defaults.ballTimeScale);
    }
}

TEST(BallTuning, AFieldOfTheWrongKindFailsTheRead) {
    // The last two texts hold no wrongly typed field: one is an array instead of an object, the
    // other puts the slowest pacer (5) above the fastest (4).
    for (const char* text : {R"({"swingMax": "two"})", R"({"constGravity": [0, -9.81]})", R"([1, 2])",
                             R"({"minPacerSpeed": 5, "maxPacerSpeed": 4})"}) {
        bool ok = true;
        std::string error;
        std::vector<std::string> refused;
        const BallTuning t = ReadFrom(text, ok, error, refused);
        EXPECT_FALSE(ok) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(t.swingMax, BallTuning{}.swingMax);
    }
    bool ok = false;
    std::string error;
    std::vector<std::string> refused;
    // Both values differ from the defaults (2 and 12), so a read that did nothing would fail here.
    const BallTuning t = ReadFrom(R"({"swingMax": 1.5, "spinOffsetVector": [0, 3, 0]})", ok, error, refused);
    EXPECT_TRUE(ok);
    EXPECT_EQ(t.swingMax, 1.5f);
    EXPECT_EQ(t.spinOffsetVector.y, 3.0f);
}

// The game's own table reads whole, nothing refused, with a real ball.
TEST(BallTuning, TheContentTableIsSound) {
    BallTuning t;
    std::vector<std::string> refused;
    ASSERT_TRUE(ReadTheGamesBallTuning(t, refused));
    // The message is built only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(refused.empty()) << refused.front();
    constexpr float kMetre = 1.0f / 3.42f;
    // 0.036 / 3.42 is about 0.0105 units; the tolerance admits roughly 0.0095 to 0.0115.
    EXPECT_NEAR(t.ballRadius, 0.036f * kMetre, 0.001f);
}

}  // namespace
