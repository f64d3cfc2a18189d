/*
 * Supplies the clock behind Time's wall-clock queries and validates changes to the time settings.
 * Queries go through clock(), which picks the installed clock or else a shared system clock, so
 * replacing it redirects them all.
 */
#include "engine/core/time.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include "engine/log/debug.h"

namespace engine {
namespace {

SystemClock& System() {
    static SystemClock clock;
    return clock;
}

Clock* installed = nullptr;

}  // namespace

// Uninstalls itself so that Time falls back to the system clock instead of keeping a dangling
// pointer. Destroying a clock that isn't installed changes nothing.
Clock::~Clock() {
    if (installed == this) {
        installed = nullptr;
    }
}

// The target is on this clock's own monotonic scale; a time already past returns at once.
void Clock::WaitUntil(double seconds) {
    const double left = seconds - MonotonicSeconds();
    if (left > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
}

double SystemClock::MonotonicSeconds() {
    using namespace std::chrono;
    // Fixed on the first call, so readings start near 0.
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

int64_t SystemClock::UtcMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalOffsetMilliseconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(seconds > 0.0f)) {
        Debug::LogError("Time: the fixed step must be positive");
        return;
    }
    detail::timeState.fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || scale > 100.0f) {
        Debug::LogError("Time: the time scale must be between 0 and 100");
        return;
    }
    detail::timeState.timeScale = scale;
}

int64_t Time::WallClockMilliseconds() {
    return std::llround(clock().MonotonicSeconds() * 1000.0);
}

int64_t Time::UtcNowMilliseconds() {
    return clock().UtcMilliseconds();
}

int64_t Time::LocalNowMilliseconds() {
    return clock().UtcMilliseconds() + clock().LocalOffsetMilliseconds();
}

void Time::SetClock(Clock* clock) {
    installed = clock;
}

Clock& Time::clock() {
    return installed ? *installed : System();
}

}  // namespace engine
