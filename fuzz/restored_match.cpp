// A saved match restored against the two elevens of the game's rosters and played on. Any text is
// refused whole or restored into a match that plays on ball by ball (runs, wides and wickets) into
// its second innings and towards its end without a fault, and whose saved text restores again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/records/data_events.h"
#include "engine/core/random.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_manager.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/team_answers.h"

namespace {

using Cricket::DataLayer::PlayerData;
using namespace GameConsts;

// The two elevens of the game's own rosters (the first eleven of each team's squad in the
// content's GameContent).
ScoringTest::TeamAnswers::Rosters& Rosters() {
    // One roster map lives for the whole process; ReadRosters fills it before the first input, and
    // each input's TeamAnswers is built from it.
    static ScoringTest::TeamAnswers::Rosters rosters;
    return rosters;
}

// Reads the squads once; false when the content cannot be read.
bool ReadRosters(const std::filesystem::path& gameContent) {
    // A file that does not open leaves the text empty rather than failing here.
    std::ifstream in(gameContent, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<engine::json::Value> root = engine::json::TryParse(text);
    if (!root) {
        return false;
    }
    // The map points into the parsed document, so it is of use only while root lives. When two
    // players share an ID, the later one wins.
    std::map<int, const engine::json::Value*> byId;
    for (const engine::json::Value& p : (*root)["PlayerInfo"].Items()) {
        byId[p["ID"].AsInt()] = &p;
    }
    for (const engine::json::Value& team : (*root)["TeamInfo"].Items()) {
        // The lookup creates the side if it is new; entries sharing a TeamIndex fill one side
        // together, up to eleven.
        std::vector<PlayerData>& side = Rosters()[team["TeamIndex"].AsInt()];
        std::stringstream ids(team["PlayerIDs"].AsString());
        // The size is tested before the next id is taken, so reading stops at eleven. An id with
        // no player is skipped without using a place: if 7 is unknown, "12-7-30" gives players 12
        // and 30.
        for (std::string id; side.size() < 11 && std::getline(ids, id, '-');) {
            const auto it = byId.find(std::atoi(id.c_str()));
            if (it == byId.end()) {
                continue;
            }
            PlayerData p;
            p.ID = it->first;
            p.PlayerName = (*it->second)["PlayerName"].AsString();
            p.Type = static_cast<PlayerType>((*it->second)["Type"].AsInt());
            p.Bowling = static_cast<BowlingStyle>((*it->second)["Bowling"].AsInt());
            p.BattingRating = (*it->second)["BattingRating"].AsFloat();
            side.push_back(p);
        }
    }
    return !Rosters().empty();
}

// Restoring takes several rounds of events and updates. Both loops are capped at eight, so a text
// that never finishes its set-up ends as false instead of hanging.
bool Restore(GameLogic::SessionManager& m) {
    for (int i = 0; i < 8 && !m.isInitSessionsDone; ++i) {
        // Queued events are delivered before the manager's own Update, so it sees the answers to
        // what the round before queued.
        for (int j = 0; j < 8 && EventManager::Instance().QueuedCount() > 0; ++j) {
            EventManager::Instance().Update();
        }
        m.Update();
    }
    return m.isInitSessionsDone;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Prefs::ConfigureDefault({});
    return ReadRosters(std::filesystem::path(CRICKET_CONTENT_DIR) / "data" / "GameData" / "GameContent.json")
               ? 0
               : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    EventManager::Instance().Release();
    // The bus, the random state and the statistics are shared by the process, so they are set
    // afresh to make the same bytes play the same match.
    engine::Random::InitState(7);
    GameLogic::StatStatesGlobals::SetInstance(std::make_shared<GameLogic::StatStatesGlobals>());
    {
        // Declared before the manager, so it is destroyed after it and is there during every
        // Restore.
        ScoringTest::TeamAnswers elevens(Rosters());
        auto m = std::make_unique<GameLogic::SessionManager>(text);
        if (Restore(*m)) {
            // What a restored match saves restores again.
            GameLogic::SessionManager again(m->ToJson());
            if (!Restore(again)) {
                std::abort();
            }
            for (int ball = 0; ball < 40 && !m->checkMatchCompleted(); ++ball) {
                if (m->BattingSession() == nullptr || m->BowlingSession() == nullptr) {
                    break;
                }
                BallData b;
                // Steps of 7 modulo 11 pass through all eleven kinds in any eleven balls. With a
                // size of 20, the first balls are 9 (a wide), 5 and 1.
                const int kind = static_cast<int>((size + static_cast<std::size_t>(ball) * 7) % 11);
                b.SetBallData(m->activeBowlerID(), kind == 9 ? BallType::Wide : BallType::Valid, false);
                b.battingInfo->batsmanID = m->activeBatsmanID();
                // Kinds 0 to 6 score their own number, 7 scores 0 and 8 scores 1. Kind 10 scores 3
                // and also takes the wicket below.
                b.SetScoreInfo(kind == 9 ? 0 : kind % 7, kind == 9 ? 1 : 0, ByesType::None);
                if (kind == 10) {
                    b.SetWicketsInfo(WicketType::Bowled, m->activeBatsmanID(), -1);
                }
                m->onBallCompleted(b);
                m->onProcessBallData(true);
                // Only the end of the first innings starts another and changes the batting side;
                // after the second, the loop's own condition ends play.
                if (m->checkSessionCompleted() && m->noOfSessionsCompleted == 1) {
                    m->startNextSession();
                    m->setBattingTeam(!m->isUserSelectedTeamBatting);
                }
                EventManager::Instance().Update();
            }
            // Reached also when play stopped early or no ball was bowled, so any state the loop
            // leaves must save and restore.
            GameLogic::SessionManager played(m->ToJson());
            if (!Restore(played)) {
                std::abort();
            }
        }
    }
    // Cleared only after the inner block has destroyed the managers that were built while it was
    // set.
    GameLogic::StatStatesGlobals::SetInstance(nullptr);
    EventManager::Instance().Release();
    return 0;
}
