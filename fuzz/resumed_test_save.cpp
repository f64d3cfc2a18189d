// A damaged saved Test match taken up the way the Test mode takes it up at the start of a match:
// what the mode finds resumable is left as stored, and its days and the innings in play read as
// the controller will read them; what it refuses is reported once and kept aside as it was, and
// the saved match's key is gone, so nothing of it is "resumed".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/json/record.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/save/save_manager.h"
#include "match/scoring/session_manager.h"
#include "match/scoring/test_match_controller.h"
#include "match/scoring/test_match_data.h"
#include "match/scoring/test_match_manager.h"
#include "modes/cricket_mode.h"

namespace {

// The Test mode asked as it asks at the start of a match, for a match of its own settings.
class TestMode : public GameLogic::TestMatchMode {
public:
    bool Resumable() {
        teamA = 1;
        teamB = 2;
        oversPerMatch = 20;
        return OwnSaveResumable();
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Prefs::ConfigureDefault({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using GameLogic::TestMatchData;
    using GameLogic::TestMatchManager;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string key = ControlLayer::TestMatchController::savedSessionPlayerPref;
    const std::string aside = key + ".unreadable";
    EventManager::Instance().Release();
    SaveManager::DeleteKey(aside);
    if (!SaveManager::SetString(key, text)) {
        return 0;
    }
    bool resumable = false;
    std::size_t errors = 0;
    {
        engine::CapturingLogSink log;
        TestMode mode;
        resumable = mode.Resumable();
        errors = log.Count(engine::LogLevel::Error);
    }
    if (resumable) {
        // Taken up: left as stored, its days read by the manager of the same match, and an innings
        // in play read whole by the scoring.
        TestMatchData::TestMatchSaveDataClass record;
        TestMatchManager days(1, 2, 20, false, TestMatchData::TestMatchModeType::Pro);
        if (SaveManager::GetString(key, "") != text || SaveManager::HasKey(aside) || errors != 0 ||
            !engine::json::FromJson(text, record) || !days.FromJson(record.TestMacthManagerSerializeData)) {
            std::abort();
        }
        if (!days.isCurrentInngsCompleted) {
            GameLogic::SessionManager scoring(1, 2, 20, false);
            if (!scoring.FromJson(
                    TestMatchManager::processSessionManagerSavedString(record.SessionManagerSerializeData))) {
                std::abort();
            }
        }
    } else if (text.empty()) {
        if (SaveManager::HasKey(aside) || errors != 0) {
            std::abort();
        }
    } else if (SaveManager::HasKey(key) || SaveManager::GetString(aside, "") != text || errors != 1) {
        std::abort();
    }
    EventManager::Instance().Release();
    return 0;
}
