#include "cricketers/running/fielder_choice_controller.h"

#include <string>
#include <vector>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/player_action_events.h"
#include "cricketers/i_actor.h"
#include "cricketers/running/input_controller.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_table.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"
#include "match/states/state_events.h"

using GameConsts::BallState;

namespace Running {

void FielderChoiceController::Initialize() {
    RegisterEvents();
    // The fielders' grid for the chases (the keeper's take is prepared by the fielding controller).
    Fielding::LoadCatchGrid(Fielding::kCatchGridPath, [this](std::shared_ptr<const CatchGrid> grid) {
        fielders = std::move(grid);
        selection.SetGrids(fielders, keeper);
    });
    Fielding::LoadCatchGrid(Fielding::kKeeperGridPath, [this](std::shared_ptr<const CatchGrid> grid) {
        keeper = std::move(grid);
        selection.SetGrids(fielders, keeper);
    });
    choice.selection = &selection;
    LoadContentTable("FielderChoice", "catch table", catchTake);
    choice.runTowardsWickets = [this](const engine::Vector3& at, bool isCatch) {
        running.selectedPlayer = choice.selectedPlayer;
        running.edgeType = choice.edgeType;
        return running.RunTowardsWickets(at, isCatch);
    };
    // The keeper's run to the stumps is timed in fixed steps, as the actors are.
    fixedStep = engine::Application::AddFrameCallback(
        engine::FramePhase::FixedStep, [this] { running.Step(engine::Time::fixedDeltaTime()); });
}

void FielderChoiceController::Update() {
    if (!choice.isFieldingStarted || !choice.selectedPlayer) {
        return;
    }
    // A throw in the air lands in its own time (a return from the rope takes three seconds): the
    // watchdog counts the rest.
    if (!running.ThrowStillMoving()) {
        chaseSeconds += engine::Time::deltaTime();
    }
    // The fielding ends when the chosen fielder and the keeper are done, the batsmen have
    // stopped with no run still to start and the ball is dead (a throw in the air is not). A chase whose
    // actions never finish (a clip that does not end, a ball nobody reaches, a keeper who never takes) ends
    // after a while, whoever is still busy.
    const bool timedOut = chaseSeconds > kChaseLimitSeconds;
    const InputController* autoRuns = InputController::Current();
    // The one fielding the ball and the one waiting at the stumps (keeper or bowler) are done;
    // a keeper with no part in this chase is not waited for.
    const bool stumperDone = !running.stumpingPlayer || running.stumpingPlayer->base()->IsFieldingDone();
    // One who missed is not done with the ball: the chase waits for the one its new path sends.
    const bool handingOn = choice.selectedPlayer->With([](auto& f) { return f.handingOn; });
    // A throw that beat the stumps runs on loose: its chase is still to be chosen (the path it
    // now takes is being predicted), and the ball is not dead while it rolls.
    const bool loose = running.LooseBallMoving();
    const bool done =
        timedOut || (choice.selectedPlayer->base()->IsFieldingDone() && !handingOn && stumperDone &&
                     !choice.assistCatchOngoing && running.BatsmenStopped() && !running.ThrowStillMoving() &&
                     !loose && (autoRuns == nullptr || !autoRuns->RunPending()));
    if (timedOut) {
        // Says who was still busy: the one to mend.
        std::string busy;
        const auto add = [&busy](bool still, const char* who) {
            if (still) {
                busy += busy.empty() ? who : std::string(", ") + who;
            }
        };
        add(!choice.selectedPlayer->base()->IsFieldingDone(), "the fielder");
        add(handingOn, "the hand-on");
        add(!stumperDone, "the one at the stumps");
        add(choice.assistCatchOngoing, "the assisted catch");
        add(!running.BatsmenStopped(), "the batsmen");
        add(running.ThrowStillMoving(), "the throw");
        add(loose, "the loose ball");
        add(autoRuns != nullptr && autoRuns->RunPending(), "a pending run");
        // All done in the very step the limit is reached is an ordinary end.
        if (!busy.empty()) {
            engine::Debug::LogWarning(
                "FielderChoice : the chase did not end; the fielding is done (still busy: " + busy + ")");
        }
    }
    if (!done) {
        return;
    }
    choice.isFieldingStarted = false;
    ballFielded = true;
    const auto point = choice.selectedPlayer->With([](auto& f) { return f.predictedPoint; });
    fieldingDone.playerId = choice.selectedPlayer->base()->PlayerID();
    fieldingDone.isCaught = point.has_value() && point->isFlight;
    fieldingDone.isFake = !point.has_value();
    Utils::EventSync(fieldingDone);
}

void FielderChoiceController::Release() {
    UnRegisterEvents();
    if (fixedStep != 0) {
        engine::Application::RemoveFrameCallback(fixedStep);
        fixedStep = 0;
    }
}

void FielderChoiceController::RegisterEvents() {
    using C = FielderChoiceController;
    subscriptions =
        EventManager::Instance()
            .Subscribe<&C::OnPrediction, &C::OnMarker, &C::OnEdge, &C::OnStroke, &C::OnSessionStarted,
                       &C::OnInGameState, &C::OnAiNoBall, &C::OnAssistCatch, &C::OnBallCompleted>(this);
    running.Subscribe();
}

void FielderChoiceController::UnRegisterEvents() {
    subscriptions.Reset();
    running.Unsubscribe();
}

bool FielderChoiceController::Ready() {
    if (!haveGround) {
        Utils::EventSync(GameEvents::InGameEvents::GetGroundDataEvent(
            [this](const GroundData& ground, engine::Vector3 center) {
                choice.field.groundCenter = center;
                choice.field.outerSquareRadius = ground.fourRadius * ground.fourRadius;
                choice.field.innerCircle = ground.doubleRadius * ground.doubleRadius;
                running.SetCreases(ground.batsmanSideCreaseLine, ground.bowlerSideCreaseLine);
                haveGround = true;
            }));
    }
    if (choice.players.empty()) {
        Utils::EventSync(GameEvents::GetAllActorsEvent([this](const std::vector<IActor*>& actors) {
            for (IActor* a : actors) {
                ChoiceActor c;
                c.keeper = dynamic_cast<FieldingKeeper*>(a);
                c.bowler = c.keeper == nullptr ? dynamic_cast<FieldingBowler*>(a) : nullptr;
                c.fielder =
                    c.keeper == nullptr && c.bowler == nullptr ? dynamic_cast<FieldingFielder*>(a) : nullptr;
                if (c.fielder != nullptr || c.keeper != nullptr || c.bowler != nullptr) {
                    choice.players.push_back(c);
                    // A fielder made to stop ends the wait at the stumps; his own delayed
                    // actions (the end of his fielding, the watchdogs) stand.
                    c.base()->SetForceStopCallback([this](Fielder*) { OnFielderStoppedForcely(); });
                }
            }
        }));
    }
    return haveGround && choice.players.size() >= 2;
}

void FielderChoiceController::OnFielderStoppedForcely() {
    if (running.stumpingPlayer) {
        running.stumpingPlayer->With([](auto& f) { f.StopFieldingAction(); });
    }
}

void FielderChoiceController::OnBallCompleted(GameEvents::Ball::BallCompleted&) {
    // The ball is recorded (over the rope, a wicket, or its fielding done): its chase is over,
    // whoever is still busy with it, and no end of it is raised again.
    choice.isFieldingStarted = false;
    ballFielded = true;
}

void FielderChoiceController::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (e.operation == GameConsts::StateOperation::Enter) {
        choice.field.inGamePlay = e.stateType == GameConsts::InGameStateType::GamePlay;
    }
}

void FielderChoiceController::OnAiNoBall(GameEvents::InGameEvents::AiNoBallExEvent&) {
    if (choice.field.isUserBatting) {
        choice.isNoBall = true;
    }
}

void FielderChoiceController::OnAssistCatch(GameEvents::InGameEvents::AssistCatchEvent& e) {
    if (e.AssistCatch) {
        choice.assistCatchOngoing = true;
    }
}

void FielderChoiceController::IgnoreKeeperCatch() {
    for (const ChoiceActor& a : choice.players) {
        if (a.keeper != nullptr) {
            a.keeper->IgnoreKeeperCatch();
        }
    }
}

void FielderChoiceController::OnPrediction(GameEvents::BallPredictionDoneEvent& e) {
    if (e.ballState == BallState::Bowling) {
        // At the release: the fielding side and the ground are read before any ball is struck.
        ballBowled = true;
        Ready();
        return;
    }
    if (e.pathInfo.empty()) {
        return;
    }
    switch (e.ballState) {
        case BallState::BatHit:
        case BallState::PlayerCollision:
        case BallState::KeeperMiss:
        case BallState::PlayerBottomCollision:
        case BallState::PickUpDropCatch:
            break;
        case BallState::FielderMiss:
        case BallState::AssistThrow:
            if (!choice.selectedPlayer) {
                return;
            }
            break;
        default:
            return;
    }
    // The fielding of this ball is over, or the next one is not bowled yet: nothing is chased
    // until a ball is in play.
    if (ballFielded || !ballBowled || !Ready()) {
        return;
    }
    if (e.ballState == BallState::PickUpDropCatch && !choice.selectedPlayer) {
        return;
    }
    std::optional<ChoiceActor> handing;
    if (e.ballState == BallState::FielderMiss || e.ballState == BallState::AssistThrow) {
        // The one who fumbled or relayed it goes to the back of the list; somebody else takes it on.
        handing = choice.selectedPlayer;
        std::erase(choice.players, *handing);
    }
    choice.catchReaction = catchTake.catchReaction;
    choice.keeperCatchReaction = catchTake.keeperCatchReaction;
    choice.ChooseActivePlayers(e.ballState, e.pathInfo, e.maxIndex, e.timeSinceBallReleased);
    chaseSeconds = 0;
    if (handing) {
        // The relayed ball is taken up.
        choice.assistCatchOngoing = false;
        choice.players.push_back(*handing);
        if (choice.selectedPlayer) {
            choice.selectedPlayer->With([](auto& f) { f.SetIsGettingAssistCatch(); });
        }
    }
    IgnoreKeeperCatch();
}

void FielderChoiceController::OnMarker(GameEvents::MarkerPlacementEvent&) {
    // A new ball: the last one's edge and choice are over, and the keeper told to leave the last
    // ball to a fielder takes this one again (his take may find no clip to reset it).
    for (const ChoiceActor& a : choice.players) {
        if (a.keeper != nullptr) {
            a.keeper->ignoreCatch = false;
        }
    }
    choice.edgeType = GameConsts::EdgeType::None;
    choice.isNoBall = false;
    choice.assistCatchOngoing = false;
    choice.selectedPlayer.reset();
    choice.nextClosestPlayer.reset();
    choice.isFieldingStarted = false;
    ballFielded = false;
    ballBowled = false;
    running.ResetBall();
}

void FielderChoiceController::OnEdge(GameEvents::EdgeCatchEvent& e) {
    choice.edgeType = e.edge;
    running.edgeType = e.edge;
}

void FielderChoiceController::OnStroke(GameEvents::BatsmanActionEvent& e) {
    choice.randomFactorFromBatAction = e.randomFactor;
}

void FielderChoiceController::OnSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    choice.field.isUserBatting = e.isUserTeamBatting;
    // The sides change ends: read the fielding side again.
    choice.players.clear();
    choice.fakers.clear();
    choice.selectedPlayer.reset();
    choice.nextClosestPlayer.reset();
}

}  // namespace Running
