#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "screens/common/team_flag_image.h"

namespace engine::ui {
class Text;
}

// Stand-ins for subsystems the menu reaches but which have not landed: analytics, sharing, the
// coin header and the flag pictures. Each is an interface with a local stand-in.
namespace KVX20 {

// The analytics wrapper: an event id and its parameter pairs.
class IMenuAnalytics {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    virtual ~IMenuAnalytics() = default;
    virtual void SendEvent(int eventID, const std::string& eventName, const Params& params) = 0;
};

// Sharing a text with other applications; the callback hears whether it was shared.
class IMenuShare {
public:
    virtual ~IMenuShare() = default;
    virtual void Share(const std::string& text, std::function<void(bool shared)> done) = 0;
};

// The run's analytics (a stand-in that writes each event at debug level) and share (a stand-in
// that never completes: no sharing service in this build). Replaceable for tests.
IMenuAnalytics& MenuAnalytics();
IMenuShare& MenuShare();
void SetMenuAnalytics(IMenuAnalytics* analytics);
void SetMenuShare(IMenuShare* share);

// A coin header: the ledger's balance in its text, refreshed every frame it is shown.
class CoinHeader : public engine::Behaviour {
public:
    engine::ui::Text* coinsText = nullptr;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();
};

}  // namespace KVX20
