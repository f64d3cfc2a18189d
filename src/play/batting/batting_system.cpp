/*
 * Turns a swipe, the computer's choice or a peer's packet into the stroke held in
 * batsmanActionEvent. Each source fills that event and then asks for the ball's state;
 * OnBallStateCallback finishes the stroke and sends it when the ball is being bowled.
 * isCalcuteTime tells the callback whether to look the stroke up at the real time or to keep the
 * one prepared earlier. UpdateGrid has to run before a stroke is chosen, since it supplies the
 * ball's height, the guard and the grid's boxes. The weights that bring on forced misses build up
 * from ball to ball.
 */
#include "play/batting/batting_system.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "ball/records/ball_events.h"
#include "ball/records/stroke_placement.h"
#include "data/records/data_events.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_table.h"
#include "foundation/content/globals.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "online/records/network_events.h"
#include "online/records/social_events.h"

namespace GameLogic {

using GameConsts::AIMode;
using GameConsts::BallHeightType;
using GameConsts::BallState;
using GameConsts::BattingAnimation;
using GameConsts::BattingStyle;
using GameConsts::GamePlayStateType;
using GameConsts::ShotTiming;
using GameConsts::ShotType;
using GameConsts::SwipeDirection;

namespace {

// Both ends are included: the integer Range stops short of its upper end, hence b + 1.
// RandomInt(0, 100) therefore has 101 outcomes, which the bands in ComputerTiming count on.
int RandomInt(int a, int b) {
    return engine::Random::Range(a, b + 1);
}

float RandomFloat(float a, float b) {
    return engine::Random::Range(a, b);
}

// How far a remote stroke may move the striker from where he stood when the ball was bowled.
constexpr float kRemoteReach = 0.2f;
// The time after release at which the computer's stroke is looked up, ahead of the ball.
// TimeToTheBall later recounts its contact from the real elapsed time.
constexpr float kComputerShotTime = 0.08f;
// Half the blade's width (Law 5: 10.8 cm at most), in world units.
constexpr float kBladeHalfWidth = 0.054f / 3.42f;
// The stumps stand on x = 0, 22.86 cm wide; the ball is clear of them by its radius more.
constexpr float kStumpsHalfWidth = 0.0334f;
constexpr float kBallRadius = 0.0105f;
// Takes the place of kComputerShotTime on the ball where the stumping chance comes due.
constexpr float kStumpingShotTime = 0.09f;

bool Within(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

}  // namespace

BattingSystem::BattingSystem(IGamePlayState& playState) : gamePlayGameState(playState) {
    // One request object serves each ball; RaiseBallStateRequest clears its state and time before
    // sending it again.
    ballStateEvent = std::make_shared<GameEvents::BallStateEvent>(
        callbacks.Bind([this](GameEvents::BallStateEvent& e) { OnBallStateCallback(e); }));
    // Has to be answered before the lines below, which derive the weights' thresholds from
    // overCount and the Test flag from gameMode. A mode outside the enum is ignored and negative
    // overs count as 0.
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameConsts::GameSettingType::GameMode &&
                    GameConsts::IsDefined<GameConsts::GameMode>(p.val)) {
                    gameMode = static_cast<GameConsts::GameMode>(p.val);
                } else if (p.key == GameConsts::GameSettingType::Overs) {
                    overCount = std::max(0, p.val);
                }
            }
        },
        {GameConsts::GameSettingType::GameMode, GameConsts::GameSettingType::Overs}));
    // The weights grow with the match's overs (a Test's Overs setting is the day's overs); a
    // match of no overs counts as one, so the threshold is never zero.
    const int weightOvers = std::max(1, overCount);
    if (auto batting = EventManager::Instance().Ask(GameEvents::InGameEvents::IsUserTeamBattingEvent())) {
        isUserTeamBatting = *batting;
    }
    // The front-foot weight leads to the computer's stumping chance in Ask_AI_To_Bat. Twenty overs
    // give a threshold of 20 * 18 = 360.
    if (!isUserTeamBatting) {
        currentFrontFootChanceWeight = 0;
        maxFrontFootChanceWeight = weightOvers * 18;
    }
    isCalcuteTime = true;
    using C = BattingSystem;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnBattingTutorialState, &C::OnBattingParamSet, &C::OnSkillUpdate,
                       &C::OnBallCrossedBatsman, &C::OnHitOnPads, &C::OnMarkerPosition, &C::OnLbwChance,
                       &C::OnMissedShot, &C::OnOpponent, &C::OnFreeHit, &C::OnBallSpeed, &C::OnMatchData>(
                this);
    stumpingChanceCountingStart = true;
    if (const BatAnimationValidator* validator = BatAnimationValidator::Loaded()) {
        battingAnimData = validator->animationData;
    } else {
        engine::Debug::LogWarning("Batsman - BatAnimation Validator is null");
    }
    // The grid is copied because UpdateGrid changes it from ball to ball, while Loaded hands out a
    // const one.
    if (const GridManager* grid = GridManager::Loaded()) {
        gridManager = *grid;
    } else {
        engine::Debug::LogWarning("Batting_System : no shot grid, strokes will not find their boxes");
    }
    Reset();
    maxMissChanceWeight = weightOvers * 18;
    situation.testMatch = gameMode == GameConsts::GameMode::TestMatch;
    LoadContentTable("Batting_System", "computer batting table", computerBatting);
}

// Turns the scoreboard's figures into the situation that the computer's batting table is asked
// with. Overs that are not finite or are negative count as 0, so the ball count stays usable.
void BattingSystem::SetMatchData(const MatchData& data) {
    const float overs = std::isfinite(data.oversBowled) ? std::max(0.0f, data.oversBowled) : 0.0f;
    // Overs as cricket writes them: 12.3 is twelve overs and three balls.
    const int whole = static_cast<int>(overs);
    // 12.3 gives 12 * 6 + 3 = 75. The tenth is rounded, not cut: 4.6 as a float leaves slightly
    // less than 0.6, and cutting it would count five balls for six.
    situation.ballsBowled =
        whole * 6 + static_cast<int>(std::lround((overs - static_cast<float>(whole)) * 10));
    // Twenty overs give 120 balls; without a positive, finite total the innings has 0.
    situation.inningsBalls =
        std::isfinite(data.totalOvers) && data.totalOvers > 0 ? static_cast<int>(data.totalOvers) * 6 : 0;
    situation.wicketsDown = data.battingTeamWicketsFallenCount;
    situation.runs = data.battingTeamScore;
    // 0 stands for a side with no target to chase.
    situation.target = data.targetScoreInfo ? data.targetScoreInfo->targetScore : 0;
    situation.strikerBalls = data.activeBatsmanInfo && data.activeBatsmanInfo->battingInfo
                                 ? data.activeBatsmanInfo->battingInfo->ballsFaced
                                 : 0;
}

float BattingSystem::LoftFactor() const {
    return computerBatting.LoftFactor(situation);
}

void BattingSystem::OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
    if (e.matchData) {
        SetMatchData(*e.matchData);
    }
}

BattingSystem::~BattingSystem() = default;

// ---- the switch's calls ----

void BattingSystem::Reset() {
    // Clears what could carry one ball's stroke or packet into the next. The stroke in
    // batsmanActionEvent itself stays, and isBattingSwipeDone is cleared by UpdateGrid instead.
    remoteStrokePending = false;
    networkpacketSent = false;
    waitForBattingState = false;
    if (batInfoPacket) {
        batInfoPacket->Reset();
    }
    if (botBattingPacket) {
        // The position and the animation are not touched here; AskBotToBat writes both before it
        // sends the packet.
        botBattingPacket->elapsedTime = 0;
        botBattingPacket->randomFactor = 0;
        botBattingPacket->shotType = 0;
        botBattingPacket->swipeDirection = 0;
        botBattingPacket->timing = 0;
        botBattingPacket->canReachBall = false;
        botBattingPacket->isPlayerCollision = 0;
    }
}

// Finishes what Process_Multiplayer_To_Bat began: a remote stroke that came before the batsman was
// ready waits here for the BattingReady state. The flag is dropped first, so the request is raised
// once.
void BattingSystem::Update() {
    if (waitForBattingState && gamePlayGameState.CurrentSubState() == GamePlayStateType::BattingReady) {
        waitForBattingState = false;
        RaiseBallStateRequest();
    }
}

void BattingSystem::SetBattingInfo(const Cricket::DataLayer::PlayerData& data) {
    playerData = data;
    difficult = data.GetBattingStarRatting();
}

// Null is accepted with a warning; BatsmanX and UpdateGrid then use the default stance for the
// batsman's hand.
void BattingSystem::SetBatsmanTransform(engine::Transform* batsman) {
    if (batsman == nullptr) {
        engine::Debug::LogWarning("Batsman Transform is null");
    }
    batsmanTransform = engine::Ref<engine::Transform>(batsman);
}

// Writes to the outgoing packet, not to the batsman. Without a packet, or for a value that is not
// finite, nothing changes.
void BattingSystem::SetBatsmanPosition(float x) {
    if (batInfoPacket && std::isfinite(x)) {
        batInfoPacket->pos_x = x;
    }
}

int BattingSystem::GetBattingStyle() const {
    return static_cast<int>(playerData.GetBattingStyle());
}

BattingStyle BattingSystem::Style() const {
    return playerData.GetBattingStyle();
}

float BattingSystem::BatsmanX() const {
    if (batsmanTransform) {
        return batsmanTransform->position().x;
    }
    return GridManager::DefaultStance(Style()).x;
}

// Prepares the grid for one ball from its predicted path. The striker's position is set before
// CheckForHit, so the path is tested against the stance he has for this ball. Without a grid
// nothing is updated, and the later lookups find no box.
void BattingSystem::UpdateGrid(const GameEvents::BallPredictionDoneEvent& e) {
    if (!gridManager) {
        return;
    }
    gridManager->ResetGridsIfAllInactive();
    gridManager->ResetClosestPoints();
    engine::Vector3 striker = GridManager::DefaultStance(Style());
    if (batsmanTransform) {
        striker = batsmanTransform->position();
    }
    gridManager->UpdateBatsman(striker, Style());
    gridManager->CheckForHit(e);
    gridManager->SetUserBatting(isUserTeamBatting);
    // The guard is remembered as the middle of the range within which a remote stroke may move
    // him.
    guardX = striker.x;
    ballHeight = e.ballHeight;
    // Opens the ball for a stroke. While this is true, Leave does nothing and remote packets are
    // dropped.
    isBattingSwipeDone = false;
    clearOfOffStump = ClearOfOffStump(e, striker.z);
}

bool BattingSystem::OnTheStumpsLine() const {
    // Clear of the off stump by less than nothing, and not clear past the leg stump.
    constexpr float kStumpsAndBall = 2 * (kStumpsHalfWidth + kBallRadius);
    return clearOfOffStump <= 0 && clearOfOffStump >= -kStumpsAndBall;
}

// Finds the first stretch of the path that reaches the striker's z and takes the ball's x there.
// The result is the daylight between ball and off stump: positive when it passes outside off, zero
// or less when it would touch the stump or passes on the leg side of it.
float BattingSystem::ClearOfOffStump(const GameEvents::BallPredictionDoneEvent& e, float strikerZ) const {
    // Off is towards negative x for a right-hander and positive x for a left-hander, so the sign
    // makes off positive for both. A right-hander's ball at x = -0.1 gives 0.1 - 0.0439 = 0.0561.
    const float offSign = Style() == BattingStyle::LeftHand ? 1.0f : -1.0f;
    const auto& path = e.pathInfo;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const engine::Vector3 a = path[i - 1].position;
        const engine::Vector3 b = path[i].position;
        if (b.z < strikerZ) {
            continue;
        }
        // The share of the stretch at which the ball is level with him: from z 1 to 3 with the
        // striker at 2.5 it is 0.75. Two points at the same z would divide by zero, so the later
        // point is taken. The clamp covers a path that begins beyond him.
        const float t = b.z > a.z ? std::clamp((strikerZ - a.z) / (b.z - a.z), 0.0f, 1.0f) : 1.0f;
        const float x = a.x + (b.x - a.x) * t;
        return offSign * x - kStumpsHalfWidth - kBallRadius;
    }
    // No point of the path reaches him. OnTheStumpsLine counts this 0 as on the line.
    return 0;
}

// ---- the user's stroke ----

void BattingSystem::Process_UserInput_To_Bat(const GameEvents::SwipeEvent& swipe, ShotType shotType,
                                             GameConsts::InputControlsType controlsType) {
    if (controlsType != GameConsts::InputControlsType::Swipe &&
        controlsType != GameConsts::InputControlsType::Tap) {
        return;
    }
    isBattingSwipeDone = true;
    // The swipe is looked up in the callback, at the time the ball has really been in the air.
    isCalcuteTime = true;
    // A short stroke along the ground is a push: soft hands, the ball worked into the ring (a
    // short swipe, or under the direction buttons a press of one as the ball comes).
    pushed = shotType == ShotType::GROUNDED && swipe.swipeLength == GameConsts::SwipeLength::Short;
    batsmanActionEvent.swipeDirection = swipe.swipeDirection;
    batsmanActionEvent.shotType = shotType;
    batsmanActionEvent.randomFactor = RandomInt(0, 100);
    if (batInfoPacket) {
        batInfoPacket->shotType = static_cast<std::uint8_t>(shotType);
        batInfoPacket->swipeDirection = static_cast<std::uint8_t>(swipe.swipeDirection);
        batInfoPacket->randomFactor = static_cast<std::uint8_t>(batsmanActionEvent.randomFactor);
    }
    RaiseBallStateRequest();
}

// The answer comes back in OnBallStateCallback. State and time are cleared first, so that an
// answer left from an earlier ball cannot be taken for a new one.
void BattingSystem::RaiseBallStateRequest() {
    ballStateEvent->ballState = BallState::None;
    ballStateEvent->timeElapsed = 0;
    Utils::EventAsync(*ballStateEvent);
}

// The common end of the user's, the computer's and the remote stroke. With isCalcuteTime the
// stroke is looked up now; otherwise it was prepared earlier and, for a remote one, still needs
// its box from this ball's grid. The substate changes to batting whether or not the ball was in
// the Bowling state.
void BattingSystem::OnBallStateCallback(GameEvents::BallStateEvent& e) {
    if (e.ballState == BallState::Bowling) {
        batsmanActionEvent.timeElapsedSinceBallRelease = e.timeElapsed;
        if (isCalcuteTime) {
            // The event object is reused, so the last ball's reach, power, timing, animation and
            // miss are wiped before the lookup, which does not write all of them on each of its
            // paths.
            batsmanActionEvent.canReach = false;
            batsmanActionEvent.stroke = 0;
            batsmanActionEvent.timing = ShotTiming::MISS;
            batsmanActionEvent.battingAnimation = BattingAnimation::None;
            batsmanActionEvent.missedBall = false;
            // The grid is looked up mirrored for a left-hander, while the event keeps the
            // direction as it was swiped.
            const SwipeDirection dir = Style() == BattingStyle::LeftHand
                                           ? FlipSwipeInput(batsmanActionEvent.swipeDirection)
                                           : batsmanActionEvent.swipeDirection;
            CalculateAppropriateShot(dir, e.timeElapsed);
        } else if (remoteStrokePending) {
            TakeRemoteBox();
        }
        TimeToTheBall(e.timeElapsed);
        Utils::EventAsync(batsmanActionEvent);
    }
    gamePlayGameState.ChangeSubStateToBatting();
}

SwipeDirection BattingSystem::FlipSwipeInput(SwipeDirection dir) {
    return GameConsts::SidesSwapped(dir);
}

// The strokes that the growing miss weight in ChooseTheStroke may turn into a miss. On other
// strokes the weight stays and waits.
bool BattingSystem::IsAnEdgeShot(BattingAnimation a) {
    switch (a) {
        case BattingAnimation::Cut:
        case BattingAnimation::LateCut:
        case BattingAnimation::Defence:
        case BattingAnimation::Straight:
        case BattingAnimation::DeepPoint:
        case BattingAnimation::LongOff:
        case BattingAnimation::LongOn:
        case BattingAnimation::UpperCut:
            return true;
        default:
            return false;
    }
}

// The event also comes back to OnMissedShot, which clears a pending LBW chance.
void BattingSystem::ForceMiss() {
    batsmanActionEvent.missedBall = true;
    Utils::EventAsync(GameEvents::MissedShotEvent(true));
}

void BattingSystem::TimeToTheBall(float timeSinceRelease) {
    // A stroke chosen ahead of the ball (the computer's, a peer's) was looked up at its own
    // time; it meets the ball when the ball reaches its box, counted from now.
    if (strokeBallReachTime < 0 || !std::isfinite(timeSinceRelease)) {
        return;
    }
    // With the ball at its box 0.9 s after release, a hit frame at 0.3 s and 0.25 s gone, contact
    // is 0.65 s away and the animation starts in 0.35 s. A strokeBallReachTime of -1 means that no
    // box or animation was taken, and the times already set are kept.
    batsmanActionEvent.contactPointTime = strokeBallReachTime - timeSinceRelease;
    batsmanActionEvent.startAnimationTime = batsmanActionEvent.contactPointTime - strokeHitFrameTime;
}

// Gives a peer's stroke its place and moment on this machine's view of the ball. The flag is
// dropped first, so one packet is fitted once even when no box is found.
void BattingSystem::TakeRemoteBox() {
    remoteStrokePending = false;
    if (!gridManager) {
        return;
    }
    const SwipeDirection dir = Style() == BattingStyle::LeftHand
                                   ? FlipSwipeInput(batsmanActionEvent.swipeDirection)
                                   : batsmanActionEvent.swipeDirection;
    bool frontFoot = false;
    const GridProperty* box =
        gridManager->GetBoxByDirection(dir, batsmanActionEvent.timeElapsedSinceBallRelease, ballHeight,
                                       batsmanActionEvent.shotType, frontFoot);
    if (box == nullptr) {
        bool unused = false;
        // The stroke may meet no box on this ball's path; the animation for its direction still
        // supplies the times.
        box = gridManager->GetAnimationByDirection(dir, batsmanActionEvent.timeElapsedSinceBallRelease,
                                                   ballHeight, batsmanActionEvent.shotType, unused);
    }
    if (box == nullptr) {
        return;
    }
    // The peer's reach and stroke stand; the box of this ball gives where and when it meets it.
    const GameConsts::BattingAnimation animation = batsmanActionEvent.battingAnimation;
    // TakeBox writes the box's own animation, which is why the peer's was saved above and is put
    // back after. A peer that named none keeps the box's.
    TakeBox(*box, batsmanActionEvent.canReach);
    if (animation != BattingAnimation::None) {
        batsmanActionEvent.battingAnimation = animation;
    }
    batsmanActionEvent.variation = box->variation;
    batsmanActionEvent.animationSpeed = box->speedMultiplier;
}

// Copies the box into the event. The offset from ball to contact point is zero for a box out of
// reach. The last two members keep the reach and hit-frame times as the grid gives them, counted
// from release and from the swing's start, so TimeToTheBall can recount them later.
void BattingSystem::TakeBox(const GridProperty& box, bool reachable) {
    batsmanActionEvent.battingAnimation = box.animationType;
    batsmanActionEvent.canReach = reachable;
    batsmanActionEvent.contactPoint = box.contactPt;
    batsmanActionEvent.predictedBallPoint = box.ballTarget;
    batsmanActionEvent.offset = reachable ? box.contactPt - box.ballTarget : engine::Vector3();
    batsmanActionEvent.contactPointTime = box.ballReachTime - batsmanActionEvent.timeElapsedSinceBallRelease;
    batsmanActionEvent.startAnimationTime = batsmanActionEvent.contactPointTime - box.hitFrameTime;
    strokeBallReachTime = box.ballReachTime;
    strokeHitFrameTime = box.hitFrameTime;
}

// The order matters: the stroke is chosen first, a push then depends on its timing and reach, and
// the note judges the finished result. Both flags are cleared first because the note reads them.
void BattingSystem::CalculateAppropriateShot(SwipeDirection dir, float t) {
    lineMiss = false;
    noStroke = false;
    ChooseTheStroke(dir, t);
    if (isUserTeamBatting) {
        // Cleared for the user alone; the computer has set its own worked speed before it calls
        // this.
        batsmanActionEvent.workedSpeed = 0;
        PushIfPushed();
    }
    note = GameEvents::BattingNote::None;
    if (isUserTeamBatting && gridManager && batsmanActionEvent.battingAnimation != BattingAnimation::Duck) {
        note = NoteOfTheStroke();
        if (note != GameEvents::BattingNote::None) {
            Utils::EventAsync(GameEvents::BattingNoteEvent(note));
        }
    }
}

void BattingSystem::PushIfPushed() {
    // Well timed, a push leaves the bat at the pace the computer's batsman works the ball into
    // the ring: a drive's pace sent every grounded stroke to a fielder for a dot or past him for
    // four, and the single a real batsman takes off a push was never there.
    const GameEvents::BatsmanActionEvent& a = batsmanActionEvent;
    const bool wellTimed = a.timing == ShotTiming::PERFECT || a.timing == ShotTiming::GOOD ||
                           a.timing == ShotTiming::LATE_BUT_GOOD;
    if (!pushed || !wellTimed || !a.canReach || a.missedBall ||
        a.battingAnimation == BattingAnimation::Defence || a.battingAnimation == BattingAnimation::Duck) {
        return;
    }
    const ContentJson::Range& pace = computerBatting.workSpeed;
    // The inner max keeps the range valid when the table's upper end lies below its lower one.
    batsmanActionEvent.workedSpeed = RandomFloat(pace.min, std::max(pace.min, pace.max));
}

// Picks one reason for the message, the first that fits. noStroke is tested before the timing
// because that path leaves contactPointTime from an earlier stroke, which would be judged as this
// one's.
GameEvents::BattingNote BattingSystem::NoteOfTheStroke() const {
    using GameEvents::BattingNote;
    const GameEvents::BatsmanActionEvent& a = batsmanActionEvent;
    if (noStroke) {
        return BattingNote::WrongLine;
    }
    // Timing first: a stroke far off the moment misses whatever its line.
    if (std::isfinite(a.contactPointTime) && (a.stroke < 0.05f || a.timing == ShotTiming::MISS)) {
        // Time left until contact means that the bat came too soon; none left means too late.
        return a.contactPointTime > 0 ? BattingNote::TooEarly : BattingNote::TooLate;
    }
    if (lineMiss || !a.canReach) {
        return BattingNote::WrongLine;
    }
    return a.missedBall ? BattingNote::Beaten : BattingNote::None;
}

// Settles the stroke for the direction dir, given in the grid's own terms, at t seconds after
// release. For the user, forced misses from the LBW chance and the line come first. Then comes the
// duck, then a box on the ball's path, then an animation alone that does not meet the ball. The
// computer has already drawn its timing and power, so the lookup gives it the box, the times and
// possibly a miss.
void BattingSystem::ChooseTheStroke(SwipeDirection dir, float t) {
    ++BallsFaced;
    // Until a box or an animation is taken, TimeToTheBall must not use the times of the last
    // stroke.
    strokeBallReachTime = -1;
    batsmanActionEvent.timeElapsedSinceBallRelease = t;
    const float batsmanMinusMarker = BatsmanX() - markerPos.x;
    const BattingStyle style = Style();
    if (isUserTeamBatting) {
        // A loft cancels the chance. Of the other strokes, draws 5 to 9, five of ten, cancel it
        // too, and the other half miss.
        if (LbwChanceBall) {
            if (batsmanActionEvent.shotType == ShotType::LOFT) {
                LbwChanceBall = false;
            } else if (RandomInt(0, 9) >= 5) {
                LbwChanceBall = false;
            } else {
                ForceMiss();
            }
        }
        // dir is already mirrored for a left-hander, so these three are the same strokes for both
        // hands.
        const bool acrossTheLine =
            dir == SwipeDirection::Left || dir == SwipeDirection::Upleft || dir == SwipeDirection::DownLeft;
        // A right-hander at x 0.05 with the marker at 0.03 differs by 0.02, below 0.04, and misses
        // when he plays across a ball pitching beyond z 1.25. The left-hander's test has the
        // opposite sign.
        if (markerPos.z > 1.25f && acrossTheLine &&
            ((style == BattingStyle::RightHand && batsmanMinusMarker < 0.04f) ||
             (style == BattingStyle::LeftHand && batsmanMinusMarker > 0.03f))) {
            lineMiss = true;
            ForceMiss();
        }
    }
    if (!gridManager) {
        return;
    }
    bool frontFoot = false;
    GridProperty* box =
        gridManager->GetBoxByDirection(dir, t, ballHeight, batsmanActionEvent.shotType, frontFoot);
    // A straight swipe to this side is judged again with a narrower limit and without regard to
    // where the ball pitches. The right-hander's 0.02 and the left-hander's 0.04 both ask for more
    // than the test above.
    if (isUserTeamBatting && dir == SwipeDirection::Left &&
        ((style == BattingStyle::RightHand && batsmanMinusMarker < 0.02f) ||
         (style == BattingStyle::LeftHand && batsmanMinusMarker > 0.04f))) {
        lineMiss = true;
        ForceMiss();
    }
    if (frontFoot) {
        Utils::EventAsync(GameEvents::FrontfootShotEvent());
    }
    // A downward stroke to a high ball is a duck, whatever box was found. It takes no box, so
    // strokeBallReachTime stays -1 and the contact time of 1 set here survives TimeToTheBall.
    if (dir == SwipeDirection::Down && ballHeight == BallHeightType::High) {
        batsmanActionEvent.battingAnimation = BattingAnimation::Duck;
        batsmanActionEvent.swipeDirection = SwipeDirection::Down;
        batsmanActionEvent.contactPointTime = 1;
        batsmanActionEvent.animationSpeed = 1;
        batsmanActionEvent.variation = 0;
        batsmanActionEvent.startAnimationTime = 0;
        return;
    }
    if (box != nullptr) {
        // The box lies on the ball's path, but the bat reaches it only when its length is below
        // the grid's limit.
        TakeBox(*box, box->length < gridManager->lengthMax);
        if (isUserTeamBatting) {
            // After TakeBox, since the user's swipe is graded by the contact time that the box has
            // just given.
            CalculateStroke();
        }
        if (!aiStumpingBall && !isfreehit && AIBallSpeed > 0.85f) {
            // The weight grows on each such ball and, once at the threshold, waits for a stroke
            // that IsAnEdgeShot admits and a BallsFaced not divisible by five. It then starts
            // again from 0. At twenty overs the threshold is 360 and a step is 5 to 59.
            currentMissChanceWeight += WeightStep(5, maxMissChanceWeight);
            if (currentMissChanceWeight >= maxMissChanceWeight && IsAnEdgeShot(box->animationType) &&
                BallsFaced % 5 != 0) {
                currentMissChanceWeight = 0;
                ForceMiss();
            }
        }
        if (frontFoot && batsmanActionEvent.missedBall) {
            batsmanActionEvent.battingAnimation = BattingAnimation::BallMiss;
        }
        // A stroke out of reach passes the ball anyway and keeps the zero offset from TakeBox.
        if (batsmanActionEvent.missedBall && batsmanActionEvent.canReach) {
            MissTheLine();
        }
        batsmanActionEvent.variation = box->variation;
        batsmanActionEvent.animationSpeed = box->speedMultiplier;
        return;
    }
    bool unused = false;
    // No box on the path, so an animation is sought by direction alone. canReach keeps the false
    // set before the lookup, and the stroke is seen but does not meet the ball.
    GridProperty* any =
        gridManager->GetAnimationByDirection(dir, t, ballHeight, batsmanActionEvent.shotType, unused);
    if (any == nullptr) {
        // The note then reports the line, since there is no time to judge by.
        noStroke = true;
        batsmanActionEvent.startAnimationTime = 0.2f;
        return;
    }
    batsmanActionEvent.battingAnimation = any->animationType;
    batsmanActionEvent.contactPointTime = any->ballReachTime - t;
    batsmanActionEvent.startAnimationTime = batsmanActionEvent.contactPointTime - any->hitFrameTime;
    strokeBallReachTime = any->ballReachTime;
    strokeHitFrameTime = any->hitFrameTime;
    if (isUserTeamBatting) {
        CalculateStroke();
    }
    batsmanActionEvent.offset = engine::Vector3();
    batsmanActionEvent.variation = any->variation;
    batsmanActionEvent.animationSpeed = any->speedMultiplier;
}

void BattingSystem::MissTheLine() {
    // A stroke that misses is played down the wrong line: the blade's middle passes the ball by
    // more than its half-width, by as much as the farthest line the grid plays a stroke at, on
    // either side of the ball. Only a ball within its radius of the blade's edge touches it.
    const float half = kBladeHalfWidth;
    // From the blade's half-width, about 0.0158, out to lengthMax. The max keeps the range valid
    // for a grid whose limit is smaller. The caller must hold a grid, as the box branch of
    // ChooseTheStroke does.
    const float gap = RandomFloat(half, std::max(half, gridManager->lengthMax));
    const float side = RandomInt(0, 1) == 0 ? -1.0f : 1.0f;
    batsmanActionEvent.offset.x -= side * gap;
}

// The step ranges up to a sixth of the threshold less one. At 360 that is 59. At one over the
// threshold is 18 and 18 / 6 - 1 = 2, so a low of 5 stands and four balls reach it.
int BattingSystem::WeightStep(int low, int threshold) {
    // A short match leaves the step's range empty: its lowest value stands.
    const int high = std::max(low, threshold / 6 - 1);
    return RandomInt(low, high);
}

// Grades the user's stroke from the time left until contact, twice over: StrokeOfSwipe gives the
// power on a sliding scale and CalculateTimingByDiff the named grade. Both go to the batting meter
// through timingEvent and to the stroke through batsmanActionEvent. A time that is not finite
// counts as a miss with no power.
void BattingSystem::CalculateStroke() {
    Globals::GameDifficultyValues v;
    if (const Globals* globals = Globals::Instance()) {
        v = globals->GetGameDifficultyValues(gameMode);
    }
    // The swipe is timed to the moment the bat meets the ball, in the windows the batting meter
    // shows: perfect from batHitTiming1 (the stroke's own swing) to batHitTiming2 before it.
    const float left = batsmanActionEvent.contactPointTime;
    const ShotTiming grade = std::isfinite(left) ? CalculateTimingByDiff(left) : ShotTiming::MISS;
    const float stroke = std::isfinite(left) ? StrokeOfSwipe(left, v, missOffset) : 0.0f;
    batsmanActionEvent.stroke = stroke;
    // The middle of the perfect window divides early from late. A power of 0.7 shows as 0.3 on the
    // early side and -0.3 on the late side, and a full 1 as no difference.
    const bool early = std::isfinite(left) && left >= 0.5f * (v.batHitTiming1 + v.batHitTiming2);
    timingEvent.timeDiff = early ? 1 - stroke : -(1 - stroke);
    // Begun past the early window the swing is through before the ball arrives: it misses, as the
    // meter's grade says.
    if (stroke < 0.05f || grade == ShotTiming::MISS) {
        // Too little power or a missed grade takes away the reach that TakeBox gave.
        batsmanActionEvent.canReach = false;
    }
    timingEvent.enable = true;
    timingEvent.shotTiming = grade;
    timingEvent.stroke = stroke;
    timingEvent.minimumRange = 0.1f;
    Utils::EventAsync(timingEvent);
    batsmanActionEvent.timing = grade;
}

// With edges 0.1, 0.2 and 0.3 and a margin of 0.1, a swipe 0.15 before contact gives 1, 0.05 gives
// 0.65 + 0.2 * 0.5 = 0.75, 0.25 gives 0.85 - 0.2 * 0.5 = 0.75, and 0.45 gives 0.35 * 0.5 = 0.175.
// Neighbouring pieces agree at their edges, so the power has no jumps; changing one end value
// means changing its neighbour.
float BattingSystem::StrokeOfSwipe(float left, const Globals::GameDifficultyValues& v, float margin) {
    // Within each window the power runs between the batting meter's stroke points (0.35, 0.65,
    // 0.85, 1), highest in the middle of the perfect window, so the meter's handle sits where
    // the swipe came.
    const float t1 = v.batHitTiming1;
    // The edges are kept rising and the margin positive, so that none of the divisions below is by
    // zero.
    const float t2 = std::max(v.batHitTiming2, t1 + 1e-3f);
    const float t3 = std::max(v.batHitTiming3, t2 + 1e-3f);
    const float m = std::max(margin, 1e-3f);
    // Works on falling ranges as well: with from at -0.1 and to at -0.2, an x of -0.15 gives -0.05
    // / -0.1 = 0.5.
    auto along = [](float x, float from, float to) {
        return std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    };
    if (left < -m) {
        return 0.35f * (1 - along(left, -m, -2 * m));
    }
    if (left < 0) {
        return 0.35f + 0.3f * along(left, -m, 0);
    }
    if (left < t1) {
        return 0.65f + 0.2f * along(left, 0, t1);
    }
    if (left < t2) {
        const float mid = 0.5f * (t1 + t2);
        return 1.0f - 0.15f * std::fabs(left - mid) / (mid - t1);
    }
    if (left < t3) {
        return 0.85f - 0.2f * along(left, t2, t3);
    }
    if (left <= t3 + m) {
        return 0.65f - 0.3f * along(left, t3, t3 + m);
    }
    return 0.35f * (1 - along(left, t3 + m, t3 + 2 * m));
}

// The steps use the raw window edges: with 0.1, 0.2, 0.3 and an offset of 0.1, a diff of 0.15 is
// PERFECT, 0.25 GOOD, 0.35 EARLY and 0.45 MISS. A negative diff is LATE however late it is; in
// CalculateStroke the fading power then takes the reach away.
ShotTiming BattingSystem::CalculateTimingByDiff(float diff) {
    Globals::GameDifficultyValues v;
    if (const Globals* globals = Globals::Instance()) {
        v = globals->GetGameDifficultyValues(gameMode);
    }
    timingEvent.enable = true;
    if (diff < 0) {
        return ShotTiming::LATE;
    }
    if (diff < v.batHitTiming1) {
        return ShotTiming::LATE_BUT_GOOD;
    }
    if (diff < v.batHitTiming2) {
        return ShotTiming::PERFECT;
    }
    if (diff < v.batHitTiming3) {
        return ShotTiming::GOOD;
    }
    if (diff <= v.batHitTiming3 + missOffset) {
        return ShotTiming::EARLY;
    }
    return ShotTiming::MISS;
}

// ---- the computer ----

ShotTiming BattingSystem::ComputerTiming(int stars, bool namedTeam, bool loft, int n) {
    // n runs from 0 to 100 and both ends of a band count, so a band holds hi - lo + 1 of the 101
    // outcomes. The bands of a table must cover the range without gaps, or the draws between them
    // become misses.
    struct Band {
        int lo, hi;
        ShotTiming timing;
    };
    using T = ShotTiming;
    // PERFECT stands twice here, with 5 and 21 outcomes, 26 of 101 together. For a three-star side
    // with namedTeam set, kC widens the upper band to 60 to 100 and reaches 46.
    static const std::vector<Band> kA = {{0, 2, T::LATE},      {3, 9, T::MISS},   {10, 24, T::EARLY},
                                         {25, 29, T::PERFECT}, {30, 59, T::GOOD}, {60, 79, T::LATE_BUT_GOOD},
                                         {80, 100, T::PERFECT}};
    static const std::vector<Band> kB = {{0, 10, T::LATE},     {11, 19, T::MISS}, {20, 29, T::PERFECT},
                                         {30, 39, T::EARLY},   {40, 59, T::GOOD}, {60, 89, T::LATE_BUT_GOOD},
                                         {90, 100, T::PERFECT}};
    static const std::vector<Band> kC = {{0, 2, T::LATE},      {3, 9, T::MISS},   {10, 24, T::EARLY},
                                         {25, 29, T::PERFECT}, {30, 59, T::GOOD}, {60, 100, T::PERFECT}};
    static const std::vector<Band> kD = {{0, 2, T::LATE},
                                         {3, 9, T::MISS},
                                         {10, 24, T::EARLY},
                                         {25, 29, T::PERFECT},
                                         {30, 79, T::LATE_BUT_GOOD},
                                         {80, 100, T::PERFECT}};
    // A loft is a stroke he has chosen for the ball in his slot: he meets it better than the
    // ball he must play, and a share of it is mistimed after (loftMisHit).
    static const std::vector<Band> kLoft = {{0, 89, T::PERFECT}, {90, 96, T::GOOD}, {97, 100, T::EARLY}};
    static const std::vector<Band> kLoftTwo = {{0, 59, T::PERFECT}, {60, 89, T::GOOD}, {90, 100, T::EARLY}};
    // kA serves the ratings other than 2 and 3; the rating of 3 is split by namedTeam.
    const std::vector<Band>* table = &kA;
    if (loft) {
        table = stars == 2 ? &kLoftTwo : &kLoft;
    } else if (stars == 2) {
        table = &kB;
    } else if (stars == 3) {
        table = namedTeam ? &kC : &kD;
    }
    for (const Band& b : *table) {
        if (Within(n, b.lo, b.hi)) {
            return b.timing;
        }
    }
    return T::MISS;
}

// The power range that a grade of the computer's stroke is drawn from. MISS falls to the default
// of 0.1 to 0.2: the computer's stroke keeps its reach here, and missedBall decides separately
// whether the ball goes past the bat.
void BattingSystem::StrokeRange(ShotTiming timing, float& lo, float& hi) {
    switch (timing) {
        case ShotTiming::EARLY:
            lo = 0.3f, hi = 0.4f;
            return;
        case ShotTiming::GOOD:
            lo = 0.65f, hi = 0.8f;
            return;
        case ShotTiming::PERFECT:
            lo = 0.8f, hi = 0.95f;
            return;
        case ShotTiming::LATE_BUT_GOOD:
            lo = 0.55f, hi = 0.75f;
            return;
        case ShotTiming::LATE:
            lo = 0.2f, hi = 0.3f;
            return;
        case ShotTiming::POWER_SHOT:
            lo = 0.92f, hi = 1.0f;
            return;
        default:
            lo = 0.1f, hi = 0.2f;
            return;
    }
}

// Prepares the computer's whole stroke by successive draws: loft or ground, leave, timing and
// power, block, tail-ender's miss, worked ball or gap, direction, and whether it misses. Later
// draws depend on earlier ones, so their order is part of the odds. The stroke is looked up before
// the ball state is requested, and the callback then keeps it.
void BattingSystem::Ask_AI_To_Bat(AdaptiveAI* adaptiveAI) {
    if (adaptiveAI == nullptr) {
        engine::Debug::LogError("Adaptive AI is null, this should never happen");
        return;
    }
    // In a Test his side may be batting on to a declaration, its captain's to say.
    situation.pressing = false;
    if (EventManager& bus = EventManager::Instance();
        situation.testMatch && bus.HasListeners<GameEvents::InGameEvents::IsPressingToDeclareEvent>()) {
        situation.pressing =
            bus.Ask(GameEvents::InGameEvents::IsPressingToDeclareEvent(situation.runs, situation.wicketsDown))
                .value_or(false);
    }
    // a sets how often he lofts and b how often he plays straight, in draws that differ with the
    // star rating below.
    int a = 3;
    int b = 5;
    switch (adaptiveAI->AiMode()) {
        case AIMode::SafePlay:
            a = 2, b = 7;
            break;
        case AIMode::Normal:
            a = 3, b = 5;
            break;
        case AIMode::Aggressive:
            a = 5, b = 0;
            break;
    }
    const int n = RandomInt(0, 100);
    bool loft = false;
    bool straight = false;
    bool namedTeam = false;
    if (difficult == 2) {
        // In Normal mode the loft needs a multiple of 6 from 0 to 99, 17 of 100, and the straight
        // stroke a draw below 10.
        loft = RandomInt(0, 99) % (2 * a) == 0;
        straight = 2 * b > RandomInt(0, 99);
    } else if (difficult == 3) {
        // A side of the first rank, as its team record says.
        namedTeam = strongOpponent;
        if (namedTeam) {
            // Draws of 3 to 10 loft, 8 of 11; for the other three-star sides 4 to 10 do, 7 of 11.
            loft = RandomInt(0, 10) > 2;
            straight = RandomInt(0, 99) < 5;
        } else {
            loft = RandomInt(0, 10) > 3;
            straight = 2 * b > RandomInt(0, 99);
        }
    } else {
        // In Normal mode the multiples of 3 stay on the ground, 84 of 250, and the other 166 loft.
        // The straight stroke below has 15 chances in 100.
        loft = RandomInt(0, 249) % a != 0;
        straight = 3 * b > RandomInt(0, 99);
    }
    // He would go over the top; the match decides whether he does.
    if (loft) {
        loft = RandomFloat(0.0f, 1.0f) < LoftFactor();
    }
    // A ball well wide of off stump can be let go: no stroke, the ball goes through to the keeper
    // (the leave is played when it passes him, as the user's is).
    const float leave = computerBatting.LeaveShare(situation.TestTempo());
    if (!loft && leave > 0 && clearOfOffStump >= computerBatting.leaveOutsideOff &&
        RandomFloat(0.0f, 1.0f) < leave) {
        engine::Debug::LogDebug("The computer's batsman leaves the ball");
        // Returns without a ball state request and with isBattingSwipeDone still false, so that
        // Leave can act once the ball has passed him.
        leftBall = true;
        batsmanActionEvent.missedBall = false;
        return;
    }
    leftBall = false;
    // A loft played straight is graded by the tables for ground strokes, though it can still be
    // mis-hit as a loft.
    const bool overTheTop = loft && !straight;
    // The draw n is scaled to below 1 for the loft's own table: 100 / 101 is about 0.99.
    ShotTiming timing = overTheTop && computerBatting.loftTiming
                            ? computerBatting.LoftTimingFor(static_cast<float>(n) / 101.0f)
                            : ComputerTiming(difficult, namedTeam, overTheTop, n);
    // A loft he mistimes, by the loft's table or the further share, keeps a mistimed loft's power.
    bool misHit = loft && timing == ShotTiming::EARLY;
    const float loftMisHit = computerBatting.LoftMisHit(situation);
    if (loft && timing != ShotTiming::MISS && loftMisHit > 0 && RandomFloat(0.0f, 1.0f) < loftMisHit) {
        timing = ShotTiming::EARLY;
        misHit = true;
    }
    float lo = 0;
    float hi = 0;
    StrokeRange(timing, lo, hi);
    if (misHit) {
        // Replaces the range that EARLY would have had.
        lo = computerBatting.misHitPower.min;
        hi = computerBatting.misHitPower.max;
    }
    batsmanActionEvent.timing = timing;
    batsmanActionEvent.stroke = RandomFloat(lo, hi);
    const float defend = computerBatting.DefendShare(situation.TestTempo());
    // A loft is never turned into a block.
    const bool defending = !loft && defend > 0 && RandomFloat(0.0f, 1.0f) < defend;
    if (defending) {
        // A block is the safest stroke: played to meet the ball, it rarely misses it.
        if (timing == ShotTiming::MISS) {
            timing = ShotTiming::GOOD;
            batsmanActionEvent.timing = timing;
        }
        batsmanActionEvent.stroke =
            RandomFloat(computerBatting.defendPowerMin, computerBatting.defendPowerMax);
    }
    // A tail-ender is beaten far more often than a batsman, whatever stroke he plays, the block
    // among them.
    if (const float beaten = computerBatting.TailMiss(playerData.GetBattingRating());
        beaten > 0 && timing != ShotTiming::MISS && RandomFloat(0.0f, 1.0f) < beaten) {
        // Drawn after the block, so it can undo the GOOD that a block has just been given.
        timing = ShotTiming::MISS;
        batsmanActionEvent.timing = timing;
    }
    // A well-timed stroke along the ground may be worked into the ring for a run: a drive off
    // every such ball sent it at a drive's pace to a fielder for a dot or past him to the deep.
    const float work = computerBatting.WorkShare(situation);
    // Uses the timing as the tail-ender's draw left it, so a beaten stroke is neither worked nor
    // driven into a gap.
    const bool wellTimedDrive =
        !loft && !defending && (timing == ShotTiming::GOOD || timing == ShotTiming::PERFECT);
    batsmanActionEvent.workedSpeed = 0;
    batsmanActionEvent.intoGap = false;
    if (wellTimedDrive && work > 0 && RandomFloat(0.0f, 1.0f) < work) {
        batsmanActionEvent.workedSpeed =
            RandomFloat(computerBatting.workSpeed.min, computerBatting.workSpeed.max);
        engine::Debug::LogDebug("The computer's batsman works the ball into the ring at " +
                                std::to_string(batsmanActionEvent.workedSpeed) + " units a second");
    } else if (wellTimedDrive && computerBatting.DrivesIntoGaps(situation)) {
        // At the death he hits it hard where the field leaves the most room, for the rope.
        batsmanActionEvent.intoGap = true;
    }
    batsmanActionEvent.shotType = loft ? ShotType::LOFT : ShotType::GROUNDED;
    batsmanActionEvent.randomFactor = RandomInt(0, 100);
    // The look-up time, like the shot type above, has to be set before a direction is sought,
    // since CheckForAIShot reads both.
    batsmanActionEvent.timeElapsedSinceBallRelease = kComputerShotTime;
    // Makes OnBallStateCallback keep this stroke instead of looking it up again.
    isCalcuteTime = false;
    // A block is played as the defensive stroke when its box meets the ball: soft hands on any
    // other stroke still sent the ball away at a drive's pace, a Test's pushes into the outfield.
    if (defending && gridManager &&
        gridManager->Reaches(SwipeDirection::Down, batsmanActionEvent.timeElapsedSinceBallRelease, ballHeight,
                             batsmanActionEvent.shotType)) {
        batsmanActionEvent.swipeDirection = SwipeDirection::Down;
    } else {
        // Up is taken without asking the grid; the other directions have been tested against the
        // ball's path.
        batsmanActionEvent.swipeDirection =
            straight ? SwipeDirection::Up : CalculateAppropriateRandomShotDirection();
    }
    // A stroke worked for a run goes where the ring leaves the widest gap, of the strokes he can
    // play; one driven into the gaps where the whole field does.
    if (batsmanActionEvent.workedSpeed > 0) {
        if (const auto placed = WorkedShotDirection(Placement::kGapReach)) {
            batsmanActionEvent.swipeDirection = *placed;
        } else {
            // No playable stroke has a placing: the ball is then hit as an ordinary drive in the
            // direction already chosen.
            batsmanActionEvent.workedSpeed = 0;
        }
    } else if (batsmanActionEvent.intoGap) {
        if (const auto placed = WorkedShotDirection(Placement::kFieldReach)) {
            batsmanActionEvent.swipeDirection = *placed;
            engine::Debug::LogDebug("The computer's batsman drives into the gap after " +
                                    std::to_string(situation.ballsBowled) + " balls of " +
                                    std::to_string(situation.inningsBalls));
        } else {
            batsmanActionEvent.intoGap = false;
        }
    }
    // A stroke graded a miss may miss: the ball goes past the bat, to the stumps or the pad when
    // it is on their line. A Test batsman keeps his bat in the line of his stumps.
    float misses = computerBatting.missGradeMisses;
    if (situation.testMatch && OnTheStumpsLine()) {
        misses *= computerBatting.testLineMisses;
    }
    batsmanActionEvent.missedBall =
        timing == ShotTiming::MISS && misses > 0 && RandomFloat(0.0f, 1.0f) < misses;
    // Cleared before the lookup, because its branch with an animation alone sets no reach.
    batsmanActionEvent.canReach = false;
    batsmanActionEvent.battingAnimation = BattingAnimation::None;
    if (stumpingChanceCountingStart) {
        // The stumping chance: when the weight comes due he plays down at the later look-up time
        // and misses. At twenty overs the steps average 31 towards 360, so it takes about twelve
        // balls. Counting then stops, and aiStumpingBall keeps the other miss weight from growing.
        currentFrontFootChanceWeight += WeightStep(3, maxFrontFootChanceWeight);
        if (currentFrontFootChanceWeight >= maxFrontFootChanceWeight) {
            stumpingChanceCountingStart = false;
            batsmanActionEvent.timeElapsedSinceBallRelease = kStumpingShotTime;
            batsmanActionEvent.swipeDirection = SwipeDirection::Down;
            batsmanActionEvent.missedBall = true;
            aiStumpingBall = true;
        }
    }
    // The grid is mirrored for a left-hander, so his stroke is looked up mirrored as the user's is.
    const SwipeDirection dir = Style() == BattingStyle::LeftHand
                                   ? FlipSwipeInput(batsmanActionEvent.swipeDirection)
                                   : batsmanActionEvent.swipeDirection;
    CalculateAppropriateShot(dir, batsmanActionEvent.timeElapsedSinceBallRelease);
    // With isUserTeamBatting set the lookup grades the stroke anew from its contact time; the
    // grade drawn here is put back.
    batsmanActionEvent.timing = timing;
    if (batsmanActionEvent.battingAnimation != BattingAnimation::Leave) {
        isBattingSwipeDone = true;
    }
    RaiseBallStateRequest();
}

// Draws evenly among the directions whose box the ball meets. Up is not in the list, as it has its
// own draw in Ask_AI_To_Bat, and serves when none of the others can be played.
SwipeDirection BattingSystem::CalculateAppropriateRandomShotDirection() {
    std::vector<SwipeDirection> playable;
    for (SwipeDirection dir :
         {SwipeDirection::Right, SwipeDirection::Down, SwipeDirection::Left, SwipeDirection::UpRight,
          SwipeDirection::Upleft, SwipeDirection::DownRight, SwipeDirection::DownLeft}) {
        if (CheckForAIShot(dir, batsmanActionEvent.timeElapsedSinceBallRelease)) {
            playable.push_back(dir);
        }
    }
    if (playable.empty()) {
        return SwipeDirection::Up;
    }
    return playable[static_cast<size_t>(RandomInt(0, static_cast<int>(playable.size()) - 1))];
}

// Compares the widest gap in the field within each playable stroke's range of angles and returns
// the direction with the most room. reach limits which fielders count: the caller passes one value
// for the ring and another for the whole field. Nothing is returned when no stroke both has angles
// and meets the ball.
std::optional<SwipeDirection> BattingSystem::WorkedShotDirection(float reach) {
    const engine::GameObject* striker = engine::GameObject::Find("Batsman");
    const engine::Vector3 from =
        striker != nullptr ? striker->transform()->position() : engine::Vector3::zero;
    const std::vector<float> bearings = Placement::FieldBearings(from, reach);
    std::optional<SwipeDirection> best;
    // Below zero, so that a stroke with no clearance still beats having none. Of equal gaps the
    // first in the list stays.
    float bestClearance = -1;
    for (SwipeDirection dir : {SwipeDirection::Right, SwipeDirection::Left, SwipeDirection::UpRight,
                               SwipeDirection::Upleft, SwipeDirection::DownRight, SwipeDirection::DownLeft}) {
        Placement::AngleRange range;
        // The angles are asked with the real direction; CheckForAIShot does the mirroring for a
        // left-hander itself.
        if (!Placement::StrokeAngles(dir, range) ||
            !CheckForAIShot(dir, batsmanActionEvent.timeElapsedSinceBallRelease)) {
            continue;
        }
        float clearance = 0;
        Placement::WidestGap(range, bearings, clearance);
        if (clearance > bestClearance) {
            bestClearance = clearance;
            best = dir;
        }
    }
    return best;
}

bool BattingSystem::CheckForAIShot(SwipeDirection dir, float t) {
    if (!gridManager) {
        return false;
    }
    // Only a stroke whose box is on the ball's path: one chosen by its animation alone was played
    // without meeting the ball, a loft graded perfect going on to the stumps or the pad.
    const SwipeDirection lookup = Style() == BattingStyle::LeftHand ? FlipSwipeInput(dir) : dir;
    return gridManager->Reaches(lookup, t, ballHeight, batsmanActionEvent.shotType);
}

// False for a marker on middle or on the striker's off side, by the same signs as ClearOfOffStump,
// and true on his leg side.
bool BattingSystem::isBowlingOutsideBattingStyle(BattingStyle style, float markerX) {
    if (style == BattingStyle::LeftHand && markerX >= 0) {
        return false;
    }
    if (style == BattingStyle::RightHand && markerX <= 0) {
        return false;
    }
    return true;
}

// ---- the bot ----

void BattingSystem::EnableBot() {
    // AskBotToBat does nothing until this packet exists. The opponent's id is kept so that the
    // bot's strokes go out under it.
    botBattingPacket = std::make_shared<Network::BattingInfoPacket>();
    Utils::EventAsync(GameEvents::MySocialDetailsEvent([this](SocialUserDetails* details) {
        if (details != nullptr) {
            botSender = details->opponentID;
        }
    }));
}

// Makes up a stroke from the required run rate and posts it as a received packet, so that it
// arrives the way a remote player's would.
void BattingSystem::AskBotToBat(AdaptiveAI* adaptiveAI, engine::Vector3 marker) {
    if (!botBattingPacket || adaptiveAI == nullptr) {
        return;
    }
    Network::BattingInfoPacket& p = *botBattingPacket;
    p.randomFactor = static_cast<std::uint8_t>(RandomInt(0, 99));
    p.swipeDirection = static_cast<std::uint8_t>(RandomInt(1, 8));
    // Above 5 he lofts and from 3 to 5 he hits along the ground, both PERFECT. Between 2 and 3 he
    // plays GOOD and straight. At 2 or less the random factor picks a late loft or an early ground
    // stroke.
    const float r = adaptiveAI->GetRequiredRunrate();
    ShotTiming timing = ShotTiming::PERFECT;
    ShotType type = ShotType::GROUNDED;
    if (r > 5) {
        type = ShotType::LOFT;
    } else if (r >= 3) {
        type = ShotType::GROUNDED;
    } else if (r > 2) {
        timing = ShotTiming::GOOD;
        p.swipeDirection = static_cast<std::uint8_t>(SwipeDirection::Up);
    } else {
        const bool even = p.randomFactor % 2 == 0;
        type = even ? ShotType::LOFT : ShotType::GROUNDED;
        timing = even ? ShotTiming::LATE : ShotTiming::EARLY;
    }
    p.shotType = static_cast<std::uint8_t>(type);
    p.timing = static_cast<std::uint8_t>(timing);
    const float batsmanX = BatsmanX();
    const float sum = marker.x + batsmanX;
    // When the marker is not on his leg side and the sum is large enough, he moves halfway to it
    // on every second draw: a marker at -0.2 and a batsman at 0.05 add up to -0.15 and place him
    // at -0.075.
    if (!isBowlingOutsideBattingStyle(Style(), marker.x) && std::fabs(sum) > 0.1f &&
        RandomInt(0, 99) % 2 == 0) {
        p.pos_x = sum / 2;
    } else {
        p.pos_x = batsmanX;
    }
    p.elapsedTime = RandomFloat(0, 0.2f);
    p.canReachBall = timing != ShotTiming::MISS && timing != ShotTiming::NONE;
    p.battingAnimation = static_cast<std::uint8_t>(BattingAnimation::None);
    // A copy is posted, since the bot's own packet is reused and reset for the next ball.
    Utils::EventAsync(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent(
        std::make_shared<Network::BattingInfoPacket>(p), botSender));
}

// ---- the remote opponent ----

void BattingSystem::Process_Multiplayer_To_Bat(const Network::BattingInfoPacket& packet) {
    // In these four substates the ball already has its stroke or is past the bat.
    const GamePlayStateType subState = gamePlayGameState.CurrentSubState();
    const bool expected = subState != GamePlayStateType::Batting && subState != GamePlayStateType::Fielding &&
                          subState != GamePlayStateType::Keeping && subState != GamePlayStateType::MiniCatch;
    // Checked before the casts below, so that each enum holds a defined value and no NaN gets into
    // the position or the times. A dropped packet leaves isBattingSwipeDone as it was, and a later
    // one can still be accepted.
    const bool inRange = GameConsts::IsDefined<SwipeDirection>(packet.swipeDirection) &&
                         GameConsts::IsDefined<ShotTiming>(packet.timing) &&
                         GameConsts::IsDefined<ShotType>(packet.shotType) &&
                         GameConsts::IsDefined<BattingAnimation>(packet.battingAnimation) &&
                         std::isfinite(packet.pos_x) && std::isfinite(packet.elapsedTime) &&
                         packet.elapsedTime >= 0;
    if (!inRange) {
        engine::Debug::LogWarning("Batting_System : batting packet dropped, a value out of range");
        return;
    }
    // The first stroke accepted for a ball stands; a repeated packet cannot replace it.
    if (isBattingSwipeDone || !expected) {
        engine::Debug::LogWarning("Batting_System : batting packet dropped, this ball has its stroke");
        return;
    }
    isBattingSwipeDone = true;
    engine::Debug::Log("Batting_System : remote stroke direction " + std::to_string(packet.swipeDirection) +
                       " timing " + std::to_string(packet.timing) + " x " + std::to_string(packet.pos_x) +
                       " shot " + std::to_string(packet.shotType) + " random " +
                       std::to_string(packet.randomFactor) + " time " + std::to_string(packet.elapsedTime));
    batsmanActionEvent.swipeDirection = static_cast<SwipeDirection>(packet.swipeDirection);
    batsmanActionEvent.shotType = static_cast<ShotType>(packet.shotType);
    batsmanActionEvent.timing = static_cast<ShotTiming>(packet.timing);
    batsmanActionEvent.randomFactor = packet.randomFactor;
    batsmanActionEvent.timeElapsedSinceBallRelease = packet.elapsedTime;
    batsmanActionEvent.battingAnimation = static_cast<BattingAnimation>(packet.battingAnimation);
    batsmanActionEvent.canReach = packet.canReachBall;
    // Together with remoteStrokePending this makes the callback keep the peer's values and fetch
    // just the box. The -1 drops the last ball's reach time in case no box is found.
    isCalcuteTime = false;
    strokeBallReachTime = -1;
    remoteStrokePending = true;
    GameEvents::BatsmanTargetPositionEvent move;
    // The peer moves the striker only across his guard, never off the crease.
    move.targetPointX = std::clamp(packet.pos_x, guardX - kRemoteReach, guardX + kRemoteReach);
    move.slerp = true;
    Utils::EventAsync(move);
    if (subState == GamePlayStateType::BattingReady) {
        RaiseBallStateRequest();
    } else {
        // Update raises the request once the batsman is ready.
        waitForBattingState = true;
    }
}

// ---- the outgoing packet ----

void BattingSystem::EnableMultiplayerMode(bool isUserBatting) {
    if (isUserBatting) {
        // Having this packet is what marks the user's strokes as ones to send; the methods that
        // fill it test for it first.
        batInfoPacket = std::make_shared<Network::BattingInfoPacket>();
    } else {
        batInfoPacket.reset();
    }
}

// The caller must have checked that the packet exists. It is marked as sent first, and a copy goes
// out, so Reset can clear the original for the next ball.
void BattingSystem::SendPacket() {
    networkpacketSent = true;
    Utils::EventAsync(GameEvents::NetworkEvents::SendNetworkPacketEvent(
        std::make_shared<Network::BattingInfoPacket>(*batInfoPacket)));
}

// The ball struck the batsman's body. This and OnBallCrossedDelayed both report a ball the bat did
// not meet, and networkpacketSent lets the first of them through.
void BattingSystem::OnPlayerCollision(engine::Vector3 ballPosition, float batsmanPos,
                                      engine::Vector3 velocity, float elapsedTime) {
    if (!batInfoPacket || networkpacketSent) {
        return;
    }
    Network::BattingInfoPacket& p = *batInfoPacket;
    p.pos_x = batsmanPos;
    p.elapsedTime = elapsedTime;
    p.playerHitBallVel_x = velocity.x;
    p.playerHitBallVel_y = velocity.y;
    p.playerHitBallVel_z = velocity.z;
    p.playerHitBallPos_x = ballPosition.x;
    p.playerHitBallPos_y = ballPosition.y;
    p.playerHitBallPos_z = ballPosition.z;
    p.isPlayerCollision = 1;
    p.timing = static_cast<std::uint8_t>(ShotTiming::MISS);
    SendPacket();
}

// Only notes the position; OnBallCrossedDelayed sends it later, unless a body collision has
// reported the ball in the meantime.
void BattingSystem::OnBallCrossedStump(float playerPos, bool) {
    playerPosTempHolder = playerPos;
}

void BattingSystem::OnBallCrossedDelayed() {
    if (!batInfoPacket || networkpacketSent) {
        return;
    }
    batInfoPacket->pos_x = playerPosTempHolder;
    batInfoPacket->timing = static_cast<std::uint8_t>(ShotTiming::MISS);
    engine::Debug::LogDebug("Sending Ball Crossed Delay Network Packet, Time : " +
                            std::to_string(engine::Time::time()));
    SendPacket();
}

// ---- listeners ----

void BattingSystem::Leave() {
    // Called when the ball passes him and when it hits his pads. A ball that has had its stroke is
    // left alone.
    if (isBattingSwipeDone) {
        return;
    }
    batsmanActionEvent.battingAnimation = BattingAnimation::Leave;
    batsmanActionEvent.swipeDirection = SwipeDirection::None;
    // The last ball's stroke is not played again: a stroke that met the ball left canReach set,
    // and the batsman struck this ball a second after it passed him, behind the keeper.
    batsmanActionEvent.canReach = false;
    batsmanActionEvent.missedBall = false;
    // Fixed values in place of a box's times, so that the leave starts at once.
    batsmanActionEvent.contactPointTime = 1;
    batsmanActionEvent.animationSpeed = 1;
    batsmanActionEvent.variation = 0;
    batsmanActionEvent.startAnimationTime = 0;
    Utils::EventAsync(batsmanActionEvent);
    gamePlayGameState.ChangeSubStateToBatting();
}

void BattingSystem::OnBattingTutorialState(GameEvents::BattingTutorialStateEvent& e) {
    battingTutorialState = e.state;
}

void BattingSystem::OnBattingParamSet(GameEvents::BattingParamSetEvent& e) {
    contactPt = e.contactPoint;
}

void BattingSystem::OnSkillUpdate(GameEvents::InGameEvents::SkillUpdateEvent& e) {
    if (e.cricketerType == GameConsts::CricketerType::Batsman) {
        skill = e.skillValue;
    }
}

void BattingSystem::OnBallCrossedBatsman(GameEvents::InGameEvents::BallCrossedBatsman&) {
    Leave();
}

void BattingSystem::OnHitOnPads(GameEvents::InGameEvents::BatsmanHitOnPadsEvent&) {
    Leave();
}

void BattingSystem::OnMarkerPosition(GameEvents::InGameEvents::MarkerPositionEvent& e) {
    markerPos = e.markerPos;
    if (isUserTeamBatting) {
        Utils::EventAsync(GameEvents::BattingNoteEvent(GameEvents::BattingNote::PitchMarker));
    }
}

// Spent in ChooseTheStroke when the user next plays.
void BattingSystem::OnLbwChance(GameEvents::InGameEvents::LbwChanceEvent& e) {
    LbwChanceBall = e.LbwChance;
}

// Hears ForceMiss's own event too, so one chance forces one miss.
void BattingSystem::OnMissedShot(GameEvents::MissedShotEvent&) {
    LbwChanceBall = false;
}

void BattingSystem::OnOpponent(GameEvents::InGameEvents::OpponentTrigger& e) {
    OpponentTeam = e.Opponent;
    // Asked when the opponent is named and kept for Ask_AI_To_Bat, where it separates the
    // three-star sides. No answer counts as not strong.
    strongOpponent = EventManager::Instance()
                         .Ask(GameEvents::Data::TeamInfo::IsStrongOpponentEvent(OpponentTeam))
                         .value_or(false);
}

// A free hit keeps the miss weight in ChooseTheStroke from growing or coming due.
void BattingSystem::OnFreeHit(GameEvents::InGameEvents::NextBallFreeHitBall& e) {
    isfreehit = e.NextBallFreeHit;
}

void BattingSystem::OnBallSpeed(GameEvents::BallSpeed& e) {
    // A speed that is not finite becomes 0, which is below the 0.85 that the miss weight asks for.
    AIBallSpeed = std::isfinite(e.BallSpeedF) ? e.BallSpeedF : 0;
}

}  // namespace GameLogic
