#pragma once

#include <memory>
#include <vector>

#include "ball/records/ball_types.h"
#include "ball/records/cricket_ball.h"
#include "ball/records/player_action_events.h"
#include "cricketers/runner.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "match/core/delivery_events.h"
#include "match/scoring/session_events.h"
#include "online/records/packets.h"

namespace GameEvents {
class MarkerPlacementEvent;
class BatsmanTargetPositionEvent;
class MissedShotEvent;
class DragEvent;
class SwipeLocationEvent;
class BallPredictionDoneEvent;
namespace InGameEvents {
class BallCrossedWicket;
class MatchDataAfterBallCompleteEvent;
class OnTeamSessionStartedEvent;
class BatterEndEvent;
class BatsmanHurtEvent;
}  // namespace InGameEvents
namespace NetworkEvents {
class ReceiveNetworkPacketEvent;
}
}  // namespace GameEvents

// The striker: a Runner who also bats. He takes the stroke the batting system decided for each
// ball, slides across to meet it when the computer or the opponent bats, plays the stroke and
// at the contact time announces the bat hit, or a miss with valid timing; a plain miss when
// the ball passes the stumps. When the user bats, drags step him across the crease.
class Batsman : public Runner {
public:
    // How far a drag or the opponent's packet may take him from his guard.
    static constexpr float kCreaseReach = 0.2f;
    // What a delivery can meet of him, tagged "Player" (the ball's contacts tell pad from body by
    // the height of the touch): his legs and pads up to the thigh pad, his front pad a little
    // across towards the off side in his stance, his back pad under his body and a stance's width
    // behind the front one along the pitch (side by side, a ball off one pad was trapped against the
    // other), and his body above. Sizes in units, side-on.
    static constexpr float kLegsHeight = 0.25f;
    static constexpr float kBodyHeight = 0.25f;
    static constexpr float kLegsAcross = 0.05f;
    static constexpr float kBodyAcross = 0.06f;
    static constexpr float kLegsAlong = 0.09f;
    static constexpr float kBodyAlong = 0.1f;
    static constexpr float kFrontPadToOff = 0.07f;
    static constexpr float kBackLegBehind = 0.1f;
    // A stroke met in front of his front pad is played with a stride down the pitch to it, as
    // far as his longest: the front foot some 86 cm beyond its stance, the feet about 1.2 m apart.
    static constexpr float kLongestStride = 0.25f;

    void Initialize() override;
    void SetPlayerType(GameConsts::CricketerType type) override;
    void ApplyProperties(const Cricket::DataLayer::PlayerData* data) override;
    void OnStateChanged() override;

    void SetAsAIPlayer(bool isAI) { aiPlayer = isAI; }
    bool IsAIPlayer() const { return aiPlayer; }
    // The predicted point nearest him and the time since release: reported as his batting
    // parameters (the per-ball switch then asks for the computer's stroke).
    void SetBattingParameters(const CricketBall::PredictionPoint& point, float timeElapsedSinceBowling);
    void SetDefaultBatsmanZ();
    // He takes guard in his stance at x before a ball: his slides and steps for that ball are
    // measured from it, never from where the last ball's run or slide left him.
    void TakeGuard(float x);
    float GuardX() const { return guardX; }
    void MoveBatsmanToTarget(float xPos, bool isSlerp);
    void EnableMultiplayerMode(bool online);
    GameConsts::BattingAnimation GetBattingAnimationPlayed() const { return batHitEvent.animationType; }

    // What the tests and the match read.
    bool Sliding() const { return moveToTarget; }
    float TargetX() const { return batsmanTargetPointX; }
    float MoveSpeed() const { return batsmanMoveSpeed; }
    bool CanHitThisBall() const { return CanHit; }
    // His legs' and body's volumes (objects "StrikerLegs", "StrikerBackLeg" and "StrikerBody").
    engine::GameObject* Legs() const { return legs.Get(); }
    engine::GameObject* Body() const { return body.Get(); }
    engine::GameObject* BackLeg() const { return backLeg.Get(); }
    GameConsts::SwipeDirection CurrentSwipe() const { return currentSwipe; }

protected:
    void OnFixedStep(float deltaTime) override;
    void OnDestroy() override;

private:
    void OnStroke(GameEvents::BatsmanActionEvent& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnMissedShot(GameEvents::MissedShotEvent& e);
    void OnTargetPosition(GameEvents::BatsmanTargetPositionEvent& e);
    void OnBallCrossedWicket(GameEvents::InGameEvents::BallCrossedWicket& e);
    void OnBallDone(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBatterEnd(GameEvents::InGameEvents::BatterEndEvent& e);
    void OnSwipeLocation(GameEvents::SwipeLocationEvent& e);
    void OnDrag(GameEvents::DragEvent& e);
    void OnPrediction(GameEvents::BallPredictionDoneEvent& e);
    void OnHurt(GameEvents::InGameEvents::BatsmanHurtEvent& e);
    void OnReceive(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e);
    enum class Call { BatHit, BallMissOnValidTiming, StateToBatting };
    void After(float seconds, Call call);
    void CallBatHit();
    void CallBallMissOnValidTiming();
    void HandStance();
    void StartStep(bool left);
    float Clamped(float x) const;
    // Builds his legs and body once; they stand where he stands, in the world's axes, for his hand.
    void BuildVolumes();
    void PlaceVolumes();
    void StrideTo(const GameEvents::BatsmanActionEvent& e);
    void EnableVolumes(bool enable);

    bool aiPlayer = false;
    bool CanHit = true;
    bool isUserBatting = true;
    bool BatterEndCam = false;
    bool missedShot = false;
    bool moveToTarget = false;
    bool battingParamSet = false;
    bool remoteMoveTaken = false;
    int swipeLocation = 0;
    float batsmanMoveSpeed = 1;
    float batsmanTargetPointX = 0;
    float defaultPositionZ = 1.95f;
    float guardX = 0;
    float timeToReachPlayer = 0;
    GameConsts::SwipeDirection currentSwipe = GameConsts::SwipeDirection::None;
    GameConsts::ShotTiming currentShotTiming = GameConsts::ShotTiming::NONE;
    GameConsts::ShotType currentShotType = GameConsts::ShotType::GROUNDED;
    int currentRandom = 0;
    engine::Vector3 contactPoint;
    // How far across his slide takes him for this stroke.
    float strokeSlide = 0;
    // His front pad's stride towards the bowler, landing as the ball reaches the blade.
    float padStride = 0;
    float padStrideTarget = 0;
    float padStrideSpeed = 0;
    engine::Vector3 ballHitPoint;
    GameEvents::BatHitEvent batHitEvent;
    struct Pending {
        float due;
        Call call;
    };
    std::vector<Pending> pending;
    float strokeClock = 0;
    engine::Ref<engine::GameObject> legs;
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> backLeg;
    std::shared_ptr<Network::BatsmanMovementPacket> movementPacket;
    EventManager::Subscriptions batsmanSubscriptions;
    EventManager::Subscription packetSubscription;
};
