/*
 * Drives a BowlingSystem through direct calls and bus events, and judges it mostly by what it
 * publishes back on the bus. A recorder subscribes to those events and keeps the values for the
 * assertions, with one shared log for the order of markers, presets and settings. The fixture
 * releases the bus, fixes the random seed and loads default LBW aim points before each test, so
 * the drawn lengths, speeds and set-ups repeat. Tests of random choices check ranges or
 * frequencies over many draws, while swipes, remote packets and the outgoing packet are checked
 * against exact values.
 */
#include "play/bowling/bowling_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "ball/records/mechanics_events.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "online/records/network_events.h"
#include "online/records/social_events.h"
#include "play/bowling/lbw_aim_points.h"

namespace {

using GameConsts::BattingStyle;
using GameConsts::BowlingStyle;
using GameConsts::InGameSettingType;
using GameConsts::SwipeDirection;
using GameLogic::BowlingSystem;
using GameLogic::PlayerStarRating;

// Everything the bowling system publishes, in order.
class Published {
public:
    Published()
        : subscriptions(EventManager::Instance()
                            .Subscribe<&Published::OnMarker, &Published::OnLbw, &Published::OnChance,
                                       &Published::OnPreset, &Published::OnSettings, &Published::OnReceived,
                                       &Published::OnSocial>(this)) {}
    // One key and value of a settings event, copied out so that it outlives the event.
    struct Setting {
        InGameSettingType key;
        int value;
    };
    std::vector<engine::Vector3> markers;
    std::vector<bool> lbw;
    std::vector<int> chanceTypes;
    std::vector<int> presets;
    std::vector<std::vector<Setting>> settings;
    // Only markers, presets and settings are logged here. LBW and chance events are not, so an
    // exact comparison with this list says nothing about them.
    std::vector<std::string> order;
    // Sharing ownership keeps each packet alive after its event is gone.
    std::vector<std::shared_ptr<Network::IPacket>> received;
    // OnSocial hands out the address of this object, so a test sets the opponent's id here before
    // the bot needs it.
    GameLogic::SocialUserDetails details;

    // Searches the newest settings event first and falls back to older ones. After {BowlerSide 1}
    // and then {BowlingSpin 40, BowlingSpeed 80}, asking for BowlerSide still gives 1. A value can
    // therefore come from an earlier ball if the latest one published none. The result is empty
    // when the key was never published.
    std::optional<int> Last(InGameSettingType key) const {
        for (auto it = settings.rbegin(); it != settings.rend(); ++it) {
            for (const auto& s : *it) {
                if (s.key == key) {
                    return s.value;
                }
            }
        }
        return std::nullopt;
    }

private:
    void OnMarker(GameEvents::PitchMarkerPositionEvent& e) {
        markers.push_back(e.position);
        order.push_back("marker");
    }
    void OnLbw(GameEvents::IsAnLbwBall& e) { lbw.push_back(e.isAnLbw); }
    void OnChance(GameEvents::InGameEvents::LbwChanceEvent& e) { chanceTypes.push_back(e.ChanceType); }
    void OnPreset(GameEvents::FieldPresetChangeEvent& e) {
        presets.push_back(e.selectedFieldPreset);
        order.push_back("preset");
    }
    void OnSettings(GameEvents::InGameSettingsEvent& e) {
        // Get events are left out, so the size of settings and the order log count only events
        // that set something.
        if (e.IsGetEvent()) {
            return;
        }
        std::vector<Setting> pairs;
        // Builds one string per event with the keys in their order, such as "settings BowlingSpin
        // BowlingSpeed", so a test can tell one event with two keys from two events.
        std::string text = "settings";
        for (const auto& p : e.KeyPairs) {
            pairs.push_back({p.key, p.val});
            text += " " + std::string(GameConsts::EnumName(p.key));
        }
        settings.push_back(pairs);
        order.push_back(text);
    }
    void OnReceived(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e) { received.push_back(e.packet); }
    void OnSocial(GameEvents::MySocialDetailsEvent& e) { e.callback(&details); }

    EventManager::Subscriptions subscriptions;
};

// Gives each test a bus without earlier subscribers and a fresh recorder. The release has to come
// before the recorder is built, because the recorder subscribes in its constructor.
class BowlingSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Random::InitState(20261227);
        // The range test compares LBW markers with a default LbwAimPoints, so the loaded points
        // must be the defaults too.
        GameLogic::LbwAimPoints::SetLoaded(GameLogic::LbwAimPoints{});
        published = std::make_unique<Published>();
    }
    void TearDown() override {
        // The recorder goes first, so its subscriptions end before the bus is released.
        published.reset();
        EventManager::Instance().Release();
    }

    // Only rating and style are set, and the rest stays at its defaults. The tests use 50, 70 and
    // 80 for one, two and three stars.
    static Cricket::DataLayer::PlayerData Bowler(float rating, BowlingStyle style) {
        Cricket::DataLayer::PlayerData p;
        p.BowlingRating = rating;
        p.Bowling = style;
        return p;
    }
    // Feeds the system a MarkerPositionEvent, which is a different event from the
    // PitchMarkerPositionEvent that the recorder collects from it.
    static void MarkerLanded() {
        Utils::EventAsync(GameEvents::InGameEvents::MarkerPositionEvent(engine::Vector3()));
    }
    static void BallDone() { Utils::EventAsync(GameEvents::Ball::BallCompleted(BallData{})); }
    static void OverDone() {
        Utils::EventAsync(GameEvents::InGameEvents::OverCompletedEvent(false, 1, false));
    }

    std::unique_ptr<Published> published;
};

// Both ends count as inside: {57, 70} holds 57 and 70 but not 71.
struct Range {
    int lo, hi;
    bool Holds(int v) const { return v >= lo && v <= hi; }
};

// The computer's deliveries over two overs for every rating and style, by either hand: every
// marker pitches in its length's band on the batsman's line (or at an LBW aim point), the speed
// lies in 57..70 and the spin in the style's band; no LBW set-up among the first three markers,
// at most one an over.
TEST_F(BowlingSystemTest, TwoSeededOversStayInTheirRanges) {
    struct Row {
        float rating;
        PlayerStarRating stars;
        BowlingStyle style;
        // The band widens with the stars. Leg spin stays below 50 (38 to 42, 34 to 45, 25 to 49),
        // off spin at 50 or above (58 to 62, 54 to 65, 50 to 74), and other styles lie around the
        // middle (45 to 54, 35 to 64, 25 to 74).
        Range spin;
        // With two or three stars the range also spans the slower and faster balls, because the
        // ball count moves on during the overs. Two-star pace, 43 to 79, takes in both the slower
        // ball at 43 to 47 and the usual one at 78 to 79.
        Range botSpeed;  // the bot's speed on an ordinary ball
    };
    const Row rows[] = {
        {50, PlayerStarRating::OneStar, BowlingStyle::RightArmLegSpin, {38, 42}, {40, 43}},
        {50, PlayerStarRating::OneStar, BowlingStyle::RightArmOffSpin, {58, 62}, {40, 43}},
        {50, PlayerStarRating::OneStar, BowlingStyle::RightArmMedium, {45, 54}, {66, 69}},
        {50, PlayerStarRating::OneStar, BowlingStyle::LeftArmPace, {45, 54}, {78, 81}},
        // The second spin actions are spinners' (neither off nor leg spin for the turn).
        {50, PlayerStarRating::OneStar, BowlingStyle::RightArmSpinVariationTwo, {45, 54}, {40, 43}},
        {70, PlayerStarRating::TwoStar, BowlingStyle::LeftArmLegSpin, {34, 45}, {10, 39}},
        {70, PlayerStarRating::TwoStar, BowlingStyle::RightArmPellizarOffSpin, {54, 65}, {10, 39}},
        {70, PlayerStarRating::TwoStar, BowlingStyle::LeftArmMedium, {35, 64}, {40, 67}},
        {70, PlayerStarRating::TwoStar, BowlingStyle::RightArmPace, {35, 64}, {43, 79}},
        {80, PlayerStarRating::ThreeStar, BowlingStyle::RightArmVelmoLegSpin, {25, 49}, {5, 49}},
        {80, PlayerStarRating::ThreeStar, BowlingStyle::LeftArmOffSpin, {50, 74}, {5, 49}},
        {80, PlayerStarRating::ThreeStar, BowlingStyle::RightArmMedium, {25, 74}, {45, 77}},
        {80, PlayerStarRating::ThreeStar, BowlingStyle::RightArmKovrin, {25, 74}, {35, 88}},
        {80, PlayerStarRating::ThreeStar, BowlingStyle::LeftArmSpinVariationTwo, {25, 74}, {5, 49}},
    };
    const GroundData ground;
    const GameLogic::LbwAimPoints aim;
    for (const Row& row : rows) {
        for (BattingStyle hand : {BattingStyle::RightHand, BattingStyle::LeftHand}) {
            SCOPED_TRACE(std::string(GameConsts::EnumName(row.style)) + " " +
                         std::string(GameConsts::EnumName(hand)));
            // A new recorder for each case keeps back() and Last() from returning a value of the
            // previous style or hand.
            published = std::make_unique<Published>();
            BowlingSystem bowling;
            bowling.SetGroundData(ground);
            int lbwThisOver = 0;
            for (int ball = 0; ball < 12; ++ball) {
                // The over ends before the seventh marker is asked for, so the system may set up
                // one more LBW ball, and the local count restarts with it.
                if (ball == 6) {
                    OverDone();
                    lbwThisOver = 0;
                }
                bowling.SetBowlerData(Bowler(row.rating, row.style));
                ASSERT_EQ(bowling.Difficult(), row.stars);
                bowling.Ask_AI_To_PlaceMarker(static_cast<int>(hand));
                bowling.Ask_AI_To_Bowl(true);
                const engine::Vector3 m = published->markers.back();
                // This relies on an IsAnLbwBall event, true or false, for each marker. Without
                // one, back() would return the previous ball's answer, or read an empty vector on
                // the first ball.
                const bool lbw = published->lbw.back();
                // value() throws if the setting was never published, which fails the test.
                const int speed = published->Last(InGameSettingType::BowlingSpeed).value();
                const int spin = published->Last(InGameSettingType::BowlingSpin).value();
                // The bot's speed depends on the ball count, so it is read before BallDone
                // completes this ball.
                const int botSpeed = bowling.GetAISpeed();
                std::printf("%s %s %s ball %2d: marker (%.3f, %.3f) speed %d spin %d lbw %d bot speed %d\n",
                            std::string(GameConsts::EnumName(row.style)).c_str(),
                            std::string(GameConsts::EnumName(hand)).c_str(), ball < 6 ? "over 1" : "over 2",
                            ball % 6 + 1, m.x, m.z, speed, spin, lbw ? 1 : 0, botSpeed);
                // The extra parentheses keep the macro from splitting its argument at the comma
                // inside the braces.
                EXPECT_TRUE((Range{57, 70}.Holds(speed))) << speed;
                EXPECT_TRUE(row.spin.Holds(spin)) << spin;
                EXPECT_TRUE(row.botSpeed.Holds(botSpeed)) << botSpeed;
                EXPECT_EQ(m.y, 0);
                if (lbw) {
                    // ball counts from 0, so 0, 1 and 2 are the three markers that may not be
                    // set-ups.
                    EXPECT_GE(ball, 3) << "an LBW set-up among the first three markers";
                    EXPECT_EQ(++lbwThisOver, 1) << "two LBW set-ups in one over";
                    EXPECT_TRUE(m == aim.bowlPoint || m == aim.bowlPoint2);
                } else {
                    // Length grows with z. The good and full bands meet at goodLength, and a full
                    // toss lies 1 to 1.2 beyond fullLength, so a marker between fullLength and
                    // fullLength + 1 fits no band and fails.
                    const bool good = m.z >= ground.shortLength && m.z <= ground.goodLength;
                    const bool full = m.z >= ground.goodLength && m.z <= ground.fullLength;
                    const bool toss = m.z >= ground.fullLength + 1 && m.z <= ground.fullLength + 1.2f;
                    EXPECT_TRUE(good || full || toss) << m.z;
                    // The left-hander's line is the right-hander's mirrored about x = 0.
                    if (hand == BattingStyle::RightHand) {
                        EXPECT_TRUE(m.x >= -0.19f && m.x <= 0) << m.x;
                    } else {
                        EXPECT_TRUE(m.x >= 0 && m.x <= 0.19f) << m.x;
                    }
                }
                MarkerLanded();
                BallDone();
            }
        }
    }
}

TEST_F(BowlingSystemTest, LengthByRatingAndDraw) {
    using L = GameConsts::BallLengthType;
    struct Row {
        PlayerStarRating rating;
        float r;
        L length;
    };
    // Above the good-length draws come full length and then the full toss, later for two stars
    // (0.85 and 0.92 here) than for one (0.8 and 0.9). Each rating also has a full toss inside its
    // good-length draws: with one star 0.7 gives a full toss, while 0.79 is a good length again.
    // The draw can be exactly 1.0, so that end needs a length too.
    const Row rows[] = {
        {PlayerStarRating::OneStar, 0.0f, L::GoodLength},  {PlayerStarRating::OneStar, 0.79f, L::GoodLength},
        {PlayerStarRating::OneStar, 0.7f, L::FullToss},    {PlayerStarRating::OneStar, 0.8f, L::FullLength},
        {PlayerStarRating::OneStar, 0.9f, L::FullToss},    {PlayerStarRating::None, 0.85f, L::FullLength},
        {PlayerStarRating::ThreeStar, 0.5f, L::FullToss},  {PlayerStarRating::ThreeStar, 0.7f, L::GoodLength},
        {PlayerStarRating::TwoStar, 0.84f, L::GoodLength}, {PlayerStarRating::TwoStar, 0.85f, L::FullLength},
        {PlayerStarRating::TwoStar, 0.92f, L::FullToss},   {PlayerStarRating::TwoStar, 0.6f, L::FullToss},
        {PlayerStarRating::TwoStar, 1.0f, L::FullToss},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BowlingSystem::LengthFor(row.rating, row.r), row.length)
            << static_cast<int>(row.rating) << " r " << row.r;
    }
}

// The slower and faster balls fall where the ball count and the drawn variant put them.
TEST_F(BowlingSystemTest, SlowerAndFasterBallsByVariantAndCount) {
    struct Row {
        float rating;
        int variant;
        int count;
        Range fast;  // a fast bowler's speed
    };
    // The three-star rows fit m = variant mod 3, with the slower ball at count m and the faster
    // one at 2m. Variant 5 gives m = 2, so slower at 2 and faster at 4. Variant 3 gives m = 0,
    // where both fall on count 0 and the slower ball wins, leaving no faster ball.
    const Row rows[] = {
        {70, 15, 3, {43, 47}},  // two stars: 15 mod 6 = 3, the slower ball
        {70, 15, 2, {78, 79}}, {70, 15, 4, {78, 79}},
        {80, 4, 1, {35, 44}},  // three stars: m = 1, slower at 1, faster at 2
        {80, 4, 2, {86, 88}},  {80, 4, 0, {75, 77}},
        {80, 5, 2, {35, 44}},                         // m = 2: slower at 2, faster at 4
        {80, 5, 4, {86, 88}},  {80, 3, 0, {35, 44}},  // m = 0: count 0 is the slower ball
        {80, 3, 3, {75, 77}},  {80, 3, 5, {75, 77}},
    };
    for (const Row& row : rows) {
        BowlingSystem bowling;
        bowling.SetBowlerData(Bowler(row.rating, BowlingStyle::RightArmPace));
        // Variant and count are set after SetBowlerData, so these are the values GetAISpeed reads.
        bowling.SetSpeedVariantForTest(row.variant);
        bowling.SetBallCountForTest(row.count);
        // The speed is drawn anew on each call, so one call would prove little. All twenty must
        // stay in the same band, which also means that asking for a speed must not move the ball
        // count.
        for (int i = 0; i < 20; ++i) {
            const int speed = bowling.GetAISpeed();
            EXPECT_TRUE(row.fast.Holds(speed))
                << "variant " << row.variant << " count " << row.count << ": " << speed;
        }
    }
}

// Each eligible ball becomes an LBW set-up with a chance of 6 in 8 (tolerance 0.02 over 8,000
// overs, fixed seed), and the draw opens only after three markers.
TEST_F(BowlingSystemTest, LbwSetUpChanceIsSixInEight) {
    BowlingSystem bowling;
    bowling.SetBowlerData(Bowler(50, BowlingStyle::RightArmMedium));
    // Uses up the three markers that can never be set-ups. MarkerLanded alone is enough to open
    // the draw, with no BallDone.
    for (int i = 0; i < 3; ++i) {
        bowling.Ask_AI_To_PlaceMarker(1);
        EXPECT_FALSE(published->lbw.back());
        MarkerLanded();
    }
    constexpr int kOvers = 8000;
    int firstBallLbw = 0;
    for (int over = 0; over < kOvers; ++over) {
        // Ending the over first lifts the limit of one set-up per over, so each pass gives exactly
        // one eligible ball.
        OverDone();
        bowling.Ask_AI_To_PlaceMarker(1);
        firstBallLbw += published->lbw.back() ? 1 : 0;
        MarkerLanded();
    }
    // With 8,000 draws at 0.75 the standard deviation is about 0.005, so 0.02 leaves roughly four
    // of them on either side.
    EXPECT_NEAR(static_cast<double>(firstBallLbw) / kOvers, 0.75, 0.02);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(published->chanceTypes.empty());
    for (int c : published->chanceTypes) {
        EXPECT_TRUE(c >= 0 && c <= 4);
    }
}

TEST_F(BowlingSystemTest, SwipeBowlingSetsSpinAndBoundedSpeed) {
    struct Row {
        SwipeDirection dir;
        float length;
        int spin;
        int speed;
    };
    // Spin follows the direction alone: 100 for right, 75 for up-right, 25 for up-left, 0 for left
    // and down. Speed is the length times 100, cut to a whole number and capped at 100, so 0.655
    // gives 65 and 4.0 gives 100.
    const Row rows[] = {
        {SwipeDirection::Right, 0.5f, 100, 50}, {SwipeDirection::UpRight, 0.3f, 75, 30},
        {SwipeDirection::Upleft, 0.2f, 25, 20}, {SwipeDirection::Down, 0.655f, 0, 65},
        {SwipeDirection::Left, 4.0f, 0, 100},  // a long swipe is the fastest ball, not 400 mod 256
    };
    BowlingSystem bowling;
    // The window starts closed, and the system must already exist to hear this event. Otherwise
    // the swipes below would publish nothing.
    Utils::EventAsync(GameEvents::SwipeWindowForBowler(true));
    for (const Row& row : rows) {
        bowling.Process_UserInput_To_Bowl(
            GameEvents::SwipeEvent(row.dir, engine::Vector2(0, row.length), GameConsts::SwipeLength::Short),
            GameConsts::InputControlsType::Swipe);
        // Comparing the optional itself turns a setting that was never published into a failed
        // check, not an exception.
        EXPECT_EQ(published->Last(InGameSettingType::BowlingSpin), row.spin);
        EXPECT_EQ(published->Last(InGameSettingType::BowlingSpeed), row.speed);
    }
    const size_t sent = published->settings.size();
    const GameEvents::SwipeEvent swipe(SwipeDirection::Right, engine::Vector2(0, 0.5f),
                                       GameConsts::SwipeLength::Short);
    // Tap and joystick are tried while the window is still open, so only the control type can be
    // what stops them. The swipe is then refused because the window has closed.
    bowling.Process_UserInput_To_Bowl(swipe, GameConsts::InputControlsType::Tap);
    bowling.Process_UserInput_To_Bowl(swipe, GameConsts::InputControlsType::JoyStick);
    Utils::EventAsync(GameEvents::SwipeWindowForBowler(false));
    bowling.Process_UserInput_To_Bowl(swipe, GameConsts::InputControlsType::Swipe);
    EXPECT_EQ(published->settings.size(), sent);
}

TEST_F(BowlingSystemTest, PowerPlayFieldsAreThreeOrFour) {
    BowlingSystem bowling;
    Utils::EventAsync(GameEvents::InGameEvents::PowerPlayEvent(true));
    // Switching the power play on publishes preset 2 at once, and it is the first preset since
    // construction. No bus Update runs in between, so the handler must have finished when
    // EventAsync returns.
    ASSERT_EQ(published->presets, std::vector<int>{2});
    for (int i = 0; i < 200; ++i) {
        bowling.Ask_AI_To_ChangeFielding();
        EXPECT_TRUE(published->presets.back() == 3 || published->presets.back() == 4);
    }
    Utils::EventAsync(GameEvents::InGameEvents::PowerPlayEvent(false));
    // Shows that the limit is really lifted: at least one of the 200 choices must be a field other
    // than 3 or 4.
    bool other = false;
    for (int i = 0; i < 200; ++i) {
        bowling.Ask_AI_To_ChangeFielding();
        EXPECT_LE(published->presets.back(), 9);
        other = other || published->presets.back() < 3 || published->presets.back() > 4;
    }
    EXPECT_TRUE(other);
}

// A peer's packet is applied (side, marker, field, then spin and speed) only when every value is
// one a delivery can hold; anything else is dropped.
TEST_F(BowlingSystemTest, RemotePacketsAreCheckedBeforeTheyPlay) {
    BowlingSystem bowling;
    bowling.SetGroundData(GroundData{});
    // Preset 9 and side 1 are the highest values accepted, as the rows below have 10 and 2
    // refused.
    Network::BowlingInfoPacket good;
    good.marker_x = -0.1f;
    good.marker_z = 1.3f;
    good.speed = 80;
    good.spin = 40;
    good.preset = 9;
    good.side = 1;
    bowling.ProcessRemotePacket(good);
    // The order is part of the contract, and spin and speed travel together in one event.
    EXPECT_EQ(published->order, (std::vector<std::string>{"settings BowlerSide", "marker", "preset",
                                                          "settings BowlingSpin BowlingSpeed"}));
    EXPECT_EQ(published->markers.back(), engine::Vector3(-0.1f, 0, 1.3f));
    EXPECT_EQ(published->Last(InGameSettingType::BowlingSpeed), 80);

    struct Row {
        const char* what;
        // Each function changes one field of a copy of the good packet, so a refusal can only come
        // from that field.
        void (*spoil)(Network::BowlingInfoPacket&);
    };
    // NaN needs its own row because each ordered comparison with it is false: a test for "below
    // the minimum or above the maximum" would let it through.
    const Row rows[] = {
        {"side 2", [](Network::BowlingInfoPacket& p) { p.side = 2; }},
        {"speed 101", [](Network::BowlingInfoPacket& p) { p.speed = 101; }},
        {"spin 255", [](Network::BowlingInfoPacket& p) { p.spin = 255; }},
        {"preset 10", [](Network::BowlingInfoPacket& p) { p.preset = 10; }},
        {"marker NaN",
         [](Network::BowlingInfoPacket& p) { p.marker_x = std::numeric_limits<float>::quiet_NaN(); }},
        {"marker inf",
         [](Network::BowlingInfoPacket& p) { p.marker_z = std::numeric_limits<float>::infinity(); }},
        {"off the pitch", [](Network::BowlingInfoPacket& p) { p.marker_x = 0.9f; }},
        {"beyond the crease", [](Network::BowlingInfoPacket& p) { p.marker_z = 3.5f; }},
    };
    for (const Row& row : rows) {
        Network::BowlingInfoPacket bad = good;
        row.spoil(bad);
        const size_t before = published->order.size();
        bowling.ProcessRemotePacket(bad);
        // Nothing at all may be published, not even the side, which normally goes out first. The
        // whole packet therefore has to be checked before any part of it is applied.
        EXPECT_EQ(published->order.size(), before) << row.what;
    }
}

// The bot's delivery comes back 3 to 5 s later as a packet from the opponent's id, once a ball.
TEST_F(BowlingSystemTest, BotDeliveryArrivesOnceAfterItsDelay) {
    engine::Application app;
    GameManager::Instance();
    published->details.opponentID = "bot-1";
    BowlingSystem bowling;
    bowling.SetBowlerData(Bowler(70, BowlingStyle::RightArmOffSpin));
    // Asking before EnableBot must schedule nothing, or the count of one packet below would be
    // wrong.
    bowling.AskBotToBowling(1);
    EXPECT_FALSE(bowling.IsBotBowling()) << "no bot enabled";
    bowling.EnableBot();
    bowling.AskBotToBowling(1);
    // A second request for the same ball must not add a second delivery.
    bowling.AskBotToBowling(1);
    // The two runs bracket the delay: 170 frames are 2.83 s, below kBotDelayMin, and 310 in all
    // are 5.17 s, above kBotDelayMax, so the result holds for whatever delay is drawn.
    app.RunFrames(170, 1.0f / 60.0f);  // 2.8 s
    // Delivers anything still queued, so the empty check cannot pass merely because a packet is
    // waiting.
    EventManager::Instance().Update();
    EXPECT_TRUE(published->received.empty());
    app.RunFrames(140, 1.0f / 60.0f);  // 5.2 s
    EventManager::Instance().Update();
    ASSERT_EQ(published->received.size(), 1u);
    const auto* p = dynamic_cast<const Network::BowlingInfoPacket*>(published->received[0].get());
    ASSERT_NE(p, nullptr);
    // Style 1 gives the right-hander's line. These bounds and the ones for z are the defaults of
    // the system's valid area.
    EXPECT_TRUE(p->marker_x >= -0.19f && p->marker_x <= 0);
    EXPECT_TRUE(p->marker_z >= 0.7f && p->marker_z <= 1.1f);
    EXPECT_LE(p->spin, 100);
    EXPECT_LE(p->preset, 9);
    EXPECT_LE(p->side, 1);
    std::string why;
    // The bot's packet must pass the same check as one from a remote opponent.
    EXPECT_TRUE(bowling.IsPlayable(*p, why)) << why;
    // Reset readies the system for the next ball but leaves the bot enabled, as EnableBot is not
    // called again.
    bowling.Reset();
    bowling.AskBotToBowling(0);  // no hand known: the middle of the pitch
    // 320 frames are 5.33 s, again past the longest delay.
    app.RunFrames(320, 1.0f / 60.0f);
    EventManager::Instance().Update();
    ASSERT_EQ(published->received.size(), 2u);
    EXPECT_EQ(dynamic_cast<const Network::BowlingInfoPacket&>(*published->received[1]).marker_x, 0);
}

// Online with the user bowling: the outgoing packet follows the settings, the marker and the
// preset, and goes out whole.
TEST_F(BowlingSystemTest, OutgoingPacketFollowsTheUsersChoices) {
    // Declared before the subscription whose handler refers to it, so it is destroyed after it.
    std::vector<std::shared_ptr<Network::IPacket>> sent;
    auto sub = EventManager::Instance().Subscribe<GameEvents::NetworkEvents::SendNetworkPacketEvent>(
        [&sent](GameEvents::NetworkEvents::SendNetworkPacketEvent& e) { sent.push_back(e.packet); });
    // Stands in for whatever knows the current field. The preset of 6 checked below can only come
    // from this answer.
    auto presetAnswer = EventManager::Instance().Subscribe<GameEvents::GetCurrentPresetIndexEvent>(
        [](GameEvents::GetCurrentPresetIndexEvent& e) { e.callback(6); });
    BowlingSystem bowling;
    // False means the user bowls, which creates the outgoing packet. It has to exist before the
    // settings and the marker arrive, as they are written into it.
    bowling.EnableMultiplayerMode(false);
    ASSERT_NE(bowling.OutgoingPacket(), nullptr);
    Utils::EventAsync(GameEvents::InGameSettingsEvent(
        GameEvents::InGameSettingsEvent::Pairs{{InGameSettingType::BowlingSpeed, 300},
                                               {InGameSettingType::BowlingSpin, 70},
                                               {InGameSettingType::BowlerSide, 1}}));
    bowling.OnMarkerPlaced(-0.05f, 0, 1.2f);
    bowling.RaiseBowlingPacket();
    ASSERT_EQ(sent.size(), 1u);
    const auto& p = dynamic_cast<const Network::BowlingInfoPacket&>(*sent[0]);
    // The published speed of 300 is held to 100, the highest a receiver accepts.
    EXPECT_EQ(p.speed, 100);
    EXPECT_EQ(p.spin, 70);
    EXPECT_EQ(p.side, 1);
    EXPECT_EQ(p.preset, 6);
    EXPECT_FLOAT_EQ(p.marker_x, -0.05f);
    EXPECT_FLOAT_EQ(p.marker_z, 1.2f);
    // When the user bats there is nothing to send, so the packet is dropped.
    bowling.EnableMultiplayerMode(true);
    EXPECT_EQ(bowling.OutgoingPacket(), nullptr);
}

}  // namespace
