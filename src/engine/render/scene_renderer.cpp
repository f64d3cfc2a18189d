#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_access.h"
#include "engine/render/texture_upload.h"

namespace engine::render {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uMvp;
uniform mat3 uNormal;
uniform vec4 uTexST;
out vec3 vNormal;
out vec2 vUV;
void main() {
    gl_Position = uMvp * vec4(aPos, 1.0);
    vNormal = uNormal * aNormal;
    vUV = aUV * uTexST.xy + uTexST.zw;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUV;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uLit;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    vec4 base = uColor * texture(uTex, vUV);
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        float d = max(dot(n, -uLightDir), 0.0);
        base.rgb *= uAmbient + uLightColor * d;
    }
    oColor = base;
}
)";

GLuint Compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof(log), nullptr, log);
        Debug::LogError(std::string("Renderer: shader does not compile: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// The upper 3x3 of the inverse transpose, column-major.
std::array<float, 9> NormalMatrix(const Matrix4x4& model) {
    Matrix4x4 it = model.inverse().transpose();
    return {it.m00, it.m10, it.m20, it.m01, it.m11, it.m21, it.m02, it.m12, it.m22};
}

}  // namespace

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
    for (auto& [id, m] : meshes_) {
        ReleaseMesh(m);
    }
    if (whiteTexture_) {
        glDeleteTextures(1, &whiteTexture_);
    }
    if (program_) {
        glDeleteProgram(program_);
    }
}

bool SceneRenderer::Initialize() {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    if (!vs || !fs) {
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        Debug::LogError("Renderer: shader program does not link");
        return false;
    }
    uMvp_ = glGetUniformLocation(program_, "uMvp");
    uNormal_ = glGetUniformLocation(program_, "uNormal");
    uTexST_ = glGetUniformLocation(program_, "uTexST");
    uColor_ = glGetUniformLocation(program_, "uColor");
    uLightDir_ = glGetUniformLocation(program_, "uLightDir");
    uLightColor_ = glGetUniformLocation(program_, "uLightColor");
    uAmbient_ = glGetUniformLocation(program_, "uAmbient");
    uLit_ = glGetUniformLocation(program_, "uLit");
    uTex_ = glGetUniformLocation(program_, "uTex");

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

void SceneRenderer::ReleaseMesh(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    m = GpuMesh();
}

SceneRenderer::GpuMesh* SceneRenderer::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.uniqueId()];
    g.used = true;
    if (g.version == mesh.version()) {
        return &g;
    }
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& uv = mesh.uv();
    std::vector<float> data;
    data.reserve(v.size() * 8);
    for (size_t i = 0; i < v.size(); ++i) {
        Vector3 normal = i < n.size() ? n[i] : Vector3::zero;
        Vector2 t = i < uv.size() ? uv[i] : Vector2();
        data.insert(data.end(), {v[i].x, v[i].y, v[i].z, normal.x, normal.y, normal.z, t.x, t.y});
    }
    std::vector<GLuint> indices(mesh.triangles().begin(), mesh.triangles().end());
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(indices.size());
    g.version = mesh.version();
    return &g;
}

GLuint SceneRenderer::TextureFor(const Material& material) {
    GLuint t = TextureCache::Get().Bind(material.mainTexture().get());
    return t ? t : whiteTexture_;
}

int SceneRenderer::Render(int width, int height) {
    drawCalls_ = 0;
    for (auto& [id, m] : meshes_) {
        m.used = false;
    }
    for (Renderer* r : Renderer::all()) {
        RenderAccess::SetVisible(r, false);
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    std::vector<Ref<Camera>> refs(cameras.begin(), cameras.end());
    for (auto& ref : refs) {
        Camera* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) {
            continue;
        }
        if (!c->targetTexture) {
            RenderCamera(*c, width, height);
        }
        if (c->rendered) {
            c->rendered(c);
        }
    }
    // Meshes nobody drew this frame are let go.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.used) {
            ReleaseMesh(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    return drawCalls_;
}

void SceneRenderer::RenderCamera(Camera& camera, int width, int height) {
    Rect pr = camera.pixelRect();
    GLint x = static_cast<GLint>(pr.x), y = static_cast<GLint>(pr.y);
    GLsizei w = static_cast<GLsizei>(pr.width), h = static_cast<GLsizei>(pr.height);
    if (w <= 0 || h <= 0 || width <= 0 || height <= 0) {
        return;
    }
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    const Color& bg = camera.backgroundColor;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, 1.0f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    Matrix4x4 vp = camera.viewProjectionMatrix();
    auto planes = GeometryUtility::CalculateFrustumPlanes(vp);
    Vector3 eye = camera.transform()->position();

    const Light* sun = nullptr;
    for (const Light* l : Light::all()) {
        if (l->type == LightType::Directional && l->isActiveAndEnabled() &&
            (!sun || l->intensity * l->color.grayscale() > sun->intensity * sun->color.grayscale())) {
            sun = l;
        }
    }
    Vector3 lightDir = sun ? sun->transform()->forward().normalized() : Vector3::down;
    Color lightColor = sun ? sun->color * sun->intensity : Color::black;
    Color ambient = RenderSettings::ambientLight() * RenderSettings::ambientIntensity();

    opaque_.clear();
    transparent_.clear();
    for (Renderer* r : Renderer::all()) {
        auto* mr = dynamic_cast<MeshRenderer*>(r);
        if (!mr || !mr->isActiveAndEnabled()) {
            continue;
        }
        const Mesh* mesh = mr->drawnMesh();
        if (!mesh || mesh->triangles().empty()) {
            continue;
        }
        if ((camera.cullingMask & (1 << (mr->gameObject()->layer() & 31))) == 0) {
            continue;
        }
        Bounds b = mr->bounds();
        if (!GeometryUtility::TestPlanesAABB(planes, b)) {
            continue;
        }
        RenderAccess::SetVisible(r, true);
        const Material* mat = mr->sharedMaterial() ? mr->sharedMaterial().get() : Material::Default().get();
        DrawItem item{r, mesh, mat, (b.center - eye).sqrMagnitude()};
        if (mat->color().a < 0.999f || mat->renderQueue >= 3000) {
            transparent_.push_back(item);
        } else {
            opaque_.push_back(item);
        }
    }
    std::sort(opaque_.begin(), opaque_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.renderer->sortingOrder != b.renderer->sortingOrder
                   ? a.renderer->sortingOrder < b.renderer->sortingOrder
                   : a.distance > b.distance;
    });

    glUseProgram(program_);
    glUniform3f(uLightDir_, lightDir.x, lightDir.y, lightDir.z);
    glUniform3f(uLightColor_, lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(uAmbient_, ambient.r, ambient.g, ambient.b);
    glUniform1i(uTex_, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    auto draw = [&](const DrawItem& item) {
        GpuMesh* g = Upload(*item.mesh);
        const Matrix4x4& model = item.renderer->transform()->localToWorldMatrix();
        Matrix4x4 mvp = vp * model;
        auto normal = NormalMatrix(model);
        // The game's front faces run clockwise; a mirroring scale turns them round.
        glFrontFace(model.determinant() >= 0.0f ? GL_CW : GL_CCW);
        glUniformMatrix4fv(uMvp_, 1, GL_FALSE, &mvp.m00);
        glUniformMatrix3fv(uNormal_, 1, GL_FALSE, normal.data());
        const Material& m = *item.material;
        Color c = m.color();
        glUniform4f(uColor_, c.r, c.g, c.b, c.a);
        glUniform4f(uTexST_, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                    m.mainTextureOffset.y);
        glUniform1i(uLit_, m.shader && m.shader->lit() ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(m));
        glBindVertexArray(g->vao);
        glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    };

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawItem& item : opaque_) {
        draw(item);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : transparent_) {
        draw(item);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine::render
