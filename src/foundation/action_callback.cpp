#include "foundation/action_callback.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"

void ActionCallback::InvokeAction(std::function<void()> action, float duration) {
    callbacks.push_back(ActionInfo{duration, std::move(action), false});
}

void ActionCallback::Update() {
    Tick(engine::Time::deltaTime());
}

void ActionCallback::Tick(float deltaTime) {
    bool anyDone = false;
    // By index, re-reading the size: entries appended by an action run in this same pass.
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        ActionInfo& entry = callbacks[i];
        if (entry.completed) {
            anyDone = true;
            continue;
        }
        entry.timer -= deltaTime;
        if (entry.timer <= 0) {
            // Taken out before it runs: the action may add entries (moving the list) or clear it.
            std::function<void()> action = std::move(entry.action);
            entry.completed = true;
            anyDone = true;
            if (action) {
                action();
            }
        }
    }
    if (anyDone) {
        std::erase_if(callbacks, [](const ActionInfo& e) { return e.completed; });
    }
}
