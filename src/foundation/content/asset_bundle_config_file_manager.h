#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback_scope.h"

namespace engine::json {
class Value;
}

// One bundle of the content-bundle configuration.
struct AssetBundleConfigData {
    std::string bundleKey;
    std::string url;
    int version = 0;
};

// The content-bundle configuration: fetched from a link (or taken from the copy saved after the
// last good fetch) and read into a bundle table and a group table.
class AssetBundleConfigFileManager {
public:
    using StatusCallback = std::function<void(bool success, const std::vector<std::string>& comments)>;

    static AssetBundleConfigFileManager& Instance();
    // Drops the manager; the next Instance() is empty (the saved text stays).
    static void Reset();

    // Fetches the file in a routine; the callback hears once: success and one comment.
    void DownloadConfigFile(const std::string& url, float timeOutSeconds, StatusCallback statusCallBack);
    // Reads the copy saved after the last good fetch; a failure when there is none or it does
    // not read.
    void LoadOfflineConfigData(const StatusCallback& callBack);
    bool IsConfigFileLoaded() const;
    std::optional<AssetBundleConfigData> GetBundleData(std::string_view bundleKey) const;
    // Null (logged) when nothing is saved or the group is unknown.
    const std::vector<std::string>* GetBundleNamesInGroup(std::string_view groupName) const;
    std::vector<std::string> GetAllBundlesNames() const;

    // Reads a configuration text into the tables (emptied first). False when the text is not
    // an object or an entry is malformed; entries read before a malformed one stay. Entries with
    // an unsafe key or a refused link are skipped (logged).
    bool ReadConfig(std::string_view text);

    const std::string prefKey = "AssetBundleConfigFileRawData";

private:
    bool ReadNode(const engine::json::Value& node, const std::string* group);
    void Report(bool success, std::string comment);

    std::map<std::string, AssetBundleConfigData, std::less<>> bundlesDictionary;
    std::vector<std::string> bundleOrder;
    std::map<std::string, std::vector<std::string>, std::less<>> bundlesGroupwiseDict;
    std::string fileURL;
    float timeOutSeconds = 0;
    StatusCallback downloadStatusCallBack;
    engine::CallbackScope callbacks;
    // Counts the fetches: one that was replaced or timed out answers nobody and keeps nothing.
    int fetch = 0;
};
