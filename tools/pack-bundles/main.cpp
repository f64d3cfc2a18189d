// Packs every content/bundles/<key>/ folder into <out>/<key>.bundle (see bundle_archive.h), its
// manifest signed with the publisher's private key, and with --check unpacks each result again
// with the matching public key to prove it verifies. --new-key makes a key pair.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/bundle_archive.h"
#include "engine/content/bundle_signature.h"

namespace fs = std::filesystem;
using namespace engine::content;

namespace {

int Usage() {
    std::cerr << "usage: pack-bundles [--check] --key <private key .pem> <bundles folder> <output folder>\n"
                 "       pack-bundles --new-key <private key .pem>\n"
                 "The private key signs every bundle's manifest; the game accepts downloaded bundles\n"
                 "only when they verify with the public key in content/settings/content.json\n"
                 "(\"bundleSigningKey\"). Keep the private key out of the source tree.\n";
    return 2;
}

bool Check(const fs::path& archive, const PackOptions& options, const BundlePublicKey& key,
           const fs::path& scratch, std::string& error) {
    BundleUnpacker unpacker;
    fs::remove_all(scratch);
    bool ok = unpacker.Open(archive, options.key, options.version, 1ull << 34, scratch, &key);
    StepResult step = ok ? StepResult::Working : StepResult::Failed;
    while (step == StepResult::Working) {
        step = unpacker.Advance(1u << 24);
    }
    fs::remove_all(scratch);
    if (step != StepResult::Done) {
        error = unpacker.Error();
        return false;
    }
    return true;
}

int NewKey(const fs::path& file) {
    std::string error;
    std::optional<BundleSigner> signer = BundleSigner::Generate(error);
    if (!signer || !signer->WritePem(file, error)) {
        std::cerr << "pack-bundles: " << error << "\n";
        return 1;
    }
    std::cout << "private key written to " << file.string() << "\n"
              << "public key (\"bundleSigningKey\" in content/settings/content.json): "
              << signer->PublicKey().Hex() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::string keyFile;
    std::string newKeyFile;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if ((arg == "--key" || arg == "--new-key") && i + 1 < argc) {
            (arg == "--key" ? keyFile : newKeyFile) = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            positional.push_back(arg);
        }
    }
    if (!newKeyFile.empty()) {
        return positional.empty() && keyFile.empty() && !check ? NewKey(newKeyFile) : Usage();
    }
    if (positional.size() != 2 || keyFile.empty()) {
        return Usage();
    }
    std::string keyError;
    std::optional<BundleSigner> signer = BundleSigner::ReadPem(keyFile, keyError);
    if (!signer) {
        std::cerr << "pack-bundles: " << keyError << "\n";
        return 1;
    }
    const BundlePublicKey publicKey = signer->PublicKey();
    fs::path input = positional[0];
    fs::path output = positional[1];
    std::error_code ec;
    if (!fs::is_directory(input, ec)) {
        std::cerr << "pack-bundles: " << input << " is not a folder\n";
        return 1;
    }
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(input, ec)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
        }
    }
    std::sort(folders.begin(), folders.end());
    int failures = 0;
    for (const fs::path& folder : folders) {
        PackOptions options;
        BundleManifest manifest;
        std::string error;
        fs::path archive = output / (folder.filename().string() + ".bundle");
        bool ok = ReadPackOptions(folder, options, error) &&
                  PackBundle(folder, options, *signer, archive, &manifest, error) &&
                  (!check || Check(archive, options, publicKey, output / (".check-" + options.key), error));
        if (!ok) {
            std::cerr << "pack-bundles: " << folder.filename().string() << ": " << error << "\n";
            ++failures;
            continue;
        }
        std::cout << "packed " << options.key << " v" << options.version << ": " << manifest.files.size()
                  << " files, " << manifest.TotalSize() << " bytes\n";
    }
    return failures == 0 ? 0 : 1;
}
