#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug lines are traces for developers: sinks get them, the console shows them only when asked.
enum class LogLevel { Debug = -1, Info = 0, Warning = 1, Error = 2 };

std::string_view LogLevelName(LogLevel level);

// A destination for log lines. Sinks are called in the order they were added.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

// The game's logging entry point. Lines go to every sink; by default a single sink writes
// to stderr. Logging can be switched off as a whole (the game's release builds do).
class Debug {
public:
    static void LogDebug(std::string_view message);
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetEnabled(bool enabled);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // Keeps lines away from stderr (tests keep their output readable this way).
    static void SetConsoleEnabled(bool enabled);
    // Debug lines reach the console only when switched on (off by default).
    static void SetConsoleDebug(bool enabled);
};

struct LogLine {
    LogLevel level;
    std::string message;
};

// Captures every line written while it lives; tests assert on the system's own texts.
class CapturingLogSink : public LogSink {
public:
    explicit CapturingLogSink(bool silenceConsole = true);
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(LogLevel level, std::string_view message) override;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    bool restoreConsole_;
};

}  // namespace engine
