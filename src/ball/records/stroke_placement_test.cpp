#include "ball/records/stroke_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"

namespace {

using Placement::AngleRange;
using Placement::WidestGap;

// The bearing a worked stroke is placed at: the one of its arc furthest from every fielder near
// the bat, across north (0 and 360 degrees) as anywhere.
TEST(StrokePlacement, AWorkedStrokeGoesWhereItsArcIsFurthestFromTheFielders) {
    struct Case {
        const char* field;
        AngleRange range;
        std::vector<float> bearings;
        float bearing;
        float clearance;
    };
    const Case cases[] = {
        {"nobody near: the arc's first bearing", {67, 135}, {}, 67, 180},
        {"a fielder at one end: the far end", {67, 135}, {70}, 135, 65},
        {"two fielders astride the middle: the middle", {135, 225}, {146.25f, 213.75f}, 180, 33.75f},
        {"one just across north", {329, 338}, {2}, 329, 33},
        {"one behind the arc", {22, 50}, {200}, 22, 178},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        float clearance = 0;
        EXPECT_FLOAT_EQ(WidestGap(c.range, c.bearings, clearance), c.bearing);
        EXPECT_NEAR(clearance, c.clearance, 1e-3f);
    }
}

// Only the fielding side counts, and only within reach of the bat: the batsmen, the umpires and
// the fielders in the deep leave the ring's gaps as they are.
TEST(StrokePlacement, TheFieldIsTheFieldingSideNearTheBat) {
    struct Stand {
        const char* name;
        engine::Vector3 at;
    };
    const Stand stands[] = {{"Fielder3", {0, 0, 8}},  {"Bowler", {-3, 0, 0}}, {"Keeper", {0, 0, -2}},
                            {"Fielder7", {0, 0, 30}}, {"Umpire", {5, 0, 0}},  {"Runner", {1, 0, 1}},
                            {"Fielder", {4, 0, 4}}};
    std::vector<engine::GameObject*> made;
    for (const Stand& s : stands) {
        made.push_back(engine::GameObject::Create(s.name));
        made.back()->transform()->SetPosition(s.at);
    }
    std::vector<float> bearings = Placement::FieldBearings({0, 0, 0}, Placement::kGapReach);
    std::sort(bearings.begin(), bearings.end());
    ASSERT_EQ(bearings.size(), 3u);
    EXPECT_NEAR(bearings[0], 0, 1e-3f);    // Fielder3
    EXPECT_NEAR(bearings[1], 180, 1e-3f);  // the keeper
    EXPECT_NEAR(bearings[2], 270, 1e-3f);  // the bowler
    for (engine::GameObject* go : made) {
        engine::Object::DestroyImmediate(go);
    }
}

}  // namespace
