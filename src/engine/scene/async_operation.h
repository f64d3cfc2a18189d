#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

// Progress of an asynchronous scene load or unload, advanced once per frame at the frame's
// start. A load reports progress from 0 up to 0.9 while loading; it then waits for
// allowSceneActivation and activates at the start of a following frame, where progress
// becomes 1 and isDone true (after the scene-loaded notification).
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    int priority = 0;
    // Runs when the operation completes (at once if already done).
    void AddCompletedListener(std::function<void(AsyncOperation&)> listener);

    // Engine-facing: the scene facility drives these.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

private:
    float progress_ = 0.0f;
    bool isDone_ = false;
    bool allowSceneActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

// `co_await op` inside a routine waits (from the next frame) until the operation is done.
WaitUntil operator co_await(std::shared_ptr<AsyncOperation> op);

}  // namespace engine
