/*
 * Builds a small content root in the temp folder and checks that assets load from inside it, that
 * paths leading out are refused, and that loading a controller twice gives one shared object.
 */
#include "engine/anim/content_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/animator_controller.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ContentFile, ReadsUnderTheRootAndRefusesPathsThatLeaveIt) {
    const fs::path root = fs::temp_directory_path() / "anim_content_file_test";
    // Clears what an interrupted earlier run may have left.
    fs::remove_all(root);
    fs::create_directories(root / "UIScreen Animations");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read.
    std::ofstream(root / "UIScreen Animations" / "DefaultUIScreenAnimator.json")
        << R"({"kind": "AnimatorController", "parameters": [{"name": "IsOpen", "type": "Bool"}],
              "layers": [{"states": [{"name": "Open", "length": 0.5, "transitions": [
                {"to": "Close", "conditions": [{"parameter": "IsOpen", "mode": "IfNot"}]}]},
                {"name": "Close", "length": 0.5, "transitions": [
                {"to": "Open", "conditions": [{"parameter": "IsOpen", "mode": "If"}]}]}]}]})";
    // This file really exists, so "../anim_outside" cannot fail merely because nothing is there.
    std::ofstream(fs::temp_directory_path() / "anim_outside.json") << "{}";

    std::string text;
    std::string error;
    EXPECT_TRUE(ReadContentFile(root.string(), "UIScreen Animations/DefaultUIScreenAnimator", text, error))
        << error;
    // The empty path turns into ".json", which the root does not contain.
    for (const char* bad : {"../anim_outside", "/etc/passwd", "UIScreen Animations/../../anim_outside", ""}) {
        EXPECT_FALSE(ReadContentFile(root.string(), bad, text, error)) << bad;
    }
    EXPECT_FALSE(ReadContentFile(root.string(), "Missing/Asset", text, error));

    auto a = LoadAnimatorController(root.string(), "UIScreen Animations/DefaultUIScreenAnimator");
    auto b = LoadAnimatorController(root.string(), "UIScreen Animations/DefaultUIScreenAnimator");
    ASSERT_TRUE(a);
    // Compares pointers, not contents.
    EXPECT_EQ(a, b);  // one shared asset
    CapturingLogSink log;
    EXPECT_EQ(LoadAnimatorController(root.string(), "../anim_outside"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "leaves the content root"));
    fs::remove_all(root);
    fs::remove(fs::temp_directory_path() / "anim_outside.json");
}

}  // namespace
}  // namespace engine
