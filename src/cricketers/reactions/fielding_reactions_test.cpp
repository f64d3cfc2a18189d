// The fielding side's reactions through the player controller, on the match's own actors with
// their fielding actions: appeals by the kind of chance, celebrations when the umpiring gives the
// batter out, claps and walks back after a take, the keeper's run by stroke, and the stumping
// mini-game's outcome, which follows this ball's stump hit only.
#include "cricketers/reactions/fielding_reactions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "cricketers/bowler.h"
#include "cricketers/fielding/fielding_actions.h"
#include "cricketers/fielding/fielding_controller.h"
#include "cricketers/match_actors.h"
#include "cricketers/player_controller.h"
#include "cricketers/running/fielder_choice.h"
#include "data/records/player_data.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/bus/event_manager.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"

namespace {

using A = GameConsts::FielderActionType;
using GameConsts::BallState;
using GameConsts::CricketerType;
using GameConsts::WicketType;
namespace IGE = GameEvents::InGameEvents;

class ReactionsScene : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Application::SetContentPath("content");
        engine::Time::SetFixedDeltaTime(0.02f);
        MatchActors::RegisterStateBehaviours();
        Fielding::InstallFieldingActors();
        auto& bus = EventManager::Instance();
        // The ball's owner answers where the ball is.
        watching += bus.Subscribe<GameEvents::BallStateEvent>([this](GameEvents::BallStateEvent& e) {
            e.ballState = ballState;
            if (e.callback) {
                e.callback(e);
            }
        });
        watching +=
            bus.Subscribe<IGE::FieldersAppealedEvent>([this](IGE::FieldersAppealedEvent&) { ++appealed; });
        controller.Initialize();
        MatchActors::Spawned spawned = MatchActors::SpawnMatchActors();
        for (IActor* actor : spawned.players) {
            data.ID = 100 + static_cast<int>(actor->GetActorType());
            actor->Command(static_cast<int>(GameConsts::ActorCommandType::PlayerData), &data);
        }
        bus.TriggerEvent(GameEvents::PlayersLoaded(spawned.players));
        // Fielder1 at first slip to a right-hander, the rest out in the field.
        for (int i = 0; i < 9; ++i) {
            Place(Fielder(i), i == 0 ? engine::Vector3(-2, 0, 6) : engine::Vector3(12.f - 3.f * i, 0, -8));
        }
    }
    void TearDown() override {
        controller.Release();
        watching.Reset();
        MatchActors::SetFieldingActorMaker(nullptr);
        EventManager::Instance().Release();
    }
    static void Place(::Fielder* f, const engine::Vector3& at) { f->transform()->SetPosition(at); }
    PlayerManager& M() { return *controller.Manager(); }
    FieldingFielder* Fielder(int i) {
        return dynamic_cast<FieldingFielder*>(M().GetActor(static_cast<int>(CricketerType::Fielder1) + i));
    }
    FieldingKeeper* Keeper() { return dynamic_cast<FieldingKeeper*>(M().GetActor(CricketerType::Keeper)); }
    ::Bowler* Bowler() { return M().GetBowler(); }
    static A State(const ::Fielder* f) { return static_cast<A>(f->CurrentAction()); }
    template <class E>
    void Raise(E e) {
        EventManager::Instance().TriggerEvent(e);
    }
    void NewBall() {
        Raise(GameEvents::MarkerPlacementEvent());
        for (::Fielder* f : M().ActivePlayers()) {
            f->SetStateTo(static_cast<int>(A::Idle));
        }
    }
    // The fielder choice sends him and announces the chase.
    void Choose(FieldingFielder* f) {
        f->isSelectedPlayer = true;
        f->predictedPoint = CricketBall::PredictionPoint{f->transform()->position(), 2.0f, true, false};
        GameEvents::FieldingStartedEvent chase;
        chase.predictedPoint = *f->predictedPoint;
        Raise(chase);
    }
    // Game time, the controller stepped each frame as the scene steps it.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            app.RunFrames(1, 1.0f / 60.0f);
            controller.Update();
        }
    }
    void StumpingGame(bool won) { Raise(IGE::MiniCatch::MiniCatchGameCompletedEvent(won, false, true)); }

    engine::Application app;
    PlayerController controller{Reactions::MakeFieldingReactions};
    Cricket::DataLayer::PlayerData data;
    BallState ballState = BallState::BatHit;
    int appealed = 0;
    EventManager::Subscriptions watching;
};

// The issue this guards: the stump hit of one ball must not make a later ball's stumping
// mini-game end in a celebration.
TEST_F(ReactionsScene, OnlyThisBallsStumpHitTurnsTheStumpingGameIntoACelebration) {
    GameEvents::BallCollisionEvent hit;
    hit.ballState = BallState::StumpCollision;
    Raise(hit);
    for (const bool won : {true, false}) {
        Keeper()->SetStateTo(static_cast<int>(A::KeeperIdle));
        StumpingGame(won);
        EXPECT_EQ(State(Bowler()), A::Celebration);
        EXPECT_EQ(State(Keeper()), A::Celebration);
    }

    NewBall();
    StumpingGame(true);
    EXPECT_EQ(State(Bowler()), A::Appealing) << "a won stumping game on a later ball is appealed";
    EXPECT_NE(State(Keeper()), A::Celebration);
    StumpingGame(false);
    EXPECT_EQ(State(Bowler()), A::Dissapointment);
    EXPECT_NE(State(Keeper()), A::Celebration);
    // A catch mini-game's end changes nothing here.
    Bowler()->SetStateTo(static_cast<int>(A::Idle));
    Raise(IGE::MiniCatch::MiniCatchGameCompletedEvent(true, true, false));
    EXPECT_EQ(State(Bowler()), A::Idle);
}

// Which players appeal for which chance, the umpiring told when those near the pitch appeal, and
// a celebration only for an appeal the umpiring upheld.
TEST_F(ReactionsScene, AppealsByTheChanceAndCelebrationsWhenGivenOut) {
    struct Case {
        WicketType chance;
        bool nearPitch;
        WicketType decision;
    };
    for (const Case c :
         {Case{WicketType::LBW, true, WicketType::LBW}, Case{WicketType::Stumped, true, WicketType::NotOut},
          Case{WicketType::Caught, true, WicketType::Caught},
          Case{WicketType::Runout, false, WicketType::Runout}}) {
        SCOPED_TRACE(static_cast<int>(c.chance));
        NewBall();
        appealed = 0;
        if (!c.nearPitch) {
            Choose(Fielder(4));
        }
        Raise(IGE::ChanceOfWicketEvent(c.chance));
        EventManager::Instance().Update();
        EXPECT_TRUE(M().markedForAppeal);
        EXPECT_EQ(appealed, c.nearPitch ? 1 : 0);
        EXPECT_EQ(State(Bowler()), A::Appealing);
        EXPECT_EQ(State(Keeper()), A::Appealing);
        EXPECT_EQ(State(Fielder(0)), A::Appealing) << "the slip";
        EXPECT_EQ(State(Fielder(2)), c.nearPitch ? A::Idle : A::Appealing) << "a fielder in the deep";
        EXPECT_EQ(State(Fielder(4)), A::Idle) << "the fielder who fielded it does not appeal at himself";

        Raise(IGE::WicketFallEvent(c.decision));
        EXPECT_EQ(State(Bowler()), A::Appealing) << "the appeal is seen before the celebration";
        // Once the appeal is over.
        std::vector<A> bowler, slip, deep;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            Run(1.0f / 60.0f);
            bowler.push_back(State(Bowler()));
            slip.push_back(State(Fielder(0)));
            deep.push_back(State(Fielder(2)));
        }
        const auto celebrated = [](const std::vector<A>& states) {
            return std::find(states.begin(), states.end(), A::Celebration) != states.end();
        };
        const bool out = c.decision != WicketType::NotOut;
        EXPECT_EQ(celebrated(bowler), out);
        EXPECT_EQ(celebrated(slip), out);
        EXPECT_EQ(celebrated(deep), out && !c.nearPitch);
    }
    // A dismissal nobody appealed for (a clean catch, the stumps broken) is celebrated by the
    // catcher and the bowler themselves, not here.
    NewBall();
    Raise(IGE::WicketFallEvent(WicketType::Bowled));
    EXPECT_EQ(State(Fielder(0)), A::Idle);
    // A celebration still due when the next ball is in play is dropped: it would end that ball.
    Raise(IGE::ChanceOfWicketEvent(WicketType::LBW));
    Raise(IGE::WicketFallEvent(WicketType::LBW));
    Raise(GameEvents::GamePlayStateEnter(nullptr));
    std::vector<A> slip;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Run(1.0f / 60.0f);
        slip.push_back(State(Fielder(0)));
    }
    EXPECT_EQ(std::find(slip.begin(), slip.end(), A::Celebration), slip.end());
}

// Team-mates clap a catch and walk back after a pick-up by the chosen fielder; a pick-up by
// another, or a take of a ball already in hand, changes nothing.
TEST_F(ReactionsScene, TeamMatesClapACatchAndWalkBackAfterAPickUp) {
    struct Case {
        bool inFlight;
        bool bySelected;
        BallState before;
        A others;
        A bowler;
    };
    for (const Case c : {Case{true, true, BallState::BatHit, A::FielderClap, A::FielderClap},
                         Case{false, true, BallState::BatHit, A::FielderWalkBack, A::Idle},
                         Case{false, false, BallState::BatHit, A::Idle, A::Idle},
                         Case{true, true, BallState::PlayerHand, A::Idle, A::Idle}}) {
        NewBall();
        ballState = c.before;
        // A fielder chosen on an earlier ball, never having taken it, still carries the flag.
        Fielder(6)->isSelectedPlayer = true;
        Choose(Fielder(3));
        GameEvents::PlayerGrabBallEvent grab;
        grab.playerId = c.bySelected ? Fielder(3)->PlayerID() : Fielder(5)->PlayerID();
        grab.isCaughtInFlight = c.inFlight;
        Raise(grab);
        EXPECT_EQ(State(Fielder(1)), c.others) << c.inFlight << c.bySelected;
        EXPECT_EQ(State(Fielder(3)), A::Idle) << "the catcher plays his own sequence";
        EXPECT_EQ(State(Bowler()), c.bowler);
    }
}

// The controller's other routes: the keeper's run by stroke, and his own pace again at the next
// ball (a ball off the pads meets no stroke), his take given up when the ball is struck or
// deflected, and no dismissal off any no-ball or free hit.
TEST_F(ReactionsScene, KeeperRunAndTakeAndNoWicketOffANoBall) {
    GameEvents::BatHitEvent stroke;
    stroke.shotType = GameConsts::ShotType::GROUNDED;
    Raise(stroke);
    EXPECT_FLOAT_EQ(Keeper()->RunningSpeedMult, Reactions::FieldingReactions::kGroundedKeeperSpeed);
    EXPECT_TRUE(Keeper()->ignoreCatch);
    GameEvents::MarkerPlacementEvent nextBall;
    Raise(nextBall);
    EXPECT_FLOAT_EQ(Keeper()->RunningSpeedMult, Reactions::FieldingReactions::kLoftedKeeperSpeed);
    Raise(stroke);
    stroke.shotType = GameConsts::ShotType::LOFT;
    Raise(stroke);
    EXPECT_FLOAT_EQ(Keeper()->RunningSpeedMult, Reactions::FieldingReactions::kLoftedKeeperSpeed);

    for (const BallState state :
         {BallState::PlayerBottomCollision, BallState::StumpCollision, BallState::Bowling}) {
        Keeper()->ignoreCatch = false;
        GameEvents::BallCollisionEvent collision;
        collision.ballState = state;
        Raise(collision);
        EXPECT_EQ(Keeper()->ignoreCatch, state != BallState::Bowling) << GameConsts::EnumName(state);
    }

    for (const auto type : {GameConsts::BallType::LegNoBall, GameConsts::BallType::HighNoBall}) {
        M().SetIgnoreWicket(false);
        Raise(IGE::ExtraBallEvent(type));
        EXPECT_TRUE(M().ignoreWicket) << static_cast<int>(type);
    }
    M().SetIgnoreWicket(false);
    Raise(IGE::ExtraBallEvent(GameConsts::BallType::Wide));
    EXPECT_FALSE(M().ignoreWicket) << "a batter can be stumped off a wide";
    Raise(IGE::FreeHitEvent());
    EXPECT_TRUE(M().ignoreWicket);
}

}  // namespace
