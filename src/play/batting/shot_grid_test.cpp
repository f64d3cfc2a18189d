#include "play/batting/shot_grid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/json/value.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/input_events.h"
#include "foundation/content/globals.h"
#include "play/batting/batting_system.h"
#include "play/batting/batting_test_support.h"

namespace {

using GameConsts::BattingAnimation;
using GameConsts::BattingStyle;
using GameConsts::ShotTiming;
using GameConsts::ShotType;
using GameConsts::SwipeDirection;
using GameLogic::BattingSystem;
using GameLogic::GridManager;

class ShotGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Random::InitState(99);
        match = std::make_unique<batting_test::Match>();
    }
    void TearDown() override {
        match.reset();
        EventManager::Instance().Release();
    }
    static Cricket::DataLayer::PlayerData Striker(BattingStyle style, float rating = 60) {
        Cricket::DataLayer::PlayerData p;
        p.Batting = style;
        p.BattingRating = rating;
        return p;
    }
    std::unique_ptr<batting_test::Match> match;
    batting_test::PlayState play;
};

// The shipped grid plays the stroke a cricketer expects for each delivery and direction, for
// both hands: a left-hander's deliveries are the mirror of a right-hander's, and so are his
// screen directions. Each row prints the box, the grade and the stroke.
TEST_F(ShotGridTest, StrokesGoWhereACricketerExpects) {
    struct Row {
        const char* what;
        float x;             // the ball's line for a right-hander (off side negative)
        float height;        // at the crease
        SwipeDirection dir;  // a right-hander's swipe
        ShotType type;
        std::set<BattingAnimation> expected;
    };
    using A = BattingAnimation;
    const Row rows[] = {
        {"cover drive",
         -0.16f,
         0.1f,
         SwipeDirection::Upleft,
         ShotType::GROUNDED,
         {A::CoverDrive, A::OffDrive}},
        {"straight drive", 0.0f, 0.1f, SwipeDirection::Up, ShotType::GROUNDED, {A::Straight}},
        {"lofted straight", 0.0f, 0.1f, SwipeDirection::Up, ShotType::LOFT, {A::LongOff, A::LongOn}},
        {"lofted cover", -0.12f, 0.12f, SwipeDirection::Upleft, ShotType::LOFT, {A::LongOff}},
        {"on drive", 0.08f, 0.1f, SwipeDirection::UpRight, ShotType::GROUNDED, {A::OnDrive}},
        {"pull", 0.04f, 0.42f, SwipeDirection::Right, ShotType::GROUNDED, {A::Pull}},
        {"cut", -0.2f, 0.42f, SwipeDirection::Left, ShotType::GROUNDED, {A::Cut, A::SquareCut}},
        {"late cut", -0.2f, 0.2f, SwipeDirection::DownLeft, ShotType::GROUNDED, {A::LateCut}},
        {"leg glance", 0.14f, 0.12f, SwipeDirection::DownRight, ShotType::GROUNDED, {A::LegGlance}},
        {"hook", 0.1f, 0.55f, SwipeDirection::DownRight, ShotType::LOFT, {A::Hook}},
        {"defence", 0.0f, 0.16f, SwipeDirection::Down, ShotType::GROUNDED, {A::Defence}},
        {"duck", 0.0f, 0.6f, SwipeDirection::Down, ShotType::GROUNDED, {A::Duck}},
    };
    for (BattingStyle hand : {BattingStyle::RightHand, BattingStyle::LeftHand}) {
        for (const Row& row : rows) {
            const bool left = hand == BattingStyle::LeftHand;
            const SwipeDirection swipe = left ? BattingSystem::FlipSwipeInput(row.dir) : row.dir;
            SCOPED_TRACE(std::string(row.what) + (left ? " left-handed" : " right-handed"));
            BattingSystem batting(play);
            batting.SetBattingInfo(Striker(hand));
            batting.UpdateGrid(batting_test::Delivery(left ? -row.x : row.x, row.height));
            // The swipe comes in good time, half a second before the ball arrives.
            match->timeSinceRelease = 0.2f;
            batting.Process_UserInput_To_Bat(
                GameEvents::SwipeEvent(swipe, engine::Vector2(0, 0.3f), GameConsts::SwipeLength::Short),
                row.type, GameConsts::InputControlsType::Swipe);
            const auto& record = batting.Record();
            const GameLogic::GridProperty* box = batting.Grid()->qualifiedBox;
            std::printf("%-15s %-5s swipe %-9s box %-18s animation %-10s grade %-13s stroke %.2f reach %d\n",
                        row.what, left ? "left" : "right", std::string(GameConsts::EnumName(swipe)).c_str(),
                        box ? box->name.c_str() : "-",
                        std::string(GameConsts::EnumName(record.battingAnimation)).c_str(),
                        std::string(GameConsts::EnumName(record.timing)).c_str(), record.stroke,
                        record.canReach ? 1 : 0);
            EXPECT_TRUE(row.expected.count(record.battingAnimation))
                << GameConsts::EnumName(record.battingAnimation);
            EXPECT_EQ(record.swipeDirection, swipe) << "the record keeps the screen direction";
            if (record.battingAnimation != A::Duck) {
                EXPECT_TRUE(record.canReach);
                EXPECT_NE(record.timing, ShotTiming::MISS);
                EXPECT_GT(record.contactPointTime, 0);
            }
        }
    }
}

// The grade by how long before the bat meets the ball the swipe came, in the batting meter's own
// windows (perfect from batHitTiming1 to batHitTiming2, good to batHitTiming3, early a tenth of a
// second more, then a miss), for both hands.
TEST_F(ShotGridTest, TimingGradeBySwipeTime) {
    ASSERT_NE(Globals::Instance(), nullptr);
    const Globals::GameDifficultyValues w =
        Globals::Instance()->GetGameDifficultyValues(GameConsts::GameMode::None);
    const float mid = 0.5f * (w.batHitTiming1 + w.batHitTiming2);
    const float quarter = 0.25f * (w.batHitTiming2 - w.batHitTiming1);
    struct Row {
        float left;  // seconds from the swipe to the bat meeting the ball
        ShotTiming grade;
        bool early;  // on the early side of the perfect window's middle
    };
    const Row rows[] = {{mid, ShotTiming::PERFECT, true},
                        {mid - quarter, ShotTiming::PERFECT, false},
                        {mid + quarter, ShotTiming::PERFECT, true},
                        {0.5f * (w.batHitTiming2 + w.batHitTiming3), ShotTiming::GOOD, true},
                        {w.batHitTiming3 + 0.05f, ShotTiming::EARLY, true},
                        {w.batHitTiming3 + 0.15f, ShotTiming::MISS, true}};
    for (BattingStyle hand : {BattingStyle::RightHand, BattingStyle::LeftHand}) {
        for (const Row& row : rows) {
            const bool left = hand == BattingStyle::LeftHand;
            BattingSystem batting(play);
            batting.SetBattingInfo(Striker(hand));
            const auto delivery = batting_test::Delivery(left ? 0.16f : -0.16f, 0.1f);
            batting.UpdateGrid(delivery);
            // Which box the stroke will take, asked of a copy so the real grid's sets stay whole.
            GridManager oracle = *batting.Grid();
            bool frontFoot = false;
            const GameLogic::GridProperty* box = oracle.GetBoxByDirection(
                SwipeDirection::Upleft, 0.05f, delivery.ballHeight, ShotType::GROUNDED, frontFoot);
            ASSERT_NE(box, nullptr);
            match->timeSinceRelease = box->ballReachTime - row.left;
            batting.Process_UserInput_To_Bat(
                GameEvents::SwipeEvent(left ? SwipeDirection::UpRight : SwipeDirection::Upleft,
                                       engine::Vector2(0, 0.3f), GameConsts::SwipeLength::Short),
                ShotType::GROUNDED, GameConsts::InputControlsType::Swipe);
            const auto& record = batting.Record();
            std::printf("%-5s swipe %.3f s before the bat meets it: box %s grade %s stroke %.2f\n",
                        left ? "left" : "right", row.left, batting.Grid()->qualifiedBox->name.c_str(),
                        std::string(GameConsts::EnumName(record.timing)).c_str(), record.stroke);
            EXPECT_NEAR(record.contactPointTime, row.left, 1e-4f);
            EXPECT_EQ(record.timing, row.grade) << row.left;
            EXPECT_EQ(batting.LastTiming().shotTiming, row.grade);
            EXPECT_EQ(batting.LastTiming().timeDiff >= 0, row.early) << row.left;
            // Begun past the early window, the swing is through before the ball comes.
            EXPECT_EQ(record.canReach, row.grade != ShotTiming::MISS);
            // The power is highest in the middle of the perfect window.
            if (row.grade == ShotTiming::PERFECT) {
                EXPECT_GE(record.stroke, 0.85f);
            } else {
                EXPECT_LT(record.stroke, 0.85f);
            }
        }
    }
}

// Reach, the z rule, the measured window and the front-foot block.
TEST_F(ShotGridTest, MeasuringAndLookups) {
    GridManager grid;
    std::string error;
    ASSERT_TRUE(
        grid.Read(engine::json::Parse(R"({"minZ": 2, "maxZ": 2.94, "lengthMax": 0.1,
        "boxes": [{"name": "A", "animation": "Defence", "directions": ["Down"], "shotTypes": ["GROUNDED"],
                   "heights": ["Low"], "cells": [14], "center": [0.1, 0.1, -0.2], "size": [1, 1, 0.2]},
                  {"name": "B", "animation": "Defence", "directions": ["Down"], "shotTypes": ["GROUNDED"],
                   "heights": ["Low"], "cells": [14], "center": [0.1, 0.1, -0.1], "size": [1, 1, 0.2]}],
        "frontFootBoxes": [{"name": "F", "animation": "Defence", "directions": ["Down"], "shotTypes": ["GROUNDED"],
                   "heights": ["Low"], "cells": [14, 15], "center": [0.1, 0.1, -0.4], "size": [1, 1, 0.2]}]})"),
                  engine::json::Parse(R"({"shotVariationsMap": [{"gridNumber": 14, "swipeDirection": "Down",
                          "shotType": "GROUNDED", "shots": ["A", "B"]}]})"),
                  error))
        << error;
    grid.UpdateBatsman({0.1f, 0, 2.6f}, BattingStyle::RightHand);
    auto point = [](float z, float t, float x = 0.0f) {
        CricketBall::PredictionPoint p;
        p.position = {x, 0.1f, z};
        p.time = t;
        return p;
    };
    // A's bar starts at z 2.31, B's at 2.41, F's at 2.11.
    grid.ResetClosestPoints();
    GameEvents::BallPredictionDoneEvent e(
        GameConsts::BallState::Bowling, GameConsts::BallLengthType::GoodLength,
        {point(2.0f, 0.5f), point(2.25f, 0.6f), point(2.35f, 0.7f), point(2.94f, 0.8f), point(3.0f, 0.9f)}, 5,
        0);
    grid.CheckForHit(e);
    const auto* a = grid.GetGridPropertyFromName("A");
    const auto* b = grid.GetGridPropertyFromName("B");
    const auto* f = grid.GetGridPropertyFromName("F");
    EXPECT_NEAR(a->length, 0.06f, 1e-4);  // from 2.25; the point at 2.0 lies on the window's edge
    EXPECT_NEAR(b->length, 0.06f, 1e-4);  // from 2.35
    EXPECT_EQ(f->length, std::numeric_limits<float>::infinity()) << "no point before the bar in the window";
    EXPECT_EQ(a->predictedPointLocation, 14);
    EXPECT_TRUE(a->isBallInAssignedCell);
    // Whether a direction's stroke reaches the ball is answered without spending the set: asked
    // again and again, both strokes stay fresh.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(
            grid.Reaches(SwipeDirection::Down, 0.4f, GameConsts::BallHeightType::Low, ShotType::GROUNDED));
    }
    EXPECT_FALSE(grid.Reaches(SwipeDirection::Up, 0.4f, GameConsts::BallHeightType::Low, ShotType::GROUNDED));
    EXPECT_FALSE(a->isInactive);
    EXPECT_FALSE(b->isInactive);
    // A repeated stroke rotates the set; once both are spent they come back at the next ball.
    bool ff = false;
    auto* first = grid.GetBoxByDirection(SwipeDirection::Down, 0.4f, GameConsts::BallHeightType::Low,
                                         ShotType::GROUNDED, ff);
    auto* second = grid.GetBoxByDirection(SwipeDirection::Down, 0.4f, GameConsts::BallHeightType::Low,
                                          ShotType::GROUNDED, ff);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->name, second->name);
    grid.ResetGridsIfAllInactive();
    EXPECT_FALSE(grid.GetGridPropertyFromName("A")->isInactive);
    // A height of None matches no box by height.
    EXPECT_EQ(grid.GetAnimationByDirection(SwipeDirection::Down, 0.4f, GameConsts::BallHeightType::None,
                                           ShotType::GROUNDED, ff),
              nullptr);
    // An early user stroke down the pitch looks at the front-foot boxes first: F qualifies but
    // is out of reach, which still keeps the regular boxes out.
    grid.SetUserBatting(true);
    grid.ResetClosestPoints();
    GameEvents::BallPredictionDoneEvent early(GameConsts::BallState::Bowling,
                                              GameConsts::BallLengthType::GoodLength,
                                              {point(2.05f, 0.5f, -0.14f), point(2.25f, 0.6f)}, 2, 0);
    grid.CheckForHit(early);
    EXPECT_FALSE(
        grid.Reaches(SwipeDirection::Down, 0.2f, GameConsts::BallHeightType::Low, ShotType::GROUNDED));
    EXPECT_EQ(grid.GetBoxByDirection(SwipeDirection::Down, 0.2f, GameConsts::BallHeightType::Low,
                                     ShotType::GROUNDED, ff),
              nullptr);
    EXPECT_TRUE(ff);
    // The computer uses them only at exactly 0.09 s.
    grid.SetUserBatting(false);
    grid.GetBoxByDirection(SwipeDirection::Down, 0.08f, GameConsts::BallHeightType::Low, ShotType::GROUNDED,
                           ff);
    EXPECT_FALSE(ff);
    grid.GetBoxByDirection(SwipeDirection::Down, 0.09f, GameConsts::BallHeightType::Low, ShotType::GROUNDED,
                           ff);
    EXPECT_TRUE(ff);
}

TEST_F(ShotGridTest, ContentThatIsNotAGridIsRefused) {
    const char* variations = R"({"shotVariationsMap": []})";
    const char* bad[] = {
        R"({"boxes": [{"name": "A", "animation": "NoSuchShot", "directions": [], "shotTypes": [], "heights": [],
            "cells": [], "center": [0,0,0], "size": [1,1,1]}], "frontFootBoxes": []})",
        R"({"boxes": [{"name": "A", "animation": "Cut", "directions": ["Sideways"], "shotTypes": [], "heights": [],
            "cells": [], "center": [0,0,0], "size": [1,1,1]}], "frontFootBoxes": []})",
        R"({"boxes": [{"name": "A", "animation": "Cut", "directions": [], "shotTypes": [], "heights": [],
            "cells": [17], "center": [0,0,0], "size": [1,1,1]}], "frontFootBoxes": []})",
        R"({"boxes": [{"name": "A", "animation": "Cut", "directions": [], "shotTypes": [], "heights": [],
            "cells": [], "center": [0,0,0], "size": [0,1,1]}], "frontFootBoxes": []})",
        R"({"boxes": [{"name": "A", "animation": "Cut", "directions": [], "shotTypes": [], "heights": [],
            "cells": [], "center": [0,0,0], "size": [1,1,1]}], "frontFootBoxes": [{"name": "A", "animation": "Cut",
            "directions": [], "shotTypes": [], "heights": [], "cells": [], "center": [0,0,0], "size": [1,1,1]}]})",
        R"({"minZ": 3, "maxZ": 2, "boxes": [], "frontFootBoxes": []})",
    };
    for (const char* text : bad) {
        GridManager grid;
        std::string error;
        EXPECT_FALSE(grid.Read(engine::json::Parse(text), engine::json::Parse(variations), error)) << text;
        EXPECT_TRUE(grid.cubes.empty());
    }
    GridManager grid;
    std::string error;
    EXPECT_FALSE(
        grid.Read(engine::json::Parse(R"({"boxes": [], "frontFootBoxes": []})"),
                  engine::json::Parse(R"({"shotVariationsMap": [{"gridNumber": 3, "swipeDirection": "Up",
                           "shotType": "LOFT", "shots": ["Nobody"]}]})"),
                  error));
}

}  // namespace
