/*
 * Maps controller names to factories in one process-wide table and builds a controller on request.
 * Register stores each key in its "::" form; Create and Contains both go through Find, which tries
 * that exact key before comparing last name parts. Registration has to come before lookup, because
 * a miss simply yields null.
 */
#include "foundation/controller_registry.h"

#include <utility>

namespace {

// "ControlLayer::StoreController" or "ControlLayer.StoreController" -> "StoreController".
std::string_view PlainName(std::string_view name) {
    const std::size_t colon = name.rfind("::");
    const std::size_t dot = name.rfind('.');
    std::size_t start = 0;
    if (colon != std::string_view::npos) {
        start = colon + 2;
    }
    // The later separator wins: in "A::B.C" the colon gives 3 and the dot 5, leaving "C"; with
    // neither, the whole name stays.
    if (dot != std::string_view::npos && dot + 1 > start) {
        start = dot + 1;
    }
    return name.substr(start);
}

std::string Normalised(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '.') {
            out += "::";
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace

std::map<std::string, ControllerRegistry::Factory, std::less<>>& ControllerRegistry::Table() {
    static std::map<std::string, Factory, std::less<>> table;
    return table;
}

void ControllerRegistry::Register(std::string fullName, Factory factory) {
    Table()[Normalised(fullName)] = std::move(factory);
}

const ControllerRegistry::Factory* ControllerRegistry::Find(std::string_view name) {
    auto& table = Table();
    if (const auto it = table.find(Normalised(name)); it != table.end()) {
        return &it->second;
    }
    const std::string_view plain = PlainName(name);
    // Keys are walked in sorted order, so when two full names share a plain name the lexically
    // smaller one is returned.
    for (const auto& [full, factory] : table) {
        if (PlainName(full) == plain) {
            return &factory;
        }
    }
    return nullptr;
}

bool ControllerRegistry::Contains(std::string_view name) {
    return !name.empty() && Find(name) != nullptr;
}

std::unique_ptr<IController> ControllerRegistry::Create(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    const Factory* factory = Find(name);
    // Calling an empty std::function would throw, so a name registered with one gives null.
    if (factory == nullptr || !*factory) {
        return nullptr;
    }
    return (*factory)();
}
