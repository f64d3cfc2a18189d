/*
 * Shows a replay after a ball, in two separate states that hand control back through
 * CompleteCurrentState. Both subscribe in Initalize, so that what is raised before entry is stored
 * and ready when the state starts. The first classifies each completed ball in GetReplayType and
 * acts on the result in OnStateEnter. The second asks for the current over, flies a fixed delivery
 * when the answer comes, and sends its verdict on exit. If a replay request finds no listener,
 * either state completes itself so that the match goes on.
 */
#include "match/states/replay_states.h"

#include <string>

#include "ball/records/ball_events.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/in_game_manager.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/states/state_own_events.h"

namespace GameLogic {

using GameConsts::WicketType;
namespace IGE = GameEvents::InGameEvents;

// ---- ReplayNewGameState ----

void ReplayNewGameState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    // A repeated Initalize keeps the existing subscriptions, so each event is still handled once.
    if (!subscriptions.Empty()) {
        return;
    }
    using C = ReplayNewGameState;
    subscriptions =
        EventManager::Instance().Subscribe<&C::OnBallCompleted, &C::OnSendUserDRSDecision, &C::OnLbw>(this);
}

void ReplayNewGameState::OnBallCompleted(GameEvents::Ball::BallCompleted& e) {
    if (const std::optional<WicketType> type =
            EventManager::Instance().Ask(IGE::GetOriginalWicketTypeEvent())) {
        wicketType = *type;
    }
    const BallData copy(e.Balldata());
    // The returned type is not needed here: the call also stores it in replayType, which
    // OnStateEnter reads.
    GetReplayType(copy);
}

void ReplayNewGameState::OnSendUserDRSDecision(IGE::SendUserDRSDecisionEvent& e) {
    drsDecisionUser = e.decision;
}

void ReplayNewGameState::OnLbw(IGE::LbwEvent&) {
    isLbw = true;
}

// Runs come before the wicket: 4 or 5 give Four and 6 or more give Six, even when wicketType is
// Runout. Below 4 the wicket type decides. wicketInfo has to be set, since it is read on every
// call.
ReplayNewGameState::ReplayType ReplayNewGameState::GetReplayType(const BallData& ballData) {
    shouldSkipAtNoBall = false;
    const int runs = ballData.scoreInfo.playerScored;
    const bool edgeCatch = ballData.wicketInfo->isEdgeCatchScenario;
    ReplayType type = ReplayType::DotBall;
    bool fromCaught = false;
    if (runs >= 6) {
        type = ReplayType::Six;
    } else if (runs >= 4) {
        type = ReplayType::Four;
    } else {
        switch (wicketType) {
            case WicketType::Bowled:
                type = ReplayType::Bowled;
                break;
            case WicketType::LBW:
                type = ReplayType::LBW;
                break;
            case WicketType::Caught:
                type = edgeCatch ? ReplayType::EdgeCatch : ReplayType::Catch;
                // EdgeCatch can come from Caught or from NotOut. This flag tells them apart,
                // because only the dismissal may be cut short on a leg no-ball.
                fromCaught = true;
                break;
            case WicketType::Runout:
                type = ReplayType::Runout;
                break;
            case WicketType::Stumped:
                type = ReplayType::Stumping;
                break;
            case WicketType::NotOut:
                type = edgeCatch ? ReplayType::EdgeCatch : ReplayType::DotBall;
                break;
            case WicketType::None:
            case WicketType::RetiredOut:
            case WicketType::RetiredHurt:
            case WicketType::RetiredNotOut:
                // These leave the type at DotBall, its starting value.
                break;
        }
    }
    const bool skippable = type == ReplayType::LBW || (type == ReplayType::EdgeCatch && fromCaught);
    if (skippable && ballData.ballType == GameConsts::BallType::LegNoBall) {
        shouldSkipAtNoBall = true;
    }
    replayType = type;
    return type;
}

void ReplayNewGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                      int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    if (inGameManager == nullptr) {
        return;
    }
    if (inGameManager->GetHKReplayPlayed()) {
        inGameManager->CompleteCurrentState();
        return;
    }
    // The transition gets the type as classified, before the change below. An LBW without the
    // user's decision sends 5 here but is replayed as Bowled, 3, and so does not send the reviewed
    // wicket status further down.
    Utils::EventAsync(GameEvents::PlayTransitionEvent(static_cast<int>(replayType)));
    if (!drsDecisionUser && (replayType == ReplayType::LBW || replayType == ReplayType::EdgeCatch)) {
        replayType = ReplayType::Bowled;
    }
    const int type = static_cast<int>(replayType);
    // The camera sequence is the one of the replay type, carried by its number.
    const bool heard =
        EventManager::Instance().QueueEvent(IGE::InitiateReplayEvent(type, type, shouldSkipAtNoBall));
    if (replayType == ReplayType::Runout || replayType == ReplayType::LBW ||
        replayType == ReplayType::EdgeCatch || replayType == ReplayType::Stumping) {
        Utils::EventAsync(IGE::SetWicketStatusAfterReviewEvent());
    }
    // Set even when nobody heard the request, so while the flag stands another entry completes at
    // once instead of asking again.
    inGameManager->SetHKReplayPlayed(true);
    // A trace, not an error.
    engine::Debug::LogDebug(std::to_string(type) + " ReplayTypee++++++++++++++++++");
    // No replay player to stop and complete the state: the match must not wait for it.
    if (!heard) {
        inGameManager->CompleteCurrentState();
    }
}

void ReplayNewGameState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    GameState::OnStateExit(animator, stateInfo, layerIndex);
    isLbw = false;
    if (inGameManager != nullptr) {
        inGameManager->SetHKThirdUmpire(false);
    }
    Utils::EventAsync(GameEvents::PlayTransitionEvent(static_cast<int>(ReplayType::None)));
}

// ---- LBWReplayGameState ----

void LBWReplayGameState::Initalize(InGameManager* manager) {
    GameState::Initalize(manager);
    ballsList.clear();
    if (subscription.Active()) {
        return;
    }
    subscription = EventManager::Instance().Subscribe<&LBWReplayGameState::OnLbwChance>(this);
}

void LBWReplayGameState::OnLbwChance(IGE::LbwChanceEvent& e) {
    // Kept for the next entry. Until an event comes the value is 0, which counts as out.
    LbwChanceType = e.ChanceType;
}

MiniBallData LBWReplayGameState::SyntheticDelivery(int chanceType) {
    MiniBallData ball;
    ball.wicketInfo->batsmanID = 1;
    ball.wicketInfo->caughtByID = 8;
    ball.wicketInfo->wicketType = WicketType::None;
    // Chance 0 or 1 starts at z -3.0 with a z velocity of 17.3; chance 2 starts at -3.3 with 16.0.
    // wicketType is None in both cases, because the verdict travels in separate events.
    const bool out = chanceType <= 1;
    ball.releaseBallInfo.initialPosition = engine::Vector3(0.2f, 0.6f, out ? -3.0f : -3.3f);
    ball.releaseBallInfo.velocity = engine::Vector3(0, -0.1f, out ? 17.3f : 16.0f);
    ball.releaseBallInfo.swing = engine::Vector3(0, 0, 0);
    ball.releaseBallInfo.currentSwingAngle = out ? 2.2f : 2.4f;
    return ball;
}

void LBWReplayGameState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                      int layerIndex) {
    GameState::OnStateEnter(animator, stateInfo, layerIndex);
    ballsList.clear();
    if (!getBallsDataInOverEvent) {
        // One request object serves all entries, so its callback cannot tell them apart and relies
        // on overRequestPending.
        getBallsDataInOverEvent =
            std::make_shared<IGE::GetCurrentOverBallDataEvent>([this](const std::vector<MiniBallData>& list) {
                // An answer after the state was left, or a second answer, is not this entry's.
                if (overRequestPending) {
                    overRequestPending = false;
                    onReceiveOverData(list);
                }
            });
    }
    overRequestPending = EventManager::Instance().QueueAsk(subscription, getBallsDataInOverEvent);
    if (!overRequestPending) {
        NobodyToPlay("no scoring to give the over");
        return;
    }
    // The review's replay, filmed by the replay camera; its end ends the view.
    const int lbw = static_cast<int>(ReplayNewGameState::ReplayType::LBW);
    if (!EventManager::Instance().QueueEvent(IGE::InitiateReplayEvent(lbw, lbw, false))) {
        // Cleared before the view ends, so that a late answer flies no ball and OnStateUpdate does
        // not end the view a second time.
        overRequestPending = false;
        NobodyToPlay("nobody plays its replay");
    }
}

void LBWReplayGameState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                       int layerIndex) {
    GameState::OnStateUpdate(animator, stateInfo, layerIndex);
    // The bus holds the request only until it is delivered; delivered and still unanswered means
    // the scoring has no over to give, and nothing will be flown.
    if (overRequestPending && getBallsDataInOverEvent.use_count() == 1) {
        overRequestPending = false;
        NobodyToPlay("the over request went unanswered");
    }
}

void LBWReplayGameState::onReceiveOverData(const std::vector<MiniBallData>&) {
    // The over itself is not used; its arrival is the signal to fly the ball. ballsList was
    // emptied on entry, so front() is this delivery.
    ballsList.push_back(SyntheticDelivery(LbwChanceType));
    auto sendBallDataEvent = std::make_shared<GameEvents::Ball::StatsStateInitFakeBowlingBall>();
    sendBallDataEvent->ballData = ballsList.front();
    const bool drawn =
        EventManager::Instance().HasListeners<GameEvents::Ball::StatsStateInitFakeBowlingBall>();
    Utils::EventAsync(*sendBallDataEvent);
    // A chance of 2 or more is declared not out here; 0 and 1 send no verdict until OnStateExit.
    if (LbwChanceType > 1) {
        Utils::EventAsync(IGE::ForceOutEvent(false));
        Utils::EventAsync(IGE::NotOutEvent(WicketType::NotOut));
    }
    // Ending comes last, so the verdict events above go out even if no listener draws the ball.
    if (!drawn) {
        NobodyToPlay("nothing draws the ball");
    }
}

void LBWReplayGameState::NobodyToPlay(const char* why, engine::LogLevel level) {
    engine::Debug::Write(level, std::string("LBWReplayGameState : ") + why + "; ending the view");
    // Without a manager only the log line remains.
    if (inGameManager != nullptr) {
        inGameManager->CompleteCurrentState();
    }
}

void LBWReplayGameState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    GameState::OnStateExit(animator, stateInfo, layerIndex);
    overRequestPending = false;
    // Sent on each exit, also when the view ended early and onReceiveOverData did not run. Chance
    // 1 sends true and costs a review; chance 2 sends false and costs none.
    if (LbwChanceType > 1) {
        Utils::EventAsync(IGE::ForceOutEvent(false));
    } else {
        Utils::EventAsync(IGE::ForceOutEvent(true));
        Utils::EventAsync(IGE::ReduceReviewCount());
    }
    Utils::EventAsync(GameEvents::Ball::StatsStateDestroyFakeBalls());
}

}  // namespace GameLogic
