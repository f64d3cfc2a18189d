// The whole match played ball by ball through the real start-up: struck balls are chased by the
// fielder the choice sends, the batsmen run and their runs are scored, and a seed gives the same
// match ball by ball at any frame step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "autoplay/match_pace.h"
#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "ball/records/cricket_ball.h"
#include "ball/records/ground_data.h"
#include "ball/records/player_action_events.h"
#include "cricketers/running/fielder_choice.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/scoring/session_events.h"

namespace {

namespace fs = std::filesystem;

class PlayWitness {
public:
    void Listen() {
        listening =
            EventManager::Instance()
                .Subscribe<&PlayWitness::OnBall, &PlayWitness::OnChase, &PlayWitness::OnDone,
                           &PlayWitness::OnRelease, &PlayWitness::OnInnings, &PlayWitness::OnMissedCatch,
                           &PlayWitness::OnGrab, &PlayWitness::OnRope, &PlayWitness::OnAppeal,
                           &PlayWitness::OnWicket, &PlayWitness::OnThrow>(this);
        // The ball as this frame starts: what a miss meets.
        if (engine::GameObject* go = engine::GameObject::Find("Ball")) {
            if (const CricketBall* ball = go->GetComponent<CricketBall>()) {
                ballVelocity = ball->CurrentVelocity();
            }
        }
    }
    // Game seconds of each release, an innings a list.
    std::vector<std::vector<double>> releases;
    // One line a completed ball: who faced and bowled it, what it was and what it scored.
    std::vector<std::string> balls;
    int chases = 0;
    int fieldingDone = 0;
    int caught = 0;
    // Balls whose runs were all run (one to three, no boundary), and run-outs.
    int runBalls = 0;
    int runOuts = 0;
    // Catches put down, and what became of the ball: taken up by a fielder, over the rope, or
    // left where it fell when the ball was called dead.
    int dropped = 0;
    int droppedFetched = 0;
    int droppedToTheRope = 0;
    int droppedLeft = 0;
    // Of those, the ones that came off his hands slower than they came to them.
    int droppedSlowed = 0;
    // Catches taken in the last metres inside the rope, and catches taken with the catcher's feet
    // on or over it.
    int caughtNearTheRope = 0;
    int caughtOverTheRope = 0;
    // Balls whose lbw appeal was turned down, and those of them the batsmen ran leg byes off.
    int lbwTurnedDown = 0;
    int legByesAfterLbwTurnedDown = 0;
    int thrownInAfterLbwTurnedDown = 0;

private:
    void OnBall(GameEvents::Ball::BallCompleted& e) {
        droppedLeft += dropPending ? 1 : 0;
        dropPending = false;
        const BallData& b = e.Balldata();
        std::ostringstream line;
        line << b.battingInfo->batsmanID << ' ' << b.bowlingInfo->bowlerId << ' '
             << static_cast<int>(b.ballType) << ' ' << b.scoreInfo.playerScored << ' '
             << b.scoreInfo.extrasScored << ' ' << static_cast<int>(b.wicketInfo->wicketType);
        balls.push_back(line.str());
        caught += b.wicketInfo->wicketType == GameConsts::WicketType::Caught ? 1 : 0;
        runOuts += b.wicketInfo->wicketType == GameConsts::WicketType::Runout ? 1 : 0;
        runBalls += b.scoreInfo.playerScored >= 1 && b.scoreInfo.playerScored <= 3 ? 1 : 0;
        const bool turnedDown = lbwAppeal && !lbwGiven;
        legByesAfterLbwTurnedDown +=
            turnedDown && b.scoreInfo.byesType == GameConsts::ByesType::LegBye ? 1 : 0;
        lbwTurnedDown += turnedDown ? 1 : 0;
        thrownInAfterLbwTurnedDown += turnedDown && thrown ? 1 : 0;
        lbwAppeal = lbwGiven = thrown = false;
    }
    void OnThrow(GameEvents::FieldingThrowEvent&) { thrown = true; }
    void OnAppeal(GameEvents::InGameEvents::LbwEvent&) { lbwAppeal = true; }
    void OnWicket(GameEvents::InGameEvents::WicketFallEvent& e) {
        lbwGiven = lbwGiven || e.wicketType == GameConsts::WicketType::LBW;
    }
    void OnChase(GameEvents::FieldingStartedEvent&) { ++chases; }
    void OnDone(GameEvents::FieldingDoneEvent&) { ++fieldingDone; }
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) {
        if (!releases.empty()) {
            releases.back().push_back(engine::Time::timeAsDouble());
        }
    }
    void OnInnings(GameEvents::InGameEvents::OnTeamSessionStartedEvent&) { releases.emplace_back(); }
    void OnMissedCatch(GameEvents::InGameEvents::FielderMissedCatchEvent& e) {
        if (e.offTheHands) {
            ++dropped;
            dropPending = true;
            droppedSlowed += e.offTheHands->magnitude() < ballVelocity.magnitude() ? 1 : 0;
        }
    }
    void OnGrab(GameEvents::PlayerGrabBallEvent& e) {
        if (e.isCaughtInFlight && e.playerTransform != nullptr) {
            const engine::Vector3 feet = e.playerTransform->position();
            Utils::EventAsync(GameEvents::InGameEvents::GetGroundDataEvent(
                [this, feet](const GroundData& ground, engine::Vector3 centre) {
                    const float r = std::hypot(feet.x - centre.x, feet.z - centre.z);
                    caughtOverTheRope += r >= ground.fourRadius ? 1 : 0;
                    caughtNearTheRope += r < ground.fourRadius && r >= 0.9f * ground.fourRadius ? 1 : 0;
                }));
        }
        if (dropPending && e.playerWristTransform != nullptr) {
            ++droppedFetched;
            dropPending = false;
        }
    }
    void OnRope(GameEvents::InGameEvents::BallCrossedBoundary&) {
        droppedToTheRope += dropPending ? 1 : 0;
        dropPending = false;
    }

    bool dropPending = false;
    engine::Vector3 ballVelocity;
    bool lbwAppeal = false;
    bool lbwGiven = false;
    bool thrown = false;

    EventManager::Subscriptions listening;
};

struct Played {
    bool finished = false;
    PlayWitness witness;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// `commandLine`: the seed also picks the teams and the autoplay plays on briskly between balls, as
// `--seed N --brisk` have the executable do.
Played Play(std::uint32_t seed, cricket::Options::Mode mode, int overs, float frameStep, float seconds,
            bool commandLine = false) {
    const fs::path dataDir = fs::temp_directory_path() / ("cricket-match-play-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    Played played;
    EventManager::Instance().Release();
    engine::CapturingLogSink log;
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(seed);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        const int listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart,
                                                                 [&played] { played.witness.Listen(); });
        cricket::Options options;
        options.headless = true;
        options.autoplay = true;
        options.mode = mode;
        options.overs = overs;
        options.ballByBall = true;
        if (commandLine) {
            options.seed = seed;
            options.brisk = true;
        }
        EXPECT_TRUE(cricket::StartGame(options));
        app.RunFrames(static_cast<int>(seconds / frameStep), frameStep);
        for (const auto& c : GameManager::Instance()->AppControllers()) {
            if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                played.finished = autoplay->Finished();
            }
        }
        engine::Application::RemoveFrameCallback(listen);
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == engine::LogLevel::Error) {
            played.errors.push_back(line.message);
        } else if (line.level == engine::LogLevel::Warning) {
            played.warnings.push_back(line.message);
        }
    }
    fs::remove_all(dataDir);
    return played;
}

std::uint64_t Hash(const std::vector<std::string>& balls) {
    // FNV-1a over the lines: the same everywhere, unlike std::hash.
    std::uint64_t h = 1469598103934665603ull;
    for (const std::string& line : balls) {
        for (const char c : line + "\n") {
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
    }
    return h;
}

TEST(MatchPlay, StruckBallsAreChasedAndTheFieldingEnds) {
    // A seed whose match has a catch among its chases (seed 8's has none since the computer's
    // block and the faint edge were mended, seeds 9 and 10 none since lofts are timed as other strokes and
    // the keeper can fumble, seed 11's none since edges fly at their own pace).
    const Played played = Play(12, cricket::Options::Mode::Limited, 5, 1.0f / 60.0f, 7000);
    ASSERT_TRUE(played.finished);
    EXPECT_TRUE(played.errors.empty()) << played.errors.front();
    EXPECT_GT(played.witness.chases, 5) << "the fielder choice sent nobody after a struck ball";
    EXPECT_GT(played.witness.fieldingDone, 0);
    EXPECT_LE(played.witness.fieldingDone, played.witness.chases);
    EXPECT_GT(played.witness.caught, 0) << "a chased catch was taken and given out";
    EXPECT_GT(played.witness.runBalls, 0) << "the batsmen ran and the runs were scored";
    std::printf("%d balls with runs run, %d run out\n", played.witness.runBalls, played.witness.runOuts);
}

// A fielder puts down a catch now and then, the harder ones more often: the ball falls from his
// hands and the next man fetches it (or it runs on over the rope), and the ball ends as any other.
TEST(MatchPlay, ACatchPutDownFallsLooseAndIsFetched) {
    // Five overs of seeds from 22 on, until one has a catch put down.
    int dropped = 0;
    for (std::uint32_t seed = 22; seed < 30 && dropped == 0; ++seed) {
        const Played played = Play(seed, cricket::Options::Mode::Limited, 5, 1.0f / 60.0f, 7000);
        ASSERT_TRUE(played.finished);
        EXPECT_TRUE(played.errors.empty()) << played.errors.front();
        const PlayWitness& w = played.witness;
        std::printf(
            "seed %u: %d catches put down: %d fetched, %d over the rope, %d left; %d caught near the rope\n",
            seed, w.dropped, w.droppedFetched, w.droppedToTheRope, w.droppedLeft, w.caughtNearTheRope);
        dropped += w.dropped;
        EXPECT_EQ(w.droppedSlowed, w.dropped) << "a ball put down went on through his hands at its pace";
        EXPECT_EQ(w.caughtOverTheRope, 0) << "a catch taken with the catcher's feet over the rope";
        EXPECT_EQ(w.droppedFetched + w.droppedToTheRope, w.dropped);
        EXPECT_EQ(w.droppedLeft, 0) << "a dropped ball lay where it fell till the ball was called dead";
        EXPECT_TRUE(played.warnings.empty()) << played.warnings.front();
    }
    ASSERT_GT(dropped, 0) << "no catch went down";
}

// Nobody plays: the match takes a real match's time. Between two balls the bowler walks back (a
// spinner's walk the shortest) or the ends change, and the second innings follows the interval;
// two overs an innings take about as long as the playing conditions' over rate gives them.
TEST(MatchPlay, AComputerMatchTakesARealMatchsTimeBetweenBallsAndInnings) {
    // Seed 3's chase goes to its last ball (seeds 1's and 2's are won in the second over).
    const Played played = Play(3, cricket::Options::Mode::Limited, 2, 1.0f / 60.0f, 3600);
    ASSERT_TRUE(played.finished);
    const auto& innings = played.witness.releases;
    ASSERT_EQ(innings.size(), 2u);
    GameLogic::MatchPace pace;
    for (const std::vector<double>& releases : innings) {
        ASSERT_GE(releases.size(), 12u);
        for (std::size_t i = 1; i < releases.size(); ++i) {
            EXPECT_GE(releases[i] - releases[i - 1], pace.spinWalkBackSeconds) << "ball " << i + 1;
        }
        // Fourteen overs an hour: two overs in eight and a half minutes, give or take.
        const double minutes = (releases.back() - releases.front()) / 60.0;
        EXPECT_GT(minutes, 5.0);
        EXPECT_LT(minutes, 14.0);
    }
    EXPECT_GE(innings[1].front() - innings[0].back(), pace.limitedInningsIntervalSeconds);
}

// An lbw turned down leaves the ball in play: the ball off the pad is gathered and thrown in as any
// other, and when the chase leaves time for it the batsmen run a leg bye that is scored.
TEST(MatchPlay, AnLbwTurnedDownLeavesTheBallInPlay) {
    // The Tests of seeds from 5 on, each for its first two hundred balls or so, until appeals turned
    // down have been thrown in and run for a leg bye.
    int thrownIn = 0;
    int legByes = 0;
    for (std::uint32_t seed = 5; seed < 11 && (thrownIn == 0 || legByes == 0); ++seed) {
        const Played played = Play(seed, cricket::Options::Mode::Test, 90, 1.0f / 60.0f, 3000, true);
        EXPECT_TRUE(played.errors.empty()) << played.errors.front();
        const PlayWitness& w = played.witness;
        std::printf("seed %u: %zu balls, %d lbw appeals turned down, %d thrown in, %d run for leg byes\n",
                    seed, w.balls.size(), w.lbwTurnedDown, w.thrownInAfterLbwTurnedDown,
                    w.legByesAfterLbwTurnedDown);
        thrownIn += w.thrownInAfterLbwTurnedDown;
        legByes += w.legByesAfterLbwTurnedDown;
    }
    EXPECT_GT(thrownIn, 0) << "no fielder threw in a ball whose appeal was turned down";
    EXPECT_GT(legByes, 0) << "no leg bye was scored off an lbw turned down";
}

TEST(MatchPlay, TheSameSeedPlaysTheSameMatchBallByBallAtAnyFrameStep) {
    const Played sixty = Play(7, cricket::Options::Mode::Limited, 2, 1.0f / 60.0f, 3600);
    ASSERT_TRUE(sixty.finished);
    ASSERT_GT(sixty.witness.balls.size(), 12u);
    const Played thirty = Play(7, cricket::Options::Mode::Limited, 2, 1.0f / 30.0f, 3600);
    ASSERT_TRUE(thirty.finished);
    EXPECT_EQ(thirty.witness.balls, sixty.witness.balls);
    // The stored record of seed 7: a change of the mechanics or of their content that alters a
    // ball changes it, and must be meant.
    constexpr std::uint64_t kSeedSevenRecord = 6431973771908169569ull;
    EXPECT_EQ(Hash(sixty.witness.balls), kSeedSevenRecord) << sixty.witness.balls.size() << " balls";
}

}  // namespace
