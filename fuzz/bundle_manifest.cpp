// The bundle manifest: any text is refused or read, and a manifest that reads writes out as one
// that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/content/bundle_manifest.h"
#include "engine/log/debug.h"

// Parses each input as a manifest, writes an accepted one back to JSON and parses that again. Any
// difference between the two aborts, which the fuzzer records as a failure; refused input simply
// returns.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::content::BundleManifest;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    BundleManifest manifest;
    std::string error;
    if (!BundleManifest::Parse(text, manifest, error)) {
        return 0;
    }
    BundleManifest again;
    // The parse comes first in the chain, so the comparisons run only once the second manifest has
    // been filled.
    if (!BundleManifest::Parse(manifest.ToJson(), again, error) || again.key != manifest.key ||
        again.version != manifest.version || again.files.size() != manifest.files.size() ||
        again.TotalSize() != manifest.TotalSize()) {
        std::abort();
    }
    // The file counts matched above, so one index is valid in both lists.
    for (std::size_t i = 0; i < manifest.files.size(); ++i) {
        if (again.files[i].path != manifest.files[i].path ||
            again.files[i].sha256 != manifest.files[i].sha256 ||
            again.files[i].labels != manifest.files[i].labels) {
            std::abort();
        }
    }
    return 0;
}
