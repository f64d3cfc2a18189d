#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

TEST(Primitives, SizesAndOutwardClockwiseFronts) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
        // Flat shapes face one way; round ones face away from their centre.
        bool flat;
        Vector3 facing;
    } cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}, false, {}},
        {PrimitiveType::Sphere, {1, 1, 1}, false, {}},
        {PrimitiveType::Capsule, {1, 2, 1}, false, {}},
        {PrimitiveType::Cylinder, {1, 2, 1}, false, {}},
        {PrimitiveType::Plane, {10, 0, 10}, true, Vector3::up},
        {PrimitiveType::Quad, {1, 1, 0}, true, Vector3::back},
    };
    for (const Case& c : cases) {
        auto mesh = Mesh::CreatePrimitive(c.type);
        SCOPED_TRACE(mesh->name);
        Vector3 size = mesh->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(size.z, c.size.z, 1e-3f);
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        ASSERT_FALSE(t.empty());
        ASSERT_EQ(t.size() % 3, 0u);
        int wrong = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            Vector3 a = v[static_cast<size_t>(t[i])], b = v[static_cast<size_t>(t[i + 1])],
                    d = v[static_cast<size_t>(t[i + 2])];
            // Seen from the front the corners run clockwise: in a left-handed frame the plain
            // cross product of the edges points out of the front.
            Vector3 front = Vector3::Cross(b - a, d - a);
            Vector3 out = c.flat ? c.facing : (a + b + d) / 3.0f - mesh->bounds().center;
            if (Vector3::Dot(front, out) <= 0.0f) {
                ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        for (const Vector3& n : mesh->normals()) {
            EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
        }
    }
    EXPECT_EQ(Mesh::SharedPrimitive(PrimitiveType::Sphere), Mesh::SharedPrimitive(PrimitiveType::Sphere));
}

TEST(Primitives, MeshEditsAreCheckedAndVersioned) {
    CapturingLogSink log;
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    uint32_t v = m.version();
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
    EXPECT_EQ(m.version(), v);
    EXPECT_TRUE(m.SetTriangles({0, 1, 2}));
    m.RecalculateNormals();
    EXPECT_GT(m.version(), v);
    EXPECT_NEAR(m.normals()[0].z, -1.0f, 1e-5f);  // clockwise seen from -z faces -z
    Mesh copy = m;
    EXPECT_NE(copy.uniqueId(), m.uniqueId());
}

TEST(MeshRendererTest, MaterialsInstanceOnReadAndBoundsFollowTheTransform) {
    Application app;
    GameObject* a = CreatePrimitive(PrimitiveType::Cube);
    GameObject* b = CreatePrimitive(PrimitiveType::Cube, "Other");
    EXPECT_EQ(a->name(), "Cube");
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);
    ra->material()->SetColor(Color::red);  // only a's copy changes
    EXPECT_EQ(ra->sharedMaterial()->color(), Color::red);
    EXPECT_EQ(rb->sharedMaterial()->color(), Color::white);
    EXPECT_EQ(ra->material(), ra->sharedMaterial());  // the copy is made once
    EXPECT_EQ(ra->material()->name, "Standard (Instance)");

    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 1, 1});
    a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Bounds box = ra->bounds();
    EXPECT_NEAR(box.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(box.size().x, 1.0f, 1e-4f);  // the long side now runs along z
    EXPECT_NEAR(box.size().z, 2.0f, 1e-4f);

    // A mesh of one's own leaves the shared primitive alone.
    auto* filter = a->GetComponent<MeshFilter>();
    filter->mesh()->SetVertices({});
    EXPECT_GT(Mesh::SharedPrimitive(PrimitiveType::Cube)->vertexCount(), 0);
    EXPECT_EQ(ra->drawnMesh()->vertexCount(), 0);

    EXPECT_EQ(Renderer::all().size(), 2u);
    b->SetActive(false);
    EXPECT_EQ(Renderer::all().size(), 1u);
    auto* copy = Object::Instantiate(a);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), ra->sharedMaterial());
    EXPECT_EQ(Renderer::all().size(), 2u);
}

TEST(MaterialTest, ShadersAndProperties) {
    EXPECT_TRUE(Shader::Find("Standard")->lit());
    EXPECT_FALSE(Shader::Find("Unlit/Color")->lit());
    EXPECT_EQ(Shader::Find("Unlit/Color"), Shader::Find("Unlit/Color"));
    Material m(Shader::Find("Unlit/Texture"));
    EXPECT_EQ(m.name, "Unlit/Texture");
    EXPECT_FALSE(m.HasProperty("_Glossiness"));
    m.SetFloat("_Glossiness", 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.5f);
    Material copy = m;
    copy.SetColor("_Color", Color::green);
    EXPECT_EQ(m.color(), Color::white);
    EXPECT_EQ(copy.GetColor("_Color"), Color::green);
}

}  // namespace
}  // namespace engine
