// The content trust settings with the https host list, and the cache's check of a cached bundle.
// The input is the settings text, a NUL byte, then a cached copy's manifest (signed here, so the
// check goes on past the signature to the files). Settings that read allow https links to their
// own hosts only; a copy that passes holds exactly the files its manifest names.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/asset_path.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/bundle_signature.h"
#include "engine/log/debug.h"
#include "foundation/content/content_paths.h"

namespace fs = std::filesystem;

namespace {

struct Fixture {
    fs::path root;
    std::optional<engine::content::BundleSigner> signer;
};

Fixture& F() {
    static Fixture fixture;
    return fixture;
}

void Write(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    Fixture& f = F();
    f.root = fs::temp_directory_path() / ("fuzz-trust-cache-" + std::to_string(::getpid()));
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(F().root, ignored);
    });
    // The cached copy's files, as the corpus's manifests name them.
    Write(f.root / "ui" / "1" / "files" / "config.json", "{\"tips\": []}\n");
    Write(f.root / "ui" / "1" / "files" / "menu" / "title.txt", "Menu");
    std::string error;
    f.signer = engine::content::BundleSigner::Generate(error);
    return f.signer ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view settings = input.substr(0, nul);
    const std::string_view manifest =
        nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1);

    ContentPaths::ContentTrust trust;
    std::string error;
    if (ContentPaths::ParseTrust(settings, trust, error)) {
        ContentPaths::SetTrust(trust);
        std::string why;
        bool strangerListed = false;
        for (const std::string& host : trust.httpsHosts) {
            bool plain = !host.empty();
            for (char c : host) {
                plain &= (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
            }
            // A plain listed host is allowed.
            if (plain && !ContentPaths::IsAllowedContentLink("https://" + host + "/b/x.bundle", why)) {
                std::abort();
            }
            strangerListed |= host == "stranger.invalid";
        }
        // A host that is not listed is not allowed, whatever the list holds.
        if (!strangerListed &&
            ContentPaths::IsAllowedContentLink("https://stranger.invalid/b/x.bundle", why)) {
            std::abort();
        }
        ContentPaths::ResetTrust();
    } else if (!trust.httpsHosts.empty() || trust.bundleSigningKey) {
        std::abort();  // a refused file trusts nothing
    }

    Fixture& f = F();
    Write(f.root / "ui" / "1" / "manifest.json", manifest);
    Write(f.root / "ui" / "1" / engine::content::kSignatureFileName, f.signer->Sign(manifest));
    const engine::content::BundlePublicKey key = f.signer->PublicKey();
    engine::content::BundleVerifier verifier;
    if (!verifier.Open(f.root, "ui/1", "ui", 1, &key)) {
        return 0;
    }
    engine::content::StepResult step = engine::content::StepResult::Working;
    for (int i = 0; i < 1000 && step == engine::content::StepResult::Working; ++i) {
        step = verifier.Advance(7);
    }
    if (step == engine::content::StepResult::Done) {
        for (const auto& file : verifier.Manifest().files) {
            std::error_code ec;
            if (!engine::content::IsSafeAssetPath(file.path) ||
                !fs::is_regular_file(f.root / "ui" / "1" / "files" / file.path, ec) ||
                fs::file_size(f.root / "ui" / "1" / "files" / file.path, ec) != file.size) {
                std::abort();
            }
        }
    }
    return 0;
}
