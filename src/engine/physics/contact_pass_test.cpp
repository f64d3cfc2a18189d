// The contact pass of swept spheres: what a fast ball reports, once, and the same every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

// A 7.2 cm ball at 3.42 m a unit.
constexpr float kBallRadius = 0.0105f;
// The three stumps as one box: 22.86 cm wide, 71.1 cm high, a stump's 3.8 cm deep... in units.
const Vector3 kStumpsSize(0.0668f, 0.208f, 0.038f);

struct Event {
    std::string what;  // "Enter", "Exit", "TriggerEnter", "TriggerExit"
    std::string other;
    Vector3 point;
    Vector3 normal;
    int frame = 0;
    float time = 0;  // the game time it was heard at (a fixed step's own time within the step)
};

// Notes every physics message its object receives.
class Listener : public Behaviour {
public:
    void OnContactEnter(Collider* other, const std::vector<ContactPoint>& contacts) override {
        Event e{"Enter", other->name(), {}, {}, Time::frameCount(), Time::time()};
        if (!contacts.empty()) {
            e.point = contacts[0].point;
            e.normal = contacts[0].normal;
            EXPECT_EQ(contacts[0].otherCollider, other);
            EXPECT_EQ(contacts[0].thisCollider->gameObject(), gameObject());
        }
        events.push_back(e);
    }
    void OnContactExit(Collider* other) override { Note("Exit", other); }
    void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
    void Note(const char* what, Collider* other) {
        events.push_back({what, other->name(), {}, {}, Time::frameCount()});
    }
    int Count(const std::string& what) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.what == what; }));
    }
    std::vector<Event> events;
};

class ContactPassTest : public ::testing::Test {
protected:
    SphereCollider* MakeBall(const Vector3& at) {
        GameObject* go = GameObject::Create("Ball");
        go->transform()->SetPosition(at);
        ballEvents = go->AddComponent<Listener>();
        SphereCollider* ball = go->AddComponent<SphereCollider>(kBallRadius);
        ball->SetSwept(true);
        return ball;
    }
    BoxCollider* MakeBox(const char* name, const Vector3& at, const Vector3& size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<BoxCollider>(Vector3::zero, size);
    }
    // Puts the ball somewhere without sweeping the way there, and lets a pass see it there.
    void Place(SphereCollider* ball, const Vector3& at) {
        ball->transform()->SetPosition(at);
        ball->ResetSweep();
        Physics::RunContactPass();
    }
    void MoveTo(SphereCollider* ball, const Vector3& at) {
        ball->transform()->SetPosition(at);
        Physics::RunContactPass();
    }

    Application app;
    Listener* ballEvents = nullptr;
};

// Where a sphere moving from a to b first touches a box: the reference the sweep must match.
// The distance to a convex box is convex along a line, so the touching part of the path is one
// interval: find its nearest point, then bisect for where it starts.
bool FirstTouch(const Vector3& a, const Vector3& b, const Vector3& center, const Quaternion& rotation,
                const Vector3& half, float radius, float& fraction, Vector3& point) {
    const Quaternion inverse = Quaternion::Inverse(rotation);
    auto local = [&](double t) {
        const Vector3 p = a + (b - a) * static_cast<float>(t);
        return inverse * (p - center);
    };
    auto clampToBox = [&](const Vector3& p) {
        return Vector3(std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y),
                       std::clamp(p.z, -half.z, half.z));
    };
    auto distance = [&](double t) {
        const Vector3 p = local(t);
        return (p - clampToBox(p)).magnitude();
    };
    double lo = 0.0;
    double hi = 1.0;
    for (int i = 0; i < 200; ++i) {
        const double m1 = lo + (hi - lo) / 3.0;
        const double m2 = hi - (hi - lo) / 3.0;
        if (distance(m1) < distance(m2)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    const double nearest = (lo + hi) / 2.0;
    if (distance(nearest) > radius) {
        return false;
    }
    lo = 0.0;
    hi = nearest;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2.0;
        if (distance(mid) > radius) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    fraction = static_cast<float>(hi);
    point = center + rotation * clampToBox(local(hi));
    return true;
}

TEST_F(ContactPassTest, FastBallNeverPassesThroughTheStumpsAndReportsTheFirstSurface) {
    RandomGenerator random(2024);
    SphereCollider* ball = MakeBall({5, 5, 5});
    BoxCollider* stumps = MakeBox("Stumps", {0, 0.104f, 0}, kStumpsSize);
    const Vector3 half = kStumpsSize * 0.5f;
    int swept = 0;
    for (int i = 0; i < 400; ++i) {
        const Quaternion turn = random.rotation();
        stumps->transform()->SetRotation(turn);
        // Through a point of the box, 0.5 units a step in any direction, from outside to outside.
        const Vector3 through = stumps->transform()->position() +
                                turn * Vector3(random.Range(-half.x, half.x), random.Range(-half.y, half.y),
                                               random.Range(-half.z, half.z));
        const Vector3 direction = random.onUnitSphere();
        const float before = random.Range(0.0f, 0.5f);
        const Vector3 from = through - direction * before;
        const Vector3 to = from + direction * 0.5f;
        auto outside = [&](const Vector3& p) {
            return (stumps->ClosestPoint(p) - p).magnitude() > kBallRadius * 1.01f;
        };
        if (!outside(from) || !outside(to)) {
            continue;
        }
        float fraction = 0.0f;
        Vector3 expected;
        ASSERT_TRUE(FirstTouch(from, to, stumps->transform()->position(), turn, half, kBallRadius, fraction,
                               expected));
        ++swept;

        Place(ball, from);
        ballEvents->events.clear();
        MoveTo(ball, to);
        ASSERT_EQ(ballEvents->Count("Enter"), 1)
            << "sweep " << i << " from " << from.ToString() << " to " << to.ToString();
        const Event& e = ballEvents->events[0];
        EXPECT_EQ(e.other, "Stumps");
        EXPECT_LT((e.point - expected).magnitude(), 2e-5f)
            << "sweep " << i << ": " << e.point.ToString() << " vs " << expected.ToString();
        // The normal points from the stumps to the ball where it touched: against its motion.
        const Vector3 ballAtTouch = from + (to - from) * fraction;
        EXPECT_GT(Vector3::Dot(e.normal, (ballAtTouch - e.point).normalized()), 0.99f) << "sweep " << i;
        EXPECT_LT(Vector3::Dot(e.normal, direction), 0.0f) << "sweep " << i;
        EXPECT_NEAR(e.normal.magnitude(), 1.0f, 1e-4f);
    }
    EXPECT_GT(swept, 200);
}

TEST_F(ContactPassTest, BothSidesHearTheContactOncePerCrossing) {
    SphereCollider* ball = MakeBall({0, 0.1f, -1});
    BoxCollider* stumps = MakeBox("Stumps", {0, 0.104f, 0}, kStumpsSize);
    Listener* stumpEvents = stumps->gameObject()->AddComponent<Listener>();
    stumps->gameObject()->SetTag("Stump");
    Place(ball, {0, 0.1f, -1});

    // Steps of 0.01 from z -0.1 to 0.1: the ball overlaps the box on several passes in a row.
    for (int i = 0; i <= 20; ++i) {
        MoveTo(ball, {0, 0.1f, -0.1f + 0.01f * static_cast<float>(i)});
    }
    ASSERT_EQ(ballEvents->Count("Enter"), 1);
    ASSERT_EQ(ballEvents->Count("Exit"), 1);
    EXPECT_EQ(ballEvents->events[0].other, "Stumps");
    EXPECT_NEAR(ballEvents->events[0].point.z, -0.019f, 1e-4f);
    EXPECT_NEAR(ballEvents->events[0].normal.z, -1.0f, 1e-4f);
    ASSERT_EQ(stumpEvents->Count("Enter"), 1);
    EXPECT_EQ(stumpEvents->events[0].other, "Ball");
    EXPECT_NEAR(stumpEvents->events[0].normal.z, 1.0f, 1e-4f);  // from the ball to the stumps
    EXPECT_EQ(stumpEvents->Count("Exit"), 1);

    // Resting on the box (a ball that does not move) is one contact, not one per pass.
    ballEvents->events.clear();
    MoveTo(ball, {0, 0.1f, 0.025f});
    for (int i = 0; i < 5; ++i) {
        Physics::RunContactPass();
    }
    EXPECT_EQ(ballEvents->Count("Enter"), 1);
    EXPECT_EQ(ballEvents->Count("Exit"), 0);
    // Coming back the other way is a new crossing.
    MoveTo(ball, {0, 0.1f, 1});
    MoveTo(ball, {0, 0.1f, -1});
    EXPECT_EQ(ballEvents->Count("Enter"), 2);
    EXPECT_EQ(ballEvents->Count("Exit"), 1);
    MoveTo(ball, {0, 0.1f, -2});
    EXPECT_EQ(ballEvents->Count("Exit"), 2);
}

TEST_F(ContactPassTest, DisabledEmptyAndResizedCollidersAreSeenAsTheyAreNow) {
    SphereCollider* ball = MakeBall({0, 0.1f, -1});
    BoxCollider* stumps = MakeBox("Stumps", {0, 0.104f, 0}, Vector3::zero);  // the run-up: no stumps
    auto across = [&] {
        ballEvents->events.clear();
        Place(ball, {0, 0.1f, -0.3f});
        MoveTo(ball, {0, 0.1f, 0.2f});
        return ballEvents->Count("Enter");
    };
    EXPECT_EQ(across(), 0);
    stumps->SetSize(kStumpsSize);
    EXPECT_EQ(across(), 1);
    stumps->SetEnabled(false);
    EXPECT_EQ(across(), 0);
    stumps->SetEnabled(true);
    stumps->gameObject()->SetActive(false);
    EXPECT_EQ(across(), 0);
    stumps->gameObject()->SetActive(true);
    // Lower and shorter than the ball's height above the ground, then back.
    stumps->SetCenter({0, -0.08f, 0});
    stumps->SetSize({0.0668f, 0.05f, 0.038f});
    EXPECT_EQ(across(), 0);
    stumps->SetCenter(Vector3::zero);
    stumps->SetSize(kStumpsSize);
    EXPECT_EQ(across(), 1);
    stumps->transform()->SetPosition({1, 0.104f, 0});  // moved away: the next pass knows
    EXPECT_EQ(across(), 0);

    // A ball that is itself disabled reports nothing, and its sweep starts afresh when it
    // comes back.
    stumps->transform()->SetPosition({0, 0.104f, 0});
    Place(ball, {0, 0.1f, -0.3f});
    ball->SetEnabled(false);
    ballEvents->events.clear();
    ball->transform()->SetPosition({0, 0.1f, 0.2f});
    Physics::RunContactPass();
    ball->SetEnabled(true);
    Physics::RunContactPass();
    EXPECT_TRUE(ballEvents->events.empty());

    // A jump put as a jump sweeps nothing; the same move as a step is a contact.
    Place(ball, {0, 0.1f, -0.3f});
    ballEvents->events.clear();
    Place(ball, {0, 0.1f, 0.3f});
    EXPECT_TRUE(ballEvents->events.empty());
}

TEST_F(ContactPassTest, PathOrderTriggersLayersAndObjectsOfTheBallItself) {
    SphereCollider* ball = MakeBall({0, 0.1f, -2});
    // Along the path: a bat trigger, a pad, then the stumps, all crossed in one long step.
    BoxCollider* bat = MakeBox("BatCenter", {0, 0.1f, -1}, {0.1f, 0.1f, 0.02f});
    bat->SetIsTrigger(true);
    Listener* batEvents = bat->gameObject()->AddComponent<Listener>();
    MakeBox("Pad", {0, 0.1f, -0.5f}, {0.1f, 0.1f, 0.05f});
    MakeBox("Stumps", {0, 0.104f, 0}, kStumpsSize);
    // Another collider on the ball's own object never touches it.
    ball->gameObject()->AddComponent<BoxCollider>(Vector3::zero, Vector3(0.2f, 0.2f, 0.2f));
    Place(ball, {0, 0.1f, -2});
    MoveTo(ball, {0, 0.1f, 1});
    std::vector<std::string> order;
    for (const Event& e : ballEvents->events) {
        order.push_back(e.what + " " + e.other);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"TriggerEnter BatCenter", "Enter Pad", "Enter Stumps"}));
    ASSERT_EQ(batEvents->events.size(), 1u);
    EXPECT_EQ(batEvents->events[0].what, "TriggerEnter");
    MoveTo(ball, {0, 0.1f, 2});
    EXPECT_EQ(batEvents->Count("TriggerExit"), 1);
    EXPECT_EQ(ballEvents->Count("Exit"), 2);

    // Layers set apart never touch.
    ballEvents->events.clear();
    ball->gameObject()->SetLayer(9);
    Physics::IgnoreLayerCollision(9, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 9));
    Place(ball, {0, 0.1f, -2});
    MoveTo(ball, {0, 0.1f, 1});
    EXPECT_TRUE(ballEvents->events.empty());
    Physics::IgnoreLayerCollision(9, 0, false);
    MoveTo(ball, {0, 0.1f, -2});
    EXPECT_EQ(ballEvents->Count("Enter"), 2);
}

// The ball integrates itself in FixedUpdate; the pass after it sees the step. A ball carried in
// a hand is seen again after animation.
class Integrator : public Behaviour {
public:
    void FixedUpdate() override {
        if (transform()->parent() == nullptr) {
            transform()->SetPosition(transform()->position() + velocity * Time::deltaTime());
        }
    }
    Vector3 velocity;
};

class HandMover : public Behaviour {
public:
    void Update() override { transform()->SetPosition(transform()->position() + Vector3(0, 0, 0.3f)); }
};

TEST_F(ContactPassTest, FramePassesAfterFixedUpdateAndAfterAnimation) {
    SphereCollider* ball = MakeBall({0, 0.1f, -2.25f});
    Integrator* integrator = ball->gameObject()->AddComponent<Integrator>();
    integrator->velocity = {0, 0, 25};  // 0.5 units a 0.02 s step
    MakeBox("Stumps", {0, 0.104f, 0}, kStumpsSize);
    app.RunFrames(2, 0.02f);  // z -1.25 after two steps
    EXPECT_TRUE(ballEvents->events.empty());
    // Steps end at -0.75, -0.25 and 0.25: the third jumps right over the stumps.
    app.RunFrames(3, 0.02f);
    ASSERT_EQ(ballEvents->Count("Enter"), 1);
    EXPECT_EQ(ballEvents->events[0].frame, 5);
    Time::SetTimeScale(0.0f);  // no fixed steps, nothing moves, nothing new
    app.RunFrames(3, 0.02f);
    EXPECT_EQ(ballEvents->Count("Enter"), 1);
    Time::SetTimeScale(1.0f);

    // In the fielder's hand: the hand moves in Update and the ball with it, through the stumps.
    GameObject* hand = GameObject::Create("PlayerHand");
    hand->transform()->SetPosition({0, 0.1f, -0.6f});
    hand->AddComponent<HandMover>();
    ball->transform()->SetParent(hand->transform(), false);
    ball->transform()->SetLocalPosition(Vector3::zero);
    ball->ResetSweep();
    ballEvents->events.clear();
    // A frame shorter than the fixed step runs no fixed step: only the pass after animation.
    app.RunFrames(1, 0.01f);
    EXPECT_TRUE(ballEvents->events.empty());
    app.RunFrames(1, 0.005f);  // -0.3 to 0: no fixed step is owed yet
    app.RunFrames(1, 0.001f);
    ASSERT_EQ(ballEvents->Count("Enter"), 1);
    EXPECT_EQ(ballEvents->events[0].other, "Stumps");
}

// A step's contacts are heard at the end of that step, after all of the step's work, whenever
// that work joined the step: a match started later in the process joins after the world exists.
TEST_F(ContactPassTest, AFixedStepsContactsComeAfterAllOfItsWorkWheneverItJoined) {
    SphereCollider* ball = MakeBall({0, 0.1f, -0.3f});
    MakeBox("Stumps", {0, 0.104f, 0}, kStumpsSize);
    Physics::RunContactPass();  // the world is made before the work below joins
    int steps = 0;
    float movedAt = -1;
    const int mover = Application::AddFrameCallback(FramePhase::FixedStep, [&] {
        if (++steps == 1) {
            ball->transform()->SetPosition({0, 0.1f, 0.3f});  // through the stumps
            movedAt = Time::time();
        }
    });
    app.RunFrames(1, 0.04f);  // two fixed steps
    Application::RemoveFrameCallback(mover);
    ASSERT_EQ(steps, 2);
    ASSERT_EQ(ballEvents->Count("Enter"), 1);
    EXPECT_FLOAT_EQ(ballEvents->events[0].time, movedAt) << "heard a step late";
}

class Thrower : public Behaviour {
public:
    void OnContactEnter(Collider*, const std::vector<ContactPoint>&) override {
        throw std::runtime_error("boom");
    }
};

class Destroyer : public Behaviour {
public:
    void OnContactEnter(Collider* other, const std::vector<ContactPoint>&) override {
        Object::DestroyImmediate(other->gameObject());
        Object::DestroyImmediate(gameObject());
    }
};

TEST_F(ContactPassTest, ReceiversThatThrowOrDestroyDoNotStopThePass) {
    CapturingLogSink log;
    SphereCollider* ball = MakeBall({0, 0.1f, -2});
    ball->gameObject()->AddComponent<Thrower>();
    MakeBox("Pad", {0, 0.1f, -0.5f}, {0.1f, 0.1f, 0.05f});
    BoxCollider* stumps = MakeBox("Stumps", {0, 0.104f, 0}, kStumpsSize);
    Listener* stumpEvents = stumps->gameObject()->AddComponent<Listener>();
    Place(ball, {0, 0.1f, -2});
    MoveTo(ball, {0, 0.1f, 1});
    EXPECT_EQ(ballEvents->Count("Enter"), 2);
    EXPECT_EQ(stumpEvents->Count("Enter"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));

    SphereCollider* second = GameObject::Create("Ball2")->AddComponent<SphereCollider>(kBallRadius);
    second->SetSwept(true);
    second->gameObject()->AddComponent<Destroyer>();
    second->transform()->SetPosition({3, 0.1f, -2});
    second->ResetSweep();
    MakeBox("A", {3, 0.1f, -0.5f}, {0.1f, 0.1f, 0.05f});
    MakeBox("B", {3, 0.1f, 0}, {0.1f, 0.1f, 0.05f});
    Physics::RunContactPass();
    second->transform()->SetPosition({3, 0.1f, 1});
    Physics::RunContactPass();  // the first contact destroys both: no crash, nothing more
    EXPECT_EQ(GameObject::Find("Ball2"), nullptr);
    EXPECT_NE(GameObject::Find("B"), nullptr);
}

// FNV-1a over the exact bits of what the pass reports.
struct Hasher {
    uint64_t value = 1469598103934665603ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value = (value ^ p[i]) * 1099511628211ull;
        }
    }
    void Add(float f) { Bytes(&f, sizeof f); }
    void Add(const Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const std::string& s) { Bytes(s.data(), s.size()); }
};

// A match's colliders (stumps at both ends, batsmen, fielders) and a few hundred seeded sweeps;
// `churn` first makes and destroys unrelated colliders, so the world's insides differ.
uint64_t RunSeededSweeps(bool churn, int& contacts) {
    Application app;
    if (churn) {
        std::vector<GameObject*> junk;
        for (int i = 0; i < 60; ++i) {
            GameObject* go = GameObject::Create("Junk");
            go->transform()->SetPosition({static_cast<float>(i % 7), 0, static_cast<float>(i / 7)});
            go->AddComponent<BoxCollider>(Vector3::zero, Vector3(0.5f, 0.5f, 0.5f));
            junk.push_back(go);
        }
        for (GameObject* go : junk) {
            Object::DestroyImmediate(go);
        }
    }
    RandomGenerator layout(7);
    auto box = [&](const std::string& name, const Vector3& at, const Vector3& size, const Vector3& scale) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(Quaternion::Euler(0, layout.Range(0.0f, 360.0f), 0));
        go->transform()->SetLocalScale(scale);
        go->AddComponent<BoxCollider>(Vector3(0, size.y * 0.5f, 0), size);
    };
    box("BattingSideStumps", {0, 0, 5.85f}, kStumpsSize * 1.0f, {1, 1, 1});
    box("BowlingSideStumps", {0, 0, -5.85f}, kStumpsSize, {1, 1, 1});
    box("Batsman", {0.1f, 0, 5.6f}, {0.15f, 0.5f, 0.1f}, {-1, 1, 1});
    box("Runner", {0.3f, 0, -5.7f}, {0.15f, 0.5f, 0.1f}, {1, 1, 1});
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 30.0f * Mathf::Deg2Rad;
        // Drawn in a fixed order: compilers order the arguments of one call differently.
        const float zReach = layout.Range(2.0f, 20.0f);
        const float xReach = layout.Range(2.0f, 20.0f);
        const Vector3 at(std::sin(angle) * xReach, 0, std::cos(angle) * zReach);
        box("Fielder" + std::to_string(i), at, {0.15f, 0.5f, 0.1f}, {1, layout.Range(0.9f, 1.1f), 1});
        GameObject* head = GameObject::Create("Head" + std::to_string(i));
        head->transform()->SetPosition(at + Vector3(0, 0.55f, 0));
        head->AddComponent<SphereCollider>(0.04f);
        GameObject* legs = GameObject::Create("Legs" + std::to_string(i));
        legs->transform()->SetPosition(at + Vector3(0.2f, 0.15f, 0));
        legs->AddComponent<CapsuleCollider>(Vector3::zero, 0.03f, 0.3f, 1);
    }
    GameObject* ballObject = GameObject::Create("Ball");
    struct Recorder : Behaviour {
        void OnContactEnter(Collider* other, const std::vector<ContactPoint>& contacts) override {
            hash->Add(other->name());
            for (const ContactPoint& c : contacts) {
                hash->Add(c.point);
                hash->Add(c.normal);
                hash->Add(c.separation);
            }
            ++*count;
        }
        Hasher* hash = nullptr;
        int* count = nullptr;
    };
    Hasher hash;
    contacts = 0;
    Recorder* recorder = ballObject->AddComponent<Recorder>();
    recorder->hash = &hash;
    recorder->count = &contacts;
    SphereCollider* ball = ballObject->AddComponent<SphereCollider>(kBallRadius);
    ball->SetSwept(true);

    RandomGenerator random(99);
    for (int sweep = 0; sweep < 300; ++sweep) {
        // Aimed at one of the colliders, from a random side, in steps of up to 0.5.
        const int target = random.Range(0, 40);
        const Collider* aim = Object::FindObjectsOfType<Collider>()[static_cast<size_t>(target % 40)];
        const Vector3 goal = aim->bounds().center + random.insideUnitSphere() * 0.05f;
        Vector3 at = goal - random.onUnitSphere() * 1.5f;
        ballObject->transform()->SetPosition(at);
        ball->ResetSweep();
        Physics::RunContactPass();
        const Vector3 step = (goal - at).normalized() * random.Range(0.1f, 0.5f);
        for (int i = 0; i < 8; ++i) {
            at = at + step;
            ballObject->transform()->SetPosition(at);
            Physics::RunContactPass();
        }
    }
    return hash.value;
}

TEST(ContactPassDeterminism, SameSweepsGiveTheSameContactsBitForBit) {
    int first = 0;
    int second = 0;
    const uint64_t a = RunSeededSweeps(false, first);
    const uint64_t b = RunSeededSweeps(true, second);
    EXPECT_GT(first, 100);
    EXPECT_EQ(first, second);
    EXPECT_EQ(a, b);
    // And the same as on every other run and build: a change here means the contacts changed.
    EXPECT_EQ(a, 0xa21c52813ff1f716ull);
}

}  // namespace
}  // namespace engine
