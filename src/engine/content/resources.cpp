/*
 * Finds built-in content below one root, which is kept in Application and read afresh by each
 * call. ReadBytes turns a path with or without extension into a real file and reports the path it
 * found, which the typed loads and LoadAllSprites go on with. File contents are read through
 * ReadContentFile, so its path and link rules hold here too. ListFiles returns paths relative to
 * the root, ready to be handed back to Load.
 */
#include "engine/content/resources.h"

#include <algorithm>

#include "engine/content/asset_path.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/content_file.h"
#include "engine/core/application.h"

namespace engine::content {
namespace fs = std::filesystem;

void Resources::SetRoot(fs::path root) {
    Application::SetContentPath(root.string());
}
fs::path Resources::Root() {
    const std::string& path = Application::contentPath();
    // An unset path means "content" relative to the working folder.
    return path.empty() ? fs::path("content") : fs::path(path);
}

bool Resources::ReadText(std::string_view path, std::string& text, std::string& error) {
    return ReadContentFile(Root(), path, text, error);
}

std::shared_ptr<ContentBundle> Resources::OpenBundleFolder(std::string_view folder, std::string url,
                                                           std::string& error) {
    std::string why;
    if (!IsSafeAssetPath(folder, &why)) {
        error = "bundle folder leaves the content root: " + std::string(folder) + " (" + why + ")";
        return nullptr;
    }
    const fs::path root = Root();
    const fs::path path = root / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        error = "no bundle folder " + std::string(folder);
        return nullptr;
    }
    // The textual check above cannot see that a folder is itself a link to somewhere outside; this
    // one resolves it.
    if (!StaysUnderRoot(root, path)) {
        error = "bundle folder leaves the content root: " + std::string(folder);
        return nullptr;
    }
    return ContentBundle::OpenSourceFolder(path, std::move(url), error);
}

// An explicit folder is returned as given, without checking that it exists, and so is the last
// fallback. Otherwise up to four folders are tried, starting with the executable's own: for
// /g/bin/sub/game these are /g/bin/sub, /g/bin, /g and /.
fs::path Resources::FindContentRoot(std::string_view executablePath, std::string_view explicitDir) {
    if (!explicitDir.empty()) {
        return fs::path(std::string(explicitDir));
    }
    std::error_code ec;
    if (!executablePath.empty()) {
        fs::path folder = fs::absolute(fs::path(std::string(executablePath)), ec).parent_path();
        for (int up = 0; up < 4 && !folder.empty(); ++up) {
            if (fs::is_directory(folder / "content", ec)) {
                return folder / "content";
            }
            // The file system root is its own parent, so the climb ends here.
            if (folder == folder.parent_path()) {
                break;
            }
            folder = folder.parent_path();
        }
    }
    return fs::current_path(ec) / "content";
}

bool Resources::ReadBytes(std::string_view path, bool (*accepts)(std::string_view), std::string& bytes,
                          std::string& foundPath) {
    if (!IsSafeAssetPath(path)) {
        return false;
    }
    const fs::path root = Root();
    std::error_code ec;
    fs::path exact = root / std::string(path);
    auto readIt = [&](std::string relative) {
        std::string error;
        if (!ReadContentFile(root, relative, bytes, error)) {
            return false;
        }
        foundPath = std::move(relative);
        return true;
    };
    // An exact file wins only when the type accepts its extension; otherwise the search by stem
    // below still gets its turn.
    if ((accepts == nullptr || accepts(ExtensionOf(path))) && fs::is_regular_file(exact, ec)) {
        return readIt(std::string(path));
    }
    // Without its extension: the first file of that name the type accepts, in name order.
    fs::path folder = exact.parent_path();
    std::string_view stem = FileNameOf(path);
    std::vector<std::string> candidates;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Case matters here, unlike in ContentBundle::Find. A file named exactly like the stem is
        // left out, as it has no extension to add.
        if (StemOf(name) == stem && name != stem && (accepts == nullptr || accepts(ExtensionOf(name))) &&
            it->is_regular_file(ec)) {
            candidates.push_back(name);
        }
    }
    if (candidates.empty()) {
        return false;
    }
    // Directory order is unspecified, so sorting makes the choice the same on each machine:
    // Tuning.json comes before Tuning.txt when both are accepted.
    std::sort(candidates.begin(), candidates.end());
    // Keeps the trailing slash: "Sprites/icons" has 13 characters and its file name 5, which
    // leaves the 8 of "Sprites/".
    std::string_view parent = path.substr(0, path.size() - FileNameOf(path).size());
    return readIt(std::string(parent) + candidates.front());
}

std::vector<std::string> Resources::ListFiles(std::string_view folder, bool (*accepts)(std::string_view)) {
    std::vector<std::string> paths;
    // The empty folder stands for the whole root and skips the check, which refuses an empty path.
    if (!folder.empty() && !IsSafeAssetPath(folder)) {
        return paths;
    }
    const fs::path root = Root();
    fs::path start = folder.empty() ? root : root / std::string(folder);
    std::error_code ec;
    if (!StaysUnderRoot(root, start)) {
        return paths;
    }
    for (auto it = fs::recursive_directory_iterator(start, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Links are skipped even when they point inside the root, and the iterator does not
        // descend into linked folders by default.
        if (it->is_symlink(ec) || !it->is_regular_file(ec)) {
            continue;
        }
        std::string relative = fs::relative(it->path(), root, ec).generic_string();
        if (!ec && IsSafeAssetPath(relative) && (accepts == nullptr || accepts(ExtensionOf(relative)))) {
            paths.push_back(relative);
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::shared_ptr<image::Sprite>> Resources::LoadAllSprites(std::string_view path) {
    std::string bytes;
    std::string found;
    if (!ReadBytes(path, &AssetTraits<image::Texture2D>::Accepts, bytes, found)) {
        return {};
    }
    std::string sheet;
    std::string sheetFound;
    // Built from the found path, not the requested one: "Sprites/icons" becomes
    // "Sprites/icons.png", and the sheet is looked for beside it under that full name. No filter
    // is given, since a sheet is not a picture.
    bool haveSheet = ReadBytes(found + std::string(kSpriteSheetSuffix), nullptr, sheet, sheetFound);
    return MakeSpriteSheet(found, std::move(bytes), haveSheet ? &sheet : nullptr);
}

}  // namespace engine::content
