// A stumping off a wide carried from the umpire's decision to the scorecard: the real rules, the
// real umpire, ball-data and review states in the authored graph, and the real scoring; the
// other states stand in as scripted states.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ball/records/ball_physics_events.h"
#include "foundation/game_manager.h"
#include "match/flow/flow_events.h"
#include "match/flow/match_flow_test_support.h"
#include "match/scoring/scoring_test_support.h"
#include "match/scoring/session_events.h"
#include "match/scoring/sessions_controller.h"
#include "match/states/match_state_behaviours.h"
#include "match/umpiring/umpiring_test_fixture.h"

namespace {

using GameConsts::BallState;
using GameConsts::WicketType;
namespace IGE = GameEvents::InGameEvents;

class ReferredWicketFlow : public match_test::MatchFlowFixture {
protected:
    void SetUp() override {
        MatchFlowFixture::SetUp();
        UseOwnPrefs("referred_wicket_");
        engine::Random::InitState(1);
        GameLogic::StatStatesGlobals::SetInstance(std::make_shared<GameLogic::StatStatesGlobals>());
        teams = std::make_unique<ScoringTest::FakeTeams>();
        cutsceneListener = EventManager::Instance().Subscribe<&ReferredWicketFlow::OnPlayCutscene>(this);

        // Held by the shell, in a match, as the match scene holds it: ticked every frame and found
        // by the ball-data state that hands it the delivery.
        GameManager::Instance()->gameState(GameManager::GameState::InGame);
        sessions = static_cast<ControlLayer::SessionsController*>(
            GameManager::Instance()->AddController(std::make_unique<ControlLayer::SessionsController>()));
        Utils::EventAsync(IGE::SessionControllerReset(1, 2, 20, false));
        for (int i = 0; i < 8 && !(sessions->Manager() && sessions->Manager()->isInitSessionsDone); ++i) {
            EventManager::Instance().Update();
            sessions->Update();
        }
        ASSERT_TRUE(sessions->Manager() && sessions->Manager()->isInitSessionsDone);

        rules = std::make_unique<ControlLayer::GameRulesController>();
        rules->Initialize();
        auto prefab = std::make_shared<Content::PrefabAsset>();
        prefab->text = R"({"groundData": {"fourRadius": 20.5, "adBannerRadius": 21.8, "pitchLength": 5.88}})";
        rules->OnRulesTemplateLoaded(prefab);
        ASSERT_NE(rules->gameRules(), nullptr);
        ball = engine::GameObject::Create("Ball")->AddComponent<umpiring_test::ScriptedBall>();
        engine::GameObject* batsman = engine::GameObject::Create("Batsman");
        batsman->transform()->SetPosition(umpiring_test::kStrikerPosition);
        Utils::EventAsync(GameEvents::GameBallLoaded(ball));
        Utils::EventAsync(GameEvents::BatsmanTransformEvent(batsman->transform()));
        Utils::EventAsync(GameEvents::StumpIntializedEvent(umpiring_test::UmpiringTest::Box(0.073f, 0.245f),
                                                           umpiring_test::UmpiringTest::Box(0.12f, 0.263f),
                                                           umpiring_test::UmpiringTest::Box(0.032f, 0.245f)));

        // The toss: the user's side bats; the rules hear the innings start with its players.
        Utils::EventAsync(IGE::SetBattingTeam(true, true));
        EventManager::Instance().Update();
    }
    void TearDown() override {
        rules->Release();
        rules.reset();
        GameManager::Instance()->RemoveController(sessions);
        sessions = nullptr;
        teams.reset();
        GameLogic::StatStatesGlobals::SetInstance(nullptr);
        MatchFlowFixture::TearDown();
    }

    void OnPlayCutscene(GameEvents::PlayCutsceneEvent& e) { cutscenes.push_back(e.cutsceneType); }

    // Runs frames until the active state is `state`; false after 300 frames.
    bool RunTo(const std::string& state) {
        for (int i = 0; i < 300 && ActiveState() != state; ++i) {
            Frames(1);
        }
        return ActiveState() == state;
    }

    // A wide outside off, beaten and gathered, and the keeper breaks the wicket with the striker
    // out of his ground; the fielders appeal.
    void StumpedOffAWide() {
        const umpiring_test::Delivery wide{-0.3f, -0.5f, 1.3f, -0.65f, 0.15f};
        const auto path = umpiring_test::PathOf(wide);
        Utils::EventAsync(GameEvents::MarkerPlacementEvent());
        ball->state = BallState::Bowling;
        ball->inFlight = true;
        ball->transform()->SetPosition(path.front().position);
        Utils::EventAsync(GameEvents::Ball::BallReleaseEvent(path.front().position));
        Utils::EventAsync(GameEvents::BallPredictionDoneEvent(BallState::Bowling,
                                                              GameConsts::BallLengthType::GoodLength, path,
                                                              static_cast<int>(path.size()) - 1, 0));
        for (const auto& p : path) {
            ball->inFlight = p.isFlight;
            ball->transform()->SetPosition(p.position);
            Frames(1);
        }
        ball->state = BallState::Stopped;
        IGE::CheckForStumpingEvent stumping;
        stumping.batsmanId = striker;
        stumping.batEdgePosition = {0.1f, 0, 2.40f};
        Utils::EventAsync(stumping);
        Utils::EventAsync(IGE::FieldersAppealedEvent());
        Frames(200);  // the appeal's 2.5 s
    }

    std::unique_ptr<ScoringTest::FakeTeams> teams;
    ControlLayer::SessionsController* sessions = nullptr;
    std::unique_ptr<ControlLayer::GameRulesController> rules;
    umpiring_test::ScriptedBall* ball = nullptr;
    std::vector<GameConsts::CutSceneType> cutscenes;
    int striker = -1;
    EventManager::Subscription cutsceneListener;
};

TEST_F(ReferredWicketFlow, AStumpingOffAWideIsReferredAndScored) {
    StartMatch(AuthoredGraph("QuickPlayModeController"), [] { GameLogic::RegisterMatchStateBehaviours(); });
    Frames(2);
    GameLogic::SessionManager& m = *sessions->Manager();
    striker = m.activeBatsmanID();
    const int bowler = m.activeBowlerID();
    animator->Play("GamePlay");
    Frames(2);
    StumpedOffAWide();
    ASSERT_EQ(rules->gameRules()->ballData().wicketInfo->wicketType, WicketType::Stumped);

    // The play state ends; the ball is scored, signalled and, referred, reviewed.
    Manager().CompleteCurrentState();
    ASSERT_TRUE(RunTo("Umpire"));
    EXPECT_EQ(m.BattingSession()->wicketsFallen, 0) << "not before the third umpire";
    Frames(2);
    Utils::EventAsync(GameEvents::CutsceneEndedEvent(GameConsts::CutSceneType::UmpireDecision));
    ASSERT_TRUE(RunTo("ReviewReplay")) << "the stumping goes to the third umpire";
    Frames(5);

    const Sessions::TeamSession& bat = *m.BattingSession();
    EXPECT_EQ(bat.wicketsFallen, 1);
    EXPECT_EQ(bat.battingInfo->runsScored, 1);
    EXPECT_EQ(bat.battingInfo->ballsFaced, 0);
    EXPECT_EQ(bat.runsScoredByWides, 1);
    EXPECT_EQ(bat.GetPlayerSession(striker)->battingInfo->wicketInfo.wicketType, WicketType::Stumped);
    const Sessions::PlayerSession& b = *m.BowlingSession()->GetPlayerSession(bowler);
    EXPECT_EQ(b.bowlingInfo->wicketsTaken(), 1);
    EXPECT_EQ(b.bowlingInfo->runsGiven, 1);
    EXPECT_NE(m.activeBatsmanID(), striker) << "the next batsman is in";
}

}  // namespace
