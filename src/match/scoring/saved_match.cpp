#include "match/scoring/saved_match.h"

#include <algorithm>
#include <optional>

#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/save/save_manager.h"
#include "match/scoring/session_manager.h"
#include "match/scoring/team_session.h"

namespace GameLogic::SerializableClasses {

namespace {

template <class Record>
bool Parse(const std::string& text, Record& out) {
    std::string error;
    return engine::json::FromJson(text, out, &error);
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool Valid(const BattingStatsJsonClass& b) {
    return InRange(b.sessionStatus, 0, 3) && b.ballsFaced >= 0 && b.runsScored >= 0 && b.foursScored >= 0 &&
           b.sixesScored >= 0 && InRange(static_cast<int>(b.wicketInfo.wicketType), 0, 9);
}

bool Valid(const BowlingStatsJsonClass& b) {
    return InRange(b.sessionStatus, 0, 3) && b.dotBallsBowled >= 0 && b.extraRunsGiven >= 0 &&
           b.runsGiven >= 0 && b.foursGiven >= 0 && b.sixesGiven >= 0 && b.noOfBallsBowledInCurrentOver <= 5;
}

bool Valid(const MiniBallData& m) {
    return InRange(static_cast<int>(m.scoreInfo.byesType), 0, 2) &&
           InRange(static_cast<int>(m.wicketInfo->wicketType), 0, 9);
}

// A record's saved part and its state, into and out of the text's form. The bowling figures
// are set as they were written; adding the runs again would count a dot ball and spoil a
// maiden that the text does not show.
template <class Json, class Figures, class Stats>
Json SavedFigures(const Stats& stats) {
    Json j;
    static_cast<Figures&>(j) = stats;
    j.sessionStatus = static_cast<std::int32_t>(stats.sessionStatus);
    return j;
}
template <class Figures, class Json, class Stats>
void LoadFigures(const Json& j, Stats& stats) {
    static_cast<Figures&>(stats) = j;
    stats.sessionStatus = static_cast<SessionStatus>(j.sessionStatus);
}
void Apply(const BattingStatsJsonClass& j, BattingStats& s) {
    LoadFigures<BattingFigures>(j, s);
}
void Apply(const BowlingStatsJsonClass& j, BowlingStats& s) {
    LoadFigures<BowlingFigures>(j, s);
    s.oversTowardLimit = std::max(j.oversTowardLimit.value_or(0), s.oversBowled);
}

// Where a record and its saved form share fields of different types, the fields are listed
// once, as a function of (copy, saved form, record) that calls copy(saved.field, record.field)
// for each; run with ToSaved the list fills the saved form, with FromSaved the record.
struct ToSaved {
    template <class Saved, class Field>
    void operator()(Saved& saved, const Field& field) const {
        saved = static_cast<Saved>(field);
    }
};
struct FromSaved {
    template <class Saved, class Field>
    void operator()(const Saved& saved, Field& field) const {
        field = static_cast<Field>(saved);
    }
};
template <class List, class Saved, class Record>
void Save(const List& list, Saved& saved, const Record& record) {
    list(ToSaved{}, saved, record);
}
template <class List, class Saved, class Record>
void Load(const List& list, const Saved& saved, Record& record) {
    list(FromSaved{}, saved, record);
}

// The parts of the session manager's text that are plain fields of the manager.
constexpr auto kManagerFields = [](auto copy, auto& saved, auto& manager) {
    copy(saved.TeamA, manager.TeamA);
    copy(saved.TeamB, manager.TeamB);
    copy(saved.numberOfOversInMatch, manager.numberOfOversInMatch);
    copy(saved.noOfSessionsCompleted, manager.noOfSessionsCompleted);
};

struct ParsedPlayer {
    PlayerSessionJsonClass player;
    std::optional<BattingStatsJsonClass> batting;
    std::optional<BowlingStatsJsonClass> bowling;
};

struct ParsedSide {
    TeamSessionJsonClass side;
    BattingStatsJsonClass batting;
    BowlingStatsJsonClass bowling;
    std::vector<ParsedPlayer> players;
};

bool ParseFigures(const std::string& batText, const std::string& bowlText,
                  std::optional<BattingStatsJsonClass>& batting,
                  std::optional<BowlingStatsJsonClass>& bowling) {
    if (!batText.empty()) {
        batting.emplace();
        if (!Parse(batText, *batting) || !Valid(*batting)) {
            return false;
        }
    }
    if (!bowlText.empty()) {
        bowling.emplace();
        if (!Parse(bowlText, *bowling) || !Valid(*bowling)) {
            return false;
        }
    }
    return true;
}

bool ParsePlayer(const std::string& text, ParsedPlayer& out) {
    return Parse(text, out.player) && InRange(out.player.activeSession, 0, 6) &&
           ParseFigures(out.player.battingInfo, out.player.bowlingInfo, out.batting, out.bowling);
}

bool ParseSide(const std::string& text, ParsedSide& out) {
    if (!Parse(text, out.side)) {
        return false;
    }
    std::optional<BattingStatsJsonClass> batting;
    std::optional<BowlingStatsJsonClass> bowling;
    if (!ParseFigures(out.side.battingInfo, out.side.bowlingInfo, batting, bowling) || !batting || !bowling) {
        return false;
    }
    out.batting = *batting;
    out.bowling = *bowling;
    if (out.side.wicketsFallen > 10) {
        return false;
    }
    for (const std::string& p : out.side.playerSessions) {
        ParsedPlayer parsed;
        if (!ParsePlayer(p, parsed)) {
            return false;
        }
        out.players.push_back(std::move(parsed));
    }
    return true;
}

void ApplyPlayer(const ParsedPlayer& parsed, Sessions::PlayerSession& p) {
    p.activeSession = static_cast<SessionType>(parsed.player.activeSession);
    if (parsed.batting) {
        if (!p.battingInfo) {
            p.battingInfo = std::make_shared<BattingStats>();
        }
        Apply(*parsed.batting, *p.battingInfo);
        if (!p.batsmanBallDataList && p.manager != nullptr && p.manager->statStates.wagonWheelState) {
            p.batsmanBallDataList = std::make_shared<std::vector<BatsmanBallData>>();
        }
    } else {
        p.battingInfo.reset();
        p.batsmanBallDataList.reset();
    }
    if (parsed.bowling) {
        if (!p.bowlingInfo) {
            p.bowlingInfo = std::make_shared<BowlingStats>();
        }
        Apply(*parsed.bowling, *p.bowlingInfo);
        p._prevOversCount = p.bowlingInfo->oversBowled;
    } else {
        p.bowlingInfo.reset();
    }
    if (p.bowlingInfo && (p.activeSession == SessionType::Bowling || !p.battingInfo)) {
        p.commonStats = p.bowlingInfo;
    } else {
        p.commonStats = p.battingInfo;
    }
}

void ApplySide(const ParsedSide& parsed, Sessions::TeamSession& s) {
    static_cast<Sessions::SideFigures&>(s) = parsed.side;
    if (!s.battingInfo) {
        s.battingInfo = std::make_shared<BattingStats>();
    }
    if (!s.bowlingInfo) {
        s.bowlingInfo = std::make_shared<BowlingStats>();
    }
    Apply(parsed.batting, *s.battingInfo);
    Apply(parsed.bowling, *s.bowlingInfo);
    s._prevOversCount = s.bowlingInfo->oversBowled;
    s.commonStats = s.activeSession == SessionType::Bowling ? std::shared_ptr<BaseStats>(s.bowlingInfo)
                                                            : std::shared_ptr<BaseStats>(s.battingInfo);
    for (std::size_t i = 0; i < parsed.players.size() && i < s.playerSessions.size(); ++i) {
        ApplyPlayer(parsed.players[i], *s.playerSessions[i]);
    }
    // The bowling order as it stood, extra bowlers included; an older text keeps the order made
    // when the side took the field.
    if (!parsed.side.bowlersOrder.empty()) {
        std::vector<Sessions::PlayerSession*> order;
        for (int id : parsed.side.bowlersOrder) {
            for (const auto& p : s.playerSessions) {
                if (p->playerID == id && std::find(order.begin(), order.end(), p.get()) == order.end()) {
                    order.push_back(p.get());
                }
            }
        }
        if (!order.empty()) {
            s.bowlersOrderByWeight = std::move(order);
        }
    }
}

}  // namespace

std::string ToJson(const BattingStats& s) {
    return engine::json::ToJson(SavedFigures<BattingStatsJsonClass, BattingFigures>(s));
}

std::string ToJson(const BowlingStats& s) {
    auto j = SavedFigures<BowlingStatsJsonClass, BowlingFigures>(s);
    if (s.oversTowardLimit != s.oversBowled) {
        j.oversTowardLimit = s.oversTowardLimit;
    }
    return engine::json::ToJson(j);
}

bool FromJson(const std::string& text, BattingStats& stats) {
    BattingStatsJsonClass j;
    if (!Parse(text, j) || !Valid(j)) {
        return false;
    }
    Apply(j, stats);
    return true;
}

bool FromJson(const std::string& text, BowlingStats& stats) {
    BowlingStatsJsonClass j;
    if (!Parse(text, j) || !Valid(j)) {
        return false;
    }
    Apply(j, stats);
    return true;
}

}  // namespace GameLogic::SerializableClasses

namespace Sessions {

using namespace GameLogic::SerializableClasses;

std::string PlayerSession::ToJson() const {
    PlayerSessionJsonClass j;
    j.activeSession = static_cast<std::int32_t>(activeSession);
    if (battingInfo) {
        j.battingInfo = GameLogic::SerializableClasses::ToJson(*battingInfo);
    }
    if (bowlingInfo) {
        j.bowlingInfo = GameLogic::SerializableClasses::ToJson(*bowlingInfo);
    }
    return engine::json::ToJson(j);
}

bool PlayerSession::DeserializeData(const std::string& text) {
    ParsedPlayer parsed;
    if (!ParsePlayer(text, parsed)) {
        engine::Debug::LogError("PlayerSession - DeserializeData, passed string is null/empty");
        return false;
    }
    ApplyPlayer(parsed, *this);
    return true;
}

std::string TeamSession::ToJson() {
    if (!battingInfo) {
        battingInfo = std::make_shared<GameLogic::BattingStats>();
    }
    if (!bowlingInfo) {
        bowlingInfo = std::make_shared<GameLogic::BowlingStats>();
    }
    TeamSessionJsonClass j;
    static_cast<SideFigures&>(j) = *this;
    j.battingInfo = GameLogic::SerializableClasses::ToJson(*battingInfo);
    j.bowlingInfo = GameLogic::SerializableClasses::ToJson(*bowlingInfo);
    for (const auto& p : playerSessions) {
        j.playerSessions.push_back(p->ToJson());
    }
    if (bowlersOrderByWeight) {
        for (const PlayerSession* p : *bowlersOrderByWeight) {
            j.bowlersOrder.push_back(p->playerID);
        }
    }
    // The order of the innings its players' figures are of: a side that batted keeps its batting
    // order after it takes the field.
    if (!playerSessions.empty() && playerSessions.front()->battingInfo) {
        j.battingOrder = battingOrder;
    } else if (!playerSessions.empty() && playerSessions.front()->bowlingInfo) {
        j.bowlingOrder = bowlingOrder;
        if (!overBowlers.empty()) {
            j.overBowlers = overBowlers;
        }
    }
    return engine::json::ToJson(j);
}

bool TeamSession::FromJson(const std::string& text) {
    ParsedSide parsed;
    if (text.empty() || !ParseSide(text, parsed)) {
        engine::Debug::LogError("TeamSession - DeserializeData, passed string is null/empty");
        return false;
    }
    ApplySide(parsed, *this);
    OrderRestoredPlayers();
    // The saved orders as they were (the card lists players as they came in and came on); an
    // older text keeps the side's order.
    const auto keepSaved = [this](std::vector<int>& order, const std::vector<int>& saved) {
        if (saved.empty()) {
            return;
        }
        order.clear();
        for (int id : saved) {
            const bool ours = std::any_of(playerSessions.begin(), playerSessions.end(),
                                          [id](const auto& p) { return p->playerID == id; });
            if (ours && std::find(order.begin(), order.end(), id) == order.end()) {
                order.push_back(id);
            }
        }
    };
    keepSaved(battingOrder, parsed.side.battingOrder);
    keepSaved(bowlingOrder, parsed.side.bowlingOrder);
    overBowlers = parsed.side.overBowlers.value_or(std::vector<int>{});
    return true;
}

}  // namespace Sessions

namespace GameLogic {

using namespace SerializableClasses;

std::string SessionManager::ToJson() {
    SessionManagerJsonClass j;
    Save(kManagerFields, j, *this);
    j.isUserBattingInSavingSession = isUserSelectedTeamBatting;
    if (toss) {
        j.isUserWonToss = toss->userWon;
        j.isUserBattingFirst = toss->userBatsFirst;
    }
    if (currentOverBallsData) {
        j.currentOverBallsData = *currentOverBallsData;
    }
    if (targetScoreInfo) {
        j.targetScoreInfo = *targetScoreInfo;
    }
    for (const auto& s : sessions) {
        j.teamSessionJsonClass.push_back(s->ToJson());
    }
    return engine::json::ToJson(j);
}

std::string SessionManager::SerializeData() {
    std::string text = ToJson();
    SaveManager::SetString(saveKey, text);
    return text;
}

namespace {

// The checks every saved text passes before any of it is used; `why` names the first that failed.
bool ReadSaved(const std::string& text, SessionManagerJsonClass& j, std::string& why) {
    if (!engine::json::FromJson(text, j, &why)) {
        return false;
    }
    if (j.noOfSessionsCompleted > 2) {
        why = "more than two innings completed";
        return false;
    }
    if (!j.teamSessionJsonClass.empty() && j.teamSessionJsonClass.size() != 2) {
        why = "not two sides";
        return false;
    }
    if (!std::all_of(j.currentOverBallsData.begin(), j.currentOverBallsData.end(),
                     [](const MiniBallData& m) { return Valid(m); })) {
        why = "a ball of the over out of range";
        return false;
    }
    for (const std::string& s : j.teamSessionJsonClass) {
        ParsedSide side;
        if (!ParseSide(s, side)) {
            why = "a side's innings record is unreadable";
            return false;
        }
    }
    return true;
}

}  // namespace

SessionManager::SavedStanding SessionManager::StandingOf(const std::string& text, std::string& why) {
    SessionManagerJsonClass j;
    if (!engine::json::FromJson(text, j, &why)) {
        return SavedStanding::Unreadable;
    }
    // Both innings over (a finished match was saved after its last ball, and counted its innings
    // again): nothing of it is to be played.
    if (j.noOfSessionsCompleted >= 2) {
        return SavedStanding::Decided;
    }
    if (!ReadSaved(text, j, why)) {
        return SavedStanding::Unreadable;
    }
    // A running match is saved after a ball: both sides are on the card by then.
    if (j.teamSessionJsonClass.size() != 2 || j.TeamA == j.TeamB || j.numberOfOversInMatch == 0) {
        why = j.teamSessionJsonClass.size() != 2 ? "no sides"
              : j.TeamA == j.TeamB               ? "a team plays itself"
                                                 : "no overs";
        return SavedStanding::Unreadable;
    }
    return SavedStanding::InPlay;
}

bool SessionManager::FromJson(const std::string& text) {
    SessionManagerJsonClass j;
    std::string why;
    if (!ReadSaved(text, j, why)) {
        // Nothing of a damaged text is used: a half-restored match would score wrongly.
        engine::Debug::LogError("SessionManager - DeserializedData, saved data is corrupt !! So returning.");
        return false;
    }
    Load(kManagerFields, j, *this);
    isUserBattingInSavedSession = j.isUserBattingInSavingSession;
    toss.reset();
    if (j.isUserWonToss && j.isUserBattingFirst) {
        toss = TossCall{*j.isUserWonToss, *j.isUserBattingFirst};
    }
    if (currentOverBallsData) {
        *currentOverBallsData = std::move(j.currentOverBallsData);
    }
    const TargetScoreInfo zero;
    if (noOfSessionsCompleted == 0 && j.targetScoreInfo == zero) {
        targetScoreInfo.reset();
    } else {
        targetScoreInfo = std::make_shared<TargetScoreInfo>(j.targetScoreInfo);
    }
    // A match saved in its chase keeps the chase's target.
    chaseTarget = noOfSessionsCompleted == 1 && targetScoreInfo ? targetScoreInfo->targetScore : 0;
    savedSideTexts = j.teamSessionJsonClass;
    return true;
}

void SessionManager::DeserializedData(const std::string& text) {
    deserializedDataString = text;
    if (text.empty()) {
        engine::Debug::LogError(
            "SessionManager - DeserializedData, saved data is Null/Empty !! So returning.");
        return;
    }
    if (!FromJson(text)) {
        return;
    }
    if (isInitSessionsDone) {
        ResumeSavedSides();
    }
}

void SessionManager::ResumeSavedSides() {
    setBattingTeam(isUserBattingInSavedSession);
    RestoreSavedSides();
    if (noOfSessionsCompleted != 1 || !_currentBattingTeamSessionInfo || !_currentBowlingTeamSessionInfo) {
        return;
    }
    const Sessions::TeamSession* bat = BattingSession();
    if (bat != nullptr && bat->battingInfo && bat->battingInfo->sessionStatus == SessionStatus::InActive) {
        // Saved at the break, the first innings over (by its last ball, or by rain): the card
        // takes that innings, and the chase begins.
        RecordInnings();
        setBattingTeam(!isUserBattingInSavedSession);
    } else {
        // Saved in the chase: the card takes the first innings again.
        scorecard.Put(0, InningsCard::Of(*_currentBowlingTeamSessionInfo, *_currentBattingTeamSessionInfo));
    }
}

void SessionManager::RestoreSavedSides() {
    for (std::size_t i = 0; i < sessions.size() && i < savedSideTexts.size(); ++i) {
        sessions[i]->FromJson(savedSideTexts[i]);
    }
    savedSideTexts.clear();
    deserializedDataString.clear();
    for (const auto& side : sessions) {
        side->ReopenPlayers();
    }
    // A run that goes on with the innings starts with a bowler: the saved one if he may bowl,
    // else the next in the order (never the last over's bowler).
    if (Sessions::TeamSession* bowl = BowlingSession();
        bowl != nullptr && bowl->bowlingInfo && bowl->bowlingInfo->isSessionActive()) {
        const Sessions::PlayerSession* on =
            bowl->activeBowlerID == -1 ? nullptr : bowl->GetPlayerSession(bowl->activeBowlerID);
        const bool canBowl = on != nullptr && on->bowlingInfo &&
                             (on->bowlingInfo->isSessionAvailable() || on->bowlingInfo->isSessionActive());
        if (!canBowl) {
            bowl->activeBowlerID =
                bowl->GetFirstAvailablePlayer(SessionType::Bowling, bowl->previousBowlerID);
        }
    }
    // The over records go on from the end of the last complete over.
    if (Sessions::TeamSession* bat = BattingSession(); bat != nullptr && bat->battingInfo) {
        overRecordRuns = bat->battingInfo->runsScored;
        overRecordWickets = bat->wicketsFallen;
        if (currentOverBallsData) {
            for (const MiniBallData& m : *currentOverBallsData) {
                overRecordRuns -= m.scoreInfo.playerScored + m.scoreInfo.extrasScored;
                if (GameConsts::IsWicket(m.wicketInfo->wicketType)) {
                    --overRecordWickets;
                }
            }
        }
    }
}

}  // namespace GameLogic
