/*
 * Turns a key, link and version into a verified bundle folder on disk. The loader refuses bad
 * input first, then tries the cached folder, and otherwise starts a download that the caller
 * advances with Poll. A download takes the manifest, then the files one at a time, and holds them
 * in memory until the last one matches its hash. Store then writes them to a side folder and
 * renames that into place as the last step.
 */
#include "foundation/content_bundle.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "foundation/content_paths.h"
#include "foundation/net_pump.h"
#include "foundation/sha256.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kManifestName = "manifest.json";
// Holds the link a cached bundle came from. The loader compares it with the requested link, so the
// same key and version from another link is not taken from the cache.
constexpr std::string_view kSourceName = "source.txt";

// Accepts lowercase only, because digests are later compared as plain text with the lowercase
// output of Sha256::HexDigest.
bool IsHexDigest(std::string_view s) {
    if (s.size() != 64) {
        return false;
    }
    for (char c : s) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// The file name without folders and last extension: "sub/Tips.json" gives "Tips" and "a.b.json"
// gives "a.b". A name whose only dot comes first, such as ".x", is kept whole.
std::string Stem(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    // Makes folders for nested paths such as "sub/Tips.json". An error here is not read, since the
    // file then fails to open and the result is false.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string JoinLink(const std::string& base, std::string_view path) {
    std::string out = base;
    if (out.empty() || out.back() != '/') {
        out += '/';
    }
    out += path;
    return out;
}

// Fetches one link: a file link is read at once, http and https go through the shared client.
class Fetch {
public:
    Fetch(std::string url, std::int64_t maxBytes) : url_(std::move(url)) {
        // A file link is finished inside the constructor, with its text or error set, so no
        // request is created for it.
        if (std::optional<fs::path> local = ContentPaths::LocalPathOf(url_)) {
            done_ = true;
            if (!ContentPaths::ReadFile(*local, text_, static_cast<std::size_t>(maxBytes))) {
                error_ = "cannot read " + local->string();
            }
            return;
        }
        NetPump::Ensure();
        engine::net::HttpRequestOptions options;
        options.url = url_;
        options.maxResponseBytes = maxBytes;
        options.timeoutSeconds = 60;
        request_ = engine::net::Http::Shared().Send(std::move(options));
    }
    // Also collects the result: the first call that finds the request finished copies its text or
    // error over. Error and Text have meaning only after this has returned true.
    bool IsDone() {
        if (done_ || request_ == nullptr) {
            return true;
        }
        if (!request_->IsDone()) {
            return false;
        }
        done_ = true;
        if (request_->IsError()) {
            error_ = request_->Error();
        } else if (request_->IsHttpError()) {
            error_ = "HTTP status " + std::to_string(request_->Status());
        } else {
            text_ = request_->Text();
        }
        return true;
    }
    float Progress() const { return done_ ? 1.0f : (request_ ? request_->DownloadProgress() : 0.0f); }
    const std::string& Error() const { return error_; }
    // Not const, so that DownloadRequest can move the bytes out instead of copying up to 32 MiB.
    std::string& Text() { return text_; }

private:
    std::string url_;
    std::shared_ptr<engine::net::HttpRequest> request_;
    bool done_ = false;
    std::string error_;
    std::string text_;
};

// A load refused before it began. It is done from the start, so callers handle a refusal through
// the same interface as a failed download.
class FailedRequest : public BundleRequest {
public:
    explicit FailedRequest(std::string error) : error_(std::move(error)) {}
    void Poll() override {}
    bool IsDone() const override { return true; }
    float Progress() const override { return 0; }
    const std::string& Error() const override { return error_; }
    std::shared_ptr<IContentBundle> Bundle() const override { return nullptr; }

private:
    std::string error_;
};

// A cache hit: done from the start, with the bundle already opened and checked.
class ReadyRequest : public BundleRequest {
public:
    explicit ReadyRequest(std::shared_ptr<IContentBundle> bundle) : bundle_(std::move(bundle)) {}
    void Poll() override {}
    bool IsDone() const override { return true; }
    float Progress() const override { return 1; }
    const std::string& Error() const override { return error_; }
    std::shared_ptr<IContentBundle> Bundle() const override { return bundle_; }

private:
    std::shared_ptr<IContentBundle> bundle_;
    std::string error_;
};

// Manifest first, then each file in turn; everything is checked before anything is cached.
class DownloadRequest : public BundleRequest {
public:
    DownloadRequest(std::string key, std::string url, int version, fs::path folder)
        : key_(std::move(key)), url_(std::move(url)), version_(version), folder_(std::move(folder)) {
        // The manifest fetch starts here, limited to 1 << 20 = 1,048,576 bytes.
        fetch_ = std::make_unique<Fetch>(JoinLink(url_, kManifestName), 1 << 20);
    }

    void Poll() override {
        // Loops rather than handling one fetch per call, so file links, which are done on
        // creation, all complete in a single Poll. With http the loop stops at the first fetch
        // still running.
        while (!done_ && fetch_ != nullptr && fetch_->IsDone()) {
            if (!fetch_->Error().empty()) {
                return Fail(fetch_->Error());
            }
            if (!haveManifest_) {
                // The text is kept as received, and Store writes this same text into the cache.
                manifestText_ = std::move(fetch_->Text());
                std::string error;
                if (!BundleManifest::Parse(manifestText_, manifest_, error)) {
                    return Fail("bad manifest: " + error);
                }
                // The folder was chosen from the requested key and version, so a manifest for
                // version 4 must not be stored under version 3.
                if (manifest_.key != key_ || manifest_.version != version_) {
                    return Fail("manifest is for " + manifest_.key + " version " +
                                std::to_string(manifest_.version));
                }
                haveManifest_ = true;
            } else {
                const BundleManifest::File& file = manifest_.files[next_];
                const std::string& bytes = fetch_->Text();
                // The size is compared first, which spares hashing a file of the wrong length.
                if (static_cast<std::int64_t>(bytes.size()) != file.size ||
                    Sha256::HexDigest(bytes) != file.sha256) {
                    return Fail("hash mismatch for " + file.path);
                }
                // Empties the string that `bytes` refers to, so `bytes` must not be read after
                // this.
                files_.push_back(std::move(fetch_->Text()));
                ++next_;
            }
            // Also true right after a manifest with an empty file list, which is stored without
            // any further fetch.
            if (next_ >= manifest_.files.size()) {
                fetch_.reset();
                return Store();
            }
            fetch_ = std::make_unique<Fetch>(JoinLink(url_, manifest_.files[next_].path),
                                             CachedBundleLoader::kMaxFileBytes);
        }
    }
    bool IsDone() const override { return done_; }
    float Progress() const override {
        if (done_) {
            return error_.empty() ? 1.0f : progress_;
        }
        // The manifest counts as one more item. With two files the total is 3, so the manifest
        // done and the first file half fetched give (1 + 0.5) / 3 = 0.5.
        const float total = static_cast<float>(manifest_.files.size() + 1);
        const float current = fetch_ ? fetch_->Progress() : 0.0f;
        progress_ = (static_cast<float>(haveManifest_ ? next_ + 1 : 0) + current) / total;
        // Held at 0.99 until Store has finished, since all bytes may have arrived before the
        // bundle is usable.
        return progress_ >= 1.0f ? 0.99f : progress_;
    }
    const std::string& Error() const override { return error_; }
    std::shared_ptr<IContentBundle> Bundle() const override { return bundle_; }

private:
    // Takes the error by value because Poll passes the fetch's own string, which the reset
    // destroys before it is stored.
    void Fail(std::string error) {
        done_ = true;
        fetch_.reset();
        error_ = std::move(error);
    }
    void Store() {
        std::error_code ec;
        // Written beside the final folder, "3.partial" next to "3", so a run cut short leaves
        // nothing under the name the loader reads. Leftovers of such a run are removed first.
        const fs::path partial = folder_.string() + ".partial";
        fs::remove_all(partial, ec);
        bool ok = true;
        for (std::size_t i = 0; i < files_.size() && ok; ++i) {
            ok = WriteFile(partial / manifest_.files[i].path, files_[i]);
        }
        ok =
            ok && WriteFile(partial / kManifestName, manifestText_) && WriteFile(partial / kSourceName, url_);
        // A rename cannot replace a folder that still has files in it, so the old one goes first.
        fs::remove_all(folder_, ec);
        if (ok) {
            fs::rename(partial, folder_, ec);
            // The rename sets or clears `ec` itself, so an error left by the removal above does
            // not count.
            ok = !ec;
        }
        if (!ok) {
            fs::remove_all(partial, ec);
            return Fail("cannot write the bundle cache at " + folder_.string());
        }
        done_ = true;
        bundle_ = std::make_shared<FolderBundle>(folder_, manifest_);
    }

    std::string key_;
    std::string url_;
    int version_;
    fs::path folder_;
    std::unique_ptr<Fetch> fetch_;
    bool haveManifest_ = false;
    std::string manifestText_;
    BundleManifest manifest_;
    // Checked file contents in manifest order: files_[i] belongs to manifest_.files[i].
    std::vector<std::string> files_;
    // Index of the file being fetched; it equals the number of entries in files_.
    std::size_t next_ = 0;
    bool done_ = false;
    // Mutable because Progress is const but stores its value here, to go on reporting it after a
    // failure.
    mutable float progress_ = 0;
    std::string error_;
    std::shared_ptr<IContentBundle> bundle_;
};

}  // namespace

// Fills a local manifest and moves it to `out` at the end, so a refused text leaves `out`
// unchanged.
bool BundleManifest::Parse(std::string_view text, BundleManifest& out, std::string& error) {
    std::optional<engine::json::Value> doc = engine::json::TryParse(text, &error);
    if (!doc || !doc->IsObject()) {
        if (error.empty()) {
            error = "not an object";
        }
        return false;
    }
    BundleManifest m;
    const std::string* key = (*doc)["key"].TryString();
    const std::optional<std::int64_t> version = (*doc)["version"].TryInt();
    // The upper bound keeps the cast to int below exact; 2147483648 is refused instead of
    // wrapping.
    if (key == nullptr || !ContentPaths::IsSafeKey(*key) || !version || *version < 0 ||
        *version > INT32_MAX) {
        error = "missing or invalid key or version";
        return false;
    }
    m.key = *key;
    m.version = static_cast<int>(*version);
    const engine::json::Value& files = (*doc)["files"];
    if (!files.IsArray()) {
        error = "files: expected a list";
        return false;
    }
    for (std::size_t i = 0; i < files.Count(); ++i) {
        const engine::json::Value& f = files[i];
        const std::string* path = f["path"].TryString();
        const std::string* sha = f["sha256"].TryString();
        const std::optional<std::int64_t> size = f["size"].TryInt();
        // The two reserved names are refused because Store writes its own files under them in the
        // same folder. One bad entry refuses the whole manifest.
        if (path == nullptr || !ContentPaths::IsSafeRelativePath(*path) || *path == kManifestName ||
            *path == kSourceName || sha == nullptr || !IsHexDigest(*sha) || !size || *size < 0 ||
            *size > CachedBundleLoader::kMaxFileBytes) {
            error = "files[" + std::to_string(i) + "]: invalid entry";
            return false;
        }
        m.files.push_back({*path, *size, *sha});
    }
    out = std::move(m);
    return true;
}

// Checks nothing itself: Store and Open both compare the files with the manifest before they
// construct a bundle.
FolderBundle::FolderBundle(fs::path folder, BundleManifest manifest)
    : folder_(std::move(folder)), manifest_(std::move(manifest)) {}

// Matches by stem or by full path, first entry first. If "a/X.json" and "b/X.json" are both
// listed, "X" finds the first and the other needs its path. The pointer lives as long as the
// bundle.
const BundleManifest::File* FolderBundle::Find(std::string_view assetName) const {
    for (const auto& f : manifest_.files) {
        if (Stem(f.path) == assetName || f.path == assetName) {
            return &f;
        }
    }
    return nullptr;
}

bool FolderBundle::Contains(std::string_view assetName) const {
    return Find(assetName) != nullptr;
}

bool FolderBundle::ReadAsset(std::string_view assetName, std::string& out) const {
    const BundleManifest::File* f = Find(assetName);
    return f != nullptr && ContentPaths::ReadFile(folder_ / f->path, out);
}

std::vector<std::string> FolderBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& f : manifest_.files) {
        names.push_back(Stem(f.path));
    }
    return names;
}

// Reads and hashes each listed file, so the cost grows with the bundle's size. Files in the folder
// that the manifest doesn't list are ignored.
std::shared_ptr<FolderBundle> FolderBundle::Open(const fs::path& folder, std::string& error) {
    std::string text;
    if (!ContentPaths::ReadFile(folder / kManifestName, text)) {
        error = "no manifest";
        return nullptr;
    }
    BundleManifest manifest;
    if (!BundleManifest::Parse(text, manifest, error)) {
        return nullptr;
    }
    for (const auto& f : manifest.files) {
        std::string bytes;
        if (!ContentPaths::ReadFile(folder / f.path, bytes,
                                    static_cast<std::size_t>(CachedBundleLoader::kMaxFileBytes)) ||
            static_cast<std::int64_t>(bytes.size()) != f.size || Sha256::HexDigest(bytes) != f.sha256) {
            error = "hash mismatch for " + f.path;
            return nullptr;
        }
    }
    return std::make_shared<FolderBundle>(folder, std::move(manifest));
}

CachedBundleLoader::CachedBundleLoader(fs::path cacheRoot) : cacheRoot_(std::move(cacheRoot)) {}

std::shared_ptr<BundleRequest> CachedBundleLoader::LoadFromCacheOrDownload(const std::string& key,
                                                                           const std::string& url,
                                                                           int version) {
    // Must come before the folder is built below, because the key becomes part of a path that may
    // be deleted.
    if (!ContentPaths::IsSafeKey(key)) {
        return std::make_shared<FailedRequest>("refused bundle key");
    }
    std::string error;
    if (!ContentPaths::IsAllowedLink(url, error)) {
        return std::make_shared<FailedRequest>("refused link: " + error);
    }
    if (version < 0) {
        return std::make_shared<FailedRequest>("invalid version");
    }
    const fs::path folder = cacheRoot_ / key / std::to_string(version);
    std::string source;
    // A missing source.txt or another link skips the cache; the folder is then replaced only once
    // a download has been verified.
    if (ContentPaths::ReadFile(folder / kSourceName, source) && source == url) {
        std::string openError;
        if (std::shared_ptr<FolderBundle> cached = FolderBundle::Open(folder, openError)) {
            return std::make_shared<ReadyRequest>(std::move(cached));
        }
        // An altered cache is dropped and fetched again.
        engine::Debug::LogWarning("Bundle cache of " + key + " rejected (" + openError +
                                  "), downloading again");
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Counts attempts, so a download that later fails is included while a refused request is not.
    ++downloads_;
    auto request = std::make_shared<DownloadRequest>(key, url, version, folder);
    // The first Poll happens here, so a bundle behind a file link is already finished, or failed,
    // when the caller receives it.
    request->Poll();
    return request;
}
