#include "play/ball/flying_ball.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "foundation/bus/event_manager.h"
#include "play/ball/ball_loader.h"

namespace {

using Ball::FlyingBall;
using engine::Vector3;
using GameConsts::BallState;

constexpr float kStumpsZ = 2.94f;
const Vector3 kRelease(0.05f, 0.65f, -2.4f);
const Vector3 kGoodLength(0, 0, 1.2f);

FlyingBall* MakeBall() {
    FlyingBall* ball = Ball::CreateBall(BallTuning{});
    ball->SetBoundaryParamaters(Vector3::zero, 22.5f);
    ball->AllowPredictionCalculation(true);
    return ball;
}

// Notes, at the fixed step, where the ball first came down and when it reached the stumps,
// and when it first touched the stumps' box.
class Witness : public engine::Behaviour {
public:
    FlyingBall* ball = nullptr;
    bool pitched = false;
    Vector3 pitch;
    float pitchTime = -1;
    float crossTime = -1;
    float contactTime = -1;
    void FixedUpdate() override {
        if (!pitched && ball->CurrentBallState() == BallState::Bowling && !ball->IsInFlight()) {
            pitched = true;
            pitch = ball->transform()->position();
            pitchTime = ball->GetTimeElapsed();
        }
        if (crossTime < 0 && ball->transform()->position().z >= kStumpsZ) {
            crossTime = ball->GetTimeElapsed();
        }
    }
};

class ContactNote : public engine::Behaviour {
public:
    FlyingBall* ball = nullptr;
    float* time = nullptr;
    void OnContactEnter(engine::Collider*, const std::vector<engine::ContactPoint>&) override {
        if (*time < 0) {
            *time = ball->GetTimeElapsed();
        }
    }
};

struct Flown {
    Vector3 pitch;
    float pitchTime;
    float crossTime;
    float contactTime;
};

Flown FlyAtFrameRate(float frame) {
    engine::Application app;
    FlyingBall* ball = MakeBall();
    engine::GameObject* stumps = engine::GameObject::Create("BattingSideStumps");
    stumps->transform()->SetPosition(Vector3(0, 0.3f, kStumpsZ));
    // A stumps-deep board, wide and tall enough for the built-in tuning's full swing and high bounce.
    stumps->AddComponent<engine::BoxCollider>(Vector3::zero, Vector3(1.2f, 2.0f, 0.0102f));
    auto* witness = engine::GameObject::Create("Witness")->AddComponent<Witness>();
    witness->ball = ball;
    float contact = -1;
    auto* note = ball->gameObject()->AddComponent<ContactNote>();
    note->ball = ball;
    note->time = &contact;
    // Released part-way through a frame, as a bowler's clip would.
    app.RunFrames(7, frame);
    ball->StartBowling(kRelease, kGoodLength);
    app.RunUntil([&] { return contact >= 0 && witness->crossTime >= 0; }, 5.0f, frame);
    return {witness->pitch, witness->pitchTime, witness->crossTime, contact};
}

TEST(FlyingBall, TheSameDeliveryAtAnyFrameRate) {
    const Flown base = FlyAtFrameRate(1.0f / 60.0f);
    ASSERT_GT(base.pitchTime, 0.0f);
    ASSERT_GT(base.contactTime, base.pitchTime) << "the delivery never met the stumps";
    EXPECT_NEAR(base.pitch.z, kGoodLength.z, 0.12f);
    for (float frame : {1.0f / 30.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE(1.0f / frame);
        const Flown other = FlyAtFrameRate(frame);
        EXPECT_EQ(other.pitch, base.pitch);
        EXPECT_FLOAT_EQ(other.pitchTime, base.pitchTime);
        EXPECT_FLOAT_EQ(other.crossTime, base.crossTime);
        EXPECT_FLOAT_EQ(other.contactTime, base.contactTime);
    }
}

TEST(FlyingBall, EveryLaunchPublishesItsPath) {
    engine::Application app;
    FlyingBall* ball = MakeBall();
    ball->StartBowling(kRelease, kGoodLength);
    const GameEvents::BallPredictionDoneEvent* path = ball->LatestPrediction();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->pathInfo.size(), static_cast<std::size_t>(CricketBall::kPredictionStoreSize));
    EXPECT_EQ(path->ballState, BallState::Bowling);
    EXPECT_GT(path->maxIndex, 30);
    EXPECT_LT(path->maxIndex, CricketBall::kPredictionStoreSize - 1);
    EXPECT_EQ(path->timeSinceBallReleased, 0.0f);
    const int deliveryPoints = path->maxIndex;

    ball->OnBatsmanHit(Vector3(8, 0, -6), 1.2f);
    EXPECT_EQ(path->ballState, BallState::BatHit);
    EXPECT_NE(path->maxIndex, deliveryPoints);
    // The stroke comes down where it was sent, when it was sent there.
    app.RunFrames(60, 0.02f);
    const auto& points = path->pathInfo;
    int first = 0;
    while (first < path->maxIndex && points[static_cast<std::size_t>(first)].isFlight) {
        ++first;
    }
    EXPECT_NEAR(points[static_cast<std::size_t>(first)].time, 1.2f, 0.021f);
    EXPECT_LT(Vector3::Distance(points[static_cast<std::size_t>(first)].position, Vector3(8, 0.0205f, -6)),
              0.2f);
}

TEST(FlyingBall, HeldThrownAndDroppedBalls) {
    engine::Application app;
    FlyingBall* ball = MakeBall();
    engine::GameObject* hand = engine::GameObject::Create("Hand");
    hand->transform()->SetPosition(Vector3(3, 1, 4));

    // Held: in the hand, still, wherever the hand goes.
    ball->AttachToPlayer(hand->transform());
    EXPECT_EQ(ball->CurrentBallState(), BallState::PlayerHand);
    hand->transform()->SetPosition(Vector3(5, 1, 2));
    app.RunFrames(10, 0.02f);
    EXPECT_EQ(ball->transform()->position(), Vector3(5, 1, 2));

    // Thrown: out of the hand, to the keeper in the time asked.
    const Vector3 keeper(0, 0.4f, 3.2f);
    ball->FielderThrow(keeper, 0.8f);
    EXPECT_EQ(ball->CurrentBallState(), BallState::Throw);
    EXPECT_EQ(ball->transform()->parent(), nullptr);
    app.RunFrames(40, 0.02f);
    EXPECT_LT(Vector3::Distance(ball->transform()->position(), keeper), 1e-3f);
    EXPECT_NEAR(ball->GetTimeElapsed(), 0.8f, 1e-4f);

    // Without a hand it is parked below the ground.
    ball->AttachToPlayer(nullptr);
    EXPECT_EQ(ball->CurrentBallState(), BallState::PlayerHand);
    EXPECT_EQ(ball->transform()->position(), Vector3(0, -1, 0));

    // Dropped: slips out slowly, then is picked up loose after the drop delay with a new path.
    ball->AttachToPlayer(hand->transform());
    engine::Random::InitState(4);
    ball->StartDropCatch(Vector3(0, 0, 1));
    EXPECT_EQ(ball->CurrentBallState(), BallState::DropCatch);
    EXPECT_NEAR(ball->CurrentVelocity().magnitude(), 0.1f, 1e-5f);
    app.RunFrames(20, 0.02f);
    EXPECT_EQ(ball->CurrentBallState(), BallState::DropCatch);
    app.RunFrames(10, 0.02f);
    EXPECT_EQ(ball->CurrentBallState(), BallState::PickUpDropCatch);
    EXPECT_EQ(ball->LatestPrediction()->ballState, BallState::PickUpDropCatch);
}

// A ball is taken where it meets the hand and comes in with the hand at the hand's speed, never
// jumping there; one beyond the hand's reach (handed over between balls) sits in it at once.
TEST(FlyingBall, ATakenBallComesInWithTheHandFromWhereItMetIt) {
    struct Case {
        const char* what;
        Vector3 offset;  // the ball from the hand when taken
        bool met;
        float flying = 0;  // seconds of a throw to the hand, or held still
    };
    const Case cases[] = {
        {"picked up off the grass", Vector3(0.03f, -0.28f, 0.08f), true},
        {"at the edge of his reach", Vector3(0.38f, 0, -0.3f), true},
        // About 12 units a second: it met the hand within the step it was seen in.
        {"thrown in, seen a step out", Vector3(0.45f, 0.4f, 0), true, 0.05f},
        // As fast, but a step's travel on the game clock short of the hand: not met.
        {"thrown in, seen two steps out", Vector3(0.85f, 0, 0), false, 0.07f},
        {"handed over from afar", Vector3(2.0f, -1.0f, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Application app;
        FlyingBall* ball = MakeBall();
        engine::GameObject* hand = engine::GameObject::Create("Hand");
        const Vector3 from(3, 0.3f, 4);
        hand->transform()->SetPosition(from);
        ball->transform()->SetPosition(from + c.offset);
        if (c.flying > 0) {
            ball->FielderThrow(from, c.flying);
        }
        ball->AttachToPlayer(hand->transform());
        EXPECT_EQ(ball->CurrentBallState(), BallState::PlayerHand);
        EXPECT_EQ(ball->transform()->parent(), hand->transform());
        const Vector3 taken = ball->transform()->position();
        EXPECT_LT(Vector3::Distance(taken, c.met ? from + c.offset : from), 1e-4f);
        // He runs on with it while it comes in.
        const Vector3 run(0, 0, 0.1f);
        const float step = ball->Tuning().handSpeed * 0.02f;
        Vector3 was = taken;
        for (int i = 1; i <= 30; ++i) {
            hand->transform()->SetPosition(from + run * static_cast<float>(i));
            const Vector3 handNow = hand->transform()->position();
            app.RunFrames(1, 0.02f);
            const Vector3 now = ball->transform()->position();
            EXPECT_LE(Vector3::Distance(now, was + run), step + 1e-4f) << "step " << i;
            EXPECT_LE(Vector3::Distance(now, handNow), Vector3::Distance(was + run, handNow) + 1e-4f);
            was = now;
        }
        EXPECT_EQ(ball->transform()->localPosition(), Vector3::zero);
    }
}

// The statistics screens re-run a delivery from its record (the ball as it left the hand): a
// swung delivery comes down on its own line again.
TEST(FlyingBall, AReRunDeliveryPitchesWhereTheDeliveryDid) {
    for (float airSwing : {-0.1f, 0.0f, 0.05f, 0.1f}) {
        SCOPED_TRACE(airSwing);
        engine::Application app;
        FlyingBall* ball = MakeBall();
        ball->SetAirSwing(airSwing);
        ball->SetBowlingDuration(0.8f);
        ball->StartBowling(kRelease, Vector3(0, 0, 2.0f));
        const Vector3 velocity = ball->CurrentVelocity();
        const Vector3 swing = ball->SwingDirection();
        const float angle = ball->currentSwingAngle;
        app.RunUntil([&] { return !ball->IsInFlight(); }, 3.0f, 0.02f);
        const Vector3 pitched = ball->transform()->position();

        ball->SimulateBowlingBall(kRelease, velocity, swing, angle);
        app.RunUntil([&] { return !ball->IsInFlight(); }, 3.0f, 0.02f);
        EXPECT_LT(Vector3::Distance(ball->transform()->position(), pitched), 0.01f);
    }
}

TEST(FlyingBall, ARolledBallStopsAndReportsItsDeliverySpeed) {
    engine::Application app;
    FlyingBall* ball = MakeBall();
    GameEvents::BowlingVelocityEvent heard;
    int reports = 0;
    EventManager::Subscription listening =
        EventManager::Instance().Subscribe<GameEvents::BowlingVelocityEvent>(
            [&](GameEvents::BowlingVelocityEvent& e) {
                heard = e;
                ++reports;
            });
    ball->StartBowling(kRelease, kGoodLength);
    const float launched = ball->CurrentVelocity().magnitude();
    app.RunFrames(20, 0.02f);
    EXPECT_EQ(reports, 0) << "reported before half a second";
    app.RunFrames(10, 0.02f);
    EXPECT_EQ(reports, 1);
    // The speed out of the hand.
    EXPECT_FLOAT_EQ(heard.kmph, Ball::BallFlight::KmphOf(launched));
    EXPECT_TRUE(app.RunUntil([&] { return ball->CurrentBallState() == BallState::Stopped; }, 20.0f, 0.02f));
}

}  // namespace
