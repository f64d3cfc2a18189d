#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"

// A fresh preference store in a temporary folder and an empty bus, per test.
class FoundationTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("cricket_foundation_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
    }
    void TearDown() override {
        EventManager::Instance().Release();
        engine::Prefs::ConfigureDefault({});
        std::filesystem::remove_all(dir);
    }
    // Closes and reopens the store, as a new launch would.
    void Relaunch() {
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
    }

    std::filesystem::path dir;
};
