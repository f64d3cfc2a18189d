#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::content {

// The outcome of a load that finishes in a later frame. Completed once, inside a content poll.
template <class T>
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    // The loaded value (null or empty when nothing was found).
    const T& Result() const { return result_; }
    const std::string& Error() const { return error_; }
    // Runs at completion, or at once when already complete.
    void OnCompleted(std::function<void(AsyncOperation&)> callback) {
        if (done_) {
            callback(*this);
        } else {
            callbacks_.push_back(std::move(callback));
        }
    }

    // For the loaders.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete(T result, std::string error = {}) {
        if (done_) {
            return;
        }
        result_ = std::move(result);
        error_ = std::move(error);
        done_ = true;
        auto callbacks = std::move(callbacks_);
        for (auto& callback : callbacks) {
            callback(*this);
        }
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    T result_{};
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

// Work that the content facilities finish in later frames. A task returns true when it is done.
class ContentTasks {
public:
    static void Post(std::function<bool()> task);
    static void Poll();
    static size_t PendingCount();
    static void Clear();
};

}  // namespace engine::content
