#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ball/records/ball_types.h"
#include "ball/records/cricket_ball.h"
#include "cricketers/fielding/catch_selection.h"
#include "cricketers/fielding/fielding_actions.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "match/core/match_state_types.h"

namespace GameEvents {

// The chase of a struck ball is on: where the chosen fielder meets it and what kind of shot the
// path makes of it.
class FieldingStartedEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldingStartedEvent)
public:
    CricketBall::PredictionPoint predictedPoint{};
    GameConsts::SwipeDirection predictedShotDirection = GameConsts::SwipeDirection::None;
    GameConsts::ShotPredictionType predictedShotType = GameConsts::ShotPredictionType::InnerCircle;
    // The chosen fielder's player id; 0 when nobody was sent.
    int fielderId = 0;
    // Seconds his throw from the meeting point to the nearer wicket flies.
    float throwSeconds = 0;
};

}  // namespace GameEvents

namespace Running {

// One player of the fielding side the choice can send: a fielder, the keeper or the bowler.
struct ChoiceActor {
    FieldingFielder* fielder = nullptr;
    FieldingKeeper* keeper = nullptr;
    FieldingBowler* bowler = nullptr;

    Fielder* base() const {
        if (fielder != nullptr) {
            return fielder;
        }
        return keeper != nullptr ? static_cast<Fielder*>(keeper) : bowler;
    }
    template <class F>
    decltype(auto) With(F&& f) const {
        if (fielder != nullptr) {
            return f(*fielder);
        }
        return keeper != nullptr ? f(*keeper) : f(*bowler);
    }
    bool operator==(const ChoiceActor& o) const {
        return fielder == o.fielder && keeper == o.keeper && bowler == o.bowler;
    }
};

// The field the choice reads.
struct ChoiceField {
    engine::Vector3 groundCenter;
    // Both squared, in square world units.
    float innerCircle = 0;
    float outerSquareRadius = 0;
    // The stumps the throw goes to (the keeper's end).
    engine::Vector3 stumps{0, 0, 2.94f};
    bool isUserBatting = false;
    bool ignoreWicket = false;
    // The match is in ball play (special catches are honoured only there, with the user batting).
    bool inGamePlay = false;
};

// The fielding half of the player manager: from a predicted path alone, which fielder goes for
// the ball, where he runs, which clip he plays and what he does after, and the announcement of
// the chase.
class FielderChoice {
public:
    // The path's last index inside the boundary; maxIndex - 1 when none is.
    static int FindFarIndexInsideGroundInBallPath(const std::vector<CricketBall::PredictionPoint>& path,
                                                  int maxIndex, const engine::Vector3& groundCenter,
                                                  float outerSquareRadius);
    // -3 < x < 3 and -2.94 < z < 2.94, all strict.
    static bool IsPredictedPointInPitchArea(const engine::Vector3& p);
    static GameConsts::SwipeDirection ShotDirection(const engine::Vector3& point, float groundY);

    // The choice for one prediction over `players`, re-sorted by it. Returns the chosen one.
    std::optional<ChoiceActor> ChooseActivePlayers(GameConsts::BallState ballState,
                                                   const std::vector<CricketBall::PredictionPoint>& path,
                                                   int maxIndex, float pathCalculationTime);

    std::vector<ChoiceActor> players;
    ChoiceField field;
    Fielding::CatchSelection* selection = nullptr;
    GameConsts::EdgeType edgeType = GameConsts::EdgeType::None;
    int randomFactorFromBatAction = 0;
    // What the catch lookup reads besides the field: the coming ball is a no-ball, a relayed catch
    // is on (both told by the controller), and the largest gap between a clip's hands and the
    // ball for a droppable catch (read from the configuration at each choice).
    bool isNoBall = false;
    bool assistCatchOngoing = false;
    float maxOffsetToCatch = 0;
    // Seconds after the stroke before a fielder (the keeper) can reach a ball along the ground,
    // and one in the air (the catch table's, set before each choice).
    static constexpr float kReaction = 1.3f;
    static constexpr float kKeeperReaction = 1.4f;
    float catchReaction = kReaction;
    float keeperCatchReaction = kKeeperReaction;
    std::optional<ChoiceActor> selectedPlayer;
    std::optional<ChoiceActor> nextClosestPlayer;
    std::vector<ChoiceActor> fakers;
    bool isFieldingStarted = false;
    GameEvents::FieldingStartedEvent announcement;
    // This ball's stand at the stumps for the chosen fielder at a position (and whether he goes
    // for a catch): the batsmen's running sends the one who waits there. Without it, the stumps.
    std::function<engine::Vector3(const engine::Vector3&, bool)> runTowardsWickets;

    // Seconds of his run from one point to another at a speed, timed as the run is.
    static float RunSeconds(const engine::Vector3& from, const engine::Vector3& to, float speed);
    // The cosine between a fielder's way to path point `at` and the ball's way through it; -1
    // when he stands on it.
    static float ApproachCosine(const std::vector<CricketBall::PredictionPoint>& path, int at, int maxIndex,
                                const engine::Vector3& fielder);
    // The highest the fielders' hands reach in any clip, at the clips' `scale`, with the
    // catching gap.
    float HandsTop(float scale) const;
    // The farthest from where he stands, across the ground, that a catching clip takes his hands
    // (a full-length dive), at the clips' `scale`, with the catching gap.
    float DiveReach(float scale) const;
    // The height of his head at the clips' `scale`: a falling ball he has time for is taken
    // below it.
    static float SettleHeight(float scale);

    // The longest a catch or pick-up clip takes from its start to the grab, allowed for when the
    // chosen fielder's point is found.
    static constexpr float kNominalClipSeconds = 0.6f;

private:
    void Announce(const ChoiceActor* chosen, const std::optional<CricketBall::PredictionPoint>& p);
};

}  // namespace Running
