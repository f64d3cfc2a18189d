#pragma once

#include <array>
#include <optional>

#include "data/records/character_preset.h"
#include "data/records/player_data.h"

namespace GameLogic {

// Both playing elevens as the data layer gave them: slots 0-10 the user's side, 11-21 the
// opponent. Shared with the views so that a view handed out in an event stays readable.
struct MatchRoster {
    std::array<std::optional<Cricket::DataLayer::PlayerData>, 22> players;
    std::array<std::optional<Cricket::DataLayer::CharacterVisualData>, 22> looks;

    const Cricket::DataLayer::PlayerData* FindPlayer(int playerID) const {
        for (const auto& p : players) {
            if (p && p->ID == playerID) {
                return &*p;
            }
        }
        return nullptr;
    }
    const Cricket::DataLayer::CharacterVisualData* FindLook(int playerID) const {
        for (const auto& l : looks) {
            if (l && l->characterID == playerID) {
                return &*l;
            }
        }
        return nullptr;
    }
};

}  // namespace GameLogic
