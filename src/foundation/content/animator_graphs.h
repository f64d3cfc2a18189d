#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

// The animation graphs the game plays (the match flow, the actors), read like every other asset:
// "bundles/<key>/<file>" comes from the loaded bundle <key> (a downloaded, verified one included),
// and from the installed content folder only while that bundle is not loaded.
namespace AnimatorGraphs {

// The parsed graph, or null with an error line. Animators that load the same graph of the same
// bundle share one while any of them holds it.
std::shared_ptr<const engine::AnimatorController> Load(std::string_view resourcePath);

// Loads the graph onto the animator; false (and the animator unchanged) when it cannot be read.
bool Apply(engine::Animator& animator, std::string_view resourcePath);

}  // namespace AnimatorGraphs
