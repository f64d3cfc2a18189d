// Packs every content/bundles/<key>/ folder into <out>/<key>.bundle (see bundle_archive.h) and,
// with --check, unpacks each result again to prove it verifies.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/content/bundle_archive.h"

namespace fs = std::filesystem;
using namespace engine::content;

namespace {

int Usage() {
    std::cerr << "usage: pack-bundles [--check] <bundles folder> <output folder>\n";
    return 2;
}

bool Check(const fs::path& archive, const PackOptions& options, const fs::path& scratch, std::string& error) {
    BundleUnpacker unpacker;
    fs::remove_all(scratch);
    bool ok = unpacker.Open(archive, options.key, options.version, 1ull << 34, scratch);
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

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) {
        return Usage();
    }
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
                  PackBundle(folder, options, archive, &manifest, error) &&
                  (!check || Check(archive, options, output / (".check-" + options.key), error));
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
