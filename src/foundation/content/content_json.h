#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/value.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "foundation/bus/enum_list.h"

// Checked reads of content members: each answers false with a reason naming the member when the
// value is present but of the wrong kind; a missing member leaves the target as it was.
namespace ContentJson {

bool ReadFloat(const engine::json::Value& object, std::string_view name, float& out, std::string& error);
// As ReadFloat, and a value outside lo to hi is refused too (`out` is then left as it was).
bool ReadFloatIn(const engine::json::Value& object, std::string_view name, float lo, float hi, float& out,
                 std::string& error);
bool ReadInt(const engine::json::Value& object, std::string_view name, int& out, std::string& error);
bool ReadString(const engine::json::Value& object, std::string_view name, std::string& out,
                std::string& error);
// A range of values, {"min": .., "max": ..}.
struct Range {
    float min = 0;
    float max = 0;
};
// A range with lo <= min <= max <= hi; anything else is refused and `out` left as it was.
bool ReadRangeIn(const engine::json::Value& object, std::string_view name, float lo, float hi, Range& out,
                 std::string& error);
// A vector is [x, y, z] or {"x":..,"y":..,"z":..} of finite numbers; given `each`, every part
// must lie from its min to its max.
bool ReadVector3(const engine::json::Value& object, std::string_view name, engine::Vector3& out,
                 std::string& error, std::optional<Range> each = std::nullopt);
// As ReadVector3, and a missing member is refused too.
bool NeedVector3(const engine::json::Value& object, std::string_view name, engine::Vector3& out,
                 std::string& error, std::optional<Range> each = std::nullopt);
bool ToVector3(const engine::json::Value& value, engine::Vector3& out,
               std::optional<Range> each = std::nullopt);
// A colour is [r, g, b] or [r, g, b, a], each part from 0 to 1; alpha is 1 when not given.
bool ReadColor(const engine::json::Value& object, std::string_view name, engine::Color& out,
               std::string& error);

// A list member read item by item: a missing (or null) member is no items; anything but a list,
// or one longer than `most`, is refused with `notAList` as the reason. `each(item, index)` reads
// one item and answers false, with `error` set, to refuse the list there.
template <class Each>
bool ReadEach(const engine::json::Value& object, std::string_view name, std::string& error,
              std::string_view notAList, Each&& each, std::size_t most = static_cast<std::size_t>(-1)) {
    const engine::json::Value* list = object.Find(name);
    if (list == nullptr || list->IsNull()) {
        return true;
    }
    if (!list->IsArray() || list->Count() > most) {
        error = std::string(notAList);
        return false;
    }
    for (std::size_t i = 0; i < list->Count(); ++i) {
        if (!each((*list)[i], i)) {
            return false;
        }
    }
    return true;
}

// As ReadEach, and a missing member is refused too, with `notAList`.
template <class Each>
bool NeedEach(const engine::json::Value& object, std::string_view name, std::string& error,
              std::string_view notAList, Each&& each, std::size_t most = static_cast<std::size_t>(-1)) {
    const engine::json::Value* list = object.IsObject() ? object.Find(name) : nullptr;
    if (list == nullptr || !list->IsArray()) {
        error = std::string(notAList);
        return false;
    }
    return ReadEach(object, name, error, notAList, std::forward<Each>(each), most);
}

// A list of texts; `out` is replaced only when every item is one.
bool ReadStrings(const engine::json::Value& object, std::string_view name, std::vector<std::string>& out,
                 std::string& error, std::string_view notAList);

// An enumeration given by its number; `fromName`, when given, also accepts its name.
template <class E>
bool ReadEnum(const engine::json::Value& object, std::string_view name, E& out, std::string& error,
              std::optional<E> (*fromName)(std::string_view) = nullptr) {
    const engine::json::Value* member = object.Find(name);
    if (member == nullptr || member->IsNull()) {
        return true;
    }
    if (const std::string* text = member->TryString(); text != nullptr && fromName != nullptr) {
        if (std::optional<E> value = fromName(*text)) {
            out = *value;
            return true;
        }
        error = std::string(name) + ": unknown name \"" + *text + "\"";
        return false;
    }
    const std::optional<std::int64_t> number = member->TryInt();
    if (!number || *number < GameConsts::EnumRange<E>::min || *number > GameConsts::EnumRange<E>::max) {
        error = std::string(name) + ": not a valid value (" + member->AsString() + ")";
        return false;
    }
    out = static_cast<E>(*number);
    return true;
}

}  // namespace ContentJson
