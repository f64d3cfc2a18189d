#pragma once

#include "engine/render/mesh_renderer.h"

namespace engine {

// The window backend's access to renderer state it keeps.
class RenderAccess {
public:
    static void SetVisible(Renderer* renderer, bool visible) { renderer->visible_ = visible; }
};

}  // namespace engine
