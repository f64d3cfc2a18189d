#include "record/match_record.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "ball/records/ground_data.h"
#include "engine/core/application.h"
#include "engine/core/output_file.h"
#include "engine/core/transform.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/field/field_rules.h"
#include "match/scoring/match_result.h"
#include "match/scoring/session_events.h"
#include "match/scoring/session_manager.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/team_session_info.h"

namespace {

using engine::json::Value;
using GameConsts::BallType;
using GameConsts::ByesType;
using GameConsts::WicketType;
namespace IGE = GameEvents::InGameEvents;

// One world unit in metres.
constexpr double kMetresPerUnit = 3.42;

// The key of the preference store under which a running match's record so far is kept beside
// the match's own save, so that a match taken up again is recorded whole.
constexpr const char* kProgressKey = "MatchRecord.Progress";

// Where a catch was held, on the ground's plane from its centre.
struct CatchPlace {
    double x = 0;
    double z = 0;
    double fromCentre = 0;
    bool insideCircle = false;
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("z", z);
        v("fromCentre", fromCentre);
        v("insideCircle", insideCircle);
    }
};

// A review of a delivery, as the record writes it.
struct Review {
    std::string by;
    std::string batter;
    // The reviewing side got the decision it asked for.
    bool upheld = false;
    template <class V>
    void Fields(V& v) {
        v("by", by);
        v("batter", batter);
        v("upheld", upheld);
    }
};

// What the record keeps of a scored delivery.
struct Delivery {
    BallType ballType = BallType::Valid;
    int batterRuns = 0;
    int extraRuns = 0;
    ByesType byes = ByesType::None;
    WicketType wicket = WicketType::None;
    std::string batter;
    std::string nonStriker;
    std::string bowler;
    std::string playerOut;
    std::string fielder;
    std::optional<CatchPlace> caughtAt;
    // The batter's four or six was run, not a boundary.
    bool nonBoundary = false;
    std::optional<Review> review;
    template <class V>
    void Fields(V& v) {
        v("ballType", ballType);
        v("batterRuns", batterRuns);
        v("extraRuns", extraRuns);
        v("byes", byes);
        v("wicket", wicket);
        v("batter", batter);
        v("nonStriker", nonStriker);
        v("bowler", bowler);
        v("playerOut", playerOut);
        v("fielder", fielder);
        v("caughtAt", caughtAt);
        v("nonBoundary", nonBoundary);
        v("review", review);
    }
};

struct Innings {
    int teamIndex = 0;
    std::string team;
    bool declared = false;
    // The fielding side's wicket-keeper, an extra field of the record.
    std::string keeper;
    std::vector<Delivery> deliveries;
    template <class V>
    void Fields(V& v) {
        v("teamIndex", teamIndex);
        v("team", team);
        v("declared", declared);
        v("keeper", keeper);
        v("deliveries", deliveries);
    }
};

// The wickets an innings has lost so far (a retirement not out is none).
int Wickets(const Innings& innings) {
    int n = 0;
    for (const Delivery& d : innings.deliveries) {
        n += GameConsts::IsWicket(d.wicket) ? 1 : 0;
    }
    return n;
}

int Runs(const Innings& innings) {
    int n = 0;
    for (const Delivery& d : innings.deliveries) {
        n += d.batterRuns + d.extraRuns;
    }
    return n;
}

struct Side {
    int teamIndex = 0;
    std::string name;
    std::vector<std::string> players;
    template <class V>
    void Fields(V& v) {
        v("teamIndex", teamIndex);
        v("name", name);
        v("players", players);
    }
};

// The record so far, as kept beside a running match's save.
struct Progress {
    // The user's side, learned at the first innings.
    int userTeam = -1;
    // The day the match began, "YYYY-MM-DD".
    std::string date;
    std::vector<Side> sides;
    std::vector<Innings> innings;
    template <class V>
    void Fields(V& v) {
        v("userTeam", userTeam);
        v("date", date);
        v("sides", sides);
        v("innings", innings);
    }
};

// Today's date, UTC, "YYYY-MM-DD"; SOURCE_DATE_EPOCH (seconds), when set, stands for the clock, so
// that a match recorded twice gives the same file.
std::string Today() {
    std::time_t now = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch != '\0') {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (end != nullptr && *end == '\0' && seconds >= 0) {
            now = static_cast<std::time_t>(seconds);
        }
    }
    std::tm day{};
    gmtime_r(&now, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

// The day `days` after `date` ("YYYY-MM-DD").
std::string DaysAfter(const std::string& date, int days) {
    std::tm day{};
    if (std::sscanf(date.c_str(), "%d-%d-%d", &day.tm_year, &day.tm_mon, &day.tm_mday) != 3) {
        return date;
    }
    day.tm_year -= 1900;
    day.tm_mon -= 1;
    day.tm_mday += days;
    day.tm_hour = 12;
    const std::time_t t = timegm(&day);
    std::tm out{};
    gmtime_r(&t, &out);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &out);
    return text;
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool Names(const std::vector<std::string>& eleven, const std::string& name) {
    return !name.empty() && std::find(eleven.begin(), eleven.end(), name) != eleven.end();
}

// The record kept with a save is stored input: taken up only when it is a record the scorebook
// would play, of a limited match of `overs` overs; `why` names the first fault.
// `overs` is an innings' overs, or a Test's day's: a Test plays up to four innings in five days,
// a side batting twice running after the follow-on.
bool Readable(const Progress& p, int overs, bool test, std::string& why) {
    auto fault = [&why](const std::string& what) {
        why = what;
        return false;
    };
    if (p.sides.size() != 2 || p.sides[0].teamIndex == p.sides[1].teamIndex) {
        return fault("not two sides");
    }
    for (const Side& s : p.sides) {
        if (s.name.empty() || s.players.size() != 11 ||
            std::find(s.players.begin(), s.players.end(), std::string()) != s.players.end()) {
            return fault("a side that is not a named eleven");
        }
    }
    if (p.userTeam != -1 && p.userTeam != p.sides[0].teamIndex && p.userTeam != p.sides[1].teamIndex) {
        return fault("the user's side is neither side");
    }
    if (p.innings.size() > (test ? 4u : 2u)) {
        return fault(test ? "more innings than a Test has" : "more innings than a limited match has");
    }
    for (std::size_t i = 0; i < p.innings.size(); ++i) {
        const Innings& in = p.innings[i];
        const bool first = p.sides[0].teamIndex == in.teamIndex;
        if (!first && p.sides[1].teamIndex != in.teamIndex) {
            return fault("an innings of neither side");
        }
        const Side& batting = p.sides[first ? 0 : 1];
        const Side& fielding = p.sides[first ? 1 : 0];
        if (in.team != batting.name || (!test && i == 1 && p.innings[0].teamIndex == in.teamIndex)) {
            return fault("an innings of the wrong side");
        }
        if (!in.keeper.empty() && !Names(fielding.players, in.keeper)) {
            return fault("a keeper who is not in the fielding eleven");
        }
        int legal = 0;
        int wickets = 0;
        for (const Delivery& d : in.deliveries) {
            const int type = static_cast<int>(d.ballType);
            const int wicket = static_cast<int>(d.wicket);
            if (!InRange(type, 0, 3) || !InRange(static_cast<int>(d.byes), 0, 2) || !InRange(wicket, 0, 9) ||
                !InRange(d.batterRuns, 0, 12) || !InRange(d.extraRuns, 0, 12)) {
                return fault("a delivery out of range");
            }
            if (!Names(batting.players, d.batter) || !Names(batting.players, d.nonStriker) ||
                d.batter == d.nonStriker || !Names(fielding.players, d.bowler)) {
                return fault("a delivery's batters or bowler not of the sides");
            }
            const bool out = GameConsts::IsWicket(d.wicket) || GameConsts::IsRetiredNotOut(d.wicket);
            if (out && d.playerOut != d.batter && d.playerOut != d.nonStriker) {
                return fault("a wicket of a batter not in");
            }
            if (!d.fielder.empty() && !Names(fielding.players, d.fielder)) {
                return fault("a fielder who is not in the fielding eleven");
            }
            legal += GameConsts::IsLegalDelivery(d.ballType) ? 1 : 0;
            wickets += GameConsts::IsWicket(d.wicket) ? 1 : 0;
        }
        // A Test's day plays at least its three sessions of an over.
        if (legal > (test ? 5 * std::max(overs, 3) : overs) * 6 || wickets > 10) {
            return fault("an innings longer than the match allows");
        }
    }
    return true;
}

double Round(double metres) {
    return std::round(metres * 100.0) / 100.0;
}

// The runs of a delivery by kind, as the scoring splits them.
Value ExtrasOf(const Delivery& ball) {
    int wides = 0;
    int noBalls = 0;
    int byes = 0;
    int legByes = 0;
    int rest = ball.extraRuns;
    if (ball.ballType == BallType::Wide) {
        wides = rest;
        rest = 0;
    } else if (GameConsts::IsNoBall(ball.ballType) && rest > 0) {
        noBalls = 1;
        --rest;
    }
    if (rest > 0) {
        switch (ball.byes) {
            case ByesType::LegBye:
                legByes = rest;
                break;
            case ByesType::Bye:
                byes = rest;
                break;
            case ByesType::None:
                (GameConsts::IsNoBall(ball.ballType) ? noBalls : byes) += rest;
                break;
        }
    }
    Value v = Value::MakeObject();
    for (const auto& [key, runs] : {std::pair{"byes", byes}, std::pair{"legbyes", legByes},
                                    std::pair{"noballs", noBalls}, std::pair{"wides", wides}}) {
        if (runs > 0) {
            v.Set(key, runs);
        }
    }
    return v;
}

Value WicketOf(const Delivery& d) {
    const WicketType wicket = d.wicket;
    const char* kind = "run out";
    switch (wicket) {
        case WicketType::Bowled:
            kind = "bowled";
            break;
        case WicketType::LBW:
            kind = "lbw";
            break;
        case WicketType::Caught:
            kind = d.fielder.empty() || d.fielder == d.bowler ? "caught and bowled" : "caught";
            break;
        case WicketType::Stumped:
            kind = "stumped";
            break;
        case WicketType::RetiredOut:
            kind = "retired out";
            break;
        case WicketType::RetiredHurt:
            kind = "retired hurt";
            break;
        case WicketType::RetiredNotOut:
            kind = "retired not out";
            break;
        default:
            break;
    }
    Value v = Value::MakeObject();
    v.Set("player_out", d.playerOut);
    v.Set("kind", kind);
    const bool namesFielder = wicket == WicketType::Runout || wicket == WicketType::Stumped ||
                              (wicket == WicketType::Caught && std::strcmp(kind, "caught") == 0);
    if (!d.fielder.empty() && namesFielder) {
        Value fielders = Value::MakeArray();
        Value f = Value::MakeObject();
        f.Set("name", d.fielder);
        fielders.Append(std::move(f));
        v.Set("fielders", std::move(fielders));
    }
    if (wicket == WicketType::Caught && d.caughtAt) {
        Value at = Value::MakeObject();
        at.Set("x", Round(d.caughtAt->x));
        at.Set("z", Round(d.caughtAt->z));
        at.Set("from_centre", Round(d.caughtAt->fromCentre));
        at.Set("inside_circle", d.caughtAt->insideCircle);
        v.Set("caught_at", std::move(at));
    }
    return v;
}

// Who took over from whom before a delivery: a bowler finishing another's over, a batter coming in
// for one who retired. Null when nobody did.
Value ReplacementsOf(const Delivery& d, const Delivery* before, bool sameOver) {
    Value role = Value::MakeArray();
    const auto add = [&role](const std::string& in, const std::string& out, const char* reason,
                             const char* what) {
        Value r = Value::MakeObject();
        r.Set("in", in);
        r.Set("out", out);
        r.Set("reason", reason);
        r.Set("role", what);
        role.Append(std::move(r));
    };
    if (before != nullptr && sameOver && before->bowler != d.bowler) {
        // The game does not say why he could not go on.
        add(d.bowler, before->bowler, "unknown", "bowler");
    }
    if (before != nullptr && GameConsts::IsRetiredNotOut(before->wicket)) {
        const std::string& out = before->playerOut;
        for (const std::string& in : {d.batter, d.nonStriker}) {
            if (in != before->batter && in != before->nonStriker) {
                add(in, out, before->wicket == WicketType::RetiredHurt ? "injury" : "unknown", "batter");
            }
        }
    }
    if (role.Count() == 0) {
        return Value();
    }
    Value v = Value::MakeObject();
    v.Set("role", std::move(role));
    return v;
}

Value DeliveryOf(const Delivery& d, const Delivery* before, bool sameOver, const std::string& battingTeam,
                 const std::string& fieldingTeam) {
    Value v = Value::MakeObject();
    v.Set("batter", d.batter);
    v.Set("bowler", d.bowler);
    v.Set("non_striker", d.nonStriker);
    Value runs = Value::MakeObject();
    runs.Set("batter", d.batterRuns);
    runs.Set("extras", d.extraRuns);
    if (d.nonBoundary) {
        runs.Set("non_boundary", true);
    }
    runs.Set("total", d.batterRuns + d.extraRuns);
    v.Set("runs", std::move(runs));
    if (Value replaced = ReplacementsOf(d, before, sameOver); replaced.IsObject()) {
        v.Set("replacements", std::move(replaced));
    }
    if (d.review) {
        Value r = Value::MakeObject();
        r.Set("by", d.review->by == "batting" ? battingTeam : fieldingTeam);
        r.Set("batter", d.review->batter);
        r.Set("decision", d.review->upheld ? "upheld" : "struck down");
        r.Set("type", "wicket");
        v.Set("review", std::move(r));
    }
    Value extras = ExtrasOf(d);
    if (extras.Count() > 0) {
        v.Set("extras", std::move(extras));
    }
    const WicketType kind = d.wicket;
    if (GameConsts::IsWicket(kind) || GameConsts::IsRetiredNotOut(kind)) {
        Value wickets = Value::MakeArray();
        wickets.Append(WicketOf(d));
        v.Set("wickets", std::move(wickets));
    }
    return v;
}

Value InningsOf(const Innings& innings, const std::string& fieldingTeam, const Value& target,
                const Value& powerplays) {
    Value v = Value::MakeObject();
    v.Set("team", innings.team);
    Value overs = Value::MakeArray();
    Value over;
    int legal = 0;
    int overNumber = -1;
    const Delivery* before = nullptr;
    for (const Delivery& d : innings.deliveries) {
        const bool sameOver = legal / 6 == overNumber;
        if (legal / 6 != overNumber) {
            if (overNumber >= 0) {
                overs.Append(std::move(over));
            }
            overNumber = legal / 6;
            over = Value::MakeObject();
            over.Set("over", overNumber);
            over.Set("deliveries", Value::MakeArray());
        }
        Value list = over["deliveries"];
        list.Append(DeliveryOf(d, before, sameOver, innings.team, fieldingTeam));
        over.Set("deliveries", std::move(list));
        legal += GameConsts::IsLegalDelivery(d.ballType) ? 1 : 0;
        before = &d;
    }
    if (overNumber >= 0) {
        overs.Append(std::move(over));
    }
    v.Set("overs", std::move(overs));
    if (powerplays.IsArray() && powerplays.Count() > 0) {
        v.Set("powerplays", powerplays);
    }
    if (target.IsObject()) {
        v.Set("target", target);
    }
    if (innings.declared) {
        v.Set("declared", true);
    }
    if (!innings.keeper.empty()) {
        v.Set("keeper", innings.keeper);
    }
    return v;
}

Value OutcomeOf(const GameLogic::MatchResult& r) {
    using Kind = GameLogic::MatchResult::Kind;
    Value v = Value::MakeObject();
    Value by = Value::MakeObject();
    switch (r.kind) {
        case Kind::Runs:
            by.Set("runs", r.margin);
            break;
        case Kind::Wickets:
            by.Set("wickets", r.margin);
            break;
        case Kind::InningsAndRuns:
            by.Set("innings", 1);
            by.Set("runs", r.margin);
            break;
        case Kind::Tie:
            v.Set("result", "tie");
            return v;
        case Kind::Draw:
            v.Set("result", "draw");
            return v;
        case Kind::NoResult:
            v.Set("result", "no result");
            return v;
    }
    v.Set("winner", r.winner);
    v.Set("by", std::move(by));
    return v;
}

}  // namespace

struct MatchRecord::State : Progress {
    Settings settings;
    EventManager::Subscriptions listening;
    BusRejoin rejoin;
    int frameStart = -1;
    bool open = false;
    bool written = false;
    bool failed = false;

    // A delivery was completed and its scored record is awaited; `slot` is where it went.
    bool awaiting = false;
    int slot = -1;
    // The batting side's wickets before the awaited delivery: a wicket the scoring did not count
    // (one still under review) is not the record's.
    int wicketsBefore = 0;
    std::optional<CatchPlace> lastCatch;
    // The ball went over the boundary (its four or six was not run).
    bool boundary = false;
    // A review offered on the ball in play, by the batting side or the fielding side; taken when
    // the side chose to; and how it ended, once it did.
    std::optional<bool> reviewOfferedToBatting;
    std::optional<bool> reviewBy;
    std::optional<Review> review;
    // A Test's last day of play reached (0 the first).
    int lastDay = 0;
    // The ground, as the match's intro names it.
    std::string venue;
    // The scoring's toss, read at the first innings start (a match taken up from its save keeps it).
    std::optional<GameLogic::SessionManager::TossCall> toss;
    // Taken up from a save: the record so far kept with the save goes on at the first innings
    // start (or, when none fits the match, the record starts there).
    bool resumed = false;
    std::optional<Progress> kept;

    void Listen() {
        if (!rejoin.Due()) {
            return;
        }
        listening =
            EventManager::Instance()
                .Subscribe<&State::OnInningsStart, &State::OnInningsEnd, &State::OnRelease, &State::OnGrab,
                           &State::OnBallCompleted, &State::OnScored, &State::OnDeclare, &State::OnSave,
                           &State::OnMatchCompleted, &State::OnBoundary, &State::OnReviewOffered,
                           &State::OnReviewChosen, &State::OnReviewed>(this);
    }

    // Beside the running match's save, after the ball it saves (a Test's days with it).
    void OnSave(IGE::SaveGameState&) {
        if (!SaveManager::SetString(kProgressKey,
                                    engine::json::ToJson(static_cast<const Progress&>(*this)))) {
            engine::Debug::LogError("MatchRecord : the record so far could not be kept with the saved match");
        }
    }

    // The record kept with the save goes on when it is the match the scoring took up: the same
    // innings, side, runs and wickets.
    void TakeUpKept(GameLogic::SessionManager& m) {
        std::optional<Progress> p = std::move(kept);
        kept.reset();
        std::string why;
        if (p && !Readable(*p, settings.overs, settings.test, why)) {
            engine::Debug::LogWarning("MatchRecord : the record kept with the saved match is refused (" +
                                      why + "); the record starts at the resumed ball");
            return;
        }
        const Sessions::TeamSession* bat = m.BattingSession();
        // A Test's innings count is its own (its runs of play are sessions of one).
        const bool goesOn = p && !p->innings.empty() && bat != nullptr && bat->battingInfo &&
                            (settings.test || p->innings.size() == (m.IsSecondSession() ? 2u : 1u)) &&
                            p->innings.back().teamIndex == bat->teamIndex &&
                            Runs(p->innings.back()) == bat->battingInfo->runsScored &&
                            Wickets(p->innings.back()) == m.GetBattingTeamWicketsFallenCount();
        // Or saved at the break: the record holds the first innings, and the chase begins now.
        const bool atTheBreak = p && p->innings.size() == 1 && m.IsSecondSession() && bat != nullptr &&
                                bat->battingInfo && p->innings.back().teamIndex != bat->teamIndex &&
                                bat->battingInfo->ballsFaced == 0 &&
                                m.GetBattingTeamWicketsFallenCount() == 0;
        // Or a Test saved between its innings: the last one kept is over, the next begins now.
        const bool betweenTestInnings = p && settings.test && !p->innings.empty() && bat != nullptr &&
                                        bat->battingInfo && bat->battingInfo->ballsFaced == 0 &&
                                        m.GetBattingTeamWicketsFallenCount() == 0 &&
                                        (p->innings.back().teamIndex != bat->teamIndex ||
                                         p->innings.back().declared || Wickets(p->innings.back()) >= 10);
        const bool fits = goesOn || atTheBreak || betweenTestInnings;
        if (!fits) {
            engine::Debug::LogWarning(std::string("MatchRecord : ") +
                                      (p ? "the record kept with the saved match is not that match's"
                                         : "the saved match was played without a record") +
                                      "; the record starts at the resumed ball");
            return;
        }
        const std::string today = date;
        static_cast<Progress&>(*this) = std::move(*p);
        // Kept before the record held its date.
        if (date.empty()) {
            date = today;
        }
    }

    static GameLogic::SessionManager* Manager() {
        return GameEvents::InGameEvents::GetSessionManagerEvent::AskNow();
    }

    static std::string NameIn(const std::shared_ptr<GameLogic::TeamSessionInfo>& side, int id) {
        const auto* p = side && id >= 0 ? side->FindPlayer(id) : nullptr;
        return p != nullptr ? p->PlayerName : std::string();
    }

    void NoteSide(const GameLogic::SessionManager& m, const GameLogic::TeamSessionInfo& info) {
        for (const Side& s : sides) {
            if (s.teamIndex == info.teamIndex()) {
                return;
            }
        }
        Side s;
        s.teamIndex = info.teamIndex();
        s.name = info.teamName();
        for (int id : m.GetPlayerIDsInTeam(s.teamIndex)) {
            const auto* p = info.FindPlayer(id);
            s.players.push_back(p != nullptr ? p->PlayerName : std::to_string(id));
        }
        sides.push_back(std::move(s));
    }

    void OnInningsStart(IGE::OnTeamSessionStartedEvent&) {
        awaiting = false;
        slot = -1;
        GameLogic::SessionManager* m = Manager();
        if (m == nullptr || !m->GetBattingTeamInfo() || !m->GetBowlingTeamInfo()) {
            return;
        }
        if (resumed) {
            resumed = false;
            TakeUpKept(*m);
        }
        if (!toss) {
            toss = m->toss;
        }
        if (settings.test) {
            Utils::EventAsync(IGE::TestMatchInfoEvent([this](GameConsts::TestMatchDayType day, int) {
                lastDay = std::max(lastDay, static_cast<int>(day));
            }));
        }
        if (venue.empty()) {
            Utils::EventAsync(
                GameEvents::MatchIntroDataEvent([this](std::shared_ptr<GameLogic::MatchIntroData> intro) {
                    if (intro) {
                        venue = intro->stadiumName;
                    }
                }));
        }
        const auto bat = m->GetBattingTeamInfo();
        NoteSide(*m, *bat);
        NoteSide(*m, *m->GetBowlingTeamInfo());
        if (userTeam < 0) {
            userTeam = m->isUserSelectedTeamBatting ? bat->teamIndex() : m->GetBowlingTeamInfo()->teamIndex();
        }
        // A Test's later run of play goes on with the innings it resumes: the same side batting on
        // in an innings neither all out nor declared (a follow-on comes after a completed one). The
        // run's score and overs could not tell: its overs start again at nought, and an innings at
        // 0/0 after a first run of play of maidens was written as two.
        if (!innings.empty() && innings.back().teamIndex == bat->teamIndex() && !innings.back().declared &&
            Wickets(innings.back()) < 10) {
            return;
        }
        innings.push_back({bat->teamIndex(), bat->teamName(), false, {}, {}});
    }

    void OnInningsEnd(IGE::OnTeamSessionComplete&) {
        awaiting = false;
        slot = -1;
    }

    void OnDeclare(IGE::DeclareCurrentInnings&) {
        if (!innings.empty()) {
            innings.back().declared = true;
        }
    }

    void OnRelease(GameEvents::Ball::BallReleaseEvent&) {
        lastCatch.reset();
        boundary = false;
        reviewOfferedToBatting.reset();
        reviewBy.reset();
        review.reset();
    }

    void OnBoundary(IGE::BallCrossedBoundary&) { boundary = true; }

    void OnReviewOffered(IGE::TriggerReviewEvent& e) { reviewOfferedToBatting = e.isBattingTeamDRS; }

    void OnReviewChosen(IGE::SendUserDRSDecisionEvent& e) {
        if (e.decision && reviewOfferedToBatting) {
            reviewBy = *reviewOfferedToBatting;
        }
    }

    // The decision after a review the side took: upheld when it went the reviewing side's way.
    void OnReviewed(IGE::ReviewStatusUpdatedEvent& e) {
        if (!reviewBy || innings.empty()) {
            return;
        }
        const BallData& b = e.updatedBallData;
        const bool out = GameConsts::IsWicket(b.wicketInfo->wicketType);
        GameLogic::SessionManager* m = Manager();
        Review r;
        r.by = *reviewBy ? "batting" : "fielding";
        const int batter = b.wicketInfo->batsmanID >= 0 ? b.wicketInfo->batsmanID : b.battingInfo->batsmanID;
        r.batter = m != nullptr ? NameIn(m->GetBattingTeamInfo(), batter) : std::string();
        r.upheld = *reviewBy ? !out : out;
        review = r;
        reviewBy.reset();
        if (slot >= 0 && static_cast<std::size_t>(slot) < innings.back().deliveries.size()) {
            innings.back().deliveries[static_cast<std::size_t>(slot)].review = review;
        }
    }

    void OnGrab(GameEvents::PlayerGrabBallEvent& e) {
        if (!e.isCaughtInFlight || e.playerTransform == nullptr) {
            return;
        }
        const engine::Vector3 at = e.playerTransform->position();
        std::optional<CatchPlace> place;
        // Answered at once by the rules, which hold the ground.
        Utils::EventAsync(GameEvents::InGameEvents::GetGroundDataEvent(
            [&](const GroundData& ground, engine::Vector3 centre) {
                const double dx = at.x - centre.x;
                const double dz = at.z - centre.z;
                const double r = std::sqrt(dx * dx + dz * dz);
                // The game's own inner circle, the one its field rules count.
                place = CatchPlace{dx * kMetresPerUnit, dz * kMetresPerUnit, r * kMetresPerUnit,
                                   r < ground.doubleRadius};
            }));
        lastCatch = place;
    }

    void OnBallCompleted(GameEvents::Ball::BallCompleted&) {
        awaiting = true;
        slot = -1;
        const GameLogic::SessionManager* m = Manager();
        wicketsBefore = m != nullptr ? m->GetBattingTeamWicketsFallenCount() : 0;
    }

    // The scoring's snapshot after a delivery: its scored record is final (or final until a
    // review or revive scores it again, which replaces it).
    void OnScored(IGE::MatchDataAfterBallCompleteEvent&) {
        GameLogic::SessionManager* m = Manager();
        if (!awaiting || innings.empty() || m == nullptr || !m->ballDataBeforeProcess) {
            return;
        }
        const auto bat = m->GetBattingTeamInfo();
        const auto bowl = m->GetBowlingTeamInfo();
        const BallData& ball = *m->ballDataBeforeProcess;
        Delivery d;
        d.ballType = ball.ballType;
        d.batterRuns = ball.scoreInfo.playerScored;
        d.extraRuns = ball.scoreInfo.extrasScored;
        d.byes = ball.scoreInfo.byesType;
        d.wicket = ball.wicketInfo->wicketType;
        d.batter = NameIn(bat, ball.battingInfo->batsmanID);
        d.nonStriker = NameIn(bat, ball.battingInfo->runnerID);
        d.bowler = NameIn(bowl, ball.bowlingInfo->bowlerId);
        d.playerOut = NameIn(bat, ball.wicketInfo->batsmanID);
        d.fielder = NameIn(bowl, ball.wicketInfo->caughtByID);
        if (d.fielder.empty() && d.wicket == WicketType::Stumped) {
            d.fielder = NameIn(bowl, m->activeKeeperID());
        }
        if (m->GetBattingTeamWicketsFallenCount() <= wicketsBefore &&
            !GameConsts::IsRetiredNotOut(d.wicket)) {
            d.wicket = WicketType::None;
        }
        d.caughtAt = lastCatch;
        d.nonBoundary = (d.batterRuns == 4 || d.batterRuns == 6) && !boundary;
        d.review = review;
        if (innings.back().keeper.empty()) {
            innings.back().keeper = NameIn(bowl, m->activeKeeperID());
        }
        std::vector<Delivery>& list = innings.back().deliveries;
        if (slot < 0) {
            slot = static_cast<int>(list.size());
            list.push_back(std::move(d));
        } else {
            list[static_cast<std::size_t>(slot)] = std::move(d);
        }
    }

    void OnMatchCompleted(IGE::MatchCompletedEvent& e) {
        const auto* result =
            dynamic_cast<const GameLogic::CricketMatchCompleted*>(e.matchCompletedData.get());
        if (written || failed || result == nullptr) {
            return;
        }
        std::string error;
        if (WriteWhole(settings.path, engine::json::Dump(Document(result->result), 1) + "\n", error)) {
            written = true;
            SaveManager::DeleteKey(kProgressKey);
            engine::Debug::Log("MatchRecord : the match written to " + settings.path);
        } else {
            failed = true;
            engine::Debug::LogError("MatchRecord : " + error);
        }
    }

    Value Document(const GameLogic::MatchResult& result) const {
        Value meta = Value::MakeObject();
        meta.Set("data_version", "1.1.0");
        meta.Set("created", Today());
        meta.Set("revision", 1);
        meta.Set("created_by", "cricket");

        Value info = Value::MakeObject();
        info.Set("balls_per_over", 6);
        // A Test's days of play, from the first to the last it reached; a limited match's one day.
        Value dates = Value::MakeArray();
        const std::string first = date.empty() ? Today() : date;
        for (int day = 0; day <= (settings.test ? lastDay : 0); ++day) {
            dates.Append(DaysAfter(first, day));
        }
        info.Set("dates", std::move(dates));
        // The game's sides are men's national sides.
        info.Set("gender", "male");
        info.Set("match_type", settings.test ? "Test" : (settings.overs == 20 ? "T20" : "limited overs"));
        if (!settings.test) {
            info.Set("overs", settings.overs);
        }
        info.Set("outcome", OutcomeOf(result));
        Value teams = Value::MakeArray();
        Value players = Value::MakeObject();
        for (const Side& s : sides) {
            teams.Append(s.name);
            Value list = Value::MakeArray();
            for (const std::string& p : s.players) {
                list.Append(p);
            }
            players.Set(s.name, std::move(list));
        }
        info.Set("players", std::move(players));
        info.Set("teams", std::move(teams));
        info.Set("team_type", "international");
        if (!venue.empty()) {
            info.Set("venue", venue);
        }
        if (toss && sides.size() == 2 && !innings.empty()) {
            const int first = innings.front().teamIndex;
            const int user = userTeam >= 0 ? userTeam : (toss->userBatsFirst ? first : -1);
            const Side* winner = nullptr;
            for (const Side& s : sides) {
                if ((s.teamIndex == user) == toss->userWon) {
                    winner = &s;
                }
            }
            if (winner != nullptr) {
                Value call = Value::MakeObject();
                // From the call itself: a record taken up in the chase starts with the side that
                // batted second.
                call.Set("decision", toss->userWon == toss->userBatsFirst ? "bat" : "field");
                call.Set("winner", winner->name);
                info.Set("toss", std::move(call));
            }
        }

        // A limited match's power play (its first, the one the game's field rules keep), and the
        // chase's target.
        Value powerplays = Value::MakeArray();
        if (!settings.test) {
            if (const int balls = FieldRules::PowerPlayBalls(settings.overs); balls > 0) {
                Value p = Value::MakeObject();
                p.Set("from", 0.1);
                p.Set("to", (balls - 1) / 6 + ((balls - 1) % 6 + 1) / 10.0);
                p.Set("type", "mandatory");
                powerplays.Append(std::move(p));
            }
        }
        Value all = Value::MakeArray();
        for (std::size_t n = 0; n < innings.size(); ++n) {
            const Innings& i = innings[n];
            std::string fielding;
            for (const Side& s : sides) {
                fielding = s.teamIndex != i.teamIndex ? s.name : fielding;
            }
            Value target;
            if (!settings.test && n == 1) {
                target = Value::MakeObject();
                target.Set("overs", settings.overs);
                target.Set("runs", Runs(innings[0]) + 1);
            }
            all.Append(InningsOf(i, fielding, target, powerplays));
        }
        Value doc = Value::MakeObject();
        doc.Set("meta", std::move(meta));
        doc.Set("info", std::move(info));
        doc.Set("innings", std::move(all));
        return doc;
    }
};

bool MatchRecord::WriteWhole(const std::string& path, const std::string& text, std::string& error) {
    const engine::OutputFile out = engine::OutputFile::Check(path);
    std::string why;
    if (!out.Write(text, why)) {
        error = "cannot write the record " + path + ": " + why;
        return false;
    }
    return true;
}

std::unique_ptr<MatchRecord> MatchRecord::Open(const Settings& settings, std::string& error) {
    // Found out now, not after a whole match: what the path names, and that the folder of a file
    // to replace takes the temporary.
    const engine::OutputFile out = engine::OutputFile::Check(settings.path);
    if (out.way == engine::OutputFile::Way::Refused) {
        error = "cannot write the record " + settings.path + ": " + out.why;
        return nullptr;
    }
    if (out.way == engine::OutputFile::Way::Replace) {
        const std::string probe = out.path + ".part-" + std::to_string(::getpid());
        std::FILE* file = std::fopen(probe.c_str(), "wb");
        if (file == nullptr) {
            error = "cannot write the record " + settings.path + ": " + std::strerror(errno);
            return nullptr;
        }
        std::fclose(file);
        std::remove(probe.c_str());
    }
    std::unique_ptr<MatchRecord> record(new MatchRecord());
    record->state = std::make_unique<State>();
    State* s = record->state.get();
    s->settings = settings;
    s->date = Today();
    s->open = true;
    if (settings.resume) {
        s->resumed = true;
        const std::string text = SaveManager::GetString(kProgressKey, "");
        Progress p;
        std::string why;
        if (!text.empty() && engine::json::FromJson(text, p, &why)) {
            s->kept = std::move(p);
        } else if (!text.empty()) {
            engine::Debug::LogWarning("MatchRecord : the record kept with the saved match is unreadable (" +
                                      why + ")");
        }
    }
    // The bus is emptied whenever a scene's root goes: the listeners join again after that.
    s->frameStart =
        engine::Application::AddFrameCallback(engine::FramePhase::FrameStart, [s] { s->Listen(); });
    return record;
}

MatchRecord::~MatchRecord() {
    Close();
}

void MatchRecord::Close() {
    if (!state || !state->open) {
        return;
    }
    state->open = false;
    engine::Application::RemoveFrameCallback(state->frameStart);
    state->listening.Reset();
    state->rejoin.Reset();
    if (!state->written && !state->failed) {
        engine::Debug::LogWarning("MatchRecord : the match did not end; no record written to " +
                                  state->settings.path);
    }
}

bool MatchRecord::Written() const {
    return state && state->written;
}

bool MatchRecord::Failed() const {
    return state && state->failed;
}
