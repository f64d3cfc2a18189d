/*
 * Drives the skill controller through bus events and checks the labels it keeps for batsman,
 * runner and bowler: where they stand on the screen, which ratings they show and report, and in
 * which steps of play they are visible. The fixture builds the actors, starts the controller and
 * announces the players. Each test then sends events and reads the labels back through the
 * controller.
 */
#include "ball/hud/skill_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "ball/hud/hud_test_fixture.h"
#include "ball/hud/skill_ui.h"
#include "ball/records/play_control_types.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/statistics_records.h"

namespace hud_test {
namespace {

using GameConsts::CricketerType;
using GameConsts::GamePlayStateType;
using GameConsts::InGameStateType;
using GameEvents::InGameEvents::SkillUpdateEvent;

// Each test gets a new fixture object, and so a new controller whose labels carry nothing over
// from the test before.
class SkillControllerTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The three actors as the roster names them, each with a head.
        for (const char* role : {"Bowler", "Batsman", "Runner"}) {
            engine::GameObject* actor = engine::GameObject::Create(role);
            engine::GameObject* head = engine::GameObject::Create("head");
            head->transform()->SetParent(actor->transform(), false);
            // The head sits half a unit above its actor and moves with it, so the batsman placed
            // at (0.1, 0, 2.6) below has his head at (0.1, 0.5, 2.6).
            head->transform()->SetLocalPosition(engine::Vector3(0, 0.5f, 0));
        }
        engine::GameObject::Find("Batsman")->transform()->SetPosition(engine::Vector3(0.1f, 0, 2.6f));
        engine::GameObject::Find("Runner")->transform()->SetPosition(engine::Vector3(-0.3f, 0, -2.6f));
        engine::GameObject::Find("Bowler")->transform()->SetPosition(engine::Vector3(0.2f, 0, -3.2f));
        // The controller starts before the players are announced so that it can hear the event,
        // and the actors with their heads already stand in the scene by then.
        controller.Initialize();
        Utils::EventAsync(GameEvents::PlayersLoaded({}));
    }
    void TearDown() override {
        // The controller goes first, while what the base fixture set up is still there.
        controller.Release();
        HudTest::TearDown();
    }
    void SubState(InGameStateType state, GamePlayStateType sub) {
        GameEvents::FSMSubStateEvent e(static_cast<int>(state));
        e.subState = static_cast<int>(sub);
        Utils::EventAsync(e);
    }
    // The arguments run batsman, runner, bowler. The first two become batting ratings and the last
    // a bowling rating, so a label that read the wrong kind would not show the expected number.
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
    bool Shown(CricketerType type) const {
        // A missing label counts as hidden, so a false result alone does not prove that the label
        // exists. Only the label's own active flag is read, not that of its parents.
        SkillUI* ui = controller.label(type);
        return ui != nullptr && ui->gameObject()->activeSelf();
    }

    SkillController controller;
};

TEST_F(SkillControllerTest, LabelsFollowTheHeadsOfBatsmanRunnerAndBowler) {
    const struct {
        CricketerType type;
        const char* actor;
        const char* label;
        bool batting;
    } cases[] = {{CricketerType::Batsman, "Batsman", "Batsman_Skill_UI", true},
                 {CricketerType::Runner, "Runner", "Runner_Skill_UI", true},
                 {CricketerType::Bowler, "Bowler", "Bowler_Skill_UI", false}};
    engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    // From z = 7, looking back towards the origin, the camera has all three actors in front of it,
    // since they stand between z = -3.2 and 2.6.
    cameraObject->transform()->SetPosition(engine::Vector3(0, 1.2f, 7));
    cameraObject->transform()->LookAt(engine::Vector3(0, 0.4f, 0));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Marker placement is a step in which the labels are shown, and the frame after it gives them
    // the chance to move to their heads before the positions are read.
    SubState(InGameStateType::GamePlay, GamePlayStateType::MarkerPlacement);
    Frames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SkillUI* ui = controller.label(c.type);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->gameObject()->name(), c.label);
        EXPECT_EQ(ui->isBatting(), c.batting);
        engine::Transform* head =
            engine::ui::FindChild(engine::GameObject::Find(c.actor), "head")->transform();
        EXPECT_EQ(ui->headTrans.Get(), head);
        // The label aims 0.1 above the head, not at it: for the batsman the projected point is
        // (0.1, 0.6, 2.6).
        const engine::Vector3 expected =
            camera->WorldToScreenPoint(head->position() + engine::Vector3(0, 0.1f, 0));
        auto* rect =
            engine::ui::FindChild(ui->gameObject(), "Label", true)->GetComponent<engine::ui::RectTransform>();
        // The anchored position is compared with the screen point directly, so the two must share
        // the same origin and scale.
        EXPECT_NEAR(rect->anchoredPosition().x, expected.x, 0.01f);
        EXPECT_NEAR(rect->anchoredPosition().y, expected.y, 0.01f);
    }
}

TEST_F(SkillControllerTest, RatingsAreShownAndReportedAsWholeNumbersInOrder) {
    Heard<SkillUpdateEvent> reports;
    GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent after;
    // The fractions are chosen to tell cutting from rounding: 74.9 must give 74 and 88.99 must
    // give 88, where rounding would give 75 and 89.
    after.matchData = Ratings(74.9f, 61.2f, 88.99f);
    Utils::EventAsync(after);
    // One event brings exactly one report for each cricketer, and the checks by index below fix
    // their order.
    ASSERT_EQ(reports.events.size(), 3u);
    EXPECT_EQ(reports.events[0].cricketerType, CricketerType::Batsman);
    EXPECT_EQ(reports.events[0].skillValue, 74);
    EXPECT_EQ(reports.events[1].cricketerType, CricketerType::Runner);
    EXPECT_EQ(reports.events[1].skillValue, 61);
    EXPECT_EQ(reports.events[2].cricketerType, CricketerType::Bowler);
    EXPECT_EQ(reports.events[2].skillValue, 88);
    EXPECT_EQ(controller.batsmanSkill, 74);
    EXPECT_EQ(controller.bowlerSkill, 88) << "the last value on the bowling side is the bowler's";
    EXPECT_EQ(controller.label(CricketerType::Batsman)->shownText(), "Skill : 74%");
    EXPECT_EQ(controller.label(CricketerType::Bowler)->shownText(), "Skill : 88%");

    // The start of an innings must refresh the ratings as the end of a ball does. The reports
    // heard are not cleared in between, so three more make six.
    GameEvents::InGameEvents::OnTeamSessionStartedEvent innings;
    innings.matchData = Ratings(50, 40, 30);
    Utils::EventAsync(innings);
    EXPECT_EQ(reports.events.size(), 6u);
    EXPECT_EQ(controller.label(CricketerType::Runner)->shownText(), "Skill : 40%");
}

TEST_F(SkillControllerTest, LabelsShowForTheMarkerAndHideWhenTheBowlerRuns) {
    const struct {
        InGameStateType state;
        GamePlayStateType sub;
        // The rows run in order on one controller, so each starts from the visibility the last one
        // left. Tap to continue proves that hidden labels come back, and the last row repeats the
        // first one's sub-state under another state, to prove that the sub-state alone does not
        // show them.
        bool shown;
    } steps[] = {
        {InGameStateType::GamePlay, GamePlayStateType::MarkerPlacement, true},
        {InGameStateType::GamePlay, GamePlayStateType::SwingDirection, true},
        {InGameStateType::GamePlay, GamePlayStateType::BowlerRun, false},
        {InGameStateType::GamePlay, GamePlayStateType::Bowling, false},
        {InGameStateType::GamePlay, GamePlayStateType::TapToContinue, true},
        {InGameStateType::ProcessBallData, GamePlayStateType::MarkerPlacement, false},
    };
    // This has to come before the first sub-state event. A label that did not exist would pass
    // here too, but the first row, which expects all three shown, would then fail.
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
