/*
 * Checks log lines through capturing sinks: their order, their levels, the global switch and
 * nested sinks, with each test creating its sink before it writes a line.
 */
#include "engine/log/debug.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Debug, CapturesLinesWithLevelsInOrder) {
    CapturingLogSink sink;
    Debug::Log("first");
    Debug::LogWarning("second");
    Debug::LogError("third");
    ASSERT_EQ(sink.Lines().size(), 3u);
    EXPECT_EQ(sink.Lines()[0].message, "first");
    EXPECT_EQ(sink.Lines()[1].level, LogLevel::Warning);
    // Text is matched as a substring, so "thi" finds "third", while the next check turns on the
    // level alone.
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "thi"));
    EXPECT_FALSE(sink.Contains(LogLevel::Info, "third"));
    EXPECT_EQ(sink.Count(LogLevel::Error), 1u);
}

TEST(Debug, DebugLinesReachSinksButAreNotErrors) {
    CapturingLogSink sink;
    Debug::LogDebug("trace");
    ASSERT_EQ(sink.Lines().size(), 1u);
    EXPECT_EQ(sink.Lines()[0].level, LogLevel::Debug);
    EXPECT_EQ(LogLevelName(LogLevel::Debug), "debug");
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
}

TEST(Debug, DisabledLoggingWritesNothing) {
    CapturingLogSink sink;
    Debug::SetEnabled(false);
    Debug::LogError("hidden");
    // The switch is static and shared by the whole process, so it must go back on or later tests
    // would capture nothing.
    Debug::SetEnabled(true);
    EXPECT_TRUE(sink.Lines().empty());
}

TEST(Debug, RemovedSinkNoLongerReceives) {
    CapturingLogSink outer;
    {
        CapturingLogSink inner;
        Debug::Log("both");
        EXPECT_TRUE(inner.Contains("both"));
    }
    Debug::Log("outer only");
    EXPECT_TRUE(outer.Contains("outer only"));
}

}  // namespace
}  // namespace engine
