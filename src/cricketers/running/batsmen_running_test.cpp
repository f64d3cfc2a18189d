// The batsmen between the wickets on the authored graphs, with the whole roster the match spawns:
// the computer's runs from the ball's time to the fielder, a single and a two, a run-out question
// at either end for the batsman running to it, none once both are home, and the stumping question
// when the keeper breaks the wicket after a miss. The rules' answers are the umpiring's tests.
#include "cricketers/running/batsmen_running.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ground_data.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/player_action_events.h"
#include "cricketers/bowler.h"
#include "cricketers/cricketer.h"
#include "cricketers/fielding/fielding_actions.h"
#include "cricketers/fielding/fielding_controller.h"
#include "cricketers/match_actors.h"
#include "cricketers/player_manager.h"
#include "cricketers/runner.h"
#include "cricketers/running/input_controller.h"
#include "data/records/player_data.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/json/json.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "match/core/command_creator.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"
#include "play/ball/ball_controller.h"
#include "play/ball/ball_loader.h"
#include "play/ball/flying_ball.h"
#include "play/ball/stumps.h"

namespace {

using GameConsts::CricketerType;
using GameConsts::WicketSide;
using Running::BatsmenRunning;
namespace IGE = GameEvents::InGameEvents;

class BatsmenRunningTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Application::SetContentPath("content");
        engine::Time::SetFixedDeltaTime(0.02f);
        engine::Time::SetTimeScale(1);
        MatchActors::RegisterStateBehaviours();
        Fielding::InstallFieldingActors();
        std::ifstream in("content/bundles/CommonResources/CommandCreator.json");
        std::stringstream text;
        text << in.rdbuf();
        auto table = std::make_shared<CommandCreator>();
        std::string error;
        ASSERT_TRUE(table->ReadAsset(engine::json::Parse(text.str()), error)) << error;
        table->Initialize();
        utils = table;
        auto& bus = EventManager::Instance();
        heard += bus.Subscribe<IGE::GetPlayerUtils>(
            [this](IGE::GetPlayerUtils& e) { e.Answer(const_cast<CommandCreator*>(utils.get())); });
        heard += bus.Subscribe<IGE::BatsmanRunCompleteEvent>(
            [this](IGE::BatsmanRunCompleteEvent& e) { completed += e.isRunCompleted ? 1 : 0; });
        heard += bus.Subscribe<IGE::CheckForRunOutEvent>(
            [this](IGE::CheckForRunOutEvent& e) { runOuts.push_back(e); });
        heard += bus.Subscribe<IGE::CheckForStumpingEvent>(
            [this](IGE::CheckForStumpingEvent& e) { stumpings.push_back(e); });
        manager = std::make_unique<PlayerManager>();
        spawned = MatchActors::SpawnMatchActors();
        manager->SetActors(spawned.players);
        manager->SetPlayerUtils(utils);
        for (CricketerType role : {CricketerType::Batsman, CricketerType::Runner}) {
            Cricket::DataLayer::PlayerData data;
            data.ID = role == CricketerType::Batsman ? 7 : 8;
            data.PlayerName = "Batter " + std::to_string(data.ID);
            dynamic_cast<Cricketer*>(manager->GetActor(role))->ApplyProperties(&data);
        }
        manager->ResetPlayers();
        input.Initialize();
        running.Subscribe();
        // As the fielder choice's controller steps it.
        step = engine::Application::AddFrameCallback(
            engine::FramePhase::FixedStep, [this] { running.Step(engine::Time::fixedDeltaTime()); });
        IGE::OnTeamSessionStartedEvent session;
        session.isUserTeamBatting = false;
        bus.TriggerEvent(session);
        Run(0.5f);
    }
    void TearDown() override {
        engine::Application::RemoveFrameCallback(step);
        running.Unsubscribe();
        input.Release();
        manager->Release();
        heard.Reset();
        MatchActors::SetFieldingActorMaker(nullptr);
        EventManager::Instance().Release();
    }
    void Run(float seconds, float frame = 1.0f / 60.0f) {
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            app.RunFrames(1, frame);
            EventManager::Instance().Update();
        }
    }
    static float OneRun() {
        const Globals* g = Globals::Instance();
        return g != nullptr && g->timeTakenForOneRun > 0 ? g->timeTakenForOneRun : 1.5f;
    }
    // A new ball in play whose chase takes the fielder `runTimes` runs' time to reach.
    void ChaseTaking(float runTimes) {
        EventManager::Instance().TriggerEvent(GameEvents::MarkerPlacementEvent());
        running.ResetBall();
        EventManager::Instance().TriggerEvent(GameEvents::InGameStateEvent(
            GameConsts::InGameStateType::GamePlay, nullptr, GameConsts::StateOperation::Enter));
        GameEvents::FieldingStartedEvent chase;
        chase.predictedShotType = GameConsts::ShotPredictionType::LongShot;
        chase.predictedPoint.time = runTimes * OneRun();
        EventManager::Instance().TriggerEvent(chase);
    }
    Runner* Striker() const { return dynamic_cast<Runner*>(manager->GetActor(CricketerType::Batsman)); }
    Runner* NonStriker() const { return dynamic_cast<Runner*>(manager->GetActor(CricketerType::Runner)); }
    // Mid-run, the one running towards `end` is the one who set off from the other end.
    Runner* RunningTo(WicketSide end) const {
        Runner* from = Striker()->standingSide != end ? Striker() : NonStriker();
        return from->runState != GameConsts::RunState::None ? from : nullptr;
    }

    engine::Application app;
    std::shared_ptr<const CommandCreator> utils;
    std::unique_ptr<PlayerManager> manager;
    MatchActors::Spawned spawned;
    Running::InputController input;
    BatsmenRunning running;
    EventManager::Subscriptions heard;
    int completed = 0;
    int step = 0;
    std::vector<IGE::CheckForRunOutEvent> runOuts;
    std::vector<IGE::CheckForStumpingEvent> stumpings;
};

TEST_F(BatsmenRunningTest, TheComputerRunsASingleAndATwoFromTheBallsTimeToTheFielder) {
    struct Case {
        float runTimes;
        int runs;
    };
    for (const Case c : {Case{0.9f, 0}, Case{1.2f, 1}, Case{2.9f, 2}}) {
        SCOPED_TRACE(c.runTimes);
        const WicketSide strikerEnd = Striker()->standingSide;
        const WicketSide runnerEnd = NonStriker()->standingSide;
        ASSERT_NE(strikerEnd, runnerEnd);
        completed = 0;
        ChaseTaking(c.runTimes);
        Run(10.0f * static_cast<float>(c.runs) + 2.0f);
        EXPECT_EQ(completed, c.runs);
        EXPECT_TRUE(running.BatsmenStopped());
        EXPECT_FALSE(input.RunPending());
        // An odd number of runs changes ends; an even one brings both back.
        EXPECT_EQ(Striker()->standingSide == strikerEnd, c.runs % 2 == 0);
        EXPECT_EQ(NonStriker()->standingSide == runnerEnd, c.runs % 2 == 0);
        EXPECT_TRUE(runOuts.empty());
    }
}

// Caught while they ran the second of two: the ball is dead, so the run they finish after is
// no run (the striker's place goes to the next batter as they finish it).
TEST_F(BatsmenRunningTest, ARunFinishedAfterTheBallIsDeadIsNoRun) {
    completed = 0;
    ChaseTaking(2.9f);
    for (int frame = 0; frame < 600 && completed == 0; ++frame) {
        Run(1.0f / 60.0f);
    }
    ASSERT_EQ(completed, 1) << "the first run was not completed";
    for (int frame = 0; frame < 600 && running.BatsmenStopped(); ++frame) {
        Run(1.0f / 60.0f);
    }
    ASSERT_FALSE(running.BatsmenStopped()) << "they did not set off for the second";
    Run(0.3f);
    EventManager::Instance().TriggerEvent(GameEvents::Ball::BallCompleted(BallData()));
    Run(10.0f);
    EXPECT_TRUE(running.BatsmenStopped());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(input.RunPending());
}

// The question names the fielder who last had the ball in hand, for the card's "run out (Name)";
// none when no fielder has held this ball (the last ball's holder does not carry over).
TEST_F(BatsmenRunningTest, TheWicketBrokenAtEitherEndQuestionsTheBatsmanWhoRanToIt) {
    auto* fielder = dynamic_cast<FieldingFielder*>(manager->GetActor(CricketerType::Fielder1));
    ASSERT_NE(fielder, nullptr);
    struct Case {
        WicketSide end;
        int holder;
    };
    for (const Case c : {Case{WicketSide::KeeperEnd, 31}, Case{WicketSide::BowlerEnd, -1}}) {
        const WicketSide end = c.end;
        SCOPED_TRACE(GameConsts::EnumName(end));
        runOuts.clear();
        ChaseTaking(1.2f);
        Run(1.5f);
        Runner* atRisk = RunningTo(end);
        ASSERT_NE(atRisk, nullptr);
        if (c.holder != -1) {
            GameEvents::PlayerGrabBallEvent grab(fielder->GetWrist(false), fielder->playerType());
            grab.playerId = c.holder;
            grab.playerTransform = fielder->transform();
            grab.allowCatch = true;
            EventManager::Instance().TriggerEvent(grab);
        }
        running.CheckForRunout(end);
        ASSERT_EQ(runOuts.size(), 1u);
        EXPECT_EQ(runOuts[0].fielderId, c.holder);
        EXPECT_EQ(runOuts[0].batsmanId, atRisk->PlayerID());
        EXPECT_EQ(runOuts[0].stumpingSide, end);
        // Mid-pitch: short of the crease line at that end.
        EXPECT_LT(std::fabs(runOuts[0].batEdgePosition), 2.51f);
        Run(6.0f);
        // Home: still questioned, and judged in his ground (over the popping crease).
        ASSERT_TRUE(running.BatsmenStopped());
        running.CheckForRunout(end);
        ASSERT_EQ(runOuts.size(), 2u);
        EXPECT_EQ(runOuts[1].batsmanId, atRisk->PlayerID());
        EXPECT_GT(std::fabs(runOuts[1].batEdgePosition), 2.51f) << "home, yet short of his ground";
    }
}

TEST_F(BatsmenRunningTest, TheKeeperBreakingTheWicketAfterAMissAsksForAStumping) {
    auto* keeper = dynamic_cast<FieldingKeeper*>(manager->GetActor(CricketerType::Keeper));
    ASSERT_NE(keeper, nullptr);
    struct Case {
        GameConsts::BattingAnimation stroke;
        bool asked;
    };
    for (const Case c : {Case{GameConsts::BattingAnimation::BallMiss, true},
                         Case{GameConsts::BattingAnimation::Leave, false}}) {
        SCOPED_TRACE(GameConsts::EnumName(c.stroke));
        stumpings.clear();
        running.ResetBall();
        GameEvents::BatsmanActionEvent stroke;
        stroke.battingAnimation = c.stroke;
        EventManager::Instance().TriggerEvent(stroke);
        Run(0.2f);
        keeper->IsBatsmanRunning(true);
        keeper->SetFielderState(GameConsts::FielderActionType::Stumping);
        Run(0.1f);
        ASSERT_EQ(stumpings.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(stumpings[0].batsmanId, Striker()->PlayerID());
            // His feet count as well as his bat: he is in his ground if either is behind the line.
            EXPECT_EQ(stumpings[0].bodyPosition, Striker()->transform()->position());
        }
        EXPECT_TRUE(runOuts.empty()) << "nobody ran";
        keeper->StopFieldingAction();
        Run(2.0f);
    }
}

}  // namespace

namespace {

// The choice asks for this ball's stand at the stumps from the chosen fielder's position before
// it looks up his clip, and sends him to stand facing it.
TEST_F(BatsmenRunningTest, TheChoiceTakesThisBallsStandFromTheChosenFielder) {
    auto* near = dynamic_cast<FieldingFielder*>(manager->GetActor(CricketerType::Fielder1));
    auto* far = dynamic_cast<FieldingFielder*>(manager->GetActor(CricketerType::Fielder2));
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    near->transform()->SetPosition({0, 0, -12});
    far->transform()->SetPosition({15, 0, 10});
    Running::FielderChoice choice;
    choice.players = {Running::ChoiceActor{near, nullptr}, Running::ChoiceActor{far, nullptr}};
    choice.field.outerSquareRadius = 22.5f * 22.5f;
    choice.field.innerCircle = 11.0f * 11.0f;
    std::vector<engine::Vector3> asked;
    const engine::Vector3 stand(0.3f, 0, 3.2f);
    choice.runTowardsWickets = [&](const engine::Vector3& at, bool) {
        asked.push_back(at);
        return stand;
    };
    // Along the ground straight at the near fielder, slowly enough for him to reach it.
    std::vector<CricketBall::PredictionPoint> path;
    for (int i = 0; i < 60; ++i) {
        path.push_back({engine::Vector3(0, 0, -0.2f * static_cast<float>(i)), 0.1f * static_cast<float>(i),
                        false, false});
    }
    const auto chosen = choice.ChooseActivePlayers(GameConsts::BallState::BatHit, path, 60, 0);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->fielder, near);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], near->transform()->position());
    ASSERT_TRUE(near->CanFieldInTime);
    EXPECT_EQ(near->LookAtTargetPos, stand);
}

}  // namespace

namespace {

using GameConsts::BallState;
using GameConsts::FielderActionType;

// The ball as the game builds it, its controller (which turns a fielder's throw into the ball's
// flight and a grab into a ball in hand) and both sets of stumps from their template.
class ThrowTest : public BatsmenRunningTest {
protected:
    void SetUp() override {
        BatsmenRunningTest::SetUp();
        // The game's own tuning, as the bundles answer it (the throw's speed and spread).
        Globals::Reset();
        bundles = EventManager::Instance().Subscribe<GameEvents::AssetEvents::LoadScriptableObjectEvent>(
            [](GameEvents::AssetEvents::LoadScriptableObjectEvent& e) {
                const std::string name = e.assetRelativePath.substr(e.assetRelativePath.rfind('/') + 1);
                std::ifstream in("content/bundles/" + e.assetBundleKey + "/" + name + ".json");
                std::stringstream text;
                text << in.rdbuf();
                auto asset = std::make_shared<Content::ScriptableObjectAsset>();
                asset->text = text.str();
                e.callback(asset->text.empty() ? nullptr : asset);
            });
        engine::Random::InitState(7);
        controller.Initialize();
        ball = Ball::CreateBall(BallTuning{});
        ball->SetBoundaryParamaters(engine::Vector3::zero, 22.5f);
        Utils::EventAsync(GameEvents::GameBallLoaded(ball));
        Utils::EventAsync(GameEvents::GroundDataEvent(engine::Vector3::zero, GroundData{}));
        std::ifstream in("content/bundles/CommonResources/pfStumps.json");
        std::stringstream text;
        text << in.rdbuf();
        const engine::json::Value stumpsTemplate = engine::json::Parse(text.str());
        for (const WicketSide end : {WicketSide::KeeperEnd, WicketSide::BowlerEnd}) {
            Stumps* s = Ball::CreateStumps(
                stumpsTemplate, end == WicketSide::KeeperEnd ? "BattingSideStumps" : "BowlingSideStumps");
            ASSERT_NE(s, nullptr);
            s->transform()->SetPosition(utils->GetStumpsPosition(end));
            stumps[static_cast<int>(end)] = s;
        }
        heard += EventManager::Instance().Subscribe<GameEvents::FieldingThrowEvent>(
            [this](GameEvents::FieldingThrowEvent& e) { throws.push_back(e); });
        fielder = dynamic_cast<FieldingFielder*>(manager->GetActor(CricketerType::Fielder1));
        keeper = dynamic_cast<FieldingKeeper*>(manager->GetActor(CricketerType::Keeper));
        bowler = dynamic_cast<Bowler*>(manager->GetActor(CricketerType::Bowler));
        ASSERT_NE(fielder, nullptr);
        ASSERT_NE(keeper, nullptr);
        ASSERT_NE(bowler, nullptr);
    }
    void TearDown() override {
        controller.Release();
        BatsmenRunningTest::TearDown();
        bundles = {};
        Globals::Reset();
    }
    // A run under way and the fielder at `at` chosen, with the ball in his hand; the bowler
    // finishing his follow-through.
    void FielderWithTheBallAt(const engine::Vector3& at) {
        runOuts.clear();
        throws.clear();
        ChaseTaking(2.9f);
        for (Stumps* s : stumps) {
            s->ResetStumps();
        }
        bowler->transform()->SetPosition({0.3f, 0, -1.5f});
        fielder->transform()->SetPosition(at);
        fielder->willReachBall = true;
        running.selectedPlayer = Running::ChoiceActor{fielder, nullptr};
        stand = running.RunTowardsWickets(at, false);
        ball->AttachToPlayer(fielder->GetWrist(false));
        EventManager::Instance().Update();
    }
    // Runs `seconds` at the fixed step, keeping the ball's position after each step.
    std::vector<engine::Vector3> Track(float seconds) {
        std::vector<engine::Vector3> at{ball->transform()->position()};
        const int steps = static_cast<int>(seconds / engine::Time::fixedDeltaTime() + 0.5f);
        for (int i = 0; i < steps; ++i) {
            app.RunFrames(1, engine::Time::fixedDeltaTime());
            EventManager::Instance().Update();
            at.push_back(ball->transform()->position());
        }
        return at;
    }
    engine::Transform* BallHolder() const { return ball->transform()->parent(); }
    bool HeldBy(const Fielder* f) const {
        return BallHolder() == f->GetWrist(false) || BallHolder() == f->GetWrist(true);
    }

    ControlLayer::BallController controller;
    Ball::FlyingBall* ball = nullptr;
    Stumps* stumps[2] = {nullptr, nullptr};
    FieldingFielder* fielder = nullptr;
    FieldingKeeper* keeper = nullptr;
    Bowler* bowler = nullptr;
    engine::Vector3 stand;
    std::vector<GameEvents::FieldingThrowEvent> throws;
    EventManager::Subscription bundles;
};

// The bowler goes to his stand at once, the keeper to his after his delay, and both wait there
// facing the ball; the fielder is to throw to the nearer of the two.
TEST_F(ThrowTest, TheKeeperAndTheBowlerGoToTheirStumpsAndWait) {
    const engine::Vector3 at(4, 0, 9);
    FielderWithTheBallAt(at);
    const engine::Vector3 keeperFrom = keeper->transform()->position();
    const float u = Globals::Instance() != nullptr ? Globals::Instance()->stumperOffset : 0.24f;
    const engine::Vector3 K = running.GetStandingPositionNearWicket(at, WicketSide::KeeperEnd, u);
    const engine::Vector3 P = running.GetStandingPositionNearWicket(at, WicketSide::BowlerEnd, u);
    EXPECT_EQ(stand, K) << "the fielder is nearer the keeper's end";
    EXPECT_EQ(fielder->fieldingAimPosition, K);
    EXPECT_EQ(running.throwEnd, WicketSide::KeeperEnd);
    Track(BatsmenRunning::kKeeperRunDelay - 0.1f);
    EXPECT_EQ(keeper->transform()->position(), keeperFrom) << "the keeper waits for his delay";
    EXPECT_TRUE(bowler->IsRunning()) << "the bowler sets off at once";
    // Both are at their stands well within the pair's first run.
    Track(1.5f);
    EXPECT_LT(engine::Vector3::Distance(keeper->transform()->position(), K), 1e-3f);
    EXPECT_EQ(keeper->State(), FielderActionType::StumpingWait);
    EXPECT_LT(engine::Vector3::Distance(bowler->transform()->position(), P), 1e-3f);
    // Beyond the stumps from the ball.
    for (const WicketSide end : {WicketSide::KeeperEnd, WicketSide::BowlerEnd}) {
        const engine::Vector3 S = utils->GetStumpsPosition(end);
        EXPECT_LT(engine::Vector3::Dot((end == WicketSide::KeeperEnd ? K : P) - S, at - S), 0);
    }
    // Facing the ball while he waits.
    const engine::Vector3 toBall = (at - K).normalized();
    EXPECT_GT(engine::Vector3::Dot(keeper->transform()->forward(),
                                   engine::Vector3(toBall.x, 0, toBall.z).normalized()),
              0.95f);
}

// After an edge to the first slip the keeper holds while the slip's chance lasts; once the edge
// has come down he goes to his stand, where the fielder's throw will come.
TEST_F(ThrowTest, AfterASlipEdgeTheKeeperTakesHisStandOnceTheChanceIsOver) {
    const engine::Vector3 at(4, 0, 9);
    FielderWithTheBallAt(at);
    ball->ResetParent();
    keeper->StopFieldingAction();
    const engine::Vector3 keeperFrom(-0.2f, 0, 5);
    keeper->transform()->SetPosition(keeperFrom);
    running.edgeType = GameConsts::EdgeType::FirstSlipFielder;
    stand = running.RunTowardsWickets(at, false);
    // The edge in the air towards the slips.
    ball->SimulateBattingBall(
        utils->GetStumpsPosition(WicketSide::KeeperEnd) + engine::Vector3(0, 0.3f, -0.3f),
        engine::Vector3(-1.5f, 2.0f, 2.0f));
    Track(BatsmenRunning::kKeeperRunDelay + 0.1f);
    ASSERT_TRUE(ball->IsInFlight());
    EXPECT_EQ(keeper->transform()->position(), keeperFrom) << "he holds while the edge is in the air";
    for (int i = 0; i < 200 && ball->IsInFlight(); ++i) {
        Track(engine::Time::fixedDeltaTime());
    }
    Track(1.5f);
    EXPECT_LT(engine::Vector3::Distance(keeper->transform()->position(), stand), 1e-3f);
    EXPECT_EQ(keeper->State(), FielderActionType::StumpingWait);
}

// The throw goes to the end nearer where the fielder takes the ball, whichever end was nearer
// where he stood before his run.
TEST_F(ThrowTest, TheThrowGoesToTheEndNearerWhereTheBallIsTaken) {
    struct Case {
        const char* name;
        engine::Vector3 stood, takes;
        WicketSide end;
    };
    const Case cases[] = {
        {"runs back towards the keeper's end", {-3, 0, -8}, {-6, 0, 4}, WicketSide::KeeperEnd},
        {"runs round towards the bowler's end", {4, 0, 9}, {9, 0, -3}, WicketSide::BowlerEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FielderWithTheBallAt(c.stood);
        fielder->predictedPoint = CricketBall::PredictionPoint{c.takes, 2.0f, false, false};
        running.RunTowardsWickets(c.stood, false);
        EXPECT_EQ(running.throwEnd, c.end);
        Track(8.0f);
    }
}

// A Test batsman leaves a margin his largest misread does not use up, so a run he judged is
// never one the throw beats while the call is answered at once; a call answered late (the
// content's least late call) leaves him short when the throw comes in. A twenty-over call is
// never late.
TEST_F(ThrowTest, ATestBatsmanIsRunOutGoingForATightSingleWhenTheCallIsLate) {
    std::ifstream in("content/bundles/CommonResources/RunJudgement.json");
    std::stringstream text;
    text << in.rdbuf();
    Running::RunJudgement content;
    std::string error;
    ASSERT_TRUE(content.Read(engine::json::Parse(text.str()), error)) << error;
    ASSERT_GT(content.testLateCallChance, 0) << "in a Test no judged run could then be a run out";
    struct Case {
        const char* name;
        bool test;
        bool late;
        bool out;
    };
    const Case cases[] = {{"a Test's call answered at once", true, false, false},
                          {"a Test's call answered late", true, true, true},
                          {"twenty overs: the call is never late", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boldest read a Test allows, and the call at once or by the least late call.
        Running::RunJudgement judgement = content;
        judgement.misreadMin = judgement.misreadMax;
        judgement.testLateCallChance = c.late ? 1.0f : 0.0f;
        judgement.lateCallMax = judgement.lateCallMin;
        input.judgement = judgement;
        input.testMatch = c.test;
        // The fielder at cover, nearer the keeper's end, takes the ball and throws there.
        const engine::Vector3 at(4, 0, 9);
        FielderWithTheBallAt(at);
        ASSERT_EQ(running.throwEnd, WicketSide::KeeperEnd);
        // Its two runs are run out of the way first.
        Track(16.0f);
        ASSERT_TRUE(running.BatsmenStopped());
        runOuts.clear();
        throws.clear();
        EventManager::Instance().TriggerEvent(GameEvents::MarkerPlacementEvent());
        running.ResetBall();
        fielder->transform()->SetPosition(at);
        fielder->willReachBall = true;
        running.selectedPlayer = Running::ChoiceActor{fielder, nullptr};
        stand = running.RunTowardsWickets(at, false);
        ball->AttachToPlayer(fielder->GetWrist(false));
        EventManager::Instance().TriggerEvent(GameEvents::InGameStateEvent(
            GameConsts::InGameStateType::GamePlay, nullptr, GameConsts::StateOperation::Enter));
        // A single with a tenth of a second to spare past the Test's margin (a twenty-over
        // batsman, with none and his boldest misread, judges it a single too).
        const float oneRun = OneRun();
        const float throwSeconds =
            ThrowSeconds(engine::Vector3::Distance(at, utils->GetStumpsPosition(WicketSide::KeeperEnd)),
                         fielder->GetRunningSpeed());
        const float margin = judgement.testCaution - judgement.misreadMax;
        GameEvents::FieldingStartedEvent chase;
        chase.predictedShotType = GameConsts::ShotPredictionType::LongShot;
        chase.throwSeconds = throwSeconds;
        chase.predictedPoint.time = oneRun + margin + 0.1f - judgement.releaseSeconds - throwSeconds;
        EventManager::Instance().TriggerEvent(chase);
        ASSERT_EQ(input.plannedRuns, 1);
        // He has it at his pick-up and lets it go as the game's throw clip does.
        Track(chase.predictedPoint.time + judgement.releaseSeconds);
        fielder->FielderThrow();
        ASSERT_EQ(throws.size(), 1u);
        Track(throws[0].duration + 1.0f);
        const bool out = !runOuts.empty() && std::fabs(runOuts[0].batEdgePosition) < 2.51f;
        EXPECT_EQ(out, c.out);
        Track(12.0f);
    }
}

// The fielder's throw leaves his hand through the ball's own flight, no step further than its
// speed allows, and is taken at the stumps he threw to, where the wicket is broken with the
// ball in hand and the batsman running to that end is questioned from where he is.
TEST_F(ThrowTest, TheThrowFliesToTheNearerEndWhereItIsTakenAndTheWicketBroken) {
    struct Case {
        engine::Vector3 fielderAt;
        WicketSide end;
    };
    for (const Case c : {Case{{4, 0, 9}, WicketSide::KeeperEnd}, Case{{-3, 0, -8}, WicketSide::BowlerEnd}}) {
        SCOPED_TRACE(GameConsts::EnumName(c.end));
        FielderWithTheBallAt(c.fielderAt);
        EXPECT_EQ(running.throwEnd, c.end);
        Track(2.0f);  // both at their stands
        ASSERT_TRUE(HeldBy(fielder));
        const engine::Vector3 from = ball->transform()->position();
        fielder->FielderThrow();  // the throw clip's release
        ASSERT_EQ(throws.size(), 1u);
        EXPECT_EQ(ball->CurrentBallState(), BallState::Throw);
        EXPECT_EQ(BallHolder(), nullptr) << "out of his hand";
        const float speed = ball->CurrentVelocity().magnitude() * ball->Tuning().ballTimeScale;
        Runner* atRisk = RunningTo(c.end);
        ASSERT_NE(atRisk, nullptr);
        const std::vector<engine::Vector3> path = Track(throws[0].duration + 0.3f);
        Fielder* taker = c.end == WicketSide::KeeperEnd ? static_cast<Fielder*>(keeper) : bowler;
        ASSERT_TRUE(HeldBy(taker)) << "the throw was not taken at the stumps it went to";
        float longest = 0;
        std::size_t flownSteps = 0;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const float step = engine::Vector3::Distance(path[i - 1], path[i]);
            // In flight until it is in the hand that took it.
            if (engine::Vector3::Distance(path[i], path.back()) > 1e-4f) {
                longest = std::max(longest, step);
                ++flownSteps;
            }
        }
        EXPECT_GT(flownSteps, 20u) << "the ball did not fly there";
        EXPECT_LE(longest, speed * engine::Time::fixedDeltaTime() * 1.05f) << "the ball jumped";
        EXPECT_GT(engine::Vector3::Distance(from, path.back()), 5.0f);
        const engine::Vector3 s = utils->GetStumpsPosition(c.end);
        EXPECT_LT(std::hypot(path.back().x - s.x, path.back().z - s.z), BatsmenRunning::kBreakReach);
        // The wicket broken with the ball in hand, and the batsman running to that end asked about.
        EXPECT_EQ(stumps[static_cast<int>(c.end)]->lastFall, "Stumped");
        EXPECT_EQ(stumps[1 - static_cast<int>(c.end)]->lastFall, "");
        ASSERT_EQ(runOuts.size(), 1u);
        EXPECT_EQ(runOuts[0].stumpingSide, c.end);
        EXPECT_EQ(runOuts[0].batsmanId, atRisk->PlayerID());
        EXPECT_LT(std::fabs(runOuts[0].batEdgePosition), 2.51f) << "he was mid-pitch when it was broken";
        Track(15.0f);
        EXPECT_TRUE(running.BatsmenStopped());
        EXPECT_TRUE(keeper->IsFieldingDone()) << "the keeper still waits";
    }
}

// The bowler at his stumps takes a throw in the hand it reaches; one that passes high over his
// shoulder, beside him but wide of both hands, is not his and goes on.
TEST_F(ThrowTest, TheBowlerTakesAThrowOnlyInTheHandItReaches) {
    struct Case {
        const char* what;
        bool overShoulder;  // high beside him, or into his hand
        bool taken;
    };
    for (const Case& c : {Case{"into his hand", false, true}, Case{"high over his shoulder", true, false}}) {
        SCOPED_TRACE(c.what);
        FielderWithTheBallAt({-3, 0, -8});
        ASSERT_EQ(running.throwEnd, WicketSide::BowlerEnd);
        Track(2.0f);  // at his stand
        const engine::Vector3 feet = bowler->transform()->position();
        const engine::Vector3 dir = engine::Vector3(feet.x + 3, 0, feet.z + 8).normalized();
        const engine::Vector3 across = engine::Vector3::Cross(dir, engine::Vector3::up).normalized();
        // His hands held low on one side, as his idle clip may hold them.
        for (const bool leftHand : {false, true}) {
            bowler->GetWrist(leftHand)->SetPosition(feet - across * 0.12f + engine::Vector3(0, 0.2f, 0));
        }
        const engine::Vector3 hands[] = {bowler->GetWrist(false)->position(),
                                         bowler->GetWrist(true)->position()};
        // Beside him on the other side, within the reach of a man's body.
        const engine::Vector3 through =
            c.overShoulder ? feet + across * 0.38f + engine::Vector3(0, 0.6f, 0) : hands[0];
        if (c.overShoulder) {
            // Its line nowhere comes within a hand's reach of either hand.
            for (const engine::Vector3& h : hands) {
                const engine::Vector3 off = h - through;
                const float gap = (off - dir * engine::Vector3::Dot(off, dir)).magnitude();
                ASSERT_GT(gap, ball->Tuning().handReach) << "not wide of his hands";
            }
        }
        ball->AttachToPlayer(nullptr);
        ball->transform()->SetPosition(through - dir * 0.1f);
        ball->FielderThrow(through + dir * 2.0f, 0.5f);
        Track(0.2f);
        EXPECT_EQ(HeldBy(bowler), c.taken);
        if (!c.taken) {
            EXPECT_EQ(BallHolder(), nullptr);
        }
        Track(8.0f);
    }
}

// A throw straight at the stumps breaks the wicket by its own contact; the batsman is then
// judged from where he is (short of his ground while running, in it once home). A throw wide of
// the stumps and of the keeper is not taken and breaks nothing: it runs on.
TEST_F(ThrowTest, ADirectHitBreaksTheWicketAndAWideThrowRunsOn) {
    const engine::Vector3 s = utils->GetStumpsPosition(WicketSide::KeeperEnd);
    struct Case {
        const char* name;
        engine::Vector3 target;
        float wait;  // before the throw: mid-run or home
        bool hits;
        bool shortOfGround;
    };
    const Case cases[] = {
        {"direct hit, mid-run", s + engine::Vector3(0, 0.1f, 0.6f), 1.5f, true, true},
        {"direct hit, home", s + engine::Vector3(0, 0.1f, 0.6f), 12.0f, true, false},
        {"wide of everything", s + engine::Vector3(2.0f, 0.1f, 0.6f), 1.5f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FielderWithTheBallAt({0.5f, 0, 10});
        // Nobody at the stumps to take it.
        keeper->transform()->SetPosition({3, 0, 6});
        running.stumpingPlayer.reset();
        Track(c.wait);
        Runner* atRisk = RunningTo(WicketSide::KeeperEnd);
        ASSERT_EQ(atRisk != nullptr, c.wait < 5);
        const engine::Vector3 from = ball->transform()->position();
        GameEvents::FieldingThrowEvent low;
        low.targetPosition = c.target;
        low.duration = 1.2f;
        Utils::EventAsync(low);
        Track(1.6f);
        EXPECT_EQ(BallHolder(), nullptr);
        EXPECT_EQ(stumps[0]->lastFall, c.hits ? "Stumped" : "");
        ASSERT_EQ(runOuts.size(), c.hits ? 1u : 0u);
        if (c.hits) {
            EXPECT_EQ(runOuts[0].stumpingSide, WicketSide::KeeperEnd);
            EXPECT_EQ(std::fabs(runOuts[0].batEdgePosition) < 2.51f, c.shortOfGround);
        } else {
            const engine::Vector3 on = ball->transform()->position() - c.target;
            EXPECT_GT(engine::Vector3::Dot(on, c.target - from), 0) << "a throw nobody takes goes on";
            EXPECT_EQ(ball->CurrentBallState(), BallState::FielderMiss) << "loose, for the next man to chase";
        }
        Track(8.0f);
    }
}

// The fielder asks, as he lets go, whether to shy at the stumps: only when the batsman running to
// them is short of his ground and a direct hit beats him where a throw to the hands, taken and
// put onto the stumps, would not. The man behind the stumps leaves a shy to them, and the hit
// itself breaks the wicket with the batsman still short.
TEST_F(ThrowTest, AFielderShiesAtTheStumpsWhenOnlyADirectHitBeatsTheBatsman) {
    const engine::Vector3 s = utils->GetStumpsPosition(WicketSide::KeeperEnd);
    const engine::Vector3 at(0.5f, 0, 10);
    const engine::Vector3 towardsHim = (at - s).normalized();
    // Seconds the batsman running to the keeper's end needs to make his ground, as things stand.
    auto home = [this] {
        Runner* r = RunningTo(WicketSide::KeeperEnd);
        return (GroundData{}.batsmanSideCreaseLine - r->transform()->position().z) / r->GetRunningSpeed();
    };
    struct Case {
        const char* name;
        float lead;  // the throw's flight, seconds before he would be home
        bool shies;
    };
    const Case cases[] = {
        {"home before the throw arrives", -0.1f, false},
        {"only a direct hit beats him", 0.15f, true},
        {"the throw to the hands beats him", 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FielderWithTheBallAt(at);
        Track(1.2f);
        ASSERT_NE(RunningTo(WicketSide::KeeperEnd), nullptr);
        GameEvents::ShyAtStumpsEvent ask;
        ask.throwSpeed = 10;
        ask.from = s + towardsHim * ((home() - c.lead) * ask.throwSpeed);
        EventManager::Instance().TriggerEvent(ask);
        ASSERT_EQ(ask.stumps.has_value(), c.shies);
        if (c.shies) {
            EXPECT_NEAR(std::hypot(ask.stumps->x - s.x, ask.stumps->z - s.z), 0, 1e-4f);
            EXPECT_NEAR(ask.stumps->y, s.y + BatsmenRunning::kStumpsMiddle, 1e-4f);
        }
        Track(8.0f);
    }

    // The fielder's own throw from there goes at the stumps' middle, not at the keeper's hands.
    Globals::Instance()->throwSpread = 0;
    FielderWithTheBallAt(at);
    Track(1.2f);
    const float speed = ThrowSpeed(fielder->GetRunningSpeed());
    fielder->transform()->SetPosition(s + towardsHim * ((home() - 0.15f) * speed));
    ball->AttachToPlayer(fielder->GetWrist(false));
    fielder->FielderThrow();
    ASSERT_EQ(throws.size(), 1u);
    EXPECT_NEAR(engine::Vector3::Distance(throws[0].targetPosition,
                                          s + engine::Vector3(0, BatsmenRunning::kStumpsMiddle, 0)),
                0, 1e-4f);
    Track(8.0f);

    // A slow one, to see who meets it first: the keeper leaves a shy to the stumps, which it
    // breaks itself; a throw to his hands he takes in front of them and breaks them with it.
    int directHits = 0;
    const EventManager::Subscription hits =
        EventManager::Instance().Subscribe<GameEvents::ThrowHitStumpsEvent>(
            [&directHits](GameEvents::ThrowHitStumpsEvent&) { ++directHits; });
    for (const bool shy : {true, false}) {
        SCOPED_TRACE(shy ? "a shy" : "a throw to the hands");
        directHits = 0;
        FielderWithTheBallAt(at);
        Track(1.2f);
        if (shy) {
            GameEvents::ShyAtStumpsEvent ask;
            ask.throwSpeed = 10;
            ask.from = s + towardsHim * ((home() - 0.15f) * ask.throwSpeed);
            EventManager::Instance().TriggerEvent(ask);
            ASSERT_TRUE(ask.stumps.has_value());
        }
        fielder->transform()->SetPosition(s + towardsHim * 0.8f);
        ball->AttachToPlayer(fielder->GetWrist(false));
        GameEvents::FieldingThrowEvent slow;
        slow.targetPosition = s + engine::Vector3(0, BatsmenRunning::kStumpsMiddle, 0);
        slow.duration = 1.0f;
        Utils::EventAsync(slow);
        Track(1.5f);
        EXPECT_EQ(directHits, shy ? 1 : 0);
        EXPECT_EQ(stumps[0]->lastFall, "Stumped");
        ASSERT_EQ(runOuts.size(), 1u);
        EXPECT_LT(runOuts[0].batEdgePosition, GroundData{}.batsmanSideCreaseLine) << "he was still short";
        Track(8.0f);
    }
}

}  // namespace

namespace {

// No two throws arrive at quite the same place: each lands across its line within the content's
// spread of its length from the hands it was aimed at, and the spread is seeded.
TEST_F(ThrowTest, AThrowArrivesWithinItsSpreadOfTheAim) {
    const Globals* g = Globals::Instance();
    ASSERT_NE(g, nullptr);
    ASSERT_GT(g->throwSpread, 0);
    const engine::Vector3 at(4, 0, 9);
    std::vector<engine::Vector3> arrivals;
    for (std::uint32_t seed : {1u, 2u, 3u, 1u}) {
        engine::Random::InitState(seed);
        FielderWithTheBallAt(at);
        const engine::Vector3 aim = fielder->fieldingAimPosition;
        fielder->FielderThrow();
        ASSERT_EQ(throws.size(), 1u);
        const engine::Vector3 to = throws[0].targetPosition;
        const float length = engine::Vector3::Distance(at, aim);
        const float handHeight = (g->lowHeight + (g->mediumHeight - g->lowHeight) * 0.2f) * g->playerScale;
        EXPECT_LE(engine::Vector3::Distance(to, engine::Vector3(aim.x, handHeight, aim.z)),
                  g->throwSpread * length + 1e-4f);
        arrivals.push_back(to);
        Track(6.0f);
    }
    EXPECT_NE(arrivals[0], arrivals[1]);
    EXPECT_NE(arrivals[1], arrivals[2]);
    EXPECT_EQ(arrivals[0], arrivals[3]) << "the same seed, the same throw";
}

}  // namespace
