#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ball/records/ball_data.h"
#include "ball/records/cricket_ball.h"
#include "ball/records/ground_data.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "match/core/match_state_types.h"
#include "match/core/match_types.h"

namespace engine {
class Transform;
}
namespace GameEvents {
class PlayerGrabBallEvent;
namespace AudioEvents {
class GetCurrentOverScoreEvent;
}
}  // namespace GameEvents

// The umpire of every delivery. It stands at the centre of the ground (every boundary distance is
// measured from its position), watches the ball late in every frame, decides extras, boundaries,
// byes and wickets, runs reviews, and finally hands the ball's record to the match as a queued
// BallCompleted after a delay that depends on how the ball ended. Only the rules controller calls
// it; it answers one request itself (the current over's score).
//
// Where the game's first rules disagreed with the Laws of Cricket the Laws hold: a wide or no-ball
// that runs to the boundary gives the penalty plus the four; a six needs the bat; off a no-ball or
// on a free hit the batsman can only be run out; stumping needs a fair ball and no run attempted
// (else it is judged as a run-out); a batsman is in his ground with his bat or his feet grounded
// behind the crease, and on the line is out of it; a catch needs the bat and scores no runs;
// bowled takes precedence over LBW; LBW is not out after the bat, when the ball pitched wholly
// outside leg, struck the pad outside the line (outside off only with a shot offered) or would
// have missed the stumps.
class GameRules : public engine::Behaviour {
public:
    using PredictionPoint = CricketBall::PredictionPoint;

    GameRules();
    GameRules(const GameRules& other) = default;
    ~GameRules() override;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // ---- set-up ----
    void SetBallObject(CricketBall* ball);
    void SetCurrentBatsmanTransform(engine::Transform* batsmanTransform);
    void SetStumpBounds(const engine::Bounds& stumps, const engine::Bounds& buffer,
                        const engine::Bounds& narrow);
    void OnBatsmenChanged(int batsmanId, int runnerID);
    void OnBowlerChanged(int bowlerId);
    // The match's playing conditions: free hits follow no-balls only in limited-overs matches;
    // short-pitched balls allowed an over: one in matches of twenty overs or fewer, else two.
    void SetPlayingConditions(bool isTestMatch, int oversPerInnings);

    // ---- per-ball checks ----
    void ResetBallData();
    void SetCurrentBallType(GameConsts::BallType ballType);
    // Bat or body contact: the ball was within reach, so it is no wide.
    void RevokeWideBall();
    void RaiseBoundaryEvent();
    void OnBatsmanHit();
    void OnBallReleased(const engine::Vector3& ballPosition);
    void OnBatsmanRunComplete();
    // Leg byes stand only when the batsman offered a shot or tried to avoid the ball.
    bool LegByesAllowed() const { return isShotOffered || didBallHitBody; }
    void OnOverComplete();
    void ResetCurrentOverScore();
    int GetScoredRuns() const { return runsScored; }
    int GetExtrasScored() const { return extrasScored; }
    // Completes the ball after `duration` seconds unless an earlier ending already did.
    void InvokeBallData(float duration);
    void RaiseBallData();

    // ---- wickets ----
    void SetWicketData(GameConsts::WicketType wicketType, int playerId);
    void SetNotOutAfterChanceOfOut(GameConsts::WicketType original, int playerId);
    void SetUmpireShouldGoToThirdUmpire();
    void OnStumpHit();
    void PlayerCaughtBall(const GameEvents::PlayerGrabBallEvent& playerGrabEvent);
    void AssistCatchOut();
    void OnMiniGameCompleted(bool isSuccess, bool isFlight, bool isStumpingMiniGame);
    void CheckForEdgeOnMissedBall(const engine::Vector3& predictedBallPoint,
                                  const engine::Vector3& contactPoint);
    // `fielderID` is the fielder the card names for the run-out, -1 for none.
    void CheckForRunOut(int batsmanID, const engine::Vector3& batEdge, const engine::Vector3& body,
                        GameConsts::WicketSide stumpingSide, int fielderID = -1);
    // In his ground when the bat's edge or his feet (`bodyPosition`) are grounded behind the
    // popping crease (Law 30.1); on the line is not behind it.
    void CheckForStumping(int batsmanID, const engine::Vector3& edgePosition,
                          const engine::Vector3& bodyPosition);
    void OnKeeperCaughtBowlingBall(bool endSceneNow);
    // A delivery completed (by these rules or by whoever stands in for them) is not completed
    // again by a late end such as the keeper's take.
    void OnBallCompletedElsewhere() { isBallDataRaisedOnce = true; }
    void OnFieldersAppeal();

    // ---- LBW and reviews ----
    void OnBowlingBallPathCalculated(const std::vector<PredictionPoint>& pathInfo, int maxIndex);
    // Not pitched outside the leg stump line (`legLine` for a right-hander, `offLine` mirrored
    // for a left-hander, whose leg side is negative x).
    bool GetIsBallInLineForLBW(const engine::Vector3& point, float legLine, float offLine) const;
    void CheckForHighNoBall(const engine::Vector3& point);
    // Where a delivery struck the striker's person (pad or body), for leg before.
    void RegisterImpactOnStriker(const engine::Vector3& ballPosition);
    void LbwOut();
    void CheckForLBW(int lbwChance);
    void TriggerDRSifAvailable(GameConsts::ReviewMode mode, bool batsmanDRS);
    void RaiseBallDataUnchangedEvent();
    // Applies the review's finding. A team's review of an LBW whose path only clips the stumps
    // is umpire's call: the decision on the field stands and the side keeps its review. A forced
    // verdict (the replay's) has no umpire's call.
    void UpdateWicketDataBasedOnReview(bool forcedVerdict = false);
    void NotOutAfterReview();
    void isNotoutSet(bool isNotOut) { IsLBW = !isNotOut; }
    void UpdateReviewCountBasedOnResult(GameConsts::WicketType resultedWicketType);
    void ResetReviewCount();
    int GetCurrentReviewCount() const {
        return isBattingTeamDRS ? battingReviewsRemaining : bowlingReviewsRemaining;
    }
    GameConsts::WicketType GetOriginalWicketType() const { return originalWicketType; }
    // The Laws allow an LBW on this ball: decided from the path and the pad impact.
    bool IsLBWPossibleByLaw() const { return lbwPossibleByLaw; }
    // The LBW factors answer: the umpire's call, pitched in line, pad in line, hitting the stumps.
    void GetLBWFactors(bool& umpireCall, bool& inLine, bool& padInLine, bool& hitting) const;

    const BallData& ballData() const { return ballData_; }
    const GroundData& GetGroundData() const { return groundData; }
    void SetGroundData(const GroundData& data) { groundData = data; }
    engine::Transform* BatsmanTransform() const;

    // ---- ball-type state ----
    GameConsts::BallType CurrentBallType = GameConsts::BallType::Valid;
    // The current ball was called a leg no-ball.
    bool NoBall = false;
    bool IsWideBall = false;
    // The next delivery is a free hit: set when a no-ball is called (limited-overs matches), kept
    // through a wide or no-ball bowled as the free hit, cleared when a fair free hit is completed.
    bool isNextBallFreeHit = false;
    bool freeHitsInForce = true;
    // Limited-overs conditions call a wide down the leg side once it passes outside the striker's
    // legs; in a Test only a ball out of his reach on either side is one.
    bool legSideWidesStrict = true;
    // Runs the batting side needs to win, from the scoring's snapshot (0: not chasing). Once the
    // ball has scored them the match is over (Law 16.6): nothing after counts.
    int runsToWin = 0;
    bool WinningRunScored() const { return runsToWin > 0 && runsScored + extrasScored >= runsToWin; }
    // The x of the off-side wide line for the striker on strike: the limited-overs guideline,
    // or the ground's line of his reach in a Test.
    float OffSideWideLine() const;

    // ---- contact flags, set by the controller ----
    bool didBatsmanHitBall = false;
    bool didBallHitPlayer = false;
    bool didBallHitStumps = false;
    // The ball struck the batsman's body above the pads (taken as trying to avoid it).
    bool didBallHitBody = false;
    // The batsman offered a shot this delivery (hit or swung and missed).
    bool isShotOffered = false;
    // A batsman started a run this delivery (a stumping is then judged as a run-out).
    bool RunStarted = false;

    // ---- wicket bookkeeping ----
    bool IsLBW = false;
    bool isFakeEdgeOut = false;
    bool didFakeEdgeScenarioArise = false;
    bool isRunOut = false;
    bool isStumpOut = false;
    bool isEdgeOut = false;
    bool CatchMiss = false;
    bool AssistCatch = false;
    bool LockDecision = false;
    bool isTutorial = false;
    bool enableGUIControls = false;
    int lbwchancetype = 0;

    // ---- LBW facts of the current delivery ----
    bool isBallInLineForLBW = false;
    bool isBallInBufferLineForLBW = false;
    // Where the path meets the stumps: its centre within the middle stump, within the stumps, or
    // outside them but near enough for the ball to touch them (umpire's call on review).
    bool isHittingMiddleStumps = false;
    bool isHittingSideStumps = false;
    bool isClippingStumps = false;
    bool didImpactThePadInLine = false;
    bool didImpactThePadInLineAtBuffer = false;
    // The pad was struck outside the off stump: LBW only when no shot was offered.
    bool didImpactThePadOutsideOff = false;
    bool umpireDecisionForLBW = false;

    // ---- thresholds (heights above the striker's position) ----
    float heightWideBallOffsetFromPlayer = 0.75f;
    float bouncerOffsetFromPlayer = 0.5f;
    float BatsmanSholderhieght = 0.45f;
    // The striker's waist standing upright, above the ground: a full toss above it at the popping
    // crease is a no-ball.
    float strikerWaistHeight = 0.30f;
    // Short-pitched balls allowed an over; the next one is a no-ball.
    int maxBouncerWarningsPerOver = 2;

    // ---- umpire error and reviews ----
    std::uint8_t wrongDecisionProbabilityForLBW = 30;
    std::uint8_t wrongDecisionProbabilityForRunout = 30;
    std::uint8_t wrongDecisionProbabilityForStumping = 30;
    std::uint8_t wrongDecisionProbabilityForBackCatch = 30;
    int maxBattingTeamReviews = 2;
    int maxBowlingTeamReviews = 2;
    int battingReviewsRemaining = 1;
    int bowlingReviewsRemaining = 1;
    bool isBattingTeamDRS = false;

    bool isRightHandBatsman = true;
    int CurrentOverScore = 0;

private:
    CricketBall* Ball() const;
    bool IsApplicationInGame() const;
    // The ways out the Laws allow on this delivery.
    bool IsDismissalAllowed(GameConsts::WicketType wicketType) const;
    bool IsFairDelivery() const;
    // Records a wicket for `outBatsmanId` (the striker when -1).
    void RecordWicket(GameConsts::WicketType wicketType, int playerId, int outBatsmanId);
    void RaiseNotOut(GameConsts::WicketType wicketType);
    void DropExtraPenalty();
    // Runs off the pad without a shot: the umpire calls dead ball and nothing is scored.
    void DisallowLegByes();
    // The one-run penalty of a wide or no-ball, if this is one.
    int Penalty() const;
    void VoidRunsAfterDecision();
    void OnCrossedBatsman(CricketBall& ball, const engine::Vector3& ballPos,
                          const engine::Vector3& batsmanPos);
    // The bat met the ball in the frame the pad did: bat and pad together count as bat, so an
    // LBW decided on that pad impact is withdrawn.
    void WithdrawLbwDecision();
    // The review finds out a turned-down lbw after which a run out was recorded: the ball was dead
    // from the decision, so the lbw is the dismissal.
    void ReopenTurnedDownLbw();
    float BallRadius() const;
    // The LBW lines across the pitch. `off`/`leg`: the ball's centre over the stumps' outer
    // edges. The buffer lines: its centre one radius beyond them, where the ball just touches
    // the stumps' line (the limit of "in line" by the Laws). Taken from the stumps once they
    // are placed, else from the ground record.
    struct LbwLines {
        float off = 0;
        float leg = 0;
        float offBuffer = 0;
        float legBuffer = 0;
    };
    LbwLines CurrentLbwLines() const;
    void OnGetCurrentOverScore(GameEvents::AudioEvents::GetCurrentOverScoreEvent& e);

    // The ball as bowled: its players as they were at the release. A review may be decided after
    // the over's end has brought on the next bowler (and a wicket new batsmen).
    BallData BallAsBowled() const;

    BallData ballData_;
    struct Players {
        int bowler = -1;
        int striker = -1;
        int nonStriker = -1;
    };
    std::optional<Players> playersAtRelease;
    engine::Ref<CricketBall> ballObject;
    engine::Ref<engine::Transform> batsmanTransform_;
    GroundData groundData;

    // Once-per-ball latches.
    bool isBallDataRaisedOnce = false;
    // Between the play state's start and the release there is no ball to end: a late request
    // from the last ball would end the next one.
    bool isBallReleased = false;
    bool boundaryEventRaised = false;
    bool adBannerEventRaised = false;
    bool isBallCrossedMidPitch = false;
    bool didBallCrossBatsman = false;
    bool didBallPathCrossStumpsInPrediction = false;
    bool didBallPathCrossStumpsReal = false;
    bool didBallHitPitch = false;
    // A predicted path was analysed for this delivery.
    bool hasBallPath = false;
    // A team was offered a review on this ball (umpire's referrals cost no team review).
    bool teamReviewOffered = false;
    bool lbwPossibleByLaw = false;
    // The umpire turned down an lbw on this ball: it stayed in play, and a later dismissal (a run
    // out) may follow while the bowling side's review of the lbw is still to come.
    bool lbwTurnedDown = false;
    bool legByesDisallowed = false;
    // This delivery is the free hit (taken when the ball starts, before any no-ball of its own).
    bool freeHitDelivery = false;
    // The last team review was decided by umpire's call.
    bool reviewUmpiresCall = false;
    int padContactFrame = -1;
    // Not copied: a copy joins the bus with its own answer when it starts.
    struct OwnSubscription {
        EventManager::Subscription subscription;
        OwnSubscription() = default;
        OwnSubscription(const OwnSubscription&) {}
        OwnSubscription& operator=(const OwnSubscription&) { return *this; }
    } listening;

    std::uint8_t runsScored = 0;
    std::uint8_t extrasScored = 0;
    std::uint8_t currentOverBouncerCount = 0;
    GameConsts::WicketType originalWicketType = GameConsts::WicketType::None;
    int caughtPlayerID = -1;
    int outBatsmanID = -1;

    float fourSquareRadius = 0;
    float AdBannerSquareRadius = 0;
    float AdBannerHeight = 0;

    std::array<engine::Vector3, 4> ballPathPositions{};
    engine::Bounds stumpBounds;
    engine::Bounds bufferStumpBounds;
    engine::Bounds narrowBounds;
};
