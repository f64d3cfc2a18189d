#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine::image {
class Texture2D;
}

namespace engine {

// How a material is drawn. The window backend knows two programs: lit (directional light plus
// ambient, the default) and unlit (shader names starting "Unlit/", "UI/", "Sprites/").
class Shader {
public:
    explicit Shader(std::string name);
    const std::string& name() const { return name_; }
    bool lit() const { return lit_; }
    // The shader of that name (made on first request, then the same one). Never null.
    static std::shared_ptr<Shader> Find(std::string_view name);

private:
    std::string name_;
    bool lit_ = true;
};

// Colour, texture and named parameters of a surface. Copies are independent.
class Material {
public:
    // With the "Standard" shader.
    Material();
    explicit Material(std::shared_ptr<Shader> shader);

    std::string name;
    std::shared_ptr<Shader> shader;
    int renderQueue = 2000;

    // "_Color" (white when unset).
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    // "_MainTex".
    std::shared_ptr<image::Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<image::Texture2D> texture) {
        SetTexture("_MainTex", std::move(texture));
    }
    Vector2 mainTextureOffset{0.0f, 0.0f};
    Vector2 mainTextureScale{1.0f, 1.0f};

    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<image::Texture2D> texture);
    std::shared_ptr<image::Texture2D> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The white "Standard" material renderers start with; shared, do not change it.
    static const std::shared_ptr<Material>& Default();

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<image::Texture2D>, std::less<>> textures_;
};

}  // namespace engine
