#include "play/batting/batting_system.h"
#include "data/records/data_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ball/records/mechanics_events.h"
#include "engine/core/random.h"
#include "engine/json/value.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "online/records/network_events.h"
#include "play/batting/batting_test_support.h"

namespace {

using GameConsts::AIMode;
using GameConsts::BattingAnimation;
using GameConsts::BattingStyle;
using GameConsts::ShotTiming;
using GameConsts::ShotType;
using GameConsts::SwipeDirection;
using GameLogic::BattingSystem;

class FixedMode : public GameLogic::AdaptiveAI {
public:
    FixedMode(AIMode m, float rate) : mode(m), rr(rate) {}
    AIMode AiMode() const override { return mode; }
    float GetRequiredRunrate() const override { return rr; }
    AIMode mode;
    float rr;
};

// The strokes and reports the batting system raises.
class Raised {
public:
    Raised()
        : subscriptions(EventManager::Instance()
                            .Subscribe<&Raised::OnAction, &Raised::OnMissed, &Raised::OnMove, &Raised::OnSend,
                                       &Raised::OnReceive, &Raised::OnFrontFoot>(this)) {}
    std::vector<GameEvents::BatsmanActionEvent> actions;
    int missed = 0;
    int frontFoot = 0;
    std::vector<GameEvents::BatsmanTargetPositionEvent> moves;
    std::vector<std::shared_ptr<Network::IPacket>> sent;
    std::vector<std::shared_ptr<Network::IPacket>> received;

private:
    void OnAction(GameEvents::BatsmanActionEvent& e) { actions.push_back(e); }
    void OnMissed(GameEvents::MissedShotEvent&) { ++missed; }
    void OnMove(GameEvents::BatsmanTargetPositionEvent& e) { moves.push_back(e); }
    void OnSend(GameEvents::NetworkEvents::SendNetworkPacketEvent& e) { sent.push_back(e.packet); }
    void OnReceive(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e) { received.push_back(e.packet); }
    void OnFrontFoot(GameEvents::FrontfootShotEvent&) { ++frontFoot; }
    EventManager::Subscriptions subscriptions;
};

// A limited-overs innings `oversBowled` into `totalOvers`, chasing `target` when there is one.
GameLogic::MatchData Innings(float oversBowled, float totalOvers, int wickets, int runs, int target = 0);

class BattingSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Random::InitState(4242);
        match = std::make_unique<batting_test::Match>();
        raised = std::make_unique<Raised>();
    }
    void TearDown() override {
        raised.reset();
        match.reset();
        EventManager::Instance().Release();
    }
    static Cricket::DataLayer::PlayerData Striker(float rating,
                                                  BattingStyle style = BattingStyle::RightHand) {
        Cricket::DataLayer::PlayerData p;
        p.Batting = style;
        p.BattingRating = rating;
        return p;
    }
    // The batting of a striker rated 50 in a Test's second day (`test`) or a twenty-over match's
    // eleventh over.
    std::unique_ptr<BattingSystem> InFormat(bool test, BattingStyle hand = BattingStyle::RightHand) {
        match->mode = test ? GameConsts::GameMode::TestMatch : GameConsts::GameMode::Exibition;
        auto batting = std::make_unique<BattingSystem>(play);
        batting->SetBattingInfo(Striker(50, hand));
        batting->SetMatchData(test ? Innings(40.0f, 90, 2, 120) : Innings(10.2f, 20, 2, 80));
        return batting;
    }
    // The computer's 4,000 strokes at one ball in the eighteenth over of a twenty-over chase, by the
    // game's batting table (`gameTable`) or the built-in one, each handed to `seen`.
    template <typename Seen>
    void DeathOverStrokes(bool gameTable, Seen&& seen) {
        match->userBatting = false;
        BattingSystem batting(play);
        if (!gameTable) {
            batting.SetComputerBatting(GameLogic::ComputerBatting{});
        }
        batting.SetBattingInfo(Striker(50));
        batting.SetMatchData(Innings(17.3f, 20, 2, 140));
        FixedMode ai(AIMode::Normal, 1);
        const auto delivery = batting_test::Delivery(0.0f, 0.12f);
        for (int i = 0; i < 4000; ++i) {
            batting.UpdateGrid(delivery);
            batting.Ask_AI_To_Bat(&ai);
            seen(batting.Record());
        }
    }
    void UserStroke(BattingSystem& batting, SwipeDirection dir, ShotType type = ShotType::GROUNDED,
                    GameConsts::SwipeLength length = GameConsts::SwipeLength::Short,
                    GameConsts::InputControlsType controls = GameConsts::InputControlsType::Swipe) {
        batting.Process_UserInput_To_Bat(GameEvents::SwipeEvent(dir, engine::Vector2(0, 0.3f), length), type,
                                         controls);
    }

    std::unique_ptr<batting_test::Match> match;
    std::unique_ptr<Raised> raised;
    batting_test::PlayState play;
};

// The probability of each grade by the stroke's own tables, from the timing draw n in 0..100.
struct Band {
    int lo, hi;
    ShotTiming t;
};
double Share(const std::vector<Band>& table, ShotTiming t) {
    int n = 0;
    for (const Band& b : table) {
        if (b.t == t) {
            n += b.hi - b.lo + 1;
        }
    }
    return n / 101.0;
}

// 10,000 computer strokes per difficulty: the grades, the loft and the stroke power follow the
// tables. Tolerance 0.02 on every share (about four standard deviations at 10,000 draws), seed fixed.
TEST_F(BattingSystemTest, ComputerStrokesFollowTheProbabilityTables) {
    match->userBatting = false;
    using T = ShotTiming;
    const std::vector<Band> A = {{0, 2, T::LATE},           {3, 9, T::MISS},       {10, 24, T::EARLY},
                                 {25, 29, T::PERFECT},      {80, 100, T::PERFECT}, {30, 59, T::GOOD},
                                 {60, 79, T::LATE_BUT_GOOD}};
    const std::vector<Band> B = {{0, 10, T::LATE},          {11, 19, T::MISS},     {30, 39, T::EARLY},
                                 {20, 29, T::PERFECT},      {90, 100, T::PERFECT}, {40, 59, T::GOOD},
                                 {60, 89, T::LATE_BUT_GOOD}};
    const std::vector<Band> C = {{0, 2, T::LATE},      {3, 9, T::MISS},       {10, 24, T::EARLY},
                                 {25, 29, T::PERFECT}, {60, 100, T::PERFECT}, {30, 59, T::GOOD}};
    const std::vector<Band> D = {{0, 2, T::LATE},      {3, 9, T::MISS},       {10, 24, T::EARLY},
                                 {25, 29, T::PERFECT}, {80, 100, T::PERFECT}, {30, 79, T::LATE_BUT_GOOD}};
    const std::vector<Band> loftOneThree = {{97, 100, T::EARLY}, {0, 89, T::PERFECT}, {90, 96, T::GOOD}};
    const std::vector<Band> loftTwo = {{90, 100, T::EARLY}, {0, 59, T::PERFECT}, {60, 89, T::GOOD}};
    struct Row {
        const char* name;
        float rating;
        const char* opponent;
        AIMode mode;
        double loft;      // chance of the loft flag
        double straight;  // chance of the straight flag
        const std::vector<Band>* table;
        const std::vector<Band>* loftTable;
    };
    const Row rows[] = {
        {"one star safe", 50, "", AIMode::SafePlay, 125.0 / 250, 0.21, &A, &loftOneThree},
        {"one star normal", 50, "", AIMode::Normal, 166.0 / 250, 0.15, &A, &loftOneThree},
        {"one star aggressive", 50, "", AIMode::Aggressive, 200.0 / 250, 0.0, &A, &loftOneThree},
        {"two stars normal", 70, "", AIMode::Normal, 17.0 / 100, 0.10, &B, &loftTwo},
        {"three stars, strong side", 80, "Strongholm", AIMode::Normal, 8.0 / 11, 0.05, &C, &loftOneThree},
        {"three stars, other", 80, "Fenmarch", AIMode::Aggressive, 7.0 / 11, 0.0, &D, &loftOneThree},
    };
    // Under the sanitizers (ninety times slower here) a quarter of the strokes, with the
    // tolerance widened as the sampling error grows.
#ifdef CRICKET_SANITIZED_BUILD
    constexpr int kStrokes = 2500;
    constexpr double kTolerance = 0.04;
#else
    constexpr int kStrokes = 10000;
    constexpr double kTolerance = 0.02;
#endif
    // The team records answer which sides are of the first rank.
    const EventManager::Subscription strong =
        EventManager::Instance().Subscribe<GameEvents::Data::TeamInfo::IsStrongOpponentEvent>(
            [](GameEvents::Data::TeamInfo::IsStrongOpponentEvent& e) {
                e.Answer(e.teamName == "Strongholm");
            });
    const auto delivery = batting_test::Delivery(0.0f, 0.12f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BattingSystem batting(play);
        // The stroke's own tables, with nothing of the match's situation held back.
        batting.SetComputerBatting(GameLogic::ComputerBatting{});
        batting.SetBattingInfo(Striker(row.rating));
        Utils::EventAsync(GameEvents::InGameEvents::OpponentTrigger(row.opponent));
        FixedMode ai(row.mode, 1);
        std::map<ShotTiming, int> grades;
        int lofts = 0;
        int ups = 0;
        raised->actions.clear();
        for (int i = 0; i < kStrokes; ++i) {
            batting.UpdateGrid(delivery);
            batting.Ask_AI_To_Bat(&ai);
            const auto& r = batting.Record();
            ++grades[r.timing];
            lofts += r.shotType == ShotType::LOFT ? 1 : 0;
            ups += r.swipeDirection == SwipeDirection::Up ? 1 : 0;
            float lo = 0;
            float hi = 0;
            BattingSystem::StrokeRange(r.timing, lo, hi);
            ASSERT_TRUE(r.stroke >= lo && r.stroke <= hi) << r.stroke;
        }
        ASSERT_EQ(raised->actions.size(), static_cast<size_t>(kStrokes)) << "every stroke is raised";
        const double loftCase = row.loft * (1 - row.straight);
        std::printf("%-20s", row.name);
        for (T t : {T::LATE, T::MISS, T::EARLY, T::PERFECT, T::GOOD, T::LATE_BUT_GOOD}) {
            const double expected =
                loftCase * Share(*row.loftTable, t) + (1 - loftCase) * Share(*row.table, t);
            const double seen = grades[t] / static_cast<double>(kStrokes);
            std::printf(" %s %.3f (%.3f)", std::string(GameConsts::EnumName(t)).c_str(), seen, expected);
            EXPECT_NEAR(seen, expected, kTolerance) << GameConsts::EnumName(t);
        }
        std::printf(" loft %.3f (%.3f)\n", lofts / static_cast<double>(kStrokes), row.loft);
        EXPECT_NEAR(lofts / static_cast<double>(kStrokes), row.loft, kTolerance);
        // Up comes from the straight flag (the random direction never picks it while one plays).
        EXPECT_GE(ups / static_cast<double>(kStrokes), row.straight - kTolerance);
    }
}

// Once per innings the computer plays forward and misses, inviting the stumping; before it the
// front-foot boxes are never used for the computer.
TEST_F(BattingSystemTest, ComputerStumpingBallComesOnceAnInnings) {
    match->userBatting = false;
    BattingSystem batting(play);
    // The stroke's own tables, where a stroke graded a miss still meets the ball.
    batting.SetComputerBatting(GameLogic::ComputerBatting{});
    batting.SetBattingInfo(Striker(50));
    FixedMode ai(AIMode::Normal, 1);
    const auto delivery = batting_test::Delivery(0.0f, 0.1f);
    int stumpingBalls = 0;
    for (int i = 0; i < 300; ++i) {
        batting.UpdateGrid(delivery);
        const int frontFootBefore = raised->frontFoot;
        const bool before = batting.AiStumpingBall();
        batting.Ask_AI_To_Bat(&ai);
        const auto& r = batting.Record();
        if (!before && batting.AiStumpingBall()) {
            ++stumpingBalls;
            EXPECT_EQ(r.swipeDirection, SwipeDirection::Down);
            EXPECT_TRUE(r.missedBall);
            std::printf("stumping ball at stroke %d: %s\n", i + 1,
                        std::string(GameConsts::EnumName(r.battingAnimation)).c_str());
        } else {
            EXPECT_EQ(raised->frontFoot, frontFootBefore) << "front foot before the stumping ball";
            EXPECT_FALSE(r.missedBall);
        }
    }
    EXPECT_EQ(stumpingBalls, 1);
}

// Against the computer's slower deliveries the weight grows with every stroke; at the threshold
// the next edge-prone stroke that is not a fifth one is made to miss. Never on a free hit or a
// quick delivery.
TEST_F(BattingSystemTest, ForcedMissFollowsTheWeight) {
    struct Row {
        const char* name;
        float ballSeconds;
        bool freeHit;
        SwipeDirection dir;  // Up plays the edge-prone straight drive, Upleft the cover drive
        bool misses;
    };
    const Row rows[] = {
        {"slow ball, straight drive", 1.0f, false, SwipeDirection::Up, true},
        {"quick ball", 0.85f, false, SwipeDirection::Up, false},
        {"free hit", 1.0f, true, SwipeDirection::Up, false},
        {"cover drive (no edge)", 1.0f, false, SwipeDirection::Upleft, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        raised->missed = 0;
        BattingSystem batting(play);
        batting.SetBattingInfo(Striker(60));
        Utils::EventAsync(GameEvents::BallSpeed(row.ballSeconds));
        Utils::EventAsync(GameEvents::InGameEvents::NextBallFreeHitBall(row.freeHit));
        EXPECT_EQ(batting.MaxMissWeight(), 5 * 18);
        int missedAt = -1;
        for (int stroke = 1; stroke <= 40 && missedAt < 0; ++stroke) {
            batting.UpdateGrid(batting_test::Delivery(row.dir == SwipeDirection::Up ? 0.0f : -0.16f, 0.1f));
            match->timeSinceRelease = 0.2f;
            UserStroke(batting, row.dir);
            if (batting.Record().missedBall) {
                missedAt = stroke;
            }
        }
        EXPECT_EQ(missedAt > 0, row.misses) << missedAt;
        if (row.misses) {
            EXPECT_NE(missedAt % 5, 0);
            EXPECT_GE(missedAt, 7) << "the weight needs several strokes of 5 to 14 to reach 90";
            EXPECT_EQ(raised->missed, 1);
            EXPECT_EQ(batting.MissWeight(), 0);
        } else if (row.dir == SwipeDirection::Upleft) {
            EXPECT_GE(batting.MissWeight(), batting.MaxMissWeight())
                << "the weight waits for an edge-prone stroke";
        }
    }
}

TEST_F(BattingSystemTest, BotStrokeByRequiredRate) {
    match->userBatting = false;
    struct Row {
        float rate;
        std::vector<std::pair<ShotType, ShotTiming>> allowed;
        bool up;
    };
    const Row rows[] = {
        {6.0f, {{ShotType::LOFT, ShotTiming::PERFECT}}, false},
        {5.0f, {{ShotType::GROUNDED, ShotTiming::PERFECT}}, false},
        {3.0f, {{ShotType::GROUNDED, ShotTiming::PERFECT}}, false},
        {2.5f, {{ShotType::GROUNDED, ShotTiming::GOOD}}, true},
        {2.0f, {{ShotType::LOFT, ShotTiming::LATE}, {ShotType::GROUNDED, ShotTiming::EARLY}}, false},
    };
    for (const Row& row : rows) {
        raised->received.clear();
        BattingSystem batting(play);
        batting.SetBattingInfo(Striker(60));
        FixedMode ai(AIMode::Normal, row.rate);
        batting.AskBotToBat(&ai, {0, 0, 1});
        EXPECT_TRUE(raised->received.empty()) << "no bot yet";
        batting.EnableBot();
        for (int i = 0; i < 20; ++i) {
            raised->received.clear();
            batting.AskBotToBat(&ai, {-0.1f, 0, 1});
            ASSERT_EQ(raised->received.size(), 1u);
            const auto& p = dynamic_cast<const Network::BattingInfoPacket&>(*raised->received[0]);
            const std::pair<ShotType, ShotTiming> got{static_cast<ShotType>(p.shotType),
                                                      static_cast<ShotTiming>(p.timing)};
            EXPECT_NE(std::find(row.allowed.begin(), row.allowed.end(), got), row.allowed.end()) << row.rate;
            if (row.up) {
                EXPECT_EQ(p.swipeDirection, static_cast<std::uint8_t>(SwipeDirection::Up));
            } else {
                EXPECT_TRUE(p.swipeDirection >= 1 && p.swipeDirection <= 8);
            }
            EXPECT_TRUE(p.elapsedTime >= 0 && p.elapsedTime <= 0.2f);
            EXPECT_TRUE(p.canReachBall);
        }
    }
}

// A peer's stroke is played once a ball, with its enums in range, moving the striker no more
// than 0.2 from where he stood; one that comes early waits for BattingReady.
TEST_F(BattingSystemTest, RemoteStrokesAreCheckedAndPlayedOnce) {
    BattingSystem batting(play);
    batting.SetBattingInfo(Striker(60));
    batting.UpdateGrid(batting_test::Delivery(0.0f, 0.1f));
    Network::BattingInfoPacket good;
    good.swipeDirection = static_cast<std::uint8_t>(SwipeDirection::Upleft);
    good.timing = static_cast<std::uint8_t>(ShotTiming::GOOD);
    good.shotType = 1;
    good.battingAnimation = static_cast<std::uint8_t>(BattingAnimation::CoverDrive);
    good.canReachBall = true;
    good.pos_x = 5.0f;
    good.elapsedTime = 0.3f;
    struct Bad {
        const char* what;
        void (*spoil)(Network::BattingInfoPacket&);
    };
    const Bad bad[] = {
        {"direction 9", [](Network::BattingInfoPacket& p) { p.swipeDirection = 9; }},
        {"timing 8", [](Network::BattingInfoPacket& p) { p.timing = 8; }},
        {"shot type 2", [](Network::BattingInfoPacket& p) { p.shotType = 2; }},
        {"animation 27", [](Network::BattingInfoPacket& p) { p.battingAnimation = 27; }},
        {"x NaN", [](Network::BattingInfoPacket& p) { p.pos_x = std::numeric_limits<float>::quiet_NaN(); }},
        {"time inf",
         [](Network::BattingInfoPacket& p) { p.elapsedTime = std::numeric_limits<float>::infinity(); }},
    };
    for (const Bad& b : bad) {
        Network::BattingInfoPacket p = good;
        b.spoil(p);
        batting.Process_Multiplayer_To_Bat(p);
        EXPECT_TRUE(raised->moves.empty()) << b.what;
    }
    play.subState = GameConsts::GamePlayStateType::BowlerRun;
    batting.Process_Multiplayer_To_Bat(good);
    ASSERT_EQ(raised->moves.size(), 1u);
    EXPECT_FLOAT_EQ(raised->moves[0].targetPointX, 0.1f + 0.2f);
    EXPECT_TRUE(raised->moves[0].slerp);
    batting.Process_Multiplayer_To_Bat(good);
    EXPECT_EQ(raised->moves.size(), 1u) << "a second stroke in the same ball";
    batting.Update();
    EXPECT_TRUE(raised->actions.empty()) << "waits for BattingReady";
    play.subState = GameConsts::GamePlayStateType::BattingReady;
    batting.Update();
    batting.Update();
    ASSERT_EQ(raised->actions.size(), 1u);
    EXPECT_EQ(raised->actions[0].battingAnimation, BattingAnimation::CoverDrive);
    EXPECT_EQ(raised->actions[0].timing, ShotTiming::GOOD);
    EXPECT_EQ(play.toBatting, 1);
    // After the stroke the ball is in play: nothing more from the peer this ball.
    batting.Process_Multiplayer_To_Bat(good);
    EXPECT_EQ(raised->moves.size(), 1u);
}

// Whoever plays it (the user, the computer, the peer), the stroke meets the ball when the ball
// reaches the stroke's box: its contact time counts from the ball's real time since release.
TEST_F(BattingSystemTest, EveryStrokeMeetsTheBallWhenItReachesItsBox) {
    const auto delivery = batting_test::Delivery(0.0f, 0.1f);
    auto reachTime = [&delivery](const engine::Vector3& at) {
        for (const auto& p : delivery.pathInfo) {
            if (engine::Vector3::Distance(p.position, at) < 1e-4f) {
                return p.time;
            }
        }
        return -1.0f;
    };
    enum class Who { User, Computer, Peer };
    FixedMode ai(AIMode::Normal, 1);
    for (Who who : {Who::User, Who::Computer, Who::Peer}) {
        for (float sinceRelease : {0.03f, 0.2f}) {
            SCOPED_TRACE(testing::Message()
                         << "stroke " << static_cast<int>(who) << " at " << sinceRelease << " s");
            match->userBatting = who == Who::User;
            match->timeSinceRelease = sinceRelease;
            play.subState = GameConsts::GamePlayStateType::BattingReady;
            BattingSystem batting(play);
            batting.SetBattingInfo(Striker(60));
            // A stroke of the previous ball leaves its times in the record.
            batting.UpdateGrid(batting_test::Delivery(0.05f, 0.3f, 5.0f));
            UserStroke(batting, SwipeDirection::Right);
            batting.Reset();
            play.subState = GameConsts::GamePlayStateType::BattingReady;
            batting.UpdateGrid(delivery);
            raised->actions.clear();
            if (who == Who::User) {
                UserStroke(batting, SwipeDirection::Up);
            } else if (who == Who::Computer) {
                batting.Ask_AI_To_Bat(&ai);
            } else {
                Network::BattingInfoPacket p;
                p.swipeDirection = static_cast<std::uint8_t>(SwipeDirection::Up);
                p.timing = static_cast<std::uint8_t>(ShotTiming::GOOD);
                p.canReachBall = true;
                p.pos_x = 0;
                p.elapsedTime = sinceRelease;
                batting.Process_Multiplayer_To_Bat(p);
            }
            ASSERT_EQ(raised->actions.size(), 1u);
            const auto& stroke = raised->actions.back();
            const float reach = reachTime(stroke.predictedBallPoint);
            ASSERT_GT(reach, 0.0f) << "the stroke's box is on this ball's path";
            EXPECT_NEAR(stroke.contactPointTime + sinceRelease, reach, 1e-4f);
        }
    }
}

// The computer chooses only a stroke whose box lies on the ball's path, lofted or along the
// ground: one chosen by its animation alone was played past the ball, a fifth of his lofts never
// meeting it whatever their timing.
TEST_F(BattingSystemTest, TheComputerChoosesOnlyAStrokeThatMeetsTheBall) {
    match->userBatting = false;
    struct Ball {
        const char* what;
        float x, height, speed, pitchZ;
    };
    const Ball balls[] = {
        {"good length, off stump", -0.03f, 0.12f, 7.5f, 1.3f},
        {"good length, wide of off", -0.25f, 0.15f, 7.5f, 1.3f},
        {"full, on the pads", 0.08f, 0.05f, 7.5f, 1.9f},
        {"short, chest high", 0.0f, 0.35f, 8.0f, 0.6f},
        {"slow, straight", 0.0f, 0.12f, 5.0f, 1.3f},
    };
    for (const Ball& b : balls) {
        SCOPED_TRACE(b.what);
        const auto delivery = batting_test::Delivery(b.x, b.height, b.speed, b.pitchZ);
        BattingSystem batting(play);
        batting.SetComputerBatting(GameLogic::ComputerBatting{});
        batting.SetBattingInfo(Striker(50));
        FixedMode ai(AIMode::Aggressive, 1);
        int lofts = 0;
        int offPath = 0;
        for (int i = 0; i < 400; ++i) {
            batting.UpdateGrid(delivery);
            batting.Ask_AI_To_Bat(&ai);
            const auto& r = batting.Record();
            lofts += r.shotType == ShotType::LOFT ? 1 : 0;
            bool onPath = false;
            for (const auto& p : delivery.pathInfo) {
                onPath = onPath || engine::Vector3::Distance(p.position, r.predictedBallPoint) < 1e-4f;
            }
            offPath += onPath ? 0 : 1;
        }
        EXPECT_GT(lofts, 100);
        EXPECT_EQ(offPath, 0) << "strokes played where the ball is not";
    }
}

TEST_F(BattingSystemTest, LeaveWhenNoStrokeCame) {
    BattingSystem batting(play);
    batting.SetBattingInfo(Striker(60));
    batting.UpdateGrid(batting_test::Delivery(-0.3f, 0.1f));
    Utils::EventAsync(GameEvents::InGameEvents::BallCrossedBatsman());
    ASSERT_EQ(raised->actions.size(), 1u);
    EXPECT_EQ(raised->actions[0].battingAnimation, BattingAnimation::Leave);
    EXPECT_EQ(raised->actions[0].swipeDirection, SwipeDirection::None);
    batting.UpdateGrid(batting_test::Delivery(0.0f, 0.1f));
    UserStroke(batting, SwipeDirection::Up);
    Utils::EventAsync(GameEvents::InGameEvents::BallCrossedBatsman());
    Utils::EventAsync(GameEvents::InGameEvents::BatsmanHitOnPadsEvent());
    EXPECT_EQ(raised->actions.size(), 2u) << "the stroke, and no leave after it";
    ASSERT_TRUE(raised->actions[1].canReach);
    // The next ball, left alone after that stroke, is not struck by it again.
    batting.UpdateGrid(batting_test::Delivery(-0.3f, 0.1f));
    Utils::EventAsync(GameEvents::InGameEvents::BallCrossedBatsman());
    ASSERT_EQ(raised->actions.size(), 3u);
    EXPECT_EQ(raised->actions[2].battingAnimation, BattingAnimation::Leave);
    EXPECT_FALSE(raised->actions[2].canReach);
    EXPECT_FALSE(raised->actions[2].missedBall);
    // A controls type other than swipe or tap plays nothing.
    batting.Process_UserInput_To_Bat(
        GameEvents::SwipeEvent(SwipeDirection::Up, {}, GameConsts::SwipeLength::Short), ShotType::GROUNDED,
        GameConsts::InputControlsType::JoyStick);
    EXPECT_EQ(raised->actions.size(), 3u);
}

TEST_F(BattingSystemTest, OutgoingPacketGoesOnceABall) {
    BattingSystem batting(play);
    batting.EnableMultiplayerMode(true);
    batting.OnPlayerCollision({0.1f, 0.3f, 2.4f}, 0.05f, {0, 1, -3}, 0.7f);
    batting.OnBallCrossedStump(0.07f, false);
    batting.OnBallCrossedDelayed();
    ASSERT_EQ(raised->sent.size(), 1u);
    const auto& hit = dynamic_cast<const Network::BattingInfoPacket&>(*raised->sent[0]);
    EXPECT_EQ(hit.isPlayerCollision, 1);
    EXPECT_EQ(hit.timing, static_cast<std::uint8_t>(ShotTiming::MISS));
    EXPECT_FLOAT_EQ(hit.playerHitBallPos_z, 2.4f);
    batting.Reset();
    batting.OnBallCrossedStump(0.07f, false);
    batting.OnBallCrossedDelayed();
    ASSERT_EQ(raised->sent.size(), 2u);
    EXPECT_FLOAT_EQ(dynamic_cast<const Network::BattingInfoPacket&>(*raised->sent[1]).pos_x, 0.07f);
    batting.EnableMultiplayerMode(false);
    EXPECT_EQ(batting.OutgoingPacket(), nullptr);
}

}  // namespace

namespace {

GameLogic::MatchData Innings(float oversBowled, float totalOvers, int wickets, int runs, int target) {
    GameLogic::MatchData m;
    m.oversBowled = oversBowled;
    m.totalOvers = totalOvers;
    m.battingTeamWicketsFallenCount = static_cast<std::uint8_t>(wickets);
    m.battingTeamScore = static_cast<std::int16_t>(runs);
    if (target > 0) {
        m.targetScoreInfo = std::make_shared<GameLogic::TargetScoreInfo>();
        m.targetScoreInfo->targetScore = static_cast<std::int16_t>(target);
    }
    return m;
}

}  // namespace

// The game's own table: the computer goes over the top far less in the middle overs than at the
// death, and hardly ever in a Test; a chase above the rate and wickets in hand move it as a
// batsman would. Counted over the strokes it plays, not read off the table.
TEST_F(BattingSystemTest, TheComputerLoftsAsTheMatchAsks) {
    match->userBatting = false;
    bool pressing = false;
    auto answer = EventManager::Instance().Subscribe<GameEvents::InGameEvents::IsPressingToDeclareEvent>(
        [&pressing](GameEvents::InGameEvents::IsPressingToDeclareEvent& e) { e.Answer(pressing); });
    const auto lofts = [&](const GameLogic::MatchData& at, bool test) {
        // A Test is known from the game mode the system reads when it is made.
        match->mode = test ? GameConsts::GameMode::TestMatch : GameConsts::GameMode::Exibition;
        // Made as the game makes it, it reads the game's table from the content.
        BattingSystem batting(play);
        batting.SetBattingInfo(Striker(50));
        batting.SetMatchData(at);
        FixedMode ai(AIMode::Normal, 1);
        const auto delivery = batting_test::Delivery(0.0f, 0.12f);
        int n = 0;
        for (int i = 0; i < 4000; ++i) {
            batting.UpdateGrid(delivery);
            batting.Ask_AI_To_Bat(&ai);
            n += batting.Record().shotType == ShotType::LOFT ? 1 : 0;
        }
        return n / 4000.0;
    };
    const double middle = lofts(Innings(10.2f, 20, 2, 80), false);
    const double death = lofts(Innings(17.3f, 20, 4, 140), false);
    const double test = lofts(Innings(40.0f, 90, 2, 120), true);
    // His captain means to declare: the side bats for quick runs.
    pressing = true;
    const double declaring = lofts(Innings(40.0f, 90, 2, 120), true);
    pressing = false;
    const double collapse = lofts(Innings(17.3f, 20, 8, 100), false);
    const double hardChase = lofts(Innings(10.2f, 20, 2, 60, 200), false);
    std::printf("lofts: middle %.3f death %.3f test %.3f declaring %.3f collapse %.3f hard chase %.3f\n",
                middle, death, test, declaring, collapse, hardChase);
    EXPECT_LT(middle, 0.75 * death);
    EXPECT_LT(test, 0.5 * middle);
    EXPECT_LT(collapse, death);
    EXPECT_GT(hardChase, middle);
    EXPECT_GT(test, 0.0);
    EXPECT_GT(declaring, 3.0 * test);
    EXPECT_NEAR(declaring, middle, 0.25 * middle);
}

namespace {

// A twenty-over innings at `oversBowled` with its striker `faced` balls into his innings.
GameLogic::MatchData InningsWithStriker(float oversBowled, int faced) {
    GameLogic::MatchData m = Innings(oversBowled, 20, 3, static_cast<int>(oversBowled * 8));
    auto stats = std::make_shared<GameLogic::BattingStats>();
    stats->ballsFaced = static_cast<std::int16_t>(faced);
    auto striker = std::make_shared<GameLogic::BatsmanInfo>();
    striker->battingInfo = stats;
    m.activeBatsmanInfo = striker;
    return m;
}

}  // namespace

// The phase changes how the computer plays, not only how often he lofts: in the fielding
// restrictions and the middle overs he works most well-timed strokes along the ground into the
// ring for a run, at the death he drives most of them at their full power into the field's widest
// gap. Counted over the strokes the game's table plays.
TEST_F(BattingSystemTest, AtTheDeathTheComputerDrivesIntoTheGapsInsteadOfWorkingOnes) {
    match->userBatting = false;
    struct Row {
        const char* phase;
        float oversBowled;
        bool death;
    };
    const Row rows[] = {{"power play", 3.2f, false}, {"middle overs", 10.2f, false}, {"death", 17.3f, true}};
    std::map<bool, double> worked;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.phase);
        BattingSystem batting(play);
        batting.SetBattingInfo(Striker(50));
        batting.SetMatchData(InningsWithStriker(row.oversBowled, 20));
        FixedMode ai(AIMode::Normal, 1);
        const auto delivery = batting_test::Delivery(0.0f, 0.12f);
        int wellTimed = 0;
        int work = 0;
        int gap = 0;
        for (int i = 0; i < 4000; ++i) {
            batting.UpdateGrid(delivery);
            batting.Ask_AI_To_Bat(&ai);
            const auto& r = batting.Record();
            const bool timed = r.timing == ShotTiming::GOOD || r.timing == ShotTiming::PERFECT;
            if (r.shotType != ShotType::GROUNDED || !timed ||
                r.battingAnimation == BattingAnimation::Defence) {
                continue;
            }
            ++wellTimed;
            work += r.workedSpeed > 0 ? 1 : 0;
            gap += r.intoGap ? 1 : 0;
            EXPECT_FALSE(r.workedSpeed > 0 && r.intoGap) << "a worked stroke is played with soft hands";
        }
        ASSERT_GT(wellTimed, 200);
        worked[row.death] = std::max(worked[row.death], static_cast<double>(work) / wellTimed);
        if (row.death) {
            EXPECT_GT(gap, wellTimed / 2) << "driven into the gaps";
            EXPECT_GT(gap, 2 * work);
        } else {
            EXPECT_EQ(gap, 0);
            EXPECT_GT(work, wellTimed / 2) << "worked for a run";
        }
    }
    EXPECT_LT(worked[true], 0.5 * worked[false]);
}

// A batsman set at the crease meets his lofts more cleanly than one just in: of the lofts that
// meet the ball, the set one mistimes clearly fewer, in every phase. The built-in table has no
// such difference.
TEST_F(BattingSystemTest, ASetBatsmanMistimesFewerLofts) {
    match->userBatting = false;
    const auto misHits = [&](bool gameTable, float oversBowled, int faced) {
        BattingSystem batting(play);
        if (!gameTable) {
            batting.SetComputerBatting(GameLogic::ComputerBatting{});
        }
        batting.SetBattingInfo(Striker(50));
        batting.SetMatchData(InningsWithStriker(oversBowled, faced));
        FixedMode ai(AIMode::Normal, 1);
        const auto delivery = batting_test::Delivery(0.0f, 0.12f);
        int met = 0;
        int early = 0;
        for (int i = 0; i < 6000; ++i) {
            batting.UpdateGrid(delivery);
            batting.Ask_AI_To_Bat(&ai);
            const auto& r = batting.Record();
            if (r.shotType != ShotType::LOFT || r.timing == ShotTiming::MISS) {
                continue;
            }
            ++met;
            early += r.timing == ShotTiming::EARLY ? 1 : 0;
        }
        EXPECT_GT(met, 300);
        return static_cast<double>(early) / std::max(met, 1);
    };
    for (const float overs : {3.2f, 10.2f, 17.3f}) {
        SCOPED_TRACE(testing::Message() << "after " << overs << " overs");
        const double fresh = misHits(true, overs, 0);
        const double set = misHits(true, overs, 40);
        EXPECT_LT(set, 0.75 * fresh);
        const double builtInFresh = misHits(false, overs, 0);
        const double builtInSet = misHits(false, overs, 40);
        EXPECT_NEAR(builtInSet, builtInFresh, 0.05);
    }
}

// The computer's block is the defensive stroke: a ball on his line is met with the Defence stroke
// at a block's power about as often as the table's share for the format, and a Test batsman blocks
// far more than a twenty-over one. A block drawn on another stroke sent the ball away at that
// stroke's pace: a Test's pushes ran into the outfield for a single.
TEST_F(BattingSystemTest, TheComputerBlocksWithTheDefensiveStroke) {
    match->userBatting = false;
    // The game's table, read from the content as the game reads it.
    const GameLogic::ComputerBatting table = BattingSystem(play).ComputerBattingTable();
    struct Row {
        const char* name;
        bool test;
        float share;
    };
    const Row rows[] = {{"a Test", true, table.testDefend}, {"twenty overs", false, table.limitedDefend}};
    std::map<bool, double> blocks;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto owned = InFormat(row.test);
        BattingSystem& batting = *owned;
        FixedMode ai(AIMode::Normal, 1);
        // On his line at the stance, knee-high: the defensive stroke's box meets it.
        const auto delivery = batting_test::Delivery(-0.1f, 0.08f);
        int blocked = 0;
        constexpr int kBalls = 4000;
        for (int i = 0; i < kBalls; ++i) {
            batting.UpdateGrid(delivery);
            batting.Ask_AI_To_Bat(&ai);
            const auto& r = batting.Record();
            if (r.battingAnimation == BattingAnimation::Defence && r.stroke <= table.defendPowerMax) {
                ++blocked;
            }
        }
        blocks[row.test] = static_cast<double>(blocked) / kBalls;
        // The lofts and the stumping ball are not blocked: the share is a little under the table's.
        EXPECT_GT(blocks[row.test], 0.8 * row.share);
        EXPECT_LT(blocks[row.test], row.share + 0.1);
    }
    EXPECT_GT(blocks[true], 3 * blocks[false]);
}

// The computer lets a ball well wide of his off stump go in a Test about as often as the game's
// table says, for either hand; he plays at a ball on the stumps, at one just outside off, and at a
// wide one in twenty overs. A leave is no played-and-missed ball.
TEST_F(BattingSystemTest, TheComputerLeavesBallsWideOfOffStumpInATest) {
    match->userBatting = false;
    const GameLogic::ComputerBatting table = BattingSystem(play).ComputerBattingTable();
    struct Row {
        const char* name;
        bool test;
        BattingStyle hand;
        float x;  // the line at the striker
        double low, high;
    };
    const Row rows[] = {
        {"a Test, a right-hander, 30 cm outside off", true, BattingStyle::RightHand, -0.25f,
         0.8 * table.testLeave, table.testLeave + 0.05},
        {"a Test, a left-hander, 30 cm outside off", true, BattingStyle::LeftHand, 0.25f,
         0.8 * table.testLeave, table.testLeave + 0.05},
        {"a Test, on middle stump", true, BattingStyle::RightHand, 0.0f, 0, 0},
        {"a Test, just outside off", true, BattingStyle::RightHand, -0.1f, 0, 0},
        {"a Test, wide of the leg stump", true, BattingStyle::RightHand, 0.25f, 0, 0},
        {"twenty overs, 30 cm outside off", false, BattingStyle::RightHand, -0.25f, 0, table.limitedLeave},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto owned = InFormat(row.test, row.hand);
        BattingSystem& batting = *owned;
        FixedMode ai(AIMode::Normal, 1);
        const auto delivery = batting_test::Delivery(row.x, 0.1f);
        int left = 0;
        constexpr int kBalls = 2000;
        for (int i = 0; i < kBalls; ++i) {
            batting.UpdateGrid(delivery);
            batting.Ask_AI_To_Bat(&ai);
            if (batting.LeftBall()) {
                ++left;
                EXPECT_FALSE(batting.Record().missedBall);
            }
        }
        const double share = static_cast<double>(left) / kBalls;
        EXPECT_GE(share, row.low);
        EXPECT_LE(share, row.high);
    }
}

namespace {

// Of `balls` computer strokes at one delivery, those graded a miss and those of them that missed
// the ball; the stumping ball is left out, as it is a miss of its own.
struct GradedMisses {
    int graded = 0;
    int missed = 0;
};

GradedMisses CountGradedMisses(BattingSystem& batting, const GameEvents::BallPredictionDoneEvent& delivery,
                               int balls) {
    FixedMode ai(AIMode::Normal, 1);
    GradedMisses m;
    for (int i = 0; i < balls; ++i) {
        batting.UpdateGrid(delivery);
        const bool stumping = batting.AiStumpingBall();
        batting.Ask_AI_To_Bat(&ai);
        const auto& r = batting.Record();
        if (r.timing != ShotTiming::MISS || stumping != batting.AiStumpingBall()) {
            continue;
        }
        ++m.graded;
        m.missed += r.missedBall ? 1 : 0;
    }
    return m;
}

}  // namespace

// With the game's table a stroke graded a miss goes past the bat; with the stroke's own tables
// it meets the ball weakly.
TEST_F(BattingSystemTest, AStrokeGradedAMissMissesAsTheTableSays) {
    match->userBatting = false;
    for (const bool game : {true, false}) {
        SCOPED_TRACE(game ? "the game's table" : "the built-in table");
        BattingSystem batting(play);
        if (!game) {
            batting.SetComputerBatting(GameLogic::ComputerBatting{});
        }
        batting.SetBattingInfo(Striker(50));
        const GradedMisses m = CountGradedMisses(batting, batting_test::Delivery(0.0f, 0.1f), 2000);
        ASSERT_GT(m.graded, 50);
        if (game) {
            EXPECT_GT(m.missed, m.graded / 2);
        } else {
            EXPECT_EQ(m.missed, 0);
        }
    }
}

// A bowler at the crease is beaten far more often than a batsman: with the game's table the ball
// beats a striker rated 20 on about the table's further share of his strokes more than one rated
// 50 or 80, in either format, and the two batsmen alike; with the built-in table the rating within
// a star changes nothing. The star alone had a bowler rated 20 bat as well as a batsman rated 64.
TEST_F(BattingSystemTest, ATailEnderIsBeatenFarMoreOftenThanABatsman) {
    match->userBatting = false;
    const GameLogic::ComputerBatting table = BattingSystem(play).ComputerBattingTable();
    ASSERT_GT(table.tailMiss, 0.0f) << "the game's table has tail-enders";
    constexpr int kBalls = 3000;
    for (const bool test : {true, false}) {
        for (const bool game : {true, false}) {
            SCOPED_TRACE(testing::Message() << (test ? "a Test" : "twenty overs") << ", "
                                            << (game ? "the game's table" : "the built-in table"));
            std::map<int, double> beaten;
            for (const int rating : {80, 50, 20}) {
                const auto owned = InFormat(test);
                BattingSystem& batting = *owned;
                if (!game) {
                    batting.SetComputerBatting(GameLogic::ComputerBatting{});
                }
                batting.SetBattingInfo(Striker(static_cast<float>(rating)));
                FixedMode ai(AIMode::Normal, 1);
                const auto delivery = batting_test::Delivery(-0.05f, 0.1f);
                int misses = 0;
                for (int i = 0; i < kBalls; ++i) {
                    batting.UpdateGrid(delivery);
                    batting.Ask_AI_To_Bat(&ai);
                    misses += batting.Record().timing == ShotTiming::MISS ? 1 : 0;
                }
                beaten[rating] = static_cast<double>(misses) / kBalls;
            }
            const double further = game ? table.TailMiss(20) : 0.0;
            EXPECT_NEAR(beaten[80], beaten[50], 0.03);
            EXPECT_NEAR(beaten[20] - beaten[50], further * (1 - beaten[50]), 0.04);
        }
    }
}

// A Test batsman beaten by a ball on his stumps' line misses it only in the table's share of the
// strokes graded a miss, for either hand; outside off and in twenty overs he misses as often as on
// any line.
TEST_F(BattingSystemTest, ATestBatsmanMissesLessOnTheStumpsLine) {
    match->userBatting = false;
    const GameLogic::ComputerBatting table = BattingSystem(play).ComputerBattingTable();
    ASSERT_LT(table.testLineMisses, 1.0f) << "the game's table keeps the bat in line in a Test";
    struct Row {
        const char* name;
        bool test;
        BattingStyle hand;
        float x;  // the line at the striker
        float share;
    };
    const Row rows[] = {
        {"a Test, a right-hander, middle stump", true, BattingStyle::RightHand, 0.0f,
         table.missGradeMisses * table.testLineMisses},
        {"a Test, a left-hander, off stump", true, BattingStyle::LeftHand, 0.025f,
         table.missGradeMisses * table.testLineMisses},
        {"a Test, just outside off", true, BattingStyle::RightHand, -0.06f, table.missGradeMisses},
        {"twenty overs, middle stump", false, BattingStyle::RightHand, 0.0f, table.missGradeMisses},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto owned = InFormat(row.test, row.hand);
        BattingSystem& batting = *owned;
        const GradedMisses m = CountGradedMisses(batting, batting_test::Delivery(row.x, 0.1f), 6000);
        ASSERT_GT(m.graded, 100);
        EXPECT_NEAR(static_cast<double>(m.missed) / m.graded, row.share, 0.1);
    }
}

// A stroke that misses was played down another line than the ball's: after his slide the blade's
// middle passes the ball by more than the blade's half-width, on either side, by as much as the
// grid's reach; so a ball touches the blade's edge (its centre within its radius of the edge) in
// the edge's share of that span, not every time the stroke's box lay near the ball.
TEST_F(BattingSystemTest, AMissedStrokePassesTheBallOnAnotherLine) {
    match->userBatting = false;
    BattingSystem batting(play);
    batting.SetBattingInfo(Striker(50));
    FixedMode ai(AIMode::Normal, 1);
    const auto delivery = batting_test::Delivery(0.0f, 0.1f);
    constexpr float kHalfBlade = 0.054f / 3.42f;
    constexpr float kBallRadius = 0.036f / 3.42f;
    constexpr float kReach = 0.1f;  // the grid's lengthMax
    int misses = 0;
    int edges = 0;
    int offSide = 0;
    for (int i = 0; i < 4000; ++i) {
        batting.UpdateGrid(delivery);
        batting.Ask_AI_To_Bat(&ai);
        const auto& r = batting.Record();
        if (!r.missedBall || !r.canReach) {
            continue;
        }
        ++misses;
        // The batsman slides by minus the offset, carrying the stroke's contact point with him.
        const float gap = r.contactPoint.x - r.offset.x - r.predictedBallPoint.x;
        ASSERT_GE(std::fabs(gap), kHalfBlade - 1e-5f);
        ASSERT_LE(std::fabs(gap), kReach + 1e-5f);
        edges += std::fabs(gap) <= kHalfBlade + kBallRadius ? 1 : 0;
        offSide += gap < 0 ? 1 : 0;
    }
    ASSERT_GT(misses, 100);
    const float share = static_cast<float>(edges) / static_cast<float>(misses);
    EXPECT_NEAR(share, kBallRadius / (kReach - kHalfBlade), 0.05f);
    EXPECT_NEAR(static_cast<float>(offSide) / static_cast<float>(misses), 0.5f, 0.1f);
}

// A mistimed loft keeps the table's share of a full stroke's power, so it comes down anywhere from
// the ring to the deep; with the built-in table it is an early stroke's, at the ring's edge.
TEST_F(BattingSystemTest, AMistimedLoftCarriesAsTheTableSays) {
    for (const bool game : {true, false}) {
        SCOPED_TRACE(game ? "the game's table" : "the built-in table");
        float lo = 1;
        float hi = 0;
        int misHits = 0;
        DeathOverStrokes(game, [&](const GameEvents::BatsmanActionEvent& r) {
            if (r.shotType == ShotType::LOFT && r.timing == ShotTiming::EARLY) {
                ++misHits;
                lo = std::min(lo, r.stroke);
                hi = std::max(hi, r.stroke);
            }
        });
        ASSERT_GT(misHits, 50);
        // An early loft the stroke's own table draws keeps an early stroke's power either way.
        if (game) {
            EXPECT_GE(lo, 0.3f);
            EXPECT_LE(hi, 0.75f);
            EXPECT_GT(hi, 0.6f) << "some carry to the deep";
        } else {
            EXPECT_GE(lo, 0.3f);
            EXPECT_LE(hi, 0.4f);
        }
    }
}

// A loft over the ring is timed as the game's table says whatever his rating: perfectly about six
// times in ten before the mistiming takes three in ten of those he meets, and a slog that misses
// the ball now and then, to be bowled or leg before. The built-in loft table never misses.
TEST_F(BattingSystemTest, ALoftIsTimedAsTheTableSaysAndSometimesMisses) {
    for (const bool game : {true, false}) {
        SCOPED_TRACE(game ? "the game's table" : "the built-in table");
        int lofts = 0;
        int perfect = 0;
        int misses = 0;
        DeathOverStrokes(game, [&](const GameEvents::BatsmanActionEvent& r) {
            if (r.shotType != ShotType::LOFT || r.swipeDirection == SwipeDirection::Up) {
                return;
            }
            ++lofts;
            perfect += r.timing == ShotTiming::PERFECT ? 1 : 0;
            if (r.timing == ShotTiming::MISS) {
                ++misses;
                EXPECT_TRUE(r.missedBall) << "a loft graded a miss misses the ball";
            }
        });
        ASSERT_GT(lofts, 300);
        const float perfectShare = static_cast<float>(perfect) / static_cast<float>(lofts);
        const float missShare = static_cast<float>(misses) / static_cast<float>(lofts);
        if (game) {
            EXPECT_NEAR(perfectShare, 0.6f * 0.7f, 0.06f);
            EXPECT_NEAR(missShare, 0.07f, 0.03f);
        } else {
            EXPECT_GT(perfectShare, 0.55f);
            EXPECT_EQ(misses, 0);
        }
    }
}

// What the HUD tells the person batting: the marker's meaning as a ball comes to him (not to the
// computer's batsman), and why his stroke will not meet the ball, timing before line.
TEST_F(BattingSystemTest, ThePersonIsToldWhyHisStrokeWillNotMeetTheBall) {
    using GameEvents::BattingNote;
    std::vector<BattingNote> notes;
    auto heard = EventManager::Instance().Subscribe<GameEvents::BattingNoteEvent>(
        [&notes](GameEvents::BattingNoteEvent& e) { notes.push_back(e.note); });

    for (bool person : {true, false}) {
        match->userBatting = person;
        BattingSystem batting(play);
        notes.clear();
        Utils::EventAsync(GameEvents::InGameEvents::MarkerPositionEvent(engine::Vector3(0, 0, 1.3f)));
        EXPECT_EQ(notes,
                  person ? std::vector<BattingNote>{BattingNote::PitchMarker} : std::vector<BattingNote>{})
            << (person ? "the person bats" : "the computer bats");
    }

    match->userBatting = true;
    // The swipe's time since release that leaves `left` seconds before the ball reaches the box
    // of a stroke that way: learnt from a stroke, then from one played at that time (the box may
    // depend on it).
    auto swipeLeaving = [&](const GameEvents::BallPredictionDoneEvent& delivery, SwipeDirection dir,
                            float left) {
        float t = 0.3f;
        for (int pass = 0; pass < 2; ++pass) {
            BattingSystem probe(play);
            probe.SetBattingInfo(Striker(60));
            probe.UpdateGrid(delivery);
            match->timeSinceRelease = t;
            UserStroke(probe, dir);
            t = std::max(0.0f, t + probe.Record().contactPointTime - left);
        }
        return t;
    };
    // A slow ball, so that a swipe can come long before it.
    const auto straight = batting_test::Delivery(0.0f, 0.1f, 4.5f);
    struct Case {
        const char* what;
        float left;  // seconds from the swipe to the ball reaching the box
        BattingNote note;
    };
    const Case cases[] = {
        {"on time", 0.3f, BattingNote::None},
        {"past the early window", 0.7f, BattingNote::TooEarly},
        {"after the ball reached the bat", -0.25f, BattingNote::TooLate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float t = swipeLeaving(straight, SwipeDirection::Up, c.left);
        BattingSystem batting(play);
        batting.SetBattingInfo(Striker(60));
        batting.UpdateGrid(straight);
        match->timeSinceRelease = t;
        notes.clear();
        UserStroke(batting, SwipeDirection::Up);
        EXPECT_NEAR(batting.Record().contactPointTime, c.left, 0.03f);
        EXPECT_EQ(batting.LastNote(), c.note);
        EXPECT_EQ(notes, c.note == BattingNote::None ? std::vector<BattingNote>{}
                                                     : std::vector<BattingNote>{c.note});
        EXPECT_EQ(batting.Record().canReach, c.note == BattingNote::None);
    }

    // On time at a ball wide of off: each stroke that cannot meet its line is named so, and one
    // that can is not.
    const auto wide = batting_test::Delivery(-0.3f, 0.1f, 4.5f);
    int wrong = 0;
    int meeting = 0;
    for (SwipeDirection dir : {SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Left,
                               SwipeDirection::Right, SwipeDirection::Upleft, SwipeDirection::UpRight,
                               SwipeDirection::DownLeft, SwipeDirection::DownRight}) {
        SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(dir));
        const float t = swipeLeaving(wide, dir, 0.3f);
        BattingSystem batting(play);
        batting.SetBattingInfo(Striker(60));
        batting.UpdateGrid(wide);
        match->timeSinceRelease = t;
        const bool reaches = batting.Grid()->Reaches(dir, t, wide.ballHeight, ShotType::GROUNDED);
        UserStroke(batting, dir);
        if (!reaches) {
            ++wrong;
            EXPECT_EQ(batting.LastNote(), BattingNote::WrongLine);
        } else if (!batting.Record().missedBall) {
            ++meeting;
            EXPECT_EQ(batting.LastNote(), BattingNote::None);
        }
    }
    EXPECT_GT(wrong, 0) << "some stroke cannot meet a ball that wide";
    EXPECT_GT(meeting, 0) << "some stroke meets it";
}

// A short swipe along the ground, well timed, is a push: the ball leaves the bat at the pace the
// computer's batsman works it into the ring. A long swipe is a drive at the stroke's power; a
// loft, a block or a mistimed push is no push. Under the direction buttons a press of a button
// as the ball comes is the push (a short stroke), a tap off them the drive (a long one).
TEST_F(BattingSystemTest, AWellTimedShortSwipeAlongTheGroundIsAPushIntoTheRing) {
    match->userBatting = true;
    const auto delivery = batting_test::Delivery(0.0f, 0.1f, 4.5f);
    // Since release when the swipe leaves `left` seconds to the ball reaching the stroke's box.
    auto swipeLeaving = [&](SwipeDirection dir, float left) {
        BattingSystem probe(play);
        probe.SetBattingInfo(Striker(60));
        probe.UpdateGrid(delivery);
        match->timeSinceRelease = 0.3f;
        UserStroke(probe, dir);
        return std::max(0.0f, 0.3f + probe.Record().contactPointTime - left);
    };
    using L = GameConsts::SwipeLength;
    using C = GameConsts::InputControlsType;
    struct Case {
        const char* what;
        SwipeDirection dir;
        ShotType type;
        L length;
        float left;
        bool push;
        C controls = C::Swipe;
    };
    const Case cases[] = {
        {"short, on time", SwipeDirection::Up, ShotType::GROUNDED, L::Short, 0.3f, true},
        {"long, on time", SwipeDirection::Up, ShotType::GROUNDED, L::Long, 0.3f, false},
        {"short loft", SwipeDirection::Up, ShotType::LOFT, L::Short, 0.3f, false},
        {"short, past the early window", SwipeDirection::Up, ShotType::GROUNDED, L::Short, 0.7f, false},
        {"short block", SwipeDirection::Down, ShotType::GROUNDED, L::Short, 0.3f, false},
        {"a direction button, on time", SwipeDirection::Up, ShotType::GROUNDED, L::Short, 0.3f, true, C::Tap},
        {"a tap off the buttons, on time", SwipeDirection::Up, ShotType::GROUNDED, L::Long, 0.3f, false,
         C::Tap},
        {"a direction button, lofted", SwipeDirection::Up, ShotType::LOFT, L::Short, 0.3f, false, C::Tap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float t = swipeLeaving(c.dir, c.left);
        BattingSystem batting(play);
        batting.SetBattingInfo(Striker(60));
        batting.UpdateGrid(delivery);
        match->timeSinceRelease = t;
        UserStroke(batting, c.dir, c.type, c.length, c.controls);
        const auto& r = batting.Record();
        const auto& pace = batting.ComputerBattingTable().workSpeed;
        if (c.push) {
            ASSERT_TRUE(r.canReach);
            EXPECT_GE(r.workedSpeed, pace.min);
            EXPECT_LE(r.workedSpeed, pace.max);
        } else {
            EXPECT_EQ(r.workedSpeed, 0.0f);
        }
    }
}

// Wickets down make the batsman careful, except at the death, where the balls run short and not
// the wickets: with six down he lofts as often there as with none, and less in the middle overs
// and in a Test; only a side that could be bowled out before its overs are up (fewer wickets in
// hand than overs left) is careful there. With the wickets weighed at the death as anywhere, a
// twenty-over first innings lost 5.2 wickets where real ones lose 6-7, its last five overs a
// wicket every 19 balls (real: about 12).
TEST(ComputerBattingTable, AtTheDeathHeSwingsWhateverTheWicketsDown) {
    GameLogic::ComputerBatting table;
    table.powerPlayLoft = 0.4f;
    table.middleLoft = 0.5f;
    table.deathLoft = 1.0f;
    table.testLoft = 0.1f;
    table.wicketStep = 0.06f;
    table.minWicketFactor = 0.5f;
    struct Case {
        const char* what;
        int ballsBowled, inningsBalls, wickets;
        bool test;
        float loft;
        bool pressing = false;
    };
    const Case cases[] = {
        {"the power play, none down", 20, 120, 0, false, 0.4f},
        {"the power play, two down", 20, 120, 2, false, 0.4f * 0.88f},
        {"the middle overs, none down", 60, 120, 0, false, 0.5f},
        {"the middle overs, six down", 60, 120, 6, false, 0.5f * 0.64f},
        {"the death, none down", 100, 120, 0, false, 1.0f},
        {"the death, six down", 100, 120, 6, false, 1.0f},
        {"the death, six down with four overs left", 96, 120, 6, false, 1.0f},
        {"the death, seven down with four overs left", 96, 120, 7, false, 1.0f * 0.58f},
        {"the death, eight down with fifteen balls left", 105, 120, 8, false, 0.52f},
        {"the last over, nine down", 115, 120, 9, false, 1.0f},
        {"a Test, none down", 300, 0, 0, true, 0.1f},
        {"a Test, six down", 300, 0, 6, true, 0.1f * 0.64f},
        // Batting on to a declaration, a Test side goes after the bowling as in the middle overs.
        {"a Test, pressing to declare, none down", 300, 0, 0, true, 0.5f, true},
        {"a Test, pressing to declare, six down", 300, 0, 6, true, 0.5f * 0.64f, true},
    };
    for (const Case& c : cases) {
        GameLogic::BattingSituation s;
        s.ballsBowled = c.ballsBowled;
        s.inningsBalls = c.inningsBalls;
        s.wicketsDown = c.wickets;
        s.testMatch = c.test;
        s.pressing = c.pressing;
        EXPECT_NEAR(table.LoftFactor(s), c.loft, 1e-5) << c.what;
    }
}

TEST(ComputerBattingTable, RefusesValuesThatCannotBeShares) {
    for (const char* text :
         {R"({"middleLoft": 1.5})", R"({"powerPlayShare": 0.8, "deathShare": 0.4})",
          R"({"chaseFactorMin": 2, "chaseFactorMax": 1})", R"({"testLoft": "rarely"})",
          R"({"defendPowerMin": 0.3, "defendPowerMax": 0.1})", R"({"misHitPower": {"min": 0.8, "max": 0.5}})",
          R"([1])", R"({"loftTiming": {"perfect": 0.7, "good": 0.3, "miss": 0.1}})",
          R"({"loftTiming": {"perfect": -0.1}})", R"({"loftTiming": 0.6})", R"({"tailMiss": 1.5})",
          R"({"tailRating": -5})"}) {
        SCOPED_TRACE(text);
        GameLogic::ComputerBatting table;
        std::string error;
        EXPECT_FALSE(table.Read(engine::json::Parse(text), error));
        EXPECT_FALSE(error.empty());
        EXPECT_FLOAT_EQ(table.middleLoft, GameLogic::ComputerBatting{}.middleLoft) << "left as it was";
    }
}
