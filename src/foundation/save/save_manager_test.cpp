#include "foundation/save/save_manager.h"

#include "foundation/bus/utils.h"
#include "foundation/save/foundation_test_support.h"
#include "foundation/save/save_manager_controller.h"

namespace {

using namespace GameEvents::PlayerPrefs;

using SaveStore = FoundationTest;

TEST_F(SaveStore, BoolsAreStoredAsIntegers) {
    SaveManager::SetBool("k", true);
    EXPECT_EQ(SaveManager::GetInt("k", 5), 1);
    SaveManager::SetInt("seven", 7);
    EXPECT_TRUE(SaveManager::GetBool("seven", false));
    EXPECT_FALSE(SaveManager::GetBool("missing", false));
    EXPECT_TRUE(SaveManager::GetBool("missing", true));
    EXPECT_EQ(SaveManager::GetString("missing", "dflt"), "dflt");
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("missing", 2.5f), 2.5f);
}

TEST_F(SaveStore, KeysAreCaseSensitiveAndSurviveRelaunch) {
    SaveManager::SetString("Key", "a");
    SaveManager::SetFloat("f", 0.25f);
    Relaunch();
    EXPECT_EQ(SaveManager::GetString("Key", ""), "a");
    EXPECT_FALSE(SaveManager::HasKey("key"));
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("f", 0), 0.25f);
    SaveManager::DeleteKey("Key");
    EXPECT_FALSE(SaveManager::HasKey("Key"));
}

#ifdef CRICKET_DEVELOPER_TOOLS
TEST_F(SaveStore, ClearSaveDataRemovesEveryKey) {
    engine::CapturingLogSink logs;
    SaveManager::SetInt("@#$MasterVolume", 40);
    SaveManager::SetInt("IsFirstTime", 1);
    SaveManager::ClearSaveData();
    EXPECT_FALSE(SaveManager::HasKey("@#$MasterVolume"));
    EXPECT_FALSE(SaveManager::HasKey("IsFirstTime"));
    EXPECT_TRUE(logs.Contains("Deleted All Playerprefs Keys"));
}
#endif

TEST_F(SaveStore, ControllerAnswersReadsAndPerformsWrites) {
    ControlLayer::SaveManagerController controller;
    controller.Initialize();

    int answered = -1;
    Utils::EventAsync(SaveManagerEventInt([&](int v) { answered = v; }, "missing", 42));
    EXPECT_EQ(answered, 42);  // answered before the raise returned, with the default

    Utils::EventAsync(SaveManagerEventString("name", ""));
    EXPECT_TRUE(SaveManager::HasKey("name"));
    EXPECT_EQ(SaveManager::GetString("name", "x"), "");

    Utils::EventAsync(SaveManagerEventBool("flag", true));
    bool flag = false;
    Utils::EventAsync(SaveManagerEventBool([&](bool v) { flag = v; }, "flag", false));
    EXPECT_TRUE(flag);

    // Queued, a write happens at the drain.
    Utils::EventSync(SaveManagerEventFloat("f", 1.5f));
    EXPECT_FALSE(SaveManager::HasKey("f"));
    EventManager::Instance().Update();
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("f", 0), 1.5f);

    controller.UnRegisterEvents();
    EXPECT_FALSE(EventManager::Instance().HasListeners<SaveManagerEventInt>());
}

}  // namespace
