#include "screens/ingame/toss_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/records/data_events.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/toggle.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "screens/ingame/default_screens.h"
#include "screens/ingame/in_game_test_fixture.h"
#include "screens/ingame/match_intro.h"

namespace {

using GameConsts::GameMode;
using GameConsts::GameScreenID;
using GameConsts::InGameStateType;
using ingame_test::InGameUITest;
using TossScreen = InGameUITest;
using Step = KVX20::TossUI::TossAnimState;
using Answer = std::map<std::string, std::any>;

bool BoolOf(const Answer& a, const char* key) {
    const auto it = a.find(key);
    return it != a.end() && std::any_cast<bool>(it->second);
}

class Toss : public InGameUITest {
protected:
    // The toss state as the screen sees it: entered, then its steps with their pairs.
    engine::GameObject* Start(GameMode mode) {
        engine::GameObject* ui = LoadMatchUI(mode);
        settings[static_cast<int>(GameConsts::GameSettingType::PitchType)] = 3;
        Utils::EventAsync(
            GameEvents::InGameStateEvent(InGameStateType::Toss, nullptr, GameConsts::StateOperation::Enter));
        Frames(2);
        screen = engine::ui::FindChild(ui, "TossScreen", true);
        return ui;
    }
    void Step_(Step step, std::vector<UIDataPair> pairs = {}) {
        GameEvents::FSMSubStateEvent e(static_cast<int>(InGameStateType::Toss));
        e.subState = static_cast<int>(step);
        e.keyPairs = std::move(pairs);
        Utils::EventAsync(e);
        Frames(30);
    }
    std::string Description() { return TextUnder(screen, "Description"); }
    engine::GameObject* screen = nullptr;
};

TEST_F(Toss, TheOpeningStartsTheTossAndTheCallReachesTheTossState) {
    Start(GameMode::QuickPlay);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].empty()) << "the opening event continues the toss state";
    EXPECT_EQ(TextUnder(screen, "PitchInfoText"), "A flat, dead pitch: runs for the batters.");

    Step_(Step::Begin);
    EXPECT_FALSE(Shown(screen, "ChooseCoinSide"));
    Step_(Step::HeadOrTail);
    EXPECT_EQ(Description(), "Make your call!");
    EXPECT_TRUE(Shown(screen, "ChooseCoinSide"));
    EXPECT_TRUE(Shown(screen, "BgShade"));
    ASSERT_TRUE(Press(screen, "Tails"));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(BoolOf(answers[1], "Tails"));
    EXPECT_FALSE(answers[1].count("Heads"));
    // The same step sent again changes nothing.
    Step_(Step::HeadOrTail);
    EXPECT_EQ(answers.size(), 2u);
    Step_(Step::Tossing);
    EXPECT_EQ(Description(), "Please wait!");
    EXPECT_FALSE(Shown(screen, "ChooseCoinSide"));
}

struct LostCase {
    const char* name;
    std::vector<UIDataPair> pairs;
    const char* description;
};

TEST_F(Toss, ALostTossNamesTheOpponentsChoiceAndAsksOnlyWithKey101) {
    const LostCase cases[] = {
        {"without 101", {{1, false}, {2, true}}, "You have lost the toss, Opponent choose Batting."},
        {"101 false",
         {{1, false}, {2, false}, {101, false}},
         "You have lost the toss, Opponent choose Bowling."},
        {"101 true",
         {{1, false}, {2, true}, {101, true}},
         "You have lost the toss, Opponent choose Batting. \n Would you like to change?"},
        {"the last 101 decides",
         {{1, false}, {2, true}, {101, true}, {101, false}},
         "You have lost the toss, Opponent choose Batting."},
    };
    for (const LostCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Start(GameMode::QuickPlay);
        Step_(Step::Tossing);
        Step_(Step::WonOrLoose, c.pairs);
        EXPECT_EQ(Description(), c.description);
        EXPECT_TRUE(Shown(screen, "UserLost"));
        EXPECT_FALSE(Shown(screen, "SelectMode"));
        // Accepting the opponent's choice: batting when he bowls.
        answers.clear();
        ASSERT_TRUE(Press(screen, "Continue"));
        ASSERT_EQ(answers.size(), 1u);
        const bool opponentBats = std::any_cast<bool>(c.pairs[1].value);
        EXPECT_EQ(BoolOf(answers[0], "IsBattingChoosen"), !opponentBats);
    }
}

TEST_F(Toss, TheWinnersCountdownShowsFiveToOneOnItsClockAndThenChoosesBatting) {
    Start(GameMode::Exibition);
    Step_(Step::Tossing);
    answers.clear();
    GameEvents::FSMSubStateEvent won(static_cast<int>(InGameStateType::Toss));
    won.subState = static_cast<int>(Step::WonOrLoose);
    won.keyPairs = {{1, true}, {101, true}};
    Utils::EventAsync(won);
    EXPECT_EQ(Description(), "You have won the toss, choose batting or bowling");
    engine::GameObject* timer = engine::ui::FindChild(screen, "Timer", true);
    auto* clock = engine::ui::FindChild(screen, "ClockCircleImg", true)->GetComponent<engine::ui::Image>();
    std::vector<std::string> shown;
    std::vector<float> fills;
    for (int second = 0; second < 5; ++second) {
        shown.push_back(TextUnder(timer, "Text"));
        fills.push_back(clock->fillAmount());
        Seconds(1.0f);
        if (second < 4) {
            EXPECT_TRUE(answers.empty()) << "decided early at " << second;
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{" 5", " 4", " 3", " 2", " 1"}));
    ASSERT_EQ(fills.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(fills[static_cast<std::size_t>(i)], (5 - i) * 0.2f, 1e-5f);
    }
    Frames(2);
    ASSERT_EQ(answers.size(), 1u) << "the expired countdown decides once";
    EXPECT_TRUE(BoolOf(answers[0], "IsBattingChoosen"));
}

TEST_F(Toss, ADecisionCancelsTheCountdownAndTheAutomaticContinue) {
    Start(GameMode::Exibition);
    Step_(Step::Tossing);
    Step_(Step::WonOrLoose, {{1, true}});
    answers.clear();
    Seconds(1.5f);
    ASSERT_TRUE(Press(screen, "Bowling"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(BoolOf(answers[0], "IsBattingChoosen"));
    EXPECT_TRUE(answers[0].count("IsBattingChoosen"));
    Seconds(6.0f);
    EXPECT_EQ(answers.size(), 1u) << "the countdown fired after the decision";

    // A lost toss continues by itself after two seconds, unless the user answered first.
    TearDown();
    SetUp();
    Start(GameMode::Exibition);
    Step_(Step::Tossing);
    Step_(Step::WonOrLoose, {{1, false}, {2, false}});
    answers.clear();
    ASSERT_TRUE(Press(screen, "Continue"));
    Seconds(3.0f);
    EXPECT_EQ(answers.size(), 1u);
    TearDown();
    SetUp();
    Start(GameMode::Exibition);
    Step_(Step::Tossing);
    Step_(Step::WonOrLoose, {{1, false}, {2, false}});
    answers.clear();
    Seconds(2.2f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].empty()) << "the automatic continue accepts the opponent's choice";

    // Asked whether he would change the opponent's choice, he has the decision's time to answer.
    TearDown();
    SetUp();
    Start(GameMode::Exibition);
    Step_(Step::Tossing);
    Step_(Step::WonOrLoose, {{1, false}, {2, false}, {KVX20::TossUI::kMayChangeDecisionKey, true}});
    answers.clear();
    const int countDown = screen->GetComponent<KVX20::TossUI>()->countDown;
    // The step's own frames were half a second of it.
    Seconds(static_cast<float>(countDown) - 1.0f);
    EXPECT_TRUE(answers.empty()) << "the question went before its time";
    Seconds(1.0f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].empty());
}

TEST_F(Toss, TheHandshakeNamesTheWinnerAndHisChoice) {
    EventManager::Subscription names =
        EventManager::Instance().Subscribe<GameEvents::Data::TeamInfo::GetTeamName>(
            [](GameEvents::Data::TeamInfo::GetTeamName& e) {
                e.callBack(e.teamIndex == 1 ? "India" : "Australia");
            });
    Start(GameMode::QuickPlay);
    Step_(Step::Tossing);
    Step_(Step::WonOrLoose, {{1, false}, {2, true}});
    Step_(Step::ShakeHand);
    EXPECT_EQ(Description(), "Australia won the toss and elected to batting");
}

// The scheme screen after the toss, as the match flow enters it.
class SchemeScreen : public Toss {
protected:
    engine::GameObject* EnterTheSchemeScreen() {
        engine::GameObject* ui = LoadMatchUI();
        Utils::EventAsync(GameEvents::InGameStateEvent(InGameStateType::BattingControlSelection, nullptr,
                                                       GameConsts::StateOperation::Enter));
        Frames(40);
        return engine::ui::FindChild(ui, "BattingControlSelection", true);
    }
};

TEST_F(SchemeScreen, WritesTheChosenSchemeAndNextLetsPlayGoOn) {
    engine::GameObject* scheme = EnterTheSchemeScreen();
    auto* pro = engine::ui::FindChild(scheme, "ControlsProToggle", true)->GetComponent<engine::ui::Toggle>();
    auto* classic =
        engine::ui::FindChild(scheme, "ControlsClassicToggle", true)->GetComponent<engine::ui::Toggle>();
    EXPECT_TRUE(classic->isOn());
    pro->SetIsOn(true);
    Frames(2);
    EXPECT_FALSE(classic->isOn());
    EXPECT_EQ(engine::Prefs::Default().GetInt("ClassicControls", -1), 1);
    answers.clear();
    ASSERT_TRUE(Press(scheme, "Next"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].empty());
}

// The screen's title says whether he bats now or after his side has bowled.
TEST_F(SchemeScreen, TheTitleSaysWhetherHeBatsNowOrLater) {
    for (const bool batsNow : {true, false}) {
        SCOPED_TRACE(batsNow ? "he bats" : "he bowls");
        EventManager::Subscription who =
            EventManager::Instance().Subscribe<GameEvents::InGameEvents::IsUserTeamBattingEvent>(
                [batsNow](GameEvents::InGameEvents::IsUserTeamBattingEvent& e) { e.Answer(batsNow); });
        engine::GameObject* scheme = EnterTheSchemeScreen();
        EXPECT_EQ(TextUnder(scheme, "Title"),
                  batsNow ? "CHOOSE HOW YOU BAT" : "YOU BOWL FIRST: CHOOSE HOW YOU WILL BAT");
        who.Reset();
        TearDown();
        SetUp();
    }
}

// The end he watches from starts as he saved it, and the view, the switch and the tap panel all
// hear it, whether he touches it or not; a new choice is saved and heard.
TEST_F(SchemeScreen, StartsOnTheSavedEndAndTellsTheView) {
    engine::Prefs::Default().SetInt("BatterEnd", 1);
    std::vector<bool> heard;
    EventManager::Subscription ends =
        EventManager::Instance().Subscribe<GameEvents::InGameEvents::BatterEndEvent>(
            [&heard](GameEvents::InGameEvents::BatterEndEvent& e) { heard.push_back(e.BatterEnd); });
    engine::GameObject* scheme = EnterTheSchemeScreen();
    auto* batter = engine::ui::FindChild(scheme, "BatterEnd", true)->GetComponent<engine::ui::Toggle>();
    auto* bowler = engine::ui::FindChild(scheme, "BowlerEnd", true)->GetComponent<engine::ui::Toggle>();
    EXPECT_TRUE(batter->isOn());
    EXPECT_FALSE(bowler->isOn());
    EXPECT_EQ(heard, std::vector<bool>{true});
    bowler->SetIsOn(true);
    Frames(2);
    EXPECT_FALSE(batter->isOn());
    EXPECT_EQ(engine::Prefs::Default().GetInt("BatterEnd", -1), 0);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(PitchTable, OneTableNamesThePitchByTheStoredSetting) {
    EXPECT_EQ(KVX20::PitchName(0), "crack");
    EXPECT_EQ(KVX20::PitchName(1), "green");
    EXPECT_EQ(KVX20::PitchName(2), "dusty");
    EXPECT_EQ(KVX20::PitchName(3), "dead");
    EXPECT_EQ(KVX20::PitchName(4), "");
    EXPECT_EQ(KVX20::PitchName(-1), "");
}

// Each pitch is described as what it is, in the words of its own name.
TEST(PitchTable, TheTossDescribesEachPitchAsItIs) {
    for (int pitch = 0; pitch < 4; ++pitch) {
        const std::string line = KVX20::PitchInfo(pitch);
        SCOPED_TRACE(line);
        EXPECT_NE(line.find(KVX20::PitchName(pitch)), std::string::npos);
        for (int other = 0; other < 4; ++other) {
            if (other != pitch) {
                EXPECT_EQ(line.find(KVX20::PitchName(other)), std::string::npos);
            }
        }
        EXPECT_EQ(line.find("grassy"), std::string::npos);
    }
    EXPECT_EQ(KVX20::PitchInfo(4), "");
}

using DefaultScreen = InGameUITest;

TEST_F(DefaultScreen, EachShotTextHasItsOwnTwoSeconds) {
    engine::GameObject* ui = LoadMatchUI();
    KVX20::DefaultInGameUI* d = controller.defaultUI();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Shown(ui, "TextInfo"));
    d->SetTextInfo("EARLY");
    Seconds(1.5f);
    d->SetTextInfo("WIDE");
    Seconds(1.0f);
    // The first text's two seconds are over; the second's are not.
    EXPECT_TRUE(Shown(ui, "TextInfo"));
    EXPECT_EQ(TextUnder(ui, "TextInfo"), "WIDE");
    Seconds(1.2f);
    EXPECT_FALSE(Shown(ui, "TextInfo"));

    // The controller's texts: an extra always, a shot's timing only while the user bats.
    GameEvents::BatHitEvent hit;
    hit.timing = GameConsts::ShotTiming::PERFECT;
    Utils::EventAsync(hit);
    EXPECT_FALSE(Shown(ui, "TextInfo"));
    GameEvents::InGameEvents::OnTeamSessionStartedEvent batting;
    batting.isUserTeamBatting = true;
    Utils::EventAsync(batting);
    Utils::EventAsync(hit);
    EXPECT_EQ(TextUnder(ui, "TextInfo"), "PERFECT");
    Utils::EventAsync(GameEvents::InGameEvents::ExtraBallEvent(GameConsts::BallType::HighNoBall));
    EXPECT_EQ(TextUnder(ui, "TextInfo"), "HIGH NO BALL");
}

TEST_F(DefaultScreen, PraiseShowsTheBoundaryEffectOrTheWicketTextForThreeSeconds) {
    engine::GameObject* ui = LoadMatchUI();
    GameEvents::GratificationEvent four;
    four.text = "4";
    four.type = 4;
    Utils::EventAsync(four);
    EXPECT_TRUE(Shown(ui, "gratification"));
    EXPECT_TRUE(Shown(ui, "4"));
    EXPECT_FALSE(Shown(ui, "out"));
    GameEvents::GratificationEvent wicket;
    wicket.text = "BOWLED";
    Utils::EventAsync(wicket);
    EXPECT_FALSE(Shown(ui, "4"));
    EXPECT_TRUE(Shown(ui, "out"));
    EXPECT_EQ(TextUnder(ui, "out"), "BOWLED");
    Seconds(3.2f);
    EXPECT_FALSE(Shown(ui, "gratification"));
}

using PauseScreen = InGameUITest;

TEST_F(PauseScreen, TheMatchClockStandsWhileItIsShownAndTheIntroRecordNamesTheStadium) {
    ControlLayer::MatchIntroDataController intro;
    intro.Initialize();
    engine::GameObject* ui = LoadMatchUI();
    Switch(GameScreenID::HUD);
    Utils::EventAsync(GameEvents::UIEvent(static_cast<int>(GameScreenID::HUD), "Pause", true));
    Frames(40);
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::PauseMenu));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(TextUnder(ui, "SBHStadiumInfoText"), "Stadium :HARBROOK STADIUM, MUMBAI");
    engine::GameObject* pause = engine::ui::FindChild(ui, "PauseScreen", true);
    ASSERT_TRUE(Press(pause, "Resumee"));
    Frames(60);
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::HUD));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(pause->activeSelf());
}

TEST(MatchIntroRecord, TheStoredRecordOrTheDefaults) {
    const auto dir = std::filesystem::temp_directory_path() / "cricket_ingame_match_intro";
    std::filesystem::remove_all(dir);
    engine::Prefs::ConfigureDefault(dir);
    std::shared_ptr<GameLogic::MatchIntroData> d = ControlLayer::MatchIntroDataController::Read();
    EXPECT_EQ(d->stadiumLocationName, "LIVE FROM MUMBAI,INDIA");
    EXPECT_FLOAT_EQ(d->stdiumLocationTemp, 29.7f);
    EXPECT_FLOAT_EQ(d->rain, 11.0f);
    EXPECT_EQ(d->pitchType, 0);
    engine::Prefs::Default().SetString("MATCHINTRODATA",
                                       R"({"stadiumName": "Eden", "pitchType": 2, "rain": 40})");
    d = ControlLayer::MatchIntroDataController::Read();
    EXPECT_EQ(d->stadiumName, "Eden");
    EXPECT_EQ(d->pitchType, 2);
    EXPECT_FLOAT_EQ(d->rain, 40.0f);
    engine::Prefs::Default().SetString("MATCHINTRODATA", R"({"pitchType": "dead"})");
    EXPECT_EQ(ControlLayer::MatchIntroDataController::Read()->stadiumName, "Harbrook Stadium, Mumbai");
    engine::Prefs::ConfigureDefault({});
    std::filesystem::remove_all(dir);
}

}  // namespace
