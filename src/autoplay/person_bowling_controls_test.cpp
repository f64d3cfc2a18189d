#include "autoplay/person_bowling_controls.h"

#include <gtest/gtest.h>

#include <limits>

namespace GameLogic {
namespace {

// Where the person taps decides the pace and the swing; a tap off the screen or a screen of no
// size still gives a value inside the range.
TEST(PersonBowlingControls, TheTapsPlaceDecidesThePaceAndTheSwing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Pace {
        float y, h;
        int pace;
    };
    for (const Pace& c : {Pace{0, 360, 40}, Pace{180, 360, 70}, Pace{360, 360, 100}, Pace{900, 360, 100},
                          Pace{-5, 360, 40}, Pace{100, 0, 70}, Pace{nan, 360, 70}}) {
        EXPECT_EQ(PersonBowlingControls::PaceAt(c.y, c.h), c.pace) << c.y << " of " << c.h;
    }
    struct Swing {
        float x, w;
        int spin;
    };
    for (const Swing& c : {Swing{0, 640, 25}, Swing{213, 640, 25}, Swing{214, 640, 50}, Swing{320, 640, 50},
                           Swing{427, 640, 75}, Swing{640, 640, 75}, Swing{10, 0, 50}, Swing{nan, 640, 50}}) {
        EXPECT_EQ(PersonBowlingControls::SwingAt(c.x, c.w), c.spin) << c.x << " of " << c.w;
    }
}

}  // namespace
}  // namespace GameLogic
