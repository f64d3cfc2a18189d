#include "ball/records/cricket_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/records/bowling_style_table.h"
#include "engine/log/debug.h"

namespace CricketUtils {

namespace {

using Cricket::DataLayer::BowlingArm;
using Cricket::DataLayer::BowlingKind;
using Cricket::DataLayer::BowlingStyleInfo;
using Cricket::DataLayer::FindBowlingStyle;
using GameConsts::BowlingStyle;

bool IsAnyOf(BowlingStyle style, std::initializer_list<int> values) {
    const int v = static_cast<int>(style);
    return std::find(values.begin(), values.end(), v) != values.end();
}

// Where level L (2 or more) starts.
int LevelStart(int level) {
    const int n = level - 2;
    return 100 + 100 * n + 25 * n * (n - 1);
}

}  // namespace

bool IsSpinner(BowlingStyle style) {
    const BowlingStyleInfo* info = FindBowlingStyle(static_cast<int>(style));
    return info != nullptr && info->kind == BowlingKind::Spin;
}

bool IsOffSpinner(BowlingStyle style) {
    return IsAnyOf(style, {5, 7, 19});
}

bool IsLegSpinner(BowlingStyle style) {
    return IsAnyOf(style, {6, 8, 9, 10, 23});
}

bool IsLeftArmBowler(BowlingStyle style) {
    const BowlingStyleInfo* info = FindBowlingStyle(static_cast<int>(style));
    return info != nullptr && info->arm == BowlingArm::Left;
}

float BallToOver(int balls) {
    return static_cast<float>(balls / 6) + static_cast<float>(balls % 6) * 0.1f;
}

int OverToBall(float overs) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(overs));
    const std::string s(text);
    const std::size_t dot = s.find('.');
    const int whole = std::stoi(s.substr(0, dot));
    const int ball = dot == std::string::npos ? 0 : std::stoi(s.substr(dot + 1));
    if (ball >= 6) {
        engine::Debug::LogError("OverToBall: " + s + " has a ball part of 6 or more; counting " +
                                std::to_string(whole) + " whole overs");
        return 6 * whole;
    }
    return 6 * whole + ball;
}

int GetCurrentLevelFromTotalXP(int totalExperience) {
    int level = 1;
    while (totalExperience >= LevelStart(level + 1)) {
        ++level;
    }
    return level;
}

int GetRequiredXPFromTotalXP(int totalExperience) {
    const int level = GetCurrentLevelFromTotalXP(totalExperience);
    const int start = level == 1 ? 0 : LevelStart(level);
    return LevelStart(level + 1) - start;
}

int GetCurrentXPFromTotalXp(int totalExperience) {
    const int level = GetCurrentLevelFromTotalXP(totalExperience);
    return totalExperience - (level == 1 ? 0 : LevelStart(level));
}

GameConsts::BallHeightType GetBallHeightForWorldHeight(float yPos) {
    using GameConsts::BallHeightType;
    if (yPos < 0.0f) {
        return BallHeightType::None;
    }
    if (yPos < 0.146f) {
        return BallHeightType::Low;
    }
    if (yPos < 0.293f) {
        return BallHeightType::MidLow;
    }
    if (yPos < 0.438f) {
        return BallHeightType::MidHigh;
    }
    return BallHeightType::High;
}

int GetBallCellLocation(const engine::Vector3& position) {
    const float y = position.y;
    int row = 0;
    if (y >= 0.0f && y < 0.146f) {
        row = 12;
    } else if (y >= 0.146f && y < 0.293f) {
        row = 8;
    } else if (y >= 0.293f && y < 0.438f) {
        row = 4;
    }
    const float x = position.x;
    int column = 1;
    if (x >= -0.33f && x < -0.2f) {
        column = 1;
    } else if (x >= -0.2f && x < -0.07f) {
        column = 2;
    } else if (x >= -0.07f && x < 0.06f) {
        column = 3;
    } else if (x >= 0.06f && x < 0.19f) {
        column = 4;
    }
    return row + column;
}

float SpeedInKmph(float speed, float maxMagnitude) {
    return std::clamp(speed / maxMagnitude, 0.0f, 1.0f) * 80.0f + 75.0f;
}

}  // namespace CricketUtils
