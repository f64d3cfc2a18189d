/*
 * Pins down the conventions of the maths types with small cases whose results can be worked out by
 * hand: a left-handed frame with +z forward, rotations in degrees, wrapped and clamped scalars,
 * and boxes that include their faces. The tests share no state, only a tolerance helper, so they
 * can run in any order. Vector results often go through that helper, while EXPECT_EQ relies on a
 * type's own equality, which the vector and quaternion tests check as well.
 */
#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace engine {
namespace {

// The margin absorbs rounding from trigonometry; each component is reported on its own.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, LeftHandedEulerConventions) {
    // A positive yaw turns forward (+z) to the right (+x); a positive pitch turns it down.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
    // Order: roll, then pitch, then yaw.
    Quaternion q = Quaternion::Euler(30, 60, 10);
    // The rightmost factor acts first, so this product rolls by 10, pitches by 30 and then yaws by
    // 60.
    Quaternion composed = Quaternion::AngleAxis(60, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                          Quaternion::AngleAxis(10, Vector3::forward);
    EXPECT_EQ(q, composed);
    ExpectNear(q.eulerAngles(), Vector3(30, 60, 10));
    // Angles come back in the 0 to 360 range, so -30 reads as 330 and -90 as 270.
    ExpectNear(Quaternion::Euler(-30, -90, 0).eulerAngles(), Vector3(330, 270, 0));
    ExpectNear(Quaternion::Euler(90, 45, 0) * Vector3::forward, Vector3::down);
}

TEST(Quaternion, LookFromToSlerpAndRotateTowards) {
    Quaternion look = Quaternion::LookRotation(Vector3(1, 0, 1));
    ExpectNear(look * Vector3::forward, Vector3(1, 0, 1).normalized());
    ExpectNear(look * Vector3::up, Vector3::up);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Forward coincides with world up here, so up cannot settle the roll, but forward must still
    // come out exact.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);

    ExpectNear(Quaternion::FromToRotation(Vector3::right, Vector3::up) * Vector3::right, Vector3::up);
    // Opposite vectors have no single rotation axis, so this covers the half-turn case.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back);

    Quaternion a = Quaternion::identity;
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-3f);
    // The gap is 90 degrees, so a step of 120 ends at b.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120), b);
    EXPECT_EQ(Quaternion::Inverse(b) * b, Quaternion::identity);
    // Negating all four components gives the same rotation, so equality must accept both signs.
    Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_EQ(b, negated);
}

TEST(Vector3, RotateTowardsMoveTowardsAndAngles) {
    // Turn and length are limited separately: 90 degrees is cut to 45, and the length goes from 2
    // to 3 on its way to 4.
    Vector3 r = Vector3::RotateTowards(Vector3::forward * 2, Vector3::right * 4, Mathf::PI / 4, 1.0f);
    EXPECT_NEAR(r.magnitude(), 3.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(r, Vector3::forward), 45.0f, 1e-3f);
    ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 0.0f), Vector3::right);
    ExpectNear(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    ExpectNear(Vector3::MoveTowards(Vector3::zero, Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-3f);
    ExpectNear(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    ExpectNear(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::up), Vector3(1, 0, 3));
    ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    // Too short to have a reliable direction, so the result is zero instead of a unit vector.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    // Equality tolerates a difference of about 1e-6 but not one of 1e-3.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    Vector2 v2 = Vector3(4, 5, 6);
    EXPECT_EQ(v2, Vector2(4, 5));
}

TEST(Mathf, ScalarHelpers) {
    struct Case {
        float got;
        float want;
    };
    const Case cases[] = {
        {Mathf::Lerp(0, 10, 0.25f), 2.5f},
        {Mathf::Lerp(0, 10, 2), 10},
        {Mathf::InverseLerp(10, 20, 15), 0.5f},
        {Mathf::InverseLerp(5, 5, 7), 0},
        {Mathf::Clamp(5, 0, 3), 3},
        {Mathf::Clamp01(-1), 0},
        {Mathf::Repeat(7, 3), 1},
        {Mathf::Repeat(-1, 3), 2},
        {Mathf::PingPong(4, 3), 2},
        {Mathf::PingPong(7, 3), 1},
        {Mathf::MoveTowards(0, 10, 4), 4},
        {Mathf::MoveTowards(9, 10, 4), 10},
        {Mathf::DeltaAngle(350, 10), 20},
        {Mathf::DeltaAngle(10, 350), -20},
        {Mathf::Round(2.5f), 2},
        {Mathf::Round(3.5f), 4},
        {Mathf::Sign(0), 1},
        {Mathf::SmoothStep(0, 1, 0.5f), 0.5f},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(cases[i].got, cases[i].want, 1e-5f) << "case " << i;
    }
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_EQ(Mathf::NextPowerOfTwo(33), 64);

    // SmoothDamp approaches without overshooting.
    float velocity = 0;
    float x = 0;
    for (int i = 0; i < 200; ++i) {
        // The five-argument overload takes 0.02 as the time step, not as a speed limit, and
        // velocity carries over between calls. 200 steps make 4 seconds.
        x = Mathf::SmoothDamp(x, 10, velocity, 0.3f, 0.02f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Color, ParsesHtmlAndWritesUpperCaseHex) {
    Color c;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#ff8000", c));
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(c), "FF8000");
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(c.a, 1.0f);
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#1A2B3C80", c));
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c), "1A2B3C80");
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#f00", c));
    EXPECT_EQ(c, Color::red);
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("White", c));
    EXPECT_EQ(c, Color::white);
    // In order: empty, no digits, five digits, a letter that is not hex, a missing # that turns
    // the text into an unknown name, and seven digits.
    for (const char* bad : {"", "#", "#12345", "#GG0000", "ff0000", "#ff00001"}) {
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, c)) << bad;
    }
    // 2 clamps to FF, -1 clamps to 00, and 0.5 rounds to 128, which is 80 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.5f)), "FF0080");
}

TEST(Bounds, ContainsClosestPointAndRays) {
    Bounds b(Vector3(0, 1, 0), Vector3(2, 2, 2));
    EXPECT_EQ(b.max(), Vector3(1, 2, 1));
    EXPECT_TRUE(b.Contains({1, 2, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 2, 1}));
    EXPECT_EQ(b.ClosestPoint({5, 1, 0}), Vector3(1, 1, 0));
    EXPECT_EQ(b.ClosestPoint({0.5f, 1, 0}), Vector3(0.5f, 1, 0));
    float d = -1;
    EXPECT_TRUE(b.IntersectRay(Ray({-5, 1, 0}, {1, 0, 0}), d));
    EXPECT_NEAR(d, 4.0f, 1e-5f);
    EXPECT_TRUE(b.IntersectRay(Ray({0, 1, 0}, {0, 0, 1}), d));
    EXPECT_EQ(d, 0.0f);
    // The ray points away from the box, so both crossings lie at negative distances.
    EXPECT_FALSE(b.IntersectRay(Ray({-5, 1, 0}, {-1, 0, 0})));
    EXPECT_FALSE(b.IntersectRay(Ray({-5, 5, 0}, {1, 0, 0})));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.max(), Vector3(3, 2, 1));
}

TEST(Geometry, PlaneRectAndMatrix) {
    Plane ground(Vector3::up, Vector3::zero);
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, {0, -1, 1}), enter));
    // The expected length shows that Ray normalises its direction: a drop of 5 along a 45 degree
    // slope is 5 times the root of 2.
    EXPECT_NEAR(enter, 5 * std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
    EXPECT_NEAR(ground.GetDistanceToPoint({1, -2, 3}), -2.0f, 1e-6f);

    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    // The lower edges belong to the rectangle and the upper ones do not, unlike the faces of
    // Bounds.
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 2, 2)));
    EXPECT_EQ(r.center(), Vector2(5, 2.5f));

    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then
    // (3, 2, 3).
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward), Vector3(3, 2, 3));
    ExpectNear(m.inverse().MultiplyPoint3x4(Vector3(3, 2, 3)), Vector3::forward);
    ExpectNear(m.MultiplyVector(Vector3::forward), Vector3(2, 0, 0));
    EXPECT_EQ((m * m.inverse()), Matrix4x4::identity);
    EXPECT_EQ(m.rotation(), Quaternion::Euler(0, 90, 0));
    ExpectNear(m.lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(m(0, 3), 1.0f);
}

}  // namespace
}  // namespace engine
