#pragma once

// Where things stand on the screen, for the window tests that check what covers what.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace game_tests {

// A rectangle on the screen in pixels, origin lower left.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(float x, float y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The screen rectangle of everything the object draws (its active renderers' bounds).
inline Box ScreenBox(engine::Camera& camera, engine::GameObject& object) {
    Box box;
    for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>()) {
        if (!r->isActiveAndEnabled()) {
            continue;
        }
        const engine::Bounds b = r->bounds();
        for (int k = 0; k < 8; ++k) {
            const engine::Vector3 p =
                camera.WorldToScreenPoint({k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y,
                                           k & 4 ? b.max().z : b.min().z});
            box.Add(p.x, p.y);
        }
    }
    return box;
}

}  // namespace game_tests
