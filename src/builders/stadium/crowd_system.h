#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builders/stadium/piece_template.h"
#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace StadiumBuilder {

// One spectator: a still look and a cheering look whose parts swing.
class CrowdProperties : public engine::Behaviour {
public:
    engine::GameObject* crowd1 = nullptr;
    engine::GameObject* crowd2 = nullptr;
    std::vector<engine::Transform*> objects;
    float min = 0;
    float max = 0;
    float timer = 0;
    float speed = 1;
    engine::Vector3 orientation;
    bool isForward = false;

    void Start() override { orientation = engine::Vector3(); }
    void OnEnable() override { timer = 0; }
    void SwitchAnimation(bool animate);
    void Update() override;
};

// The crowd of the stands: spectators placed by downward ray casts onto the seating surfaces in
// rings, boards among them in jumping groups, and the cheering switched on and off.
class CrowdSystem : public engine::Behaviour {
public:
    enum class BoardType { Static = 0, Four = 1, Six = 2, Out = 3 };

    float height = 5;
    int angleOffset = 4;
    int radiusOffset = 4;
    int layer = 0;
    std::optional<PieceTemplate> crowdPrefab;
    std::optional<PieceTemplate> crowdCheerPrefab;
    float maxRadius = 18;
    float minRadius = 24;
    std::optional<PieceTemplate> boardObj;
    // The board's picture per BoardType, as a colour.
    std::vector<engine::Color> boardTextures;
    std::vector<engine::GameObject*> group;
    std::vector<float> time;
    float boardGap = 7;
    bool animateBoard = false;
    float jumpHeight = 1.3f;
    float jampMaxOffset = 0.04f;
    // Shirt colours spectators are dressed in, one drawn per spectator; the first two become the
    // teams' shirts when the crowd starts.
    std::vector<engine::Color> shirtColors;
    engine::Color tshirtTeamA{0, 0, 0, 0};
    engine::Color tShirtTeamB{0, 0, 0, 0};
    int crowdVariations = 4;
    std::vector<CrowdProperties*> crowdHadlers;
    float length = 0.3f;
    // The placement bound.
    static constexpr int kMaxPoints = 10000;

    // Reads the crowd's settings and templates from content ("StadiumData/Crowd/CrowdSystem").
    bool ReadConfig(std::string_view text, std::string& error);

    void Start() override;
    void Update() override;
    void Populate();
    engine::GameObject* CreateObject(const PieceTemplate* prefab, engine::Transform* parent,
                                     const std::string& name, const engine::Vector3& position,
                                     float forwardUnits);
    void EnableCrowdAnimation(bool isEnable);
    // Asks the match settings for the two teams (1 and 2 when not told) and dresses the first
    // two shirt colours in their jerseys' colour.
    void TintForTeams();
    void EnableBoardAnimation(BoardType type);

    int PlacedCount() const { return placed; }
    int BoardCount() const { return boards; }
    // The rings that were filled, by radius.
    const std::vector<float>& FilledRings() const { return filledRings; }

private:
    std::vector<engine::GameObject*> boardObjects;
    std::vector<engine::GameObject*> spectators;
    std::vector<float> filledRings;
    int placed = 0;
    int boards = 0;
};

}  // namespace StadiumBuilder
