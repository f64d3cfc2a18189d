#include "foundation/developer_tools.h"

#ifdef CRICKET_DEVELOPER_TOOLS

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/save/foundation_test_support.h"
#include "foundation/save/save_manager.h"

namespace {

TEST(TimeUnit, PrintsTheMillisecondsPartOfLapsAndTotal) {
    auto now = std::chrono::system_clock::time_point{} + std::chrono::hours(1);
    // The clock captures now by reference, so advancing the variable moves the watch's time.
    TimeUnit watch("Build", [&] { return now; });
    now += std::chrono::milliseconds(1200);
    EXPECT_EQ(watch.PrintElapsedTime("Parts"), "Build : Parts : 200ms");
    now += std::chrono::milliseconds(45);
    EXPECT_EQ(watch.PrintElapsedTime("Jersey"), "Build : Jersey : 45ms");
    // The total is 1200 + 45 = 1245 ms, of which the part below a second is 245.
    EXPECT_EQ(watch.PrintEndTime(), "Build : End : 245ms");
}

// Answers queries from a table and records the commands.
struct TuningTable {
    std::map<int, float> values{{1, 0.25f}, {2, 3.5f}};
    std::vector<std::pair<int, float>> sets;
    void On(GameEvents::TweakableCustomParamater& e) {
        // A query is answered inside the call through its callback; a key not in the table gets 0,
        // as operator[] creates it.
        if (e.IsGetEvent()) {
            e.callback(e.key, values[e.key], 0.0f, 10.0f);
        } else {
            sets.emplace_back(e.key, e.val);
        }
    }
};

class DeveloperToolsTest : public FoundationTest {
protected:
    engine::Application app;
};

TEST_F(DeveloperToolsTest, TweakerShowsAnsweredValuesAndIgnoresSlidersNotNamedByKey) {
    TuningTable table;
    // Declared after the table, the subscription is destroyed first and leaves the bus while its
    // target still exists.
    const EventManager::Subscription answering = EventManager::Instance().Subscribe<&TuningTable::On>(&table);
    engine::GameObject* panel = engine::GameObject::Create("Tweaker");
    std::map<std::string, engine::ui::Slider*> sliders;
    for (const char* name : {"1", "2", "x"}) {
        engine::GameObject* go = engine::GameObject::Create(name, panel->transform());
        sliders[name] = go->AddComponent<engine::ui::Slider>();
        engine::GameObject::Create(std::string(name) + "v", panel->transform())
            ->AddComponent<engine::ui::Text>();
    }
    panel->AddComponent<CustomTweaker>();
    // Running frames lets Start attach the slider listeners and send the first queries.
    app.RunFrames(2, 0.02f);

    EXPECT_FLOAT_EQ(sliders["2"]->value(), 3.5f);
    EXPECT_FLOAT_EQ(sliders["2"]->maxValue(), 10.0f);
    EXPECT_EQ(panel->FindChild("1v")->GetComponent<engine::ui::Text>()->text(), "0.25");
    EXPECT_TRUE(table.sets.empty()) << "showing a value is not a change";

    sliders["2"]->SetValue(4.0f);
    sliders["x"]->SetValue(1.0f);
    // No frame runs after SetValue, so the change must arrive during that call. The count of 1
    // also shows that the move of "x" sent nothing.
    ASSERT_EQ(table.sets.size(), 1u);
    EXPECT_EQ(table.sets[0], (std::pair<int, float>{2, 4.0f}));
    EXPECT_EQ(panel->FindChild("2v")->GetComponent<engine::ui::Text>()->text(), "4.00");
}

TEST_F(DeveloperToolsTest, SaveLoadTestStoresWhetherAMatchCompleted) {
    auto* probe = engine::GameObject::Create("SaveLoad")->AddComponent<SaveLoadTest>();
    probe->OnApplicationQuit();
    EXPECT_EQ(SaveManager::GetInt("SaveLoad", 0), 2);
    probe->OnMatchCompleted();
    EXPECT_EQ(SaveManager::GetInt("SaveLoad", 0), 1);
    // Quitting again checks that the remembered match keeps the stored value at 1.
    probe->OnApplicationQuit();
    EXPECT_EQ(SaveManager::GetInt("SaveLoad", 0), 1);
}

TEST_F(DeveloperToolsTest, FrameRateReadOuts) {
    engine::GameObject* go = engine::GameObject::Create("FPS");
    auto* counter = go->AddComponent<DisplayFPS>();
    auto* smooth = go->AddComponent<FPSDisplay>();
    // Thirty frames last 0.6 s, enough to close one half-second window. The smoothed time reaches
    // about 0.0192, still short of 0.02.
    app.RunFrames(30, 0.02f);
    EXPECT_EQ(counter->Text(), "50");
    EXPECT_GT(smooth->deltaTime, 0.0f);
    EXPECT_LT(smooth->deltaTime, 0.02f) << "moves a tenth of the way each frame";
}

}  // namespace

#endif  // CRICKET_DEVELOPER_TOOLS
