#pragma once

#include <memory>
#include <string>

#include "engine/image/texture2d.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine::image {

// A rectangle of a texture with a pivot, as screens draw it.
class Sprite {
public:
    // pivot is relative to the rect: (0, 0) bottom-left, (0.5, 0.5) the centre. The rect is
    // clipped to the texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    std::string name;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    // The pivot in pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    const Vector2& normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine::image
