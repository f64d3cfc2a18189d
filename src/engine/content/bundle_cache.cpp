/*
 * Loads bundles by key and version, from the cache folder when a verified copy is there and
 * otherwise from a file or HTTP URL. Load creates a job, or joins the one already running, and
 * hands back its request; Poll moves each job on by one step and completes the requests of those
 * that ended. A cached copy goes through Verify; a new one goes through Fetch, Download for HTTP,
 * Open and Unpack, and is then renamed into place. A damaged copy falls back from Verify to Fetch.
 * One shared cache is driven by a frame callback that is registered on first use.
 */
#include "engine/content/bundle_cache.h"

#include <cctype>

#include "engine/content/addressables.h"
#include "engine/content/asset_path.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/content_poll.h"
#include "engine/core/application.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/net/url.h"

namespace engine::content {
namespace fs = std::filesystem;

namespace {

// Holds null until Shared or ConfigureShared fills it, which lets HasShared and PollContent look
// without creating a cache.
std::unique_ptr<BundleCache>& SharedSlot() {
    static std::unique_ptr<BundleCache> shared;
    return shared;
}

// The local path of a file:// URL, percent escapes decoded; empty when it is not absolute.
std::string FileUrlPath(std::string_view url) {
    std::string_view rest = url.substr(7);
    if (rest.rfind("localhost/", 0) == 0) {
        rest.remove_prefix(9);
    }
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // A percent sign without two hex digits after it is kept as it stands. Escapes are decoded
        // before the query test sees them, so "%3F" becomes a question mark in the path while a
        // plain one ends it.
        if (rest[i] == '%' && i + 2 < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
            path += static_cast<char>(std::stoi(std::string(rest.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else if (rest[i] == '?' || rest[i] == '#') {
            break;
        } else {
            path += rest[i];
        }
    }
    // An escape can produce a zero byte, at which system calls would cut the path short, so such a
    // path is refused.
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) {
        return {};
    }
    return path;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // tolower is undefined for negative values, hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

// The state of one load between polls. `archive` is what gets unpacked and may be the user's own
// file from a file URL; `downloadFile` is set only for a download, and it is the one Poll deletes.
// A non-empty `staging` likewise marks a folder to be removed.
struct BundleCache::Job {
    enum class Phase { Failed, Verify, Fetch, Download, Open, Unpack };
    std::string key;
    int version = 0;
    std::string url;
    std::shared_ptr<BundleRequest> request;
    Phase phase = Phase::Fetch;
    fs::path target;
    fs::path staging;
    fs::path downloadFile;
    fs::path archive;
    std::shared_ptr<net::HttpRequest> http;
    BundleVerifier verifier;
    BundleUnpacker unpacker;
    std::shared_ptr<ContentBundle> result;
    std::string error;

    std::string Name() const { return "Bundle " + key + " v" + std::to_string(version); }
};

// A folder that cannot be used does not throw: ready_ stays false and Load turns each request into
// a failed one.
BundleCache::BundleCache(BundleCacheSettings settings, net::Http* http)
    : settings_(std::move(settings)), http_(http) {
    std::error_code ec;
    fs::create_directories(settings_.root, ec);
    ready_ = !ec && fs::is_directory(settings_.root, ec);
    if (!ready_) {
        Debug::LogError("Bundle cache: cannot use the folder " + settings_.root.string());
    }
}

// Stops running transfers and removes half-unpacked folders.
BundleCache::~BundleCache() {
    for (auto& [id, job] : jobs_) {
        if (job->http) {
            job->http->Abort();
        }
        std::error_code ignored;
        if (!job->staging.empty()) {
            fs::remove_all(job->staging, ignored);
        }
    }
}

BundleCache& BundleCache::Shared() {
    HookContentFrameLoop();
    auto& shared = SharedSlot();
    if (!shared) {
        BundleCacheSettings settings;
        settings.root = fs::temp_directory_path() / "bundle-cache";
        Debug::LogWarning("Bundle cache: no folder configured, using " + settings.root.string());
        shared = std::make_unique<BundleCache>(std::move(settings));
    }
    return *shared;
}

// Replacing the cache destroys the previous one together with its jobs, so a reference obtained
// from Shared() must not be kept across this call.
void BundleCache::ConfigureShared(BundleCacheSettings settings) {
    HookContentFrameLoop();
    SharedSlot() = std::make_unique<BundleCache>(std::move(settings));
}

bool BundleCache::HasShared() {
    return SharedSlot() != nullptr;
}

// Looks only for the manifest file; signature and hashes are checked by Load and the Verify phase.
// The key is validated before it becomes part of a path.
bool BundleCache::IsCached(const std::string& key, int version) const {
    if (!IsValidBundleKey(key) || version < 0) {
        return false;
    }
    std::error_code ec;
    return fs::is_regular_file(settings_.root / key / std::to_string(version) / kManifestFileName, ec);
}

std::shared_ptr<BundleRequest> BundleCache::Load(const std::string& key, const std::string& url,
                                                 int version) {
    // The separator keeps pairs apart: without it, "ui1" version 2 and "ui" version 12 would both
    // be "ui12".
    std::string id = key + "\n" + std::to_string(version);
    if (auto it = jobs_.find(id); it != jobs_.end()) {
        // A second caller shares the running request, and the URL of the first call stays in use.
        return it->second->request;
    }
    auto job = std::make_unique<Job>();
    job->key = key;
    job->version = version;
    job->url = url;
    job->request = std::make_shared<BundleRequest>();
    std::string keyError;
    // Refusals still become jobs, in the Failed phase, so the caller gets a request in every case
    // and hears of the error from a later Poll, not from within Load.
    if (!IsValidBundleKey(key, &keyError)) {
        job->phase = Job::Phase::Failed;
        job->error = "Bundle key \"" + key + "\" refused: " + keyError;
    } else if (version < 0) {
        job->phase = Job::Phase::Failed;
        job->error = job->Name() + " refused: the version is negative";
    } else if (!ready_) {
        job->phase = Job::Phase::Failed;
        job->error = job->Name() + ": the bundle cache is not ready";
    } else {
        job->target = settings_.root / key / std::to_string(version);
        std::error_code ec;
        // A link in the key's place would take the unpacked files (and their removal) wherever
        // it points: drop the link itself.
        if (fs::is_symlink(settings_.root / key, ec)) {
            Debug::LogWarning(job->Name() + ": the cache folder of the key is a symbolic link; removed");
            fs::remove(settings_.root / key, ec);
        }
        // exists() follows links and is false for a dangling one, so the link itself is tested
        // too. Either way Verify decides, and what it refuses is removed. With nothing there the
        // job keeps its initial phase, Fetch.
        if (fs::exists(job->target / kManifestFileName, ec) || fs::is_symlink(job->target, ec)) {
            job->phase = Job::Phase::Verify;
            if (!job->verifier.Open(settings_.root, key + "/" + std::to_string(version), key, version,
                                    Trusted())) {
                Debug::LogWarning(job->Name() + ": the cached copy is damaged (" + job->verifier.Error() +
                                  "); downloading it again");
                fs::remove_all(job->target, ec);
                job->phase = Job::Phase::Fetch;
            }
        }
    }
    // Copied first, because the job is moved into the map on the next line.
    auto request = job->request;
    jobs_.emplace(id, std::move(job));
    return request;
}

// Does one phase's share of work. True means the job is over, with either `result` or `error` set;
// false asks for another poll.
bool BundleCache::Step(Job& job) {
    auto reject = [&](const std::string& reason) {
        job.error = job.Name() + " rejected: " + reason;
        return true;
    };
    switch (job.phase) {
        case Job::Phase::Failed:
            return true;
        case Job::Phase::Verify: {
            StepResult step = job.verifier.Advance(settings_.bytesPerPoll);
            // Stays below 1 until the request is completed, so full progress is not shown before
            // the result is there.
            job.request->SetProgress(job.verifier.Progress() * 0.99f);
            if (step == StepResult::Working) {
                return false;
            }
            if (step == StepResult::Done) {
                job.result = std::make_shared<ContentBundle>(job.verifier.Manifest(), job.target, job.url,
                                                             settings_.root);
                return true;
            }
            Debug::LogWarning(job.Name() + ": the cached copy is damaged (" + job.verifier.Error() +
                              "); downloading it again");
            std::error_code ec;
            fs::remove_all(job.target, ec);
            job.phase = Job::Phase::Fetch;
            return false;
        }
        case Job::Phase::Fetch: {
            std::string scheme = Lower(job.url.substr(0, job.url.find("://")));
            // The counter keeps file names of separate attempts apart, for example "ui-3-7.part".
            std::string name = job.key + "-" + std::to_string(job.version) + "-" + std::to_string(++counter_);
            if (scheme == "file") {
                std::string path = FileUrlPath(job.url);
                if (path.empty()) {
                    return reject("the file URL is not an absolute path");
                }
                // A local file is read where it lies. downloadFile stays empty, so the cleanup in
                // Poll does not delete the source.
                job.archive = path;
                job.phase = Job::Phase::Open;
                return false;
            }
            if (scheme != "http" && scheme != "https") {
                job.error = job.Name() + ": unsupported URL " + net::RedactUrl(job.url);
                return true;
            }
            std::error_code ec;
            fs::create_directories(settings_.root / ".downloads", ec);
            job.downloadFile = settings_.root / ".downloads" / (name + ".part");
            net::HttpRequestOptions options;
            options.url = job.url;
            options.downloadPath = job.downloadFile.string();
            options.timeoutSeconds = settings_.timeoutSeconds;
            options.maxResponseBytes = static_cast<std::int64_t>(settings_.maxBundleBytes);
            job.http = (http_ != nullptr ? *http_ : net::Http::Shared()).Send(std::move(options));
            job.phase = Job::Phase::Download;
            return false;
        }
        case Job::Phase::Download: {
            // Downloading fills 0 to 0.9 and unpacking 0.9 to 0.99; half unpacked is 0.9 + 0.09 *
            // 0.5 = 0.945.
            job.request->SetProgress(job.http->DownloadProgress() * 0.9f);
            if (!job.http->IsDone()) {
                return false;
            }
            if (job.http->IsError()) {
                job.error = job.Name() + " download failed: " + job.http->Error();
                return true;
            }
            // A transfer can succeed and still carry an error status, whose body is not a bundle.
            if (job.http->IsHttpError()) {
                job.error = job.Name() + " download failed: HTTP " + std::to_string(job.http->Status());
                return true;
            }
            job.archive = job.downloadFile;
            job.phase = Job::Phase::Open;
            return false;
        }
        case Job::Phase::Open: {
            // Staging lies under the cache root, beside the final folders, so the finished bundle
            // can be moved there by a rename instead of a copy.
            job.staging = settings_.root / ".staging" /
                          (job.key + "-" + std::to_string(job.version) + "-" + std::to_string(++counter_));
            std::error_code ec;
            fs::remove_all(job.staging, ec);
            if (!job.unpacker.Open(job.archive, job.key, job.version, settings_.maxBundleBytes, job.staging,
                                   Trusted())) {
                return reject(job.unpacker.Error());
            }
            job.phase = Job::Phase::Unpack;
            return false;
        }
        case Job::Phase::Unpack: {
            StepResult step = job.unpacker.Advance(settings_.bytesPerPoll);
            job.request->SetProgress(0.9f + 0.09f * job.unpacker.Progress());
            if (step == StepResult::Working) {
                return false;
            }
            if (step == StepResult::Failed) {
                return reject(job.unpacker.Error());
            }
            std::error_code ec;
            fs::remove_all(job.target, ec);  // only a damaged copy can be there
            // The rename needs the key's folder to exist, which it does not for the first version
            // of a key.
            fs::create_directories(job.target.parent_path(), ec);
            fs::rename(job.staging, job.target, ec);
            if (ec) {
                job.error = job.Name() + ": cannot move it into the cache: " + ec.message();
                return true;
            }
            // The folder now lives under its final name; an empty path tells Poll there is no
            // staging left to remove.
            job.staging.clear();
            job.result =
                std::make_shared<ContentBundle>(job.unpacker.Manifest(), job.target, job.url, settings_.root);
            return true;
        }
    }
    return true;
}

// Works in two passes. Finished jobs leave jobs_ before any request completes, so a callback may
// call Load again, even for the same key and version, and gets a new job.
void BundleCache::Poll() {
    std::vector<std::string> ids;
    // Steps over a copy of the ids, since erasing finished jobs would invalidate a running
    // iteration.
    for (const auto& [id, job] : jobs_) {
        ids.push_back(id);
    }
    std::vector<std::unique_ptr<Job>> finished;
    for (const std::string& id : ids) {
        auto it = jobs_.find(id);
        if (it == jobs_.end() || !Step(*it->second)) {
            continue;
        }
        finished.push_back(std::move(it->second));
        jobs_.erase(it);
    }
    for (auto& job : finished) {
        std::error_code ignored;
        if (!job->staging.empty()) {
            fs::remove_all(job->staging, ignored);
        }
        if (!job->downloadFile.empty()) {
            fs::remove(job->downloadFile, ignored);
        }
        if (!job->error.empty()) {
            Debug::LogError(job->error);
        }
        // Temporary files are gone before callbacks run. On failure the result is null and the
        // error text is set.
        job->request->Complete(job->result, job->error);
    }
}

void PollContent() {
    ContentTasks::Poll();
    // Reads the slot directly, because Shared() would create a cache in the temporary folder just
    // by being polled.
    if (auto& shared = SharedSlot()) {
        shared->Poll();
    }
}

void HookContentFrameLoop() {
    // A local static is initialised once, so however often this is called there is one frame
    // callback and one reset listener.
    static const int id = [] {
        // After the network poll of the same phase, so a finished download is seen this frame.
        int tick = Application::AddFrameCallback(
            FramePhase::EarlyUpdate, [] { PollContent(); }, 10);
        Application::AddResetListener([] {
            ContentTasks::Clear();
            Addressables::Clear();
        });
        return tick;
    }();
    (void)id;
}

}  // namespace engine::content
