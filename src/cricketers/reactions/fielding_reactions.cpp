#include "cricketers/reactions/fielding_reactions.h"

#include <algorithm>
#include <string>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "cricketers/bowler.h"
#include "cricketers/fielding/fielding_actions.h"
#include "cricketers/player_manager.h"
#include "cricketers/running/fielder_choice.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"

using GameConsts::BallState;
using GameConsts::CricketerType;
using GameConsts::FielderActionType;
using GameConsts::WicketType;
namespace IGE = GameEvents::InGameEvents;

namespace Reactions {

namespace {

// The fielding actions of a fielder or the keeper; calls `f` on them, or returns `otherwise`.
template <class F, class R>
R WithActions(Fielder* player, F&& f, R otherwise) {
    if (auto* fielder = dynamic_cast<FieldingFielder*>(player)) {
        return f(*fielder);
    }
    if (auto* keeper = dynamic_cast<FieldingKeeper*>(player)) {
        return f(*keeper);
    }
    if (auto* bowler = dynamic_cast<FieldingBowler*>(player)) {
        return f(*bowler);
    }
    return otherwise;
}

// The one the chase was announced for: chosen, and sent to the announced point (the choice flag
// alone outlives a ball the fielder never took).
bool IsChosenFor(Fielder* player, const CricketBall::PredictionPoint& point) {
    return WithActions(
        player,
        [&point](auto& f) {
            return f.isSelectedPlayer && f.predictedPoint && f.predictedPoint->position == point.position &&
                   f.predictedPoint->time == point.time;
        },
        false);
}

// On duty for the throw that may still come: the relay's receiver and the man at the stumps.
bool AwaitsTheBall(Fielder* player) {
    return WithActions(
        player, [](auto& f) { return f.isGettingAssistCatch || f.isStumpingPlayer; }, false);
}

bool IsDismissal(WicketType type) {
    return type != WicketType::None && type != WicketType::NotOut;
}

}  // namespace

FieldingReactions::FieldingReactions(PlayerManager& m) : manager(m) {
    using C = FieldingReactions;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnBatHit, &C::OnMarker, &C::OnEdgeCatch, &C::OnBallCollision, &C::OnPlayerGrab,
                       &C::OnBallCrossedBoundary, &C::OnWicketFall, &C::OnFreeHit, &C::OnAiNoBall,
                       &C::OnFieldingStarted, &C::OnGamePlayEnter>(this);
}

FieldingReactions::~FieldingReactions() = default;

void FieldingReactions::Release() {
    subscriptions.Reset();
}

std::unique_ptr<PlayerReactions> MakeFieldingReactions(PlayerManager& manager) {
    return std::make_unique<FieldingReactions>(manager);
}

// ---- who ----

Fielder* FieldingReactions::SelectedPlayer() const {
    return tookTheBall != nullptr ? tookTheBall : chosen;
}

std::vector<Fielder*> FieldingReactions::Fakers() const {
    std::vector<Fielder*> fakers;
    const Fielder* selected = SelectedPlayer();
    for (Fielder* player : manager.ActivePlayers()) {
        const CricketerType type = player->GetActorType();
        if (player != selected && type != CricketerType::Bowler && type != CricketerType::Keeper &&
            !player->IsFieldingDone()) {
            fakers.push_back(player);
        }
    }
    return fakers;
}

FieldingKeeper* FieldingReactions::Keeper() const {
    return dynamic_cast<FieldingKeeper*>(manager.GetActor(CricketerType::Keeper));
}

GameConsts::BallState FieldingReactions::AskBallState() const {
    BallState state = BallState::None;
    EventManager::Instance().TriggerEvent(GameEvents::BallStateEvent(
        [&state](GameEvents::BallStateEvent& answer) { state = answer.ballState; }));
    return state;
}

void FieldingReactions::Act(Fielder* player, FielderActionType action) {
    if (player == nullptr) {
        return;
    }
    const bool done = WithActions(
        player,
        [action](auto& f) {
            f.SetFielderState(action);
            return true;
        },
        false);
    if (!done) {
        player->SetStateTo(static_cast<int>(action));
    }
}

void FieldingReactions::Appeal(Fielder* player, Fielder* facing) {
    if (player == nullptr) {
        return;
    }
    if (std::find(appealers.begin(), appealers.end(), player) == appealers.end()) {
        appealers.push_back(player);
    }
    engine::GameObject* towards = facing != nullptr ? facing->gameObject() : nullptr;
    const bool done = WithActions(
        player,
        [towards](auto& f) {
            f.PerformAppealAnimation(towards != nullptr, towards);
            return true;
        },
        false);
    if (!done) {
        // A player without fielding actions (a bare scene's) appeals where he stands.
        player->SetStateTo(static_cast<int>(FielderActionType::Appealing));
    }
}

// ---- the controller's calls ----

void FieldingReactions::AppealAllPlayerExceptSelected() {
    manager.markedForAppeal = true;
    Fielder* selected = SelectedPlayer();
    for (Fielder* player : manager.ActivePlayers()) {
        if (player != selected) {
            Appeal(player, selected);
        }
    }
}

void FieldingReactions::AppealPlayersNearPitchArea() {
    manager.markedForAppeal = true;
    for (Fielder* player : manager.ActivePlayers()) {
        const CricketerType type = player->GetActorType();
        const bool slip = WithActions(
            player, [](auto& f) { return f.IsSlipFielder(); }, false);
        if (type == CricketerType::Bowler || type == CricketerType::Keeper || slip) {
            Appeal(player, nullptr);
        }
    }
    EventManager::Instance().QueueEvent(IGE::FieldersAppealedEvent());
}

void FieldingReactions::StopKeeperAction() {
    if (FieldingKeeper* keeper = Keeper()) {
        keeper->CancelCatchAction();
    }
}

void FieldingReactions::MiniGameStarted() {
    manager.isMiniGameActive = true;
}

void FieldingReactions::MiniGameCompleted(const IGE::MiniCatch::MiniCatchGameCompletedEvent& e) {
    if (!e.isStumpingMiniGame) {
        return;
    }
    if (e.isSuccess) {
        MiniGameSuccess();
        return;
    }
    engine::Debug::LogDebug("StumpingGame ball state " +
                            std::string(GameConsts::EnumName(manager.currentBallState)));
    MiniGameFail();
    engine::Debug::LogDebug("StumpingGame++++++++++++++++");
}

void FieldingReactions::MiniGameSuccess() {
    Fielder* bowler = manager.GetBowler();
    if (HasHitStump) {
        Act(bowler, FielderActionType::Celebration);
        Act(dynamic_cast<Fielder*>(manager.GetKeeper()), FielderActionType::Celebration);
    } else {
        Appeal(bowler, nullptr);
    }
}

void FieldingReactions::MiniGameFail() {
    Fielder* bowler = manager.GetBowler();
    if (HasHitStump) {
        Act(bowler, FielderActionType::Celebration);
        Act(dynamic_cast<Fielder*>(manager.GetKeeper()), FielderActionType::Celebration);
    } else {
        Act(bowler, FielderActionType::Dissapointment);
    }
}

// ---- the ball ----

void FieldingReactions::OnBatHit(GameEvents::BatHitEvent& e) {
    auto* keeper = dynamic_cast<::Keeper*>(manager.GetActor(CricketerType::Keeper));
    if (keeper == nullptr) {
        return;
    }
    if (e.shotType == GameConsts::ShotType::LOFT) {
        keeper->RunningSpeedMult = kLoftedKeeperSpeed;
        engine::Debug::LogDebug("RUNNINGSPEED Decreased");
    } else if (e.shotType == GameConsts::ShotType::GROUNDED) {
        keeper->RunningSpeedMult = kGroundedKeeperSpeed;
        engine::Debug::LogDebug("RUNNINGSPEED INCREASED");
    }
}

void FieldingReactions::OnMarker(GameEvents::MarkerPlacementEvent&) {
    // A new delivery: what the last one did is over. The stump hit above all, or every later
    // stumping mini-game would end in a celebration.
    HasHitStump = false;
    appealers.clear();
    celebrateAt = -1;
    chosen = nullptr;
    tookTheBall = nullptr;
    manager.markedForAppeal = false;
    manager.isMiniGameActive = false;
    manager.currentBallState = BallState::None;
    // His pace is set by the stroke that meets the ball; a ball off the pads meets none, so each
    // ball starts at his own pace, not the last stroke's.
    if (auto* keeper = dynamic_cast<::Keeper*>(manager.GetActor(CricketerType::Keeper))) {
        keeper->RunningSpeedMult = kLoftedKeeperSpeed;
    }
}

void FieldingReactions::OnFieldingStarted(GameEvents::FieldingStartedEvent& e) {
    // A new chase (after a deflection, a fumble or a relay too) names a new fielder.
    for (Fielder* player : manager.ActivePlayers()) {
        if (IsChosenFor(player, e.predictedPoint)) {
            chosen = player;
            tookTheBall = nullptr;
            return;
        }
    }
}

void FieldingReactions::OnEdgeCatch(GameEvents::EdgeCatchEvent& e) {
    manager.edgeType = e.edge;
}

void FieldingReactions::OnBallCollision(GameEvents::BallCollisionEvent& e) {
    manager.currentBallState = e.ballState;
    if (e.ballState == BallState::StumpCollision) {
        HasHitStump = true;
        engine::Debug::LogDebug("HasHitStump====================");
    }
}

void FieldingReactions::OnPlayerGrab(GameEvents::PlayerGrabBallEvent& e) {
    Fielder* selected = SelectedPlayer();
    // The ball already in a hand (the bowler given it, a throw taken) is no fielding of the ball.
    const BallState before = AskBallState();
    manager.currentBallState = before;
    if (selected == nullptr || before == BallState::PlayerHand) {
        return;
    }
    if (manager.isMiniGameActive) {
        if (e.isCaughtInFlight) {
            for (Fielder* faker : Fakers()) {
                Act(faker, FielderActionType::FielderClap);
            }
        }
        return;
    }
    // A catch in flight is reported only by the fielder sent for it, though a later chase may have
    // been announced before the report arrives.
    if (e.isCaughtInFlight) {
        for (Fielder* player : manager.ActivePlayers()) {
            if (player->PlayerID() == e.playerId) {
                selected = player;
            }
        }
    }
    if (e.playerId != selected->PlayerID()) {
        return;
    }
    tookTheBall = selected;
    for (Fielder* player : manager.ActivePlayers()) {
        if (player == selected || AwaitsTheBall(player)) {
            continue;
        }
        const CricketerType type = player->GetActorType();
        if (e.isCaughtInFlight) {
            Act(player, FielderActionType::FielderClap);
        } else if (type != CricketerType::Bowler && type != CricketerType::Keeper) {
            Act(player, FielderActionType::FielderWalkBack);
        }
    }
}

void FieldingReactions::OnBallCrossedBoundary(IGE::BallCrossedBoundary&) {
    Fielder* selected = SelectedPlayer();
    for (Fielder* faker : Fakers()) {
        Act(faker, FielderActionType::Dissapointment);
    }
    if (selected != nullptr) {
        Act(selected, FielderActionType::Dissapointment);
        WithActions(
            selected,
            [](auto& f) {
                f.StopFieldingAction();
                return true;
            },
            false);
    }
}

void FieldingReactions::OnWicketFall(IGE::WicketFallEvent& e) {
    if (!IsDismissal(e.wicketType) || !manager.markedForAppeal) {
        return;
    }
    // The umpiring upheld the appeal: those who appealed (the bowler and the keeper may have done
    // so by themselves) celebrate once the appeal has been seen.
    for (Fielder* player : manager.ActivePlayers()) {
        if (player->CurrentAction() == static_cast<int>(FielderActionType::Appealing) &&
            std::find(appealers.begin(), appealers.end(), player) == appealers.end()) {
            appealers.push_back(player);
        }
    }
    celebrateAt = engine::Time::time() + kCelebrationDelay;
}

void FieldingReactions::Update() {
    if (celebrateAt < 0 || engine::Time::time() < celebrateAt) {
        return;
    }
    // Each appealer celebrates once his appeal is over (leaving it ends his fielding); one still
    // appealing long after the decision is left be.
    const bool lastCall = engine::Time::time() >= celebrateAt + kLongestAppeal;
    auto still = appealers.begin();
    for (Fielder* player : appealers) {
        if (player->CurrentAction() == static_cast<int>(FielderActionType::Appealing) && !lastCall) {
            *still++ = player;
        } else if (player->CurrentAction() != static_cast<int>(FielderActionType::Appealing)) {
            Act(player, FielderActionType::Celebration);
        }
    }
    appealers.erase(still, appealers.end());
    if (appealers.empty()) {
        celebrateAt = -1;
    }
}

void FieldingReactions::OnGamePlayEnter(GameEvents::GamePlayStateEnter&) {
    // A celebration ends its ball: one still due must not end the next.
    appealers.clear();
    celebrateAt = -1;
}

void FieldingReactions::OnFreeHit(IGE::FreeHitBallExEvent&) {
    manager.FreeHitBall = true;
}

void FieldingReactions::OnAiNoBall(IGE::AiNoBallExEvent&) {
    if (manager.IsUserBatting()) {
        manager.isNoBall = true;
    }
}

}  // namespace Reactions
