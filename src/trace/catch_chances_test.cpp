#include "trace/catch_chances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace trace {
namespace {

struct Fielder {
    const char* role;
    double x, z;
};

// A struck ball falling along x at height from 1 to 0 past the fielder (id 7) sent for it, with
// the given events at the step the ball is nearest him, and held by him there when he takes it.
std::string Trace(const Fielder& f, double passBy, const std::string& atNearest, bool held) {
    std::string text;
    const auto line = [&](int i, double bx, double by, const char* holder, const std::string& events) {
        text += "{\"v\": 2, \"t\": " + std::to_string(0.02 * i) + ", \"ball\": {\"p\": [" +
                std::to_string(bx) + ", " + std::to_string(by) + ", " + std::to_string(f.z + passBy) +
                "], \"v\": [0, 0, 0], \"state\": \"BatHit\", \"held_by\": " + holder +
                ", \"live\": true}, \"actors\": [{\"id\": 7, \"role\": \"" + f.role + "\", \"p\": [" +
                std::to_string(f.x) + ", 0, " + std::to_string(f.z) + "], \"state\": \"Catch\"}]";
        if (!events.empty()) {
            text += ", \"events\": [" + events + "]";
        }
        text += "}\n";
    };
    line(0, 0, 1, "null",
         "{\"type\": \"field_set\", \"boundary\": 20.5}, "
         "{\"type\": \"bat_hit\", \"contact\": [0, 0, 2.5], \"before\": [0, 0, 2.5]}, "
         "{\"type\": \"fielder_chosen\", \"id\": 7, \"target\": [0, 0, 0], \"flight\": true, "
         "\"centre\": [0, 0, 0]}");
    // Ten steps from two units short of him to level with him, falling from 1 to 0.5.
    for (int i = 1; i <= 10; ++i) {
        const bool last = i == 10;
        line(i, f.x - 2 + 0.2 * i, 1 - 0.05 * i, last && held ? "7" : "null", last ? atNearest : "");
    }
    if (!held) {
        for (int i = 11; i <= 21; ++i) {
            line(i, f.x + 0.2 * (i - 10), std::max(0.0, 0.5 - 0.05 * (i - 10)), "null", "");
        }
    }
    text +=
        "{\"v\": 2, \"t\": 1, \"ball\": null, \"actors\": [], \"events\": [{\"type\": \"ball_completed\", "
        "\"runs\": 0, \"extras\": 0, \"wicket\": \"none\", \"on_field\": \"none\", \"reviewed\": false, "
        "\"caught_by\": -1}]}\n";
    return text;
}

TEST(CatchChances, CountsEachChanceInTheBandWhereTheBallCameToHim) {
    const std::string putDown = "{\"type\": \"missed\", \"id\": 7, \"off_hands\": true, \"ball\": [0, 0, 0]}";
    struct Case {
        const char* name;
        Fielder fielder;
        double passBy;  // how far beside him the ball falls, units
        std::string events;
        bool held;
        CatchChances::Band band;
        CatchChances::Count count;  // in that band; the others hold none
    };
    const std::vector<Case> cases = {
        {"taken in the ring", {"fielder", 3, 3}, 0.1, "", true, CatchChances::kRing, {1, 1, 0}},
        {"taken in the field", {"fielder", 9, 8}, 0.1, "", true, CatchChances::kField, {1, 1, 0}},
        {"put down near the rope",
         {"fielder", 19.5, 0},
         0.2,
         putDown,
         false,
         CatchChances::kOuter,
         {1, 0, 1}},
        {"falling past him near the rope",
         {"fielder", 0, 19.2},
         0.3,
         "",
         false,
         CatchChances::kOuter,
         {1, 0, 0}},
        // Out of his reach, or the keeper's: no chance at all.
        {"out of his reach", {"fielder", 3, 3}, 0.8, "", false, CatchChances::kRing, {0, 0, 0}},
        {"the keeper's", {"keeper", 0, 3.5}, 0.1, "", true, CatchChances::kRing, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(Trace(c.fielder, c.passBy, c.events, c.held));
        Reader reader(in);
        CatchChances chances;
        Step step;
        while (reader.Next(step)) {
            chances.Add(step, reader.NewMatch());
        }
        ASSERT_TRUE(reader.error().empty()) << reader.error();
        for (int b = 0; b < CatchChances::kBands; ++b) {
            const CatchChances::Count& got = chances.In(static_cast<CatchChances::Band>(b));
            const CatchChances::Count want = b == c.band ? c.count : CatchChances::Count{};
            EXPECT_EQ(got.chances, want.chances) << CatchChances::kBandNames[b];
            EXPECT_EQ(got.taken, want.taken) << CatchChances::kBandNames[b];
            EXPECT_EQ(got.putDown, want.putDown) << CatchChances::kBandNames[b];
        }
    }
}

}  // namespace
}  // namespace trace
