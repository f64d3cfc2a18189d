/*
 * Turns bus events into the computer's batting mode. Construction loads the recorded rate, the
 * streak and the settings; an innings start then fixes overs, balls and target, and each completed
 * ball updates what is left and picks the mode again from the runs needed per ball. The flag set
 * at the innings start decides which handlers act: balls count only while the user fields, and a
 * finished innings changes the recorded rate only when the user batted.
 */
#include "play/bowling/adaptive_ai_mode.h"

#include <algorithm>
#include <cmath>

#include "ball/records/ball_events.h"
#include "engine/core/random.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/match_types.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/team_session_info.h"
#include "online/records/social_events.h"
#include "play/bowling/bowling_events.h"

namespace GameLogic {

using GameConsts::AIMode;
using GameConsts::GameSettingType;
using GameEvents::PlayerPrefs::SaveManagerEventFloat;
using GameEvents::PlayerPrefs::SaveManagerEventInt;

namespace {

// Runs a ball: above the first the computer attacks, below the second it plays safe.
constexpr float kAggressiveRate = 4.0f;
constexpr float kSafeRate = 2.0f;
constexpr int kMinEndGameBalls = 18;

}  // namespace

AdaptiveAIMode::AdaptiveAIMode() {
    Initialize();
    using C = AdaptiveAIMode;
    subscriptions = EventManager::Instance()
                        .Subscribe<&C::OnTeamSessionStarted, &C::OnMatchCompleted, &C::OnTeamSessionComplete,
                                   &C::OnBallCompleted, &C::OnRequiredRunRate>(this);
}

void AdaptiveAIMode::Initialize() {
    // The check below reads recordedRunrate at once, so it counts on the answer arriving within
    // this call; with no answer the field keeps its 6.
    Utils::EventAsync(SaveManagerEventFloat([this](float v) { recordedRunrate = v; }, PP_RECORDED_RUNRATE,
                                            recordedRunrate));
    if (!std::isfinite(recordedRunrate) || recordedRunrate < 0) {
        recordedRunrate = 6;
    }
    Utils::EventAsync(SaveManagerEventFloat(PP_RECORDED_RUNRATE, recordedRunrate));
    Utils::EventAsync(SaveManagerEventInt([this](int v) { winStreak = v; }, PP_WIN_STREAK, winStreak));
    Utils::EventAsync(SaveManagerEventInt(PP_WIN_STREAK, winStreak));
    predictedRunrate = recordedRunrate;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameSettingType::GameMode) {
                    isOnline = p.val == static_cast<int>(GameConsts::GameMode::RealTimeMultiplayer);
                } else if (p.key == GameSettingType::Overs) {
                    oversSetting = std::max(0, p.val);
                }
            }
        },
        {GameSettingType::GameMode, GameSettingType::Overs}));
    aiMode = AIMode::Normal;
}

float AdaptiveAIMode::GetLevelBasedRunRate(int level) {
    return static_cast<float>(std::clamp(level - 1, 1, 15)) + 7.0f + engine::Random::Range(0.0f, 1.0f);
}

void AdaptiveAIMode::UpdateAIMode() {
    // Both bounds are strict: 428 from 107 balls is exactly 4 and stays Normal, as does exactly 2.
    if (requiredRunrate > kAggressiveRate) {
        aiMode = AIMode::Aggressive;
    } else if (requiredRunrate < kSafeRate) {
        aiMode = AIMode::SafePlay;
    } else {
        aiMode = AIMode::Normal;
    }
    // Comes last so that the end game overrides the rate: 60 from 17 balls is about 3.5, Normal by
    // rate, yet Aggressive with a threshold of 18.
    if (remaingBalls < matchEndingBallsCount) {
        aiMode = AIMode::Aggressive;
    }
}

void AdaptiveAIMode::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    isUserbatting = e.isUserTeamBatting;
    const MatchData* data = e.matchData.get();
    // The finite check has to precede the cast, since converting NaN or infinity to int is
    // undefined. A part over is cut off.
    int overs = data != nullptr && std::isfinite(data->totalOvers) && data->totalOvers > 0
                    ? static_cast<int>(data->totalOvers)
                    : 0;
    // A Test innings has no over limit: the day's overs stand in for it.
    if (overs <= 0) {
        overs = oversSetting;
    }
    previousSessionOvers = overs;
    // Online, the opponent's rate is known once the overs are.
    if (isOnline && !onlineRateSet && overs > 0) {
        Utils::EventAsync(GameEvents::MySocialDetailsEvent([this, overs](SocialUserDetails* details) {
            if (details != nullptr) {
                // Level 3 over 2 overs passes 6, giving 5 + 7 plus the random part, floored to 12
                // or, at the very top, 13. The flag keeps later innings from drawing again.
                recordedRunrate = std::floor(GetLevelBasedRunRate(details->opponetLevel() * overs));
                onlineRateSet = true;
            }
        }));
    }
    if (!isUserbatting) {
        remaingBalls = overs * 6;
        const bool chasing =
            data != nullptr && data->targetScoreInfo && data->targetScoreInfo->targetScore > 0;
        if (chasing) {
            target = data->targetScoreInfo->targetScore;
        } else {
            // The recorded rate loses its fraction before it is multiplied: 8.9 over 6 overs
            // counts as 48, below the floor of 120, while 25 over 10 overs gives 250 and beats
            // 200.
            const int floorTarget = overs < 6 ? 15 * overs : 20 * overs;
            target = std::max(floorTarget, static_cast<int>(recordedRunrate) * overs);
        }
        // Each of its innings is paced from its own first ball: the runs of an earlier innings
        // are not this one's, and the mode is that of the whole target still to make.
        ai_Score = 0;
    }
    // A third of the innings, but not under 18 balls: 120 balls give 40, 30 balls give 18. It
    // needs the full count, before OnBallCompleted starts lowering it.
    matchEndingBallsCount = std::max(kMinEndGameBalls, remaingBalls / 3);
    if (!isUserbatting) {
        requiredRunrate = remaingBalls > 0 ? static_cast<float>(target) / static_cast<float>(remaingBalls)
                                           : static_cast<float>(std::max(0, target));
        UpdateAIMode();
    }
}

void AdaptiveAIMode::OnBallCompleted(GameEvents::Ball::BallCompleted& e) {
    if (isUserbatting) {
        return;
    }
    const BallData& ball = e.Balldata();
    ai_Score += ball.scoreInfo.playerScored + ball.scoreInfo.extrasScored;
    // Extras add runs above, but only a valid ball uses one up: after a wide, 149 from 119 becomes
    // 148 from 119.
    if (ball.ballType == GameConsts::BallType::Valid && remaingBalls > 0) {
        --remaingBalls;
    }
    // Turns negative once the target is passed; the rate then falls below the safe bound, though
    // the end-game rule still applies.
    const float needed = static_cast<float>(target - ai_Score);
    // With no valid ball left the rate is what is still needed, never a division by zero.
    requiredRunrate = remaingBalls > 0 ? needed / static_cast<float>(remaingBalls) : std::max(0.0f, needed);
    UpdateAIMode();
}

void AdaptiveAIMode::OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e) {
    if (!isUserbatting || !e.battingTeam) {
        return;
    }
    // An innings of no overs has no rate: the one recorded stands.
    if (previousSessionOvers <= 0) {
        return;
    }
    // Divided by the overs the innings was given, not those bowled: 42 runs in a five-over innings
    // store 8.4.
    recordedRunrate = predictedRunrate =
        static_cast<float>(e.battingTeam->totalRunsScored()) / static_cast<float>(previousSessionOvers);
    Utils::EventAsync(SaveManagerEventFloat(PP_RECORDED_RUNRATE, recordedRunrate));
}

void AdaptiveAIMode::OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e) {
    // A result without data counts as not won and ends the streak.
    const bool won = e.matchCompletedData && e.matchCompletedData->isUserWon;
    winStreak = won ? winStreak + 1 : 0;
    Utils::EventAsync(SaveManagerEventInt(PP_WIN_STREAK, winStreak));
}

void AdaptiveAIMode::OnRequiredRunRate(GameEvents::InGameEvents::RequiredRunRateEvent& e) {
    if (e.callBack) {
        e.callBack(requiredRunrate);
    }
}

}  // namespace GameLogic
