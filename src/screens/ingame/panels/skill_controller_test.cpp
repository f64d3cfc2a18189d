/*
 * Drives the controller through the event bus, as a match would, and checks the labels and the
 * reported ratings. The fixture creates the named actors, initializes the controller and sends the
 * players-loaded event, in that order, so a test starts with three built, hidden labels. Tests
 * then send state or match data events and read the results back.
 */
#include "screens/ingame/panels/skill_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "ball/records/play_control_types.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/bus/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "screens/ingame/panels/hud_test_fixture.h"
#include "screens/ingame/panels/skill_ui.h"

namespace hud_test {
namespace {

using GameConsts::CricketerType;
using GameConsts::GamePlayStateType;
using GameConsts::InGameStateType;
using GameEvents::InGameEvents::SkillUpdateEvent;

// GoogleTest makes a new fixture for each test, so the controller's stored ratings start at 75
// again every time.
class SkillControllerTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The three actors as the roster names them, each with a head.
        for (const char* role : {"Bowler", "Batsman", "Runner"}) {
            // The role name matters: the controller finds its actors by exactly these names and
            // builds no label for one it cannot find.
            engine::GameObject* actor = engine::GameObject::Create(role);
            engine::GameObject* head = engine::GameObject::Create("head");
            head->transform()->SetParent(actor->transform(), false);
            head->transform()->SetLocalPosition(engine::Vector3(0, 0.5f, 0));
        }
        engine::GameObject::Find("Batsman")->transform()->SetPosition(engine::Vector3(0.1f, 0, 2.6f));
        engine::GameObject::Find("Runner")->transform()->SetPosition(engine::Vector3(-0.3f, 0, -2.6f));
        engine::GameObject::Find("Bowler")->transform()->SetPosition(engine::Vector3(0.2f, 0, -3.2f));
        // The template request comes before the players-loaded event because labels are built in
        // that event's handler, from the template and the actors above.
        controller.Initialize();
        Utils::EventAsync(GameEvents::PlayersLoaded({}));
    }
    void TearDown() override {
        // Drops the subscriptions before the base fixture is torn down.
        controller.Release();
        HudTest::TearDown();
    }
    // Puts both states in one event as ints, the form in which the controller compares them or
    // casts them back.
    void SubState(InGameStateType state, GamePlayStateType sub) {
        GameEvents::FSMSubStateEvent e(static_cast<int>(state));
        e.subState = static_cast<int>(sub);
        Utils::EventAsync(e);
    }
    // Fills all three active players, so one event with this data yields three reports; the runner
    // uses a batting rating like the striker.
    static std::shared_ptr<GameLogic::MatchData> Ratings(float batsman, float runner, float bowler) {
        auto data = std::make_shared<GameLogic::MatchData>();
        auto striker = std::make_shared<GameLogic::BatsmanInfo>();
        striker->playerData.BattingRating = batsman;
        auto other = std::make_shared<GameLogic::BatsmanInfo>();
        other->playerData.BattingRating = runner;
        auto bowling = std::make_shared<GameLogic::BowlerInfo>();
        bowling->playerData.BowlingRating = bowler;
        data->activeBatsmanInfo = striker;
        data->activeRunnerInfo = other;
        data->activeBowlerInfo = bowling;
        return data;
    }
    // A label that was not built counts as not shown, so a false result alone does not prove that
    // it exists.
    bool Shown(CricketerType type) const {
        SkillUI* ui = controller.label(type);
        return ui != nullptr && ui->gameObject()->activeSelf();
    }

    SkillController controller;
};

// The labels stand in the screen's top right margin, one row a player, whatever the camera
// sees: none covers a cricketer.
TEST_F(SkillControllerTest, LabelsStandInTheTopRightMarginOneRowAPlayer) {
    const struct {
        CricketerType type;
        const char* label;
        bool batting;
        int row;
        const char* shown;
    } cases[] = {{CricketerType::Batsman, "Batsman_Skill_UI", true, 0, "Striker  Skill : 0%"},
                 {CricketerType::Runner, "Runner_Skill_UI", true, 1, "Non-striker  Skill : 0%"},
                 {CricketerType::Bowler, "Bowler_Skill_UI", false, 2, "Bowler  Skill : 0%"}};
    // Labels start inactive, so they are shown first and given a frame before their layout is
    // read.
    SubState(InGameStateType::GamePlay, GamePlayStateType::MarkerPlacement);
    Frames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SkillUI* ui = controller.label(c.type);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->gameObject()->name(), c.label);
        EXPECT_EQ(ui->isBatting(), c.batting);
        // No rating has been sent yet, hence 0% in the expected texts.
        EXPECT_EQ(ui->shownText(), c.shown);
        auto* rect =
            engine::ui::FindChild(ui->gameObject(), "Label", true)->GetComponent<engine::ui::RectTransform>();
        EXPECT_EQ(rect->anchorMin(), engine::Vector2(1, 1));
        EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
        EXPECT_NEAR(rect->anchoredPosition().x, -SkillUI::kMargin, 0.01f);
        // For the bowler's row 2 this is -56 - 2 * (30 + 6) = -128.
        EXPECT_NEAR(rect->anchoredPosition().y,
                    -SkillUI::kTop - static_cast<float>(c.row) * (SkillUI::kHeight + 6), 0.01f);
    }
}

TEST_F(SkillControllerTest, RatingsAreShownAndReportedAsWholeNumbersInOrder) {
    Heard<SkillUpdateEvent> reports;
    GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent after;
    // Fractions close to the next whole number tell truncation from rounding: 74.9 must give 74
    // and 88.99 must give 88.
    after.matchData = Ratings(74.9f, 61.2f, 88.99f);
    Utils::EventAsync(after);
    ASSERT_EQ(reports.events.size(), 3u);
    EXPECT_EQ(reports.events[0].cricketerType, CricketerType::Batsman);
    EXPECT_EQ(reports.events[0].skillValue, 74);
    EXPECT_EQ(reports.events[1].cricketerType, CricketerType::Runner);
    EXPECT_EQ(reports.events[1].skillValue, 61);
    EXPECT_EQ(reports.events[2].cricketerType, CricketerType::Bowler);
    EXPECT_EQ(reports.events[2].skillValue, 88);
    EXPECT_EQ(controller.batsmanSkill, 74);
    EXPECT_EQ(controller.bowlerSkill, 88) << "the last value on the bowling side is the bowler's";
    EXPECT_EQ(controller.label(CricketerType::Batsman)->shownText(), "Striker  Skill : 74%");
    EXPECT_EQ(controller.label(CricketerType::Bowler)->shownText(), "Bowler  Skill : 88%");

    // The session event takes the same path, and reports keeps what it heard before: three and
    // three make six.
    GameEvents::InGameEvents::OnTeamSessionStartedEvent innings;
    innings.matchData = Ratings(50, 40, 30);
    Utils::EventAsync(innings);
    EXPECT_EQ(reports.events.size(), 6u);
    EXPECT_EQ(controller.label(CricketerType::Runner)->shownText(), "Non-striker  Skill : 40%");
}

TEST_F(SkillControllerTest, LabelsShowForTheMarkerAndHideWhenTheBowlerRuns) {
    // The steps run in order on one controller, so each starts from what the last one left:
    // SwingDirection and Bowling have no rule of their own and keep the state before them. The
    // last step shows that a main state other than GamePlay hides the labels even with the
    // MarkerPlacement sub state.
    const struct {
        InGameStateType state;
        GamePlayStateType sub;
        bool shown;
    } steps[] = {
        {InGameStateType::GamePlay, GamePlayStateType::MarkerPlacement, true},
        {InGameStateType::GamePlay, GamePlayStateType::SwingDirection, true},
        {InGameStateType::GamePlay, GamePlayStateType::BowlerRun, false},
        {InGameStateType::GamePlay, GamePlayStateType::Bowling, false},
        {InGameStateType::GamePlay, GamePlayStateType::TapToContinue, true},
        {InGameStateType::ProcessBallData, GamePlayStateType::MarkerPlacement, false},
    };
    EXPECT_FALSE(Shown(CricketerType::Batsman)) << "a label starts hidden";
    for (const auto& s : steps) {
        SubState(s.state, s.sub);
        for (CricketerType type : {CricketerType::Batsman, CricketerType::Runner, CricketerType::Bowler}) {
            EXPECT_EQ(Shown(type), s.shown)
                << GameConsts::EnumName(s.sub) << " " << GameConsts::EnumName(type);
        }
    }
}

}  // namespace
}  // namespace hud_test
