// The person at the mouse bats: the game started as `--control bat` starts it, in a real window
// (Xvfb), one over batted with real X input events (XTest, through xdotool) while the computer
// bowls; every swipe reaches the batting as its stroke and the balls struck reach the scoring.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/player_action_events.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window.h"
#include "foundation/event_manager.h"
#include "foundation/game_manager.h"
#include "foundation/input_events.h"
#include "game_start.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// How much faster than real time the parts of a ball the person does not play go.
constexpr float kFast = 8.0f;

// Runs xdotool; its output, empty on failure.
std::string Xdotool(const std::string& args) {
    std::string out;
    if (FILE* p = ::popen(("xdotool " + args + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof(buffer), p) != nullptr) {
            out += buffer;
        }
        if (::pclose(p) != 0) {
            out.clear();
        }
    }
    return out;
}

// Swipes up on the right of the window (off every widget) when a delivery's path says the ball
// is about a stroke's length from the striker, one X event at a time, each seen by the game's
// input before the next is sent.
class Person {
public:
    explicit Person(std::string window) : window(std::move(window)) {}

    void Listen() {
        using P = Person;
        listening = EventManager::Instance()
                        .Subscribe<&P::OnSession, &P::OnRelease, &P::OnPrediction, &P::OnAction, &P::OnBatHit,
                                   &P::OnCompleted, &P::OnSessionComplete, &P::OnSwipe>(this);
    }

    void Frame() {
        if (failed || !userBatting) {
            return;
        }
        if (step != Step::Waiting && ++framesInStep > 120) {
            failed = true;
            ADD_FAILURE() << "the game did not see the X event of step " << static_cast<int>(step);
            return;
        }
        switch (step) {
            case Step::Waiting:
                if (predicted && engine::Time::time() - releaseTime >= swipeAt) {
                    Send("mousemove --window " + window + " " + std::to_string(kWidth * 7 / 8) + " " +
                         std::to_string(kHeight * 9 / 20) + " mousedown 1");
                    predicted = false;
                    Next(Step::Pressed);
                }
                break;
            case Step::Pressed:
                // The window hands the left button to the game as the first finger.
                if (Pressed()) {
                    startY = Where().y;
                    Send("mousemove --window " + window + " " + std::to_string(kWidth * 7 / 8) + " " +
                         std::to_string(kHeight * 3 / 20));
                    Next(Step::Moved);
                }
                break;
            case Step::Moved:
                if (Where().y > startY + 50) {
                    Send("mouseup 1");
                    Next(Step::Released);
                }
                break;
            case Step::Released:
                if (!Pressed()) {
                    engine::Time::SetTimeScale(kFast);
                    ++swipes;
                    Next(Step::Waiting);
                }
                break;
        }
    }

    int swipes = 0;
    int deliveries = 0;
    int strokes = 0;
    int upStrokes = 0;
    int batHits = 0;
    int ballsCompleted = 0;
    int runsOffTheBat = 0;
    int gameSwipes = 0;
    int struckRecords = 0;
    bool inningsOver = false;
    bool failed = false;

private:
    enum class Step { Waiting, Pressed, Moved, Released };
    static bool Pressed() { return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }
    static engine::Vector2 Where() {
        if (engine::Input::touchCount() > 0) {
            return engine::Input::GetTouch(0).position;
        }
        const engine::Vector3 m = engine::Input::mousePosition();
        return {m.x, m.y};
    }
    void Next(Step s) {
        step = s;
        framesInStep = 0;
    }
    void Send(const std::string& args) {
        if (std::system(("xdotool " + args).c_str()) != 0) {
            failed = true;
            ADD_FAILURE() << "xdotool " << args;
        }
    }
    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
        userBatting = e.isUserTeamBatting;
    }
    void OnSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete&) {
        if (userBatting) {
            inningsOver = true;
        }
        userBatting = false;
    }
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) {
        // The person's part of a ball is from the release to his swipe: that plays at the real
        // pace, the rest (the run-up, the chase, the next ball's set-up) at kFast times it. The
        // match still decides every ball at its fixed step.
        engine::Time::SetTimeScale(1.0f);
        releaseTime = engine::Time::time();
        predicted = false;
        deliveries += userBatting;
    }
    void OnPrediction(GameEvents::BallPredictionDoneEvent& e) {
        if (e.ballState != GameConsts::BallState::Bowling || step != Step::Waiting) {
            return;
        }
        // The swipe ends about as long before the ball reaches the striker as the stroke takes.
        constexpr float kStrokeLead = 0.47f;
        constexpr float kGesture = 0.05f;
        for (int i = 0; i < e.maxIndex && i < static_cast<int>(e.pathInfo.size()); ++i) {
            if (e.pathInfo[static_cast<size_t>(i)].position.z >= 2.2f) {
                swipeAt = e.pathInfo[static_cast<size_t>(i)].time - kStrokeLead - kGesture;
                predicted = true;
                break;
            }
        }
    }
    void OnAction(GameEvents::BatsmanActionEvent& e) {
        if (userBatting) {
            ++strokes;
            upStrokes += e.swipeDirection == GameConsts::SwipeDirection::Up;
        }
    }
    void OnBatHit(GameEvents::BatHitEvent&) { batHits += userBatting; }
    void OnSwipe(GameEvents::SwipeEvent& e) {
        gameSwipes += userBatting && e.swipeDirection == GameConsts::SwipeDirection::Up;
    }
    void OnCompleted(GameEvents::Ball::BallCompleted& e) {
        if (userBatting) {
            ++ballsCompleted;
            runsOffTheBat += e.Balldata().scoreInfo.playerScored;
            // The rules keep the last stroke's launch on the ball's record: a new one is a ball
            // the scoring got as struck.
            const BallData::BatHitBallInfo& hit = e.Balldata().batHitBallInfo;
            if (hit.velocity.sqrMagnitude() > 0 &&
                ((hit.velocity - lastHit.velocity).sqrMagnitude() > 0 ||
                 (hit.initialPosition - lastHit.initialPosition).sqrMagnitude() > 0)) {
                ++struckRecords;
            }
            lastHit = hit;
        }
    }

    std::string window;
    bool userBatting = false;
    bool predicted = false;
    float releaseTime = 0;
    float swipeAt = 0;
    float startY = 0;
    BallData::BatHitBallInfo lastHit;
    Step step = Step::Waiting;
    int framesInStep = 0;
    EventManager::Subscriptions listening;
};

TEST(Control, ThePersonBatsAnOverWithRealMouseSwipesAndTheStrokesReachTheScoring) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
    ASSERT_FALSE(Xdotool("version").empty()) << "xdotool is required (scripts/deps.sh)";
    const fs::path dataDir = fs::temp_directory_path() / ("cricket-control-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    EventManager::Instance().Release();
    const std::string title = "control-test-" + std::to_string(::getpid());
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(5);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        engine::render::WindowOptions window;
        window.title = title;
        window.width = kWidth;
        window.height = kHeight;
        window.vsync = false;
        window.audio = false;
        ASSERT_EQ(engine::render::StartWindowIfPossible(window), engine::render::WindowMode::Window);
        cricket::Options options;
        options.control = cricket::Options::Control::Bat;
        options.autoplay = true;
        options.ballByBall = true;
        options.overs = 1;
        ASSERT_TRUE(cricket::StartGame(options));
        app.RunFrames(2, 1.0f / 60.0f);
        std::string id = Xdotool("search --name '^" + title + "$'");
        id = id.substr(0, id.find('\n'));
        ASSERT_FALSE(id.empty()) << "the window is not on the display";
        Person person(id);
        const int listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart,
                                                                 [&person] { person.Listen(); });
        const int act = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd,
                                                              [&person] { person.Frame(); });
        // The user's innings: first when he wins the toss (he chooses to bat), else second.
        engine::Time::SetTimeScale(kFast);
        app.RunUntil([&] { return person.inningsOver || person.failed; }, 900.0f, 1.0f / 60.0f);
        engine::Time::SetTimeScale(1.0f);
        engine::Application::RemoveFrameCallback(listen);
        engine::Application::RemoveFrameCallback(act);
        engine::render::StopWindow();
        cricket::StopGame();
        EXPECT_TRUE(person.inningsOver) << "the user's innings did not end";
        EXPECT_FALSE(person.failed);
        std::printf(
            "deliveries %d, X swipes %d, game swipes %d, strokes %d (up %d), bat hits %d, balls %d, "
            "struck in the records %d, runs off the bat %d\n",
            person.deliveries, person.swipes, person.gameSwipes, person.strokes, person.upStrokes,
            person.batHits, person.ballsCompleted, person.struckRecords, person.runsOffTheBat);
        ASSERT_GE(person.deliveries, 6) << "an over";
        // Every delivery was swiped at, every X gesture became the game's swipe, and every swipe
        // was played as the stroke it was.
        EXPECT_EQ(person.swipes, person.deliveries);
        EXPECT_EQ(person.gameSwipes, person.swipes);
        EXPECT_EQ(person.strokes, person.swipes);
        EXPECT_EQ(person.upStrokes, person.strokes);
        EXPECT_GE(person.ballsCompleted, person.deliveries);
        EXPECT_GT(person.batHits, 0) << "no stroke met the ball";
        // Each ball struck reached the scoring as struck (runs come with the batsmen's running).
        EXPECT_EQ(person.struckRecords, person.batHits);
    }
    EventManager::Instance().Release();
    fs::remove_all(dataDir);
}

}  // namespace
