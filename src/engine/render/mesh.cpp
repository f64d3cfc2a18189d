#include "engine/render/mesh.h"

#include <array>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/math/mathf.h"

namespace engine {

Mesh::Id::Id() {
    // Counting starts at 1, which leaves 0 unused. Copy construction comes through here too, while
    // assignment keeps the target's own id.
    static uint64_t next = 1;
    value = next++;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // This also raises the version, so no separate bump is needed. Triangles already set are not
    // checked again here.
    RecalculateBounds();
}
void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++version_;
}
void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++version_;
}
void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    ++version_;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh.SetTriangles: the index count must be a multiple of 3 (" + name + ")");
        return false;
    }
    // The whole list is checked before anything is stored, so a refused call leaves the old
    // triangles and the version as they were.
    for (int i : triangles) {
        if (i < 0 || i >= vertexCount()) {
            Debug::LogError("Mesh.SetTriangles: index " + std::to_string(i) + " out of range (" + name + ")");
            return false;
        }
    }
    triangles_ = std::move(triangles);
    ++version_;
    return true;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    ++version_;
}

void Mesh::RecalculateBounds() {
    // Raised before the early return, so that emptying the vertices counts as a change too.
    ++version_;
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Seeded from a real vertex; starting at zero would pull the origin into the box of a mesh
    // that lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3::zero);
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const Vector3& a = vertices_[static_cast<size_t>(triangles_[t])];
        const Vector3& b = vertices_[static_cast<size_t>(triangles_[t + 1])];
        const Vector3& c = vertices_[static_cast<size_t>(triangles_[t + 2])];
        // The cross product's length is twice the triangle's area, and it is added unnormalised so
        // that larger faces weigh more: an area of 2 adds length 4, an area of 0.5 adds length 1.
        // Corners that share a vertex are smoothed together, while duplicated vertices keep a hard
        // edge.
        Vector3 face = Vector3::Cross(b - a, c - a);
        for (size_t k = 0; k < 3; ++k) {
            n[static_cast<size_t>(triangles_[t + k])] += face;
        }
    }
    for (Vector3& v : n) {
        v = v.normalized();
    }
    SetNormals(std::move(n));
}

namespace {

// Collects a shape; every triangle is turned so that its front faces along its corners' normals.
struct Builder {
    // The first three arrays run in parallel, one entry per Add, and tri holds indices into them.
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    std::vector<int> tri;

    int Add(const Vector3& p, const Vector3& normal, const Vector2& t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<int>(v.size()) - 1;
    }
    void Triangle(int a, int b, int c) {
        Vector3 face = Vector3::Cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                                      v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)]);
        // A tolerance rather than a test for zero, since the sine of a float pi is tiny but not
        // zero and the bottom pole's ring has a minute radius.
        if (face.sqrMagnitude() < 1e-14f) {
            return;  // degenerate (a pole)
        }
        Vector3 along = n[static_cast<size_t>(a)] + n[static_cast<size_t>(b)] + n[static_cast<size_t>(c)];
        // A face pointing against its corners' normals has two corners swapped, which reverses its
        // winding. Callers can therefore list corners in either direction, but their normals must
        // be right.
        if (Vector3::Dot(face, along) < 0.0f) {
            std::swap(b, c);
        }
        tri.insert(tri.end(), {a, b, c});
    }
    // Two triangles over a quad of corner indices in ring order.
    void Quad(int a, int b, int c, int d) {
        // Split along the a-c diagonal. At a pole two corners coincide, so one triangle is dropped
        // and the other still fills the gap.
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat grid: origin + s * du + t * dv for s, t in 0..1.
    void Grid(const Vector3& origin, const Vector3& du, const Vector3& dv, int nu, int nv,
              const Vector3& normal) {
        // Indices start after what is already there, so several grids can share one builder, as
        // the cube's faces do. Both nu and nv must be at least 1, since they are divisors.
        int base = static_cast<int>(v.size());
        for (int j = 0; j <= nv; ++j) {
            for (int i = 0; i <= nu; ++i) {
                float s = static_cast<float>(i) / static_cast<float>(nu);
                float t = static_cast<float>(j) / static_cast<float>(nv);
                Add(origin + du * s + dv * t, normal, {s, t});
            }
        }
        for (int j = 0; j < nv; ++j) {
            for (int i = 0; i < nu; ++i) {
                int a = base + j * (nu + 1) + i;
                // Each row has nu + 1 vertices. In a 1 by 1 grid the ring of corners is 0, 1, 3,
                // 2.
                Quad(a, a + 1, a + nu + 2, a + nu + 1);
            }
        }
    }
    // Rings of a round shape about y: ring k at height heights[k] with radius radii[k] and
    // normal direction (normalXZ[k] * outward, normalY[k]).
    void Lathe(const std::vector<float>& heights, const std::vector<float>& radii,
               const std::vector<float>& normalXZ, const std::vector<float>& normalY,
               const std::vector<float>& vCoord, int slices) {
        int base = static_cast<int>(v.size());
        size_t rings = heights.size();
        for (size_t k = 0; k < rings; ++k) {
            // The first vertex of a ring is repeated at the end with u = 1, so the texture does
            // not run backwards across the seam: 24 slices need 25 vertices. The five lists must
            // have one entry per ring.
            for (int i = 0; i <= slices; ++i) {
                float a = static_cast<float>(i) / static_cast<float>(slices) * 2.0f * Mathf::PI;
                Vector3 out{std::cos(a), 0.0f, std::sin(a)};
                Vector3 normal = Vector3(out.x * normalXZ[k], normalY[k], out.z * normalXZ[k]).normalized();
                Add({out.x * radii[k], heights[k], out.z * radii[k]}, normal,
                    {static_cast<float>(i) / static_cast<float>(slices), vCoord[k]});
            }
        }
        for (size_t k = 0; k + 1 < rings; ++k) {
            for (int i = 0; i < slices; ++i) {
                // With 24 slices and base 0, ring 1 starts at a = 25 and the ring after it at b =
                // 50.
                int a = base + static_cast<int>(k) * (slices + 1) + i;
                int b = a + slices + 1;
                Quad(a, a + 1, b + 1, b);
            }
        }
    }
    // A flat disc at height y facing up (dir 1) or down (dir -1).
    void Cap(float y, float radius, float dir, int slices) {
        // The disc has its own vertices with vertical normals, so the rim against a cylinder's
        // side stays sharp.
        int centre = Add({0.0f, y, 0.0f}, {0.0f, dir, 0.0f}, {0.5f, 0.5f});
        int first = static_cast<int>(v.size());
        for (int i = 0; i <= slices; ++i) {
            float a = static_cast<float>(i) / static_cast<float>(slices) * 2.0f * Mathf::PI;
            Add({std::cos(a) * radius, y, std::sin(a) * radius}, {0.0f, dir, 0.0f},
                {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        }
        for (int i = 0; i < slices; ++i) {
            // The same order serves both directions, because Triangle turns the face to match dir.
            Triangle(centre, first + i, first + i + 1);
        }
    }
    // Sphere rings from the top pole down; `split` offsets the upper half up and the lower half
    // down by that much (a capsule), duplicating the equator.
    void RoundRings(int stacks, int slices, float radius, float split) {
        std::vector<float> h, r, nxz, ny, vc;
        float total = 2.0f * radius + 2.0f * split;
        for (int k = 0; k <= stacks; ++k) {
            float phi = static_cast<float>(k) / static_cast<float>(stacks) * Mathf::PI;  // 0 top .. pi bottom
            float y = std::cos(phi) * radius;
            float s = std::sin(phi);
            auto push = [&](float offset) {
                h.push_back(y + offset);
                r.push_back(s * radius);
                nxz.push_back(s);
                ny.push_back(std::cos(phi));
                // Runs from 1 at the top to 0 at the bottom over the full height. For a capsule
                // with radius and split of 0.5, the two equator rings get 0.75 and 0.25.
                vc.push_back((y + offset + radius + split) / total);
            };
            // The two equator rings form the capsule's straight side. This needs an even stack
            // count, as an odd one has no ring at the equator; 16 stacks give 18 rings.
            if (split > 0.0f && k * 2 == stacks) {
                push(split);
                push(-split);
            } else {
                push(k * 2 < stacks ? split : -split);
            }
        }
        Lathe(h, r, nxz, ny, vc, slices);
    }
};

std::shared_ptr<Mesh> Build(Builder& b, const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    // Vertices first, as the indices are checked against them. The builder's arrays are moved out,
    // so it is spent afterwards.
    mesh->SetVertices(std::move(b.v));
    mesh->SetNormals(std::move(b.n));
    mesh->SetUV(std::move(b.uv));
    mesh->SetTriangles(std::move(b.tri));
    return mesh;
}

}  // namespace

namespace {

std::shared_ptr<Mesh> Round(PrimitiveType type, int stacks, int slices) {
    Builder b;
    switch (type) {
        case PrimitiveType::Sphere:
            b.RoundRings(stacks, slices, 0.5f, 0.0f);
            return Build(b, "Sphere");
        case PrimitiveType::Capsule:
            b.RoundRings(stacks, slices, 0.5f, 0.5f);
            return Build(b, "Capsule");
        case PrimitiveType::Cylinder:
            b.Lathe({1.0f, -1.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, slices);
            b.Cap(1.0f, 0.5f, 1.0f, slices);
            b.Cap(-1.0f, 0.5f, -1.0f, slices);
            return Build(b, "Cylinder");
        default:
            return nullptr;
    }
}

}  // namespace

const Mesh* Mesh::CoarsePrimitiveFor(const Mesh* shared, int level) {
    struct Coarse {
        const Mesh* full;
        std::shared_ptr<const Mesh> half, third;
    };
    static const std::array<Coarse, 3> coarse = [] {
        std::array<Coarse, 3> c;
        const PrimitiveType round[] = {PrimitiveType::Sphere, PrimitiveType::Capsule,
                                       PrimitiveType::Cylinder};
        for (size_t i = 0; i < 3; ++i) {
            // Against the 24 slices of the full shapes, 12 is a half and 8 a third. The static
            // array owns these meshes, so the raw pointers returned below stay valid.
            c[i] = {SharedPrimitive(round[i]).get(), Round(round[i], 10, 12), Round(round[i], 6, 8)};
        }
        return c;
    }();
    for (const Coarse& c : coarse) {
        // Matched by address, so a mesh from CreatePrimitive gets null even when its shape is the
        // same.
        if (c.full == shared) {
            return level <= 1 ? c.half.get() : c.third.get();
        }
    }
    return nullptr;
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    Builder b;
    constexpr int kSlices = 24;
    switch (type) {
        case PrimitiveType::Cube: {
            const std::array<Vector3, 6> normals = {Vector3::right, Vector3::left,    Vector3::up,
                                                    Vector3::down,  Vector3::forward, Vector3::back};
            for (const Vector3& n : normals) {
                // Two axes across the face.
                Vector3 u = std::abs(n.y) > 0.5f ? Vector3::right : Vector3::up;
                // For the top face n is up and u is right, which makes w point along -z, so the
                // face spans one unit each way around its centre. Each face has its own four
                // vertices, 24 in all, to keep the normals flat.
                Vector3 w = Vector3::Cross(n, u);
                b.Grid(n * 0.5f - u * 0.5f - w * 0.5f, u, w, 1, 1, n);
            }
            return Build(b, "Cube");
        }
        case PrimitiveType::Plane:
            b.Grid({-5.0f, 0.0f, -5.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, 10, 10, Vector3::up);
            return Build(b, "Plane");
        case PrimitiveType::Quad:
            b.Grid({-0.5f, -0.5f, 0.0f}, Vector3::right, Vector3::up, 1, 1, Vector3::back);
            return Build(b, "Quad");
        case PrimitiveType::Sphere:
            b.RoundRings(16, kSlices, 0.5f, 0.0f);
            return Build(b, "Sphere");
        case PrimitiveType::Capsule:
            b.RoundRings(16, kSlices, 0.5f, 0.5f);
            return Build(b, "Capsule");
        case PrimitiveType::Cylinder:
            b.Lathe({1.0f, -1.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, kSlices);
            b.Cap(1.0f, 0.5f, 1.0f, kSlices);
            b.Cap(-1.0f, 0.5f, -1.0f, kSlices);
            return Build(b, "Cylinder");
    }
    // A value outside the enum gives an empty mesh rather than null.
    return std::make_shared<Mesh>();
}

const std::shared_ptr<const Mesh>& Mesh::SharedPrimitive(PrimitiveType type) {
    static const std::array<std::shared_ptr<const Mesh>, 6> meshes = [] {
        std::array<std::shared_ptr<const Mesh>, 6> m;
        for (int i = 0; i < 6; ++i) {
            // Relies on the enum running from 0 to 5 without gaps; a new shape needs the array
            // size and both limits of 6 raised.
            m[static_cast<size_t>(i)] = CreatePrimitive(static_cast<PrimitiveType>(i));
        }
        return m;
    }();
    int i = static_cast<int>(type);
    // An unknown type falls back to index 3, the cube.
    return meshes[static_cast<size_t>(i >= 0 && i < 6 ? i : 3)];
}

}  // namespace engine
