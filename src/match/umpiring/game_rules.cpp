#include "match/umpiring/game_rules.h"

#include <cmath>
#include <memory>
#include <string>

#include "ball/records/ball_events.h"
#include "ball/records/ball_types.h"
#include "ball/records/physics_utils.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/globals.h"
#include "foundation/game_manager.h"
#include "match/core/audio_events.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"

namespace IGE = GameEvents::InGameEvents;
using GameConsts::BallState;
using GameConsts::BallType;
using GameConsts::ByesType;
using GameConsts::ReviewMode;
using GameConsts::WicketType;

namespace {

constexpr const char* kRaiseBallData = "RaiseBallData";
// A bat edge or a foot no higher than this above the ground is grounded.
constexpr float kGroundedHeight = 0.03f;
// The blade's width (Law 5: at most 10.8 cm), at the ground's scale like the ball's radius.
constexpr float kBladeWidthMetres = 0.108f;

// The ground-plane helpers are the ball's, shared with the fielding and the replays.
using PhysicsUtils::DoIntersect;
using PhysicsUtils::SquareDistanceInXZPlane;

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
    if (!listening.subscription.Active()) {
        listening.subscription = EventManager::Instance().Subscribe<&GameRules::OnGetCurrentOverScore>(this);
    }
    maxBattingTeamReviews = 2;
    maxBowlingTeamReviews = 2;
}

void GameRules::OnDestroy() {
    listening.subscription.Reset();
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

void GameRules::OnBatsmenChanged(int batsmanId, int runnerID) {
    ballData_.battingInfo->batsmanID = batsmanId;
    // The partnership and the card need the non-striker of the ball too.
    ballData_.battingInfo->runnerID = runnerID;
}

void GameRules::OnBowlerChanged(int bowlerId) {
    ballData_.bowlingInfo->bowlerId = bowlerId;
}

void GameRules::SetPlayingConditions(bool isTestMatch, int oversPerInnings) {
    freeHitsInForce = !isTestMatch;
    legSideWidesStrict = !isTestMatch;
    maxBouncerWarningsPerOver = !isTestMatch && oversPerInnings > 0 && oversPerInnings <= 20 ? 1 : 2;
    if (!freeHitsInForce) {
        isNextBallFreeHit = false;
    }
}

float GameRules::BallRadius() const {
    // A ball of 3.6 cm radius on a pitch of 20.12 m, at the ground's scale.
    return 0.036f * groundData.pitchLength / 20.12f;
}

float GameRules::OffSideWideLine() const {
    // A Test leaves the wide to the umpire's judgement of the striker's reach (the ground's
    // line); limited overs call one that passes outside the playing conditions' guideline, 17
    // inches inside the return crease: 0.89 m from the middle stump's line.
    constexpr float kGuidelineMetres = 0.89f;
    if (!legSideWidesStrict) {
        return isRightHandBatsman ? groundData.offWicketWideLine : groundData.legWicketWideLine;
    }
    const float guideline = kGuidelineMetres * groundData.pitchLength / 20.12f;
    return isRightHandBatsman ? -guideline : guideline;
}

GameRules::LbwLines GameRules::CurrentLbwLines() const {
    if (stumpBounds.extents.x > 0) {
        const float c = stumpBounds.center.x;
        const float e = stumpBounds.extents.x;
        const float r = BallRadius();
        return {c - e, c + e, c - e - r, c + e + r};
    }
    return {groundData.offWicketLine, groundData.LegWicketLine, groundData.offWicketBufferLine,
            groundData.legWicketBufferLine};
}

void GameRules::ResetBallData() {
    CancelInvoke(kRaiseBallData);
    ballData_.Reset();
    playersAtRelease.reset();
    didBatsmanHitBall = false;
    didBallHitPlayer = false;
    didBallHitStumps = false;
    didBallHitBody = false;
    isShotOffered = false;
    legByesDisallowed = false;
    lbwTurnedDown = false;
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
    isBallReleased = false;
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
    if (WinningRunScored()) {
        // The match was won before the ball reached the rope.
        boundaryEventRaised = true;
        InvokeBallData(1.0f);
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
    isBallReleased = true;
    playersAtRelease = Players{ballData_.bowlingInfo->bowlerId, ballData_.battingInfo->batsmanID,
                               ballData_.battingInfo->runnerID};
    CricketBall* ball = Ball();
    if (ball == nullptr || ball->CurrentBallState() != BallState::Bowling) {
        return;
    }
    // Where the ball itself was let go from (its owner has launched it by now), not the hand's
    // point the event carries: the record must replay the flight the ball flew.
    (void)ballPosition;
    ballData_.releaseBallInfo.initialPosition = ball->transform()->position();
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
    // Runs completed after the winning run do not count.
    if (WinningRunScored()) {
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
    if (WinningRunScored()) {
        engine::Debug::LogDebug("The winning run is scored: the match is over");
        InvokeBallData(1.0f);
    }
}

void GameRules::OnOverComplete() {
    currentOverBouncerCount = 0;
}

void GameRules::ResetCurrentOverScore() {
    CurrentOverScore = extrasScored + runsScored;
}

void GameRules::InvokeBallData(float duration) {
    if (isBallDataRaisedOnce || !isBallReleased) {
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
    // Only a ball in play scores: an overthrow still rolling when its ball was called dead
    // crosses the rope for nobody, least of all the next delivery. A ball off the striker's pads
    // or body that reaches the rope is a boundary too: four leg byes.
    const bool inPlay = isBallReleased && !isBallDataRaisedOnce;
    if (inPlay && !boundaryEventRaised && state != BallState::PlayerHand &&
        IsAny(state,
              {BallState::Bowling, BallState::BatHit, BallState::BoundaryCollision, BallState::KeeperMiss,
               BallState::FielderMiss, BallState::PlayerBottomCollision, BallState::PlayerCollision}) &&
        squareDistance > fourSquareRadius) {
        RaiseBoundaryEvent();
    }
    if (!adBannerEventRaised && state != BallState::PlayerHand &&
        IsAny(state, {BallState::Bowling, BallState::BatHit, BallState::BoundaryCollision,
                      BallState::KeeperMiss, BallState::PlayerBottomCollision, BallState::PlayerCollision}) &&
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
        engine::Debug::LogDebug("Ball Crossed Stumps, Time : " + std::to_string(engine::Time::time()));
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
        const engine::Vector3 widePoint(OffSideWideLine(), 0, crease);
        const engine::Vector3 stumpPoint(0, 0, crease);
        const engine::Vector3 playerPoint(batsmanPos.x, 0, batsmanPos.z);
        engine::Debug::LogDebug("BallStart : " + Flat(start) + ", BallEnd : " + Flat(end) +
                                ", WidePoint : " + Flat(widePoint) + ", StumpPos : " + Flat(stumpPoint) +
                                ", PlayerPos : " + Flat(playerPoint));
        const float legWideX =
            isRightHandBatsman ? groundData.legWicketWideLine : groundData.offWicketWideLine;
        const engine::Vector3 legWidePoint(legWideX, 0, crease);
        const bool inReach = DoIntersect(start, end, widePoint, stumpPoint) ||
                             DoIntersect(start, end, stumpPoint, playerPoint) ||
                             (!legSideWidesStrict && DoIntersect(start, end, stumpPoint, legWidePoint));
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
    // An appeal does not make the ball dead (Law 20.1): a ball running on off the striker's
    // person after a leg before turned down is still fielded, run and scored, and its fielding
    // or the rope ends it.
    const bool lbwTurnedDown =
        originalWicketType == WicketType::LBW && ballData_.wicketInfo->wicketType == WicketType::NotOut;
    CricketBall* ball = Ball();
    if (lbwTurnedDown && ball != nullptr &&
        IsAny(ball->CurrentBallState(), {BallState::PlayerBottomCollision, BallState::PlayerCollision})) {
        return;
    }
    InvokeBallData(2.5f);
}

// ---- the LBW decision: the predicted-path analysis, the pad impact, the umpire's call and the
// reviews that can overturn any decision ----

bool GameRules::GetIsBallInLineForLBW(const engine::Vector3& point, float legLine, float offLine) const {
    // The leg side is positive x for a right-hander and negative x for a left-hander.
    return isRightHandBatsman ? point.x <= legLine : point.x >= offLine;
}

void GameRules::CheckForHighNoBall(const engine::Vector3& point) {
    // Law 41.7.1: a full toss passing above the striker's waist at the popping crease.
    if (didBallPathCrossStumpsInPrediction || point.z < groundData.batsmanSideCreaseLine) {
        return;
    }
    didBallPathCrossStumpsInPrediction = true;
    if (point.y - transform()->position().y > strikerWaistHeight) {
        SetCurrentBallType(BallType::HighNoBall);
    }
}

void GameRules::OnBowlingBallPathCalculated(const std::vector<PredictionPoint>& pathInfo, int maxIndex) {
    if (maxIndex < 2 || static_cast<std::size_t>(maxIndex) > pathInfo.size()) {
        engine::Debug::LogWarning("GameRules: predicted path ignored, maxIndex " + std::to_string(maxIndex));
        return;
    }
    const float stumpZ = stumpBounds.center.z;
    const float crease = groundData.batsmanSideCreaseLine;
    int bounceIndex = 0;
    int beforeStumps = 0;
    int pastStumps = 0;
    int pastCrease = 0;
    float smallestPastCrease = 1000;
    bool bounced = false;
    isBallInLineForLBW = false;
    isBallInBufferLineForLBW = false;
    for (int i = 1; i < maxIndex; ++i) {
        const PredictionPoint& point = pathInfo[static_cast<std::size_t>(i)];
        const engine::Vector3& p = point.position;
        if (std::fabs(p.z - stumpZ) <= 100) {
            if (p.z < stumpZ) {
                beforeStumps = i;
            } else if (pastStumps == 0) {
                // The first point past the stumps: the path's line through the stumps plane.
                pastStumps = i;
            }
        }
        const float beyondCrease = p.z - crease;
        if (beyondCrease > 0.1f && beyondCrease < smallestPastCrease) {
            smallestPastCrease = beyondCrease;
            pastCrease = i;
        }
        if (!bounced) {
            // The height where the path meets the popping crease, from the one step that crosses
            // it: a step short of the crease, carried on to it, would judge a rising release.
            const engine::Vector3& before = pathInfo[static_cast<std::size_t>(i - 1)].position;
            engine::Vector3 atCrease = p;
            if (before.z < crease && p.z >= crease) {
                atCrease = before + (p - before) * ((crease - before.z) / (p.z - before.z));
                atCrease.z = crease;
            }
            CheckForHighNoBall(atCrease);
            if (!point.isFlight) {
                bounced = true;
                bounceIndex = i;
                const LbwLines lines = CurrentLbwLines();
                isBallInLineForLBW = GetIsBallInLineForLBW(p, lines.leg, lines.off);
                isBallInBufferLineForLBW = GetIsBallInLineForLBW(p, lines.legBuffer, lines.offBuffer);
            }
        }
    }
    // A ball that reaches the batsman without pitching cannot have pitched outside leg.
    if (!bounced || pathInfo[static_cast<std::size_t>(bounceIndex)].position.z > crease) {
        isBallInLineForLBW = true;
        isBallInBufferLineForLBW = true;
    }
    isHittingMiddleStumps = false;
    isHittingSideStumps = false;
    isClippingStumps = false;
    if (pastStumps != 0) {
        // The ball's centre where the path meets the stumps' plane: the ball touches the stumps
        // when that centre is within the stumps' outline widened by the ball's radius.
        const engine::Vector3 from = pathInfo[static_cast<std::size_t>(beforeStumps)].position;
        const engine::Vector3 to = pathInfo[static_cast<std::size_t>(pastStumps)].position;
        const float t = to.z > from.z ? (stumpZ - from.z) / (to.z - from.z) : 0.0f;
        const engine::Vector3 at = from + (to - from) * t;
        const float r = BallRadius();
        const float dx = std::fabs(at.x - stumpBounds.center.x);
        const bool below = at.y <= stumpBounds.max().y;
        const bool within = dx <= stumpBounds.extents.x && below;
        isHittingMiddleStumps = within && std::fabs(at.x - narrowBounds.center.x) <= narrowBounds.extents.x;
        isHittingSideStumps = within && !isHittingMiddleStumps;
        isClippingStumps = !within && dx <= stumpBounds.extents.x + r && at.y <= stumpBounds.max().y + r;
    }
    ballPathPositions = {pathInfo[0].position, pathInfo[static_cast<std::size_t>(bounceIndex)].position,
                         pathInfo[static_cast<std::size_t>(pastCrease)].position,
                         pathInfo[static_cast<std::size_t>(maxIndex - 1)].position};
    hasBallPath = true;
}

void GameRules::RegisterImpactOnStriker(const engine::Vector3& ballPosition) {
    padContactFrame = engine::Time::frameCount();
    const float x = ballPosition.x;
    const LbwLines lines = CurrentLbwLines();
    didImpactThePadInLine = lines.off < x && x < lines.leg;
    didImpactThePadInLineAtBuffer = !didImpactThePadInLine && ((lines.offBuffer < x && x < lines.off) ||
                                                               (lines.leg < x && x < lines.legBuffer));
    // The off side is negative x for a right-hander and positive x for a left-hander.
    didImpactThePadOutsideOff = isRightHandBatsman ? x <= lines.offBuffer : x >= lines.legBuffer;
    // Law 36.1.4: outside off, out only when no shot was offered.
    const bool inReach = didImpactThePadInLine || didImpactThePadInLineAtBuffer ||
                         (didImpactThePadOutsideOff && !isShotOffered);
    if (inReach && !didBatsmanHitBall) {
        Utils::EventAsync(IGE::ChanceOfWicketEvent(WicketType::LBW));
    }
}

void GameRules::LbwOut() {
    if (LockDecision) {
        return;
    }
    LockDecision = true;
    if (!IsDismissalAllowed(WicketType::LBW)) {
        return;
    }
    engine::Debug::LogDebug("LBW WICKET");
    SetWicketData(WicketType::LBW, -1);
}

void GameRules::CheckForLBW(int lbwChance) {
    // One decision per ball: the pad impact and the ball's LBW trigger both ask.
    if (LockDecision) {
        return;
    }
    lbwchancetype = lbwChance;
    const bool hitting = isHittingMiddleStumps || isHittingSideStumps;
    const bool wouldHit = hitting || isClippingStumps;
    const bool noShotOutsideOff = didImpactThePadOutsideOff && !isShotOffered;
    const bool padInLine = didImpactThePadInLine || noShotOutsideOff;
    const bool padInReach = padInLine || didImpactThePadInLineAtBuffer;
    const bool noBallOrFreeHit = !IsDismissalAllowed(WicketType::LBW);

    // The Laws: never off a no-ball (nor on a free hit), never after the bat (Law 36.1.3), never
    // when the ball pitched outside leg, struck the pad outside the line (outside off only with
    // a shot offered) or would have missed the stumps.
    lbwPossibleByLaw = !noBallOrFreeHit && !didBatsmanHitBall && hasBallPath && wouldHit &&
                       isBallInBufferLineForLBW && padInReach;
    if (!lbwPossibleByLaw) {
        IsLBW = false;
        umpireDecisionForLBW = false;
    } else if (hitting && isBallInLineForLBW && padInLine) {
        IsLBW = true;
        umpireDecisionForLBW = true;
    } else {
        // Within the buffer band: out in truth, and the umpire gets it wrong now and then.
        IsLBW = true;
        const int r = engine::Random::Range(0, 100);
        umpireDecisionForLBW = r + 1 > wrongDecisionProbabilityForLBW;
    }

    if (umpireDecisionForLBW) {
        LbwOut();
        if (ballData_.wicketInfo->wicketType == WicketType::LBW) {
            TriggerDRSifAvailable(ReviewMode::LBW, true);
        }
        return;
    }
    LockDecision = true;
    if (padInReach && !noBallOrFreeHit && !didBatsmanHitBall) {
        lbwTurnedDown = true;
        SetNotOutAfterChanceOfOut(WicketType::LBW, -1);
        RaiseNotOut(WicketType::LBW);
        TriggerDRSifAvailable(ReviewMode::LBW, false);
    }
}

void GameRules::GetLBWFactors(bool& umpireCall, bool& inLine, bool& padInLine, bool& hittingStumps) const {
    umpireCall = umpireDecisionForLBW;
    inLine = isBallInLineForLBW;
    padInLine = didImpactThePadInLine || (didImpactThePadOutsideOff && !isShotOffered);
    hittingStumps = isHittingMiddleStumps || isHittingSideStumps;
}

void GameRules::WithdrawLbwDecision() {
    const BallData::WicketData& w = *ballData_.wicketInfo;
    const bool decided = originalWicketType == WicketType::LBW &&
                         (w.wicketType == WicketType::LBW || w.wicketType == WicketType::NotOut);
    lbwPossibleByLaw = false;
    lbwTurnedDown = false;
    IsLBW = false;
    umpireDecisionForLBW = false;
    if (!decided) {
        return;
    }
    const bool wasOut = w.wicketType == WicketType::LBW;
    *ballData_.wicketInfo = BallData::WicketData{};
    originalWicketType = WicketType::None;
    teamReviewOffered = false;
    engine::Debug::Log("LBW withdrawn: bat and pad together");
    if (wasOut) {
        RaiseNotOut(WicketType::LBW);
    }
}

void GameRules::TriggerDRSifAvailable(ReviewMode mode, bool batsmanDRS) {
    const int remaining = batsmanDRS ? battingReviewsRemaining : bowlingReviewsRemaining;
    if (remaining >= 1) {
        ballData_.wicketInfo->isUnderReview = true;
        teamReviewOffered = true;
        Utils::EventSync(IGE::TriggerReviewEvent(mode, batsmanDRS));
    }
    isBattingTeamDRS = batsmanDRS;
}

BallData GameRules::BallAsBowled() const {
    BallData ball = ballData_;
    if (playersAtRelease) {
        ball.bowlingInfo->bowlerId = playersAtRelease->bowler;
        ball.battingInfo->batsmanID = playersAtRelease->striker;
        ball.battingInfo->runnerID = playersAtRelease->nonStriker;
    }
    return ball;
}

void GameRules::RaiseBallDataUnchangedEvent() {
    Utils::EventAsync(IGE::ReviewStatusUpdatedEvent(BallAsBowled()));
}

void GameRules::NotOutAfterReview() {
    // Only the lbw was reviewed: a run out after the appeal (turned down, or no lbw by the Laws)
    // stands.
    WicketType& w = ballData_.wicketInfo->wicketType;
    if (GameConsts::StandsThroughLbwReview(w)) {
        return;
    }
    w = WicketType::NotOut;
    engine::Debug::LogDebug("NOT OUT AFTER REVIEW");
}

void GameRules::ReopenTurnedDownLbw() {
    originalWicketType = WicketType::LBW;
    caughtPlayerID = -1;
    outBatsmanID = -1;
    isRunOut = false;
    BallData::WicketData& wicket = *ballData_.wicketInfo;
    const bool underReview = wicket.isUnderReview;
    wicket = BallData::WicketData{};
    wicket.wicketType = WicketType::NotOut;
    wicket.isUnderReview = underReview;
}

void GameRules::UpdateWicketDataBasedOnReview(bool forcedVerdict) {
    BallData::WicketData& wicket = *ballData_.wicketInfo;
    const bool umpiresCall = !forcedVerdict && teamReviewOffered && lbwPossibleByLaw && isClippingStumps;
    // A replay's verdict has already set IsLBW.
    const bool lbwOut = IsLBW && lbwPossibleByLaw;
    if (lbwTurnedDown && originalWicketType != WicketType::LBW && teamReviewOffered && !isBattingTeamDRS &&
        lbwOut && !umpiresCall) {
        ReopenTurnedDownLbw();
    }
    const auto decide = [&wicket, this](bool fact) {
        wicket.wicketType = fact ? originalWicketType : WicketType::NotOut;
    };
    reviewUmpiresCall = false;
    switch (originalWicketType) {
        case WicketType::LBW:
            if (umpiresCall) {
                // Umpire's call: the ball only clips the stumps, the decision on the field stands.
                reviewUmpiresCall = true;
                decide(umpireDecisionForLBW);
            } else {
                decide(lbwOut);
            }
            break;
        case WicketType::Caught:
            decide(isEdgeOut);
            break;
        case WicketType::Runout:
            decide(isRunOut);
            break;
        case WicketType::Stumped:
            decide(isStumpOut);
            break;
        case WicketType::NotOut:
            wicket.wicketType = WicketType::NotOut;
            break;
        case WicketType::None:
            wicket.wicketType = WicketType::None;
            break;
        case WicketType::Bowled:
        case WicketType::RetiredOut:
        case WicketType::RetiredHurt:
        case WicketType::RetiredNotOut:
            break;
    }
    if (wicket.wicketType != WicketType::None) {
        wicket.batsmanID = outBatsmanID != -1 ? outBatsmanID : BallAsBowled().battingInfo->batsmanID;
        wicket.caughtByID = caughtPlayerID;
    }
    wicket.shouldTheDecisionBeRelayedToThirdUmpire = false;
    const WicketType result = wicket.wicketType;
    if (lbwTurnedDown && result == WicketType::LBW) {
        VoidRunsAfterDecision();
    }
    if (result != WicketType::None) {
        Utils::EventAsync(IGE::WicketFallEvent(result));
        if (result == WicketType::NotOut) {
            RaiseNotOut(originalWicketType);
        } else {
            Utils::EventAsync(IGE::PlayerOut());
        }
    }
    // The bowling side reviewed the lbw: a run out after it does not make their review a good one.
    UpdateReviewCountBasedOnResult(lbwTurnedDown && result != WicketType::LBW ? WicketType::NotOut : result);
    Utils::EventAsync(IGE::ReviewStatusUpdatedEvent(BallAsBowled()));
}

void GameRules::VoidRunsAfterDecision() {
    // Turned down, the appeal left the ball in play and leg byes may have been run; reversed, the
    // ball was dead from the decision on the field, so they are not scored.
    const int voided = runsScored + extrasScored - Penalty();
    if (voided <= 0) {
        return;
    }
    runsScored = 0;
    extrasScored = static_cast<std::uint8_t>(Penalty());
    ballData_.scoreInfo.playerScored = 0;
    ballData_.scoreInfo.extrasScored = extrasScored;
    ballData_.scoreInfo.byesType = ByesType::None;
    if (isBallDataRaisedOnce) {
        CurrentOverScore -= voided;
    }
}

void GameRules::UpdateReviewCountBasedOnResult(WicketType resultedWicketType) {
    // Only a team's own review costs it; the umpire's referrals to the third umpire are free.
    if (!teamReviewOffered) {
        return;
    }
    teamReviewOffered = false;
    if (reviewUmpiresCall) {
        return;  // the reviewing side keeps its review
    }
    const bool notOut = resultedWicketType == WicketType::NotOut || resultedWicketType == WicketType::None;
    if (isBattingTeamDRS && !notOut) {
        battingReviewsRemaining = std::max(0, battingReviewsRemaining - 1);
    } else if (!isBattingTeamDRS && notOut) {
        bowlingReviewsRemaining = std::max(0, bowlingReviewsRemaining - 1);
    }
}

void GameRules::ResetReviewCount() {
    battingReviewsRemaining = maxBattingTeamReviews;
    bowlingReviewsRemaining = maxBowlingTeamReviews;
}

// ---- wicket decisions: bowled, caught, edges, run-outs and stumpings ----

namespace {

std::string BallTypeName(BallType type) {
    switch (type) {
        case BallType::Valid:
            return "Valid";
        case BallType::Wide:
            return "Wide";
        case BallType::LegNoBall:
            return "LegNoBall";
        case BallType::HighNoBall:
            return "HighNoBall";
    }
    return std::to_string(static_cast<int>(type));
}

std::string WicketTypeName(WicketType type) {
    static constexpr const char* names[] = {"None",        "Bowled",       "LBW",    "Caught",
                                            "Runout",      "Stumped",      "NotOut", "RetiredOut",
                                            "RetiredHurt", "RetiredNotOut"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < 10 ? names[index] : std::to_string(index);
}

}  // namespace

bool GameRules::IsFairDelivery() const {
    // A wide is a fair delivery for a stumping; a no-ball is not.
    return !GameConsts::IsNoBall(ballData_.ballType);
}

bool GameRules::IsDismissalAllowed(WicketType wicketType) const {
    if (wicketType == WicketType::Runout) {
        return true;
    }
    // Off a no-ball, and on the free hit that follows it, only a run-out stands.
    if (freeHitDelivery || GameConsts::IsNoBall(ballData_.ballType)) {
        return false;
    }
    if (ballData_.ballType == BallType::Wide) {
        return wicketType == WicketType::Stumped;
    }
    return true;
}

void GameRules::RaiseNotOut(WicketType wicketType) {
    Utils::EventAsync(IGE::NotOutEvent(wicketType));
}

void GameRules::SetWicketData(WicketType wicketType, int playerId) {
    RecordWicket(wicketType, playerId, -1);
}

void GameRules::RecordWicket(WicketType wicketType, int playerId, int outBatsmanId) {
    engine::Debug::LogDebug(WicketTypeName(wicketType) + "  WicketDaTa " + BallTypeName(ballData_.ballType) +
                            " FreeHit Ball" + (freeHitDelivery ? "True" : "False"));
    if (wicketType == WicketType::None || wicketType == WicketType::NotOut) {
        return;
    }
    if (!IsDismissalAllowed(wicketType)) {
        RaiseNotOut(WicketType::NotOut);
        return;
    }
    if (WinningRunScored()) {
        engine::Debug::LogDebug("No wicket after the winning run");
        return;
    }
    // The first dismissal of a ball stands; a not-out given on an earlier chance does not stop a
    // later one, and bowled takes precedence over an LBW (Law 32.2: off the pad onto the stumps).
    const WicketType recorded = ballData_.wicketInfo->wicketType;
    const bool bowledOverLbw = wicketType == WicketType::Bowled && recorded == WicketType::LBW;
    if (recorded != WicketType::None && recorded != WicketType::NotOut && !bowledOverLbw) {
        return;
    }
    if (wicketType == WicketType::Bowled) {
        // Nothing is left to review: the stumps are down.
        ballData_.wicketInfo->isUnderReview = false;
        ballData_.wicketInfo->shouldTheDecisionBeRelayedToThirdUmpire = false;
        teamReviewOffered = false;
    }
    if (wicketType == WicketType::Caught) {
        // A catch scores no runs.
        runsScored = 0;
        extrasScored = static_cast<std::uint8_t>(Penalty());
        ballData_.scoreInfo.byesType = GameConsts::ByesType::None;
    }
    originalWicketType = wicketType;
    caughtPlayerID = playerId;
    outBatsmanID = outBatsmanId != -1 ? outBatsmanId : ballData_.battingInfo->batsmanID;
    ballData_.wicketInfo->wicketType = wicketType;
    ballData_.wicketInfo->caughtByID = playerId;
    ballData_.wicketInfo->batsmanID = outBatsmanID;
    Utils::EventAsync(IGE::WicketFallEvent(wicketType));
    Utils::EventAsync(IGE::Wicketdatainfo(wicketType));
}

void GameRules::SetNotOutAfterChanceOfOut(WicketType original, int playerId) {
    const WicketType recorded = ballData_.wicketInfo->wicketType;
    if (recorded != WicketType::None && recorded != WicketType::NotOut) {
        return;  // a dismissal already stands on this ball
    }
    originalWicketType = original;
    caughtPlayerID = playerId;
    ballData_.wicketInfo->wicketType = WicketType::NotOut;
}

void GameRules::SetUmpireShouldGoToThirdUmpire() {
    ballData_.wicketInfo->shouldTheDecisionBeRelayedToThirdUmpire = true;
    ballData_.wicketInfo->isUnderReview = true;
}

void GameRules::OnStumpHit() {
    CricketBall* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    const BallState state = ball->CurrentBallState();
    if (state != BallState::BatHit && state != BallState::Bowling && state != BallState::PlayerCollision &&
        state != BallState::StumpCollision && state != BallState::PlayerBottomCollision) {
        return;
    }
    // A ball that goes on to hit the stumps was within reach: no wide. A no-ball stays one and
    // bowls nobody.
    if (ballData_.ballType == BallType::Wide) {
        DropExtraPenalty();
        IsWideBall = false;
    }
    SetWicketData(WicketType::Bowled, -1);
}

void GameRules::PlayerCaughtBall(const GameEvents::PlayerGrabBallEvent& grab) {
    // Caught only off the bat or the glove holding it (Law 33.1): a ball in flight off the pad or
    // the body, or one the striker missed, is no catch. An edge the bat's path only nearly met is
    // judged below.
    if (grab.isCaughtInFlight && grab.allowCatch && !CatchMiss && !NoBall && didBatsmanHitBall) {
        SetWicketData(WicketType::Caught, grab.playerId);
        return;
    }
    if (!(grab.isKeeperGrab && didFakeEdgeScenarioArise && grab.allowCatch && !IsWideBall)) {
        return;
    }
    Utils::EventAsync(IGE::ChanceOfWicketEvent(WicketType::Caught));
    ballData_.wicketInfo->isEdgeCatchScenario = true;
    if (isFakeEdgeOut) {
        SetWicketData(WicketType::Caught, grab.playerId);
        if (ballData_.wicketInfo->wicketType == WicketType::Caught) {
            TriggerDRSifAvailable(GameConsts::ReviewMode::BackCatch, true);
        }
        return;
    }
    if (NoBall) {
        return;
    }
    SetNotOutAfterChanceOfOut(WicketType::Caught, grab.playerId);
    TriggerDRSifAvailable(GameConsts::ReviewMode::BackCatch, false);
    RaiseNotOut(WicketType::Caught);
}

void GameRules::AssistCatchOut() {
    engine::Debug::LogDebug(BallTypeName(CurrentBallType) + "  Ball Type");
    engine::Debug::LogDebug("ASSIST CATHC OUT");
    if (ballData_.ballType != BallType::Valid) {
        return;
    }
    SetWicketData(WicketType::Caught, -1);
}

void GameRules::OnMiniGameCompleted(bool isSuccess, bool isFlight, bool isStumpingMiniGame) {
    if (isFlight && !isSuccess) {
        CatchMiss = true;
        return;
    }
    if (isFlight && isSuccess) {
        if (AssistCatch) {
            engine::Debug::LogDebug("BALL IS ASSIST CATCH");
        }
        AssistCatchOut();
        if (!AssistCatch) {
            InvokeBallData(3.0f);
        }
        return;
    }
    if (isStumpingMiniGame) {
        InvokeBallData(2.5f);
    }
}

void GameRules::CheckForEdgeOnMissedBall(const engine::Vector3& predictedBallPoint,
                                         const engine::Vector3& contactPoint) {
    // The contact point is the blade's middle as the ball passed it: the ball touched the blade
    // when its centre came within the blade's half-width and its own radius of that middle (a
    // faint edge); within a blade's width more it was a close call the fielders appeal for, and
    // farther from the bat it was plainly missed.
    const float d = engine::Vector3::Distance(predictedBallPoint, contactPoint);
    const float blade = kBladeWidthMetres * groundData.pitchLength / 20.12f;
    const float edge = blade / 2 + BallRadius();
    engine::Debug::LogDebug("Missed ball passed " + std::to_string(d) + " from the blade's middle");
    isEdgeOut = d <= edge && !NoBall;
    if (d > edge + blade) {
        return;
    }
    didFakeEdgeScenarioArise = true;
    // The umpire's call follows what happened and is wrong in wrongDecisionProbabilityForBackCatch
    // of 100 close calls: a faint edge missed or a near miss given, not a near miss given out as
    // often as a real edge.
    const int r = engine::Random::Range(0, 100);
    const bool wrong = r < wrongDecisionProbabilityForBackCatch;
    isFakeEdgeOut = isEdgeOut != wrong;
}

void GameRules::CheckForRunOut(int batsmanID, const engine::Vector3& batEdge, const engine::Vector3& body,
                               GameConsts::WicketSide stumpingSide, int fielderID) {
    isRunOut = false;
    if (WinningRunScored()) {
        return;  // the ball was dead at the winning run
    }
    const bool keeperEnd = stumpingSide == GameConsts::WicketSide::KeeperEnd;
    const float c = keeperEnd ? groundData.batsmanSideCreaseLine : groundData.bowlerSideCreaseLine;
    // How far his bat or his person is inside the crease (negative: short of it). Only what is
    // grounded makes his ground (Law 30.1), and on the line is out of it: a bat in the air over
    // the crease is at best on the line.
    const auto depth = [&](const engine::Vector3& p) { return keeperEnd ? p.z - c : c - p.z; };
    const auto grounded = [](const engine::Vector3& p) { return p.y <= kGroundedHeight; };
    float inside = 0;
    bool inHisGround = false;
    for (const engine::Vector3* p : {&batEdge, &body}) {
        if (grounded(*p)) {
            inside = inHisGround ? std::max(inside, depth(*p)) : depth(*p);
            inHisGround = true;
        }
    }
    if (!inHisGround) {
        inside = std::min(0.0f, std::max(depth(batEdge), depth(body)));
    }
    isRunOut = inside <= 0;
    if (inside < 0.4f) {
        Utils::EventAsync(IGE::ChanceOfWicketEvent(WicketType::Runout));
    }
    if (inside > 0.2f) {
        SetNotOutAfterChanceOfOut(WicketType::Runout, -1);
        RaiseNotOut(WicketType::Runout);
        return;
    }
    if (inside >= -1.0f) {
        SetUmpireShouldGoToThirdUmpire();
    }
    engine::Debug::LogDebug("IS RUN OUTTTT");
    RecordWicket(WicketType::Runout, fielderID, batsmanID);
    if (ballData_.wicketInfo->wicketType == WicketType::Runout) {
        // The end the wicket was broken at, and whether the out batsman had crossed his partner:
        // he had when he is out at the end he was running to, not the one he left.
        const int completed = didBatsmanHitBall ? runsScored : extrasScored - Penalty();
        const bool strikerOut = batsmanID == ballData_.battingInfo->batsmanID;
        const bool strikerLeftKeeperEnd = completed % 2 == 0;
        const bool leftKeeperEnd = strikerOut == strikerLeftKeeperEnd;
        ballData_.wicketInfo->runOutEnd = stumpingSide;
        ballData_.wicketInfo->batsmenCrossed = keeperEnd != leftKeeperEnd;
    }
}

void GameRules::CheckForStumping(int batsmanID, const engine::Vector3& edgePosition,
                                 const engine::Vector3& bodyPosition) {
    // A batsman attempting a run is run out, not stumped.
    if (RunStarted) {
        CheckForRunOut(batsmanID, edgePosition, bodyPosition, GameConsts::WicketSide::KeeperEnd);
        return;
    }
    const auto groundedBehind = [this](const engine::Vector3& p) {
        return p.z > groundData.batsmanSideCreaseLine && p.y <= kGroundedHeight;
    };
    const bool outOfGround = !groundedBehind(edgePosition) && !groundedBehind(bodyPosition);
    isStumpOut = outOfGround && IsFairDelivery() && !freeHitDelivery;
    Utils::EventAsync(IGE::ChanceOfWicketEvent(WicketType::Stumped));
    SetUmpireShouldGoToThirdUmpire();
    if (isStumpOut) {
        RecordWicket(WicketType::Stumped, -1, batsmanID);
    } else {
        SetNotOutAfterChanceOfOut(WicketType::Stumped, -1);
        RaiseNotOut(WicketType::Stumped);
    }
}
