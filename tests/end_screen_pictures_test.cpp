// The game over as a person sees it in a real window (Xvfb), drawn by the renderer from the real
// layout, for a fixture match won and one lost (with the rating prompt and the bat suggestion
// each shows), at 1280x720 and 640x360. The pictures are kept to look at; the test checks that
// each was drawn and that the prompt's stars and the suggestion lie inside the window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/records/profile_events.h"
#include "data/records/store_data.h"
#include "data/records/store_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/prefs/prefs.h"
#include "engine/render/window.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/content/globals.h"
#include "match/scoring/match_result.h"
#include "screens/stats/game_over_ui.h"
#include "screens/stats/stats_screen_components.h"
#include "ui/ui_layout_components.h"
#include "ui/ui_test_engine.h"

namespace {

// One run of the test. The width and height size the window and then bound the corner checks,
// while won picks the result handed to the screen, the widget expected on it and the name of the
// saved picture.
struct Picture {
    int width;
    int height;
    bool won;
};

// Every row is marked "not out"; only the name, runs and balls differ between callers.
GameLogic::BattingRow Bat(const char* name, int runs, int balls) {
    GameLogic::BattingRow r;
    r.name = name;
    r.runs = runs;
    r.balls = balls;
    r.howOut = "not out";
    return r;
}
GameLogic::BowlingRow Bowl(const char* name, int balls, int runs, int wickets) {
    GameLogic::BowlingRow r;
    r.name = name;
    r.balls = balls;
    r.runs = runs;
    r.wickets = wickets;
    return r;
}

// Both cases share one scorecard, and only isUserWon differs, so the winner named stays Kestmark
// even in the lost case. The rows add up to their innings: 45 + 7 batted and 32 + 20 conceded make
// 52, then 18 + 12 and 12 + 18 make 30.
std::shared_ptr<GameLogic::CricketMatchCompleted> Result(bool userWon) {
    GameLogic::InningsCard first;
    first.teamIndex = 1;
    first.team = "Kestmark";
    first.runs = 52;
    first.balls = 12;
    first.batting = {Bat("Pelith Quarrmarsh", 45, 30), Bat("Gilo Jarrgate", 7, 6)};
    first.bowling = {Bowl("Orin Nettford", 6, 32, 2), Bowl("Garell Rookhurst", 6, 20, 0)};
    // Copied from the first innings, so a field not set again below keeps its value, such as the
    // 12 balls.
    GameLogic::InningsCard second = first;
    second.teamIndex = 2;
    second.team = "Orinthia";
    second.runs = 30;
    second.wickets = 2;
    second.batting = {Bat("Orin Nettford", 18, 9), Bat("Garell Rookhurst", 12, 3)};
    second.bowling = {Bowl("Pelith Quarrmarsh", 6, 12, 1), Bowl("Gilo Jarrgate", 6, 18, 1)};
    auto r = std::make_shared<GameLogic::CricketMatchCompleted>();
    r->scorecard.innings = {first, second};
    r->isUserWon = userWon;
    r->matchId = "pictures";
    r->result.kind = GameLogic::MatchResult::Kind::Runs;
    r->result.winnerTeam = 1;
    r->result.winner = "Kestmark";
    // The margin is typed in, not computed: 52 - 30 = 22. Change it together with the runs above.
    r->result.margin = 22;
    return r;
}

// A file that can't be opened gives an empty string rather than an error, so a wrong path only
// shows up later, when the text is parsed.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class EndScreenPictures : public ::testing::TestWithParam<Picture> {};

TEST_P(EndScreenPictures, TheGameOverIsDrawnWithItsPromptOrItsSuggestionInsideTheWindow) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "a display (Xvfb) is required";
    const Picture p = GetParam();
    // The process id keeps test processes running side by side out of each other's folder. Cases
    // in the same process reuse the name, which is why the folder is removed at the end.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cricket-end-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Prefs::ConfigureDefault(dir);
    EventManager::Instance().Release();
    Globals::Reset();
    {
        // The application lives only inside this block, so it is destroyed before the bus is
        // released and the preferences are pointed elsewhere.
        engine::Application app;
        engine::Application::SetContentPath("content");
        engine::render::WindowOptions window;
        window.title = "end-pictures-" + std::to_string(::getpid());
        window.width = p.width;
        window.height = p.height;
        window.vsync = false;
        window.audio = false;
        // Any other mode ends the case here, as there would be no window to draw in or save.
        ASSERT_EQ(engine::render::StartWindowIfPossible(window), engine::render::WindowMode::Window);
        // The layout names its components by type strings, so both sets are registered before it
        // is instantiated.
        RegisterUILayoutComponents();
        KVX20::RegisterStatsScreenComponents();
        std::map<int, int> settings{{static_cast<int>(GameConsts::GameSettingType::GameMode),
                                     static_cast<int>(GameConsts::GameMode::QuickPlay)}};
        EventManager::Subscriptions answers;
        answers += ui_test::AnswerSettings(settings);
        EventManager& bus = EventManager::Instance();
        // The screen asks over the bus and is answered through the event's own callback, with 150
        // of soft currency for whichever game mode it asked about.
        answers += bus.Subscribe<GameEvents::RewardDataEvent>([](GameEvents::RewardDataEvent& e) {
            RewardValData reward;
            reward.rewardValData[GameConsts::RewardType::SoftCurrency] = 150;
            e.callback(reward, e.gameMode);
        });
        // Two victories in all: the prompt opens after the win.
        answers += bus.Subscribe<GameEvents::GetUserStatsGameModeEvent>(
            [](GameEvents::GetUserStatsGameModeEvent& e) {
                e.callback({1, 1});
            });
        Cricket::DataLayer::StoreData store;
        Cricket::DataLayer::StoreBat bat;
        bat.ItemID = 12;
        bat.ItemName = "Kestrel Blade";
        store.StoreBats = {bat};
        // The callback receives a pointer to the local store, so the store has to stay alive while
        // the screen may use it.
        answers += bus.Subscribe<GameEvents::Data::StoreInfo::GetCompleteStoreData>(
            [&store](GameEvents::Data::StoreInfo::GetCompleteStoreData& e) { e.callback(&store); });

        const engine::json::Value real =
            engine::json::Parse(ReadFile("content/data/UI Prefabs/InGameUI.json"));
        // A bare canvas stands in as the root for the one screen under test. Both window sizes
        // have the reference's shape: 640x360 is exactly half of 1280x720 on each axis.
        std::string text =
            R"({"name": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
            "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}], "children": [)";
        for (const engine::json::Value& child : real["children"].Items()) {
            // TryString gives null for a name that isn't a string, hence the check before it is
            // read. Matches are joined without a comma, so the text stays valid JSON for a single
            // GameOver child only.
            if (const std::string* n = child["name"].TryString(); n != nullptr && *n == "GameOver") {
                std::string node = engine::json::Dump(child);
                // The new key goes just before the first "screenID", in the same object, and its
                // trailing comma keeps the JSON valid. The node must contain that key, because
                // insert throws when find comes back with npos.
                node.insert(node.find("\"screenID\""), "\"requireAnimations\": false, ");
                text += node;
            }
        }
        text += "]}";
        std::string error;
        auto layout = engine::ui::LayoutAsset::Parse(text, &error);
        ASSERT_TRUE(layout.has_value()) << error;
        engine::GameObject* ui = layout->Instantiate(nullptr);
        engine::GameObject* screen = engine::ui::FindChild(ui, "GameOver", true);
        ASSERT_NE(screen, nullptr);
        // The result is set while the screen has yet to be activated, so it is already there when
        // the screen opens.
        screen->GetComponent<KVX20::GameOverUI>()->SetResult(Result(p.won));
        screen->SetActive(true);
        // Thirty steps of 1/60 make half a second of game time, with the bus updated after each
        // frame.
        for (int i = 0; i < 30; ++i) {
            app.RunFrames(1, 1.0f / 60.0f);
            EventManager::Instance().Update();
        }
        // What the person is shown lies inside the window.
        const char* shown = p.won ? "Str_4" : "WatchVideoToEquipStoreItem";
        engine::GameObject* go = engine::ui::FindChild(screen, shown, false);
        ASSERT_NE(go, nullptr) << shown << " is not shown";
        // Corners 0 and 2 are opposite: the first is held to the lower bounds and the other to the
        // window's size. These are expectations, not assertions, so a misplaced widget still gets
        // its picture saved.
        std::array<engine::Vector3, 4> corners;
        go->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
        EXPECT_GE(corners[0].x, 0.0f);
        EXPECT_GE(corners[0].y, 0.0f);
        EXPECT_LE(corners[2].x, static_cast<float>(p.width));
        EXPECT_LE(corners[2].y, static_cast<float>(p.height));
        // The size and outcome give each case its own file, for example
        // game-over-lost-640x360.png.
        const std::string file = std::string(END_PICTURES_PNG_DIR) + "/game-over-" +
                                 (p.won ? "won" : "lost") + "-" + std::to_string(p.width) + "x" +
                                 std::to_string(p.height) + ".png";
        EXPECT_TRUE(engine::render::SaveScreenshot(file)) << file;
        // Only after the screenshot is the UI destroyed, then the handlers dropped while the store
        // they refer to still exists, and the window stopped last.
        engine::Object::DestroyImmediate(ui);
        answers.Reset();
        engine::render::StopWindow();
    }
    EventManager::Instance().Release();
    Globals::Reset();
    // The preferences leave the temporary folder before it is deleted.
    engine::Prefs::ConfigureDefault({});
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EndScreenPictures,
                         ::testing::Values(Picture{1280, 720, true}, Picture{1280, 720, false},
                                           Picture{640, 360, true}, Picture{640, 360, false}),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             // Test names allow no hyphens, so this gives won1280x720, and each
                             // must be unique within the suite.
                             return std::string(info.param.won ? "won" : "lost") +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
