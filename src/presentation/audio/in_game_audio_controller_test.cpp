#include "presentation/audio/in_game_audio_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "ball/records/player_action_events.h"
#include "cricketers/actor_events.h"
#include "cricketers/cricketer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "foundation/bus/utils.h"
#include "match/core/audio_events.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_types.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/states/state_events.h"
#include "presentation/audio/audio_test_fixture.h"

namespace Presentation::Audio {
namespace {

using GameConsts::BallType;
using GameConsts::InGameStateType;
using GameConsts::WicketType;
using Line = GameConsts::InGameCommentarySoundsEnum;

// The match's audio with the game's playlist, hearing a scripted match through the bus; what it
// said is kept line by line.
class InGameAudio : public audio_test::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        heard = EventManager::Instance().Subscribe<GameEvents::AudioEvents::CommentaryLineEvent>(
            [this](GameEvents::AudioEvents::CommentaryLineEvent& e) { said.push_back(e.value); });
        answers += EventManager::Instance().Subscribe<GameEvents::AudioEvents::SetBatmanIntroAudioEvent>(
            [](GameEvents::AudioEvents::SetBatmanIntroAudioEvent& e) { e.callback(false); });
        audio.Initialize();
        ASSERT_NE(audio.audioPlayList, nullptr) << "the match's playlist loads";
        EventManager::Instance().Update();  // the volumes' answer
    }
    void TearDown() override {
        audio.Release();
        heard.Reset();
        answers.Reset();
        AudioTest::TearDown();
    }

    void State(InGameStateType s, GameConsts::StateOperation op = GameConsts::StateOperation::Enter) {
        Utils::EventAsync(GameEvents::InGameStateEvent(s, nullptr, op));
    }
    // One delivery: the bat hit (or not), the runs and the wicket as the match reports them, then
    // the completed ball.
    void Ball(bool batHit, int runs, WicketType wicket = WicketType::None, BallType type = BallType::Valid) {
        State(InGameStateType::GamePlay);
        if (batHit) {
            Utils::EventAsync(GameEvents::BatHitEvent());
        }
        if (wicket != WicketType::None) {
            Utils::EventAsync(GameEvents::InGameEvents::WicketFallEvent(wicket));
        }
        GameEvents::RunScoredEvent scored;
        scored.runScored = runs;
        Utils::EventAsync(scored);
        BallData data;
        data.ballType = type;
        data.scoreInfo.playerScored = static_cast<std::int16_t>(runs);
        data.wicketInfo->wicketType = wicket;
        Utils::EventAsync(GameEvents::Ball::BallCompleted(data));
    }
    std::vector<Line> Said() {
        std::vector<Line> out;
        out.swap(said);
        return out;
    }

    InGameAudioController audio;
    std::vector<Line> said;
    EventManager::Subscription heard;
    EventManager::Subscriptions answers;
};

TEST_F(InGameAudio, AScriptedBallLogSaysItsLinesInOrder) {
    // The new batter: his introduction, after which dot balls count.
    State(InGameStateType::BatsmanIntro);
    EXPECT_EQ(Said(), std::vector<Line>{Line::BatsmanIntro});

    // Dot balls off the bat: the first is remarked on, then every fourth.
    for (int n = 0; n < 9; ++n) {
        Ball(true, 0);
    }
    EXPECT_EQ(Said(), (std::vector<Line>{Line::DotBall, Line::DotBall, Line::DotBall}));

    // Runs and extras.
    Ball(true, 1);
    Ball(true, 2);
    Ball(false, 0, WicketType::None, BallType::Wide);
    EXPECT_EQ(Said(), (std::vector<Line>{Line::OneRun, Line::TwoRun, Line::Wide}));

    // A no-ball says only the free hit, whatever was made off it.
    Ball(true, 1, WicketType::None, BallType::LegNoBall);
    Ball(true, 3, WicketType::None, BallType::HighNoBall);
    EXPECT_EQ(Said(), (std::vector<Line>{Line::FreeHit, Line::FreeHit}));

    // A boundary: four along the ground, six over the rope.
    Utils::EventAsync(GameEvents::InGameEvents::BallCrossedBoundary(4));
    Utils::EventAsync(GameEvents::InGameEvents::BallCrossedBoundary(6));
    EXPECT_EQ(Said(), (std::vector<Line>{Line::Four, Line::Six}));
}

TEST_F(InGameAudio, TheHatTrickIsSaidOnTheThirdWicketInARowAndARunOutBreaksTheRun) {
    State(InGameStateType::BatsmanIntro);
    Said();
    // Bowled, bowled, a run-out between: the run starts again.
    Ball(false, 0, WicketType::Bowled);
    Ball(false, 0, WicketType::Bowled);
    Ball(false, 0, WicketType::Runout);
    EXPECT_EQ(Said(), (std::vector<Line>{Line::Bowled, Line::Bowled, Line::RunOut}));
    // Three bowler's wickets in three balls: the third is the hat-trick, said alone.
    Ball(false, 0, WicketType::Bowled);
    Ball(false, 0, WicketType::LBW);
    Ball(false, 0, WicketType::Bowled);
    EXPECT_EQ(Said(), (std::vector<Line>{Line::Bowled, Line::LBW, Line::Hattrik}));
    // The same wicket reported twice in one ball is said once in play, again in a replay.
    State(InGameStateType::GamePlay);
    Utils::EventAsync(GameEvents::InGameEvents::WicketFallEvent(WicketType::Caught));
    Utils::EventAsync(GameEvents::InGameEvents::WicketFallEvent(WicketType::Caught));
    State(InGameStateType::Replay);
    Utils::EventAsync(GameEvents::InGameEvents::WicketFallEvent(WicketType::Caught));
    EXPECT_EQ(Said(), (std::vector<Line>{Line::Catch, Line::Catch}));
    // An appeal is remarked on until the wicket is called, and never cuts the call.
    State(InGameStateType::GamePlay);
    Utils::EventAsync(GameEvents::InGameEvents::FieldersAppealedEvent());
    Utils::EventAsync(GameEvents::InGameEvents::WicketFallEvent(WicketType::LBW));
    Utils::EventAsync(GameEvents::InGameEvents::FieldersAppealedEvent());
    EXPECT_EQ(Said(), (std::vector<Line>{Line::LoudAppeal, Line::LBW}));
}

TEST_F(InGameAudio, TheBatterOutTheBowlersArmAndTheMatchWonAreSaid) {
    // The scoring's answer for the batter out, the bowler on the field as the actors give him.
    GameLogic::BatsmanInfo out;
    auto figures = std::make_shared<GameLogic::BattingStats>();
    out.battingInfo = figures;
    answers += EventManager::Instance().Subscribe<GameEvents::InGameEvents::GetLastBatsmanGotOutInfoEvent>(
        [&out](GameEvents::InGameEvents::GetLastBatsmanGotOutInfoEvent& e) {
            if (e.callback) {
                e.callback(&out, nullptr);
            }
        });
    // Kept asleep: only his player data is heard.
    engine::GameObject* bowlerObject = engine::GameObject::Create("Bowler");
    bowlerObject->SetActive(false);
    auto* bowler = bowlerObject->AddComponent<Cricketer>();
    answers += EventManager::Instance().Subscribe<GameEvents::GetActorForActorType>(
        [bowler](GameEvents::GetActorForActorType& e) {
            if (e.cricketerType == GameConsts::CricketerType::Bowler) {
                e.callback(bowler);
            }
        });
    Cricket::DataLayer::PlayerData data;

    // The batter out: asked once the scoring has counted him (the next drain).
    figures->AddRunsScored(4);
    State(InGameStateType::BatsmanExit);
    EXPECT_TRUE(Said().empty()) << "the scoring is asked at the next drain";
    EventManager::Instance().Update();
    EXPECT_EQ(Said(), std::vector<Line>{Line::BatsmanExit});
    // Out for none: the flow enters its duck state, or the exit; either says the duck.
    figures = std::make_shared<GameLogic::BattingStats>();
    out.battingInfo = figures;
    for (InGameStateType s : {InGameStateType::DuckOut, InGameStateType::BatsmanExit}) {
        State(s);
        EventManager::Instance().Update();
    }
    EXPECT_EQ(Said(), (std::vector<Line>{Line::DuckOut, Line::DuckOut}));

    // The bowler's arm from his player data; the first practice of the match is silent.
    State(InGameStateType::BowlerStats);
    EXPECT_TRUE(Said().empty()) << "no player data yet: no line";
    for (GameConsts::BowlingStyle style :
         {GameConsts::BowlingStyle::RightArmMedium, GameConsts::BowlingStyle::LeftArmPace,
          GameConsts::BowlingStyle::LeftArmOffSpin}) {
        data.ID += 1;  // a new bowler
        data.Bowling = style;
        bowler->ApplyProperties(&data);
        State(InGameStateType::BowlerStats);
    }
    State(InGameStateType::BowlerPractice);
    State(InGameStateType::BowlerPractice);
    EXPECT_EQ(Said(), (std::vector<Line>{Line::RightArmerBowler, Line::LeftArmerBowler, Line::LeftArmerBowler,
                                         Line::LeftArmerBowler}));

    // The match: said when the user's side won, not when it lost.
    auto result = std::make_shared<GameLogic::GameCompletedBase>();
    Utils::EventAsync(GameEvents::InGameEvents::MatchCompletedEvent(result));
    result->isUserWon = true;
    Utils::EventAsync(GameEvents::InGameEvents::MatchCompletedEvent(result));
    EXPECT_EQ(Said(), std::vector<Line>{Line::Matchcompleted});
}

TEST_F(InGameAudio, TheFirstRainCutsceneIsSilentAndTheNextThreeSayTheirLines) {
    for (int n = 0; n < 5; ++n) {
        Utils::EventAsync(GameEvents::PlayCutsceneEvent(GameConsts::CutSceneType::RainInterruption));
    }
    EXPECT_EQ(Said(),
              (std::vector<Line>{Line::RainInterruptBatsManChatting, Line::RainInterruptUmpireChatting,
                                 Line::RainInterruptAllPlayerLeaving}));
}

TEST_F(InGameAudio, AnElementWithoutClipsIsSkippedAndAlternativesPlayInTurnFromTheirStart) {
    // Value 10 (Idle) has no lines in the content; value 2 (Bowled) has three.
    ASSERT_TRUE(audio.audioPlayList->commentaryClips[static_cast<size_t>(Line::Idle)].clips.empty());
    audio.Say(Line::Idle);
    EXPECT_TRUE(Said().empty()) << "nothing to pick from, nothing said";

    const auto& bowled = audio.audioPlayList->commentaryClips[static_cast<size_t>(Line::Bowled)].clips;
    ASSERT_EQ(bowled.size(), 3u);
    std::vector<std::string> texts;
    heard = EventManager::Instance().Subscribe<GameEvents::AudioEvents::CommentaryLineEvent>(
        [&texts](GameEvents::AudioEvents::CommentaryLineEvent& e) { texts.push_back(e.text); });
    const int start = audio.commentaryIndexMap[static_cast<size_t>(Line::Bowled)];
    for (int n = 0; n < 4; ++n) {
        audio.Say(Line::Bowled);
    }
    ASSERT_EQ(texts.size(), 4u);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(texts[static_cast<size_t>(n)], bowled[static_cast<size_t>((start + n) % 3)].text);
    }
}

TEST_F(InGameAudio, TheBatIsHeardAtTheHitAndTheCrowdRoarsAtAWicket) {
    engine::AudioSystem::ClearRecords();
    Ball(true, 0, WicketType::Caught);
    std::vector<std::string> clips;
    for (const engine::AudioRecord& r : engine::AudioSystem::records()) {
        if (r.kind == engine::AudioRecord::Kind::PlayOneShot) {
            clips.push_back(r.clip);
        }
    }
    EXPECT_EQ(clips.front(), "BatHit");
    EXPECT_NE(std::find(clips.begin(), clips.end(), "CrowdRoar"), clips.end());
}

// "Dropped" is said of a catch put down, never of a ball a fielder could not reach or stop.
TEST_F(InGameAudio, OnlyACatchPutDownIsCalledDropped) {
    // (success, in the air, a stumping)
    using Missed = GameEvents::InGameEvents::FielderMissedCatchEvent;
    using MiniCatch = GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent;
    struct Case {
        const char* what;
        std::function<void()> send;
        bool dropped;
    };
    const Case cases[] = {
        {"off his hands",
         [] {
             Utils::EventAsync(Missed(engine::Vector3{2, 3, -1}));
         },
         true},
        {"a chase to the rope he could not reach", [] { Utils::EventAsync(Missed()); }, false},
        {"his catch missed", [] { Utils::EventAsync(MiniCatch(false, true, false)); }, true},
        {"his stop missed", [] { Utils::EventAsync(MiniCatch(false, false, false)); }, false},
        {"his stumping missed", [] { Utils::EventAsync(MiniCatch(false, true, true)); }, false},
        {"his catch taken", [] { Utils::EventAsync(MiniCatch(true, true, false)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        State(InGameStateType::GamePlay);
        Said();
        c.send();
        audio.Update();
        const std::vector<Line> lines = Said();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), Line::CatchDrop), c.dropped ? 1 : 0);
    }
}

}  // namespace
}  // namespace Presentation::Audio
