#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset_types.h"
#include "engine/content/async_operation.h"
#include "engine/content/content_bundle.h"

namespace engine::content {

template <class T>
using ResourceRequest = AsyncOperation<std::shared_ptr<T>>;

// The game's built-in content: files under the content folder, asked for by relative path with
// or without extension ("Data/Tuning" finds "Data/Tuning.json" for a data asset). Paths that
// would leave the folder (absolute, "..", a link pointing out) find nothing.
class Resources {
public:
    // The content folder is the application's (engine::Application::contentPath()); setting one
    // sets the other, so every reader of built-in content sees the same folder.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();
    // The folder given with --content-dir when there is one, else "content" next to the
    // executable or in one of its parent folders, else "content" in the working folder.
    static std::filesystem::path FindContentRoot(std::string_view executablePath,
                                                 std::string_view explicitDir = {});

    // The text of the file at an exact relative path ("UI/Menu.json"); false with a reason when
    // there is none or the path would leave the folder (see ReadContentFile).
    static bool ReadText(std::string_view path, std::string& text, std::string& error);

    // A bundle kept as its source folder under the content folder ("bundles/CommonResources"),
    // read in place: its manifest is made from the files and their bundle.json, as the packer
    // would. Null with a reason when the folder is missing, outside the content folder or not a
    // bundle.
    static std::shared_ptr<ContentBundle> OpenBundleFolder(std::string_view folder, std::string url,
                                                           std::string& error);

    // Reads the file a path means for a type; false when there is none.
    static bool ReadBytes(std::string_view path, bool (*accepts)(std::string_view), std::string& bytes,
                          std::string& foundPath);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::string bytes;
        std::string found;
        if (!ReadBytes(path, &AssetTraits<T>::Accepts, bytes, found)) {
            return nullptr;
        }
        return AssetTraits<T>::Decode(found, std::move(bytes));
    }

    // Every asset of the type under a folder ("" for all), in path order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : ListFiles(folder, &AssetTraits<T>::Accepts)) {
            if (auto asset = Load<T>(path)) {
                assets.push_back(std::move(asset));
            }
        }
        return assets;
    }

    // Completes in the next content poll.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        ContentTasks::Post([request, path = std::string(path)] {
            request->Complete(Load<T>(path));
            return true;
        });
        return request;
    }

    // The sprites of a sheet picture (see MakeSpriteSheet).
    static std::vector<std::shared_ptr<image::Sprite>> LoadAllSprites(std::string_view path);

    // Relative paths of the files under a folder that the filter accepts, sorted.
    static std::vector<std::string> ListFiles(std::string_view folder, bool (*accepts)(std::string_view));
};

}  // namespace engine::content
