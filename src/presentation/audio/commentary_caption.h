#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "foundation/bus/event_manager.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui
namespace GameEvents::AudioEvents {
class CommentaryLineEvent;
class CommentaryStoppedEvent;
}  // namespace GameEvents::AudioEvents

namespace Presentation::Audio {

// The commentator's line as text on a plate, for as long as it is said (or, without its clip, for
// the time to read it): a line that could not be voiced is still given, and a person who cannot
// hear the match reads it. It sits on the match's UI under its own node; the plate is its first
// child, the text the plate's, and the plate is fitted to the line (two lines when it is long).
class CommentaryCaption : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    void Show(const std::string& line, float seconds);
    void Hide();
    bool Showing() const;
    // The text shown, line breaks and all.
    const std::string& Shown() const;

    // The plate's widest, and its margin around the text, in the layout's units.
    float maxWidth = 720.0f;
    float padding = 12.0f;

private:
    void OnLine(GameEvents::AudioEvents::CommentaryLineEvent& e);
    void OnStopped(GameEvents::AudioEvents::CommentaryStoppedEvent& e);

    engine::GameObject* plate = nullptr;
    engine::ui::Text* label = nullptr;
    // Seconds of real time the line stays up: slow motion does not hold it past its voice.
    float remaining = 0.0f;
    EventManager::Subscriptions subscriptions;
};

// Makes "CommentaryCaption" a component the match's UI layout may name.
void RegisterCommentaryCaption();

}  // namespace Presentation::Audio
