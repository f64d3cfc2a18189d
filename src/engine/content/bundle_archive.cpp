/*
 * Turns a source folder into a signed single-file bundle, and later unpacks or re-checks such a
 * bundle a slice of bytes at a time. Packing runs ReadPackOptions, BuildManifest and PackBundle in
 * turn, and the manifest's file order decides where each file's bytes lie in the archive. On the
 * reading side, BundleUnpacker and BundleVerifier share one pattern: Open must succeed first, then
 * Advance is called until it stops returning Working. Both keep their place between calls in a
 * file index, a count of bytes done in that file and a running hash. A failure is stored as error
 * text, and that text makes later Advance calls fail too.
 */
#include "engine/content/bundle_archive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>

#include "engine/content/asset_path.h"
#include "engine/content/content_file.h"
#include "engine/json/value.h"

namespace engine::content {
namespace fs = std::filesystem;

namespace {

// The largest single read, 65536 bytes, and so the size of the buffer both Advance methods put on
// the stack.
constexpr std::size_t kChunk = 64 * 1024;

// A rule matches a path exactly, or as a folder prefix when it ends in a slash. "menu/" takes
// "menu/a.png" but not "menu2/a.png", while "menu" without the slash matches only a file of that
// very name. Empty rules are tested before back(), which must not be called on an empty string.
bool Labelled(const std::string& path, const std::vector<std::string>& rules) {
    for (const std::string& rule : rules) {
        if (rule == path || (!rule.empty() && rule.back() == '/' && path.rfind(rule, 0) == 0)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The size is taken first and exactly that many bytes are asked for, so a file that shrinks in
// between fails the count at the end. An empty file succeeds with empty bytes. After a failed read
// `bytes` may already be resized, so callers must go by the return value.
bool ReadWholeFile(const fs::path& path, std::string& bytes, std::uint64_t maxBytes) {
    std::error_code ec;
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > maxBytes) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    return static_cast<std::uintmax_t>(in.gcount()) == size;
}

// Settings are layered: the defaults, then a source manifest.json, then bundle.json. With version
// 4 in the manifest and 5 in bundle.json the result is 5; if bundle.json names no version it stays
// 4, and with neither file it is 1. Labels from the two files add up instead of replacing each
// other. `options` is reset at the start and may be partly filled when this returns false.
bool ReadPackOptions(const fs::path& folder, PackOptions& options, std::string& error) {
    options = PackOptions{};
    options.key = folder.filename().string();
    std::string keyError;
    if (!IsValidBundleKey(options.key, &keyError)) {
        error = "folder \"" + options.key + "\": " + keyError;
        return false;
    }
    fs::path sourceManifest = folder / kManifestFileName;
    if (fs::exists(sourceManifest)) {
        std::string text;
        std::string parseError;
        if (!ReadWholeFile(sourceManifest, text, kMaxManifestBytes) ||
            !BundleManifest::Parse(text, options.sourceManifest, parseError)) {
            error = sourceManifest.string() + ": " + parseError;
            return false;
        }
        if (options.sourceManifest.key != options.key) {
            error = sourceManifest.string() + ": key \"" + options.sourceManifest.key +
                    "\" is not the folder's name";
            return false;
        }
        options.hasSourceManifest = true;
        options.version = options.sourceManifest.version;
        // Turns the manifest's labels per file round into lists of paths per label, the form
        // bundle.json uses. These are full paths, so Labelled matches them exactly.
        for (const BundleFileEntry& file : options.sourceManifest.files) {
            for (const std::string& label : file.labels) {
                options.labels[label].push_back(file.path);
            }
        }
    }
    fs::path config = folder / kPackConfigFileName;
    if (!fs::exists(config)) {
        return true;
    }
    std::string text;
    std::string parseError;
    std::optional<json::Value> root;
    if (ReadWholeFile(config, text, kMaxManifestBytes)) {
        root = json::TryParse(text, &parseError);
    }
    // `root` stays empty both when the file cannot be read and when it does not parse, so one test
    // covers these cases and a root that is no object.
    if (!root || !root->IsObject()) {
        error = config.string() + " is not a JSON object " + parseError;
        return false;
    }
    if (const json::Value* version = root->Find("version")) {
        std::optional<std::int64_t> number = version->TryInt();
        // The number is read as 64 bits and its range checked before the cast to int below, which
        // would otherwise change a large value such as 5000000000.
        if (!number || *number < 0 || *number > std::numeric_limits<int>::max()) {
            error = config.string() + ": \"version\" is not a whole number";
            return false;
        }
        options.version = static_cast<int>(*number);
    }
    if (const json::Value* labels = root->Find("labels")) {
        if (!labels->IsObject()) {
            error = config.string() + ": \"labels\" is not an object";
            return false;
        }
        for (const std::string& label : labels->Keys()) {
            const json::Value& list = (*labels)[label];
            if (!list.IsArray()) {
                error = config.string() + ": label \"" + label + "\" is not a list";
                return false;
            }
            for (const json::Value& entry : list.Items()) {
                if (entry.TryString() == nullptr) {
                    error = config.string() + ": label \"" + label + "\" lists a non-text entry";
                    return false;
                }
                options.labels[label].push_back(*entry.TryString());
            }
        }
    }
    return true;
}

// Works on a local manifest and moves it to `out` at the very end, so a failure leaves the
// caller's copy untouched.
bool BuildManifest(const fs::path& folder, const PackOptions& options, BundleManifest& out,
                   std::string& error) {
    std::string keyError;
    if (!IsValidBundleKey(options.key, &keyError)) {
        error = keyError;
        return false;
    }
    BundleManifest manifest;
    manifest.key = options.key;
    manifest.version = options.version;
    std::vector<std::string> paths;
    std::error_code ec;
    // Iterates through the error_code forms, which do not throw. A failed increment ends the loop,
    // so `ec` has to be looked at again afterwards to tell an error from the normal end.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Must come before the regular-file test, which follows links and would accept a link to a
        // file.
        if (it->is_symlink()) {
            error = it->path().string() + " is a symbolic link; bundles hold regular files only";
            return false;
        }
        if (!it->is_regular_file()) {
            continue;
        }
        std::string relative = fs::relative(it->path(), folder).generic_string();
        // Compares the path relative to the bundle folder, so only the two files at the top are
        // left out; a "menu/bundle.json" is packed like any other file.
        if (relative == kPackConfigFileName || relative == kManifestFileName) {
            continue;
        }
        std::string pathError;
        if (!IsSafeAssetPath(relative, &pathError)) {
            error = "\"" + relative + "\": " + pathError;
            return false;
        }
        paths.push_back(relative);
    }
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return false;
    }
    // Directory iteration has no fixed order. Sorting gives the same folder the same manifest
    // order, and with it the same archive layout, on every run.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        std::string bytes;
        if (!ReadWholeFile(folder / path, bytes)) {
            error = "cannot read " + (folder / path).string();
            return false;
        }
        BundleFileEntry entry;
        entry.path = path;
        entry.size = bytes.size();
        entry.sha256 = Sha256::Hex(bytes);
        // The map yields labels in sorted order, and a file gets a label once even if several of
        // its rules match.
        for (const auto& [label, rules] : options.labels) {
            if (Labelled(path, rules)) {
                entry.labels.push_back(label);
            }
        }
        manifest.files.push_back(std::move(entry));
    }
    if (options.hasSourceManifest) {
        const std::vector<BundleFileEntry>& listed = options.sourceManifest.files;
        // The count catches a file added to the folder; the lookups catch one that was removed,
        // renamed or edited. Order does not matter, as files are found by path.
        bool same = listed.size() == manifest.files.size();
        for (size_t i = 0; same && i < listed.size(); ++i) {
            const BundleFileEntry* packed = manifest.Find(listed[i].path);
            same = packed != nullptr && packed->size == listed[i].size && packed->sha256 == listed[i].sha256;
        }
        if (!same) {
            error = (folder / kManifestFileName).string() + " is stale: its files do not match the folder";
            return false;
        }
    }
    out = std::move(manifest);
    return true;
}

bool PackBundle(const fs::path& folder, const PackOptions& options, const BundleSigner& signer,
                const fs::path& outFile, BundleManifest* out, std::string& error) {
    BundleManifest manifest;
    if (!BuildManifest(folder, options, manifest, error)) {
        return false;
    }
    std::error_code ec;
    std::string json = manifest.ToJson();
    BundleManifest check;
    // Reads the JSON back with the parser BundleUnpacker uses, so a manifest that it would refuse
    // stops the packing here, before anything is written.
    if (!BundleManifest::Parse(json, check, error)) {
        return false;
    }
    // The signature covers these exact JSON bytes. The same string must be written below, since
    // serialising again with any difference would break verification.
    const std::string signature = signer.Sign(json);
    // The signature's size is part of the fixed header layout; another length would shift
    // everything after it.
    if (signature.size() != kSignatureBytes) {
        error = "cannot sign the manifest";
        return false;
    }
    fs::create_directories(outFile.parent_path(), ec);
    // The archive is built under a neighbouring name and renamed once written, so a write error
    // reported below leaves an existing outFile as it was.
    fs::path temporary = outFile;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        auto length = static_cast<std::uint32_t>(json.size());
        // Lowest byte first, whatever the machine's own byte order: a length of 1000 (0x3E8)
        // becomes E8 03 00 00.
        std::array<char, 4> lengthBytes = {
            static_cast<char>(length & 0xff), static_cast<char>((length >> 8) & 0xff),
            static_cast<char>((length >> 16) & 0xff), static_cast<char>((length >> 24) & 0xff)};
        file.write(kBundleMagic.data(), static_cast<std::streamsize>(kBundleMagic.size()));
        file.write(lengthBytes.data(), 4);
        file.write(signature.data(), static_cast<std::streamsize>(signature.size()));
        file.write(json.data(), static_cast<std::streamsize>(json.size()));
        for (const BundleFileEntry& entry : manifest.files) {
            std::string bytes;
            ReadWholeFile(folder / entry.path, bytes);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        if (!file) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    // The stream has gone out of scope by now, so the file is closed before it takes its final
    // name.
    fs::rename(temporary, outFile, ec);
    if (ec) {
        error = "cannot write " + outFile.string() + ": " + ec.message();
        return false;
    }
    if (out != nullptr) {
        *out = std::move(manifest);
    }
    return true;
}

// Stores the reason, which must not be empty because Advance recognises an earlier failure by it,
// and closes both streams. Files already written stay in the staging folder for the caller to
// remove.
StepResult BundleUnpacker::Fail(std::string error) {
    error_ = std::move(error);
    in_.close();
    out_.close();
    return StepResult::Failed;
}

// Checks go from cheap to costly: size, magic, manifest length, signature, then the manifest's
// contents. On success the input stands at the first file's first byte, which is where Advance
// goes on. The counters are not all reset here, so use a new object for each archive.
bool BundleUnpacker::Open(const fs::path& archive, const std::string& expectedKey, int expectedVersion,
                          std::uint64_t maxBytes, const fs::path& staging, const BundlePublicKey* trusted) {
    staging_ = staging;
    std::error_code ec;
    std::uintmax_t archiveSize = fs::file_size(archive, ec);
    if (ec) {
        Fail("cannot read the downloaded bundle");
        return false;
    }
    if (archiveSize > maxBytes) {
        Fail("bundle is larger than the limit of " + std::to_string(maxBytes) + " bytes");
        return false;
    }
    in_.open(archive, std::ios::binary);
    std::array<char, kBundleHeaderBytes> header{};
    in_.read(header.data(), header.size());
    const std::string_view magic(header.data(), kBundleMagic.size());
    // Tested before the full header is required, so an archive of the earlier format is named as
    // unsigned even when it is shorter than the present header.
    if (in_.gcount() >= static_cast<std::streamsize>(kBundleMagic.size()) && magic == kUnsignedBundleMagic) {
        Fail("the bundle is not signed");
        return false;
    }
    if (!in_ || magic != kBundleMagic) {
        Fail("not a bundle archive");
        return false;
    }
    std::uint32_t length = 0;
    // Rebuilds the length from its highest byte down: E8 03 00 00 gives 0, 0, 3, then 3 * 256 +
    // 232 = 1000. The cast to unsigned char keeps bytes above 127 from being sign-extended.
    for (int i = 3; i >= 0; --i) {
        length =
            (length << 8) | static_cast<unsigned char>(header[kBundleMagic.size() + static_cast<size_t>(i)]);
    }
    // Bounds the length before a string of that size is allocated for it.
    if (length > kMaxManifestBytes || kBundleHeaderBytes + length > archiveSize) {
        Fail("bundle is truncated or its manifest is too large");
        return false;
    }
    const std::string signature(header.data() + 12, kSignatureBytes);
    std::string text(length, '\0');
    in_.read(text.data(), length);
    if (!in_) {
        Fail("bundle is truncated");
        return false;
    }
    // Nothing of the manifest is believed before its signature verifies.
    if (trusted == nullptr) {
        Fail("no bundle signing key is configured to check it");
        return false;
    }
    if (!VerifyManifestSignature(text, signature, *trusted)) {
        Fail("the manifest's signature does not verify with the bundle signing key");
        return false;
    }
    std::string error;
    if (!BundleManifest::Parse(text, manifest_, error)) {
        Fail("bad manifest: " + error);
        return false;
    }
    // The signature shows who made the manifest, not that it is the bundle asked for, so key and
    // version are compared as well.
    if (manifest_.key != expectedKey || manifest_.version != expectedVersion) {
        Fail("manifest names " + manifest_.key + " v" + std::to_string(manifest_.version) + ", expected " +
             expectedKey + " v" + std::to_string(expectedVersion));
        return false;
    }
    total_ = 0;
    for (const BundleFileEntry& file : manifest_.files) {
        // Subtracts instead of adding so that the sum cannot overflow. With a limit of 100, 70
        // bytes so far and a file of 40, the test is 70 > 60 and the bundle is refused.
        if (file.size > maxBytes || total_ > maxBytes - file.size) {
            Fail("bundle is larger than the limit of " + std::to_string(maxBytes) + " bytes");
            return false;
        }
        total_ += file.size;
    }
    if (kBundleHeaderBytes + length + total_ != archiveSize) {
        Fail(archiveSize < kBundleHeaderBytes + length + total_ ? "bundle is truncated"
                                                                : "bundle has bytes beyond its manifest");
        return false;
    }
    fs::create_directories(staging_ / "files", ec);
    // Writes the manifest text exactly as received, because BundleVerifier checks the stored
    // signature against these bytes later.
    std::ofstream manifestOut(staging_ / kManifestFileName, std::ios::binary | std::ios::trunc);
    manifestOut.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::ofstream signatureOut(staging_ / kSignatureFileName, std::ios::binary | std::ios::trunc);
    signatureOut.write(signature.data(), static_cast<std::streamsize>(signature.size()));
    manifestOut.close();
    signatureOut.close();
    // Looks at the streams after close(), so a failure while flushing counts too.
    if (ec || !manifestOut || !signatureOut) {
        Fail("cannot write to the bundle cache");
        return false;
    }
    return true;
}

// An open out_ means a file was left half done by the previous call; fileDone_, hash_ and the
// position of in_ then continue from there. The budget must be above zero or no file with content
// ever moves forward.
StepResult BundleUnpacker::Advance(std::uint64_t budgetBytes) {
    if (!error_.empty()) {
        return StepResult::Failed;
    }
    std::array<char, kChunk> buffer{};
    std::uint64_t spent = 0;
    while (fileIndex_ < manifest_.files.size()) {
        const BundleFileEntry& file = manifest_.files[fileIndex_];
        if (!out_.is_open()) {
            fs::path target = staging_ / "files" / fs::path(file.path);
            std::error_code ec;
            fs::create_directories(target.parent_path(), ec);
            out_.open(target, std::ios::binary | std::ios::trunc);
            if (ec || !out_) {
                return Fail("cannot write to the bundle cache");
            }
            fileDone_ = 0;
        }
        while (fileDone_ < file.size) {
            if (spent >= budgetBytes) {
                return StepResult::Working;
            }
            // Takes the least of the chunk, the rest of the file and the rest of the budget. For a
            // 100000-byte file and a budget of 80000 it reads 65536, then 14464, and leaves 20000
            // for the next call.
            auto want = static_cast<std::streamsize>(
                std::min<std::uint64_t>({kChunk, file.size - fileDone_, budgetBytes - spent}));
            in_.read(buffer.data(), want);
            if (in_.gcount() != want) {
                return Fail("bundle is truncated");
            }
            hash_.Update(buffer.data(), static_cast<size_t>(want));
            out_.write(buffer.data(), want);
            fileDone_ += static_cast<std::uint64_t>(want);
            done_ += static_cast<std::uint64_t>(want);
            spent += static_cast<std::uint64_t>(want);
        }
        out_.close();
        if (!out_) {
            return Fail("cannot write to the bundle cache");
        }
        // The one hash_ object serves file after file, so this relies on FinishHex leaving it
        // ready for new input.
        if (hash_.FinishHex() != file.sha256) {
            return Fail("hash of \"" + file.path + "\" does not match the manifest");
        }
        ++fileIndex_;
    }
    in_.close();
    return StepResult::Done;
}

// With no bytes to count, as in a bundle of empty files, progress is 0 until the last file has
// been created, then 1.
float BundleUnpacker::Progress() const {
    return total_ == 0 ? (fileIndex_ >= manifest_.files.size() ? 1.0f : 0.0f)
                       : static_cast<float>(static_cast<double>(done_) / static_cast<double>(total_));
}

BundleVerifier::~BundleVerifier() {
    CloseFile();
}

// Can be called repeatedly: the descriptor is set to -1, which also tells Advance to open the next
// file.
void BundleVerifier::CloseFile() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

StepResult BundleVerifier::Fail(std::string error) {
    error_ = std::move(error);
    CloseFile();
    return StepResult::Failed;
}

// The null test has to stay first in the condition, since the last operand dereferences `trusted`.
// The signature is checked on the raw text before that text is parsed.
bool BundleVerifier::Open(const fs::path& root, std::string_view folder, const std::string& expectedKey,
                          int expectedVersion, const BundlePublicKey* trusted) {
    root_ = root;
    folder_ = std::string(folder);
    std::string text;
    std::string signature;
    std::string error;
    if (!ReadFileBelow(root_, folder_ + "/" + kManifestFileName, text, kMaxManifestBytes, error)) {
        Fail("cached manifest is unreadable " + error);
        return false;
    }
    if (trusted == nullptr ||
        !ReadFileBelow(root_, folder_ + "/" + kSignatureFileName, signature, kSignatureBytes, error) ||
        !VerifyManifestSignature(text, signature, *trusted)) {
        Fail("cached manifest's signature does not verify");
        return false;
    }
    if (!BundleManifest::Parse(text, manifest_, error)) {
        Fail("cached manifest is unreadable " + error);
        return false;
    }
    if (manifest_.key != expectedKey || manifest_.version != expectedVersion) {
        Fail("cached manifest names another bundle");
        return false;
    }
    total_ = manifest_.TotalSize();
    return true;
}

StepResult BundleVerifier::Advance(std::uint64_t budgetBytes) {
    if (!error_.empty()) {
        return StepResult::Failed;
    }
    std::array<char, kChunk> buffer{};
    std::uint64_t spent = 0;
    while (fileIndex_ < manifest_.files.size()) {
        const BundleFileEntry& file = manifest_.files[fileIndex_];
        if (fd_ < 0) {
            std::string error;
            fd_ = OpenFileBelow(root_, folder_ + "/files/" + file.path, error);
            struct stat info {};
            // Takes the size from the open descriptor, so it belongs to the very file that is read
            // next, and a wrong size fails without hashing anything.
            if (fd_ < 0 || ::fstat(fd_, &info) != 0 ||
                static_cast<std::uint64_t>(info.st_size) != file.size) {
                return Fail("cached \"" + file.path + "\" is missing or has the wrong size" +
                            (error.empty() ? std::string() : " (" + error + ")"));
            }
            fileDone_ = 0;
        }
        while (fileDone_ < file.size) {
            if (spent >= budgetBytes) {
                return StepResult::Working;
            }
            auto want = static_cast<size_t>(
                std::min<std::uint64_t>({kChunk, file.size - fileDone_, budgetBytes - spent}));
            const ssize_t got = ::read(fd_, buffer.data(), want);
            // A read interrupted by a signal has moved nothing, so it is simply repeated; any
            // other error or short count is a failure.
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got != static_cast<ssize_t>(want)) {
                return Fail("cached \"" + file.path + "\" is truncated");
            }
            hash_.Update(buffer.data(), want);
            fileDone_ += want;
            done_ += want;
            spent += want;
        }
        CloseFile();
        if (hash_.FinishHex() != file.sha256) {
            return Fail("cached \"" + file.path + "\" does not match its hash");
        }
        ++fileIndex_;
    }
    return StepResult::Done;
}

// A total of zero counts as complete, which also avoids dividing by zero.
float BundleVerifier::Progress() const {
    return total_ == 0 ? 1.0f : static_cast<float>(static_cast<double>(done_) / static_cast<double>(total_));
}

}  // namespace engine::content
