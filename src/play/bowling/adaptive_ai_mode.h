#pragma once

#include "ball/records/adaptive_ai.h"
#include "foundation/bus/event_manager.h"
#include "match/scoring/session_events.h"
#include "play/bowling/bowling_events.h"

namespace GameEvents {
namespace Ball {
class BallCompleted;
}
namespace InGameEvents {
class MatchDataAfterBallCompleteEvent;
class OnTeamSessionStartedEvent;
class MatchCompletedEvent;
class OnTeamSessionComplete;
class RequiredRunRateEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace GameLogic {

// How boldly the computer (or the bot online) bats: it follows the innings in which the user's
// team bowls, keeps the runs still needed against the valid balls left, and sets SafePlay,
// Normal or Aggressive. Batting first, it paces itself against a target of its own made from the
// user's recorded scoring rate. It also keeps the user's winning streak.
class AdaptiveAIMode : public AdaptiveAI {
public:
    static constexpr const char* PP_RECORDED_RUNRATE = "RecordedRunrate";
    static constexpr const char* PP_WIN_STREAK = "WinStreak";

    AdaptiveAIMode();

    GameConsts::AIMode AiMode() const override { return aiMode; }
    void SetAiMode(GameConsts::AIMode mode) { aiMode = mode; }
    float GetRequiredRunrate() const override { return requiredRunrate; }
    // The run rate an online opponent of this level scores: 7 + clamp(level - 1, 1, 15) + U(0, 1).
    static float GetLevelBasedRunRate(int level);
    // The mode rule for the current rate and balls left.
    void UpdateAIMode();

    int Target() const { return target; }
    int RemainingBalls() const { return remaingBalls; }
    int MatchEndingBallsCount() const { return matchEndingBallsCount; }
    int AiScore() const { return ai_Score; }
    float RecordedRunrate() const { return recordedRunrate; }
    int WinStreak() const { return winStreak; }

private:
    void Initialize();
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnRequiredRunRate(GameEvents::InGameEvents::RequiredRunRateEvent& e);

    float predictedRunrate = 6;
    bool isUserbatting = false;
    int previousSessionOvers = 0;
    // The Overs setting: the innings' overs, or the day's overs in a Test match.
    int oversSetting = 0;
    bool isOnline = false;
    bool onlineRateSet = false;
    float recordedRunrate = 6;
    int winStreak = 0;
    int ai_Score = 0;
    int remaingBalls = 0;
    int target = 0;
    float requiredRunrate = 1.6f;
    int matchEndingBallsCount = 5;
    GameConsts::AIMode aiMode = GameConsts::AIMode::Normal;
    EventManager::Subscriptions subscriptions;
};

}  // namespace GameLogic
