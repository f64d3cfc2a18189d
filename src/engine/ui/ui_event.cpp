/*
 * Maps class and method names to actions so that calls bound in content can reach game code.
 * Registration wraps each handler in a type check, and Invoke tries the wrapped action on the
 * target's components until one accepts.
 */
#include "engine/ui/ui_event.h"

#include "engine/log/debug.h"

namespace engine::ui {

namespace {

struct Entry {
    std::string className;
    std::string method;
    // Returns false when the component is not of the registered type, which tells Invoke to try
    // the next one.
    std::function<bool(Component*, const ActionArgument&)> action;
};

std::vector<Entry>& Entries() {
    // Created on first use, so actions can be registered during static initialisation, whatever
    // the order of source files.
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void ActionRegistry::Add(std::string className, std::string method,
                         std::function<bool(Component*, const ActionArgument&)> action) {
    Entries().push_back({std::move(className), std::move(method), std::move(action)});
}

bool ActionRegistry::Has(std::string_view className, std::string_view method) {
    if (className == "GameObject" && method == "SetActive") {
        return true;
    }
    for (const Entry& e : Entries()) {
        if (e.className == className && e.method == method) {
            return true;
        }
    }
    return false;
}

bool ActionRegistry::Invoke(const PersistentCall& call) {
    GameObject* target = call.target.Get();
    if (!target) {
        Debug::LogWarning("Bound action " + call.component + "." + call.method + " has no target");
        return false;
    }
    if (call.component == "GameObject" && call.method == "SetActive") {
        target->SetActive(call.argument.boolValue);
        return true;
    }
    for (const Entry& e : Entries()) {
        if (e.className != call.component || e.method != call.method) {
            continue;
        }
        // Components are tried in index order, and only the first match runs.
        for (int i = 0; i < target->componentCount(); ++i) {
            if (e.action(target->GetComponentAtIndex(i), call.argument)) {
                return true;
            }
        }
    }
    Debug::LogWarning("Bound action " + call.component + "." + call.method + " not found on '" +
                      target->name() + "'");
    return false;
}

}  // namespace engine::ui
