#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"

namespace engine {
class Material;
}

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace StadiumBuilder {

// The layer of the surfaces spectators are placed on.
inline constexpr const char* kSeatingLayerName = "CrowdSeats";
inline constexpr int kSeatingLayer = 8;
// Names the seating layer (once per run; the engine forgets names at a reset).
int SeatingLayer();

// A stadium piece (or a crowd figure) authored as primitive shapes:
//   {"parts": [{"name": "Tier1", "shape": "Cube", "position": [x, y, z], "rotation": [ex, ey, ez],
//               "scale": [sx, sy, sz], "color": [r, g, b], "seats": false}, ...]}
// A part with "seats": true is no shape but a box the crowd is placed on (seating layer, not
// drawn); seats gather under one "Seats" child, which the crowd hides once it stands on them.
struct PiecePart {
    std::string name;
    engine::PrimitiveType shape = engine::PrimitiveType::Cube;
    engine::Vector3 position;
    engine::Vector3 rotation;
    engine::Vector3 scale{1, 1, 1};
    engine::Color color{1, 1, 1, 1};
    bool seats = false;
};

struct PieceTemplate {
    std::vector<PiecePart> parts;

    // At most this many parts; numbers must be finite and sizes within kMaxSize.
    static constexpr std::size_t kMaxParts = 512;
    static constexpr float kMaxSize = 1000.0f;

    // Strict reading of the JSON above; nullopt with the reason otherwise.
    static std::optional<PieceTemplate> Parse(std::string_view text, std::string* error = nullptr);

    // A new object `name` (at the origin, under `parent` when given) holding the parts.
    engine::GameObject* Build(const std::string& name, engine::Transform* parent = nullptr) const;

private:
    // One material per part, shared by every build of the template.
    mutable std::vector<std::shared_ptr<engine::Material>> materials;
};

}  // namespace StadiumBuilder
