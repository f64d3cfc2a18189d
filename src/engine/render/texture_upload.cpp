#include "engine/render/texture_upload.h"

#include "engine/image/texture2d.h"

namespace engine::render {

TextureCache& TextureCache::Get() {
    static TextureCache cache;
    return cache;
}

GLuint TextureCache::Bind(const image::Texture2D* texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        return 0;
    }
    const auto& pixels = texture->GetPixels32();
    if (pixels.size() != static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height())) {
        return 0;
    }
    Entry& e = textures_[texture];
    e.used = true;
    // The size is compared too: a texture made at a freed one's address starts at revision 0.
    if (e.id && e.version == static_cast<uint32_t>(texture->Revision()) && e.width == texture->width() &&
        e.height == texture->height()) {
        return e.id;
    }
    // Color32 is four bytes in RGBA order, and the rows run from the bottom as GL wants them.
    static_assert(sizeof(Color32) == 4);
    return Upload(e, static_cast<uint32_t>(texture->Revision()), texture->width(), texture->height(),
                  &pixels.front().r, true);
}

GLuint TextureCache::Upload(Entry& e, uint32_t version, int width, int height, const uint8_t* rgba,
                            bool smooth) {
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
    e.width = width;
    e.height = height;
    return e.id;
}

namespace {

template <class Map>
void DropUnused(Map& entries) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.id);
            it = entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

template <class Map>
void DropAll(Map& entries) {
    for (auto& [key, e] : entries) {
        glDeleteTextures(1, &e.id);
    }
    entries.clear();
}

}  // namespace

void TextureCache::EndFrame() {
    DropUnused(entries_);
    DropUnused(textures_);
}

void TextureCache::Clear() {
    DropAll(entries_);
    DropAll(textures_);
}

}  // namespace engine::render
