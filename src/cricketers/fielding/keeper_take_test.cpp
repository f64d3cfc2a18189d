// The keeper's take by difficulty, as the content gives it: how often each kind of take is put
// down, and how a fumbled ball comes off the gloves.
#include "cricketers/fielding/keeper_take.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/json/json.h"

namespace {

using engine::Vector3;
using Fielding::KeeperTake;

KeeperTake Content() {
    std::ifstream in("content/bundles/CommonResources/KeeperTake.json");
    std::stringstream text;
    text << in.rdbuf();
    KeeperTake table;
    std::string error;
    EXPECT_TRUE(table.Read(engine::json::Parse(text.str()), error)) << error;
    return table;
}

// His stances in the game: back to the quicks, up to the spinners.
constexpr Vector3 kBack{-0.11f, 0, 5.0f};
constexpr Vector3 kUp{-0.11f, 0, 3.1f};

TEST(KeeperTake, TheChanceOfAFumbleGrowsWithTheTakesDifficulty) {
    const KeeperTake table = Content();
    struct Case {
        const char* name;
        KeeperTake::Take take;
        float least, most;  // the chance it is put down
    };
    const Case cases[] = {
        {"a quick's ball at him, standing back", {kBack, {-0.1f, 0.35f, 4.8f}, 8.3f, false}, 0.001f, 0.01f},
        {"a spinner's ball at him, standing up", {kUp, {-0.15f, 0.12f, 2.96f}, 5.0f, false}, 0.01f, 0.04f},
        {"standing up to a medium pacer", {kUp, {-0.15f, 0.3f, 2.96f}, 8.0f, false}, 0.04f, 0.1f},
        {"a stretch of 2.5 m to the off, standing back",
         {kBack, {-0.85f, 0.35f, 4.8f}, 8.3f, false},
         0.05f,
         0.15f},
        {"down the leg side, standing back", {kBack, {0.35f, 0.35f, 4.8f}, 8.3f, false}, 0.05f, 0.12f},
        {"down a left-hander's leg side", {kBack, {-0.45f, 0.35f, 4.8f}, 8.3f, true}, 0.05f, 0.12f},
        {"outside a left-hander's off stump, at him",
         {kBack, {0.05f, 0.35f, 4.8f}, 8.3f, true},
         0.001f,
         0.01f},
        {"a bouncer over his shoulders", {kBack, {-0.1f, 0.62f, 4.8f}, 8.3f, false}, 0.02f, 0.05f},
        {"a shooter at his boots, standing up", {kUp, {-0.1f, 0.04f, 2.96f}, 5.0f, false}, 0.04f, 0.08f},
        {"a full-length dive down the leg side", {kBack, {1.3f, 0.3f, 4.8f}, 8.3f, false}, 0.15f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float chance = table.FumbleChance(c.take);
        EXPECT_GE(chance, c.least);
        EXPECT_LE(chance, c.most);
        EXPECT_LE(chance, table.maxChance);
    }
    EXPECT_TRUE(table.StandingUp(kUp));
    EXPECT_FALSE(table.StandingUp(kBack));
    // Built in, with no content, he never puts one down.
    EXPECT_EQ(KeeperTake{}.FumbleChance(cases[9].take), 0.0f);
}

// A fumbled ball keeps a share of its speed from the content's least to its most, turned no
// more than the spread either side of its line, and pops up off the gloves, never down.
TEST(KeeperTake, AFumbledBallComesOffTheGlovesSlowedAndTurned) {
    const KeeperTake table = Content();
    const Vector3 in{0.5f, -1.2f, 8.0f};
    const float along = std::hypot(in.x, in.z);
    struct Case {
        float keep, turn, lift;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{0.5f, 0.5f, 0.5f}, Case{0.2f, 0.9f, 0.1f}}) {
        SCOPED_TRACE(::testing::Message() << c.keep << " " << c.turn << " " << c.lift);
        const Vector3 out = table.offGloves.Off(in, c.keep, c.turn, c.lift);
        const float flat = std::hypot(out.x, out.z);
        EXPECT_NEAR(flat / along,
                    table.offGloves.keepMin + (table.offGloves.keepMax - table.offGloves.keepMin) * c.keep,
                    1e-4f);
        const float cosTurn = (out.x * in.x + out.z * in.z) / (flat * along);
        EXPECT_GE(cosTurn, std::cos(table.offGloves.spreadDegrees * 3.14159265f / 180) - 1e-4f);
        EXPECT_GE(out.y, 0);
        EXPECT_LE(out.y, table.offGloves.liftMax);
    }
    EXPECT_NEAR(table.offGloves.Off(in, 0.5f, 0.5f, 0).z / in.z,
                (table.offGloves.keepMin + table.offGloves.keepMax) / 2, 1e-4f)
        << "the middle draw keeps the ball on its line";
}

TEST(KeeperTake, ATableThatCannotBeIsRefused) {
    struct Case {
        const char* json;
        bool read;
    };
    for (const Case c :
         {Case{R"({"backChance": 0.01, "keepMin": 0.1, "keepMax": 0.3})", true},
          Case{R"({"backChance": 1.5})", false}, Case{R"({"keepMin": 0.5, "keepMax": 0.2})", false},
          Case{R"({"lowBelow": 0.8, "highAbove": 0.5})", false}, Case{"[1, 2]", false}}) {
        SCOPED_TRACE(c.json);
        KeeperTake table;
        std::string error;
        EXPECT_EQ(table.Read(engine::json::Parse(c.json), error), c.read) << error;
        if (!c.read) {
            EXPECT_EQ(table.backChance, KeeperTake{}.backChance) << "a refused table changes nothing";
        }
    }
}

}  // namespace
