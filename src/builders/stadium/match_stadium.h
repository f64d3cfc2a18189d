#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace StadiumBuilder {

class CrowdSystem;

struct MatchStadium {
    engine::GameObject* stadium = nullptr;
    CrowdSystem* crowd = nullptr;
};

// The match's ground: the stadium of the current slot under `worldRoot`, and its crowd (settings
// from "StadiumData/Crowd/CrowdSystem"), which fills the stands when it starts.
MatchStadium BuildMatchStadium(engine::Transform* worldRoot);

}  // namespace StadiumBuilder
