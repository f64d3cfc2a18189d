#include "match/scoring/saved_match.h"

#include <algorithm>
#include <optional>

#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/save_manager.h"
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
    return InRange(b.sessionStatus, 0, 3) && b.ballsFaced >= 0 && b.RunsScored >= 0 && b.foursScored >= 0 &&
           b.sixesScored >= 0 && InRange(static_cast<int>(b.wicketInfo.wicketType), 0, 6);
}

bool Valid(const BowlingStatsJsonClass& b) {
    return InRange(b.sessionStatus, 0, 3) && b.dotBallsBowled >= 0 && b.extraRunsGiven >= 0 &&
           b.RunsGiven >= 0 && b.foursGiven >= 0 && b.sixesGiven >= 0 && b.noOfBallsBowledInCurrentOver <= 5;
}

bool Valid(const MiniBallDataJson& m) {
    return InRange(m.scoreInfo.byesType, 0, 2) && InRange(m.wicketInfo.wicketType, 0, 6);
}

engine::Vector3 ToVector(const Vector3Json& v) {
    return engine::Vector3(v.x, v.y, v.z);
}
Vector3Json FromVector(const engine::Vector3& v) {
    return {v.x, v.y, v.z};
}

void Apply(const BattingStatsJsonClass& j, BattingStats& s) {
    s.sessionStatus = static_cast<SessionStatus>(j.sessionStatus);
    s.ballsFaced = j.ballsFaced;
    s.runsScored = j.RunsScored;
    s.foursScored = j.foursScored;
    s.sixesScored = j.sixesScored;
    s.wicketInfo = j.wicketInfo;
}

// The figures are set as they were written; adding the runs again would count a dot ball and
// spoil a maiden that the text does not show.
void Apply(const BowlingStatsJsonClass& j, BowlingStats& s) {
    s.sessionStatus = static_cast<SessionStatus>(j.sessionStatus);
    s.oversBowled = j.oversBowled;
    s.maidenOversBowled = j.maidenOversBowled;
    s.dotBallsBowled = j.dotBallsBowled;
    s.extraRunsGiven = j.extraRunsGiven;
    s.runsGiven = j.RunsGiven;
    s.foursGiven = j.foursGiven;
    s.sixesGiven = j.sixesGiven;
    s._wicketsTaken = j.wicketsTaken;
    s.noOfBallsBowledInCurrentOver = j.noOfBallsBowledInCurrentOver;
    s.isNotMaidenOver = j.isNotMaidenOver;
}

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
    const TeamSessionJsonClass& j = parsed.side;
    s.activeBatsmanID = j.activeBatsmanID;
    s.runnerBatsmanID = j.runnerBatsmanID;
    s.activeBowlerID = j.activeBowlerID;
    s.previousBowlerID = j.previousBowlerID;
    s.activeKeeperID = j.activeKeeperID;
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
    s.wideBallsFaced = j.wideBallsFaced;
    s.noBallsFaced = j.noBallsFaced;
    s.runsScoredByByes = j.runsScoredByByes;
    s.runsScoredByLegByes = j.runsScoredByLegByes;
    s.fallOfWickets = j.fallOfWickets;
    s.wideBallsBowled = j.wideBallsBowled;
    s.noBallsBowled = j.noBallsBowled;
    s.byesBowled = j.byesBowled;
    s.legByesBowled = j.legByesBowled;
    s.wicketsFallen = j.wicketsFallen;
    s.runsScoredByWides = j.runsScoredByWides;
    s.runsScoredByNoBalls = j.runsScoredByNoBalls;
    for (std::size_t i = 0; i < parsed.players.size() && i < s.playerSessions.size(); ++i) {
        ApplyPlayer(parsed.players[i], *s.playerSessions[i]);
    }
    // The bowling order as it stood, extra bowlers included; an older text keeps the order made
    // when the side took the field.
    if (!j.bowlersOrder.empty()) {
        std::vector<Sessions::PlayerSession*> order;
        for (int id : j.bowlersOrder) {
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
    BattingStatsJsonClass j;
    j.sessionStatus = static_cast<std::int32_t>(s.sessionStatus);
    j.ballsFaced = s.ballsFaced;
    j.RunsScored = s.runsScored;
    j.foursScored = s.foursScored;
    j.sixesScored = s.sixesScored;
    j.wicketInfo = s.wicketInfo;
    return engine::json::ToJson(j);
}

std::string ToJson(const BowlingStats& s) {
    BowlingStatsJsonClass j;
    j.sessionStatus = static_cast<std::int32_t>(s.sessionStatus);
    j.oversBowled = s.oversBowled;
    j.maidenOversBowled = s.maidenOversBowled;
    j.dotBallsBowled = s.dotBallsBowled;
    j.extraRunsGiven = s.extraRunsGiven;
    j.RunsGiven = s.runsGiven;
    j.foursGiven = s.foursGiven;
    j.sixesGiven = s.sixesGiven;
    j.wicketsTaken = s._wicketsTaken;
    j.noOfBallsBowledInCurrentOver = s.noOfBallsBowledInCurrentOver;
    j.isNotMaidenOver = s.isNotMaidenOver;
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

MiniBallDataJson ToJsonRecord(const MiniBallData& m) {
    MiniBallDataJson j;
    j.scoreInfo = {m.scoreInfo.playerScored, m.scoreInfo.extrasScored,
                   static_cast<std::int32_t>(m.scoreInfo.byesType)};
    const BallData::WicketData& w = *m.wicketInfo;
    j.wicketInfo = {w.batsmanID,
                    w.caughtByID,
                    static_cast<std::int32_t>(w.wicketType),
                    w.isEdgeCatchScenario,
                    w.shouldTheDecisionBeRelayedToThirdUmpire,
                    w.isUnderReview};
    j.releaseBallInfo = {FromVector(m.releaseBallInfo.initialPosition),
                         FromVector(m.releaseBallInfo.velocity), FromVector(m.releaseBallInfo.swing),
                         m.releaseBallInfo.currentSwingAngle};
    j.bowlerId = m.bowlerId;
    return j;
}

bool FromJsonRecord(const MiniBallDataJson& j, MiniBallData& m) {
    if (!Valid(j)) {
        return false;
    }
    m.scoreInfo = {j.scoreInfo.playerScored, j.scoreInfo.extrasScored,
                   static_cast<GameConsts::ByesType>(j.scoreInfo.byesType)};
    *m.wicketInfo = {j.wicketInfo.batsmanID,
                     j.wicketInfo.caughtByID,
                     static_cast<GameConsts::WicketType>(j.wicketInfo.wicketType),
                     j.wicketInfo.isEdgeCatchScenario,
                     j.wicketInfo.shouldTheDecisionBeRelayedToThirdUmpire,
                     j.wicketInfo.isUnderReview,
                     std::nullopt,
                     false};
    m.releaseBallInfo = {ToVector(j.releaseBallInfo.initialPosition), ToVector(j.releaseBallInfo.velocity),
                         ToVector(j.releaseBallInfo.swing), j.releaseBallInfo.currentSwingAngle};
    m.bowlerId = j.bowlerId;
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
    j.activeBatsmanID = activeBatsmanID;
    j.runnerBatsmanID = runnerBatsmanID;
    j.activeBowlerID = activeBowlerID;
    j.previousBowlerID = previousBowlerID;
    j.activeKeeperID = activeKeeperID;
    j.battingInfo = GameLogic::SerializableClasses::ToJson(*battingInfo);
    j.bowlingInfo = GameLogic::SerializableClasses::ToJson(*bowlingInfo);
    j.wideBallsFaced = wideBallsFaced;
    j.noBallsFaced = noBallsFaced;
    j.runsScoredByByes = runsScoredByByes;
    j.runsScoredByLegByes = runsScoredByLegByes;
    j.fallOfWickets = fallOfWickets;
    j.wideBallsBowled = wideBallsBowled;
    j.noBallsBowled = noBallsBowled;
    j.byesBowled = byesBowled;
    j.legByesBowled = legByesBowled;
    j.wicketsFallen = wicketsFallen;
    for (const auto& p : playerSessions) {
        j.playerSessions.push_back(p->ToJson());
    }
    j.runsScoredByWides = runsScoredByWides;
    j.runsScoredByNoBalls = runsScoredByNoBalls;
    if (bowlersOrderByWeight) {
        for (const PlayerSession* p : *bowlersOrderByWeight) {
            j.bowlersOrder.push_back(p->playerID);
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
    return true;
}

}  // namespace Sessions

namespace GameLogic {

using namespace SerializableClasses;

std::string SessionManager::ToJson() {
    SessionManagerJsonClass j;
    j.TeamA = TeamA;
    j.TeamB = TeamB;
    j.numberOfOversInMatch = numberOfOversInMatch;
    j.isUserBattingInSavingSession = isUserSelectedTeamBatting;
    if (currentOverBallsData) {
        for (const MiniBallData& m : *currentOverBallsData) {
            j.currentOverBallsData.push_back(ToJsonRecord(m));
        }
    }
    j.noOfSessionsCompleted = noOfSessionsCompleted;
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

bool SessionManager::FromJson(const std::string& text) {
    SessionManagerJsonClass j;
    bool ok = Parse(text, j) && j.noOfSessionsCompleted <= 2 &&
              (j.teamSessionJsonClass.empty() || j.teamSessionJsonClass.size() == 2);
    std::vector<MiniBallData> over;
    for (std::size_t i = 0; ok && i < j.currentOverBallsData.size(); ++i) {
        MiniBallData m;
        ok = FromJsonRecord(j.currentOverBallsData[i], m);
        over.push_back(std::move(m));
    }
    for (std::size_t i = 0; ok && i < j.teamSessionJsonClass.size(); ++i) {
        ParsedSide side;
        ok = ParseSide(j.teamSessionJsonClass[i], side);
    }
    if (!ok) {
        // Nothing of a damaged text is used: a half-restored match would score wrongly.
        engine::Debug::LogError("SessionManager - DeserializedData, saved data is corrupt !! So returning.");
        return false;
    }
    TeamA = j.TeamA;
    TeamB = j.TeamB;
    numberOfOversInMatch = j.numberOfOversInMatch;
    isUserBattingInSavedSession = j.isUserBattingInSavingSession;
    if (currentOverBallsData) {
        *currentOverBallsData = std::move(over);
    }
    noOfSessionsCompleted = j.noOfSessionsCompleted;
    const TargetScoreInfo zero;
    if (noOfSessionsCompleted == 0 && j.targetScoreInfo == zero) {
        targetScoreInfo.reset();
    } else {
        targetScoreInfo = std::make_shared<TargetScoreInfo>(j.targetScoreInfo);
    }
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
        setBattingTeam(isUserBattingInSavedSession);
        RestoreSavedSides();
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
                const auto type = m.wicketInfo->wicketType;
                if (type != GameConsts::WicketType::None && type != GameConsts::WicketType::NotOut) {
                    --overRecordWickets;
                }
            }
        }
    }
}

}  // namespace GameLogic
