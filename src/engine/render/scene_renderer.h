#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl.h"

namespace engine {
class Camera;
class Mesh;
class Material;
class Renderer;
}  // namespace engine

namespace engine::render {

// Draws what the enabled cameras see into the bound framebuffer: each camera in ascending
// depth, its clear, then its opaque renderers nearest first and its transparent ones farthest
// first. Needs a current GL 3.3 context for its whole life.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // False (logged) when the shaders do not build.
    bool Initialize();
    // Whole target `width` x `height` pixels. Returns the number of draw calls.
    int Render(int width, int height);
    int lastDrawCalls() const { return drawCalls_; }

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei indexCount = 0;
        uint32_t version = UINT32_MAX;
        bool used = false;
    };
    struct DrawItem {
        Renderer* renderer;
        const Mesh* mesh;
        const Material* material;
        float distance;
    };
    void RenderCamera(Camera& camera, int width, int height);
    GpuMesh* Upload(const Mesh& mesh);
    GLuint TextureFor(const Material& material);
    void ReleaseMesh(GpuMesh& m);

    GLuint program_ = 0;
    GLint uMvp_ = -1, uModel_ = -1, uNormal_ = -1, uColor_ = -1, uLightDir_ = -1, uLightColor_ = -1,
          uAmbient_ = -1, uLit_ = -1, uTexST_ = -1, uTex_ = -1;
    GLuint whiteTexture_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;  // by Mesh::uniqueId
    std::vector<DrawItem> opaque_, transparent_;
    int drawCalls_ = 0;
};

}  // namespace engine::render
