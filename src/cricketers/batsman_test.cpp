#include "cricketers/batsman.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ball/records/ball_contact_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/cricket_ball_stub.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/player_action_events.h"
#include "cricketers/actor_test_scene.h"
#include "cricketers/cricketer_types.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/scoring/session_events.h"
#include "online/records/network_events.h"

namespace {

using GameConsts::BattingAnimation;
using GameConsts::CricketerType;
using GameConsts::SwipeDirection;

// The ball as far as the batsman reads it: only its state.
struct StateBall : CricketBallStub {
    StateBall() { state = GameConsts::BallState::Bowling; }
};

class BatsmanTest : public ActorTestScene {
protected:
    void SetUp() override {
        ActorTestScene::SetUp();
        GameManager::Instance()->gameState(GameManager::GameState::InGame);
        heard = EventManager::Instance()
                    .Subscribe<&BatsmanTest::OnHit, &BatsmanTest::OnValidMiss, &BatsmanTest::OnMissed,
                               &BatsmanTest::OnSend, &BatsmanTest::OnParams>(this);
        batsman = Spawn<Batsman>(CricketerType::Batsman);
        ASSERT_NE(batsman, nullptr);
        Run(0.1f);
        batsman->transform()->SetPosition({0.1f, 0, 2.6f});
        batsman->SetDefaultBatsmanZ();
    }
    void TearDown() override {
        heard.Reset();
        ActorTestScene::TearDown();
    }
    void Innings(bool userBats, bool online = false) {
        GameEvents::InGameEvents::OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBats;
        e.isMultiplayer = online;
        Utils::EventAsync(e);
    }
    // The next ball: back in his stance (the guard he took in SetUp, 0.1).
    void NewBall() {
        batsman->ForcePlayerToIdle(static_cast<int>(GameConsts::BatsmanActionType::BatIdelStance));
        Utils::EventAsync(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent());
    }
    static GameEvents::BatsmanActionEvent Stroke(BattingAnimation animation, bool reach, float contact,
                                                 float start) {
        GameEvents::BatsmanActionEvent e(SwipeDirection::Upleft, GameConsts::ShotType::GROUNDED);
        e.battingAnimation = animation;
        e.canReach = reach;
        e.contactPointTime = contact;
        e.startAnimationTime = start;
        e.timing = GameConsts::ShotTiming::GOOD;
        e.stroke = 0.7f;
        e.offset = engine::Vector3(0.05f, 0.2f, 0);
        return e;
    }
    void OnHit(GameEvents::BatHitEvent& e) {
        ++hits;
        lastHit = e;
    }
    void OnValidMiss(GameEvents::InGameEvents::BatsmanMissedShotOnValidTimingEvent&) { ++validMisses; }
    void OnMissed(GameEvents::InGameEvents::BatsmanMissedShotEvent&) { ++misses; }
    void OnSend(GameEvents::NetworkEvents::SendNetworkPacketEvent& e) { sent.push_back(e.packet); }
    void OnParams(GameEvents::BattingParamSetEvent& e) { params.push_back(e.timeToReachPlayer); }

    Batsman* batsman = nullptr;
    int hits = 0;
    int validMisses = 0;
    int misses = 0;
    GameEvents::BatHitEvent lastHit;
    std::vector<std::shared_ptr<Network::IPacket>> sent;
    std::vector<float> params;
    EventManager::Subscriptions heard;
};

// The stroke record is played at its times: the animation at its start, the bat hit (or, for a
// stroke that must miss, the miss with valid timing) at the contact time; a leave reports the
// miss when the ball passes the stumps; one stroke a ball.
TEST_F(BatsmanTest, PlaysTheStrokeRecordAtTheContactTime) {
    struct Row {
        const char* name;
        BattingAnimation animation;
        bool reach;
        bool mustMiss;
        bool forcedBefore;  // the batting system made him miss this ball beforehand
        int hits, validMisses, missesAtStumps;
    };
    const Row rows[] = {
        {"hit", BattingAnimation::CoverDrive, true, false, false, 1, 0, 0},
        {"miss on valid timing", BattingAnimation::Straight, true, true, false, 0, 1, 0},
        {"made to miss", BattingAnimation::CoverDrive, true, false, true, 0, 0, 0},
        {"leave", BattingAnimation::Leave, false, false, false, 0, 0, 1},
        {"out of reach", BattingAnimation::Cut, false, false, false, 0, 0, 0},
        {"missed front foot", BattingAnimation::BallMiss, false, false, false, 0, 0, 1},
    };
    Innings(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        hits = validMisses = misses = 0;
        NewBall();
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        if (row.forcedBefore) {
            Utils::EventAsync(GameEvents::MissedShotEvent(true));
        }
        auto stroke = Stroke(row.animation, row.reach, 0.4f, 0.15f);
        stroke.missedBall = row.mustMiss;
        Utils::EventAsync(stroke);
        Utils::EventAsync(Stroke(BattingAnimation::Pull, true, 0.1f, 0.0f));  // a second one: ignored
        Run(0.1f);
        EXPECT_NE(batsman->CurrentAction(), static_cast<int>(GameConsts::BatsmanActionType::Batting));
        Run(0.1f);
        EXPECT_EQ(batsman->CurrentAction(), static_cast<int>(GameConsts::BatsmanActionType::Batting));
        EXPECT_EQ(hits + validMisses, 0) << "before the contact time";
        Run(0.24f);
        EXPECT_EQ(hits, row.hits);
        EXPECT_EQ(validMisses, row.validMisses);
        Utils::EventAsync(GameEvents::InGameEvents::BallCrossedWicket());
        EXPECT_EQ(misses, row.missesAtStumps);
        if (row.hits == 1) {
            EXPECT_EQ(lastHit.animationType, BattingAnimation::CoverDrive);
            EXPECT_EQ(lastHit.timing, GameConsts::ShotTiming::GOOD);
            EXPECT_EQ(lastHit.direction, SwipeDirection::Upleft);
            EXPECT_FLOAT_EQ(lastHit.strokePower, 0.7f);
        }
    }
}

// His pads and body stand in the delivery's way, in front of his stumps with the front pad a
// little across to the off side and the back leg under his body behind it, from the marker until
// the ball is struck or passes the stumps; a ball that beats the bat still meets them.
TEST_F(BatsmanTest, HisPadsAndBodyMeetTheDeliveryUntilItIsStruckOrPasses) {
    int canHit = 0;
    const auto heardCanHit = EventManager::Instance().Subscribe<GameEvents::BatCanHitBallEvent>(
        [&canHit](GameEvents::BatCanHitBallEvent&) { ++canHit; });
    auto enabled = [](engine::GameObject* go) {
        return go != nullptr && go->GetComponent<engine::BoxCollider>()->enabled();
    };
    Innings(true);
    NewBall();
    ASSERT_NE(batsman->Legs(), nullptr);
    ASSERT_NE(batsman->Body(), nullptr);
    ASSERT_NE(batsman->BackLeg(), nullptr);
    EXPECT_EQ(batsman->Legs()->tag(), "Player");
    EXPECT_EQ(batsman->BackLeg()->tag(), "Player");
    EXPECT_EQ(batsman->Body()->tag(), "Player");
    EXPECT_FALSE(enabled(batsman->Legs())) << "between balls nothing meets him";
    struct Row {
        const char* what;
        bool mustMiss;
        bool struck;
    };
    for (const Row& row : {Row{"struck", false, true}, Row{"beaten", true, false}}) {
        SCOPED_TRACE(row.what);
        NewBall();
        canHit = 0;
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        EXPECT_TRUE(enabled(batsman->Legs()));
        EXPECT_TRUE(enabled(batsman->Body()));
        EXPECT_TRUE(enabled(batsman->BackLeg()));
        const engine::Vector3 at = batsman->transform()->position();
        EXPECT_NEAR(batsman->Legs()->transform()->position().x, at.x - Batsman::kFrontPadToOff, 1e-5f)
            << "a right-hander's off side is -x";
        EXPECT_NEAR(batsman->Body()->transform()->position().z, at.z, 1e-5f);
        EXPECT_NEAR(batsman->BackLeg()->transform()->position().x, at.x, 1e-5f) << "under his body";
        EXPECT_GT(batsman->BackLeg()->transform()->position().z - batsman->Legs()->transform()->position().z,
                  Batsman::kLegsAlong)
            << "side-on, behind the front pad towards his stumps: a ball off the pad is not caught between "
               "them";
        auto stroke = Stroke(BattingAnimation::CoverDrive, true, 0.3f, 0.1f);
        stroke.missedBall = row.mustMiss;
        Utils::EventAsync(stroke);
        EXPECT_EQ(canHit, row.struck ? 1 : 0) << "only a ball the bat will meet passes his body";
        Run(0.4f);
        EXPECT_EQ(enabled(batsman->Legs()), !row.struck) << "the struck ball leaves the bat, not his pads";
        Utils::EventAsync(GameEvents::InGameEvents::BallCrossedWicket());
        EXPECT_FALSE(enabled(batsman->Legs()));
        EXPECT_FALSE(enabled(batsman->Body()));
        EXPECT_FALSE(enabled(batsman->BackLeg()));
    }
}

// A stroke met in front of his front pad is played with a stride to it: the pad's face lands
// level with the blade as the ball gets there, no farther than his longest stride. Off the back
// foot, or met level with him, his pad stays at his stance; the next ball finds him there again.
TEST_F(BatsmanTest, HisFrontPadStridesToWhereTheStrokeMeetsTheBall) {
    struct Row {
        const char* what;
        BattingAnimation stroke;
        float contactZ;  // where the blade meets the ball along the pitch
        float stride;    // how far down the pitch his front pad lands
    };
    const float face = 2.6f - Batsman::kLegsAlong * 0.5f;
    const Row rows[] = {
        {"forward defence", BattingAnimation::Defence, face - 0.12f, 0.12f},
        {"drive beyond his longest stride", BattingAnimation::CoverDrive, face - 0.45f,
         Batsman::kLongestStride},
        {"pull off the back foot", BattingAnimation::Pull, face - 0.12f, 0},
        {"glance met beside him", BattingAnimation::LegGlance, face + 0.05f, 0},
    };
    Innings(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        NewBall();
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        auto stroke = Stroke(row.stroke, true, 0.4f, 0.15f);
        stroke.missedBall = true;
        stroke.predictedBallPoint = engine::Vector3(0.1f, 0.1f, row.contactZ);
        Utils::EventAsync(stroke);
        Run(0.2f);
        const float half = batsman->Legs()->transform()->position().z;
        if (row.stride > 0) {
            EXPECT_LT(half, 2.6f) << "on his way";
            EXPECT_GT(half, 2.6f - row.stride) << "landing as the ball arrives, not before";
        }
        Run(0.25f);
        EXPECT_NEAR(batsman->Legs()->transform()->position().z, 2.6f - row.stride, 1e-4f);
        EXPECT_NEAR(batsman->BackLeg()->transform()->position().z, 2.6f + Batsman::kBackLegBehind, 1e-5f)
            << "his back foot stays in the crease";
        Utils::EventAsync(GameEvents::InGameEvents::BallCrossedWicket());
    }
    NewBall();
    Utils::EventAsync(GameEvents::MarkerPlacementEvent());
    EXPECT_NEAR(batsman->Legs()->transform()->position().z, 2.6f, 1e-5f) << "in his stance for the next ball";
}

// When the computer bats he slides across to meet the ball by the contact time, never more
// than 0.2 from his guard; a contact time of zero or less puts him there at once.
TEST_F(BatsmanTest, SlidesAcrossTheCreaseToMeetTheBall) {
    struct Row {
        float offsetX;
        float contact;
        float targetX;
        bool instant;
    };
    const Row rows[] = {
        {0.05f, 0.5f, 0.05f, false},
        {-0.5f, 0.5f, 0.3f, false},  // beyond his reach: kept within 0.2 of his guard at 0.1
        {0.05f, 0.0f, 0.05f, true},
        {0.05f, -0.3f, 0.05f, true},
        {0.05f, std::numeric_limits<float>::quiet_NaN(), 0.05f, true},
    };
    Innings(false);
    for (const Row& row : rows) {
        batsman->transform()->SetPosition({0.1f, 0, 2.6f});
        NewBall();
        auto stroke = Stroke(BattingAnimation::CoverDrive, true, row.contact, 0.1f);
        stroke.offset = engine::Vector3(row.offsetX, 0, 0);
        Utils::EventAsync(stroke);
        EXPECT_TRUE(std::isfinite(batsman->MoveSpeed()));
        if (row.instant) {
            EXPECT_NEAR(batsman->transform()->position().x, row.targetX, 1e-5) << row.contact;
        } else {
            EXPECT_NEAR(batsman->MoveSpeed(), 1.0f / row.contact, 1e-5);
            Run(row.contact + 0.05f);
            EXPECT_NEAR(batsman->transform()->position().x, row.targetX, 1e-4);
            EXPECT_FALSE(batsman->Sliding());
        }
        Run(0.6f);
    }
    // The user's own striker does not slide to the stroke.
    Innings(true);
    batsman->transform()->SetPosition({0.1f, 0, 2.6f});
    NewBall();
    Utils::EventAsync(Stroke(BattingAnimation::CoverDrive, true, 0.3f, 0.1f));
    Run(0.5f);
    EXPECT_FLOAT_EQ(batsman->transform()->position().x, 0.1f);
}

// The opponent's movement packet moves him once a ball, finite and within 0.2 of his guard;
// online, the user's own striker sends his x when a drag ends.
TEST_F(BatsmanTest, MovementPacketsBothWays) {
    Innings(false, true);
    auto packet = [](float x) {
        auto p = std::make_shared<Network::BatsmanMovementPacket>();
        p->pos_x = x;
        return p;
    };
    Utils::EventAsync(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent(packet(std::nanf("")), "opp"));
    EXPECT_FALSE(batsman->Sliding());
    Utils::EventAsync(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent(packet(9.0f), "opp"));
    EXPECT_TRUE(batsman->Sliding());
    EXPECT_FLOAT_EQ(batsman->TargetX(), 0.3f);
    Utils::EventAsync(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent(packet(-9.0f), "opp"));
    EXPECT_FLOAT_EQ(batsman->TargetX(), 0.3f) << "once a ball";
    Run(1.0f);
    NewBall();
    Utils::EventAsync(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent(packet(-9.0f), "opp"));
    EXPECT_FLOAT_EQ(batsman->TargetX(), -0.1f)
        << "the next ball's reach is from his guard at 0.1, not from 0.3 where the packet left him";

    Innings(true, true);
    GameEvents::DragEvent end;
    end.dragEnd = true;
    Utils::EventAsync(end);
    ASSERT_EQ(sent.size(), 1u);
    const auto* mine = dynamic_cast<const Network::BatsmanMovementPacket*>(sent[0].get());
    ASSERT_NE(mine, nullptr);
    EXPECT_FLOAT_EQ(mine->pos_x, batsman->transform()->position().x);
}

// The delivery's predicted path gives his batting parameters once a ball.
TEST_F(BatsmanTest, ReportsHisBattingParametersFromThePrediction) {
    std::vector<CricketBall::PredictionPoint> path;
    for (int i = 0; i < 60; ++i) {
        CricketBall::PredictionPoint p;
        p.position = {0, 0.2f, -2.4f + 0.1f * static_cast<float>(i)};
        p.time = 0.02f * static_cast<float>(i);
        path.push_back(p);
    }
    GameEvents::BallPredictionDoneEvent e(GameConsts::BallState::Bowling,
                                          GameConsts::BallLengthType::GoodLength, path,
                                          static_cast<int>(path.size()), 0);
    Utils::EventAsync(e);
    Utils::EventAsync(e);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_NEAR(params[0], 0.02f * 50, 1e-4) << "the point at his z, 2.6";
    NewBall();
    Utils::EventAsync(e);
    EXPECT_EQ(params.size(), 2u);
    // The next delivery's marker opens them too: the last ball's end may never have reached him,
    // and a stroke planned from the last ball's path meets a ball that is not there.
    Utils::EventAsync(GameEvents::MarkerPlacementEvent());
    Utils::EventAsync(e);
    EXPECT_EQ(params.size(), 3u);
}

// The bat meets a ball in play: a stroke whose contact comes once the ball is in a hand (the
// keeper's, say) or at rest strikes nothing.
TEST_F(BatsmanTest, AStrokeDoesNotStrikeABallNoLongerInPlay) {
    auto* ball = engine::GameObject::Create("Ball")->AddComponent<StateBall>();
    Innings(true);
    for (const auto state : {GameConsts::BallState::Bowling, GameConsts::BallState::PlayerHand,
                             GameConsts::BallState::Stopped}) {
        SCOPED_TRACE(std::string(GameConsts::EnumName(state)));
        hits = 0;
        NewBall();
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        Utils::EventAsync(Stroke(BattingAnimation::CoverDrive, true, 0.3f, 0.1f));
        ball->state = state;
        Run(0.4f);
        EXPECT_EQ(hits, state == GameConsts::BallState::Bowling ? 1 : 0);
    }
}

}  // namespace
