#include "match/scoring/test_match_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/game_consts_config.h"
#include "match/core/in_game_events.h"
#include "match/core/match_types.h"
#include "match/scoring/saved_match.h"
#include "match/scoring/session_events.h"
#include "match/scoring/session_own_events.h"
#include "match/scoring/team_session.h"
#include "match/scoring/team_session_info.h"

namespace GameLogic {

using namespace GameEvents::InGameEvents;
using InningsEndType = TestMatchData::InningsEndType;

namespace {

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

template <class Record>
bool Parse(const std::string& text, Record& out) {
    std::string error;
    return engine::json::FromJson(text, out, &error);
}

template <class E>
bool InRange(E value, int min, int max) {
    const auto raw = static_cast<int>(value);
    return raw >= min && raw <= max;
}

bool IsNotOut(const BattingStats* stats) {
    if (stats == nullptr) {
        return true;
    }
    const auto type = stats->wicketInfo.wicketType;
    return type == GameConsts::WicketType::None || type == GameConsts::WicketType::NotOut;
}

// A saved innings goes on in a run of `overs`: what the session has left, not the length of the
// run it was saved in.
std::string WithRunOvers(const std::string& sessionText, int overs) {
    SerializableClasses::SessionManagerJsonClass session;
    if (overs < 1 || !Parse(sessionText, session)) {
        return sessionText;
    }
    session.numberOfOversInMatch = static_cast<std::uint8_t>(std::min(overs, 255));
    return engine::json::ToJson(session);
}

}  // namespace

TestMatchManager::TestMatchManager(std::uint8_t teamA_, std::uint8_t teamB_, std::uint8_t oversPerDay,
                                   bool isSavedSession, ModeType mode)
    : teamA(teamA_), teamB(teamB_), oversLimitPerDay(oversPerDay), isItSavedSession(isSavedSession) {
    testMatchModeType = mode;
    instance = this;
}

TestMatchManager::~TestMatchManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

std::uint8_t TestMatchManager::oversLimitPerSessionBreak() const {
    if (testMatchModeType == ModeType::Pro) {
        // Fewer than three overs a day still plays each run; a run of no overs would never end.
        return static_cast<std::uint8_t>(std::max(1, oversLimitPerDay / 3));
    }
    return oversLimitPerDay;
}

int TestMatchManager::oversLeftInSession() const {
    int due = oversLimitPerDay;
    if (testMatchModeType == ModeType::Pro) {
        const int session = inningsBreakType == BreakType::LunchBreak ? 1
                            : inningsBreakType == BreakType::TeaBreak ? 2
                                                                      : 0;
        due = (session + 1) * oversLimitPerSessionBreak();
    }
    return std::max(0, due - static_cast<int>(oversBowledInCurrentDay));
}

std::string TestMatchManager::ForThisRun(const std::string& sessionText) const {
    return WithRunOvers(sessionText, runOvers);
}

int TestMatchManager::FollowOnMinimumLead(int matchDays) {
    if (matchDays >= 5) {
        return 200;
    }
    if (matchDays >= 3) {
        return 150;
    }
    if (matchDays == 2) {
        return 100;
    }
    return 75;
}

bool TestMatchManager::CheckForFollowOn() const {
    if (currentInningsCount != 2 || !inningsWiseData[0] || !inningsWiseData[1]) {
        return false;
    }
    const int lead = inningsWiseData[0]->score - inningsWiseData[1]->score;
    return lead >= FollowOnMinimumLead(MatchDays());
}

DeclarationState TestMatchManager::DeclarationNow(int runs, int wickets) const {
    DeclarationState s;
    s.innings = currentInningsCount;
    s.runs = runs;
    s.wickets = wickets;
    s.lead = TotalRuns(battingTeamIndex) + runs - TotalRuns(bowlingTeamIndex);
    // A Pro day is its three sessions, whatever the day's setting leaves over.
    const int dayOvers = testMatchModeType == ModeType::Pro ? 3 * oversLimitPerSessionBreak()
                                                            : static_cast<int>(oversLimitPerDay);
    const int today = std::max(0, dayOvers - static_cast<int>(oversBowledInCurrentDay));
    const int laterDays = std::max(0, static_cast<int>(maxPermittedDays) - static_cast<int>(currentDay));
    // The change of innings takes its overs off the session, or what is left of it.
    const int changeover = std::min(oversLeftInSession(), kChangeOfInningsOvers);
    s.oversLeftToday = std::max(0, today - changeover);
    s.oversLeftInMatch = s.oversLeftToday + laterDays * dayOvers;
    return s;
}

int TestMatchManager::TotalRuns(std::uint8_t team) const {
    int runs = 0;
    for (std::size_t i = 0; i < currentInningsCount && i < inningsWiseData.size(); ++i) {
        if (!inningsWiseData[i]) {
            engine::Debug::LogError("TestMatchManager - inningsData is null");
            continue;
        }
        if (inningsWiseData[i]->battingTeamIndex == team) {
            runs += inningsWiseData[i]->score;
        }
    }
    return runs;
}

// ---- runs ----

void TestMatchManager::onStartNextSession(const std::string& testMatchManagerSavedData,
                                          const std::string& sessionManagerSavedData) {
    if (isMatchCompleted) {
        return;
    }
    if (isRunStarted && !isRunEnded) {
        // A second request for the run being played would throw its deliveries away.
        engine::Debug::LogWarning("TestMatchManager - the current session is not over, next one not started");
        return;
    }
    isRunStarted = true;
    bool freshInnings = false;
    if (!isItSavedSession && battingTeamIndex == 0) {
        freshInnings = true;
    } else {
        FromJson(testMatchManagerSavedData);
        freshInnings = isCurrentInngsCompleted;
    }
    isRunEnded = false;
    isTargetReached = false;
    isResumingInnings = !freshInnings;
    if (isCurrentDayCompleted) {
        currentDay =
            static_cast<DayType>(std::min(static_cast<int>(currentDay) + 1, static_cast<int>(DayType::Day5)));
        oversBowledInCurrentDay = 0;
        inningsBreakType = BreakType::None;
        isCurrentDayCompleted = false;
    }
    // The run plays out what is left of the session: all of it after a break, the rest of it
    // after an innings that ended inside it.
    const int left = oversLeftInSession();
    runOvers = static_cast<std::uint8_t>(left >= 1 ? std::min(left, 255)
                                                   : static_cast<int>(oversLimitPerSessionBreak()));
    if (freshInnings) {
        Utils::EventSync(SessionControllerReset(teamA, teamB, runOvers, false));
    } else {
        Utils::EventAsync(SessionControllerReset(ForThisRun(sessionManagerSavedData)));
    }
}

void TestMatchManager::raiseSetBattingTeamEvent() {
    if (!isCurrentInngsCompleted || isMatchCompleted) {
        return;
    }
    isCurrentInngsCompleted = false;
    if (currentInningsCount == 0 || !inningsWiseData[currentInningsCount - 1]) {
        engine::Debug::LogError("TestMatchManager - inningsData is null");
        return;
    }
    // The sides alternate; with the follow-on the same side bats again.
    const bool lastWasUserTeam = inningsWiseData[currentInningsCount - 1]->battingTeamIndex == teamA;
    Utils::EventAsync(SetBattingTeam(lastWasUserTeam != !isFollowOnInnings, false));
}

void TestMatchManager::setBattingTeam(bool isUserTeam) {
    battingTeamIndex = isUserTeam ? teamA : teamB;
    bowlingTeamIndex = isUserTeam ? teamB : teamA;
}

void TestMatchManager::onOverCompleted() {
    ++oversBowledInCurrentInnings;
    ++oversBowledInCurrentDay;
}

void TestMatchManager::onFollowonImposeDecision(bool isFollowOnImposed) {
    if (isCurrentInngsCompleted) {
        isFollowOnInnings = isFollowOnImposed;
    }
}

void TestMatchManager::onDeclareInnings() {
    if (isMatchCompleted || isRunEnded || isInningsDeclared || battingTeamIndex == 0) {
        return;
    }
    isInningsDeclared = true;
    Utils::EventSync(SessionManagerForceEndSession());
}

bool TestMatchManager::onBattingScoreChanged(int battingTeamScore) {
    if (isMatchCompleted || isRunEnded || isTargetReached || currentInningsCount != maxInningCount - 1 ||
        !inningsWiseData[2]) {
        return false;
    }
    const std::uint8_t third = inningsWiseData[2]->battingTeamIndex;
    const std::uint8_t chasing = third == teamA ? teamB : teamA;
    // Scores of the third innings' side can still come in before the chase has started.
    if (battingTeamIndex != chasing) {
        return false;
    }
    if (TotalRuns(chasing) + battingTeamScore > TotalRuns(third)) {
        isTargetReached = true;
        return true;
    }
    return false;
}

bool TestMatchManager::onCurrentSessionManagerComplete(std::shared_ptr<const TeamSessionInfo> battingTeam,
                                                       std::shared_ptr<const TeamSessionInfo> bowlingTeam) {
    if (isMatchCompleted || isRunEnded) {
        // Booked already: nothing more to save.
        return true;
    }
    isRunEnded = true;
    if (battingTeam && bowlingTeam && currentInningsCount < maxInningCount) {
        teamNames[battingTeam->teamIndex()] = battingTeam->teamName();
        teamNames[bowlingTeam->teamIndex()] = bowlingTeam->teamName();
        InningsCard card = InningsCard::Of(*battingTeam, *bowlingTeam);
        card.followOn = isFollowOnInnings;
        card.declared = isInningsDeclared && battingTeam->totalWicketsFallen() < 10;
        scorecard.Put(currentInningsCount, std::move(card));
    }
    // An innings that ends with overs left in the session hands them on, less the changeover:
    // the next innings starts in the same session (the playing conditions' ten minutes).
    const bool inningsEnds =
        battingTeam && (battingTeam->totalWicketsFallen() >= 10 || isInningsDeclared || isTargetReached);
    if (inningsEnds && currentInningsCount + 1 < maxInningCount &&
        oversLeftInSession() > kChangeOfInningsOvers &&
        (testMatchModeType == ModeType::Pro || testMatchModeType == ModeType::Classic)) {
        oversBowledInCurrentDay = static_cast<std::uint8_t>(oversBowledInCurrentDay + kChangeOfInningsOvers);
        sessionGoesOn = true;
        return checkMatchCompleted(battingTeam, bowlingTeam);
    }
    sessionGoesOn = false;
    // A session cut short by its innings is over all the same: the next one is a whole session.
    oversBowledInCurrentDay =
        static_cast<std::uint8_t>(oversBowledInCurrentDay + std::min(oversLeftInSession(), 255));
    switch (testMatchModeType) {
        case ModeType::Pro:
            switch (inningsBreakType) {
                case BreakType::None:
                    inningsBreakType = BreakType::LunchBreak;
                    break;
                case BreakType::LunchBreak:
                    inningsBreakType = BreakType::TeaBreak;
                    break;
                case BreakType::TeaBreak:
                    // The third session closes the day, however many overs it held.
                    inningsBreakType = BreakType::StumpsCallOff;
                    isCurrentDayCompleted = true;
                    break;
                default:
                    engine::Debug::LogError("TestMatchManager - Unknown TestMatchData.InningsBreakType, " +
                                            std::to_string(static_cast<int>(inningsBreakType)));
                    break;
            }
            break;
        case ModeType::Classic:
            // One run is the whole day.
            isCurrentDayCompleted = true;
            break;
        default:
            return false;
    }
    return checkMatchCompleted(battingTeam, bowlingTeam);
}

void TestMatchManager::onTeamSessionCompleted(const TeamSessionInfo& battingTeam,
                                              const TeamSessionInfo& bowlingTeam, InningsEndType endType) {
    isCurrentInngsCompleted = true;
    if (currentInningsCount >= maxInningCount) {
        return;
    }
    InningsData innings;
    innings.inningsCount = currentInningsCount;
    innings.battingTeamIndex = battingTeam.teamIndex();
    innings.score = battingTeam.totalRunsScored();
    innings.wickets = battingTeam.totalWicketsFallen();
    innings.oversPlayed = battingTeam.totalOversFaced();
    innings.inningsEndType = endType;
    innings.isFollowOn = isFollowOnInnings;
    const int top = GameConstsConfig::Get().testMatchMode.inningsTopPlayersCountForSaving;
    for (const auto& b : battingTeam.allBatsmansInfoTopOrder(top, true)) {
        if (b) {
            innings.topBatsmansInfo.push_back({b->playerID,
                                               b->battingInfo ? b->battingInfo->runsScored : std::int16_t{0},
                                               IsNotOut(b->battingInfo.get())});
        }
    }
    for (const auto& b : bowlingTeam.allBowlersInfoTopOrder(top, true)) {
        if (b) {
            innings.topBowlersInfo.push_back(
                {b->playerID, b->bowlingInfo ? b->bowlingInfo->runsGiven : std::int16_t{0},
                 b->bowlingInfo ? static_cast<std::uint8_t>(b->bowlingInfo->wicketsTaken())
                                : std::uint8_t{0}});
        }
    }
    inningsWiseData[currentInningsCount] = std::move(innings);
    isFollowOnInnings = false;
    ++currentInningsCount;
    oversBowledInCurrentInnings = 0;

    if (currentInningsCount == 2 && CheckForFollowOn()) {
        isFollowOnInnings = true;
        if (battingTeam.teamIndex() == teamB) {
            // The user leads and may answer; until then the follow-on stands.
            Utils::EventSync(CanShowFollowOnEvent(true, false));
        } else {
            isFollowOnInnings = engine::Random::Range(0, 10) <= 4;
            Utils::EventSync(CanShowFollowOnEvent(false, isFollowOnInnings));
        }
    }
    battingTeamIndex = 0;
    bowlingTeamIndex = 0;
}

bool TestMatchManager::checkMatchCompleted(const std::shared_ptr<const TeamSessionInfo>& battingTeam,
                                           const std::shared_ptr<const TeamSessionInfo>& bowlingTeam) {
    if (!battingTeam || !bowlingTeam) {
        engine::Debug::LogError(
            "TestMatchManager - onTeamSessionComplete, atleast one of 'battingTeam' (or) 'bowlingTeam' "
            "session is null");
        return false;
    }
    const bool allOut = battingTeam->totalWicketsFallen() >= 10;
    const bool inningsEnded = allOut || isInningsDeclared || isTargetReached;
    if (inningsEnded) {
        onTeamSessionCompleted(
            *battingTeam, *bowlingTeam,
            isInningsDeclared && !allOut ? InningsEndType::Declared : InningsEndType::AllOut);
        isInningsDeclared = false;
    }

    const MatchResult result = Result();
    if (result.IsDecided()) {
        isMatchCompleted = true;
        engine::Debug::LogDebug(std::string("TestMatchManager - IsMatchCompleted: ") + BoolText(true) +
                                ", canRaiseMatchCompletedEvent: " + BoolText(true) +
                                ", isMatchDraw: " + BoolText(result.isDraw()));
        RaiseResult(result, battingTeam, bowlingTeam);
    }
    return result.IsDecided();
}

MatchResult TestMatchManager::Result() const {
    std::vector<InningsTotal> innings;
    for (std::size_t i = 0; i < currentInningsCount && i < inningsWiseData.size(); ++i) {
        if (const auto& d = inningsWiseData[i]) {
            // Only innings that ended are recorded: all out, declared or past the target.
            const auto name = teamNames.find(d->battingTeamIndex);
            innings.push_back({d->battingTeamIndex, name != teamNames.end() ? name->second : std::string(),
                               d->score, d->wickets, true});
        }
    }
    const bool playOver = currentDay >= maxPermittedDays && isCurrentDayCompleted;
    return MatchResult::Decide(MatchFormat::TwoInningsEach, innings, playOver);
}

Scorecard TestMatchManager::GetScorecard() const {
    Scorecard card = scorecard;
    for (std::size_t i = 0; i < currentInningsCount && i < inningsWiseData.size(); ++i) {
        const auto& d = inningsWiseData[i];
        if (!d || (i < card.innings.size() && !card.innings[i].team.empty())) {
            continue;
        }
        InningsCard totals;
        totals.teamIndex = d->battingTeamIndex;
        const auto name = teamNames.find(d->battingTeamIndex);
        totals.team = name != teamNames.end() ? name->second : std::string();
        totals.runs = d->score;
        totals.wickets = d->wickets;
        // Overs as the scoreboard writes them: 15 balls are 2.3.
        const int overs = static_cast<int>(d->oversPlayed);
        totals.balls =
            overs * 6 + static_cast<int>(std::lround((d->oversPlayed - static_cast<float>(overs)) * 10));
        totals.followOn = d->isFollowOn;
        totals.declared = d->inningsEndType == InningsEndType::Declared;
        card.Put(i, std::move(totals));
    }
    return card;
}

void TestMatchManager::RaiseResult(const MatchResult& outcome,
                                   const std::shared_ptr<const TeamSessionInfo>& battingTeam,
                                   const std::shared_ptr<const TeamSessionInfo>& bowlingTeam) {
    auto result = std::make_shared<CricketMatchCompleted>();
    result->isDraw = outcome.isDraw();
    result->isTie = outcome.isTie();
    result->result = outcome;
    result->scorecard = GetScorecard();
    if (outcome.isDraw()) {
        // Both sides named as the session left them; neither won.
        result->winningTeam = battingTeam;
        result->loosingTeam = bowlingTeam;
    } else if (!outcome.isTie()) {
        const bool battingWon = battingTeam->teamIndex() == outcome.winnerTeam;
        result->winningTeam = battingWon ? battingTeam : bowlingTeam;
        result->loosingTeam = battingWon ? bowlingTeam : battingTeam;
        result->isUserWon = outcome.winnerTeam == teamA;
    }
    Utils::EventSync(MatchCompletedEvent(result));
}

// ---- saved text ----

std::string TestMatchManager::ToJson() const {
    TestMatchData::TestMatchManagerJsonClass j;
    static_cast<TestMatchData::TestMatchProgress&>(j) = *this;
    for (const auto& innings : inningsWiseData) {
        j.inningsWiseData.push_back(innings ? engine::json::ToJson(*innings) : std::string());
    }
    return engine::json::ToJson(j);
}

bool TestMatchManager::FromJson(const std::string& text, std::string* why) {
    if (text.empty()) {
        if (why != nullptr) {
            *why = "its days are empty";
            return false;
        }
        engine::Debug::LogError("TestMatchManager - Parsing data is NULL/Empty.");
        return false;
    }
    TestMatchData::TestMatchManagerJsonClass j;
    auto isTeam = [this](std::uint8_t id, bool allowNone) {
        return (allowNone && id == 0) || (id != 0 && (id == teamA || id == teamB));
    };
    bool ok = Parse(text, j) && InRange(j.testMatchModeType, 0, 2) && InRange(j.currentDay, 0, 4) &&
              j.currentInningsCount <= maxInningCount && InRange(j.inningsBreakType, 0, 3) &&
              j.inningsWiseData.size() <= maxInningCount && j.oversBowledInCurrentInnings >= 0 &&
              isTeam(j.battingTeamIndex, true) && isTeam(j.bowlingTeamIndex, true);
    std::array<std::optional<InningsData>, maxInningCount> innings;
    for (std::size_t i = 0; ok && i < j.inningsWiseData.size(); ++i) {
        if (j.inningsWiseData[i].empty()) {
            continue;
        }
        InningsData d;
        ok = Parse(j.inningsWiseData[i], d) && d.inningsCount == i && isTeam(d.battingTeamIndex, false) &&
             d.score >= 0 && d.wickets <= 10 && std::isfinite(d.oversPlayed) && d.oversPlayed >= 0 &&
             InRange(d.inningsEndType, 0, 2);
        innings[i] = std::move(d);
    }
    if (!ok) {
        // Nothing of a damaged text is used.
        if (why != nullptr) {
            *why = "its days do not read";
            return false;
        }
        engine::Debug::LogError("TestMatchManager - saved data is corrupt, ignored.");
        return false;
    }
    static_cast<TestMatchData::TestMatchProgress&>(*this) = j;
    for (std::size_t i = 0; i < innings.size(); ++i) {
        if (innings[i]) {
            inningsWiseData[i] = std::move(innings[i]);
        }
    }
    return true;
}

std::string TestMatchManager::processSessionManagerSavedString(const std::string& sessionManagerSavedData) {
    using namespace SerializableClasses;
    SessionManagerJsonClass session;
    if (sessionManagerSavedData.empty() || !Parse(sessionManagerSavedData, session)) {
        engine::Debug::LogError("TestMatchManager - session manager saved data does not parse, not saved.");
        return {};
    }
    session.noOfSessionsCompleted = 0;
    session.targetScoreInfo = TargetScoreInfo{};
    for (std::string& sideText : session.teamSessionJsonClass) {
        TeamSessionJsonClass side;
        BowlingStatsJsonClass bowling;
        if (!Parse(sideText, side) || !Parse(side.bowlingInfo, bowling)) {
            engine::Debug::LogError(
                "TestMatchManager - session manager saved data does not parse, not saved.");
            return {};
        }
        bowling.oversBowled = 0;
        // The run ended the innings' records; the next run goes on with the same innings.
        constexpr std::int32_t kActive = static_cast<std::int32_t>(SessionStatus::Active);
        if (bowling.sessionStatus != 0) {
            bowling.sessionStatus = kActive;
        }
        BattingStatsJsonClass batting;
        if (Parse(side.battingInfo, batting) && batting.sessionStatus != 0 &&
            side.wicketsFallen < Sessions::TeamSession::maxNumberOfWickets) {
            batting.sessionStatus = kActive;
            side.battingInfo = engine::json::ToJson(batting);
        }
        side.bowlingInfo = engine::json::ToJson(bowling);
        sideText = engine::json::ToJson(side);
    }
    return engine::json::ToJson(session);
}

}  // namespace GameLogic
