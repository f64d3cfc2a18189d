/*
 * Turns one side's live innings record into lists of player entries that callers can read but not
 * change. Each player getter first runs a refresh that brings a cached list in line with the
 * session, then hands out pointers to const entries. The batting list is built once and its
 * figures are re-linked on every call, while the bowling list is rebuilt whenever the session's
 * choice order or a bowler's record changes. The refreshes are const yet write the mutable caches,
 * so even a read through a view updates its state.
 */
#include "match/scoring/team_session_info.h"

#include <algorithm>

namespace GameLogic {

namespace {

// Works on a copy of the pointers, so the cached order stays as it was. The sort is stable:
// entries that compare equal keep the order they came in.
template <class Info>
std::vector<std::shared_ptr<const Info>> TopOrder(const std::vector<std::shared_ptr<const Info>>& all,
                                                  int count, bool isDescendingOrder) {
    // A negative count must stop here, since the cast to size_t below would make it huge and let
    // the whole list through.
    if (count <= 0) {
        return {};
    }
    std::vector<std::shared_ptr<const Info>> list;
    for (const auto& i : all) {
        if (i) {
            list.push_back(i);
        }
    }
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        const int c = a->CompareTo(*b);
        return isDescendingOrder ? c > 0 : c < 0;
    });
    // Only ever shortens: a count of 3 cuts eleven entries to three, while a count of 20 leaves
    // eleven and adds no null ones.
    if (list.size() > static_cast<std::size_t>(count)) {
        list.resize(static_cast<std::size_t>(count));
    }
    return list;
}

template <class Info>
std::vector<std::shared_ptr<const Info>> AsConst(const std::vector<std::shared_ptr<Info>>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

// Gives 0 while the side has no batting record.
std::int16_t TeamSessionInfo::totalRunsScored() const {
    return teamSession->battingInfo ? teamSession->battingInfo->runsScored : 0;
}

void TeamSessionInfo::RefreshBatsmen() const {
    if (!_allBatsmansInfo) {
        _allBatsmansInfo.emplace();
        for (std::size_t i = 0; i < teamSession->playerIDs.size(); ++i) {
            _allBatsmansInfo->push_back(std::make_shared<BatsmanInfo>());
        }
        // Advances only when a session is found, so the filled entries sit together at the front
        // in list order and any left over stay at the back unfilled.
        std::size_t next = 0;
        for (int id : teamSession->playerIDs) {
            const auto it =
                std::find_if(teamSession->playerSessions.begin(), teamSession->playerSessions.end(),
                             [id](const auto& p) { return p->playerID == id; });
            if (it == teamSession->playerSessions.end()) {
                continue;
            }
            BatsmanInfo& info = *(*_allBatsmansInfo)[next++];
            info.playerID = id;
            // Roster data is copied in only on this first build; later calls renew just the
            // batting figures.
            if (roster) {
                if (const auto* data = roster->FindPlayer(id)) {
                    info.playerData = *data;
                }
                if (const auto* look = roster->FindLook(id)) {
                    info.CharacterVisualData = *look;
                }
            }
        }
    }
    // An entry follows its player's current batting figures: a view asked before its side
    // batted takes them up once they exist.
    for (auto& info : *_allBatsmansInfo) {
        if (info->playerID == 0) {
            continue;
        }
        for (const auto& p : teamSession->playerSessions) {
            if (p->playerID == info->playerID) {
                info->battingInfo = p->battingInfo;
                break;
            }
        }
    }
}

std::vector<std::shared_ptr<const BatsmanInfo>> TeamSessionInfo::allBatsmansInfo() const {
    RefreshBatsmen();
    return AsConst(*_allBatsmansInfo);
}

void TeamSessionInfo::RefreshBowlers() const {
    // Static so that the reference below has a lasting empty list to bind to when no order has
    // been set.
    static const std::vector<Sessions::PlayerSession*> none;
    const auto& order = teamSession->bowlersOrderByWeight ? *teamSession->bowlersOrderByWeight : none;
    bool same = _allBowlersInfo.size() == order.size();
    for (std::size_t i = 0; same && i < order.size(); ++i) {
        // Compares the record pointers, not the figures: runs added to the same record need no
        // rebuild, but a replaced record does.
        same = _allBowlersInfo[i]->playerID == order[i]->playerID &&
               _allBowlersInfo[i]->bowlingInfo == order[i]->bowlingInfo;
    }
    if (!same) {
        // A rebuild makes new entries, so one handed out earlier keeps the record it had and is no
        // longer refreshed.
        _allBowlersInfo.clear();
        for (const Sessions::PlayerSession* p : order) {
            auto info = std::make_shared<BowlerInfo>();
            info->playerID = p->playerID;
            info->bowlingInfo = p->bowlingInfo;
            if (roster) {
                if (const auto* data = roster->FindPlayer(p->playerID)) {
                    info->playerData = *data;
                }
                if (const auto* look = roster->FindLook(p->playerID)) {
                    info->CharacterVisualData = *look;
                }
            }
            _allBowlersInfo.push_back(std::move(info));
        }
    }
}

std::vector<std::shared_ptr<const BowlerInfo>> TeamSessionInfo::allBowlersInfo() const {
    RefreshBowlers();
    return AsConst(_allBowlersInfo);
}

std::vector<std::shared_ptr<const BatsmanInfo>> TeamSessionInfo::allBatsmansInfoTopOrder(
    int topOrderCount, bool isDescendingOrder) const {
    return TopOrder(allBatsmansInfo(), topOrderCount, isDescendingOrder);
}

std::vector<std::shared_ptr<const BowlerInfo>> TeamSessionInfo::allBowlersInfoTopOrder(
    int topOrderCount, bool isDescendingOrder) const {
    return TopOrder(allBowlersInfo(), topOrderCount, isDescendingOrder);
}

std::shared_ptr<const BatsmanInfo> TeamSessionInfo::getBatsmanInfo(int playerID) const {
    // Neither id stands for a player: -1 is the session's mark for nobody at the crease, and 0 is
    // the id the refresh skips.
    if (playerID == -1 || playerID == 0) {
        return nullptr;
    }
    RefreshBatsmen();
    for (const auto& info : *_allBatsmansInfo) {
        if (info->playerID == playerID) {
            return info;
        }
    }
    return nullptr;
}

// Null when the active bowler is not in the session's choice order, as when no order is set.
std::shared_ptr<const BowlerInfo> TeamSessionInfo::activeBowlerInfo() const {
    RefreshBowlers();
    for (const auto& info : _allBowlersInfo) {
        if (info->playerID == activeBowlerID()) {
            return info;
        }
    }
    return nullptr;
}

const Cricket::DataLayer::PlayerData* TeamSessionInfo::FindPlayer(int playerID) const {
    return roster ? roster->FindPlayer(playerID) : nullptr;
}

// Grouped by player in the side's list order, not in the order the balls were bowled; players with
// no ball list add nothing.
std::vector<BatsmanBallData> TeamSessionInfo::allBatsmansBallData() const {
    std::vector<BatsmanBallData> all;
    for (int id : teamSession->playerIDs) {
        for (const auto& p : teamSession->playerSessions) {
            if (p->playerID == id && p->batsmanBallDataList) {
                all.insert(all.end(), p->batsmanBallDataList->begin(), p->batsmanBallDataList->end());
            }
        }
    }
    return all;
}

}  // namespace GameLogic
