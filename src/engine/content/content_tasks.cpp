/*
 * Holds a queue of callables that Poll runs once each: true means finished, false puts the task
 * back for the next poll. Post also hooks the frame loop, so queued work gets polled.
 */
#include <deque>

#include "engine/content/async_operation.h"
#include "engine/content/content_poll.h"

namespace engine::content {
namespace {

std::deque<std::function<bool()>>& Pending() {
    static std::deque<std::function<bool()>> tasks;
    return tasks;
}

}  // namespace

void ContentTasks::Post(std::function<bool()> task) {
    HookContentFrameLoop();
    Pending().push_back(std::move(task));
}

void ContentTasks::Poll() {
    // Tasks posted while polling run from the next poll on.
    std::deque<std::function<bool()>> running;
    // Swapping bounds the loop: a task that keeps returning false runs once per poll instead of
    // spinning here.
    running.swap(Pending());
    while (!running.empty()) {
        std::function<bool()> task = std::move(running.front());
        running.pop_front();
        if (!task()) {
            Pending().push_back(std::move(task));
        }
    }
}

size_t ContentTasks::PendingCount() {
    return Pending().size();
}
void ContentTasks::Clear() {
    Pending().clear();
}

}  // namespace engine::content
