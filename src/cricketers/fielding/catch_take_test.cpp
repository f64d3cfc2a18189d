// A fielder's catch by difficulty, as the content gives it: how often each kind of catch goes
// down, and how a catch put down comes off his hands.
#include "cricketers/fielding/catch_take.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/json/json.h"

namespace {

using Fielding::CatchTake;

CatchTake Content() {
    std::ifstream in("content/bundles/CommonResources/CatchTake.json");
    std::stringstream text;
    text << in.rdbuf();
    CatchTake table;
    std::string error;
    EXPECT_TRUE(table.Read(engine::json::Parse(text.str()), error)) << error;
    return table;
}

TEST(CatchTake, TheChanceOfADropGrowsWithTheCatchsDifficulty) {
    const CatchTake table = Content();
    struct Case {
        const char* name;
        CatchTake::Catch c;
        float least, most;  // the chance it goes down
    };
    // Speeds and heights as the game's catches meet the hands: a skier comes down at 5-7 units a
    // second, a flat hit at 9-14; the hands of a standing catch at chest to head height, 0.45-0.75.
    const Case cases[] = {
        {"a skier into his hands where he stood", {5.5f, 0.65f, 0.4f, false}, 0.02f, 0.06f},
        {"a skier taken after a 25 m run round the rope", {5.5f, 0.65f, 7.3f, false}, 0.12f, 0.25f},
        {"a flat hit at a ring fielder's chest", {11.7f, 0.5f, 0.5f, false}, 0.1f, 0.2f},
        {"a catch at his boots", {6.0f, 0.1f, 1.0f, false}, 0.1f, 0.2f},
        {"a leap above his head", {6.0f, 0.85f, 1.0f, false}, 0.1f, 0.2f},
        {"a full-length dive", {6.0f, 0.2f, 2.0f, true}, 0.35f, 0.45f},
        {"a dive at a drive hit at him hard, at his boots, after a run",
         {14.6f, 0.1f, 6.0f, true},
         0.6f,
         0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float chance = table.DropChance(c.c);
        EXPECT_GE(chance, c.least);
        EXPECT_LE(chance, c.most);
    }
    // Built in, with no content, he never drops one.
    EXPECT_EQ(CatchTake{}.DropChance(cases[6].c), 0.0f);
}

// A catch put down keeps a small share of its speed: it falls near him, not on to the rope.
TEST(CatchTake, ACatchPutDownFallsNearHim) {
    const CatchTake table = Content();
    const engine::Vector3 in{-2.4f, -9.2f, -10.9f};
    const float along = std::hypot(in.x, in.z);
    for (const float keep : {0.0f, 0.5f, 1.0f}) {
        const engine::Vector3 out = table.offHands.Off(in, keep, 0.5f, 1.0f);
        EXPECT_LE(std::hypot(out.x, out.z), 0.35f * along);
        EXPECT_GT(out.y, 0) << "it pops up off the hands";
    }
}

TEST(CatchTake, ATableThatCannotBeIsRefused) {
    struct Case {
        const char* json;
        bool read;
    };
    for (const Case c :
         {Case{R"({"baseChance": 0.05, "keepMin": 0.1, "keepMax": 0.3})", true},
          Case{R"({"catchReaction": 0.6, "keeperCatchReaction": 0.6})", true},
          Case{R"({"catchReaction": -0.1})", false}, Case{R"({"keeperCatchReaction": 4})", false},
          Case{R"({"diveChance": 1.5})", false}, Case{R"({"keepMin": 0.5, "keepMax": 0.2})", false},
          Case{R"({"lowBelow": 0.8, "highAbove": 0.5})", false}, Case{"[1, 2]", false}}) {
        SCOPED_TRACE(c.json);
        CatchTake table;
        std::string error;
        EXPECT_EQ(table.Read(engine::json::Parse(c.json), error), c.read) << error;
        if (!c.read) {
            EXPECT_EQ(table.baseChance, CatchTake{}.baseChance) << "a refused table changes nothing";
            EXPECT_EQ(table.offHands.keepMax, CatchTake{}.offHands.keepMax);
            EXPECT_EQ(table.catchReaction, CatchTake{}.catchReaction);
        }
    }
}

}  // namespace
