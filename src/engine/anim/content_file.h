#pragma once

#include <string>
#include <string_view>

namespace engine {

// Reads a content asset by resource path ("UIScreen Animations/DefaultUIScreenAnimator") from a
// content root folder. A path without an extension gets ".json". Paths that would leave the root
// (absolute, "..", or a symlink pointing out) are refused by the content reader underneath
// (engine::content::ReadContentFile), which every built-in content read goes through.
bool ReadContentFile(std::string_view contentRoot, std::string_view resourcePath, std::string& text,
                     std::string& error);

}  // namespace engine
