// LBW decision of the rules: the predicted-path analysis, the pad impact, the umpire's call and
// the reviews that can overturn any decision.
#include <cmath>
#include <memory>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/utils.h"
#include "match/core/in_game_events.h"
#include "match/umpiring/game_rules.h"

namespace IGE = GameEvents::InGameEvents;
using GameConsts::BallType;
using GameConsts::ReviewMode;
using GameConsts::WicketType;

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
            // The height where the path meets the popping crease.
            const engine::Vector3& before = pathInfo[static_cast<std::size_t>(i - 1)].position;
            engine::Vector3 atCrease = p;
            if (before.z < crease && p.z > before.z) {
                atCrease = before + (p - before) * ((crease - before.z) / (p.z - before.z));
                atCrease.z = crease;
            }
            CheckForHighNoBall(atCrease);
            if (!point.isFlight) {
                bounced = true;
                bounceIndex = i;
                isBallInLineForLBW =
                    GetIsBallInLineForLBW(p, groundData.LegWicketLine, groundData.offWicketLine);
                isBallInBufferLineForLBW =
                    GetIsBallInLineForLBW(p, groundData.legWicketBufferLine, groundData.offWicketBufferLine);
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

void GameRules::RegisterHitOnPads(const engine::Vector3& ballPosition) {
    padContactFrame = engine::Time::frameCount();
    const float x = ballPosition.x;
    didImpactThePadInLine = groundData.offWicketLine < x && x < groundData.LegWicketLine;
    didImpactThePadInLineAtBuffer =
        !didImpactThePadInLine && ((groundData.offWicketBufferLine < x && x < groundData.offWicketLine) ||
                                   (groundData.LegWicketLine < x && x < groundData.legWicketBufferLine));
    // The off side is negative x for a right-hander and positive x for a left-hander.
    didImpactThePadOutsideOff =
        isRightHandBatsman ? x <= groundData.offWicketBufferLine : x >= groundData.legWicketBufferLine;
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
    engine::Debug::Log("LBW WICKET");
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

void GameRules::RaiseBallDataUnchangedEvent() {
    Utils::EventAsync(IGE::ReviewStatusUpdatedEvent(ballData_));
}

void GameRules::NotOutAfterReview() {
    ballData_.wicketInfo->wicketType = WicketType::NotOut;
    engine::Debug::Log("NOT OUT AFTER REVIEW");
}

void GameRules::UpdateWicketDataBasedOnReview(bool forcedVerdict) {
    BallData::WicketData& wicket = *ballData_.wicketInfo;
    const auto decide = [&wicket, this](bool fact) {
        wicket.wicketType = fact ? originalWicketType : WicketType::NotOut;
    };
    reviewUmpiresCall = false;
    switch (originalWicketType) {
        case WicketType::LBW:
            if (!forcedVerdict && teamReviewOffered && lbwPossibleByLaw && isClippingStumps) {
                // Umpire's call: the ball only clips the stumps, the decision on the field stands.
                reviewUmpiresCall = true;
                decide(umpireDecisionForLBW);
            } else {
                decide(IsLBW && lbwPossibleByLaw);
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
            break;
    }
    if (wicket.wicketType != WicketType::None) {
        wicket.batsmanID = outBatsmanID != -1 ? outBatsmanID : ballData_.battingInfo->batsmanID;
        wicket.caughtByID = caughtPlayerID;
    }
    wicket.shouldTheDecisionBeRelayedToThirdUmpire = false;
    const WicketType result = wicket.wicketType;
    if (result != WicketType::None) {
        Utils::EventAsync(IGE::WicketFallEvent(result));
        if (result == WicketType::NotOut) {
            RaiseNotOut(originalWicketType);
        } else {
            Utils::EventAsync(IGE::PlayerOut());
        }
    }
    UpdateReviewCountBasedOnResult(result);
    Utils::EventAsync(IGE::ReviewStatusUpdatedEvent(ballData_));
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
