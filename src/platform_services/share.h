#pragma once

#include <functional>
#include <string>

namespace PlatformServices {

// Sharing a text with other applications; `done` hears whether it was shared.
class IShare {
public:
    virtual ~IShare() = default;
    virtual void Share(const std::string& text, std::function<void(bool shared)> done) = 0;
};

// The build's own stand-in: there is no sharing service, so nothing is shared and `done` hears
// false at once.
class LocalShare : public IShare {
public:
    void Share(const std::string& text, std::function<void(bool shared)> done) override;
};

// The run's sharing service: the local stand-in until the app installs another; none puts the
// stand-in back. The installed service must outlive its use.
IShare& Sharing();
void SetSharing(IShare* share);

}  // namespace PlatformServices
