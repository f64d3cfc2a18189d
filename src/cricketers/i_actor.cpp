/*
 * Holds commands back for a time and runs them from the fixed step. InvokeCommand only queues;
 * FixedUpdate counts the delays down, runs what is due, then calls OnFixedStep.
 */
#include "cricketers/i_actor.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/transform.h"

void IActor::InvokeCommand(int commandType, ActorParameter parameter, float duration) {
    delayed.push_back({duration, commandType, std::move(parameter)});
}

void IActor::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    if (!delayed.empty()) {
        // Commands may schedule others: take the due ones out first, run them after.
        std::vector<Delayed> due;
        for (auto it = delayed.begin(); it != delayed.end();) {
            // With steps of 0.02, a delay of 0.05 runs out on the third; a delay of zero still
            // waits for the next FixedUpdate to reach it.
            it->remaining -= dt;
            if (it->remaining <= 0) {
                due.push_back(std::move(*it));
                it = delayed.erase(it);
            } else {
                ++it;
            }
        }
        for (const Delayed& d : due) {
            Command(d.commandType, d.parameter);
        }
    }
    OnFixedStep(dt);
}

engine::Vector3 IActor::GetWorldPosition() const {
    return transform()->position();
}

bool IActor::IsUnchanged(const engine::Vector3& v) {
    // Only x is tested: infinity, NaN or the largest float there marks the whole vector as
    // unchanged.
    return !std::isfinite(v.x) || v.x >= std::numeric_limits<float>::max();
}
