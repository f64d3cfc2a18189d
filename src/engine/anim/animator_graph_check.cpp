/*
 * Treats each layer of a controller as a directed graph of states and returns the problems found
 * as one list, without playing anything. Reachability is worked out first, because the pass over
 * the states reads its flags. That pass reports each state's own issues, and the conditions of
 * any-state transitions follow at the end of the layer. Everything is followed by index, so names
 * must have been resolved beforehand; a negative index means the name was not found.
 */
#include "engine/anim/animator_graph_check.h"

namespace engine {
namespace {

void CheckConditions(const AnimatorController& controller, const AnimatorControllerLayer& layer,
                     const std::string& source, const AnimatorStateTransition& t,
                     std::vector<GraphIssue>& out) {
    for (const AnimatorCondition& c : t.conditions) {
        if (c.parameterIndex < 0) {
            out.push_back({GraphIssueKind::UndeclaredParameter, layer.name, source,
                           "undeclared parameter \"" + c.parameter + "\" in transition \"" + t.name + "\""});
            // A negative index must not reach the lookup below, so an undeclared parameter gets
            // this one issue and no mismatch.
            continue;
        }
        const AnimatorControllerParameterType type = controller.parameters[c.parameterIndex].type;
        const bool boolMode = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
        const bool boolKind =
            type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
        // If and IfNot belong to Bool and Trigger, the other modes to the other types. If on an
        // Int gives true against false and is reported.
        if (boolMode != boolKind) {
            out.push_back({GraphIssueKind::ConditionMismatch, layer.name, source,
                           "condition on \"" + c.parameter + "\" in transition \"" + t.name +
                               "\" does not fit a " + std::string(ParameterTypeName(type)) + " parameter"});
        }
    }
}

}  // namespace

std::vector<GraphIssue> CheckAnimatorGraph(const AnimatorController& controller) {
    std::vector<GraphIssue> issues;
    for (const AnimatorControllerLayer& layer : controller.layers) {
        const size_t count = layer.states.size();
        std::vector<bool> reached(count, false);
        std::vector<size_t> open;
        // Marking a state as it is pushed lets it enter the list only once, so cycles end. Indices
        // outside the layer are ignored, which also covers a layer with no states.
        auto reach = [&](int index) {
            if (index >= 0 && static_cast<size_t>(index) < count && !reached[index]) {
                reached[index] = true;
                open.push_back(static_cast<size_t>(index));
            }
        };
        reach(layer.defaultStateIndex);
        for (size_t s = 0; s < count; ++s) {
            if (layer.states[s].reachedByPlay) {
                reach(static_cast<int>(s));
            }
        }
        // These can fire whatever state is current, so their destinations are starting points too.
        for (const AnimatorStateTransition& t : layer.anyStateTransitions) {
            reach(t.destinationIndex);
        }
        while (!open.empty()) {
            const size_t s = open.back();
            open.pop_back();
            // Conditions are not weighed here: a transition counts as a path even if its condition
            // is reported.
            for (const AnimatorStateTransition& t : layer.states[s].transitions) {
                reach(t.destinationIndex);
            }
        }

        for (size_t s = 0; s < count; ++s) {
            const AnimatorState& state = layer.states[s];
            if (!reached[s]) {
                issues.push_back({GraphIssueKind::UnreachableState, layer.name, state.name,
                                  "unreachable state \"" + state.name + "\""});
            }
            if (!state.speedParameter.empty() && state.speedParameterIndex < 0) {
                issues.push_back({GraphIssueKind::UndeclaredParameter, layer.name, state.name,
                                  "undeclared speed parameter \"" + state.speedParameter + "\" on state \"" +
                                      state.name + "\""});
            }
            for (const AnimatorStateTransition& t : state.transitions) {
                CheckConditions(controller, layer, state.name, t, issues);
            }
            // A transition back to the same state is no exit: state 1 whose transitions all lead
            // to 1 keeps this false.
            bool wayOut = false;
            for (const AnimatorStateTransition& t : state.transitions) {
                wayOut = wayOut || t.destinationIndex != static_cast<int>(s);
            }
            for (const AnimatorStateTransition& t : layer.anyStateTransitions) {
                wayOut = wayOut || t.destinationIndex != static_cast<int>(s);
            }
            if (!wayOut && !state.terminal) {
                issues.push_back({GraphIssueKind::NoWayOut, layer.name, state.name,
                                  "state \"" + state.name + "\" has no way out"});
            }
        }
        // Outside the state loop, so a shared transition is reported once per layer, not once per
        // state.
        for (const AnimatorStateTransition& t : layer.anyStateTransitions) {
            CheckConditions(controller, layer, "AnyState", t, issues);
        }
    }
    return issues;
}

}  // namespace engine
