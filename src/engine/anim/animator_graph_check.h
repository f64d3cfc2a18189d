#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

enum class GraphIssueKind {
    UnreachableState,     // no transition path from the default state, and not marked reachedByPlay
    UndeclaredParameter,  // a condition or speed parameter names a parameter the graph lacks
    NoWayOut,             // no transition to another state, and not marked terminal
    ConditionMismatch,    // a condition mode that never holds for the parameter's kind
};

struct GraphIssue {
    GraphIssueKind kind = GraphIssueKind::UnreachableState;
    std::string layer;
    std::string state;
    std::string message;
};

// Static checks of a linked controller, in layer and state order.
std::vector<GraphIssue> CheckAnimatorGraph(const AnimatorController& controller);

// True when a JSON document declares itself an animator controller ("kind": "AnimatorController").
bool IsAnimatorControllerDocument(std::string_view json);

}  // namespace engine
