#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/data_events.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_manager.h"
#include "match/scoring/team_answers.h"

namespace ScoringTest {

using Cricket::DataLayer::PlayerData;
using GameConsts::BallType;
using GameConsts::BowlingStyle;
using GameConsts::ByesType;
using GameConsts::PlayerType;
using GameConsts::WicketType;

// Two elevens answered from memory in place of the data layer: team 1 has ids 101-111, team 2
// ids 201-211; player i of a team has the type and bowling style of `types[i]` and `styles[i]`.
class FakeTeams {
public:
    FakeTeams() {
        for (int team : {1, 2}) {
            for (int i = 0; i < 11; ++i) {
                PlayerData p;
                p.ID = team * 100 + i + 1;
                p.PlayerName = "P" + std::to_string(p.ID);
                p.Type = i < 6 ? PlayerType::Batsman : PlayerType::Bowler;
                p.Bowling = BowlingStyle::RightArmMedium;
                p.BattingRating = 70;
                players[team].push_back(p);
            }
        }
    }

    TeamAnswers::Rosters players;

private:
    TeamAnswers answers{players};
};

// A fresh store, bus and random stream per test, with every statistics list on.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("cricket_scoring_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
        engine::Random::InitState(7);
        GameLogic::StatStatesGlobals::SetInstance(std::make_shared<GameLogic::StatStatesGlobals>());
        teams = std::make_unique<FakeTeams>();
    }
    void TearDown() override {
        manager.reset();
        teams.reset();
        EventManager::Instance().Release();
        GameLogic::StatStatesGlobals::SetInstance(nullptr);
        engine::Prefs::ConfigureDefault({});
        std::filesystem::remove_all(dir);
    }

    void Drain() {
        for (int i = 0; i < 8 && EventManager::Instance().QueuedCount() > 0; ++i) {
            EventManager::Instance().Update();
        }
    }

    // A loaded manager with the user's side (team 1) batting.
    GameLogic::SessionManager& NewMatch(int overs, bool userBats = true) {
        manager = std::make_unique<GameLogic::SessionManager>(1, 2, static_cast<std::uint8_t>(overs), false);
        Loaded(*manager);
        manager->setBattingTeam(userBats);
        return *manager;
    }
    void Loaded(GameLogic::SessionManager& m) {
        for (int i = 0; i < 8 && !m.isInitSessionsDone; ++i) {
            Drain();
            m.Update();
        }
        ASSERT_TRUE(m.isInitSessionsDone);
    }

    // A delivery to the current striker from the current bowler.
    BallData Ball(int bat, int extras = 0, BallType type = BallType::Valid, ByesType byes = ByesType::None) {
        BallData b;
        b.SetBallData(manager->activeBowlerID(), type, false);
        b.battingInfo->batsmanID = manager->activeBatsmanID();
        b.SetScoreInfo(bat, extras, byes);
        return b;
    }
    BallData Wicket(WicketType type, int outID, int catcher = -1) {
        BallData b = Ball(0);
        b.SetWicketsInfo(type, outID, catcher);
        return b;
    }
    // Scores a delivery the way the controller does; true when it ended an innings.
    bool Score(const BallData& b) {
        manager->onBallCompleted(b);
        manager->onProcessBallData(true);
        return manager->checkSessionCompleted();
    }
    void Dots(int n) {
        for (int i = 0; i < n; ++i) {
            Score(Ball(0));
        }
    }

    Sessions::TeamSession& Bat() { return *manager->BattingSession(); }
    Sessions::TeamSession& Bowl() { return *manager->BowlingSession(); }
    Sessions::PlayerSession& Player(Sessions::TeamSession& side, int id) {
        return *side.GetPlayerSession(id);
    }

    engine::CapturingLogSink logs;
    std::filesystem::path dir;
    std::unique_ptr<FakeTeams> teams;
    std::unique_ptr<GameLogic::SessionManager> manager;
};

}  // namespace ScoringTest
