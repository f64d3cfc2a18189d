/*
 * Turns the JSON text of a piece into a list of parts, and that list into game objects. Parse
 * stops at the first bad part and returns no template, so Build works on parts that passed the
 * checks. Build splits them into drawn primitives and undrawn seat boxes on the seating layer, and
 * keeps the materials it makes for the next build of the same template.
 */
#include "builders/stadium/piece_template.h"

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/json/value.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/content/content_json.h"

namespace StadiumBuilder {

namespace {

// A part without a shape succeeds and leaves the caller's value, which is Cube for a new
// PiecePart. A value that is not a string, or a name outside the table, fails. The match is exact,
// so "cube" is refused where "Cube" is accepted.
bool ReadShape(const engine::json::Value& part, engine::PrimitiveType& shape) {
    const engine::json::Value* v = part.Find("shape");
    if (v == nullptr) {
        return true;
    }
    const std::string* name = v->TryString();
    if (name == nullptr) {
        return false;
    }
    static constexpr std::pair<const char*, engine::PrimitiveType> kShapes[] = {
        {"Sphere", engine::PrimitiveType::Sphere},     {"Capsule", engine::PrimitiveType::Capsule},
        {"Cylinder", engine::PrimitiveType::Cylinder}, {"Cube", engine::PrimitiveType::Cube},
        {"Plane", engine::PrimitiveType::Plane},       {"Quad", engine::PrimitiveType::Quad},
    };
    for (const auto& [n, s] : kShapes) {
        if (*name == n) {
            shape = s;
            return true;
        }
    }
    return false;
}

}  // namespace

int SeatingLayer() {
    // The name is looked up on each call instead of being remembered in a flag, so the call after
    // a reset names the layer again.
    if (engine::LayerMask::NameToLayer(kSeatingLayerName) != kSeatingLayer) {
        engine::LayerMask::SetLayerName(kSeatingLayer, kSeatingLayerName);
    }
    return kSeatingLayer;
}

// The error pointer may be null, in which case the reason is dropped. An empty parts array is
// valid and gives a template that builds a bare root.
std::optional<PieceTemplate> PieceTemplate::Parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<PieceTemplate> {
        if (error != nullptr) {
            *error = std::move(why);
        }
        return std::nullopt;
    };
    std::string why;
    const std::optional<engine::json::Value> root = engine::json::TryParse(text, &why);
    if (!root || !root->IsObject()) {
        // The parser's reason is empty when the text is valid JSON of another kind, such as an
        // array, and then the message ends without a colon.
        return fail("not a JSON object" + (why.empty() ? std::string() : ": " + why));
    }
    const engine::json::Value* parts = root->Find("parts");
    if (parts == nullptr || !parts->IsArray() || parts->Count() > kMaxParts) {
        return fail("expected \"parts\", an array of at most " + std::to_string(kMaxParts));
    }
    PieceTemplate piece;
    for (std::size_t i = 0; i < parts->Count(); ++i) {
        const engine::json::Value& item = (*parts)[i];
        const std::string at = "parts[" + std::to_string(i) + "]";
        if (!item.IsObject()) {
            return fail(at + " is not an object");
        }
        PiecePart part;
        engine::Vector3 colour(1, 1, 1);
        if (const engine::json::Value* n = item.Find("name")) {
            if (!n->IsString()) {
                return fail(at + ".name is not a string");
            }
            part.name = n->AsString();
        }
        if (!ReadShape(item, part.shape)) {
            return fail(at + ".shape is not a known shape");
        }
        using ContentJson::Range;
        // The reads run in order and stop at the first failure, so the reason belongs to one
        // field. Rotations may reach four full turns either way, 1440 degrees, and a negative
        // scale passes.
        if (!ContentJson::ReadVector3(item, "position", part.position, why, Range{-kMaxSize, kMaxSize}) ||
            !ContentJson::ReadVector3(item, "rotation", part.rotation, why, Range{-360.0f * 4, 360.0f * 4}) ||
            !ContentJson::ReadVector3(item, "scale", part.scale, why, Range{-kMaxSize, kMaxSize}) ||
            !ContentJson::ReadVector3(item, "color", colour, why, Range{0, 1})) {
            return fail(at + "." + why);
        }
        // Alpha is fixed at 1, since the content gives three channels.
        part.color = engine::Color(colour.x, colour.y, colour.z, 1);
        if (const engine::json::Value* s = item.Find("seats")) {
            if (!s->IsBool()) {
                return fail(at + ".seats is not a boolean");
            }
            part.seats = s->AsBool();
        }
        piece.parts.push_back(std::move(part));
    }
    return piece;
}

engine::GameObject* PieceTemplate::Build(const std::string& name, engine::Transform* parent) const {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    engine::GameObject* seats = nullptr;
    // The cache runs parallel to parts, index for index. It is sized on the first build and
    // emptied again if the number of parts has changed since.
    if (materials.size() != parts.size()) {
        materials.assign(parts.size(), nullptr);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PiecePart& part = parts[i];
        engine::GameObject* go = nullptr;
        if (part.seats) {
            // The shared child is created at the first seat, so a piece without seats has no
            // "Seats" object.
            if (seats == nullptr) {
                seats = engine::GameObject::Create("Seats", root->transform());
            }
            go = engine::GameObject::Create(part.name.empty() ? "Seat" : part.name, seats->transform());
            go->SetLayer(SeatingLayer());
            // A seat gets a collider for the crowd's rays to hit but no mesh, so the part's shape
            // and colour play no role here.
            go->AddComponent<engine::BoxCollider>();
        } else {
            go = engine::CreatePrimitive(part.shape, part.name);
            go->transform()->SetParent(root->transform(), false);
            // Made on the first build and reused later: building the same template six times still
            // gives one material per drawn part. Entries of seat parts stay null.
            if (materials[i] == nullptr) {
                materials[i] = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
                materials[i]->SetColor(part.color);
            }
            go->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(materials[i]);
        }
        // The pose is written after the parent is set, so it is relative to the root or to the
        // "Seats" child.
        go->transform()->SetLocalPosition(part.position);
        go->transform()->SetLocalEulerAngles(part.rotation);
        go->transform()->SetLocalScale(part.scale);
    }
    return root;
}

}  // namespace StadiumBuilder
