// The bundle unpacker: any archive is refused or unpacked, and nothing is ever written outside
// its staging folder (the folder around it stays empty but for the archive).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/bundle_archive.h"
#include "engine/log/debug.h"

namespace {

namespace fs = std::filesystem;

fs::path& Work() {
    static fs::path work;
    return work;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    std::string pattern = (fs::temp_directory_path() / "cricket-fuzz-unpacker-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    Work() = pattern;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(Work(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path archive = Work() / "in.bundle";
    const fs::path staging = Work() / "staging";
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        engine::content::BundleUnpacker unpacker;
        if (unpacker.Open(archive, "ui", 1, 1 << 20, staging)) {
            while (unpacker.Advance(512) == engine::content::StepResult::Working) {
            }
        }
    }
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::remove(archive, ec);
    if (!fs::is_empty(Work(), ec)) {
        std::abort();
    }
    return 0;
}
