/*
 * Calls each completion listener when the operation finishes, or at once if it is added later, and
 * lets a routine wait for that finish.
 */
#include "engine/scene/async_operation.h"

#include "engine/core/guarded.h"

namespace engine {

void AsyncOperation::AddCompletedListener(std::function<void(AsyncOperation&)> listener) {
    if (!listener) {
        return;
    }
    if (isDone_) {
        listener(*this);
        return;
    }
    completed_.push_back(std::move(listener));
}

void AsyncOperation::Complete() {
    if (isDone_) {
        return;
    }
    progress_ = 1.0f;
    // Set before the listeners run, so one added from inside a listener runs at once instead of
    // joining the list.
    isDone_ = true;
    auto listeners = std::move(completed_);
    completed_.clear();
    for (auto& l : listeners) {
        detail::Guarded("AsyncOperation completed listener", nullptr, [&] { l(*this); });
    }
}

WaitUntil operator co_await(std::shared_ptr<AsyncOperation> op) {
    // A null operation counts as done.
    return WaitUntil([op = std::move(op)] { return !op || op->isDone(); });
}

}  // namespace engine
