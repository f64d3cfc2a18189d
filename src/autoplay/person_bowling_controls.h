#pragma once

#include <string>

#include "engine/core/ref.h"
#include "foundation/event_manager.h"
#include "match/scoring/session_events.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace GameEvents {
class FSMSubStateEvent;
class TAPEvent;
namespace InGameEvents {
class OnTeamSessionStartedEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace GameLogic {

// What the person bowling taps for the pace and the swing, until the match HUD brings its meters:
// after the marker, a tap's height on the screen sets the pace (the top is the fastest ball), then
// a tap's third (left, middle, right) sets the swing; each becomes the per-ball setting the play
// state waits for, and the pace also the speed of the ball. A prompt line under the score line says which tap
// is awaited.
class PersonBowlingControls {
public:
    PersonBowlingControls();
    ~PersonBowlingControls();
    PersonBowlingControls(const PersonBowlingControls&) = delete;
    PersonBowlingControls& operator=(const PersonBowlingControls&) = delete;

    // Listens again: a scene load drops every listener, and the controller calls this after it.
    void Listen();

    // The pace a tap at height y (pixels from the bottom) of a screen h high gives, 40 to 100.
    static int PaceAt(float y, float h);
    // The share of the bowler's range of speeds a pace gives: 0 at 40 (the slowest ball), 1 at 100.
    static float SpeedShareOf(int pace);
    // The swing a tap at x of a screen w wide gives: 25 on the left third, 50 in the middle,
    // 75 on the right.
    static int SwingAt(float x, float w);

    std::string Prompt() const;

private:
    enum class Awaited { Nothing, Pace, Swing };
    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnTap(GameEvents::TAPEvent& e);
    void Show(Awaited a);

    bool userBowling = false;
    Awaited awaited = Awaited::Nothing;
    // The scene owns the prompt; a scene change may take it.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::ui::Text> prompt;
    EventManager::Subscriptions subscriptions;
};

}  // namespace GameLogic
