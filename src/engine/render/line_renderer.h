#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

// A flat band through points, turned to face the camera that draws it. Widths and colours run
// from the first point to the last. Fills `out` with two vertices a point (left and right of
// the path as the eye sees it) and two triangles a segment; fewer than two distinct points give
// an empty mesh.
void BuildRibbon(const std::vector<Vector3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, const Vector3& eye, Mesh& out);

// Something drawn as a camera-facing band (lines and trails). Drawn unlit and blended, after
// the opaque scene, with its material's colour times the band's colours.
class RibbonRenderer : public Renderer {
public:
    // The band's points in world space, with a width and colour each, as they are now.
    virtual void Points(std::vector<Vector3>& points, std::vector<float>& widths,
                        std::vector<Color>& colors) const = 0;
    // The band as seen from `eye` (rebuilt on every call).
    const Mesh* MeshFacing(const Vector3& eye) const;
    Bounds bounds() const override;

protected:
    RibbonRenderer();
    RibbonRenderer(const RibbonRenderer& other);

private:
    std::shared_ptr<Mesh> mesh_;
};

// A polyline: its positions in world space (or in its object's space without useWorldSpace).
class LineRenderer : public RibbonRenderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& positions() const { return positions_; }
    int positionCount() const { return static_cast<int>(positions_.size()); }

    void Points(std::vector<Vector3>& points, std::vector<float>& widths,
                std::vector<Color>& colors) const override;

private:
    std::vector<Vector3> positions_;
};

// A band left behind by its moving object: a point is added whenever the object has moved
// minVertexDistance from the last one, and points older than `time` seconds fall away. The
// newest end is startWidth/startColor, the oldest endWidth/endColor.
class TrailRenderer : public RibbonRenderer {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer&) = default;

    float time = 0.5f;
    float minVertexDistance = 0.05f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    // While false no new points are added (the old ones still age away).
    bool emitting = true;

    // Forgets every point (a ball put somewhere new leaves no band behind).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    // Samples the object's position (after everything has moved it this frame).
    void LateUpdate() override;
    void Points(std::vector<Vector3>& points, std::vector<float>& widths,
                std::vector<Color>& colors) const override;

private:
    struct Sample {
        Vector3 position;
        float time;
    };
    std::vector<Sample> points_;
};

}  // namespace engine
