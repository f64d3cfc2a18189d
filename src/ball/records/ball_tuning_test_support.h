#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_tuning.h"
#include "engine/json/value.h"

// The game's own ball table, as its ball template has it (under CRICKET_SOURCE_DIR, else the
// working folder); the entries the read refused are left in `refused`.
inline ::testing::AssertionResult ReadTheGamesBallTuning(BallTuning& tuning,
                                                         std::vector<std::string>& refused) {
    const char* root = std::getenv("CRICKET_SOURCE_DIR");
    std::ifstream in(std::string(root != nullptr ? root : ".") +
                     "/content/bundles/CommonResources/pfBall.json");
    if (!in) {
        return ::testing::AssertionFailure() << "no ball template";
    }
    std::stringstream text;
    text << in.rdbuf();
    const engine::json::Value doc = engine::json::Parse(text.str());
    if (!doc.IsObject() || doc.Find("tuning") == nullptr) {
        return ::testing::AssertionFailure() << "the ball template has no tuning";
    }
    std::string error;
    if (!tuning.Read(*doc.Find("tuning"), error, refused)) {
        return ::testing::AssertionFailure() << error;
    }
    return ::testing::AssertionSuccess();
}
