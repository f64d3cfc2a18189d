#pragma once

#include <variant>

#include "engine/math/vector3.h"

namespace Cricket::DataLayer {
struct PlayerData;
}

// The argument of an actor command, in the one type each command takes: an int for the state
// commands (PlayerState, PlayerSubState, ForceIdle), a float for AnimationVariation, a vector
// for Position, Orientation, LookAt and Run, a player record for PlayerData; none otherwise.
using ActorParameter =
    std::variant<std::monostate, int, float, engine::Vector3, const Cricket::DataLayer::PlayerData*>;
