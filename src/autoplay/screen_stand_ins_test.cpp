#include "autoplay/screen_stand_ins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "match/core/flag_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/session_events.h"
#include "match/states/state_events.h"

namespace GameLogic {
namespace {

namespace IGE = GameEvents::InGameEvents;
using GameConsts::InGameStateType;

// The person's match with its stand-ins, and what they sent, in order.
class MatchStandInsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        standIns.Initialize();
        auto& bus = EventManager::Instance();
        heard += bus.Subscribe<GameEvents::EndMatchIntro>([this](auto&) { sent.push_back("intro ended"); });
        heard += bus.Subscribe<GameEvents::EndTeamlistAnimation>(
            [this](auto&) { sent.push_back("team list ended"); });
        heard +=
            bus.Subscribe<GameEvents::FieldingPresetUIEvent>([this](GameEvents::FieldingPresetUIEvent& e) {
                sent.push_back(e.doneClicked_FS ? "field done" : "field?");
            });
        heard += bus.Subscribe<IGE::RandomCutsceneUIExitEvent>([this](IGE::RandomCutsceneUIExitEvent& e) {
            sent.push_back("card " + std::to_string(e.GameScreenID));
        });
        heard += bus.Subscribe<IGE::RainInterruptSkipEvent>([this](auto&) { sent.push_back("rain ended"); });
        heard += bus.Subscribe<IGE::StartNextSession>([this](auto&) { sent.push_back("next innings"); });
        heard += bus.Subscribe<GameEvents::CutsceneEndedEvent>([this](GameEvents::CutsceneEndedEvent& e) {
            sent.push_back(std::string("cutscene ended") + (e.timedOut ? " (timed out)" : ""));
        });
    }
    void TearDown() override {
        heard.Reset();
        standIns.Release();
        EventManager::Instance().Release();
    }
    void Enter(InGameStateType state) {
        Utils::EventSync(GameEvents::InGameStateEvent(state, nullptr, GameConsts::StateOperation::Enter));
    }
    void Run(double seconds) {
        // Frames as the game runs them: the bus drained, the stand-ins updated.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            EventManager::Instance().Update();
            app.RunFrames(1, 1.0f / 60.0f);
            standIns.Update();
        }
        EventManager::Instance().Update();
    }

    engine::Application app;
    MatchStandIns standIns;
    EventManager::Subscriptions heard;
    std::vector<std::string> sent;
};

// Each state without its screen is answered as the screen would, after a moment; a state whose
// screen is in the game (the toss) is left to it.
TEST_F(MatchStandInsTest, AnswersTheStatesThatHaveNoScreenAndLeavesTheRest) {
    const struct {
        InGameStateType state;
        std::vector<std::string> answer;
    } cases[] = {
        {InGameStateType::MatchIntro, {"intro ended"}},
        {InGameStateType::ListOfTeamPlayersIntro, {"team list ended"}},
        {InGameStateType::FieldingPreset, {"field done"}},
        {InGameStateType::Toss, {}},
        {InGameStateType::BattingControlSelection, {}},
    };
    for (const auto& c : cases) {
        sent.clear();
        Enter(c.state);
        Run(0.05);
        EXPECT_TRUE(sent.empty()) << GameConsts::EnumName(c.state) << ": answered at once";
        Run(MatchStandIns::kCutsceneSeconds + 0.05);
        EXPECT_EQ(sent, c.answer) << GameConsts::EnumName(c.state);
    }
}

// A between-balls card plays on, the match-stopped card too: no stand-in ends an innings for rain.
// The innings break starts the next innings, unless the match is over.
TEST_F(MatchStandInsTest, ContinuesTheCardsAndTheInningsBreakButNotAfterTheResult) {
    Utils::EventSync(IGE::RandomCutsceneUIEvent(5));
    Enter(InGameStateType::UI);
    Run(0.2);
    Utils::EventSync(IGE::RandomCutsceneUIEvent(27));
    Enter(InGameStateType::UI);
    Run(0.2);
    Enter(InGameStateType::UI);  // no card was asked for
    Run(0.2);
    EXPECT_EQ(sent, (std::vector<std::string>{"card -1", "card -1"}));

    sent.clear();
    Enter(InGameStateType::SessionCompleteUI);
    Run(MatchStandIns::kInningsBreakSeconds - 0.1);
    EXPECT_TRUE(sent.empty());
    Run(0.2);
    EXPECT_EQ(sent, (std::vector<std::string>{"next innings"}));
    sent.clear();
    Enter(InGameStateType::SessionCompleteUI);
    Utils::EventSync(IGE::MatchCompletedEvent());
    Run(MatchStandIns::kInningsBreakSeconds + 0.2);
    EXPECT_TRUE(sent.empty());
}

// A cutscene nobody plays ends at once, not after the flow's time-out.
TEST_F(MatchStandInsTest, EndsACutsceneNobodyPlays) {
    Utils::EventSync(GameEvents::PlayCutsceneEvent(GameConsts::CutSceneType::Prematch));
    Run(MatchStandIns::kCutsceneSeconds + 0.05);
    EXPECT_EQ(sent, (std::vector<std::string>{"cutscene ended"}));
}

}  // namespace
}  // namespace GameLogic
