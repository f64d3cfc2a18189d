#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "match/scoring/session_events.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace GameEvents {
class FSMSubStateEvent;
class GamePausedEvent;
namespace Ball {
class BallCompleted;
}  // namespace Ball
namespace InGameEvents {
class OnTeamSessionStartedEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace GameLogic {

// Until the match HUD and its tutorials come: once, as the person's first ball is set up, a plate
// across the top of the window says how to bat or how to bowl; it goes when that ball is done,
// and while the pause is up it is not drawn over the pause's title.
class PersonInstructions {
public:
    static constexpr const char* kBatting =
        "You bat. Swipe as the ball arrives, a third of a second before it reaches the bat:\n"
        "up for a straight drive back past the bowler, left or right square, the diagonals fine or in front.";
    static constexpr const char* kBowling =
        "You bowl. Drag the yellow marker to where the ball should land, then press Space (or tap)\n"
        "to stop the pace meter, and again to stop the swing needle.";
    // The same under the swipe scheme, which has no meters.
    static constexpr const char* kBowlingBySwipe =
        "You bowl. Drag the yellow marker to where the ball should land; as the bowler reaches the\n"
        "crease, swipe up: the longer the swipe the faster the ball, up-right or right to spin it.";

    explicit PersonInstructions(bool batting);
    ~PersonInstructions();
    PersonInstructions(const PersonInstructions&) = delete;
    PersonInstructions& operator=(const PersonInstructions&) = delete;

    // Listens again: a scene load drops every listener, and the controller calls this after it.
    void Listen();
    // The text the window shows now (empty when none).
    std::string Shown() const;

private:
    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnBallCompleted(GameEvents::Ball::BallCompleted& e);
    void OnGamePaused(GameEvents::GamePausedEvent& e);
    void Show(bool on);
    static const char* BowlingWords();

    const bool batting;
    bool personsInnings = false;
    bool told = false;
    // The plate is wanted now, and the pause is up over the match (which hides it meanwhile).
    bool shown = false;
    bool paused = false;
    // The scene owns the plate; a scene change may take it.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::ui::Text> text;
    EventManager::Subscriptions subscriptions;
};

// The plates of the person's match when he plays both halves himself (no autoplay stands in).
class PersonInstructionsController : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override;
    // After every scene load: the plates listen again.
    void RegisterEvents() override;
    void UnRegisterEvents() override {}

private:
    std::unique_ptr<PersonInstructions> batting;
    std::unique_ptr<PersonInstructions> bowling;
};

}  // namespace GameLogic
