#include "foundation/content/content_json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/json/value.h"

namespace {

using ContentJson::Range;

struct VectorCase {
    const char* json;
    std::optional<Range> each;
    bool ok;
    engine::Vector3 read;  // what `out` holds afterwards; it starts as (9, 9, 9)
};

// Every content vector goes through this one reader: a bad value is refused with the key named
// and leaves the target as it was; a missing one keeps the target.
TEST(ContentVector, ReadsCheckedVectorsAndRefusesBadOnes) {
    const VectorCase cases[] = {
        {R"({"p": [1, -2, 3.5]})", std::nullopt, true, {1, -2, 3.5f}},
        {R"({"p": {"x": 1, "z": 2}})", std::nullopt, true, {1, 0, 2}},
        {R"({})", std::nullopt, true, {9, 9, 9}},
        {R"({"p": null})", std::nullopt, true, {9, 9, 9}},
        {R"({"p": [1, 2]})", std::nullopt, false, {9, 9, 9}},
        {R"({"p": [1, 2, 3, 4]})", std::nullopt, false, {9, 9, 9}},
        {R"({"p": [1, "2", 3]})", std::nullopt, false, {9, 9, 9}},
        {R"({"p": [1, 2, 1e300]})", std::nullopt, false, {9, 9, 9}},
        {R"({"p": "1 2 3"})", std::nullopt, false, {9, 9, 9}},
        {R"({"p": [0, 0.5, 1]})", Range{0, 1}, true, {0, 0.5f, 1}},
        {R"({"p": [0, 1.01, 1]})", Range{0, 1}, false, {9, 9, 9}},
        {R"({"p": [-0.1, 0, 0]})", Range{0, 1}, false, {9, 9, 9}},
        {R"({"p": {"y": -5}})", Range{-4, 4}, false, {9, 9, 9}},
    };
    for (const VectorCase& c : cases) {
        SCOPED_TRACE(c.json);
        engine::Vector3 out(9, 9, 9);
        std::string error;
        EXPECT_EQ(ContentJson::ReadVector3(engine::json::Parse(c.json), "p", out, error, c.each), c.ok);
        EXPECT_EQ(out.x, c.read.x);
        EXPECT_EQ(out.y, c.read.y);
        EXPECT_EQ(out.z, c.read.z);
        if (!c.ok) {
            EXPECT_EQ(error.rfind("p: ", 0), 0u) << error;
        }
    }
}

TEST(ContentVector, ANeededVectorMustBeThere) {
    engine::Vector3 out(9, 9, 9);
    std::string error;
    EXPECT_FALSE(ContentJson::NeedVector3(engine::json::Parse(R"({"q": [1, 2, 3]})"), "p", out, error));
    EXPECT_EQ(error.rfind("p: missing", 0), 0u) << error;
    EXPECT_EQ(out.x, 9);
    error.clear();
    EXPECT_FALSE(
        ContentJson::NeedVector3(engine::json::Parse(R"({"p": [1, 2, 3]})"), "p", out, error, Range{0, 2}));
    EXPECT_NE(error.find("from 0 to 2"), std::string::npos) << error;
    EXPECT_TRUE(ContentJson::NeedVector3(engine::json::Parse(R"({"p": [1, 2, 3]})"), "p", out, error));
    EXPECT_EQ(out.z, 3);
}

TEST(ContentColour, ThreeOrFourPartsFromZeroToOne) {
    const struct {
        const char* json;
        bool ok;
        float alpha;
    } cases[] = {
        {R"({"c": [0.2, 0.4, 0.6]})", true, 1},          {R"({"c": [0.2, 0.4, 0.6, 0.5]})", true, 0.5f},
        {R"({"c": [0.2, 0.4]})", false, 0.25f},          {R"({"c": [0.2, 0.4, 1.5]})", false, 0.25f},
        {R"({"c": [0.2, 0.4, 0.6, -1]})", false, 0.25f}, {R"({})", true, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        engine::Color out(0, 0, 0, 0.25f);
        std::string error;
        EXPECT_EQ(ContentJson::ReadColor(engine::json::Parse(c.json), "c", out, error), c.ok);
        EXPECT_EQ(out.a, c.alpha);
        if (!c.ok) {
            EXPECT_EQ(error.rfind("c: ", 0), 0u) << error;
        }
    }
}

}  // namespace
