// scorebook: plays every delivery of a ball-by-ball match file (the public Cricsheet JSON format)
// through the game's own scoring and prints the scorecard the game keeps, as one JSON document,
// or with --card as the game prints a match it played (the toss, the totals, the result and the
// card of every innings). With --check it prints what does not add up, one line each, and fails
// if anything does not: the file's own overs (six legal balls, no bowler on for two running,
// nothing after the tenth wicket, in a limited-overs match no bowler past a fifth of the overs
// with a part over counted as an over, a non-boundary only of a four or six, a review upheld or
// struck down by a side) and the card against the file (the batters' runs and the extras make the
// total, the bowlers' balls the innings' balls, the chase's target the first innings' total and
// one).
//
//   scorebook [--card | --check] MATCH.json
//
// The batsmen and the bowler of each delivery are chosen the way the user chooses them (the
// selection events); strike then moves by the game's own rules, and every delivery whose batter
// in the file is not the game's striker counts as a strike mismatch. A Test is played as the game
// plays a Test (no bowler's limit); a batter the file replaces (`replacements`, retired injured)
// retires hurt after his last ball; penalty runs are the batting side's, in its total and extras
// but no bowler's; the reviews of each innings are listed as the file has them.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/match_report.h"
#include "data/records/data_events.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "match/scoring/match_result.h"
#include "match/scoring/scorecard.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/sessions_controller.h"
#include "match/scoring/team_answers.h"

namespace {

using engine::json::Value;
using namespace GameEvents::InGameEvents;
using GameConsts::BallType;
using GameConsts::ByesType;
using GameConsts::WicketType;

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
        for (int i = 0; i < 2; ++i) {
            rosters[kTeamIndex[i]] = teams[i].players;
            names[kTeamIndex[i]] = teams[i].name;
        }
        answering.emplace(rosters, names);
    }

    int IdOf(int side, const std::string& name) const {
        const auto it = teams[side].idByName.find(name);
        return it == teams[side].idByName.end() ? -1 : it->second;
    }

private:
    ScoringTest::TeamAnswers::Rosters rosters;
    ScoringTest::TeamAnswers::Names names;
    std::optional<ScoringTest::TeamAnswers> answering;
};

// One innings as the game scored it, and how it ended in the file.
struct PlayedInnings {
    GameLogic::InningsCard card;
    int side = 0;
    int strikeMismatches = 0;
    // All out, declared or forfeited; not cut off by the end of the file.
    bool closed = false;
    // The file's reviews in the innings, in order.
    Value reviews = Value::MakeArray();
};

// The figures of one innings as the expected documents hold them.
Value Figures(const PlayedInnings& innings) {
    const GameLogic::InningsCard& c = innings.card;
    Value v = Value::MakeObject();
    v.Set("team", c.team);
    v.Set("runs", c.runs);
    v.Set("wickets", c.wickets);
    v.Set("legal_balls", c.balls);
    Value extras = Value::MakeObject();
    extras.Set("wides", c.extras.wides);
    extras.Set("noballs", c.extras.noBalls);
    extras.Set("byes", c.extras.byes);
    extras.Set("legbyes", c.extras.legByes);
    extras.Set("penalty", c.extras.penalty);
    v.Set("extras", std::move(extras));
    Value batters = Value::MakeArray();
    for (const GameLogic::BattingRow& row : c.batting) {
        Value b = Value::MakeObject();
        b.Set("name", row.name);
        b.Set("runs", row.runs);
        b.Set("balls", row.balls);
        b.Set("fours", row.fours);
        b.Set("sixes", row.sixes);
        b.Set("out", row.IsOut());
        b.Set("how_out", row.howOut);
        batters.Append(std::move(b));
    }
    v.Set("batters", std::move(batters));
    Value bowlers = Value::MakeArray();
    for (const GameLogic::BowlingRow& row : c.bowling) {
        Value b = Value::MakeObject();
        b.Set("name", row.name);
        b.Set("balls", row.balls);
        b.Set("runs", row.runs);
        b.Set("wickets", row.wickets);
        b.Set("maidens", row.maidens);
        bowlers.Append(std::move(b));
    }
    v.Set("bowlers", std::move(bowlers));
    v.Set("fall_of_wickets", c.FallOfWicketsText());
    v.Set("strike_mismatches", innings.strikeMismatches);
    v.Set("reviews", innings.reviews);
    return v;
}

Value ResultValue(const GameLogic::MatchResult& result) {
    using Kind = GameLogic::MatchResult::Kind;
    const char* kind = "no result";
    switch (result.kind) {
        case Kind::Runs:
            kind = "runs";
            break;
        case Kind::Wickets:
            kind = "wickets";
            break;
        case Kind::InningsAndRuns:
            kind = "innings";
            break;
        case Kind::Tie:
            kind = "tie";
            break;
        case Kind::Draw:
            kind = "draw";
            break;
        case Kind::NoResult:
            break;
    }
    Value r = Value::MakeObject();
    r.Set("winner", result.winner.empty() ? Value() : Value(result.winner));
    r.Set("kind", kind);
    r.Set("margin", result.margin);
    return r;
}

class Scorebook {
public:
    explicit Scorebook(const Value& match) : match_(match) {}

    bool Run(Value& out, std::string& error);
    // The match as the game prints it; after Run.
    std::string Card() const;
    // What does not add up in the file and in the card the game kept of it; after Run.
    std::vector<std::string> Check() const;

private:
    bool ReadTeams(std::string& error);
    bool StartManager(int overs, std::string& error);
    bool PlayInnings(const Value& innings, int number, bool fourthInnings, bool lastInnings,
                     std::string& error);
    void OnInningsComplete(OnTeamSessionComplete& e);
    void OnMatchCompleted(MatchCompletedEvent& e);
    void OnSettings(GameEvents::GameSettingsEvent& e);
    // Penalty runs to the batting side: in its score now, or on its card once the innings is over.
    void AwardPenalty(int runs);
    void Drain();
    int SideOf(const std::string& team) const {
        return team == data_.teams[0].name ? 0 : (team == data_.teams[1].name ? 1 : -1);
    }
    // The game's rule for a two-innings match, applied to the innings as played.
    GameLogic::MatchResult ResultOfTwoInningsEach() const;
    // The game's result of a one-innings match; with penalty runs, which the game's chase does not
    // count, its rule applied to the totals with them.
    GameLogic::MatchResult ResultOfOneInningsEach() const;

    const Value& match_;
    MatchFileData data_;
    ControlLayer::SessionsController controller_;
    std::vector<PlayedInnings> played_;
    std::vector<std::string> skipped_;
    GameLogic::MatchResult result_;
    int mismatches_ = 0;
    int battingSide_ = 0;
    bool inningsOpen_ = false;
    bool test_ = false;
    // Penalty runs of the innings being played, and its reviews.
    int penalty_ = 0;
    Value reviews_ = Value::MakeArray();
    // The game's result of a one-innings match.
    GameLogic::MatchResult gameResult_;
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
    played_.push_back(
        {GameLogic::InningsCard::Of(*e.battingTeam, *e.bowlingTeam), battingSide_, mismatches_});
    played_.back().card.extras.penalty = penalty_;
    played_.back().reviews = reviews_;
}

void Scorebook::OnSettings(GameEvents::GameSettingsEvent& e) {
    if (!e.IsGetEvent()) {
        return;
    }
    for (auto& pair : e.KeyPairs) {
        if (pair.key == GameConsts::GameSettingType::GameMode && test_) {
            pair.val = static_cast<int>(GameConsts::GameMode::TestMatch);
        }
    }
    e.Callback(e.KeyPairs);
}

void Scorebook::AwardPenalty(int runs) {
    if (runs == 0) {
        return;
    }
    GameLogic::SessionManager* m = controller_.Manager();
    Sessions::TeamSession* bat = m != nullptr ? m->BattingSession() : nullptr;
    Sessions::TeamSession* bowl = m != nullptr ? m->BowlingSession() : nullptr;
    if (inningsOpen_ && bat != nullptr && bat->battingInfo) {
        // The side's score, and what the fielding side conceded, which the chase's target is
        // read from; no bowler's figures.
        bat->battingInfo->runsScored += runs;
        if (bowl != nullptr && bowl->bowlingInfo) {
            bowl->bowlingInfo->runsGiven += runs;
        }
        penalty_ += runs;
    } else if (!played_.empty()) {
        played_.back().card.runs += runs;
        played_.back().card.extras.penalty += runs;
    }
}

void Scorebook::OnMatchCompleted(MatchCompletedEvent& e) {
    if (const auto* result =
            dynamic_cast<const GameLogic::CricketMatchCompleted*>(e.matchCompletedData.get())) {
        gameResult_ = result->result;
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
    // Retired hurt or not out (Law 25.4.2): he leaves, is not out and may come back.
    if (kind == "retired hurt" || kind == "retired not out") {
        isDismissal = false;
        return kind == "retired hurt" ? WicketType::RetiredHurt : WicketType::RetiredNotOut;
    }
    // Retired out (Law 25.4.3): a wicket of the side, not the bowler's.
    if (kind == "retired out") {
        return WicketType::RetiredOut;
    }
    // Run out and the other dismissals no bowler is credited with.
    return WicketType::Runout;
}

// The batters a delivery's `replacements` take off in the role of batter (retired injured, or
// for any other reason the file gives).
std::vector<std::string> BattersReplaced(const Value& ball) {
    std::vector<std::string> out;
    for (const Value& r : ball["replacements"]["role"].Items()) {
        if (r["role"].AsString() == "batter" && !r["out"].AsString().empty()) {
            out.push_back(r["out"].AsString());
        }
    }
    return out;
}

// The delivery after (o, d) in the innings, or null at its end.
const Value* NextDelivery(const Value& overs, std::size_t o, std::size_t d) {
    if (d + 1 < overs[o]["deliveries"].Count()) {
        return &overs[o]["deliveries"][d + 1];
    }
    for (std::size_t n = o + 1; n < overs.Count(); ++n) {
        if (overs[n]["deliveries"].Count() > 0) {
            return &overs[n]["deliveries"][0];
        }
    }
    return nullptr;
}

// A batter at the crease for `ball` who leaves after it by a replacement: one the ball itself
// replaces, or one the next ball replaces who is not at the crease for it.
std::string RetiresAfter(const Value& ball, const Value* next) {
    const std::string batter = ball["batter"].AsString();
    const std::string nonStriker = ball["non_striker"].AsString();
    for (const std::string& out : BattersReplaced(ball)) {
        if (out == batter || out == nonStriker) {
            return out;
        }
    }
    if (next != nullptr) {
        for (const std::string& out : BattersReplaced(*next)) {
            const bool stillIn =
                out == (*next)["batter"].AsString() || out == (*next)["non_striker"].AsString();
            if (!stillIn && (out == batter || out == nonStriker)) {
                return out;
            }
        }
    }
    return "";
}

bool Scorebook::PlayInnings(const Value& innings, int number, bool fourthInnings, bool lastInnings,
                            std::string& error) {
    GameLogic::SessionManager* m = controller_.Manager();
    const std::string team = innings["team"].AsString();
    battingSide_ = SideOf(team);
    if (battingSide_ < 0) {
        error = "innings " + std::to_string(number) + " names an unknown team";
        return false;
    }
    const int bowlingSide = 1 - battingSide_;
    mismatches_ = 0;
    penalty_ = 0;
    reviews_ = Value::MakeArray();
    inningsOpen_ = true;
    AwardPenalty(innings["penalty_runs"]["pre"].AsInt());
    if (fourthInnings) {
        int target = 1;
        for (const PlayedInnings& p : played_) {
            target += p.side == battingSide_ ? -p.card.runs : p.card.runs;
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
                // A new bowler in mid-over takes over from one who could not go on (Law 17.8).
                Utils::EventAsync(SetBowlerIDEvent(bowler, d > 0));
            }

            const Value& runs = ball["runs"];
            const Value& extras = ball["extras"];
            const int wides = extras["wides"].AsInt();
            const int noBalls = extras["noballs"].AsInt();
            const int byes = extras["byes"].AsInt();
            const int legByes = extras["legbyes"].AsInt();
            if (const Value& review = ball["review"]; review.IsObject()) {
                reviews_.Append(review);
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
                    if (!dismissal) {
                        data.SetWicketsInfo(
                            kind, data_.IdOf(battingSide_, wickets[w]["player_out"].AsString()), -1);
                    }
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
            const std::string retires = RetiresAfter(ball, NextDelivery(overs, o, d));
            bool retiredHere = false;
            for (std::size_t w = 0; w < wickets.Count(); ++w) {
                retiredHere = retiredHere || wickets[w]["player_out"].AsString() == retires;
            }
            if (!retires.empty() && !retiredHere) {
                if (leftTheCrease) {
                    skipped_.push_back(where + ": " + retires + " replaced on a ball a batter left");
                } else {
                    // Not out: he may come back (Law 25.4.2).
                    data.SetWicketsInfo(WicketType::RetiredHurt, data_.IdOf(battingSide_, retires), -1);
                    leftTheCrease = true;
                }
            }
            Utils::EventAsync(GameEvents::Ball::BallCompleted(data));
            controller_.ScoreHeldDelivery();
            Drain();
            AwardPenalty(extras["penalty"].AsInt());
            // After a batsman leaves, the user sends the new pair in; where each stands is the
            // umpires' call (whether they crossed), taken from the file.
            crossingChange = leftTheCrease;
        }
    }
    const bool closedByCaptain = innings["declared"].AsBool();
    const bool declared = closedByCaptain || innings["forfeited"].AsBool();
    // A drawn match's last innings ends with the end of play, not with the game.
    const std::string result = match_["info"]["outcome"]["result"].AsString();
    const bool playEnded = lastInnings && (result == "draw" || result == "no result");
    if (inningsOpen_) {
        if (!declared && !playEnded) {
            skipped_.push_back("innings " + std::to_string(number) +
                               ": the game did not end it; ended by hand");
        }
        Utils::EventAsync(SessionManagerForceEndSession());
        Drain();
    }
    AwardPenalty(innings["penalty_runs"]["post"].AsInt());
    if (!played_.empty()) {
        played_.back().closed = played_.back().card.AllOut() || declared;
        played_.back().card.declared = closedByCaptain && !played_.back().card.AllOut();
    }
    return true;
}

GameLogic::MatchResult Scorebook::ResultOfTwoInningsEach() const {
    std::vector<GameLogic::InningsTotal> innings;
    for (const PlayedInnings& p : played_) {
        innings.push_back({p.card.teamIndex, p.card.team, p.card.runs, p.card.wickets, p.closed});
    }
    // The file holds the whole match: play is over.
    return GameLogic::MatchResult::Decide(GameLogic::MatchFormat::TwoInningsEach, innings, true);
}

GameLogic::MatchResult Scorebook::ResultOfOneInningsEach() const {
    bool penalties = false;
    std::vector<GameLogic::InningsTotal> innings;
    for (const PlayedInnings& p : played_) {
        penalties = penalties || p.card.extras.penalty != 0;
        innings.push_back({p.card.teamIndex, p.card.team, p.card.runs, p.card.wickets, p.closed});
    }
    return penalties ? GameLogic::MatchResult::Decide(GameLogic::MatchFormat::OneInningsEach, innings, true)
                     : gameResult_;
}

bool Scorebook::Run(Value& out, std::string& error) {
    if (!ReadTeams(error)) {
        return false;
    }
    data_.Register();
    const Value& info = match_["info"];
    const bool limited = info["overs"].IsNumber();
    // Played as the game plays a Test: its own rules, no bowler's limit.
    test_ = !limited;
    listening_ =
        EventManager::Instance()
            .Subscribe<&Scorebook::OnInningsComplete, &Scorebook::OnMatchCompleted, &Scorebook::OnSettings>(
                this);
    controller_.Initialize();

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
        if (!PlayInnings(inn, static_cast<int>(i + 1), !limited && i == 3, i + 1 == played.size(), error)) {
            return false;
        }
    }

    Value all = Value::MakeArray();
    for (const PlayedInnings& p : played_) {
        all.Append(Figures(p));
    }
    out = Value::MakeObject();
    out.Set("innings", std::move(all));
    result_ = limited ? ResultOfOneInningsEach() : ResultOfTwoInningsEach();
    out.Set("result", ResultValue(result_));
    Value skipped = Value::MakeArray();
    for (const std::string& s : skipped_) {
        skipped.Append(s);
    }
    out.Set("skipped", std::move(skipped));
    return true;
}

namespace {

bool IsLegal(const Value& ball) {
    return ball["extras"]["wides"].AsInt() == 0 && ball["extras"]["noballs"].AsInt() == 0;
}

bool IsDismissal(const Value& wicket) {
    bool counts = false;
    KindOf(wicket["kind"].AsString(), counts);
    return counts;
}

// Out bowled, caught or lbw, the ball is dead at the dismissal and no run off it is scored: not a
// run completed (Law 33.4 when caught), nor a bye or a leg bye.
bool ScoresNothing(const std::string& kind) {
    return kind == "bowled" || kind == "caught" || kind == "caught and bowled" || kind == "lbw";
}

// The file's own innings by the Laws: every over but the last six legal balls (Law 17.1); no
// bowler in two overs running, whole or part (Law 17.6); no ball after the tenth wicket; no runs
// off a ball on which the striker is bowled, caught or lbw.
void CheckOvers(const Value& innings, const std::string& name, int limit, std::vector<std::string>& faults) {
    const Value& overs = innings["overs"];
    std::set<std::string> lastOversBowlers;
    std::map<std::string, int> oversOf;
    int wickets = 0;
    for (std::size_t o = 0; o < overs.Count(); ++o) {
        const std::string over = name + " over " + std::to_string(overs[o]["over"].AsInt() + 1);
        const Value& deliveries = overs[o]["deliveries"];
        int legal = 0;
        std::set<std::string> bowlers;
        for (std::size_t d = 0; d < deliveries.Count(); ++d) {
            const Value& ball = deliveries[d];
            if (wickets >= 10) {
                faults.push_back(over + ": a ball after the tenth wicket");
            }
            if (ball["batter"].AsString().empty() ||
                ball["batter"].AsString() == ball["non_striker"].AsString()) {
                faults.push_back(over + ": a ball without two batters");
            }
            legal += IsLegal(ball) ? 1 : 0;
            bowlers.insert(ball["bowler"].AsString());
            // An all-run four or six is not a boundary; fewer off the bat are neither.
            if (ball["runs"]["non_boundary"].AsBool() && ball["runs"]["batter"].AsInt() < 4) {
                faults.push_back(over + ": a non-boundary of " +
                                 std::to_string(ball["runs"]["batter"].AsInt()) + " off the bat");
            }
            if (const Value& review = ball["review"]; review.IsObject()) {
                const std::string decision = review["decision"].AsString();
                if (decision != "upheld" && decision != "struck down") {
                    faults.push_back(over + ": a review decided \"" + decision + "\"");
                }
                if (review["by"].AsString().empty()) {
                    faults.push_back(over + ": a review by no side");
                }
            }
            for (std::size_t w = 0; w < ball["wickets"].Count(); ++w) {
                const std::string kind = ball["wickets"][w]["kind"].AsString();
                wickets += IsDismissal(ball["wickets"][w]) ? 1 : 0;
                const int total = ball["runs"]["total"].AsInt();
                if (ScoresNothing(kind) && total != 0) {
                    faults.push_back(over + ": out " + kind + ", yet " + std::to_string(total) +
                                     (total == 1 ? " run" : " runs") + " scored off the ball");
                }
            }
        }
        const bool last = o + 1 == overs.Count();
        if (last ? legal > 6 : legal != 6) {
            faults.push_back(over + ": " + std::to_string(legal) + " legal balls");
        }
        for (const std::string& b : bowlers) {
            if (lastOversBowlers.count(b) != 0) {
                faults.push_back(over + ": " + b + " bowled the over before too");
            }
        }
        for (const std::string& b : bowlers) {
            ++oversOf[b];
        }
        lastOversBowlers = std::move(bowlers);
    }
    // A limited-overs match limits each bowler to a fifth of the overs, a part over counting as
    // an over (ICC playing conditions).
    if (limit > 0) {
        for (const auto& [bowler, count] : oversOf) {
            if (count > limit) {
                faults.push_back(name + ": " + bowler + " bowled in " + std::to_string(count) +
                                 " overs, the limit is " + std::to_string(limit));
            }
        }
    }
}

}  // namespace

std::vector<std::string> Scorebook::Check() const {
    std::vector<std::string> faults;
    std::vector<const Value*> innings;
    const Value& all = match_["innings"];
    for (std::size_t i = 0; i < all.Count(); ++i) {
        if (!all[i]["super_over"].AsBool()) {
            innings.push_back(&all[i]);
        }
    }
    const Value& info = match_["info"];
    const int matchOvers = info["overs"].IsNumber() ? info["overs"].AsInt() : 0;
    const int limit = info["match_type"].AsString() != "Test" && matchOvers > 0 ? (matchOvers + 4) / 5 : 0;
    if (innings.size() != played_.size()) {
        faults.push_back(std::to_string(innings.size()) + " innings in the file, " +
                         std::to_string(played_.size()) + " scored");
    }
    for (std::size_t i = 0; i < innings.size(); ++i) {
        const std::string name = "innings " + std::to_string(i + 1);
        CheckOvers(*innings[i], name, limit, faults);
        if (i >= played_.size()) {
            continue;
        }
        // Penalty runs before and after the innings are its own (Law 41.17).
        int runs =
            (*innings[i])["penalty_runs"]["pre"].AsInt() + (*innings[i])["penalty_runs"]["post"].AsInt();
        int legal = 0;
        int wickets = 0;
        const Value& overs = (*innings[i])["overs"];
        for (std::size_t o = 0; o < overs.Count(); ++o) {
            const Value& deliveries = overs[o]["deliveries"];
            for (std::size_t d = 0; d < deliveries.Count(); ++d) {
                const Value& ball = deliveries[d];
                runs += ball["runs"]["total"].AsInt();
                legal += IsLegal(ball) ? 1 : 0;
                for (std::size_t w = 0; w < ball["wickets"].Count(); ++w) {
                    wickets += IsDismissal(ball["wickets"][w]) ? 1 : 0;
                }
            }
        }
        const GameLogic::InningsCard& card = played_[i].card;
        int batters = 0;
        for (const GameLogic::BattingRow& row : card.batting) {
            batters += row.runs;
        }
        int bowlersBalls = 0;
        for (const GameLogic::BowlingRow& row : card.bowling) {
            bowlersBalls += row.balls;
        }
        const auto expect = [&](const char* what, int card, int want) {
            if (card != want) {
                faults.push_back(name + ": " + what + " " + std::to_string(card) + ", should be " +
                                 std::to_string(want));
            }
        };
        expect("the batters' runs and the extras", batters + card.extras.Total(), card.runs);
        expect("the bowlers' balls", bowlersBalls, card.balls);
        expect("the total", card.runs, runs);
        // The chase's target is the first innings' total and one.
        if (const Value& target = (*innings[i])["target"]; target.IsObject() && i == 1) {
            expect("the target", target["runs"].AsInt(), played_[0].card.runs + 1);
        }
        expect("the legal balls", card.balls, legal);
        expect("the wickets", card.wickets, wickets);
    }
    return faults;
}

std::string Scorebook::Card() const {
    GameLogic::MatchReport report;
    report.completed = true;
    const Value& toss = match_["info"]["toss"];
    if (toss.IsObject() && !played_.empty()) {
        // The report names the toss from the side batting first: take it as the user's.
        report.tossKnown = true;
        report.userBatsFirst = true;
        report.userWonToss = toss["winner"].AsString() == played_.front().card.team;
        // Both sides by name, as the file lists them: a match stopped before the chase has one
        // innings only.
        const Value& teams = match_["info"]["teams"];
        if (teams.IsArray() && teams.Count() == 2) {
            const std::string first = played_.front().card.team;
            const std::string a = teams[0].AsString();
            const std::string b = teams[1].AsString();
            if (a == first || b == first) {
                report.userTeam = first;
                report.opponentTeam = a == first ? b : a;
            }
        }
    }
    for (std::size_t i = 0; i < played_.size(); ++i) {
        GameLogic::InningsCard card = played_[i].card;
        // A side that bats again straight after its first innings is following on.
        card.followOn = i == 2 && played_[1].side == played_[2].side;
        report.card.innings.push_back(std::move(card));
    }
    report.result = result_;
    return GameLogic::FormatReport(report);
}

}  // namespace

int main(int argc, char** argv) {
    const bool card = argc == 3 && std::string(argv[1]) == "--card";
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !card && !check) {
        std::cerr << "usage: scorebook [--card | --check] MATCH.json\n";
        return 2;
    }
    const char* path = argv[argc - 1];
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "scorebook: cannot read " << path << "\n";
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string parseError;
    const std::optional<Value> match = engine::json::TryParse(text.str(), &parseError);
    if (!match || !match->IsObject()) {
        std::cerr << "scorebook: " << path << " is not a match: " << parseError << "\n";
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
    std::string printed;
    std::vector<std::string> faults;
    bool ok = false;
    {
        Scorebook book(*match);
        ok = book.Run(out, error);
        printed = ok && card ? book.Card() : std::string();
        if (ok && check) {
            faults = book.Check();
        }
    }
    EventManager::Instance().Release();
    engine::Prefs::ConfigureDefault({});
    std::error_code ignored;
    std::filesystem::remove_all(store, ignored);
    if (!ok) {
        std::cerr << "scorebook: " << error << "\n";
        return 1;
    }
    if (check) {
        for (const std::string& f : faults) {
            std::cout << f << "\n";
        }
        return faults.empty() ? 0 : 1;
    }
    if (card) {
        std::cout << printed;
    } else {
        std::cout << engine::json::Dump(out) << "\n";
    }
    return 0;
}
