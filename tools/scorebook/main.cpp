// scorebook: plays every delivery of a ball-by-ball match file (the public Cricsheet JSON format)
// through the game's own scoring and prints the scorecard the game keeps, as one JSON document.
//
//   scorebook MATCH.json
//
// The batsmen and the bowler of each delivery are chosen the way the user chooses them (the
// selection events); strike then moves by the game's own rules, and every delivery whose batter
// in the file is not the game's striker counts as a strike mismatch.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_events.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/event_manager.h"
#include "foundation/utils.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/sessions_controller.h"

namespace {

using engine::json::Value;
using namespace GameEvents::InGameEvents;
using GameConsts::BallType;
using GameConsts::ByesType;
using GameConsts::WicketType;
namespace TeamInfo = GameEvents::Data::TeamInfo;
namespace VisualInfo = GameEvents::Data::PlayerVisualInfo;

constexpr int kTeamIndex[2] = {1, 2};
// Overs per innings for a match without a limit: more than any innings bowls.
constexpr int kUnlimitedOvers = 255;

struct Team {
    std::string name;
    std::vector<Cricket::DataLayer::PlayerData> players;
    std::map<std::string, int> idByName;
};

// Answers the data layer's requests from the two teams of the file.
class MatchFileData {
public:
    Team teams[2];

    void Register() {
        answering =
            EventManager::Instance()
                .Subscribe<&MatchFileData::OnPlayers, &MatchFileData::OnIds, &MatchFileData::OnName,
                           &MatchFileData::OnShortName, &MatchFileData::OnFlag, &MatchFileData::OnLooks,
                           &MatchFileData::OnTeamLook, &MatchFileData::OnUmpire>(this);
    }

    const Team* TeamOf(int index) const {
        for (int i = 0; i < 2; ++i) {
            if (kTeamIndex[i] == index) {
                return &teams[i];
            }
        }
        return nullptr;
    }
    int IdOf(int side, const std::string& name) const {
        const auto it = teams[side].idByName.find(name);
        return it == teams[side].idByName.end() ? -1 : it->second;
    }
    std::string NameOf(int id) const {
        for (const Team& t : teams) {
            for (const auto& p : t.players) {
                if (p.ID == id) {
                    return p.PlayerName;
                }
            }
        }
        return {};
    }

private:
    void OnPlayers(TeamInfo::GetTeamPlayersData& e) {
        const Team* t = TeamOf(e.teamIndex);
        TeamInfo::PlayerList list;
        if (t != nullptr) {
            for (const auto& p : t->players) {
                list.push_back(&p);
            }
        }
        e.callBack(t != nullptr ? &list : nullptr);
    }
    void OnIds(TeamInfo::GetTeamPlayerIDs& e) {
        const Team* t = TeamOf(e.teamIndex);
        std::vector<int> ids;
        if (t != nullptr) {
            for (const auto& p : t->players) {
                ids.push_back(p.ID);
            }
        }
        e.callBack(t != nullptr ? &ids : nullptr);
    }
    void OnName(TeamInfo::GetTeamName& e) {
        const Team* t = TeamOf(e.teamIndex);
        e.callBack(t != nullptr ? t->name : std::string());
    }
    void OnShortName(TeamInfo::GetTeamShortName& e) {
        const Team* t = TeamOf(e.teamIndex);
        e.callBack(t != nullptr ? t->name : std::string());
    }
    void OnFlag(TeamInfo::GetFlagData& e) {
        Cricket::DataLayer::TeamFlagData flag;
        flag.teamIndex = e.teamIndex;
        e.callBack(&flag);
    }
    void OnLooks(VisualInfo::GetPlayersVisualData& e) {
        std::vector<Cricket::DataLayer::CharacterVisualData> looks(e.IDs.size());
        std::vector<const Cricket::DataLayer::CharacterVisualData*> list;
        for (std::size_t i = 0; i < e.IDs.size(); ++i) {
            looks[i].characterID = e.IDs[i];
            list.push_back(&looks[i]);
        }
        e.callBack(&list);
    }
    void OnTeamLook(VisualInfo::GetTeamVisualData& e) {
        Cricket::DataLayer::TeamVisualData look;
        look.teamID = e.ID;
        e.callBack(&look);
    }
    void OnUmpire(VisualInfo::GetUmpireVisualData& e) {
        Cricket::DataLayer::CharacterVisualData look;
        e.callBack(&look);
    }

    EventManager::Subscriptions answering;
};

// One innings as the game scored it.
struct InningsCard {
    std::string team;
    Value figures;
    int runs = 0;
    int wickets = 0;
    int side = 0;
};

class Scorebook {
public:
    explicit Scorebook(const Value& match) : match_(match) {}

    bool Run(Value& out, std::string& error);

private:
    bool ReadTeams(std::string& error);
    bool StartManager(int overs, std::string& error);
    bool PlayInnings(const Value& innings, int number, bool fourthInnings, std::string& error);
    void OnInningsComplete(OnTeamSessionComplete& e);
    void OnMatchCompleted(MatchCompletedEvent& e);
    void Drain();
    int SideOf(const std::string& team) const {
        return team == data_.teams[0].name ? 0 : (team == data_.teams[1].name ? 1 : -1);
    }
    Value ResultOfMultiInnings() const;
    Value ResultOfOneInningsEach() const;

    const Value& match_;
    MatchFileData data_;
    ControlLayer::SessionsController controller_;
    std::vector<InningsCard> cards_;
    std::vector<std::string> skipped_;
    // The game's own view of the innings being played.
    std::vector<int> battedOrder_;
    std::vector<int> bowledOrder_;
    int mismatches_ = 0;
    int battingSide_ = 0;
    bool inningsOpen_ = false;
    bool matchCompleted_ = false;
    bool tie_ = false;
    std::string winner_;
    EventManager::Subscriptions listening_;
};

void Scorebook::Drain() {
    for (int i = 0; i < 8 && EventManager::Instance().QueuedCount() > 0; ++i) {
        EventManager::Instance().Update();
    }
    controller_.Update();
}

bool Scorebook::ReadTeams(std::string& error) {
    const Value& info = match_["info"];
    const Value& teams = info["teams"];
    if (!teams.IsArray() || teams.Count() != 2) {
        error = "info.teams must name two teams";
        return false;
    }
    for (int side = 0; side < 2; ++side) {
        Team& t = data_.teams[side];
        t.name = teams[static_cast<std::size_t>(side)].AsString();
        const Value& names = info["players"][t.name];
        if (!names.IsArray() || names.Count() < 11) {
            error = "info.players must list eleven players of " + t.name;
            return false;
        }
        for (std::size_t i = 0; i < 11; ++i) {
            Cricket::DataLayer::PlayerData p;
            p.ID = kTeamIndex[side] * 100 + static_cast<int>(i) + 1;
            p.PlayerName = names[i].AsString();
            p.Type = GameConsts::PlayerType::AllRounder;
            t.idByName[p.PlayerName] = p.ID;
            t.players.push_back(std::move(p));
        }
    }
    return true;
}

bool Scorebook::StartManager(int overs, std::string& error) {
    Utils::EventAsync(SessionControllerReset(static_cast<std::uint8_t>(kTeamIndex[0]),
                                             static_cast<std::uint8_t>(kTeamIndex[1]),
                                             static_cast<std::uint8_t>(overs), false));
    for (int i = 0; i < 8 && (controller_.Manager() == nullptr || !controller_.Manager()->isInitSessionsDone);
         ++i) {
        Drain();
    }
    if (controller_.Manager() == nullptr || !controller_.Manager()->isInitSessionsDone) {
        error = "the session manager did not load the teams";
        return false;
    }
    return true;
}

void Scorebook::OnInningsComplete(OnTeamSessionComplete& e) {
    if (!inningsOpen_ || !e.battingTeam || !e.bowlingTeam) {
        return;
    }
    inningsOpen_ = false;
    const Sessions::TeamSession& bat = e.battingTeam->Session();
    const Sessions::TeamSession& bowl = e.bowlingTeam->Session();
    InningsCard card;
    card.side = battingSide_;
    card.team = data_.teams[battingSide_].name;
    card.runs = bat.battingInfo ? bat.battingInfo->runsScored : 0;
    card.wickets = bat.wicketsFallen;
    Value v = Value::MakeObject();
    v.Set("team", card.team);
    v.Set("runs", card.runs);
    v.Set("wickets", card.wickets);
    v.Set("legal_balls", bat.battingInfo ? static_cast<int>(bat.battingInfo->ballsFaced) : 0);
    Value extras = Value::MakeObject();
    extras.Set("wides", static_cast<int>(bat.runsScoredByWides));
    extras.Set("noballs", static_cast<int>(bat.runsScoredByNoBalls));
    extras.Set("byes", static_cast<int>(bat.runsScoredByByes));
    extras.Set("legbyes", static_cast<int>(bat.runsScoredByLegByes));
    v.Set("extras", std::move(extras));
    Value batters = Value::MakeArray();
    for (int id : battedOrder_) {
        for (const auto& p : bat.playerSessions) {
            if (p->playerID != id || !p->battingInfo) {
                continue;
            }
            const GameLogic::BattingStats& s = *p->battingInfo;
            Value b = Value::MakeObject();
            b.Set("name", data_.NameOf(id));
            b.Set("runs", static_cast<int>(s.runsScored));
            b.Set("balls", static_cast<int>(s.ballsFaced));
            b.Set("fours", static_cast<int>(s.foursScored));
            b.Set("sixes", static_cast<int>(s.sixesScored));
            b.Set("out", s.wicketInfo.wicketType != WicketType::None);
            batters.Append(std::move(b));
        }
    }
    v.Set("batters", std::move(batters));
    Value bowlers = Value::MakeArray();
    for (int id : bowledOrder_) {
        for (const auto& p : bowl.playerSessions) {
            if (p->playerID != id || !p->bowlingInfo) {
                continue;
            }
            const GameLogic::BowlingStats& s = *p->bowlingInfo;
            Value b = Value::MakeObject();
            b.Set("name", data_.NameOf(id));
            b.Set("balls", s.BallsBowled());
            b.Set("runs", static_cast<int>(s.runsGiven));
            b.Set("wickets", s.wicketsTaken());
            b.Set("maidens", static_cast<int>(s.maidenOversBowled));
            bowlers.Append(std::move(b));
        }
    }
    v.Set("bowlers", std::move(bowlers));
    v.Set("strike_mismatches", mismatches_);
    card.figures = std::move(v);
    cards_.push_back(std::move(card));
}

void Scorebook::OnMatchCompleted(MatchCompletedEvent& e) {
    matchCompleted_ = true;
    auto* result = dynamic_cast<GameLogic::CricketMatchCompleted*>(e.matchCompletedData.get());
    if (result == nullptr) {
        return;
    }
    tie_ = result->isDraw;
    if (result->winningTeam) {
        winner_ = result->winningTeam->teamName();
    }
}

WicketType KindOf(const std::string& kind, bool& isDismissal) {
    isDismissal = true;
    if (kind == "bowled" || kind == "hit wicket") {
        return WicketType::Bowled;
    }
    if (kind == "caught" || kind == "caught and bowled") {
        return WicketType::Caught;
    }
    if (kind == "lbw") {
        return WicketType::LBW;
    }
    if (kind == "stumped") {
        return WicketType::Stumped;
    }
    if (kind == "retired hurt" || kind == "retired not out") {
        isDismissal = false;
        return WicketType::None;
    }
    // Run out and the dismissals no bowler is credited with.
    return WicketType::Runout;
}

bool Scorebook::PlayInnings(const Value& innings, int number, bool fourthInnings, std::string& error) {
    GameLogic::SessionManager* m = controller_.Manager();
    const std::string team = innings["team"].AsString();
    battingSide_ = SideOf(team);
    if (battingSide_ < 0) {
        error = "innings " + std::to_string(number) + " names an unknown team";
        return false;
    }
    const int bowlingSide = 1 - battingSide_;
    battedOrder_.clear();
    bowledOrder_.clear();
    mismatches_ = 0;
    inningsOpen_ = true;
    if (fourthInnings) {
        int target = 1;
        for (const InningsCard& c : cards_) {
            target += c.side == battingSide_ ? -c.runs : c.runs;
        }
        Utils::EventAsync(SetUpTestMatch4thInnings(static_cast<std::int16_t>(target)));
    }
    bool atInningsStart = true;
    bool crossingChange = false;
    const Value& overs = innings["overs"];
    for (std::size_t o = 0; o < overs.Count(); ++o) {
        const Value& deliveries = overs[o]["deliveries"];
        for (std::size_t d = 0; d < deliveries.Count(); ++d) {
            const Value& ball = deliveries[d];
            const std::string where = "innings " + std::to_string(number) + " over " +
                                      std::to_string(overs[o]["over"].AsInt()) + " ball " +
                                      std::to_string(d + 1);
            if (!inningsOpen_) {
                skipped_.push_back(where + ": delivered after the game ended the innings");
                continue;
            }
            const int batter = data_.IdOf(battingSide_, ball["batter"].AsString());
            const int nonStriker = data_.IdOf(battingSide_, ball["non_striker"].AsString());
            const int bowler = data_.IdOf(bowlingSide, ball["bowler"].AsString());
            if (batter < 0 || nonStriker < 0 || bowler < 0) {
                error = where + ": a player who is not in the eleven";
                return false;
            }
            Sessions::TeamSession* bat = m->BattingSession();
            // The user's choices: the openers, the incoming batsman and the bowler.
            const bool pairChanged = std::set<int>{bat->activeBatsmanID, bat->runnerBatsmanID} !=
                                     std::set<int>{batter, nonStriker};
            if (atInningsStart || crossingChange) {
                if (bat->activeBatsmanID != batter || bat->runnerBatsmanID != nonStriker) {
                    Utils::EventAsync(SetBatsmanAndRunnerIDsEvent(batter, nonStriker));
                }
            } else if (pairChanged || bat->activeBatsmanID != batter) {
                ++mismatches_;
                Utils::EventAsync(SetBatsmanAndRunnerIDsEvent(batter, nonStriker));
            }
            atInningsStart = false;
            crossingChange = false;
            if (m->activeBowlerID() != bowler) {
                Utils::EventAsync(SetBowlerIDEvent(bowler));
            }
            for (int id : {bat->activeBatsmanID, bat->runnerBatsmanID}) {
                if (std::find(battedOrder_.begin(), battedOrder_.end(), id) == battedOrder_.end()) {
                    battedOrder_.push_back(id);
                }
            }
            if (std::find(bowledOrder_.begin(), bowledOrder_.end(), bowler) == bowledOrder_.end()) {
                bowledOrder_.push_back(bowler);
            }

            const Value& runs = ball["runs"];
            const Value& extras = ball["extras"];
            const int wides = extras["wides"].AsInt();
            const int noBalls = extras["noballs"].AsInt();
            const int byes = extras["byes"].AsInt();
            const int legByes = extras["legbyes"].AsInt();
            if (const int penalty = extras["penalty"].AsInt(); penalty != 0) {
                skipped_.push_back(where + ": " + std::to_string(penalty) + " penalty runs");
            }
            BallData data;
            const BallType type =
                wides > 0 ? BallType::Wide : (noBalls > 0 ? BallType::LegNoBall : BallType::Valid);
            data.SetBallData(m->activeBowlerID(), type, false);
            data.battingInfo->batsmanID = bat->activeBatsmanID;
            const ByesType byesType =
                legByes > 0 ? ByesType::LegBye : (byes > 0 ? ByesType::Bye : ByesType::None);
            data.SetScoreInfo(runs["batter"].AsInt(), wides + noBalls + byes + legByes, byesType);
            bool dismissal = false;
            bool leftTheCrease = false;
            const Value& wickets = ball["wickets"];
            for (std::size_t w = 0; w < wickets.Count(); ++w) {
                bool counts = false;
                const WicketType kind = KindOf(wickets[w]["kind"].AsString(), counts);
                leftTheCrease = true;
                if (!counts) {
                    skipped_.push_back(where + ": " + wickets[w]["kind"].AsString() + " is not a dismissal");
                    continue;
                }
                if (dismissal) {
                    skipped_.push_back(where + ": a second wicket on one delivery");
                    continue;
                }
                dismissal = true;
                int fielder = -1;
                if (wickets[w]["kind"].AsString() == "caught and bowled") {
                    fielder = bowler;
                } else if (wickets[w]["fielders"].Count() > 0) {
                    fielder = data_.IdOf(bowlingSide, wickets[w]["fielders"][0]["name"].AsString());
                }
                data.SetWicketsInfo(kind, data_.IdOf(battingSide_, wickets[w]["player_out"].AsString()),
                                    fielder);
            }
            Utils::EventAsync(GameEvents::Ball::BallCompleted(data));
            Utils::EventAsync(GameEvents::Ball::ProcessBallDataEvent(false));
            Drain();
            // After a batsman leaves, the user sends the new pair in; where each stands is the
            // umpires' call (whether they crossed), taken from the file.
            crossingChange = leftTheCrease;
        }
    }
    if (inningsOpen_) {
        if (innings["declared"].AsBool() || innings["forfeited"].AsBool()) {
            Utils::EventAsync(SessionManagerForceEndSession());
        } else {
            skipped_.push_back("innings " + std::to_string(number) +
                               ": the game did not end it; ended by hand");
            Utils::EventAsync(SessionManagerForceEndSession());
        }
        Drain();
    }
    return true;
}

Value Scorebook::ResultOfOneInningsEach() const {
    Value r = Value::MakeObject();
    if (cards_.size() < 2 || tie_) {
        r.Set("winner", Value());
        r.Set("kind", cards_.size() < 2 ? "draw" : "tie");
        r.Set("margin", 0);
        return r;
    }
    const InningsCard& first = cards_[0];
    const InningsCard& second = cards_[1];
    r.Set("winner", winner_.empty() ? Value() : Value(winner_));
    if (winner_ == second.team) {
        r.Set("kind", "wickets");
        r.Set("margin", 10 - second.wickets);
    } else {
        r.Set("kind", "runs");
        r.Set("margin", first.runs - second.runs);
    }
    return r;
}

Value Scorebook::ResultOfMultiInnings() const {
    Value r = Value::MakeObject();
    int total[2] = {0, 0};
    int innings[2] = {0, 0};
    for (const InningsCard& c : cards_) {
        total[c.side] += c.runs;
        ++innings[c.side];
    }
    const InningsCard& last = cards_.back();
    const int x = last.side;
    const int y = 1 - x;
    if (total[x] > total[y]) {
        r.Set("winner", data_.teams[x].name);
        r.Set("kind", "wickets");
        r.Set("margin", 10 - last.wickets);
    } else if (last.wickets >= 10 && total[x] == total[y]) {
        r.Set("winner", Value());
        r.Set("kind", "tie");
        r.Set("margin", 0);
    } else if (last.wickets >= 10) {
        r.Set("winner", data_.teams[y].name);
        r.Set("kind", innings[y] < innings[x] ? "innings" : "runs");
        r.Set("margin", total[y] - total[x]);
    } else {
        r.Set("winner", Value());
        r.Set("kind", "draw");
        r.Set("margin", 0);
    }
    return r;
}

bool Scorebook::Run(Value& out, std::string& error) {
    if (!ReadTeams(error)) {
        return false;
    }
    data_.Register();
    listening_ =
        EventManager::Instance().Subscribe<&Scorebook::OnInningsComplete, &Scorebook::OnMatchCompleted>(this);
    controller_.Initialize();

    const Value& info = match_["info"];
    const bool limited = info["overs"].IsNumber();
    const int overs = limited ? info["overs"].AsInt() : kUnlimitedOvers;
    if (overs <= 0 || overs > kUnlimitedOvers) {
        error = "info.overs out of range";
        return false;
    }
    std::vector<const Value*> played;
    const Value& innings = match_["innings"];
    for (std::size_t i = 0; i < innings.Count(); ++i) {
        if (innings[i]["super_over"].AsBool()) {
            skipped_.push_back("innings " + std::to_string(i + 1) + ": a super over");
            continue;
        }
        played.push_back(&innings[i]);
    }
    if (played.empty() || (limited && played.size() > 2)) {
        error = "the match has no innings the game can play";
        return false;
    }
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Value& inn = *played[i];
        const int side = SideOf(inn["team"].AsString());
        // A limited-overs match is one run of the session manager; a multi-day match gives
        // every innings its own run, as the Test rules do.
        if (!limited || i == 0) {
            if (!StartManager(overs, error)) {
                return false;
            }
            Utils::EventAsync(SetBattingTeam(side == 0, false));
        } else {
            Utils::EventAsync(StartNextSessionInSessionManager());
            Drain();
            if (controller_.Manager()->BattingSession() == nullptr ||
                controller_.Manager()->BattingSession() !=
                    controller_.Manager()->sessions[side == 0 ? 0 : 1].get()) {
                error = "the game did not start the second innings for " + inn["team"].AsString();
                return false;
            }
        }
        Drain();
        if (!PlayInnings(inn, static_cast<int>(i + 1), !limited && i == 3, error)) {
            return false;
        }
    }

    Value all = Value::MakeArray();
    for (const InningsCard& c : cards_) {
        all.Append(c.figures);
    }
    out = Value::MakeObject();
    out.Set("innings", std::move(all));
    out.Set("result", limited ? ResultOfOneInningsEach() : ResultOfMultiInnings());
    Value skipped = Value::MakeArray();
    for (const std::string& s : skipped_) {
        skipped.Append(s);
    }
    out.Set("skipped", std::move(skipped));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: scorebook MATCH.json\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "scorebook: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string parseError;
    const std::optional<Value> match = engine::json::TryParse(text.str(), &parseError);
    if (!match || !match->IsObject()) {
        std::cerr << "scorebook: " << argv[1] << " is not a match: " << parseError << "\n";
        return 1;
    }

    // The game saves the match after every ball: keep that away from the user's own store.
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("scorebook-" + std::to_string(::getpid()));
    std::filesystem::create_directories(store);
    engine::Prefs::ConfigureDefault(store);
    engine::Debug::SetEnabled(false);

    Value out;
    std::string error;
    bool ok = false;
    {
        Scorebook book(*match);
        ok = book.Run(out, error);
    }
    EventManager::Instance().Release();
    engine::Prefs::ConfigureDefault({});
    std::error_code ignored;
    std::filesystem::remove_all(store, ignored);
    if (!ok) {
        std::cerr << "scorebook: " << error << "\n";
        return 1;
    }
    std::cout << engine::json::Dump(out) << "\n";
    return 0;
}
