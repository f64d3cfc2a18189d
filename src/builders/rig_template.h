#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A rig template as authored content: a hierarchy of primitive parts (name, shape, pose, colour),
// the part parents whose children are the variants of a part type, the named objects the rig
// dresses, and its letter slots. Building one makes a new object tree; the template itself is
// never changed, so every rig is made from it and not from a rig that may be gone.
namespace Presentation {

struct RigNode {
    std::string name;
    std::string shape;  // Cube, Sphere, Capsule, Cylinder, Quad or empty (no renderer)
    std::vector<float> position;
    std::vector<float> rotation;  // Euler degrees
    std::vector<float> scale;
    std::string color;     // RRGGBB, white when empty
    std::string material;  // the material's name ("accent", "accessory", "face", "skin", ...)
    int queue = 2000;
    bool active = true;
    std::vector<RigNode> children;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("shape", shape);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("color", color);
        v("material", material);
        v("queue", queue);
        v("active", active);
        v("children", children);
    }
};

struct RigPartParent {
    std::string partType;  // a part type's name ("HairStyle")
    std::string node;
    template <class V>
    void Fields(V& v) {
        v("partType", partType);
        v("node", node);
    }
};

// A joint the animation clips turn: the parts it carries (paths from the rig's root, as
// "Hand/ArmL") turn together about its pivot, in the rig's frame.
struct RigBone {
    std::string name;
    std::string parent;  // a bone before it that carries it, or empty
    std::vector<float> pivot;
    std::vector<std::string> parts;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("parent", parent);
        v("pivot", pivot);
        v("parts", parts);
    }
};

struct RigTemplate {
    static constexpr std::string_view kPlayerPath = "Character/Prefabs/PlayerBaseRig";
    static constexpr std::string_view kUmpirePath = "Character/Prefabs/UmpireBaseRig";
    static constexpr std::string_view kCheerleaderPath = "Character/Prefabs/CheerleaderBaseRig";

    int characterType = 0;
    RigNode root;
    std::vector<RigPartParent> partParents;
    std::map<std::string, std::string> references;
    std::vector<std::string> letterSlots;
    std::vector<RigBone> bones;

    template <class V>
    void Fields(V& v) {
        v("characterType", characterType);
        v("root", root);
        v("partParents", partParents);
        v("references", references);
        v("letterSlots", letterSlots);
        v("bones", bones);
    }

    // Shapes and colours that read, poses of three numbers, node names unique, part types known,
    // every part parent, reference and letter slot naming a node, every bone's part a path to one.
    bool Validate(std::string& error) const;
    // The node of that name (depth first), or null.
    const RigNode* FindNode(std::string_view name) const;

    // Read and checked once per path for the run; null (logged) when it is missing or bad.
    static std::shared_ptr<const RigTemplate> Get(std::string_view resourcePath);
    static std::shared_ptr<const RigTemplate> Load(std::string_view resourcePath, std::string& error);
    static void Reset();
};

// A new object tree for a node (its renderers with materials of their own) under `parent`.
engine::GameObject* BuildRigNode(const RigNode& node, engine::Transform* parent);
// A whole rig: the tree, with a CharacterBaseRig on its root wired to the template's objects and
// a PoseRig with the template's bones.
engine::GameObject* BuildRig(const std::shared_ptr<const RigTemplate>& rig);
// Binds the template's bones to the parts the rig has now (after a dressing built variants back).
void BindPose(engine::GameObject* root, const RigTemplate& rig);

}  // namespace Presentation
