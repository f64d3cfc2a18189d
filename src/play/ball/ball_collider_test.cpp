// The ball's contacts as the swept contact pass gives them: the stumps, the batsman's body and
// pads, the rope and the boards, a peer's contact, and their meeting with the umpiring.
#include "play/ball/ball_collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ball/records/ball_contact_events.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/mechanics_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "match/umpiring/game_rules.h"
#include "match/umpiring/game_rules_controller.h"
#include "online/records/packets.h"
#include "play/ball/ball_loader.h"
#include "play/ball/ball_test_support.h"
#include "play/ball/flying_ball.h"
#include "play/ball/stumps.h"

namespace Ball {
namespace {

using engine::Vector3;
using GameConsts::BallState;
namespace IGE = GameEvents::InGameEvents;

constexpr float kStumpsZ = 2.94f;
const Vector3 kRelease(0.0f, 0.65f, -2.4f);
// Pitches just short of the stumps and hits them low; a full one that meets the pads at z 2.62.
const Vector3 kYorker(0, 0, 2.8f);
const Vector3 kFull(0, 0, 2.55f);
// The stumps' volumes of the ball's tuning: the three stumps, the widened band and the middle.
const Vector3 kStumpsSize(0.0668f, 0.2079f, 0.0102f);
const Vector3 kBufferSize(0.0878f, 0.2079f, 0.0102f);
const Vector3 kNarrowSize(0.0102f, 0.2079f, 0.0102f);

template <class E>
class Heard {
public:
    Heard() {
        sub = EventManager::Instance().Subscribe<E>([this](E& e) { events.push_back(e); });
    }
    std::vector<E> events;

private:
    EventManager::Subscription sub;
};

class BallContactTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Random::InitState(3);
        app = std::make_unique<engine::Application>();
        // Built as the game builds it: the shown ball is scaled down, its collider is not.
        ball = CreateBall(test::GameBallTuning());
        ball->SetBoundaryParamaters(Vector3::zero, 22.5f);
        ball->AllowPredictionCalculation(true);
        collider = ball->gameObject()->GetComponent<BallCollider>();
        stumps = MakeStumps("BattingSideStumps", kStumpsZ);
        Frames(1);
        Enter(GameConsts::InGameStateType::GamePlay);
        Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr));
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
    }
    void TearDown() override {
        rules.reset();
        app.reset();
        EventManager::Instance().Release();
    }

    static Stumps* MakeStumps(const char* name, float z) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(Vector3(0, 0, z));
        go->SetTag("Stump");
        go->AddComponent<engine::BoxCollider>(Vector3(0, kStumpsSize.y / 2, 0), kStumpsSize);
        for (auto [child, size] :
             {std::pair{"BufferCollider", kBufferSize}, std::pair{"NarrowCollider", kNarrowSize}}) {
            engine::GameObject* c = engine::GameObject::Create(child, go->transform());
            c->AddComponent<engine::BoxCollider>(Vector3(0, size.y / 2, 0), size)->SetIsTrigger(true);
        }
        for (const char* piece : Stumps::kHighlightPieces) {
            engine::GameObject::Create(piece, go->transform())->SetActive(false);
        }
        return go->AddComponent<Stumps>();
    }
    // The batsman's pads (below the knee roll) and body in front of the stumps.
    engine::GameObject* Batsman(float x, float z = 2.62f) {
        engine::GameObject* pads = engine::GameObject::Create("Pads");
        pads->SetTag("Player");
        pads->transform()->SetPosition(Vector3(x, 0.1f, z));
        pads->AddComponent<engine::BoxCollider>(Vector3::zero, Vector3(0.08f, 0.2f, 0.04f));
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->SetTag("Player");
        body->transform()->SetPosition(Vector3(x, 0.42f, z));
        body->AddComponent<engine::BoxCollider>(Vector3::zero, Vector3(0.12f, 0.4f, 0.05f));
        return pads;
    }
    // The striker's front pad alone, his own size (0.05 across, 0.09 along, 0.25 high), its
    // middle at x.
    static engine::GameObject* Pad(float x, float z = 2.62f) {
        engine::GameObject* pad = engine::GameObject::Create("Pad");
        pad->SetTag("Player");
        pad->transform()->SetPosition(Vector3(x, 0, z));
        pad->AddComponent<engine::BoxCollider>(Vector3(0, 0.125f, 0), Vector3(0.05f, 0.25f, 0.09f));
        return pad;
    }
    // Bowls down the line x (no swing, no spin) onto a full length and steps until the ball meets
    // the striker: its velocity just before and just after. False if it never met him.
    bool BowlIntoTheStriker(float x, Vector3& before, Vector3& after) {
        Heard<GameEvents::BallCollisionEvent> contacts;
        ball->SetAirSwing(0);
        ball->SetSwing(0);
        ball->StartBowling(Vector3(x, kRelease.y, kRelease.z), Vector3(x, 0, kPadLength));
        for (int i = 0; i < 120 && contacts.events.empty(); ++i) {
            before = ball->CurrentVelocity();
            Frames(1);
        }
        if (contacts.events.empty()) {
            return false;
        }
        after = contacts.events[0].appliedVelocity;
        return true;
    }
    static constexpr float kPadLength = 1.9f;

    static void Enter(GameConsts::InGameStateType state,
                      GameConsts::StateOperation op = GameConsts::StateOperation::Enter) {
        Utils::EventAsync(GameEvents::InGameStateEvent(state, nullptr, op));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            app->Frame(1.0f / 60.0f);
            EventManager::Instance().Update();
        }
    }
    // A delivery with no swing and no spin, so it goes where it is aimed.
    void Bowl(const Vector3& target, float seconds = 1.2f, const Vector3& from = kRelease) {
        ball->SetAirSwing(0);
        ball->SetSwing(0);
        ball->StartBowling(from, target);
        Frames(static_cast<int>(seconds * 60));
    }

    std::unique_ptr<engine::Application> app;
    FlyingBall* ball = nullptr;
    BallCollider* collider = nullptr;
    Stumps* stumps = nullptr;
    std::unique_ptr<ControlLayer::GameRulesController> rules;
};

TEST_F(BallContactTest, AStraightFullDeliveryIsBowledOnceAndTheStumpsFall) {
    Heard<IGE::BowledEvent> bowled;
    Heard<GameEvents::BallCollisionEvent> contacts;
    Bowl(kYorker);
    ASSERT_EQ(bowled.events.size(), 1u) << "the swept ball meets the stumps once";
    ASSERT_EQ(contacts.events.size(), 1u);
    EXPECT_EQ(contacts.events[0].colliderObject, stumps->gameObject());
    EXPECT_EQ(contacts.events[0].ballState, BallState::StumpCollision);
    EXPECT_LT(ball->CurrentVelocity().z, 0.5f) << "the ball rebounds off the stumps";
    EXPECT_TRUE(stumps->isStumpedAnimationPlayed());
    EXPECT_EQ(stumps->lastFall, "BowledFast");
    EXPECT_TRUE(stumps->isBlinking());
    EXPECT_TRUE(collider->Bowled);

    // The next ball: the stumps stand again and can be hit again.
    Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr));
    Utils::EventAsync(GameEvents::MarkerPlacementEvent());
    EXPECT_FALSE(stumps->isStumpedAnimationPlayed());
    EXPECT_FALSE(stumps->isBlinking());
    Bowl(kYorker);
    EXPECT_EQ(bowled.events.size(), 2u);
}

// A ball whose centre passes up to its own radius (3.6 cm) outside the stumps clips them: the
// wicket it can hit is the stumps' width and a ball's width more.
TEST_F(BallContactTest, ABallClippingTheOuterEdgeOfTheStumpsHitsThem) {
    constexpr float kMetresPerUnit = 3.42f;
    const float stumpEdge = kStumpsSize.x / 2;
    const struct {
        float centreOutsideCm;
        bool hits;
    } cases[] = {{0.5f, true}, {2.0f, true}, {3.3f, true}, {4.5f, false}};
    for (const auto& c : cases) {
        for (float side : {-1.0f, 1.0f}) {
            Heard<IGE::BowledEvent> bowled;
            Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr));
            Utils::EventAsync(GameEvents::MarkerPlacementEvent());
            const float x = side * (stumpEdge + c.centreOutsideCm / 100 / kMetresPerUnit);
            // Straight down its line: the same x from the hand to the stumps.
            Bowl(Vector3(x, 0, kYorker.z), 1.2f, Vector3(x, kRelease.y, kRelease.z));
            EXPECT_EQ(bowled.events.size(), c.hits ? 1u : 0u)
                << "centre " << c.centreOutsideCm << " cm outside the " << (side < 0 ? "off" : "leg")
                << " stump";
        }
    }
}

TEST_F(BallContactTest, TheFallFollowsEachDeliverysBowler) {
    GameConsts::BowlingStyle style = GameConsts::BowlingStyle::RightArmOffSpin;
    auto answer = EventManager::Instance().Subscribe<GameEvents::Ball::GetCurrentBowlerStyleEvent>(
        [&style](GameEvents::Ball::GetCurrentBowlerStyleEvent& e) { e.callback(style); });
    const struct {
        GameConsts::BowlingStyle style;
        const char* fall;
    } balls[] = {{GameConsts::BowlingStyle::RightArmOffSpin, "Bowled"},
                 {GameConsts::BowlingStyle::RightArmPace, "BowledFast"}};
    for (const auto& b : balls) {
        style = b.style;
        Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr));
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        Bowl(kYorker);
        EXPECT_EQ(stumps->lastFall, b.fall) << "a spinner's wicket must not slow a later pace bowler's";
    }
}

TEST_F(BallContactTest, ABallInHandBreaksTheWicketAndAThrowRaisesNoContact) {
    Heard<IGE::BowledEvent> bowled;
    Heard<GameEvents::BallCollisionEvent> contacts;
    engine::GameObject* hand = engine::GameObject::Create("KeeperHand");
    hand->transform()->SetPosition(Vector3(0.3f, 0.1f, kStumpsZ));
    ball->AttachToPlayer(hand->transform());
    Frames(1);
    hand->transform()->SetPosition(Vector3(0, 0.1f, kStumpsZ));
    Frames(2);
    ASSERT_EQ(contacts.events.size(), 1u);
    EXPECT_EQ(contacts.events[0].ballState, BallState::PlayerHand);
    EXPECT_EQ(stumps->lastFall, "Stumped");
    EXPECT_TRUE(stumps->isStumpedAnimationPlayed());
    EXPECT_FALSE(stumps->isBlinking());

    Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr));
    Heard<GameEvents::ThrowHitStumpsEvent> directHits;
    ball->ResetParent();
    ball->transform()->SetPosition(Vector3(0, 0.4f, 0));
    ball->FielderThrow(Vector3(0, 0.1f, kStumpsZ + 0.5f), 0.6f);
    Frames(60);
    EXPECT_GE(bowled.events.size(), 2u) << "a throw that hits the stumps is reported";
    EXPECT_EQ(contacts.events.size(), 1u) << "but raises no collision";
    // It breaks the wicket, once, and glances off them.
    ASSERT_EQ(directHits.events.size(), 1u);
    EXPECT_EQ(directHits.events[0].stumps, stumps->gameObject());
    EXPECT_EQ(stumps->lastFall, "Stumped");
    EXPECT_TRUE(stumps->isStumpedAnimationPlayed());
    EXPECT_LT(ball->transform()->position().z, kStumpsZ + 0.5f) << "it went through the stumps";
}

// The keeper walks back to his stand past the striker with the dead ball in his glove: the ball
// stays in the glove. Knocked out of it by the striker's body, it fell at his feet, was chased
// again every step and rolled into the stumps, a wicket of the next ball.
TEST_F(BallContactTest, ABallInHandCarriedThroughTheStrikerStaysInTheHand) {
    const struct {
        const char* through;
        float height;
    } cases[] = {{"the body", 0.42f}, {"the pads", 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.through);
        engine::GameObject* pads = Batsman(0.1f);
        Heard<GameEvents::BallCollisionEvent> contacts;
        Heard<IGE::BowledEvent> bowled;
        engine::GameObject* hand = engine::GameObject::Create("KeeperHand");
        hand->transform()->SetPosition(Vector3(0.1f, c.height, 2.3f));
        ball->AttachToPlayer(hand->transform());
        // A walk's pace, 1.5 units a second, through the striker and on to short of the stumps.
        for (int i = 0; i < 20; ++i) {
            hand->transform()->SetPosition(
                Vector3(0.1f, c.height, 2.3f + 0.025f * static_cast<float>(i + 1)));
            Frames(1);
        }
        EXPECT_TRUE(contacts.events.empty()) << "the striker knocked the ball about";
        EXPECT_TRUE(bowled.events.empty());
        EXPECT_EQ(ball->CurrentBallState(), BallState::PlayerHand);
        EXPECT_LT(Vector3::Distance(ball->transform()->position(), hand->transform()->position()), 0.05f);
        ball->ResetParent();
        engine::Object::DestroyImmediate(hand);
        engine::Object::DestroyImmediate(pads);
        engine::Object::DestroyImmediate(engine::GameObject::Find("Body"));
    }
}

TEST_F(BallContactTest, APadContactInTheWindowGivesOneLbwCheckAfterItsDelay) {
    const struct {
        float x;
        bool check;
    } cases[] = {{0.0f, true}, {0.14f, true}, {-0.14f, true}, {0.16f, false}, {-0.16f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Heard<IGE::LbwEvent> lbw;
        Heard<GameEvents::BallCollisionEvent> contacts;
        engine::GameObject* pads = Batsman(c.x);
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        Enter(GameConsts::InGameStateType::GamePlay);
        Bowl(Vector3(c.x, 0, kFull.z), 0.55f, Vector3(c.x, 0.65f, -2.4f));
        ASSERT_FALSE(contacts.events.empty()) << "the pads were not met";
        EXPECT_EQ(contacts.events[0].ballState, BallState::PlayerBottomCollision);
        EXPECT_TRUE(lbw.events.empty()) << "not before the delay";
        Frames(40);
        EXPECT_EQ(lbw.events.size(), c.check ? 1u : 0u);
        engine::Object::DestroyImmediate(pads);
        engine::Object::DestroyImmediate(engine::GameObject::Find("Body"));
    }
}

// A pad is round: a ball struck square on drops at the striker's feet, one that catches the pad's
// flank glances off fine, keeping most of its speed, on the side of the flank it met (the leg
// side is +x for this right-hander). The ball's line is x = 0.1, outside leg stump.
TEST_F(BallContactTest, ABallOffThePadDropsWhenStruckSquareAndGlancesOffAFlank) {
    constexpr float kLine = 0.1f;
    const struct {
        const char* what;
        float padToLeg;  // the pad's middle from the ball's line, to the leg side
        float minKept, maxKept;
        float side;  // the sign of the ball's way across after (0: no more than a fifth of its speed)
        bool onPastTheStumps;
        float minTurn, maxTurn;  // degrees from its line, in the ground plane
    } cases[] = {{"struck square on", 0.0f, 0.05f, 0.3f, 0, false, 150, 180.5f},
                 {"off the leg-side flank", -0.03f, 0.5f, 0.8f, 1, true, 20, 60},
                 {"off the off-side flank", 0.03f, 0.5f, 0.8f, -1, true, 20, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* pad = Pad(kLine + c.padToLeg);
        Enter(GameConsts::InGameStateType::GamePlay);
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        Vector3 before;
        Vector3 after;
        ASSERT_TRUE(BowlIntoTheStriker(kLine, before, after)) << "the pad was not met";
        EXPECT_EQ(ball->CurrentBallState(), BallState::PlayerBottomCollision);
        const float kept = after.magnitude() / before.magnitude();
        EXPECT_GT(kept, c.minKept);
        EXPECT_LT(kept, c.maxKept);
        const Vector3 line(before.x, 0, before.z);
        const Vector3 away(after.x, 0, after.z);
        const float turn = Vector3::Angle(line, away);
        EXPECT_GT(turn, c.minTurn);
        EXPECT_LT(turn, c.maxTurn);
        if (c.side == 0) {
            EXPECT_LT(std::fabs(after.x), 0.2f * before.magnitude());
        } else {
            EXPECT_GT(after.x * c.side, 0.0f) << "off the flank it met";
        }
        EXPECT_EQ(after.z > 0, c.onPastTheStumps);
        engine::Object::DestroyImmediate(pad);
    }
}

// The pad's box has corners the round leg in it has not: a ball angled across that clips only
// such a corner passes him untouched (no strike, no lbw, the keeper's ball still), where one a
// little nearer the round is turned off it.
TEST_F(BallContactTest, ABallClippingOnlyThePadBoxsCornerPassesHim) {
    // From wide of off, angled across to the leg side. Bowled first with nothing in its way: where
    // its line crosses z 2.60, the middle of the pad's round end nearer the bowler.
    const Vector3 from(-1.0f, 0.65f, -2.4f);
    const Vector3 pitch(0.072f, 0, kPadLength);
    constexpr float kRoundEnd = 2.60f;
    ball->SetAirSwing(0);
    ball->SetSwing(0);
    ball->StartBowling(from, pitch);
    Vector3 last = ball->transform()->position();
    for (int i = 0; i < 120 && ball->transform()->position().z < kRoundEnd; ++i) {
        last = ball->transform()->position();
        Frames(1);
    }
    const Vector3 now = ball->transform()->position();
    ASSERT_GE(now.z, kRoundEnd);
    const float lineX = last.x + (now.x - last.x) * (kRoundEnd - last.z) / (now.z - last.z);
    const float across = std::atan2(now.x - last.x, now.z - last.z);
    const struct {
        const char* what;
        float passes;  // the line from the round end's middle, square to the line
        bool met;
    } cases[] = {{"the round's flank", 0.028f, true}, {"the box's corner only", 0.038f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        Enter(GameConsts::InGameStateType::GamePlay);
        Heard<IGE::LbwEvent> lbw;
        Heard<GameEvents::BallCollisionEvent> contacts;
        engine::GameObject* pad = Pad(lineX - c.passes / std::cos(across));
        Bowl(pitch, 1.2f, from);
        EXPECT_EQ(!contacts.events.empty(), c.met);
        if (!c.met) {
            EXPECT_EQ(ball->CurrentBallState(), BallState::Bowling);
            EXPECT_TRUE(lbw.events.empty());
        }
        engine::Object::DestroyImmediate(pad);
    }
}

TEST_F(BallContactTest, NoLbwAfterTheStumpsOrOnceTheBatMayHit) {
    Heard<IGE::LbwEvent> lbw;
    Batsman(0);
    collider->Bowled = true;  // the stumps were hit this ball
    Bowl(kFull);
    EXPECT_TRUE(lbw.events.empty());

    Utils::EventAsync(GameEvents::MarkerPlacementEvent());
    Utils::EventAsync(GameEvents::BatCanHitBallEvent());
    Heard<GameEvents::BallCollisionEvent> contacts;
    Bowl(kFull);
    EXPECT_TRUE(contacts.events.empty() || contacts.events[0].ballState == BallState::StumpCollision)
        << "the stroke has begun: body and pads no longer count";
    EXPECT_TRUE(lbw.events.empty());
}

TEST_F(BallContactTest, TheRopeAndTheBoardsTurnTheBallBackOncePerDelivery) {
    const struct {
        const char* what;
        float height;
        bool boards;
        bool turns;
        float maxZ;  // the ball's speed along its path after the turn
    } cases[] = {{"along the ground at the rope: it is stopped there", 0.01f, false, true, 1.5f},
                 {"in the air over the rope", 0.3f, false, false, 0},
                 {"into the boards: it comes back", 0.1f, true, true, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(GameConsts::InGameStateType::GamePlay);
        ball->SimulateBattingBall(Vector3(0, c.height, 20.4f), Vector3(0, 0, 8));
        Heard<GameEvents::BallCollisionEvent> contacts;
        if (c.boards) {
            IGE::BallCrossedAdBanner banner;
            banner.isAdBannerHeight = true;
            Utils::EventAsync(banner);
            Utils::EventAsync(banner);
        } else {
            Utils::EventAsync(IGE::BallCrossedBoundary(4));
            Utils::EventAsync(IGE::BallCrossedBoundary(4));
        }
        ASSERT_EQ(contacts.events.size(), c.turns ? 1u : 0u);
        if (c.turns) {
            EXPECT_EQ(contacts.events[0].colliderObject, ball->gameObject());
            EXPECT_EQ(contacts.events[0].ballState, BallState::BoundaryCollision);
            EXPECT_LT(contacts.events[0].appliedVelocity.z, c.maxZ);
            EXPECT_LT(contacts.events[0].appliedVelocity.y, 0) << "turned down into the ground";
        }
    }
}

TEST_F(BallContactTest, APeersContactIsTakenOnlyWhenSoundOncePerBallDuringTheDelivery) {
    ball->StartBowling(kRelease, kFull);
    Network::BattingInfoPacket good;
    good.isPlayerCollision = 1;
    good.elapsedTime = 0.6f;
    good.playerHitBallPos_x = 0.05f;
    good.playerHitBallPos_y = 0.1f;
    good.playerHitBallPos_z = 2.6f;
    good.playerHitBallVel_z = -2;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        void (*spoil)(Network::BattingInfoPacket&);
    } bad[] = {{"not finite",
                [](Network::BattingInfoPacket& p) {
                    p.playerHitBallVel_x = std::numeric_limits<float>::quiet_NaN();
                }},
               {"wide of the striker", [](Network::BattingInfoPacket& p) { p.playerHitBallPos_x = 0.5f; }},
               {"off the ground", [](Network::BattingInfoPacket& p) { p.playerHitBallPos_z = 300; }},
               {"too fast", [](Network::BattingInfoPacket& p) { p.playerHitBallVel_z = 500; }}};
    (void)nan;
    for (const auto& b : bad) {
        Network::BattingInfoPacket p = good;
        b.spoil(p);
        EXPECT_FALSE(collider->AcceptRemoteContact(p)) << b.what;
    }
    EXPECT_TRUE(collider->AcceptRemoteContact(good));
    EXPECT_FALSE(collider->AcceptRemoteContact(good)) << "a second contact this ball";
    Enter(GameConsts::InGameStateType::GamePlay);
    ball->SimulateBattingBall(Vector3(0, 1, 10), Vector3(0, 0, 5));
    EXPECT_FALSE(collider->AcceptRemoteContact(good)) << "outside the delivery";
}

// The contacts and the umpiring together: the rules hear the ball's events and decide.
class ContactUmpiringTest : public BallContactTest {
protected:
    void SetUp() override {
        BallContactTest::SetUp();
        rules = std::make_unique<ControlLayer::GameRulesController>();
        rules->Initialize();
        auto prefab = std::make_shared<Content::PrefabAsset>();
        // The rings and the boards in the ground's own proportions to its rope.
        prefab->text = "{\"groundData\": {\"singleRadius\": " + std::to_string(rope * 0.2f) +
                       ", \"doubleRadius\": " + std::to_string(rope * 0.39f) +
                       ", \"tripleRadius\": " + std::to_string(rope * 0.68f) +
                       ", \"fourRadius\": " + std::to_string(rope) +
                       ", \"adBannerRadius\": " + std::to_string(rope * 1.063f) +
                       ", \"adBannerHeight\": 0.3, \"pitchLength\": 5.88}}";
        rules->OnRulesTemplateLoaded(prefab);
        Utils::EventAsync(GameEvents::GameBallLoaded(ball));
        striker = engine::GameObject::Create("Batsman");
        striker->transform()->SetPosition(Vector3(0.1f, 0, 2.6f));
        Utils::EventAsync(GameEvents::BatsmanTransformEvent(striker->transform()));
        // The stumps' own volumes, as the stumps announce them once placed.
        auto* box = stumps->gameObject()->GetComponent<engine::BoxCollider>();
        auto* buffer =
            stumps->gameObject()->FindChild("BufferCollider", true)->GetComponent<engine::BoxCollider>();
        auto* narrow =
            stumps->gameObject()->FindChild("NarrowCollider", true)->GetComponent<engine::BoxCollider>();
        Utils::EventAsync(
            GameEvents::StumpIntializedEvent(box->bounds(), buffer->bounds(), narrow->bounds()));
        IGE::OnTeamSessionStartedEvent innings;
        innings.isUserTeamBatting = true;
        auto data = std::make_shared<GameLogic::MatchData>();
        auto batsman = std::make_shared<GameLogic::BatsmanInfo>();
        batsman->playerID = 11;
        auto partner = std::make_shared<GameLogic::BatsmanInfo>();
        partner->playerID = 12;
        auto bowler = std::make_shared<GameLogic::BowlerInfo>();
        bowler->playerID = 21;
        bowler->bowlingInfo = std::make_shared<GameLogic::BowlingStats>();
        data->activeBatsmanInfo = batsman;
        data->activeRunnerInfo = partner;
        data->activeBowlerInfo = bowler;
        innings.matchData = data;
        Utils::EventAsync(innings);
        IGE::MatchDataAfterBallCompleteEvent after;
        after.matchData = data;
        Utils::EventAsync(after);
        Frames(1);
    }
    void TearDown() override {
        if (rules) {
            rules->Release();
        }
        BallContactTest::TearDown();
    }
    // A new ball: the play state, the marker, then the delivery and its end.
    GameConsts::WicketType Deliver(const Vector3& from, const Vector3& target) {
        Enter(GameConsts::InGameStateType::GamePlay);
        Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr));
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        Utils::EventAsync(GameEvents::Ball::BallReleaseEvent(from));
        Bowl(target, 2.0f, from);
        // The rules' record of the ball as it stands (a completed ball reports the same).
        const std::optional<BallData> latest =
            EventManager::Instance().Ask(GameEvents::Ball::GetLatestBallDataEvent());
        return latest ? latest->wicketInfo->wicketType : GameConsts::WicketType::None;
    }

    // A ball bowled down the line x = 0.1 (outside leg stump) that glances off the leg-side flank
    // of the striker's front pad, the striker playing at it or not; then a second of its run on.
    // False if the pad was not met.
    bool GlanceOffThePad(bool strokeOffered) {
        constexpr float kLine = 0.1f;
        Pad(kLine - 0.03f);
        Enter(GameConsts::InGameStateType::GamePlay);
        Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr));
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        Utils::EventAsync(GameEvents::Ball::BallReleaseEvent(kRelease));
        Vector3 before;
        Vector3 after;
        if (!BowlIntoTheStriker(kLine, before, after)) {
            return false;
        }
        if (strokeOffered) {
            Utils::EventAsync(IGE::BatsmanMissedShotOnValidTimingEvent(Vector3::zero, Vector3::zero, true));
        }
        Frames(60);
        const Vector3 at = ball->transform()->position();
        EXPECT_GT(at.z, kStumpsZ + 0.5f) << "it ran on behind the wicket";
        EXPECT_GT(at.x, kLine) << "down the leg side";
        return true;
    }

    engine::GameObject* striker = nullptr;
    // The ground's boundary radius.
    float rope = 20.5f;
};

// The same on a ground whose rope a ball off the pad can reach.
class SmallGroundUmpiringTest : public ContactUmpiringTest {
protected:
    void SetUp() override {
        rope = 6.0f;
        ContactUmpiringTest::SetUp();
    }
};

TEST_F(ContactUmpiringTest, TheRulesGiveTheBowledAndDecideTheLbwByTheLaws) {
    EXPECT_EQ(Deliver(kRelease, kYorker), GameConsts::WicketType::Bowled) << "at the stumps";

    engine::GameObject* pads = Batsman(0.0f);
    EXPECT_EQ(Deliver(kRelease, kFull), GameConsts::WicketType::LBW) << "pad in line, going on to hit";
    engine::Object::DestroyImmediate(pads);
    engine::Object::DestroyImmediate(engine::GameObject::Find("Body"));

    // Pitched outside leg (the leg side is +x for this right-hander): not out, whatever the pads.
    pads = Batsman(0.03f);
    const GameConsts::WicketType outsideLeg = Deliver(Vector3(0.35f, 0.65f, -2.4f), Vector3(0.12f, 0, 2.55f));
    EXPECT_NE(outsideLeg, GameConsts::WicketType::LBW);
}

TEST_F(ContactUmpiringTest, AStrokeAlongTheGroundIsFourAndTurnsAtTheRopeOneOverItIsSix) {
    const struct {
        const char* what;
        Vector3 from;
        Vector3 velocity;
        int runs;
        bool turned;
    } cases[] = {{"over the rope", Vector3(0, 0.5f, -18.5f), Vector3(0, 1.5f, -9), 6, false},
                 {"along the ground", Vector3(0, 0.0105f, -19.4f), Vector3(0, 0, -6), 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(GameConsts::InGameStateType::GamePlay);
        Utils::EventAsync(GameEvents::GamePlayStateEnter(nullptr));
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        Utils::EventAsync(GameEvents::Ball::BallReleaseEvent(kRelease));
        Bowl(Vector3(-0.3f, 0, 2.0f), 0.6f);
        Heard<IGE::BallCrossedBoundary> boundary;
        Heard<GameEvents::BallCollisionEvent> contacts;
        Heard<GameEvents::Ball::BallCompleted> completed;
        Utils::EventAsync(GameEvents::BatHitEvent());
        ball->SimulateBattingBall(c.from, c.velocity);
        Frames(240);
        ASSERT_EQ(boundary.events.size(), 1u) << "the rules saw the rope crossed once";
        ASSERT_EQ(completed.events.size(), 1u);
        EXPECT_EQ(completed.events[0].Balldata().scoreInfo.playerScored, c.runs);
        int turns = 0;
        for (const auto& e : contacts.events) {
            turns += e.ballState == BallState::BoundaryCollision ? 1 : 0;
        }
        EXPECT_EQ(turns, c.turned ? 1 : 0);
    }
}

// A ball glancing off the pad's leg-side flank runs on fine: the run the batsmen complete is a leg
// bye when the striker played at it, and no run at all when he offered no stroke (Law 23.3).
TEST_F(ContactUmpiringTest, AGlanceOffThePadRunFineIsALegByeOnlyWhenAStrokeWasOffered) {
    const struct {
        bool strokeOffered;
        int extras;
        GameConsts::ByesType kind;
    } cases[] = {{true, 1, GameConsts::ByesType::LegBye}, {false, 0, GameConsts::ByesType::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strokeOffered ? "a stroke offered" : "no stroke");
        Heard<GameEvents::Ball::BallCompleted> completed;
        ASSERT_TRUE(GlanceOffThePad(c.strokeOffered)) << "the pad was not met";
        IGE::BatsmanRunCompleteEvent run;
        run.isRunCompleted = true;
        Utils::EventAsync(run);
        Utils::EventAsync(GameEvents::FieldingDoneEvent());
        Frames(120);
        ASSERT_EQ(completed.events.size(), 1u);
        const BallData& data = completed.events[0].Balldata();
        EXPECT_EQ(data.scoreInfo.playerScored, 0);
        EXPECT_EQ(data.scoreInfo.extrasScored, c.extras);
        EXPECT_EQ(data.scoreInfo.byesType, c.kind);
        EXPECT_NE(data.wicketInfo->wicketType, GameConsts::WicketType::LBW) << "it struck him outside leg";
        engine::Object::DestroyImmediate(engine::GameObject::Find("Pad"));
    }
}

TEST_F(SmallGroundUmpiringTest, AGlanceOffThePadThatReachesTheRopeIsFourLegByes) {
    Heard<GameEvents::Ball::BallCompleted> completed;
    Heard<IGE::BallCrossedBoundary> crossed;
    ASSERT_TRUE(GlanceOffThePad(true)) << "the pad was not met";
    Frames(180);
    ASSERT_EQ(crossed.events.size(), 1u) << "the rope was reached";
    ASSERT_EQ(completed.events.size(), 1u) << "the rope ends the ball";
    const BallData& data = completed.events[0].Balldata();
    EXPECT_EQ(data.scoreInfo.playerScored, 0);
    EXPECT_EQ(data.scoreInfo.extrasScored, 4);
    EXPECT_EQ(data.scoreInfo.byesType, GameConsts::ByesType::LegBye);
}

}  // namespace
}  // namespace Ball
