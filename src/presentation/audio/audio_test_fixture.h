#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/content_reader.h"
#include "presentation/audio/audio_manager.h"

namespace audio_test {

// A fresh engine, bus and preference store in a folder of the test's own; content requests are
// answered from the game's content, the volume settings with `volume` (all 100 unless set).
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("cricket_audio_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
        app = std::make_unique<engine::Application>();
        engine::Application::SetContentPath("content");
        EventManager& bus = EventManager::Instance();
        content += bus.Subscribe<GameEvents::AssetEvents::LoadScriptableObjectEvent>(
            [](GameEvents::AssetEvents::LoadScriptableObjectEvent& e) {
                e.callback(ContentReader::LoadAssetType<Content::ScriptableObjectAsset>(e.assetRelativePath,
                                                                                        e.assetBundleKey));
            });
        content += bus.Subscribe<GameEvents::GameSettingsEvent>([this](GameEvents::GameSettingsEvent& e) {
            if (!e.Callback) {
                return;
            }
            for (auto& p : e.KeyPairs) {
                p.val = volume;
            }
            e.Callback(e.KeyPairs);
        });
    }
    void TearDown() override {
        content.Reset();
        app.reset();
        EventManager::Instance().Release();
        engine::Prefs::ConfigureDefault({});
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Application> app;
    EventManager::Subscriptions content;
    int volume = 100;
};

}  // namespace audio_test
