/*
 * Fetches the bundle configuration, keeps its text through SaveManager and parses it into lookups
 * by bundle key, by group and in listed order. DownloadConfigFile takes the text from a local file
 * at once or over HTTP in a routine hosted by MonobehaviourHelper, while LoadOfflineConfigData
 * parses the text stored earlier. Both end in ReadConfig, which empties the lookups and refills
 * them through ReadNode. The lookup methods therefore have entries to return only after one of
 * these two has run in the life of the current instance.
 */
#include "foundation/content/asset_bundle_config_file_manager.h"

#include <charconv>
#include <utility>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "foundation/bus/monobehaviour_helper.h"
#include "foundation/content/content_paths.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/save/save_manager.h"

namespace {

// Owns the single instance. Reset empties it and the next Instance call builds a new one, so a
// reference obtained before a Reset must not be kept.
std::unique_ptr<AssetBundleConfigFileManager>& Slot() {
    static std::unique_ptr<AssetBundleConfigFileManager> instance;
    return instance;
}

}  // namespace

AssetBundleConfigFileManager& AssetBundleConfigFileManager::Instance() {
    if (!Slot()) {
        Slot() = std::make_unique<AssetBundleConfigFileManager>();
    }
    return *Slot();
}

void AssetBundleConfigFileManager::Reset() {
    Slot().reset();
}

void AssetBundleConfigFileManager::Report(bool success, std::string comment) {
    if (!downloadStatusCallBack) {
        return;
    }
    // The callback is taken out of the member before it runs, so it is answered once, and it may
    // itself start another download without its new callback being wiped here.
    StatusCallback cb = std::move(downloadStatusCallBack);
    downloadStatusCallBack = nullptr;
    cb(success, {std::move(comment)});
}

void AssetBundleConfigFileManager::DownloadConfigFile(const std::string& url, float timeOut,
                                                      StatusCallback cb) {
    fileURL = url;
    timeOutSeconds = timeOut;
    downloadStatusCallBack = std::move(cb);
    // Numbers the downloads. A routine that sees a higher number than its own stops without
    // reporting. Counting comes before the link checks, so even a refused call ends the fetch
    // under way.
    const int thisFetch = ++fetch;
    if (url.empty()) {
        Report(false, "ConfigFileManager : File URL is empty !!");
        return;
    }
    std::string refused;
    if (!ContentPaths::IsAllowedContentLink(url, refused)) {
        Report(false, "ConfigFileManager : Failed to get file. Error, refused link: " + refused);
        return;
    }
    // A local file is read on the spot, so the callback runs before this method returns. The limit
    // of 1 << 20 is 1,048,576 bytes, the same as for HTTP below.
    if (std::optional<std::filesystem::path> local = ContentPaths::LocalPathOf(url)) {
        std::string text;
        if (!ContentPaths::ReadFile(*local, text, 1 << 20)) {
            Report(false, "ConfigFileManager : Failed to get file. Error, cannot read " + local->string());
            return;
        }
        // An empty file counts as success but changes nothing: the stored text and the lookups
        // stay as they were.
        if (text.empty()) {
            Report(true, "ConfigFileManager : File is Empty !! ");
            return;
        }
        // Stored under prefKey, where LoadOfflineConfigData and IsConfigFileLoaded look for it.
        SaveManager::SetString(prefKey, text);
        ReadConfig(text);
        Report(true, "ConfigFileManager : File Download successfull");
        return;
    }
    MonobehaviourHelper* host = MonobehaviourHelper::Instance();
    if (host == nullptr) {
        Report(false, "ConfigFileManager : Failed to get file. Error, no routine host");
        return;
    }
    engine::net::HttpRequestOptions options;
    options.url = url;
    options.maxResponseBytes = 1 << 20;
    std::shared_ptr<engine::net::HttpRequest> request = engine::net::Http::Shared().Send(std::move(options));
    // The lambda captures nothing and receives everything as parameters, because a coroutine
    // copies its parameters into its own frame, whereas captures would die with the temporary
    // lambda at the end of this statement.
    host->StartCoroutine([](AssetBundleConfigFileManager* self, engine::CallbackScope::Watch alive,
                            std::shared_ptr<engine::net::HttpRequest> req, float timeout,
                            int thisFetch) -> engine::Routine {
        float elapsed = 0;
        while (!req->IsDone()) {
            co_await engine::NextFrame();
            // The manager may have been destroyed during the wait, so the watch is asked first;
            // reading self->fetch before it could touch freed memory.
            if (!alive.Alive() || self->fetch != thisFetch) {
                co_return;
            }
            elapsed += engine::Time::deltaTime();
            // Time is summed frame by frame, so the timeout falls on the first frame whose total
            // exceeds the limit, not at the exact moment.
            if (elapsed > timeout) {
                // The caller goes on without it: a late reply is not taken.
                self->Report(false, "ConfigFileManager : FectingFile Timeout!");
                co_return;
            }
        }
        if (self->fetch != thisFetch) {
            co_return;
        }
        // A failed transfer and an HTTP error status end alike, with the earlier stored text left
        // in place for offline use.
        if (req->IsError() || req->IsHttpError()) {
            const std::string error =
                req->IsError() ? req->Error() : "HTTP status " + std::to_string(req->Status());
            self->Report(false, "ConfigFileManager : Failed to get file. Error, " + error);
            co_return;
        }
        if (req->Text().empty()) {
            self->Report(true, "ConfigFileManager : File is Empty !! ");
            co_return;
        }
        SaveManager::SetString(self->prefKey, req->Text());
        self->ReadConfig(req->Text());
        self->Report(true, "ConfigFileManager : File Download successfull");
    }(this, callbacks.Watching(), std::move(request), timeOut, thisFetch));
}

// Answers before returning, and accepts an empty callback when only the lookups are wanted.
void AssetBundleConfigFileManager::LoadOfflineConfigData(const StatusCallback& callBack) {
    const std::string text = SaveManager::GetString(prefKey, "");
    if (text.empty()) {
        if (callBack) {
            callBack(false, {"Offline Config file is not Available or Empty"});
        }
        return;
    }
    // A copy that does not read is no configuration: the caller must not wait for its bundles.
    if (!ReadConfig(text)) {
        if (callBack) {
            callBack(false, {"Offline Config file could not be read"});
        }
        return;
    }
    if (callBack) {
        callBack(true, {std::string()});
    }
}

// Looks at the stored text, not at the lookups, so it can be true before anything has been parsed.
bool AssetBundleConfigFileManager::IsConfigFileLoaded() const {
    return !SaveManager::GetString(prefKey, "").empty();
}

// Returns a copy, which stays valid when a later ReadConfig clears the dictionary.
std::optional<AssetBundleConfigData> AssetBundleConfigFileManager::GetBundleData(std::string_view key) const {
    const auto it = bundlesDictionary.find(key);
    if (it == bundlesDictionary.end()) {
        return std::nullopt;
    }
    return it->second;
}

const std::vector<std::string>* AssetBundleConfigFileManager::GetBundleNamesInGroup(
    std::string_view groupName) const {
    if (!IsConfigFileLoaded()) {
        engine::Debug::LogError("ConfigFileManager - Config file is not loaded yet !");
        return nullptr;
    }
    const auto it = bundlesGroupwiseDict.find(groupName);
    if (it == bundlesGroupwiseDict.end()) {
        engine::Debug::LogError(
            "ConfigFileManager - Either Grouped Bundles Dict is Null (or) Key not found !!. Key : " +
            std::string(groupName));
        return nullptr;
    }
    // Points into the dictionary, so the caller must not hold it across another ReadConfig or a
    // Reset.
    return &it->second;
}

std::vector<std::string> AssetBundleConfigFileManager::GetAllBundlesNames() const {
    return bundleOrder;
}

bool AssetBundleConfigFileManager::ReadConfig(std::string_view text) {
    // Emptied first: reading the same text again must not meet its own keys.
    bundlesDictionary.clear();
    bundleOrder.clear();
    bundlesGroupwiseDict.clear();
    std::optional<engine::json::Value> doc = engine::json::TryParse(text);
    if (!doc || !doc->IsObject()) {
        engine::Debug::LogDebug("ConfigFileManager - Reading Null Dict, so returning");
        return false;
    }
    // The top level belongs to no group, hence the null.
    return ReadNode(*doc, nullptr);
}

// Walks one level of the document, calling itself for group nodes. A malformed entry returns false
// and ends the whole read, while a refused key or link only skips that entry.
bool AssetBundleConfigFileManager::ReadNode(const engine::json::Value& node, const std::string* group) {
    const std::string& suffix = GameConstsConfig::Get().configFileKeys.GroupNodeSuffix;
    for (std::size_t i = 0; i < node.Count(); ++i) {
        const std::string& key = node.Keys()[i];
        const engine::json::Value& value = node.Items()[i];
        if (key.find(suffix) != std::string::npos) {
            std::string name = key;
            // The suffix marks a group wherever it occurs in the key, and all its occurrences are
            // removed: if it were "_grp", "menu_grp" would become "menu".
            for (std::size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix)) {
                name.erase(at, suffix.size());
            }
            // Creates the list even if no bundle is accepted into it, so such a group is found as
            // empty, not reported as unknown. A name met again keeps its list and adds to it.
            bundlesGroupwiseDict.try_emplace(name);
            if (!value.IsObject() || !ReadNode(value, &name)) {
                return false;
            }
            // Groups do not nest: after an inner group the rest of the outer one is in none.
            group = nullptr;
            continue;
        }
        const engine::json::Value* link = value.Find(GameConstsConfig::Get().configFileKeys.BundleLink);
        const engine::json::Value* version = value.Find(GameConstsConfig::Get().configFileKeys.BundleVersion);
        if (link == nullptr || version == nullptr) {
            engine::Debug::LogError("ConfigFileManager - entry without link or version : " + key);
            return false;
        }
        const std::string versionText = version->AsString();
        int parsed = 0;
        const auto [end, ec] =
            std::from_chars(versionText.data(), versionText.data() + versionText.size(), parsed);
        // The number must use up the whole text: "12" passes, "12a" stops early, "-1" is negative,
        // and an empty or too large number sets ec.
        if (ec != std::errc() || end != versionText.data() + versionText.size() || parsed < 0) {
            engine::Debug::LogError("ConfigFileManager - version is not a whole number for : " + key);
            return false;
        }
        if (bundlesDictionary.contains(key)) {
            engine::Debug::LogError("ConfigFileManager - bundle listed twice : " + key);
            return false;
        }
        if (!ContentPaths::IsSafeKey(key)) {
            engine::Debug::LogError("ConfigFileManager - refused bundle key : " + key);
            continue;
        }
        const std::string url = link->AsString();
        std::string refused;
        if (!ContentPaths::IsAllowedContentLink(url, refused)) {
            engine::Debug::LogError("ConfigFileManager - refused link of " + key + " : " + refused + " (" +
                                    ContentPaths::LinkForLog(url) + ")");
            continue;
        }
        // The lookups are filled together and only after all checks, so each name listed in a
        // group also has its data under GetBundleData.
        bundlesDictionary.emplace(key, AssetBundleConfigData{key, url, parsed});
        bundleOrder.push_back(key);
        if (group != nullptr) {
            bundlesGroupwiseDict[*group].push_back(key);
        }
    }
    return true;
}
