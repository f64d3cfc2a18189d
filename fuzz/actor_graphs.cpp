// The actors' animation graphs: any text is refused or made into a linked graph that an animator
// plays for a hundred frames, its parameters driven from the input, without a fault.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/log/debug.h"

// Parses each input as an animator controller and, if it is accepted, runs it on one object in a
// fresh application. A number sequence seeded from the same text drives the parameters, so a
// failing input replays identically. No result is compared: a failure shows as a crash, a hang or
// a sanitizer report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::shared_ptr<engine::AnimatorController> graph = engine::ParseAnimatorController(text, error);
    if (graph == nullptr) {
        return 0;
    }
    engine::Application app;
    engine::GameObject* go = engine::GameObject::Create("Actor");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->applyRootMotion = true;
    animator->SetController(graph);
    // The input's bytes choose which parameter each frame changes and to what.
    std::uint32_t state = 2166136261u;
    for (unsigned char c : text) {
        // Unsigned arithmetic wraps, so text of any length folds into 32 bits, and the order of
        // the bytes matters.
        state = (state ^ c) * 16777619u;
    }
    for (int frame = 0; frame < 100; ++frame) {
        state = state * 1664525u + 1013904223u;
        // An empty parameter list would make the modulo below divide by zero.
        if (!graph->parameters.empty()) {
            const engine::AnimatorControllerParameter& p =
                graph->parameters[(state >> 8) % graph->parameters.size()];
            // The remainder 0 to 6 becomes -1 to 5, so integers can go negative, bools are true
            // from 2 up, and floats span -0.5 to 2.5.
            const int v = static_cast<int>((state >> 20) % 7) - 1;
            switch (p.type) {
                case engine::AnimatorControllerParameterType::Trigger:
                    animator->SetTrigger(p.name);
                    break;
                case engine::AnimatorControllerParameterType::Bool:
                    animator->SetBool(p.name, v > 1);
                    break;
                case engine::AnimatorControllerParameterType::Int:
                    animator->SetInteger(p.name, v);
                    break;
                case engine::AnimatorControllerParameterType::Float:
                    animator->SetFloat(p.name, static_cast<float>(v) * 0.5f);
                    break;
            }
        }
        // Halfway through, one forced jump interrupts whatever state or transition the parameters
        // led to.
        if (frame == 50 && !graph->layers.empty() && !graph->layers[0].states.empty()) {
            const auto& states = graph->layers[0].states;
            animator->Play(states[(state >> 4) % states.size()].name, 0, 0.0f);
        }
        // Uneven steps: 34 long and 66 short ones add up to about 2.23 seconds.
        app.RunFrames(1, (frame % 3 == 0) ? 1.0f / 30.0f : 1.0f / 60.0f);
    }
    engine::Object::DestroyImmediate(go);
    return 0;
}
