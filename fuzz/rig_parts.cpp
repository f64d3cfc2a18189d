// The character builder's rig templates and part data. Any text is refused or read into a rig
// that is built as an object tree (and destroyed) and part data whose every part is found by its
// own preset id.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "builders/builder_data.h"
#include "builders/rig_template.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/json/record.h"
#include "engine/log/debug.h"
#include "foundation/content/content_paths.h"

namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    // The part data is read through the content path: the input becomes a file of its own folder.
    Folder() = std::filesystem::temp_directory_path() / ("fuzz-rig-parts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder());
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
    });
    ContentPaths::SetResourcesRoot(Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto rig = std::make_shared<Presentation::RigTemplate>();
    if (engine::json::FromJson(text, *rig, &error) && rig->Validate(error)) {
        engine::Application app;
        if (engine::GameObject* built = Presentation::BuildRig(rig)) {
            Presentation::BindPose(built, *rig);
            engine::Object::DestroyImmediate(built);
        }
    }
    std::ofstream(Folder() / "Parts.json", std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(size));
    if (auto parts = Presentation::CharacterPartData::Load("Parts", error)) {
        for (const auto& container : parts->partsDataContainer) {
            for (const auto& part : container.partsData) {
                if (parts->GetCharacterCustomizationPartForPresetID(part.presetID) == nullptr) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
