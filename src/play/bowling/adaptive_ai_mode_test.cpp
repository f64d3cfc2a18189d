#include "play/bowling/adaptive_ai_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "engine/core/random.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/match_types.h"
#include "match/scoring/innings_stats.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/team_session.h"
#include "match/scoring/team_session_info.h"
#include "online/records/social_events.h"

namespace {

using GameConsts::AIMode;
using GameLogic::AdaptiveAIMode;

// The preference store, the game settings and the social details, as the match answers them.
class Store {
public:
    Store()
        : subscriptions(
              EventManager::Instance()
                  .Subscribe<&Store::OnFloat, &Store::OnInt, &Store::OnSettings, &Store::OnSocial>(this)) {}
    std::map<std::string, float> floats;
    std::map<std::string, int> ints;
    int gameMode = static_cast<int>(GameConsts::GameMode::Exibition);
    int overs = 20;
    GameLogic::SocialUserDetails details;

private:
    void OnFloat(GameEvents::PlayerPrefs::SaveManagerEventFloat& e) {
        if (e.callback) {
            auto it = floats.find(e.keyName);
            e.callback(it != floats.end() ? it->second : e.val);
        } else {
            floats[e.keyName] = e.val;
        }
    }
    void OnInt(GameEvents::PlayerPrefs::SaveManagerEventInt& e) {
        if (e.callback) {
            auto it = ints.find(e.keyName);
            e.callback(it != ints.end() ? it->second : e.val);
        } else {
            ints[e.keyName] = e.val;
        }
    }
    void OnSettings(GameEvents::GameSettingsEvent& e) {
        if (!e.Callback) {
            return;
        }
        for (auto& p : e.KeyPairs) {
            if (p.key == GameConsts::GameSettingType::GameMode) {
                p.val = gameMode;
            } else if (p.key == GameConsts::GameSettingType::Overs) {
                p.val = overs;
            }
        }
        e.Callback(e.KeyPairs);
    }
    void OnSocial(GameEvents::MySocialDetailsEvent& e) { e.callback(&details); }

    EventManager::Subscriptions subscriptions;
};

class AdaptiveAITest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Random::InitState(7);
        store = std::make_unique<Store>();
    }
    void TearDown() override {
        store.reset();
        EventManager::Instance().Release();
    }

    static void Innings(bool userBats, float overs, int target = 0) {
        GameEvents::InGameEvents::OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBats;
        auto data = std::make_shared<GameLogic::MatchData>();
        data->totalOvers = overs;
        if (target > 0) {
            data->targetScoreInfo = std::make_shared<GameLogic::TargetScoreInfo>();
            data->targetScoreInfo->targetScore = static_cast<std::int16_t>(target);
        }
        e.matchData = data;
        Utils::EventAsync(e);
    }
    static void Ball(int runs, int extras = 0, GameConsts::BallType type = GameConsts::BallType::Valid) {
        BallData b;
        b.scoreInfo.playerScored = static_cast<std::int16_t>(runs);
        b.scoreInfo.extrasScored = static_cast<std::int16_t>(extras);
        b.ballType = type;
        Utils::EventAsync(GameEvents::Ball::BallCompleted(b));
    }
    static void UserInningsEnds(int runs) {
        auto session = std::make_shared<Sessions::TeamSession>(nullptr, 0, "A", "A", std::vector<int>{},
                                                               Cricket::DataLayer::TeamFlagData{},
                                                               Cricket::DataLayer::TeamVisualData{});
        session->battingInfo = std::make_shared<GameLogic::BattingStats>();
        session->battingInfo->runsScored = static_cast<std::int16_t>(runs);
        auto info = std::make_shared<GameLogic::TeamSessionInfo>(session, nullptr);
        Utils::EventAsync(GameEvents::InGameEvents::OnTeamSessionComplete(info, nullptr));
    }

    std::unique_ptr<Store> store;
};

TEST_F(AdaptiveAITest, FirstRunWritesTheDefaults) {
    AdaptiveAIMode ai;
    EXPECT_EQ(store->floats.at("RecordedRunrate"), 6.0f);
    EXPECT_EQ(store->ints.at("WinStreak"), 0);
    EXPECT_EQ(ai.AiMode(), AIMode::Normal);
}

// Batting first, the computer aims at the larger of its floor and the user's recorded rate.
TEST_F(AdaptiveAITest, OwnTargetBattingFirst) {
    struct Row {
        float recorded;
        float overs;
        int target;
    };
    const Row rows[] = {{6, 5, 75}, {25, 10, 250}, {6, 20, 400}, {30, 2, 60}, {8.9f, 6, 120}};
    for (const Row& row : rows) {
        store->floats["RecordedRunrate"] = row.recorded;
        AdaptiveAIMode ai;
        Innings(false, row.overs);
        EXPECT_EQ(ai.Target(), row.target) << row.recorded << " x " << row.overs;
        EXPECT_EQ(ai.RemainingBalls(), static_cast<int>(row.overs) * 6);
    }
}

// The mode after each ball of three innings: a steady chase, a defence of a small target and
// an end game.
TEST_F(AdaptiveAITest, ModeSequences) {
    using BT = GameConsts::BallType;
    // A small chase: 150 from 120 is 1.25 a ball, safe, until fewer than 40 balls remain.
    {
        AdaptiveAIMode ai;
        Innings(false, 20, 150);
        EXPECT_EQ(ai.MatchEndingBallsCount(), 40);
        Ball(1);  // 149 from 119
        EXPECT_NEAR(ai.GetRequiredRunrate(), 149.0f / 119.0f, 1e-5);
        EXPECT_EQ(ai.AiMode(), AIMode::SafePlay);
        Ball(0, 1, BT::Wide);  // the extra counts, the ball does not
        EXPECT_EQ(ai.RemainingBalls(), 119);
        EXPECT_EQ(ai.AiScore(), 2);
        for (int i = 0; i < 79; ++i) {
            Ball(0);  // 148 from 40: 3.7 a ball
        }
        EXPECT_EQ(ai.RemainingBalls(), 40);
        EXPECT_EQ(ai.AiMode(), AIMode::Normal);
        Ball(0);  // 148 from 39: fewer than 40 left
        EXPECT_EQ(ai.AiMode(), AIMode::Aggressive);
    }
    {
        AdaptiveAIMode ai;
        // A big target: above 4 a ball attacks, a run of sixes brings the rate down to normal, then safe.
        Innings(false, 20, 500);
        Ball(0);  // 500 from 119
        EXPECT_EQ(ai.AiMode(), AIMode::Aggressive);
        for (int i = 0; i < 11; ++i) {
            Ball(6);  // 434 from 108: 4.02
        }
        EXPECT_EQ(ai.AiMode(), AIMode::Aggressive);
        Ball(6);  // 428 from 107: exactly 4, not above
        EXPECT_EQ(ai.AiMode(), AIMode::Normal);
        for (int i = 0; i < 40; ++i) {
            Ball(6);  // 188 from 67: 2.8
        }
        EXPECT_EQ(ai.AiMode(), AIMode::Normal);
        for (int i = 0; i < 14; ++i) {
            Ball(6);  // 104 from 53: 1.96
        }
        EXPECT_EQ(ai.AiMode(), AIMode::SafePlay);
    }
    {
        // The end game: 60 from 20 is normal by rate, but fewer than 18 balls left always attacks.
        AdaptiveAIMode ai;
        Innings(false, 5, 70);
        EXPECT_EQ(ai.MatchEndingBallsCount(), 18);
        for (int i = 0; i < 10; ++i) {
            Ball(1);  // 60 from 20: 3 a ball
        }
        EXPECT_EQ(ai.AiMode(), AIMode::Normal);
        Ball(0);  // 60 from 19
        Ball(0);  // 60 from 18
        EXPECT_EQ(ai.AiMode(), AIMode::Normal);
        Ball(0);  // 60 from 17: the end game
        EXPECT_EQ(ai.AiMode(), AIMode::Aggressive);
        for (int i = 0; i < 17; ++i) {
            Ball(0);
        }
        EXPECT_EQ(ai.RemainingBalls(), 0);
        EXPECT_TRUE(std::isfinite(ai.GetRequiredRunrate()));
        EXPECT_EQ(ai.AiMode(), AIMode::Aggressive);
        Ball(0, 1, BT::Wide);  // an extra with no ball left: still no division by zero
        EXPECT_TRUE(std::isfinite(ai.GetRequiredRunrate()));
        EXPECT_EQ(ai.RemainingBalls(), 0);
    }
}

// Each computer innings counts its own runs from its first ball: after batting first, the chase
// starts with the whole target to make, at the mode of that rate, in a limited match and in a
// Test's next innings alike.
TEST_F(AdaptiveAITest, EachComputerInningsStartsItsTallyAnew) {
    struct Row {
        const char* what;
        float overs;
        int firstInningsRuns;
        int target;  // 0: its own
        AIMode firstBall;
    };
    const Row rows[] = {
        {"a five-over chase of 61 (2 a ball)", 5, 60, 61, AIMode::Normal},
        {"a twenty-over chase of 121 (a ball)", 20, 160, 121, AIMode::SafePlay},
        {"a twenty-over chase of 600 (5 a ball)", 20, 150, 600, AIMode::Aggressive},
        {"its own target after an innings of 90", 20, 90, 0, AIMode::Normal},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        AdaptiveAIMode ai;
        Innings(false, r.overs);
        for (int i = 0; i < r.firstInningsRuns; ++i) {
            Ball(1);
        }
        Innings(true, r.overs);
        Innings(false, r.overs, r.target);
        EXPECT_EQ(ai.AiScore(), 0);
        EXPECT_FLOAT_EQ(ai.GetRequiredRunrate(), static_cast<float>(ai.Target()) / (r.overs * 6));
        EXPECT_EQ(ai.AiMode(), r.firstBall);
        Ball(2);
        EXPECT_EQ(ai.AiScore(), 2);
        EXPECT_FLOAT_EQ(ai.GetRequiredRunrate(), static_cast<float>(ai.Target() - 2) / (r.overs * 6 - 1));
    }
}

TEST_F(AdaptiveAITest, UserBattingIsLeftAlone) {
    AdaptiveAIMode ai;
    Innings(true, 5);
    Ball(6);
    EXPECT_EQ(ai.AiScore(), 0);
    EXPECT_EQ(ai.AiMode(), AIMode::Normal);
}

TEST_F(AdaptiveAITest, UserInningsRecordsItsRateButNeverAnInfiniteOne) {
    {
        AdaptiveAIMode ai;
        Innings(true, 5);
        UserInningsEnds(42);
        EXPECT_FLOAT_EQ(store->floats.at("RecordedRunrate"), 8.4f);
    }
    {
        store->overs = 0;
        AdaptiveAIMode ai;
        Innings(true, 0);
        UserInningsEnds(42);
        EXPECT_FLOAT_EQ(store->floats.at("RecordedRunrate"), 8.4f);
        EXPECT_TRUE(std::isfinite(ai.RecordedRunrate()));
    }
}

// A Test innings has no over limit: the day's overs (the Overs setting) stand in.
TEST_F(AdaptiveAITest, TestMatchUsesTheDaysOvers) {
    store->overs = 30;
    store->gameMode = static_cast<int>(GameConsts::GameMode::TestMatch);
    AdaptiveAIMode ai;
    Innings(false, 0);
    EXPECT_EQ(ai.RemainingBalls(), 180);
    EXPECT_EQ(ai.Target(), 600);
}

TEST_F(AdaptiveAITest, WinStreakGrowsAndResets) {
    AdaptiveAIMode ai;
    auto result = [](bool won) {
        auto data = std::make_shared<GameLogic::GameCompletedBase>();
        data->isUserWon = won;
        Utils::EventAsync(GameEvents::InGameEvents::MatchCompletedEvent(data));
    };
    result(true);
    result(true);
    EXPECT_EQ(store->ints.at("WinStreak"), 2);
    result(false);
    EXPECT_EQ(store->ints.at("WinStreak"), 0);
}

// Online, the opponent's rate is taken once the overs are known (not the 8 of an unset count).
TEST_F(AdaptiveAITest, OnlineRateFollowsTheOpponentsLevel) {
    store->gameMode = static_cast<int>(GameConsts::GameMode::RealTimeMultiplayer);
    store->details.opponentLevel = 3;
    AdaptiveAIMode ai;
    EXPECT_EQ(ai.RecordedRunrate(), 6.0f);
    Innings(false, 2);  // level term clamp(3 * 2 - 1, 1, 15) = 5: 12 or 13
    EXPECT_TRUE(ai.RecordedRunrate() == 12.0f || ai.RecordedRunrate() == 13.0f) << ai.RecordedRunrate();
    for (int level : {0, 1, 2, 16, 100}) {
        const float rate = AdaptiveAIMode::GetLevelBasedRunRate(level);
        const float term = static_cast<float>(std::clamp(level - 1, 1, 15));
        EXPECT_GE(rate, 7 + term);
        EXPECT_LE(rate, 8 + term);
    }
}

}  // namespace
