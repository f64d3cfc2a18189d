#include "play/ball/ball_controller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/bat_meter_events.h"
#include "ball/records/cricket_utils.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/physics_utils.h"
#include "ball/records/player_action_events.h"
#include "ball/records/stroke_placement.h"
#include "data/records/data_events.h"
#include "data/records/profile_events.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_table.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "play/ball/ball_flight.h"
#include "play/ball/ball_shadow.h"
#include "play/ball/swing_setting.h"

namespace ControlLayer {

namespace IGE = GameEvents::InGameEvents;
using engine::Vector3;
using GameConsts::BallState;
using GameConsts::EdgeType;
using GameConsts::ShotTiming;
using GameConsts::ShotType;
using GameConsts::SwipeDirection;

namespace {

constexpr const char* kShadowTemplate = "CommonResources/pfShadow";
constexpr const char* kCommonBundle = "CommonResources";
// The hit or throw leaves the inner circle beyond this squared distance from the centre.
constexpr float kInnerCircleSquared = 8.0f;
// A defensive stroke's reach (units) and speed along the ground (units a second), each growing
// a little with the stroke's power.
constexpr float kBlockReach = 0.6f;
constexpr float kBlockReachPerStroke = 0.6f;
constexpr float kBlockSpeed = 1.0f;
constexpr float kBlockSpeedPerStroke = 0.8f;
// A late stroke's farthest reach and slow speed (units, units a game second), and the shortest
// carry of a late loft.
constexpr float kLateReachMax = 8.0f;
constexpr float kLateLoftReachMin = 2.5f;
constexpr float kLateSpeed = 1.5f;

// A random integer from a to b, both included.
int RandomInt(int a, int b) {
    return engine::Random::Range(a, b + 1);
}

}  // namespace

BallController::BallController() = default;

BallController::~BallController() {
    callbacks.Close();
}

void BallController::Initialize() {
    RegisterEvents();
    edgeType = EdgeType::None;
    LoadContentTable("BallController", "edge table", edges);
    followTransformAfterCatch = engine::GameObject::Create("FollowTransformAfterCatch");
}

void BallController::Release() {
    UnRegisterEvents();
}

void BallController::RegisterEvents() {
    if (!subscriptions.Empty()) {
        return;
    }
    using C = BallController;
    EventManager& bus = EventManager::Instance();
    // The innings start is heard twice: first for the bowler, before everything else.
    subscriptions += bus.Subscribe<&C::OnTeamSessionStarted>(this);
    subscriptions +=
        bus.Subscribe<&C::OnGameBallLoaded, &C::OnGroundData, &C::OnStumpInitialized,
                      &C::OnTeamSessionStartedSecond, &C::OnMatchDataAfterBallComplete, &C::OnMarkerPlacement,
                      &C::OnInGameSettings, &C::OnSpeedMultiplier, &C::OnSkillUpdate, &C::OnShotTimingTrigger,
                      &C::OnMiniCatchTutorial, &C::OnBowlerRunStarted, &C::OnBallRelease, &C::OnBatHit,
                      &C::OnBallState, &C::OnGetBallTransform, &C::OnPlayerGrabBall, &C::OnFieldingThrow,
                      &C::OnCelebrationThrow, &C::OnAssistThrow, &C::OnKeeperMiss, &C::OnFielderMissedCatch,
                      &C::OnBallCollision, &C::OnMiniCatchGameCompleted, &C::OnBallCrossedBoundary,
                      &C::OnInGameState, &C::OnPlayCutscene, &C::OnSkipCutscene,
                      &C::OnReplayCameraSequenceEnded, &C::OnTeamSessionComplete>(this);
#ifdef CRICKET_DEVELOPER_TOOLS
    // The physics rewrites exist only in builds with the developer tools.
    subscriptions += bus.Subscribe<&C::OnTweak>(this);
#endif
}

void BallController::UnRegisterEvents() {
    subscriptions.Reset();
}

void BallController::AttachToPlayer(engine::Transform* player) {
    if (CricketBall* ball = Ball()) {
        ball->AttachToPlayer(player);
    }
}

void BallController::FollowBall(engine::Transform* follow, const Vector3* direction, float reactionTime,
                                bool isPowerShot, bool setRadius) {
    if (!cameraFollowEvent) {
        return;
    }
    cameraFollowEvent->followObject = follow;
    if (direction != nullptr) {
        cameraFollowEvent->direction = *direction;
    }
    if (setRadius) {
        cameraFollowEvent->maxRadius = doubleRadius;
    }
    if (reactionTime >= 0) {
        cameraFollowEvent->reactionTime = reactionTime;
    }
    cameraFollowEvent->isPowerShot = isPowerShot;
    Utils::EventSync(GameEvents::FreeCameraFollowObjectEvent(*cameraFollowEvent));
}

// ---- the ball and the ground ----

void BallController::OnGameBallLoaded(GameEvents::GameBallLoaded& e) {
    actualBall = e.ball;
    CricketBall* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    ball->AllowPredictionCalculation(true);
    cameraFollowEvent = std::make_unique<GameEvents::FreeCameraFollowObjectEvent>(ball->transform());
    ball->SetBoundaryParamaters(groundCenter, fourRadius);
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        kCommonBundle, kShadowTemplate, callbacks.Bind([this](std::shared_ptr<Content::PrefabAsset> prefab) {
            if (prefab == nullptr || Ball() == nullptr) {
                return;
            }
            BallController& c = *this;
            const engine::json::Value& doc = prefab->Json();
            const engine::json::Value* name = doc.IsObject() ? doc.Find("name") : nullptr;
            engine::GameObject* shadow = engine::GameObject::Create(
                name != nullptr && name->IsString() ? name->AsString() : "BallShadow");
            auto* component = shadow->AddComponent<Ball::BallShadow>();
            component->cricketBall = c.Ball();
            if (const engine::json::Value* height = doc.IsObject() ? doc.Find("height") : nullptr) {
                component->height = height->AsFloat(component->height);
            }
            c.shadowObject = shadow;
        })));
}

void BallController::OnGroundData(GameEvents::GroundDataEvent& e) {
    singleRadius = e.data.singleRadius;
    doubleRadius = e.data.doubleRadius;
    trippleRadius = e.data.tripleRadius;
    fourRadius = e.data.fourRadius;
    groundCenter = e.groundCenter;
    if (CricketBall* ball = Ball()) {
        ball->SetBoundaryParamaters(groundCenter, fourRadius);
    }
    if (cameraFollowEvent) {
        cameraFollowEvent->maxRadius = doubleRadius;
    }
}

void BallController::OnStumpInitialized(GameEvents::StumpIntializedEvent& e) {
    stumpsCenter = e.stumpsBounds.center;
}

// ---- the innings and the bowler ----

void BallController::ReadMatchData(const GameLogic::MatchData* data) {
    if (data == nullptr) {
        return;
    }
    if (data->activeBowlerInfo) {
        const auto& bowler = data->activeBowlerInfo->playerData;
        isBowlerSpinType = CricketUtils::IsSpinner(bowler.GetBowlingStyle());
        bowlerIsRightHanded = bowler.IsRightHandedBowler();
    }
    if (data->activeBatsmanInfo) {
        batsmanSkill = data->activeBatsmanInfo->playerData.GetBattingRating() / 100.0f;
    }
}

void BallController::OnTeamSessionStarted(IGE::OnTeamSessionStartedEvent& e) {
    ReadMatchData(e.matchData.get());
}

void BallController::OnTeamSessionStartedSecond(IGE::OnTeamSessionStartedEvent& e) {
    EdgeChanceTriggered = false;
    EdgeResetCounter = 0;
    IsUserBatting = e.isUserTeamBatting;
    // Against a side of the first rank the computer's deliveries come faster.
    strongOpponent = false;
    if (IsUserBatting && e.matchData) {
        namespace TI = GameEvents::Data::TeamInfo;
        strongOpponent = EventManager::Instance()
                             .Ask(TI::IsStrongOpponentEvent(e.matchData->bowlingTeamName))
                             .value_or(false);
    }
    ApplyBallTexture();
}

void BallController::ApplyBallTexture() {
    int id = kDefaultBallId;
    Utils::EventAsync(GameEvents::GetUserEquippedBallEvent([&id](int equipped) { id = equipped; }));
    auto load = [](int ballId) {
        std::shared_ptr<Content::TextureAsset> texture;
        Utils::EventAsync(GameEvents::AssetEvents::LoadTextureEvent(
            kBallTextureBundle, kBallTexturePath + std::to_string(ballId),
            [&texture](std::shared_ptr<Content::TextureAsset> t) { texture = std::move(t); }));
        return texture;
    };
    std::shared_ptr<Content::TextureAsset> texture = id >= 0 ? load(id) : nullptr;
    if (texture == nullptr && id != kDefaultBallId) {
        // A ball the catalogue has no texture for is shown as the default ball.
        id = kDefaultBallId;
        texture = load(id);
    }
    if (texture != nullptr) {
        appliedBallId = id;
    }
}

void BallController::OnMatchDataAfterBallComplete(IGE::MatchDataAfterBallCompleteEvent& e) {
    ReadMatchData(e.matchData.get());
    Utils::EventAsync(
        GameEvents::GetBolwerTransformEvent([this](engine::Transform* t) { bowlerTransform = t; }));
    // The ball waits in the bowling hand's bat joint, or in the bowler's own place.
    if (engine::GameObject* bowler = engine::GameObject::Find("Bowler")) {
        engine::GameObject* joint = bowler->FindChild(bowlerIsRightHanded ? "R_bat_j" : "L_bat_j", true);
        WristTransform = joint != nullptr ? joint->transform() : bowler->transform();
    } else if (bowlerTransform) {
        WristTransform = bowlerTransform;
    }
}

// ---- the coming delivery ----

void BallController::OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e) {
    MarkerPlaced = true;
    CatchTutorial = false;
    EdgeResetCounter += 1;
    if (EdgeResetCounter > 15 && EdgeChanceTriggered) {
        EdgeChanceTriggered = false;
    }
    if (!e.dragStart) {
        markerPosition = e.markerPosition;
        Utils::EventAsync(IGE::MarkerPositionEvent(markerPosition));
    }
    edgeType = EdgeType::None;
    EdgeCatchChance = false;
}

void BallController::OnInGameSettings(GameEvents::InGameSettingsEvent& e) {
    CricketBall* ball = Ball();
    if (e.IsGetEvent() || ball == nullptr) {
        return;
    }
    for (const auto& pair : e.KeyPairs) {
        if (pair.key != GameConsts::InGameSettingType::BowlingSpin) {
            continue;
        }
        // The setting alone decides the swing, for every bowler and whoever bats: both peers of
        // an online match fly the same delivery.
        const Ball::SwingSetting swing =
            Ball::SwingFromSpinSetting(ball->Tuning(), isBowlerSpinType, pair.val);
        SwingAmount = isBowlerSpinType ? swing.swing : swing.airSwing;
        ball->SetSwing(swing.swing);
        ball->SetAirSwing(swing.airSwing);
        ball->SetBowlerType(isBowlerSpinType);
    }
}

void BallController::OnSpeedMultiplier(GameEvents::SpeedMultiplierEvent& e) {
    SpeedMultiplier = e.Multiplier;
}

void BallController::OnSkillUpdate(IGE::SkillUpdateEvent& e) {
    if (e.cricketerType != GameConsts::CricketerType::Bowler) {
        return;
    }
    skill = static_cast<float>(e.skillValue);
    if (CricketBall* ball = Ball()) {
        ball->skillValue = skill;
    }
}

void BallController::OnShotTimingTrigger(GameEvents::ShotTimingTrigger& e) {
    ShotTimingTrigger = e.ShotTiming;
}

void BallController::OnMiniCatchTutorial(IGE::MiniCatchTutorialEvent& e) {
    if (e.MiniCatchTutorial) {
        CatchTutorial = true;
    }
}

void BallController::SetBowlingSideStumps(const Vector3& center, const Vector3& size) {
    engine::GameObject* stumps = engine::GameObject::Find("BowlingSideStumps");
    auto* box = stumps != nullptr ? stumps->GetComponent<engine::BoxCollider>() : nullptr;
    if (box == nullptr) {
        return;
    }
    if (bowlingStumpsSize == Vector3::zero) {
        bowlingStumpsSize = box->size();
    }
    // The boxes are given against the stumps' own box (0.25 by 0.84 by 0.13): scaled to the
    // stumps as built.
    const Vector3 scale(bowlingStumpsSize.x / 0.25f, bowlingStumpsSize.y / 0.84f,
                        bowlingStumpsSize.z / 0.13f);
    box->SetCenter(Vector3::Scale(center, scale));
    box->SetSize(Vector3::Scale(size, scale));
}

void BallController::OnBowlerRunStarted(GameEvents::BowlerRunStartedEvent&) {
    AttachToPlayer(WristTransform.Get());
    // The delivery cannot strike the stumps at the bowler's end.
    SetBowlingSideStumps(Vector3(0, 0.43f, -0.01f), Vector3::zero);
    if (!IsUserBatting) {
        Utils::EventAsync(GameEvents::StumpingParametersEvent(markerPosition, SwingAmount));
    }
}

void BallController::OnBallRelease(GameEvents::Ball::BallReleaseEvent& e) {
    CricketBall* ball = Ball();
    if (!MarkerPlaced || ball == nullptr) {
        return;
    }
    // The ball leaves the hand at a speed of the bowler's kind and flies to the marker in the time
    // that speed takes: a strong side's bowlers use the whole range, the others its middle; the
    // user's pace is the share of the range chosen on the controls.
    const BallTuning& tuning = ball->Tuning();
    const float slowest = isBowlerSpinType ? tuning.minSpinnerKmph : tuning.minPacerKmph;
    const float fastest = isBowlerSpinType ? tuning.maxSpinnerKmph : tuning.maxPacerKmph;
    const float share = !IsUserBatting   ? std::clamp(SpeedMultiplier, 0.0f, 1.0f)
                        : strongOpponent ? engine::Random::Range(0.0f, 1.0f)
                                         : engine::Random::Range(0.2f, 0.8f);
    const float t = Ball::BallFlight::DurationForKmph(tuning, e.preFixedPosition, markerPosition,
                                                      slowest + share * (fastest - slowest));
    ball->SetBowlingDuration(t);
    if (IsUserBatting) {
        // The meter fills at least this fast, however slow the ball.
        constexpr float kSlowestFill = 0.25f;
        Utils::EventAsync(
            GameEvents::BowlingDistance(std::max((strongOpponent ? 1.6f : 1.4f) - t, kSlowestFill)));
        Utils::EventAsync(GameEvents::BallSpeed(t));
    }
    ball->StartBowling(e.preFixedPosition, markerPosition);
}

// ---- hands, throws and misses ----

void BallController::OnPlayerGrabBall(GameEvents::PlayerGrabBallEvent& e) {
    CricketBall* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    if (CatchTutorial) {
        ball->AttachToPlayer(e.playerWristTransform);
        return;
    }
    if (e.playerWristTransform == nullptr) {
        ball->ResetParent();
        return;
    }
    const BallState state = ball->CurrentBallState();
    const Vector3 forward = e.playerTransform != nullptr ? e.playerTransform->forward() : Vector3::forward;
    if (e.isCaughtInFlight && !e.allowCatch && state == BallState::BatHit) {
        const float y = ball->transform()->position().y;
        if (y > 0.3f && y < 2.0f) {
            ball->StartDropCatch(forward);
        }
        return;
    }
    if (!e.allowCatch) {
        if (e.isKeeperGrab && state == BallState::Bowling) {
            ball->StartDropCatch(forward);
        }
        return;
    }
    if (cameraFollowEvent) {
        engine::Transform* follow = nullptr;
        if (e.isCaughtInFlight && state == BallState::BatHit && followTransformAfterCatch &&
            e.playerTransform != nullptr) {
            followTransformAfterCatch->transform()->SetParent(e.playerTransform, false);
            followTransformAfterCatch->transform()->SetLocalPosition(Vector3(0, 1.2f, 0));
            follow = followTransformAfterCatch->transform();
        }
        FollowBall(follow, nullptr, 0, false, false);
    }
    ball->AttachToPlayer(e.playerWristTransform);
}

void BallController::OnFieldingThrow(GameEvents::FieldingThrowEvent& e) {
    CricketBall* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    // The bowler's stumps stand again at their own size (the delivery had them out of its way):
    // a throw hits them only where they are.
    SetBowlingSideStumps(Vector3(0, 0.43f, -0.01f), Vector3(0.25f, 0.84f, 0.13f));
    ball->FielderThrow(e.targetPosition, e.duration);
    FollowBall(ball->transform(), nullptr, 0, false, false);
}

void BallController::OnCelebrationThrow(GameEvents::CelebrationThrowEvent& e) {
    if (CricketBall* ball = Ball()) {
        ball->transform()->SetLocalRotation(engine::Quaternion::Euler(e.localBallAngle));
        ball->FielderCelebrationThrow(e.speed);
    }
}

void BallController::OnAssistThrow(GameEvents::AssistThrowEvent& e) {
    if (CricketBall* ball = Ball()) {
        ball->transform()->SetLocalRotation(engine::Quaternion::Euler(e.localBallAngle));
        ball->FielderAssistThrow(e.speed - 0.3f);
        FollowBall(ball->transform(), nullptr, 0, false, false);
    }
}

void BallController::OnKeeperMiss(IGE::KeeperMissEvent& e) {
    CricketBall* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    if (ball->CurrentBallState() == BallState::Bowling) {
        // Put down, it comes off his gloves; missed, it runs on as it came.
        ball->ApplyVelocityByState(e.offTheGloves.value_or(ball->CurrentVelocity()), BallState::KeeperMiss);
    }
    const Vector3 v = ball->CurrentVelocity();
    FollowBall(ball->transform(), &v, 0, false, true);
}

void BallController::OnFielderMissedCatch(IGE::FielderMissedCatchEvent& e) {
    CricketBall* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    // Any loose ball a man misses is handed on, whatever last touched it (the bat, an earlier
    // fielder, the keeper, the striker's pads) and also come to rest: somebody else must fetch it.
    const BallState state = ball->CurrentBallState();
    const bool loose = state == BallState::BatHit || state == BallState::FielderMiss ||
                       state == BallState::Stopped || state == BallState::KeeperMiss ||
                       state == BallState::PlayerCollision || state == BallState::PlayerBottomCollision ||
                       state == BallState::PickUpDropCatch;
    if (loose && ball->transform()->position().y < 2.0f) {
        // Put down, it comes off his hands; missed, it goes on as it came.
        const Vector3 v = e.offTheHands                 ? *e.offTheHands
                          : state == BallState::Stopped ? Vector3::zero
                                                        : ball->CurrentVelocity();
        ball->ApplyVelocityByState(v, BallState::FielderMiss);
    }
    const Vector3 v = ball->CurrentVelocity();
    FollowBall(ball->transform(), &v, 0, false, true);
}

void BallController::OnBallCollision(GameEvents::BallCollisionEvent& e) {
    CricketBall* ball = Ball();
    if (ball != nullptr && e.ballState == BallState::PlayerCollision) {
        const Vector3 v = ball->CurrentVelocity();
        FollowBall(ball->transform(), &v, -1, false, true);
    }
}

void BallController::OnMiniCatchGameCompleted(IGE::MiniCatch::MiniCatchGameCompletedEvent& e) {
    CricketBall* ball = Ball();
    if (ball == nullptr || e.isSuccess || !e.isFlight) {
        return;
    }
    if (ball->transform()->position().y > 2.0f) {
        Utils::EventAsync(GameEvents::MissSixCatchEvent(true));
    }
    if (edgeType == EdgeType::FirstSlipFielder) {
        ball->StartDropCatch(ball->transform()->forward());
    }
}

void BallController::OnBallCrossedBoundary(IGE::BallCrossedBoundary&) {
    Utils::EventAsync(GameEvents::HighestDistance(HighestDistance));
}

void BallController::OnBallState(GameEvents::BallStateEvent& e) {
    CricketBall* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    e.ballState = ball->CurrentBallState();
    e.timeElapsed = ball->GetTimeElapsed();
    if (e.callback) {
        e.callback(e);
    }
    if (e.ballState == BallState::PlayerHand) {
        ballCrossedInnerCircle = false;
    }
}

void BallController::OnGetBallTransform(GameEvents::GetBallTransformEvent& e) {
    CricketBall* ball = Ball();
    if (e.callback && ball != nullptr) {
        e.callback(ball->transform());
    }
}

// ---- the match flow ----

void BallController::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.operation != GameConsts::StateOperation::Enter) {
        return;
    }
    if (e.stateType == GameConsts::InGameStateType::GamePlay) {
        BatHitBatsman = false;
        HighestDistance = 0;
    }
    currentState = e.stateType;
    if (e.stateType == GameConsts::InGameStateType::LBWReplayGameState) {
        AttachToPlayer(WristTransform.Get());
    }
}

void BallController::OnPlayCutscene(GameEvents::PlayCutsceneEvent& e) {
    CricketBall* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    if (e.cutsceneType == GameConsts::CutSceneType::UmpireDecision) {
        AttachToPlayer(WristTransform.Get());
    }
    // Out of sight below the ground while the cutscene plays.
    ball->transform()->SetPosition(Vector3(0, -40, 0));
}

void BallController::OnSkipCutscene(GameEvents::SkipCutsceneEvent&) {
    AttachToPlayer(WristTransform.Get());
}

void BallController::OnReplayCameraSequenceEnded(IGE::ReplayCameraSequenceEnded&) {
    AttachToPlayer(WristTransform.Get());
}

void BallController::OnTeamSessionComplete(IGE::OnTeamSessionComplete&) {
    EdgeResetCounter = 0;
}

void BallController::Update() {
    CricketBall* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    const Vector3 at = ball->transform()->position();
    if (BatHitBatsman && at.y > HighestDistance) {
        HighestDistance = at.y;
    }
    const BallState state = ball->CurrentBallState();
    if ((state == BallState::BatHit || state == BallState::Throw) && !ballCrossedInnerCircle &&
        PhysicsUtils::SquareDistanceInXZPlane(at, groundCenter) > kInnerCircleSquared) {
        ballCrossedInnerCircle = true;
        Utils::EventAsync(GameEvents::BallCrossedInnerCircle());
    }
}

// ---- the shot ----

BallController::ShotLaunch WorkOutShotLaunch(BallController& c, const GameEvents::BatHitEvent& e,
                                             const Vector3& contactPoint) {
    // The first notice carries what the marker placement left (None after every placement).
    if (c.EdgeCatchChance && !c.EdgeChanceTriggered && e.shotType == ShotType::GROUNDED) {
        c.edgeType = EdgeType::FirstSlipFielder;
    } else if (!c.EdgeCatchChance || e.shotType == ShotType::LOFT) {
        c.edgeType = EdgeType::None;
    }
    Utils::EventAsync(GameEvents::GetEdgeType(c.edgeType));
    const float randomness = static_cast<float>(e.randomFactor) / 100.0f;

    // The edge draw: two in nine once the innings is under way, none straight after a down-left.
    if (c.swipeDirection == SwipeDirection::DownLeft || c.EdgeResetCounter <= 6) {
        c.EdgeCatchChance = false;
        c.edgeType = EdgeType::None;
    } else {
        const bool leftHanded = e.style == GameConsts::BattingStyle::LeftHand;
        const bool drawn =
            engine::Random::value() < c.edges.Chance(c.markerPosition, c.batsmanSkill, leftHanded);
        c.EdgeCatchChance = drawn;
        c.edgeType = drawn && !c.EdgeChanceTriggered ? EdgeType::FirstSlipFielder : EdgeType::None;
    }
    c.swipeDirection = e.direction;

    Placement::AngleRange range;
    const bool ranged = Placement::StrokeAngles(e.direction, range);
    float angle = ranged ? range.min + (range.max - range.min) * randomness : 360.0f * randomness;
    // A stroke worked for a run is placed in the ring's gap, one driven for the rope in the field's.
    if (ranged && (e.workedSpeed > 0 || e.intoGap) && e.shotType == ShotType::GROUNDED) {
        float clearance = 0;
        const float reach = e.workedSpeed > 0 ? Placement::kGapReach : Placement::kFieldReach;
        angle = Placement::WidestGap(range, Placement::FieldBearings(contactPoint, reach), clearance);
    }
    const float radians = angle * 3.14159265358979f / 180.0f;
    Vector3 direction = Vector3(std::sin(radians), 0, std::cos(radians)).normalized();

    // A cross-bat stroke's top edge goes up behind square on the leg side, not to the slips:
    // it is a skier for the keeper, fine leg or square leg, caught as any ball in the air.
    const bool topEdge = c.edgeType == EdgeType::FirstSlipFielder && EdgeTable::CrossBat(e.animationType) &&
                         c.edges.topEdgeShare > 0 && engine::Random::value() < c.edges.topEdgeShare;
    if (topEdge) {
        c.edgeType = EdgeType::None;
    }
    const bool edge = c.edgeType == EdgeType::FirstSlipFielder;
    if ((edge || topEdge) && c.swipeDirection != SwipeDirection::DownLeft) {
        c.EdgeChanceTriggered = true;
        c.EdgeResetCounter = c.EdgeResetCounter <= 16 ? c.EdgeResetCounter - 3 : 5;
        if (edge) {
            Utils::EventAsync(GameEvents::EdgeCatchEvent(c.edgeType));
        }
    }

    const bool grounded = e.shotType == ShotType::GROUNDED;
    float a = 0;
    float b = 0;
    float cc = 0;
    if (c.IsUserBatting) {
        if (edge) {
            a = grounded ? 4.8f : 2.8f;
            b = 0.65f;
        } else if (c.ShotTimingTrigger > 0.33f && c.ShotTimingTrigger < 0.46f) {
            a = 4.3f;
            b = 1.0f;
            cc = 11.4f;
        } else {
            a = 3.8f;
            b = 0.73f;
            cc = 1.0f;
        }
    } else if ((e.timing == ShotTiming::GOOD || e.timing == ShotTiming::PERFECT) && !edge) {
        a = 4.3f;
        b = 0.8f;
        cc = 2.4f;
    } else {
        a = edge && grounded ? 5.3f : 2.8f;
        b = 0.65f;
    }

    float d = e.strokePower * (c.fourRadius + b * c.singleRadius);
    float t = 0;
    if (grounded) {
        d /= 7.0f;
        t = d / (a + 4.0f * e.strokePower);
    } else if (!edge) {
        d += cc;
        t = d / (3.0f * e.strokePower + 3.0f);
    } else {
        t = 0.25f;
    }
    if (!edge) {
        if (e.timing == ShotTiming::LATE && RandomInt(0, 9) <= 3) {
            // A late stroke comes off the bat slowly. A late lofted one balloons; a grounded one
            // stays a dab along the ground: lifted to the lofts' shortest carry at that speed it
            // became a lob into the keeper's gloves.
            d = grounded ? std::min(d, kLateReachMax) : std::clamp(d, kLateLoftReachMin, kLateReachMax);
            t = d / kLateSpeed;
        } else if (e.timing == ShotTiming::LATE_BUT_GOOD && !grounded && RandomInt(0, 9) <= 3) {
            d = std::clamp(d, 2.5f, 16.0f);
        }
        // A mistimed loft climbs off the toe or the top of the blade: it comes down no farther
        // than its power sends it, but from high, giving the ring or the deep time to get under it.
        if (e.timing == ShotTiming::EARLY && !grounded && c.edges.misHitSeconds.max > 0) {
            t = std::max(t, engine::Random::Range(c.edges.misHitSeconds.min, c.edges.misHitSeconds.max));
        }
    }
    // A forward or back defensive stroke is played with soft hands: the ball dies a few yards
    // from the bat instead of running away as fast as a drive.
    const bool block = e.animationType == GameConsts::BattingAnimation::Defence;
    if (grounded && !edge && block) {
        d = std::min(d, kBlockReach + kBlockReachPerStroke * e.strokePower);
        t = d / (kBlockSpeed + kBlockSpeedPerStroke * e.strokePower);
    }
    // A stroke worked into the ring leaves the bat at its own soft pace, whatever its power, and
    // as flat as a drive: to land as far off at that pace it would be lobbed up to a catch.
    if (grounded && !edge && !block && e.workedSpeed > 0 && t > 0) {
        d = e.workedSpeed * t;
    }
    // The computer's drive played too early meets the ball on the up and may chip it in the air,
    // flat and catchable, at the pace the stroke gave it, before it lands and runs on. A person's
    // early swipe is weakened by his own timing already; chipped as well, it carried past the ring
    // and a badly timed over scored as much as a well-timed one.
    if (!c.IsUserBatting && grounded && !edge && !topEdge && !block && e.timing == ShotTiming::EARLY &&
        c.edges.uppishShare > 0 && t > 0 && engine::Random::value() < c.edges.uppishShare) {
        const float pace = d / t;
        t = engine::Random::Range(c.edges.uppishSeconds.min, c.edges.uppishSeconds.max);
        d = std::clamp(pace * t, c.edges.uppishReach.min, c.edges.uppishReach.max);
    }
    Vector3 target = contactPoint + direction * d;

    if (topEdge) {
        const EdgeTable& E = c.edges;
        const float side = e.style == GameConsts::BattingStyle::LeftHand ? -1.0f : 1.0f;
        const float a = engine::Random::Range(E.topAngle.min, E.topAngle.max) * engine::Mathf::Deg2Rad;
        const float reach = engine::Random::Range(E.topReach.min, E.topReach.max);
        target =
            Vector3(contactPoint.x + side * reach * std::sin(a), 0, contactPoint.z + reach * std::cos(a));
        t = engine::Random::Range(E.topSeconds.min, E.topSeconds.max);
        Utils::EventAsync(GameEvents::CachCallEvent());
        Utils::EventAsync(GameEvents::GetEdgeType(EdgeType::None));
    } else if (!grounded) {
        if (c.edgeType != EdgeType::None) {
            Utils::EventAsync(GameEvents::CachCallEvent());
        }
        Utils::EventAsync(GameEvents::GetEdgeType(c.edgeType));
    } else if (edge) {
        Utils::EventAsync(GameEvents::CachCallEvent());
        Utils::EventAsync(GameEvents::GetEdgeType(EdgeType::FirstSlipFielder));
    }

    if (edge) {
        // Behind the striker on his off side, from the keeper's gloves to gully.
        const EdgeTable& E = c.edges;
        const bool left = e.style == GameConsts::BattingStyle::LeftHand;
        const EdgeTable::Range& height = left ? E.leftY : E.y;
        const EdgeTable::Range& seconds = left ? E.leftSeconds : E.seconds;
        target =
            Vector3((left ? -1.0f : 1.0f) * engine::Random::Range(E.x.min, E.x.max),
                    engine::Random::Range(height.min, height.max), engine::Random::Range(E.z.min, E.z.max));
        t = engine::Random::Range(seconds.min, seconds.max);
    }
    return {target, t, direction};
}

void BallController::OnBatHit(GameEvents::BatHitEvent& e) {
    MarkerPlaced = false;
    BatHitBatsman = true;
    CricketBall* ball = Ball();
    cachCallEvent = std::make_unique<GameEvents::CachCallEvent>();
    if (ball == nullptr) {
        return;
    }
    // The stroke is timed to meet the ball: it leaves the bat from where it is, never put there.
    const Vector3 contact = ball->transform()->position();
    const ShotLaunch launch = WorkOutShotLaunch(*this, e, contact);
    // Where each edge is flown, and off how fast a ball (the delivery's, until the launch below):
    // the trace of the cordon's catches.
    if (edgeType == EdgeType::FirstSlipFielder) {
        const float pace = ball->CurrentVelocity().magnitude();
        engine::Debug::LogDebug("Edge off a ball at " + std::to_string(pace) + " units a second, from " +
                                contact.ToString() + " to " + launch.target.ToString() + " in " +
                                std::to_string(launch.time) + " s");
    }
    ball->OnBatsmanHit(launch.target, launch.time);
    const Vector3 v = ball->CurrentVelocity();
    FollowBall(ball->transform(), &v, 0.5f, e.timing == ShotTiming::POWER_SHOT, true);
}

// ---- developer tools ----

void DeveloperBallTweak(CricketBall& ball, GameEvents::TweakableCustomParamater& e) {
    BallTuning& t = ball.Tuning();
    const bool spinner = ball.IsBowlerSpinType();
    float* field = nullptr;
    float low = 0;
    float high = 0;
    switch (e.key) {
        case 1:
            field = &t.ballTimeScale;
            low = 0.01f;
            high = 0.99f;
            break;
        case 2:
            field = spinner ? &t.maxSpinnerSpeed : &t.maxPacerSpeed;
            low = 1;
            high = 16;
            break;
        case 3:
            field = spinner ? &t.minSpinnerSpeed : &t.minPacerSpeed;
            low = 1;
            high = 16;
            break;
        case 4:
            if (spinner) {
                field = &t.swingMax;
                low = 0.1f;
                high = 3;
            }
            break;
        default:
            return;
    }
    if (e.key == 4 && !spinner) {
        if (e.IsGetEvent()) {
            e.callback(4, -t.maxAirResistance, 0.2f, 0.5f);
        } else {
            t.maxAirResistance = -e.val;
        }
        return;
    }
    if (e.IsGetEvent()) {
        e.callback(e.key, *field, low, high);
    } else {
        *field = e.val;
    }
}

#ifdef CRICKET_DEVELOPER_TOOLS
void BallController::OnTweak(GameEvents::TweakableCustomParamater& e) {
    if (CricketBall* ball = Ball()) {
        DeveloperBallTweak(*ball, e);
    }
}
#endif

}  // namespace ControlLayer
