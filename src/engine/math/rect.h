/*
 * Stores a rectangle as a corner and a size, where either size may be negative. The min and max
 * accessors sort the edges, and Contains and Overlaps go through them, so both tests work
 * whichever way the rectangle was drawn.
 */
#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace engine {

// Axis-aligned rectangle from (x, y) with width and height (y up).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        // Swapped bounds are not reordered; they give a negative size, which the edge accessors
        // handle.
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    // With x = 10 and width = -4 the left edge is 6 and the right edge is 10.
    constexpr float xMin() const { return width >= 0 ? x : x + width; }
    constexpr float xMax() const { return width >= 0 ? x + width : x; }
    constexpr float yMin() const { return height >= 0 ? y : y + height; }
    constexpr float yMax() const { return height >= 0 ? y + height : y; }
    // Moves the corner and leaves the size as it is.
    void SetCenter(const Vector2& c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }

    // Edges included on the min side, excluded on the max side.
    bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    bool Overlaps(const Rect& other) const {
        // The comparisons are strict, so rectangles that only share an edge do not overlap.
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }
    std::string ToString() const;
    // Compares the stored fields exactly, so the same area described with a negative width is not
    // equal.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect Rect::zero{0, 0, 0, 0};

}  // namespace engine
