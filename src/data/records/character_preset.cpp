/*
 * Edits, compares and checks presets, which are lists of part id texts. Both preset classes
 * forward to shared helpers that find entries by the code before '_' and change the text in place;
 * CharacterPreset adds special primary colour rules for some codes. The edits do not check what
 * they write, so Validate must run afterwards if the result has to be well formed. ReadTeamKit
 * parses the entries and gathers the kit's colours from three of them.
 */
#include "data/records/character_preset.h"

#include <algorithm>

#include "data/records/character_part.h"
#include "engine/log/debug.h"

namespace Cricket::DataLayer {

namespace {

// The result is a view into the argument, so it must not be used after that text changes. A text
// without '_' counts as code in full.
std::string_view CodeOf(std::string_view partID) {
    return partID.substr(0, partID.find('_'));
}

// Replaces six characters at `pos` (fewer when the text ends first).
void ReplaceSix(std::string& entry, size_t pos, std::string_view colour) {
    // string::replace throws for a position past the end. Clamped to the end, the call appends the
    // colour instead.
    if (pos > entry.size()) {
        pos = entry.size();
    }
    entry.replace(pos, std::min<size_t>(6, entry.size() - pos), colour);
}

// Changes each entry with the same code and adds nothing when there is none. The new id must not
// be a view into `parts`, because it is still read after entries have been overwritten.
void UpdateID(std::vector<std::string>& parts, std::string_view presetID) {
    std::string_view code = CodeOf(presetID);
    size_t newBang = presetID.find('!');
    for (std::string& entry : parts) {
        if (CodeOf(entry) != code) {
            continue;
        }
        size_t oldBang = entry.find('!');
        // A new id without a '!' also replaces the entry whole, which drops the old colours.
        if (newBang == std::string_view::npos || oldBang == std::string::npos) {
            // A coloured part replacing an uncoloured entry brings its own colours.
            entry = std::string(presetID);
            continue;
        }
        // Without a '_' the code spans the entire id and size + 1 lies past its end, where substr
        // would throw. The clamp yields an empty name instead.
        size_t nameStart = std::min(presetID.size(), code.size() + 1);
        std::string_view newName = presetID.substr(nameStart, newBang - nameStart);
        size_t colourEnd = entry.find('!', oldBang + 1);
        std::string oldColours = entry.substr(
            oldBang + 1, colourEnd == std::string::npos ? std::string::npos : colourEnd - oldBang - 1);
        // The name is new but the colours stay: "HL_old!112233^445566" updated with
        // "HL_new!FF0000" becomes "HL_new!112233^445566".
        entry = std::string(code) + "_" + std::string(newName) + "!" + oldColours;
    }
}

// The shared rule for a primary colour on an ordinary entry.
void SetPrimary(std::string& entry, std::string_view colour) {
    size_t bang = entry.find('!');
    if (bang == std::string::npos) {
        entry += "!" + std::string(colour);
    } else if (entry.find('^') != std::string::npos) {
        // Overwrites just the six characters after '!', so the secondary survives:
        // "JC_a!112233^445566" with FF0000 becomes "JC_a!FF0000^445566".
        ReplaceSix(entry, bang + 1, colour);
    } else {
        // Without a secondary the last six characters are the colour. The max protects the name
        // when the colour is short: in "HL_a!FF" it starts at 5, not at 1.
        ReplaceSix(entry, std::max(bang + 1, entry.size() >= 6 ? entry.size() - 6 : 0), colour);
    }
}

void UpdateSecondary(std::vector<std::string>& parts, std::string_view code, std::string_view colour) {
    for (std::string& entry : parts) {
        if (CodeOf(entry) != code) {
            continue;
        }
        size_t caret = entry.find('^');
        // A secondary colour is replaced but not introduced: a matching entry without '^' ends the
        // update with a log line.
        if (caret == std::string::npos) {
            engine::Debug::LogDebug("Multiple colors not detected in the preset");
            return;
        }
        ReplaceSix(entry, caret + 1, colour);
    }
}

// Order and repeats do not matter, extra entries in `theirs` are ignored, and an empty `mine`
// matches any list.
bool Contains(const std::vector<std::string>& mine, const std::vector<std::string>& theirs) {
    return std::all_of(mine.begin(), mine.end(), [&](const std::string& entry) {
        return std::find(theirs.begin(), theirs.end(), entry) != theirs.end();
    });
}

// Stops at the first bad entry and names its index, as in "partIDs[2]: ...". On success `error` is
// left untouched.
bool ValidateParts(const std::vector<std::string>& parts, std::string& error) {
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string why;
        if (!ParsePartID(parts[i], &why)) {
            error = "partIDs[" + std::to_string(i) + "]: " + why;
            return false;
        }
    }
    return true;
}

template <class Data>
bool ValidateSet(const std::optional<std::vector<Data>>& set, std::string& error) {
    // A missing set is valid, and so is an empty one, since the loop then finds nothing to reject.
    if (!set) {
        return true;
    }
    for (size_t i = 0; i < set->size(); ++i) {
        std::string why;
        if (!(*set)[i].visualPreset.Validate(why)) {
            // The inner message is appended to form a path, such as "visualDataSet[1].partIDs[0]:
            // ...".
            error = "visualDataSet[" + std::to_string(i) + "]." + why;
            return false;
        }
    }
    return true;
}

}  // namespace

void CharacterPreset::UpdatePresetID(std::string_view presetID) {
    UpdateID(partIDs, presetID);
}

void CharacterPreset::UpdatePresetPrimaryColor(std::string_view presetCode, std::string_view colorString) {
    // The skin's colour is its name, so the first such entry is rewritten whole. Adding a '!'
    // colour instead would make ParsePartID refuse it.
    if (presetCode == "SK") {
        for (std::string& entry : partIDs) {
            if (CodeOf(entry) == "SK") {
                entry = "SK_" + std::string(colorString);
                return;
            }
        }
        return;
    }
    if (presetCode == "BS" || presetCode == "SH") {
        for (std::string& entry : partIDs) {
            if (CodeOf(entry) == presetCode) {
                // Cuts everything from the first '!', secondary included: "SH_a!112233^445566"
                // with FF0000 becomes "SH_a!FF0000". The general rule below would keep the
                // secondary.
                entry = entry.substr(0, entry.find('!')) + "!" + std::string(colorString);
                return;
            }
        }
        return;
    }
    // Other codes have each matching entry recoloured, not just the first.
    for (std::string& entry : partIDs) {
        if (CodeOf(entry) == presetCode) {
            SetPrimary(entry, colorString);
        }
    }
}

void CharacterPreset::UpdatePresetSecondaryColor(std::string_view presetCode, std::string_view colorString) {
    UpdateSecondary(partIDs, presetCode, colorString);
}

bool CharacterPreset::isEqual(const CharacterPreset* other) const {
    // The null test must come first because Contains reads the other preset's list.
    return other != nullptr && Contains(partIDs, other->partIDs);
}

bool CharacterPreset::Validate(std::string& error) const {
    return ValidateParts(partIDs, error);
}

void TeamPreset::UpdatePresetID(std::string_view presetID) {
    UpdateID(partIDs, presetID);
}

// Codes get no special treatment here, so a team's "SH" entry keeps its secondary colour, unlike a
// character's.
void TeamPreset::UpdatePresetPrimaryColor(std::string_view presetCode, std::string_view colorString) {
    for (std::string& entry : partIDs) {
        if (CodeOf(entry) == presetCode) {
            SetPrimary(entry, colorString);
        }
    }
}

void TeamPreset::UpdatePresetSecondaryColor(std::string_view presetCode, std::string_view colorString) {
    UpdateSecondary(partIDs, presetCode, colorString);
}

bool TeamPreset::isEqual(const TeamPreset* other) const {
    return other != nullptr && Contains(partIDs, other->partIDs);
}

bool TeamPreset::Validate(std::string& error) const {
    return ValidateParts(partIDs, error);
}

bool CharacterVisualDataContainer::Validate(std::string& error) const {
    return ValidateSet(visualDataSet, error);
}

bool TeamVisualDataContainer::Validate(std::string& error) const {
    return ValidateSet(visualDataSet, error);
}

std::optional<TeamKitColours> ReadTeamKit(const TeamPreset& preset) {
    std::optional<PartID> jc, jp, jr;
    for (const std::string& entry : preset.partIDs) {
        std::optional<PartID> part = ParsePartID(entry);
        // An unreadable entry is skipped instead of failing the whole kit, so a later valid entry
        // with the same code can still be used.
        if (!part) {
            continue;
        }
        // The test for an empty slot makes the first valid entry of a code win over later ones.
        if (part->code == "JC" && !jc) {
            jc = part;
        } else if (part->code == "JP" && !jp) {
            jp = part;
        } else if (part->code == "JR" && !jr) {
            jr = part;
        }
    }
    // Testing the secondaries also covers the primaries read below, because ParsePartID sets a
    // secondary only after a primary. The JP entry supplies just its name, so its colours are not
    // required.
    if (!jc || !jp || !jr || !jc->secondary || !jr->secondary) {
        return std::nullopt;
    }
    return TeamKitColours{*jc->primary, *jc->secondary, jp->name, *jr->primary, *jr->secondary};
}

}  // namespace Cricket::DataLayer
