// The fielder choice with real fielders on their graphs, stepped at the fixed step while a ball
// object flies the predicted path: who is sent, where he runs, how fast, and where he takes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/cricket_ball_stub.h"
#include "ball/records/ground_data.h"
#include "ball/records/player_action_events.h"
#include "cricketers/fielding/catch_grid.h"
#include "cricketers/fielding/catch_selection.h"
#include "cricketers/fielding/fielding_actions.h"
#include "cricketers/fielding/fielding_controller.h"
#include "cricketers/fielding/fielding_events.h"
#include "cricketers/match_actors.h"
#include "cricketers/running/fielder_choice.h"
#include "cricketers/running/fielder_choice_controller.h"
#include "data/records/player_data.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/bus/event_manager.h"
#include "foundation/content/bundle_files_test_support.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/states/state_events.h"

namespace {

using engine::Vector3;
using GameConsts::BallState;
using GameConsts::CricketerType;
using Point = CricketBall::PredictionPoint;

float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A path at the fixed step from `from` with velocity `v` under gravity, bouncing without losing
// pace on the along-ground parts (good enough for a chase), until `seconds`.
std::vector<Point> Flight(const Vector3& from, const Vector3& v, float seconds, float dt = 0.02f) {
    std::vector<Point> path;
    Vector3 p = from;
    Vector3 u = v;
    for (float t = 0; t <= seconds; t += dt) {
        const bool flight = p.y > 0.03f || u.y > 0;
        path.push_back({p, t, flight, false});
        u.y -= 9.81f / 3.42f * dt;
        p = p + u * dt;
        if (p.y < 0.02f) {
            p.y = 0.02f;
            u.y = 0;
        }
    }
    return path;
}

// The velocity that takes a ball from `from` to `to` in `seconds` of flight.
Vector3 Lob(const Vector3& from, const Vector3& to, float seconds) {
    const float g = 9.81f / 3.42f;
    return {(to.x - from.x) / seconds, (to.y - from.y + 0.5f * g * seconds * seconds) / seconds,
            (to.z - from.z) / seconds};
}

class ChoiceScene : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Application::SetContentPath("content");
        engine::Time::SetFixedDeltaTime(0.02f);
        engine::Time::SetTimeScale(1);
        MatchActors::RegisterStateBehaviours();
        Fielding::InstallFieldingActors();
        answering = EventManager::Instance().Subscribe<&BundleFiles::OnLoad>(&files);
        Globals::Reset();
        // The game's configuration, as the match has it (the request is answered on the bus).
        Globals::Instance();
        EventManager::Instance().Update();
        ASSERT_NE(Globals::Instance(), nullptr);
        // The layouts below are drawn for a fielder of this base speed (9-11 m/s at a sprint), so
        // that each case's ball is his to reach; the content's own speed is held to a real
        // sprint by the whole-game trace facts.
        Globals::Instance()->fielderRunSpeed = 2.0f;
        choice.field.innerCircle = 9.0f * 9.0f;
        choice.field.outerSquareRadius = 22.0f * 22.0f;
        ball = engine::GameObject::Create("Ball");
    }
    void TearDown() override {
        answering = {};
        Globals::Reset();
        MatchActors::SetFieldingActorMaker(nullptr);
        EventManager::Instance().Release();
    }
    // The chase chooses its clips from the game's catch grid.
    bool UseTheGamesCatchGrid() {
        std::shared_ptr<const CatchGrid> grid;
        Fielding::LoadCatchGrid(Fielding::kCatchGridPath,
                                [&grid](std::shared_ptr<const CatchGrid> g) { grid = g; });
        selection.SetGrids(grid, nullptr);
        choice.selection = &selection;
        return grid != nullptr;
    }
    // The real chase controller over `side`, the delivery bowled: the ground and the fielding side
    // are asked for on the bus and answered at its drain; `ends` counts the fielding's ends.
    EventManager::Subscriptions StartChoosing(Running::FielderChoiceController& controller,
                                              std::vector<IActor*> side, int& ends) {
        EventManager::Subscriptions answers;
        auto& bus = EventManager::Instance();
        answers += bus.Subscribe<GameEvents::InGameEvents::GetGroundDataEvent>(
            [](GameEvents::InGameEvents::GetGroundDataEvent& e) { e.callback(GroundData{}, {}); });
        answers += bus.Subscribe<GameEvents::GetAllActorsEvent>(
            [side](GameEvents::GetAllActorsEvent& e) { e.callback(side); });
        answers +=
            bus.Subscribe<GameEvents::FieldingDoneEvent>([&ends](GameEvents::FieldingDoneEvent&) { ++ends; });
        controller.Initialize();
        bus.TriggerEvent(GameEvents::MarkerPlacementEvent());
        bus.TriggerEvent(GameEvents::BallPredictionDoneEvent(BallState::Bowling, {}, {}, 0, 0));
        bus.Update();
        return answers;
    }
    // A fielder who takes the ball throws it to the keeper's stand; `throws` counts his throws.
    EventManager::Subscription ThrowInToTheKeepersStand(int& throws) {
        const Vector3 stand{0, 0, 3.2f};
        choice.runTowardsWickets = [this, stand](const Vector3&, bool) {
            fielder->fieldingAimPosition = stand;
            return stand;
        };
        return EventManager::Instance().Subscribe<GameEvents::FieldingThrowEvent>(
            [&throws](GameEvents::FieldingThrowEvent&) { ++throws; });
    }
    template <class T>
    T* Spawn(CricketerType role, const Vector3& at) {
        T* actor = dynamic_cast<T*>(MatchActors::SpawnActor(static_cast<int>(role)));
        EXPECT_NE(actor, nullptr);
        actor->transform()->SetPosition(at);
        data.ID = 40 + static_cast<int>(role);
        data.FieldingRating = 100;
        actor->ApplyProperties(&data);
        return actor;
    }
    // A fielder at `at` and the keeper behind the stumps.
    FieldingFielder* Field(const Vector3& at) {
        fielder = Spawn<FieldingFielder>(CricketerType::Fielder3, at);
        keeper = Spawn<FieldingKeeper>(CricketerType::Keeper, {0, 0, 3.6f});
        choice.players = {{fielder, nullptr}, {nullptr, keeper}};
        return fielder;
    }
    // An edge off the bat through `flown` after `seconds`, with a fielder at `at` and the keeper
    // crouched where he stands for a pace bowler: whom the choice sends, and whether he is sent
    // for a catch he holds (to a point of the ball's flight, with a catching clip).
    struct EdgeChoice {
        std::vector<Point> path;
        std::optional<Running::ChoiceActor> chosen;
        bool sentForCatch = false;
    };
    EdgeChoice ChooseForEdge(const Vector3& at, const Vector3& flown, float seconds) {
        choice.edgeType = GameConsts::EdgeType::FirstSlipFielder;
        fielder = Spawn<FieldingFielder>(CricketerType::Fielder3, at);
        keeper = Spawn<FieldingKeeper>(CricketerType::Keeper, kPaceStance);
        choice.players = {{fielder, nullptr}, {nullptr, keeper}};
        const Vector3 from{-0.1f, 0.15f, 2.3f};
        EdgeChoice e;
        e.path = Flight(from, Lob(from, flown, seconds), 3.0f);
        e.chosen = choice.ChooseActivePlayers(BallState::BatHit, e.path, static_cast<int>(e.path.size()), 0);
        e.sentForCatch = e.chosen && e.chosen->With([](auto& f) {
            return f.CanFieldInTime && f.predictedPoint && f.predictedPoint->isFlight && f.catchInfo &&
                   f.catchInfo->CatchType == CatchGrid::CatchType::Catch && f.catchInfo->willCatch;
        });
        return e;
    }
    static constexpr Vector3 kPaceStance{-0.11f, 0, 5.0f};
    static constexpr Vector3 kSlip{-1.64f, 0, 6.05f};
    static constexpr Vector3 kThirdMan{-7.9f, 0, 16.7f};

    // Flies the ball along the path frame by frame (as the ball does) and steps the scene,
    // noting the fielder's longest step and where the ball was when he took it.
    void Play(const std::vector<Point>& path, float extra = 1.0f) {
        heard = EventManager::Instance().Subscribe<GameEvents::PlayerGrabBallEvent>(
            [this](GameEvents::PlayerGrabBallEvent& e) {
                if (e.playerType == CricketerType::Fielder3 && !grab) {
                    grab = ball->transform()->position();
                    grabbedFrom = fielder->transform()->position();
                    caught = e.isCaughtInFlight && e.allowCatch;
                }
            });
        // One fixed step a frame: his step is the fixed step's.
        const float frame = engine::Time::fixedDeltaTime();
        const float end = path.back().time + extra;
        Vector3 last = fielder->transform()->position();
        for (float t = 0; t < end; t += frame) {
            if (!grab) {
                std::size_t i = 0;
                while (i + 1 < path.size() && path[i + 1].time <= t) {
                    ++i;
                }
                ball->transform()->SetPosition(path[i].position);
            }
            app.RunFrames(1, frame);
            EventManager::Instance().Update();
            const Vector3 now = fielder->transform()->position();
            longestStep = std::max(longestStep, Flat(now, last));
            last = now;
        }
    }

    void Clear() {
        engine::Object::Destroy(fielder->gameObject());
        engine::Object::Destroy(keeper->gameObject());
        app.RunFrames(1, 1.0f / 60.0f);
        grab.reset();
        grabbedFrom.reset();
        caught = false;
        longestStep = 0;
    }

    engine::Application app;
    BundleFiles files;
    EventManager::Subscription answering;
    Cricket::DataLayer::PlayerData data;
    Running::FielderChoice choice;
    Fielding::CatchSelection selection;
    engine::GameObject* ball = nullptr;
    FieldingFielder* fielder = nullptr;
    FieldingKeeper* keeper = nullptr;
    EventManager::Subscription heard;
    std::optional<Vector3> grab;
    std::optional<Vector3> grabbedFrom;
    bool caught = false;
    float longestStep = 0;
};

// A ground ball passing a fielder: he is sent, runs from where he stands to the ball's line no
// faster than his own speed, and takes it when it reaches him, within arm's length of where he
// stands (never drawn into his hand from afar).
TEST_F(ChoiceScene, TheChosenFielderRunsToTheBallAtHisSpeedAndTakesItWithinReach) {
    struct Case {
        Vector3 fielder;
        Vector3 velocity;
    };
    // The ball rolls out along +z at 6 units/s (20 m/s); fielders square of its line.
    for (const Case& c :
         {Case{{4, 0, 14}, {0, 0, 6}}, Case{{-3.5f, 0, 10}, {0, 0, 6}}, Case{{5, 0, 9}, {1.2f, 0, 5.8f}}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.fielder.x, c.fielder.z}));
        FieldingFielder* f = Field(c.fielder);
        const std::vector<Point> path = Flight({0, 0.02f, 1.5f}, c.velocity, 4.0f);
        const auto chosen =
            choice.ChooseActivePlayers(BallState::BatHit, path, static_cast<int>(path.size()), 0);
        ASSERT_TRUE(chosen.has_value());
        ASSERT_EQ(chosen->fielder, f);
        ASSERT_TRUE(f->CanFieldInTime);
        ASSERT_TRUE(f->predictedPoint.has_value());
        const Point p = *f->predictedPoint;
        const float speed = f->GetRunningSpeed();
        // He can be there by the time the ball is.
        EXPECT_LE(Flat(c.fielder, p.position) / speed, p.time + 0.05f);
        Play(path);
        EXPECT_LE(longestStep, speed * engine::Time::fixedDeltaTime() * 1.02f) << "never faster than he runs";
        ASSERT_TRUE(grab.has_value()) << "he takes the ball";
        EXPECT_GT(Flat(c.fielder, *grabbedFrom), 2.0f) << "he ran to it";
        EXPECT_LT(Flat(*grab, *grabbedFrom), 0.35f) << "the ball is at his hands when he takes it";
        Clear();
    }
}

// A lofted stroke to a fielder in the circle or in the deep, who stands under its way short of
// where it comes down: it passes over his head, and he takes it where it comes down to his hands,
// a catch held as the grid's clip for that height says (the computer bats: no chance of a drop
// beyond the configured gap).
TEST_F(ChoiceScene, ALoftedBallIsCaughtWhereItComesDownToTheFielder) {
    ASSERT_TRUE(UseTheGamesCatchGrid());
    struct Case {
        Vector3 lands;  // where the ball would come down at his waist
        float seconds;
        Vector3 fielder;
    };
    for (const Case& c :
         {Case{{3, 0.28f, 7}, 2.2f, {2.2f, 0, 5.6f}}, Case{{-6, 0.28f, 15}, 3.2f, {-5.2f, 0, 13}},
          Case{{8, 0.28f, 13}, 3.4f, {7.2f, 0, 11.8f}}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.lands.x, c.lands.z}));
        FieldingFielder* f = Field(c.fielder);
        const Vector3 from{0, 0.3f, 1.5f};
        const std::vector<Point> path = Flight(from, Lob(from, c.lands, c.seconds), c.seconds + 1.0f);
        const auto chosen =
            choice.ChooseActivePlayers(BallState::BatHit, path, static_cast<int>(path.size()), 0);
        ASSERT_TRUE(chosen.has_value());
        ASSERT_EQ(chosen->fielder, f);
        ASSERT_TRUE(f->catchInfo.has_value());
        EXPECT_EQ(f->catchInfo->CatchType, CatchGrid::CatchType::Catch);
        EXPECT_TRUE(f->catchInfo->willCatch) << f->catchInfo->clipName;
        Play(path);
        ASSERT_TRUE(grab.has_value()) << "he takes the ball";
        EXPECT_TRUE(caught) << "a catch in flight";
        // At a catching height (no higher than a leaping fielder's hands, 2.6 m), at his hands.
        EXPECT_LT(grab->y, 2.6f / 3.42f);
        EXPECT_LT(Flat(*grab, *grabbedFrom), 0.35f);
        EXPECT_LT(Flat(*grab, c.lands), 1.0f) << "where it comes down, not where it passed over him";
        Clear();
    }
}

// A ball coming down to a fielder is caught as surely near the rope as in the ring. At the rope,
// where the clip's stand would put his feet over it, he stands inside it and reaches: grounded
// beyond the boundary he could not take it. A catch he does not hold (here every one: no gap is
// within the catch's reach) is still gone for, and the ball that meets his hands comes off them,
// slowed and turned, instead of flying on through them at its pace.
TEST_F(ChoiceScene, ACatchIsTakenNearTheRopeWithHisFeetInsideItAndOnePutDownComesOffHisHands) {
    ASSERT_TRUE(UseTheGamesCatchGrid());
    auto* stub = ball->AddComponent<CricketBallStub>();
    stub->state = BallState::BatHit;
    std::optional<std::optional<Vector3>> missed;
    const auto hearing =
        EventManager::Instance().Subscribe<GameEvents::InGameEvents::FielderMissedCatchEvent>(
            [&missed](GameEvents::InGameEvents::FielderMissedCatchEvent& e) {
                if (!missed) {
                    missed = e.offTheHands;
                }
            });
    const float reach = Globals::Instance()->maxOffsetToCatch;
    const float rope = std::sqrt(choice.field.outerSquareRadius);
    struct Case {
        const char* name;
        Vector3 lands;  // where the ball comes down to, at his waist or chest
        float seconds;
        Vector3 fielder;
        bool putDown;
    };
    for (const Case& c : {
             Case{"in the ring", {3, 0.28f, 7}, 2.2f, {2.2f, 0, 5.6f}, false},
             Case{"near the rope", {1, 0.28f, 20.9f}, 3.4f, {1.6f, 0, 19.7f}, false},
             Case{"at the rope, the clip's stand beyond it",
                  {0.4f, 0.28f, 22.33f},
                  3.6f,
                  {0.4f, 0, 20.5f},
                  false},
             Case{"put down in the ring", {3, 0.28f, 7}, 2.2f, {2.2f, 0, 5.6f}, true},
             Case{"put down near the rope", {1, 0.28f, 20.9f}, 3.4f, {1.6f, 0, 19.7f}, true},
         }) {
        SCOPED_TRACE(c.name);
        Globals::Instance()->maxOffsetToCatch = c.putDown ? 0.0f : reach;
        missed.reset();
        FieldingFielder* f = Field(c.fielder);
        const Vector3 from{0, 0.3f, 1.5f};
        const Vector3 v = Lob(from, c.lands, c.seconds);
        // The ball as it comes to him: falling, at its pace along the ground.
        stub->velocity = {v.x, v.y - 9.81f / 3.42f * c.seconds, v.z};
        const std::vector<Point> path = Flight(from, v, c.seconds + 1.0f);
        const auto chosen =
            choice.ChooseActivePlayers(BallState::BatHit, path, static_cast<int>(path.size()), 0);
        ASSERT_TRUE(chosen.has_value());
        ASSERT_EQ(chosen->fielder, f);
        ASSERT_TRUE(f->catchInfo.has_value());
        EXPECT_EQ(f->catchInfo->CatchType, CatchGrid::CatchType::Catch);
        EXPECT_EQ(f->catchInfo->willCatch, !c.putDown) << f->catchInfo->clipName;
        Play(path);
        if (!c.putDown) {
            ASSERT_TRUE(grab.has_value()) << "he takes the ball";
            EXPECT_TRUE(caught) << "a catch in flight";
            EXPECT_FALSE(missed.has_value());
            EXPECT_LT(Flat(*grab, *grabbedFrom), 0.35f) << "at his hands";
            EXPECT_LT(Flat(*grabbedFrom, Vector3::zero), rope) << "his feet inside the rope";
        } else {
            EXPECT_FALSE(caught);
            ASSERT_TRUE(missed.has_value()) << "a miss is told";
            ASSERT_TRUE(missed->has_value()) << "it met his hands and comes off them";
            const Vector3 off = **missed;
            const float in = std::hypot(stub->velocity.x, stub->velocity.z);
            EXPECT_LE(std::hypot(off.x, off.z), 0.31f * in) << "checked by his hands";
            EXPECT_GT(off.y, stub->velocity.y) << "no longer falling at its pace";
        }
        Clear();
    }
}

// A ground ball fielded while the batsmen run is thrown in to the stumps, whichever clip the
// grid gives him for taking it: a collect-and-throw clip among them (the catch states' clips
// carry no throw of their own).
TEST_F(ChoiceScene, AGroundBallFieldedWhileTheBatsmenRunIsThrownIn) {
    ASSERT_TRUE(UseTheGamesCatchGrid());
    int throws = 0;
    const EventManager::Subscription counting = ThrowInToTheKeepersStand(throws);
    bool collectAndThrow = false;
    struct Case {
        Vector3 fielder;
        Vector3 velocity;
    };
    for (const Case& c : {Case{{4, 0, 14}, {0, 0, 6}}, Case{{-4, 0, 14}, {0, 0, 6}},
                          Case{{-3, 0, 8}, {-0.8f, 0, 5.5f}}, Case{{2, 0, 12}, {0.5f, 0, 5}}}) {
        const Vector3& at = c.fielder;
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{at.x, at.z}));
        throws = 0;
        FieldingFielder* f = Field(at);
        const std::vector<Point> path = Flight({0, 0.02f, 1.5f}, c.velocity, 4.0f);
        const auto chosen =
            choice.ChooseActivePlayers(BallState::BatHit, path, static_cast<int>(path.size()), 0);
        ASSERT_TRUE(chosen.has_value());
        ASSERT_EQ(chosen->fielder, f);
        ASSERT_TRUE(f->catchInfo.has_value());
        collectAndThrow = collectAndThrow || f->catchInfo->isThrow;
        f->IsBatsmanRunning(true);
        Play(path, 3.0f);
        ASSERT_TRUE(grab.has_value()) << "he takes the ball";
        EXPECT_EQ(throws, 1) << "thrown in after taking it with " << f->catchInfo->clipName;
        Clear();
    }
    EXPECT_TRUE(collectAndThrow) << "one of them takes it with a collect-and-throw clip";
}

// A delivery that beats the keeper runs on to the rope behind him unless somebody fetches it: the
// man behind the wicket on its side (fine leg, third man) comes round to it, takes it and throws
// it in while the batsmen run their byes; the keeper, whose back it is at, is not sent after it.
TEST_F(ChoiceScene, ABallThatBeatsTheKeeperIsFetchedFromBehindHimAndThrownIn) {
    ASSERT_TRUE(UseTheGamesCatchGrid());
    int throws = 0;
    const EventManager::Subscription counting = ThrowInToTheKeepersStand(throws);
    struct Case {
        const char* name;
        Vector3 fielder;
        Vector3 velocity;  // as it leaves the keeper behind (it passed him at 4.5 units a second)
    };
    for (const Case& c : {Case{"down the leg side to fine leg", {5.5f, 0, 15}, {1.4f, 0, 4.3f}},
                          Case{"wide of off to third man", {-7.9f, 0, 16.7f}, {-2.0f, 0, 4.0f}}}) {
        SCOPED_TRACE(c.name);
        throws = 0;
        FieldingFielder* f = Field(c.fielder);
        const std::vector<Point> path = Flight({c.velocity.x * 0.1f, 0.05f, 3.8f}, c.velocity, 5.0f);
        const auto chosen =
            choice.ChooseActivePlayers(BallState::KeeperMiss, path, static_cast<int>(path.size()), 0);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->fielder, f) << "the keeper was sent after a ball gone past him";
        EXPECT_TRUE(f->CanFieldInTime) << "he reaches it before the rope";
        f->IsBatsmanRunning(true);
        Play(path, 3.0f);
        ASSERT_TRUE(grab.has_value()) << "he takes the ball";
        EXPECT_GT(Flat(c.fielder, *grabbedFrom), 2.0f) << "he came round to it";
        EXPECT_EQ(throws, 1) << "he throws it in";
        Clear();
    }
}

// The special-catch slow motion is the person's: with the computer batting a clip marked special
// is played without it.
TEST_F(ChoiceScene, NoSpecialCatchSlowMotionWhileTheComputerBats) {
    auto grid = std::make_shared<CatchGrid>();
    grid->catchesInfo.resize(43);
    for (auto& e : grid->catchesInfo) {
        e.clipName = "far";
        e.CatchType = CatchGrid::CatchType::Stumper;
    }
    CatchGrid::CatchInfo& jump = grid->catchesInfo[30];
    jump.clipName = "Catch_Jump";
    jump.CatchType = CatchGrid::CatchType::Catch;
    jump.offset = {0, 2.5f, 0.15f};
    jump.duration = 0.6f;
    jump.SpecialCatch = true;
    selection.SetGrids(grid, nullptr);
    choice.selection = &selection;
    choice.field.isUserBatting = false;
    int specials = 0;
    EventManager::Subscription counting = EventManager::Instance().Subscribe<GameEvents::SpecialCatchEvent>(
        [&specials](GameEvents::SpecialCatchEvent&) { ++specials; });
    FieldingFielder* f = Field({3, 0, 9});
    const Vector3 from{0, 0.3f, 1.5f};
    const std::vector<Point> path = Flight(from, Lob(from, {3.2f, 0.7f, 9.5f}, 2.4f), 3.4f);
    ASSERT_TRUE(choice.ChooseActivePlayers(BallState::BatHit, path, static_cast<int>(path.size()), 0));
    ASSERT_TRUE(f->catchInfo.has_value());
    EXPECT_EQ(f->catchInfo->clipName, "Catch_Jump");
    Play(path);
    EXPECT_EQ(specials, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Clear();
}

// The chase belongs to its ball: one recorded before its fielders are done (over the rope, or
// with a fielder still running after it) raises no end of fielding afterwards, which would end
// the next ball; a chase left to itself ends once.
TEST_F(ChoiceScene, TheChaseEndsOnceAndNotAfterItsBallIsRecorded) {
    for (const bool recordedEarly : {true, false}) {
        SCOPED_TRACE(recordedEarly ? "recorded early" : "left to itself");
        Field({4, 0, 14});
        auto& bus = EventManager::Instance();
        int ends = 0;
        Running::FielderChoiceController controller;
        EventManager::Subscriptions answers = StartChoosing(controller, {fielder, keeper}, ends);
        // Driven hard past him towards the rope.
        std::vector<Point> path = Flight({0, 0.02f, 1.5f}, {0.6f, 0, 9}, 2.6f);
        bus.TriggerEvent(GameEvents::BallPredictionDoneEvent(BallState::BatHit, {}, path,
                                                             static_cast<int>(path.size()), 0));
        const float frame = engine::Time::fixedDeltaTime();
        ASSERT_FALSE(fielder->IsFieldingDone()) << "he is sent after it";
        for (float t = 0; t < 14; t += frame) {
            if (recordedEarly && std::fabs(t - 0.5f) < frame / 2) {
                bus.TriggerEvent(GameEvents::Ball::BallCompleted(BallData()));
            }
            app.RunFrames(1, frame);
            bus.Update();
            controller.Update();
        }
        EXPECT_EQ(ends, recordedEarly ? 0 : 1);
        controller.Release();
        answers = {};
        Clear();
    }
}

// A ball that drops at the striker's feet off his body is fetched, and its fielding ends once; the
// same ball before the next delivery is bowled (the last one dead, the keeper carrying it back)
// is chased by nobody.
TEST_F(ChoiceScene, ABallAtTheStrikersFeetIsFetchedOnceOnlyWhenItIsInPlay) {
    for (const bool bowled : {true, false}) {
        SCOPED_TRACE(bowled ? "bowled" : "before the delivery");
        Field({1.5f, 0, 1.2f});
        auto& bus = EventManager::Instance();
        int ends = 0;
        Running::FielderChoiceController controller;
        EventManager::Subscriptions answers = StartChoosing(controller, {fielder, keeper}, ends);
        // The last ball is over; the next one's marker is placed.
        bus.TriggerEvent(GameEvents::Ball::BallCompleted(BallData()));
        bus.TriggerEvent(GameEvents::MarkerPlacementEvent());
        if (bowled) {
            bus.TriggerEvent(GameEvents::BallPredictionDoneEvent(BallState::Bowling, {}, {}, 0, 0));
        }
        bus.Update();
        // Off the striker's body at walking pace, dropping at his feet.
        std::vector<Point> path = Flight({0.1f, 0.3f, 2.6f}, {0.05f, 0, -0.3f}, 1.5f);
        bus.TriggerEvent(GameEvents::BallPredictionDoneEvent(BallState::PlayerCollision, {}, path,
                                                             static_cast<int>(path.size()), 1.0f));
        const bool sent = !fielder->IsFieldingDone() || !keeper->IsFieldingDone();
        EXPECT_EQ(sent, bowled);
        // Past the chase's watchdog: an end it gives is no end of the fielding. The ball rolls its
        // path until it is taken.
        bool taken = false;
        const EventManager::Subscription grabs = bus.Subscribe<GameEvents::PlayerGrabBallEvent>(
            [&taken](GameEvents::PlayerGrabBallEvent&) { taken = true; });
        const float frame = engine::Time::fixedDeltaTime();
        float endedAt = -1;
        for (float t = 0; t < 14; t += frame) {
            if (!taken) {
                std::size_t i = 0;
                while (i + 1 < path.size() && path[i + 1].time <= t) {
                    ++i;
                }
                ball->transform()->SetPosition(path[i].position);
            }
            app.RunFrames(1, frame);
            bus.Update();
            controller.Update();
            if (ends > 0 && endedAt < 0) {
                endedAt = t;
            }
        }
        EXPECT_EQ(ends, bowled ? 1 : 0);
        if (bowled) {
            EXPECT_LT(endedAt, 6.0f) << "he fetches it in seconds; the watchdog ends a chase at twelve";
        }
        controller.Release();
        answers = {};
        Clear();
    }
}

// A throw that beats the stumps runs on loose: the fielding is not over while it rolls (though the
// man who threw it is done), the loose ball is sent somebody else to fetch it, and the chase ends
// once he is done with it.
TEST_F(ChoiceScene, AnOverthrowIsFetchedAndTheChaseIsNotOverWhileItRunsLoose) {
    Field({4, 0, 14});
    // Long on, towards whom the throw runs on.
    FieldingFielder* longOn = Spawn<FieldingFielder>(CricketerType::Fielder4, {2, 0, -15});
    auto* thrown = ball->AddComponent<CricketBallStub>();
    auto& bus = EventManager::Instance();
    int ends = 0;
    Running::FielderChoiceController controller;
    EventManager::Subscriptions answers = StartChoosing(controller, {fielder, keeper, longOn}, ends);
    thrown->state = BallState::BatHit;
    const std::vector<Point> struck = Flight({0, 0.02f, 1.5f}, {0.6f, 0, 9}, 2.6f);
    bus.TriggerEvent(GameEvents::BallPredictionDoneEvent(BallState::BatHit, {}, struck,
                                                         static_cast<int>(struck.size()), 0));
    ASSERT_FALSE(fielder->IsFieldingDone()) << "he is sent after it";
    const float frame = engine::Time::fixedDeltaTime();
    const auto play = [&](float seconds) {
        for (float t = 0; t < seconds; t += frame) {
            app.RunFrames(1, frame);
            bus.Update();
            controller.Update();
        }
    };
    // His throw has gone past the stumps and runs on towards the far rope; he is done.
    fielder->StopFieldingAction();
    thrown->state = BallState::FielderMiss;
    thrown->velocity = {0.2f, 0, -6};
    play(1.0f);
    EXPECT_EQ(ends, 0) << "the fielding ended under a loose ball";
    const std::vector<Point> loose = Flight({0, 0.02f, -3}, thrown->velocity, 3.0f);
    bus.TriggerEvent(GameEvents::BallPredictionDoneEvent(BallState::FielderMiss, {}, loose,
                                                         static_cast<int>(loose.size()), 0));
    const auto& sent = controller.Choice().selectedPlayer;
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->fielder, longOn) << "the man it runs on to fetches it";
    EXPECT_FALSE(sent->base()->IsFieldingDone()) << "somebody fetches it";
    // Fetched: the ball is at rest in his hand's keeping and he is done.
    thrown->state = BallState::Stopped;
    thrown->velocity = {};
    sent->With([](auto& f) { f.StopFieldingAction(); });
    play(1.0f);
    EXPECT_EQ(ends, 1);
    controller.Release();
    answers = {};
    engine::Object::Destroy(longOn->gameObject());
    Clear();
}

// An edge comes off the bat at the ball's pace to behind the wicket: the keeper, crouched where he
// stands for a pace bowler, goes for it only where it comes to him or within his dive; one flown
// to where a slip stands is the slip's catch, and with no slip there it is nobody's catch (the
// keeper is not sent across to where a slip would stand to take it there).
TEST_F(ChoiceScene, AnEdgeIsCaughtByTheCatcherItFliesToAndTheKeeperDoesNotRunToTheSlips) {
    ASSERT_TRUE(UseTheGamesCatchGrid());
    enum class Takes { Keeper, Slip, Nobody };
    struct Case {
        const char* name;
        Vector3 fielder;
        Vector3 flown;  // where the edge passes at about a catcher's chest
        Takes takes;
    };
    for (const Case& c :
         {Case{"to the slip", kSlip, {-1.62f, 0.65f, 6.0f}, Takes::Slip},
          Case{"to the slip's place, no slip", kThirdMan, {-1.62f, 0.65f, 6.0f}, Takes::Nobody},
          Case{"a thin edge to the keeper", kThirdMan, {-0.3f, 0.4f, 5.0f}, Takes::Keeper}}) {
        SCOPED_TRACE(c.name);
        const EdgeChoice e = ChooseForEdge(c.fielder, c.flown, 1.6f);
        ASSERT_TRUE(e.chosen.has_value());
        switch (c.takes) {
            case Takes::Slip:
                EXPECT_EQ(e.chosen->fielder, fielder);
                EXPECT_TRUE(e.sentForCatch);
                break;
            case Takes::Keeper:
                EXPECT_EQ(e.chosen->keeper, keeper);
                EXPECT_TRUE(e.sentForCatch);
                break;
            case Takes::Nobody:
                EXPECT_FALSE(e.sentForCatch) << (e.chosen->keeper != nullptr ? "the keeper" : "third man");
                break;
        }
        Clear();
    }
}

// An edge reaches the slip at its own pace, 0.7 s off the bat: he takes it on reflex, within the
// catch's reaction, and neither he nor the keeper can while the chase's reaction (1.3 s) holds
// for a ball in the air too.
TEST_F(ChoiceScene, AnEdgeAtItsOwnPaceIsTakenOnReflex) {
    ASSERT_TRUE(UseTheGamesCatchGrid());
    struct Case {
        const char* name;
        Vector3 fielder;
        Vector3 flown;
        float reaction;
        bool keeperTakes;
        bool caught;
    };
    for (const Case& c :
         {Case{"to the slip, on reflex", kSlip, {-1.62f, 0.65f, 6.0f}, 0.6f, false, true},
          Case{"to the slip, after the chase's reaction", kSlip, {-1.62f, 0.65f, 6.0f}, 1.3f, false, false},
          Case{"a thin edge to the keeper, on reflex", kThirdMan, {-0.3f, 0.4f, 5.0f}, 0.6f, true, true},
          Case{"a thin edge to the keeper, after the chase's reaction",
               kThirdMan,
               {-0.3f, 0.4f, 5.0f},
               1.3f,
               true,
               false}}) {
        SCOPED_TRACE(c.name);
        choice.catchReaction = c.reaction;
        choice.keeperCatchReaction = c.reaction;
        const EdgeChoice e = ChooseForEdge(c.fielder, c.flown, 0.7f);
        ASSERT_TRUE(e.chosen.has_value());
        EXPECT_EQ(e.sentForCatch, c.caught);
        if (c.caught) {
            EXPECT_EQ(e.chosen->keeper != nullptr, c.keeperTakes);
        }
        if (c.caught && !c.keeperTakes) {
            Play(e.path);
            ASSERT_TRUE(grab.has_value()) << "he takes the ball";
            EXPECT_TRUE(caught) << "a catch in flight";
            EXPECT_LT(Flat(*grab, *grabbedFrom), 0.5f) << "at his hands, where he stands";
        }
        Clear();
    }
    choice.catchReaction = Running::FielderChoice{}.catchReaction;
    choice.keeperCatchReaction = Running::FielderChoice{}.keeperCatchReaction;
}

}  // namespace
