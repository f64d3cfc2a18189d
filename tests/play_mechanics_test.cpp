// The batting and bowling mechanics as the game installs them at start-up: a seeded match
// played unattended, ball by ball, in which the per-ball switch takes every stroke from the real
// batting system and the striker plays it. The test stands in for the user's swipes when the
// user bats; the ball controller answers "where is the ball" and the striker reports his batting
// parameters himself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_state_events.h"
#include "ball/records/play_mechanics.h"
#include "ball/records/player_action_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/input_events.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "headless_match.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "play/ball/stumps.h"
#include "play/batting/batting_system.h"
#include "play/bowling/adaptive_ai_mode.h"
#include "play/bowling/bowling_system.h"

namespace {

namespace fs = std::filesystem;

struct Stroke {
    bool userBatting = false;
    GameConsts::SwipeDirection direction{};
    GameConsts::ShotTiming timing{};
    GameConsts::BattingAnimation animation{};
    GameConsts::ShotType shotType{};
    bool canReach = false;
};

class StandIn {
public:
    void Listen() {
        using S = StandIn;
        listening =
            EventManager::Instance()
                .Subscribe<&S::OnSession, &S::OnRelease, &S::OnPrediction, &S::OnAction, &S::OnBatHit>(this);
    }
    // After the delivery's path is known the user swipes; when the computer bats, the striker
    // reports his batting parameters himself and the switch asks for the computer's stroke. The
    // ball's owner answers the batting system's ball-state request.
    void Frame() {
        if (!predicted || acted) {
            return;
        }
        // The user swipes about as long before the ball arrives as the stroke takes.
        if (userBatting && engine::Time::time() - releaseTime < swipeAt) {
            return;
        }
        acted = true;
        if (userBatting) {
            static constexpr GameConsts::SwipeDirection kSwipes[] = {
                GameConsts::SwipeDirection::Up,    GameConsts::SwipeDirection::Upleft,
                GameConsts::SwipeDirection::Right, GameConsts::SwipeDirection::UpRight,
                GameConsts::SwipeDirection::Left,  GameConsts::SwipeDirection::Down};
            const auto dir = kSwipes[swipes++ % std::size(kSwipes)];
            Utils::EventAsync(
                GameEvents::SwipeEvent(dir, engine::Vector2(0, 0.3f), GameConsts::SwipeLength::Short));
        }
    }

    std::vector<Stroke> strokes;
    int batHits = 0;
    int deliveries = 0;
    int predictions = 0;
    int innings = 0;

private:
    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
        userBatting = e.isUserTeamBatting;
        ++innings;
    }
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) {
        releaseTime = engine::Time::time();
        predicted = false;
        acted = false;
        ++deliveries;
    }
    void OnPrediction(GameEvents::BallPredictionDoneEvent& e) {
        if (e.ballState == GameConsts::BallState::Bowling && !predicted) {
            predicted = true;
            ++predictions;
            constexpr float kStrokeLead = 0.47f;
            swipeAt = 0;
            for (int i = 0; i < e.maxIndex && i < static_cast<int>(e.pathInfo.size()); ++i) {
                if (e.pathInfo[static_cast<size_t>(i)].position.z >= 2.2f) {
                    swipeAt = e.pathInfo[static_cast<size_t>(i)].time - kStrokeLead;
                    break;
                }
            }
        }
    }
    void OnAction(GameEvents::BatsmanActionEvent& e) {
        strokes.push_back(
            {userBatting, e.swipeDirection, e.timing, e.battingAnimation, e.shotType, e.canReach});
    }

    void OnBatHit(GameEvents::BatHitEvent&) { ++batHits; }

    bool userBatting = false;
    bool predicted = false;
    bool acted = false;
    int swipes = 0;
    float releaseTime = 0;
    float swipeAt = 0;
    EventManager::Subscriptions listening;
};

TEST(PlayMechanics, TheSwitchPlaysEveryStrokeOfASeededMatchThroughTheRealMechanics) {
    const fs::path dataDir =
        fs::temp_directory_path() / ("cricket-play-mechanics-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    EventManager::Instance().Release();
    engine::CapturingLogSink log;
    StandIn standIn;
    bool finished = false;
    bool realMakers = false;
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(31);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        const int listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart,
                                                                 [&standIn] { standIn.Listen(); });
        const int act = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd,
                                                              [&standIn] { standIn.Frame(); });
        cricket::Options options;
        options.headless = true;
        options.autoplay = true;
        options.mode = cricket::Options::Mode::Limited;
        options.overs = 1;
        options.ballByBall = true;
        ASSERT_TRUE(cricket::StartGame(options));
        // The makers the start-up installed are the real mechanics.
        const GameLogic::PlayMechanics& makers = GameLogic::PlayMechanics::Installed();
        ASSERT_TRUE(makers.makeBatting && makers.makeBowling && makers.makeAdaptiveAI);
        realMakers = dynamic_cast<GameLogic::BowlingSystem*>(makers.makeBowling().get()) != nullptr &&
                     dynamic_cast<GameLogic::AdaptiveAIMode*>(makers.makeAdaptiveAI().get()) != nullptr;
        app.Run(150000, false);
        for (const auto& c : GameManager::Instance()->AppControllers()) {
            if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                finished = autoplay->Finished();
            }
        }
        engine::Application::RemoveFrameCallback(listen);
        engine::Application::RemoveFrameCallback(act);
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    fs::remove_all(dataDir);
    EXPECT_TRUE(realMakers);
    ASSERT_TRUE(finished);
    EXPECT_EQ(standIn.innings, 2);
    // A chase can end in its first over.
    ASSERT_GE(standIn.deliveries, 7);
    ASSERT_EQ(standIn.predictions, standIn.deliveries);
    ASSERT_EQ(standIn.strokes.size(), static_cast<size_t>(standIn.deliveries)) << "one stroke a delivery";
    int user = 0;
    int computer = 0;
    for (size_t i = 0; i < standIn.strokes.size(); ++i) {
        const Stroke& s = standIn.strokes[i];
        std::printf("ball %2zu %-8s swipe %-9s %-8s animation %-10s grade %-13s reach %d\n", i + 1,
                    s.userBatting ? "user" : "computer",
                    std::string(GameConsts::EnumName(s.direction)).c_str(),
                    std::string(GameConsts::EnumName(s.shotType)).c_str(),
                    std::string(GameConsts::EnumName(s.animation)).c_str(),
                    std::string(GameConsts::EnumName(s.timing)).c_str(), s.canReach ? 1 : 0);
        EXPECT_NE(s.timing, GameConsts::ShotTiming::NONE) << "stroke " << i + 1 << " has no grade";
        EXPECT_NE(s.direction, GameConsts::SwipeDirection::None) << "stroke " << i + 1;
        (s.userBatting ? user : computer) += 1;
    }
    // Computer against computer: no innings is the user's.
    EXPECT_EQ(user, 0);
    EXPECT_GE(computer, 7);
    // The striker played the reachable strokes at their contact time.
    int reachable = 0;
    for (const Stroke& s : standIn.strokes) {
        reachable += s.canReach && s.animation != GameConsts::BattingAnimation::BallMiss ? 1 : 0;
    }
    EXPECT_GT(reachable, 0);
    // The ball is real now: one that meets the pad or the stumps before the bat is no bat hit.
    EXPECT_LE(standIn.batHits, reachable);
    EXPECT_GE(standIn.batHits, reachable - 2);
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    }
}

// What happens at the striker's stumps, ball by ball: the stumps' contacts (the swept contact
// pass is their only source), the bowled events and the completed balls.
class StumpsWitness {
public:
    void Listen() {
        using W = StumpsWitness;
        listening = EventManager::Instance()
                        .Subscribe<&W::OnRelease, &W::OnContact, &W::OnBowled, &W::OnCompleted,
                                   &W::OnMatchData, &W::OnSession>(this);
    }
    struct Bowled {
        int bowledEvents = 0;
        int stumpContacts = 0;
        std::string fall;
        engine::Vector3 ballAt;
        std::string batter;
        std::string bowler;
    };
    std::vector<Bowled> bowled;
    int deliveries = 0;

private:
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) {
        ++deliveries;
        current = Bowled{};
    }
    void OnContact(GameEvents::BallCollisionEvent& e) {
        if (e.colliderObject != nullptr && e.colliderObject->name() == "BattingSideStumps" &&
            e.ballState == GameConsts::BallState::StumpCollision) {
            ++current.stumpContacts;
            if (engine::GameObject* ball = engine::GameObject::Find("Ball")) {
                current.ballAt = ball->transform()->position();
            }
        }
    }
    void OnBowled(GameEvents::InGameEvents::BowledEvent&) {
        ++current.bowledEvents;
        if (engine::GameObject* go = engine::GameObject::Find("BattingSideStumps")) {
            if (const Stumps* stumps = go->GetComponent<Stumps>()) {
                current.fall = stumps->lastFall;
            }
        }
        if (matchData && matchData->activeBatsmanInfo && matchData->activeBowlerInfo) {
            current.batter = matchData->activeBatsmanInfo->playerData.PlayerName;
            current.bowler = matchData->activeBowlerInfo->playerData.PlayerName;
        }
    }
    void OnCompleted(GameEvents::Ball::BallCompleted& e) {
        const GameConsts::WicketType w = e.Balldata().wicketInfo->wicketType;
        if (w == GameConsts::WicketType::Bowled) {
            bowled.push_back(current);
        }
    }
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) {
        matchData = e.matchData;
    }
    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) { matchData = e.matchData; }

    Bowled current;
    std::shared_ptr<const GameLogic::MatchData> matchData;
    EventManager::Subscriptions listening;
};

// The card's lines whose dismissal is bowled (not caught, stumped or lbw): "<batter>  b <bowler>".
int BowledLines(const std::string& card, const std::string& batter, const std::string& bowler) {
    int lines = 0;
    std::istringstream in(card);
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find(batter);
        if (at == std::string::npos) {
            continue;
        }
        std::string rest = line.substr(at + batter.size());
        rest.erase(0, rest.find_first_not_of(' '));
        lines += rest.rfind("b " + bowler + " ", 0) == 0 ? 1 : 0;
    }
    return lines;
}

TEST(PlayMechanics, ASeededDeliveryAtTheStumpsIsBowledByTheSweptContactAndTheCardShowsIt) {
    cricket::Options options;
    options.mode = cricket::Options::Mode::Limited;
    options.overs = 2;
    options.ballByBall = true;
    // The first of these seeds whose short match bowls someone: tuning the batting may move which
    // seed that is, never whether a ball at the stumps is bowled.
    std::unique_ptr<StumpsWitness> played;
    std::string card;
    for (const std::uint32_t seed : {3u, 5u, 7u, 11u, 13u, 17u, 23u, 29u, 31u, 37u, 41u, 43u, 47u, 53u}) {
        auto witness = std::make_unique<StumpsWitness>();
        card.clear();
        const game_tests::HeadlessRun run = game_tests::PlayHeadless(
            "bowled-on-the-card", seed, options, 250000, [&witness] { witness->Listen(); },
            [&card] {
                for (const auto& c : GameManager::Instance()->AppControllers()) {
                    if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                        card = autoplay->PrintedReport();
                    }
                }
            });
        ASSERT_TRUE(run.started);
        ASSERT_TRUE(run.finished) << "seed " << seed;
        if (!witness->bowled.empty()) {
            played = std::move(witness);
            break;
        }
    }
    ASSERT_NE(played, nullptr) << "no delivery of the seeded matches hit the stumps";
    const StumpsWitness& witness = *played;
    for (const StumpsWitness::Bowled& b : witness.bowled) {
        SCOPED_TRACE(b.batter + " b " + b.bowler);
        EXPECT_EQ(b.stumpContacts, 1) << "the contact pass met the striker's stumps once";
        EXPECT_EQ(b.bowledEvents, 1);
        EXPECT_TRUE(b.fall == "Bowled" || b.fall == "BowledFast") << "the stumps' state: '" << b.fall << "'";
        // Where the pass met them: at the striker's stumps, within the step the ball flew.
        EXPECT_NEAR(b.ballAt.z, 2.94f, 0.1f);
        EXPECT_LT(std::abs(b.ballAt.x), 0.06f);
        EXPECT_LT(b.ballAt.y, 0.23f);
        ASSERT_FALSE(b.batter.empty());
        ASSERT_FALSE(b.bowler.empty());
        EXPECT_EQ(BowledLines(card, b.batter, b.bowler), 1) << card;
    }
    // Each bowled ball is one bowled line on the card, and no other line is.
    int bowledLines = 0;
    std::istringstream in(card);
    for (std::string line; std::getline(in, line);) {
        for (const StumpsWitness::Bowled& b : witness.bowled) {
            if (line.find(b.batter) != std::string::npos) {
                bowledLines += BowledLines(line, b.batter, b.bowler);
            }
        }
        const std::size_t dismissal = line.find("  b ");
        bowledLines -= dismissal != std::string::npos && line.find(" c ") == std::string::npos &&
                               line.find(" st ") == std::string::npos && line.find("lbw") == std::string::npos
                           ? 1
                           : 0;
    }
    EXPECT_EQ(bowledLines, 0) << card;
}

}  // namespace
