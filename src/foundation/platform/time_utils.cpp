/*
 * Keeps the game's UTC clock and reports foreground periods to the game server. The clock adds a
 * correction to the device time at each read, and a finished time-service request sets that
 * correction. The session part notes the time when focus is gained and posts the period when it is
 * lost, taking the server address from the loaded globals and the device's identity from the saved
 * preferences.
 */
#include "foundation/platform/time_utils.h"

#include <charconv>
#include <string_view>

#include "engine/core/time.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "foundation/content/content_paths.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/platform/server_config.h"
#include "foundation/save/save_manager.h"

void TimeUtils::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

void TimeUtils::Start() {
    // A snapshot taken once; code that needs the present time calls CurrentUtcSeconds().
    timeInSeconds = static_cast<double>(CurrentUtcSeconds());
    engine::Debug::LogDebug("TimeUtils : " + std::to_string(static_cast<std::int64_t>(timeInSeconds)));
    isTimeReceived = true;
}

std::int64_t TimeUtils::CurrentUtcSeconds() const {
    const std::int64_t ms = engine::Time::UtcNowMilliseconds() + serviceOffsetMs;
    // Rounds down on both sides of 1970, where plain division would round towards zero: 1999 ms
    // gives 1, -1 ms gives -1 and -1001 ms gives -2.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void TimeUtils::Update() {
    if (request == nullptr || !request->IsDone()) {
        return;
    }
    // Taking the request out of the member first means that each answer is handled once, whichever
    // way this method returns.
    std::shared_ptr<engine::net::HttpRequest> done = std::move(request);
    request.reset();
    if (done->IsError() || done->IsHttpError()) {
        engine::Debug::LogWarning("TimeUtils : time service failed, using the device clock");
        return;
    }
    std::string_view text = done->Text();
    // The number must fill the whole text to be accepted, so a trailing line break has to be
    // removed first.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    std::int64_t seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (ec != std::errc() || end != text.data() + text.size() || seconds <= 0) {
        engine::Debug::LogWarning("TimeUtils : time service answer unreadable, using the device clock");
        return;
    }
    // A service answer of 1700000010 against a device clock at 1700000000500 ms gives an offset of
    // 9500 ms.
    serviceOffsetMs = seconds * 1000 - engine::Time::UtcNowMilliseconds();
}

void SessionTimeCalculator::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

void SessionTimeCalculator::Start() {
    timeUrl = SessionTimeUrl();
    engine::Debug::LogDebug("Session calculator created!!");
}

std::string SessionTimeCalculator::SessionTimeUrl() {
    const AppGlobals* globals = AppGlobals::Instance();
    // Uses the bare base, not GetHttpPath(): kPath already begins with "/GSGameServer", which the
    // production path would add a second time.
    const std::string base = globals != nullptr ? globals->GetHttpBase() : std::string();
    return base.empty() ? std::string() : base + kPath;
}

std::string SessionTimeCalculator::TimeStampJson(std::int64_t activeTime, std::int64_t inactiveTime,
                                                 const std::string& deviceId) {
    engine::json::Value v = engine::json::Value::MakeObject();
    v.Set("activeTime", activeTime);
    v.Set("inactiveTime", inactiveTime);
    v.Set("networkName", "");
    v.Set("userDeviceId", deviceId);
    return engine::json::Dump(v);
}

void SessionTimeCalculator::OnApplicationFocus(bool hasFocus) {
    const GameConstsConfig& names = GameConstsConfig::Get();
    // Read again at every focus change, so a token saved since the last one is used.
    deviceToken = SaveManager::GetString(names.PlayerPrefsKey("EncryptedDeviceToken"), "");
    if (deviceToken.empty() || !shouldSendLog) {
        return;
    }
    if (hasFocus) {
        // Both ends of the period come straight from the device clock in milliseconds, without the
        // service offset.
        startTime = engine::Time::UtcNowMilliseconds();
        return;
    }
    endTime = engine::Time::UtcNowMilliseconds();
    timeUrl = SessionTimeUrl();
    if (timeUrl.empty()) {
        engine::Debug::Log("Session calculator : no game server, the period is not reported");
        return;
    }
    const std::string deviceId = SaveManager::GetString(names.PlayerPrefsKey("DeviceID"), "");
    const std::string body = TimeStampJson(startTime, endTime, deviceId);
    // The device id and token are credentials: neither goes to the log, and the token travels in
    // a header rather than in the address.
    engine::Debug::LogDebug("Timestamp request object : " + TimeStampJson(startTime, endTime, "<redacted>"));
    std::string refused;
    if (!ContentPaths::IsAllowedLink(timeUrl, refused) || ContentPaths::LocalPathOf(timeUrl)) {
        engine::Debug::LogError("Server error : \nsession-time link refused");
        return;
    }
    // Counts posts handed to the HTTP layer, whatever their outcome; refused links do not get this
    // far.
    ++postsSent;
    std::shared_ptr<engine::net::HttpRequest> req =
        engine::net::Http::Shared().PostJson(timeUrl, body, {{"Authorization", "Bearer " + deviceToken}});
    // The callback captures nothing from this object, so it does not depend on the component still
    // being there when the answer comes.
    req->OnComplete([](engine::net::HttpRequest& r) {
        if (!r.Error().empty()) {
            engine::Debug::Log("Server error : \n" + r.Error());
            return;
        }
        engine::Debug::LogDebug("Timestamp posted response : \n" + r.Text());
    });
}
