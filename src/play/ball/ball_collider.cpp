/*
 * Turns the match ball's contacts into rebounds and events. Stump and striker contacts, and the
 * rope and board crossing events, give the ball a new velocity, then go out through one shared
 * collision event whose fields also feed a later replay. While manual collision is on, the
 * striker's volumes are ignored and a contact armed from a peer's packet or the recorded ball is
 * applied by Update when its timer runs out. Entering GamePlay clears most per-ball flags, but
 * Bowled is cleared by marker placement, so a new ball needs both events. Most work depends on the
 * ball's current state, which a rebound changes, so handlers read it first.
 */
#include "play/ball/ball_collider.h"

#include <cmath>
#include <string>

#include "ball/records/ball_contact_events.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/cricket_ball.h"
#include "ball/records/mechanics_events.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/bus/utils.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/flow/remote_packet_checks.h"
#include "match/scoring/session_events.h"
#include "online/records/network_events.h"
#include "online/records/packets.h"
#include "online/records/social_events.h"
#include "play/ball/person_rebound.h"
#include "play/ball/stumps.h"

namespace Ball {

namespace {

using GameConsts::BallState;
using GameConsts::InGameStateType;
using GameConsts::StateOperation;
namespace IGE = GameEvents::InGameEvents;

// The name ties each Invoke to its CancelInvoke, so both must use this same key.
constexpr const char* kLbwInvoke = "TriggerLbw";

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// Copies settings only. The ball reference, per-ball flags, armed contact and collision event
// start at their defaults, and Start has to run on the copy to find its ball and subscribe.
BallCollider::BallCollider(const BallCollider& other)
    : engine::Behaviour(other),
      ballRadius(other.ballRadius),
      enableManualCollsion(other.enableManualCollsion),
      LbwBall(other.LbwBall) {}

CricketBall* BallCollider::ball() const {
    return ball_.Get();
}

void BallCollider::Start() {
    ball_ = gameObject()->GetComponent<CricketBall>();
    if (auto* sphere = gameObject()->GetComponentInChildren<engine::SphereCollider>(true)) {
        // Scales the collider's own radius to world units: a radius of 0.5 at scale 0.1 gives
        // 0.05. Without a sphere the header's default stays. The rebound centre and the rope's
        // height limit both rest on this value.
        ballRadius = sphere->radius() * transform()->lossyScale().x;
    }
    using C = BallCollider;
    subscriptions = EventManager::Instance()
                        .Subscribe<&C::OnInGameState, &C::OnBallCrossedBoundary, &C::OnBallCrossedAdBanner,
                                   &C::OnBatCanHitBall, &C::OnTeamSessionStarted, &C::OnIsAnLbwBall,
                                   &C::OnMarkerPlacement>(this);
}

// Callers fill in velocity, time and position before calling; a field they leave alone keeps its
// value from an earlier contact. The state is read here, after any rebound, so a bowled ball that
// hits the stumps is reported as StumpCollision and not as Bowling.
void BallCollider::RaiseCollisionEvent(engine::GameObject* colliderGo) {
    ballCollisionEvent.colliderObject = colliderGo;
    if (CricketBall* b = ball()) {
        ballCollisionEvent.ballState = b->CurrentBallState();
    }
    Utils::EventAsync(ballCollisionEvent);
}

void BallCollider::OnContactEnter(engine::Collider* other,
                                  const std::vector<engine::ContactPoint>& contacts) {
    if (other == nullptr) {
        return;
    }
    const std::string& tag = other->gameObject()->tag();
    if (tag == "Stump") {
        OnStump(other, contacts);
    } else if (tag == "Player") {
        OnPlayer(other, contacts);
    } else if (tag == "PlayerBottom") {
        OnPlayerBottom(other, contacts);
    }
}

void BallCollider::OnTriggerEnter(engine::Collider* other) {
    if (other == nullptr) {
        return;
    }
    // The stroke itself is the batting system's; the bat's volumes only report.
    if (other->gameObject()->tag() == "BatEdge") {
        engine::Debug::LogDebug("Triggered edge!!");
    } else if (other->gameObject()->tag() == "BatCenter") {
        engine::Debug::LogDebug("Triggered center!!");
    }
}

void BallCollider::OnStump(engine::Collider* other, const std::vector<engine::ContactPoint>& contacts) {
    CricketBall* b = ball();
    if (isInReplay || b == nullptr) {
        return;
    }
    // Set before the fallen-wicket test below, so a touch on stumps that are already down still
    // stops a pending LBW check.
    Bowled = true;
    engine::GameObject* hit = other->gameObject();
    Stumps* stumps = hit->GetComponentInParent<Stumps>();
    // Once the wicket has fallen, further touches raise nothing, so one ball rattling among the
    // stumps is not reported twice.
    if (stumps != nullptr && stumps->isStumpedAnimationPlayed()) {
        return;
    }
    // Read before OnCollision is given a new state, because the throw branch below needs the state
    // the ball arrived in.
    const BallState state = b->CurrentBallState();
    engine::GameObject* stumpsObject = stumps != nullptr ? stumps->gameObject() : hit;
    // Only the stumps with "Batting" in their name turn a delivered or deflected ball. A ball in
    // the hand gets no rebound at either end, yet still reaches the collision and bowled events
    // below.
    if (Contains(stumpsObject->name(), "Batting") &&
        (state == BallState::BatHit || state == BallState::Bowling || state == BallState::PlayerCollision ||
         state == BallState::PlayerBottomCollision) &&
        !contacts.empty()) {
        ballCollisionEvent.appliedVelocity =
            b->OnCollision(contacts[0].normal, b->Tuning().stumpFriction, BallState::StumpCollision);
    }
    if (state == BallState::Throw) {
        // A direct hit: the bails are off, the ball glances on, and the running asks who is out.
        if (stumps != nullptr) {
            stumps->PerformStumped();
        }
        if (!contacts.empty()) {
            b->OnCollision(contacts[0].normal, b->Tuning().stumpFriction, BallState::Throw);
        }
        // A throw sends this in place of the collision event, so listeners for ball collisions do
        // not hear of a direct hit.
        Utils::EventAsync(GameEvents::ThrowHitStumpsEvent(stumpsObject));
    } else {
        RaiseCollisionEvent(stumpsObject);
    }
    // Sent for throws and for a ball in the hand as well, so a listener cannot take this event
    // alone to mean that the delivery bowled the striker.
    Utils::EventAsync(IGE::BowledEvent(true));
}

bool BallCollider::PlayerRebound(const engine::Collider& volume, const engine::ContactPoint& contact,
                                 BallState state) {
    CricketBall* b = ball();
    const engine::Vector3 u = b->CurrentVelocity();
    // The ball's centre where it touched, not where the step left it.
    const engine::Vector3 centre = contact.point + contact.normal.normalized() * ballRadius;
    // The normal comes from a rounded shape inside the box, not from the box's flat face, so the
    // same ball drops when it strikes the middle and glances when it strikes a flank.
    const engine::Vector3 n =
        PersonRebound::RoundedNormal(volume.bounds(), centre, u, ballRadius, contact.normal.normalized());
    if (!PersonRebound::Meets(u, n)) {
        // No strike: no lbw, no leg bye, and the ball stays the keeper's to take.
        engine::Debug::LogDebug("Past the striker (" + volume.gameObject()->name() + ", " +
                                std::to_string(engine::Time::time()) + " s) at " + centre.ToString() +
                                ": the round of his leg missed");
        return false;
    }
    // The time, the velocity and the position stored below are what OnBallReleased arms for a
    // replay, so all three must describe the same contact.
    ballCollisionEvent.previousStateTimeStamp = b->GetTimeElapsed();
    const BallTuning& tuning = b->Tuning();
    const engine::Vector3 v = PersonRebound::Rebound(u, n, tuning.padRestitution, tuning.padFriction);
    b->ApplyVelocityByState(v, state);
    ballCollisionEvent.appliedVelocity = v;
    ballCollisionEvent.ballPosition = b->transform()->position();
    // Which of his volumes and when: a ball that meets two in a step or two shows here.
    engine::Debug::LogDebug("Off the striker (" + volume.gameObject()->name() + ", " +
                            std::to_string(engine::Time::time()) + " s) at " + centre.ToString() + ": " +
                            u.ToString() + " -> " + v.ToString());
    return true;
}

void BallCollider::OnPlayer(engine::Collider* other, const std::vector<engine::ContactPoint>& contacts) {
    CricketBall* b = ball();
    // A ball in a hand goes where the hand goes: the keeper carrying it back past the striker
    // keeps it in his glove.
    if (avoidPlayerCollision || enableManualCollsion || b == nullptr ||
        b->CurrentBallState() == BallState::PlayerHand) {
        return;
    }
    // Position and delivery state are taken before PlayerRebound changes the ball. Read
    // afterwards, the state would no longer be Bowling and no LBW check would ever be started from
    // here.
    const engine::Vector3 at = b->transform()->position();
    engine::Debug::LogDebug(std::to_string(at.x) + " Ball Positionnnnn");
    // A delivery that meets the batsman before the bat may be LBW wherever it strikes him (the
    // Laws know no height and no kind of delivery); the rules decide after the delay.
    const bool fromTheBowler = b->CurrentBallState() == BallState::Bowling;
    const bool body = at.y > kPadHeight;
    const bool legs = at.y < kPadHeight;
    if (contacts.empty() || !(body || legs)) {
        return;
    }
    // A miss leaves before the collision, hurt and LBW steps, so a ball that only clips the box's
    // corner has no effect on the umpiring.
    if (!PlayerRebound(*other, contacts[0],
                       body ? BallState::PlayerCollision : BallState::PlayerBottomCollision)) {
        return;
    }
    RaiseCollisionEvent(other->gameObject());
    if (body) {
        Utils::EventAsync(IGE::PlayerHurtTrigger(true));
    }
    // The band's ends are excluded: x = 0.14 starts a check, 0.16 does not. A second touch of the
    // same ball starts none, since the first one moved it out of Bowling.
    if (fromTheBowler && kLbwMinX < at.x && at.x < kLbwMaxX) {
        CancelInvoke(kLbwInvoke);
        Invoke(
            kLbwInvoke, [this] { TriggerLbw(); }, kLbwDelay);
    }
}

// Unlike OnPlayer, this acts only on a ball still in Bowling, makes no height split and sends no
// hurt event.
void BallCollider::OnPlayerBottom(engine::Collider* other,
                                  const std::vector<engine::ContactPoint>& contacts) {
    CricketBall* b = ball();
    if (avoidPlayerCollision || enableManualCollsion || b == nullptr ||
        b->CurrentBallState() != BallState::Bowling || contacts.empty()) {
        return;
    }
    if (!PlayerRebound(*other, contacts[0], BallState::PlayerBottomCollision)) {
        return;
    }
    RaiseCollisionEvent(other->gameObject());
    // PlayerRebound has just stored this position, so it is valid only after that call returned
    // true.
    const float x = ballCollisionEvent.ballPosition.x;
    if (kLbwMinX < x && x < kLbwMaxX) {
        // Replaces a pending check instead of adding another, so two touches close together lead
        // to one decision.
        CancelInvoke(kLbwInvoke);
        Invoke(
            kLbwInvoke, [this] { TriggerLbw(); }, kLbwDelay);
    }
}

// Runs kLbwDelay after the pad contact, which gives a ball that goes on into the stumps time to
// set Bowled and cancel the appeal. Setting Bowled at the end blocks a second LBW until the next
// marker placement.
void BallCollider::TriggerLbw() {
    if (Bowled) {
        return;
    }
    Utils::EventAsync(IGE::LbwEvent(true));
    const engine::Vector3 p = transform()->position();
    engine::Debug::LogDebug("Lbwwwwwwwwww " + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                            std::to_string(p.z));
    Bowled = true;
}

// Rotates about the horizontal axis square to the path. That axis is perpendicular to v, so the
// rotation formula's third term is zero and is left out. For v = (0, 0, 8), -135 degrees gives
// about (0, -5.7, -5.7): back and down. The ball must not be null; both callers check first.
engine::Vector3 BallCollider::TurnedVelocity(float degrees) const {
    const engine::Vector3 v = ball()->CurrentVelocity();
    const engine::Vector3 a = engine::Vector3::Cross(v, engine::Vector3::up).normalized();
    const float t = degrees * 3.14159265f / 180.0f;
    return v * std::cos(t) + engine::Vector3::Cross(a, v) * std::sin(t);
}

void BallCollider::OnBallCrossedBoundary(IGE::BallCrossedBoundary&) {
    CricketBall* b = ball();
    // A ball at four radii or higher passes over the rope, 0.2 with the default radius. The flag
    // is set only when the ball is turned, so a pass overhead does not use up the one turn.
    if (b == nullptr || isBallCrossedBoundary || b->transform()->position().y >= 4 * ballRadius) {
        return;
    }
    isBallCrossedBoundary = true;
    ballCollisionEvent.appliedVelocity = b->OnCollision(
        TurnedVelocity(-135.0f), b->Tuning().boundaryRopeFriction, BallState::BoundaryCollision);
    RaiseCollisionEvent(gameObject());
}

void BallCollider::OnBallCrossedAdBanner(IGE::BallCrossedAdBanner& e) {
    CricketBall* b = ball();
    if (b == nullptr || !e.isAdBannerHeight || isBallCrossedAdBanner) {
        return;
    }
    isBallCrossedAdBanner = true;
    // A steeper angle than at the rope sends the ball back flatter: (0, 0, 8) becomes about (0,
    // -2.7, -7.5). This vector goes in where the stump hits pass a contact normal.
    ballCollisionEvent.appliedVelocity = b->OnCollision(
        TurnedVelocity(-160.0f), b->Tuning().boundaryRopeFriction * 1.6f, BallState::BoundaryCollision);
    RaiseCollisionEvent(gameObject());
}

void BallCollider::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.stateType == InGameStateType::GamePlay && e.operation == StateOperation::Enter) {
        isInReplay = false;
        isBallCrossedBoundary = false;
        isBallCrossedAdBanner = false;
        avoidPlayerCollision = false;
        remoteContactTaken = false;
        // Zero marks a ball with no striker contact yet, so replaying such a ball arms nothing in
        // OnBallReleased.
        ballCollisionEvent.previousStateTimeStamp = 0;
    } else if (e.stateType == InGameStateType::Replay) {
        if (e.operation == StateOperation::Enter) {
            // Replay forces manual collision on, so the innings' own setting is kept here and put
            // back on exit. isInReplay itself stays set until GamePlay is entered again.
            previousManualCollision = enableManualCollsion;
            isInReplay = true;
            enableManualCollsion = true;
        } else if (e.operation == StateOperation::Exit) {
            enableManualCollsion = previousManualCollision;
        }
    }
}

// From here the striker's body and pads are ignored until GamePlay is next entered.
void BallCollider::OnBatCanHitBall(GameEvents::BatCanHitBallEvent&) {
    avoidPlayerCollision = true;
}

void BallCollider::OnMarkerPlacement(GameEvents::MarkerPlacementEvent&) {
    Bowled = false;
}

void BallCollider::OnIsAnLbwBall(GameEvents::IsAnLbwBall& e) {
    // Kept for the record: whether a pad contact may be LBW is the Laws', not the aim's.
    LbwBall = e.isAnLbw;
}

void BallCollider::OnTeamSessionStarted(IGE::OnTeamSessionStartedEvent& e) {
    // Drops the previous innings' packet handler first, so packets are heard only in a multiplayer
    // innings where the user's team fields.
    packets.Reset();
    if (!e.isMultiplayer || e.isUserTeamBatting) {
        enableManualCollsion = false;
        return;
    }
    // Manual collision is assumed until the details arrive. A bot opponent turns it off again, and
    // contacts then come from local physics.
    enableManualCollsion = true;
    Utils::EventSync(GameEvents::MySocialDetailsEvent(
        [ref = engine::Ref<BallCollider>(this)](GameLogic::SocialUserDetails* me) {
            if (BallCollider* self = ref.Get(); self != nullptr && me != nullptr) {
                self->enableManualCollsion = !me->isOpponentBot;
            }
        }));
    packets = EventManager::Instance().Subscribe<&BallCollider::OnReceivePacket>(this);
}

bool BallCollider::AcceptRemoteContact(const Network::BattingInfoPacket& p) {
    CricketBall* b = ball();
    std::string why;
    // A NaN position would slip past the band test, since comparing NaN with anything is false;
    // that test cannot replace the validity check before it.
    if (b == nullptr || remoteContactTaken || b->CurrentBallState() != BallState::Bowling ||
        !GameLogic::RemotePacketChecks::IsValid(p, why) ||
        std::fabs(p.playerHitBallPos_x) > kMaxRemoteContactX) {
        return false;
    }
    // Set only after every check has passed, so a rejected packet does not use up the ball's
    // single contact.
    remoteContactTaken = true;
    // A packet without a player collision is still accepted and counts as this ball's contact, but
    // Update then has nothing to apply.
    manualPlayerCollision = p.isPlayerCollision == 1;
    // The peer's time counts from its own ball's start, so the local ball's elapsed time is taken
    // off: a contact at 0.6 s with 0.2 s already flown leaves 0.4 s to wait.
    timer = p.elapsedTime;
    GameEvents::BallStateEvent request(
        [this](GameEvents::BallStateEvent& answer) { timer -= answer.timeElapsed; });
    Utils::EventAsync(request);
    manualVelocity = engine::Vector3(p.playerHitBallVel_x, p.playerHitBallVel_y, p.playerHitBallVel_z);
    ballManualPosition = engine::Vector3(p.playerHitBallPos_x, p.playerHitBallPos_y, p.playerHitBallPos_z);
    return true;
}

void BallCollider::OnReceivePacket(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e) {
    if (e.packet == nullptr || e.packet->RecordType() != Network::PacketType::BattingInfo) {
        return;
    }
    // The cast relies on the record type tested above.
    if (!AcceptRemoteContact(static_cast<const Network::BattingInfoPacket&>(*e.packet))) {
        engine::Debug::LogWarning("BallCollider : a batting packet's contact was not used");
    }
}

// In a replay, arms the recorded striker contact to happen at the same time after release. A
// recorded time of 0.1 s or less is treated as no contact.
void BallCollider::OnBallReleased() {
    if (isInReplay && enableManualCollsion && ballCollisionEvent.previousStateTimeStamp > 0.1f) {
        manualPlayerCollision = true;
        timer = ballCollisionEvent.previousStateTimeStamp;
        manualVelocity = ballCollisionEvent.appliedVelocity;
        ballManualPosition = ballCollisionEvent.ballPosition;
    }
}

void BallCollider::Update() {
    CricketBall* b = ball();
    if (b == nullptr || !enableManualCollsion || !manualPlayerCollision ||
        b->CurrentBallState() != BallState::Bowling) {
        return;
    }
    // Counts down only while the ball is in Bowling, so a contact armed for a ball that has since
    // been hit or has struck the stumps is not applied to it.
    timer -= engine::Time::deltaTime();
    if (timer <= 0) {
        // Moves the ball to the recorded point before giving it the new velocity, so its path from
        // there starts where the contact was recorded even if the local flight differed slightly.
        b->transform()->SetPosition(ballManualPosition);
        b->ApplyVelocityByState(manualVelocity, BallState::PlayerCollision);
        // No local collider was struck, so listeners must be ready for a null colliderObject.
        RaiseCollisionEvent(nullptr);
        manualPlayerCollision = false;
    }
}

}  // namespace Ball
