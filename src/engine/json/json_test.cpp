/*
 * Checks JSON in both layers: records mapped through their fields, and the Value tree beneath
 * them. The sample types cover nested records, containers, enums, optionals and foreign types, and
 * are written with ToJson and read with FromJson, often comparing exact text so that order and
 * number format count too. The tree tests call Parse, TryParse and Dump directly, for conversions,
 * limits, ownership and malformed text. Where a read should fail, the tests look at the error
 * string, or at a capturing log sink when no string is passed.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/log/debug.h"

namespace sample {

// The numeric values matter because they are what JSON holds: Keeper is written as 2.
enum class Kind { Batter = 0, Bowler = 1, Keeper = 2 };

struct Stats {
    int runs = 0;
    float average = 0.0f;
    template <class V>
    void Fields(V& v) {
        v("runs", runs);
        v("average", average);
    }
};

struct Player {
    std::string name;
    Kind kind = Kind::Batter;
    bool captain = false;
    std::vector<int> scores;
    Stats stats;
    std::vector<Stats> seasons;
    std::string payload;  // holds JSON text of its own
    std::optional<int> shirt;
    std::map<std::string, double> ratings;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("kind", kind);
        v("captain", captain);
        v("scores", scores);
        v("stats", stats);
        v("seasons", seasons);
        v("payload", payload);
        v("shirt", shirt);
        v("ratings", ratings);
    }
};

// Pairs a signed int with an unsigned char, so that the range check is tried on a narrow unsigned
// type, whose limit is 255.
struct Counts {
    int whole = 0;
    unsigned char small = 0;
    template <class V>
    void Fields(V& v) {
        v("whole", whole);
        v("small", small);
    }
};

struct Asset {
    std::map<std::string, std::vector<Stats>> byTeam;
    std::optional<Stats> best;
    // Elements of vector<bool> are proxies, not bool objects. ToValue converts each to the
    // vector's value_type first, so it is written as a boolean.
    std::vector<bool> flags;
    std::vector<Kind> kinds;
    std::vector<std::vector<float>> grid;
    template <class V>
    void Fields(V& v) {
        v("byTeam", byTeam);
        v("best", best);
        v("flags", flags);
        v("kinds", kinds);
        v("grid", grid);
    }
};

// A type from elsewhere, mapped without touching it.
struct Point {
    float x = 0, y = 0;
};
// Must stay in the namespace of Point: argument-dependent lookup finds it there from inside
// engine::json.
template <class V>
void Fields(V& v, Point& p) {
    v("x", p.x);
    v("y", p.y);
}

// A type written as an array rather than an object.
struct Pair {
    int a = 0, b = 0;
};

}  // namespace sample

// The specialisation has to be declared before anything asks how Pair maps to JSON, since
// HasAdapter is checked ahead of the other mappings.
template <>
struct engine::json::Adapter<sample::Pair> {
    static Value ToValue(const sample::Pair& p) {
        Value v = Value::MakeArray();
        v.Append(p.a);
        v.Append(p.b);
        return v;
    }
    static bool FromValue(const Value& v, sample::Pair& p, ReadContext& ctx) {
        if (!v.IsArray() || v.Count() != 2) {
            return ctx.Fail("expected two integers");
        }
        // A plain 0 is also a null pointer constant and could match a lookup by string key, so the
        // index is spelled as size_t. If the first integer fails, the second is not read and the
        // first error stands.
        return engine::json::FromValue(v[size_t{0}], p.a, ctx) && engine::json::FromValue(v[1], p.b, ctx);
    }
};

namespace engine::json {
namespace {

using sample::Kind;
using sample::Player;

// Sets every field to something other than its default, so a field lost in a round trip shows up.
// The quotes in the name and in the payload exercise escaping.
Player MakePlayer() {
    Player p;
    p.name = "A \"Quoted\" Name";
    p.kind = Kind::Keeper;
    p.captain = true;
    p.scores = {4, 0, 112};
    p.stats = {301, 29.7f};
    p.seasons = {{10, 0.1f}, {20, 2.5f}};
    p.payload = R"({"inner":[1,2]})";
    p.shirt = 7;
    p.ratings = {{"pace", 0.5}, {"spin", 0.25}};
    return p;
}

// Floats are written in short form: 29.7f widened to double is about 29.70000076, yet the text
// must say 29.7.
TEST(JsonRecord, WritesFieldsInDeclarationOrderCompactly) {
    EXPECT_EQ(ToJson(MakePlayer()),
              R"({"name":"A \"Quoted\" Name","kind":2,"captain":true,"scores":[4,0,112],)"
              R"("stats":{"runs":301,"average":29.7},"seasons":[{"runs":10,"average":0.1},)"
              R"({"runs":20,"average":2.5}],"payload":"{\"inner\":[1,2]}","shirt":7,)"
              R"("ratings":{"pace":0.5,"spin":0.25}})");
}

TEST(JsonRecord, RoundTripsEveryKindOfField) {
    Player in = MakePlayer();
    Player out;
    ASSERT_TRUE(FromJson(ToJson(in), out));
    EXPECT_EQ(out.name, in.name);
    EXPECT_EQ(out.kind, Kind::Keeper);
    EXPECT_TRUE(out.captain);
    EXPECT_EQ(out.scores, in.scores);
    EXPECT_EQ(out.stats.average, 29.7f);
    ASSERT_EQ(out.seasons.size(), 2u);
    EXPECT_EQ(out.seasons[0].average, 0.1f);
    EXPECT_EQ(out.payload, in.payload);
    EXPECT_EQ(out.shirt, 7);
    EXPECT_EQ(out.ratings, in.ratings);
    // The payload comes back as a plain string, with its escapes undone, and needs a second parse
    // to reach the inner array.
    EXPECT_EQ(Parse(out.payload)["inner"][1].AsInt(), 2);
}

TEST(JsonRecord, MissingMembersAndNullsKeepDefaultsAndUnknownOnesAreIgnored) {
    Player p;
    p.name = "keep";
    p.scores = {1};
    p.shirt = 3;
    // Null means two things here: the vector keeps {1}, while the optional is emptied. Within
    // stats only runs is present, so average keeps its default.
    ASSERT_TRUE(FromJson(R"({"kind":1,"scores":null,"extra":{"a":[1]},"shirt":null,"stats":{"runs":5}})", p));
    EXPECT_EQ(p.name, "keep");
    EXPECT_EQ(p.kind, Kind::Bowler);
    EXPECT_EQ(p.scores, std::vector<int>{1});
    EXPECT_FALSE(p.shirt.has_value());
    EXPECT_EQ(p.stats.runs, 5);
    EXPECT_EQ(p.stats.average, 0.0f);
    EXPECT_EQ(ToJson(p).find("shirt"), std::string::npos);  // empty optionals are left out
}

TEST(JsonRecord, WrongTypesFailWithThePathAndLeaveTheRecordUntouched) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Paths grow as the reader descends: seasons, then [1], then .runs. A failure at the top level
    // has no path and so no prefix. 3000000000 exceeds the int beneath Kind, and 1e300 exceeds the
    // largest float, about 3.4e38. A null error marks a parse failure, whose wording is not pinned
    // down.
    const Case cases[] = {
        {R"({"name":5})", "name: expected a string, got an integer"},
        {R"({"captain":1})", "captain: expected a boolean, got an integer"},
        {R"({"scores":[1,"2"]})", "scores[1]: expected an integer, got a string"},
        {R"({"scores":[1.5]})", "scores[0]: expected an integer, got 1.5"},
        {R"({"seasons":[{},{"runs":{}}]})", "seasons[1].runs: expected an integer, got an object"},
        {R"({"stats":[]})", "stats: expected an object, got an array"},
        {R"({"kind":3000000000})", "kind: integer 3000000000 out of range"},
        {R"({"stats":{"average":1e300}})", "stats.average: number 1e+300 out of range"},
        {R"({"ratings":{"pace":"fast"}})", "ratings.pace: expected a number, got a string"},
        {R"([1,2])", "expected an object, got an array"},
        {R"({"name":)", nullptr},
    };
    for (const Case& c : cases) {
        Player p = MakePlayer();
        std::string error;
        EXPECT_FALSE(FromJson(c.text, p, &error)) << c.text;
        if (c.error) {
            EXPECT_EQ(error, c.error) << c.text;
        } else {
            EXPECT_FALSE(error.empty());
        }
        // The read works on a copy that replaces the record only on success, so even a failure in
        // the second season leaves nothing half filled.
        EXPECT_EQ(ToJson(p), ToJson(MakePlayer())) << c.text;
    }
}

TEST(JsonRecord, FailureWithoutErrorOutputIsLogged) {
    CapturingLogSink sink;
    Player p;
    EXPECT_FALSE(FromJson(R"({"name":false})", p));
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "JSON read error: name: expected a string, got a boolean"));
}

TEST(JsonRecord, IntegralFloatsReadAsIntegersAndUnsignedRejectsNegatives) {
    sample::Counts counts;
    // 3.0 has no fractional part and is accepted as an integer, unlike 1.5 above; 255 is the
    // largest value that fits.
    ASSERT_TRUE(FromJson(R"({"whole":3.0,"small":255})", counts));
    EXPECT_EQ(counts.whole, 3);
    EXPECT_EQ(counts.small, 255);
    std::string error;
    // The check comes before the narrowing cast, which would otherwise turn -1 into 255.
    EXPECT_FALSE(FromJson(R"({"small":-1})", counts, &error));
    EXPECT_EQ(error, "small: integer -1 out of range");
}

TEST(JsonRecord, FreeFieldsAndAdaptersMapForeignTypes) {
    std::vector<sample::Point> points = {{1.5f, -2}};
    // A whole float keeps its decimal point, so -2 is written as -2.0 and stays a floating-point
    // number when parsed again.
    EXPECT_EQ(ToJson(points), R"([{"x":1.5,"y":-2.0}])");
    std::map<std::string, sample::Pair> pairs = {{"p", {1, 2}}};
    EXPECT_EQ(ToJson(pairs), R"({"p":[1,2]})");
    std::map<std::string, sample::Pair> read;
    ASSERT_TRUE(FromJson(R"({"q":[3,4]})", read));
    EXPECT_EQ(read.at("q").b, 4);
    std::string error;
    EXPECT_FALSE(FromJson(R"({"q":[3]})", read, &error));
    // The adapter supplies only the message; the map reader has already pushed the key q onto the
    // path.
    EXPECT_EQ(error, "q: expected two integers");
}

TEST(JsonRecord, NestedAssetShapesRoundTrip) {
    // Written exactly as ToJson lays it out, so the last check can compare whole texts. Empty
    // lists must survive as [] rather than vanish.
    const char* text = R"({"byTeam":{"A":[{"runs":1,"average":0.5}],"B":[]},"best":{"runs":9,"average":1.0},)"
                       R"("flags":[true,false],"kinds":[2,0],"grid":[[1.0,2.5],[]]})";
    sample::Asset asset;
    ASSERT_TRUE(FromJson(text, asset));
    EXPECT_EQ(asset.byTeam.at("A")[0].runs, 1);
    EXPECT_EQ(asset.best->runs, 9);
    EXPECT_EQ(asset.kinds[0], Kind::Keeper);
    EXPECT_EQ(ToJson(asset), text);
}

TEST(JsonTree, BadTextGivesNullAndLogsAnError) {
    CapturingLogSink sink;
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{} trailing"}) {
        // Clearing the sink makes each bad text log its own error instead of passing on the
        // previous one's.
        sink.Clear();
        Value v = Parse(text);
        EXPECT_TRUE(v.IsNull()) << text;
        EXPECT_TRUE(sink.Contains(LogLevel::Error, "JSON parse error")) << text;
        // Lookups on a null value give null again, so a chain of them needs no checks, and AsInt
        // falls back to the default passed in.
        EXPECT_TRUE(v["a"][3]["b"].IsNull());
        EXPECT_EQ(v["a"].AsInt(9), 9);
    }
}

TEST(JsonTree, NumbersReadAsTextAndNumericTextReadsAsNumbers) {
    Value v = Parse(R"({"i":42,"f":29.7,"big":12345678901,"s":"17","fs":" 2.5 ","t":"True","b":false,)"
                    R"("n":null,"o":{"k":[1,"x"]},"bad":"12abc"})");
    EXPECT_EQ(v["i"].AsString(), "42");
    EXPECT_EQ(v["f"].AsString(), "29.7");
    EXPECT_EQ(v["big"].AsInt64(), 12345678901);
    EXPECT_EQ(v["big"].AsInt(-1), -1);  // does not fit an int
    EXPECT_EQ(v["s"].AsInt(), 17);
    EXPECT_FLOAT_EQ(v["fs"].AsFloat(), 2.5f);
    // Spaces around the number are accepted and the fraction is cut off, so " 2.5 " reads as 2,
    // just as 29.7 reads as 29 below.
    EXPECT_EQ(v["fs"].AsInt(), 2);
    EXPECT_EQ(v["f"].AsInt(), 29);
    EXPECT_TRUE(v["t"].AsBool());
    EXPECT_EQ(v["b"].AsString(), "false");
    EXPECT_EQ(v["n"].AsString(), "");
    EXPECT_EQ(v["o"].AsString(), R"({"k":[1,"x"]})");
    EXPECT_EQ(v["o"]["k"][1].AsString(), "x");
    // Text must be a number as a whole: the leading 12 is not used, and the fallback -3 is
    // returned.
    EXPECT_EQ(v["bad"].AsInt(-3), -3);
    EXPECT_EQ(v.Keys().front(), "i");
    EXPECT_EQ(v.Count(), 10u);
}

TEST(JsonTree, DuplicateKeysLastWinsAndOrderIsKept) {
    Value v = Parse(R"({"b":1,"a":2,"b":3})");
    EXPECT_EQ(v["b"].AsInt(), 3);
    // The tree keeps both members named b; only the lookup prefers the later one, so dumping gives
    // back the original text.
    EXPECT_EQ(Dump(v), R"({"b":1,"a":2,"b":3})");
}

TEST(JsonTree, RefusesExcessiveNestingWithoutCrashing) {
    // The brackets are balanced, so depth is the sole reason to refuse this text, and the message
    // must say so.
    std::string deep(100000, '[');
    std::string error;
    EXPECT_FALSE(TryParse(deep + std::string(100000, ']'), &error).has_value());
    EXPECT_NE(error.find("nesting"), std::string::npos);
    std::string fine = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(TryParse(fine).has_value());
}

// A parse may be held to a number of values and a depth (outside text cannot build a tree far
// larger than itself); counting takes in containers and members.
TEST(JsonTree, ParseLimitsBoundValuesAndDepth) {
    struct Case {
        const char* text;
        ParseLimits limits;
        bool accepted;
    };
    // Limits are given as depth, then values. [1,2,3] counts as four values, the array and its
    // three numbers, so 4 passes and 3 fails. The nested objects count as three, two objects and
    // an array. SIZE_MAX leaves the count unbounded.
    const Case cases[] = {
        {"[1,2,3]", {512, 4}, true},           {"[1,2,3]", {512, 3}, false},
        {R"({"a":{"b":[]}})", {512, 3}, true}, {R"({"a":{"b":[]}})", {512, 2}, false},
        {"[[[]]]", {3, SIZE_MAX}, true},       {"[[[]]]", {2, SIZE_MAX}, false},
        {"[[[]]]", {100000, SIZE_MAX}, true},  // never past the built-in depth
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(TryParse(c.text, &error, c.limits).has_value(), c.accepted) << error;
        if (!c.accepted) {
            EXPECT_TRUE(error.find("values") != std::string::npos ||
                        error.find("nesting") != std::string::npos)
                << error;
        }
    }
    // Asking for a depth of 100000 does not lift the built-in limit: 600 levels are still refused.
    std::string deep(600, '[');
    EXPECT_FALSE(TryParse(deep + std::string(600, ']'), nullptr, {100000, SIZE_MAX}).has_value());
}

// Texts and members live behind one pointer: copies are deep, and assigning a value its own
// member (which it then drops) keeps the member.
TEST(JsonTree, ValuesAreSmallAndCopiesAndMovesKeepTheirContents) {
    static_assert(sizeof(Value) <= 16);
    Value v = Parse(R"({"list":[1,"two",{"three":[3]}],"text":"words","empty":""})");
    Value copy = v;
    copy.Set("text", "changed");
    EXPECT_EQ(v["text"].AsString(), "words");
    EXPECT_EQ(copy["list"], v["list"]);
    Value moved = std::move(copy);
    EXPECT_EQ(moved["text"].AsString(), "changed");
    // TryString gives a pointer, so an empty text is told apart from a value that is not text,
    // where it would be null.
    EXPECT_EQ(*moved["empty"].TryString(), "");
    // The reference points into the tree that the next line overwrites, so the assignment must
    // take the member's contents before releasing the old tree. It must not be used afterwards.
    Value& inner = moved.Set("inner", Parse(R"({"kept":[1,2]})"));
    moved = std::move(inner);
    EXPECT_EQ(Dump(moved), R"({"kept":[1,2]})");
    // The same case by copy: the source belongs to the value being replaced.
    moved = moved["kept"];
    EXPECT_EQ(Dump(moved), "[1,2]");
    const Value empty = Value::MakeArray();
    EXPECT_TRUE(empty.IsArray());
    EXPECT_TRUE(empty.Items().empty());
    EXPECT_EQ(Dump(empty), "[]");
    EXPECT_EQ(Dump(Value::MakeObject()), "{}");
}

TEST(JsonTree, RefusesTextWithNulByte) {
    std::string error;
    // The length 12 covers seven characters of valid JSON, the NUL and four more. Without it the
    // string would end at the NUL and parse successfully.
    EXPECT_FALSE(TryParse(std::string("{\"a\":1}\0junk", 12), &error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST(JsonTree, BuildsAndDumpsWithoutThrowingOnBadUtf8) {
    Value v;
    v.Set("name", "ok");
    v.Set("bytes", std::string("\xff\xfe"));
    v.Set("name", "replaced");
    // Set returns a reference to the stored member, so the appends below change the tree itself
    // and not a copy.
    Value& list = v.Set("list", Value::MakeArray());
    list.Append(1);
    list.Append(0.5f);
    list.Append(Value());
    EXPECT_EQ(v["name"].AsString(), "replaced");
    std::string text = Dump(v);
    // Setting name again replaced it in its first position. Each of the two invalid bytes became
    // one U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(text, R"({"name":"replaced","bytes":")"
                    "\xEF\xBF\xBD\xEF\xBF\xBD"
                    R"(","list":[1,0.5,null]})");
    ASSERT_TRUE(TryParse(text).has_value());
    EXPECT_EQ(Dump(Parse(R"({"a":[1]})"), 2), "{\n  \"a\": [\n    1\n  ]\n}");
}

}  // namespace
}  // namespace engine::json
