// Fielders and the keeper on the authored graphs, stepped at the fixed step: the run, the queue of
// actions, grabs, throws, misses, appeals, the keeper's take and stumping, the watchdog and the
// slow motion.
#include "cricketers/fielding/fielding_actions.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/player_action_events.h"
#include "cricketers/fielding/catch_selection.h"
#include "cricketers/fielding/fielding_controller.h"
#include "cricketers/match_actors.h"
#include "data/records/player_data.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/content/bundle_files_test_support.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"

namespace {

using A = GameConsts::FielderActionType;
using engine::Vector3;
using GameConsts::CricketerType;

struct Heard {
    std::vector<std::string> states;
    int grabs = 0, keeperGrabs = 0, missed = 0, complete = 0, wrong = 0, relays = 0, keeperMisses = 0;
    std::vector<Vector3> throws;
    std::vector<bool> keeperDone;
    std::vector<float> endDelays;
    EventManager::Subscriptions subs;

    Heard() {
        auto& bus = EventManager::Instance();
        subs +=
            bus.Subscribe<GameEvents::FielderBehaviourEvent>([this](GameEvents::FielderBehaviourEvent& e) {
                if (e.operation == GameConsts::BehaviourOperation::Enter) {
                    states.push_back(e.fielderName + " " + std::string(GameConsts::EnumName(e.actionType)));
                }
            });
        subs += bus.Subscribe<GameEvents::PlayerGrabBallEvent>([this](GameEvents::PlayerGrabBallEvent& e) {
            ++grabs;
            keeperGrabs += e.isKeeperGrab ? 1 : 0;
        });
        subs += bus.Subscribe<GameEvents::FieldingThrowEvent>(
            [this](GameEvents::FieldingThrowEvent& e) { throws.push_back(e.targetPosition); });
        subs += bus.Subscribe<GameEvents::InGameEvents::FielderMissedCatchEvent>(
            [this](GameEvents::InGameEvents::FielderMissedCatchEvent&) { ++missed; });
        subs += bus.Subscribe<GameEvents::InGameEvents::CompleteCurrentState>(
            [this](GameEvents::InGameEvents::CompleteCurrentState&) { ++complete; });
        subs += bus.Subscribe<GameEvents::InGameEvents::KeeperActionsDone>(
            [this](GameEvents::InGameEvents::KeeperActionsDone& e) { keeperDone.push_back(e.endSceneNow); });
        subs += bus.Subscribe<GameEvents::InGameEvents::ForceEndBallWithDelayEvent>(
            [this](GameEvents::InGameEvents::ForceEndBallWithDelayEvent& e) {
                endDelays.push_back(e.duration);
            });
        subs += bus.Subscribe<GameEvents::InGameEvents::AssistCatchEvent>(
            [this](GameEvents::InGameEvents::AssistCatchEvent&) { ++relays; });
        subs += bus.Subscribe<GameEvents::InGameEvents::KeeperMissEvent>(
            [this](GameEvents::InGameEvents::KeeperMissEvent&) { ++keeperMisses; });
    }
    bool Saw(const std::string& line) const {
        return std::find(states.begin(), states.end(), line) != states.end();
    }
};

class FieldingScene : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Application::SetContentPath("content");
        engine::Time::SetFixedDeltaTime(0.02f);
        engine::Time::SetTimeScale(1);
        MatchActors::RegisterStateBehaviours();
        Fielding::InstallFieldingActors();
        answering = EventManager::Instance().Subscribe<&BundleFiles::OnLoad>(&files);
        heard.emplace();
    }
    void TearDown() override {
        heard.reset();
        answering = {};
        MatchActors::SetFieldingActorMaker(nullptr);
        engine::Time::SetTimeScale(1);
        EventManager::Instance().Release();
    }
    template <class T>
    T* Spawn(CricketerType role, const Vector3& at) {
        T* actor = dynamic_cast<T*>(MatchActors::SpawnActor(static_cast<int>(role)));
        EXPECT_NE(actor, nullptr);
        actor->transform()->SetPosition(at);
        data.ID = 40 + static_cast<int>(role);
        data.PlayerName = "Player " + std::to_string(data.ID);
        data.FieldingRating = 100;
        actor->ApplyProperties(&data);
        return actor;
    }
    // Game time in frames of `frame` seconds; the bus's queue is drained every frame.
    void Run(float seconds, float frame = 1.0f / 60.0f) {
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            app.RunFrames(1, frame);
            EventManager::Instance().Update();
        }
    }
    static CricketBall::PredictionPoint Point(const Vector3& at, float time, bool flight) {
        return {at, time, flight, false};
    }
    void EnterGamePlay(bool userBats) {
        GameEvents::InGameEvents::OnTeamSessionStartedEvent session;
        session.isUserTeamBatting = userBats;
        EventManager::Instance().TriggerEvent(session);
        EventManager::Instance().TriggerEvent(GameEvents::InGameStateEvent(
            GameConsts::InGameStateType::GamePlay, nullptr, GameConsts::StateOperation::Enter));
    }

    engine::Application app;
    BundleFiles files;
    EventManager::Subscription answering;
    Cricket::DataLayer::PlayerData data;
    std::optional<Heard> heard;
};

// A fielder runs to his target, waits for the ball, takes it and throws to either end; the
// throw goes to where he aims, at the height of a throw's arrival.
TEST_F(FieldingScene, RunsWaitsCatchesAndThrowsToEitherEnd) {
    for (const float end : {2.9f, -2.9f}) {
        heard.emplace();
        auto* f = Spawn<FieldingFielder>(CricketerType::Fielder3, {12, 0, 10});
        f->predictedPoint = Point({10, 0.02f, 10}, 3.0f, false);
        f->CanFieldInTime = true;
        f->PerformFieldingSequence(true, false, {10.2f, 0, 10}, 3, 0.4f, true, false, true, false, false,
                                   {A::FielderWait, A::Catch, A::Throw});
        EXPECT_FALSE(f->IsFieldingDone());
        EXPECT_GT(f->waitingTime, 0.5f) << "arrives early: waits for the ball";
        f->fieldingAimPosition = {0, 0, end};
        Run(5);
        // At the run target, give or take the catch clip's own step forward.
        EXPECT_NEAR(f->transform()->position().x, 10.2f, 0.25f);
        EXPECT_TRUE(heard->Saw("Fielder3 Run") && heard->Saw("Fielder3 FielderWait") &&
                    heard->Saw("Fielder3 Catch") && heard->Saw("Fielder3 Throw"))
            << ::testing::PrintToString(heard->states);
        EXPECT_EQ(heard->grabs, 2) << "the take, then the ball in hand for the throw";
        ASSERT_EQ(heard->throws.size(), 1u);
        // Where he aims, within the spread of a throw of that length.
        const Globals* g = Globals::Instance();
        ASSERT_NE(g, nullptr);
        const engine::Vector3 aim(0, heard->throws[0].y, end);
        const float length = engine::Vector3::Distance(f->transform()->position(), f->fieldingAimPosition);
        EXPECT_LE(std::hypot(heard->throws[0].x - aim.x, heard->throws[0].z - aim.z),
                  g->throwSpread * length + 1e-3f);
        EXPECT_GT(heard->throws[0].y, 0);
        EXPECT_EQ(heard->missed, 0);
        engine::Object::Destroy(f->gameObject());
        Run(0.1f);
    }
}

// A ball along the ground that meets his hands a little before the clip's grab (the ball's roll
// runs ahead of its prediction) is gathered where it comes nearest them, not let through and
// missed at the grab; one that passes beyond his reach is missed.
TEST_F(FieldingScene, AGroundBallMeetingHisHandsEarlyIsGatheredAndOneOutOfReachIsMissed) {
    struct Case {
        float early;  // seconds before the grab that the ball passes his hands
        float wide;   // units it passes wide of them
        bool taken;
    };
    constexpr float kDue = 1.5f;
    constexpr float kSpeed = 6.0f;  // units a second along the ground, 20 m/s
    for (const Case c :
         {Case{0, 0, true}, Case{0.08f, 0, true}, Case{0.15f, 0, true}, Case{0.08f, 0.4f, false}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.early, c.wide}));
        heard.emplace();
        auto* f = Spawn<FieldingFielder>(CricketerType::Fielder3, {10.2f, 0, 10});
        f->predictedPoint = Point({10, 0.02f, 10}, kDue, false);
        f->CanFieldInTime = true;
        f->PerformFieldingSequence(true, false, {10.2f, 0, 10}, 3, 0.4f, true, false, true, false, false,
                                   {A::FielderWait, A::Catch, A::Throw});
        engine::GameObject* ball = engine::GameObject::Create("Ball");
        const float frame = 1.0f / 60.0f;
        for (float t = 0; t < kDue + 1 && heard->grabs == 0; t += frame) {
            // Along z through his hands, wherever the clip carries them, at its nearest then.
            const Vector3 hands = f->HandsAtGrab();
            ball->transform()->SetPosition(
                {hands.x + c.wide, hands.y, hands.z + kSpeed * (t - (kDue - c.early))});
            app.RunFrames(1, frame);
            EventManager::Instance().Update();
        }
        EXPECT_EQ(heard->grabs > 0, c.taken);
        EXPECT_EQ(heard->missed, c.taken ? 0 : 1);
        engine::Object::Destroy(ball);
        engine::Object::Destroy(f->gameObject());
        Run(0.1f);
    }
}

// A ball in the air (a throw to the man at the stumps) is taken only where it reaches his taking
// hand: one passing where the catch record puts his hands, when the clip he plays carries his
// hand elsewhere, flies on past him.
TEST_F(FieldingScene, ABallInTheAirIsTakenOnlyWhereItReachesHisHand) {
    struct Case {
        const char* what;
        Vector3 offset;  // the catch record's stand from his hands, the rig's metres
        bool taken;
    };
    constexpr float kDue = 1.5f;
    constexpr float kSpeed = 7.0f;  // units a second, a throw of 24 m/s
    const Case cases[] = {{"the clip carries his hand to it", Vector3(0, 0, 0), true},
                          {"the record's hands are not his", Vector3(0, 3.5f, 0), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.emplace();
        auto* f = Spawn<FieldingFielder>(CricketerType::Fielder3, {10.2f, 0, 10});
        f->predictedPoint = Point({10, 1.0f, 10}, kDue, true);
        f->CanFieldInTime = true;
        CatchGrid::CatchInfo info;
        info.CatchType = CatchGrid::CatchType::Catch;
        info.offset = c.offset;
        info.willCatch = true;
        f->catchInfo = info;
        f->PerformFieldingSequence(true, false, {10.2f, 0, 10}, 3, 0.4f, true, false, true, false, false,
                                   {A::FielderWait, A::Catch, A::Throw});
        engine::GameObject* ball = engine::GameObject::Create("Ball");
        const float frame = 1.0f / 60.0f;
        float nearestToHand = std::numeric_limits<float>::infinity();
        // Until it is taken or let go by him.
        for (float t = 0; t < kDue + 1 && heard->grabs == 0 && heard->missed == 0; t += frame) {
            // Along z through where the record puts his hands, wherever he stands then.
            const Vector3 hands = f->HandsAtGrab();
            ball->transform()->SetPosition({hands.x, hands.y, hands.z + kSpeed * (t - kDue)});
            app.RunFrames(1, frame);
            EventManager::Instance().Update();
            const engine::Transform* wrist = f->GetWrist(false);
            ASSERT_NE(wrist, nullptr);
            nearestToHand =
                std::min(nearestToHand, Vector3::Distance(ball->transform()->position(), wrist->position()));
        }
        EXPECT_EQ(heard->grabs > 0, c.taken) << "nearest his hand " << nearestToHand;
        EXPECT_EQ(heard->missed, c.taken ? 0 : 1);
        if (!c.taken) {
            EXPECT_GT(nearestToHand, f->TakeReach()) << "the ball came to his hand";
        }
        engine::Object::Destroy(ball);
        engine::Object::Destroy(f->gameObject());
        Run(0.1f);
    }
}

// The catch record's variation picks the clip: a dive throws him to the side its hands reach
// (the record's offset), any other take is the lunge forward.
TEST_F(FieldingScene, ADiveRecordDivesToItsSideAndATakeLunges) {
    struct Case {
        int variation;
        const char* clip;
        float side;  // the sign of his sideways move, as the record's offset
    };
    for (const Case& c :
         {Case{31, "FielderDive", -1}, Case{35, "FielderDiveLeft", 1}, Case{11, "FielderDive", -1},
          Case{24, "FielderCatch", 0}, Case{3, "FielderCatch", 0}}) {
        heard.emplace();
        auto* f = Spawn<FieldingFielder>(CricketerType::Fielder3, {10, 0, 10});
        f->predictedPoint = Point({10, 0.3f, 10}, 0.8f, false);
        f->CanFieldInTime = true;
        f->PerformFieldingSequence(true, false, {10, 0, 10}, static_cast<float>(c.variation), 0.7f, true,
                                   false, false, false, false, {A::Catch});
        const Vector3 from = f->transform()->position();
        Run(0.3f);
        auto* animator = f->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->CurrentStateName(0), c.clip) << c.variation;
        Run(1.4f);
        const Vector3 local =
            engine::Quaternion::Inverse(f->transform()->rotation()) * (f->transform()->position() - from);
        if (c.side == 0) {
            EXPECT_LT(std::fabs(local.x), 0.05f) << c.variation;
        } else {
            EXPECT_GT(local.x * c.side, 0.35f) << c.variation << ": about 1.7 m to the record's side";
        }
        engine::Object::Destroy(f->gameObject());
        Run(0.1f);
    }
}

// A catch in flight is held or put down as the lookup decided, and a held one is celebrated.
TEST_F(FieldingScene, CatchesHeldAndDroppedOnTheLookupsChances) {
    auto grid = std::make_shared<CatchGrid>();
    grid->catchesInfo.resize(35);
    for (auto& e : grid->catchesInfo) {
        e.clipName = "far";
        e.CatchType = CatchGrid::CatchType::Stumper;
        e.offset = {0, 50, 0};
    }
    grid->catchesInfo[6] = {};
    grid->catchesInfo[6].clipName = "Catch_Waist";
    grid->catchesInfo[6].CatchType = CatchGrid::CatchType::Catch;
    grid->catchesInfo[6].CanMiss = true;
    grid->catchesInfo[6].offset = {0, 0.3f, 0.2f};
    grid->catchesInfo[6].duration = 0.4f;
    Fielding::CatchSelection selection(grid, nullptr);
    Fielding::CatchContext context;
    context.outerSquareRadius = 900;
    context.maxOffsetToCatch = 0.07f;
    context.isUserBatting = true;
    std::vector<bool> held;
    for (int chance = 1; chance <= 3; ++chance) {
        heard.emplace();
        auto* f = Spawn<FieldingFielder>(CricketerType::Fielder5, {6, 0, 6});
        const auto c = selection.CalculateNearestCatchFromGrid(
            {{6, 0, 6}, 3, true, false}, context, {}, {5, 0.3f, 5}, 2, 1, CatchGrid::CatchType::Catch, false,
            true, false, false);
        ASSERT_TRUE(c);
        f->predictedPoint = Point({5, 0.3f, 5}, 2, true);
        f->CanFieldInTime = true;
        f->catchInfo = c->info;
        f->PerformFieldingSequence(true, false, {5.2f, 0, 5}, 6, 0.4f, true, false, c->info.willCatch, false,
                                   false, {A::FielderWait, A::Catch, A::Celebration});
        Run(4);
        held.push_back(heard->grabs == 1);
        EXPECT_EQ(heard->missed, c->info.willCatch ? 0 : 1) << chance;
        EXPECT_EQ(heard->Saw("Fielder5 Celebration"), c->info.willCatch) << chance;
        engine::Object::Destroy(f->gameObject());
        Run(0.1f);
    }
    EXPECT_EQ(held, (std::vector<bool>{true, true, false})) << "the third chance is put down";
}

// Going for a catch near the rope, his feet are held inside it whatever carries them; once the
// ball is dead the rope holds him no more (he may walk off the field).
TEST_F(FieldingScene, TheRopeHoldsACatchersFeetInsideItTillTheBallIsDead) {
    auto* f = Spawn<FieldingFielder>(CricketerType::Fielder3, {0, 0, 19});
    f->ropeCentre = {0, 0, 0};
    f->ropeRadius = 20;
    const float inside = 20 - Fielding::kFootInsideRope * f->ClipScale().x;
    f->transform()->SetPosition({0, 0, 20.3f});
    Run(0.05f);
    EXPECT_NEAR(f->transform()->position().z, inside, 1e-3f) << "brought back inside the rope";
    EventManager::Instance().TriggerEvent(GameEvents::Ball::BallCompleted(BallData()));
    f->transform()->SetPosition({0, 0, 23});
    Run(0.05f);
    EXPECT_NEAR(f->transform()->position().z, 23, 1e-3f) << "the ball dead, he walks where he likes";
    engine::Object::Destroy(f->gameObject());
    Run(0.1f);
}

// Appeals only while the batsmen run; a boundary brings disappointment and no throw.
TEST_F(FieldingScene, AppealAndDisappointment) {
    auto* f = Spawn<FieldingFielder>(CricketerType::Fielder1, {3, 0, 3});
    f->PerformFieldingSequence(true, false, {3, 0, 3}, 0, 0, false, false, true, true, false, {A::Appealing});
    Run(1);
    EXPECT_FALSE(heard->Saw("Fielder1 Appealing")) << "no appeal while nobody runs";
    f->PerformFieldingSequence(true, false, {3, 0, 3}, 0, 0, false, false, true, true, false, {A::Appealing});
    f->IsBatsmanRunning(true);
    Run(1);
    EXPECT_TRUE(heard->Saw("Fielder1 Appealing"));
    EventManager::Instance().TriggerEvent(GameEvents::InGameEvents::BallCrossedBoundary(4));
    Run(0.5f);
    EXPECT_TRUE(heard->Saw("Fielder1 Dissapointment"));
    EXPECT_TRUE(f->CantThrow);
}

// The bowler's lbw appeal: given out, the ball is dead and nobody throws; turned down, it is still
// in play, so the fielders gather and throw as for any ball and leg byes can be run.
TEST_F(FieldingScene, AnLbwTurnedDownLeavesTheBallToBeThrownIn) {
    using GameConsts::WicketType;
    namespace IGE = GameEvents::InGameEvents;
    struct Case {
        const char* name;
        std::vector<WicketType> decisions;  // the umpire's, before the bowler's appeal
        bool ballDead;
    };
    const Case cases[] = {
        {"given out", {WicketType::LBW}, true},
        {"turned down", {}, false},
        {"given, then withdrawn for bat and pad together", {WicketType::LBW, WicketType::NotOut}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = Spawn<FieldingFielder>(CricketerType::Fielder1, {3, 0, 3});
        EventManager::Instance().TriggerEvent(GameEvents::MarkerPlacementEvent());
        for (const WicketType d : c.decisions) {
            if (d == WicketType::NotOut) {
                EventManager::Instance().TriggerEvent(IGE::NotOutEvent(WicketType::LBW));
            } else {
                EventManager::Instance().TriggerEvent(IGE::WicketFallEvent(d));
            }
        }
        EventManager::Instance().TriggerEvent(IGE::LbwEvent(true));
        EXPECT_EQ(f->CantThrow, c.ballDead);
        engine::Object::Destroy(f->gameObject());
        Run(0.1f);
    }
}

// A fielder stopped in the middle of his run (the ball over the rope, a miss, the field reset) stays
// where his legs took him: no step of his is longer than his speed allows, and he is not put at
// the end of the run he gave up.
TEST_F(FieldingScene, AStoppedRunLeavesTheFielderWhereHeIs) {
    struct Case {
        const char* name;
        void (*stop)(FieldingFielder&);
    };
    const Case cases[] = {
        {"disappointed, then stopped",
         [](FieldingFielder& f) {
             f.SetFielderState(A::Dissapointment);
             f.StopFieldingAction();
         }},
        {"stopped while running", [](FieldingFielder& f) { f.StopFieldingAction(); }},
        {"reset", [](FieldingFielder& f) { f.ResetFieldingParameters(); }},
        {"over the rope",
         [](FieldingFielder&) {
             EventManager::Instance().TriggerEvent(GameEvents::InGameEvents::BallCrossedBoundary(4));
         }},
    };
    constexpr float kStep = 0.02f;
    for (const Case& c : cases) {
        heard.emplace();
        auto* f = Spawn<FieldingFielder>(CricketerType::Fielder7, {0, 0, 10});
        const Vector3 target(0, 0, 20);
        f->PerformFieldingSequence(true, false, target, 6, 0.4f, true, false, true, false, false,
                                   {A::FielderWait, A::Catch, A::Throw});
        const float stride = f->GetRunningSpeed() * kStep * 1.01f;
        Run(1, kStep);
        const float ranTo = f->transform()->position().z;
        ASSERT_GT(ranTo, 11) << c.name << ": he is on his way";
        ASSERT_LT(ranTo, 18) << c.name;
        c.stop(*f);
        float longest = 0;
        Vector3 was = f->transform()->position();
        for (int i = 0; i < 100; ++i) {
            Run(kStep, kStep);
            const Vector3 now = f->transform()->position();
            longest = std::max(longest, Vector3::Distance(now, was));
            was = now;
        }
        EXPECT_LE(longest, stride) << c.name;
        EXPECT_LT(f->transform()->position().z, ranTo + 1) << c.name << ": he stops, not at " << target.z;
        engine::Object::Destroy(f->gameObject());
        Run(0.1f);
    }
}

// A fielder who fields the ball in the circle with nobody running rubs it and, should nothing else
// end the ball, ends the ball-play state 2 s later; once the ball has gone on to the umpire's
// signal (or a review, or a break) that watchdog leaves the state alone.
TEST_F(FieldingScene, TheFieldingWatchdogEndsOnlyTheBallInPlay) {
    struct Case {
        GameConsts::InGameStateType state;
        int completions;
    };
    for (const Case c :
         {Case{GameConsts::InGameStateType::GamePlay, 1}, Case{GameConsts::InGameStateType::Umpire, 0},
          Case{GameConsts::InGameStateType::DRS, 0}}) {
        heard.emplace();
        EnterGamePlay(false);
        auto* f = Spawn<FieldingFielder>(CricketerType::Fielder6, {3, 0, 3});
        f->isTargetInsideInnerCircle = true;
        f->PerformFieldingSequence(true, false, {3, 0, 3}, 0, 0, false, false, true, true, false, {A::Throw});
        Run(0.5f);
        ASSERT_TRUE(heard->Saw("Fielder6 RubbingBall")) << ::testing::PrintToString(heard->states);
        EventManager::Instance().TriggerEvent(
            GameEvents::InGameStateEvent(c.state, nullptr, GameConsts::StateOperation::Enter));
        Run(2.5f);
        EXPECT_EQ(heard->complete, c.completions) << GameConsts::EnumName(c.state);
        engine::Object::Destroy(f->gameObject());
        Run(0.1f);
    }
}

// A relay (an assisted catch) and a celebration toss are handed to the ball's owner as queued
// throws, unless this ball must not end in a throw or the toss is suppressed.
TEST_F(FieldingScene, RelaysAndCelebrationTosses) {
    auto* f = Spawn<FieldingFielder>(CricketerType::Fielder2, {3, 0, 3});
    struct Case {
        bool suppressed;
        int expected;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        heard.emplace();
        int relayed = 0, tossed = 0;
        EventManager::Subscriptions subs;
        subs += EventManager::Instance().Subscribe<GameEvents::AssistThrowEvent>(
            [&relayed](GameEvents::AssistThrowEvent& e) { relayed += e.speed == 6 ? 1 : 0; });
        subs += EventManager::Instance().Subscribe<GameEvents::CelebrationThrowEvent>(
            [&tossed](GameEvents::CelebrationThrowEvent& e) { tossed += e.localBallAngle.y == 40 ? 1 : 0; });
        f->CantThrow = c.suppressed;
        f->CelebThrow = c.suppressed;
        f->AssistThrow("0,10,0,6");
        f->CelebrationThrow("0,40,0,3");
        EventManager::Instance().Update();
        EXPECT_EQ(heard->relays, c.expected);
        EXPECT_EQ(relayed, c.expected);
        EXPECT_EQ(tossed, c.expected);
    }
}

// The slip cordon is on the striker's off side: -x for a right-hander, +x for a left-hander.
TEST_F(FieldingScene, SlipsAreOnTheStrikersOffSide) {
    struct Case {
        Vector3 at;
        GameConsts::BattingStyle hand;
        bool slip;
    };
    const Case cases[] = {
        {{-1.5f, 0, 5}, GameConsts::BattingStyle::RightHand, true},
        {{1.5f, 0, 5}, GameConsts::BattingStyle::RightHand, false},
        {{1.5f, 0, 5}, GameConsts::BattingStyle::LeftHand, true},
        {{-1.5f, 0, 5}, GameConsts::BattingStyle::LeftHand, false},
        {{0, 0, 5}, GameConsts::BattingStyle::RightHand, false},
        {{-1.5f, 0, 2.4f}, GameConsts::BattingStyle::RightHand, false},
        {{-5, 0, 12}, GameConsts::BattingStyle::RightHand, false},
    };
    auto* f = Spawn<FieldingFielder>(CricketerType::Fielder4, {});
    for (const Case& c : cases) {
        f->transform()->SetPosition(c.at);
        EventManager::Instance().TriggerEvent(GameEvents::InGameEvents::BattingStyleParameters(c.hand));
        EXPECT_EQ(f->IsSlipFielder(), c.slip) << c.at.x << "," << c.at.z;
    }
}

// The keeper takes the ball 0.4 s after being told (it reaches him 1.2 s after release, told at
// 0.5 s, with a 0.3 s clip to the grab) and grabs it 0.3 s after that; the delivery then ends.
TEST_F(FieldingScene, KeeperTakesADelivery) {
    auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 3.6f});
    k->SetFielderState(A::KeeperReady);
    Run(0.1f);
    heard.emplace();
    k->SetKeepingParameters(0.5f, {0.2f, 0, 3.6f}, 1.2f, {0.05f, 0.1f, 3.45f}, 2, 0.3f, false);
    Run(0.35f);
    EXPECT_EQ(k->State(), A::KeeperReady);
    Run(0.1f);
    EXPECT_EQ(k->State(), A::KeeperCatch);
    EXPECT_EQ(heard->keeperGrabs, 0);
    Run(0.3f);
    EXPECT_EQ(heard->keeperGrabs, 1) << ::testing::PrintToString(heard->states);
    Run(0.5f);
    ASSERT_FALSE(heard->keeperDone.empty());
    EXPECT_TRUE(heard->keeperDone.front());
    // Not ready: no take at all.
    heard.emplace();
    k->SetFielderState(A::KeeperIdle);
    k->SetKeepingParameters(0.5f, {0, 0, 3.6f}, 1.2f, {0, 0.1f, 3.45f}, 2, 0.3f, false);
    Run(1.5f);
    EXPECT_EQ(heard->keeperGrabs, 0);
    EXPECT_FALSE(heard->Saw("Keeper KeeperCatch"));
}

// A take still pending when the delivery is completed without him is dropped.
TEST_F(FieldingScene, KeeperDropsATakeForACompletedDelivery) {
    auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 3.6f});
    k->SetFielderState(A::KeeperReady);
    Run(0.1f);
    heard.emplace();
    k->SetKeepingParameters(0, {0, 0, 3.6f}, 0.8f, {0, 0.1f, 3.45f}, 1, 0.3f, false);
    EventManager::Instance().TriggerEvent(GameEvents::Ball::BallCompleted(BallData()));
    Run(1.5f);
    EXPECT_EQ(heard->keeperGrabs, 0);
    EXPECT_TRUE(heard->keeperDone.empty());
}

// The take is the keeper's to end unless the delivery was struck or met a batsman or the stumps
// first: then he abandons it, and whoever fields the ball, or the rules, end the delivery. A
// delivery nothing touched ends on his take even when it came to rest short of him.
TEST_F(FieldingScene, KeeperAbandonsTheTakeOnlyForATouchedDelivery) {
    using GameConsts::BallState;
    Fielding::FieldingController controller;
    controller.Initialize();
    struct Case {
        const char* what;
        std::optional<BallState> collision;
        bool struck;
        bool ends;
    };
    const Case cases[] = {
        {"untouched", std::nullopt, false, true},
        {"struck", std::nullopt, true, false},
        {"off the pads", BallState::PlayerBottomCollision, false, false},
        {"off the body", BallState::PlayerCollision, false, false},
        {"onto the stumps", BallState::StumpCollision, false, false},
        {"into the boundary boards", BallState::BoundaryCollision, false, true},
    };
    auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 3.6f});
    for (const Case& c : cases) {
        k->SetFielderState(A::KeeperReady);
        Run(0.1f);
        heard.emplace();
        k->SetKeepingParameters(0, {0, 0, 3.6f}, 0.8f, {0, 0.1f, 3.45f}, 1, 0.3f, false);
        Run(0.2f);
        if (c.struck) {
            EventManager::Instance().TriggerEvent(GameEvents::BatHitEvent());
        }
        if (c.collision) {
            GameEvents::BallCollisionEvent hit;
            hit.ballState = *c.collision;
            EventManager::Instance().QueueEvent(hit);
        }
        Run(1.5f);
        EXPECT_EQ(heard->keeperGrabs, c.ends ? 1 : 0) << c.what;
        EXPECT_EQ(heard->keeperDone, c.ends ? std::vector<bool>{true} : std::vector<bool>{}) << c.what;
        k->SetFielderState(A::KeeperIdle);
        Run(0.5f);
    }
    // A keeper already sent after the ball is not stopped by a later touch.
    k->PerformFieldingSequence(true, false, {3, 0, 8}, 0, 0, false, false, true, true, false, {A::Catch});
    GameEvents::BallCollisionEvent hit;
    hit.ballState = BallState::StumpCollision;
    EventManager::Instance().TriggerEvent(hit);
    EXPECT_EQ(k->State(), A::Run);
    controller.Release();
}

// A throw to either end: the keeper, or a fielder backing up at the other end, waits at the stumps,
// takes the throw when it arrives and, with the batsmen running, breaks the wicket; the ball then
// ends.
TEST_F(FieldingScene, KeeperAndBowlerTakeThrowsAtTheStumps) {
    struct Case {
        CricketerType role;
        float end;
        bool running;
    };
    for (const Case c : {Case{CricketerType::Keeper, 2.9f, true}, Case{CricketerType::Keeper, 2.9f, false},
                         Case{CricketerType::Fielder1, -2.9f, true}}) {
        heard.emplace();
        const std::string name(GameConsts::EnumName(c.role));
        FieldingFielder* fielder = nullptr;
        FieldingKeeper* keeper = nullptr;
        if (c.role == CricketerType::Keeper) {
            keeper = Spawn<FieldingKeeper>(c.role, {0, 0, 4});
        } else {
            fielder = Spawn<FieldingFielder>(c.role, {0, 0, -5});
        }
        auto with = [&](auto&& action) {
            if (keeper != nullptr) {
                action(*keeper);
            } else {
                action(*fielder);
            }
        };
        CatchGrid::CatchInfo take;
        take.clipName = "Stumper_Take";
        take.CatchType = CatchGrid::CatchType::Stumper;
        with([&](auto& f) {
            f.catchInfo = take;
            f.SetIsStumpingPlayer();
            f.PerformFieldingSequence(true, false, {0.1f, 0, c.end}, -1, 0.35f, false, false, true, true,
                                      false, {A::StumpingWait, A::Catch, A::Stumping});
        });
        Run(2);
        EventManager::Instance().TriggerEvent(GameEvents::Ball::BallReleaseEvent());
        with([&](auto& f) { EXPECT_EQ(f.State(), A::StumpingWait) << name; });
        // The throw reaches him 1.2 s after it left the hand; he is told 0.1 s after it left.
        with([&](auto& f) {
            f.IsBatsmanRunning(c.running);
            f.StartStumpingWaitTimer(Point({0.1f, 0.2f, c.end}, 1.2f, true), 0.1f);
            f.SetStumpingCatchVariation_FielderThrow(14);
        });
        Run(3);
        EXPECT_TRUE(heard->Saw(name + " Catch")) << ::testing::PrintToString(heard->states);
        EXPECT_EQ(heard->grabs, 1) << name;
        EXPECT_EQ(heard->Saw(name + " Stumping"), c.running) << ::testing::PrintToString(heard->states);
        EXPECT_NE(std::find(heard->endDelays.begin(), heard->endDelays.end(), 2.0f), heard->endDelays.end())
            << "the ball ends 2 s after the take at the stumps";
        with([&](auto& f) { engine::Object::Destroy(f.gameObject()); });
        Run(0.1f);
    }
}

// A take at the stumps of a ball already recorded (the umpire called it dead while the throw
// flew) ends nothing: the end would fall on the next delivery.
TEST_F(FieldingScene, ATakeAtTheStumpsAfterTheBallIsRecordedEndsNothing) {
    heard.emplace();
    FieldingKeeper* keeper = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 4});
    CatchGrid::CatchInfo take;
    take.clipName = "Stumper_Take";
    take.CatchType = CatchGrid::CatchType::Stumper;
    keeper->catchInfo = take;
    keeper->SetIsStumpingPlayer();
    keeper->PerformFieldingSequence(true, false, {0.1f, 0, 2.9f}, -1, 0.35f, false, false, true, true, false,
                                    {A::StumpingWait, A::Catch, A::Stumping});
    Run(2);
    EventManager::Instance().TriggerEvent(GameEvents::Ball::BallReleaseEvent());
    keeper->IsBatsmanRunning(false);
    keeper->StartStumpingWaitTimer(Point({0.1f, 0.2f, 2.9f}, 1.2f, true), 0.1f);
    keeper->SetStumpingCatchVariation_FielderThrow(14);
    EventManager::Instance().TriggerEvent(GameEvents::Ball::BallCompleted(BallData()));
    Run(3);
    EXPECT_TRUE(heard->Saw("Keeper Catch")) << ::testing::PrintToString(heard->states);
    EXPECT_EQ(std::find(heard->endDelays.begin(), heard->endDelays.end(), 2.0f), heard->endDelays.end())
        << ::testing::PrintToString(heard->endDelays);
}

// The side step carries the keeper to the line of the ball.
TEST_F(FieldingScene, KeeperSideStepsToTheLine) {
    auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 3.6f});
    k->SetFielderState(A::KeeperReady);
    k->SetKeepingParameters(0, {0.25f, 0, 3.6f}, 3, {0.1f, 0.1f, 3.45f}, 2, 0.3f, false);
    k->StartSideStep();
    Run(0.5f);
    EXPECT_NEAR(k->transform()->position().x, 0.25f, 1e-3f);
    EXPECT_NEAR(k->transform()->position().z, 3.6f, 1e-3f);
}

// Feet sunk a little below the ground (a clip's crouch as he gathers a ball run past him) are put
// back on it where he stands, however far he has run from his stance; a keeper parked far below
// the ground, or standing on it, is left where he is.
TEST_F(FieldingScene, KeeperBelowTheGroundIsStoodOnItWhereHeIs) {
    struct Case {
        const char* what;
        Vector3 at;
        float height;  // after the step
    };
    const Case cases[] = {
        {"sunk, chasing a ball past him", {2.0f, -0.3f, 11.9f}, 0},
        {"just sunk, back from the stumps", {0.26f, -0.0104f, 9.33f}, 0},
        {"parked below the ground", {0, -0.6f, 5}, -0.6f},
        {"on the ground", {1.5f, 0, 8}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, c.at);
        k->SetFielderState(A::Idle);
        Run(0.02f, 0.02f);
        const Vector3 now = k->transform()->position();
        EXPECT_NEAR(now.y, c.height, 1e-4f);
        EXPECT_LE(Vector3::Distance({now.x, 0, now.z}, {c.at.x, 0, c.at.z}), 10.5f / 3.42f * 0.02f);
        engine::Object::Destroy(k->gameObject());
        Run(0.05f);
    }
}

// The side step is played once a delivery: its clip gives way to his stance and then to the take
// (or to the run he is sent on), rather than starting itself again for the rest of the ball.
TEST_F(FieldingScene, KeeperSideStepIsPlayedOnceAndGivesWayToTheTakeAndTheRun) {
    for (const bool sentAfterTheBall : {false, true}) {
        SCOPED_TRACE(sentAfterTheBall ? "sent after the ball" : "takes it");
        auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 3.6f});
        auto* animator = k->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        k->SetFielderState(A::KeeperReady);
        Run(0.5f);
        // The take 1.4 s on, with 0.3 s of its clip to the grab; a step short enough to be over
        // before its clip has begun.
        k->SetKeepingParameters(0, {0.03f, 0, 3.6f}, 1.7f, {0.03f, 0.35f, 3.45f}, 1, 0.3f, true);
        int steps = 0;
        std::string was;
        std::vector<std::string> seen;
        for (int i = 0; i < 150; ++i) {
            if (sentAfterTheBall && i == 60) {
                k->SetFielderState(A::Run);
            }
            Run(0.02f, 0.02f);
            const std::string now(animator->CurrentStateName(0));
            if (now != was) {
                seen.push_back(now);
                steps += now == "KeeperSideStep" ? 1 : 0;
                was = now;
            }
        }
        EXPECT_EQ(steps, 1) << ::testing::PrintToString(seen);
        EXPECT_NE(std::find(seen.begin(), seen.end(), sentAfterTheBall ? "FielderRun" : "KeeperCatch"),
                  seen.end())
            << ::testing::PrintToString(seen);
        k->SetFielderState(A::KeeperIdle);
        engine::Object::Destroy(k->gameObject());
        Run(0.05f);
    }
}

// The keeper steps across to the line of the delivery at a keeper's pace, and takes the ball only
// when it has come within his hand's reach: one that never does is not drawn into his gloves.
TEST_F(FieldingScene, KeeperStepsToTheLineAndTakesTheBallOnlyWithinReach) {
    struct Case {
        const char* what;
        Vector3 stand;  // where the take's clip wants him
        Vector3 ball;   // where the ball is from the take on, from his stand
        int grabs;
        bool missed;  // then the ball runs on to be chased, the delivery not ended by him
    };
    const Case cases[] = {
        {"in line", {0.6f, 0, 3.6f}, {0.08f, 0.35f, -0.1f}, 1, false},
        // Taken in whichever glove is nearer: a ball rising past either shoulder.
        {"high past his right", {0.6f, 0, 3.6f}, {0.4f, 0.55f, -0.1f}, 1, false},
        {"high past his left", {0.6f, 0, 3.6f}, {-0.4f, 0.55f, -0.1f}, 1, false},
        {"wide of him", {0.6f, 0, 3.6f}, {1.6f, 0.4f, -0.1f}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 3.6f});
        engine::GameObject* ball = engine::GameObject::Create("Ball");
        ball->transform()->SetPosition({0, 3, -10});
        k->SetFielderState(A::KeeperReady);
        Run(0.1f);
        heard.emplace();
        k->SetKeepingParameters(0, c.stand, 1.0f, c.stand + Vector3(0, 0.35f, 0), 1, 0.3f, false);
        Vector3 was = k->transform()->position();
        for (int i = 0; i < 40; ++i) {
            Run(0.02f, 0.02f);
            const Vector3 now = k->transform()->position();
            EXPECT_LE(Vector3::Distance(now, was), FieldingKeeper::kMoveSpeed * 0.02f + 1e-4f) << i;
            was = now;
        }
        EXPECT_LT(Vector3::Distance(was, c.stand), 1e-3f);
        ball->transform()->SetPosition(c.stand + c.ball);
        Run(1.0f);
        EXPECT_EQ(heard->keeperGrabs, c.grabs);
        EXPECT_EQ(heard->keeperMisses, c.missed ? 1 : 0);
        EXPECT_EQ(heard->keeperDone.empty(), c.missed);
        k->SetFielderState(A::KeeperIdle);
        engine::Object::Destroy(ball);
        engine::Object::Destroy(k->gameObject());
        Run(0.05f);
    }
}

// A ball that reaches his gloves is taken or put down by his take's chance: put down it is no
// grab and no catch, he does not end the delivery, and the ball is handed on to be chased, off
// his gloves.
TEST_F(FieldingScene, KeeperPutsDownATakeByItsChanceAndTheBallRunsLoose) {
    struct Case {
        const char* what;
        float chance;  // of a fumble of a ball at his body, standing back
        bool putDown;
    };
    for (const Case& c : {Case{"taken cleanly", 0, false}, Case{"put down", 1, true}}) {
        SCOPED_TRACE(c.what);
        auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 5});
        Run(0.1f);
        k->takeTable.backChance = c.chance;
        k->takeTable.maxChance = 1;
        engine::GameObject* ball = engine::GameObject::Create("Ball");
        ball->transform()->SetPosition({0, 3, -10});
        k->SetFielderState(A::KeeperReady);
        heard.emplace();
        std::optional<Vector3> offTheGloves;
        bool missHeard = false;
        const EventManager::Subscription miss =
            EventManager::Instance().Subscribe<GameEvents::InGameEvents::KeeperMissEvent>(
                [&](GameEvents::InGameEvents::KeeperMissEvent& e) {
                    missHeard = true;
                    offTheGloves = e.offTheGloves;
                });
        const Vector3 stand{0, 0, 5};
        k->SetKeepingParameters(0, stand, 0.5f, stand + Vector3(0, 0.35f, 0), 1, 0.3f, false);
        ball->transform()->SetPosition(stand + Vector3(0.05f, 0.35f, -0.1f));
        Run(1.0f);
        EXPECT_EQ(heard->keeperGrabs, c.putDown ? 0 : 1);
        EXPECT_EQ(missHeard, c.putDown);
        EXPECT_EQ(offTheGloves.has_value(), c.putDown) << "a ball put down comes off his gloves";
        EXPECT_EQ(heard->keeperDone.empty(), c.putDown) << "the delivery is not his to end";
        if (c.putDown) {
            EXPECT_FALSE(heard->Saw("Keeper Stumping"));
            EXPECT_TRUE(k->ignoreCatch) << "he does not take it again at once";
        }
        k->SetFielderState(A::KeeperIdle);
        engine::Object::Destroy(ball);
        engine::Object::Destroy(k->gameObject());
        Run(0.05f);
    }
}

// During the take both hands are guided to the ball, 0.05 either side of it, within 0.05 of the
// grab's moment (0.3 s into the clip) and with less weight the further from it.
TEST_F(FieldingScene, KeeperHandsMeetTheBallAtTheGrab) {
    auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 3.6f});
    k->keeperCatchPos = {0.1f, 0.2f, 3.4f};
    struct Case {
        float normalized, weight;
    };
    // Clip of 0.9 s: the grab at 1/3 of it.
    for (const Case c :
         {Case{1.0f / 3, 1}, Case{1.0f / 3 + 0.04f, 0.96f}, Case{1.0f / 3 + 0.06f, 0}, Case{0.9f, 0}}) {
        const auto [right, left] = k->HandGoalsAt(c.normalized, 0.9f);
        EXPECT_NEAR(right.weight, c.weight, 1e-4f) << c.normalized;
        EXPECT_NEAR(left.weight, c.weight, 1e-4f) << c.normalized;
        if (c.weight > 0) {
            EXPECT_NEAR(right.position.x, 0.15f, 1e-5f);
            EXPECT_NEAR(left.position.x, 0.05f, 1e-5f);
        }
    }
}

// With the batsman out of his ground the take goes on to a stumping, and the delivery is not
// ended before it.
TEST_F(FieldingScene, KeeperStumpingChanceDoesNotEndTheBall) {
    auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 3.6f});
    EnterGamePlay(true);
    EventManager::Instance().TriggerEvent(GameEvents::BowlerRunStartedEvent());
    k->SetFielderState(A::KeeperReady);
    Run(0.1f);
    heard.emplace();
    k->SetKeepingParameters(0, {0, 0, 3.6f}, 0.5f, {0, 0.1f, 3.45f}, 1, 0.3f, true);
    k->EnableStumpingChance();
    Run(1.0f);
    EXPECT_EQ(heard->keeperGrabs, 1);
    EXPECT_EQ(k->State(), A::Stumping);
    EXPECT_EQ(heard->keeperDone, (std::vector<bool>{false})) << "the stumping follows";
    // A stumping that decides nothing leaves the ball hanging: the stumping's watchdog ends it
    // 3.5 s after the stumping began (a run-up was seen, so the play state's own watchdog is
    // quiet).
    EXPECT_EQ(heard->complete, 0);
    Run(2.5f);
    EXPECT_EQ(heard->complete, 0);
    Run(1.0f);
    EXPECT_EQ(heard->complete, 1);
}

// Taking the ball for a stumping away from the stumps, he steps in to them at his quick step
// rather than appearing there.
TEST_F(FieldingScene, KeeperStepsInToTheStumpsForAStumping) {
    auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0.3f, 0, 3.5f});
    EnterGamePlay(true);
    k->SetFielderState(A::KeeperReady);
    Run(0.1f);
    k->SetKeepingParameters(0, {0.3f, 0, 3.5f}, 0.5f, {0.3f, 0.1f, 3.35f}, 1, 0.3f, true);
    k->EnableStumpingChance();
    Vector3 was = k->transform()->position();
    for (int i = 0; i < 60; ++i) {
        Run(0.02f, 0.02f);
        const Vector3 now = k->transform()->position();
        EXPECT_LE(Vector3::Distance(now, was), FieldingKeeper::kMoveSpeed * 0.02f + 1e-4f) << "step " << i;
        was = now;
    }
    EXPECT_EQ(k->State(), A::Stumping);
    EXPECT_LT(Vector3::Distance(was, FieldingKeeper::kStumpingStand), 1e-3f);
}

// The stumping mini-game, offered when the computer bats: always to a left-hander; to a
// right-hander only for a delivery well outside off, or a little outside with little swing.
TEST_F(FieldingScene, StumpingMiniGameByHandMarkerAndSwing) {
    struct Case {
        GameConsts::BattingStyle hand;
        float markerX, swing;
        bool offered;
    };
    const Case cases[] = {
        {GameConsts::BattingStyle::LeftHand, 0.3f, 1.0f, true},
        {GameConsts::BattingStyle::RightHand, -0.2f, 1.0f, true},
        {GameConsts::BattingStyle::RightHand, -0.10f, 0.4f, false},
        {GameConsts::BattingStyle::RightHand, -0.10f, 0.3f, true},
        {GameConsts::BattingStyle::RightHand, 0.1f, 0.0f, false},
        {GameConsts::BattingStyle::None, -0.2f, 0.0f, false},
    };
    auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 3.6f});
    for (const Case& c : cases) {
        int offered = 0;
        const auto sub = EventManager::Instance().Subscribe<GameEvents::FielderAboutToCatch>(
            [&offered](GameEvents::FielderAboutToCatch& e) { offered += e.isStumpingMiniGame ? 1 : 0; });
        EventManager::Instance().TriggerEvent(GameEvents::InGameEvents::BattingStyleParameters(c.hand));
        EventManager::Instance().TriggerEvent(
            GameEvents::StumpingParametersEvent({c.markerX, 0, 0}, c.swing));
        k->SetFielderState(A::KeeperReady);
        Run(0.1f);
        k->SetKeepingParameters(0, {0, 0, 3.6f}, 0.5f, {0, 0.1f, 3.45f}, 1, 0.3f, false);
        k->EnableStumpingChance();
        Run(1.0f);
        EXPECT_EQ(offered, c.offered ? 1 : 0) << c.markerX << " swing " << c.swing;
        k->SetFielderState(A::KeeperIdle);
        Run(1.0f);
    }
}

// A catch that may open the catching mini-game: held when the player wins it, put down when
// he loses it.
TEST_F(FieldingScene, CatchMiniGameDecidesTheCatch) {
    for (const bool success : {true, false}) {
        heard.emplace();
        auto* f = Spawn<FieldingFielder>(CricketerType::Fielder9, {6, 0, 6});
        CatchGrid::CatchInfo info;
        info.clipName = "Catch_Chest";
        info.CatchType = CatchGrid::CatchType::Catch;
        info.shouldBeConsideredForCatchMiniGame = true;
        f->catchInfo = info;
        f->predictedPoint = Point({6, 0.35f, 6}, 1.5f, true);
        f->CanFieldInTime = true;
        int asked = 0;
        const auto sub = EventManager::Instance().Subscribe<GameEvents::FielderAboutToCatch>(
            [&asked, success](GameEvents::FielderAboutToCatch& e) {
                ++asked;
                e.OnResult(success);
            });
        f->PerformFieldingSequence(false, false, {6, 0, 6}, 4, 0.5f, true, false, true, true, false,
                                   {A::Catch, A::Celebration});
        Run(3);
        EXPECT_EQ(asked, 1);
        ASSERT_EQ(heard->grabs, 1) << "the ball reaches his hands either way";
        EXPECT_EQ(heard->Saw("Fielder9 Celebration"), success) << ::testing::PrintToString(heard->states);
        engine::Object::Destroy(f->gameObject());
        Run(0.1f);
    }
}

// A ball that hangs (the user bats, nobody bowls or hits) is ended by the watchdog, which says
// which state it found.
TEST_F(FieldingScene, WatchdogEndsAHungBall) {
    engine::CapturingLogSink log;
    Spawn<FieldingFielder>(CricketerType::Fielder7, {20, 0, 0});
    EnterGamePlay(true);
    Run(3.9f);
    EXPECT_EQ(heard->complete, 0);
    Run(0.5f);
    EXPECT_EQ(heard->complete, 1);
    EXPECT_TRUE(log.Contains("Fielding watchdog completes the hung state GamePlay (Fielder7)"));
    // A run-up since the state began: no end.
    heard.emplace();
    EnterGamePlay(true);
    EventManager::Instance().TriggerEvent(GameEvents::BowlerRunStartedEvent());
    Run(4.5f);
    EXPECT_EQ(heard->complete, 0);
}

// A struck ball still in play 6 s after the play state began is ended by the watchdog; one that
// ended in time leaves the states after it alone.
TEST_F(FieldingScene, WatchdogEndsAStruckBallOnlyWhileItsPlayStateLasts) {
    Spawn<FieldingFielder>(CricketerType::Fielder6, {20, 0, 0});
    for (const bool ended : {false, true}) {
        heard.emplace();
        EnterGamePlay(true);
        EventManager::Instance().TriggerEvent(GameEvents::BowlerRunStartedEvent());
        Run(1);
        EventManager::Instance().TriggerEvent(GameEvents::BatHitEvent());
        Run(3);
        if (ended) {
            EventManager::Instance().TriggerEvent(GameEvents::InGameStateEvent(
                GameConsts::InGameStateType::ProcessBallData, nullptr, GameConsts::StateOperation::Enter));
        }
        Run(1.9f);
        EXPECT_EQ(heard->complete, 0);
        Run(0.5f);
        EXPECT_EQ(heard->complete, ended ? 0 : 1) << (ended ? "ended in time" : "still in play");
    }
}

// A watchdog that finds the delivery still in play (a throw that never left the hand, a keeper's
// stumping with no end) has the umpire call the ball dead and leaves the play state to end with
// the ball's completion: completed under a live ball, the state would move on to the next
// delivery, and the late completion of this one would end that one instead. With no delivery
// in play, or one already completed, the watchdog ends the state itself.
TEST_F(FieldingScene, WatchdogCallsALiveBallDeadRatherThanEndingItsPlayState) {
    struct Case {
        const char* what;
        CricketerType role;
        A action;
        float watchdog;  // seconds from the action's start
    };
    const Case cases[] = {{"a throw that never leaves the hand", CricketerType::Fielder6, A::Throw, 6.2f},
                          {"the keeper's stumping", CricketerType::Keeper, A::Stumping, 3.5f}};
    enum class Delivery { None, Live, Completed };
    for (const Case& c : cases) {
        for (const Delivery d : {Delivery::None, Delivery::Live, Delivery::Completed}) {
            SCOPED_TRACE(testing::Message() << c.what << ", delivery " << static_cast<int>(d));
            heard.emplace();
            engine::GameObject* actor = c.role == CricketerType::Keeper
                                            ? Spawn<FieldingKeeper>(c.role, {0, 0, 3.6f})->gameObject()
                                            : Spawn<FieldingFielder>(c.role, {-9, 0, 16})->gameObject();
            EnterGamePlay(false);
            auto& bus = EventManager::Instance();
            bus.TriggerEvent(GameEvents::BowlerRunStartedEvent());
            if (d != Delivery::None) {
                bus.TriggerEvent(GameEvents::Ball::BallReleaseEvent());
            }
            if (d == Delivery::Completed) {
                bus.TriggerEvent(GameEvents::Ball::BallCompleted(BallData()));
            }
            GameEvents::FielderBehaviourEvent enter;
            enter.fielderName = actor->name();
            enter.actionType = c.action;
            enter.operation = GameConsts::BehaviourOperation::Enter;
            bus.TriggerEvent(enter);
            Run(c.watchdog - 0.3f);
            EXPECT_EQ(heard->complete, 0);
            EXPECT_TRUE(heard->endDelays.empty());
            Run(0.6f);
            if (d == Delivery::Live) {
                EXPECT_EQ(heard->complete, 0) << "the play state outlasts its ball";
                EXPECT_EQ(heard->endDelays, std::vector<float>{0.0f}) << "the ball is called dead at once";
            } else {
                EXPECT_EQ(heard->complete, 1);
                EXPECT_TRUE(heard->endDelays.empty());
            }
            engine::Object::Destroy(actor);
            Run(0.1f);
        }
    }
}

// A throw nobody takes is called dead 6.2 s after it began, as a ball (its data raised before its
// play state ends); a throw taken at the stumps is not hanging, however long the run-out question
// and the batsmen's running then take.
TEST_F(FieldingScene, WatchdogCallsAnUntakenThrowDead) {
    auto* f = Spawn<FieldingFielder>(CricketerType::Fielder8, {16, 0, -6});
    auto* bowler = engine::GameObject::Create("Bowler");
    for (const bool taken : {false, true}) {
        heard.emplace();
        EnterGamePlay(false);
        EventManager::Instance().TriggerEvent(GameEvents::BowlerRunStartedEvent());
        EventManager::Instance().TriggerEvent(GameEvents::Ball::BallReleaseEvent());
        GameEvents::FielderBehaviourEvent throwing;
        throwing.fielderName = f->gameObject()->name();
        throwing.actionType = A::Throw;
        EventManager::Instance().TriggerEvent(throwing);
        Run(3);
        if (taken) {
            GameEvents::PlayerGrabBallEvent grab;
            grab.playerTransform = bowler->transform();
            grab.allowCatch = true;
            EventManager::Instance().TriggerEvent(grab);
        }
        Run(3.5f);
        EXPECT_EQ(heard->complete, 0) << "the play state is never completed behind the ball";
        const bool calledDead =
            std::find(heard->endDelays.begin(), heard->endDelays.end(), 0.0f) != heard->endDelays.end();
        EXPECT_EQ(calledDead, !taken) << (taken ? "taken at the stumps" : "never taken");
    }
}

// The watchdogs outlive a fielding reset: the roster resets every fielder as it places him for
// the next ball, which cancels his delayed calls, and a ball that then hangs is still ended.
TEST_F(FieldingScene, WatchdogOutlivesTheFieldingReset) {
    auto* k = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 3.6f});
    EnterGamePlay(true);
    Run(1);
    static_cast<Fielder*>(k)->ResetFieldingParameters();
    Run(3.5f);
    EXPECT_EQ(heard->complete, 1) << "ended 4.2 s after the play state began";
}

// A close catch while the user bats slows the game to 0.3 for half a second of game time, then
// gives back the time scale it found.
TEST_F(FieldingScene, SlowMotionForACloseCatch) {
    auto* f = Spawn<FieldingFielder>(CricketerType::Fielder8, {5, 0, 5});
    engine::GameObject::Create("Ball")->transform()->SetPosition({5.5f, 0.3f, 5});
    EnterGamePlay(true);
    engine::Time::SetTimeScale(0.8f);
    f->predictedPoint = Point({5, 0.3f, 5}, 2, true);
    f->CanFieldInTime = true;
    f->PerformFieldingSequence(true, false, {5, 0, 5}, 6, 0.6f, true, false, true, true, false, {A::Catch});
    float lowest = 1;
    for (int i = 0; i < 200; ++i) {
        Run(1.0f / 60.0f);
        lowest = std::min(lowest, engine::Time::timeScale());
    }
    EXPECT_FLOAT_EQ(lowest, 0.3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);
}

}  // namespace
