#include "modes/cricket_mode.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "data/records/data_events.h"
#include "data/records/profile_enums.h"
#include "data/records/profile_events.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/controller_registry.h"
#include "foundation/game_manager.h"
#include "foundation/game_settings.h"
#include "foundation/save/save_manager.h"
#include "match/core/in_game_events.h"
#include "match/core/match_types.h"
#include "match/flow/cricket_game_controller.h"
#include "match/scoring/innings_stats.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/sessions_controller.h"
#include "match/scoring/test_match_controller.h"
#include "modes/match_services.h"
#include "modes/mode_events.h"

namespace GameLogic {
namespace {

namespace IGE = GameEvents::InGameEvents;
using GameConsts::GameMode;
using GameConsts::UserStats;
using GameConsts::UserStatsModeSpecific;

// The scoring's word that it has scored a delivery.
GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent DeliveryScored() {
    GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent e;
    e.deliveryScored = true;
    return e;
}

class CricketModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        app = std::make_unique<engine::Application>();
        engine::Application::SetContentPath("content");
        GameManager::SetAppControllerFactory({});
        RegisterCricketModes();
        manager = GameManager::Instance();
        app->RunFrames(1, 0.02f);
    }
    void TearDown() override {
        GameModeFactory::SetCreator({});
        app.reset();
        EventManager::Instance().Release();
    }
    static void SetSettings(const GameEvents::GameSettingsEvent::Pairs& pairs) {
        Utils::EventAsync(GameEvents::GameSettingsEvent(pairs));
    }
    std::vector<std::string> SceneControllerTypes() const {
        std::vector<std::string> names;
        for (const auto& c : manager->SceneControllers()) {
            const IController& controller = *c;
            names.push_back(typeid(controller).name());
        }
        return names;
    }

    engine::CapturingLogSink log;
    std::unique_ptr<engine::Application> app;
    GameManager* manager = nullptr;
};

// Hears what a mode asks of the scoring and the profile.
struct Witness {
    Witness() { Listen(); }
    void Listen() {
        listening = EventManager::Instance()
                        .Subscribe<&Witness::OnReset, &Witness::OnNext, &Witness::OnStat,
                                   &Witness::OnModeStat, &Witness::OnExp, &Witness::OnSave>(this);
    }
    void OnReset(IGE::SessionControllerReset& e) { resets.push_back(e); }
    void OnNext(IGE::StartNextSessionInSessionManager&) { ++nextSessions; }
    void OnStat(GameEvents::UserProfileEvent& e) {
        EXPECT_FALSE(e.replaceExistingValue);
        stats[static_cast<std::size_t>(e.keyIndex)] += e.value;
        ++statEvents;
    }
    void OnModeStat(GameEvents::UserProfileGameModeEvent& e) {
        EXPECT_FALSE(e.replaceExistingValue);
        modeStats.push_back(e);
    }
    void OnExp(GameEvents::GameModeExpEvent& e) {
        expAsked.push_back(e.gameMode);
        e.callback(40);
    }
    void OnSave(IGE::SaveSessionManagerGameState& e) {
        ++saveAsks;
        e.callBack(SavedText(saveAsks));
    }
    // A running match's text as the scoring saves it (two sides, their figures blank), told
    // apart by its overs.
    static std::string SavedText(int overs) {
        const std::string side = R"("{\"battingInfo\":\"{}\",\"bowlingInfo\":\"{}\"}")";
        return R"({"TeamA":1,"TeamB":2,"numberOfOversInMatch":)" + std::to_string(overs) +
               R"(,"noOfSessionsCompleted":0,"teamSessionJsonClass":[)" + side + "," + side + "]}";
    }
    int Stat(UserStats s) const { return stats[static_cast<std::size_t>(s)]; }

    std::vector<IGE::SessionControllerReset> resets;
    int nextSessions = 0;
    std::array<int, 32> stats{};
    int statEvents = 0;
    std::vector<GameEvents::UserProfileGameModeEvent> modeStats;
    std::vector<GameMode> expAsked;
    int saveAsks = 0;
    EventManager::Subscriptions listening;
};

TEST_F(CricketModeTest, TheFactoryKeepsOneModeAndRetiresItOnlyForAnotherValue) {
    ControlLayer::GameModeController controller;
    controller.Initialize();
    // The default setting is the exhibition.
    IGameMode* first = controller.CurrentMode();
    ASSERT_NE(dynamic_cast<ExhibitionMode*>(first), nullptr);

    SetSettings({{GameConsts::GameSettingType::GameMode, 2}});
    auto* quick = dynamic_cast<QuickPlayMode*>(controller.CurrentMode());
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->gameMode, GameMode::QuickPlay);
    // The same value again: the same object, its listeners not doubled.
    SetSettings({{GameConsts::GameSettingType::GameMode, 2}});
    EXPECT_EQ(controller.CurrentMode(), quick);
    Witness w;
    Utils::EventAsync(IGE::StartNextSession());
    EXPECT_EQ(w.nextSessions, 1);
    // A get request naming the key changes nothing.
    Utils::EventAsync(GameEvents::GameSettingsEvent([](GameEvents::GameSettingsEvent::Pairs&) {},
                                                    {GameConsts::GameSettingType::GameMode}));
    EXPECT_EQ(controller.CurrentMode(), quick);
    EXPECT_EQ(EventManager::Instance().Ask(GameEvents::GetGameModeEvent()).value_or(nullptr), quick);

    // Another value retires the quick play: it no longer hears the match.
    SetSettings({{GameConsts::GameSettingType::GameMode, 5}});
    EXPECT_NE(dynamic_cast<TestMatchMode*>(controller.CurrentMode()), nullptr);
    Utils::EventAsync(IGE::StartNextSession());
    EXPECT_EQ(w.nextSessions, 1);
    // None, and a mode that is not built here, leave no mode.
    SetSettings({{GameConsts::GameSettingType::GameMode, 0}});
    EXPECT_EQ(EventManager::Instance().Ask(GameEvents::GetGameModeEvent()).value_or(nullptr), nullptr);
    SetSettings({{GameConsts::GameSettingType::GameMode, 12}});
    EXPECT_EQ(controller.CurrentMode(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the mode CareerMode is not available"));
    controller.Release();
}

TEST_F(CricketModeTest, EachModeHasItsClassTypeNameAndFlow) {
    struct Row {
        GameMode mode;
        const char* typeName;
        const char* flow;  // empty: not a cricket match
    };
    const Row rows[] = {
        {GameMode::Exibition, "GameLogic.ExhibitionMode", "States/ExhibitionModeControllerNew"},
        {GameMode::QuickPlay, "GameLogic.QuickPlayMode", "States/QuickPlayModeController"},
        {GameMode::Tournament, "GameLogic.TournamentMode", "States/QuickPlayModeController"},
        {GameMode::NetPractice, "GameLogic.NetPracticeMode", "States/GameStatesController"},
        {GameMode::TestMatch, "GameLogic.TestMatchMode", "States/TestMatchModeController"},
        {GameMode::BeachCricket, "GameLogic.BeachCricketMode", "States/QuickPlayModeController"},
        {GameMode::KeeperMode, "GameLogic.KeeperMode", ""},
        {GameMode::Trivia, "GameLogic.TriviaMode", ""},
        {GameMode::Prediction, "GameLogic.PredictionMode", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typeName);
        std::unique_ptr<BaseGameMode> mode = CreateGameMode(row.mode);
        ASSERT_NE(mode, nullptr);
        mode->Initialize(row.mode);
        EXPECT_STREQ(mode->TypeName(), row.typeName);
        if (auto* cricket = dynamic_cast<CricketMode*>(mode.get())) {
            EXPECT_EQ(cricket->gameStateController, row.flow);
            EXPECT_EQ(cricket->GetLoadingMaxIndex(), 8);
        } else {
            EXPECT_STREQ(row.flow, "");
            // A mini-game's two loading steps do nothing.
            EXPECT_EQ(mode->GetLoadingMaxIndex(), 1);
            EXPECT_FALSE(mode->OnLoading(0));
            EXPECT_FALSE(mode->OnLoading(1));
        }
    }
    for (GameMode none : {GameMode::StoryChallenge, GameMode::RealTimeMultiplayer, GameMode::Highlights}) {
        EXPECT_EQ(CreateGameMode(none), nullptr);
    }
}

TEST_F(CricketModeTest, TheExhibitionFollowsTheSkipCutsceneChoiceUntilItIsReplaced) {
    SaveManager::SetInt("SKIPCUTSCENE", 1);
    ControlLayer::GameModeController controller;
    controller.Initialize();
    auto* exhibition = dynamic_cast<ExhibitionMode*>(controller.CurrentMode());
    ASSERT_NE(exhibition, nullptr);
    EXPECT_EQ(exhibition->gameStateController, "States/ExhibitionModeControllerSkip");
    Utils::EventAsync(GameEvents::SkipCutsceneExEvent(false));
    EXPECT_EQ(exhibition->gameStateController, "States/ExhibitionModeControllerNew");
    // One next-session notice, one start of the next innings.
    Witness w;
    Utils::EventAsync(IGE::StartNextSession());
    EXPECT_EQ(w.nextSessions, 1);

    SetSettings({{GameConsts::GameSettingType::GameMode, 2}});
    Utils::EventAsync(GameEvents::SkipCutsceneExEvent(true));
    EXPECT_EQ(exhibition->gameStateController, "States/ExhibitionModeControllerNew");
    SaveManager::DeleteKey("SKIPCUTSCENE");
    controller.Release();
}

TEST_F(CricketModeTest, LoadingAddsTheControllersInTheirOrderAndStartsTheScoringFromTheSettings) {
    using GameConsts::GameSettingType;
    SetSettings({{GameSettingType::TeamA, 3},
                 {GameSettingType::TeamB, 4},
                 {GameSettingType::Overs, 7},
                 {GameSettingType::IsSavedSession, 0}});
    Witness w;
    // A stored captain is taken as he is; the other team is asked for its own.
    SaveManager::SetInt("TeamACaptain", 77);
    SaveManager::DeleteKey("TeamBCaptain");
    std::vector<int> captainsAsked;
    EventManager::Subscription captains =
        EventManager::Instance().Subscribe<GameEvents::Data::TeamInfo::GetTeamCaptainID>(
            [&captainsAsked](GameEvents::Data::TeamInfo::GetTeamCaptainID& e) {
                captainsAsked.push_back(e.teamIndex);
                e.callback(12);
            });
    QuickPlayMode mode;
    mode.Initialize(GameMode::QuickPlay);
    mode.RegisterEvents();
    std::vector<bool> worked;
    for (int step = 0; step <= mode.GetLoadingMaxIndex(); ++step) {
        worked.push_back(mode.OnLoading(step));
    }
    EXPECT_EQ(worked, (std::vector<bool>{true, true, true, true, true, false, true, true, false}));
    EXPECT_EQ(mode.captainA, 77);
    EXPECT_EQ(mode.captainB, 12);
    EXPECT_EQ(captainsAsked, std::vector<int>{4});
    SaveManager::DeleteKey("TeamACaptain");
    std::vector<std::string> expected;
    for (int step = 0; step <= 8; ++step) {
        for (const LoadingController& c : mode.ControllersOfStep(step)) {
            if (c.make) {
                const std::unique_ptr<IController> made = c.make();
                const IController& controller = *made;
                expected.push_back(typeid(controller).name());
            }
        }
    }
    EXPECT_EQ(SceneControllerTypes(), expected);
    EXPECT_EQ(expected.front(), typeid(ControlLayer::CricketGameController).name());

    ASSERT_NE(engine::GameObject::Find("GameStatesController"), nullptr);
    EXPECT_TRUE(
        engine::GameObject::Find("GameStatesController")->GetComponent<engine::Animator>()->HasController());
    EventManager::Instance().Update();
    ASSERT_EQ(w.resets.size(), 1u);
    EXPECT_FALSE(w.resets[0].isSavedSession);
    EXPECT_EQ(w.resets[0].teamA, 3);
    EXPECT_EQ(w.resets[0].teamB, 4);
    EXPECT_EQ(w.resets[0].noOfOvers, 7);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "GameMode Animator controller is NULL"));
    mode.UnRegisterEvents();
}

TEST_F(CricketModeTest, TheTestMatchLeavesTheRunsToItsControllerAddedLastAtStepSix) {
    Witness w;
    TestMatchMode mode;
    mode.Initialize(GameMode::TestMatch);
    mode.RegisterEvents();
    for (int step = 0; step <= 6; ++step) {
        mode.OnLoading(step);
    }
    ASSERT_FALSE(manager->SceneControllers().empty());
    EXPECT_NE(dynamic_cast<ControlLayer::TestMatchController*>(manager->SceneControllers().back().get()),
              nullptr);
    EventManager::Instance().Update();
    // One reset, the controller's own.
    ASSERT_EQ(w.resets.size(), 1u);
    EXPECT_FALSE(w.resets[0].isSavedSession);
    Utils::EventAsync(IGE::StartNextSession());
    EXPECT_EQ(w.nextSessions, 0);
    // The Test keeps its own saved days (its controller saves them): nothing under the mode's name.
    Utils::EventAsync(DeliveryScored());
    EventManager::Instance().Update();
    Utils::EventAsync(IGE::SaveGameState());
    EXPECT_FALSE(SaveManager::HasKey(mode.TypeName()));
    mode.UnRegisterEvents();
}

TEST_F(CricketModeTest, TheRunningMatchIsSavedUnderTheModesTypeNameAndResumedFromIt) {
    Witness w;
    for (GameMode m : {GameMode::QuickPlay, GameMode::Exibition, GameMode::BeachCricket}) {
        std::unique_ptr<BaseGameMode> mode = CreateGameMode(m);
        mode->Initialize(m);
        mode->RegisterEvents();
        SaveManager::DeleteKey(mode->TypeName());
        // After a scored ball the save is asked at the next drain.
        Utils::EventAsync(DeliveryScored());
        EXPECT_FALSE(SaveManager::HasKey(mode->TypeName()));
        EventManager::Instance().Update();
        EXPECT_EQ(SaveManager::GetString(mode->TypeName(), ""), Witness::SavedText(w.saveAsks));

        // Resumed only when the setting asks for it.
        SetSettings({{GameConsts::GameSettingType::IsSavedSession, 1}});
        w.resets.clear();
        mode->OnLoading(0);
        mode->OnLoading(6);
        EventManager::Instance().Update();
        ASSERT_EQ(w.resets.size(), 1u);
        EXPECT_TRUE(w.resets[0].isSavedSession);
        EXPECT_EQ(w.resets[0].savedGameData, SaveManager::GetString(mode->TypeName(), ""));
        SetSettings({{GameConsts::GameSettingType::IsSavedSession, 0}});
        mode->UnRegisterEvents();
        SaveManager::DeleteKey(mode->TypeName());
    }
    // Net practice saves nothing.
    NetPracticeMode net;
    net.Initialize(GameMode::NetPractice);
    net.RegisterEvents();
    const int asked = w.saveAsks;
    Utils::EventAsync(DeliveryScored());
    EventManager::Instance().Update();
    Utils::EventAsync(IGE::SaveGameState());
    EXPECT_EQ(w.saveAsks, asked);
    net.UnRegisterEvents();
}

// The mode's statistics fed by the match's events.
class ModeStatistics : public CricketModeTest {
protected:
    void SetUp() override {
        CricketModeTest::SetUp();
        // The bus was emptied after the witness joined it.
        w.Listen();
        mode.Initialize(GameMode::QuickPlay);
        mode.RegisterEvents();
    }
    void TearDown() override {
        mode.UnRegisterEvents();
        CricketModeTest::TearDown();
    }
    void StartInnings(bool userBats) {
        IGE::OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBats;
        Utils::EventAsync(std::move(e));
    }
    void Ball(int runs, GameConsts::WicketType wicket = GameConsts::WicketType::None) {
        BallData b;
        b.SetScoreInfo(runs, 0, GameConsts::ByesType::None);
        b.wicketInfo->wicketType = wicket;
        Utils::EventAsync(GameEvents::Ball::BallCompleted(b));
        Utils::EventAsync(DeliveryScored());
        if (runs == 4 || runs == 6) {
            Utils::EventAsync(IGE::BallCrossedBoundary(runs));
        }
    }
    void Celebrate(int runs) {
        auto stats = std::make_shared<BattingStats>();
        stats->AddRunsScored(runs);
        auto info = std::make_shared<BatsmanInfo>();
        info->battingInfo = stats;
        Utils::EventAsync(IGE::BatsmanCelebration(info));
    }
    void EndMatch(bool won) {
        auto data = std::make_shared<GameCompletedBase>();
        data->isUserWon = won;
        Utils::EventAsync(IGE::MatchCompletedEvent(data));
    }
    QuickPlayMode mode;
    Witness w;
};

TEST_F(ModeStatistics, RunsAndBoundariesCountOnlyWhileTheUserBatsAndWicketsOnlyWhileHeBowls) {
    StartInnings(true);
    Ball(4);
    Ball(0, GameConsts::WicketType::Bowled);
    Ball(6);
    Ball(2);
    // A boundary that is neither a four nor a six.
    Utils::EventAsync(IGE::BallCrossedBoundary(5));
    EXPECT_EQ(w.Stat(UserStats::TotalRuns), 12);
    EXPECT_EQ(w.Stat(UserStats::FoursCount), 1);
    EXPECT_EQ(w.Stat(UserStats::SixesCount), 1);
    EXPECT_EQ(w.Stat(UserStats::WicketsTaken), 0);

    StartInnings(false);
    Ball(4);
    Ball(1, GameConsts::WicketType::Runout);
    Ball(0, GameConsts::WicketType::Caught);
    EXPECT_EQ(w.Stat(UserStats::TotalRuns), 12);
    EXPECT_EQ(w.Stat(UserStats::FoursCount), 1);
    EXPECT_EQ(w.Stat(UserStats::WicketsTaken), 2);
}

TEST_F(ModeStatistics, ACelebrationCountsAFiftyOrAHundredOnceAtTheNextDrain) {
    StartInnings(true);
    struct Case {
        int runs;
        int halfCenturies;
        int centuries;
    };
    // Running totals: a hundred takes back the fifty it counted first.
    const Case cases[] = {{50, 1, 0}, {99, 2, 0}, {100, 1, 1}, {149, 0, 2}, {150, 0, 2}, {49, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        Celebrate(c.runs);
        EventManager::Instance().Update();
        EXPECT_EQ(w.Stat(UserStats::HalfCenturiesCount), c.halfCenturies);
        EXPECT_EQ(w.Stat(UserStats::CenturiesCount), c.centuries);
    }
    // Not while the user bowls.
    StartInnings(false);
    Celebrate(60);
    EventManager::Instance().Update();
    EXPECT_EQ(w.Stat(UserStats::HalfCenturiesCount), 0);
}

TEST_F(ModeStatistics, TheEndOfAMatchCountsItForTheModeAndItsVictoryAndExperience) {
    EndMatch(false);
    ASSERT_EQ(w.modeStats.size(), 1u);
    EXPECT_EQ(w.modeStats[0].keyIndex, static_cast<int>(UserStatsModeSpecific::TotalMatchesPlayed));
    EXPECT_EQ(w.modeStats[0].gameMode, static_cast<int>(GameMode::QuickPlay));
    EXPECT_EQ(w.modeStats[0].value, 1);
    EXPECT_EQ(w.expAsked, std::vector<GameMode>{GameMode::QuickPlay});
    EXPECT_EQ(w.Stat(UserStats::Experience), 40);
    EndMatch(true);
    ASSERT_EQ(w.modeStats.size(), 3u);
    EXPECT_EQ(w.modeStats[2].keyIndex, static_cast<int>(UserStatsModeSpecific::TotalVictories));
    EXPECT_EQ(w.Stat(UserStats::Experience), 80);
}

TEST_F(CricketModeTest, TheMiniGameControllersAreMadeByNameAndDoNothingVisible) {
    for (const char* name : {"ControlLayer::KeeperGameController", "ControlLayer::TriviaGameController",
                             "ControlLayer::PredictionGameController"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<IController> c = ControllerRegistry::Create(name);
        ASSERT_NE(c, nullptr);
        c->Initialize();
        c->Update();
        Utils::EventAsync(GameEvents::TAPEvent());
        c->Release();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace GameLogic
