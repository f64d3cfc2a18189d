#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The band lies across the path as the eye sees it, its width apart, and repeated points do not
// make a fold.
TEST(Ribbon, BandIsAsWideAsAskedAcrossThePathAsSeenFromTheEye) {
    Mesh m;
    BuildRibbon({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0.2f, 0.2f, 0.2f, 0.4f},
                {Color::red, Color::red, Color::red, Color::blue}, {1, 0, -5}, m);
    ASSERT_EQ(m.vertexCount(), 6);  // the repeated point is dropped
    EXPECT_EQ(m.triangles().size(), 12u);
    for (int i = 0; i < 6; i += 2) {
        Vector3 across = m.vertices()[static_cast<size_t>(i + 1)] - m.vertices()[static_cast<size_t>(i)];
        // Seen from -z, the band spreads along y.
        EXPECT_NEAR(std::abs(across.y), i < 4 ? 0.2f : 0.4f, 1e-5f);
        EXPECT_NEAR(across.x, 0.0f, 1e-5f);
        EXPECT_NEAR(across.z, 0.0f, 1e-5f);
    }
    EXPECT_EQ(m.colors().back(), Color::blue);

    BuildRibbon({{0, 0, 0}, {0, 0, 0}}, {0.1f}, {}, {0, 0, -5}, m);
    EXPECT_EQ(m.vertexCount(), 0);
}

}  // namespace
}  // namespace engine
