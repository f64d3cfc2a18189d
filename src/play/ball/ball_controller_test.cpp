#include "play/ball/ball_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/bat_meter_events.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/player_action_events.h"
#include "data/records/data_events.h"
#include "data/records/profile_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/json/value.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "play/ball/ball_flight.h"
#include "play/ball/ball_loader.h"
#include "play/ball/flying_ball.h"

namespace {

using ControlLayer::BallController;
using engine::Vector3;
using GameConsts::BallState;
using GameConsts::BowlingStyle;
using GameConsts::EdgeType;
using GameConsts::ShotTiming;
using GameConsts::ShotType;
using GameConsts::SwipeDirection;
namespace IGE = GameEvents::InGameEvents;

const Vector3 kRelease(0.05f, 0.65f, -2.4f);
constexpr float kStep = 0.02f;

// The match's neighbours as far as the controller asks them: the strong sides, the equipped
// ball and the textures the catalogue has.
struct Neighbours {
    std::string strongTeam = "Valdoria";
    int equippedBall = 0;
    std::vector<std::string> textures{"Inventory/Ball/Ball_0"};
    float bowlingDistance = -1;
    float ballSpeed = -1;
    std::vector<EdgeType> edgeCatches;
    EventManager::Subscriptions subscriptions;

    void Listen() {
        EventManager& bus = EventManager::Instance();
        subscriptions += bus.Subscribe<GameEvents::Data::TeamInfo::IsStrongOpponentEvent>(
            [this](GameEvents::Data::TeamInfo::IsStrongOpponentEvent& e) {
                e.Answer(e.teamName == strongTeam);
            });
        subscriptions += bus.Subscribe<GameEvents::GetUserEquippedBallEvent>(
            [this](GameEvents::GetUserEquippedBallEvent& e) { e.callback(equippedBall); });
        subscriptions += bus.Subscribe<GameEvents::AssetEvents::LoadTextureEvent>(
            [this](GameEvents::AssetEvents::LoadTextureEvent& e) {
                for (const std::string& t : textures) {
                    if (e.assetBundleKey == "InventoryData" && e.assetRelativePath == t) {
                        e.callback(std::make_shared<Content::TextureAsset>());
                        return;
                    }
                }
                e.callback(nullptr);
            });
        subscriptions += bus.Subscribe<GameEvents::BowlingDistance>(
            [this](GameEvents::BowlingDistance& e) { bowlingDistance = e.distance; });
        subscriptions += bus.Subscribe<GameEvents::BallSpeed>(
            [this](GameEvents::BallSpeed& e) { ballSpeed = e.BallSpeedF; });
        subscriptions += bus.Subscribe<GameEvents::EdgeCatchEvent>(
            [this](GameEvents::EdgeCatchEvent& e) { edgeCatches.push_back(e.edge); });
    }
};

class BallControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        app = std::make_unique<engine::Application>();
        neighbours.Listen();
        controller.Initialize();
        ball = Ball::CreateBall(Tuning());
        Utils::EventAsync(GameEvents::GameBallLoaded(ball));
        Utils::EventAsync(GameEvents::GroundDataEvent(Vector3::zero, GroundData{}));
    }
    // The ball's table: the built-in one unless a fixture plays with the game's.
    virtual BallTuning Tuning() const { return {}; }
    void TearDown() override {
        controller.Release();
        app.reset();
        EventManager::Instance().Release();
    }

    // An innings in which the user's team bats or bowls against `bowlingTeam` with this bowler.
    void StartInnings(bool userBats, BowlingStyle style, const std::string& bowlingTeam = "Kestmark") {
        auto data = std::make_shared<GameLogic::MatchData>();
        auto bowler = std::make_shared<GameLogic::BowlerInfo>();
        bowler->playerData.Bowling = style;
        data->activeBowlerInfo = bowler;
        data->bowlingTeamName = bowlingTeam;
        IGE::OnTeamSessionStartedEvent e;
        e.matchData = data;
        e.isUserTeamBatting = userBats;
        Utils::EventAsync(e);
    }

    // Marker, spin setting, run-up and release, as the bowler and the controls raise them.
    void Bowl(const Vector3& marker, int spinSetting, float multiplier = 0) {
        Utils::EventAsync(GameEvents::SpeedMultiplierEvent(multiplier));
        GameEvents::MarkerPlacementEvent m;
        m.markerPosition = marker;
        Utils::EventAsync(m);
        Utils::EventAsync(GameEvents::InGameSettingsEvent(GameEvents::InGameSettingsEvent::Pairs{
            {GameConsts::InGameSettingType::BowlingSpin, spinSetting}}));
        Utils::EventAsync(GameEvents::BowlerRunStartedEvent());
        Release();
    }
    void Release() {
        GameEvents::Ball::BallReleaseEvent release(kRelease);
        release.preFixedPosition = kRelease;
        Utils::EventAsync(release);
    }

    // Steps until the delivery first comes down; its time and place.
    std::pair<float, Vector3> Pitch() {
        int steps = 0;
        while (ball->CurrentBallState() == BallState::Bowling && ball->IsInFlight() && steps < 200) {
            app->RunFrames(1, kStep);
            ++steps;
        }
        return {ball->GetTimeElapsed(), ball->transform()->position()};
    }

    std::unique_ptr<engine::Application> app;
    Neighbours neighbours;
    BallController controller;
    Ball::FlyingBall* ball = nullptr;
};

TEST_F(BallControllerTest, EachDeliveryIsLaunchedToItsMarkerInItsTimeWithItsSwing) {
    struct Case {
        const char* what;
        bool userBats;
        BowlingStyle style;
        const char* team;
        int spinSetting;
        float multiplier;
        float minShare, maxShare;  // of the bowler's speeds, for the time the controller gives it
        float swingAngle;          // the release turn of a pace delivery
        float spinSwing;           // the turn off the pitch of a spinner's
    };
    const Case cases[] = {
        {"user's pace, full out-swing", false, BowlingStyle::RightArmPace, "Kestmark", 0, 0.4f, 0.4f, 0.4f,
         10, 0},
        {"user's pace, straight", false, BowlingStyle::LeftArmMedium, "Kestmark", 50, 0.2f, 0.2f, 0.2f, 0, 0},
        {"user's spinner, full turn", false, BowlingStyle::RightArmOffSpin, "Kestmark", 100, 0.2f, 0.2f, 0.2f,
         0, 2},
        {"named off-spinner spins", false, BowlingStyle::RightArmPellizarOffSpin, "Kestmark", 0, 0.5f, 0.5f,
         0.5f, 0, -2},
        {"computer's pace: the setting, no random swing", true, BowlingStyle::RightArmPace, "Kestmark", 100,
         0, 0.2f, 0.8f, -10, 0},
        {"computer's pace against a strong side", true, BowlingStyle::RightArmPace, "Valdoria", 50, 0, 0, 1,
         0, 0},
        {"computer's leg-spinner", true, BowlingStyle::RightArmVelmoLegSpin, "Kestmark", 75, 0, 0.2f, 0.8f, 0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartInnings(c.userBats, c.style, c.team);
        neighbours.bowlingDistance = neighbours.ballSpeed = -1;
        const Vector3 marker(0.1f, 0, 1.3f);
        Bowl(marker, c.spinSetting, c.multiplier);
        ASSERT_EQ(ball->CurrentBallState(), BallState::Bowling) << "not launched at the release";
        EXPECT_NEAR(ball->currentSwingAngle, c.swingAngle, 1e-4f);
        EXPECT_NEAR(ball->SwingDirection().x, c.spinSwing, 1e-4f);
        const bool spinner = c.spinSwing != 0 || c.style == BowlingStyle::RightArmPellizarOffSpin;
        EXPECT_EQ(ball->IsBowlerSpinType(), spinner);
        const BallTuning& t = ball->Tuning();
        const float slowest = spinner ? t.minSpinnerKmph : t.minPacerKmph;
        const float fastest = spinner ? t.maxSpinnerKmph : t.maxPacerKmph;
        auto timeAt = [&](float share) {
            return Ball::BallFlight::DurationForKmph(t, kRelease, marker,
                                                     slowest + share * (fastest - slowest));
        };
        const auto [time, at] = Pitch();
        // The step that crosses the contact height (a ball's radius up) may come a step early.
        EXPECT_GE(time, timeAt(c.maxShare) - kStep - 1e-4f);
        EXPECT_LE(time, timeAt(c.minShare) + kStep + 1e-4f);
        EXPECT_NEAR(at.z, marker.z, 0.15f);
        EXPECT_NEAR(at.x, marker.x, 0.1f);
        if (c.userBats) {
            const float strongTop = std::string(c.team) == "Valdoria" ? 1.6f : 1.4f;
            EXPECT_NEAR(neighbours.bowlingDistance, std::max(strongTop - neighbours.ballSpeed, 0.25f), 1e-5f);
            EXPECT_NEAR(time, neighbours.ballSpeed, kStep + 1e-4f);
        } else {
            EXPECT_EQ(neighbours.ballSpeed, -1.0f) << "the user's delivery told the batting meter";
        }
    }
}

// The ball as the game loads it, from its template.
class GameBallControllerTest : public BallControllerTest {
protected:
    BallTuning Tuning() const override {
        const char* root = std::getenv("CRICKET_SOURCE_DIR");
        std::ifstream in(std::string(root != nullptr ? root : ".") +
                         "/content/bundles/CommonResources/pfBall.json");
        std::stringstream text;
        text << in.rdbuf();
        BallTuning t;
        EXPECT_TRUE(Ball::ReadBallTemplate(engine::json::Parse(text.str()), t)) << "no ball template";
        return t;
    }
};

// Each delivery is a real one at the speed it shows, drawn on the ball's slowed clock: the speed
// in the band of the bowler's kind, the flight taking the time that speed takes (the clock slowed
// by 1 / ballTimeScale), a short ball from a quick passing the batsman at chest height, a
// spinner's turning a few degrees, and the pace chosen on the controls making it quicker.
TEST_F(GameBallControllerTest, DeliveriesFlyAtTheSpeedTheyShow) {
    constexpr float kMetresPerUnit = 3.42f;
    // The striker's popping crease, 1.22 m in front of his stumps.
    constexpr float kCreaseZ = 2.94f - 1.22f / kMetresPerUnit;
    struct Case {
        const char* what;
        BowlingStyle style;
        float length;  // the marker's z
        int spinSetting;
        float pace;  // the share of the bowler's speeds chosen on the controls
        float minKmph, maxKmph;
        float minCreaseHeight, maxCreaseHeight;  // metres, as the ball passes the batsman
        float maxTurn;                           // degrees off the pitch
    };
    const Case cases[] = {
        {"pace, full", BowlingStyle::RightArmPace, 1.9f, 50, 0.5f, 120, 150, 0.15f, 0.7f, 1},
        {"pace, good length", BowlingStyle::RightArmPace, 1.0f, 50, 0.5f, 120, 150, 0.5f, 1.2f, 1},
        {"pace, short", BowlingStyle::LeftArmPace, 0.2f, 50, 0.5f, 120, 150, 1.3f, 2.3f, 1},
        {"spin, full with full turn", BowlingStyle::RightArmLegSpin, 1.6f, 100, 0.5f, 70, 95, 0.1f, 0.9f, 5},
        {"spin, full with full turn the other way", BowlingStyle::LeftArmSpinVariationTwo, 1.6f, 0, 0.0f, 70,
         95, 0.1f, 0.9f, 5},
        {"pace, slowest on the controls", BowlingStyle::RightArmMedium, 1.2f, 50, 0.0f, 120, 125, 0.3f, 1.2f,
         1},
        {"pace, fastest on the controls", BowlingStyle::RightArmMedium, 1.2f, 50, 1.0f, 145, 150, 0.3f, 1.2f,
         1},
    };
    float lastPitchTime = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartInnings(false, c.style);
        const Vector3 marker(0.05f, 0, c.length);
        Bowl(marker, c.spinSetting, c.pace);
        ASSERT_EQ(ball->CurrentBallState(), BallState::Bowling);
        const float shown = ball->ReportedKmph();
        EXPECT_GE(shown, c.minKmph);
        EXPECT_LE(shown, c.maxKmph);

        const Vector3 before = ball->CurrentVelocity();
        const auto [pitchTime, pitch] = Pitch();
        const Vector3 after = ball->CurrentVelocity();
        // Along the ground, release to pitch, in the real seconds of the slowed clock: the speed
        // shown is the one out of the hand, a few per cent above it for the height it falls.
        const float across = Vector3(pitch.x - kRelease.x, 0, pitch.z - kRelease.z).magnitude();
        const float flown = across / (pitchTime * ball->Tuning().ballTimeScale) * kMetresPerUnit * 3.6f;
        EXPECT_GE(shown, flown * 0.97f) << "flown at " << flown << " km/h";
        EXPECT_LE(shown, flown * 1.08f) << "flown at " << flown << " km/h";

        const float turn =
            std::fabs(std::atan2(after.x, after.z) - std::atan2(before.x, before.z)) * 57.2958f;
        EXPECT_LE(turn, c.maxTurn);
        if (c.maxTurn > 1) {
            EXPECT_GE(turn, 1.5f) << "a full-turn ball that does not turn";
        }

        int steps = 0;
        while (ball->transform()->position().z < kCreaseZ && ball->CurrentBallState() == BallState::Bowling &&
               steps < 400) {
            app->RunFrames(1, kStep);
            ++steps;
        }
        ASSERT_EQ(ball->CurrentBallState(), BallState::Bowling) << "stopped before the batsman";
        const float height = ball->transform()->position().y * kMetresPerUnit;
        EXPECT_GE(height, c.minCreaseHeight);
        EXPECT_LE(height, c.maxCreaseHeight);
        EXPECT_FALSE(ball->Flight().isRolling) << "reached the batsman rolling";
        if (c.pace == 1.0f) {
            EXPECT_LT(pitchTime, lastPitchTime) << "the fastest ball is no quicker than the slowest";
        }
        lastPitchTime = pitchTime;
    }
}

TEST_F(BallControllerTest, AReleaseNeedsAMarkerPlacedSinceTheLastHit) {
    StartInnings(false, BowlingStyle::RightArmPace);
    Release();
    EXPECT_EQ(ball->CurrentBallState(), BallState::None);
    Bowl(Vector3(0, 0, 1.2f), 50);
    EXPECT_EQ(ball->CurrentBallState(), BallState::Bowling);
    GameEvents::BatHitEvent hit;
    hit.direction = SwipeDirection::Up;
    hit.strokePower = 0.5f;
    hit.contactPoint = Vector3(0, 0.2f, 2.5f);
    Utils::EventAsync(hit);
    EXPECT_EQ(ball->CurrentBallState(), BallState::BatHit);
    Release();
    EXPECT_EQ(ball->CurrentBallState(), BallState::BatHit) << "a second release without a marker";
}

TEST_F(BallControllerTest, TheBallIsHandedThrownRelayedAndDropped) {
    engine::GameObject* fielder = engine::GameObject::Create("Fielder");
    engine::GameObject* wrist = engine::GameObject::Create("Wrist", fielder->transform());
    fielder->transform()->SetPosition(Vector3(6, 0, -3));
    wrist->transform()->SetLocalPosition(Vector3(0, 0.3f, 0));

    GameEvents::PlayerGrabBallEvent grab(wrist->transform(), GameConsts::CricketerType::Fielder3);
    grab.playerTransform = fielder->transform();
    grab.allowCatch = true;
    Utils::EventAsync(grab);
    EXPECT_EQ(ball->CurrentBallState(), BallState::PlayerHand);
    EXPECT_EQ(ball->transform()->parent(), wrist->transform());

    GameEvents::FieldingThrowEvent toKeeper;
    toKeeper.targetPosition = Vector3(0, 0.3f, 3.1f);
    toKeeper.duration = 0.9f;
    Utils::EventAsync(toKeeper);
    EXPECT_EQ(ball->CurrentBallState(), BallState::Throw);
    app->RunFrames(45, kStep);
    EXPECT_LT(Vector3::Distance(ball->transform()->position(), toKeeper.targetPosition), 1e-3f);

    // A relay: the next fielder's throw on from his hand.
    Utils::EventAsync(grab);
    Utils::EventAsync(GameEvents::AssistThrowEvent(Vector3(0, 90, 0), 3.3f));
    EXPECT_EQ(ball->CurrentBallState(), BallState::AssistThrow);
    EXPECT_NEAR(ball->CurrentVelocity().magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR(ball->CurrentVelocity().normalized().x, 1.0f, 1e-4f) << "not along the turned ball";

    // A catch in flight that is not allowed: dropped at hand height, untouched above or below.
    struct Drop {
        float height;
        bool drops;
    };
    for (const Drop& d : {Drop{1.0f, true}, Drop{2.5f, false}, Drop{0.2f, false}}) {
        SCOPED_TRACE(d.height);
        ball->SimulateBattingBall(Vector3(5, d.height, -2), Vector3(0, 0.1f, 1));
        GameEvents::PlayerGrabBallEvent chance(wrist->transform(), GameConsts::CricketerType::Fielder3);
        chance.playerTransform = fielder->transform();
        chance.isCaughtInFlight = true;
        chance.allowCatch = false;
        Utils::EventAsync(chance);
        EXPECT_EQ(ball->CurrentBallState(), d.drops ? BallState::DropCatch : BallState::BatHit);
        EXPECT_EQ(ball->transform()->parent(), nullptr);
    }
    // The keeper's fumble of a delivery.
    StartInnings(false, BowlingStyle::RightArmPace);
    Bowl(Vector3(0, 0, 1.2f), 50);
    GameEvents::PlayerGrabBallEvent keeper(wrist->transform(), GameConsts::CricketerType::Keeper);
    keeper.playerTransform = fielder->transform();
    keeper.isKeeperGrab = true;
    Utils::EventAsync(keeper);
    EXPECT_EQ(ball->CurrentBallState(), BallState::DropCatch);
    app->RunFrames(30, kStep);
    EXPECT_EQ(ball->CurrentBallState(), BallState::PickUpDropCatch);

    // The time since release, asked; and every cutscene hides the ball.
    GameEvents::BallStateEvent asked([](GameEvents::BallStateEvent&) {});
    Utils::EventAsync(asked);
    EXPECT_EQ(asked.ballState, BallState::PickUpDropCatch);
    Utils::EventAsync(GameEvents::PlayCutsceneEvent(GameConsts::CutSceneType::BatsmanIntro));
    EXPECT_EQ(ball->transform()->position(), Vector3(0, -40, 0));
}

// A fielder's miss hands the ball on: it is chased again from where it runs, also when an earlier
// man missed it or it has come to rest; a ball still high above him is nobody's miss.
TEST_F(BallControllerTest, AMissedBallIsHandedOnEvenAfterAnEarlierMiss) {
    std::vector<BallState> predicted;
    const auto heard = EventManager::Instance().Subscribe<GameEvents::BallPredictionDoneEvent>(
        [&predicted](GameEvents::BallPredictionDoneEvent& e) { predicted.push_back(e.ballState); });
    struct Case {
        const char* name;
        float height;
        int earlierMisses;
        bool atRest;
        bool handedOn;
        BallState off = BallState::BatHit;  // what last touched it
    };
    const Case cases[] = {
        {"rolling", 0.0f, 0, false, true},
        {"the second man's miss", 0.0f, 1, false, true},
        {"come to rest", 0.0f, 1, true, true},
        {"high above him", 2.5f, 0, false, false},
        {"off the pads", 0.0f, 0, false, true, BallState::PlayerCollision},
        {"the keeper's fumble", 0.0f, 0, false, true, BallState::KeeperMiss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ball->SimulateBattingBall(Vector3(5, c.height, -2), Vector3(0, c.height > 0 ? 0.1f : 0, 1.5f));
        if (c.off != BallState::BatHit) {
            ball->ApplyVelocityByState(ball->CurrentVelocity(), c.off);
        }
        for (int i = 0; i < c.earlierMisses; ++i) {
            Utils::EventAsync(GameEvents::InGameEvents::FielderMissedCatchEvent());
        }
        for (int i = 0; c.atRest && i < 2000 && ball->CurrentBallState() != BallState::Stopped; ++i) {
            app->RunFrames(1, kStep);
        }
        ASSERT_EQ(ball->CurrentBallState() == BallState::Stopped, c.atRest);
        predicted.clear();
        const Vector3 at = ball->transform()->position();
        Utils::EventAsync(GameEvents::InGameEvents::FielderMissedCatchEvent());
        EventManager::Instance().Update();  // the prediction is queued
        EXPECT_EQ(ball->CurrentBallState(), c.handedOn ? BallState::FielderMiss : c.off);
        EXPECT_EQ(!predicted.empty() && predicted.back() == BallState::FielderMiss, c.handedOn);
        app->RunFrames(1, kStep);
        if (c.atRest) {
            EXPECT_LT(Vector3::Distance(ball->transform()->position(), at), 1e-4f) << "it stays where it lay";
        }
    }
}

// The eight directions at every spread and the timing grades: where the stroke first comes down
// and when, by the table of directions and the launch constants of each batting side.
TEST_F(BallControllerTest, ABatHitLaunchesToItsTargetAndTime) {
    struct Direction {
        SwipeDirection direction;
        float min, max;
    };
    const Direction directions[] = {
        {SwipeDirection::Up, 135, 225},      {SwipeDirection::Right, 67, 135},
        {SwipeDirection::Down, 165, 195},    {SwipeDirection::Left, 225, 293},
        {SwipeDirection::UpRight, 135, 155}, {SwipeDirection::Upleft, 200, 225},
        {SwipeDirection::DownRight, 22, 50}, {SwipeDirection::DownLeft, 329, 338},
    };
    const GroundData ground;
    const Vector3 contact(0.1f, 0.2f, 2.5f);
    for (const Direction& dir : directions) {
        for (int spread : {0, 40, 100}) {
            for (ShotType shot : {ShotType::GROUNDED, ShotType::LOFT}) {
                SCOPED_TRACE(testing::Message() << GameConsts::EnumName(dir.direction) << " spread " << spread
                                                << " " << GameConsts::EnumName(shot));
                controller.IsUserBatting = false;
                controller.EdgeResetCounter = 0;
                GameEvents::BatHitEvent hit;
                hit.direction = dir.direction;
                hit.randomFactor = spread;
                hit.shotType = shot;
                hit.timing = ShotTiming::PERFECT;
                hit.strokePower = 0.8f;
                hit.style = GameConsts::BattingStyle::RightHand;
                const BallController::ShotLaunch launch = WorkOutShotLaunch(controller, hit, contact);
                const float angle = dir.min + (dir.max - dir.min) * static_cast<float>(spread) / 100.0f;
                const float radians = angle * 3.14159265f / 180.0f;
                float d = 0.8f * (ground.fourRadius + 0.8f * ground.singleRadius);
                float t = 0;
                if (shot == ShotType::GROUNDED) {
                    d /= 7;
                    t = d / (4.3f + 4 * 0.8f);
                } else {
                    d += 2.4f;
                    t = d / (3 * 0.8f + 3);
                }
                EXPECT_NEAR(launch.target.x, contact.x + std::sin(radians) * d, 1e-3f);
                EXPECT_NEAR(launch.target.z, contact.z + std::cos(radians) * d, 1e-3f);
                EXPECT_NEAR(launch.time, t, 1e-4f);
            }
        }
    }
    // The user's timing windows, and the computer's late strokes held short.
    struct Timing {
        const char* what;
        bool user;
        float meter;
        ShotTiming timing;
        float a, b, c;
    };
    for (const Timing& g :
         {Timing{"user inside the perfect window", true, 0.4f, ShotTiming::GOOD, 4.3f, 1, 11.4f},
          Timing{"user on the window's edge", true, 0.33f, ShotTiming::GOOD, 3.8f, 0.73f, 1},
          Timing{"user outside it", true, 0.46f, ShotTiming::PERFECT, 3.8f, 0.73f, 1},
          Timing{"computer early", false, 0, ShotTiming::EARLY, 2.8f, 0.65f, 0}}) {
        SCOPED_TRACE(g.what);
        controller.IsUserBatting = g.user;
        controller.ShotTimingTrigger = g.meter;
        controller.EdgeResetCounter = 0;
        GameEvents::BatHitEvent hit;
        hit.direction = SwipeDirection::Up;
        hit.randomFactor = 50;
        hit.shotType = ShotType::LOFT;
        hit.timing = g.timing;
        hit.strokePower = 0.6f;
        const BallController::ShotLaunch launch = WorkOutShotLaunch(controller, hit, contact);
        const float d = 0.6f * (ground.fourRadius + g.b * ground.singleRadius) + g.c;
        EXPECT_NEAR(
            Vector3::Distance(Vector3(launch.target.x, 0, launch.target.z), Vector3(contact.x, 0, contact.z)),
            d, 1e-3f);
        EXPECT_NEAR(launch.time, d / (3 * 0.6f + 3), 1e-4f);
    }
    controller.IsUserBatting = false;
    int shortened = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        controller.EdgeResetCounter = 0;
        GameEvents::BatHitEvent late;
        late.direction = SwipeDirection::Right;
        late.shotType = ShotType::LOFT;
        late.timing = ShotTiming::LATE;
        late.strokePower = 1.0f;
        const BallController::ShotLaunch launch = WorkOutShotLaunch(controller, late, contact);
        const float d =
            Vector3::Distance(Vector3(launch.target.x, 0, launch.target.z), Vector3(contact.x, 0, contact.z));
        if (d <= 8.0f + 1e-4f) {
            ++shortened;
            EXPECT_NEAR(launch.time, d / 1.5f, 1e-4f);
        }
    }
    EXPECT_GT(shortened, 5);
    EXPECT_LT(shortened, 30);
    // A late grounded push is slowed as often but never sent farther than it was struck: lifted to
    // the late loft's shortest carry at that slow speed it ballooned into the keeper's gloves.
    int slowed = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        controller.EdgeResetCounter = 0;
        GameEvents::BatHitEvent late;
        late.direction = SwipeDirection::Right;
        late.shotType = ShotType::GROUNDED;
        late.timing = ShotTiming::LATE;
        late.strokePower = 0.25f;
        const float struck = 0.25f * (ground.fourRadius + 0.65f * ground.singleRadius) / 7.0f;
        const BallController::ShotLaunch launch = WorkOutShotLaunch(controller, late, contact);
        const float d =
            Vector3::Distance(Vector3(launch.target.x, 0, launch.target.z), Vector3(contact.x, 0, contact.z));
        EXPECT_NEAR(d, struck, 1e-3f) << "seed " << seed;
        if (std::fabs(launch.time - d / 1.5f) < 1e-4f) {
            ++slowed;
        }
    }
    EXPECT_GT(slowed, 5);
    EXPECT_LT(slowed, 30);
    // A late-but-good loft is sometimes held inside 16, in its own time.
    int held = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        controller.EdgeResetCounter = 0;
        GameEvents::BatHitEvent lateGood;
        lateGood.direction = SwipeDirection::Up;
        lateGood.shotType = ShotType::LOFT;
        lateGood.timing = ShotTiming::LATE_BUT_GOOD;
        lateGood.strokePower = 1.0f;
        const BallController::ShotLaunch launch = WorkOutShotLaunch(controller, lateGood, contact);
        const float d =
            Vector3::Distance(Vector3(launch.target.x, 0, launch.target.z), Vector3(contact.x, 0, contact.z));
        const float full = ground.fourRadius + 0.65f * ground.singleRadius;
        EXPECT_NEAR(launch.time, full / 6.0f, 1e-4f);
        held += d < full - 1e-3f ? 1 : 0;
        if (d < full - 1e-3f) {
            EXPECT_NEAR(d, 16.0f, 1e-3f);
        }
    }
    EXPECT_GT(held, 5);
    EXPECT_LT(held, 30);

    // Through the event: the ball flies to that target in that time.
    controller.EdgeResetCounter = 0;
    GameEvents::BatHitEvent hit;
    hit.direction = SwipeDirection::Upleft;
    hit.shotType = ShotType::LOFT;
    hit.timing = ShotTiming::GOOD;
    hit.strokePower = 0.7f;
    hit.randomFactor = 30;
    hit.contactPoint = contact;
    controller.EdgeResetCounter = 0;
    engine::Random::InitState(3);
    const BallController::ShotLaunch expected = WorkOutShotLaunch(controller, hit, contact);
    controller.EdgeResetCounter = 0;
    controller.swipeDirection = SwipeDirection::None;
    engine::Random::InitState(3);
    // The delivery has reached the bat.
    ball->SimulateBowlingBall(contact, Vector3(0, 0, 4), Vector3::zero, 0);
    Utils::EventAsync(hit);
    ASSERT_EQ(ball->CurrentBallState(), BallState::BatHit);
    // It passes through the target (the contact point carried out at the contact's height) at
    // the launch's time.
    int steps = 0;
    while (ball->GetTimeElapsed() + kStep * 0.5f < expected.time && steps < 500) {
        app->RunFrames(1, kStep);
        ++steps;
    }
    EXPECT_EQ(ball->CurrentBallState(), BallState::BatHit);
    EXPECT_LT(Vector3::Distance(ball->transform()->position(), expected.target), 0.15f);
}

// Each stroke goes where it is aimed. The stroke's direction is the swipe's on the field, the
// person's and the computer's alike (the shot grid mirrors it for a left-hander): a right-hander's
// cover drive (up-left) and a left-hander's (up-right) both go in front of the wicket on the
// striker's off side, the late cut behind it, the on drive in front on his leg side and the
// glance behind it, whatever the spread.
TEST_F(BallControllerTest, EachStrokeGoesWhereItsNameSays) {
    using S = GameConsts::BattingStyle;
    struct Case {
        const char* stroke;
        SwipeDirection direction;
        S style;
        bool inFront, offSide;
    };
    const Case cases[] = {
        {"cover drive", SwipeDirection::Upleft, S::RightHand, true, true},
        {"cover drive", SwipeDirection::UpRight, S::LeftHand, true, true},
        {"on drive", SwipeDirection::UpRight, S::RightHand, true, false},
        {"on drive", SwipeDirection::Upleft, S::LeftHand, true, false},
        {"late cut", SwipeDirection::DownLeft, S::RightHand, false, true},
        {"late cut", SwipeDirection::DownRight, S::LeftHand, false, true},
        {"leg glance", SwipeDirection::DownRight, S::RightHand, false, false},
        {"leg glance", SwipeDirection::DownLeft, S::LeftHand, false, false},
    };
    const Vector3 contact(0.1f, 0.2f, 2.5f);
    for (const Case& c : cases) {
        for (bool user : {false, true}) {
            for (int spread : {0, 50, 100}) {
                SCOPED_TRACE(testing::Message() << c.stroke << " " << GameConsts::EnumName(c.style)
                                                << " spread " << spread << (user ? " user" : " computer"));
                controller.IsUserBatting = user;
                controller.EdgeResetCounter = 0;
                GameEvents::BatHitEvent hit;
                hit.direction = c.direction;
                hit.randomFactor = spread;
                hit.shotType = ShotType::GROUNDED;
                hit.timing = ShotTiming::GOOD;
                hit.strokePower = 0.7f;
                hit.style = c.style;
                const BallController::ShotLaunch launch = WorkOutShotLaunch(controller, hit, contact);
                const float offSide = c.style == S::RightHand ? -1.0f : 1.0f;
                EXPECT_EQ(launch.target.z < contact.z, c.inFront);
                EXPECT_EQ((launch.target.x - contact.x) * offSide > 0, c.offSide);
            }
        }
    }
    controller.IsUserBatting = false;
}

// The stroke meets the ball where it is: whatever contact point the stroke carries, the ball
// leaves the bat from its own place, and its first step off the bat is no longer than its speed
// allows.
TEST_F(BallControllerTest, AStruckBallLeavesFromWhereItIsWithoutAJump) {
    StartInnings(false, BowlingStyle::RightArmPace);
    struct Case {
        const char* what;
        Vector3 strokeContact;  // from the ball's place at the hit
    } cases[] = {{"on the ball", Vector3::zero},
                 {"a stroke that reaches ahead of the ball", Vector3(0.02f, 0.05f, 0.25f)},
                 {"one behind it", Vector3(-0.05f, 0, -0.2f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bowl(Vector3(0, 0, 1.6f), 50);
        while (ball->transform()->position().z < 2.2f && ball->CurrentBallState() == BallState::Bowling) {
            app->RunFrames(1, kStep);
        }
        ASSERT_EQ(ball->CurrentBallState(), BallState::Bowling);
        const Vector3 before = ball->transform()->position();
        GameEvents::BatHitEvent hit;
        hit.direction = SwipeDirection::Up;
        hit.shotType = ShotType::GROUNDED;
        hit.timing = ShotTiming::GOOD;
        hit.strokePower = 0.7f;
        hit.style = GameConsts::BattingStyle::RightHand;
        hit.contactPoint = before + c.strokeContact;
        Utils::EventAsync(hit);
        ASSERT_EQ(ball->CurrentBallState(), BallState::BatHit);
        EXPECT_EQ(ball->transform()->position(), before);
        const float speed = ball->CurrentVelocity().magnitude() * ball->Tuning().ballTimeScale;
        app->RunFrames(1, kStep);
        EXPECT_LE(Vector3::Distance(ball->transform()->position(), before), speed * kStep + 1e-4f);
    }
}

// The bowler's stumps cannot be struck by the delivery; a throw at them makes a direct hit
// likely two times in seven (a box wider than the stumps), else the stumps' own size.
// A defensive stroke dies near the bat, whoever bats and however well it is timed; a drive
// played with the same power runs on into the field.
TEST_F(BallControllerTest, ADefensiveStrokeDiesNearTheBatWhereADriveRunsOn) {
    const Vector3 contact(0.1f, 0.15f, 2.6f);
    for (bool user : {true, false}) {
        for (float power : {0.3f, 0.95f}) {
            SCOPED_TRACE(testing::Message() << (user ? "user" : "computer") << " power " << power);
            controller.IsUserBatting = user;
            controller.EdgeResetCounter = 0;
            GameEvents::BatHitEvent hit;
            hit.direction = SwipeDirection::Down;
            hit.shotType = ShotType::GROUNDED;
            hit.timing = ShotTiming::PERFECT;
            hit.strokePower = power;
            hit.randomFactor = 50;
            hit.animationType = GameConsts::BattingAnimation::Defence;
            const BallController::ShotLaunch block = WorkOutShotLaunch(controller, hit, contact);
            const float reach = Vector3::Distance(Vector3(block.target.x, 0, block.target.z),
                                                  Vector3(contact.x, 0, contact.z));
            EXPECT_LE(reach, 1.2f) << "a block carries a few yards at most";
            EXPECT_LE(reach / block.time, 1.8f + 1e-3f) << "and is played down slowly";
            controller.EdgeResetCounter = 0;
            hit.animationType = GameConsts::BattingAnimation::Straight;
            const BallController::ShotLaunch drive = WorkOutShotLaunch(controller, hit, contact);
            const float driven = Vector3::Distance(Vector3(drive.target.x, 0, drive.target.z),
                                                   Vector3(contact.x, 0, contact.z));
            EXPECT_GT(driven / drive.time, 2 * reach / block.time);
        }
    }
}

// A stroke worked for a run leaves the bat at its own soft pace, as flat as the drive it stands
// for, and goes into the widest gap of its arc: away from the fielder standing in it.
TEST_F(BallControllerTest, AWorkedStrokeIsPlayedSoftlyIntoTheGap) {
    const Vector3 contact(0.1f, 0.15f, 2.6f);
    controller.IsUserBatting = false;
    constexpr float kDeg = 3.14159265f / 180.0f;
    // Cover, 7 units out on the near edge of the arc of a stroke to the right (67 to 135 degrees).
    engine::GameObject* cover = engine::GameObject::Create("Fielder4");
    cover->transform()->SetPosition(contact + Vector3(std::sin(70 * kDeg), 0, std::cos(70 * kDeg)) * 7.0f);
    GameEvents::BatHitEvent hit;
    hit.direction = SwipeDirection::Right;
    hit.shotType = ShotType::GROUNDED;
    hit.timing = ShotTiming::PERFECT;
    hit.strokePower = 0.9f;
    hit.randomFactor = 0;
    hit.animationType = GameConsts::BattingAnimation::CoverDrive;
    controller.EdgeResetCounter = 0;
    const BallController::ShotLaunch drive = WorkOutShotLaunch(controller, hit, contact);
    hit.workedSpeed = 3.0f;
    controller.EdgeResetCounter = 0;
    const BallController::ShotLaunch worked = WorkOutShotLaunch(controller, hit, contact);
    const auto pace = [&contact](const BallController::ShotLaunch& l) {
        return Vector3::Distance(Vector3(l.target.x, 0, l.target.z), Vector3(contact.x, 0, contact.z)) /
               l.time;
    };
    EXPECT_GT(pace(drive), 6.0f) << "the drive goes at a drive's pace";
    EXPECT_NEAR(pace(worked), 3.0f, 1e-3f);
    EXPECT_NEAR(worked.time, drive.time, 1e-5f) << "as flat as the drive";
    const float bearing = std::atan2(worked.direction.x, worked.direction.z) / kDeg;
    EXPECT_NEAR(bearing, 135.0f, 1e-3f) << "the far end of the arc from cover";
    engine::Object::DestroyImmediate(cover);
}

// The delivery cannot strike the bowler's stumps; a throw finds them standing at their own size,
// whatever the draw: a direct hit is the throw's, not a widened target's.
TEST_F(BallControllerTest, TheBowlersStumpsAreOutOfTheDeliverysWayAndAThrowMeetsThemAsTheyAre) {
    const Vector3 real(0.0668f, 0.2079f, 0.0102f);
    auto* box = engine::GameObject::Create("BowlingSideStumps")
                    ->AddComponent<engine::BoxCollider>(Vector3(0, real.y * 0.5f, 0), real);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        Utils::EventAsync(GameEvents::BowlerRunStartedEvent());
        EXPECT_EQ(box->size(), Vector3::zero);
        ball->AttachToPlayer(nullptr);
        GameEvents::FieldingThrowEvent toBowler;
        toBowler.targetPosition = Vector3(0, 0.2f, -2.9f);
        toBowler.duration = 1.0f;
        Utils::EventAsync(toBowler);
        EXPECT_NEAR(box->size().x, real.x, 1e-4f);
        EXPECT_NEAR(box->size().y, real.y, 1e-4f);
        EXPECT_NEAR(box->size().z, real.z, 1e-4f);
    }
}

TEST_F(BallControllerTest, EdgesFlyToTheSlipsOnlyOnceTheInningsIsUnderWay) {
    const Vector3 contact(0.1f, 0.2f, 2.5f);
    GameEvents::BatHitEvent hit;
    hit.direction = SwipeDirection::Up;
    hit.shotType = ShotType::GROUNDED;
    hit.timing = ShotTiming::GOOD;
    hit.strokePower = 0.5f;
    // No edge while the counter is 6 or less.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        controller.EdgeResetCounter = 6;
        controller.swipeDirection = SwipeDirection::None;
        WorkOutShotLaunch(controller, hit, contact);
        ASSERT_EQ(controller.edgeType, EdgeType::None);
    }
    EXPECT_TRUE(neighbours.edgeCatches.empty());
    for (GameConsts::BattingStyle style :
         {GameConsts::BattingStyle::RightHand, GameConsts::BattingStyle::LeftHand}) {
        SCOPED_TRACE(GameConsts::EnumName(style));
        hit.style = style;
        int edges = 0;
        for (std::uint32_t seed = 1; seed <= 90; ++seed) {
            engine::Random::InitState(seed);
            controller.EdgeResetCounter = 10;
            controller.EdgeChanceTriggered = false;
            controller.swipeDirection = SwipeDirection::None;
            const BallController::ShotLaunch launch = WorkOutShotLaunch(controller, hit, contact);
            if (controller.edgeType != EdgeType::FirstSlipFielder) {
                continue;
            }
            ++edges;
            EXPECT_EQ(controller.EdgeResetCounter, 7);
            EXPECT_TRUE(controller.EdgeChanceTriggered);
            EXPECT_FLOAT_EQ(launch.target.z, 6.0f);
            if (style == GameConsts::BattingStyle::RightHand) {
                EXPECT_GE(launch.target.x, -1.65f);
                EXPECT_LE(launch.target.x, -1.6f);
                EXPECT_GE(launch.time, 1.45f);
                EXPECT_LE(launch.time, 1.75f);
            } else {
                EXPECT_GE(launch.target.x, 1.6f);
                EXPECT_LE(launch.target.x, 1.65f);
                EXPECT_LE(launch.time, 1.55f);
            }
            // Blocked until the counter passes 15 again.
            WorkOutShotLaunch(controller, hit, contact);
            EXPECT_EQ(controller.edgeType, EdgeType::None);
        }
        // Two in nine.
        EXPECT_GT(edges, 8);
        EXPECT_LT(edges, 35);
    }
    EXPECT_FALSE(neighbours.edgeCatches.empty());
    // The block lifts at the marker placement that takes the counter past 15.
    controller.EdgeResetCounter = 15;
    controller.EdgeChanceTriggered = true;
    Utils::EventAsync(GameEvents::MarkerPlacementEvent());
    EXPECT_FALSE(controller.EdgeChanceTriggered);
}

// An edge off a cross-bat stroke that comes off the top edge goes up behind square on the leg
// side, a skier for the keeper, fine leg or square leg; it is no edge to the slips. Any other
// stroke's edge, and a cross-bat one without top edges, flies to the cordon.
TEST_F(BallControllerTest, ACrossBatStrokesTopEdgeSkiesBehindSquareOnTheLegSide) {
    struct Case {
        GameConsts::BattingAnimation stroke;
        float topEdgeShare;
        bool topEdge;
    };
    using A = GameConsts::BattingAnimation;
    const Case cases[] = {
        {A::Pull, 1, true},     {A::Hook, 1, true},        {A::Sweep, 1, true},    {A::Pull, 0, false},
        {A::Defence, 1, false}, {A::CoverDrive, 1, false}, {A::LateCut, 1, false},
    };
    const Vector3 contact(0.1f, 0.4f, 2.5f);
    controller.edges.chance = 1;
    controller.edges.topAngle = {15, 90};
    controller.edges.topReach = {3, 16};
    controller.edges.topSeconds = {2.2f, 3.8f};
    for (const Case& c : cases) {
        for (GameConsts::BattingStyle style :
             {GameConsts::BattingStyle::RightHand, GameConsts::BattingStyle::LeftHand}) {
            SCOPED_TRACE(testing::Message() << GameConsts::EnumName(c.stroke) << " share " << c.topEdgeShare
                                            << " " << GameConsts::EnumName(style));
            controller.edges.topEdgeShare = c.topEdgeShare;
            for (std::uint32_t seed = 1; seed <= 5; ++seed) {
                engine::Random::InitState(seed);
                neighbours.edgeCatches.clear();
                controller.EdgeResetCounter = 20;
                controller.EdgeChanceTriggered = false;
                controller.swipeDirection = SwipeDirection::None;
                GameEvents::BatHitEvent hit;
                hit.direction = SwipeDirection::Right;
                hit.shotType = ShotType::GROUNDED;
                hit.timing = ShotTiming::GOOD;
                hit.strokePower = 0.7f;
                hit.animationType = c.stroke;
                hit.style = style;
                const BallController::ShotLaunch launch = WorkOutShotLaunch(controller, hit, contact);
                EventManager::Instance().Update();
                // Either edge spends the innings' edge as the cordon's does.
                EXPECT_TRUE(controller.EdgeChanceTriggered);
                if (!c.topEdge) {
                    EXPECT_EQ(controller.edgeType, EdgeType::FirstSlipFielder);
                    continue;
                }
                EXPECT_EQ(controller.edgeType, EdgeType::None);
                EXPECT_TRUE(neighbours.edgeCatches.empty());
                const float legSide = style == GameConsts::BattingStyle::RightHand ? 1.0f : -1.0f;
                const float across = (launch.target.x - contact.x) * legSide;
                const float behind = launch.target.z - contact.z;
                const float reach = std::hypot(across, behind);
                EXPECT_GE(reach, 3 - 1e-3f);
                EXPECT_LE(reach, 16 + 1e-3f);
                const float degrees = std::atan2(across, behind) / engine::Mathf::Deg2Rad;
                EXPECT_GE(degrees, 15 - 1e-2f);
                EXPECT_LE(degrees, 90 + 1e-2f);
                EXPECT_FLOAT_EQ(launch.target.y, 0);
                EXPECT_GE(launch.time, 2.2f);
                EXPECT_LE(launch.time, 3.8f);
            }
        }
    }
}

TEST_F(BallControllerTest, TheEquippedBallTextureFallsBackToTheDefault) {
    struct Case {
        int equipped;
        std::vector<std::string> textures;
        int applied;
    };
    for (const Case& c : {Case{3, {"Inventory/Ball/Ball_0", "Inventory/Ball/Ball_3"}, 3},
                          Case{7, {"Inventory/Ball/Ball_0"}, 0}, Case{-5, {"Inventory/Ball/Ball_0"}, 0}}) {
        neighbours.equippedBall = c.equipped;
        neighbours.textures = c.textures;
        StartInnings(true, BowlingStyle::RightArmPace);
        EXPECT_EQ(controller.appliedBallId, c.applied) << c.equipped;
    }
}

TEST_F(BallControllerTest, DeveloperTweaksRewriteTheBallOnlyWithTheDeveloperTools) {
    Utils::EventAsync(GameEvents::TweakableCustomParamater(1, 0.9f));
#ifdef CRICKET_DEVELOPER_TOOLS
    EXPECT_FLOAT_EQ(ball->Tuning().ballTimeScale, 0.9f);
#else
    EXPECT_FLOAT_EQ(ball->Tuning().ballTimeScale, BallTuning{}.ballTimeScale);
#endif
    // The rewrite itself, as the developer's sliders use it.
    struct Answer {
        int key = 0;
        float value = 0, min = 0, max = 0;
    } answer;
    GameEvents::TweakableCustomParamater get(4, [&answer](int k, float v, float lo, float hi) {
        answer = {k, v, lo, hi};
    });
    ControlLayer::DeveloperBallTweak(*ball, get);
    EXPECT_EQ(answer.key, 4);
    EXPECT_FLOAT_EQ(answer.value, -ball->Tuning().maxAirResistance);
    EXPECT_FLOAT_EQ(answer.min, 0.2f);
    GameEvents::TweakableCustomParamater set(2, 9.0f);
    ControlLayer::DeveloperBallTweak(*ball, set);
    EXPECT_FLOAT_EQ(ball->Tuning().maxPacerSpeed, 9.0f);
    ball->SetBowlerType(true);
    ControlLayer::DeveloperBallTweak(*ball, set);
    EXPECT_FLOAT_EQ(ball->Tuning().maxSpinnerSpeed, 9.0f);
}

}  // namespace

namespace {

// The top edge's share and ranges read from the edge table; a share above one, an angle past
// square's far side or an empty range fails the read and leaves the table as it was.
// A mistimed loft goes up more than out: it comes down where its power sends it, but hangs in the
// air at least the table's seconds, where a clean loft, a grounded stroke and the built-in table
// fly as the stroke's power gives.
TEST_F(BallControllerTest, AMistimedLoftSkiesAsLongAsTheTableSays) {
    struct Case {
        const char* what;
        bool user;
        ShotTiming timing;
        ShotType shot;
        float power;
        ContentJson::Range seconds;
        bool skies;
    };
    const Case cases[] = {
        {"computer, early loft", false, ShotTiming::EARLY, ShotType::LOFT, 0.5f, {3.0f, 4.5f}, true},
        {"user, early loft", true, ShotTiming::EARLY, ShotType::LOFT, 0.4f, {3.0f, 4.5f}, true},
        {"built-in table", false, ShotTiming::EARLY, ShotType::LOFT, 0.5f, {0, 0}, false},
        {"early grounded stroke", false, ShotTiming::EARLY, ShotType::GROUNDED, 0.5f, {3.0f, 4.5f}, false},
        {"clean loft", false, ShotTiming::PERFECT, ShotType::LOFT, 0.9f, {3.0f, 4.5f}, false},
        {"higher already", false, ShotTiming::EARLY, ShotType::LOFT, 0.75f, {2.0f, 3.0f}, false},
    };
    const Vector3 contact(0.1f, 0.2f, 2.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            GameEvents::BatHitEvent hit;
            hit.direction = SwipeDirection::Up;
            hit.randomFactor = 50;
            hit.shotType = c.shot;
            hit.timing = c.timing;
            hit.strokePower = c.power;
            hit.style = GameConsts::BattingStyle::RightHand;
            controller.IsUserBatting = c.user;
            controller.ShotTimingTrigger = 0.5f;
            controller.EdgeResetCounter = 0;
            controller.edges.misHitSeconds = {0, 0};
            engine::Random::InitState(seed);
            const BallController::ShotLaunch plain = WorkOutShotLaunch(controller, hit, contact);
            controller.EdgeResetCounter = 0;
            controller.edges.misHitSeconds = c.seconds;
            engine::Random::InitState(seed);
            const BallController::ShotLaunch launch = WorkOutShotLaunch(controller, hit, contact);
            EXPECT_NEAR(Vector3::Distance(launch.target, plain.target), 0, 1e-4f) << "it carries as far";
            if (c.skies) {
                EXPECT_LT(plain.time, c.seconds.min) << "the stroke alone flies lower";
                EXPECT_GE(launch.time, c.seconds.min);
                EXPECT_LE(launch.time, c.seconds.max);
            } else {
                EXPECT_FLOAT_EQ(launch.time, plain.time);
            }
        }
    }
}

// The computer's drive along the ground played too early may be chipped into the air: by the
// table's share, at the stroke's pace for the table's seconds, coming down within the table's
// reach. A block, a drive timed well, a loft, a share of none and a person's swipe keep the
// stroke's own flight.
TEST_F(BallControllerTest, AnEarlyDriveIsChippedIntoTheAirByTheTablesShare) {
    struct Case {
        const char* what;
        ShotTiming timing;
        ShotType shot;
        GameConsts::BattingAnimation stroke;
        float share;
        bool chipped;
        bool person = false;
    };
    using A = GameConsts::BattingAnimation;
    const Case cases[] = {
        {"early drive, every one chipped", ShotTiming::EARLY, ShotType::GROUNDED, A::CoverDrive, 1.0f, true},
        {"early drive, none chipped", ShotTiming::EARLY, ShotType::GROUNDED, A::CoverDrive, 0.0f, false},
        {"early block", ShotTiming::EARLY, ShotType::GROUNDED, A::Defence, 1.0f, false},
        {"drive timed well", ShotTiming::GOOD, ShotType::GROUNDED, A::CoverDrive, 1.0f, false},
        {"early loft", ShotTiming::EARLY, ShotType::LOFT, A::CoverDrive, 1.0f, false},
        {"a person's early drive", ShotTiming::EARLY, ShotType::GROUNDED, A::CoverDrive, 1.0f, false, true},
    };
    const Vector3 contact(0.1f, 0.2f, 2.5f);
    const ContentJson::Range reach{4.0f, 9.0f};
    const ContentJson::Range seconds{0.9f, 1.4f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            GameEvents::BatHitEvent hit;
            hit.direction = SwipeDirection::Upleft;
            hit.randomFactor = 50;
            hit.shotType = c.shot;
            hit.timing = c.timing;
            hit.strokePower = 0.35f;
            hit.animationType = c.stroke;
            hit.style = GameConsts::BattingStyle::RightHand;
            controller.IsUserBatting = c.person;
            controller.EdgeResetCounter = 0;
            controller.edges.misHitSeconds = {0, 0};
            controller.edges.uppishShare = 0;
            engine::Random::InitState(seed);
            const BallController::ShotLaunch plain = WorkOutShotLaunch(controller, hit, contact);
            controller.EdgeResetCounter = 0;
            controller.edges.uppishShare = c.share;
            controller.edges.uppishReach = reach;
            controller.edges.uppishSeconds = seconds;
            engine::Random::InitState(seed);
            const BallController::ShotLaunch launch = WorkOutShotLaunch(controller, hit, contact);
            const Vector3 carry = launch.target - contact;
            if (c.chipped) {
                const Vector3 along = plain.target - contact;
                const float pace = std::hypot(along.x, along.z) / plain.time;
                EXPECT_LE(std::hypot(carry.x, carry.z) / launch.time,
                          std::max(pace, reach.min / launch.time) + 1e-3f)
                    << "no faster than the stroke sent it, unless to reach the nearest it comes down";
                EXPECT_GE(std::hypot(carry.x, carry.z), reach.min - 1e-4f);
                EXPECT_LE(std::hypot(carry.x, carry.z), reach.max + 1e-4f);
                EXPECT_GE(launch.time, seconds.min);
                EXPECT_LE(launch.time, seconds.max);
            } else {
                EXPECT_NEAR(Vector3::Distance(launch.target, plain.target), 0, 1e-4f);
                EXPECT_FLOAT_EQ(launch.time, plain.time);
            }
        }
    }
}

TEST(EdgeTableRead, TopEdgesMistimedLoftsAndChipsReadWithinTheirBounds) {
    EdgeTable table;
    std::string error;
    ASSERT_TRUE(table.Read(engine::json::Parse(R"({"topEdgeShare": 0.5, "topAngle": {"min": 15, "max": 90},
        "topReach": {"min": 3, "max": 16}, "topSeconds": {"min": 2.2, "max": 3.8},
        "misHitSeconds": {"min": 3, "max": 4.5}, "uppishShare": 0.5, "uppishReach": {"min": 4, "max": 9},
        "uppishSeconds": {"min": 0.9, "max": 1.4}})"),
                           error))
        << error;
    EXPECT_FLOAT_EQ(table.topEdgeShare, 0.5f);
    EXPECT_FLOAT_EQ(table.topAngle.max, 90);
    EXPECT_FLOAT_EQ(table.topReach.min, 3);
    EXPECT_FLOAT_EQ(table.topSeconds.max, 3.8f);
    EXPECT_FLOAT_EQ(table.misHitSeconds.min, 3);
    EXPECT_FLOAT_EQ(table.misHitSeconds.max, 4.5f);
    EXPECT_FLOAT_EQ(table.uppishShare, 0.5f);
    EXPECT_FLOAT_EQ(table.uppishReach.max, 9);
    EXPECT_FLOAT_EQ(table.uppishSeconds.min, 0.9f);
    for (const char* bad :
         {R"({"topEdgeShare": 1.5})", R"({"topAngle": {"min": 15, "max": 200}})",
          R"({"topReach": {"min": 16, "max": 3}})", R"({"topSeconds": {"min": 0, "max": 3}})",
          R"({"misHitSeconds": {"min": 4.5, "max": 3}})", R"({"misHitSeconds": {"min": 3, "max": 9}})",
          R"({"uppishShare": -0.1})", R"({"uppishReach": {"min": 9, "max": 4}})",
          R"({"uppishSeconds": {"min": 0.1, "max": 1}})"}) {
        EdgeTable before = table;
        EXPECT_FALSE(table.Read(engine::json::Parse(bad), error)) << bad;
        EXPECT_FLOAT_EQ(table.topEdgeShare, before.topEdgeShare) << bad;
        EXPECT_FLOAT_EQ(table.misHitSeconds.max, before.misHitSeconds.max) << bad;
        EXPECT_FLOAT_EQ(table.uppishShare, before.uppishShare) << bad;
    }
}

}  // namespace
