// The between-ball, interval, innings-complete and screen-driven states inside the authored
// limited-overs graph; the states of other subsystems stand in as scripted states.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "ball/records/ball_types.h"
#include "engine/content/content_bundle.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/settings_events.h"
#include "foundation/game_manager.h"
#include "foundation/save/save_manager.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_events.h"
#include "match/core/match_types.h"
#include "match/flow/flow_events.h"
#include "match/flow/match_flow_test_support.h"
#include "match/scoring/session_events.h"
#include "match/scoring/sessions_controller.h"
#include "match/scoring/statistics_records.h"
#include "match/states/ball_interval_states.h"
#include "match/states/match_state_behaviours.h"
#include "match/states/state_events.h"
#include "match/states/state_own_events.h"
#include "match/states/umpire_game_state.h"

namespace {

using GameConsts::BallType;
using GameConsts::ByesType;
using GameConsts::CutSceneType;
using GameConsts::UmpireDecision;
using GameConsts::WicketType;
namespace IGE = GameEvents::InGameEvents;
using Choice = GameLogic::BallIntervalCutscenesEmptyState;

// A flattened copy of one PlayCutsceneEvent. With no parameters, or a first parameter that is
// neither an int nor a std::string, number stays -1 and text stays empty.
struct Cutscene {
    CutSceneType type = CutSceneType::None;
    int number = -1;   // the first parameter when it is a number
    std::string text;  // or a text
};

// The match scene's scoring as the ball-data state hears it: a delivery handed over is scored
// (counted) at the next tick, as the real one scores it.
class CountingScoring : public IController {
public:
    // Holds a reference to the fixture's counter, so that counter must outlive this controller.
    explicit CountingScoring(int& count) : count_(count) {}
    void Initialize() override { RegisterEvents(); }
    // Clears due_ before counting, so one request adds one to the count however many ticks follow.
    // scored_ then stays true until the next request.
    void Update() override {
        if (due_) {
            due_ = false;
            scored_ = true;
            ++count_;
        }
    }
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override {
        heard_ =
            EventManager::Instance().Subscribe<&CountingScoring::OnScore, &CountingScoring::OnScored>(this);
    }
    void UnRegisterEvents() override { heard_.Reset(); }

private:
    // Only sets flags; the count moves at the next Update. Between the two, the delivery reads as
    // not yet scored, which is the window the early revive test relies on. Two requests before one
    // tick would count once.
    void OnScore(IGE::ScoreHeldDeliveryEvent&) {
        due_ = true;
        scored_ = false;
    }
    // Answers false from the moment a delivery is handed over until the tick that counts it, and
    // true after that.
    void OnScored(IGE::IsHeldDeliveryScoredEvent& e) { e.Answer(scored_); }

    int& count_;
    bool due_ = false;
    bool scored_ = false;
    EventManager::Subscriptions heard_;
};

// Runs the real states in the authored graph while the fixture plays the systems around them.
// Handlers answer the states' questions from plain members that a test sets first, and record what
// the states raise in lists and counters that it checks afterwards.
class MatchStatesTest : public match_test::MatchFlowFixture {
protected:
    void SetUp() override {
        MatchFlowFixture::SetUp();
        UseOwnPrefs("match_states_");
        GameManager::Instance()->AddController(std::make_unique<CountingScoring>(processed));
        heard = EventManager::Instance()
                    .Subscribe<&MatchStatesTest::OnPlayCutscene, &MatchStatesTest::OnLatestBall,
                               &MatchStatesTest::OnOriginalWicket, &MatchStatesTest::OnGameSettings,
                               &MatchStatesTest::OnRevive, &MatchStatesTest::OnDecision,
                               &MatchStatesTest::OnSubState, &MatchStatesTest::OnLetterBox,
                               &MatchStatesTest::OnBallInterval, &MatchStatesTest::OnRandomScreen,
                               &MatchStatesTest::OnAutoSession, &MatchStatesTest::OnFieldPreset,
                               &MatchStatesTest::OnManhattan, &MatchStatesTest::OnRain>(this);
    }

    // The authored quick-play graph with this library's states; the rest scripted.
    void Start() {
        // Tests that need another match length or climate set those members before calling Start.
        StartMatch(AuthoredGraph("QuickPlayModeController"),
                   [] { GameLogic::RegisterMatchStateBehaviours(); });
        Frames(2);
    }

    // Jumps into a state of the graph, as its incoming transition would (taking the trigger a
    // completed state may have left set). A state that completes on entry may leave at once.
    void Enter(const std::string& state) {
        // A trigger left set would let the graph take the completed transition straight out of the
        // state being entered. The single frame afterwards gives the new state its first update.
        animator->ResetTrigger("IsCompleted");
        animator->Play(state);
        Frames(1);
    }

    // Runs frames until the active state is `state` (or leaves `from`); false after 30 frames.
    bool RunTo(const std::string& state) {
        // Looks before it ticks, so no frame is spent when the state is already active; the check
        // after the loop covers the result of the 30th frame.
        for (int i = 0; i < 30; ++i) {
            if (ActiveState() == state) {
                return true;
            }
            Frames(1);
        }
        return ActiveState() == state;
    }
    // Returns the first state reached after `from`, or `from` itself if it is still active after
    // 30 frames. Tests therefore compare the result with the starting state to prove that it was
    // left.
    std::string RunOff(const std::string& from) {
        for (int i = 0; i < 30 && ActiveState() == from; ++i) {
            Frames(1);
        }
        return ActiveState();
    }

    // The frame lets the animator follow a completion that the event caused, so the active state
    // can be checked straight afterwards.
    void EndCutscene(CutSceneType type) {
        Utils::EventAsync(GameEvents::CutsceneEndedEvent(type));
        Frames(1);
    }

    // Unlike EndCutscene this runs no frame, so callers tick when they need the graph to move.
    // std::any keeps the exact type: a bool answer has to be passed as a bool, not as 1.
    void Answer(const std::string& key, std::any value) {
        GameEvents::UI::InGame::UIInGameEvent e;
        e.AddParamter(key, std::move(value));
        Utils::EventAsync(e);
    }

    // Copies the matches in the order they were raised. The result does not grow as more cutscenes
    // play, so a test must call this again to see later ones.
    std::vector<Cutscene> Played(CutSceneType type) const {
        std::vector<Cutscene> found;
        for (const Cutscene& c : cutscenes) {
            if (c.type == type) {
                found.push_back(c);
            }
        }
        return found;
    }

    GameLogic::InGameManager& M() { return Manager(); }

    // ---- stand-ins for the scoring, rules, settings and screens ----
    void OnPlayCutscene(GameEvents::PlayCutsceneEvent& e) {
        Cutscene c;
        c.type = e.cutsceneType;
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so it
        // can probe for int first and then std::string. A parameter held as a const char* would
        // match neither.
        if (!e.parameters.empty()) {
            if (const int* n = std::any_cast<int>(&e.parameters[0])) {
                c.number = *n;
            } else if (const std::string* s = std::any_cast<std::string>(&e.parameters[0])) {
                c.text = *s;
            }
        }
        cutscenes.push_back(c);
    }
    void OnLatestBall(GameEvents::Ball::GetLatestBallDataEvent& e) { e.Answer(latest); }
    void OnOriginalWicket(IGE::GetOriginalWicketTypeEvent& e) { e.Answer(originalWicket); }
    // Plays the settings store for reads: it skips events that set values, fills in overs and
    // climate, leaves other keys as they came, and hands the pairs back through the callback
    // before returning.
    void OnGameSettings(GameEvents::GameSettingsEvent& e) {
        if (!e.IsGetEvent()) {
            return;
        }
        for (auto& pair : e.KeyPairs) {
            if (pair.key == GameConsts::GameSettingType::Overs) {
                pair.val = overs;
            } else if (pair.key == GameConsts::GameSettingType::Climate) {
                pair.val = static_cast<int>(climate);
            }
        }
        e.Callback(e.KeyPairs);
    }
    void OnRevive(GameEvents::Ball::ReviveBallDataEvent& e) { revives.push_back(e); }
    void OnDecision(IGE::SendUserDRSDecisionEvent& e) { decisions.push_back(e.decision); }
    void OnSubState(GameEvents::FSMSubStateEvent& e) { subStates.push_back(e.subState); }
    void OnLetterBox(GameEvents::ToggleLetterBoxEvent&) { ++letterBoxes; }
    // Counts just the successful announcements; an event with Success false leaves the counter
    // alone.
    void OnBallInterval(IGE::BallIntervalEvent& e) {
        if (e.Success) {
            ++intervalAnnounced;
        }
    }
    void OnRandomScreen(IGE::RandomCutsceneUIEvent& e) { screens.push_back(e.gameScreenID); }
    void OnAutoSession(IGE::AutoSession::ProcessAutoSession& e) { autoDelays.push_back(e.DelayPerBall); }
    void OnFieldPreset(GameEvents::FieldPresetStateEvent& e) {
        fieldEvents.push_back(static_cast<int>(e.eventType));
    }
    void OnManhattan(IGE::ManhattanTrigger& e) { manhattan.push_back(e.Manhattan); }
    void OnRain(GameEvents::CreateRainEffect&) { ++rainEffects; }

    // What the states receive when they ask for the latest ball. Set it before entering a state
    // that decides on entry.
    BallData latest;
    // The wicket as first given. It differs from the one in `latest` when a decision has been
    // overturned, as with Stumped here and NotOut in the ball.
    WicketType originalWicket = WicketType::None;
    int overs = 20;
    GameConsts::ClimateType climate = GameConsts::ClimateType::Day;

    std::vector<Cutscene> cutscenes;
    // Deliveries counted by CountingScoring, which holds a reference to this member.
    int processed = 0;
    std::vector<GameEvents::Ball::ReviveBallDataEvent> revives;
    std::vector<bool> decisions;
    std::vector<int> subStates;
    int letterBoxes = 0;
    int intervalAnnounced = 0;
    std::vector<int> screens;
    std::vector<float> autoDelays;
    std::vector<int> fieldEvents;
    std::vector<bool> manhattan;
    int rainEffects = 0;
    EventManager::Subscriptions heard;
};

// Builds a ball from the fields the states decide on: MakeBall(0) is a dot ball, and MakeBall(4,
// WicketType::None, BallType::LegNoBall) is a no-ball hit for four. `runs` fills playerScored, so
// byes are described by their type and not by a number of runs.
BallData MakeBall(int runs, WicketType wicket = WicketType::None, BallType type = BallType::Valid,
                  ByesType byes = ByesType::None) {
    BallData ball;
    ball.ballType = type;
    ball.scoreInfo.playerScored = static_cast<std::int16_t>(runs);
    ball.scoreInfo.byesType = byes;
    ball.wicketInfo->wicketType = wicket;
    return ball;
}

// ---- the umpire's signal ----

struct UmpireCase {
    const char* name;
    BallData ball;
    // Compared with the ball's own wicket type this tells an overturned dismissal from an ordinary
    // delivery: NotOut in the ball with Runout here was a run out that did not stand.
    WicketType original;
    // Whether the third umpire's replay has already been shown. The same referred run out expects
    // SquareLegThirdUmpire when false and OutOnScreen when true.
    bool replayPlayed;
    // The order matters, because the first entry is the one that gets a cutscene.
    std::vector<UmpireDecision> signals;  // empty: no cutscene, the state completes at once
    // Expected value of the taunt flag after entry; in the cases below it is true for the four off
    // a no-ball and for the six.
    bool taunt;
    // Expected value of the flag that sends the graph to the replay once the signal ends. A
    // referral whose replay has been shown expects false, which keeps it from being referred
    // again.
    bool thirdUmpire;
};

class UmpireSignalTest : public MatchStatesTest, public ::testing::WithParamInterface<UmpireCase> {};

TEST_P(UmpireSignalTest, SignalsTheBallAndCompletesOnTheSignalsEnd) {
    const UmpireCase& c = GetParam();
    Start();
    // The ball, the original wicket and the replay flag go in before Enter, because the state
    // builds its list of signals on entry.
    latest = c.ball;
    originalWicket = c.original;
    M().SetHKReplayPlayed(c.replayPlayed);
    Enter("Umpire");

    // Reaches into the graph for the behaviour instance on the Umpire state in layer 0. The cast
    // gives null if another class is attached there, which the assertion below turns into a clear
    // failure.
    auto* umpire = dynamic_cast<GameLogic::UmpireGameState*>(
        animator->GetStateBehaviours(0, engine::Animator::StringToHash("Umpire"))[0]);
    ASSERT_NE(umpire, nullptr);
    std::vector<UmpireDecision> list;
    for (int d : umpire->listOfDec) {
        list.push_back(static_cast<UmpireDecision>(d));
    }
    // Compares the whole list, including signals that get no cutscene, so a wrong second decision
    // is caught as well.
    EXPECT_EQ(list, c.signals);
    EXPECT_EQ(M().GetHKTaunt(), c.taunt);
    EXPECT_EQ(M().GetHKThirdUmpire(), c.thirdUmpire);

    const auto played = Played(CutSceneType::UmpireDecision);
    // With no signal there is no cutscene whose end could complete the state, so it has to leave
    // by itself; the waiting checks below do not apply.
    if (c.signals.empty()) {
        EXPECT_TRUE(played.empty());
        EXPECT_NE(RunOff("Umpire"), "Umpire") << "a dot ball completes at once";
        return;
    }
    ASSERT_EQ(played.size(), 1u) << "only the first signal is played";
    EXPECT_EQ(played[0].number, static_cast<int>(c.signals[0]));
    Frames(3);
    EXPECT_EQ(ActiveState(), "Umpire") << "waits for its signal";
    // The end of a cutscene of another type must not be taken for the end of the signal.
    EndCutscene(CutSceneType::TossSequence);
    EXPECT_EQ(ActiveState(), "Umpire") << "another cutscene's end";
    EndCutscene(CutSceneType::UmpireDecision);
    // Only the referral has a fixed destination to check here. For the other cases it is enough
    // that the state is left.
    if (c.thirdUmpire) {
        EXPECT_TRUE(RunTo("ReviewReplay")) << "a referral goes to the replay";
    } else {
        EXPECT_NE(RunOff("Umpire"), "Umpire");
    }
}

// A dismissal the umpire passes on to the third umpire. The flag stays on the ball after the
// replay, so it is the replay flag that separates asking from announcing the result.
BallData Referred(WicketType type, BallType ballType = BallType::Valid) {
    BallData ball = MakeBall(0, type, ballType);
    ball.wicketInfo->shouldTheDecisionBeRelayedToThirdUmpire = true;
    return ball;
}

// Example: NoBallFour is a leg no-ball with 4 runs, so the list is NoBall then Four, the cutscene
// shows NoBall, and the taunt flag is set. An extra may come first and a dismissal second, as in
// Wide then SquareLegOut. Some facts yield no signal: the bye on a wide is dropped, and so is the
// bye when an lbw is reversed. The case names become test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Decisions, UmpireSignalTest,
    ::testing::Values(UmpireCase{"NoBallFour",
                                 MakeBall(4, WicketType::None, BallType::LegNoBall),
                                 WicketType::None,
                                 false,
                                 {UmpireDecision::NoBall, UmpireDecision::Four},
                                 true,
                                 false},
                      UmpireCase{
                          "Six", MakeBall(6), WicketType::None, false, {UmpireDecision::Six}, true, false},
                      UmpireCase{"FourLegByes",
                                 MakeBall(0, WicketType::None, BallType::Valid, ByesType::LegBye),
                                 WicketType::None,
                                 false,
                                 {UmpireDecision::LegBye},
                                 false,
                                 false},
                      UmpireCase{"WideBye",
                                 MakeBall(0, WicketType::None, BallType::Wide, ByesType::Bye),
                                 WicketType::None,
                                 false,
                                 {UmpireDecision::Wide},
                                 false,
                                 false},
                      UmpireCase{"StumpingOffAWideReferred",
                                 Referred(WicketType::Stumped, BallType::Wide),
                                 WicketType::Stumped,
                                 false,
                                 {UmpireDecision::Wide, UmpireDecision::SquareLegThirdUmpire},
                                 false,
                                 true},
                      UmpireCase{"RunOutOffANoBallReferred",
                                 Referred(WicketType::Runout, BallType::LegNoBall),
                                 WicketType::Runout,
                                 false,
                                 {UmpireDecision::NoBall, UmpireDecision::SquareLegThirdUmpire},
                                 false,
                                 true},
                      UmpireCase{"RunOutOffAWideOnTheField",
                                 MakeBall(0, WicketType::Runout, BallType::Wide, ByesType::Bye),
                                 WicketType::Runout,
                                 false,
                                 {UmpireDecision::Wide, UmpireDecision::SquareLegOut},
                                 false,
                                 false},
                      UmpireCase{"StumpingOffAWideNotOut",
                                 MakeBall(0, WicketType::NotOut, BallType::Wide),
                                 WicketType::Stumped,
                                 false,
                                 {UmpireDecision::Wide, UmpireDecision::SquareLegNotOut},
                                 false,
                                 false},
                      UmpireCase{"Bowled",
                                 MakeBall(0, WicketType::Bowled),
                                 WicketType::Bowled,
                                 false,
                                 {UmpireDecision::Out},
                                 false,
                                 false},
                      UmpireCase{"RunOutOnField",
                                 MakeBall(1, WicketType::Runout),
                                 WicketType::Runout,
                                 false,
                                 {UmpireDecision::SquareLegOut},
                                 false,
                                 false},
                      UmpireCase{"RunOutReferred",
                                 Referred(WicketType::Runout),
                                 WicketType::Runout,
                                 false,
                                 {UmpireDecision::SquareLegThirdUmpire},
                                 false,
                                 true},
                      UmpireCase{"RunOutAfterReplay",
                                 Referred(WicketType::Runout),
                                 WicketType::Runout,
                                 true,
                                 {UmpireDecision::OutOnScreen},
                                 false,
                                 false},
                      UmpireCase{"RunOutReversedAfterReplay",
                                 MakeBall(0, WicketType::NotOut),
                                 WicketType::Runout,
                                 true,
                                 {UmpireDecision::NotOutOnScreen},
                                 false,
                                 false},
                      UmpireCase{"StumpingNotOut",
                                 MakeBall(0, WicketType::NotOut),
                                 WicketType::Stumped,
                                 false,
                                 {UmpireDecision::SquareLegNotOut},
                                 false,
                                 false},
                      UmpireCase{"LbwReversedAfterByes",
                                 MakeBall(0, WicketType::NotOut, BallType::Valid, ByesType::Bye),
                                 WicketType::LBW,
                                 false,
                                 {UmpireDecision::NotOut},
                                 false,
                                 false},
                      UmpireCase{"DotBall", MakeBall(0), WicketType::None, false, {}, false, false}),
    [](const ::testing::TestParamInfo<UmpireCase>& info) { return std::string(info.param.name); });

struct SituationCase {
    const char* name;
    // A callable and not a ready event, because the cases are built before any test body runs,
    // while the event has to be raised after Start.
    std::function<void()> raise;
    const char* state;
    CutSceneType cutscene;
};

class SituationTest : public MatchStatesTest, public ::testing::WithParamInterface<SituationCase> {};

TEST_P(SituationTest, SignalIsFollowedByTheSituationsCutscene) {
    const SituationCase& c = GetParam();
    Start();
    latest = MakeBall(1);
    // Raised before the umpire state is entered, so the situation is already known when the graph
    // chooses where to go after it.
    c.raise();
    Enter("Umpire");
    EndCutscene(CutSceneType::UmpireDecision);
    ASSERT_TRUE(RunTo(c.state));
    // One cutscene proves that entering the state asked for it once; the three frames that follow
    // prove that the state waits for its end.
    ASSERT_EQ(Played(c.cutscene).size(), 1u);
    Frames(3);
    EXPECT_EQ(ActiveState(), c.state);
    EndCutscene(c.cutscene);
    EXPECT_NE(RunOff(c.state), c.state);
}

// The event decides the route, not the ball: the free hit case raises a HighNoBall event while the
// latest ball is an ordinary single. The cutscene type need not share the state's name, as
// MissCatch plays MissCatchByFielder.
INSTANTIATE_TEST_SUITE_P(
    Situations, SituationTest,
    ::testing::Values(SituationCase{"FreeHitAfterNoBall",
                                    [] { Utils::EventAsync(IGE::ExtraBallEvent(BallType::HighNoBall)); },
                                    "FreeHit", CutSceneType::FreeHitGameState},
                      SituationCase{"AssistedCatch", [] { Utils::EventAsync(IGE::AssistCatchEvent(true)); },
                                    "AssistCatch", CutSceneType::AssistCatchGameState},
                      SituationCase{"DroppedSix", [] { Utils::EventAsync(IGE::MissSixCatchEvent(true)); },
                                    "MissCatch", CutSceneType::MissCatchByFielder}),
    [](const ::testing::TestParamInfo<SituationCase>& info) { return std::string(info.param.name); });

// ---- the review ----

struct ReviewCase {
    const char* name;
    // Covers both orders in which the answer and the end of the appeal cutscene can arrive.
    bool decideBeforeAppealEnds;
    int decision;  // 1 review, 0 decline, -1 no answer
    // First parameter of the closing cutscene: 2 when the review is taken, 1 when it is declined.
    // The test also derives the expected decision from it, as closingIndex == 2.
    int closingIndex;
    // ThirdUmpire after a review is taken, PostBall after it is declined.
    const char* next;
};

class ReviewTest : public MatchStatesTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewTest, AppealDecisionClosingCutsceneThenOn) {
    const ReviewCase& c = GetParam();
    Start();
    latest = MakeBall(0, WicketType::LBW);
    // The second argument selects the side: true sets the batsman's flag and leads to the
    // batsman's appeal cutscene, while false leads to the bowler's, as the two-review test shows.
    Utils::EventAsync(IGE::TriggerReviewEvent(GameConsts::ReviewMode::LBW, true));
    EXPECT_TRUE(M().GetHKBatsmanDRS());
    // Set by hand so the check after Enter can prove that the state clears the trigger itself.
    // Left set, it could lead the graph back into the review.
    M().SetHKDRSTrigger(true);
    Enter("DRS");
    EXPECT_FALSE(M().GetHKDRSTrigger());
    Frames(1);
    auto appeals = Played(CutSceneType::DRSAppealBatsman);
    ASSERT_EQ(appeals.size(), 1u);
    EXPECT_EQ(appeals[0].number, 0);

    // For the case with no answer it runs 720 frames and raises nothing, leaving the state to time
    // out and decide alone.
    auto decide = [&] {
        if (c.decision >= 0) {
            Answer("DRSDecision", c.decision == 1);
        } else {
            Frames(12 * 60);  // the screen never answers
        }
    };
    // The closing cutscene needs both the answer and the end of the appeal, whichever comes first.
    // With an early answer the count stays at one until the appeal ends; with a late one the state
    // stays in DRS until the answer comes.
    if (c.decideBeforeAppealEnds) {
        decide();
        Frames(2);
        EXPECT_EQ(Played(CutSceneType::DRSAppealBatsman).size(), 1u) << "closing waits for the appeal's end";
        EndCutscene(CutSceneType::DRSAppealBatsman);
    } else {
        EndCutscene(CutSceneType::DRSAppealBatsman);
        Frames(2);
        EXPECT_EQ(ActiveState(), "DRS");
        decide();
    }
    Frames(1);
    appeals = Played(CutSceneType::DRSAppealBatsman);
    ASSERT_EQ(appeals.size(), 2u) << "the closing cutscene";
    EXPECT_EQ(appeals[1].number, c.closingIndex);
    // One decision is announced in every case, including the one that timed out, where it counts
    // as a review taken.
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_EQ(decisions[0], c.closingIndex == 2);
    EXPECT_EQ(M().GetHKDRSDecision(), c.closingIndex == 2);
    Frames(2);
    EXPECT_EQ(ActiveState(), "DRS");
    // The closing cutscene has the same type as the appeal, so the same event ends both: the first
    // time it leads to the closing cutscene, the second time it completes the state.
    EndCutscene(CutSceneType::DRSAppealBatsman);
    ASSERT_TRUE(RunTo(c.next));
    // By the time the third umpire signals DRS, the decision flag has been consumed and the player
    // is no longer marked out, so the replay starts from an open question.
    if (std::string(c.next) == "ThirdUmpire") {
        const auto signals = Played(CutSceneType::UmpireDecision);
        ASSERT_FALSE(signals.empty());
        EXPECT_EQ(signals.back().number, static_cast<int>(UmpireDecision::DRS));
        EXPECT_FALSE(M().GetHKDRSDecision());
        EXPECT_FALSE(M().GetHKPlayerOut());
    }
}

// Traced for DeclinedEarly: the answer false arrives during the appeal, nothing new plays until
// the appeal ends, then cutscene 1 plays, the decision false is sent, and the graph goes to
// PostBall. With no answer the result is the same as a review taken, cutscene 2 and ThirdUmpire.
INSTANTIATE_TEST_SUITE_P(Decisions, ReviewTest,
                         ::testing::Values(ReviewCase{"TakenEarly", true, 1, 2, "ThirdUmpire"},
                                           ReviewCase{"DeclinedEarly", true, 0, 1, "PostBall"},
                                           ReviewCase{"TakenAfterTheAppealEnded", false, 1, 2, "ThirdUmpire"},
                                           ReviewCase{"NoAnswerTimesOut", false, -1, 2, "ThirdUmpire"}),
                         [](const ::testing::TestParamInfo<ReviewCase>& info) {
                             return std::string(info.param.name);
                         });

// Both rounds run through the same graph, so an answer or a finished appeal remembered from the
// first would upset the second.
TEST_F(MatchStatesTest, TwoReviewsEachPlayAppealAndClosing) {
    Start();
    for (int review = 0; review < 2; ++review) {
        Utils::EventAsync(IGE::TriggerReviewEvent(GameConsts::ReviewMode::RunOut, false));
        Enter("DRS");
        Frames(1);
        // Answered before the appeal ends, so the first end event below starts the closing
        // cutscene and the second one completes the state.
        Answer("DRSDecision", false);
        EndCutscene(CutSceneType::DRSAppealBowler);
        EndCutscene(CutSceneType::DRSAppealBowler);
        EXPECT_NE(RunOff("DRS"), "DRS");
    }
    const auto appeals = Played(CutSceneType::DRSAppealBowler);
    // Two cutscenes for each of two reviews. The numbers run 0, 1, 0, 1, which shows that the
    // second review began again with its appeal.
    ASSERT_EQ(appeals.size(), 4u);
    EXPECT_EQ(appeals[0].number, 0);
    EXPECT_EQ(appeals[1].number, 1);
    EXPECT_EQ(appeals[2].number, 0);
    EXPECT_EQ(appeals[3].number, 1);
}

// ---- the ball data ----

TEST_F(MatchStatesTest, DeliveryIsScoredOnceAndARevivedOneReplacesIt) {
    Start();
    latest = MakeBall(0, WicketType::Bowled);
    Utils::EventAsync(GameEvents::Ball::BallCompleted(latest));
    Enter("ProcessBallData");
    // Entering hands the delivery over for scoring, and the tick inside Enter counts it.
    EXPECT_EQ(processed, 1);
    // Neither an unrelated key nor a Revive answer of false may revive the ball or hand it over
    // again.
    Answer("Pause", true);
    Answer("Revive", false);
    Frames(1);
    EXPECT_EQ(processed, 1) << "other screen events score nothing again";
    EXPECT_TRUE(revives.empty());

    // No frame is needed before the check: the revive event is raised while the answer is being
    // handled.
    Answer("Revive", true);
    ASSERT_EQ(revives.size(), 1u);
    // The revived ball is the same delivery without its dismissal: a valid ball with wicket None.
    EXPECT_EQ(revives[0].revivedBallData.wicketInfo->wicketType, WicketType::None);
    EXPECT_EQ(revives[0].revivedBallData.ballType, BallType::Valid);
    // True because the scoring had already counted the delivery, which tells listeners that the
    // ball replaces a scored one.
    EXPECT_TRUE(revives[0].isBallProcessed);
    EXPECT_EQ(M().GetHKWicketType(), 0);
    Answer("Revive", true);
    EXPECT_EQ(revives.size(), 1u) << "nothing left to revive";

    ASSERT_TRUE(RunTo("Umpire"));
    // Still one: reviving raises its own event and does not send the ball through scoring a second
    // time.
    EXPECT_EQ(processed, 1);
}

TEST_F(MatchStatesTest, ReviveBeforeScoringAndTutorialBall) {
    Start();
    Utils::EventAsync(GameEvents::Ball::BallCompleted(MakeBall(0, WicketType::Caught)));
    // Play is called directly because Enter would run a frame, and that tick would score the ball
    // before the answer arrives.
    animator->Play("ProcessBallData");  // entered now; scored at the next tick
    Answer("Revive", true);
    ASSERT_EQ(revives.size(), 1u);
    // The scoring still answers false at this point, so the revived ball is marked as not yet
    // processed.
    EXPECT_FALSE(revives[0].isBallProcessed);
    Frames(2);
    // The delivery is still counted after the early revive, and counted once.
    EXPECT_EQ(processed, 1);
    ASSERT_TRUE(RunTo("Umpire"));

    // A tutorial ball raises nothing and still leaves after four updates.
    Utils::EventAsync(GameEvents::BattingTutorialStateEvent(GameConsts::BattingTutorialState::START));
    Utils::EventAsync(GameEvents::Ball::BallCompleted(MakeBall(1)));
    // Enter runs the first update and the next two frames make three, so the state must still be
    // active; the fourth update lets it go.
    Enter("ProcessBallData");  // and its first update
    Frames(2);
    EXPECT_EQ(ActiveState(), "ProcessBallData");
    ASSERT_TRUE(RunTo("Umpire"));
    // Unchanged from the first half of the test, so the tutorial ball was not handed to the
    // scoring.
    EXPECT_EQ(processed, 1);
}

// ---- the between-ball choice ----

class BallIntervalTest : public MatchStatesTest {
protected:
    // One interval after a delivery; the state the graph moved to.
    std::string Interval(const BallData& ball) {
        // Set before entering, since the choice is made from the latest ball. The next call jumps
        // out of whatever state this one led to, so a cutscene chosen earlier need not be finished
        // first.
        latest = ball;
        Enter("BallInterval");
        return RunOff("BallInterval");
    }
};

TEST_F(BallIntervalTest, BoundariesWalkTheBowlerBackThenDisappointTheFielders) {
    Start();
    // Three fours in a row give three different results, so the outcome depends on counters kept
    // between intervals and not on the ball alone.
    EXPECT_EQ(Interval(MakeBall(4)), "BowlerWalkBack") << "ShotsBWB starts at 2";
    EXPECT_EQ(Interval(MakeBall(4)), "GamePlay");
    EXPECT_EQ(Interval(MakeBall(4)), "FielderDisapp") << "priority 1 beats the crowd rule";
    // A single directly after the disappointment goes straight back to play, so that choice does
    // not repeat by itself.
    EXPECT_EQ(Interval(MakeBall(1)), "GamePlay");
    // An innings end resets the counters but not the disappointment count.
    Utils::EventAsync(IGE::OnTeamSessionComplete());
    // Keeps the last ball in the first innings after the innings end raised above, so the six is
    // judged under the same conditions as the first four.
    M().SetHKSecondInnings(false);
    // The walk back comes at once again, as it did for the first boundary, which shows that its
    // counter was reset.
    EXPECT_EQ(Interval(MakeBall(6)), "BowlerWalkBack");
}

TEST_F(BallIntervalTest, DotBallsCheerTheCrowdThenBringTheBowlersDrinks) {
    Start();
    std::vector<std::string> seen;
    // Eight identical dot balls, so the count is the one thing that changes. The fourth brings the
    // crowd; the eighth brings the drinks where a second cheer might be expected.
    for (int i = 0; i < 8; ++i) {
        seen.push_back(Interval(MakeBall(0)));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"GamePlay", "GamePlay", "GamePlay", "CrowdCheer", "GamePlay",
                                              "GamePlay", "GamePlay", "DrinksBowler"}));
    const auto drinks = Played(CutSceneType::DrinksBreak);
    ASSERT_EQ(drinks.size(), 1u);
    // The text is the variant chosen by the state's isBatsmanDrinksBreak field, which is false for
    // this graph state.
    EXPECT_EQ(drinks[0].text, "Bowler");
    EndCutscene(CutSceneType::DrinksBreak);
    EXPECT_TRUE(RunTo("GamePlay"));
}

TEST_F(BallIntervalTest, BatsmansDrinksAtTheFourthDeliveryAfterSixOversOfTen) {
    overs = 10;
    Start();
    // Raised before the interval of the over's last ball, so that interval comes first and is not
    // a delivery of the new over. The fourth delivery is therefore the fifth call below.
    Utils::EventAsync(IGE::OverCompletedEvent(false, 6, false));
    EXPECT_EQ(Interval(MakeBall(1)), "GamePlay") << "the over's last ball";
    EXPECT_EQ(Interval(MakeBall(1)), "GamePlay");
    EXPECT_EQ(Interval(MakeBall(1)), "GamePlay");
    EXPECT_EQ(Interval(MakeBall(1)), "GamePlay");
    EXPECT_EQ(Interval(MakeBall(1)), "DrinksBatsman");
    const auto drinks = Played(CutSceneType::DrinksBreak);
    ASSERT_EQ(drinks.size(), 1u);
    EXPECT_EQ(drinks[0].text, "Batsman");
}

TEST_F(BallIntervalTest, CloudyTwentyOversRainsThreeTimesAndStopsTheMatch) {
    climate = GameConsts::ClimateType::Cloudy;
    Start();
    // Without this the fours below would bring the bowler's walk back, as in the boundary test.
    // Here they go straight to play, leaving rain as the one interruption.
    SaveManager::SetInt("SKIPCUTSCENE", 1);  // no rule runs; rain still does
    // Counting from here: the first interval belongs to the over's last ball, the next two are
    // deliveries one and two, and the rain comes on the third.
    Utils::EventAsync(IGE::OverCompletedEvent(false, 10, false));
    EXPECT_EQ(Interval(MakeBall(4)), "GamePlay");
    EXPECT_EQ(Interval(MakeBall(4)), "GamePlay");
    EXPECT_EQ(Interval(MakeBall(4)), "GamePlay");

    // Ends the given number of rain cutscenes and returns the stage numbers that played meanwhile,
    // so each entry is checked apart from earlier ones.
    auto rain = [&](int stageCutscenes) {
        // Entering the state only queues its first cutscene, which has not been raised yet when
        // this count is taken. That is why it appears among the new stages.
        const std::size_t before = Played(CutSceneType::RainInterruption).size();
        for (int i = 0; i < stageCutscenes; ++i) {
            // Gives the queued cutscene a frame to be raised before it is ended; ending it earlier
            // would leave the state waiting.
            Frames(1);
            EXPECT_EQ(ActiveState(), "Rain");
            EndCutscene(CutSceneType::RainInterruption);
        }
        Frames(1);
        const auto stages = Played(CutSceneType::RainInterruption);
        std::vector<int> numbers;
        for (std::size_t i = before; i < stages.size(); ++i) {
            numbers.push_back(stages[i].number);
        }
        // With one cutscene ended the result is {0} or {1}. On the third entry the end of stage 2
        // leads to 3 and that of 3 to 4, giving {2, 3, 4} without leaving the state.
        return numbers;
    };
    EXPECT_EQ(Interval(MakeBall(0)), "Rain") << "third delivery after ten overs";
    EXPECT_EQ(rain(1), std::vector<int>{0});
    EXPECT_TRUE(RunTo("GamePlay"));
    EXPECT_EQ(Interval(MakeBall(0)), "GamePlay");
    EXPECT_EQ(Interval(MakeBall(0)), "Rain") << "its fifth delivery";
    EXPECT_EQ(rain(1), std::vector<int>{1});
    EXPECT_TRUE(RunTo("GamePlay"));
    // Two rain stages have played but the effect was created once; the third entry creates it
    // again, which makes two.
    EXPECT_EQ(rainEffects, 1);

    Interval(MakeBall(0));
    // The over change starts the delivery count again: the last ball, deliveries one and two, then
    // rain on the third.
    Utils::EventAsync(IGE::OverCompletedEvent(false, 11, false));
    EXPECT_EQ(Interval(MakeBall(0)), "GamePlay") << "the over's last ball";
    EXPECT_EQ(Interval(MakeBall(0)), "GamePlay");
    EXPECT_EQ(Interval(MakeBall(0)), "GamePlay");
    EXPECT_EQ(Interval(MakeBall(0)), "Rain") << "third delivery of the next over";
    EXPECT_EQ(rain(3), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(rainEffects, 2);
    EXPECT_TRUE(RunTo("BetweenBallsUI")) << "the match stops for rain";
    ASSERT_FALSE(screens.empty());
    // The value of RainInterruptionGameState::kMatchStoppedScreen.
    EXPECT_EQ(screens.back(), 27);
    EXPECT_TRUE(M().GetHKInitialPlayersSelected());
    Frames(5);
    EXPECT_EQ(ActiveState(), "BetweenBallsUI") << "waits for the stop screen's answer";

    // A fourth rain starts again from its first stage.
    Enter("Rain");
    // The cutscene is queued on entry, so this extra frame lets it be raised before the check.
    Frames(1);
    EXPECT_EQ(Played(CutSceneType::RainInterruption).back().number, 0);
}

TEST_F(BallIntervalTest, PartnershipCardEveryThirtyFiveRunsAndEveryTwoOvers) {
    Start();
    // Publishes the score after a ball and then runs one interval. The snapshot has to come first,
    // as the choice is made from the figures it carries.
    auto after = [&](float oversBowled, int score) {
        IGE::MatchDataAfterBallCompleteEvent data;
        auto snapshot = std::make_shared<GameLogic::MatchData>();
        snapshot->oversBowled = oversBowled;
        snapshot->battingTeamScore = static_cast<std::int16_t>(score);
        data.matchData = snapshot;
        Utils::EventAsync(data);
        return Interval(MakeBall(1));
    };
    EXPECT_EQ(after(0.1f, 10), "GamePlay");
    // Going from 10 to 36 passes 35 runs, which brings the graph card.
    EXPECT_EQ(after(0.2f, 36), "BetweenBallsUI");
    EXPECT_EQ(screens.back(), Choice::kPartnershipGraphScreen);
    Utils::EventAsync(IGE::RandomCutsceneUIExitEvent(-1));  // the card's Continue
    EXPECT_TRUE(RunTo("GamePlay"));
    // 40 is only four runs past the last card and the overs have not reached two, so neither rule
    // applies.
    EXPECT_EQ(after(0.3f, 40), "GamePlay");
    // Two overs bring the other card although just one run was added, so the overs rule works
    // apart from the runs rule.
    EXPECT_EQ(after(2.0f, 41), "BetweenBallsUI");
    EXPECT_EQ(screens.back(), Choice::kPartnershipScreen);
}

TEST_F(BallIntervalTest, PowerPlayCutsceneBeforeTheNextBall) {
    Start();
    // Raised before the interval, which then chooses the power play cutscene for an ordinary
    // single.
    Utils::EventAsync(IGE::PowerPlayEvent(true));
    EXPECT_EQ(Interval(MakeBall(1)), "PowerPlay");
    ASSERT_EQ(Played(CutSceneType::PowerPlayGameState).size(), 1u);
    EndCutscene(CutSceneType::PowerPlayGameState);
    EXPECT_TRUE(RunTo("GamePlay"));
}

TEST_F(BallIntervalTest, SituationalStateSetsTheCelebrationValue) {
    Start();
    Utils::EventAsync(IGE::BatsmanCelebration());
    // The celebration stores the value 1, and the Situational state then uses the situation to
    // route to Milestone.
    EXPECT_EQ(M().GetHKSituationalCutScenesState(), 1);
    EXPECT_TRUE(M().situationalCutscenePlayed());
    Enter("Situational");
    EXPECT_TRUE(RunTo("Milestone"));
}

// ---- the automatic innings, the innings end and the screens ----

TEST_F(MatchStatesTest, AutomaticInningsWaitsForTheScoring) {
    Start();
    Enter("GamePlay");
    Utils::EventAsync(IGE::AutoSession::StartAutoSessionEvent());
    // Completing GamePlay would normally lead to the ball's processing; with the automatic innings
    // requested, the graph goes to AutoSession instead.
    Utils::EventAsync(GameEvents::GameStateCompleted());
    ASSERT_TRUE(RunTo("AutoSession"));
    Frames(2);
    // The simulation is requested once on entry and not again by later updates. The delay is the
    // field's default, 0.02 s.
    ASSERT_EQ(autoDelays.size(), 1u);
    EXPECT_FLOAT_EQ(autoDelays[0], 0.02f);
    Frames(10);
    EXPECT_EQ(ActiveState(), "AutoSession");
    EXPECT_EQ(processed, 0) << "the unfinished ball is not processed";
    // The ten frames above changed nothing, so it is this event that completes the state.
    Utils::EventAsync(IGE::AutoSession::OnAutoSessionCompleted());
    EXPECT_NE(RunOff("AutoSession"), "AutoSession");
}

// Should the simulated balls stop coming, the automatic innings ends after 60 s of game time
// without a ball, and says so; every ball starts the wait again.
TEST_F(MatchStatesTest, AutomaticInningsWithoutBallsEndsAfterAMinute) {
    Start();
    engine::CapturingLogSink log;
    Enter("GamePlay");
    Utils::EventAsync(IGE::AutoSession::StartAutoSessionEvent());
    Utils::EventAsync(GameEvents::GameStateCompleted());
    ASSERT_TRUE(RunTo("AutoSession"));
    // 1000 frames of 0.05 s make 50 s, ten short of the limit.
    Frames(50 * 20, 0.05f);  // 50 s
    Utils::EventAsync(GameEvents::Ball::BallCompleted(BallData()));
    // 1180 frames make 59 s. Added to the earlier 50 s that is 109 s, so the state could not still
    // be active unless the ball had restarted the wait.
    Frames(59 * 20, 0.05f);  // 59 s since that ball
    EXPECT_EQ(ActiveState(), "AutoSession");
    EXPECT_FALSE(log.Contains("AutoSession : no ball"));
    // Two more seconds bring the wait to 61 s. Stopping at 59 and 61 instead of exactly 60 keeps
    // rounding in the summed frame times from deciding the result.
    Frames(2 * 20, 0.05f);
    EXPECT_NE(ActiveState(), "AutoSession");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "AutoSession : no ball in 60 s of game time; ending the automatic innings"));
}

TEST_F(MatchStatesTest, InningsEndCutsceneThenSummaryUntilTheNextInnings) {
    Start();
    Utils::EventAsync(IGE::OnTeamSessionComplete());
    Enter("PostBall");
    ASSERT_TRUE(RunTo("SessionComplete"));
    ASSERT_EQ(Played(CutSceneType::SessionComplete).size(), 1u);
    // The end of another type of cutscene must not finish the innings-complete state.
    EndCutscene(CutSceneType::UmpireDecision);
    Frames(2);
    EXPECT_EQ(ActiveState(), "SessionComplete");
    EndCutscene(CutSceneType::SessionComplete);
    ASSERT_TRUE(RunTo("SessionCompleteUI"));
    // The summary state has no completion of its own, so it stays up until the start of the next
    // innings moves the graph on.
    Frames(10);
    EXPECT_EQ(ActiveState(), "SessionCompleteUI");

    IGE::OnTeamSessionStartedEvent next;
    // With the user's team batting, the next innings opens on the choice of batsmen, which the
    // sub-state check below confirms.
    next.isUserTeamBatting = true;
    Utils::EventAsync(next);
    ASSERT_TRUE(RunTo("SelectStart"));
    Frames(2);
    EXPECT_EQ(subStates, std::vector<int>{3}) << "the openers are chosen";
    Answer("BatsmanSelected", 1);
    EXPECT_TRUE(RunTo("OpenersIntro"));
}

struct ScreenCase {
    const char* name;
    // Copied into the manager's flags before entry. Together they decide which screens are shown
    // and in what order.
    bool matchComplete, sessionOver, playerOut, overComplete, userBatting;
    std::vector<int> steps;  // sub-states shown, one screen answer each
    // Letter box events expected over the whole visit, from entry to leaving: 1 when the match is
    // complete and 5 in the other cases.
    int letterBoxes;
    // Counts only successful interval announcements; the over's end with the user bowling is the
    // case that expects one.
    int intervalAnnounced;
};

class UIStateTest : public MatchStatesTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UIStateTest, WalksItsScreensThenCompletes) {
    const ScreenCase& c = GetParam();
    Start();
    // The flags are set before Enter because the state picks its screens from them.
    M().SetHKMatchComplete(c.matchComplete);
    M().SetHKSessionComplete(c.sessionOver);
    M().SetHKPlayerOut(c.playerOut);
    M().SetHKOverComplete(c.overComplete);
    M().SetHKIsUserBatting(c.userBatting);
    M().SetHKInitialPlayersSelected(false);
    Enter("SelectUI");
    // The three frames prove that a screen waits for its answer, and the size check that no later
    // screen was opened early. With no steps the loop is skipped and the state has to complete
    // unaided.
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        Frames(3);
        ASSERT_EQ(ActiveState(), "SelectUI");
        ASSERT_EQ(subStates.size(), i + 1);
        EXPECT_EQ(subStates[i], c.steps[i]);
        Answer("Next", true);
    }
    EXPECT_NE(RunOff("SelectUI"), "SelectUI");
    EXPECT_EQ(subStates, c.steps);
    EXPECT_EQ(letterBoxes, c.letterBoxes);
    EXPECT_EQ(intervalAnnounced, c.intervalAnnounced);
}

// MatchComplete sets every other flag but sessionOver and still shows just sub-state 1, so the end
// of the match outranks the wicket and the over. A wicket with the user batting asks for the next
// batsman (3); a finished over with the user bowling asks for the next bowler (4). An ended
// session alone shows nothing here.
INSTANTIATE_TEST_SUITE_P(
    Steps, UIStateTest,
    ::testing::Values(ScreenCase{"Nothing", false, false, false, false, false, {}, 5, 0},
                      ScreenCase{"MatchComplete", true, false, true, true, true, {1}, 1, 0},
                      ScreenCase{"SessionEndSkipped", false, true, false, false, false, {}, 5, 0},
                      ScreenCase{"NextBatsman", false, false, true, false, true, {3}, 5, 0},
                      ScreenCase{"NextBowler", false, false, false, true, false, {4}, 5, 1}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST_F(MatchStatesTest, WaitingScreensCompleteOnTheirAnswer) {
    Start();
    // The field setting, from the play state's mini map.
    Enter("GamePlay");
    // Setting the flag is enough to make the graph leave GamePlay for the field setting.
    M().SetHKFieldingPreset();
    ASSERT_TRUE(RunTo("FieldingPreset"));
    // A general screen answer does not finish this state, unlike the card states below; it waits
    // for the confirmation event.
    Answer("Other", true);
    Frames(3);
    EXPECT_EQ(ActiveState(), "FieldingPreset");
    Utils::EventAsync(GameEvents::FieldingPresetConfirmedEvent());
    ASSERT_TRUE(RunTo("GamePlay"));
    // One event of type 1 followed by one of type 2 over the whole visit, with nothing extra from
    // the ignored answer.
    EXPECT_EQ(fieldEvents, (std::vector<int>{1, 2}));

    // The over's cards.
    M().SetHKManhattanGraph(true);
    Enter("OverEconomy");
    Frames(3);
    EXPECT_EQ(ActiveState(), "OverEconomy");
    Answer("Close", true);
    // The first answer closes the economy card, and the graph flag set above sends play on to the
    // Manhattan card.
    ASSERT_TRUE(RunTo("Manhattan"));
    EXPECT_EQ(manhattan, std::vector<bool>{true});
    Frames(3);
    Answer("Close", true);
    EXPECT_NE(RunOff("Manhattan"), "Manhattan");
    // The trigger is raised with true when the card is shown and with false by the time it is
    // left, so the pair must stay balanced.
    EXPECT_EQ(manhattan, (std::vector<bool>{true, false}));
}

}  // namespace
