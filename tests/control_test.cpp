// The person at the mouse plays, in a real window (Xvfb), with real X input events (XTest, through
// xdotool): as `--control bat` starts the game he bats an over while the computer bowls, every
// swipe reaching the batting as its stroke and the balls struck the scoring; as `--control bowl`
// starts it he bowls an over, dragging the marker and tapping the pace and the swing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/play_control_types.h"
#include "ball/records/player_action_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window.h"
#include "engine/ui/graphic.h"
#include "foundation/event_manager.h"
#include "foundation/game_manager.h"
#include "foundation/input_events.h"
#include "game_start.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_screen_events.h"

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

// The person's hand on the mouse: X events sent to the window, and the game's input as the game
// sees it (the left button is the first finger).
class MouseHand {
public:
    explicit MouseHand(std::string id) : window(std::move(id)) {}
    bool failed = false;

protected:
    static bool Pressed() { return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }
    static engine::Vector2 Where() {
        if (engine::Input::touchCount() > 0) {
            return engine::Input::GetTouch(0).position;
        }
        const engine::Vector3 m = engine::Input::mousePosition();
        return {m.x, m.y};
    }
    void Send(const std::string& args) {
        if (std::system(("xdotool " + args).c_str()) != 0) {
            failed = true;
            ADD_FAILURE() << "xdotool " << args;
        }
    }

    // Each X event is sent once the game has seen the one before it.
    enum class Step { Idle, Pressed, Moved, Released };
    void Next(Step s) {
        step = s;
        framesInStep = 0;
    }
    // True, and a failure, when the game has not seen the last event in two seconds of frames.
    bool Stalled(const std::string& what) {
        if (step == Step::Idle || ++framesInStep <= 120) {
            return false;
        }
        failed = true;
        ADD_FAILURE() << "the game did not see the X event of " << what << "step " << static_cast<int>(step);
        return true;
    }

    std::string window;
    Step step = Step::Idle;
    int framesInStep = 0;
    float startY = 0;
};

// Swipes up on the right of the window (off every widget) when a delivery's path says the ball
// is about a stroke's length from the striker, one X event at a time, each seen by the game's
// input before the next is sent.
class Person : public MouseHand {
public:
    using MouseHand::MouseHand;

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
        if (Stalled("")) {
            return;
        }
        switch (step) {
            case Step::Idle:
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
                    Next(Step::Idle);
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

private:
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
        if (e.ballState != GameConsts::BallState::Bowling || step != Step::Idle) {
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

    bool userBatting = false;
    bool predicted = false;
    float releaseTime = 0;
    float swipeAt = 0;
    BallData::BatHitBallInfo lastHit;
    EventManager::Subscriptions listening;
};

// Bowls as a person would: in the marker's sub-state a drag on the pitch moves the marker and
// its end places it; then a tap high on the screen sets the pace and a tap in its middle the
// swing, which sends the bowler in. One X event at a time, each seen by the game's input before
// the next.
class PersonBowling : public MouseHand {
public:
    using MouseHand::MouseHand;

    void Listen() {
        using P = PersonBowling;
        listening = EventManager::Instance()
                        .Subscribe<&P::OnSession, &P::OnSessionComplete, &P::OnSubState, &P::OnMarker,
                                   &P::OnSettings, &P::OnRelease, &P::OnCompleted>(this);
    }

    void Frame() {
        if (failed || !userBowling) {
            return;
        }
        if (Stalled("gesture " + std::to_string(static_cast<int>(gesture)) + ", ")) {
            return;
        }
        switch (step) {
            case Step::Idle:
                if (pending != Gesture::None) {
                    // What the window shows him before he taps for the pace.
                    prompts += pending == Gesture::Pace && Prompt().find("pace") != std::string::npos;
                    gesture = pending;
                    pending = Gesture::None;
                    const Point from = gesture == Gesture::Pace    ? Point{kWidth * 3 / 4, kHeight / 5}
                                       : gesture == Gesture::Swing ? Point{kWidth * 11 / 20, kHeight / 5}
                                                                   : Point{kWidth / 2, kHeight * 3 / 4};
                    Send("mousemove --window " + window + " " + std::to_string(from.x) + " " +
                         std::to_string(from.y) + " mousedown 1");
                    Next(Step::Pressed);
                }
                break;
            case Step::Pressed:
                if (Pressed()) {
                    startY = Where().y;
                    if (gesture != Gesture::Drag) {
                        Send("mouseup 1");
                        Next(Step::Released);
                    } else {
                        Send("mousemove --window " + window + " " + std::to_string(kWidth / 2) + " " +
                             std::to_string(kHeight * 2 / 3));
                        Next(Step::Moved);
                    }
                }
                break;
            case Step::Moved:
                if (Where().y > startY + 10) {
                    Send("mouseup 1");
                    Next(Step::Released);
                }
                break;
            case Step::Released:
                if (!Pressed()) {
                    ++gestures[static_cast<int>(gesture)];
                    Next(Step::Idle);
                }
                break;
        }
    }

    enum class Gesture { None, Drag, Pace, Swing };
    int gestures[4] = {};
    int deliveries = 0;
    int markersPlaced = 0;
    int pacesSet = 0;
    int swingsSet = 0;
    int prompts = 0;
    int ballsCompleted = 0;
    bool inningsOver = false;

private:
    struct Point {
        int x;
        int y;
    };
    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
        userBowling = !e.isUserTeamBatting;
    }
    void OnSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete&) {
        inningsOver = inningsOver || userBowling;
        userBowling = false;
    }
    void OnSubState(GameEvents::FSMSubStateEvent& e) {
        if (!userBowling || e.mainState != static_cast<int>(GameConsts::InGameStateType::GamePlay)) {
            return;
        }
        using S = GameConsts::GamePlayStateType;
        if (e.subState == static_cast<int>(S::MarkerPlacement)) {
            // The person's part of a ball, from the marker to the bowler's run, at the real pace.
            engine::Time::SetTimeScale(1.0f);
            pending = Gesture::Drag;
        } else if (e.subState == static_cast<int>(S::TapToContinue)) {
            pending = Gesture::Pace;
        } else if (e.subState == static_cast<int>(S::SwingDirection)) {
            pending = Gesture::Swing;
        } else if (e.subState == static_cast<int>(S::BowlerRun)) {
            // His part is done: the run-up and the rest of the ball go at kFast times the pace.
            engine::Time::SetTimeScale(kFast);
        }
    }
    // The prompt the window shows the person, as its widget holds it.
    static std::string Prompt() {
        engine::GameObject* go = engine::GameObject::Find("BowlingPrompt");
        // The line stands on its plate, a child of the prompt's bar.
        auto* text = go != nullptr ? go->GetComponentInChildren<engine::ui::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string();
    }
    void OnMarker(GameEvents::MarkerPlacementEvent& e) { markersPlaced += userBowling && !e.dragStart; }
    void OnSettings(GameEvents::InGameSettingsEvent& e) {
        if (!userBowling) {
            return;
        }
        for (const auto& pair : e.KeyPairs) {
            // The tap high on the screen is a fast ball; the tap in the middle no swing.
            pacesSet += pair.key == GameConsts::InGameSettingType::BowlingSpeed && pair.val >= 80;
            swingsSet += pair.key == GameConsts::InGameSettingType::BowlingSpin && pair.val == 50;
        }
    }
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) { deliveries += userBowling; }
    void OnCompleted(GameEvents::Ball::BallCompleted&) { ballsCompleted += userBowling; }

    bool userBowling = false;
    Gesture pending = Gesture::None;
    Gesture gesture = Gesture::None;
    EventManager::Subscriptions listening;
};

// Starts the game as `--control` starts it, in a window of its own under the display, and plays
// until the person's innings (first or second, as the toss falls) is over; then `check` reads
// what the person saw.
template <class PersonT>
void PlayTheInnings(cricket::Options::Control control, std::uint32_t seed,
                    const std::function<void(const PersonT&)>& check) {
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
        engine::Random::InitState(seed);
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
        options.control = control;
        options.autoplay = true;
        options.ballByBall = true;
        options.overs = 1;
        ASSERT_TRUE(cricket::StartGame(options));
        app.RunFrames(2, 1.0f / 60.0f);
        std::string id = Xdotool("search --name '^" + title + "$'");
        id = id.substr(0, id.find('\n'));
        ASSERT_FALSE(id.empty()) << "the window is not on the display";
        PersonT person(id);
        const int listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart,
                                                                 [&person] { person.Listen(); });
        const int act = engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd,
                                                              [&person] { person.Frame(); });
        engine::Time::SetTimeScale(kFast);
        app.RunUntil([&] { return person.inningsOver || person.failed; }, 900.0f, 1.0f / 60.0f);
        engine::Time::SetTimeScale(1.0f);
        engine::Application::RemoveFrameCallback(listen);
        engine::Application::RemoveFrameCallback(act);
        engine::render::StopWindow();
        cricket::StopGame();
        EXPECT_TRUE(person.inningsOver) << "the person's innings did not end";
        EXPECT_FALSE(person.failed);
        check(person);
    }
    EventManager::Instance().Release();
    fs::remove_all(dataDir);
}

TEST(Control, ThePersonBatsAnOverWithRealMouseSwipesAndTheStrokesReachTheScoring) {
    PlayTheInnings<Person>(cricket::Options::Control::Bat, 5, [](const Person& person) {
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
    });
}

TEST(Control, ThePersonBowlsAnOverDraggingTheMarkerAndTappingThePaceAndSwing) {
    using G = PersonBowling::Gesture;
    PlayTheInnings<PersonBowling>(cricket::Options::Control::Bowl, 5, [](const PersonBowling& person) {
        std::printf(
            "deliveries %d, drags %d, pace taps %d, swing taps %d, markers placed %d, paces %d, "
            "swings %d, prompts %d, balls %d\n",
            person.deliveries, person.gestures[static_cast<int>(G::Drag)],
            person.gestures[static_cast<int>(G::Pace)], person.gestures[static_cast<int>(G::Swing)],
            person.markersPlaced, person.pacesSet, person.swingsSet, person.prompts, person.ballsCompleted);
        ASSERT_GE(person.deliveries, 6) << "an over";
        // Every delivery was the person's: his drag placed its marker, his taps set its pace and
        // swing and sent the bowler in, and the window told him which tap was awaited.
        EXPECT_GE(person.gestures[static_cast<int>(G::Drag)], person.deliveries);
        EXPECT_GE(person.markersPlaced, person.deliveries);
        EXPECT_GE(person.gestures[static_cast<int>(G::Pace)], person.deliveries);
        EXPECT_GE(person.gestures[static_cast<int>(G::Swing)], person.deliveries);
        EXPECT_GE(person.pacesSet, person.deliveries);
        EXPECT_GE(person.swingsSet, person.deliveries);
        EXPECT_GE(person.prompts, person.deliveries);
        EXPECT_GE(person.ballsCompleted, person.deliveries);
    });
}

}  // namespace
