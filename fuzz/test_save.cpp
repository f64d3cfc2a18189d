// The Test match save: the stored record, the Test manager's text inside it and the session
// manager's text made ready for the next run. A manager text that reads writes out as one that
// reads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/json/record.h"
#include "engine/log/debug.h"
#include "match/scoring/test_match_data.h"
#include "match/scoring/test_match_manager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using GameLogic::TestMatchData;
    using GameLogic::TestMatchManager;
    const std::string text(reinterpret_cast<const char*>(data), size);
    TestMatchManager manager(1, 2, 20, true, TestMatchData::TestMatchModeType::Classic);
    TestMatchData::TestMatchSaveDataClass record;
    if (engine::json::FromJson(text, record)) {
        (void)manager.FromJson(record.TestMacthManagerSerializeData);
        (void)TestMatchManager::processSessionManagerSavedString(record.SessionManagerSerializeData);
    }
    (void)TestMatchManager::processSessionManagerSavedString(text);
    if (manager.FromJson(text)) {
        TestMatchManager again(1, 2, 20, true, TestMatchData::TestMatchModeType::Classic);
        if (!again.FromJson(manager.ToJson())) {
            std::abort();
        }
    }
    return 0;
}
