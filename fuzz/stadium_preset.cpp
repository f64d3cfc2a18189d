// A stadium preset from a slot or the preference store: any text is refused or read into six
// stand codes and ten piece codes, and no code becomes a path outside the stadium's folders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "builders/stadium/piece_template.h"
#include "builders/stadium/stadium_generator.h"
#include "builders/stadium/stadium_piece_codes.h"

namespace {

void CheckPath(const std::string& code) {
    const std::optional<std::string> path = StadiumCodes::GetPrefabFromPresetCode(code);
    if (!path) {
        return;
    }
    if (path->rfind("StadiumData/StadiumPrefabs/", 0) != 0 || path->find("..") != std::string::npos ||
        path->find('\\') != std::string::npos || path->find("//") != std::string::npos) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes as a piece of primitive shapes.
    (void)StadiumBuilder::PieceTemplate::Parse(text);
    const std::optional<StadiumBuilder::StadiumPreset> preset =
        StadiumBuilder::StadiumGenerator::ExtractStadiumPreset(text);
    if (!preset) {
        return 0;
    }
    if (preset->Stands.size() != 6) {
        std::abort();
    }
    for (const std::string& code : preset->Stands) {
        CheckPath(code);
    }
    for (const std::string* code :
         {&preset->Ground, &preset->Light, &preset->Sky, &preset->Fence, &preset->CameraManSet,
          &preset->Environment, &preset->Pitch, &preset->Rope, &preset->AdBanner, &preset->GroundAd}) {
        CheckPath(*code);
    }
    // The text it writes reads back.
    if (!StadiumBuilder::StadiumGenerator::ExtractStadiumPreset(
            StadiumBuilder::StadiumGenerator::GenerateStadiumPresetString(*preset))) {
        std::abort();
    }
    return 0;
}
