// The JSON reader: any text is refused or read into a tree, and a tree it reads writes out as
// text that reads back to the same tree (a number too large for a double reads back as null).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/value.h"
#include "engine/log/debug.h"

namespace {

using engine::json::Type;
using engine::json::Value;

bool SameAfterWriting(const Value& read, const Value& again) {
    if (read.IsFloat() && !std::isfinite(*read.TryDouble())) {
        return again.IsNull();
    }
    if (read.type() != again.type() || read.Count() != again.Count() || read.Keys() != again.Keys()) {
        return false;
    }
    if (read.IsArray() || read.IsObject()) {
        for (std::size_t i = 0; i < read.Count(); ++i) {
            if (!SameAfterWriting(read.Items()[i], again.Items()[i])) {
                return false;
            }
        }
        return true;
    }
    return read == again;
}

// The lenient readers answer something for every value.
void ReadEverything(const Value& value, int depth) {
    (void)value.AsBool();
    (void)value.AsInt();
    (void)value.AsFloat();
    (void)value.AsString();
    (void)value.TryInt();
    if (depth > 4) {
        return;
    }
    for (const Value& item : value.Items()) {
        ReadEverything(item, depth + 1);
    }
    if (value.IsObject() && value.Count() > 0) {
        (void)value[value.Keys().front()];
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::json::ParseLimits tight;
    tight.maxDepth = 6;
    tight.maxValues = 64;
    (void)engine::json::TryParse(text, nullptr, tight);
    std::optional<Value> value = engine::json::TryParse(text);
    if (!value) {
        return 0;
    }
    ReadEverything(*value, 0);
    std::optional<Value> again = engine::json::TryParse(engine::json::Dump(*value));
    if (!again || !SameAfterWriting(*value, *again)) {
        std::abort();
    }
    return 0;
}
