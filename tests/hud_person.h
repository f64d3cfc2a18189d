#pragma once

// The person at the mouse and keyboard plays both halves of his side's match through the HUD,
// with real X events (xdotool) sent to the window, one at a time, each once the game's input saw
// the one before: as the batsman an up swipe on the right of the window timed to the ball's
// predicted path; as the bowler a drag of the marker on the pitch, then, under the tap scheme,
// Space to stop the pace meter and again to stop the swing needle, or, under the swipe scheme, an
// up swipe as the bowler's swipe window opens. His moments go at the real pace; the rest of each
// ball (the run-up, the flight after his stroke, the chase, the set-up of the next) goes faster.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/play_control_types.h"
#include "ball/records/player_action_events.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "foundation/bus/event_manager.h"
#include "foundation/content/globals.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/scoring/session_events.h"

namespace game_tests {

class HudPerson {
public:
    // How much faster than the real pace the parts of a ball that are not his go.
    static constexpr float kBowlersRun = 8.0f;
    static constexpr float kAfterHisStroke = 16.0f;

    explicit HudPerson(std::string windowId) : window(std::move(windowId)) {}

    // Every frame before the game's: a scene load empties the bus.
    void Listen() {
        using P = HudPerson;
        listening = EventManager::Instance()
                        .Subscribe<&P::OnSession, &P::OnSessionComplete, &P::OnRelease, &P::OnPrediction,
                                   &P::OnAction, &P::OnCompleted, &P::OnSubState, &P::OnMarker,
                                   &P::OnSettings, &P::OnSwipeWindow>(this);
    }
    void Stop() { listening.Reset(); }
    // He stops playing (the match is paused, or the test reads the pace it left): no input, and
    // the pace of the match is left alone; then he takes up his ball where it is.
    void Hold(bool on) {
        holding = on;
        if (!on) {
            SwipeWhenHeCan();
        }
    }

    // Every frame after the game's.
    void Frame() {
        if (failed || half == Half::None || holding) {
            return;
        }
        if (step != Step::Idle && ++framesInStep > 120) {
            failed = true;
            ADD_FAILURE() << "the game did not see the X event of step " << static_cast<int>(step);
            return;
        }
        if (half == Half::Batting) {
            Bat();
        } else if (bowls) {
            Bowl();
        }
    }

    bool failed = false;
    // He bowls his side's balls (under --control bat the computer bowls them for him).
    bool bowls = true;
    // His batting: swipes sent, strokes the batting played, balls completed, runs off the bat.
    int swipes = 0;
    int strokes = 0;
    int ballsFaced = 0;
    int runs = 0;
    // His bowling: drags that placed the marker, Space presses that set the pace and the swing,
    // deliveries let go of, balls completed.
    int markersPlaced = 0;
    int pacesSet = 0;
    int swingsSet = 0;
    // Under the swipe scheme: swipes made in the bowler's window, and the paces they set.
    int bowlingSwipes = 0;
    int swipePaces = 0;
    int deliveries = 0;
    int ballsBowled = 0;
    int halvesPlayed = 0;

private:
    enum class Half { None, Batting, Bowling };
    enum class Step { Idle, Pressed, Moved, Released };
    enum class Gesture { None, Drag, Pace, Swing, Swipe };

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
    void MoveTo(int x, int y, const char* then = "") {
        Send("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + then);
    }
    void Pace(float scale) {
        if (!holding) {
            engine::Time::SetTimeScale(scale);
        }
    }
    void Next(Step s) {
        step = s;
        framesInStep = 0;
    }

    void Bat() {
        const int fromX = engine::Screen::width() * 3 / 4;
        const int fromY = engine::Screen::height() * 9 / 20;
        const int swipe = engine::Screen::height() / 4;
        switch (step) {
            case Step::Idle:
                if (predicted && engine::Time::time() - releaseTime >= swipeAt) {
                    predicted = false;
                    MoveTo(fromX, fromY, " mousedown 1");
                    Next(Step::Pressed);
                }
                break;
            case Step::Pressed:
                if (Pressed()) {
                    start = Where();
                    MoveTo(fromX, fromY - swipe);
                    Next(Step::Moved);
                }
                break;
            case Step::Moved:
                if ((Where() - start).magnitude() > static_cast<float>(swipe) / 2) {
                    Send("mouseup 1");
                    Next(Step::Released);
                }
                break;
            case Step::Released:
                if (!Pressed()) {
                    ++swipes;
                    Pace(kAfterHisStroke);
                    Next(Step::Idle);
                }
                break;
        }
    }

    void Bowl() {
        const int w = engine::Screen::width();
        const int h = engine::Screen::height();
        switch (step) {
            case Step::Idle:
                if (pending == Gesture::Drag || pending == Gesture::Swipe) {
                    gesture = pending;
                    pending = Gesture::None;
                    MoveTo(w / 2, h * 3 / 4, " mousedown 1");
                    Next(Step::Pressed);
                } else if (pending != Gesture::None) {
                    // Space stops the meter the window draws running, once he has seen it run.
                    const char* meter = pending == Gesture::Pace ? "speedCtrl" : "swingCtrl";
                    engine::GameObject* drawn = engine::GameObject::Find(meter);
                    if (drawn == nullptr || !drawn->activeInHierarchy() || ++meterFrames < 20) {
                        break;
                    }
                    meterFrames = 0;
                    gesture = pending;
                    pending = Gesture::None;
                    Send("key --window " + window + " space");
                    Next(Step::Released);
                }
                break;
            case Step::Pressed:
                if (Pressed()) {
                    startY = Where().y;
                    // The marker is dragged a little; the bowling swipe goes a quarter of the window up.
                    MoveTo(w / 2, gesture == Gesture::Swipe ? h / 2 : h * 2 / 3);
                    Next(Step::Moved);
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
                    if (gesture == Gesture::Swipe) {
                        ++bowlingSwipes;
                        // His part is done: the rest of the ball goes faster.
                        Pace(kBowlersRun);
                    }
                    Next(Step::Idle);
                }
                break;
        }
    }

    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
        half = e.isUserTeamBatting ? Half::Batting : Half::Bowling;
        ++halvesPlayed;
        Next(Step::Idle);
        predicted = false;
        pending = Gesture::None;
    }
    void OnSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete&) { half = Half::None; }
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) {
        if (half == Half::Batting) {
            // His part of the ball: from the release to his swipe, at the real pace.
            Pace(1.0f);
            releaseTime = engine::Time::time();
            predicted = false;
        }
        deliveries += half == Half::Bowling;
    }
    void OnPrediction(GameEvents::BallPredictionDoneEvent& e) {
        if (half != Half::Batting || e.ballState != GameConsts::BallState::Bowling || step != Step::Idle) {
            return;
        }
        // The middle of the batting meter's perfect window before the ball reaches the bat, about
        // where it crosses z 2.2 in front of the striker; less the gesture's own frames.
        Globals::GameDifficultyValues windows;
        if (const Globals* g = Globals::Instance()) {
            windows = g->GetGameDifficultyValues(GameConsts::GameMode::QuickPlay);
        }
        const float lead = 0.5f * (windows.batHitTiming1 + windows.batHitTiming2) + 0.06f;
        for (int i = 0; i < e.maxIndex && i < static_cast<int>(e.pathInfo.size()); ++i) {
            if (e.pathInfo[static_cast<size_t>(i)].position.z >= 2.2f) {
                swipeAt = e.pathInfo[static_cast<size_t>(i)].time - lead;
                predicted = true;
                break;
            }
        }
    }
    void OnAction(GameEvents::BatsmanActionEvent&) { strokes += half == Half::Batting; }
    void OnCompleted(GameEvents::Ball::BallCompleted& e) {
        if (half == Half::Batting) {
            ++ballsFaced;
            runs += e.Balldata().scoreInfo.playerScored;
        } else if (half == Half::Bowling) {
            ++ballsBowled;
        }
    }
    void OnSubState(GameEvents::FSMSubStateEvent& e) {
        if (half != Half::Bowling || e.mainState != static_cast<int>(GameConsts::InGameStateType::GamePlay)) {
            return;
        }
        using S = GameConsts::GamePlayStateType;
        delivering = e.subState == static_cast<int>(S::Bowling);
        if (delivering) {
            SwipeWhenHeCan();
        }
        if (e.subState == static_cast<int>(S::MarkerPlacement)) {
            // His part of a ball, from the marker to the bowler's run, at the real pace.
            Pace(1.0f);
            pending = Gesture::Drag;
        } else if (e.subState == static_cast<int>(S::TapToContinue)) {
            tapScheme = true;
            pending = Gesture::Pace;
        } else if (e.subState == static_cast<int>(S::SwingDirection)) {
            pending = Gesture::Swing;
        } else if (e.subState == static_cast<int>(S::BowlerRun)) {
            Pace(kBowlersRun);
        }
    }
    void OnSwipeWindow(GameEvents::SwipeWindowForBowler& e) {
        swipeWindow = e.value;
        SwipeWhenHeCan();
    }
    // The bowling swipe counts with the bowler's window open once he is bowling.
    void SwipeWhenHeCan() {
        if (half == Half::Bowling && swipeWindow && delivering && !tapScheme && gesture != Gesture::Swipe) {
            // His moment of the ball: at the real pace.
            Pace(1.0f);
            pending = Gesture::Swipe;
        }
    }
    void OnMarker(GameEvents::MarkerPlacementEvent& e) {
        markersPlaced += half == Half::Bowling && !e.dragStart && gesture == Gesture::Drag;
    }
    void OnSettings(GameEvents::InGameSettingsEvent& e) {
        if (half != Half::Bowling) {
            return;
        }
        // A swipe's spin and pace come as one setting (the switch's reset of each ball sets more).
        swipePaces += gesture == Gesture::Swipe && step == Step::Released && e.KeyPairs.size() == 2 &&
                      e.KeyPairs[1].key == GameConsts::InGameSettingType::BowlingSpeed;
        for (const auto& pair : e.KeyPairs) {
            pacesSet += pair.key == GameConsts::InGameSettingType::BowlingSpeed && gesture == Gesture::Pace;
            swingsSet += pair.key == GameConsts::InGameSettingType::BowlingSpin && gesture == Gesture::Swing;
        }
    }

    std::string window;
    Half half = Half::None;
    Step step = Step::Idle;
    int framesInStep = 0;
    // Batting.
    bool predicted = false;
    float releaseTime = 0;
    float swipeAt = 0;
    engine::Vector2 start;
    // Bowling.
    Gesture pending = Gesture::None;
    Gesture gesture = Gesture::None;
    int meterFrames = 0;
    float startY = 0;
    // The pace meter came: he bowls by taps.
    bool tapScheme = false;
    // Under the swipes: the bowler's swipe window is open; the ball is being bowled.
    bool swipeWindow = false;
    bool delivering = false;
    bool holding = false;
    EventManager::Subscriptions listening;
};

}  // namespace game_tests
