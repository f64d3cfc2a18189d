#include "cricketers/running/batsmen_running.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ball/records/ball_physics_events.h"
#include "ball/records/cricket_utils.h"
#include "cricketers/batsman.h"
#include "cricketers/bowler.h"
#include "cricketers/fielding/fielding_events.h"
#include "cricketers/i_actor.h"
#include "cricketers/runner.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "foundation/globals.h"
#include "foundation/utils.h"
#include "match/core/command_creator.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"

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
            .Subscribe<&C::OnStartRun, &C::OnCollision, &C::OnGrab, &C::OnStumping, &C::OnMissedShot>(this);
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
    returnIn.reset();
    edgeType = GameConsts::EdgeType::None;
}

bool BatsmenRunning::BatsmenStopped() const {
    for (CricketerType type : {CricketerType::Batsman, CricketerType::Runner}) {
        if (const Runner* r = Actor(type); r != nullptr && r->runState != RunState::None) {
            return false;
        }
    }
    return true;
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
    batsmanRunCompleteEvent.enableRun = stumpingPlayer.has_value() && stumpingPlayer->With([](auto& f) {
        return f.State() == FielderActionType::StumpingWait;
    });
    batsmanRunCompleteEvent.isRunCompleted = !isCancelRunning;
    Utils::EventAsync(batsmanRunCompleteEvent);
    batsmanRunCompleteEvent.isRunCompleted = false;
}

engine::Vector3 BatsmenRunning::GetStandingPositionNearWicket(const engine::Vector3& targetPos,
                                                              WicketSide side, float units) const {
    const DefaultUtils* utils = PlayerUtils();
    const engine::Vector3 s = utils != nullptr
                                  ? utils->GetStumpsPosition(side)
                                  : engine::Vector3(0, 0, side == WicketSide::KeeperEnd ? 2.94f : -2.94f);
    return s + (s - targetPos).normalized() * units;
}

engine::Vector3 BatsmenRunning::RunTowardsWickets(const engine::Vector3& ballTargetPosition, bool isCatch) {
    (void)isCatch;
    const DefaultUtils* utils = PlayerUtils();
    const engine::Vector3 keeperStumps =
        utils != nullptr ? utils->GetStumpsPosition(WicketSide::KeeperEnd) : engine::Vector3(0, 0, 2.94f);
    if (!selectedPlayer) {
        return keeperStumps;
    }
    engine::Debug::LogDebug("RUN TOWARDS STUMPS");
    const Globals* globals = Globals::Instance();
    const float u = globals != nullptr ? globals->stumperOffset : 0.24f;
    keeperStand = GetStandingPositionNearWicket(ballTargetPosition, WicketSide::KeeperEnd, u);
    bowlerStand = GetStandingPositionNearWicket(ballTargetPosition, WicketSide::BowlerEnd, u);
    // The one at the stumps is the keeper, unless he goes for the ball himself (the bowler has no
    // fielding actions, so nobody waits at his end).
    stumpingPlayer.reset();
    if (selectedPlayer->keeper == nullptr) {
        if (FieldingKeeper* keeper = Keeper()) {
            stumpingPlayer = ChoiceActor{nullptr, keeper};
        }
    }
    // The fielder returns the ball to whichever end is nearer (a tie to the keeper's).
    const engine::Vector3 at = selectedPlayer->base()->transform()->position();
    returnEnd = engine::Vector3::Distance(bowlerStand, at) < engine::Vector3::Distance(keeperStand, at)
                    ? WicketSide::BowlerEnd
                    : WicketSide::KeeperEnd;
    return returnEnd == WicketSide::BowlerEnd ? bowlerStand : keeperStand;
}

void BatsmenRunning::Step(float deltaTime) {
    if (!returnIn) {
        return;
    }
    *returnIn -= deltaTime;
    if (*returnIn <= 0) {
        returnIn.reset();
        // The return reaches the end it was sent to and the wicket there is broken.
        CheckForRunout(returnEnd);
    }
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
        checkForStumpingEvent.batsmanId = striker->PlayerID();
        Utils::EventAsync(checkForStumpingEvent);
        return;
    }
    // Only a batsman still running can be out of his ground: one who has completed his run
    // stands in his ground at that end.
    Runner* atRisk = nullptr;
    for (Runner* r : {striker, runner}) {
        if (r->runState != RunState::None && IsRunOutPossible(r->runningDirection, stumpingSide)) {
            atRisk = r;
            break;
        }
    }
    if (atRisk == nullptr) {
        return;
    }
    checkRunOutEvent.batEdgePosition = atRisk->GetBatEdge().z;
    checkRunOutEvent.stumpingSide = stumpingSide;
    checkRunOutEvent.batsmanId = atRisk->PlayerID();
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
    const bool batting = e.colliderObject->name().find("Batting") != std::string::npos;
    CheckForRunout(batting ? WicketSide::KeeperEnd : WicketSide::BowlerEnd);
}

void BatsmenRunning::OnGrab(GameEvents::PlayerGrabBallEvent& e) {
    if (e.playerTransform == nullptr) {
        return;
    }
    const DefaultUtils* utils = PlayerUtils();
    if (utils == nullptr) {
        return;
    }
    const engine::Vector3 at = e.playerTransform->position();
    // The ball taken at a set of stumps breaks that wicket.
    if (runInitiated) {
        for (WicketSide side : {WicketSide::KeeperEnd, WicketSide::BowlerEnd}) {
            if (FlatSquared(at, utils->GetStumpsPosition(side)) <= kBreakReachSquared) {
                CheckForRunout(side);
                return;
            }
        }
    }
    // The chosen fielder has the ball: he returns it to his end, as fast as his throw goes.
    if (!selectedPlayer || selectedPlayer->base()->transform() != e.playerTransform || e.isCaughtInFlight) {
        return;
    }
    const engine::Vector3 to = returnEnd == WicketSide::BowlerEnd ? bowlerStand : keeperStand;
    const Globals* globals = Globals::Instance();
    const float throwSpeed = globals != nullptr ? globals->playerAccesories.throwSpeed : 1.8f;
    const float speed = selectedPlayer->With([](auto& f) { return f.GetRunningSpeed(); }) * throwSpeed;
    returnIn = speed > 0 ? engine::Vector3::Distance(at, to) / speed : 0.0f;
}

void BatsmenRunning::OnStumping(GameEvents::StumperStartedStumpingEvent&) {
    CheckForRunout(WicketSide::KeeperEnd);
}

void BatsmenRunning::OnMissedShot(GameEvents::InGameEvents::BatsmanMissedShotOnValidTimingEvent& e) {
    if (e.didPlayMissAnimation) {
        CheckIfKeeperCanStump();
    }
}

}  // namespace Running
