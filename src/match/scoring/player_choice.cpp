// Who comes next: openers, the bowling order, the bowler of each over, the next batsman, the
// keeper and the fielders.
#include <algorithm>

#include "engine/log/debug.h"
#include "match/scoring/session_manager.h"
#include "match/scoring/team_session.h"

namespace Sessions {

namespace {

// A player with no manager or no player data weighs 0, so he sorts level with the bowlers whose
// style has the value 0.
int StyleWeight(const PlayerSession& p, const SessionManager* manager) {
    const auto* data = manager != nullptr ? manager->GetPlayerData(p.playerID) : nullptr;
    return data != nullptr ? static_cast<int>(data->Bowling) : 0;
}

// False for a player with no bowling figures, so code that has passed this check may read
// bowlingInfo without testing it again.
bool AvailableToBowl(const PlayerSession& p) {
    return p.bowlingInfo && p.bowlingInfo->isSessionAvailable();
}

}  // namespace

// Passing true only empties the list and builds nothing. The emptied list still counts as present,
// so a later choice finds nobody in it and falls through to AddExtraBowler.
void TeamSession::ArrangeBowlersByWeight(bool restBowlerByWeight) {
    if (restBowlerByWeight) {
        if (bowlersOrderByWeight) {
            bowlersOrderByWeight->clear();
        }
        return;
    }
    bowlersOrderByWeight.emplace();
    auto& order = *bowlersOrderByWeight;
    for (auto& p : playerSessions) {
        if (!p->IsBowler()) {
            continue;
        }
        const int weight = StyleWeight(*p, manager);
        // Inserting before the first strictly heavier bowler keeps the list in ascending weight
        // and leaves equals in squad order: weights 2, 1, 2 give the second player, then the
        // first, then the third.
        auto at = std::find_if(order.begin(), order.end(),
                               [&](PlayerSession* q) { return StyleWeight(*q, manager) > weight; });
        // The list borrows its pointers from playerSessions, which owns the players, so it must be
        // rebuilt if those objects are replaced.
        order.insert(at, p.get());
    }
    // Extras go on the end in squad order, whatever their weight: three bowlers are followed by
    // the first two players not yet listed. The -1 means the whole squad is listed, and without
    // the break a side of fewer than five would loop forever.
    while (order.size() < 5) {
        if (AddExtraBowler() == -1) {
            break;
        }
    }
}

// Acts on activeSession, so that must be set first. A bowling side with nobody available is left
// with -1; a batting side overwrites an ID only when it finds a player for it.
void TeamSession::SetDefaultPlayers() {
    if (activeSession == SessionType::Bowling) {
        activeBowlerID = -1;
        if (bowlersOrderByWeight) {
            for (PlayerSession* p : *bowlersOrderByWeight) {
                if (AvailableToBowl(*p)) {
                    activeBowlerID = p->playerID;
                    break;
                }
            }
        }
    } else if (activeSession == SessionType::Batting) {
        int found = 0;
        for (auto& p : playerSessions) {
            if (p->battingInfo && p->battingInfo->isSessionAvailable()) {
                if (found == 0) {
                    activeBatsmanID = p->playerID;
                } else {
                    runnerBatsmanID = p->playerID;
                    break;
                }
                ++found;
            }
        }
    }
}

// For batting this is a plain search in squad order. For bowling it can also change the side,
// since the last resort adds a player to the bowling order.
int TeamSession::GetFirstAvailablePlayer(SessionType sessionType, int excludePlayerID) {
    if (sessionType == SessionType::Batting) {
        for (auto& p : playerSessions) {
            if (p->playerID != excludePlayerID && p->battingInfo && p->battingInfo->isSessionAvailable()) {
                return p->playerID;
            }
        }
        return -1;
    }
    if (sessionType != SessionType::Bowling) {
        return -1;
    }
    const int overs = manager != nullptr ? manager->numberOfOversInMatch : 0;
    const int done = bowlingInfo ? bowlingInfo->oversBowled : 0;
    const int quota = BowlerQuota();
    int chosen = -1;
    // Once a fifth of the overs are bowled, the first two in the order are held back unless their
    // remaining quota covers the rest of the innings. In a 10-over match with a quota of 2 and one
    // over each, their spare is 2: after 2 overs 8 are left, so the others are tried; after 8
    // overs 2 are left, so the pair may bowl.
    if (overs > 0 && static_cast<float>(done) / static_cast<float>(overs) >= 0.2f && bowlersOrderByWeight) {
        int spare = 0;
        for (std::size_t i = 0; i < 2 && i < bowlersOrderByWeight->size(); ++i) {
            const PlayerSession* p = (*bowlersOrderByWeight)[i];
            spare += quota - (p->bowlingInfo ? p->bowlingInfo->oversBowled : 0);
        }
        if (spare == 0 || spare < overs - done) {
            chosen = GetBestAvailableBowler(2, excludePlayerID, false);
        }
    }
    // Reached early in the innings, and also when none of the others could bowl.
    if (chosen == -1) {
        chosen = GetBestAvailableBowler(2, excludePlayerID, true);
        if (chosen == -1) {
            chosen = AddExtraBowler();
        }
    }
    engine::Debug::LogError("Over - " + std::to_string(done + 1) + " | Selected bowler - " +
                            std::to_string(chosen));
    return chosen;
}

// Looks either at the first topBowlers of the order or at everyone after them, never both, and
// returns -1 when nobody in that part may bowl.
int TeamSession::GetBestAvailableBowler(int topBowlers, int excludePlayerID, bool selectTopBowler) const {
    if (!bowlersOrderByWeight) {
        return -1;
    }
    const auto& order = *bowlersOrderByWeight;
    // The clamp matters because a negative count cast to size_t would become a huge index.
    const std::size_t from = selectTopBowler ? 0 : static_cast<std::size_t>(std::max(topBowlers, 0));
    const std::size_t to = selectTopBowler
                               ? std::min(order.size(), static_cast<std::size_t>(std::max(topBowlers, 0)))
                               : order.size();
    // A bowler's limit is his quota (none in a Test), not the overs of the current run.
    const int quota = BowlerQuota();
    int best = -1;
    int bestOvers = 0;
    for (std::size_t i = from; i < to; ++i) {
        const PlayerSession* p = order[i];
        // Nor the bowler who began the last over and could not finish it.
        if (p->playerID == excludePlayerID || p->playerID == previousPartOverBowlerID ||
            !AvailableToBowl(*p)) {
            continue;
        }
        const int bowled = p->bowlingInfo->oversBowled;
        if (bowled >= quota) {
            continue;
        }
        // The fewest overs win, and the strict comparison leaves a tie with the earlier bowler:
        // overs of 2, 1, 1 pick the second.
        if (best == -1 || bowled < bestOvers) {
            best = p->playerID;
            bestOvers = bowled;
        }
    }
    return best;
}

int TeamSession::AddExtraBowler() {
    // Created only when absent, because ArrangeBowlersByWeight calls this while holding a
    // reference to the list it is filling.
    if (!bowlersOrderByWeight) {
        bowlersOrderByWeight.emplace();
    }
    auto& order = *bowlersOrderByWeight;
    for (auto& p : playerSessions) {
        if (std::find(order.begin(), order.end(), p.get()) == order.end()) {
            order.push_back(p.get());
            return p->playerID;
        }
    }
    return -1;
}

}  // namespace Sessions

namespace GameLogic {

// An ID of -1 asks for the default, the first player of the side marked as wicketkeeper. An ID
// from outside the side is logged and gets the same default; if nobody is marked, the current
// keeper stays.
void SessionManager::setActiveKeeperID(int playerID) {
    Sessions::TeamSession* side = BowlingSession();
    if (side == nullptr) {
        return;
    }
    const auto& ids = side->playerIDs;
    if (playerID != -1) {
        if (std::find(ids.begin(), ids.end(), playerID) != ids.end()) {
            side->activeKeeperID = playerID;
            return;
        }
        engine::Debug::LogError("SessionManager - Bowling team doesn't contain given Keeper ID : " +
                                std::to_string(playerID) + "\n So Assigining default player !!");
    }
    for (int id : ids) {
        const auto* data = GetPlayerData(id);
        if (data != nullptr && data->Type == GameConsts::PlayerType::WicketKeeper) {
            side->activeKeeperID = id;
            return;
        }
    }
}

void SessionManager::FillFieldersData(
    std::optional<Cricket::DataLayer::PlayerData>& keeper,
    std::vector<Cricket::DataLayer::PlayerData>& fielders,
    std::optional<Cricket::DataLayer::CharacterVisualData>& keeperVisualData,
    std::vector<Cricket::DataLayer::CharacterVisualData>& fieldersVisualData) const {
    // Cleared before the side is looked up, so a caller reusing its containers is not left with
    // the last side's players.
    keeper.reset();
    keeperVisualData.reset();
    fielders.clear();
    fieldersVisualData.clear();
    const Sessions::TeamSession* side = BowlingSession();
    if (side == nullptr) {
        return;
    }
    if (side->activeKeeperID != -1) {
        if (const auto* data = GetPlayerData(side->activeKeeperID)) {
            keeper = *data;
        }
        if (const auto* look = GetPlayerVisualData(side->activeKeeperID)) {
            keeperVisualData = *look;
        }
    }
    for (int id : side->playerIDs) {
        // Eleven less the bowler and keeper is nine. With no keeper set ten would remain, and the
        // limit drops the last of them.
        if (fielders.size() >= 9) {
            break;
        }
        if (id == side->activeBowlerID || id == side->activeKeeperID) {
            continue;
        }
        const auto* data = GetPlayerData(id);
        const auto* look = GetPlayerVisualData(id);
        // Missing data is filled with a default record instead of being skipped, so the same index
        // means the same player in both lists.
        fielders.push_back(data != nullptr ? *data : Cricket::DataLayer::PlayerData{});
        fieldersVisualData.push_back(look != nullptr ? *look : Cricket::DataLayer::CharacterVisualData{});
    }
}

}  // namespace GameLogic
