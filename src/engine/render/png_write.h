#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

// RGBA rows from the top. False (logged) when the file cannot be written.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace engine::render
