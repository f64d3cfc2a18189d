#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// The built-in shapes, sized as the game expects: a 1 m cube; a sphere 1 m across; a capsule
// and a cylinder 2 m tall and 1 m across along y; a 10 m x 10 m plane on x-z facing up; a 1 m
// quad on x-y facing -z (towards a camera that looks along +z).
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

// Triangles over vertices with normals and texture coordinates. A triangle's front is the side
// from which its corners run clockwise (the left-handed convention).
class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // Per-vertex colours, multiplied with the material's; white where missing.
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void SetVertices(std::vector<Vector3> vertices);
    // Missing or extra normals / coordinates are filled with zeros when drawn.
    void SetNormals(std::vector<Vector3> normals);
    void SetUV(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);
    // Indices out of range, or a count not a multiple of 3, are refused (logged).
    bool SetTriangles(std::vector<int> triangles);
    void Clear();

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Area-weighted face normals, summed per vertex.
    void RecalculateNormals();
    // Bumped by every change, so the GPU copy can tell it is stale.
    uint32_t version() const { return version_; }
    // Unique per mesh for the process's life (a copy gets a new one).
    uint64_t uniqueId() const { return id_.value; }

    // A new mesh of the shape (yours to change).
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // One shared, unchanging mesh per shape.
    static const std::shared_ptr<const Mesh>& SharedPrimitive(PrimitiveType type);
    // The round primitives (sphere, capsule, cylinder) with few faces, which the renderer draws in
    // their place when they cover few pixels (a crowd seen from afar); null for the flat ones.
    // `level` 1 has a half of the faces across, 2 a third.
    static const Mesh* CoarsePrimitiveFor(const Mesh* shared, int level = 2);

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
    uint32_t version_ = 0;
    struct Id {
        Id();
        Id(const Id&) : Id() {}
        Id& operator=(const Id&) { return *this; }
        uint64_t value;
    } id_;
};

}  // namespace engine
