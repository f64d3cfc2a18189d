// The saved match texts: the session manager's text with its two sides' texts inside, and the
// batting and bowling figures. A damaged text is refused whole; figures that read write out as a
// text that reads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/debug.h"
#include "match/scoring/saved_match.h"
#include "match/scoring/session_manager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace GameLogic::SerializableClasses;
    using GameLogic::BattingStats;
    using GameLogic::BowlingStats;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // No teams: the manager sets nothing up and only reads texts.
    static GameLogic::SessionManager* manager = new GameLogic::SessionManager(0, 0, 0, false);
    (void)manager->FromJson(text);
    BattingStats batting;
    if (FromJson(text, batting)) {
        BattingStats again;
        if (!FromJson(ToJson(batting), again)) {
            std::abort();
        }
    }
    BowlingStats bowling;
    if (FromJson(text, bowling)) {
        BowlingStats again;
        if (!FromJson(ToJson(bowling), again)) {
            std::abort();
        }
    }
    return 0;
}
