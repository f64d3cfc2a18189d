/*
 * Stores surface parameters by property name and derives lit or unlit drawing from the shader's
 * name. Materials hold shared shaders, normally from the cache in Find, which keeps each one alive
 * once made.
 */
#include "engine/render/material.h"

#include <vector>

namespace engine {

Shader::Shader(std::string name) : name_(std::move(name)) {
    for (std::string_view prefix : {"Unlit/", "UI/", "Sprites/"}) {
        // substr stops at the end of a shorter name, so no length check is needed. "UI/Text"
        // becomes unlit and "Standard" stays lit.
        if (std::string_view(name_).substr(0, prefix.size()) == prefix) {
            lit_ = false;
        }
    }
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    auto it = shaders.find(name);
    if (it == shaders.end()) {
        it = shaders.emplace(std::string(name), std::make_shared<Shader>(std::string(name))).first;
    }
    return it->second;
}

Material::Material() : Material(Shader::Find("Standard")) {}
// A null shader is replaced first, so the name can be read from the member below; the parameter
// may already be moved from.
Material::Material(std::shared_ptr<Shader> s) : shader(s ? std::move(s) : Shader::Find("Standard")) {
    name = shader->name();
}

void Material::SetColor(std::string_view property, const Color& value) {
    colors_[std::string(property)] = value;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    // Reading an unset property does not create it, so HasProperty stays truthful.
    return it != colors_.end() ? it->second : Color::white;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_[std::string(property)] = value;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<image::Texture2D> texture) {
    textures_[std::string(property)] = std::move(texture);
}

std::shared_ptr<image::Texture2D> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? it->second : nullptr;
}

bool Material::HasProperty(std::string_view property) const {
    // Presence counts, not value: a texture set to null still makes this true.
    return colors_.count(property) || floats_.count(property) || textures_.count(property);
}

const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default-Material";
        return m;
    }();
    return material;
}

}  // namespace engine
