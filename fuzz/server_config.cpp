// The server settings document (settings/servers.json): any text is refused or read into the
// build type, the servers of each build and the game-server settings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/platform/server_config.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    // Reading the settings makes the shell, whose objects leave the bus when the process ends;
    // without an Application to end them first, the bus must outlive them (made first, ended last).
    (void)EventManager::Instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    AppGlobals::Reset();
    if (ServerConfig::LoadText(text)) {
        if (AppGlobals* globals = AppGlobals::Instance()) {
            (void)globals->GetHttpPath();
        }
        (void)VersionInfo::Instance().severInfoTester.GetAssetBundleConfigFileURL();
    }
    return 0;
}
