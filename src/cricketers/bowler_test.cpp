// The bowler's run-up on the authored graph, for every style from both sides: he lets go at his
// style's release point, and the no-ball drift does not depend on the step.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cricketers/actor_test_scene.h"
#include "cricketers/bowler.h"
#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "match/core/command_creator.h"

namespace {

using GameConsts::BowlingStyle;
using GameConsts::FielderActionType;
using GameConsts::PlayerSide;

engine::json::Value ReadJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return engine::json::Parse(text.str());
}

class BowlerTest : public ActorTestScene {
protected:
    void SetUp() override {
        ActorTestScene::SetUp();
        std::string error;
        ASSERT_TRUE(table.ReadAsset(ReadJson("content/bundles/CommonResources/CommandCreator.json"), error))
            << error;
        table.Initialize();
        auto info = std::make_shared<BowlerReleaseInfo>();
        ASSERT_TRUE(info->Read(ReadJson("content/bundles/CommonResources/BowlerReleaseInfo.json"), error))
            << error;
        releasePoints = info;
    }

    struct Release {
        engine::Vector3 at;     // where he was when the ball left his hand
        engine::Vector3 fixed;  // the release point reported
        float afterStart = -1;  // seconds from the start of his run
        bool runCompleted = false;
        int swipeWindows = 0;
    };

    Release Bowl(BowlingStyle style, PlayerSide side, float offsetZ = 0) {
        Bowler* bowler = Spawn<Bowler>(GameConsts::CricketerType::Bowler);
        bowler->SetReleasePoints(releasePoints);
        Cricket::DataLayer::PlayerData data;
        data.ID = 40;
        data.Bowling = style;
        bowler->ApplyProperties(&data);
        bowler->SetSide(side);
        bowler->transform()->SetPosition(table.GetBowlerPosition(style, side));
        bowler->transform()->SetForward({0, 0, 1});
        bowler->ForcePlayerToIdle(static_cast<int>(FielderActionType::BowlingIdle));
        bowler->SetOffsetForNoBall({0, 0, offsetZ});
        Run(0.3f);
        Release r;
        auto* animator = bowler->GetComponent<engine::Animator>();
        const float start = engine::Time::fixedTime();
        animator->AddEventHandler("ReleaseBall", [&](const engine::AnimationEvent&) {
            r.at = bowler->transform()->position();
            r.afterStart = engine::Time::fixedTime() - start;
        });
        animator->AddEventHandler("RunCompleted",
                                  [&](const engine::AnimationEvent&) { r.runCompleted = true; });
        auto window = EventManager::Instance().Subscribe<GameEvents::SwipeWindowForBowler>(
            [&r](GameEvents::SwipeWindowForBowler& e) { r.swipeWindows += e.value ? 1 : 0; });
        bowler->SetStateTo(static_cast<int>(FielderActionType::Bowling));
        Run(7.0f);
        r.fixed = bowler->LastRelease().preFixedPosition;
        engine::Object::Destroy(bowler->gameObject());
        Run(0.05f);
        return r;
    }

    CommandCreator table;
    std::shared_ptr<const BowlerReleaseInfo> releasePoints;
};

TEST_F(BowlerTest, EveryStyleFromEitherSideReleasesAtItsReleasePoint) {
    for (int s = 1; s < GameConsts::BowlingStyleCount; ++s) {
        for (PlayerSide side : {PlayerSide::Left, PlayerSide::Right}) {
            const auto style = static_cast<BowlingStyle>(s);
            SCOPED_TRACE(std::string(GameConsts::EnumName(style)) + " from the " +
                         std::string(GameConsts::EnumName(side)));
            const Release r = Bowl(style, side);
            ASSERT_GT(r.afterStart, 0) << "no release";
            const engine::Vector3 point = *releasePoints->ReleasePoint(style, side);
            // The run-up carried him to the release point's line, on his own side of the stumps.
            EXPECT_NEAR(r.at.z, point.z, 0.05f);
            EXPECT_NEAR(r.at.x, table.GetBowlerPosition(style, side).x, 1e-4f);
            EXPECT_EQ(r.fixed, point);
            EXPECT_EQ(point.x > 0, side == PlayerSide::Right) << "around the wicket from the right";
            // Real run-ups: a spinner lets go within 2.5 s, a pace bowler after more than 3.
            if (GameConsts::IsSpinBowlingStyle(s)) {
                EXPECT_LT(r.afterStart, 2.5f);
            } else {
                EXPECT_GT(r.afterStart, 3.0f);
                EXPECT_LT(r.afterStart, 5.5f);
            }
            EXPECT_TRUE(r.runCompleted);
            EXPECT_EQ(r.swipeWindows, 1);
        }
    }
}

TEST_F(BowlerTest, NoBallDriftIsTheSameAtAnyStep) {
    const float plain = Bowl(BowlingStyle::RightArmPace, PlayerSide::Left).at.z;
    engine::Time::SetFixedDeltaTime(0.02f);
    const float coarse = Bowl(BowlingStyle::RightArmPace, PlayerSide::Left, 0.06f).at.z;
    engine::Time::SetFixedDeltaTime(0.005f);
    const float fine = Bowl(BowlingStyle::RightArmPace, PlayerSide::Left, 0.06f).at.z;
    // An offset of 0.06 drifts him 0.0004 units a 60th of a second: 0.024 a second of run-up.
    EXPECT_GT(coarse - plain, 0.08f);
    EXPECT_NEAR(coarse, fine, 0.03f);
}

TEST_F(BowlerTest, ReleasePointsByStyleAndSide) {
    BowlerReleaseInfo info;
    std::string error;
    ASSERT_TRUE(info.Read(
        engine::json::Parse(R"({"overTheWicket": [[0,0,0],[1,2,3]], "aroundTheWicket": [[0,0,0],[4,5,6]]})"),
        error));
    EXPECT_EQ(*info.ReleasePoint(BowlingStyle::RightArmMedium, PlayerSide::Left), engine::Vector3(1, 2, 3));
    EXPECT_EQ(*info.ReleasePoint(BowlingStyle::RightArmMedium, PlayerSide::Right), engine::Vector3(4, 5, 6));
    EXPECT_FALSE(info.ReleasePoint(BowlingStyle::LeftArmMedium, PlayerSide::Right));
    EXPECT_FALSE(info.Read(engine::json::Parse(R"({"overTheWicket": [[0,0]]})"), error));
    EXPECT_EQ(info.overTheWicket.size(), 2u) << "a bad asset changes nothing";
}

// Sent to his stumps as the ball is struck, in the middle of his follow-through, he runs there
// and stands at them: the end of the delivery's clip does not stand him down where he was.
TEST_F(BowlerTest, SentToHisStumpsInHisFollowThroughHeGetsThere) {
    for (const BowlingStyle style : {BowlingStyle::RightArmPace, BowlingStyle::RightArmOffSpin}) {
        SCOPED_TRACE(GameConsts::EnumName(style));
        Bowler* bowler = Spawn<Bowler>(GameConsts::CricketerType::Bowler);
        bowler->SetReleasePoints(releasePoints);
        Cricket::DataLayer::PlayerData data;
        data.ID = 40;
        data.Bowling = style;
        bowler->ApplyProperties(&data);
        bowler->SetSide(PlayerSide::Left);
        bowler->transform()->SetPosition(table.GetBowlerPosition(style, PlayerSide::Left));
        bowler->transform()->SetForward({0, 0, 1});
        bowler->ForcePlayerToIdle(static_cast<int>(FielderActionType::BowlingIdle));
        Run(0.3f);
        bool released = false;
        auto* animator = bowler->GetComponent<engine::Animator>();
        animator->AddEventHandler("ReleaseBall",
                                  [&released](const engine::AnimationEvent&) { released = true; });
        bowler->SetStateTo(static_cast<int>(FielderActionType::Bowling));
        for (int i = 0; i < 600 && !released; ++i) {
            Run(0.01f);
        }
        ASSERT_TRUE(released);
        // The stroke, about as long after the release as a delivery takes to reach the bat.
        Run(0.6f);
        const engine::Vector3 stand = bowler->transform()->position() + engine::Vector3(0.3f, 0, -0.8f);
        bowler->RunToTarget(stand, nullptr);
        Run(3.0f);
        EXPECT_LT(engine::Vector3::Distance(bowler->transform()->position(), stand), 0.05f);
        engine::Object::Destroy(bowler->gameObject());
        Run(0.05f);
    }
}

}  // namespace
