#pragma once

// A picture read back from the window (engine::render::ReadPixels), for the window tests.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace game_tests {

struct Picture {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    // Screen point, origin lower left like the camera's screen points; held at the edges.
    const uint8_t* At(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(height - 1 - y, 0, height - 1);
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
    // The centre of the pixels near `p` that `match`, and how many there were.
    template <class F>
    std::pair<engine::Vector2, int> Centroid(const engine::Vector3& p, int radius, F match) const {
        float sx = 0, sy = 0;
        int n = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const int x = static_cast<int>(std::lround(p.x)) + dx;
                const int y = static_cast<int>(std::lround(p.y)) + dy;
                if (match(At(x, y))) {
                    sx += static_cast<float>(x);
                    sy += static_cast<float>(y);
                    ++n;
                }
            }
        }
        return {
            n ? engine::Vector2(sx / static_cast<float>(n), sy / static_cast<float>(n)) : engine::Vector2(),
            n};
    }
};

}  // namespace game_tests
