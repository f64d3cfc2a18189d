#include "match/umpiring/game_rules.h"

#include <string>

#include "ball/records/ball_events.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/audio_events.h"
#include "foundation/game_manager.h"
#include "foundation/globals.h"
#include "foundation/utils.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"

namespace IGE = GameEvents::InGameEvents;
using GameConsts::BallState;
using GameConsts::BallType;
using GameConsts::ByesType;
using GameConsts::WicketType;

namespace {

constexpr const char* kRaiseBallData = "RaiseBallData";

float SquareDistanceInXZPlane(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
}

// Orientation of the ordered triple in the XZ plane: 0 collinear, 1 clockwise, 2 anticlockwise.
int Orientation(const engine::Vector3& p, const engine::Vector3& q, const engine::Vector3& r) {
    const float value = (q.z - p.z) * (r.x - q.x) - (q.x - p.x) * (r.z - q.z);
    if (value == 0) {
        return 0;
    }
    return value > 0 ? 1 : 2;
}

bool OnSegment(const engine::Vector3& p, const engine::Vector3& q, const engine::Vector3& r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.z <= std::max(p.z, r.z) &&
           q.z >= std::min(p.z, r.z);
}

// Segments p1-q1 and p2-q2 intersect in the XZ plane (touching end points count).
bool DoIntersect(const engine::Vector3& p1, const engine::Vector3& q1, const engine::Vector3& p2,
                 const engine::Vector3& q2) {
    const int o1 = Orientation(p1, q1, p2);
    const int o2 = Orientation(p1, q1, q2);
    const int o3 = Orientation(p2, q2, p1);
    const int o4 = Orientation(p2, q2, q1);
    if (o1 != o2 && o3 != o4) {
        return true;
    }
    return (o1 == 0 && OnSegment(p1, p2, q1)) || (o2 == 0 && OnSegment(p1, q2, q1)) ||
           (o3 == 0 && OnSegment(p2, p1, q2)) || (o4 == 0 && OnSegment(p2, q1, q2));
}

std::string Flat(const engine::Vector3& v) {
    return engine::Vector3(v.x, 0, v.z).ToString();
}

bool IsAny(BallState state, std::initializer_list<BallState> states) {
    for (BallState s : states) {
        if (state == s) {
            return true;
        }
    }
    return false;
}

}  // namespace

GameRules::GameRules() = default;
GameRules::~GameRules() = default;

void GameRules::Start() {
    fourSquareRadius = groundData.fourRadius * groundData.fourRadius;
    AdBannerSquareRadius = groundData.adBannerRadius * groundData.adBannerRadius;
    AdBannerHeight = groundData.adBannerHeight;
    Utils::EventSync(GameEvents::GroundDataEvent(transform()->position(), groundData));
    if (const Globals* globals = Globals::Instance()) {
        heightWideBallOffsetFromPlayer =
            (globals->mediumHeight + 0.5f * globals->lowHeight) * globals->playerScale;
        // The low ball height is a batter's waist standing upright.
        strikerWaistHeight = globals->lowHeight * globals->playerScale;
    }
    if (!listening.on) {
        EventManager::Instance().AddListener<&GameRules::OnGetCurrentOverScore>(this);
        listening.on = true;
    }
    maxBattingTeamReviews = 2;
    maxBowlingTeamReviews = 2;
}

void GameRules::OnDestroy() {
    if (listening.on && EventManager::IsAlive()) {
        EventManager::Instance().RemoveListener<&GameRules::OnGetCurrentOverScore>(this);
    }
    listening.on = false;
}

void GameRules::OnGetCurrentOverScore(GameEvents::AudioEvents::GetCurrentOverScoreEvent& e) {
    if (e.callback) {
        e.callback(CurrentOverScore);
    }
}

CricketBall* GameRules::Ball() const {
    return ballObject.Get();
}

engine::Transform* GameRules::BatsmanTransform() const {
    return batsmanTransform_.Get();
}

bool GameRules::IsApplicationInGame() const {
    // Without an application shell (the rules on their own) the checks always run.
    if (!GameManager::IsInstatiated()) {
        return true;
    }
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr && manager->gameState() == GameManager::GameState::InGame;
}

void GameRules::SetBallObject(CricketBall* ball) {
    if (ball == nullptr) {
        return;
    }
    ballObject = ball;
}

void GameRules::SetCurrentBatsmanTransform(engine::Transform* batsmanTransform) {
    batsmanTransform_ = batsmanTransform;
}

void GameRules::SetStumpBounds(const engine::Bounds& stumps, const engine::Bounds& buffer,
                               const engine::Bounds& narrow) {
    stumpBounds = stumps;
    bufferStumpBounds = buffer;
    narrowBounds = narrow;
}

void GameRules::OnBatsmenChanged(int batsmanId, int /*runnerID*/) {
    ballData_.battingInfo->batsmanID = batsmanId;
}

void GameRules::OnBowlerChanged(int bowlerId) {
    ballData_.bowlingInfo->bowlerId = bowlerId;
}

void GameRules::SetPlayingConditions(bool isTestMatch, int oversPerInnings) {
    freeHitsInForce = !isTestMatch;
    maxBouncerWarningsPerOver = !isTestMatch && oversPerInnings > 0 && oversPerInnings <= 20 ? 1 : 2;
    if (!freeHitsInForce) {
        isNextBallFreeHit = false;
    }
}

float GameRules::BallRadius() const {
    // A ball of 3.6 cm radius on a pitch of 20.12 m, at the ground's scale.
    return 0.036f * groundData.pitchLength / 20.12f;
}

void GameRules::ResetBallData() {
    CancelInvoke(kRaiseBallData);
    ballData_.Reset();
    didBatsmanHitBall = false;
    didBallHitPlayer = false;
    didBallHitStumps = false;
    didBallHitBody = false;
    isShotOffered = false;
    legByesDisallowed = false;
    didImpactThePadInLine = false;
    didImpactThePadInLineAtBuffer = false;
    didImpactThePadOutsideOff = false;
    padContactFrame = -1;
    reviewUmpiresCall = false;
    umpireDecisionForLBW = false;
    runsScored = 0;
    extrasScored = 0;
    IsLBW = false;
    isFakeEdgeOut = false;
    didFakeEdgeScenarioArise = false;
    originalWicketType = WicketType::None;
    caughtPlayerID = -1;
    outBatsmanID = -1;
    isBallDataRaisedOnce = false;
    boundaryEventRaised = false;
    adBannerEventRaised = false;
    isBallCrossedMidPitch = false;
    didBallCrossBatsman = false;
    didBallPathCrossStumpsInPrediction = false;
    didBallPathCrossStumpsReal = false;
    didBallHitPitch = false;
    hasBallPath = false;
    teamReviewOffered = false;
    lbwPossibleByLaw = false;
    freeHitDelivery = isNextBallFreeHit;
    IsWideBall = false;
    NoBall = false;
    CurrentBallType = BallType::Valid;
}

void GameRules::SetCurrentBallType(BallType ballType) {
    CurrentBallType = ballType;
    if (ballType != BallType::Wide && ballType != BallType::LegNoBall && ballType != BallType::HighNoBall) {
        // An extra taken back takes its run with it.
        DropExtraPenalty();
        CurrentBallType = ballType;
        ballData_.ballType = BallType::Valid;
        NoBall = false;
        return;
    }
    if (ballData_.ballType != BallType::Valid) {
        // One extra per ball; a no-ball is never a wide, so it takes the place of one.
        if (!GameConsts::IsNoBall(ballType) || ballData_.ballType != BallType::Wide) {
            return;
        }
        DropExtraPenalty();
        IsWideBall = false;
        CurrentBallType = ballType;
    }
    extrasScored = static_cast<std::uint8_t>(extrasScored + 1);
    ballData_.ballType = ballType;
    NoBall = ballType == BallType::LegNoBall;
    // Every no-ball, a high one too, gives the next delivery a free hit.
    if (freeHitsInForce) {
        isNextBallFreeHit = true;
    }
    Utils::EventSync(IGE::ExtraBallEvent(ballType));
}

void GameRules::DropExtraPenalty() {
    if (GameConsts::IsLegalDelivery(ballData_.ballType)) {
        return;
    }
    if (extrasScored > 0) {
        extrasScored = static_cast<std::uint8_t>(extrasScored - 1);
    }
    CurrentBallType = BallType::Valid;
    ballData_.ballType = BallType::Valid;
    NoBall = false;
}

int GameRules::Penalty() const {
    return GameConsts::IsLegalDelivery(ballData_.ballType) ? 0 : 1;
}

void GameRules::DisallowLegByes() {
    if (!legByesDisallowed) {
        legByesDisallowed = true;
        engine::Debug::Log("Leg byes disallowed: no shot offered");
    }
    extrasScored = static_cast<std::uint8_t>(Penalty());
    ballData_.scoreInfo.byesType = ByesType::None;
}

void GameRules::RevokeWideBall() {
    if (ballData_.ballType == BallType::Wide) {
        DropExtraPenalty();
        IsWideBall = false;
    }
}

void GameRules::RaiseBoundaryEvent() {
    if (boundaryEventRaised) {
        return;
    }
    CricketBall* ball = Ball();
    // Six only off the bat: byes, leg byes and wides that carry the rope are four.
    const bool carried = ball != nullptr && ball->IsInFlight();
    const int value = didBatsmanHitBall && carried ? 6 : 4;
    if (didBatsmanHitBall) {
        runsScored = static_cast<std::uint8_t>(value);
    } else if (didBallHitPlayer && !LegByesAllowed()) {
        DisallowLegByes();
    } else {
        ballData_.scoreInfo.byesType = didBallHitPlayer ? ByesType::LegBye : ByesType::Bye;
        // The wide or no-ball penalty stands beside the boundary: four byes off a wide are five.
        extrasScored = static_cast<std::uint8_t>(Penalty() + value);
    }
    boundaryEventRaised = true;
    Utils::EventAsync(IGE::BallCrossedBoundary(runsScored));
    InvokeBallData(1.5f);
}

void GameRules::OnBatsmanHit() {
    if (!didBatsmanHitBall && padContactFrame == engine::Time::frameCount()) {
        WithdrawLbwDecision();
    }
    didBatsmanHitBall = true;
    isShotOffered = true;
    CricketBall* ball = Ball();
    if (ball != nullptr && ball->CurrentBallState() == BallState::BatHit) {
        ballData_.batHitBallInfo.initialPosition = ball->transform()->position();
        ballData_.batHitBallInfo.velocity = ball->CurrentVelocity();
    }
}

void GameRules::OnBallReleased(const engine::Vector3& ballPosition) {
    CricketBall* ball = Ball();
    if (ball == nullptr || ball->CurrentBallState() != BallState::Bowling) {
        return;
    }
    ballData_.releaseBallInfo.initialPosition = ballPosition;
    ballData_.releaseBallInfo.swing = ball->SwingDirection();
    ballData_.releaseBallInfo.velocity = ball->CurrentVelocity();
    ballData_.releaseBallInfo.currentSwingAngle = ball->currentSwingAngle;
}

void GameRules::OnBatsmanRunComplete() {
    // A not-out given on an appeal does not stop the runs.
    const WicketType recorded = ballData_.wicketInfo->wicketType;
    if (boundaryEventRaised || (recorded != WicketType::None && recorded != WicketType::NotOut)) {
        return;
    }
    if (didBatsmanHitBall) {
        runsScored = static_cast<std::uint8_t>(runsScored + 1);
    } else if (didBallHitPlayer && !LegByesAllowed()) {
        DisallowLegByes();
        InvokeBallData(1.0f);
    } else {
        ballData_.scoreInfo.byesType = didBallHitPlayer ? ByesType::LegBye : ByesType::Bye;
        extrasScored = static_cast<std::uint8_t>(extrasScored + 1);
    }
}

void GameRules::OnOverComplete() {
    currentOverBouncerCount = 0;
}

void GameRules::ResetCurrentOverScore() {
    CurrentOverScore = extrasScored + runsScored;
}

void GameRules::InvokeBallData(float duration) {
    if (isBallDataRaisedOnce) {
        return;
    }
    Invoke(
        kRaiseBallData, [this] { RaiseBallData(); }, duration);
}

void GameRules::RaiseBallData() {
    if (!isBallDataRaisedOnce) {
        // A fair free hit uses the free hit up; after a wide or a no-ball the next ball has it.
        if (freeHitDelivery && GameConsts::IsLegalDelivery(ballData_.ballType)) {
            isNextBallFreeHit = false;
        }
        ballData_.scoreInfo.playerScored = runsScored;
        ballData_.scoreInfo.extrasScored = extrasScored;
        Utils::EventSync(GameEvents::Ball::BallCompleted(ballData_));
        CurrentOverScore += runsScored + extrasScored;
    }
    isBallDataRaisedOnce = true;
    CancelInvoke(kRaiseBallData);
}

void GameRules::LateUpdate() {
    if (!IsApplicationInGame()) {
        return;
    }
    CricketBall* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    const BallState state = ball->CurrentBallState();
    const engine::Vector3 ballPos = ball->transform()->position();
    const engine::Vector3 centre = transform()->position();
    engine::Transform* striker = BatsmanTransform();

    if (!isBallCrossedMidPitch && IsAny(state, {BallState::Bowling, BallState::KeeperMiss}) &&
        ballPos.z > 0) {
        isBallCrossedMidPitch = true;
        Utils::EventAsync(IGE::BallCrossesMidPitch());
    }
    const float squareDistance = SquareDistanceInXZPlane(centre, ballPos);
    if (!boundaryEventRaised && state != BallState::PlayerHand &&
        IsAny(state, {BallState::Bowling, BallState::BatHit, BallState::BoundaryCollision,
                      BallState::KeeperMiss, BallState::FielderMiss}) &&
        squareDistance > fourSquareRadius) {
        RaiseBoundaryEvent();
    }
    if (!adBannerEventRaised && state != BallState::PlayerHand &&
        IsAny(state,
              {BallState::Bowling, BallState::BatHit, BallState::BoundaryCollision, BallState::KeeperMiss}) &&
        squareDistance > AdBannerSquareRadius) {
        adBannerEventRaised = true;
        IGE::BallCrossedAdBanner crossed;
        crossed.isAdBannerHeight = ballPos.y <= AdBannerHeight;
        Utils::EventAsync(crossed);
        InvokeBallData(1.0f);
    }
    if (striker == nullptr || !IsAny(state, {BallState::Bowling, BallState::KeeperMiss})) {
        return;
    }
    const engine::Vector3 batsmanPos = striker->position();
    if (!didBallCrossBatsman && ballPos.z > batsmanPos.z) {
        didBallCrossBatsman = true;
        OnCrossedBatsman(*ball, ballPos, batsmanPos);
    }
    if (!didBallPathCrossStumpsReal && ballPos.z > stumpBounds.center.z) {
        didBallPathCrossStumpsReal = true;
        engine::Debug::Log("Ball Crossed Stumps, Time : " + std::to_string(engine::Time::time()));
        Utils::EventSync(IGE::BallCrossedWicket());
    }
    if (!didBallHitPitch && state == BallState::Bowling && ballPos.y - centre.y <= 0.05f) {
        didBallHitPitch = true;
        Utils::EventSync(IGE::BallHitPitch());
    }
}

void GameRules::OnCrossedBatsman(CricketBall& ball, const engine::Vector3& ballPos,
                                 const engine::Vector3& batsmanPos) {
    const bool bowlingAndPitched = ball.CurrentBallState() == BallState::Bowling && !ball.IsInFlight();
    if (!didBatsmanHitBall && !didBallHitPlayer && !didBallHitStumps && hasBallPath) {
        const float crease = groundData.batsmanSideCreaseLine;
        const bool pitchedBeyondCrease = ballPathPositions[1].z > crease;
        engine::Vector3 start = pitchedBeyondCrease ? ballPathPositions[0] : ballPathPositions[1];
        engine::Vector3 end = pitchedBeyondCrease ? ballPathPositions[1] : ballPathPositions[2];
        start.y = 0;
        end.y = 0;
        const float wideX = isRightHandBatsman ? groundData.offWicketWideLine : groundData.legWicketWideLine;
        const engine::Vector3 widePoint(wideX, 0, crease);
        const engine::Vector3 stumpPoint(0, 0, crease);
        const engine::Vector3 playerPoint(batsmanPos.x, 0, batsmanPos.z);
        engine::Debug::Log("BallStart : " + Flat(start) + ", BallEnd : " + Flat(end) +
                           ", WidePoint : " + Flat(widePoint) + ", StumpPos : " + Flat(stumpPoint) +
                           ", PlayerPos : " + Flat(playerPoint));
        const bool inReach = DoIntersect(start, end, widePoint, stumpPoint) ||
                             DoIntersect(start, end, stumpPoint, playerPoint);
        if (!inReach) {
            IsWideBall = true;
            SetCurrentBallType(BallType::Wide);
        } else if (bowlingAndPitched && ballPos.y > batsmanPos.y + heightWideBallOffsetFromPlayer) {
            IsWideBall = true;
            SetCurrentBallType(BallType::Wide);
        } else {
            IsWideBall = false;
            if (bowlingAndPitched && ballPos.y > batsmanPos.y + BatsmanSholderhieght) {
                GameEvents::AudioEvents::BallOverThePlayerEvent over;
                over.isEnable = true;
                Utils::EventAsync(over);
            }
        }
    }
    if (bowlingAndPitched && ballPos.y > batsmanPos.y + bouncerOffsetFromPlayer) {
        currentOverBouncerCount = static_cast<std::uint8_t>(currentOverBouncerCount + 1);
        // Short-pitched beyond the over's allowance: a no-ball.
        if (currentOverBouncerCount > maxBouncerWarningsPerOver) {
            SetCurrentBallType(BallType::HighNoBall);
        }
    }
    Utils::EventAsync(IGE::BallCrossedBatsman());
}

void GameRules::OnKeeperCaughtBowlingBall(bool endSceneNow) {
    ballData_.bowlingInfo->isKeeperCaught = true;
    if (endSceneNow) {
        InvokeBallData(0.6f);
    }
}

void GameRules::OnFieldersAppeal() {
    InvokeBallData(2.5f);
}
