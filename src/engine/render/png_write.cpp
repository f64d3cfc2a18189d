#include "engine/render/png_write.h"

#include <stb_image_write.h>

#include "engine/log/debug.h"

namespace engine::render {

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Debug::LogError("Screenshot: nothing to save");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Debug::LogError("Screenshot: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine::render
