/*
 * Holds one table of 32 layer names, filled with the built-in ones on first use, and turns names
 * into layer numbers and bit masks by searching it.
 */
#include "engine/core/layer_mask.h"

#include <array>

#include "engine/log/debug.h"

namespace engine {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots such as 3 hold empty strings and would match, so an empty name is refused
    // first.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        if (names[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer >= 0) {
            // "Water" and "UI" are layers 4 and 5: 16 | 32 gives 48.
            mask |= 1 << layer;
        }
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("LayerMask: layer " + std::to_string(layer) + " is out of range");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
