/*
 * Keeps one shared list of delayed and repeating callbacks asked for by behaviours and runs the
 * ones that are due when TickInvokes is called. The Behaviour methods at the end are thin:
 * scheduling goes through Add, cancelling only marks entries, and queries skip the marked ones.
 * Marked entries leave the list at the end of a tick, so a cancel does not free an entry whose
 * callback is running. Due times are on the clock of timeState.time.
 */
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/guarded.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"

namespace engine {
namespace detail {
namespace {

// Due times add a float delay to a double clock: 0.1f is stored as about 0.1000000015, so a clock
// reading 0.1 would miss it without this slack.
constexpr double kTimeSlack = 1e-5;

struct InvokeEntry {
    const Behaviour* host = nullptr;
    std::string name;
    std::function<void()> fn;
    double due = 0.0;
    double repeatRate = 0.0;
    bool repeating = false;
    bool cancelled = false;
};

struct Invokes {
    // Entries are boxed so a callback that adds invokes cannot move the one running.
    std::vector<std::unique_ptr<InvokeEntry>> entries;
    bool hasCancelled = false;
};

Invokes& I() {
    static Invokes invokes;
    return invokes;
}

void Add(const Behaviour* host, std::string name, std::function<void()> fn, float delay, float rate,
         bool repeating) {
    if (!fn || !host || host->IsDestroyed()) {
        return;
    }
    if (repeating && rate <= 0.00001f) {
        Debug::LogError("InvokeRepeating: the repeat rate has to be larger than 0.00001");
        return;
    }
    auto e = std::make_unique<InvokeEntry>();
    e->host = host;
    e->name = std::move(name);
    e->fn = std::move(fn);
    // A zero or negative delay makes the entry due at once; it runs on the next pass of
    // TickInvokes.
    e->due = timeState.time + (delay > 0.0f ? delay : 0.0f);
    e->repeatRate = rate;
    e->repeating = repeating;
    I().entries.push_back(std::move(e));
}

}  // namespace

void TickInvokes() {
    Invokes& inv = I();
    // Invokes added by callbacks during this pass wait for the next one.
    size_t count = inv.entries.size();
    double now = timeState.time;
    for (size_t i = 0; i < count && i < inv.entries.size(); ++i) {
        InvokeEntry* e = inv.entries[i].get();
        if (e->cancelled || now + kTimeSlack < e->due) {
            continue;
        }
        std::function<void()> call;
        if (e->repeating) {
            // Counted from the last due time, not from now, so late frames cause no drift. An
            // entry several periods behind runs once per tick until it catches up.
            e->due += e->repeatRate;
        } else {
            // Marked before it runs, so IsInvoking called from the callback no longer counts it.
            e->cancelled = true;
            inv.hasCancelled = true;
            call = std::move(e->fn);
        }
        Guarded("Invoke", e->host, [&] {
            if (e->repeating) {
                e->fn();
            } else {
                call();
            }
        });
    }
    if (inv.hasCancelled) {
        std::erase_if(inv.entries, [](const auto& e) { return e->cancelled; });
        inv.hasCancelled = false;
    }
}

void CancelInvokesOf(const Behaviour* host) {
    for (auto& e : I().entries) {
        if (e->host == host && !e->cancelled) {
            e->cancelled = true;
            I().hasCancelled = true;
        }
    }
}

void ResetInvokes() {
    // The callbacks are destroyed when this local goes out of scope, after the list has been
    // emptied; a destructor that reaches back into the list finds it empty and ready for use.
    auto entries = std::move(I().entries);
    I().entries.clear();
    I().hasCancelled = false;
}

}  // namespace detail

void Behaviour::Invoke(std::function<void()> fn, float delay) {
    detail::Add(this, {}, std::move(fn), delay, 0.0f, false);
}

void Behaviour::Invoke(std::string name, std::function<void()> fn, float delay) {
    detail::Add(this, std::move(name), std::move(fn), delay, 0.0f, false);
}

void Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float repeatRate) {
    detail::Add(this, {}, std::move(fn), delay, repeatRate, true);
}

void Behaviour::InvokeRepeating(std::string name, std::function<void()> fn, float delay, float repeatRate) {
    detail::Add(this, std::move(name), std::move(fn), delay, repeatRate, true);
}

void Behaviour::CancelInvoke() {
    detail::CancelInvokesOf(this);
}

void Behaviour::CancelInvoke(std::string_view name) {
    for (auto& e : detail::I().entries) {
        if (e->host == this && e->name == name && !e->cancelled) {
            e->cancelled = true;
            detail::I().hasCancelled = true;
        }
    }
}

bool Behaviour::IsInvoking() const {
    for (auto& e : detail::I().entries) {
        if (e->host == this && !e->cancelled) {
            return true;
        }
    }
    return false;
}

bool Behaviour::IsInvoking(std::string_view name) const {
    for (auto& e : detail::I().entries) {
        if (e->host == this && e->name == name && !e->cancelled) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
