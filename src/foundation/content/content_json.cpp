/*
 * Reads named members of a JSON object into C++ values, with type and range checks and an error
 * text on failure. The shared rule is that a missing or null member leaves the output as it was,
 * so callers put their defaults there first; the absence itself is an error in NeedVector3 alone.
 * Values are copied out after their checks have passed, so a false result leaves the output
 * unchanged too.
 */
#include "foundation/content/content_json.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace ContentJson {
namespace {

bool FiniteNumber(const engine::json::Value& v, float& out) {
    const std::optional<double> d = v.TryDouble();
    // The size is tested as a double: 1e39 is finite there but beyond a float, and converting it
    // first would be undefined.
    if (!d || !std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<float>::max()) {
        return false;
    }
    out = static_cast<float>(*d);
    return true;
}

bool Within(float v, const Range& range) {
    return v >= range.min && v <= range.max;
}

// A bound as a person writes it: 360, not 360.000000.
std::string Text(float v) {
    char buffer[32];
    // Six significant digits at most, so even -3.40282e+38 fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

}  // namespace

bool ReadFloat(const engine::json::Value& object, std::string_view name, float& out, std::string& error) {
    const engine::json::Value* member = object.Find(name);
    if (member == nullptr || member->IsNull()) {
        return true;
    }
    if (!FiniteNumber(*member, out)) {
        error = std::string(name) + ": expected a number, got " + member->AsString();
        return false;
    }
    return true;
}

bool ReadFloatIn(const engine::json::Value& object, std::string_view name, float lo, float hi, float& out,
                 std::string& error) {
    // Starts from the caller's default, so the default is range-checked as well: 5 with no member
    // and limits 0 to 1 is an error.
    float read = out;
    if (!ReadFloat(object, name, read, error)) {
        return false;
    }
    // Written as a negated test because NaN fails both comparisons and so is refused.
    if (!(read >= lo && read <= hi)) {
        error = std::string(name) + ": expected a value from " + std::to_string(lo) + " to " +
                std::to_string(hi) + ", got " + std::to_string(read);
        return false;
    }
    out = read;
    return true;
}

bool ReadStrings(const engine::json::Value& object, std::string_view name, std::vector<std::string>& out,
                 std::string& error, std::string_view notAList) {
    const engine::json::Value* member = object.Find(name);
    if (member == nullptr || member->IsNull()) {
        return true;
    }
    // A bad third item must not leave two new strings in the output; a good list replaces the old
    // one and is not appended.
    std::vector<std::string> read;
    const bool ok =
        ReadEach(object, name, error, notAList, [&](const engine::json::Value& item, std::size_t) {
            const std::string* text = item.TryString();
            if (text == nullptr) {
                error = std::string(notAList);
                return false;
            }
            read.push_back(*text);
            return true;
        });
    if (ok) {
        out = std::move(read);
    }
    return ok;
}

bool ReadInt(const engine::json::Value& object, std::string_view name, int& out, std::string& error) {
    const engine::json::Value* member = object.Find(name);
    if (member == nullptr || member->IsNull()) {
        return true;
    }
    const std::optional<std::int64_t> i = member->TryInt();
    // The 64-bit value is checked before narrowing: 3000000000 is refused rather than wrapped to a
    // negative number.
    if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) {
        error = std::string(name) + ": expected an integer, got " + member->AsString();
        return false;
    }
    out = static_cast<int>(*i);
    return true;
}

bool ReadString(const engine::json::Value& object, std::string_view name, std::string& out,
                std::string& error) {
    const engine::json::Value* member = object.Find(name);
    if (member == nullptr || member->IsNull()) {
        return true;
    }
    const std::string* text = member->TryString();
    if (text == nullptr) {
        error = std::string(name) + ": expected a string";
        return false;
    }
    out = *text;
    return true;
}

bool ToVector3(const engine::json::Value& value, engine::Vector3& out, std::optional<Range> each) {
    engine::Vector3 v;
    if (value.IsArray()) {
        if (value.Count() != 3) {
            return false;
        }
        if (!FiniteNumber(value[0], v.x) || !FiniteNumber(value[1], v.y) || !FiniteNumber(value[2], v.z)) {
            return false;
        }
    } else if (value.IsObject()) {
        // Parts left out of the object keep what a new Vector3 holds, not what the output held;
        // other member names are ignored.
        for (const auto& [key, target] : {std::pair{"x", &v.x}, std::pair{"y", &v.y}, std::pair{"z", &v.z}}) {
            const engine::json::Value* m = value.Find(key);
            if (m != nullptr && !FiniteNumber(*m, *target)) {
                return false;
            }
        }
    } else {
        return false;
    }
    // Runs on all three parts, including those the object left out.
    if (each && !(Within(v.x, *each) && Within(v.y, *each) && Within(v.z, *each))) {
        return false;
    }
    out = v;
    return true;
}

bool ReadVector3(const engine::json::Value& object, std::string_view name, engine::Vector3& out,
                 std::string& error, std::optional<Range> each) {
    const engine::json::Value* member = object.Find(name);
    if (member == nullptr || member->IsNull()) {
        return true;
    }
    if (!ToVector3(*member, out, each)) {
        error = std::string(name) + ": expected a vector [x, y, z]" +
                (each ? " with each part from " + Text(each->min) + " to " + Text(each->max) : "") +
                ", got " + member->AsString();
        return false;
    }
    return true;
}

bool NeedVector3(const engine::json::Value& object, std::string_view name, engine::Vector3& out,
                 std::string& error, std::optional<Range> each) {
    const engine::json::Value* member = object.Find(name);
    // The presence test is needed here because ReadVector3 would accept a missing member and
    // report success.
    if (member == nullptr || member->IsNull()) {
        error = std::string(name) + ": missing (a vector [x, y, z])";
        return false;
    }
    return ReadVector3(object, name, out, error, each);
}

bool ReadColor(const engine::json::Value& object, std::string_view name, engine::Color& out,
               std::string& error) {
    const engine::json::Value* member = object.Find(name);
    if (member == nullptr || member->IsNull()) {
        return true;
    }
    // Alpha starts at 1, so [1, 0, 0] gives 1, 0, 0, 1.
    float c[4] = {0, 0, 0, 1};
    bool ok = member->IsArray() && (member->Count() == 3 || member->Count() == 4);
    // A list of five fails the count test above, and ok then keeps the loop from writing past the
    // end of c.
    for (std::size_t i = 0; ok && i < member->Count(); ++i) {
        ok = FiniteNumber((*member)[i], c[i]) && Within(c[i], Range{0, 1});
    }
    if (!ok) {
        error = std::string(name) +
                ": expected a colour [r, g, b] or [r, g, b, a] of numbers from 0 to 1, got " +
                member->AsString();
        return false;
    }
    out = engine::Color(c[0], c[1], c[2], c[3]);
    return true;
}

bool ReadRangeIn(const engine::json::Value& object, std::string_view name, float lo, float hi, Range& out,
                 std::string& error) {
    const engine::json::Value* member = object.Find(name);
    if (member == nullptr || member->IsNull()) {
        return true;
    }
    // A bound that is left out comes from the default: {"max": 5} over 1 to 3 gives 1 to 5, while
    // {"max": 0} gives 1 to 0 and is refused below.
    Range read = out;
    // The object test comes first, so the bounds are looked up only in an object.
    if (!member->IsObject() || !ReadFloat(*member, "min", read.min, error) ||
        !ReadFloat(*member, "max", read.max, error)) {
        error = std::string(name) + ": expected {\"min\": .., \"max\": ..}" +
                (error.empty() ? "" : " (" + error + ")");
        return false;
    }
    // These three tests hold both ends inside the limits: min <= max carries the upper limit to
    // min and the lower one to max.
    if (!(read.min >= lo && read.max <= hi && read.min <= read.max)) {
        error = std::string(name) + ": expected " + std::to_string(lo) +
                " <= min <= max <= " + std::to_string(hi);
        return false;
    }
    out = read;
    return true;
}

}  // namespace ContentJson
