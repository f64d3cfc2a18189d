#include "engine/render/texture_upload.h"

namespace engine::render {

TextureCache& TextureCache::Get() {
    static TextureCache cache;
    return cache;
}

GLuint TextureCache::Bind(const Texture2D* texture) {
    // Engine textures are drawn once the image facility's Texture2D is linked in.
    (void)texture;
    return 0;
}

GLuint TextureCache::BindPixels(uint64_t key, uint32_t version, int width, int height, const uint8_t* rgba,
                                bool smooth) {
    if (width <= 0 || height <= 0 || !rgba) {
        return 0;
    }
    Entry& e = entries_[key];
    e.used = true;
    if (e.id && e.version == version) {
        return e.id;
    }
    if (!e.id) {
        glGenTextures(1, &e.id);
    }
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    e.version = version;
    return e.id;
}

void TextureCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [key, e] : entries_) {
        glDeleteTextures(1, &e.id);
    }
    entries_.clear();
}

}  // namespace engine::render
