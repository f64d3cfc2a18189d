// The content-bundle configuration: any text is refused or read into the bundle and group
// tables, and every bundle kept has a safe key and an allowed link.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/debug.h"
#include "foundation/content/asset_bundle_config_file_manager.h"
#include "foundation/content/content_paths.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    AssetBundleConfigFileManager& config = AssetBundleConfigFileManager::Instance();
    (void)config.ReadConfig(text);
    for (const std::string& key : config.GetAllBundlesNames()) {
        const std::optional<AssetBundleConfigData> entry = config.GetBundleData(key);
        std::string why;
        if (!entry || !ContentPaths::IsSafeKey(key) || !ContentPaths::IsAllowedLink(entry->url, why) ||
            entry->version < 0) {
            std::abort();
        }
    }
    return 0;
}
