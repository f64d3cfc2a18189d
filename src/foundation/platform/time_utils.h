#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/bus/single_ton.h"

namespace engine::net {
class HttpRequest;
}

// The game's clock in UTC. Each read takes the device's UTC clock, corrected by the time
// service's answer when one came, so time spent paused or in the background is counted.
class TimeUtils : public SingleTon<TimeUtils> {
public:
    // Kept across scene loads from its creation, so a load in the same frame cannot drop it.
    void Awake() override;
    void Start() override;
    void Update() override;

    // Whole seconds since 1970-01-01 00:00 UTC, now.
    std::int64_t CurrentUtcSeconds() const;
    std::chrono::sys_seconds currentUTCTime() const {
        return std::chrono::sys_seconds(std::chrono::seconds(CurrentUtcSeconds()));
    }

    bool isTimeReceived = false;
    double timeInSeconds = 0;
    // Service time minus device time, in milliseconds.
    std::int64_t serviceOffsetMs = 0;

private:
    std::shared_ptr<engine::net::HttpRequest> request;
};

// Measures how long the app stays in the foreground and, when asked to, posts each period to
// the session-time endpoint. Lives for the run: its object is kept across scene loads.
class SessionTimeCalculator : public SingleTon<SessionTimeCalculator> {
public:
    static constexpr const char* kPath = "/GSGameServer/user/userActive/inactiveTime/";

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    // The endpoint: the game server's https host and port and the fixed path; empty when no
    // game server is named.
    static std::string SessionTimeUrl();

    // The record posted, as JSON (times as bare integers).
    static std::string TimeStampJson(std::int64_t activeTime, std::int64_t inactiveTime,
                                     const std::string& deviceId);

    std::string deviceToken;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    bool shouldSendLog = false;
    // Host and port of the game server, then the fixed path (read again before each report, so
    // a redirect to another host is followed).
    std::string timeUrl;
    int postsSent = 0;
};
