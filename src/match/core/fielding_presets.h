#pragma once

#include "match/core/command_creator.h"

namespace GameLogic {

// A preset field layout by index: none for a negative index or an empty list, the first layout
// for an index past the end.
inline const FieldingPreset* GetPreset(const FieldingPresets& presets, int index) {
    if (index < 0 || presets.empty()) {
        return nullptr;
    }
    return index < static_cast<int>(presets.size()) ? &presets[static_cast<size_t>(index)] : &presets.front();
}

inline void AddPreset(FieldingPresets& presets, const FieldingPreset& placements) {
    presets.push_back(placements);
}

}  // namespace GameLogic
