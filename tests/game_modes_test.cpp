// Each mode that --mode names, played as a seeded autoplay match through the real start-up and the
// real loading scene: the controllers its staged loading adds at each step (printed, and in their
// order), the match's actors announced in type order, and the statistics the mode wrote to the
// profile once the match was over.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cricketers/i_actor.h"
#include "data/records/profile_events.h"
#include "engine/anim/replay_record.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "headless_match.h"
#include "match/core/in_game_events.h"
#include "match/core/match_types.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"

namespace {

using GameConsts::GameMode;

struct ModeCase {
    const char* option;
    cricket::Options::Mode mode;
    GameMode gameMode;
    const char* typeName;
};

// The controllers of steps 1 to 3 as the loading adds them (the ones still to be built, as the
// replay, catching, recorder and climate controllers, are left out).
const std::map<int, std::string> kLimitedOversSteps = {
    {1, "CricketGameController, CricketMatchController, ReplayController, MatchViewController"},
    {2,
     "PlayerController, UmpireSignalPlayer, BallController, SkillController, FieldPresetController, "
     "MiniMapController, GameRulesController, InputController, InGameAudioController, "
     "MatchIntroDataController, "
     "WaterFallAdController, "
     "CrowdReactions, FieldingController, FielderChoiceController, StatsFakeBalls"},
    {3,
     "MarkerController, SessionsController, CameraController, MatchDressingController, "
     "ReplayJoysticksStandIn"},
};

// Hears the match's end and its actors.
struct Witness {
    // Every frame: a scene change empties the bus.
    void Listen() {
        listening = EventManager::Instance().Subscribe<&Witness::OnEnd, &Witness::OnPlayers>(this);
    }
    void OnEnd(GameEvents::InGameEvents::MatchCompletedEvent& e) {
        ++ends;
        if (e.matchCompletedData) {
            userWon = e.matchCompletedData->isUserWon;
        }
    }
    void OnPlayers(GameEvents::PlayersLoaded& e) {
        for (IActor* actor : e.players) {
            actorTypes.push_back(actor ? static_cast<int>(actor->GetActorType()) : -1);
            recorded.push_back(actor != nullptr && actor->GetComponent<engine::ReplayRecord>() != nullptr);
        }
    }
    int ends = 0;
    bool userWon = false;
    std::vector<int> actorTypes;
    std::vector<bool> recorded;
    EventManager::Subscriptions listening;
};

// "Mode:played,won|..." as the profile keeps it, as (mode name -> the row).
std::map<std::string, std::string> ModeRows(const std::string& text) {
    std::map<std::string, std::string> rows;
    std::stringstream in(text);
    for (std::string row; std::getline(in, row, '|');) {
        const auto colon = row.find(':');
        rows[row.substr(0, colon)] = colon == std::string::npos ? "" : row.substr(colon + 1);
    }
    return rows;
}

std::map<std::string, int> Stats(const std::string& text) {
    std::map<std::string, int> stats;
    std::stringstream in(text);
    for (std::string pair; std::getline(in, pair, ',');) {
        const auto colon = pair.find(':');
        if (colon != std::string::npos) {
            stats[pair.substr(0, colon)] = std::stoi(pair.substr(colon + 1));
        }
    }
    return stats;
}

class GameModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(GameModes, ASeededMatchLoadsInTheModesOrderAndCountsItOnceInTheProfile) {
    const ModeCase& c = GetParam();
    engine::CapturingLogSink log;
    Witness witness;
    cricket::Options options;
    options.mode = c.mode;
    options.overs = 2;
    std::string modeRow;
    std::map<std::string, int> stats;
    std::optional<int> experience;
    const game_tests::HeadlessRun run = game_tests::PlayHeadless(
        std::string("modes-") + c.option, 7, options, 3'000'000, [&] { witness.Listen(); },
        [&] {
            modeRow = SaveManager::GetString("USERDATAMODESPECIFIC", "");
            stats = Stats(SaveManager::GetString("USERDATA", ""));
            // What the rewards give this mode for the result, asked as the mode asked it.
            Utils::EventAsync(GameEvents::GameModeExpEvent(c.gameMode, witness.userWon,
                                                           [&](int exp) { experience = exp; }));
        });
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.finished);

    // The loading's own account of what it added, step by step.
    const std::string prefix = std::string(c.typeName) + " : loading step ";
    std::map<int, std::string> steps;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == engine::LogLevel::Debug && line.message.rfind(prefix, 0) == 0) {
            const std::string rest = line.message.substr(prefix.size());
            const int step = std::stoi(rest);
            steps[step] = rest.substr(rest.find(" adds ") + 6);
            std::printf("%s step %d: %s\n", c.option, step, steps[step].c_str());
        }
    }
    std::map<int, std::string> expected = kLimitedOversSteps;
    if (c.gameMode == GameMode::TestMatch) {
        expected[6] = "TestMatchController";
    }
    EXPECT_EQ(steps, expected);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "GameMode Animator controller is NULL"));

    // The fourteen actors of the match in type order: umpire, bowler, batsman, keeper, runner and
    // the nine fielders.
    std::vector<int> inOrder(14);
    for (int i = 0; i < 14; ++i) {
        inOrder[static_cast<std::size_t>(i)] = i;
    }
    EXPECT_EQ(witness.actorTypes, inOrder);
    // Each carries its frame recorder for the replays but the umpire (the first).
    std::vector<bool> recorded(14, true);
    recorded[0] = false;
    EXPECT_EQ(witness.recorded, recorded);

    // Counted once for the mode that played, nothing for the others; the computer played both
    // sides, so no runs or wickets are the user's.
    ASSERT_EQ(witness.ends, 1);
    const std::map<std::string, std::string> rows = ModeRows(modeRow);
    for (const auto& [mode, row] : rows) {
        const std::string want =
            mode == GameConsts::EnumName(c.gameMode) ? (witness.userWon ? "1,1" : "1,0") : "0,0";
        EXPECT_EQ(row, want) << mode << " in " << modeRow;
    }
    EXPECT_EQ(rows.count(std::string(GameConsts::EnumName(c.gameMode))), 1u) << modeRow;
    EXPECT_EQ(stats["Experience"], experience.value_or(0));
    for (const char* untouched :
         {"TotalRuns", "FoursCount", "SixesCount", "WicketsTaken", "HalfCenturiesCount", "CenturiesCount"}) {
        EXPECT_EQ(stats[untouched], 0) << untouched;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryModeOption, GameModes,
    ::testing::Values(
        ModeCase{"limited", cricket::Options::Mode::Limited, GameMode::Exibition, "GameLogic.ExhibitionMode"},
        ModeCase{"quick", cricket::Options::Mode::Quick, GameMode::QuickPlay, "GameLogic.QuickPlayMode"},
        ModeCase{"exhibition", cricket::Options::Mode::Exhibition, GameMode::Exibition,
                 "GameLogic.ExhibitionMode"},
        ModeCase{"test", cricket::Options::Mode::Test, GameMode::TestMatch, "GameLogic.TestMatchMode"}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.option); });

}  // namespace
