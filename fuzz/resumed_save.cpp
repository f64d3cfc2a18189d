// A damaged saved match taken up the way a mode takes it up at the start of a match. What the mode
// takes up is the text as stored and the scoring reads it whole; what it refuses is reported once
// and kept aside as it was, and the running match's key is gone, so nothing of it is "resumed"; a
// match whose result is decided is neither taken up nor moved.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/save/save_manager.h"
#include "match/scoring/session_manager.h"
#include "modes/cricket_mode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Prefs::ConfigureDefault({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string key = "GameLogic.QuickPlayMode";
    const std::string aside = key + GameLogic::BaseGameMode::kUnreadableSuffix;
    EventManager::Instance().Release();
    SaveManager::DeleteKey(aside);
    if (!SaveManager::SetString(key, text)) {
        return 0;
    }
    std::string why;
    const GameLogic::SessionManager::SavedStanding standing =
        GameLogic::SessionManager::StandingOf(text, why);
    std::string taken;
    std::size_t errors = 0;
    {
        engine::CapturingLogSink log;
        taken = GameLogic::BaseGameMode::ResumableSavedMatch(key);
        errors = log.Count(engine::LogLevel::Error);
    }
    using Standing = GameLogic::SessionManager::SavedStanding;
    if (!taken.empty()) {
        // Taken up: the stored text itself, left where it was, and read whole by the scoring.
        GameLogic::SessionManager scoring(1, 2, 5, false);
        if (taken != text || standing != Standing::InPlay || SaveManager::GetString(key, "") != text ||
            SaveManager::HasKey(aside) || errors != 0 || !scoring.FromJson(taken)) {
            std::abort();
        }
    } else if (text.empty() || standing == Standing::Decided) {
        if (SaveManager::HasKey(aside) || errors != 0) {
            std::abort();
        }
    } else if (SaveManager::HasKey(key) || SaveManager::GetString(aside, "") != text || errors != 1) {
        std::abort();
    }
    EventManager::Instance().Release();
    return 0;
}
