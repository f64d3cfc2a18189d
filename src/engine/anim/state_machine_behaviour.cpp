/*
 * Keeps one process-wide map from class name to factory, so that content can ask for behaviours by
 * name. Registering a name again replaces its factory.
 */
#include "engine/anim/state_machine_behaviour.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Factories() {
    // Built on first use, so static initializers in other files can register.
    static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void StateMachineBehaviourRegistry::Register(std::string className, Factory factory) {
    Factories()[std::move(className)] = std::move(factory);
}

void StateMachineBehaviourRegistry::Unregister(std::string_view className) {
    auto it = Factories().find(className);
    if (it != Factories().end()) {
        Factories().erase(it);
    }
}

bool StateMachineBehaviourRegistry::Contains(std::string_view className) {
    return Factories().find(className) != Factories().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view className) {
    auto it = Factories().find(className);
    // An empty factory counts as unknown; calling it would throw std::bad_function_call.
    if (it == Factories().end() || !it->second) {
        return nullptr;
    }
    return it->second();
}

}  // namespace engine
