#pragma once

#include <string>
#include <utility>
#include <vector>

namespace PlatformServices {

// An analytics service: a named event with its id and its parameter pairs.
class IAnalytics {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    virtual ~IAnalytics() = default;
    virtual void SendEvent(int eventID, const std::string& eventName, const Params& params) = 0;
};

// The build's own stand-in: each event written to the log at debug level, nothing sent.
class LocalAnalytics : public IAnalytics {
public:
    void SendEvent(int eventID, const std::string& eventName, const Params& params) override;
};

// The run's analytics: the local stand-in until the app installs another; none puts the
// stand-in back. The installed service must outlive its use.
IAnalytics& Analytics();
void SetAnalytics(IAnalytics* analytics);

}  // namespace PlatformServices
