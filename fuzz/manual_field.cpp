// The saved manual field ("ManualPreset_Data"): any text is refused or read into nine finite
// positions within the ground, and what is read writes back to text that reads the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "match/field/field_preset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<FieldPreset> read = FieldPresets::FromText(text);
    if (!read) {
        return 0;
    }
    for (const engine::Vector2& p : read->fielderPosition) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > FieldPresets::kMaxFraction ||
            std::fabs(p.y) > FieldPresets::kMaxFraction) {
            std::abort();
        }
    }
    const std::optional<FieldPreset> again = FieldPresets::FromText(FieldPresets::ToText(*read));
    if (!again) {
        std::abort();
    }
    for (std::size_t i = 0; i < 9; ++i) {
        if (again->fielderPosition[i].x != read->fielderPosition[i].x ||
            again->fielderPosition[i].y != read->fielderPosition[i].y) {
            std::abort();
        }
    }
    return 0;
}
