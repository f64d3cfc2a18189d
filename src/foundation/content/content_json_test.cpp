#include "foundation/content/content_json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

struct ListCase {
    const char* json;
    bool needed;
    bool ok;
    std::vector<int> read;  // the items `each` was given before the read stopped
    const char* error;      // the reason, when refused
};

// Every list of content goes through this one reader: a missing or null list is no items unless
// it is needed, anything but a list (or a list past its length) is refused with the reader's
// reason, and an item refused stops the read with the item's own reason.
TEST(ContentList, ReadsEachItemAndRefusesWhatIsNotAList) {
    const ListCase cases[] = {
        {R"({"l": [1, 2, 3]})", false, true, {1, 2, 3}, ""},
        {R"({})", false, true, {}, ""},
        {R"({"l": null})", false, true, {}, ""},
        {R"({"l": []})", true, true, {}, ""},
        {R"({})", true, false, {}, "no list"},
        {R"({"l": 4})", false, false, {}, "no list"},
        {R"({"l": {"a": 1}})", true, false, {}, "no list"},
        {R"({"l": [1, 2, 3, 4, 5]})", false, false, {}, "no list"},
        {R"({"l": [1, "x", 3]})", false, false, {1}, "item 1"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<int> read;
        std::string error;
        const auto each = [&](const engine::json::Value& item, std::size_t i) {
            const std::optional<std::int64_t> n = item.TryInt();
            if (!n) {
                error = "item " + std::to_string(i);
                return false;
            }
            read.push_back(static_cast<int>(*n));
            return true;
        };
        const engine::json::Value doc = engine::json::Parse(c.json);
        const bool ok = c.needed ? ContentJson::NeedEach(doc, "l", error, "no list", each, 4)
                                 : ContentJson::ReadEach(doc, "l", error, "no list", each, 4);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(error, c.error);
    }
}

// A list of texts replaces the target only when it is one, whole.
TEST(ContentList, TextsReplaceTheTargetOnlyWhenEveryItemIsText) {
    const struct {
        const char* json;
        bool ok;
        std::vector<std::string> read;
    } cases[] = {
        {R"({"l": ["a", "b"]})", true, {"a", "b"}},
        {R"({"l": []})", true, {}},
        {R"({})", true, {"kept"}},
        {R"({"l": null})", true, {"kept"}},
        {R"({"l": ["a", 2]})", false, {"kept"}},
        {R"({"l": "a"})", false, {"kept"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> out{"kept"};
        std::string error;
        EXPECT_EQ(ContentJson::ReadStrings(engine::json::Parse(c.json), "l", out, error, "l: not texts"),
                  c.ok);
        EXPECT_EQ(out, c.read);
        EXPECT_EQ(error, c.ok ? "" : "l: not texts");
    }
}
