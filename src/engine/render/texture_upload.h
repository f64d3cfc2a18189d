#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/gl.h"

namespace engine::image {
class Texture2D;
}

namespace engine::render {

// GPU copies of pixel images, re-uploaded when their version changes and let go when unused
// for a frame. Needs the GL context current.
class TextureCache {
public:
    static TextureCache& Get();

    // The GL texture for an engine texture (0 when there is none to draw): uploaded on first
    // use and again after each Apply() or change of size.
    GLuint Bind(const image::Texture2D* texture);
    // Drops textures not bound since the last call.
    void EndFrame();
    // Drops everything (the context is going away).
    void Clear();

private:
    struct Entry {
        GLuint id = 0;
        uint32_t version = 0;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    GLuint Upload(Entry& e, uint32_t version, int width, int height, const uint8_t* rgba, bool smooth);
    // Caller keys and engine textures (by address) are kept apart so they cannot collide.
    std::unordered_map<uint64_t, Entry> entries_;
    std::unordered_map<const image::Texture2D*, Entry> textures_;
};

}  // namespace engine::render
