/*
 * Drives the match UI controller through the event bus and checks what comes of it: the current
 * screen, the pop-ups shown, the scenes asked for and the time scale. The tests share one fixture,
 * which loads the match UI, steps frames and records scene requests, so a test loads the UI before
 * it posts anything. Screen changes are mostly read after some frames have run, while a few are
 * checked straight after the event to show that they happen within it. Several tests walk a table
 * on one loaded UI, so a row starts from the screen the row before it left.
 */
#include "screens/ingame/in_game_ui_controller.h"

#include <gtest/gtest.h>

#include "data/records/profile_events.h"
#include "engine/core/time.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "match/states/state_events.h"
#include "screens/ingame/in_game_test_fixture.h"
#include "ui/ui_screen.h"

namespace {

using GameConsts::GameScreenID;
using GameConsts::InGameStateType;
using GameConsts::StateOperation;
using ingame_test::InGameUITest;
using ControllerTables = InGameUITest;

// Posts a step of the match flow on the bus, so the tests go through the controller's subscription
// and not through a direct call to its handler.
void State(InGameStateType state, StateOperation op) {
    Utils::EventAsync(GameEvents::InGameStateEvent(state, nullptr, op));
}

// The main state travels as the event's integer argument, while the step and its data pairs are
// set on the event afterwards. The tests here pass no pairs, as they look at the screen alone.
void SubState(InGameStateType main, int sub, std::vector<UIDataPair> pairs = {}) {
    GameEvents::FSMSubStateEvent e(static_cast<int>(main));
    e.subState = sub;
    e.keyPairs = std::move(pairs);
    Utils::EventAsync(e);
}

// One flow event and the screen that should be current after it. For a row that changes no screen,
// the expected value is the one the previous row ended on.
struct StateCase {
    InGameStateType state;
    StateOperation op;
    GameScreenID expected;
};

// The rows depend on their order. Celebrations and UI expect ManualFieldingScreen just because
// FieldingPreset opened it before them, and TeamIntro expects None because it hides the HUD that
// GamePlay left open. A row put in between must keep those carried-over values right.
TEST_F(ControllerTables, EachMatchStateEnteringAndLeavingOpensItsScreen) {
    LoadMatchUI();
    const StateCase cases[] = {
        {InGameStateType::Toss, StateOperation::Enter, GameScreenID::Toss},
        {InGameStateType::Toss, StateOperation::Exit, GameScreenID::Toss},
        {InGameStateType::BatsmanIntro, StateOperation::Enter, GameScreenID::BatsmanIntroStats},
        {InGameStateType::GamePlay, StateOperation::Enter, GameScreenID::HUD},
        {InGameStateType::GamePlay, StateOperation::Exit, GameScreenID::HUD},
        {InGameStateType::TeamIntro, StateOperation::Enter, GameScreenID::None},
        {InGameStateType::BattingControlSelection, StateOperation::Enter,
         GameScreenID::BattingControlSelection},
        {InGameStateType::AutoSession, StateOperation::Enter, GameScreenID::ScoreCard},
        {InGameStateType::SessionCompleteUI, StateOperation::Enter, GameScreenID::ScoreCard},
        {InGameStateType::OnPitchStats, StateOperation::Enter, GameScreenID::OnPitchStats},
        // Hiding leaves the default screen current.
        {InGameStateType::CountDownStartMatch, StateOperation::Enter, GameScreenID::None},
        {InGameStateType::PartnerShipStats, StateOperation::Enter, GameScreenID::PartnershipGraph},
        {InGameStateType::MatchIntro, StateOperation::Enter, GameScreenID::IntroScreen},
        {InGameStateType::FieldingPreset, StateOperation::Enter, GameScreenID::ManualFieldingScreen},
        // A state with no row changes nothing but the state kept.
        {InGameStateType::Celebrations, StateOperation::Enter, GameScreenID::ManualFieldingScreen},
        // A UI state with no between-balls screen pending leaves the screen.
        {InGameStateType::UI, StateOperation::Enter, GameScreenID::ManualFieldingScreen},
        {InGameStateType::Prematch, StateOperation::Exit, GameScreenID::None},
    };
    for (const StateCase& c : cases) {
        State(c.state, c.op);
        // Entering game play hides and then opens the HUD, so the screen is read after the frames
        // have let such a change finish.
        Frames(30);
        EXPECT_EQ(Current(), static_cast<int>(c.expected))
            << GameConsts::EnumName(c.state) << (c.op == StateOperation::Enter ? " entered" : " left");
        // The state is kept for every row, also for those that leave the screen alone.
        EXPECT_EQ(controller.currentState(), c.state);
    }
}

// Covers both ends of a pending between-balls screen. The first one, OnPitchStats, is used by the
// next UI state. The second, PartnershipGraph, is dropped when game play is left, so the UI state
// after it has nothing to open.
TEST_F(ControllerTables, ABetweenBallsScreenOpensAtTheNextUIStateButNotAfterGamePlayIsLeft) {
    LoadMatchUI();
    Utils::EventAsync(
        GameEvents::InGameEvents::RandomCutsceneUIEvent(static_cast<int>(GameScreenID::OnPitchStats)));
    State(InGameStateType::UI, StateOperation::Enter);
    Frames(30);
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::OnPitchStats));

    Utils::EventAsync(
        GameEvents::InGameEvents::RandomCutsceneUIEvent(static_cast<int>(GameScreenID::PartnershipGraph)));
    State(InGameStateType::GamePlay, StateOperation::Exit);
    Frames(30);
    // Leaving game play puts the pending id back to 999, the value that stands for no screen.
    // Without this reset the UI state below would open PartnershipGraph.
    EXPECT_EQ(controller.randomUIscreenID(), KVX20::InGameUIController::kNoBetweenBallsScreen);
    State(InGameStateType::UI, StateOperation::Enter);
    Frames(30);
    // The HUD was opened by leaving game play, and the UI state did not replace it.
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::HUD));
}

// A main state, a step within it and the screen expected afterwards.
struct SubStateCase {
    InGameStateType main;
    int sub;
    GameScreenID expected;
};

// For the UI state the step picks the screen: 1 gives ScoreBoard, 3 BatsmanSelection and 4
// BowlerSelection. The last two rows must come after step 4, since they prove that nothing changed
// by still finding BowlerSelection.
TEST_F(ControllerTables, SubStatesGoToTheScreensThatFollowThem) {
    LoadMatchUI();
    const SubStateCase cases[] = {
        {InGameStateType::Toss, 2, GameScreenID::Toss},
        {InGameStateType::GamePlay, 1, GameScreenID::HUD},
        {InGameStateType::ProcessBallData, 0, GameScreenID::Revive},
        {InGameStateType::UI, 1, GameScreenID::ScoreBoard},
        {InGameStateType::UI, 3, GameScreenID::BatsmanSelection},
        {InGameStateType::UI, 4, GameScreenID::BowlerSelection},
        // The other steps of the UI state, and other states, change nothing.
        {InGameStateType::UI, 2, GameScreenID::BowlerSelection},
        {InGameStateType::Umpire, 1, GameScreenID::BowlerSelection},
    };
    for (const SubStateCase& c : cases) {
        SubState(c.main, c.sub);
        Frames(30);
        EXPECT_EQ(Current(), static_cast<int>(c.expected))
            << GameConsts::EnumName(c.main) << " step " << c.sub;
    }
}

// A game play step normally opens the HUD, as the table above shows. While the letterbox is in,
// that must not happen, or the HUD would be drawn over it.
TEST_F(ControllerTables, WhileTheLetterboxIsInAGamePlaySubStateDoesNotReopenTheHud) {
    LoadMatchUI();
    State(InGameStateType::GamePlay, StateOperation::Enter);
    Frames(30);
    Utils::EventAsync(GameEvents::ToggleLetterBoxEvent(true, 1));
    // Read with no frame in between: the toggle hides the screen while its event is handled.
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::None));
    SubState(InGameStateType::GamePlay, 1);
    // The frames give a wrongly reopened HUD time to show up before the check.
    Frames(30);
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::None));
    Utils::EventAsync(GameEvents::ToggleLetterBoxEvent(false, 1));
    // Taking the letterbox out brings the HUD back at once, with no further flow event.
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::HUD));
}

// A receiver of the match data pushes, as a screen registers it.
class DataProbe : public UIScreen<GameConsts::GameScreenID> {
public:
    // The addresses of the match data received, in order of arrival. They serve to tell one push
    // from another, and a null entry marks a value that was of another type or carried no data.
    std::vector<const GameLogic::MatchData*> seen;

protected:
    void RegisterDataPairs() override {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // pushed value must be the event itself, not a pointer to it, for the cast to succeed.
        AddDataPair(static_cast<int>(GameConsts::InGameDataPairKeys::MatchData), [this](const std::any& v) {
            const auto* e = std::any_cast<GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent>(&v);
            seen.push_back(e != nullptr ? e->matchData.get() : nullptr);
        });
    }
};

// Guards the rule that a push carries its own copy of the value. If two pushes in a frame shared
// one event object, the probe would receive the second value twice and the first would be lost.
TEST_F(ControllerTables, TwoPushesInOneFrameEachDeliverTheirOwnValue) {
    // Components are registered by name in a static table, so the name may already be there when
    // the test is repeated in the same process.
    if (!engine::ui::LayoutAsset::HasComponent("DataProbe")) {
        engine::ui::LayoutAsset::RegisterComponent(
            "DataProbe", [](engine::GameObject* go, const engine::json::Value&, engine::ui::LayoutContext&) {
                auto* probe = go->AddComponent<DataProbe>();
                probe->SetScreenID(GameScreenID::CricketerStats);
                probe->requireAnimations = false;
                // The cast makes the lambda return the base component pointer and not the probe's
                // own type.
                return static_cast<engine::Component*>(probe);
            });
    }
    // The extra layout adds a node named Probe to the match UI, which places the probe where
    // pushed data reaches it.
    engine::GameObject* ui = LoadMatchUI(GameConsts::GameMode::QuickPlay,
                                         R"({"name": "Probe", "components": [{"type": "DataProbe"}]})");
    auto* probe = engine::ui::FindChild(ui, "Probe", true)->GetComponent<DataProbe>();
    ASSERT_NE(probe, nullptr);
    // Starts from an empty record, so whatever is seen later comes from the two pushes below.
    ASSERT_TRUE(probe->seen.empty());

    // Two separate objects with equal contents: their addresses alone tell the deliveries apart,
    // and both stay alive until the comparison.
    auto first = std::make_shared<GameLogic::MatchData>();
    auto second = std::make_shared<GameLogic::MatchData>();
    GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent a;
    a.matchData = first;
    GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent b;
    b.matchData = second;
    Utils::EventAsync(a);
    Utils::EventAsync(b);
    EXPECT_TRUE(probe->seen.empty()) << "pushes are queued for the next frame";
    Frames(1);
    // One frame delivers both values, in the order they were posted.
    EXPECT_EQ(probe->seen, (std::vector<const GameLogic::MatchData*>{first.get(), second.get()}));
}

// What a press of Escape may lead to. The switch in the test below checks the screen and the
// pop-ups for each outcome.
enum class Escape { Pauses, AsksToQuit, Resumes, Nothing };
struct EscapeCase {
    GameScreenID screen;
    Escape expected;
};

// Sends Escape from one screen after another on the same UI. Play screens pause, screens where the
// match is not in play ask to quit, Revive ignores it and the pause itself resumes.
TEST_F(ControllerTables, EscapeOnEachKindOfScreen) {
    const EscapeCase cases[] = {
        {GameScreenID::HUD, Escape::Pauses},
        {GameScreenID::None, Escape::Pauses},
        {GameScreenID::BatsmanIntroStats, Escape::Pauses},
        {GameScreenID::Toss, Escape::AsksToQuit},
        {GameScreenID::GameOver, Escape::AsksToQuit},
        {GameScreenID::ScoreCard, Escape::AsksToQuit},
        // The match-end scoreboard: the match is over, so it asks to quit as the game-over does.
        {GameScreenID::ScoreBoard, Escape::AsksToQuit},
        {GameScreenID::Revive, Escape::Nothing},
        // Escape leaves the pause as RESUME does.
        {GameScreenID::PauseMenu, Escape::Resumes},
    };
    LoadMatchUI();
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(std::string(GameConsts::EnumName(c.screen)));
        // A case left paused is resumed first, as a person leaves the pause: switching away under
        // it would leave the pause below the HUD in the screen history.
        if (Current() == static_cast<int>(GameScreenID::PauseMenu)) {
            Back();
            Frames(3);
        }
        // Going through the HUD first gives each case the same screen beneath it, and it is the
        // HUD that the Resumes case expects to return to.
        Switch(GameScreenID::HUD);
        Switch(c.screen);
        // If the switch had failed, the case would be judged on the HUD, where Escape pauses, and
        // the result would mislead.
        ASSERT_EQ(Current(), static_cast<int>(c.screen));
        Back();
        Frames(3);
        const std::vector<KVX20::UIPopupPanel*> shown = PopUps();
        switch (c.expected) {
            case Escape::Pauses:
                EXPECT_EQ(Current(), static_cast<int>(GameScreenID::PauseMenu));
                EXPECT_TRUE(shown.empty());
                break;
            case Escape::AsksToQuit:
                EXPECT_EQ(Current(), static_cast<int>(c.screen));
                // Stops the test when no pop-up is up, because front() on an empty vector is
                // undefined.
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown.front()->title->text(), "QUIT");
                EXPECT_EQ(shown.front()->message->text(), "ARE YOU SURE YOU WANT \n TO QUIT TO MAIN MENU?");
                // No keeps the match.
                ASSERT_TRUE(shown.front()->noButton->Click());
                Frames(3);
                EXPECT_EQ(Current(), static_cast<int>(c.screen));
                break;
            case Escape::Resumes:
                EXPECT_EQ(Current(), static_cast<int>(GameScreenID::HUD));
                EXPECT_TRUE(shown.empty());
                break;
            case Escape::Nothing:
                EXPECT_EQ(Current(), static_cast<int>(c.screen));
                EXPECT_TRUE(shown.empty());
                break;
        }
        // For the quit cases this proves that No closed the pop-up. It also keeps a leftover one
        // from being counted in the next case.
        EXPECT_TRUE(PopUps().empty());
    }
    // Neither Escape nor the No answers may have asked for a scene.
    EXPECT_TRUE(scenes.empty());
}

// The energy system as the restart needs it: it pays the price when enough energy is left.
struct EnergyFake {
    // Energy left, set by the test before it restarts the match.
    int energy = 0;
    // The prices asked for, in order, recorded whether or not they could be paid.
    std::vector<int> asked;
    // The handler captures this, so the fake must stay where it was built and not be copied or
    // moved. Declared last, the subscription is destroyed before the fields its handler uses.
    EventManager::Subscription sub =
        EventManager::Instance().Subscribe<GameEvents::CheckEnergyBeforeDelegateInvokeEvent>(
            [this](GameEvents::CheckEnergyBeforeDelegateInvokeEvent& e) {
                asked.push_back(e.requiredEnergy());
                const bool enough = energy >= e.requiredEnergy();
                if (enough) {
                    energy -= e.requiredEnergy();
                }
                // Answers within the event's handling. The caller's action gets true once the
                // price is taken, or false with the energy untouched.
                e.actionToInvoke()(enough);
            });
};

// With a price of 3, energy 5 pays and leaves 2, and the match restarts. Energy 2 falls short,
// stays 2 and leads to the offer pop-up. Both rounds therefore end with 2, and the scene list is
// what tells them apart.
TEST_F(ControllerTables, RestartPaysTheMatchEnergyOrOffersAVideo) {
    // Set before the UI is loaded, as the controller is expected to hold this price right after
    // loading.
    settings[static_cast<int>(GameConsts::GameSettingType::CurrentMatchEnergyRequired)] = 3;
    for (const int energy : {5, 2}) {
        SCOPED_TRACE("energy " + std::to_string(energy));
        EnergyFake fake;
        fake.energy = energy;
        scenes.clear();
        // The first round loads the UI. The second reuses it unless the controller no longer has a
        // UI manager.
        if (controller.uiManager() == nullptr) {
            LoadMatchUI();
        }
        ASSERT_EQ(controller.requiredEnergy(), 3);
        Utils::EventAsync(GameEvents::UIEvent(static_cast<int>(GameScreenID::PauseMenu), "Restart", true));
        Frames(3);
        ASSERT_EQ(PopUps().size(), 1u);
        EXPECT_EQ(PopUps().front()->title->text(), "RESTART");
        ASSERT_TRUE(PopUps().front()->yesButton->Click());
        Frames(4);
        // The price was asked for exactly once, and just after Yes was clicked.
        EXPECT_EQ(fake.asked, std::vector<int>{3});
        if (energy >= 3) {
            EXPECT_EQ(fake.energy, 2);
            EXPECT_EQ(scenes, std::vector<std::string>{"Game"});
            EXPECT_TRUE(PopUps().empty());
        } else {
            EXPECT_EQ(fake.energy, 2);
            EXPECT_TRUE(scenes.empty());
            // The confirmation is gone and the energy offer stands alone in its place.
            ASSERT_EQ(PopUps().size(), 1u);
            EXPECT_EQ(PopUps().front()->title->text(), "Not Enough Energy");
            // Declining the offer must not restart the match for free.
            ASSERT_TRUE(PopUps().front()->noButton->Click());
            Frames(3);
            EXPECT_TRUE(scenes.empty());
        }
    }
}

// Goes through the quit question twice, first with No and then with Yes, to show that declining
// leaves the pause able to ask again.
TEST_F(ControllerTables, QuitAsksAndYesLoadsTheMenuWhileNoReturnsToThePauseScreen) {
    LoadMatchUI();
    Switch(GameScreenID::HUD);
    Utils::EventAsync(GameEvents::UIEvent(static_cast<int>(GameScreenID::HUD), "Pause", true));
    // The pause screen is current as soon as the event has been handled, before a frame runs.
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::PauseMenu));
    Utils::EventAsync(GameEvents::UIEvent(static_cast<int>(GameScreenID::PauseMenu), "Quit", true));
    Frames(3);
    ASSERT_EQ(PopUps().size(), 1u);
    // The pause's QUIT asks with other words than Escape does on the screens tested above.
    EXPECT_EQ(PopUps().front()->message->text(), "Are sure want to quit the match ?");
    ASSERT_TRUE(PopUps().front()->noButton->Click());
    Frames(3);
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::PauseMenu));
    EXPECT_TRUE(scenes.empty());
    Utils::EventAsync(GameEvents::UIEvent(static_cast<int>(GameScreenID::PauseMenu), "Quit", true));
    Frames(3);
    ASSERT_TRUE(PopUps().front()->yesButton->Click());
    Frames(3);
    EXPECT_EQ(scenes, std::vector<std::string>{"Menu"});
}

// Each way out of the pause gives the match the time scale it had before (a slow replay's here),
// with the HUD drawn again; QUIT then No keeps the pause drawn and the clock stopped until then.
enum class WayOut { Resume, Escape, QuitNoThenResume };

// The ways out run one after another on the same UI, and each round sets the HUD and the scale
// anew. A scale of 0.3 tells giving back the old value from simply setting it to 1.
TEST_F(ControllerTables, EveryWayOutOfThePauseGivesBackTheTimeScaleFromBeforeIt) {
    engine::GameObject* ui = LoadMatchUI();
    for (const WayOut way : {WayOut::Resume, WayOut::Escape, WayOut::QuitNoThenResume}) {
        SCOPED_TRACE(static_cast<int>(way));
        Switch(GameScreenID::HUD);
        engine::Time::SetTimeScale(0.3f);
        Utils::EventAsync(GameEvents::UIEvent(static_cast<int>(GameScreenID::HUD), "Pause", true));
        // Frames still run while the scale is 0, so the pause can finish opening.
        Frames(40);
        ASSERT_EQ(Current(), static_cast<int>(GameScreenID::PauseMenu));
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        // Shared by two of the ways out, so that the one through No ends just as a plain resume
        // does.
        const auto resume = [this] {
            Utils::EventAsync(GameEvents::UIEvent(static_cast<int>(GameScreenID::PauseMenu), "Resume", true));
            Frames(40);
        };
        switch (way) {
            case WayOut::Resume:
                resume();
                break;
            case WayOut::Escape:
                Back();
                Frames(40);
                break;
            case WayOut::QuitNoThenResume:
                Utils::EventAsync(
                    GameEvents::UIEvent(static_cast<int>(GameScreenID::PauseMenu), "Quit", true));
                Frames(3);
                ASSERT_EQ(PopUps().size(), 1u);
                ASSERT_TRUE(PopUps().front()->noButton->Click());
                Frames(40);
                EXPECT_EQ(Current(), static_cast<int>(GameScreenID::PauseMenu));
                EXPECT_TRUE(Shown(ui, "PauseScreen")) << "the pause is drawn";
                EXPECT_EQ(engine::Time::timeScale(), 0.0f);
                resume();
                break;
        }
        EXPECT_EQ(Current(), static_cast<int>(GameScreenID::HUD));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
        EXPECT_TRUE(PopUps().empty());
    }
    // The time scale is global, so it is put back to normal for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(scenes.empty());
}

// The flow moves on as the pause opens (the ball just ended): its states' screens wait, the pause
// stays up with the clock stopped, and once he resumes the screen is the one the flow stands at.
TEST_F(ControllerTables, AStateReachedUnderThePauseShowsItsScreenOnlyAfterIt) {
    engine::GameObject* ui = LoadMatchUI();
    Switch(GameScreenID::HUD);
    Utils::EventAsync(GameEvents::UIEvent(static_cast<int>(GameScreenID::HUD), "Pause", true));
    Frames(40);
    ASSERT_EQ(Current(), static_cast<int>(GameScreenID::PauseMenu));
    State(InGameStateType::GamePlay, StateOperation::Exit);
    State(InGameStateType::BallIntervalCutscenesEmpty, StateOperation::Enter);
    Frames(40);
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::PauseMenu));
    EXPECT_TRUE(Shown(ui, "PauseScreen")) << "the pause is drawn";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Utils::EventAsync(GameEvents::UIEvent(static_cast<int>(GameScreenID::PauseMenu), "Resume", true));
    Frames(40);
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::None)) << "the flow's last state hides the screens";
    // The kept state is the last one the flow reached, even though it was announced during the
    // pause.
    EXPECT_EQ(controller.currentState(), InGameStateType::BallIntervalCutscenesEmpty);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Restores the global scale even when the check above has failed, since EXPECT does not end
    // the test.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
