#include "match/scoring/saved_match.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/json/json.h"
#include "foundation/bus/settings_events.h"
#include "foundation/save/save_manager.h"
#include "match/scoring/scoring_test_support.h"
#include "match/scoring/test_match_manager.h"

namespace ScoringTest {
namespace {

using SavedMatch = Fixture;

TEST_F(SavedMatch, TheTextBeforeTheFirstBallIsAllZero) {
    GameLogic::SessionManager& m = NewMatch(20);
    GameLogic::SerializableClasses::SessionManagerJsonClass top;
    ASSERT_TRUE(engine::json::FromJson(m.ToJson(), top));
    EXPECT_EQ(top.TeamA, 1);
    EXPECT_EQ(top.noOfSessionsCompleted, 0);
    EXPECT_EQ(top.targetScoreInfo, GameLogic::TargetScoreInfo{});
    EXPECT_TRUE(top.currentOverBallsData.empty());
    ASSERT_EQ(top.teamSessionJsonClass.size(), 2u);
    for (const std::string& side : top.teamSessionJsonClass) {
        GameLogic::SerializableClasses::TeamSessionJsonClass s;
        ASSERT_TRUE(engine::json::FromJson(side, s));
        EXPECT_EQ(s.wicketsFallen, 0);
        EXPECT_TRUE(s.fallOfWickets.empty());
        EXPECT_EQ(s.playerSessions.size(), 11u);
    }
    EXPECT_EQ(m.ToJson(), m.ToJson()) << "writing twice without a ball gives the same text";
}

TEST_F(SavedMatch, TheSavedTextHoldsTheLatestBall) {
    GameLogic::SessionManager& m = NewMatch(20);
    Score(Ball(4));
    const std::string saved = SaveManager::GetString("Exibition", "");
    EXPECT_EQ(saved, m.ToJson());
    GameLogic::SerializableClasses::SessionManagerJsonClass top;
    GameLogic::SerializableClasses::TeamSessionJsonClass side;
    GameLogic::SerializableClasses::BattingStatsJsonClass figures;
    ASSERT_TRUE(engine::json::FromJson(saved, top));
    ASSERT_TRUE(engine::json::FromJson(top.teamSessionJsonClass.at(0), side));
    ASSERT_TRUE(engine::json::FromJson(side.battingInfo, figures));
    EXPECT_EQ(figures.runsScored, 4);
    EXPECT_EQ(figures.ballsFaced, 1);
}

TEST_F(SavedMatch, EachModeKeepsItsOwnSavedMatch) {
    const auto settings = EventManager::Instance().Subscribe<GameEvents::GameSettingsEvent>(
        [](GameEvents::GameSettingsEvent& e) {
            for (auto& pair : e.KeyPairs) {
                if (pair.key == GameConsts::GameSettingType::GameMode) {
                    pair.val = static_cast<int>(GameConsts::GameMode::QuickPlay);
                }
            }
            if (e.Callback) {
                e.Callback(e.KeyPairs);
            }
        });
    GameLogic::SessionManager& m = NewMatch(20);
    EXPECT_EQ(m.SaveKey(), "QuickPlay");
    Score(Ball(2));
    EXPECT_EQ(SaveManager::GetString("QuickPlay", ""), m.ToJson());
    EXPECT_FALSE(SaveManager::HasKey("Exibition"));
}

TEST_F(SavedMatch, ARestoredMatchScoresExactlyAsTheOriginal) {
    struct Case {
        const char* name;
        int firstInningsBalls;  // of a 2-over first innings; -1 plays it to its end
        int secondInningsBalls;
    };
    for (const Case c : {Case{"first innings, mid-over", 3, 0}, Case{"second innings, mid-over", -1, 4},
                         Case{"at an over's end", -1, 6}}) {
        SCOPED_TRACE(c.name);
        GameLogic::SessionManager& m = NewMatch(2);
        int played = 0;
        auto play = [&](int n) {
            for (int i = 0; i < n; ++i, ++played) {
                const int r = played % 5;
                BallData b = played % 4 == 3 ? Ball(0, 1, BallType::Wide) : Ball(r == 4 ? 6 : r);
                if (played % 7 == 6) {
                    b.SetWicketsInfo(WicketType::Caught, manager->activeBatsmanID(), 203);
                }
                Score(b);
            }
        };
        if (c.firstInningsBalls < 0) {
            while (m.noOfSessionsCompleted == 0) {
                play(1);
            }
        } else {
            play(c.firstInningsBalls);
        }
        if (c.secondInningsBalls > 0) {
            ASSERT_EQ(m.noOfSessionsCompleted, 1);
            m.startNextSession();
            m.setBattingTeam(false);
            play(c.secondInningsBalls);
        }
        const std::string text = m.ToJson();

        auto restored = std::make_unique<GameLogic::SessionManager>(text);
        Loaded(*restored);
        EXPECT_EQ(restored->ToJson(), text) << "save, restore, save gives the same text";
        EXPECT_EQ(restored->activeBatsmanID(), m.activeBatsmanID());
        EXPECT_EQ(restored->activeBowlerID(), m.activeBowlerID());

        // The same balls on both give the same match.
        std::unique_ptr<GameLogic::SessionManager> original = std::move(manager);
        const int at = played;
        manager = std::move(restored);
        play(6);
        const std::string fromRestored = manager->ToJson();
        manager = std::move(original);
        played = at;
        play(6);
        EXPECT_EQ(manager->ToJson(), fromRestored);
    }
}

std::vector<int> BowlingOrder(const Sessions::TeamSession& side) {
    std::vector<int> ids;
    if (side.bowlersOrderByWeight) {
        for (const Sessions::PlayerSession* p : *side.bowlersOrderByWeight) {
            ids.push_back(p->playerID);
        }
    }
    return ids;
}

// The order is the side's own from the first ball: an extra bowler taken on later stays in it
// (and on the card) after a restore; an older text without the order still reads.
TEST_F(SavedMatch, TheBowlingOrderIsKeptAndOlderTextsWithoutItStillRead) {
    GameLogic::SessionManager& m = NewMatch(20);
    Score(Ball(1));
    const std::vector<int> made = BowlingOrder(Bowl());
    ASSERT_EQ(made.size(), 5u);
    ASSERT_NE(Bowl().AddExtraBowler(), -1);
    const std::vector<int> order = BowlingOrder(Bowl());
    ASSERT_EQ(order.size(), 6u);
    const std::string text = m.ToJson();

    auto restored = std::make_unique<GameLogic::SessionManager>(text);
    Loaded(*restored);
    EXPECT_EQ(BowlingOrder(*restored->BowlingSession()), order);
    EXPECT_EQ(restored->ToJson(), text);

    const std::string older = std::regex_replace(text, std::regex(R"(,\\"bowlersOrder\\":\[[0-9,]*\])"), "");
    ASSERT_EQ(older.find("bowlersOrder"), std::string::npos);
    auto fromOlder = std::make_unique<GameLogic::SessionManager>(older);
    Loaded(*fromOlder);
    EXPECT_EQ(BowlingOrder(*fromOlder->BowlingSession()), made);
    EXPECT_EQ(fromOlder->GetCurrentBattingTeamScore(), 1);
}

TEST_F(SavedMatch, ADamagedTextIsRefusedWhole) {
    GameLogic::SessionManager& m = NewMatch(20);
    Score(Ball(4));
    const std::string good = m.ToJson();
    // A side text that no longer parses, inside a top level that does.
    std::string bad = good;
    const std::string field = "\\\"wicketsFallen\\\":0";
    const std::size_t at = bad.find(field);
    ASSERT_NE(at, std::string::npos);
    bad.replace(at, field.size(), "\\\"wicketsFallen\\\":\\\"x\\\"");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"TeamA\":1,"}, {"a damaged side", bad}, {"overs out of range", "{\"TeamA\":300}"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs.Clear();
        m.DeserializedData(c.text);
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error,
                                  "SessionManager - DeserializedData, saved data is corrupt"));
        EXPECT_EQ(m.ToJson(), good) << "nothing of it was applied";

        GameLogic::SessionManager fresh(c.text);
        Drain();
        fresh.Update();
        EXPECT_FALSE(fresh.isInitSessionsDone) << "a manager from a damaged text never loads";
    }
}

std::string SavedText(const std::string& name) {
    const char* source = std::getenv("CRICKET_SOURCE_DIR");
    std::ifstream in(std::string(source != nullptr ? source : ".") + "/src/match/scoring/testdata/" + name,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Texts the game saved before (see testdata/README.md) still read, and are written back byte for
// byte: a player's saved match survives any change to how the records are copied.
TEST_F(SavedMatch, EarlierSavedTextsReadAndWriteBackUnchanged) {
    const std::string exhibition = SavedText("saved_exhibition.json");
    ASSERT_FALSE(exhibition.empty());
    manager = std::make_unique<GameLogic::SessionManager>(exhibition);
    Loaded(*manager);
    // Texts written since carry each side's bowling order, the orders its players came in and
    // came on, and the balls at each wicket; all else is as it was.
    const std::regex bowlingOrder(
        R"(,\\*"(bowlersOrder|battingOrder|bowlingOrder|fallOfWicketsBalls)\\*":\[[-0-9,]*\])");
    EXPECT_EQ(std::regex_replace(manager->ToJson(), bowlingOrder, ""), exhibition);

    // A Test match between two runs of play: the manager's part comes back as it was; the
    // session part, read by the next run, reopens the innings (so it is not the same text).
    GameLogic::TestMatchData::TestMatchSaveDataClass test;
    ASSERT_TRUE(engine::json::FromJson(SavedText("saved_test_match.json"), test));
    GameLogic::TestMatchManager m(1, 2, 10, true, GameLogic::TestMatchData::TestMatchModeType::Pro);
    ASSERT_TRUE(m.FromJson(test.TestMacthManagerSerializeData));
    EXPECT_EQ(m.currentInningsCount, 2);
    EXPECT_EQ(m.ToJson(), test.TestMacthManagerSerializeData);
    manager = std::make_unique<GameLogic::SessionManager>(test.SessionManagerSerializeData);
    Loaded(*manager);
    GameLogic::SerializableClasses::SessionManagerJsonClass saved;
    ASSERT_TRUE(engine::json::FromJson(test.SessionManagerSerializeData, saved));
    EXPECT_EQ(manager->numberOfOversInMatch, saved.numberOfOversInMatch);
    EXPECT_EQ(manager->GetCurrentBattingTeamScore(), 15);
}

}  // namespace
}  // namespace ScoringTest
