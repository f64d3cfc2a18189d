#pragma once

#include <memory>

#include "data/records/character_preset.h"
#include "data/records/player_data.h"
#include "match/scoring/innings_stats.h"

namespace GameLogic {

// A batsman's live figures (read-only) paired with his player data, for screens; ordered by
// runs, then by strike rate.
class BatsmanInfo {
public:
    int playerID = 0;
    std::shared_ptr<const BattingStats> battingInfo;
    Cricket::DataLayer::PlayerData playerData;
    Cricket::DataLayer::CharacterVisualData CharacterVisualData;

    // Negative, 0 or positive as this one ranks below, level with or above `other`.
    int CompareTo(const BatsmanInfo& other) const;
};

// A bowler's live figures paired with his player data; ordered by wickets, then by runs per
// complete over.
class BowlerInfo {
public:
    int playerID = 0;
    std::shared_ptr<const BowlingStats> bowlingInfo;
    Cricket::DataLayer::PlayerData playerData;
    Cricket::DataLayer::CharacterVisualData CharacterVisualData;

    int CompareTo(const BowlerInfo& other) const;
};

}  // namespace GameLogic
