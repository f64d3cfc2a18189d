#pragma once

#include <functional>
#include <string>

// The content part of start-up: the bundle configuration from its link (or the copy saved by the
// last good fetch), then the group needed before the main menu; `onDone` hears whether the group
// is in. A download error ends the wait at whatever progress it arrives.
namespace ContentBoot {

void Start(const std::string& configUrl, float timeOutSeconds, std::function<void(bool ok)> onDone);

}  // namespace ContentBoot
