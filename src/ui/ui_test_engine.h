#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/content/globals.h"

// What the screens' tests share: a fresh engine as a UI test needs it, content answered from the
// game's own files, and settings held by the test. Test support only; the game never includes it.
namespace ui_test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a content request's asset: content/data/<path>.json (the scenes' UI), else the
// bundle folder's; empty when neither exists.
inline std::string ContentText(const std::string& relativePath) {
    std::string text = ReadFile("content/data/" + relativePath + ".json");
    return text.empty() ? ReadFile("content/bundles/" + relativePath + ".json") : text;
}

// Answers a content request (prefab, data asset, animator) from the game's own files, or with
// none when the file is missing.
template <class E>
void AnswerFromContent(E& e) {
    std::string text = ContentText(e.assetRelativePath);
    if (text.empty()) {
        e.callback(nullptr);
        return;
    }
    auto asset = std::make_shared<typename E::Item>();
    asset->path = e.assetRelativePath;
    asset->bundleKey = e.assetBundleKey;
    asset->text = std::move(text);
    e.callback(asset);
}

// The game settings as the test holds them: a query reads `values` (0 for a key never set), a
// command writes them.
inline EventManager::Subscription AnswerSettings(std::map<int, int>& values) {
    return EventManager::Instance().Subscribe<GameEvents::GameSettingsEvent>(
        [&values](GameEvents::GameSettingsEvent& e) {
            for (auto& p : e.KeyPairs) {
                if (e.Callback) {
                    p.val = values[static_cast<int>(p.key)];
                } else {
                    values[static_cast<int>(p.key)] = p.val;
                }
            }
            if (e.Callback) {
                e.Callback(e.KeyPairs);
            }
        });
}

// A fresh engine for one test: its own preference store in a temporary folder named for the
// test, an empty bus, no globals, an application on the game's content at 1280x720 and no input
// held. Destroyed, it leaves none of them behind.
class FreshEngine {
public:
    explicit FreshEngine(const std::string& testName)
        : dir(std::filesystem::temp_directory_path() / ("cricket_" + testName)) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
        Globals::Reset();
        app = std::make_unique<engine::Application>();
        engine::Application::SetContentPath("content");
        engine::Screen::SetResolution(1280, 720);
        engine::InputSource::Clear();
    }
    ~FreshEngine() {
        app.reset();
        Globals::Reset();
        EventManager::Instance().Release();
        engine::Prefs::ConfigureDefault({});
        std::filesystem::remove_all(dir);
    }
    FreshEngine(const FreshEngine&) = delete;
    FreshEngine& operator=(const FreshEngine&) = delete;

    std::filesystem::path dir;
    std::unique_ptr<engine::Application> app;
};

}  // namespace ui_test
