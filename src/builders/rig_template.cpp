/*
 * Reads rig templates, checks them and builds object trees from them. Get serves a cached template
 * or goes through Load, which parses the text and runs Validate; BuildRig then turns the result
 * into objects, wires a CharacterBaseRig to them by name and binds the pose bones. The build steps
 * lean on what Validate has established, such as known part types and unique names, so a template
 * made by other means must pass it first. Templates are shared as const and outlive a cache reset
 * while a rig holds them.
 */
#include "builders/rig_template.h"

#include <set>

#include "builders/builder_data.h"
#include "builders/character_base_rig.h"
#include "builders/part_ids.h"
#include "engine/anim/pose_rig.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/render/mesh_renderer.h"

namespace Presentation {

namespace {

// Matches the exact spelling. An empty or unknown shape gives nullopt, which CheckNode tells apart
// and BuildRigNode treats as a node without a renderer.
std::optional<engine::PrimitiveType> ShapeOf(std::string_view shape) {
    if (shape == "Cube")
        return engine::PrimitiveType::Cube;
    if (shape == "Sphere")
        return engine::PrimitiveType::Sphere;
    if (shape == "Capsule")
        return engine::PrimitiveType::Capsule;
    if (shape == "Cylinder")
        return engine::PrimitiveType::Cylinder;
    if (shape == "Quad")
        return engine::PrimitiveType::Quad;
    return std::nullopt;
}

// Checks a node before its children and stops at the first problem, so error describes the
// earliest bad node in depth-first order.
bool CheckNode(const RigNode& node, std::set<std::string>& names, std::string& error) {
    if (node.name.empty()) {
        error = "a rig node has no name";
        return false;
    }
    // Shapes under different variants may share a name ("L", "R"); the dressed objects must be
    // unique, which the checks of the part parents, references and slots cover.
    names.insert(node.name);
    if (!node.shape.empty() && !ShapeOf(node.shape)) {
        error = "rig node " + node.name + ": unknown shape '" + node.shape + "'";
        return false;
    }
    if (!node.color.empty() && !ParseColour(node.color)) {
        error = "rig node " + node.name + ": colour '" + node.color + "' is not RRGGBB";
        return false;
    }
    for (const auto* pose : {&node.position, &node.rotation, &node.scale}) {
        // An empty pose is allowed, since BuildRigNode puts a default in its place.
        if (!pose->empty() && pose->size() != 3) {
            error = "rig node " + node.name + ": a pose needs three numbers";
            return false;
        }
    }
    for (const RigNode& child : node.children) {
        if (!CheckNode(child, names, error)) {
            return false;
        }
    }
    return true;
}

// Counts the node itself as well as its whole subtree, so the root's name takes part in the
// uniqueness checks.
int CountNamed(const RigNode& node, std::string_view name) {
    int count = node.name == name ? 1 : 0;
    for (const RigNode& child : node.children) {
        count += CountNamed(child, name);
    }
    return count;
}

const RigNode* Find(const RigNode& node, std::string_view name) {
    if (node.name == name) {
        return &node;
    }
    for (const RigNode& child : node.children) {
        if (const RigNode* found = Find(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// A node by a path of children's names below `node` ("Hand/ArmL").
const RigNode* FindPath(const RigNode& node, std::string_view path) {
    // "Hand/ArmL" first moves to the child "Hand" and then to its child "ArmL". At each level the
    // first child of that name is taken, with no return to a later sibling of the same name.
    const RigNode* at = &node;
    while (!path.empty() && at != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const RigNode* next = nullptr;
        for (const RigNode& child : at->children) {
            if (child.name == name) {
                next = &child;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves the start node and counts as not found, so a bone cannot name the
    // root as its part.
    return at == &node ? nullptr : at;
}

// A vector without exactly three numbers yields the fallback, which is how omitted poses get their
// defaults.
engine::Vector3 Vec(const std::vector<float>& v, const engine::Vector3& fallback) {
    return v.size() == 3 ? engine::Vector3(v[0], v[1], v[2]) : fallback;
}

// The transparent comparator lets Get look up a string_view without building a string first.
std::map<std::string, std::shared_ptr<const RigTemplate>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const RigTemplate>, std::less<>> cache;
    return cache;
}

}  // namespace

// Checks the tree first, because the later checks look names and paths up in it. The first failure
// fills error and ends the check.
bool RigTemplate::Validate(std::string& error) const {
    if (characterType < 0 || characterType > 3) {
        error = "rig: character type " + std::to_string(characterType) + " is not 0 to 3";
        return false;
    }
    std::set<std::string> names;
    if (!CheckNode(root, names, error)) {
        return false;
    }
    // Zero matches and several matches both fail. BuildRig finds these objects by name alone, so a
    // second node of the same name would make the choice depend on tree order.
    auto unique = [this, &error](const std::string& name, std::string_view what) {
        if (CountNamed(root, name) != 1) {
            error = "rig: " + std::string(what) + " '" + name + "' must name exactly one node";
            return false;
        }
        return true;
    };
    for (const RigPartParent& p : partParents) {
        if (!PartTypeByName(p.partType)) {
            error = "rig: unknown part type '" + p.partType + "'";
            return false;
        }
        if (!unique(p.node, "part parent")) {
            return false;
        }
    }
    // Only the node is checked here, not whether the field is one CharacterBaseRig knows; BuildRig
    // finds that out and warns.
    for (const auto& [field, node] : references) {
        if (!unique(node, field)) {
            return false;
        }
    }
    for (const std::string& slot : letterSlots) {
        if (!unique(slot, "letter slot")) {
            return false;
        }
    }
    std::set<std::string> boneNames;
    for (const RigBone& bone : bones) {
        if (bone.name.empty() || !boneNames.insert(bone.name).second) {
            error = "rig: bone '" + bone.name + "' is unnamed or named twice";
            return false;
        }
        // The bone's own name went into boneNames just above, so the set alone would accept a bone
        // as its own parent; hence the separate comparison. Requiring the parent earlier in the
        // list also rules out cycles.
        if (!bone.parent.empty() && (bone.parent == bone.name || boneNames.count(bone.parent) == 0)) {
            error = "rig: bone " + bone.name + "'s parent '" + bone.parent + "' is not a bone before it";
            return false;
        }
        if (bone.pivot.size() != 3) {
            error = "rig: bone " + bone.name + " needs a pivot of three numbers";
            return false;
        }
        for (const std::string& part : bone.parts) {
            if (FindPath(root, part) == nullptr) {
                error = "rig: bone " + bone.name + " names no node at '" + part + "'";
                return false;
            }
        }
    }
    return true;
}

const RigNode* RigTemplate::FindNode(std::string_view name) const {
    return Find(root, name);
}

// Neither caches nor logs: the caller gets null and the reason in error. Parse and validation
// errors are prefixed with the path so that the template at fault can be told.
std::shared_ptr<const RigTemplate> RigTemplate::Load(std::string_view resourcePath, std::string& error) {
    std::string text;
    if (!ReadBuilderText(resourcePath, text, error)) {
        return nullptr;
    }
    auto rig = std::make_shared<RigTemplate>();
    if (!engine::json::FromJson(text, *rig, &error)) {
        error = std::string(resourcePath) + ": " + error;
        return nullptr;
    }
    if (!rig->Validate(error)) {
        error = std::string(resourcePath) + ": " + error;
        return nullptr;
    }
    return rig;
}

std::shared_ptr<const RigTemplate> RigTemplate::Get(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    std::string error;
    auto rig = Load(resourcePath, error);
    // A failure is not cached, so the next request for this path reads it again and logs again if
    // it still fails.
    if (!rig) {
        engine::Debug::LogError("CharacterGenerator - rig template not read : " + error);
        return nullptr;
    }
    cache.emplace(std::string(resourcePath), rig);
    return rig;
}

// Rigs already built keep their template through their own shared pointer; only later calls to Get
// read the content anew.
void RigTemplate::Reset() {
    Cache().clear();
}

// Builds the node, then its children under its transform, so the poses are relative to the parent.
// The primitive mesh is shared between nodes, but the material is new for each renderer, which
// lets one part be recoloured without touching another.
engine::GameObject* BuildRigNode(const RigNode& node, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(node.name, parent);
    if (auto shape = ShapeOf(node.shape)) {
        auto* filter = object->AddComponent<engine::MeshFilter>();
        filter->sharedMesh = engine::Mesh::SharedPrimitive(*shape);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>();
        material->name = node.material.empty() ? node.name : node.material;
        // An empty colour does not parse and so ends up white.
        material->SetColor(ParseColour(node.color).value_or(engine::Color::white));
        material->renderQueue = node.queue;
        renderer->SetMaterial(std::move(material));
    }
    engine::Transform* t = object->transform();
    t->SetLocalPosition(Vec(node.position, engine::Vector3(0, 0, 0)));
    t->SetLocalEulerAngles(Vec(node.rotation, engine::Vector3(0, 0, 0)));
    t->SetLocalScale(Vec(node.scale, engine::Vector3(1, 1, 1)));
    for (const RigNode& child : node.children) {
        BuildRigNode(child, t);
    }
    if (!node.active) {
        object->SetActive(false);
    }
    return object;
}

// Usable on a fresh rig and again after dressing: an existing PoseRig is reused and its bones are
// replaced. A template without bones leaves the root as it is.
void BindPose(engine::GameObject* root, const RigTemplate& rig) {
    if (rig.bones.empty()) {
        return;
    }
    auto* pose = root->GetComponent<engine::PoseRig>();
    if (pose == nullptr) {
        pose = root->AddComponent<engine::PoseRig>();
    }
    // Bound again from the pose it was built in; variants dressed away are simply not there.
    pose->ResetPose();
    pose->ClearBones();
    // Bones are added in template order, which Validate has ensured puts a parent before the bones
    // it carries.
    for (const RigBone& bone : rig.bones) {
        std::vector<engine::Transform*> parts;
        for (const std::string& path : bone.parts) {
            if (engine::Transform* part = root->transform()->Find(path)) {
                parts.push_back(part);
            }
        }
        std::string error;
        // A bone that cannot be bound is logged and skipped, and the remaining ones are still
        // tried.
        if (!pose->AddBone(bone.name, Vec(bone.pivot, {}), parts, error, bone.parent)) {
            engine::Debug::LogError("CharacterGenerator - rig bone not bound : " + error);
        }
    }
}

// The whole tree is built before any wiring, because part parents, references and letter slots are
// looked up by name in it. A null template gives a null rig.
engine::GameObject* BuildRig(const std::shared_ptr<const RigTemplate>& rig) {
    if (!rig) {
        return nullptr;
    }
    engine::GameObject* root = BuildRigNode(rig->root, nullptr);
    auto* baseRig = root->AddComponent<CharacterBaseRig>();
    baseRig->rigTemplate = rig;
    // Validate limits the number to 0 to 3 before it is cast.
    baseRig->characterType = static_cast<Cricket::DataLayer::CharacterType>(rig->characterType);
    auto find = [root](const std::string& name) { return root->FindChild(name, true); };
    for (const RigPartParent& p : rig->partParents) {
        if (engine::GameObject* node = find(p.node)) {
            // The optional is dereferenced without a test because Validate refuses unknown part
            // type names.
            baseRig->partParents.push_back({*PartTypeByName(p.partType), node->transform()});
        }
    }
    for (const auto& [field, node] : rig->references) {
        if (engine::GameObject** slot = baseRig->ReferenceSlot(field)) {
            *slot = find(node);
        } else {
            engine::Debug::LogWarning("CharacterBaseRig - the rig names an unknown reference " + field);
        }
    }
    for (const std::string& slot : rig->letterSlots) {
        // Slots are added in the template's order, so a slot's index in the list is its position
        // in letterSlots.
        baseRig->playerNameLetterObjs.push_back(find(slot));
    }
    BindPose(root, *rig);
    baseRig->SetReferences();
    // A new rig reads "TESTI" until a name is given.
    baseRig->DisplayPlayerNameOnJersey("TESTI", false);
    return root;
}

}  // namespace Presentation
