#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Behaviour;

namespace detail {
struct RoutineState;
}

// A routine: a C++20 coroutine that waits across frames.
//
//   engine::Routine StagedLoad(int steps) {
//       co_await engine::NextFrame();
//       for (int i = 0; i <= steps; ++i) {
//           Step(i);
//           co_await engine::WaitForSeconds(0.06f);
//       }
//   }
//   StartCoroutine(StagedLoad(8));
//
// Timing: a routine runs synchronously from StartCoroutine to its first wait. Waits resume in
// the frame's routine pass (after Update, before animation and LateUpdate), never in the frame
// the wait began, except WaitForEndOfFrame, which resumes at the end of the same frame.
//   NextFrame                the next frame
//   WaitForEndOfFrame        after LateUpdate of this frame, before end-of-frame destruction
//   WaitForSeconds(s)        first frame whose scaled time is s past the wait's start (frozen
//                            at time scale 0)
//   WaitForSecondsRealtime   the same in unscaled time
//   WaitUntil / WaitWhile    first frame (from the next) whose check passes
//   co_await OtherRoutine()  runs it at once as a nested step and continues when it ends
//   co_await handle          waits for a started routine to end
// A routine stops when its host is destroyed or its host's object is deactivated, when
// stopped by handle or name, and when it throws (logged).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        bool failed = false;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() noexcept {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine. Stays valid as a value after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool IsRunning() const;
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

namespace detail {
enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, ScaledSeconds, RealtimeSeconds, Until, While };
// Records the wait of the routine chain that h belongs to.
void SuspendRoutine(Routine::Handle h, WaitKind kind, double seconds, const std::function<bool()>* predicate);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendRoutine(h, detail::WaitKind::NextFrame, 0, nullptr);
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendRoutine(h, detail::WaitKind::EndOfFrame, 0, nullptr);
    }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendRoutine(h, detail::WaitKind::ScaledSeconds, seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendRoutine(h, detail::WaitKind::RealtimeSeconds, seconds, nullptr);
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendRoutine(h, detail::WaitKind::Until, 0, &predicate);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendRoutine(h, detail::WaitKind::While, 0, &predicate);
    }
    void await_resume() const noexcept {}
};

// `co_await handle`: waits (from the next frame) until the routine ends.
WaitWhile operator co_await(RoutineHandle handle);

// The scheduler. Behaviour::StartCoroutine and friends go through it; engine facilities may
// host routines without a component (host null: they run until stopped or the engine resets).
class Routines {
public:
    static RoutineHandle Start(Routine routine, Behaviour* host = nullptr, std::string name = {});
    static void Stop(RoutineHandle handle);
    static void Stop(const Behaviour* host, std::string_view name);
    static void StopAll(const Behaviour* host);
    static bool IsRunning(RoutineHandle handle);
    // Routines currently started and not yet ended.
    static int runningCount();
};

}  // namespace engine
