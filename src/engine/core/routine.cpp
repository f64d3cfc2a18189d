#include "engine/core/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"

namespace engine {
namespace detail {

// One started routine: the chain of nested coroutines from the top one down to the one
// currently waiting.
struct RoutineState {
    uint64_t id = 0;
    const Behaviour* host = nullptr;
    std::string name;
    Routine::Handle top;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    const std::function<bool()>* predicate = nullptr;
    int frameRegistered = 0;
    uint64_t endOfFramePassRegistered = 0;
    bool executing = false;
    bool stopRequested = false;
    bool failed = false;
    bool finished = false;
};

namespace {

// Waits measured in time resume when due within this margin, so sums of float frame steps
// that land a hair short of the target still resume on the intended frame.
constexpr double kTimeSlack = 1e-5;

struct Scheduler {
    std::vector<RoutineState*> active;
    std::vector<std::unique_ptr<RoutineState>> pool;
    std::vector<RoutineState*> spare;
    uint64_t nextId = 1;
    uint64_t endOfFramePass = 0;
    bool hasFinished = false;

    RoutineState* Allocate() {
        if (spare.empty()) {
            pool.push_back(std::make_unique<RoutineState>());
            spare.push_back(pool.back().get());
        }
        RoutineState* s = spare.back();
        spare.pop_back();
        *s = RoutineState{};
        s->id = nextId++;
        return s;
    }

    RoutineState* Find(uint64_t id) {
        for (RoutineState* s : active) {
            if (s && s->id == id && !s->finished) {
                return s;
            }
        }
        return nullptr;
    }
};

Scheduler& S() {
    static Scheduler scheduler;
    return scheduler;
}

void Finish(RoutineState* s) {
    if (s->finished) {
        return;
    }
    s->finished = true;
    Routine::Handle top = s->top;
    s->top = {};
    s->leaf = {};
    // Destroying the top frame destroys the nested routines it holds.
    if (top) {
        top.destroy();
    }
    S().hasFinished = true;
}

void AfterResume(RoutineState* s) {
    if (s->stopRequested || s->failed || (s->top && s->top.done())) {
        Finish(s);
    }
}

void Resume(RoutineState* s) {
    s->wait = WaitKind::None;
    s->executing = true;
    s->leaf.resume();
    s->executing = false;
    AfterResume(s);
}

void RequestStop(RoutineState* s) {
    if (s->executing) {
        s->stopRequested = true;
    } else {
        Finish(s);
    }
}

bool CheckPredicate(RoutineState* s, bool wantTrue) {
    if (!s->predicate) {
        return true;
    }
    bool met = false;
    if (Guarded("Routine wait condition", s->host, [&] { met = (*s->predicate)() == wantTrue; })) {
        return met;
    }
    s->failed = true;
    return false;
}

bool IsDue(RoutineState* s) {
    const auto& t = timeState;
    if (s->frameRegistered >= t.frameCount) {
        return false;
    }
    switch (s->wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            return t.time + kTimeSlack >= s->until;
        case WaitKind::RealtimeSeconds:
            return t.unscaledTime + kTimeSlack >= s->until;
        case WaitKind::Until:
            return CheckPredicate(s, true);
        case WaitKind::While:
            return CheckPredicate(s, false);
        default:
            return false;
    }
}

void CompactActive() {
    Scheduler& sc = S();
    if (!sc.hasFinished) {
        return;
    }
    size_t out = 0;
    for (size_t i = 0; i < sc.active.size(); ++i) {
        RoutineState* s = sc.active[i];
        if (s->finished) {
            sc.spare.push_back(s);
        } else {
            sc.active[out++] = s;
        }
    }
    sc.active.resize(out);
    sc.hasFinished = false;
}

}  // namespace

void SuspendRoutine(Routine::Handle h, WaitKind kind, double seconds,
                    const std::function<bool()>* predicate) {
    RoutineState* s = h.promise().state;
    if (!s) {
        Debug::LogError("A routine waited without being started by StartCoroutine");
        return;
    }
    s->leaf = h;
    s->wait = kind;
    s->predicate = predicate;
    s->frameRegistered = timeState.frameCount;
    s->endOfFramePassRegistered = S().endOfFramePass;
    if (kind == WaitKind::ScaledSeconds) {
        s->until = timeState.time + seconds;
    } else if (kind == WaitKind::RealtimeSeconds) {
        s->until = timeState.unscaledTime + seconds;
    }
}

void TickRoutines() {
    Scheduler& sc = S();
    for (size_t i = 0; i < sc.active.size(); ++i) {
        RoutineState* s = sc.active[i];
        if (s->finished || s->executing || s->wait == WaitKind::EndOfFrame || s->wait == WaitKind::None) {
            continue;
        }
        if (IsDue(s)) {
            Resume(s);
        } else if (s->failed) {
            Finish(s);
        }
    }
    CompactActive();
}

void TickEndOfFrameRoutines() {
    Scheduler& sc = S();
    uint64_t pass = ++sc.endOfFramePass;
    for (size_t i = 0; i < sc.active.size(); ++i) {
        RoutineState* s = sc.active[i];
        if (s->finished || s->executing || s->wait != WaitKind::EndOfFrame) {
            continue;
        }
        if (s->endOfFramePassRegistered < pass) {
            Resume(s);
        }
    }
    CompactActive();
}

void ResetRoutines() {
    Scheduler& sc = S();
    // Finishing may start or stop others (destructors of locals); loop until empty.
    while (!sc.active.empty()) {
        std::vector<RoutineState*> all = std::move(sc.active);
        sc.active.clear();
        for (RoutineState* s : all) {
            s->executing = false;
            Finish(s);
            sc.spare.push_back(s);
        }
    }
    sc.hasFinished = false;
}

}  // namespace detail

// Routine

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) const noexcept {
    promise_type& p = h.promise();
    if (p.failed || !p.continuation) {
        return std::noop_coroutine();
    }
    return p.continuation;
}

void Routine::promise_type::unhandled_exception() noexcept {
    failed = true;
    if (state) {
        state->failed = true;
    }
    detail::Guarded("Routine", state ? state->host : nullptr, [] { throw; });
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    if (detail::RoutineState* s = parent.promise().state) {
        s->leaf = child;
    }
    return child;
}

bool RoutineHandle::IsRunning() const {
    return Routines::IsRunning(*this);
}

WaitWhile operator co_await(RoutineHandle handle) {
    return WaitWhile([handle] { return Routines::IsRunning(handle); });
}

// Routines

RoutineHandle Routines::Start(Routine routine, Behaviour* host, std::string name) {
    if (!routine.valid()) {
        return {};
    }
    if (host) {
        GameObject* go = host->gameObject();
        if (!go || host->IsDestroyed() || !go->activeInHierarchy()) {
            Debug::LogError("Coroutine couldn't be started because the game object '" +
                            (go ? go->name() : "") + "' is inactive!");
            return {};
        }
    }
    auto& sc = detail::S();
    detail::RoutineState* s = sc.Allocate();
    s->host = host;
    s->name = std::move(name);
    s->top = routine.Release();
    s->top.promise().state = s;
    s->leaf = s->top;
    sc.active.push_back(s);
    RoutineHandle handle{s->id};
    detail::Resume(s);
    return handle;
}

void Routines::Stop(RoutineHandle handle) {
    if (detail::RoutineState* s = detail::S().Find(handle.id)) {
        detail::RequestStop(s);
    }
}

void Routines::Stop(const Behaviour* host, std::string_view name) {
    auto& sc = detail::S();
    for (size_t i = 0; i < sc.active.size(); ++i) {
        detail::RoutineState* s = sc.active[i];
        if (!s->finished && s->host == host && s->name == name) {
            detail::RequestStop(s);
        }
    }
}

void Routines::StopAll(const Behaviour* host) {
    auto& sc = detail::S();
    for (size_t i = 0; i < sc.active.size(); ++i) {
        detail::RoutineState* s = sc.active[i];
        if (!s->finished && s->host == host) {
            detail::RequestStop(s);
        }
    }
}

bool Routines::IsRunning(RoutineHandle handle) {
    return handle.id != 0 && detail::S().Find(handle.id) != nullptr;
}

int Routines::runningCount() {
    int n = 0;
    for (detail::RoutineState* s : detail::S().active) {
        n += s->finished ? 0 : 1;
    }
    return n;
}

}  // namespace engine
