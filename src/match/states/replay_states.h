#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ball/records/ball_data.h"
#include "engine/log/debug.h"
#include "engine/math/vector3.h"
#include "match/core/match_types.h"
#include "match/flow/game_state.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"

namespace GameEvents::Ball {
class BallCompleted;
}  // namespace GameEvents::Ball
namespace GameEvents::InGameEvents {
class GetCurrentOverBallDataEvent;
class LbwChanceEvent;
class LbwEvent;
class SendUserDRSDecisionEvent;
}  // namespace GameEvents::InGameEvents

namespace GameLogic {

// The replay of the ball just completed. It decides the replay type of each completed ball, asks
// the replay player for that replay and, for a reviewed dismissal, tells the rules to apply the
// reviewed decision. The replay player completes the state when it stops; a replay already shown
// for this ball, or a request nobody hears, completes it at once.
class ReplayNewGameState : public GameState {
public:
    enum class ReplayType : std::int32_t {
        DotBall = 0,
        Four = 1,
        Six = 2,
        Bowled = 3,
        Runout = 4,
        LBW = 5,
        Catch = 6,
        EdgeCatch = 7,
        Stumping = 8,
        None = 9,
    };

    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    ReplayType GetReplayType(const BallData& ballData);

    ReplayType replayType = ReplayType::DotBall;
    GameConsts::WicketType wicketType = GameConsts::WicketType::None;  // the decision before any review
    bool drsDecisionUser = false;
    bool isLbw = false;
    // An LBW or edge catch replayed on a leg no-ball ends at the release.
    bool shouldSkipAtNoBall = false;

private:
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnSendUserDRSDecision(GameEvents::InGameEvents::SendUserDRSDecisionEvent& e);
    void OnLbw(GameEvents::InGameEvents::LbwEvent& e);

    EventManager::Subscriptions subscriptions;
};

// The ball-tracking view of an LBW review. It flies one fake delivery set by the kind of LBW
// chance the computer bowler set up (0 or 1: out; above 1: not out) and forces that verdict; on
// leaving, an out also uses up a review. The review's replay ends it (the replay player completes
// the state when it stops); nobody to answer the over request, to draw the ball or to play the
// replay completes the state at once.
class LBWReplayGameState : public GameState {
public:
    void Initalize(InGameManager* manager) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    virtual void onReceiveOverData(const std::vector<MiniBallData>& list);

    // The fixed delivery shown for a chance type.
    static MiniBallData SyntheticDelivery(int chanceType);

    float maxTimeBallDuration = 3;
    GameConsts::InGameStateType CurrentState = GameConsts::InGameStateType::None;
    std::vector<MiniBallData> ballsList;
    std::shared_ptr<GameEvents::InGameEvents::GetCurrentOverBallDataEvent> getBallsDataInOverEvent;
    engine::Vector3 stumpsPosition = engine::Vector3(0, 0, 5);
    int LbwChanceType = 0;

private:
    void OnLbwChance(GameEvents::InGameEvents::LbwChanceEvent& e);
    void NobodyToPlay(const char* why, engine::LogLevel level = engine::LogLevel::Warning);

    bool overRequestPending = false;
    // Also what the over request is tied to: no answer after the state is gone.
    EventManager::Subscription subscription;
};

}  // namespace GameLogic
