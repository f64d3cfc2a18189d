/*
 * Holds the pointer to the analytics service in use, which starts at a log-only service and falls
 * back to it on null.
 */
#include "platform_services/analytics.h"

#include "engine/log/debug.h"

namespace PlatformServices {

namespace {

LocalAnalytics localAnalytics;
IAnalytics* installed = &localAnalytics;

}  // namespace

void LocalAnalytics::SendEvent(int eventID, const std::string& eventName, const Params& params) {
    std::string text;
    for (const auto& [key, value] : params) {
        // The separator goes before every pair but the first: A=1 and B=2 give "A=1, B=2".
        text += (text.empty() ? "" : ", ") + key + "=" + value;
    }
    engine::Debug::LogDebug("Analytics : " + eventName + " (" + std::to_string(eventID) + ") " + text);
}

IAnalytics& Analytics() {
    return *installed;
}

void SetAnalytics(IAnalytics* analytics) {
    installed = analytics != nullptr ? analytics : &localAnalytics;
}

}  // namespace PlatformServices
