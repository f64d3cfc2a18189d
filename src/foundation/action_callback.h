#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"

// Runs actions once after a delay in scaled game time (so they wait while the game is paused).
class ActionCallback : public engine::Behaviour {
public:
    struct ActionInfo {
        float timer = 0;
        std::function<void()> action;
        bool completed = false;
    };

    void InvokeAction(std::function<void()> action, float duration);
    // Pending actions never run.
    void ClearAllActions() { callbacks.clear(); }
    // One pass over the entries with the frame's scaled step.
    void Tick(float deltaTime);
    void Update() override;

    std::size_t PendingCount() const { return callbacks.size(); }

private:
    std::vector<ActionInfo> callbacks;
};
