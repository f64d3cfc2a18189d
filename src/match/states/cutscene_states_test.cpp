// The cutscene, toss, anthem and taunt states inside the authored limited-overs graph; the
// states of other subsystems stand in as scripted states.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "data/records/data_events.h"
#include "engine/content/content_bundle.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/settings_events.h"
#include "foundation/save/save_manager.h"
#include "match/core/audio_events.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_types.h"
#include "match/flow/flow_events.h"
#include "match/flow/match_flow_test_support.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/states/cutscene_states.h"
#include "match/states/match_state_behaviours.h"
#include "match/states/national_anthem_game_state.h"
#include "match/states/state_events.h"
#include "match/states/state_own_events.h"
#include "match/states/toss_game_state.h"
#include "online/records/network_events.h"
#include "online/records/social_events.h"
#include "online/records/social_user_details.h"

namespace {

using GameConsts::CutSceneType;
namespace IGE = GameEvents::InGameEvents;

// One PlayCutsceneEvent as the fixture heard it. Int reads a parameter as an int and gives -1 when
// the index is past the end or the value holds another type, so a comparison with 0 or more also
// proves that the parameter was there.
struct Cutscene {
    CutSceneType type = CutSceneType::None;
    std::vector<std::any> parameters;
    int Int(std::size_t i) const {
        const int* v = i < parameters.size() ? std::any_cast<int>(&parameters[i]) : nullptr;
        return v != nullptr ? *v : -1;
    }
};

// The fixture plays two parts. It records what the states send (cutscenes, sounds, batting team,
// skip button, packets), and it answers what they ask (settings, stadium slot, social details,
// cutscene length, actors, players) from plain fields. A test sets those fields first, then calls
// Start and Enter, and then reads the records.
class CutsceneStatesTest : public match_test::MatchFlowFixture {
protected:
    void SetUp() override {
        MatchFlowFixture::SetUp();
        UseOwnPrefs("cutscene_states_");
        heard = EventManager::Instance()
                    .Subscribe<&CutsceneStatesTest::OnPlay, &CutsceneStatesTest::OnSettings,
                               &CutsceneStatesTest::OnSlot, &CutsceneStatesTest::OnDetails,
                               &CutsceneStatesTest::OnDuration, &CutsceneStatesTest::OnBattingTeam,
                               &CutsceneStatesTest::OnSound, &CutsceneStatesTest::OnActors,
                               &CutsceneStatesTest::OnLatestBall, &CutsceneStatesTest::OnTeamPlayers,
                               &CutsceneStatesTest::OnSkip, &CutsceneStatesTest::OnSent>(this);
    }

    // Begins a match on the authored graph with the real behaviours registered. Whatever the graph
    // plays in its first three frames is dropped, so a test counts only the cutscenes of the
    // states it enters. Only `played` is cleared here; the other records keep growing when a test
    // calls Start again.
    void Start() {
        StartMatch(AuthoredGraph("QuickPlayModeController"), [] {
            GameLogic::RegisterMatchStateBehaviours();
            GameLogic::RegisterCutsceneStateBehaviours();
        });
        Frames(3);
        played.clear();
    }

    // Enters `state` afresh, through a state with no way out, as its incoming transition would.
    void Enter(const std::string& state) {
        animator->Play("ResultUI");
        Frames(1);
        // A completion left over from the state before must not count for the one about to be
        // entered, or that state could be left before the test has looked at it.
        animator->ResetTrigger("IsCompleted");
        animator->Play(state);
        Frames(2);
    }
    // Plays the part of the cutscene player reporting an end. The two frames after it give the
    // graph time to take the transition, so ActiveState can be read straight afterwards.
    void EndCutscene(CutSceneType type) {
        Utils::EventAsync(GameEvents::CutsceneEndedEvent(type));
        Frames(2);
    }
    // Sends a screen input as an event with a single key. The value travels as std::any, so its
    // exact type matters: pass a bool where the state reads a bool.
    void Ui(const std::string& key, std::any value) {
        GameEvents::UI::InGame::UIInGameEvent e;
        e.AddParamter(key, std::move(value));
        Utils::EventAsync(e);
        Frames(1);
    }
    // Returns copies in the order of playing, so a result stays valid after `played` is cleared or
    // grows.
    std::vector<Cutscene> Played(CutSceneType type) const {
        std::vector<Cutscene> found;
        for (const Cutscene& c : played) {
            if (c.type == type) {
                found.push_back(c);
            }
        }
        return found;
    }
    // Turns the hash of the running state on layer 0 back into its authored name. The result is
    // empty when no state matches, which an EXPECT_NE on the name would accept.
    std::string ActiveState() const {
        const int hash = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
        for (const auto& state : controllerAsset->layers[0].states) {
            if (state.nameHash == hash) {
                return state.name;
            }
        }
        return {};
    }
    void Frames(int count, float dt = 1.0f / 60.0f) { app->RunFrames(count, dt); }
    template <class T>
    T* Behaviour() {
        // Gives the first behaviour of the type in the graph, or null, which the tests check
        // before they use it.
        auto found = animator->GetBehaviours<T>();
        return found.empty() ? nullptr : found.front();
    }

    void OnPlay(GameEvents::PlayCutsceneEvent& e) { played.push_back({e.cutsceneType, e.parameters}); }
    // Fills in the asked settings and hands the pairs back. Set events are ignored, and keys other
    // than the three below go back as they came. The team numbers 7 and 9 are what the anthem test
    // expects to see again as cutscene parameters.
    void OnSettings(GameEvents::GameSettingsEvent& e) {
        if (!e.IsGetEvent()) {
            return;
        }
        for (auto& pair : e.KeyPairs) {
            if (pair.key == GameConsts::GameSettingType::GameMode) {
                pair.val = gameMode;
            } else if (pair.key == GameConsts::GameSettingType::TeamA) {
                pair.val = 7;
            } else if (pair.key == GameConsts::GameSettingType::TeamB) {
                pair.val = 9;
            }
        }
        e.Callback(e.KeyPairs);
    }
    // The slot lives on this stack frame, so its pointer is good only during the callback.
    void OnSlot(GameEvents::Data::StadiumInfo::GetStadiumSlotEvent& e) {
        Cricket::DataLayer::CustomizableStadiumSlot slot;
        slot.stadiumPreset = "{\"Environment\":\"" + environment + "\"}";
        e.callback(&slot);
    }
    // Offline the request stays unanswered. Online the callback gets the fixture's own `details`,
    // so a test can change them in mid-toss and the next request sees the change.
    void OnDetails(GameEvents::MySocialDetailsEvent& e) {
        if (online) {
            e.callback(&details);
        }
    }
    // The stand-in cutscene player tells every cutscene's length, unless it is negative.
    void OnDuration(GameEvents::GetCutsceneDurationEvent& e) {
        if (cutsceneMs >= 0) {
            e.callback(cutsceneMs);
        }
    }
    void OnBattingTeam(IGE::SetBattingTeam& e) { battingTeams.push_back(e.isUserTeam); }
    void OnSound(GameEvents::AudioEvents::SpecialCutsceneSound& e) { sounds.push_back(e.AudioIndex); }
    void OnActors(GameEvents::GetAllActorsEvent& e) { e.callback(actors); }
    void OnLatestBall(GameEvents::Ball::GetLatestBallDataEvent& e) { e.Answer(BallData()); }
    // Each team gets the same squad. The list points into `squad`, so the vector must not grow or
    // shrink while a receiver still uses those pointers.
    void OnTeamPlayers(GameEvents::Data::TeamInfo::GetTeamPlayersData& e) {
        requestedTeams.push_back(e.teamIndex);
        GameEvents::Data::TeamInfo::PlayerList list;
        for (const auto& p : squad) {
            list.push_back(&p);
        }
        e.callBack(&list);
    }
    void OnSkip(GameEvents::SkipCutsceneEvent& e) { skipButtons.push_back(e.BtnEnabled); }
    void OnSent(GameEvents::NetworkEvents::SendNetworkPacketEvent&) { ++packetsSent; }

    std::vector<Cutscene> played;
    // In milliseconds. A negative value leaves the length request unanswered, which stands for a
    // match without a cutscene player.
    float cutsceneMs = 5000;
    int gameMode = static_cast<int>(GameConsts::GameMode::Exibition);
    std::string environment = "ENV_CITY_05";
    bool online = false;
    GameLogic::SocialUserDetails details;
    std::vector<bool> battingTeams;
    std::vector<int> sounds;
    std::vector<IActor*> actors;
    std::vector<int> requestedTeams;
    std::vector<Cricket::DataLayer::PlayerData> squad;
    std::vector<bool> skipButtons;
    int packetsSent = 0;
    // Declared last and so destroyed first: the handlers are unsubscribed before the records they
    // write to are gone.
    EventManager::Subscriptions heard;
};

// For each row the state must play its cutscene exactly once on entry, stay when another cutscene
// ends, and leave when its own ends.
TEST_F(CutsceneStatesTest, EachStatePlaysItsCutsceneAndLeavesOnlyOnItsOwnEnd) {
    struct Row {
        const char* state;
        CutSceneType type;
        int parameter;  // -1: none
    };
    const Row rows[] = {
        {"Prematch", CutSceneType::Prematch, -1},
        {"UmpireIntro", CutSceneType::UmpireIntro, 0},
        {"TeamWalk", CutSceneType::TeamWalkState, -1},
        {"TeamIntro", CutSceneType::TeamIntro, -1},
        {"CountDown", CutSceneType::CountDownStartMatch, -1},
        {"CrowdCheer", CutSceneType::FielderEncouragingCrowd, -1},
        {"CaptainToBowler", CutSceneType::CaptainTalkingToBowler, 0},
        {"FieldSetup", CutSceneType::FieldSetup, 0},
        {"Dugout", CutSceneType::Dugout, -1},
        {"BatsmenChat", CutSceneType::BatsmenChat, -1},
        {"FielderDisapp", CutSceneType::FielderDisappointment, -1},
        {"WinLose", CutSceneType::WinLoseGameState, -1},
        {"TeamCelebration", CutSceneType::MatchCompleteTeamCelebration, -1},
        {"ManOfTheMatch", CutSceneType::ManOfTheMatch, -1},
    };
    Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        played.clear();
        Enter(row.state);
        const auto own = Played(row.type);
        ASSERT_EQ(own.size(), 1u);
        if (row.parameter >= 0) {
            EXPECT_EQ(own[0].Int(0), row.parameter);
        }
        // Duckout is in none of the rows, so it is a foreign end for each state. It is not the
        // same value as Dugout, which does have a row.
        EndCutscene(CutSceneType::Duckout);
        EXPECT_EQ(ActiveState(), row.state);
        EndCutscene(row.type);
        EXPECT_NE(ActiveState(), row.state);
    }
}

// The intro plays its loop again after any cutscene end, not only its own: one play on entry, one
// after the MatchIntro end and one after the TeamIntro end make the three expected. Only
// EndMatchIntro takes the graph onward.
TEST_F(CutsceneStatesTest, IntroLoopsUntilItsScreenEndsIt) {
    Start();
    Enter("MatchIntro");
    EndCutscene(CutSceneType::MatchIntro);
    EndCutscene(CutSceneType::TeamIntro);
    EXPECT_EQ(Played(CutSceneType::MatchIntro).size(), 3u);
    EXPECT_EQ(ActiveState(), "MatchIntro");
    Utils::EventAsync(GameEvents::EndMatchIntro());
    Frames(2);
    EXPECT_NE(ActiveState(), "MatchIntro");

    // Nothing plays the loop (no cutscene player, as in a headless run): once timed out, it is
    // not played again, and the intro stands, quietly, until its screen ends it.
    cutsceneMs = -1;
    Start();
    engine::CapturingLogSink log;
    Enter("MatchIntro");
    // 1200 frames of 0.05 s are 60 s of game time, six times the 10 s limit, so a loop that was
    // started again after each time-out would show up as several plays and warnings.
    Frames(60 * 20, 0.05f);
    EXPECT_EQ(Played(CutSceneType::MatchIntro).size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "one time-out, not one every 10 s";
    EXPECT_EQ(ActiveState(), "MatchIntro");
    Utils::EventAsync(GameEvents::EndMatchIntro());
    Frames(2);
    EXPECT_NE(ActiveState(), "MatchIntro");
}

// ENV_CITY_05 reaches the cutscene as the number 5. ENV_DESERT_01 ends in a number as well but has
// no intro, and there the state must complete by itself, since no cutscene end will ever come.
TEST_F(CutsceneStatesTest, StadiumIntroPassesTheEnvironmentOrCompletesWithoutOne) {
    Start();
    Enter("StadiumIntro");
    ASSERT_EQ(Played(CutSceneType::StadiumIntro).size(), 1u);
    EXPECT_EQ(Played(CutSceneType::StadiumIntro)[0].Int(0), 5);

    environment = "ENV_DESERT_01";
    played.clear();
    Enter("StadiumIntro");
    EXPECT_TRUE(Played(CutSceneType::StadiumIntro).empty());
    EXPECT_NE(ActiveState(), "StadiumIntro");
}

TEST_F(CutsceneStatesTest, CelebrationPicksFiftyOrHundredAndNeedsABatsman) {
    Start();
    // No batsman has been announced yet, so the state has nobody to celebrate and must pass on
    // without a cutscene instead of waiting for one.
    Enter("Milestone");
    EXPECT_TRUE(Played(CutSceneType::Celebration50).empty());
    EXPECT_NE(ActiveState(), "Milestone");

    for (const int runs : {50, 100, 150, 200}) {
        SCOPED_TRACE(runs);
        auto figures = std::make_shared<GameLogic::BattingStats>();
        figures->runsScored = static_cast<std::int16_t>(runs);
        auto info = std::make_shared<GameLogic::BatsmanInfo>();
        info->battingInfo = figures;
        // The batsman is announced before the state is entered, because the choice of cutscene is
        // made on entry from the runs in this info.
        Utils::EventAsync(IGE::BatsmanCelebration(info));
        played.clear();
        Enter("Milestone");
        // Full hundreds get the hundred's cutscene and the fifties between them the other: 150 %
        // 100 is 50, so Celebration50, while 200 % 100 is 0, so Celebration100.
        const CutSceneType expected =
            runs % 100 == 0 ? CutSceneType::Celebration100 : CutSceneType::Celebration50;
        ASSERT_EQ(Played(expected).size(), 1u);
        EndCutscene(expected);
        EXPECT_NE(ActiveState(), "Milestone");
    }
}

// The variation counters live on between entries of the same match. Four entries are one more than
// the three variations, so the wrap to the start is covered too.
TEST_F(CutsceneStatesTest, VariationsCycleAcrossEntries) {
    Start();
    std::vector<int> walkBack;
    std::vector<int> celebration;
    for (int n = 0; n < 4; ++n) {
        played.clear();
        Enter("BowlerWalkBack");
        // at(0) throws when nothing was played, so a silent state fails the test here instead of
        // reading past the end.
        walkBack.push_back(Played(CutSceneType::BowlerWalkBackTaunt).at(0).Int(0));
        Enter("WicketCeleb");
        celebration.push_back(Played(CutSceneType::BowlingTeamCelebration).at(0).Int(0));
    }
    EXPECT_EQ(celebration, (std::vector<int>{0, 1, 2, 0}));
    // The sound index must match the celebration shown, entry by entry, or picture and sound would
    // drift apart.
    EXPECT_EQ(sounds, celebration);
    ASSERT_GE(walkBack[0], 1);
    ASSERT_LE(walkBack[0], 2);
    for (std::size_t n = 1; n < walkBack.size(); ++n) {
        // The walk-back counts from 1 to 3, not from 0: after 1 comes 2 % 3 style stepping, that
        // is 1 % 3 + 1 = 2, then 3, then 3 % 3 + 1 = 1. Only the step is fixed here; the first
        // value may be 1 or 2.
        EXPECT_EQ(walkBack[n], walkBack[n - 1] % 3 + 1);
    }
}

TEST_F(CutsceneStatesTest, TauntWithoutChoiceCompletesAndAChosenOnePlaysByPosition) {
    Start();
    // This is the data of a taunt nobody has chosen. The state must complete at once and play
    // nothing.
    Utils::EventAsync(GameEvents::SetTauntDataEvent(999, -1, false));
    Frames(1);
    Enter("PlayerTaunts");
    EXPECT_TRUE(Played(CutSceneType::PlayerTaunts).empty());
    EXPECT_NE(ActiveState(), "PlayerTaunts");

    // Three entries make position 2 the last one in the actor list. They can be null because the
    // cutscene is given the position, not the actor.
    actors.assign(3, nullptr);
    Utils::EventAsync(GameEvents::SetTauntDataEvent(4, 2, true));
    Frames(1);
    played.clear();
    Enter("PlayerTaunts");
    const auto taunts = Played(CutSceneType::PlayerTaunts);
    ASSERT_EQ(taunts.size(), 1u);
    EXPECT_EQ(taunts[0].Int(0), 4);
    EXPECT_EQ(taunts[0].Int(1), 2);
    EndCutscene(CutSceneType::BatsmanTaunt);
    EXPECT_EQ(ActiveState(), "PlayerTaunts");
    EndCutscene(CutSceneType::PlayerTaunts);
    EXPECT_NE(ActiveState(), "PlayerTaunts");
    // Leaving the taunt must also leave its graph flag down, or the graph would still see a taunt
    // as wanted.
    EXPECT_FALSE(Manager().GetHKTaunt());
}

// Walks the offline toss through its steps in order: Begin, HeadOrTail, Tossing, WonOrLoose,
// ShakeHand. The test does not fix who wins, so the later checks are written in terms of what the
// state itself decided.
TEST_F(CutsceneStatesTest, SinglePlayerTossRunsItsStepsAndStoresTheOutcome) {
    Start();
    Enter("Toss");
    auto* toss = Behaviour<GameLogic::TossGameState>();
    ASSERT_NE(toss, nullptr);
    using Step = GameLogic::TossGameState::TossAnimState;
    Ui("Start", true);
    EXPECT_EQ(toss->currentTossState, Step::Begin);
    EXPECT_EQ(Played(CutSceneType::TossSequence).size(), 1u);
    // 200 frames at 1/60 s are about 3.3 s, just past the 3 s after which the call is asked for.
    Frames(200);  // 3 s
    EXPECT_EQ(toss->currentTossState, Step::HeadOrTail);
    Ui("Heads", true);
    EXPECT_EQ(toss->currentTossState, Step::Tossing);
    // With 5 s of cutscene, less 0.5 s, less the 3 s before the call, about 1.5 s remain; 180
    // frames are 3 s and so leave room to spare.
    Frames(180);  // the 5 s cutscene ends half a second early, 3 s of it before the call
    EXPECT_EQ(toss->currentTossState, Step::WonOrLoose);
    Ui("IsBattingChoosen", true);
    EXPECT_EQ(toss->currentTossState, Step::ShakeHand);
    // The winner bats in two cases: the user won and bats, or the user lost and does not bat. Both
    // make the two flags equal, so one comparison covers them.
    const bool winnerBats = toss->isUserWonToss == toss->isUserSelectedBatting;
    const CutSceneType shake = winnerBats ? CutSceneType::TossSequenceBat : CutSceneType::TossSequenceBall;
    ASSERT_EQ(Played(shake).size(), 1u);
    EndCutscene(shake);
    EXPECT_NE(ActiveState(), "Toss");
    ASSERT_EQ(battingTeams.size(), 1u);
    EXPECT_EQ(battingTeams[0], toss->isUserSelectedBatting);
    // The default passed in is the opposite of the expected value, so a result that was never
    // stored fails the check instead of passing by luck.
    EXPECT_EQ(SaveManager::GetBool("TossResult", !toss->isUserSelectedBatting), toss->isUserSelectedBatting);
}

TEST_F(CutsceneStatesTest, OnlineTossTakesOnlyTheWinnersDecisionAndDoesNotWaitForever) {
    gameMode = static_cast<int>(GameConsts::GameMode::RealTimeMultiplayer);
    online = true;
    using Step = GameLogic::TossGameState::TossAnimState;

    // We won: a stray decision from the opponent is ignored, ours is sent.
    details.tossResult = 1;
    Start();
    Enter("Toss");
    auto* toss = Behaviour<GameLogic::TossGameState>();
    ASSERT_NE(toss, nullptr);
    // Online the state stands at the call right after entry; unlike the offline toss it needs no
    // Start input.
    ASSERT_EQ(toss->currentTossState, Step::HeadOrTail);
    Ui("Heads", true);
    ASSERT_EQ(toss->currentTossState, Step::Tossing);
    // Looks like a decision from the other side while we are the winner. Two frames give the state
    // time to see it, and it must stay where it is.
    details.battingDecision = 1;
    Frames(2);
    EXPECT_EQ(toss->currentTossState, Step::Tossing);
    Ui("Next", true);
    ASSERT_EQ(toss->currentTossState, Step::WonOrLoose);
    EXPECT_TRUE(toss->isUserWonToss);
    Ui("IsBattingChoosen", false);
    // Our choice has to reach the opponent, and exactly once.
    EXPECT_EQ(packetsSent, 1);
    EXPECT_FALSE(toss->isUserSelectedBatting);

    // We lost and hear nothing: the wait ends after its time.
    details = {};
    details.tossResult = 0;
    // The graph reuses the same behaviour object, so the step left by the first toss is put back
    // by hand before the state is entered again.
    toss->currentTossState = Step::HeadOrTail;
    Enter("Toss");
    Ui("Heads", true);
    ASSERT_EQ(toss->currentTossState, Step::Tossing);
    // For the loser Next is not enough: the state stays in Tossing because the winner's decision
    // has not arrived.
    Ui("Next", true);
    EXPECT_EQ(toss->currentTossState, Step::Tossing);
    // 960 frames at 1/60 s are 16 s of waiting without an answer, after which the toss must go on
    // by itself, still counted as lost.
    Frames(60 * 16);
    EXPECT_EQ(toss->currentTossState, Step::WonOrLoose);
    EXPECT_FALSE(toss->isUserWonToss);
}

// A cutscene whose end never comes is ended by a time-out that names the waiting state: its
// length plus 2 s, or 10 s when nobody tells its length (no cutscene player). Game time counts;
// a paused cutscene does not.
TEST_F(CutsceneStatesTest, ACutsceneThatNeverEndsTimesOut) {
    struct Case {
        const char* name;
        float lengthMs;
        float limitSeconds;
    };
    for (const Case& c : {Case{"no cutscene player", -1, 10.0f}, Case{"authored 5 s", 5000, 7.0f},
                          Case{"authored 0.2 s", 200, 2.2f}}) {
        SCOPED_TRACE(c.name);
        cutsceneMs = c.lengthMs;
        Start();
        engine::CapturingLogSink log;
        Enter("Prematch");  // two frames of 1/60 s
        ASSERT_EQ(Played(CutSceneType::Prematch).size(), 1u);
        // Stops shortly before the limit. For 10 s that is 10 * 20 - 2 = 198 frames, or 9.9 s, and
        // the two entry frames add about 0.03 s. The six frames further down add 0.3 s and so
        // cross the limit.
        const int framesBefore = static_cast<int>(c.limitSeconds * 20.0f) - 2;
        Frames(framesBefore, 0.05f);
        EXPECT_EQ(ActiveState(), "Prematch");
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "did not end"));
        Frames(6, 0.05f);
        EXPECT_NE(ActiveState(), "Prematch");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 "Prematch : the cutscene Prematch did not end within " +
                                     std::to_string(static_cast<int>(std::lround(c.limitSeconds))) +
                                     " s; ending it"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }

    // Paused (the toss waits for the call with its cutscene paused), the wait does not count.
    cutsceneMs = -1;
    Start();
    Enter("Prematch");
    Utils::EventAsync(GameEvents::PauseCutsceneEvent());
    // 30 s pass while paused, three times the limit, and the state must not move.
    Frames(600, 0.05f);
    EXPECT_EQ(ActiveState(), "Prematch");
    Utils::EventAsync(GameEvents::ResumeCutsceneEvent());
    // After the resume 9.5 s are still within the 10 s limit; the 20 frames that follow bring it
    // to 10.5 s and over it. The time before the pause is only the two entry frames.
    Frames(190, 0.05f);
    EXPECT_EQ(ActiveState(), "Prematch");
    Frames(20, 0.05f);
    EXPECT_NE(ActiveState(), "Prematch");

    // An end in time leaves nothing to time out, also after the state went on.
    cutsceneMs = 200;
    Start();
    engine::CapturingLogSink log;
    Enter("Prematch");
    EndCutscene(CutSceneType::Prematch);
    EXPECT_NE(ActiveState(), "Prematch");
    // 20 s is far beyond the 2.2 s limit of this cutscene, so a timer still running after the
    // state was left would have logged its warning by now.
    Frames(400, 0.05f);
    EXPECT_FALSE(log.Contains("the cutscene Prematch did not end"));
}

TEST_F(CutsceneStatesTest, AnthemPlaysBothTeamsAndLabelsEachPlayer) {
    for (int n = 0; n < 11; ++n) {
        Cricket::DataLayer::PlayerData p;
        p.PlayerName = "P" + std::to_string(n + 1);
        p.Type = GameConsts::PlayerType::Bowler;
        squad.push_back(p);
    }
    cutsceneMs = 60000;  // the anthem outlasts the labelling of the eleven
    Start();
    // Decides the batting order the anthem reads: with false team B bats first, so its number 9 is
    // expected before team A's 7.
    SaveManager::SetBool("TossResult", false);
    Enter("NationalAnthem");
    auto* anthem = Behaviour<GameLogic::NationalAnthemGameState>();
    ASSERT_NE(anthem, nullptr);
    auto first = Played(CutSceneType::NationalAnthem);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Int(0), 1);
    EXPECT_EQ(first[0].Int(1), 9);  // team B bats first
    Utils::EventAsync(GameEvents::AnthemUIEnable());
    // 25 s is enough for the labels to reach the eleventh player and stay there, and well inside
    // the 60 s cutscene.
    Frames(60 * 25);
    EXPECT_EQ(anthem->playerName, "P11");
    EXPECT_EQ(anthem->playerNumber, "11");
    EXPECT_EQ(anthem->playerType, "Bowler");

    // The first end starts the other team's anthem and keeps the state; only the second end leaves
    // it.
    EndCutscene(CutSceneType::NationalAnthem);
    const auto both = Played(CutSceneType::NationalAnthem);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].Int(0), 2);
    EXPECT_EQ(both[1].Int(1), 7);
    EXPECT_EQ(skipButtons, (std::vector<bool>{true}));
    EXPECT_EQ(ActiveState(), "NationalAnthem");
    EndCutscene(CutSceneType::NationalAnthem);
    EXPECT_NE(ActiveState(), "NationalAnthem");

    // No label signal during the first anthem: the state ends after it.
    played.clear();
    // Puts the reused behaviour back to the first team by hand, since the run above has moved it
    // on.
    anthem->teamIndex = 0;
    Enter("NationalAnthem");
    EndCutscene(CutSceneType::NationalAnthem);
    EXPECT_EQ(Played(CutSceneType::NationalAnthem).size(), 1u);
    EXPECT_NE(ActiveState(), "NationalAnthem");
}

}  // namespace
