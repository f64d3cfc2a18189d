/*
 * Runs the same analytics event and share twice, first with the local services and then with a
 * recorder installed, and compares what reached the recorder, the share's answer and the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "platform_services/analytics.h"
#include "platform_services/share.h"

namespace {

using PlatformServices::IAnalytics;
using PlatformServices::IShare;

// Plays both services and writes to one list, so the test also checks the order of the two calls.
struct Recorded : IAnalytics, IShare {
    void SendEvent(int, const std::string& eventName, const Params&) override { events.push_back(eventName); }
    void Share(const std::string& text, std::function<void(bool)> done) override {
        events.push_back(text);
        done(true);
    }
    std::vector<std::string> events;
};

// The local stand-ins send nothing (analytics only at debug level, a share that says it was not
// shared), an installed service takes their place, and none puts them back.
TEST(LocalServices, StandInsUntilAServiceIsInstalledAndAfterItIsTakenAway) {
    Recorded installed;
    for (IAnalytics* analytics : {static_cast<IAnalytics*>(nullptr), static_cast<IAnalytics*>(&installed)}) {
        const bool local = analytics == nullptr;
        SCOPED_TRACE(local ? "local" : "installed");
        PlatformServices::SetAnalytics(analytics);
        PlatformServices::SetSharing(local ? nullptr : &installed);
        installed.events.clear();
        engine::CapturingLogSink log;
        PlatformServices::Analytics().SendEvent(7, "GameMode", {{"GameMode", "Exhibition"}});
        // Stays empty until the callback runs, so a share that never answers fails the comparison
        // too.
        std::optional<bool> shared;
        PlatformServices::Sharing().Share("won by 5 runs", [&](bool s) { shared = s; });
        EXPECT_EQ(shared, std::optional<bool>(!local));
        const std::vector<std::string> sent =
            local ? std::vector<std::string>{} : std::vector<std::string>{"GameMode", "won by 5 runs"};
        EXPECT_EQ(installed.events, sent);
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.level, engine::LogLevel::Debug) << line.message;
        }
        // The local service alone writes this line; the recorder leaves the log without it.
        EXPECT_EQ(log.Contains("Analytics : GameMode (7) GameMode=Exhibition"), local);
    }
    // The recorder is a local of this test, so the services must let go of its address before it
    // is destroyed.
    PlatformServices::SetAnalytics(nullptr);
    PlatformServices::SetSharing(nullptr);
}

}  // namespace
