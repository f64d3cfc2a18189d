// Wicket decisions of the rules: bowled, caught, edges, run-outs and stumpings.
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "foundation/utils.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/umpiring/game_rules.h"

namespace IGE = GameEvents::InGameEvents;
using GameConsts::BallState;
using GameConsts::BallType;
using GameConsts::WicketType;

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
    static constexpr const char* names[] = {"None", "Bowled", "LBW", "Caught", "Runout", "Stumped", "NotOut"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < 7 ? names[index] : std::to_string(index);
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
    engine::Debug::Log(WicketTypeName(wicketType) + "  WicketDaTa " + BallTypeName(ballData_.ballType) +
                       " FreeHit Ball" + (freeHitDelivery ? "True" : "False"));
    if (wicketType == WicketType::None || wicketType == WicketType::NotOut) {
        return;
    }
    if (!IsDismissalAllowed(wicketType)) {
        RaiseNotOut(WicketType::NotOut);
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
    if (grab.isCaughtInFlight && grab.allowCatch && !CatchMiss && !NoBall) {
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
    engine::Debug::Log(BallTypeName(CurrentBallType) + "  Ball Type");
    engine::Debug::Log("ASSIST CATHC OUT");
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
            engine::Debug::Log("BALL IS ASSIST CATCH");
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
    const float d = engine::Vector3::Distance(predictedBallPoint, contactPoint);
    engine::Debug::Log(std::to_string(d) + "Distanceee");
    isEdgeOut = d <= 0.07f && !NoBall;
    if (d > 3.0f) {
        return;
    }
    didFakeEdgeScenarioArise = true;
    const int r = engine::Random::Range(0, 100);
    isFakeEdgeOut = r > wrongDecisionProbabilityForBackCatch;
}

void GameRules::CheckForRunOut(int batsmanID, float edgeZ, GameConsts::WicketSide stumpingSide) {
    isRunOut = false;
    const bool keeperEnd = stumpingSide == GameConsts::WicketSide::KeeperEnd;
    const float c = keeperEnd ? groundData.batsmanSideCreaseLine : groundData.bowlerSideCreaseLine;
    // How far the bat edge is inside the crease (negative: short of it). On the line is out of
    // the ground (Law 30.1: grounded behind the line).
    const float inside = keeperEnd ? edgeZ - c : c - edgeZ;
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
    engine::Debug::Log("IS RUN OUTTTT");
    RecordWicket(WicketType::Runout, -1, batsmanID);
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

void GameRules::CheckForStumping(int batsmanID, const engine::Vector3& edgePosition) {
    // A batsman attempting a run is run out, not stumped.
    if (RunStarted) {
        CheckForRunOut(batsmanID, edgePosition.z, GameConsts::WicketSide::KeeperEnd);
        return;
    }
    const bool outOfGround = edgePosition.z <= groundData.batsmanSideCreaseLine || edgePosition.y > 0.03f;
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
