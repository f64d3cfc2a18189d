#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace engine::testing {

// Calls poll until done() holds or the wall-clock deadline passes; a real I/O wait against a loopback
// server, bounded, without sleeping. Returns whether done() held.
inline bool PollUntil(const std::function<bool()>& done, const std::function<void()>& poll,
                      double timeoutSeconds = 5.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        poll();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace engine::testing
