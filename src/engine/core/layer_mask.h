#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// 32 named layers. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI"; the game names the others at start-up with SetLayerName.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}          // NOLINT
    constexpr operator int() const { return value; }  // NOLINT

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Bit mask of the named layers (unknown names ignored).
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
