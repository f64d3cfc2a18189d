/*
 * Pins down the text formats the roster data is read from: part ids, part codes, squad lists and
 * JSON records. Most tests run a table or list of inputs through one parser and compare
 * acceptance, then look at the parsed fields or the error text. Together they fix two habits that
 * callers lean on: a refused input reports a non-empty error, and a refused record leaves its
 * target as it was. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "data/records/character_part.h"
#include "data/records/record_io.h"
#include "data/records/stadium_slot.h"
#include "data/records/team_data.h"
#include "data/roster/game_content.h"

namespace {

using namespace Cricket::DataLayer;

TEST(PartIDParser, AcceptsTheGrammarAndRejectsTheRest) {
    struct Case {
        const char* text;
        bool ok;
    };
    // The rows come in near pairs that mark each limit. A colour after '!' has exactly six hex
    // digits, in either case: five, seven or a G fail. SK takes a colour where other codes take a
    // name, so "SK_C08050" passes and "SK_Pale" does not. BH wants a number, so "1.05" passes and
    // "tall" fails.
    const Case cases[] = {
        {"HS_Short", true},
        {"SH_Full hands!0A1B2C", true},
        {"HL_Classic!0a1b2c^3D4E5F", true},
        {"SK_C08050", true},
        {"BH_1.05", true},
        {"BP_1", true},
        {"", false},
        {"HS", false},
        {"H_Short", false},
        {"hs_Short", false},
        {"HS_", false},
        {"HS_Short!12345", false},
        {"HS_Short!1234567", false},
        {"HS_Short!GGGGGG", false},
        {"HS_Short^123456", false},
        {"HL_Classic!0A1B2C^", false},
        {"SK_Pale", false},
        {"SK_C08050!112233", false},
        {"BH_tall", false},
        {"HS_Two_Parts", false},
    };
    for (const Case& c : cases) {
        // The row's text and the parser's error go into the failure message, because a table loop
        // would otherwise not show which row broke.
        std::string error;
        EXPECT_EQ(ParsePartID(c.text, &error).has_value(), c.ok) << c.text << " " << error;
    }
    std::optional<PartID> part = ParsePartID("JC_Plain!1A1A1A^2B2B2B");
    // ASSERT ends the test here, since the lines below would dereference an empty optional.
    ASSERT_TRUE(part);
    EXPECT_EQ(part->code, "JC");
    EXPECT_EQ(part->name, "Plain");
    EXPECT_EQ(part->primary, "1A1A1A");
    EXPECT_EQ(part->secondary, "2B2B2B");
}

TEST(PartCodes, TypesAndCodesRoundTrip) {
    EXPECT_EQ(GetPresetCodeForPartType(10), "HL");
    EXPECT_EQ(GetPresetCodeForPartType(27), "SS");
    EXPECT_EQ(GetPresetCodeForPartType(26), "");
    EXPECT_EQ(GetPresetCodeForPartType(0), "");
    EXPECT_EQ(GetPresetCodeForPartType(28), "");
    // Some numbers inside the range have no code, 26 for one, and are skipped. The others must map
    // back to themselves; "_X" is added because the reverse lookup takes a whole preset id, not a
    // bare code.
    for (int type = 1; type <= 27; ++type) {
        std::string code(GetPresetCodeForPartType(type));
        if (!code.empty()) {
            EXPECT_EQ(static_cast<int>(GetCharacterPartTypeForPresetID(code + "_X")), type);
        }
    }
    EXPECT_EQ(GetCharacterPartTypeForPresetID("ZZ_X"), CharacterPartType::None);
}

TEST(SquadText, ParsesDecimalIdsJoinedByDashes) {
    EXPECT_EQ(ParseSquadText("1-2-3"), (std::vector<int>{1, 2, 3}));
    // Empty text is a valid squad of nobody, not a failure.
    EXPECT_EQ(ParseSquadText(""), std::vector<int>{});
    EXPECT_EQ(SquadText({4, 50, 6}), "4-50-6");
    // Covers a non-digit, an empty item in the middle and at the end, a leading space, a fraction,
    // and a number too large for a 32-bit int.
    for (const char* bad : {"1-x-3", "1--3", "1-2-", " 1", "1-2.5", "99999999999"}) {
        std::string error;
        EXPECT_FALSE(ParseSquadText(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(RecordParser, RejectsWrongTypesAndOutOfRangeValues) {
    PlayerData player;
    player.ID = 7;
    player.PlayerName = "Kept";
    struct Case {
        const char* json;
        bool ok;
    };
    const Case cases[] = {
        {R"({"ID":7,"PlayerName":"Edited","Bowling":12})", true},
        {R"({"ID":7,"Bowling":24})", false},
        {R"({"ID":7,"Type":-1})", false},
        {R"({"ID":7,"Height":3})", false},
        {R"({"ID":7,"BattingRating":150})", false},
        {R"({"ID":"seven"})", false},
        {R"({"ID":7,"PlayerName":3})", false},
        {R"([1,2])", false},
        {R"({"ID":7,)", false},
        {"garbage", false},
    };
    for (const Case& c : cases) {
        // Each row starts from a fresh copy, so an accepted edit cannot leak into the next row's
        // "Kept" check.
        PlayerData out = player;
        std::string error;
        EXPECT_EQ(ParseRecord(c.json, out, error), c.ok) << c.json;
        if (!c.ok) {
            EXPECT_EQ(out.PlayerName, "Kept") << "a failed read leaves the record as it was";
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(RecordParser, StadiumSlotNeedsItsIdAndANestedPreset) {
    EXPECT_EQ(StadiumSlotNumber("slot_0"), 0);
    EXPECT_EQ(StadiumSlotNumber("slot_19"), 19);
    for (const char* bad : {"slot_20", "slot_-1", "slot_", "slot_3a", "Slot_3", "3"}) {
        EXPECT_FALSE(StadiumSlotNumber(bad)) << bad;
    }
    CustomizableStadiumSlot slot;
    std::string error;
    // The preset is a JSON text inside a JSON string, hence the escaped quotes; it is parsed a
    // second time when used.
    EXPECT_TRUE(ParseRecord(
        R"({"slotID":"slot_3","stadiumPreset":"{\"Pitch\":\"Pitch_Dry\"}","ownedParts":["a"]})", slot, error))
        << error;
    EXPECT_TRUE(slot.IsPartOwned("a"));
    EXPECT_FALSE(slot.IsPartOwned("A"));
    // The outer JSON is well formed here, yet the record fails because the nested text is not.
    EXPECT_FALSE(ParseRecord(R"({"slotID":"slot_3","stadiumPreset":"not json"})", slot, error));
    EXPECT_FALSE(ParseRecord(R"({"slotID":"slot_30","stadiumPreset":"{}"})", slot, error));

    // The slot JSON nests the preset as a text, members in their fixed order.
    CustomizableStadiumSlot fresh;
    fresh.slotID = "slot_1";
    fresh.stadiumPreset = engine::json::ToJson(StadiumPreset{});
    // The first 30 characters end at the colon after "slotName", so the member order is checked
    // but the name's value is not.
    EXPECT_EQ(engine::json::ToJson(fresh).substr(0, 30), R"({"slotID":"slot_1","slotName":)");
    EXPECT_NE(engine::json::ToJson(fresh).find(R"("isCustomizable":true,"ownedParts":[])"),
              std::string::npos);
}

TEST(RecordParser, GameContentRejectsDuplicateIds) {
    GameContent content;
    std::string error;
    EXPECT_FALSE(ParseRecord(R"({"PlayerInfo":[{"ID":1},{"ID":1}]})", content, error));
    EXPECT_NE(error.find("used twice"), std::string::npos);
    // A bad squad text deep inside one team is enough to fail the whole content record.
    EXPECT_FALSE(ParseRecord(R"({"TeamInfo":[{"TeamIndex":1,"PlayerIDs":"1-a"}]})", content, error));
}

}  // namespace
