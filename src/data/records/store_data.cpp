/*
 * Names the store categories, checks the catalogue and decodes combo texts. StoreData::Validate
 * drives the checks: category ids first, then each item list through ValidateKind, which asks
 * every item to check itself, and last the combo texts through ReadComboText. The first fault ends
 * the run and its reason travels up through `error`, with each level putting the place in front;
 * on success `error` is left as it was.
 */
#include "data/records/store_data.h"
#include "engine/format/format.h"

#include <array>
#include <set>
#include <utility>

namespace Cricket::DataLayer {

namespace {

// Indexed by the enum's number, so the order must follow StoreCategoryType: entry 6 has to be
// "StorePlayer". Too many names fail to compile, but too few would leave empty names at the end
// without a diagnostic.
constexpr std::array<std::string_view, StoreCategoryTypeCount> kTypeNames = {
    "None",        "StoreBat",    "StoreTheme",    "StoreEnergy",  "StoreCoin",
    "StoreChat",   "StorePlayer", "StoreBall",     "StoreStadium", "StoreTournament",
    "StoreRevive", "StoreOver",   "StoreGameMode", "StoreCombo",   "StoreChallenge",
};

using engine::format::Split;

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Checks one list of the catalogue. `ids` belongs to the caller and is passed from list to list,
// which is how an id reused in a different kind is found.
template <class T>
bool ValidateKind(const std::vector<T>& items, StoreCategoryType kind, std::set<int>& ids,
                  std::string& error) {
    for (const T& item : items) {
        const std::string where =
            std::string(StoreCategoryTypeName(kind)) + " item " + std::to_string(item.ItemID);
        std::string why;
        if (!item.Validate(why)) {
            error = where + ": " + why;
            return false;
        }
        // The list an item sits in and its own type must agree. A record in StoreBats with type 7
        // (StoreBall) is refused, and so is one left at the default None.
        if (item.SubCategoryType != kind) {
            error = where + ": listed under " + std::string(StoreCategoryTypeName(kind)) + " but typed " +
                    std::string(StoreCategoryTypeName(item.SubCategoryType));
            return false;
        }
        // insert reports false in `second` when the id is already present, so a bat 12 followed by
        // a ball 12 fails at the ball.
        if (!ids.insert(item.ItemID).second) {
            error = where + ": the id is used by another item";
            return false;
        }
    }
    return true;
}

}  // namespace

// Exact, case-sensitive match. The search starts at 1, so the text "None" and an unknown text give
// the same answer and a caller can't tell them apart.
StoreCategoryType GetStoreCategoryTypeFromString(std::string_view name) {
    // The challenges have no text form: the last kind that does is the combo.
    for (int i = 1; i <= static_cast<int>(StoreCategoryType::StoreCombo); ++i) {
        if (kTypeNames[static_cast<size_t>(i)] == name) {
            return static_cast<StoreCategoryType>(i);
        }
    }
    return StoreCategoryType::None;
}

// Accepts numbers outside the enum and answers "Unknown" for them instead of indexing past the
// table, so error messages can name a type that has not been checked yet.
std::string_view StoreCategoryTypeName(StoreCategoryType type) {
    const int i = static_cast<int>(type);
    return InRange(i, 0, StoreCategoryTypeCount - 1) ? kTypeNames[static_cast<size_t>(i)] : "Unknown";
}

// Reports only the first failing check, in the order written. Zero is allowed for the id, the
// price and the level, so a default-constructed record passes. The enums are compared as ints
// because an enum with a fixed underlying type can hold a number that has no enumerator.
bool StoreSubCategory::Validate(std::string& error) const {
    if (ItemID < 0) {
        error = "ItemID is negative";
    } else if (Price < 0) {
        error = "Price is negative";
    } else if (LevelRequired < 0) {
        error = "LevelRequired is negative";
    } else if (!InRange(static_cast<int>(SubCategoryType), 0, StoreCategoryTypeCount - 1)) {
        error = "SubCategoryType is not a category";
    } else if (!InRange(static_cast<int>(State), 0, 3)) {
        error = "State is not an item state";
    } else if (!InRange(static_cast<int>(ItemType), 0, 4)) {
        error = "ItemType is not an item type";
    } else if (const int mode = static_cast<int>(PurchaseMode); !InRange(mode, 0, 4) || mode == 3) {
        // Reached for 3 as well as for values outside 0 to 4: the enum jumps from 2 to 4, so the
        // range test alone would let 3 through.
        error = "PurchaseMode is not a purchase mode";
    } else if (!InRange(static_cast<int>(SoftCurrencytype), 0, 2)) {
        error = "SoftCurrencytype is not a currency";
    } else {
        return true;
    }
    return false;
}

// Walks the map, so categories come out by enum number and not in the order of the source text: a
// combo read from "StoreCoin=500,StoreBat=1_2" prints StoreBat before StoreCoin.
std::string GameCombo::ToString() const {
    std::string out = Name + "{";
    bool firstEntry = true;
    for (const auto& [type, values] : combos) {
        out += (firstEntry ? "" : ",") + std::string(StoreCategoryTypeName(type)) + "=[";
        for (size_t i = 0; i < values.size(); ++i) {
            out += (i ? "," : "") + values[i];
        }
        out += "]";
        firstEntry = false;
    }
    return out + "}";
}

// Adds to `out.combos` without clearing it, so a category already there counts as a repeat; pass a
// fresh GameCombo for each text. `out.Name` is not touched.
bool ReadComboText(std::string_view text, GameCombo& out, std::string& error) {
    for (std::string_view entry : Split(text, ',')) {
        // Only the first "=" divides the entry; a later one stays part of the values.
        const size_t eq = entry.find('=');
        if (eq == std::string_view::npos) {
            error = "combo entry \"" + std::string(entry) + "\" has no \"=\"";
            return false;
        }
        const StoreCategoryType type = GetStoreCategoryTypeFromString(entry.substr(0, eq));
        // None doubles as "not found" here, so an entry for StoreChallenge is refused like a
        // misspelt name.
        if (type == StoreCategoryType::None) {
            error = "combo entry \"" + std::string(entry) + "\" names no store category";
            return false;
        }
        if (out.combos.contains(type)) {
            error = "combo names " + std::string(StoreCategoryTypeName(type)) + " twice";
            return false;
        }
        std::vector<std::string> values;
        for (std::string_view value : Split(entry.substr(eq + 1), '_')) {
            if (value.empty()) {
                error = "combo entry \"" + std::string(entry) + "\" has an empty value";
                return false;
            }
            // Stored as an owned string, so the decoded combo doesn't depend on the lifetime of
            // `text`. Values stay text; nothing here requires them to be numbers.
            values.emplace_back(value);
        }
        out.combos.emplace(type, std::move(values));
    }
    return true;
}

bool StoreData::Validate(std::string& error) const {
    // Category ids have their own set, so category 3 and item 3 may exist together.
    std::set<int> categoryIds;
    for (const auto& category : StoreCategory) {
        if (!categoryIds.insert(category.CategoryID).second) {
            error = "category id " + std::to_string(category.CategoryID) + " is used twice";
            return false;
        }
    }
    std::set<int> ids;
    using T = StoreCategoryType;
    // The || chain stops at the first failing list, which keeps that list's reason in `error`. A
    // new item kind needs its own line here, or its items go unchecked.
    if (!ValidateKind(StorePlayers, T::StorePlayer, ids, error) ||
        !ValidateKind(StoreBats, T::StoreBat, ids, error) ||
        !ValidateKind(StoreBalls, T::StoreBall, ids, error) ||
        !ValidateKind(StoreThemes, T::StoreTheme, ids, error) ||
        !ValidateKind(StoreEnergyPacks, T::StoreEnergy, ids, error) ||
        !ValidateKind(StoreCoins, T::StoreCoin, ids, error) ||
        !ValidateKind(StoreChat, T::StoreChat, ids, error) ||
        !ValidateKind(StoreStadiums, T::StoreStadium, ids, error) ||
        !ValidateKind(StoreTournaments, T::StoreTournament, ids, error) ||
        !ValidateKind(StoreRevives, T::StoreRevive, ids, error) ||
        !ValidateKind(StoreOvers, T::StoreOver, ids, error) ||
        !ValidateKind(StoreGameModes, T::StoreGameMode, ids, error) ||
        !ValidateKind(StoreCombos, T::StoreCombo, ids, error) ||
        !ValidateKind(StoreChallenges, T::StoreChallenge, ids, error)) {
        return false;
    }
    for (const auto& combo : StoreCombos) {
        // A new GameCombo for each offer: with a shared one, the second offer that names StoreBat
        // would be refused as a repeat.
        GameCombo decoded;
        std::string why;
        if (!ReadComboText(combo.Combo, decoded, why)) {
            error = "combo item " + std::to_string(combo.ItemID) + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace Cricket::DataLayer
