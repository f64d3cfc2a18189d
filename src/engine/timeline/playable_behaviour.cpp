/*
 * Keeps one process-wide map from class names to factories and calls the matching factory to
 * create an asset.
 */
#include "engine/timeline/playable_behaviour.h"

#include <map>

namespace engine {
namespace {

// Built on first use, so a static initializer in another file can already register.
std::map<std::string, PlayableAssetRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, PlayableAssetRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void PlayableAssetRegistry::Register(std::string className, Factory factory) {
    Factories()[std::move(className)] = std::move(factory);
}

void PlayableAssetRegistry::Unregister(std::string_view className) {
    auto it = Factories().find(className);
    if (it != Factories().end()) {
        Factories().erase(it);
    }
}

std::unique_ptr<PlayableAsset> PlayableAssetRegistry::Create(std::string_view className) {
    auto it = Factories().find(className);
    // An unknown name and an empty factory both give null.
    if (it == Factories().end() || !it->second) {
        return nullptr;
    }
    return it->second();
}

}  // namespace engine
