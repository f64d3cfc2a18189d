// The actors' content read from bundles: a bat's node template and the bowlers' release points.
// Any text is refused or made into a bounded tree / a list of points.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cricketers/bowler.h"
#include "cricketers/node_template.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Application app;
    std::string error;
    if (engine::GameObject* made = InstantiateNodeTemplate(text, nullptr, error)) {
        engine::Object::DestroyImmediate(made);
    }
    if (const auto value = engine::json::TryParse(text)) {
        BowlerReleaseInfo info;
        if (info.Read(*value, error)) {
            (void)info.ReleasePoint(GameConsts::BowlingStyle::RightArmPace, GameConsts::PlayerSide::Right);
        }
    }
    return 0;
}
