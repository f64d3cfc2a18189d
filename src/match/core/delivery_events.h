#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ball/records/ball_data.h"
#include "ball/records/ball_types.h"
#include "ball/records/ground_data.h"
#include "data/records/player_enums.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "match/core/cricketer_types.h"
#include "match/core/match_state_types.h"

namespace engine {
class Transform;
}

// One delivery from release to its end, as the batsmen, fielders and rules report it: the bat
// contact, grabs and throws, the ball's crossings, running, run-out and stumping checks, the
// keeper, the catch mini-game and the released ball.
namespace GameEvents {

// The bat struck the ball; the batsman keeps one record.
class BatHitEvent : public EventManager::GameEvent {
    GAME_EVENT(BatHitEvent)
public:
    GameConsts::ShotTiming timing = GameConsts::ShotTiming::NONE;
    GameConsts::SwipeDirection direction{};
    engine::Vector3 batsmanPosition;
    GameConsts::ShotType shotType{};
    GameConsts::BallDeliveryType deliveryType{};
    GameConsts::BallHeight ballHeight{};
    int randomFactor = 0;
    float strokePower = 0;
    int batTiming = 0;
    GameConsts::BattingStyle style = GameConsts::BattingStyle::RightHand;
    engine::Vector3 contactPoint;
    engine::Vector3 predictedBallHitPoint;
    bool shouldMissBall = false;
    GameConsts::BattingAnimation animationType{};
    float ballSpeed = 0;
    // A stroke worked into the ring with soft hands leaves the bat at this speed (0: its power's).
    float workedSpeed = 0;
    // A stroke driven at its own power into the widest gap in the field.
    bool intoGap = false;

    // Two error-level lines describing the shot.
    void Print() const;
};

// A fielder or the keeper took hold of the ball (one reused record, queued).
class PlayerGrabBallEvent : public EventManager::GameEvent {
    GAME_EVENT(PlayerGrabBallEvent)
public:
    PlayerGrabBallEvent() = default;
    PlayerGrabBallEvent(engine::Transform* wristTransform, GameConsts::CricketerType cricketerType)
        : playerType(cricketerType), playerWristTransform(wristTransform) {}
    GameConsts::CricketerType playerType = GameConsts::CricketerType::Umpire;
    int playerId = 0;
    engine::Transform* playerWristTransform = nullptr;
    engine::Transform* playerTransform = nullptr;
    bool allowCatch = false;
    bool isCaughtInFlight = false;
    bool isKeeperGrab = false;
    bool isTargetInsideInnerCircle = false;
};

class FieldingThrowEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldingThrowEvent)
public:
    float duration = 0;
    engine::Vector3 targetPosition;
};

// Raised as a fielder lets his throw go: whoever runs the batsmen answers with the stumps to shy
// at when a batsman is out of his ground and only a direct hit beats him (taking the throw and
// breaking the wicket would not). Unanswered, the throw goes to the hands over the stumps.
class ShyAtStumpsEvent : public EventManager::GameEvent {
    GAME_EVENT(ShyAtStumpsEvent)
public:
    engine::Vector3 from;
    float throwSpeed = 0;  // units a second
    std::optional<engine::Vector3> stumps;
};

// Fielding of this ball ended.
class FieldingDoneEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldingDoneEvent)
public:
    bool isCaught = false;
    int playerId = 0;
    bool isFake = false;
};

// Runs scored on this ball, after the fielding ended.
class RunScoredEvent : public EventManager::GameEvent {
    GAME_EVENT(RunScoredEvent)
public:
    int runScored = 0;
    bool isFake = false;
};

}  // namespace GameEvents

namespace GameEvents::InGameEvents {

// ---- the ball's crossings ----

class BallCrossedAdBanner : public EventManager::GameEvent {
    GAME_EVENT(BallCrossedAdBanner)
public:
    // The ball was at or below the boards' height.
    bool isAdBannerHeight = false;
};

class BallCrossesMidPitch : public EventManager::GameEvent {
    GAME_EVENT(BallCrossesMidPitch)
};

class BallCrossedBatsman : public EventManager::GameEvent {
    GAME_EVENT(BallCrossedBatsman)
};

class BallCrossedWicket : public EventManager::GameEvent {
    GAME_EVENT(BallCrossedWicket)
};

class BallHitPitch : public EventManager::GameEvent {
    GAME_EVENT(BallHitPitch)
};

// Asks the rules to end the delivery after `duration` seconds.
class ForceEndBallWithDelayEvent : public EventManager::GameEvent {
    GAME_EVENT(ForceEndBallWithDelayEvent)
public:
    explicit ForceEndBallWithDelayEvent(float seconds = 0) : duration(seconds) {}
    float duration;
};

// Request: the ground geometry and the ground centre.
class GetGroundDataEvent : public EventManager::GameEvent {
    GAME_EVENT(GetGroundDataEvent)
public:
    using CallbackFn = std::function<void(const GroundData&, engine::Vector3)>;
    explicit GetGroundDataEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// ---- shots and the batsman ----

// The batsman swung with valid timing and missed.
class BatsmanMissedShotOnValidTimingEvent : public EventManager::GameEvent {
    GAME_EVENT(BatsmanMissedShotOnValidTimingEvent)
public:
    BatsmanMissedShotOnValidTimingEvent(engine::Vector3 predicted, engine::Vector3 contact,
                                        bool missAnimation)
        : ballPredictedPoint(predicted), contactPoint(contact), didPlayMissAnimation(missAnimation) {}
    engine::Vector3 ballPredictedPoint;
    engine::Vector3 contactPoint;
    bool didPlayMissAnimation;
};

// The delivery struck the striker's pads before any bat. Leg byes may be run off it only if he
// offered a stroke (Law 23): off the pads with no stroke, a run would not be scored.
class BatsmanHitOnPadsEvent : public EventManager::GameEvent {
    GAME_EVENT(BatsmanHitOnPadsEvent)
public:
    explicit BatsmanHitOnPadsEvent(bool legByesAllowed = true) : legByesAllowed(legByesAllowed) {}
    bool legByesAllowed;
};

class BatsmanHurtEvent : public EventManager::GameEvent {
    GAME_EVENT(BatsmanHurtEvent)
public:
    explicit BatsmanHurtEvent(engine::Vector3 location = {}) : ballhitlocation(location) {}
    engine::Vector3 ballhitlocation;
};

// ---- running ----

class BatsmanStartRunEvent : public EventManager::GameEvent {
    GAME_EVENT(BatsmanStartRunEvent)
public:
    bool isCancelRun = false;
    // Called by the batsmen's own judgement rather than by the person's "RUN" or cancel.
    bool judged = false;
};

// Both batsmen completed a run; enableRun: another may be started.
class BatsmanRunCompleteEvent : public EventManager::GameEvent {
    GAME_EVENT(BatsmanRunCompleteEvent)
public:
    bool enableRun = false;
    bool isRunCompleted = false;
};

class CancelRunEvent : public EventManager::GameEvent {
    GAME_EVENT(CancelRunEvent)
public:
    explicit CancelRunEvent(bool enable = false) : isEnable(enable) {}
    bool isEnable;
};

// The wicket was broken with a batsman running to it; batEdgePosition is the z of his bat edge
// or his body, whichever is further towards that end's stumps. He is in his ground when his bat
// held in his hand (batEdge) or his person (body, where he stands) is grounded beyond the
// popping crease. fielderId is the fielder who last had the ball in hand (the thrower of a
// direct hit, else the one who broke the wicket), -1 when none had.
class CheckForRunOutEvent : public EventManager::GameEvent {
    GAME_EVENT(CheckForRunOutEvent)
public:
    int batsmanId = -1;
    int fielderId = -1;
    float batEdgePosition = 0;
    engine::Vector3 batEdge;
    engine::Vector3 body;
    GameConsts::WicketSide stumpingSide = GameConsts::WicketSide::KeeperEnd;
};

// The keeper broke the wicket after a missed stroke. The striker is in his ground when his bat's
// edge or his feet (bodyPosition, where he stands) are grounded behind the popping crease.
class CheckForStumpingEvent : public EventManager::GameEvent {
    GAME_EVENT(CheckForStumpingEvent)
public:
    int batsmanId = -1;
    engine::Vector3 batEdgePosition;
    engine::Vector3 bodyPosition;
};

// ---- the keeper and the fielders ----

class KeeperActionsDone : public EventManager::GameEvent {
    GAME_EVENT(KeeperActionsDone)
public:
    bool endSceneNow = false;
};

class FieldersAppealedEvent : public EventManager::GameEvent {
    GAME_EVENT(FieldersAppealedEvent)
};

}  // namespace GameEvents::InGameEvents

namespace GameEvents::InGameEvents::MiniCatch {

// The catch (or stumping) mini-game ended.
class MiniCatchGameCompletedEvent : public EventManager::GameEvent {
    GAME_EVENT(MiniCatchGameCompletedEvent)
public:
    MiniCatchGameCompletedEvent(bool success, bool flight, bool stumpingMiniGame)
        : isFlight(flight), isSuccess(success), isStumpingMiniGame(stumpingMiniGame) {}
    bool isFlight;
    bool isSuccess;
    bool isStumpingMiniGame;
};

}  // namespace GameEvents::InGameEvents::MiniCatch

namespace GameEvents::Ball {

// The bowler let go of the ball.
class BallReleaseEvent : public EventManager::GameEvent {
    GAME_EVENT(BallReleaseEvent)
public:
    explicit BallReleaseEvent(engine::Vector3 at = {}) : position(at) {}
    engine::Vector3 position;
    engine::Vector3 preFixedPosition;
};

// Request: a copy of the latest ball record.
class GetLatestBallDataEvent : public EventManager::Request<BallData> {
    GAME_EVENT(GetLatestBallDataEvent)
};

}  // namespace GameEvents::Ball
