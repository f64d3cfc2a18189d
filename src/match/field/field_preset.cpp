#include "match/field/field_preset.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/json/value.h"
#include "foundation/content/content_json.h"

namespace FieldPresets {

namespace {

// The slot of the preset called `name`, or -1.
int SlotNamed(const engine::json::Value& list, const std::string& name, std::string& error) {
    for (std::size_t i = 0; i < list.Count() && i < static_cast<std::size_t>(kPresetCount); ++i) {
        std::string preset;
        const engine::json::Value& item = list[i];
        if (item.IsObject() && ContentJson::ReadString(item, "name", preset, error) && preset == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The slot of the preset `name` that `section.key` names; -1, with the error said, for a name of
// none of them.
int NamedSlot(const engine::json::Value& list, const char* section, const char* key, const std::string& name,
              std::string& error) {
    const int slot = name.empty() ? -1 : SlotNamed(list, name, error);
    if (slot < 0) {
        error = std::string(section) + "." + key + ": \"" + name + "\" names none of the presets";
    }
    return slot;
}

// `section.key`, a preset's name, read as its slot.
bool ReadNamedSlot(const engine::json::Value& object, const engine::json::Value& list, const char* section,
                   const char* key, int& slot, std::string& error) {
    std::string name;
    if (!ContentJson::ReadString(object, key, name, error)) {
        name.clear();
    }
    slot = NamedSlot(list, section, key, name, error);
    return slot >= 0;
}

// The config's object `name` and its list of presets, both there or an error.
bool BesideThePresets(const engine::json::Value& asset, const char* name, const engine::json::Value*& object,
                      const engine::json::Value*& list, std::string& error) {
    object = asset.IsObject() ? asset.Find(name) : nullptr;
    list = asset.IsObject() ? asset.Find("presets") : nullptr;
    if (object == nullptr || !object->IsObject() || list == nullptr || !list->IsArray()) {
        error = std::string("no \"") + name + "\" object beside the presets";
        return false;
    }
    return true;
}

bool Usable(double v) {
    return std::isfinite(v) && std::fabs(v) <= kMaxFraction;
}

void Fail(std::string* error, std::string why) {
    if (error != nullptr) {
        *error = std::move(why);
    }
}

void AppendNumber(std::string& out, float v) {
    char buffer[32];
    // Shortest text that reads back to the same float, '.' decimals whatever the locale.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace

std::string SlotName(int slot) {
    return slot == kManualSlot ? std::string("Manual") : "Preset " + std::to_string(slot + 1);
}

std::string ToText(const FieldPreset& preset) {
    std::string out;
    for (std::size_t i = 0; i < preset.fielderPosition.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendNumber(out, preset.fielderPosition[i].x);
        out += ',';
        AppendNumber(out, preset.fielderPosition[i].y);
    }
    return out;
}

std::optional<FieldPreset> FromText(std::string_view text, std::string* error) {
    FieldPreset preset;
    std::array<float, 18> numbers{};
    std::size_t count = 0;
    const char* p = text.data();
    const char* const end = text.data() + text.size();
    while (true) {
        if (count == numbers.size()) {
            Fail(error, "more than 18 numbers");
            return std::nullopt;
        }
        float value = 0;
        // from_chars takes no sign '+', no spaces and no locale: only plain decimals.
        auto [next, ec] = std::from_chars(p, end, value, std::chars_format::general);
        if (ec != std::errc() || next == p || !Usable(value)) {
            Fail(error, "number " + std::to_string(count + 1) + " is not a usable decimal");
            return std::nullopt;
        }
        numbers[count++] = value;
        p = next;
        if (p == end) {
            break;
        }
        if (*p != ',') {
            Fail(error, "unexpected text after number " + std::to_string(count));
            return std::nullopt;
        }
        ++p;
    }
    if (count != numbers.size()) {
        Fail(error, "expected 18 numbers, got " + std::to_string(count));
        return std::nullopt;
    }
    for (std::size_t i = 0; i < preset.fielderPosition.size(); ++i) {
        preset.fielderPosition[i] = engine::Vector2(numbers[2 * i], numbers[2 * i + 1]);
    }
    return preset;
}

bool ReadConfig(const engine::json::Value& asset, std::vector<FieldPreset>& presets, std::string& error) {
    const engine::json::Value* list = asset.IsObject() ? asset.Find("presets") : nullptr;
    if (list == nullptr || !list->IsArray()) {
        error = "no \"presets\" array";
        return false;
    }
    std::vector<FieldPreset> read;
    for (std::size_t i = 0; i < list->Count(); ++i) {
        const engine::json::Value& item = (*list)[i];
        const engine::json::Value* positions = item.IsObject() ? item.Find("fielderPosition") : nullptr;
        if (positions == nullptr || !positions->IsArray() || positions->Count() != 9) {
            error = "presets[" + std::to_string(i) + "]: expected nine fielder positions";
            return false;
        }
        FieldPreset preset;
        for (std::size_t f = 0; f < 9; ++f) {
            const engine::json::Value& pair = (*positions)[f];
            const bool isPair = pair.IsArray() && pair.Count() == 2;
            const double x = isPair ? pair[0].TryDouble().value_or(NAN) : NAN;
            const double z = isPair ? pair[1].TryDouble().value_or(NAN) : NAN;
            if (!Usable(x) || !Usable(z)) {
                error = "presets[" + std::to_string(i) + "].fielderPosition[" + std::to_string(f) +
                        "]: expected [x, z] within the ground";
                return false;
            }
            preset.fielderPosition[f] = engine::Vector2(static_cast<float>(x), static_cast<float>(z));
        }
        read.push_back(preset);
    }
    presets = std::move(read);
    return true;
}

int TestField::Slot(bool spinner, int oversBowled) const {
    if (spinner) {
        return spin;
    }
    const int age = newBallEvery > 0 ? std::max(0, oversBowled) % newBallEvery : std::max(0, oversBowled);
    return age < newBallOvers ? newBall : age < oldBallOvers ? pace : oldBall;
}

int LimitedField::Slot(bool spinner, int ballsLeft, int ballsPerInnings, float draw) const {
    if (static_cast<float>(ballsLeft) <= deathShare * static_cast<float>(ballsPerInnings)) {
        return death;
    }
    if (spinner) {
        return spin;
    }
    const auto n = static_cast<int>(pace.size());
    return pace[static_cast<std::size_t>(
        std::clamp(static_cast<int>(draw * static_cast<float>(n)), 0, n - 1))];
}

bool ReadLimitedField(const engine::json::Value& asset, LimitedField& field, std::string& error) {
    const engine::json::Value* limited = nullptr;
    const engine::json::Value* list = nullptr;
    if (!BesideThePresets(asset, "limitedField", limited, list, error)) {
        return false;
    }
    LimitedField read;
    read.deathShare = -1.0f;
    if (!ContentJson::ReadFloatIn(*limited, "deathShare", 0.0f, 1.0f, read.deathShare, error) ||
        read.deathShare < 0.0f) {
        error = "limitedField.deathShare: expected a share of the innings' overs, 0 to 1";
        return false;
    }
    const engine::json::Value* pace = limited->Find("pace");
    if (pace == nullptr || !pace->IsArray() || pace->Count() == 0) {
        error = "limitedField.pace: expected a list of preset names";
        return false;
    }
    for (std::size_t i = 0; i < pace->Count(); ++i) {
        const engine::json::Value& item = (*pace)[i];
        const int slot =
            NamedSlot(*list, "limitedField", "pace", item.IsString() ? item.AsString() : "", error);
        if (slot < 0) {
            return false;
        }
        read.pace.push_back(slot);
    }
    if (!ReadNamedSlot(*limited, *list, "limitedField", "spin", read.spin, error) ||
        !ReadNamedSlot(*limited, *list, "limitedField", "death", read.death, error)) {
        return false;
    }
    field = read;
    return true;
}

bool ReadTestField(const engine::json::Value& asset, TestField& field, std::string& error) {
    const engine::json::Value* test = nullptr;
    const engine::json::Value* list = nullptr;
    if (!BesideThePresets(asset, "testField", test, list, error)) {
        return false;
    }
    TestField read;
    for (const auto& [key, value] :
         {std::pair{"newBallOvers", &read.newBallOvers}, std::pair{"oldBallOvers", &read.oldBallOvers},
          std::pair{"newBallEvery", &read.newBallEvery}}) {
        *value = -1;
        if (!ContentJson::ReadInt(*test, key, *value, error) || *value < 0 || *value > 200) {
            error = std::string("testField.") + key + ": expected whole overs, 0 to 200";
            return false;
        }
    }
    for (const auto& [key, slot] : {std::pair{"newBall", &read.newBall}, std::pair{"pace", &read.pace},
                                    std::pair{"oldBall", &read.oldBall}, std::pair{"spin", &read.spin}}) {
        if (!ReadNamedSlot(*test, *list, "testField", key, *slot, error)) {
            return false;
        }
    }
    if (read.newBallOvers > read.oldBallOvers ||
        (read.newBallEvery > 0 && read.oldBallOvers > read.newBallEvery)) {
        error = "testField: expected newBallOvers <= oldBallOvers <= newBallEvery";
        return false;
    }
    field = read;
    return true;
}

}  // namespace FieldPresets
