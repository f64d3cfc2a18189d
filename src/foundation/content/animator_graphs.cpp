/*
 * Turns a graph path into a parsed animator controller and can set it on an animator. Load splits
 * the path and asks AssetBundleManager for the bundle; a path of another form, or a bundle the
 * manager does not return, goes to the engine's loader with the content folder. Graphs from
 * bundles pass through a cache shared by all calls, and Apply builds on Load.
 */
#include "foundation/content/animator_graphs.h"

#include <map>
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/content/content_bundle.h"
#include "engine/core/application.h"
#include "engine/log/debug.h"
#include "foundation/content/asset_bundle_manager.h"

namespace AnimatorGraphs {
namespace {

constexpr std::string_view kBundlesFolder = "bundles/";

// Weak pointers let the cache share a graph without keeping it or its bundle in memory; once the
// last holder is gone, the next Load parses again.
struct Cached {
    std::weak_ptr<engine::content::ContentBundle> bundle;
    std::weak_ptr<const engine::AnimatorController> graph;
};

// The bundle key and the path inside it of "bundles/<key>/<inner>"; empty for any other path.
std::pair<std::string_view, std::string_view> SplitBundlePath(std::string_view path) {
    if (!path.starts_with(kBundlesFolder)) {
        return {};
    }
    path.remove_prefix(kBundlesFolder.size());
    const std::size_t slash = path.find('/');
    // Both parts must be non-empty: "bundles/a/b/c" gives "a" and "b/c", while "bundles/a/" and
    // "bundles//c" give nothing.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) {
        return {};
    }
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Tries the full inner path with .json first, then the bare last part: for "b/c" that is
// "b/c.json", then "c".
const engine::content::BundleFileEntry* FindGraph(const engine::content::ContentBundle& bundle,
                                                  std::string_view inner) {
    if (const auto* exact = bundle.Find(std::string(inner) + ".json")) {
        return exact;
    }
    const std::size_t slash = inner.rfind('/');
    return bundle.Find(slash == std::string_view::npos ? inner : inner.substr(slash + 1));
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> Load(std::string_view resourcePath) {
    const auto [key, inner] = SplitBundlePath(resourcePath);
    std::shared_ptr<engine::content::ContentBundle> bundle =
        key.empty() ? nullptr : AssetBundleManager::GetAssetBundle(key);
    if (bundle == nullptr) {
        return engine::LoadAnimatorController(engine::Application::contentPath(), resourcePath);
    }
    static std::map<std::string, Cached, std::less<>> cache;
    Cached& cached = cache[std::string(resourcePath)];
    // The bundle object itself is compared, so a graph parsed from a bundle since replaced under
    // the same key is not reused.
    if (cached.bundle.lock() == bundle) {
        if (auto graph = cached.graph.lock()) {
            return graph;
        }
    }
    const engine::content::BundleFileEntry* entry = FindGraph(*bundle, inner);
    std::string text;
    // A loaded bundle without the graph is an error; the content folder is not tried in its place.
    if (entry == nullptr || !bundle->ReadBytes(*entry, text)) {
        engine::Debug::LogError("Animator graph " + std::string(resourcePath) + " is not in bundle " +
                                bundle->Key() + " v" + std::to_string(bundle->Version()));
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const engine::AnimatorController> graph = engine::ParseAnimatorController(text, error);
    if (graph == nullptr) {
        engine::Debug::LogError("Animator graph " + std::string(resourcePath) + " of bundle " +
                                bundle->Key() + " v" + std::to_string(bundle->Version()) +
                                " is invalid: " + error);
        return nullptr;
    }
    // Stored only after a successful parse, so a failure is never cached and the next call tries
    // again.
    cached = {bundle, graph};
    return graph;
}

bool Apply(engine::Animator& animator, std::string_view resourcePath) {
    std::shared_ptr<const engine::AnimatorController> graph = Load(resourcePath);
    if (graph == nullptr) {
        return false;
    }
    animator.SetController(std::move(graph));
    return true;
}

}  // namespace AnimatorGraphs
