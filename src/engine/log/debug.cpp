/*
 * Sends each log message to stderr and to the registered sinks, with one process-wide state behind
 * a mutex. The level functions all end in Debug::Write, which reads the switches and copies the
 * sink list under the lock, then does the output after releasing it. CapturingLogSink plugs into
 * the same list for as long as it lives and keeps the messages for later queries.
 */
#include "engine/log/debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    bool enabled = true;
    bool console = true;
    bool consoleDebug = false;
};

// Built on first use, so logging also works from the initializers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Debug::LogDebug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::vector<LogSink*> sinks;
    bool console;
    {
        // The mutex is not recursive. Holding it only for the copy lets a sink log or change the
        // sink list from its own Write without deadlocking.
        std::lock_guard lock(state.mutex);
        if (!state.enabled) {
            return;
        }
        sinks = state.sinks;
        // This hides debug messages from the console only; sinks still receive them.
        console = state.console && (level != LogLevel::Debug || state.consoleDebug);
    }
    if (console) {
        // A string_view need not end in NUL, so lengths are passed explicitly.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
    }
    for (LogSink* sink : sinks) {
        sink->Write(level, message);
    }
}

void Debug::SetConsoleDebug(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().consoleDebug = enabled;
}

void Debug::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

// The pointer is borrowed and never deleted here; a sink added twice gets each message twice.
void Debug::AddSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(sink);
}

void Debug::RemoveSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Debug::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

CapturingLogSink::CapturingLogSink(bool silenceConsole) : restoreConsole_(false) {
    if (silenceConsole) {
        // The lock must end with this block, because AddSink takes the same mutex.
        std::lock_guard lock(State().mutex);
        // Remembers whether the console was on, so a capture nested inside another silent one does
        // not switch it back on early.
        restoreConsole_ = State().console;
        State().console = false;
    }
    Debug::AddSink(this);
}

CapturingLogSink::~CapturingLogSink() {
    Debug::RemoveSink(this);
    if (restoreConsole_) {
        Debug::SetConsoleEnabled(true);
    }
}

void CapturingLogSink::Write(LogLevel level, std::string_view message) {
    // The text is copied because the view need not outlive the call.
    lines_.push_back({level, std::string(message)});
}

bool CapturingLogSink::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.message.find(text) != std::string::npos; });
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.message.find(text) != std::string::npos;
    });
}

size_t CapturingLogSink::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
