#include <algorithm>
#include <string>
#include <vector>

#include "match/scoring/session_events.h"
#include "match/umpiring/umpiring_test_fixture.h"

namespace umpiring_test {
namespace {

const Delivery kStraight{0, 0, 1.3f, 0, 0.15f};
const Delivery kMissingOff{0, 0, 1.3f, -0.12f, 0.15f};
const Delivery kOverTheTop{0, 0, 1.3f, 0, 0.40f};
const Delivery kHighFullToss{0, 0, 3.5f, 0, 0.35f};
const Delivery kWide{-0.3f, -0.5f, 1.3f, -0.65f, 0.15f};
const engine::Vector3 kPadInLine{0.0f, 0.08f, 2.55f};

void EndWithAppeal(UmpiringTest& t) {
    t.Appeal();
}

using RulesController = UmpiringTest;

TEST_F(RulesController, CrossingsAreAnnouncedOncePerBall) {
    int midPitch = 0, batsman = 0, wicket = 0, pitch = 0;
    auto& bus = EventManager::Instance();
    const auto midPitchHeard = bus.Subscribe<IGE::BallCrossesMidPitch>([&](auto&) { ++midPitch; });
    const auto batsmanHeard = bus.Subscribe<IGE::BallCrossedBatsman>([&](auto&) { ++batsman; });
    const auto wicketHeard = bus.Subscribe<IGE::BallCrossedWicket>([&](auto&) { ++wicket; });
    const auto pitchHeard = bus.Subscribe<IGE::BallHitPitch>([&](auto&) { ++pitch; });
    for (int ball = 1; ball <= 2; ++ball) {
        StartBall(kMissingOff);
        BowlTo(4.5f);
        Step();
        EXPECT_EQ(midPitch, ball);
        EXPECT_EQ(batsman, ball);
        EXPECT_EQ(wicket, ball);
        EXPECT_EQ(pitch, ball);
        KeeperDone();
        Wait(0.8f);
    }
}

TEST_F(RulesController, SixThenTheBoardsCompletesOnceAfterTheBoardsDelay) {
    StartBall(kStraight);
    BowlTo(2.4f);
    HitTo({0, 3, -20.6f}, true, 10);  // over the rope
    ASSERT_EQ(log, (std::vector<std::string>{"Boundary 6"}));
    Wait(0.2f);
    ball->transform()->SetPosition({0, 3, -22});  // past the boards
    Step();
    Wait(1.05f);
    EXPECT_EQ(completed.size(), 1u);  // 0.2 + 1.0 s after the rope: before the boundary's 1.5 s
    Wait(1.0f);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(LastCompleted().scoreInfo.playerScored, 6);
}

// The rope's turn of the ball comes back as a collision report after the rules decided the
// boundary; a report alone decides nothing, so the boundary is the rules' own crossing, once.
TEST_F(RulesController, TheBoundaryIsTheRulesOwnCrossingNotTheRopesCollisionReport) {
    const auto boundaries = [this] {
        return std::count_if(log.begin(), log.end(),
                             [](const std::string& line) { return line.rfind("Boundary", 0) == 0; });
    };
    StartBall(kStraight);
    BowlTo(2.4f);
    HitTo({0, 0.05f, -12}, false, 10);
    Collide(BallState::BoundaryCollision, {0, 0.05f, -12});
    EXPECT_EQ(boundaries(), 0) << "a report inside the rope";
    HitTo({0, 0.05f, -20.6f}, false, 10);
    Collide(BallState::BoundaryCollision, {0, 0.05f, -20.6f});
    EXPECT_EQ(boundaries(), 1);
    Wait(1.6f);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(LastCompleted().scoreInfo.playerScored, 4);
}

TEST_F(RulesController, BatContactRevokesAWide) {
    StartBall(kWide);
    BowlTo(4.5f);
    ASSERT_EQ(rules()->ballData().ballType, BallType::Wide);
    HitTo({-3, 0, 8}, false, 3);  // the keeper's end: a late deflection off the bat
    KeeperDone();
    Wait(0.8f);
    EXPECT_EQ(LastCompleted().ballType, BallType::Valid);
    EXPECT_EQ(LastCompleted().scoreInfo.extrasScored, 0);
}

TEST_F(RulesController, HighFullTossIsANoBallWithAFreeHitAndBowlsNobody) {
    StartBall(kHighFullToss);
    EXPECT_EQ(rules()->ballData().ballType, BallType::HighNoBall);
    BowlTo(kStumpsZ);
    Collide(BallState::StumpCollision, {0, 0.2f, kStumpsZ}, stumps);
    Wait(3.2f);
    EXPECT_EQ(LastCompleted().ballType, BallType::HighNoBall);
    EXPECT_EQ(LastCompleted().scoreInfo.extrasScored, 1);
    EXPECT_EQ(LastCompleted().wicketInfo->wicketType, WicketType::None);
    StartBall(kStraight);
    EXPECT_EQ(log, (std::vector<std::string>{"Extra HighNoBall", "NotOut NotOut", "BallCompleted",
                                             "NextBallFreeHit", "FreeHit"}));
}

TEST_F(RulesController, BouncingOverTheStumpsIsNoHighNoBall) {
    StartBall(Delivery{0, 0, 1.3f, 0, 0.35f});
    EXPECT_EQ(rules()->ballData().ballType, BallType::Valid);
}

TEST_F(RulesController, NoBallSpeedLimitAndComputerRequests) {
    StartBall(kStraight);
    SetSpeed(88);
    EXPECT_EQ(rules()->ballData().ballType, BallType::Valid);
    SetSpeed(89);
    EXPECT_EQ(rules()->ballData().ballType, BallType::LegNoBall);
    EXPECT_EQ(controller->getBallSpeed(), 89);

    BowlTo(4.5f);
    KeeperDone();
    Wait(0.8f);

    // The computer's no-ball request applies once until it is withdrawn. A no-ball bowled as
    // the free hit gives the next ball the free hit again.
    StartBall(kStraight);  // the free hit
    EXPECT_TRUE(rules()->isNextBallFreeHit);
    Raise(IGE::AiNoBallExEvent(true));
    EXPECT_EQ(rules()->ballData().ballType, BallType::LegNoBall);
    BowlTo(4.5f);
    KeeperDone();
    Wait(0.8f);
    StartBall(kStraight);
    EXPECT_TRUE(rules()->isNextBallFreeHit);
    Raise(IGE::AiNoBallExEvent(true));
    EXPECT_EQ(rules()->ballData().ballType, BallType::Valid);
    Raise(IGE::AiNoBallExEvent(false));
    Raise(IGE::AiNoBallExEvent(true));
    EXPECT_EQ(rules()->ballData().ballType, BallType::LegNoBall);
}

TEST_F(RulesController, FreeHitLastsOneBall) {
    // A free hit lasts one fair delivery: starting the play state again before it is bowled does
    // not use it up, bowling it does.
    const auto deliver = [this] {
        BowlTo(4.5f);
        KeeperDone();
        Wait(0.8f);
    };
    StartBall(kMissingOff);
    SetSpeed(95);
    deliver();
    EnterPlayState();
    Step();
    StartBall(kMissingOff);
    deliver();
    StartBall(kMissingOff);
    deliver();
    EXPECT_EQ(log,
              (std::vector<std::string>{"Extra LegNoBall", "BallCompleted", "NextBallFreeHit", "FreeHit",
                                        "NextBallFreeHit", "FreeHit", "BallCompleted", "BallCompleted"}));
    EXPECT_FALSE(rules()->isNextBallFreeHit);
}

TEST_F(RulesController, OnlyTheFirstRunOutCheckOfABallIsMade) {
    StartBall(kStraight);
    BowlTo(2.4f);
    HitTo({2, 0, -3}, false, 5);
    RunOutCheck(1.0f);  // no run started: ignored
    EXPECT_TRUE(log.empty());
    StartRun();
    RunOutCheck(2.51f + 0.3f);
    RunOutCheck(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"Chance Runout", "NotOut Runout"}));
}

TEST_F(RulesController, OverScoreRestartsOnTheFirstBallOfAnOver) {
    int answered = -1;
    const auto ask = [&] {
        Raise(GameEvents::AudioEvents::GetCurrentOverScoreEvent([&](int score) { answered = score; }));
        return answered;
    };
    StartBall(kStraight);
    BowlTo(2.4f);
    HitTo({-15, 0, -15}, false);
    Wait(1.6f);
    SetBatsmen(kStriker, kRunner, kBowler, 0, 1.6f);
    EXPECT_EQ(ask(), 4);
    BeatenAndGathered(kMissingOff);
    StartRun();
    RunCompleted();
    FieldingDone();
    SetBatsmen(kStriker, kRunner, kBowler, 0, 2.1f);  // first ball of the third over
    EXPECT_EQ(ask(), 1);
}

TEST_F(RulesController, FiveWicketCueSoundsOnce) {
    SetBatsmen(kStriker, kRunner, kBowler, 4, 3.2f);
    SetBatsmen(kStriker, kRunner, kBowler, 5, 3.3f);
    SetBatsmen(kStriker, kRunner, kBowler, 5, 3.4f);
    SetBatsmen(kStriker, kRunner, kBowler, 5, 3.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"FiveWickets"}));
}

TEST_F(RulesController, NotOutLbwAfterAnEarlierWicketAnnouncesNoWicket) {
    StartBall(kStraight);
    BowlTo(kStumpsZ);
    Collide(BallState::StumpCollision, {0, 0.15f, kStumpsZ}, stumps);
    Wait(3.2f);
    log.clear();
    StartBall(kOverTheTop);
    BowlTo(2.5f);
    Collide(BallState::PlayerBottomCollision, kPadInLine);
    Raise(IGE::LbwEvent(true));  // the ball's own trigger half a second later: no second decision
    EndWithAppeal(*this);
    // Turned down, the appeal leaves the ball in play: its fielding ends it.
    FieldingDone();
    EXPECT_EQ(log, (std::vector<std::string>{"Chance LBW", "NotOut LBW", "Review LBW bowling", "RunScored 0",
                                             "BallCompleted"}));
    EXPECT_EQ(LastCompleted().wicketInfo->wicketType, WicketType::NotOut);
}

TEST_F(RulesController, ReplayVerdictCannotGiveOutWhatTheLawsDoNot) {
    StartBall(kOverTheTop);
    BowlTo(2.5f);
    Collide(BallState::PlayerBottomCollision, kPadInLine);
    Step();
    log.clear();
    Raise(IGE::ForceOutEvent(true));
    EXPECT_EQ(rules()->ballData().wicketInfo->wicketType, WicketType::NotOut);
    EXPECT_EQ(log, (std::vector<std::string>{"WicketFall NotOut", "NotOut LBW", "NotOut NotOut"}));
}

TEST_F(RulesController, ReplayVerdictOutOnAnLbwGivenNotOut) {
    engine::Random::InitState(9);  // the umpire misses the close one, just clipping leg stump
    StartBall(Delivery{0.05f, 0.02f, 1.3f, 0.042f, 0.15f});
    BowlTo(2.5f);
    Collide(BallState::PlayerBottomCollision, kPadInLine);
    ASSERT_EQ(rules()->ballData().wicketInfo->wicketType, WicketType::NotOut);
    log.clear();
    Raise(IGE::ForceOutEvent(true));
    EXPECT_EQ(rules()->ballData().wicketInfo->wicketType, WicketType::LBW);
    EXPECT_EQ(log, (std::vector<std::string>{"WicketFall LBW", "PlayerOut"}));
}

// The lbw turned down, the ball stays in play and the batsmen run: a leg bye, then the non-striker
// run out. The bowling side's review of the lbw decides only the lbw. Kept not out, the run out
// stands and the review is lost; reversed, the ball was dead when the umpire turned it down, so
// the striker is out lbw and neither the run nor the run out happened. A replay's out where the
// Laws allow no lbw leaves the run out too.
TEST_F(RulesController, ARunOutAfterATurnedDownLbwStandsUnlessTheReviewGivesTheLbw) {
    struct Row {
        const char* name;
        Delivery delivery;
        bool replayOut;
        WicketType wicket;
        int out;
        int legByes;
        int reviewsLost;
    };
    // Just clipping leg stump, which the umpire misses; and one going over the top.
    const Delivery clipping{0.05f, 0.02f, 1.3f, 0.042f, 0.15f};
    const Row rows[] = {
        {"kept not out", clipping, false, WicketType::Runout, kRunner, 1, 1},
        {"reversed to out", clipping, true, WicketType::LBW, kStriker, 0, 0},
        {"a replay's out the Laws do not allow", kOverTheTop, true, WicketType::Runout, kRunner, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        rules()->ResetReviewCount();
        const int reviews = rules()->bowlingReviewsRemaining;
        engine::Random::InitState(9);  // the umpire misses the close one
        StartBall(row.delivery);
        BowlTo(2.4f);
        Raise(IGE::BatsmanMissedShotOnValidTimingEvent({0, 0.1f, 2.5f}, {0.4f, 0.1f, 2.4f}, true));
        BowlTo(2.5f);
        Collide(BallState::PlayerBottomCollision, kPadInLine);
        ASSERT_EQ(rules()->ballData().wicketInfo->wicketType, WicketType::NotOut);
        StartRun();
        RunCompleted();
        RunOutCheck(1.0f, GameConsts::WicketSide::KeeperEnd, kRunner, kKeeper);
        ASSERT_EQ(rules()->ballData().wicketInfo->wicketType, WicketType::Runout);
        FieldingDone();
        // The review comes after the ball is dead, as the match's states bring it.
        std::vector<BallData> updates;
        const auto reviewUpdates = EventManager::Instance().Subscribe<IGE::ReviewStatusUpdatedEvent>(
            [&](IGE::ReviewStatusUpdatedEvent& e) { updates.push_back(e.updatedBallData); });
        Raise(IGE::ForceOutEvent(row.replayOut));
        ASSERT_FALSE(updates.empty());
        const BallData& after = updates.back();
        EXPECT_EQ(after.wicketInfo->wicketType, row.wicket);
        EXPECT_EQ(after.wicketInfo->batsmanID, row.out);
        EXPECT_EQ(after.scoreInfo.extrasScored, row.legByes);
        EXPECT_EQ(rules()->bowlingReviewsRemaining, reviews - row.reviewsLost);
        Wait(3.0f);
    }
}

TEST_F(RulesController, DeclinedReviewLeavesTheBall) {
    StartBall(kStraight);
    BowlTo(2.5f);
    Collide(BallState::PlayerBottomCollision, kPadInLine);
    std::vector<WicketType> updates;
    const auto reviewUpdates = EventManager::Instance().Subscribe<IGE::ReviewStatusUpdatedEvent>(
        [&](IGE::ReviewStatusUpdatedEvent& e) {
            updates.push_back(e.updatedBallData.wicketInfo->wicketType);
        });
    Raise(IGE::SendUserDRSDecisionEvent(false));
    EXPECT_EQ(updates, (std::vector<WicketType>{WicketType::LBW}));
}

// The last ball of an over, reviewed after the next bowler is on: the wicket is his who bowled it.
TEST_F(RulesController, AReviewDecidedAfterTheOverIsTheBowlersWhoBowledTheBall) {
    StartBall(kStraight);
    BowlTo(2.5f);
    Collide(BallState::PlayerBottomCollision, kPadInLine);
    std::vector<int> bowlers, batsmen;
    const auto reviewUpdates = EventManager::Instance().Subscribe<IGE::ReviewStatusUpdatedEvent>(
        [&](IGE::ReviewStatusUpdatedEvent& e) {
            bowlers.push_back(e.updatedBallData.bowlingInfo->bowlerId);
            batsmen.push_back(e.updatedBallData.wicketInfo->batsmanID);
        });
    SetBatsmen(kStriker + 50, kRunner, kBowler + 1, 0, 1.0f);
    Raise(IGE::ForceOutEvent(true));
    Raise(IGE::SendUserDRSDecisionEvent(false));
    EXPECT_EQ(bowlers, (std::vector<int>{kBowler, kBowler}));
    EXPECT_EQ(batsmen.front(), kStriker);
}

TEST_F(RulesController, NoReviewOfferedWithoutReviewsLeft) {
    rules()->battingReviewsRemaining = 0;
    StartBall(kStraight);
    BowlTo(2.5f);
    Collide(BallState::PlayerBottomCollision, kPadInLine);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Chance LBW", "WicketFall LBW"}));
    EXPECT_FALSE(rules()->ballData().wicketInfo->isUnderReview);
    EXPECT_TRUE(rules()->isBattingTeamDRS);
}

// Two unsuccessful reviews a side for an innings: a run of play after an interval keeps what
// is left, with the striker's hand of the batter that was on; the next innings starts afresh.
TEST_F(RulesController, ReviewsLastTheInningsAcrossIntervals) {
    rules()->battingReviewsRemaining = 1;
    rules()->bowlingReviewsRemaining = 0;
    IGE::OnTeamSessionStartedEvent resumed;
    resumed.isResumedInnings = true;
    auto data = std::make_shared<GameLogic::MatchData>();
    auto striker = std::make_shared<GameLogic::BatsmanInfo>();
    striker->playerID = kStriker;
    striker->playerData.Batting = GameConsts::BattingStyle::LeftHand;
    data->activeBatsmanInfo = striker;
    resumed.matchData = data;
    Raise(resumed);
    EXPECT_EQ(rules()->battingReviewsRemaining, 1);
    EXPECT_EQ(rules()->bowlingReviewsRemaining, 0);
    EXPECT_FALSE(rules()->isRightHandBatsman);
    StartInnings();
    EXPECT_EQ(rules()->battingReviewsRemaining, 2);
    EXPECT_EQ(rules()->bowlingReviewsRemaining, 2);
}

TEST_F(RulesController, LeftHandersLegSideIsTheOtherSide) {
    SetBatsmen(kStriker, kRunner, kBowler, 0, 0.1f, GameConsts::BattingStyle::LeftHand);
    batsman->transform()->SetPosition({-0.10f, 0, 2.60f});
    // Pitched outside the left-hander's off stump: out.
    StartBall(Delivery{0.2f, 0.2f, 1.3f, 0, 0.15f});
    BowlTo(2.5f);
    Collide(BallState::PlayerBottomCollision, kPadInLine);
    EXPECT_EQ(rules()->ballData().wicketInfo->wicketType, WicketType::LBW);
    Appeal();
    // Pitched outside his leg stump: not out.
    StartBall(Delivery{-0.2f, -0.2f, 1.3f, 0, 0.15f});
    BowlTo(2.5f);
    Collide(BallState::PlayerBottomCollision, kPadInLine);
    EXPECT_EQ(rules()->ballData().wicketInfo->wicketType, WicketType::NotOut);
}

TEST_F(RulesController, AnswersAndAnnouncements) {
    GroundData ground;
    engine::Vector3 centre{9, 9, 9};
    Raise(IGE::GetGroundDataEvent([&](const GroundData& g, engine::Vector3 c) {
        ground = g;
        centre = c;
    }));
    EXPECT_EQ(ground.fourRadius, 20.5f);
    EXPECT_EQ(centre, engine::Vector3(0, 0, 0));

    StartBall(kStraight);
    BowlTo(2.4f);
    HitTo({2, 0, -3}, false, 5);
    StartRun();
    RunCompleted();
    Raise(IGE::CancelRunEvent(true));
    const std::optional<BallData> latest =
        EventManager::Instance().Ask(GameEvents::Ball::GetLatestBallDataEvent());
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->bowlingInfo->bowlerId, kBowler);
    EXPECT_EQ(log, (std::vector<std::string>{"CancelSecondRun"}));
    FieldingDone();
    EXPECT_EQ(log, (std::vector<std::string>{"CancelSecondRun", "RunScored 1", "BallCompleted"}));
}

TEST(RulesControllerTemplate, EventsBeforeTheTemplateAreIgnoredAndBadGroundIsRefused) {
    EventManager::Instance().Release();
    engine::Application app;
    engine::CapturingLogSink sink;
    ControlLayer::GameRulesController controller;
    controller.Initialize();
    UmpiringTest::Raise(GameEvents::InGameStateEvent(GameConsts::InGameStateType::GamePlay, nullptr,
                                                     GameConsts::StateOperation::Enter));
    UmpiringTest::Raise(GameEvents::GamePlayStateEnter(nullptr));
    UmpiringTest::Raise(GameEvents::MarkerPlacementEvent());
    EXPECT_EQ(controller.gameRules(), nullptr);

    auto prefab = std::make_shared<Content::PrefabAsset>();
    prefab->text = R"({"groundData": {"fourRadius": "far"}})";
    controller.OnRulesTemplateLoaded(prefab);
    ASSERT_NE(controller.gameRules(), nullptr);
    EXPECT_EQ(controller.gameRules()->GetGroundData().fourRadius, 22.5f);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "fourRadius"));
    controller.Release();
    EventManager::Instance().Release();
}

// A delivery already completed by whoever stands in for the rules (the autoplay's own end of a
// ball) is not completed a second time by the keeper's late take.
TEST_F(RulesController, AKeepersTakeAfterTheBallWasCompletedEndsNothing) {
    StartBall(kStraight);
    BowlTo(4.5f);
    Raise(GameEvents::Ball::BallCompleted(BallData()));
    const size_t before = completed.size();
    KeeperDone();
    Wait(1.0f);
    EXPECT_EQ(completed.size(), before);
}

// A fielder's late call to end the last ball (his take at the stumps ending after the next play
// state began) has no ball to end before the release: the next delivery is not ended by it.
TEST_F(RulesController, AnEndAskedForBeforeTheReleaseEndsNoDelivery) {
    StartBall(kStraight);
    BowlTo(4.5f);
    KeeperDone();
    Wait(1.0f);
    ASSERT_EQ(completed.size(), 1u);
    EnterPlayState();
    Raise(IGE::ForceEndBallWithDelayEvent(2));
    Wait(0.5f);
    ReleaseBall(kStraight);
    Wait(2.0f);
    EXPECT_EQ(completed.size(), 1u);
    // The released ball is still ended when asked.
    Raise(IGE::ForceEndBallWithDelayEvent(0.5f));
    Wait(0.6f);
    EXPECT_EQ(completed.size(), 2u);
}

}  // namespace
}  // namespace umpiring_test
