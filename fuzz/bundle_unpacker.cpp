// The bundle unpacker: any archive is refused or unpacked, and nothing is ever written outside
// its staging folder (the folder around it stays empty but for the archive). The harness signs
// each input's manifest with its own key, so the fuzzer reaches what a publisher's signed but
// malformed bundle would.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/bundle_archive.h"
#include "engine/content/bundle_signature.h"
#include "engine/log/debug.h"

namespace {

namespace fs = std::filesystem;

fs::path& Work() {
    static fs::path work;
    return work;
}

const engine::content::BundleSigner& Signer() {
    static const engine::content::BundleSigner signer = [] {
        std::string error;
        auto made = engine::content::BundleSigner::Generate(error);
        if (!made) {
            std::abort();
        }
        return *made;
    }();
    return signer;
}

// Header: 8 bytes of magic, the manifest's length (4 bytes, least significant first), then the
// manifest's signature.
std::string Signed(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    constexpr std::size_t kLengthAt = 8;
    constexpr std::size_t kSignatureAt = 12;
    if (bytes.size() < engine::content::kBundleHeaderBytes) {
        return bytes;
    }
    std::uint32_t length = 0;
    for (int i = 3; i >= 0; --i) {
        length = (length << 8) | static_cast<unsigned char>(bytes[kLengthAt + static_cast<std::size_t>(i)]);
    }
    const std::size_t manifestAt = engine::content::kBundleHeaderBytes;
    if (length <= bytes.size() - manifestAt) {
        const std::string signature = Signer().Sign(std::string_view(bytes).substr(manifestAt, length));
        bytes.replace(kSignatureAt, signature.size(), signature);
    }
    return bytes;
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
        const std::string bytes = Signed(data, size);
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    {
        engine::content::BundleUnpacker unpacker;
        const engine::content::BundlePublicKey key = Signer().PublicKey();
        if (unpacker.Open(archive, "ui", 1, 1 << 20, staging, &key)) {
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
