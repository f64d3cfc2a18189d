/*
 * Lets callers name an asset without its extension before the shared content reader opens it.
 */
#include "engine/anim/content_file.h"

#include <filesystem>

#include "engine/content/content_file.h"

namespace engine {

bool ReadContentFile(std::string_view contentRoot, std::string_view resourcePath, std::string& text,
                     std::string& error) {
    std::string path(resourcePath);
    // A dot in the last part counts as an extension: "Menu.v2" gets no ".json".
    if (!std::filesystem::path(path).has_extension()) {
        path += ".json";
    }
    return content::ReadContentFile(std::string(contentRoot), path, text, error);
}

}  // namespace engine
