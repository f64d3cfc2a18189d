#include "cricketers/running/batsmen_running.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/cricket_utils.h"
#include "cricketers/actor_events.h"
#include "cricketers/batsman.h"
#include "cricketers/bowler.h"
#include "cricketers/fielding/fielding_events.h"
#include "cricketers/i_actor.h"
#include "cricketers/runner.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/globals.h"
#include "match/core/command_creator.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"

using GameConsts::CricketerType;
using GameConsts::FielderActionType;
using GameConsts::RunState;
using GameConsts::WicketSide;

namespace Running {

namespace {

IActor* ActorOf(CricketerType type) {
    IActor* found = nullptr;
    Utils::EventAsync(GameEvents::GetActorForActorType(type, [&found](IActor* a) { found = a; }));
    return found;
}

float FlatSquared(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

void BatsmenRunning::Subscribe() {
    using C = BatsmenRunning;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnStartRun, &C::OnCollision, &C::OnThrowHitStumps, &C::OnGrab, &C::OnStumping,
                       &C::OnMissedShot, &C::OnShyAtStumps, &C::OnBallCompleted>(this);
}

Runner* BatsmenRunning::Actor(CricketerType type) const {
    return dynamic_cast<Runner*>(ActorOf(type));
}

FieldingKeeper* BatsmenRunning::Keeper() const {
    return dynamic_cast<FieldingKeeper*>(ActorOf(CricketerType::Keeper));
}

const DefaultUtils* BatsmenRunning::PlayerUtils() const {
    const auto utils = EventManager::Instance().Ask(GameEvents::InGameEvents::GetPlayerUtils());
    return utils ? *utils : nullptr;
}

void BatsmenRunning::ResetBall() {
    runInitiated = false;
    isCancelRunning = false;
    isBatsmanRunComplete = false;
    isRunnerRunComplete = false;
    selectedPlayer.reset();
    stumpingPlayer.reset();
    stumpingBowler = nullptr;
    throwEnd = WicketSide::KeeperEnd;
    keeperRunIn.reset();
    keeperHoldsForSlip = false;
    holder = nullptr;
    heldFor = 0;
    holderID = -1;
    throwTaken = false;
    wicketBroken = false;
    shyAtStumps = false;
    shyPassed = false;
    ballDead = false;
    edgeType = GameConsts::EdgeType::None;
}

CricketBall* BatsmenRunning::Ball() const {
    engine::GameObject* ball = engine::GameObject::Find("Ball");
    return ball != nullptr ? ball->GetComponent<CricketBall>() : nullptr;
}

bool BatsmenRunning::AnyBatsmanRunning() const {
    return !BatsmenStopped();
}

bool BatsmenRunning::BatsmenStopped() const {
    for (CricketerType type : {CricketerType::Batsman, CricketerType::Runner}) {
        if (const Runner* r = Actor(type); r != nullptr && r->runState != RunState::None) {
            return false;
        }
    }
    return true;
}

bool BatsmenRunning::ThrowStillMoving() const {
    const CricketBall* ball = Ball();
    return ball != nullptr && ball->CurrentBallState() == GameConsts::BallState::Throw &&
           ball->CurrentVelocity().magnitude() > kThrowAtRestSpeed;
}

bool BatsmenRunning::LooseBallMoving() const {
    const CricketBall* ball = Ball();
    if (ball == nullptr) {
        return false;
    }
    const GameConsts::BallState state = ball->CurrentBallState();
    return (state == GameConsts::BallState::FielderMiss || state == GameConsts::BallState::KeeperMiss) &&
           ball->CurrentVelocity().magnitude() > kThrowAtRestSpeed;
}

void BatsmenRunning::TellRunning(bool running) {
    for (const std::optional<ChoiceActor>* who : {&stumpingPlayer, &selectedPlayer}) {
        if (*who) {
            (*who)->With([running](auto& f) { f.IsBatsmanRunning(running); });
        }
    }
}

void BatsmenRunning::StartBatsmenRunning() {
    runInitiated = true;
    Runner* striker = Actor(CricketerType::Batsman);
    Runner* runner = Actor(CricketerType::Runner);
    const DefaultUtils* utils = PlayerUtils();
    if (striker == nullptr || runner == nullptr || utils == nullptr) {
        return;
    }
    const engine::Vector3 along(0, 0, 1);
    if (striker->runState != RunState::None || runner->runState != RunState::None) {
        // Turned back: each goes past the crease he left. The runner keeps his own end, since a
        // run turned back ends where it began.
        isCancelRunning = true;
        for (Runner* r : {striker, runner}) {
            const bool atBowlerEnd = r->standingSide == WicketSide::BowlerEnd;
            const engine::Vector3 t = r->GetRunStartPosition();
            auto done = r == striker ? std::function<void(bool)>([this](bool) { OnBatsmanRunningComplete(); })
                                     : std::function<void(bool)>([this](bool) { OnRunnerRunningComplete(); });
            r->RunToTarget(atBowlerEnd ? t - along : t + along, std::move(done));
        }
        cancelRunEvent.isEnable = false;
        Utils::EventAsync(cancelRunEvent);
        return;
    }
    isCancelRunning = false;
    isBatsmanRunComplete = false;
    isRunnerRunComplete = false;
    auto keeperEndFor = [utils](const Runner& r, GameConsts::BattingStyle style) {
        const engine::Vector3 b = utils->GetBatsmanPosition(style);
        return engine::Vector3(r.transform()->position().x, b.y, b.z) + engine::Vector3(0, 0, 1);
    };
    auto strikerDone = [this](bool) { OnBatsmanRunningComplete(); };
    auto runnerDone = [this](bool) { OnRunnerRunningComplete(); };
    if (striker->standingSide == WicketSide::BowlerEnd) {
        runner->RunToTarget(utils->GetRunnerPosition(runner->playerSide) - along, runnerDone);
        striker->RunToTarget(keeperEndFor(*striker, striker->Style), strikerDone);
    } else {
        striker->RunToTarget(utils->GetRunnerPosition(striker->playerSide) - along, strikerDone);
        const auto style = runner->playerSide == GameConsts::PlayerSide::Right
                               ? GameConsts::BattingStyle::RightHand
                               : GameConsts::BattingStyle::LeftHand;
        runner->RunToTarget(keeperEndFor(*runner, style), runnerDone);
    }
    TellRunning(true);
}

void BatsmenRunning::OnBatsmanRunningComplete() {
    isBatsmanRunComplete = true;
    if (isRunnerRunComplete) {
        OnBothRunnersCompleteRunAnimation();
    }
}

void BatsmenRunning::OnRunnerRunningComplete() {
    isRunnerRunComplete = true;
    if (isBatsmanRunComplete) {
        OnBothRunnersCompleteRunAnimation();
    }
}

void BatsmenRunning::OnBothRunnersCompleteRunAnimation() {
    isBatsmanRunComplete = false;
    isRunnerRunComplete = false;
    TellRunning(false);
    // Another run may be taken while the throw is awaited at the stumps.
    const bool keeperWaits = stumpingPlayer.has_value() && stumpingPlayer->With([](auto& f) {
        return f.State() == FielderActionType::StumpingWait;
    });
    const bool bowlerWaits = stumpingBowler != nullptr && throwEnd == WicketSide::BowlerEnd && !throwTaken;
    batsmanRunCompleteEvent.enableRun = !ballDead && (keeperWaits || bowlerWaits);
    batsmanRunCompleteEvent.isRunCompleted = !isCancelRunning && !ballDead;
    Utils::EventAsync(batsmanRunCompleteEvent);
    batsmanRunCompleteEvent.isRunCompleted = false;
}

engine::Vector3 BatsmenRunning::GetStandingPositionNearWicket(const engine::Vector3& targetPos,
                                                              WicketSide side, float units) const {
    const engine::Vector3 s = StumpsAt(side);
    return s + (s - targetPos).normalized() * units;
}

engine::Vector3 BatsmenRunning::StumpsAt(WicketSide side) const {
    const DefaultUtils* utils = PlayerUtils();
    // Without the match's utilities (a bare fixture), the stumps stand on the pitch's centre line
    // at their crease-to-crease half length.
    return utils != nullptr ? utils->GetStumpsPosition(side)
                            : engine::Vector3(0, 0, side == WicketSide::KeeperEnd ? 2.94f : -2.94f);
}

engine::Vector3 BatsmenRunning::RunTowardsWickets(const engine::Vector3& ballTargetPosition, bool isCatch) {
    const engine::Vector3 keeperStumps = StumpsAt(WicketSide::KeeperEnd);
    if (!selectedPlayer) {
        return keeperStumps;
    }
    engine::Debug::LogDebug("RUN TOWARDS STUMPS");
    const Globals* globals = Globals::Instance();
    const float u = globals != nullptr ? globals->stumperOffset : 0.24f;
    const engine::Vector3 B = ballTargetPosition;
    constexpr float inf = std::numeric_limits<float>::infinity();
    engine::Vector3 K(inf, inf, inf);
    engine::Vector3 P(inf, inf, inf);
    // The keeper sets off for his stand a moment later (an edge to the first slip keeps him where
    // he is until the slip's chance is over: a ball that passes the slip and is fielded comes back
    // to his stand, which must not stand empty).
    keeperRunIn.reset();
    keeperRunFrom = B;
    keeperRunForCatch = isCatch;
    keeperHoldsForSlip = edgeType == GameConsts::EdgeType::FirstSlipFielder;
    if (!keeperHoldsForSlip) {
        keeperRunIn = kKeeperRunDelay;
    }
    FieldingKeeper* keeper = Keeper();
    if (selectedPlayer->keeper == nullptr) {
        K = GetStandingPositionNearWicket(B, WicketSide::KeeperEnd, u);
    }
    // The bowler goes to stand behind his stumps and waits there, unless the ball is his.
    stumpingBowler =
        selectedPlayer->bowler == nullptr ? dynamic_cast<Bowler*>(ActorOf(CricketerType::Bowler)) : nullptr;
    if (stumpingBowler != nullptr) {
        P = GetStandingPositionNearWicket(B, WicketSide::BowlerEnd, u);
        stumpingBowler->RunToTarget(P, nullptr);
    }
    // He throws to the end nearer where he takes the ball, as the batsmen judge the run: from
    // where he stood before his run, a long chase could send the throw to the far end.
    const auto takes = selectedPlayer->With([](auto& f) { return f.predictedPoint; });
    const engine::Vector3 at = takes ? engine::Vector3(takes->position.x, B.y, takes->position.z)
                                     : selectedPlayer->base()->transform()->position();
    stumpingPlayer.reset();
    if (keeper != nullptr && selectedPlayer->keeper == nullptr) {
        stumpingPlayer = ChoiceActor{nullptr, keeper};
        keeper->SetIsStumpingPlayer();
    }
    engine::Vector3 aim;
    if (stumpingBowler != nullptr && engine::Vector3::Distance(P, at) < engine::Vector3::Distance(K, at)) {
        // To the bowler: a little in front of his stand, towards the ball, where he takes it.
        throwEnd = WicketSide::BowlerEnd;
        aim = P + (B - P).normalized() * kReachableOffset;
    } else {
        // Otherwise (a tie too) to the keeper's stand.
        throwEnd = WicketSide::KeeperEnd;
        aim = K;
    }
    selectedPlayer->With([&aim](auto& f) { f.fieldingAimPosition = aim; });
    return throwEnd == WicketSide::BowlerEnd ? P : K;
}

void BatsmenRunning::KeeperRunStump() {
    FieldingKeeper* keeper = Keeper();
    if (keeper == nullptr || (selectedPlayer && selectedPlayer->keeper == keeper)) {
        return;
    }
    const Globals* globals = Globals::Instance();
    const float u = globals != nullptr ? globals->stumperOffset : 0.24f;
    const engine::Vector3 stand = GetStandingPositionNearWicket(keeperRunFrom, WicketSide::KeeperEnd, u);
    std::vector<FielderActionType> actions{FielderActionType::StumpingWait};
    if (!keeperRunForCatch) {
        actions.push_back(FielderActionType::Catch);
        actions.push_back(FielderActionType::Stumping);
    }
    keeper->PerformFieldingSequence(true, false, stand, -1, 0.35f, false, false, !keeperRunForCatch, true,
                                    false, actions);
    keeper->fieldingAimPosition = keeperRunFrom;
    keeper->SetIsStumpingPlayer();
}

void BatsmenRunning::Step(float deltaTime) {
    if (keeperRunIn) {
        *keeperRunIn -= deltaTime;
        if (*keeperRunIn <= 0) {
            keeperRunIn.reset();
            KeeperRunStump();
        }
    }
    CricketBall* ball = Ball();
    if (ball == nullptr) {
        return;
    }
    // The slip's chance is over once the edge has come down or a throw is on its way.
    if (keeperHoldsForSlip &&
        ((ball->CurrentBallState() == GameConsts::BallState::BatHit && !ball->IsInFlight()) ||
         ball->CurrentBallState() == GameConsts::BallState::Throw)) {
        keeperHoldsForSlip = false;
        KeeperRunStump();
    }
    if (ball->CurrentBallState() == GameConsts::BallState::Throw) {
        GatherThrow(*ball);
        if (!throwTaken && ThrowWentPastTheStumps(*ball)) {
            // Nobody took it: an overthrow, loose in the field for the next man to chase. The
            // throw is not left hanging (its watchdog would call the ball dead under the chase).
            if (selectedPlayer) {
                selectedPlayer->With([](auto& f) { f.BallThrownStuck = false; });
            }
            ball->ApplyVelocityByState(ball->CurrentVelocity(), GameConsts::BallState::FielderMiss);
        }
    }
    if (ball->CurrentBallState() == GameConsts::BallState::PlayerHand) {
        heldFor += deltaTime;
        if (heldFor >= kBreakSeconds) {
            BreakWicketWithBall(*ball);
        }
    }
    // The keeper stops waiting once the batsmen have stopped and the ball is dead in a hand or
    // at rest (he still takes a throw that comes to him).
    const GameConsts::BallState now = ball->CurrentBallState();
    if (stumpingPlayer && stumpingPlayer->keeper != nullptr &&
        stumpingPlayer->keeper->State() == FielderActionType::StumpingWait &&
        (now == GameConsts::BallState::PlayerHand || now == GameConsts::BallState::Stopped) &&
        BatsmenStopped()) {
        stumpingPlayer->keeper->StopFieldingAction();
    }
}

bool BatsmenRunning::ThrowWentPastTheStumps(const CricketBall& ball) const {
    const engine::Vector3 s = StumpsAt(throwEnd);
    const engine::Vector3 b = ball.transform()->position();
    const engine::Vector3 v = ball.CurrentVelocity();
    // Going away from the stumps it was thrown to, beyond the reach of a man standing behind them.
    const float away = -(v.x * (s.x - b.x) + v.z * (s.z - b.z));
    return away > 0 && FlatSquared(b, s) > kPastTheStumps * kPastTheStumps;
}

engine::Transform* BatsmenRunning::NearerHand(Fielder& f, const engine::Vector3& ball) {
    engine::Transform* right = f.GetWrist(false);
    engine::Transform* left = f.GetWrist(true);
    if (right == nullptr || left == nullptr) {
        return right != nullptr ? right : left;
    }
    return engine::Vector3::Distance(ball, left->position()) <
                   engine::Vector3::Distance(ball, right->position())
               ? left
               : right;
}

void BatsmenRunning::GatherThrow(CricketBall& ball) {
    const engine::Vector3 b = ball.transform()->position();
    if (shyAtStumps && !shyPassed) {
        // A shy is left to reach the stumps: the man behind them takes it only once it has passed
        // them, missing or glancing off them, a step later (the step's contacts come after this).
        const engine::Vector3 s = StumpsAt(throwEnd);
        const engine::Vector3 v = ball.CurrentVelocity();
        shyPassed = v.x * (b.x - s.x) + v.z * (b.z - s.z) >= 0;
        return;
    }
    Fielder* gatherers[] = {stumpingPlayer ? stumpingPlayer->base() : nullptr, stumpingBowler};
    for (Fielder* f : gatherers) {
        if (f == nullptr) {
            continue;
        }
        const engine::Vector3 p = f->transform()->position();
        if (FlatSquared(b, p) > kGatherReach * kGatherReach || b.y - p.y > kGatherHeight) {
            continue;
        }
        // Beside him is not in his hand: standing at his stumps he takes it only in the hand it
        // reaches, and one passing wide of both hands goes on.
        engine::Transform* hand = NearerHand(*f, b);
        if (hand == nullptr || engine::Vector3::Distance(b, hand->position()) > ball.Tuning().handReach) {
            continue;
        }
        GameEvents::PlayerGrabBallEvent grab(hand, f->playerType());
        grab.playerId = f->PlayerID();
        grab.playerTransform = f->transform();
        grab.allowCatch = true;
        throwTaken = true;
        Utils::EventAsync(grab);
        if (auto* keeper = dynamic_cast<FieldingKeeper*>(f)) {
            // The throw is in his hands: the rest of his wait is over (still running to his
            // stand, he ends there).
            keeper->nextActions.clear();
            if (keeper->State() == FielderActionType::StumpingWait) {
                keeper->OnActionDone();
            }
        }
        return;
    }
}

void BatsmenRunning::BreakWicketWithBall(CricketBall& ball) {
    if (wicketBroken || holder == nullptr || !runInitiated || !AnyBatsmanRunning()) {
        return;
    }
    const DefaultUtils* utils = PlayerUtils();
    if (utils == nullptr) {
        return;
    }
    const engine::Vector3 b = ball.transform()->position();
    for (WicketSide side : {WicketSide::KeeperEnd, WicketSide::BowlerEnd}) {
        if (FlatSquared(b, utils->GetStumpsPosition(side)) > kBreakReach * kBreakReach) {
            continue;
        }
        engine::GameObject* stumps = engine::GameObject::Find(
            side == WicketSide::KeeperEnd ? "BattingSideStumps" : "BowlingSideStumps");
        wicketBroken = true;
        if (stumps != nullptr) {
            // As the ball in hand meeting the stumps reports it: they fall, and the question follows.
            GameEvents::BallCollisionEvent broken;
            broken.colliderObject = stumps;
            broken.ballState = GameConsts::BallState::PlayerHand;
            broken.ballPosition = b;
            Utils::EventAsync(broken);
        } else {
            CheckForRunout(side);
        }
        return;
    }
}

Runner* BatsmenRunning::AtRiskAt(WicketSide end, bool underWay) const {
    for (CricketerType type : {CricketerType::Batsman, CricketerType::Runner}) {
        Runner* r = Actor(type);
        if (r != nullptr && (!underWay || r->runState != RunState::None) &&
            IsRunOutPossible(r->runningDirection, end)) {
            return r;
        }
    }
    return nullptr;
}

bool BatsmenRunning::IsRunOutPossible(int runningDirection, WicketSide stumpingSide) {
    return (stumpingSide == WicketSide::BowlerEnd && runningDirection == -1) ||
           (stumpingSide == WicketSide::KeeperEnd && runningDirection != -1);
}

void BatsmenRunning::CheckForRunout(WicketSide stumpingSide) {
    Runner* striker = Actor(CricketerType::Batsman);
    Runner* runner = Actor(CricketerType::Runner);
    if (striker == nullptr || runner == nullptr) {
        return;
    }
    auto* batsman = dynamic_cast<Batsman*>(striker);
    const bool missed =
        batsman != nullptr && batsman->GetBattingAnimationPlayed() == GameConsts::BattingAnimation::BallMiss;
    if (!runInitiated && !missed) {
        return;
    }
    FieldingKeeper* keeper = Keeper();
    if (stumpingSide == WicketSide::KeeperEnd && keeper != nullptr &&
        keeper->State() == FielderActionType::Stumping && missed) {
        checkForStumpingEvent.batEdgePosition = striker->GetBatEdge();
        checkForStumpingEvent.bodyPosition = striker->transform()->position();
        checkForStumpingEvent.batsmanId = striker->PlayerID();
        Utils::EventAsync(checkForStumpingEvent);
        return;
    }
    Runner* atRisk = AtRiskAt(stumpingSide);
    if (atRisk == nullptr) {
        return;
    }
    // He is in his ground with his bat or his body grounded over the crease: the umpire judges
    // both.
    checkRunOutEvent.batEdge = atRisk->GetBatEdge();
    checkRunOutEvent.body = atRisk->transform()->position();
    const float bat = checkRunOutEvent.batEdge.z;
    const float body = checkRunOutEvent.body.z;
    checkRunOutEvent.batEdgePosition =
        stumpingSide == WicketSide::KeeperEnd ? std::max(bat, body) : std::min(bat, body);
    checkRunOutEvent.stumpingSide = stumpingSide;
    checkRunOutEvent.batsmanId = atRisk->PlayerID();
    checkRunOutEvent.fielderId = holderID;
    Utils::EventAsync(checkRunOutEvent);
    engine::Debug::LogDebug(std::string(atRisk == striker ? "Batsman run out, " : "Runner run out, ") +
                            std::string(GameConsts::EnumName(stumpingSide)));
}

void BatsmenRunning::CheckIfKeeperCanStump() {
    auto* bowler = dynamic_cast<Bowler*>(ActorOf(CricketerType::Bowler));
    FieldingKeeper* keeper = Keeper();
    if (bowler == nullptr || keeper == nullptr || !CricketUtils::IsSpinner(bowler->Style())) {
        return;
    }
    keeper->EnableStumpingChance();
    keeper->AddSpecificActionInSequence(FielderActionType::Appealing);
}

void BatsmenRunning::OnStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent&) {
    StartBatsmenRunning();
}

void BatsmenRunning::OnCollision(GameEvents::BallCollisionEvent& e) {
    if (e.ballState != GameConsts::BallState::PlayerHand || e.colliderObject == nullptr) {
        return;
    }
    wicketBroken = true;
    const bool batting = e.colliderObject->name().find("Batting") != std::string::npos;
    CheckForRunout(batting ? WicketSide::KeeperEnd : WicketSide::BowlerEnd);
}

void BatsmenRunning::OnThrowHitStumps(GameEvents::ThrowHitStumpsEvent& e) {
    if (e.stumps == nullptr) {
        return;
    }
    // A direct hit.
    engine::Debug::LogDebug("A direct hit on the stumps");
    wicketBroken = true;
    const bool batting = e.stumps->name().find("Batting") != std::string::npos;
    CheckForRunout(batting ? WicketSide::KeeperEnd : WicketSide::BowlerEnd);
}

void BatsmenRunning::OnShyAtStumps(GameEvents::ShyAtStumpsEvent& e) {
    if (!runInitiated || !(e.throwSpeed > 0)) {
        return;
    }
    const bool keeperEnd = throwEnd == WicketSide::KeeperEnd;
    Runner* atRisk = AtRiskAt(throwEnd, true);
    if (atRisk == nullptr) {
        return;
    }
    // How far he is short of his ground, and so how long he needs at his pace: read from where he
    // runs (his bat swings with the clip, drawn at the frame's pace, and a read of it would make
    // the throw depend on the frame rate).
    const float body = atRisk->transform()->position().z;
    const float shortOf = keeperEnd ? keeperCrease - body : body - bowlerCrease;
    const float pace = atRisk->GetRunningSpeed();
    if (!(shortOf > 0) || !(pace > 0)) {
        return;
    }
    const float home = shortOf / pace;
    const engine::Vector3 s = StumpsAt(throwEnd);
    const float flight = std::sqrt(FlatSquared(e.from, s)) / e.throwSpeed;
    // A throw to the hands beats him only with the wicket broken in time; a direct hit can beat
    // him when that cannot.
    if (home > flight && home <= flight + kBreakSeconds) {
        shyAtStumps = true;
        engine::Debug::LogDebug("A shy at the stumps: the batsman needs " + std::to_string(home) +
                                " s, the throw " + std::to_string(flight) + " s");
        e.stumps = engine::Vector3(s.x, s.y + kStumpsMiddle, s.z);
    }
}

void BatsmenRunning::OnGrab(GameEvents::PlayerGrabBallEvent& e) {
    if (e.playerTransform == nullptr || !e.allowCatch) {
        return;
    }
    // Whoever has the ball now breaks the wicket when he is within reach of a set of stumps.
    if (holder != e.playerTransform) {
        heldFor = 0;
    }
    holder = e.playerTransform;
    holderID = e.playerId > 0 ? e.playerId : -1;
}

void BatsmenRunning::OnStumping(GameEvents::StumperStartedStumpingEvent&) {
    CheckForRunout(WicketSide::KeeperEnd);
}

void BatsmenRunning::OnBallCompleted(GameEvents::Ball::BallCompleted&) {
    ballDead = true;
}

void BatsmenRunning::OnMissedShot(GameEvents::InGameEvents::BatsmanMissedShotOnValidTimingEvent& e) {
    if (e.didPlayMissAnimation) {
        CheckIfKeeperCanStump();
    }
}

}  // namespace Running
