#pragma once

#include "foundation/event_manager.h"

namespace GameEvents {

// The person chose whether the exhibition's long cutscenes play ("SKIPCUTSCENE" holds the choice);
// the next exhibition match loads its flow accordingly.
class SkipCutsceneExEvent : public EventManager::GameEvent {
    GAME_EVENT(SkipCutsceneExEvent)
public:
    explicit SkipCutsceneExEvent(bool skip = false) : SkipCutscene(skip) {}
    bool SkipCutscene;
};

}  // namespace GameEvents
