/*
 * Turns a row of world-space points into a flat mesh that faces the eye, and supplies those points
 * for lines and trails. Drawing and bounds both ask the virtual Points for fresh data, so a
 * subclass decides only where the points lie and how wide and what colour they are, while
 * BuildRibbon does the geometry. A trail collects samples in LateUpdate and ages them against the
 * same clock again when its points are read.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

void BuildRibbon(const std::vector<Vector3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, const Vector3& eye, Mesh& out) {
    // Repeated points give no direction: keep the first of each run.
    std::vector<size_t> kept;
    // Indices are kept rather than points, so widths and colours still match after a drop. Points
    // at x = 0, 1, 1, 2 keep 0, 1 and 3, and the last one still reads widths[3].
    for (size_t i = 0; i < points.size(); ++i) {
        if (kept.empty() || (points[i] - points[kept.back()]).sqrMagnitude() > 1e-12f) {
            kept.push_back(i);
        }
    }
    out.Clear();
    if (kept.size() < 2) {
        return;
    }
    std::vector<Vector3> vertices;
    std::vector<Color> vertexColors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    vertices.reserve(kept.size() * 2);
    const size_t n = kept.size();
    Vector3 lastSide = Vector3::right;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = kept[k];
        const Vector3& p = points[i];
        // The path's direction here: the mean of the segments either side.
        Vector3 along = points[kept[std::min(k + 1, n - 1)]] - points[kept[k > 0 ? k - 1 : 0]];
        // Perpendicular to both the path and the line of sight, which lays the band flat to the
        // eye. It also vanishes where the path doubles back: for A, B, A the direction at B is
        // zero, and the previous side is used.
        Vector3 side = Vector3::Cross(along, eye - p);
        if (side.sqrMagnitude() < 1e-12f) {
            side = lastSide;  // looking straight down the path
        } else {
            side = side.normalized();
            lastSide = side;
        }
        // Halved because the band spreads both ways from the path: a width of 0.4 puts each edge
        // 0.2 out. A short list repeats its last entry.
        const float w = (i < widths.size() ? widths[i] : (widths.empty() ? 0.1f : widths.back())) * 0.5f;
        const Color c = i < colors.size() ? colors[i] : (colors.empty() ? Color::white : colors.back());
        vertices.push_back(p - side * w);
        vertices.push_back(p + side * w);
        vertexColors.push_back(c);
        vertexColors.push_back(c);
        // At least two points remain here, so the divisor is not zero. The coordinate advances
        // evenly per point, not by distance.
        const float t = static_cast<float>(k) / static_cast<float>(n - 1);
        uv.push_back({t, 0.0f});
        uv.push_back({t, 1.0f});
        if (k > 0) {
            // First vertex of the previous pair: for k = 1 the triangles are 0, 1, 2 and 1, 3, 2.
            const int a = static_cast<int>(2 * (k - 1));
            triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    // Vertices go in before triangles, because SetTriangles checks its indices against the current
    // vertex count.
    out.SetVertices(std::move(vertices));
    out.SetColors(std::move(vertexColors));
    out.SetUV(std::move(uv));
    out.SetTriangles(std::move(triangles));
}

RibbonRenderer::RibbonRenderer() : mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "Ribbon";
}

// A copy draws its own band.
RibbonRenderer::RibbonRenderer(const RibbonRenderer& other)
    : Renderer(other), mesh_(std::make_shared<Mesh>()) {
    mesh_->name = "Ribbon";
}

// The result points at this renderer's one mesh, so a call for another eye overwrites what the
// earlier call returned.
const Mesh* RibbonRenderer::MeshFacing(const Vector3& eye) const {
    std::vector<Vector3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    Points(points, widths, colors);
    BuildRibbon(points, widths, colors, eye, *mesh_);
    return mesh_.get();
}

Bounds RibbonRenderer::bounds() const {
    std::vector<Vector3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    Points(points, widths, colors);
    if (points.empty()) {
        return Bounds(transform()->position(), Vector3::zero);
    }
    Bounds b(points[0], Vector3::zero);
    float widest = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        b.Encapsulate(points[i]);
        widest = std::max(widest, i < widths.size() ? widths[i] : 0.0f);
    }
    // The band can turn towards any eye, so the box grows by half the widest width along all three
    // axes.
    b.extents = b.extents + Vector3::one * (widest * 0.5f);
    return b;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) {
        positions_[static_cast<size_t>(index)] = position;
    }
}

void LineRenderer::Points(std::vector<Vector3>& points, std::vector<float>& widths,
                          std::vector<Color>& colors) const {
    points.clear();
    widths.clear();
    colors.clear();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    for (const Vector3& p : positions_) {
        points.push_back(useWorldSpace ? p : m.MultiplyPoint3x4(p));
    }
    // Closing repeats the first point at the end, where it takes endWidth and endColor. Two points
    // are left open, as closing them would only retrace the segment.
    if (loop && points.size() > 2) {
        points.push_back(points.front());
    }
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        widths.push_back((startWidth + (endWidth - startWidth) * t) * widthMultiplier);
        colors.push_back(Color::Lerp(startColor, endColor, t));
    }
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    // Ageing comes before the emitting test, so a stopped trail still fades out.
    std::erase_if(points_, [&](const Sample& s) { return now - s.time > time; });
    if (!emitting) {
        return;
    }
    const Vector3 here = transform()->position();
    if (points_.empty() || (here - points_.back().position).magnitude() >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

void TrailRenderer::Points(std::vector<Vector3>& points, std::vector<float>& widths,
                           std::vector<Color>& colors) const {
    points.clear();
    widths.clear();
    colors.clear();
    const float now = Time::time();
    auto add = [&](const Vector3& p, float age) {
        // A sample 0.25 s old with a lifetime of 0.5 s gets t = 0.5. A lifetime of zero skips the
        // division and uses the end values.
        const float t = time > 0.0f ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
        points.push_back(p);
        widths.push_back((startWidth + (endWidth - startWidth) * t) * widthMultiplier);
        colors.push_back(Color::Lerp(startColor, endColor, t));
    };
    // Newest first: the band starts at the object itself.
    if (emitting) {
        add(transform()->position(), 0.0f);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // Samples may have expired since the last LateUpdate, so age is tested again.
        if (now - it->time <= time) {
            add(it->position, now - it->time);
        }
    }
}

}  // namespace engine
