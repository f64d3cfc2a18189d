#pragma once

#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_types.h"
#include "data/records/player_enums.h"
#include "engine/math/vector3.h"
#include "foundation/bus/game_consts.h"

namespace engine::json {
class Value;
}

namespace GameLogic {

// One shot box: an authored bar in front of the striker standing for one batting animation,
// with the directions, shot types, heights and ball cells it answers to.
struct GridProperty {
    std::string name;
    std::vector<GameConsts::SwipeDirection> mappedDirections;
    std::vector<GameConsts::ShotType> shotTypes;
    std::vector<GameConsts::BallHeightType> ballHeightTypes;
    std::vector<int> cells;
    GameConsts::BattingAnimation animationType = GameConsts::BattingAnimation::None;
    float hitFrameTime = 0.233f;
    int variation = 0;
    float speedMultiplier = 1;
    // The collider in the striker's frame (x towards his off side, z along the pitch towards
    // the stumps, from his position), already shrunk to its thin bar.
    engine::Vector3 center;
    engine::Vector3 size;

    // This ball's nearest approach.
    float length = std::numeric_limits<float>::infinity();
    engine::Vector3 ballTarget;
    engine::Vector3 contactPt;
    float ballReachTime = 0;
    int predictedPointLocation = -1;
    bool isBallInAssignedCell = false;
    bool isInactive = false;

    bool IsMappedToDirection(GameConsts::SwipeDirection dir) const;
    bool IsTheNextClosestHeight(GameConsts::BallHeightType height) const;
    bool CanMakeShotAtSpecifiedHeight(GameConsts::SwipeDirection dir, float t,
                                      GameConsts::BallHeightType height, GameConsts::ShotType shotType) const;
    bool CanMakeShotAtNextClosestHeight(GameConsts::SwipeDirection dir, float t,
                                        GameConsts::BallHeightType height,
                                        GameConsts::ShotType shotType) const;
    bool HasShotType(GameConsts::ShotType type) const;
};

// Boxes that are alternatives of one another, played in turn.
struct ShotVariationSet {
    int gridNumber = 0;
    GameConsts::SwipeDirection swipeDirection = GameConsts::SwipeDirection::None;
    GameConsts::ShotType shotType = GameConsts::ShotType::GROUNDED;
    std::vector<std::string> shots;
    // The named boxes as (front-foot list, index), resolved when the grid is read.
    std::vector<std::pair<bool, size_t>> boxes;
};

// The shot grid: measures how close the predicted path comes to every box and answers the
// batting system's lookups with the nearest box that matches the stroke.
class GridManager {
public:
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kGridPath = "CommonResources/ShotGrid";
    static constexpr const char* kVariationsPath = "CommonResources/ShotVariationsList";

    float minZ = 2;
    float maxZ = 2.94f;
    float lengthMax = 0.1f;
    std::vector<GridProperty> cubes;
    std::vector<GridProperty> frontFootCubes;
    std::vector<ShotVariationSet> variationsData;
    const GridProperty* qualifiedBox = nullptr;
    bool isUserBatting = false;

    // Reads the boxes (shrinking each collider to its bar) and the variation sets; false with
    // the reason for content that cannot be a grid (nothing changed then).
    bool Read(const engine::json::Value& grid, const engine::json::Value& variations, std::string& error);
    // The grid through the content system, or none (logged) when it cannot be read.
    static const GridManager* Loaded();
    static void SetLoaded(const GridManager* grid);

    void ResetClosestPoints();
    // Places and mirrors the grid on the striker.
    void UpdateBatsman(engine::Vector3 strikerPosition, GameConsts::BattingStyle style);
    void SetUserBatting(bool value) { isUserBatting = value; }
    void CheckForHit(const GameEvents::BallPredictionDoneEvent& prediction);
    void FindClosestPoint(const CricketBall::PredictionPoint& point);

    GridProperty* GetBoxByDirection(GameConsts::SwipeDirection dir, float t,
                                    GameConsts::BallHeightType height, GameConsts::ShotType shotType,
                                    bool& frontFoot);
    GridProperty* GetAnimationByDirection(GameConsts::SwipeDirection dir, float t,
                                          GameConsts::BallHeightType height, GameConsts::ShotType shotType,
                                          bool& frontFoot);

    // Whether the stroke GetBoxByDirection plays for this direction meets the ball (its box
    // within lengthMax of the ball's path); unlike it, spends no variation.
    bool Reaches(GameConsts::SwipeDirection dir, float t, GameConsts::BallHeightType height,
                 GameConsts::ShotType shotType);

    GridProperty* GetNextActiveVariation(GridProperty* box);
    // The box a stroke in this direction is played with, before its variation is chosen.
    GridProperty* ChooseBox(GameConsts::SwipeDirection dir, float t, GameConsts::BallHeightType height,
                            GameConsts::ShotType shotType, bool& frontFoot);
    void MarkShotForInactive(GridProperty* box);
    bool IsShotAVariation(const GridProperty& box) const;
    GridProperty* GetGridPropertyFromName(const std::string& name);
    void ResetGridsIfAllInactive();

    engine::Vector3 Position() const { return position; }
    // Where a striker of this hand stands when no batsman is in the scene: a right-hander just
    // on the leg side of the stumps, a left-hander mirrored.
    static engine::Vector3 DefaultStance(GameConsts::BattingStyle style);
    // A box's collider bounds in the world, as the grid now stands.
    void WorldBounds(const GridProperty& box, engine::Vector3& lo, engine::Vector3& hi) const;

private:
    GridProperty* At(std::pair<bool, size_t> where);
    void Measure(GridProperty& box, const CricketBall::PredictionPoint& point, bool relativeCell);
    GridProperty* Pick(std::vector<GridProperty>& boxes, GameConsts::SwipeDirection dir, float t,
                       GameConsts::BallHeightType height, GameConsts::ShotType shotType, bool frontFootPass,
                       bool& qualified);

    // Box by name: (front-foot list, index), made when the grid is read.
    std::unordered_map<std::string, std::pair<bool, size_t>> byName;
    engine::Vector3 position{0.1f, 0, 2.6f};
    // -1 for a right-handed striker (his off side is -x), 1 for a left-handed one.
    float offSign = -1;
};

}  // namespace GameLogic
