#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/math/vector4.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class GameObject;

// Holds the mesh its object's renderer draws.
class MeshFilter : public Component {
public:
    // Shared between objects (a primitive, or a mesh from content).
    std::shared_ptr<const Mesh> sharedMesh;
    // This object's own copy of the mesh, made from sharedMesh on first use; changing it
    // changes only this object.
    std::shared_ptr<Mesh> mesh();

private:
    std::shared_ptr<Mesh> own_;
};

// Something the window backend draws. Disabled renderers, renderers on inactive objects and
// renderers on layers a camera leaves out are not drawn.
class Renderer : public Behaviour {
public:
    Renderer();

    // The first material. Reading `material()` gives this renderer its own copy first (so a
    // change does not reach other objects); `sharedMaterial()` is the one in use as it is.
    std::shared_ptr<Material> material();
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterial(std::shared_ptr<Material> material) { SetMaterial(std::move(material)); }
    std::vector<std::shared_ptr<Material>> materials();
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    // World-space box around what is drawn.
    virtual Bounds bounds() const = 0;
    // Seen by some camera in the last drawn frame.
    bool isVisible() const { return visible_; }

    int sortingOrder = 0;
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    bool isPartOfStaticBatch = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Enabled renderers, in the order they were enabled (the backend's draw list).
    static const std::vector<Renderer*>& all();

protected:
    Renderer(const Renderer& other);

private:
    friend class RenderAccess;
    void LeaveEnabledList();
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    bool visible_ = false;
    // Place in the enabled list, or -1 when not in it.
    std::ptrdiff_t enabledIndex_ = -1;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
    // The mesh of the object's MeshFilter, or null.
    const Mesh* drawnMesh() const;
    Bounds bounds() const override;
};

// A new object named after the shape (or `name`), with a MeshFilter holding the shared
// primitive and a MeshRenderer with the default material.
GameObject* CreatePrimitive(PrimitiveType type, std::string name = "");

}  // namespace engine
