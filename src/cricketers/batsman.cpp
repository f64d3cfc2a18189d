#include "cricketers/batsman.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ball/records/ball_contact_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/mechanics_events.h"
#include "cricketers/cricketer_types.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/scoring/session_events.h"
#include "online/records/network_events.h"

using GameConsts::BatsmanActionType;
using GameConsts::BatsmanIdleMovementType;
using GameConsts::BattingAnimation;
using GameConsts::BattingStyle;
using GameConsts::CricketerType;
using GameConsts::PlayerSide;
using GameConsts::SwipeDirection;

namespace {

// Drags shorter than this (screen units) are a touch, not a step.
constexpr float kMinStepDrag = 50;

// Played off the back foot: his front pad stays where it stood.
bool BackFootStroke(BattingAnimation stroke) {
    switch (stroke) {
        case BattingAnimation::Cut:
        case BattingAnimation::LateCut:
        case BattingAnimation::SquareCut:
        case BattingAnimation::UpperCut:
        case BattingAnimation::Pull:
        case BattingAnimation::Hook:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Batsman::Initialize() {
    Runner::Initialize();
    using B = Batsman;
    batsmanSubscriptions =
        EventManager::Instance()
            .Subscribe<&B::OnStroke, &B::OnMarkerPlacement, &B::OnMissedShot, &B::OnTargetPosition,
                       &B::OnBallCrossedWicket, &B::OnBallDone, &B::OnSessionStarted, &B::OnBatterEnd,
                       &B::OnSwipeLocation, &B::OnDrag, &B::OnPrediction, &B::OnHurt>(this);
    guardX = transform()->position().x;
    BuildVolumes();
}

void Batsman::SetPlayerType(CricketerType type) {
    Runner::SetPlayerType(type);
    // He stands at the keeper's end; his side, facing and bat hand stay the runner's, which the
    // actors' graphs and the bats are made for.
    standingSide = GameConsts::WicketSide::KeeperEnd;
}

void Batsman::ApplyProperties(const Cricket::DataLayer::PlayerData* data) {
    Runner::ApplyProperties(data);
    if (data != nullptr) {
        HandStance();
    }
}

void Batsman::HandStance() {
    if (_playerAnimationSys) {
        _playerAnimationSys->SetModifiedPlayerHandType(Style == BattingStyle::LeftHand ? 0 : 1);
    }
}

// ---- what a delivery can meet of him ----

void Batsman::BuildVolumes() {
    if (legs.Get() != nullptr) {
        return;
    }
    // Objects of their own, not children: they keep the world's axes and real sizes whatever
    // his rig's facing and scale.
    engine::GameObject* l = engine::GameObject::Create("StrikerLegs");
    l->SetTag("Player");
    l->AddComponent<engine::BoxCollider>(engine::Vector3(0, kLegsHeight * 0.5f, 0),
                                         engine::Vector3(kLegsAcross, kLegsHeight, kLegsAlong));
    engine::GameObject* b = engine::GameObject::Create("StrikerBody");
    b->SetTag("Player");
    b->AddComponent<engine::BoxCollider>(engine::Vector3(0, kLegsHeight + kBodyHeight * 0.5f, 0),
                                         engine::Vector3(kBodyAcross, kBodyHeight, kBodyAlong));
    // His back leg stands under his body: without it a ball beating the bat to the leg side of
    // his front pad passed through where he stands.
    engine::GameObject* k = engine::GameObject::Create("StrikerBackLeg");
    k->SetTag("Player");
    k->AddComponent<engine::BoxCollider>(engine::Vector3(0, kLegsHeight * 0.5f, 0),
                                         engine::Vector3(kLegsAcross, kLegsHeight, kLegsAlong));
    legs = l;
    body = b;
    backLeg = k;
    // Only a delivery meets him: off until the next marker.
    EnableVolumes(false);
    PlaceVolumes();
}

void Batsman::PlaceVolumes() {
    const engine::Vector3 at = transform()->position();
    const float toOff = Style == BattingStyle::LeftHand ? kFrontPadToOff : -kFrontPadToOff;
    if (engine::GameObject* l = legs.Get()) {
        l->transform()->SetPosition(engine::Vector3(at.x + toOff, 0, at.z - padStride));
    }
    if (engine::GameObject* b = body.Get()) {
        b->transform()->SetPosition(engine::Vector3(at.x, 0, at.z));
    }
    // Side-on, his back leg is behind the front one along the pitch, towards his stumps.
    if (engine::GameObject* k = backLeg.Get()) {
        k->transform()->SetPosition(engine::Vector3(at.x, 0, at.z + kBackLegBehind));
    }
}

void Batsman::EnableVolumes(bool enable) {
    for (engine::GameObject* go : {legs.Get(), backLeg.Get(), body.Get()}) {
        if (go != nullptr) {
            if (auto* box = go->GetComponent<engine::BoxCollider>()) {
                box->SetEnabled(enable);
            }
        }
    }
}

void Batsman::OnDestroy() {
    for (engine::GameObject* go : {legs.Get(), backLeg.Get(), body.Get()}) {
        if (go != nullptr) {
            engine::Object::Destroy(go);
        }
    }
    Runner::OnDestroy();
}

// ---- the stroke ----

void Batsman::OnStroke(GameEvents::BatsmanActionEvent& e) {
    // One stroke a ball, until he is back in his stance.
    if (currentSwipe != SwipeDirection::None) {
        return;
    }
    missedShot = false;
    currentShotTiming = e.timing;
    currentSwipe = e.swipeDirection == SwipeDirection::None && e.battingAnimation == BattingAnimation::Leave
                       ? SwipeDirection::None
                       : e.swipeDirection;
    currentShotType = e.shotType;
    currentRandom = e.randomFactor;
    e.offset.y = 0;
    batHitEvent.strokePower = 0;
    batHitEvent.workedSpeed = 0;
    batHitEvent.intoGap = false;
    batHitEvent.shouldMissBall = e.missedBall;
    batHitEvent.ballSpeed = e.ballSpeed;
    batHitEvent.animationType = e.battingAnimation;
    batHitEvent.predictedBallHitPoint = e.predictedBallPoint;
    contactPoint = e.contactPoint;
    // The slide meets the ball at the contact time; a contact time of zero or less (the ball
    // is there already) puts him on the line at once rather than at an infinite speed.
    batsmanTargetPointX = Clamped((transform()->position() - e.offset).x);
    strokeSlide = batsmanTargetPointX - transform()->position().x;
    if (std::isfinite(e.contactPointTime) && e.contactPointTime > 0) {
        batsmanMoveSpeed = 1.0f / e.contactPointTime;
        moveToTarget = true;
    } else if (!isUserBatting) {
        MoveBatsmanToTarget(batsmanTargetPointX, false);
    }
    if (_playerAnimationSys) {
        _playerAnimationSys->SetVariation(static_cast<float>(e.variation));
        _playerAnimationSys->SetBatActionSpeed(e.animationSpeed);
        _playerAnimationSys->SetBattingAnimation(static_cast<int>(e.battingAnimation));
    }
    engine::Debug::LogDebug(
        "Batting animation played : " + std::string(GameConsts::EnumName(e.battingAnimation)) + " - " +
        std::to_string(e.variation) + " - " + std::string(GameConsts::EnumName(e.swipeDirection)));
    const float start = std::isfinite(e.startAnimationTime) ? std::max(0.0f, e.startAnimationTime) : 0.0f;
    if (e.canReach && CanHit) {
        StrideTo(e);
        batHitEvent.strokePower = e.stroke;
        batHitEvent.workedSpeed = e.workedSpeed;
        batHitEvent.intoGap = e.intoGap;
        // A ball that beats the bat can still meet his pads and body.
        if (!batHitEvent.shouldMissBall) {
            Utils::EventAsync(GameEvents::BatCanHitBallEvent());
        }
        const float contact = std::isfinite(e.contactPointTime) ? std::max(0.0f, e.contactPointTime) : 0.0f;
        After(contact, batHitEvent.shouldMissBall ? Call::BallMissOnValidTiming : Call::BatHit);
    } else if (e.battingAnimation == BattingAnimation::BallMiss ||
               e.battingAnimation == BattingAnimation::Leave) {
        missedShot = true;
    }
    After(start, Call::StateToBatting);
}

void Batsman::StrideTo(const GameEvents::BatsmanActionEvent& e) {
    // His pads stood at his stance while the bat met the ball up to 1.4 m in front of them, so a
    // drive that beat the bat had that far to go past a pad a real batsman would have put beside
    // it. A stroke met in front of his front pad strides to it: the pad's face lands level with
    // the blade as the ball reaches it. Off the back foot, or met level with him, he stays.
    padStrideTarget = 0;
    padStrideSpeed = 0;
    if (BackFootStroke(e.battingAnimation) || !std::isfinite(e.contactPointTime) || e.contactPointTime <= 0 ||
        !std::isfinite(e.predictedBallPoint.z)) {
        return;
    }
    const float padFace = transform()->position().z - kLegsAlong * 0.5f;
    const float ahead = padFace - e.predictedBallPoint.z;
    if (ahead > 0) {
        padStrideTarget = std::min(ahead, kLongestStride);
        padStrideSpeed = padStrideTarget / e.contactPointTime;
    }
}

void Batsman::CallBatHit() {
    // A bat meets a ball in play: not one already in a hand or at rest.
    if (const engine::GameObject* go = engine::GameObject::Find("Ball")) {
        if (const auto* ball = go->GetComponent<CricketBall>()) {
            const GameConsts::BallState state = ball->CurrentBallState();
            if (state == GameConsts::BallState::PlayerHand || state == GameConsts::BallState::Stopped) {
                engine::Debug::LogDebug("Bat hit dropped: the ball is no longer in play");
                return;
            }
        }
    }
    // The struck ball leaves the bat, not his pads.
    EnableVolumes(false);
    batHitEvent.batsmanPosition = transform()->position();
    batHitEvent.direction = currentSwipe;
    batHitEvent.timing = currentShotTiming;
    batHitEvent.shotType = currentShotType;
    batHitEvent.randomFactor = currentRandom;
    batHitEvent.style = Style;
    batHitEvent.contactPoint = contactPoint;
    Utils::EventAsync(batHitEvent);
}

void Batsman::CallBallMissOnValidTiming() {
    // The blade's middle as the ball passes it: the stroke's contact point carried by his slide
    // across, level with the ball where it crosses the bat's line.
    const engine::Vector3& ball = batHitEvent.predictedBallHitPoint;
    const engine::Vector3 blade(contactPoint.x + strokeSlide, ball.y, ball.z);
    // Across the crease, where the ball passed the blade and where his body and front pad were.
    const engine::GameObject* pad = legs.Get();
    engine::Debug::LogDebug("Stroke missed: ball at x " + std::to_string(ball.x) + ", blade " +
                            std::to_string(blade.x) + ", body " + std::to_string(transform()->position().x) +
                            ", front pad " + (pad ? std::to_string(pad->transform()->position().x) : "none"));
    Utils::EventAsync(GameEvents::InGameEvents::BatsmanMissedShotOnValidTimingEvent(
        ball, blade, batHitEvent.animationType == BattingAnimation::BallMiss));
}

void Batsman::OnStateChanged() {
    if (currentPlayerAction == static_cast<int>(BatsmanActionType::BatIdelStance)) {
        currentSwipe = SwipeDirection::None;
        currentShotTiming = GameConsts::ShotTiming::NONE;
    }
}

void Batsman::OnBallCrossedWicket(GameEvents::InGameEvents::BallCrossedWicket&) {
    EnableVolumes(false);
    if (missedShot) {
        Utils::EventAsync(GameEvents::InGameEvents::BatsmanMissedShotEvent());
    }
}

void Batsman::OnMarkerPlacement(GameEvents::MarkerPlacementEvent&) {
    CanHit = true;
    // A new delivery: its stroke is planned from its own path, even when the last ball's end
    // was never reported here.
    battingParamSet = false;
    pending.clear();
    Runner::ApplyProperties(GetPlayerData());
    HandStance();
    // The coming delivery can meet him, in his stance.
    padStride = 0;
    padStrideTarget = 0;
    PlaceVolumes();
    EnableVolumes(true);
}

void Batsman::OnMissedShot(GameEvents::MissedShotEvent&) {
    CanHit = false;
}

void Batsman::OnBallDone(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent&) {
    battingParamSet = false;
    remoteMoveTaken = false;
    pending.clear();
    // A new ball: the stroke opens again even when no stance was entered (no clips to play).
    currentSwipe = SwipeDirection::None;
    currentShotTiming = GameConsts::ShotTiming::NONE;
    EnableVolumes(false);
}

void Batsman::OnSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    engine::Debug::LogDebug("BATSMAN");
    isUserBatting = e.isUserTeamBatting;
    aiPlayer = !e.isUserTeamBatting;
    EnableMultiplayerMode(e.isMultiplayer);
}

// ---- the slide ----

float Batsman::Clamped(float x) const {
    if (!std::isfinite(x)) {
        return guardX;
    }
    return std::clamp(x, guardX - kCreaseReach, guardX + kCreaseReach);
}

void Batsman::MoveBatsmanToTarget(float xPos, bool isSlerp) {
    const float x = Clamped(xPos);
    if (isSlerp) {
        batsmanTargetPointX = x;
        moveToTarget = true;
        return;
    }
    engine::Vector3 p = transform()->position();
    p.x = x;
    transform()->SetPosition(p);
}

void Batsman::OnTargetPosition(GameEvents::BatsmanTargetPositionEvent& e) {
    MoveBatsmanToTarget(e.targetPointX, e.slerp);
}

void Batsman::After(float seconds, Call call) {
    // Measured from the stroke's own start: a clock run on from the start of the match rounds
    // its steps differently the longer the match has taken, so a stroke would meet the ball a
    // step earlier or later after a longer wait between balls.
    if (pending.empty()) {
        strokeClock = 0;
    }
    pending.push_back({strokeClock + seconds, call});
}

void Batsman::OnFixedStep(float deltaTime) {
    Runner::OnFixedStep(deltaTime);
    // The stroke's own timings, in scaled game time at the fixed step like the actors' commands.
    strokeClock += deltaTime;
    if (padStride < padStrideTarget) {
        padStride = std::min(padStrideTarget, padStride + deltaTime * padStrideSpeed);
    }
    for (size_t i = 0; i < pending.size();) {
        if (pending[i].due > strokeClock) {
            ++i;
            continue;
        }
        const Call call = pending[i].call;
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        switch (call) {
            case Call::BatHit:
                CallBatHit();
                break;
            case Call::BallMissOnValidTiming:
                CallBallMissOnValidTiming();
                break;
            case Call::StateToBatting:
                SetStateTo(static_cast<int>(BatsmanActionType::Batting));
                break;
        }
    }
    if (moveToTarget && !isUserBatting) {
        engine::Vector3 p = transform()->position();
        const float step = deltaTime * batsmanMoveSpeed;
        const float dx = batsmanTargetPointX - p.x;
        p.x = std::fabs(dx) <= step ? batsmanTargetPointX : p.x + (dx > 0 ? step : -step);
        transform()->SetPosition(p);
        if (p.x == batsmanTargetPointX) {
            moveToTarget = false;
        }
    }
    PlaceVolumes();
}

// ---- batting parameters ----

void Batsman::OnPrediction(GameEvents::BallPredictionDoneEvent& e) {
    if (e.ballState != GameConsts::BallState::Bowling || battingParamSet || e.maxIndex <= 0 ||
        e.maxIndex > static_cast<int>(e.pathInfo.size())) {
        return;
    }
    // The predicted point nearest him along the pitch.
    const float z = transform()->position().z;
    const CricketBall::PredictionPoint* nearest = nullptr;
    for (int i = 0; i < e.maxIndex; ++i) {
        const auto& p = e.pathInfo[static_cast<size_t>(i)];
        if (nearest == nullptr || std::fabs(p.position.z - z) < std::fabs(nearest->position.z - z)) {
            nearest = &p;
        }
    }
    if (nearest != nullptr) {
        SetBattingParameters(*nearest, e.timeSinceBallReleased);
    }
}

void Batsman::SetBattingParameters(const CricketBall::PredictionPoint& point, float) {
    battingParamSet = true;
    ballHitPoint = point.position;
    timeToReachPlayer = point.time;
    GameEvents::BattingParamSetEvent report(true);
    report.timeToReachPlayer = point.time;
    report.contactPoint = ballHitPoint;
    Utils::EventAsync(report);
}

void Batsman::TakeGuard(float x) {
    if (std::isfinite(x)) {
        guardX = x;
    }
}

void Batsman::SetDefaultBatsmanZ() {
    defaultPositionZ = transform()->position().z;
    guardX = transform()->position().x;
    if (_playerAnimationSys) {
        _playerAnimationSys->SetBatsmanMovement(static_cast<int>(BatsmanIdleMovementType::Tapping));
    }
}

// ---- the user's steps across the crease ----

void Batsman::OnBatterEnd(GameEvents::InGameEvents::BatterEndEvent& e) {
    BatterEndCam = e.BatterEnd;
}

void Batsman::OnSwipeLocation(GameEvents::SwipeLocationEvent& e) {
    swipeLocation = e.location;
}

void Batsman::StartStep(bool left) {
    const bool lefty = Style == BattingStyle::LeftHand;
    const BatsmanIdleMovementType movement =
        left == lefty ? BatsmanIdleMovementType::StepLeft : BatsmanIdleMovementType::StepRight;
    if (_playerAnimationSys) {
        _playerAnimationSys->SetBatsmanMovement(static_cast<int>(movement));
    }
}

void Batsman::OnDrag(GameEvents::DragEvent& e) {
    GameManager* shell = GameManager::Instance();
    if (shell == nullptr || shell->gameState() != GameManager::GameState::InGame || aiPlayer ||
        !isUserBatting) {
        return;
    }
    if (e.dragEnd) {
        if (_playerAnimationSys) {
            _playerAnimationSys->SetBatsmanMovement(static_cast<int>(BatsmanIdleMovementType::Tapping));
        }
        // Online, the user's striker tells the opponent where he stands.
        if (movementPacket) {
            movementPacket->pos_x = transform()->position().x;
            Utils::EventAsync(GameEvents::NetworkEvents::SendNetworkPacketEvent(
                std::make_shared<Network::BatsmanMovementPacket>(*movementPacket)));
        }
        return;
    }
    if (std::sqrt(e.dragDirection.x * e.dragDirection.x + e.dragDirection.y * e.dragDirection.y) <
        kMinStepDrag) {
        return;
    }
    const float x = transform()->position().x;
    const bool allowed = swipeLocation == 2 || swipeLocation == 1;
    auto snapZ = [this] {
        engine::Vector3 p = transform()->position();
        p.z = defaultPositionZ;
        transform()->SetPosition(p);
    };
    if (e.swipeDirection == SwipeDirection::Left && x > guardX - kCreaseReach) {
        if (allowed) {
            StartStep(!BatterEndCam);
        }
        snapZ();
    } else if (e.swipeDirection == SwipeDirection::Right && x < guardX + kCreaseReach) {
        if (allowed) {
            StartStep(BatterEndCam);
        }
        snapZ();
    }
}

// ---- hurt ----

void Batsman::OnHurt(GameEvents::InGameEvents::BatsmanHurtEvent& e) {
    const bool high = e.ballhitlocation.y >= 0.37f;
    const bool lefty = Style == BattingStyle::LeftHand;
    const int variation = lefty ? (high ? 0 : 2) : (high ? 1 : 3);
    if (_playerAnimationSys) {
        _playerAnimationSys->SetVariation(static_cast<float>(variation));
    }
    if (!lefty && !high) {
        engine::Vector3 p = transform()->position();
        p.y = 0;
        transform()->SetPosition(p);
    }
    SwitchBat(lefty ? PlayerSide::Right : PlayerSide::Left);
}

// ---- online ----

void Batsman::EnableMultiplayerMode(bool online) {
    packetSubscription.Reset();
    movementPacket.reset();
    if (!online) {
        return;
    }
    if (isUserBatting) {
        movementPacket = std::make_shared<Network::BatsmanMovementPacket>();
    } else {
        packetSubscription = EventManager::Instance().Subscribe<&Batsman::OnReceive>(this);
    }
}

void Batsman::OnReceive(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e) {
    const auto* packet = dynamic_cast<const Network::BatsmanMovementPacket*>(e.packet.get());
    if (packet == nullptr || packet->packetType != Network::PacketType::BatsmanMoveInfo || isUserBatting) {
        return;
    }
    // A peer's movement: finite, once a ball, and only across his guard.
    if (!std::isfinite(packet->pos_x) || remoteMoveTaken) {
        engine::Debug::LogWarning("Batsman : movement packet dropped");
        return;
    }
    remoteMoveTaken = true;
    MoveBatsmanToTarget(packet->pos_x, true);
}
