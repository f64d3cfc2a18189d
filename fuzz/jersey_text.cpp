// The saved jersey text colour table and the other texts the character builder reads from
// outside (names for the shirt's back, part ids): a table is refused or read into rows that
// write out and read back the same; a name lays out over its slots with only letters A to Z
// shown; a part id splits into pieces of itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "builders/character_base_rig.h"
#include "builders/jersey_composition.h"
#include "builders/part_ids.h"
#include "engine/log/debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Debug::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto rows = Presentation::JerseyTextColors::Parse(text)) {
        auto again = Presentation::JerseyTextColors::Parse(Presentation::JerseyTextColors::Write(*rows));
        if (!again || again->size() != rows->size()) {
            std::abort();
        }
        for (std::size_t i = 0; i < rows->size(); ++i) {
            if ((*again)[i].CountryId != (*rows)[i].CountryId ||
                !((*again)[i].JerseyTColor == (*rows)[i].JerseyTColor)) {
                std::abort();
            }
        }
    }
    const int slots = size > 0 ? data[0] % 16 : 0;
    const auto layout = Presentation::LayOutName(text, slots);
    if (static_cast<int>(layout.size()) != slots) {
        std::abort();
    }
    for (const Presentation::NameSlot& s : layout) {
        if (s.shown && (s.letter < U'A' || s.letter > U'Z')) {
            std::abort();
        }
    }
    const std::string_view object = Presentation::ObjectName(text);
    const std::string_view colours = Presentation::ColourText(text);
    if (object.size() > text.size() || colours.size() > text.size() ||
        Presentation::ValueOf(text).size() > text.size()) {
        std::abort();
    }
    Presentation::SplitColours(colours);
    Presentation::JerseyDigits(Presentation::ValueOf(object));
    return 0;
}
