/*
 * Builds a Sprite from a texture rectangle: clips the rect, swaps unusable numbers for defaults
 * and takes over the texture's name.
 */
#include "engine/image/sprite.h"

#include <algorithm>
#include <cmath>

namespace engine::image {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    float width = texture ? static_cast<float>(texture->width()) : 0.0f;
    float height = texture ? static_cast<float>(texture->height()) : 0.0f;
    auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    float x = std::clamp(finite(rect.x), 0.0f, width);
    float y = std::clamp(rect.y, 0.0f, height);
    // The size is limited to what remains beyond x and y: at x 48 of a 64 wide texture, a width of
    // 32 becomes 16.
    sprite->rect_ =
        Rect(x, y, std::clamp(rect.width, 0.0f, width - x), std::clamp(rect.height, 0.0f, height - y));
    sprite->texture_ = std::move(texture);
    sprite->pivot_ = Vector2(finite(pivot.x), finite(pivot.y));
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    // Without a texture the name stays empty.
    if (sprite->texture_) {
        sprite->name = sprite->texture_->name;
    }
    return sprite;
}

}  // namespace engine::image
