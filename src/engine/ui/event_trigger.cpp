/*
 * Groups listeners by event type and runs the matching groups when a pointer event arrives.
 */
#include "engine/ui/event_trigger.h"

namespace engine::ui {

int EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
    // The first entry of the type is reused. The list is public and may hold duplicates, and Fire
    // runs those too.
    for (Entry& e : triggers) {
        if (e.eventID == type) {
            return e.callback.AddListener(std::move(listener));
        }
    }
    triggers.push_back(Entry{type, {}});
    return triggers.back().callback.AddListener(std::move(listener));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& data) {
    // By index: a listener may add entries.
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID == type) {
            triggers[i].callback.Invoke(data);
        }
    }
}

void EventTrigger::OnCloned(const CloneMap& map) {
    for (Entry& e : triggers) {
        e.callback.RemapPersistentCalls(map);
    }
}

}  // namespace engine::ui
