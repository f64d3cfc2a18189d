/*
 * Checks the fake balls through the bus alone: events go in, and the copies in fakeBallsList,
 * their trails and the live ball are read back. The fixture answers material requests itself and
 * counts them, then creates a live ball and announces it, since the fakes are copies of that ball.
 * A test enters a game state first, because the state settles the screen and the colouring, then
 * sends deliveries or hits and runs frames. The last test turns to the live ball and shows that it
 * can still bowl a batter once the fakes are gone.
 */
#include "screens/ingame/panels/stats_fake_balls.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ball/records/ball_tuning.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "foundation/bus/utils.h"
#include "match/core/flag_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "play/ball/ball_collider.h"
#include "play/ball/ball_loader.h"
#include "play/ball/flying_ball.h"
#include "play/ball/stumps.h"
#include "screens/ingame/panels/hud_test_fixture.h"

namespace hud_test {
namespace {

using engine::Vector3;
using GameConsts::InGameStateType;
namespace BallEvents = GameEvents::Ball;

class FakeBallsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Subscribed before fakes.Initialize, so a material request is answered no matter how
        // early it is made. The callback runs inside the handler, so the asker has its material at
        // once.
        materials = EventManager::Instance().Subscribe<GameEvents::AssetEvents::LoadMaterialEvent>(
            [this](GameEvents::AssetEvents::LoadMaterialEvent& e) {
                ++asked;
                e.callback(std::make_shared<Content::MaterialAsset>());
            });
        live = Ball::CreateBall(BallTuning{});
        // The boundary, 22.5, lies just outside the wagon wheel's ring at sqrt(490), about 22.14.
        live->SetBoundaryParamaters(Vector3::zero, 22.5f);
        fakes.Initialize();
        Utils::EventAsync(GameEvents::GameBallLoaded(live));
        Frames(1);
    }
    void TearDown() override {
        // The fakes are released while the bus and the engine of the base fixture are still up.
        fakes.Release();
        materials.Reset();
        HudTest::TearDown();
    }
    static void Enter(InGameStateType state) {
        // Despite the name EventAsync, the tests rely on the handlers having run by the time it
        // returns: they check results with no frame in between.
        Utils::EventAsync(GameEvents::InGameStateEvent(state, nullptr, GameConsts::StateOperation::Enter));
    }
    static void Delivery(int runs, GameConsts::WicketType wicket = GameConsts::WicketType::None) {
        BallEvents::StatsStateInitFakeBowlingBall e;
        e.ballData.scoreInfo.playerScored = static_cast<std::int16_t>(runs);
        // Written through a pointer that the event's own ballData must already hold; nothing is
        // allocated here.
        e.ballData.wicketInfo->wicketType = wicket;
        e.ballData.releaseBallInfo.initialPosition = Vector3(0.02f, 0.65f, -2.4f);
        e.ballData.releaseBallInfo.velocity = Vector3(0, -0.4f, 7.5f);
        Utils::EventAsync(e);
    }
    static void Hit(int runs, Vector3 from, Vector3 velocity) {
        BallEvents::StatsStateInitFakeBatsmanBall e;
        e.batsmanBallData.ScoringData.playerScored = static_cast<std::int16_t>(runs);
        e.batsmanBallData.BatHitBallInfo.initialPosition = from;
        e.batsmanBallData.BatHitBallInfo.velocity = velocity;
        Utils::EventAsync(e);
    }
    // Frames as the game runs them, the controllers ticked once each.
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            // The fixture owns fakes directly, so their per-frame upkeep is called by hand after
            // each frame.
            fakes.Update();
        }
    }
    // Uses at(), so a delivery that made no copy fails with an exception instead of reading past
    // the list.
    BallTrail* Trail(size_t i) const { return fakes.fakeBallsList.at(i).Get()->GetComponent<BallTrail>(); }

    Ball::FlyingBall* live = nullptr;
    StatsFakeBalls fakes;
    int asked = 0;
    EventManager::Subscription materials;
};

TEST_F(FakeBallsTest, AnOversDeliveriesReplayWithTheirColoursWithoutTouchingTheLiveBall) {
    const Vector3 livePosition = live->transform()->position();
    Enter(InGameStateType::Hawkeye);
    // 0 and 5 runs share white, and 4 runs appears twice: blue without a wicket, red when bowled,
    // so the wicket must win over the runs.
    const struct {
        int runs;
        GameConsts::WicketType wicket;
        engine::Color colour;
    } over[] = {{0, GameConsts::WicketType::None, engine::Color::white},
                {1, GameConsts::WicketType::None, engine::Color::yellow},
                {2, GameConsts::WicketType::None, engine::Color::green},
                {3, GameConsts::WicketType::None, engine::Color::grey},
                {4, GameConsts::WicketType::None, engine::Color::blue},
                {6, GameConsts::WicketType::None, engine::Color::cyan},
                {5, GameConsts::WicketType::None, engine::Color::white},
                {4, GameConsts::WicketType::Bowled, engine::Color::red}};
    for (const auto& d : over) {
        Delivery(d.runs, d.wicket);
    }
    ASSERT_EQ(fakes.fakeBallsList.size(), std::size(over));
    EXPECT_EQ(asked, 1) << "one trail material, shared";
    for (size_t i = 0; i < std::size(over); ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* copy = fakes.fakeBallsList[i].Get();
        EXPECT_EQ(Trail(i)->startColor, over[i].colour);
        // Both contacts have to be off on the copy, the game's own ball collider and the engine's
        // sphere.
        EXPECT_FALSE(copy->GetComponent<Ball::BallCollider>()->enabled());
        EXPECT_FALSE(copy->GetComponent<engine::SphereCollider>()->enabled());
        EXPECT_EQ(copy->GetComponent<CricketBall>()->CurrentBallState(), GameConsts::BallState::Bowling);
    }
    Run(30);
    // Released at z -2.4 with speed 7.5, a copy passes -2.0 after about 0.05 seconds of flight.
    EXPECT_GT(fakes.fakeBallsList[0].Get()->transform()->position().z, -2.0f)
        << "the copies fly their deliveries";
    EXPECT_EQ(fakes.fakeBallsList[0].Get()->transform()->localScale(), Vector3(0.35f, 0.35f, 0.35f));
    // The live ball is as it was, contacts and all.
    EXPECT_TRUE(live->gameObject()->GetComponent<Ball::BallCollider>()->enabled());
    EXPECT_TRUE(live->gameObject()->GetComponent<engine::SphereCollider>()->enabled());
    EXPECT_EQ(live->transform()->position(), livePosition);

    Utils::EventAsync(BallEvents::StatsStateDestroyFakeBalls());
    // No frame has run since the event, so the list must be emptied in the handler itself.
    EXPECT_TRUE(fakes.fakeBallsList.empty());
}

TEST_F(FakeBallsTest, TheLbwViewDrawsRedAndKeepsTheScreen) {
    // Set away from the default Hawkeye, so a switch made on entering the LBW view would show up
    // below.
    fakes.CurrentScreen = StatsFakeBalls::ActiveScreenType::WagonWheel;
    Enter(InGameStateType::LBWReplayGameState);
    // Four runs would draw blue on the Hawkeye screen, so red can only come from the LBW view.
    Delivery(4);
    EXPECT_EQ(Trail(0)->startColor, engine::Color::red);
    EXPECT_EQ(fakes.CurrentScreen, StatsFakeBalls::ActiveScreenType::WagonWheel);
}

TEST_F(FakeBallsTest, WagonWheelHitsStopAtTheRingOnlyWhenLow) {
    Enter(InGameStateType::WagonWheel);
    // The ring is tested on the squared distance from the centre: this ball starts at 400 and
    // passes 490 after about 2.14 of travel. The second covers the same ground but starts at
    // height 3 and climbing. The third starts at a squared distance of 4 and would still be at
    // only 49 after ten seconds.
    Hit(4, Vector3(0, 0.1f, 20), Vector3(0, 0, 6));    // rolling out past sqrt(490)
    Hit(6, Vector3(0, 3.0f, 20), Vector3(0, 4, 6));    // still in the air there
    Hit(5, Vector3(0, 0.1f, 2), Vector3(0, 0, 0.5f));  // a slow one well inside
    EXPECT_EQ(fakes.CurrentScreen, StatsFakeBalls::ActiveScreenType::WagonWheel);
    EXPECT_EQ(Trail(2)->startColor, engine::Color::white) << "5 runs";
    Run(60);
    auto* rolling = fakes.fakeBallsList[0].Get();
    auto* lofted = fakes.fakeBallsList[1].Get();
    // Stopping a copy means disabling its CricketBall; the object stays in the list and keeps its
    // position.
    EXPECT_FALSE(rolling->GetComponent<CricketBall>()->enabled());
    const Vector3 p = rolling->transform()->position();
    EXPECT_GE(p.x * p.x + p.z * p.z, 490.0f);
    EXPECT_LT(p.z, 24.0f) << "stopped near the ring";
    EXPECT_TRUE(lofted->GetComponent<CricketBall>()->enabled()) << "flies on until it comes below height 1";
    EXPECT_TRUE(fakes.fakeBallsList[2].Get()->GetComponent<CricketBall>()->enabled());
}

TEST_F(FakeBallsTest, ADeliveryAfterAFakeBallIsStillBowled) {
    Stumps* stumps = Ball::CreateStumps(
        engine::json::TryParse(ReadBundleFile("CommonResources/pfStumps")).value(), "BattingSideStumps");
    ASSERT_NE(stumps, nullptr) << "the stumps' template";
    // The stumps stand in the line of the ball bowled below, which runs from z -2.4 at x 0.
    stumps->transform()->SetPosition(Vector3(0, 0, 2.94f));
    Frames(1);
    Enter(InGameStateType::Hawkeye);
    // One fake is made and destroyed first, so anything it left changed on the shared match ball
    // would spoil the real delivery.
    Delivery(0);
    Utils::EventAsync(BallEvents::StatsStateDestroyFakeBalls());
    Enter(InGameStateType::GamePlay);
    Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr));
    Utils::EventAsync(GameEvents::MarkerPlacementEvent());
    Heard<GameEvents::InGameEvents::BowledEvent> bowled;
    // With both kinds of swing at zero, the ball keeps to x 0 and cannot drift past the stumps.
    live->SetAirSwing(0);
    live->SetSwing(0);
    live->StartBowling(Vector3(0, 0.65f, -2.4f), Vector3(0, 0, 2.8f));
    Frames(60);
    // Exactly one event: a miss gives none, and a repeated hit on the stumps would give more.
    EXPECT_EQ(bowled.events.size(), 1u);
    EXPECT_TRUE(stumps->isStumpedAnimationPlayed());
}

}  // namespace
}  // namespace hud_test
