/*
 * Checks how BatsmanActionEvent travels as text: ToString joins a four-digit head and thirteen
 * more fields with '&', and FromString must rebuild the same values from it. The tests share the
 * one event that AShot fills in, and also cover what Reset and CopyOfShot keep or clear. Fields
 * outside the text are compared directly, since equal texts say nothing about them.
 */
#include "ball/records/player_action_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using GameEvents::BatsmanActionEvent;
using namespace GameConsts;

BatsmanActionEvent AShot() {
    BatsmanActionEvent e(SwipeDirection::DownLeft, ShotType::LOFT);
    e.timing = ShotTiming::POWER_SHOT;
    e.canReach = true;
    e.randomFactor = -17;
    e.timeElapsedSinceBallRelease = 0.1f;
    // A third has no exact decimal or binary form, so the exact comparison later holds only if the
    // text carries enough digits.
    e.startAnimationTime = 1.0f / 3.0f;
    // Small enough that default stream formatting would write it with an exponent, which the
    // search for 'e' would catch.
    e.contactPointTime = 1.0e-7f;
    e.stroke = 123456.78f;
    e.offset = {-0.25f, 0.3f, 2.0e-3f};
    e.battingAnimation = BattingAnimation::Scoop;
    e.variation = 4;
    e.contactPoint = {0.0421f, -1.5f, 2.6f};
    e.animationSpeed = 1.25f;
    e.predictedBallPoint = {1, 2, 3};
    e.missedBall = true;
    e.ballSpeed = 140;
    return e;
}

TEST(BatsmanActionEventText, ReadsBackEveryFieldOfTheTextAndKeepsTheOthers) {
    const BatsmanActionEvent shot = AShot();
    const std::string text = shot.ToString();
    EXPECT_EQ(text.substr(0, 5), "8171&");
    EXPECT_EQ(std::count(text.begin(), text.end(), '&'), 13) << text;
    EXPECT_EQ(text.find('e'), std::string::npos) << "decimal text: " << text;

    BatsmanActionEvent read;
    // Marker values unlike those of the shot: if FromString wrote to these fields, the markers
    // would be gone.
    read.animationSpeed = 9;
    read.predictedBallPoint = {7, 7, 7};
    read.ballSpeed = 99;
    ASSERT_TRUE(read.FromString(text)) << text;
    EXPECT_EQ(read.swipeDirection, shot.swipeDirection);
    EXPECT_EQ(read.shotType, shot.shotType);
    EXPECT_EQ(read.timing, shot.timing);
    EXPECT_EQ(read.canReach, shot.canReach);
    EXPECT_EQ(read.randomFactor, shot.randomFactor);
    EXPECT_EQ(read.timeElapsedSinceBallRelease, shot.timeElapsedSinceBallRelease);
    EXPECT_EQ(read.startAnimationTime, shot.startAnimationTime);
    EXPECT_EQ(read.contactPointTime, shot.contactPointTime);
    EXPECT_EQ(read.stroke, shot.stroke);
    EXPECT_EQ(read.offset, shot.offset);
    EXPECT_EQ(read.battingAnimation, shot.battingAnimation);
    EXPECT_EQ(read.variation, shot.variation);
    EXPECT_EQ(read.contactPoint, shot.contactPoint);
    // Not part of the text.
    EXPECT_EQ(read.animationSpeed, 9);
    EXPECT_EQ(read.predictedBallPoint, engine::Vector3(7, 7, 7));
    EXPECT_EQ(read.ballSpeed, 99);
    EXPECT_FALSE(read.missedBall);
    EXPECT_EQ(read.ToString(), text);
}

TEST(BatsmanActionEventText, RefusesTextsThatAreNotOneWhole) {
    const std::string good = AShot().ToString();
    // In turn: empty, head only, one field too many, a three-digit head, three heads with one
    // digit raised by one, and a last field that is no number.
    for (const std::string& bad :
         {std::string(), std::string("8171"), good + "&1", good.substr(1), "9171" + good.substr(4),
          "8181" + good.substr(4), "8172" + good.substr(4), good.substr(0, good.rfind('&')) + "&x"}) {
        // Starting from a filled event exposes a partial write: a refused text must leave the
        // event's own text as it was.
        BatsmanActionEvent e = AShot();
        EXPECT_FALSE(e.FromString(bad)) << bad;
        EXPECT_EQ(e.ToString(), good) << "unchanged after " << bad;
    }
}

TEST(BatsmanActionEventText, ResetAndTheShotCopyKeepWhatTheyShould) {
    const BatsmanActionEvent shot = AShot();
    EXPECT_EQ(BatsmanActionEvent().timing, ShotTiming::GOOD);

    BatsmanActionEvent copy = BatsmanActionEvent::CopyOfShot(shot);
    BatsmanActionEvent placed = shot;
    placed.offset = engine::Vector3();
    EXPECT_EQ(copy.ToString(), placed.ToString());
    EXPECT_EQ(copy.offset, engine::Vector3());
    EXPECT_EQ(copy.animationSpeed, 0);
    EXPECT_EQ(copy.predictedBallPoint, engine::Vector3());
    EXPECT_EQ(copy.ballSpeed, 0);
    EXPECT_TRUE(copy.missedBall);
    EXPECT_EQ(copy.contactPoint, shot.contactPoint);

    BatsmanActionEvent reset = shot;
    reset.Reset();
    // Timing is NONE after Reset but GOOD after default construction, so the two are not
    // interchangeable.
    EXPECT_EQ(reset.ToString(), "0000&0&0&0&0&0&0&0&0&0&0&0&0&0");
    EXPECT_EQ(reset.timing, ShotTiming::NONE);
    EXPECT_EQ(reset.animationSpeed, shot.animationSpeed);
    EXPECT_EQ(reset.predictedBallPoint, shot.predictedBallPoint);
    EXPECT_EQ(reset.missedBall, shot.missedBall);
    EXPECT_EQ(reset.ballSpeed, shot.ballSpeed);
}

}  // namespace
