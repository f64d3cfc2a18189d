/*
 * Runs the preset edits, the comparison and the kit reading on short literal lists of part ids.
 * Single edits sit in a table whose rows hold a starting list, one edit and the list expected
 * afterwards; logging, short entries, containment and kit colours have tests of their own. In
 * these lists "!" introduces a primary colour and "^" a secondary one, while skin carries its
 * colour straight after "SK_".
 */
#include <gtest/gtest.h>

#include "data/records/character_preset.h"
#include "engine/log/debug.h"

namespace {

using namespace Cricket::DataLayer;

TEST(CharacterPreset, PartAndColourEdits) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        // A plain function pointer, so the lambdas in the rows must not capture anything.
        void (*edit)(CharacterPreset&);
        std::vector<std::string> after;
    };
    // Two rows differ in reach: the HL row expects all three entries recoloured, while the SH row
    // expects the first shirt to lose "^3D4E5F" and the second to stay at 000000.
    const Case cases[] = {
        {"a coloured new part keeps the old colours",
         {"HL_Modern!00FF00", "HS_Long"},
         [](CharacterPreset& p) { p.UpdatePresetID("HL_Classic!FF0000"); },
         {"HL_Classic!00FF00", "HS_Long"}},
        {"the secondary colour is kept too",
         {"HL_Modern!00FF00^112233"},
         [](CharacterPreset& p) { p.UpdatePresetID("HL_Classic!FF0000"); },
         {"HL_Classic!00FF00^112233"}},
        {"an uncoloured part replaces the entry whole",
         {"HS_Long", "HL_Modern!00FF00"},
         [](CharacterPreset& p) { p.UpdatePresetID("HS_Short"); },
         {"HS_Short", "HL_Modern!00FF00"}},
        {"no entry of the code: nothing changes",
         {"HS_Long"},
         [](CharacterPreset& p) { p.UpdatePresetID("CA_Cap!FFFFFF"); },
         {"HS_Long"}},
        {"skin",
         {"SK_FFFFFF"},
         [](CharacterPreset& p) { p.UpdatePresetPrimaryColor("SK", "C08050"); },
         {"SK_C08050"}},
        {"primary on a plain part",
         {"HL_Classic", "HL_Classic!0A1B2C", "HL_Classic!0A1B2C^3D4E5F"},
         [](CharacterPreset& p) { p.UpdatePresetPrimaryColor("HL", "AABBCC"); },
         {"HL_Classic!AABBCC", "HL_Classic!AABBCC", "HL_Classic!AABBCC^3D4E5F"}},
        {"shirt drops its secondary colour",
         {"SH_Plain!0A1B2C^3D4E5F", "SH_Other!000000"},
         [](CharacterPreset& p) { p.UpdatePresetPrimaryColor("SH", "AABBCC"); },
         {"SH_Plain!AABBCC", "SH_Other!000000"}},
        {"secondary colour",
         {"JC_Plain!1A1A1A^2B2B2B"},
         [](CharacterPreset& p) { p.UpdatePresetSecondaryColor("JC", "3C3C3C"); },
         {"JC_Plain!1A1A1A^3C3C3C"}},
    };
    for (const Case& c : cases) {
        // The edit works on a copy, since the table is const.
        CharacterPreset preset{c.before};
        c.edit(preset);
        EXPECT_EQ(preset.partIDs, c.after) << c.what;
    }
}

// JC_B matches the code and has a secondary colour, yet keeps 333333: JC_A before it has none, and
// the edit ends there with a log message.
TEST(CharacterPreset, SecondaryColourStopsAtAnEntryWithoutOne) {
    engine::CapturingLogSink log;
    CharacterPreset preset{{"JC_A!111111", "JC_B!222222^333333"}};
    preset.UpdatePresetSecondaryColor("JC", "3C3C3C");
    EXPECT_TRUE(log.Contains("Multiple colors not detected in the preset"));
    EXPECT_EQ(preset.partIDs[1], "JC_B!222222^333333");
}

// "12" is shorter than a six-digit colour and is replaced whole; "JR_B" has no "!" and gains one
// with the colour.
TEST(CharacterPreset, ShortEntriesNeverOverrun) {
    TeamPreset kit{{"JC_A!12", "JR_B"}};
    kit.UpdatePresetPrimaryColor("JC", "AABBCC");
    kit.UpdatePresetPrimaryColor("JR", "AABBCC");
    EXPECT_EQ(kit.partIDs[0], "JC_A!AABBCC");
    EXPECT_EQ(kit.partIDs[1], "JR_B!AABBCC");
}

// The two entries of small are in large in another order, but CA_Cap is not in small, so swapping
// the sides changes the answer. A null preset is unequal.
TEST(CharacterPreset, EqualityIsContainment) {
    CharacterPreset small{{"HS_Short", "SK_C08050"}};
    CharacterPreset large{{"SK_C08050", "HS_Short", "CA_Cap"}};
    EXPECT_TRUE(small.isEqual(&large));
    EXPECT_FALSE(large.isEqual(&small));
    EXPECT_FALSE(small.isEqual(nullptr));
}

TEST(TeamPreset, KitColoursForTheJerseyBuilder) {
    TeamPreset kit{{"JC_Kit!111111^222222", "JP_Stripes!333333", "JR_Pattern!444444^555555"}};
    kit.UpdatePresetPrimaryColor("JC", "AAAAAA");
    std::optional<TeamKitColours> colours = ReadTeamKit(kit);
    // Ends the test here on an empty result, before the optional is dereferenced below.
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->shirt, "AAAAAA");
    EXPECT_EQ(colours->trousers, "222222");
    EXPECT_EQ(colours->patternName, "Stripes");
    EXPECT_EQ(colours->patternSecondary, "555555");
    EXPECT_FALSE(ReadTeamKit(TeamPreset{{"JC_Kit!111111"}}));
}

}  // namespace
