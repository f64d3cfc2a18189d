#pragma once

#include <string>

namespace engine {

// An off-screen target a camera can draw into. Headless it only holds its size; the window
// backend keeps the pixels on the GPU.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depth = 24) : width_(width), height_(height), depth_(depth) {}

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    std::string name;

    bool Create() { return created_ = width_ > 0 && height_ > 0; }
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }

private:
    int width_;
    int height_;
    int depth_;
    bool created_ = false;
};

}  // namespace engine
