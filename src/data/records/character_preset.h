#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cricket::DataLayer {

// A look as an ordered list of part ids (see PartID). Saved as {"partIDs":[...]}.
struct CharacterPreset {
    std::vector<std::string> partIDs;

    // Every entry of the code of `presetID` takes that part; a coloured `presetID` keeps the
    // entry's old colours.
    void UpdatePresetID(std::string_view presetID);
    void UpdatePresetPrimaryColor(std::string_view presetCode, std::string_view colorString);
    void UpdatePresetSecondaryColor(std::string_view presetCode, std::string_view colorString);
    // True when every entry of this preset is in `other` (order and extras of `other` aside).
    bool isEqual(const CharacterPreset* other) const;

    // Every entry a valid part id.
    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("partIDs", partIDs);
    }
};

// A team kit: JC carries shirt and trouser colours, JP the pattern, JR the two pattern colours.
struct TeamPreset {
    std::vector<std::string> partIDs;

    void UpdatePresetID(std::string_view presetID);
    void UpdatePresetPrimaryColor(std::string_view presetCode, std::string_view colorString);
    void UpdatePresetSecondaryColor(std::string_view presetCode, std::string_view colorString);
    bool isEqual(const TeamPreset* other) const;
    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        v("partIDs", partIDs);
    }
};

struct CharacterVisualData {
    int characterID = 0;
    CharacterPreset visualPreset;
    template <class V>
    void Fields(V& v) {
        v("characterID", characterID);
        v("visualPreset", visualPreset);
    }
};

struct TeamVisualData {
    int teamID = 0;
    TeamPreset visualPreset;
    template <class V>
    void Fields(V& v) {
        v("teamID", teamID);
        v("visualPreset", visualPreset);
    }
};

// The look assets: one list each.
struct CharacterVisualDataContainer {
    std::optional<std::vector<CharacterVisualData>> visualDataSet;
    bool Validate(std::string& error) const;
    template <class V>
    void Fields(V& v) {
        v("visualDataSet", visualDataSet);
    }
};

struct TeamVisualDataContainer {
    std::optional<std::vector<TeamVisualData>> visualDataSet;
    bool Validate(std::string& error) const;
    template <class V>
    void Fields(V& v) {
        v("visualDataSet", visualDataSet);
    }
};

// What the jersey builder reads of a kit.
struct TeamKitColours {
    std::string shirt;
    std::string trousers;
    std::string patternName;
    std::string patternPrimary;
    std::string patternSecondary;
};
// Nullopt when the kit lacks a JC, JP or JR entry with the colours the builder needs.
std::optional<TeamKitColours> ReadTeamKit(const TeamPreset& preset);

}  // namespace Cricket::DataLayer
