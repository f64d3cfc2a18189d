/*
 * Plays whole deliveries through GamePlayGameState and its per-ball switch without a real scene,
 * physics or network, and checks the result ball by ball. Scripted batting, bowling and adaptive
 * mechanics write each noted call into a shared journal, while a small services object answers the
 * queries the play state sends over the event bus. Tests raise the events that input, ball and
 * opponent would raise, run frames by hand, then compare the journal, the walk of sub-states, the
 * log and the time scale. An innings has to be started before the state is entered, and updates
 * reach it only between EnterState and ExitState.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/ball_types.h"
#include "ball/records/play_mechanics.h"
#include "engine/anim/animator.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/core/play_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_play_game_state.h"
#include "match/flow/in_game_manager.h"
#include "match/flow/remote_packet_checks.h"
#include "match/flow/switching_controller.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "online/records/network_events.h"
#include "online/records/packets.h"
#include "online/records/social_events.h"
#include "online/records/social_user_details.h"

namespace {

using GameConsts::GamePlayStateType;
using GameConsts::InGameSettingType;
using GameConsts::InputControlsType;
using GameConsts::SwipeDirection;
using GameEvents::InGameSettingsEvent;
using GameLogic::GamePlayGameState;
using S = GamePlayStateType;

// Mechanics that only note what the switch asks of them; the shot and batting calls move the
// play state on as the real batting does.
struct Journal {
    std::vector<std::string> calls;
    // The whole text has to match, arguments included, so "bat.AI" is not found when only "bat.AI
    // without adaptive mode" was noted.
    bool Has(const std::string& call) const {
        for (const auto& c : calls) {
            if (c == call) {
                return true;
            }
        }
        return false;
    }
    // Used where doing a thing twice would be as wrong as not doing it, such as playing a second
    // swipe or applying a held delivery again.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) {
            n += c == call ? 1 : 0;
        }
        return n;
    }
};

// Keeps plain references to the journal and to the play state that hosts it, so both must outlive
// it; TearDown and the order of the fixture's members see to that.
class ScriptedBatting : public GameLogic::Batting_System {
public:
    ScriptedBatting(Journal& j, GameLogic::IGamePlayState& host) : journal(j), playState(host) {}
    void Reset() override { journal.calls.push_back("bat.Reset"); }
    void Update() override {}
    void SetBattingInfo(const Cricket::DataLayer::PlayerData&) override {
        journal.calls.push_back("bat.SetBattingInfo");
    }
    void SetBatsmanTransform(engine::Transform*) override {}
    void SetBatsmanPosition(float) override { journal.calls.push_back("bat.SetBatsmanPosition"); }
    // The journal strings "bowl.PlaceMarker 2" and "bowl.Bot 2" expect a style of the same value,
    // so check them when this number changes.
    int GetBattingStyle() const override { return 2; }
    // The three numbers noted are swipe direction, shot type and control scheme as the switch
    // passed them on, after any mapping of its own. The call into the play state is made before
    // returning, so a test can check Batting straight after the swipe.
    void Process_UserInput_To_Bat(const GameEvents::SwipeEvent& swipe, GameConsts::ShotType shot,
                                  InputControlsType controls) override {
        journal.calls.push_back("bat.User " + std::to_string(static_cast<int>(swipe.swipeDirection)) + " " +
                                std::to_string(static_cast<int>(shot)) + " " +
                                std::to_string(static_cast<int>(controls)));
        playState.ChangeSubStateToBatting();
    }
    // A missing adaptive object is noted under another text, so finding plain "bat.AI" also shows
    // that the scripted adaptive mechanics was handed over.
    void Ask_AI_To_Bat(GameLogic::AdaptiveAI* ai) override {
        journal.calls.push_back(ai != nullptr ? "bat.AI" : "bat.AI without adaptive mode");
        playState.ChangeSubStateToBatting();
    }
    // Unlike the other batting calls this one does not move the play state on: online the state
    // stays in BattingReady until the opponent's shot arrives. The marker depth is printed with
    // six decimals, so 1.8 becomes "1.800000".
    void AskBotToBat(GameLogic::AdaptiveAI*, engine::Vector3 marker) override {
        journal.calls.push_back("bat.Bot " + std::to_string(marker.z));
    }
    // Only the swipe direction is noted, which makes it the mark of a packet: Shot() carries 5 and
    // shows up as "bat.Remote 5".
    void Process_Multiplayer_To_Bat(const Network::BattingInfoPacket& p) override {
        journal.calls.push_back("bat.Remote " + std::to_string(p.swipeDirection));
        playState.ChangeSubStateToBatting();
    }
    void OnPlayerCollision(engine::Vector3, float, engine::Vector3, float) override {}
    void OnBallCrossedStump(float, bool) override {}
    void OnBallCrossedDelayed() override { journal.calls.push_back("bat.CrossedDelayed"); }
    void UpdateGrid(const GameEvents::BallPredictionDoneEvent&) override {
        journal.calls.push_back("bat.UpdateGrid");
    }
    void UpdateGridPosition() override {}
    void EnableMultiplayerMode(bool userBatting) override {
        journal.calls.push_back(std::string("bat.Online ") + (userBatting ? "batting" : "bowling"));
    }
    void EnableBot() override { journal.calls.push_back("bat.EnableBot"); }

    Journal& journal;
    GameLogic::IGamePlayState& playState;
};

class ScriptedBowling : public GameLogic::Bowling_System {
public:
    explicit ScriptedBowling(Journal& j) : journal(j) {}
    void Reset() override { journal.calls.push_back("bowl.Reset"); }
    void Update() override {}
    void SetBowlerData(const Cricket::DataLayer::PlayerData&) override {
        journal.calls.push_back("bowl.SetBowlerData");
    }
    void SetGroundData(const GroundData&) override {}
    void EnableMultiplayerMode(bool) override {}
    void EnableBot() override { journal.calls.push_back("bowl.EnableBot"); }
    void AskBotToBowling(int style) override { journal.calls.push_back("bowl.Bot " + std::to_string(style)); }
    void Ask_AI_To_PlaceMarker(int style) override {
        journal.calls.push_back("bowl.PlaceMarker " + std::to_string(style));
    }
    void Ask_AI_To_ChangeFielding() override { journal.calls.push_back("bowl.ChangeFielding"); }
    void Ask_AI_To_ChangeBowlingSide() override { journal.calls.push_back("bowl.ChangeSide"); }
    // Without the flag the text is "bowl.AI " with a trailing blank, which an exact match has to
    // include.
    void Ask_AI_To_Bowl(bool avoidNoBall) override {
        journal.calls.push_back(std::string("bowl.AI ") + (avoidNoBall ? "avoiding no-ball" : ""));
    }
    void Process_UserInput_To_Bowl(const GameEvents::SwipeEvent&, InputControlsType) override {
        journal.calls.push_back("bowl.User");
    }
    // The preset serves as the delivery's label in the journal, which is why the online batting
    // test gives its deliveries the presets 3, 4 and 5.
    void ProcessRemotePacket(const Network::BowlingInfoPacket& p) override {
        journal.calls.push_back("bowl.Remote preset " + std::to_string(p.preset));
    }
    void RaiseBowlingPacket() override { journal.calls.push_back("bowl.SendPacket"); }
    void OnMarkerPlaced(float, float, float z) override {
        journal.calls.push_back("bowl.MarkerPlaced " + std::to_string(z));
    }

    Journal& journal;
};

class ScriptedAdaptive : public GameLogic::AdaptiveAI {
public:
    GameConsts::AIMode AiMode() const override { return GameConsts::AIMode::Normal; }
    float GetRequiredRunrate() const override { return 0; }
};

// Records every sub-state change as it happens (the announced record is shared and shows only
// the latest value by the time it is drained).
class RecordingPlayState : public GamePlayGameState {
public:
    // The base class runs first, and what is recorded is the sub-state it left behind, not the
    // number asked for. A repeated change to the same sub-state adds another entry.
    void ChangeSubState(int subState) override {
        GamePlayGameState::ChangeSubState(subState);
        walk.push_back(currentState);
    }
    std::vector<GamePlayStateType> walk;
};

// Stands in for the scene's frame loop. Waiting events are handed out before the tick, so the play
// state's update sees what was queued before this frame.
class FramePump : public engine::Behaviour {
public:
    std::function<void()> tick;
    void Update() override {
        EventManager::Instance().Update();
        if (tick) {
            tick();
        }
    }
};

// The services around the play state: save store, social details, opponent status, packets
// sent, waiting panel.
class Services {
public:
    Services()
        : subscriptions(EventManager::Instance()
                            .Subscribe<&Services::OnPref, &Services::OnSocial, &Services::OnOpponentStatus,
                                       &Services::OnSend, &Services::OnWaiting>(this)) {}
    // Acts as the save store: "FirstLaunch" is answered from the field above the other settings,
    // and any other key gets back the value that came with the request. An event without a
    // callback is left unanswered.
    void OnPref(GameEvents::PlayerPrefs::SaveManagerEventInt& e) {
        if (e.callback) {
            e.callback(e.keyName == "FirstLaunch" ? firstLaunch : e.val);
        }
    }
    // Hands out the address of the member itself, so the asker sees what the test has filled in by
    // then. The online tests set opponentID before the innings starts for that reason.
    void OnSocial(GameEvents::MySocialDetailsEvent& e) { e.callback(&details); }
    void OnOpponentStatus(GameEvents::NetworkEvents::OpponentSessionStatusEvent& e) {
        e.callback(opponentStatus);
    }
    void OnSend(GameEvents::NetworkEvents::SendNetworkPacketEvent& e) { sent.push_back(e.packet); }
    void OnWaiting(GameEvents::UI::WaitingForPacketEvent& e) { panel.push_back(e.showPanel); }

    int firstLaunch = 0;
    GameLogic::SocialUserDetails details;
    // With this default an online ball reaches MarkerPlacement after one frame; a test that wants
    // to see WaitingForOpponent sets another status first.
    GameEvents::NetworkEvents::OpponentReadyStatus opponentStatus =
        GameEvents::NetworkEvents::OpponentReadyStatus::ReadyForFirstSession;
    std::vector<std::shared_ptr<Network::IPacket>> sent;
    // One entry for each panel event, in order, so {true, false} means shown once and hidden once.
    std::vector<bool> panel;

private:
    // Declared last so that it is destroyed first: the handlers stop being called before the
    // details and lists they use are gone.
    EventManager::Subscriptions subscriptions;
};

// Builds the play state with its manager and scripted mechanics for each test, and drives enter,
// update and exit by hand instead of through an animator controller.
class PerBallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event manager and the previous-state record are shared by the whole process, so both
        // are cleared before anything of this test subscribes.
        EventManager::Instance().Release();
        GameLogic::GameState::ClearPreviousState();
        app = std::make_unique<engine::Application>();
        GameManager::Instance()->gameState(GameManager::GameState::InGame);
        // Comes before the manager and the play state, so there is already someone to answer when
        // they ask for settings, social details or the opponent's status.
        services = std::make_unique<Services>();
        // The factories capture the fixture and its journal, and are installed before the manager
        // and the play state exist. TearDown replaces them with empty ones so that none is left
        // pointing at a finished test.
        GameLogic::PlayMechanics::Install({[this](GameLogic::IGamePlayState& host) {
                                               return std::make_unique<ScriptedBatting>(journal, host);
                                           },
                                           [this] { return std::make_unique<ScriptedBowling>(journal); },
                                           [] { return std::make_unique<ScriptedAdaptive>(); }});
        manager = std::make_unique<GameLogic::InGameManager>();
        state = std::make_unique<RecordingPlayState>();
        state->stateID = GameConsts::InGameStateType::GamePlay;
        state->Initalize(manager.get());
        engine::GameObject* holder = engine::GameObject::Create("GameStatesController");
        animator = holder->AddComponent<engine::Animator>();
        info.shortNameHash = engine::Animator::StringToHash("GamePlay");
        pump = engine::GameObject::Create("SceneRoot")->AddComponent<FramePump>();
        // The pump lives as long as the scene, while the state should be updated only when
        // entered; the flag keeps frames run outside a ball from reaching it.
        pump->tick = [this] {
            if (active) {
                state->OnStateUpdate(*animator, info, 0);
            }
        };
    }
    void TearDown() override {
        // The order matters: the state was given a raw pointer to the manager, so it goes first,
        // and the services unsubscribe before the event manager is released.
        state.reset();
        manager.reset();
        GameLogic::PlayMechanics::Install({});
        services.reset();
        // The time scale is global. A test that stops while the game is frozen would otherwise
        // leave it at 0 for the next one.
        engine::Time::SetTimeScale(1);
        app.reset();
        EventManager::Instance().Release();
    }

    // Starts an innings with empty but present batsman and bowler records, so code that reads them
    // finds objects and not null pointers.
    void StartInnings(bool userBatting, bool online) {
        GameEvents::InGameEvents::OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBatting;
        e.isMultiplayer = online;
        auto data = std::make_shared<GameLogic::MatchData>();
        data->activeBatsmanInfo = std::make_shared<GameLogic::BatsmanInfo>();
        data->activeBowlerInfo = std::make_shared<GameLogic::BowlerInfo>();
        e.matchData = data;
        // In spite of the name, the tests count on the handlers having run when this call returns:
        // many check the new sub-state on the very next line.
        Utils::EventAsync(e);
    }
    // Updates are let through only after the enter call has finished; ExitState closes them off
    // before it calls exit, so no update falls outside the pair.
    void EnterState() {
        state->OnStateEnter(*animator, info, 0);
        active = true;
    }
    void ExitState() {
        active = false;
        state->OnStateExit(*animator, info, 0);
    }
    // The default step is a sixtieth of a second, so 12 frames are 0.2 s. Long waits pass a larger
    // step to need fewer frames.
    void Frames(int n, float dt = 1.0f / 60.0f) { app->RunFrames(n, dt); }
    // Under tap control the ball needs marker, speed and spin, each moving the sub-state on.
    // Without this call bowling stays on swipe, where the marker alone is enough to send the
    // bowler in.
    void SetTapBowling() {
        GameEvents::GameSettingsEvent controls(
            GameEvents::GameSettingsEvent::Pairs{{GameConsts::GameSettingType::BowlingControl, 1}});
        Utils::EventAsync(controls);
    }
    // Raises a change as the settings screen would; the overload with one argument further down
    // reads the value back from the manager, so a check covers the way through the bus.
    static void Setting(InGameSettingType key, int value) {
        Utils::EventAsync(InGameSettingsEvent(InGameSettingsEvent::Pairs{{key, value}}));
    }
    static void Marker(engine::Vector3 at) {
        GameEvents::MarkerPlacementEvent e;
        e.markerPosition = at;
        e.dragStart = false;
        Utils::EventAsync(e);
    }
    // Takes the place of the ball physics. In the recorded walks this is the step that leads from
    // Batting to Fielding, for a hit and for a ball into the player's body alike.
    static void Predicted(GameConsts::BallState ballState) {
        GameEvents::BallPredictionDoneEvent e;
        e.ballState = ballState;
        Utils::EventAsync(e);
    }
    // The default sender equals the opponentID the online tests set, so a packet counts as the
    // matched opponent's unless a test names someone else.
    void Receive(std::shared_ptr<Network::IPacket> packet, std::string sender = "opp-7") {
        Utils::EventAsync(
            GameEvents::NetworkEvents::ReceiveNetworkPacketEvent(std::move(packet), std::move(sender)));
    }
    int Setting(InGameSettingType key) const { return manager->gameSettings()->GetParameter(key); }
    GameLogic::SwitchingController& Switch() { return *state->switching(); }

    // Declared first and so destroyed last, because the mechanics and their factories hold
    // references to it.
    Journal journal;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<Services> services;
    std::unique_ptr<GameLogic::InGameManager> manager;
    std::unique_ptr<RecordingPlayState> state;
    engine::Animator* animator = nullptr;
    engine::AnimatorStateInfo info;
    FramePump* pump = nullptr;
    bool active = false;
};

TEST_F(PerBallTest, ContentClassNameMakesThePlayState) {
    GameLogic::RegisterMatchFlowStates();
    // Behaviours are made from their class name as text, so this string has to stay the registered
    // one. If nothing is made the cast yields null and the test fails.
    auto made = engine::StateMachineBehaviourRegistry::Create("GamePlayGameState");
    EXPECT_NE(dynamic_cast<GamePlayGameState*>(made.get()), nullptr);
}

TEST_F(PerBallTest, OfflineUserBowlsAndTheComputerBats) {
    // The end of the play state is observed through its log line, so the sink has to be in place
    // before the ball is played.
    engine::CapturingLogSink log;
    StartInnings(false, false);
    SetTapBowling();
    // Values other than 0 are set before the state is entered, since otherwise the reset checked
    // below could not be told from settings never touched.
    Setting(InGameSettingType::BowlingSpeed, 65);
    Setting(InGameSettingType::BowlingSpin, 40);
    EnterState();
    Frames(1);
    // The switch's per-ball reset returns the speed and spin to 0; the first update after an
    // innings start places the marker.
    EXPECT_EQ(Setting(InGameSettingType::BowlingSpeed), 0);
    EXPECT_EQ(Setting(InGameSettingType::BowlingSpin), 0);
    EXPECT_EQ(state->currentState, S::MarkerPlacement);
    EXPECT_TRUE(journal.Has("bat.Reset") && journal.Has("bowl.Reset"));

    // The switch reads the bowling side: chosen during the round-the-wicket hint, it moves the
    // bowling tutorial on.
    Utils::EventAsync(
        GameEvents::BowlingTutorialStateEvent(GameConsts::BowlingTutorialState::SHOW_ROUND_THE_WICKET_HINT));
    Setting(InGameSettingType::BowlerSide, 1);
    EXPECT_EQ(Switch().bowlingTutorialState, GameConsts::BowlingTutorialState::ROUND_THE_WICKET_HINT_CLICKED);

    Marker({0.1f, 0, 1.5f});
    EXPECT_EQ(state->currentState, S::TapToContinue);
    Setting(InGameSettingType::BowlingSpeed, 62);
    EXPECT_EQ(state->currentState, S::SwingDirection);
    // Offline the last input sends the bowler in at once, with no frame in between; online the
    // same step is followed by a wait.
    Setting(InGameSettingType::BowlingSpin, 30);
    EXPECT_EQ(state->currentState, S::BowlerRun);
    Utils::EventAsync(GameEvents::BowlerRunCompletedEvent());
    Utils::EventAsync(GameEvents::Ball::BallReleaseEvent());
    EXPECT_EQ(state->currentState, S::BattingReady);

    GameEvents::BattingParamSetEvent params(true);
    params.timeToReachPlayer = 0.6f;
    Utils::EventAsync(params);
    EXPECT_FLOAT_EQ(Switch().battingSystem()->timeToReachPlayer, 0.6f);
    EXPECT_FALSE(journal.Has("bat.AI"));  // the computer bats 0.02 s later
    // Three frames make 0.05 s, enough to pass the 0.02 s delay, which runs out during the second
    // frame.
    Frames(3);
    EXPECT_TRUE(journal.Has("bat.AI"));
    Predicted(GameConsts::BallState::BatHit);

    // A hit no fielder has picked up does not end the state; after the pick-up it does.
    Utils::EventAsync(GameEvents::BatHitEvent());
    Utils::EventAsync(GameEvents::Ball::BallCompleted(BallData()));
    EXPECT_FALSE(log.Contains("COMPLETE CURRENT STATE  GamePlay"));
    Utils::EventAsync(GameEvents::PlayerGrabBallEvent());
    // The log is read after both the pick-up and this second completion, so the check does not
    // tell which of the two ended the state.
    Utils::EventAsync(GameEvents::Ball::BallCompleted(BallData()));
    EXPECT_TRUE(log.Contains("COMPLETE CURRENT STATE  GamePlay"));

    // The leading None is the change made on entering. Bowling, between the end of the run-up and
    // the release, is checked only here.
    EXPECT_EQ(state->walk,
              (std::vector<S>{S::None, S::MarkerPlacement, S::TapToContinue, S::SwingDirection, S::BowlerRun,
                              S::Bowling, S::BattingReady, S::Batting, S::Fielding}));
    ExitState();
}

// The person's first ball of an innings: his bowler is not sent in while a cricketer still walks
// to the field set as it began; he runs in on the first update with all of them there. Later
// balls do not wait.
class BowlerWaitsTest : public PerBallTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BowlerWaitsTest, TheUsersBowlerRunsInOnceTheFieldIsInItsPlaces) {
    const bool tap = GetParam();
    bool settled = false;
    EventManager::Subscriptions field;
    // Answers each question about the field with the current value of the local flag, so the test
    // can let the cricketers arrive simply by setting it.
    field += EventManager::Instance().Subscribe<GameEvents::FieldSettledEvent>(
        [&settled](GameEvents::FieldSettledEvent& e) { e.Answer(settled); });
    StartInnings(false, false);
    if (tap) {
        SetTapBowling();
    }
    EnterState();
    Frames(1);
    ASSERT_EQ(state->currentState, S::MarkerPlacement);
    Marker({0.1f, 0, 1.5f});
    if (tap) {
        Setting(InGameSettingType::BowlingSpeed, 62);
        Setting(InGameSettingType::BowlingSpin, 30);
    }
    // The sub-state in which the last input is given: SwingDirection under tap control,
    // MarkerPlacement under swipe. The bowler is held there and no extra sub-state is entered.
    const S waiting = state->currentState;
    EXPECT_EQ(waiting, tap ? S::SwingDirection : S::MarkerPlacement);
    Frames(5);
    EXPECT_EQ(state->currentState, waiting) << "the bowler ran in before the field was there";
    settled = true;
    // No input is repeated after the field has settled, so it must be the update that remembers
    // the waiting run and starts it.
    Frames(1);
    EXPECT_EQ(state->currentState, S::BowlerRun);
    ExitState();
    // The next ball of the innings.
    settled = false;
    // The field is reported unsettled again, so reaching BowlerRun below shows that the wait
    // belongs to the first ball alone and not that the field happened to be ready.
    EnterState();
    // A later ball need not reach MarkerPlacement on its first update. The loop gives it up to 600
    // frames, 10 s, and the assertion after it stops the test if that was not enough.
    for (int frame = 0; frame < 600 && state->currentState != S::MarkerPlacement; ++frame) {
        Frames(1);
    }
    ASSERT_EQ(state->currentState, S::MarkerPlacement);
    Marker({0.1f, 0, 1.5f});
    if (tap) {
        Setting(InGameSettingType::BowlingSpeed, 62);
        Setting(InGameSettingType::BowlingSpin, 30);
    }
    // Checked with no frame run since the last input: on a later ball that input itself sends the
    // bowler in.
    EXPECT_EQ(state->currentState, S::BowlerRun);
    ExitState();
}

INSTANTIATE_TEST_SUITE_P(Schemes, BowlerWaitsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the two runs, so a failure shows which control scheme it came
                             // from.
                             return info.param ? std::string("Tap") : std::string("Swipe");
                         });

// The rules raise a ball's data once. A ball completed while its stroke still holds the play
// state (struck, not yet fielded) ends the state when the hold is over; a forced end ends it even
// while the hold lasts, its data raised already or not; the state is asked to end once.
TEST_F(PerBallTest, ACompletedBallEndsThePlayStateOnce) {
    enum class Then { HoldOver, ForcedAfter, ForcedBefore };
    // The same state object plays all three passes, so flags left over from one ball, such as
    // stateEnded, would spoil the next if entering did not clear them.
    for (const Then then : {Then::HoldOver, Then::ForcedAfter, Then::ForcedBefore}) {
        SCOPED_TRACE(static_cast<int>(then));
        engine::CapturingLogSink log(false);
        StartInnings(false, false);
        EnterState();
        Frames(1);
        // The hit without a pick-up is what makes the stroke hold the state in each of the three
        // cases.
        Utils::EventAsync(GameEvents::BatHitEvent());
        // Counts the lines instead of looking for one, since a second completion would go
        // unnoticed otherwise. The sink is new in each pass, so the count starts at zero.
        auto completions = [&log] {
            int n = 0;
            for (const auto& line : log.Lines()) {
                n += line.message.find("COMPLETE CURRENT STATE  GamePlay") != std::string::npos ? 1 : 0;
            }
            return n;
        };
        if (then == Then::ForcedBefore) {
            Utils::EventAsync(GameEvents::InGameEvents::ForceEndBallWithDelayEvent(0));
            EXPECT_EQ(completions(), 0) << "the data is raised first";
        }
        Utils::EventAsync(GameEvents::Ball::BallCompleted(BallData()));
        // Only the ball already called dead ends here, although nobody has fielded it; in the
        // other two cases the hold still stands and the count stays 0.
        EXPECT_EQ(completions(), then == Then::ForcedBefore ? 1 : 0);
        if (then == Then::HoldOver) {
            Utils::EventAsync(GameEvents::InGameEvents::CanEndStateTrigger(true));
        } else if (then == Then::ForcedAfter) {
            Utils::EventAsync(GameEvents::InGameEvents::ForceEndBallWithDelayEvent(0));
        }
        EXPECT_EQ(completions(), 1);
        // A pick-up and another completion would each be a reason to end the state; once it has
        // ended they must not add a second line.
        Utils::EventAsync(GameEvents::PlayerGrabBallEvent());
        Utils::EventAsync(GameEvents::Ball::BallCompleted(BallData()));
        EXPECT_EQ(completions(), 1) << "once";
        ExitState();
    }
}

TEST_F(PerBallTest, OfflineUserBatsAgainstTheComputer) {
    StartInnings(true, false);
    // Selects the view from the batter's end before the ball starts; the swapped swipe direction
    // further down depends on it.
    Utils::EventAsync(GameEvents::InGameEvents::BatterEndEvent(true));
    EnterState();
    Frames(1);
    EXPECT_EQ(state->currentState, S::MarkerPlacement);
    EXPECT_TRUE(journal.Has("bowl.PlaceMarker 2"));
    EXPECT_TRUE(journal.Has("bowl.ChangeFielding"));

    // With the computer bowling, the marker leads straight to BowlerRun; the speed and spin steps
    // of a person's tap control do not occur.
    Marker({0, 0, 1.2f});
    EXPECT_EQ(state->currentState, S::BowlerRun);
    EXPECT_TRUE(journal.Has("bowl.AI avoiding no-ball"));
    Setting(InGameSettingType::ShotType, 1);  // the switch reads the user's shot type
    EXPECT_EQ(Switch().shotType, GameConsts::ShotType::LOFT);

    Utils::EventAsync(GameEvents::BowlerRunCompletedEvent());
    const GameEvents::SwipeEvent early(SwipeDirection::Up, {0, 1}, GameConsts::SwipeLength::Long);
    // Sent during Bowling, before the release. If it used up the shot, the proper swipe after the
    // release would be ignored.
    Utils::EventAsync(GameEvents::SwipeEvent(early));
    EXPECT_FALSE(Switch().battingSwipeDone);  // before BattingReady it does not use up the shot
    Utils::EventAsync(GameEvents::Ball::BallReleaseEvent());

    // The batter's-end view swaps the striker's sides: UpRight is played as Upleft (6), lofted,
    // by swipe.
    Utils::EventAsync(GameEvents::SwipeEvent(SwipeDirection::UpRight, {1, 1}, GameConsts::SwipeLength::Long));
    // Comes when the first swipe has already moved the state to Batting, so it must not be played
    // as a second shot for the same ball.
    Utils::EventAsync(GameEvents::SwipeEvent(SwipeDirection::Left, {-1, 0}, GameConsts::SwipeLength::Long));
    EXPECT_EQ(journal.Count("bat.User 6 1 0"), 1);
    EXPECT_FALSE(journal.Has("bat.User 4 1 0"));
    Predicted(GameConsts::BallState::PlayerCollision);
    Utils::EventAsync(GameEvents::InGameEvents::OverCompletedEvent(false, 1, false));
    EXPECT_TRUE(journal.Has("bowl.ChangeSide"));

    EXPECT_EQ(state->walk, (std::vector<S>{S::None, S::MarkerPlacement, S::BowlerRun, S::Bowling,
                                           S::BattingReady, S::Batting, S::Fielding}));
    ExitState();
}

// A delivery that is accepted as it stands, made anew for each call. Tests can spoil one field of
// it without touching the others, and the preset tells the deliveries apart in the journal.
std::shared_ptr<Network::BowlingInfoPacket> Delivery(std::uint8_t preset) {
    auto p = std::make_shared<Network::BowlingInfoPacket>();
    p->marker_x = 0.2f;
    p->marker_z = 1.4f;
    p->speed = 64;
    p->spin = 25;
    p->preset = preset;
    p->side = 1;
    return p;
}

// The batting counterpart: acceptable as it stands, with any field not set here left at the
// packet's own default.
std::shared_ptr<Network::BattingInfoPacket> Shot() {
    auto p = std::make_shared<Network::BattingInfoPacket>();
    p->swipeDirection = 5;
    p->timing = 3;
    p->pos_x = 0.1f;
    p->playerHitBallVel_z = 20;
    p->playerHitBallPos_y = 0.5f;
    p->elapsedTime = 0.7f;
    p->randomFactor = 40;
    return p;
}

TEST_F(PerBallTest, OnlineUserBatsOnTheOpponentsDeliveries) {
    engine::CapturingLogSink log;
    services->details.opponentID = "opp-7";
    services->details.batId = 42;
    // Keeps the opponent from counting as ready, so the state has to wait for his ReadyToPlay
    // packet.
    services->opponentStatus = GameEvents::NetworkEvents::OpponentReadyStatus::TOSS;
    StartInnings(true, true);
    EnterState();
    // Half a second of updates, in which the ready packet must go out exactly once and not with
    // every frame.
    Frames(30);
    // Ready to play announced with the equipped bat; the opponent is not ready yet.
    ASSERT_EQ(services->sent.size(), 1u);
    EXPECT_EQ(services->sent[0]->RecordType(), Network::PacketType::ReadyToPlay);
    EXPECT_EQ(static_cast<Network::ReadyToPlayPacket&>(*services->sent[0]).equippedBatID, 42);
    EXPECT_EQ(state->currentState, S::WaitingForOpponent);

    // The same packet is sent twice and only the sender differs, so the sender alone decides
    // whether the wait ends.
    Receive(std::make_shared<Network::ReadyToPlayPacket>(7), "stranger");
    EXPECT_EQ(state->currentState, S::WaitingForOpponent);
    EXPECT_TRUE(log.Contains("packet from stranger ignored, not the matched opponent"));
    Receive(std::make_shared<Network::ReadyToPlayPacket>(7));
    EXPECT_EQ(state->currentState, S::MarkerPlacement);
    EXPECT_TRUE(journal.Has("bowl.Bot 2"));

    // Deliveries out of range, not finite or from anyone else are never played.
    std::vector<std::function<void(Network::BowlingInfoPacket&)>> spoil = {
        [](auto& p) { p.marker_x = std::numeric_limits<float>::quiet_NaN(); },
        [](auto& p) { p.marker_z = std::numeric_limits<float>::infinity(); },
        [](auto& p) { p.marker_x = 40; },
        [](auto& p) { p.speed = 200; },
        [](auto& p) { p.spin = 101; },
        [](auto& p) { p.preset = 10; },
        [](auto& p) { p.side = 2; },
    };
    // Each case breaks one field of a good delivery, so nothing else can be the reason for its
    // rejection. The not-a-number case matters because such a value compares false with both
    // limits, and a test for too small or too large alone would let it pass.
    for (auto& bad : spoil) {
        auto p = Delivery(3);
        bad(*p);
        Receive(p);
    }
    Receive(Delivery(3), "stranger");
    // The case spoiled with preset 10 would be noted under that number and not show in this count;
    // the empty holder and the log line cover it.
    EXPECT_EQ(journal.Count("bowl.Remote preset 3"), 0);
    EXPECT_FALSE(Switch().bowlingPktHolder);
    EXPECT_TRUE(log.Contains("bowling packet rejected, bad preset"));

    // Applied at once in MarkerPlacement, which is announced again.
    Receive(Delivery(4));
    EXPECT_EQ(journal.Count("bowl.Remote preset 4"), 1);
    Marker({0.2f, 0, 1.4f});
    EXPECT_EQ(state->currentState, S::BowlerRun);

    // The next ball's delivery comes during this run-up: held, then applied on the first update
    // in the next ball's MarkerPlacement.
    Receive(Delivery(5));
    // Zero here and one after the next ball's MarkerPlacement: a held delivery must change neither
    // the ball being bowled nor be applied twice.
    EXPECT_EQ(journal.Count("bowl.Remote preset 5"), 0);
    ASSERT_TRUE(Switch().bowlingPktHolder);
    Utils::EventAsync(GameEvents::Ball::BallCompleted(BallData()));
    EXPECT_TRUE(journal.Has("bat.CrossedDelayed"));
    ExitState();

    GameLogic::GameState::ClearPreviousState();  // the between-ball states ran
    EnterState();
    // The wait before the next ball ends between the twelfth and the thirteenth frame, that is
    // between 0.2 and about 0.217 s. Another frame length would move this border.
    Frames(12);  // 0.2 s
    EXPECT_EQ(state->currentState, S::None);
    EXPECT_EQ(journal.Count("bowl.Remote preset 5"), 0);
    Frames(1);
    EXPECT_EQ(state->currentState, S::MarkerPlacement);
    EXPECT_EQ(journal.Count("bowl.Remote preset 5"), 1);
    EXPECT_FALSE(Switch().bowlingPktHolder);
    ExitState();
}

TEST_F(PerBallTest, OnlineUserBowlsAndTheGameFreezesUntilTheShotArrives) {
    engine::CapturingLogSink log;
    services->details.opponentID = "opp-7";
    StartInnings(false, true);
    SetTapBowling();
    EnterState();
    Frames(1);
    EXPECT_EQ(state->currentState, S::MarkerPlacement);  // the opponent was ready

    Marker({0, 0, 1.8f});
    // The depth of the marker is followed through the ball: it reaches the bowling here and comes
    // back in "bat.Bot 1.800000" after the release.
    EXPECT_TRUE(journal.Has("bowl.MarkerPlaced 1.800000"));
    EXPECT_EQ(state->currentState, S::TapToContinue);
    Setting(InGameSettingType::BowlingSpeed, 60);
    Setting(InGameSettingType::BowlingSpin, 20);
    EXPECT_TRUE(journal.Has("bowl.SendPacket"));
    // The delivery has been sent but the run-up is held for multiplayerBowlerDelay, 2 s. After 114
    // frames 1.9 s have passed; 8 more make 122 frames, about 2.03 s, and the bowler runs in.
    Frames(114);  // 1.9 s: still waiting for the opponent to see the delivery
    EXPECT_EQ(state->currentState, S::SwingDirection);
    Frames(8);
    EXPECT_EQ(state->currentState, S::BowlerRun);

    Utils::EventAsync(GameEvents::BowlerRunCompletedEvent());
    Utils::EventAsync(GameEvents::Ball::BallReleaseEvent());
    EXPECT_TRUE(journal.Has("bat.Bot 1.800000"));
    Utils::EventAsync(GameEvents::InGameEvents::BallCrossesMidPitch());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Several frames pass while the game is frozen, yet the panel must have been asked for once,
    // not once per frame.
    Frames(2);
    EXPECT_EQ(services->panel, std::vector<bool>{true});

    // One broken field per entry: out of range, below zero, infinite or not a number. Each starts
    // from a good shot, as with the deliveries.
    std::vector<std::function<void(Network::BattingInfoPacket&)>> spoil = {
        [](auto& p) { p.swipeDirection = 20; },
        [](auto& p) { p.pos_x = 9; },
        [](auto& p) { p.playerHitBallVel_x = std::numeric_limits<float>::infinity(); },
        [](auto& p) { p.playerHitBallVel_y = 500; },
        [](auto& p) { p.playerHitBallPos_z = std::numeric_limits<float>::quiet_NaN(); },
        [](auto& p) { p.elapsedTime = -1; },
        [](auto& p) { p.randomFactor = 200; },
        [](auto& p) { p.shotType = 7; },
    };
    for (auto& bad : spoil) {
        auto p = Shot();
        bad(*p);
        Receive(p);
    }
    Receive(Shot(), "stranger");
    // A rejected shot must not count as the awaited one: the game stays frozen and a good packet
    // can still arrive.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(journal.Has("bat.Remote 5"));
    EXPECT_TRUE(log.Contains("batting packet rejected, bad playerHitBallVel"));

    // The good shot does everything at once, without a frame in between: time runs again, the
    // panel is hidden and the shot is played.
    Receive(Shot());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(services->panel, (std::vector<bool>{true, false}));
    EXPECT_TRUE(journal.Has("bat.Remote 5"));
    EXPECT_TRUE(Switch().isBattingPacketRecieved);

    // Batting is entered only with the opponent's shot. No prediction is raised in this test, so
    // the walk stops there and does not reach Fielding.
    EXPECT_EQ(state->walk, (std::vector<S>{S::None, S::MarkerPlacement, S::TapToContinue, S::SwingDirection,
                                           S::BowlerRun, S::Bowling, S::BattingReady, S::Batting}));
    ExitState();
}

// A shot that never comes (the opponent's connection is gone) does not keep the game frozen:
// after the reconnection wait, counted in real time, the game plays on and says why; the shot
// arriving after that is not played.
TEST_F(PerBallTest, OnlineFreezeEndsWhenTheShotNeverComes) {
    engine::CapturingLogSink log;
    services->details.opponentID = "opp-7";
    StartInnings(false, true);
    EnterState();
    Frames(1);
    // The release is raised straight from MarkerPlacement, without marker or run-up, because only
    // the freeze after it matters here.
    Utils::EventAsync(GameEvents::Ball::BallReleaseEvent());
    Utils::EventAsync(GameEvents::InGameEvents::BallCrossesMidPitch());
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // 195 steps of 0.05 s give 9.75 s, just short of the 10 s wait, and the next 10 bring it to
    // 10.25 s. Scaled time stands still at scale 0, so a count based on it would never finish.
    Frames(195, 0.05f);  // 9.75 s
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(log.Contains("no shot from the opponent"));
    Frames(10, 0.05f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(services->panel, (std::vector<bool>{true, false}));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "GamePlay : no shot from the opponent in 10 s; the frozen game plays on without it"));
    // This packet would be accepted in time, so being late is the only reason it is not played.
    Receive(Shot());
    EXPECT_FALSE(journal.Has("bat.Remote 5"));
    ExitState();
}

TEST_F(PerBallTest, OnlineShotBeforeMidPitchNeverFreezes) {
    services->details.opponentID = "opp-7";
    StartInnings(false, true);
    EnterState();
    Frames(1);
    Utils::EventAsync(GameEvents::Ball::BallReleaseEvent());
    Receive(Shot());
    // The shot is already there when the ball passes mid-pitch, so there is nothing to wait for:
    // time keeps running and the panel is never asked for, not even to hide it.
    Utils::EventAsync(GameEvents::InGameEvents::BallCrossesMidPitch());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(services->panel.empty());
    ExitState();
}

}  // namespace
