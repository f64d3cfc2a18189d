/*
 * Gives builder tests a common fixture. Setup points the preferences at a new directory and the
 * content root at the source tree before clearing the static caches, and teardown clears them
 * again, resets both paths and deletes the directory. The source tree comes from an environment
 * variable, or is the working directory when that is unset.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "builders/builder_data.h"
#include "builders/jersey_composition.h"
#include "builders/rig_template.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/content/content_paths.h"

// The game's own character content, a fresh preference store and an empty bus, per test; the
// run-long caches start empty.
class BuildersTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run in parallel processes out of each
        // other's directory.
        dir = std::filesystem::temp_directory_path() /
              ("cricket_builders_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
        const char* source = std::getenv("CRICKET_SOURCE_DIR");
        ContentPaths::SetResourcesRoot(std::filesystem::path(source ? source : ".") / "content" / "data");
        Reset();
    }
    void TearDown() override {
        Reset();
        EventManager::Instance().Release();
        ContentPaths::SetResourcesRoot({});
        engine::Prefs::ConfigureDefault({});
        std::filesystem::remove_all(dir);
    }
    static void Reset() {
        Presentation::CharacterBuilderData::Reset();
        Presentation::RigTemplate::Reset();
        Presentation::Jersey::ClearCaches();
        Presentation::JerseyTextColors::ResetDefaults();
    }
    std::filesystem::path dir;
};
