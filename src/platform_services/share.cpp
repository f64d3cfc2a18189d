#include "platform_services/share.h"

#include "engine/log/debug.h"

namespace PlatformServices {

namespace {

LocalShare localShare;
IShare* installed = &localShare;

}  // namespace

void LocalShare::Share(const std::string& text, std::function<void(bool)> done) {
    engine::Debug::LogDebug("Share : no sharing service, \"" + text + "\" is not shared");
    if (done) {
        done(false);
    }
}

IShare& Sharing() {
    return *installed;
}

void SetSharing(IShare* share) {
    // `installed` never becomes null, so Sharing() can dereference it unchecked.
    installed = share != nullptr ? share : &localShare;
}

}  // namespace PlatformServices
