#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_access.h"

namespace engine {

namespace {
// Enabled renderers in the order they were enabled. A disabled one leaves a hole, closed up the
// next time the list is read, so that switching thousands of spectators costs no search each.
struct EnabledList {
    std::vector<Renderer*> list;
    std::size_t holes = 0;
};
EnabledList& Enabled() {
    static EnabledList enabled;
    return enabled;
}
const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    return "Cube";
}
}  // namespace

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!own_ || own_ != sharedMesh) {
        own_ = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        sharedMesh = own_;
    }
    return own_;
}

Renderer::Renderer() : materials_{Material::Default()}, instanced_{false} {}

// A copy uses the same materials; its own copies are made again when it asks for them.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingOrder(other.sortingOrder),
      lightmapIndex(other.lightmapIndex),
      lightmapScaleOffset(other.lightmapScaleOffset),
      isPartOfStaticBatch(other.isPartOfStaticBatch),
      materials_(other.materials_),
      instanced_(other.materials_.size(), false) {}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        instanced_.push_back(false);
    }
    if (!instanced_[0]) {
        materials_[0] = std::make_shared<Material>(materials_[0] ? *materials_[0] : Material());
        materials_[0]->name += " (Instance)";
        instanced_[0] = true;
    }
    return materials_[0];
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        instanced_.push_back(false);
    }
    materials_[0] = std::move(material);
    instanced_[0] = false;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (!instanced_[i]) {
            materials_[i] = std::make_shared<Material>(materials_[i] ? *materials_[i] : Material());
            materials_[i]->name += " (Instance)";
            instanced_[i] = true;
        }
    }
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

void Renderer::OnEnable() {
    if (enabledIndex_ >= 0) {
        return;
    }
    auto& enabled = Enabled();
    enabledIndex_ = static_cast<std::ptrdiff_t>(enabled.list.size());
    enabled.list.push_back(this);
}
void Renderer::LeaveEnabledList() {
    if (enabledIndex_ < 0) {
        return;
    }
    auto& enabled = Enabled();
    enabled.list[static_cast<std::size_t>(enabledIndex_)] = nullptr;
    ++enabled.holes;
    enabledIndex_ = -1;
}
void Renderer::OnDisable() {
    LeaveEnabledList();
    visible_ = false;
}
void Renderer::OnDestroy() {
    LeaveEnabledList();
}

const std::vector<Renderer*>& Renderer::all() {
    auto& enabled = Enabled();
    if (enabled.holes > 0) {
        std::erase(enabled.list, nullptr);
        enabled.holes = 0;
        for (std::size_t i = 0; i < enabled.list.size(); ++i) {
            enabled.list[i]->enabledIndex_ = static_cast<std::ptrdiff_t>(i);
        }
    }
    return enabled.list;
}

const Mesh* MeshRenderer::drawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = drawnMesh();
    if (!mesh) {
        return Bounds(transform()->position(), Vector3::zero);
    }
    const Bounds& local = mesh->bounds();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Bounds out(m.MultiplyPoint3x4(local.center), Vector3::zero);
    // The box of the eight transformed corners, via the absolute matrix on the extents.
    Vector3 e = local.extents;
    Vector3 ext{std::abs(m.m00) * e.x + std::abs(m.m01) * e.y + std::abs(m.m02) * e.z,
                std::abs(m.m10) * e.x + std::abs(m.m11) * e.y + std::abs(m.m12) * e.z,
                std::abs(m.m20) * e.x + std::abs(m.m21) * e.y + std::abs(m.m22) * e.z};
    out.extents = ext;
    return out;
}

GameObject* CreatePrimitive(PrimitiveType type, std::string name) {
    GameObject* go = GameObject::Create(name.empty() ? PrimitiveName(type) : std::move(name));
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::SharedPrimitive(type);
    go->AddComponent<MeshRenderer>();
    return go;
}

}  // namespace engine
