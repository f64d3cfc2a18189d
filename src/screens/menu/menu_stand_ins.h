#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"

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

// A flag picture drawn from a flag sheet's record (its bands' colours and their direction) as
// coloured bands under this widget, with the emblem as a small square in the middle.
class TeamFlagImage : public engine::Behaviour {
public:
    // False (and the old picture kept) when the sheet or the flag is missing.
    bool ShowFlag(const std::string& sheetPath, const std::string& flagName);
    const std::string& Shown() const { return shown_; }

private:
    std::string shown_;
};

}  // namespace KVX20
