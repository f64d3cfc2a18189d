#include "match/scoring/session_manager.h"

#include <algorithm>
#include <utility>

#include "data/data_events.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "foundation/game_consts.h"
#include "foundation/settings_events.h"
#include "foundation/utils.h"
#include "match/core/scene_events.h"
#include "match/scoring/scoring_events.h"

namespace GameLogic {

using namespace GameEvents::InGameEvents;
using GameConsts::BallType;
using GameConsts::WicketType;
namespace TeamInfo = GameEvents::Data::TeamInfo;
namespace VisualInfo = GameEvents::Data::PlayerVisualInfo;

namespace {

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

// Runs the batsmen actually ran (or the boundary they were given): the penalty of a wide or a
// no-ball is not run, so it never moves the strike.
int RunsRunOnDelivery(const BallData& ball) {
    int runs = ball.scoreInfo.playerScored + ball.scoreInfo.extrasScored;
    if (ball.ballType != BallType::Valid && ball.scoreInfo.extrasScored > 0) {
        --runs;
    }
    return std::max(runs, 0);
}

}  // namespace

SessionManager::SessionManager(std::uint8_t teamA, std::uint8_t teamB, std::uint8_t noOfOvers,
                               bool multiplayer)
    : roster(std::make_shared<MatchRoster>()), self(std::make_shared<SessionManager*>(this)) {
    if (teamA == 0 || teamB == 0) {
        engine::Debug::LogError(
            "SessionManager - Can't Init because atleast one of the teams Index is LessThanOrEqual to 0. "
            "TeamA : " +
            std::to_string(teamA) + ". TeamB : " + std::to_string(teamB));
        return;
    }
    engine::Debug::Log("SessionManager - TeamA : " + std::to_string(teamA) +
                       ". TeamB : " + std::to_string(teamB));
    TeamA = teamA;
    TeamB = teamB;
    numberOfOversInMatch = noOfOvers;
    isMultiplayer = multiplayer;
    PrepareVariables();
    LoadDependencies();
}

SessionManager::SessionManager(const std::string& savedSession)
    : roster(std::make_shared<MatchRoster>()), self(std::make_shared<SessionManager*>(this)) {
    PrepareVariables();
    isItSavedSession = true;
    deserializedDataString = savedSession;
    if (savedSession.empty()) {
        engine::Debug::LogError(
            "SessionManager - DeserializedData, saved data is Null/Empty !! So returning.");
        return;
    }
    if (!FromJson(savedSession)) {
        return;
    }
    LoadDependencies();
}

SessionManager::~SessionManager() {
    *self = nullptr;
    RemoveListeners();
}

void SessionManager::PrepareVariables() {
    statStates = StatStatesGlobals::Instance();
    roster->players.fill(std::nullopt);
    roster->looks.fill(std::nullopt);
    isDependenciesLoadingDone = false;
    if (statStates.hawkeyeState) {
        currentOverBallsData.emplace();
        prevOverBallsData.emplace();
    }
    if (statStates.overEconomyState || statStates.manhattanState) {
        overEconomyData.emplace();
    }
    if (statStates.partnershipState) {
        partnershipGraphData.emplace(1);
    }
    isDependenciesLoaded.emplace();
    isDependenciesLoaded->fill(false);

    // Each mode keeps its own saved match; the exhibition's key is the one older saves used.
    GameConsts::GameMode mode = GameConsts::GameMode::None;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [&mode](GameEvents::GameSettingsEvent::Pairs& pairs) {
            if (!pairs.empty()) {
                mode = static_cast<GameConsts::GameMode>(pairs.front().val);
            }
        },
        {GameConsts::GameSettingType::GameMode}));
    saveKey = mode == GameConsts::GameMode::None ? std::string("Exibition")
                                                 : std::string(GameConsts::EnumName(mode));
    isTestMatch = mode == GameConsts::GameMode::TestMatch;
}

int SessionManager::BowlerQuota() const {
    // The Laws set no limit in a Test; a run of one is played as a short limited-overs match,
    // whose fifth-of-the-overs limit would end every bowler's spell for the rest of the innings.
    constexpr int kNoLimit = 255;
    return isTestMatch ? kNoLimit : (numberOfOversInMatch + 4) / 5;
}

void SessionManager::SetLoaded(Dependencies d) {
    if (isDependenciesLoaded) {
        (*isDependenciesLoaded)[static_cast<std::size_t>(d)] = true;
    }
}

void SessionManager::LoadDependencies() {
    const std::weak_ptr<SessionManager*> guard = self;
    // Runs `fn` on the manager only while it lives: answers can come after a reset replaced it.
    auto on = [guard](auto fn) {
        return [guard, fn](auto&&... args) {
            if (auto alive = guard.lock(); alive && *alive != nullptr) {
                fn(**alive, args...);
            }
        };
    };
    auto copyPlayers = [](SessionManager& m, const TeamInfo::PlayerList* list, std::size_t first) {
        if (list == nullptr) {
            return false;
        }
        for (std::size_t i = 0; i < list->size() && i < 11; ++i) {
            if ((*list)[i] != nullptr) {
                m.roster->players[first + i] = *(*list)[i];
            }
        }
        return true;
    };
    auto copyLooks = [](SessionManager& m,
                        const std::vector<const Cricket::DataLayer::CharacterVisualData*>* list,
                        std::size_t first) {
        if (list == nullptr) {
            return false;
        }
        for (std::size_t i = 0; i < list->size() && i < 11; ++i) {
            if ((*list)[i] != nullptr) {
                m.roster->looks[first + i] = *(*list)[i];
            }
        }
        return true;
    };

    Utils::EventSync(TeamInfo::GetTeamPlayersData(
        TeamA, true, on([copyPlayers](SessionManager& m, auto list) {
            if (!copyPlayers(m, list, 0)) {
                engine::Debug::LogError("SessionManager - TeamA Players list is null");
            }
            m.SetLoaded(Dependencies::TeamA_PlayersData);
        })));
    Utils::EventSync(TeamInfo::GetTeamPlayersData(
        TeamB, true, on([copyPlayers](SessionManager& m, auto list) {
            if (!copyPlayers(m, list, 11)) {
                engine::Debug::LogError("SessionManager - TeamB Players list is null");
            }
            m.SetLoaded(Dependencies::TeamB_PlayersData);
        })));
    auto looksOf = [on, copyLooks](bool teamA) {
        return on([copyLooks, teamA](SessionManager& m, auto list) {
            if (!copyLooks(m, list, teamA ? 0 : 11)) {
                engine::Debug::LogError(teamA ? "SessionManager - TeamA Players visual data list is null"
                                              : "SessionManager - TeamB Players visual data list is null");
            }
            m.SetLoaded(teamA ? Dependencies::TeamA_JerseyData : Dependencies::TeamB_JerseyData);
        });
    };
    Utils::EventSync(TeamInfo::GetTeamPlayerIDs(TeamA, true, on([looksOf](SessionManager& m, auto ids) {
                                                    if (ids != nullptr) {
                                                        m.temp.teamAplayerIds = *ids;
                                                    }
                                                    m.SetLoaded(Dependencies::TeamA_PlayerIds);
                                                    Utils::EventSync(VisualInfo::GetPlayersVisualData(
                                                        m.temp.teamAplayerIds, looksOf(true)));
                                                })));
    Utils::EventSync(TeamInfo::GetTeamPlayerIDs(TeamB, true, on([looksOf](SessionManager& m, auto ids) {
                                                    if (ids != nullptr) {
                                                        m.temp.teamBplayerIds = *ids;
                                                    }
                                                    m.SetLoaded(Dependencies::TeamB_PlayerIds);
                                                    Utils::EventSync(VisualInfo::GetPlayersVisualData(
                                                        m.temp.teamBplayerIds, looksOf(false)));
                                                })));
    Utils::EventSync(TeamInfo::GetTeamName(TeamA, on([](SessionManager& m, const std::string& name) {
                                               m.temp.teamAName = name;
                                               m.SetLoaded(Dependencies::TeamA_Name);
                                           })));
    Utils::EventSync(TeamInfo::GetTeamName(TeamB, on([](SessionManager& m, const std::string& name) {
                                               m.temp.teamBName = name;
                                               m.SetLoaded(Dependencies::TeamB_Name);
                                           })));
    Utils::EventSync(TeamInfo::GetTeamShortName(TeamA, on([](SessionManager& m, const std::string& name) {
                                                    m.temp.teamAShortName = name;
                                                    m.SetLoaded(Dependencies::TeamA_ShortName);
                                                })));
    Utils::EventSync(TeamInfo::GetTeamShortName(TeamB, on([](SessionManager& m, const std::string& name) {
                                                    m.temp.teamBShortName = name;
                                                    m.SetLoaded(Dependencies::TeamB_ShortName);
                                                })));
    // The team looks share the players' looks flags; the players' looks always come later.
    Utils::EventSync(VisualInfo::GetTeamVisualData(TeamA, on([](SessionManager& m, auto look) {
                                                       if (look != nullptr) {
                                                           m.temp.teamAVisualData = *look;
                                                       }
                                                   })));
    Utils::EventSync(VisualInfo::GetTeamVisualData(TeamB, on([](SessionManager& m, auto look) {
                                                       if (look != nullptr) {
                                                           m.temp.teamBVisualData = *look;
                                                       }
                                                   })));
    for (bool teamA : {true, false}) {
        TeamInfo::GetFlagData flag;
        flag.teamIndex = teamA ? TeamA : TeamB;
        flag.callBack = on([teamA](SessionManager& m, const Cricket::DataLayer::TeamFlagData* data) {
            if (data != nullptr) {
                (teamA ? m.temp.teamAFlag : m.temp.teamBFlag) = *data;
            }
            m.SetLoaded(teamA ? Dependencies::TeamA_Flag : Dependencies::TeamB_Flag);
        });
        Utils::EventSync(std::move(flag));
    }
    Utils::EventSync(VisualInfo::GetUmpireVisualData(on([](SessionManager& m, auto look) {
        if (look != nullptr) {
            m.umpireVisualData = *look;
        }
    })));
    AddListeners();
}

void SessionManager::AddListeners() {
    if (listenersAdded) {
        return;
    }
    listenersAdded = true;
    EventManager& bus = EventManager::Instance();
    bus.AddListener<&SessionManager::OnGetCurrentBowlerStyle>(this);
    bus.AddListener<&SessionManager::OnIsSecondSession>(this);
    bus.AddListener<&SessionManager::OnSetTeamPlayersPics>(this);
    bus.AddListener<&SessionManager::OnGetTeamPlayersPicsByPlayerID>(this);
    bus.AddListener<&SessionManager::OnProcessBallDataEvent>(this);
}

void SessionManager::RemoveListeners() {
    // IsDestroyed stays true once any scene emptied the bus; a manager replaced after that
    // must still stop listening.
    if (!listenersAdded || !EventManager::IsAlive()) {
        return;
    }
    listenersAdded = false;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<&SessionManager::OnGetCurrentBowlerStyle>(this);
    bus.RemoveListener<&SessionManager::OnIsSecondSession>(this);
    bus.RemoveListener<&SessionManager::OnSetTeamPlayersPics>(this);
    bus.RemoveListener<&SessionManager::OnGetTeamPlayersPicsByPlayerID>(this);
    bus.RemoveListener<&SessionManager::OnProcessBallDataEvent>(this);
}

void SessionManager::OnGetCurrentBowlerStyle(GameEvents::Ball::GetCurrentBowlerStyleEvent& e) {
    if (e.callback && matchData && matchData->activeBowlerInfo) {
        e.callback(matchData->activeBowlerInfo->playerData.Bowling);
    }
}

void SessionManager::OnSetTeamPlayersPics(GameEvents::SetTeamPlayersPicsEvent& e) {
    teamAPlayerPic = e.teamA;
    teamBPlayerPic = e.teamB;
}

void SessionManager::OnGetTeamPlayersPicsByPlayerID(GameEvents::GetTeamPlayersPicsByPlayerIDEvent& e) {
    if (!e.playerPic) {
        return;
    }
    for (const auto* pics : {&teamAPlayerPic, &teamBPlayerPic}) {
        if (const auto it = pics->find(e.playerId); it != pics->end()) {
            e.playerPic(it->second);
            return;
        }
    }
}

void SessionManager::OnIsSecondSession(IsSecondSessionEvent& e) {
    if (e.callback) {
        e.callback(noOfSessionsCompleted != 0);
    }
}

void SessionManager::OnProcessBallDataEvent(GameEvents::Ball::ProcessBallDataEvent& /*e*/) {
    isBallComplete = true;
}

void SessionManager::Update() {
    if (!isDependenciesLoadingDone && isDependenciesLoaded) {
        const auto& flags = *isDependenciesLoaded;
        if (std::all_of(flags.begin(), flags.end(), [](bool f) { return f; })) {
            isDependenciesLoadingDone = true;
            isDependenciesLoaded.reset();
            Init();
        }
    }
    AutoSessionTick();
}

void SessionManager::Init() {
    InitSessions(TeamA, TeamB);
}

void SessionManager::InitSessions(std::uint8_t team1Index, std::uint8_t team2Index) {
    sessions.clear();
    sessions.push_back(std::make_shared<Sessions::TeamSession>(this, team1Index, temp.teamAName,
                                                               temp.teamAShortName, temp.teamAplayerIds,
                                                               temp.teamAFlag, temp.teamAVisualData));
    sessions.push_back(std::make_shared<Sessions::TeamSession>(this, team2Index, temp.teamBName,
                                                               temp.teamBShortName, temp.teamBplayerIds,
                                                               temp.teamBFlag, temp.teamBVisualData));
    engine::Debug::LogError(std::string("SESSION START") + BoolText(isItSavedSession));
    sessionsInfo.clear();
    for (const auto& s : sessions) {
        sessionsInfo.push_back(std::make_shared<TeamSessionInfo>(s, roster));
    }
    isInitSessionsDone = true;
    Utils::EventSync(SessionManagerInitDone(sessionsInfo[0], sessionsInfo[1]));
    if (isItSavedSession) {
        setBattingTeam(isUserBattingInSavedSession);
        RestoreSavedSides();
    }
    temp = Temporaries{};
}

void SessionManager::setBattingTeam(bool isUserTeam) {
    if (!isInitSessionsDone || sessions.size() != 2) {
        return;
    }
    isUserSelectedTeamBatting = isUserTeam;
    const std::size_t bat = isUserTeam ? 0 : 1;
    const std::size_t bowl = 1 - bat;
    sessions[bat]->SetSessionAvailable(SessionType::Batting, false);
    _currentBattingTeamSession = sessions[bat];
    _currentBattingTeamSessionInfo = sessionsInfo[bat];
    sessions[bowl]->SetSessionAvailable(SessionType::Bowling, false);
    _currentBowlingTeamSession = sessions[bowl];
    _currentBowlingTeamSessionInfo = sessionsInfo[bowl];
    overRecordRuns = 0;
    overRecordWickets = 0;
    setActiveKeeperID(-1);
}

void SessionManager::startNextSession() {
    if (partnershipGraphData) {
        partnershipGraphData->assign(1, PartnershipGraphData{});
    }
    if (noOfSessionsCompleted < 2) {
        Utils::EventSync(SetBattingTeam(!isUserSelectedTeamBatting, false));
    }
}

void SessionManager::onBallCompleted(const BallData& ballData) {
    BallData ball(ballData);
    BallData::WicketData& w = *ball.wicketInfo;
    Sessions::TeamSession* bowling = BowlingSession();
    if (w.wicketType == WicketType::Caught && !isAssistCatch && (w.caughtByID == 0 || w.caughtByID == -1) &&
        bowling != nullptr && bowling->playerIDs.size() > 5) {
        w.caughtByID = bowling->playerIDs[static_cast<std::size_t>(engine::Random::Range(1, 6))];
    }
    ball.battingInfo->runnerID = BattingSession() != nullptr ? BattingSession()->runnerBatsmanID : -1;
    ballDataBeforeProcess = std::move(ball);
    deliveryScored = false;
    deliveryRevived = false;
    beforeLastDelivery.reset();
    if (isAutoSessionInProgress) {
        Utils::EventSync(GameEvents::Ball::ProcessBallDataEvent(false));
    }
}

void SessionManager::onProcessBallData(bool raiseEvents) {
    Sessions::TeamSession* bat = BattingSession();
    Sessions::TeamSession* bowl = BowlingSession();
    if (!ballDataBeforeProcess || bat == nullptr || bowl == nullptr) {
        return;
    }
    if (deliveryScored) {
        engine::Debug::LogWarning("SessionManager - the delivery is already scored; it counts once");
        return;
    }
    // Kept so that a revive can put the delivery back exactly.
    beforeLastDelivery = TakeDeliverySnapshot();
    deliveryScored = true;
    BallData& ball = *ballDataBeforeProcess;
    bat->UpdatePlayer();
    if (currentOverBallsData) {
        currentOverBallsData->push_back(MiniBallData::FromBall(ball));
    }
    bat->ProcessBallData(ball, raiseEvents);
    const bool overCompleted = bowl->ProcessBallData(ball, raiseEvents);

    std::shared_ptr<const BatsmanInfo> striker =
        _currentBattingTeamSessionInfo
            ? _currentBattingTeamSessionInfo->getBatsmanInfo(ball.battingInfo->batsmanID)
            : nullptr;
    // The milestones count on the striker's own record; the celebration hands out his view.
    BattingStats* strikerFigures = nullptr;
    for (const auto& p : bat->playerSessions) {
        if (striker && p->playerID == striker->playerID) {
            strikerFigures = p->battingInfo.get();
        }
    }
    if (raiseEvents) {
        if (bat->battingInfo && bat->battingInfo->isNextHalfCenturyTargetReachedTeam()) {
            Utils::EventSync(BattingTeamScoreCelebration(_currentBattingTeamSessionInfo));
        }
        if (strikerFigures != nullptr) {
            if (strikerFigures->isNextHalfCenturyTargetReachedBatsman()) {
                lastBatsmanCelebratedID = striker->playerID;
                Utils::EventSync(BatsmanCelebration(striker));
            }
            if (strikerFigures->isNextWagonWheel() && !overCompleted) {
                lastBatsmanCelebratedID = striker->playerID;
                Utils::EventAsync(WhagonWheelEvent());
            }
        }
    }
    lastBatsmanCelebratedID = ball.battingInfo->batsmanID;

    if (RunsRunOnDelivery(ball) % 2 == 1) {
        swapBatsmen();
    }
    if (overCompleted) {
        onOverCompleted();
    }
    // Saved after scoring, so the text always holds the latest ball.
    SerializeData();
    if (isAutoSessionInProgress) {
        autoBallFrameWaited = false;
        autoBallTimer = DelayPerBallData;
    }
}

void SessionManager::swapBatsmen() {
    Sessions::TeamSession* bat = BattingSession();
    if (bat == nullptr) {
        return;
    }
    std::swap(bat->activeBatsmanID, bat->runnerBatsmanID);
    if (!RunTaken) {
        RunTaken = true;
        Utils::EventAsync(FirstRunTaken(true));
    }
}

void SessionManager::onOverCompleted() {
    swapBatsmen();
    if (currentOverBallsData && prevOverBallsData) {
        *prevOverBallsData = std::move(*currentOverBallsData);
        currentOverBallsData->clear();
    }
    AppendOverEconomy();
}

void SessionManager::AppendOverEconomy() {
    Sessions::TeamSession* bat = BattingSession();
    if (bat == nullptr || !bat->battingInfo) {
        return;
    }
    const int runs = bat->battingInfo->runsScored;
    const int wickets = bat->wicketsFallen;
    if (overEconomyData) {
        overEconomyData->push_back({runs - overRecordRuns, wickets - overRecordWickets});
    }
    overRecordRuns = runs;
    overRecordWickets = wickets;
}

bool SessionManager::checkSessionCompleted() {
    if (sessions.size() != 2) {
        return false;
    }
    auto makeTarget = [this](int runs) {
        targetScoreInfo = std::make_shared<TargetScoreInfo>();
        targetScoreInfo->totalOversSetForThisInnings = numberOfOversInMatch;
        const auto bowling =
            _currentBowlingTeamSessionInfo ? _currentBowlingTeamSessionInfo->teamBowlingStats() : nullptr;
        targetScoreInfo->wicketsFallen = bowling ? bowling->_wicketsTaken : 0;
        targetScoreInfo->targetScore = static_cast<std::int16_t>(runs);
    };
    if (!RainInterrupt) {
        for (const auto& s : sessions) {
            if (!s->IsTeamSessionEnded()) {
                continue;
            }
            ++noOfSessionsCompleted;
            int runs = 0;
            if (s->activeSession == SessionType::Bowling) {
                runs = s->bowlingInfo ? s->bowlingInfo->runsGiven : 0;
            } else {
                runs = s->battingInfo ? s->battingInfo->runsScored : 0;
            }
            makeTarget(runs + 1);
            EndCurrentSessionsOfBothTeams();
            engine::Debug::LogError("SESSIONOVER++++++++++++++++++++++++");
            RunTaken = false;
            lastBatsmanEnteredToCreaseID = -1;
            return true;
        }
        return false;
    }
    if (noOfSessionsCompleted != 0) {
        return false;
    }
    noOfSessionsCompleted = 1;
    const Sessions::TeamSession& a = *sessions[0];
    int runs = 0;
    if (a.activeSession == SessionType::Bowling) {
        runs = a.bowlingInfo ? a.bowlingInfo->runsGiven : 0;
    } else {
        runs = a.battingInfo ? a.battingInfo->runsScored : 0;
    }
    makeTarget(runs + engine::Random::Range(20, 35));
    EndCurrentSessionsOfBothTeams();
    RunTaken = false;
    lastBatsmanEnteredToCreaseID = -1;
    engine::Debug::LogError(std::to_string(numberOfOversInMatch) + "Over--------------------=");
    return true;
}

void SessionManager::EndCurrentSessionsOfBothTeams() {
    for (const auto& s : sessions) {
        s->ResetAllPlayersSessions();
    }
    if (overEconomyData && !statStates.overEconomyState) {
        overEconomyData->clear();
    }
    if (Sessions::TeamSession* bat = BattingSession()) {
        bat->EndSession(SessionType::Batting);
    }
    if (Sessions::TeamSession* bowl = BowlingSession()) {
        bowl->EndSession(SessionType::Bowling);
    }
}

void SessionManager::setUpTestMatch4thInnings(int targetScore) {
    noOfSessionsCompleted = 1;
    if (!targetScoreInfo) {
        targetScoreInfo = std::make_shared<TargetScoreInfo>();
    }
    targetScoreInfo->targetScore = static_cast<std::int16_t>(targetScore);
}

void SessionManager::SetActiveBatsmanIDs(int batsmanID, int runnerId) {
    Sessions::TeamSession* bat = BattingSession();
    if (bat == nullptr) {
        return;
    }
    bat->activeBatsmanID = batsmanID;
    bat->runnerBatsmanID = runnerId;
    auto notActive = [bat](int id) {
        const Sessions::PlayerSession* p = id == -1 ? nullptr : bat->GetPlayerSession(id);
        return p != nullptr && !(p->battingInfo && p->battingInfo->isSessionActive());
    };
    if (notActive(batsmanID)) {
        lastBatsmanEnteredToCreaseID = batsmanID;
    } else if (notActive(runnerId)) {
        lastBatsmanEnteredToCreaseID = runnerId;
    }
}

void SessionManager::SetActiveBowlerID(int bowlerID) {
    if (Sessions::TeamSession* bowl = BowlingSession()) {
        bowl->activeBowlerID = bowlerID;
        bowl->UpdatePlayer();
    }
}

void SessionManager::ReviewStatusUpdated(const BallData& updated) {
    Sessions::TeamSession* bat = BattingSession();
    Sessions::TeamSession* bowl = BowlingSession();
    if (bat == nullptr || bowl == nullptr) {
        return;
    }
    bat->UpdatePlayer();
    ballDataBeforeProcess = updated;
    UpdateLatestBallDataInCurrentOver(updated);
    bat->UpdateWicketDataBasedOnReview(updated);
    bowl->UpdateWicketDataBasedOnReview(updated);
}

void SessionManager::UpdateLatestBallDataInCurrentOver(const BallData& ball) {
    if (!currentOverBallsData || !prevOverBallsData) {
        return;
    }
    if (!currentOverBallsData->empty()) {
        currentOverBallsData->back() = MiniBallData::FromBall(ball);
    } else if (!prevOverBallsData->empty()) {
        prevOverBallsData->back() = MiniBallData::FromBall(ball);
    }
}

bool SessionManager::FillMatchData(MatchData& m) {
    if (!_currentBattingTeamSessionInfo) {
        return false;
    }
    const TeamSessionInfo& bat = *_currentBattingTeamSessionInfo;
    m.battingTeamName = bat.teamName();
    m.battingTeamShortName = bat.teamShortName();
    m.battingTeamScore = bat.totalRunsScored();
    m.battingTeamWicketsFallenCount = bat.totalWicketsFallen();
    m.activeBatsmanInfo = bat.activeBatsmanInfo();
    m.activeRunnerInfo = bat.activeRunnerInfo();
    if (!_currentBowlingTeamSessionInfo) {
        return false;
    }
    const TeamSessionInfo& bowl = *_currentBowlingTeamSessionInfo;
    m.bowlingTeamName = bowl.teamName();
    m.bowlingTeamShortName = bowl.teamShortName();
    m.oversBowled = bowl.totalOversBowled();
    m.totalOvers = numberOfOversInMatch;
    m.activeBowlerInfo = bowl.activeBowlerInfo();
    if (noOfSessionsCompleted > 0) {
        m.targetScoreInfo = targetScoreInfo;
    }
    matchData = std::make_shared<MatchData>(m);
    return true;
}

bool SessionManager::FillWinningAndLoosingTeamsInfo(bool& isUserWon,
                                                    std::shared_ptr<TeamSessionInfo>& winningTeam,
                                                    std::shared_ptr<TeamSessionInfo>& loosingTeam) const {
    isUserWon = false;
    winningTeam.reset();
    loosingTeam.reset();
    if (!_currentBattingTeamSessionInfo || !_currentBowlingTeamSessionInfo) {
        return false;
    }
    const MatchResult result = ResultOfTotals(true);
    if (result.isTie()) {
        // A tie: neither side won.
        return true;
    }
    const bool battingWon = result.winnerTeam == _currentBattingTeamSessionInfo->teamIndex();
    winningTeam = battingWon ? _currentBattingTeamSessionInfo : _currentBowlingTeamSessionInfo;
    loosingTeam = battingWon ? _currentBowlingTeamSessionInfo : _currentBattingTeamSessionInfo;
    isUserWon = battingWon == isUserSelectedTeamBatting;
    return false;
}

MatchResult SessionManager::Result() const {
    return ResultOfTotals(checkMatchCompleted());
}

MatchResult SessionManager::ResultOfTotals(bool over) const {
    if (!_currentBattingTeamSessionInfo || !_currentBowlingTeamSessionInfo) {
        return {};
    }
    auto total = [](const TeamSessionInfo& side) {
        return InningsTotal{side.teamIndex(), side.teamName(), side.totalRunsScored(),
                            side.totalWicketsFallen(), true};
    };
    return MatchResult::Decide(
        MatchFormat::OneInningsEach,
        {total(*_currentBowlingTeamSessionInfo), total(*_currentBattingTeamSessionInfo)}, over);
}

void SessionManager::RecordInnings() {
    if (!_currentBattingTeamSessionInfo || !_currentBowlingTeamSessionInfo) {
        return;
    }
    InningsCard card = InningsCard::Of(*_currentBattingTeamSessionInfo, *_currentBowlingTeamSessionInfo);
    std::size_t number = scorecard.innings.size();
    for (std::size_t i = 0; i < scorecard.innings.size(); ++i) {
        if (scorecard.innings[i].teamIndex == card.teamIndex) {
            number = i;
        }
    }
    scorecard.Put(number, std::move(card));
}

int SessionManager::GetCurrentBattingTeamIndex() const {
    return _currentBattingTeamSession ? _currentBattingTeamSession->teamIndex : -1;
}
int SessionManager::GetCurrentBowlingTeamIndex() const {
    return _currentBowlingTeamSession ? _currentBowlingTeamSession->teamIndex : -1;
}
int SessionManager::activeBatsmanID() const {
    return _currentBattingTeamSession ? _currentBattingTeamSession->activeBatsmanID : -1;
}
int SessionManager::activeRunnerID() const {
    return _currentBattingTeamSession ? _currentBattingTeamSession->runnerBatsmanID : -1;
}
int SessionManager::activeBowlerID() const {
    return _currentBowlingTeamSession ? _currentBowlingTeamSession->activeBowlerID : -1;
}
int SessionManager::activeKeeperID() const {
    return _currentBowlingTeamSession ? _currentBowlingTeamSession->activeKeeperID : -1;
}
int SessionManager::GetCurrentBattingTeamScore() const {
    return _currentBattingTeamSession && _currentBattingTeamSession->battingInfo
               ? _currentBattingTeamSession->battingInfo->runsScored
               : -1;
}
int SessionManager::GetBattingTeamWicketsFallenCount() const {
    return _currentBattingTeamSession ? _currentBattingTeamSession->wicketsFallen : 0;
}
bool SessionManager::IsBattingSessionDone() const {
    return _currentBattingTeamSession && _currentBattingTeamSession->IsSessionEnded(SessionType::Batting);
}
bool SessionManager::IsBowlingSessionDone() const {
    return _currentBowlingTeamSession && _currentBowlingTeamSession->IsSessionEnded(SessionType::Bowling);
}
bool SessionManager::IsPlayerBattingSessionDone(int playerID) const {
    if (playerID == -1 || !_currentBattingTeamSession) {
        return false;
    }
    for (const auto& p : _currentBattingTeamSession->playerSessions) {
        if (p->playerID == playerID) {
            return p->IsSessionEnded(SessionType::Batting);
        }
    }
    return false;
}
bool SessionManager::IsOverCompleted() const {
    return _currentBowlingTeamSession && _currentBowlingTeamSession->IsOverCompleted();
}
float SessionManager::GetTotalOversBowled() const {
    return _currentBowlingTeamSession ? _currentBowlingTeamSession->GetOversBowled() : 0.0f;
}
int SessionManager::GetNumberOfBallsBowled() const {
    return _currentBowlingTeamSession ? _currentBowlingTeamSession->GetOversBowledInBalls() : -1;
}
int SessionManager::GetRemainingBalls() const {
    return _currentBowlingTeamSession
               ? numberOfOversInMatch * 6 - _currentBowlingTeamSession->GetOversBowledInBalls()
               : -1;
}

std::vector<int> SessionManager::GetPlayerIDsInTeam(int teamIndex) const {
    if (sessions.size() != 2) {
        return {};
    }
    for (const auto& s : sessions) {
        if (s->teamIndex == teamIndex) {
            return s->playerIDs;
        }
    }
    return {};
}

std::vector<int> SessionManager::GetPlayerIDsInTeam(SessionType type) const {
    if (type == SessionType::Bowling && _currentBowlingTeamSession) {
        return _currentBowlingTeamSession->playerIDs;
    }
    if (type == SessionType::Batting && _currentBattingTeamSession) {
        return _currentBattingTeamSession->playerIDs;
    }
    return {};
}

const Cricket::DataLayer::PlayerData* SessionManager::GetPlayerData(int playerID) const {
    if (!roster) {
        engine::Debug::Log("SessionManager - PlayerData array is null");
        return nullptr;
    }
    if (const auto* p = roster->FindPlayer(playerID)) {
        return p;
    }
    engine::Debug::Log("SessionManager - PlayerData not found for : " + std::to_string(playerID));
    return nullptr;
}

const Cricket::DataLayer::CharacterVisualData* SessionManager::GetPlayerVisualData(int playerID) const {
    if (!roster) {
        engine::Debug::Log("SessionManager - PlayerVisualData array is null");
        return nullptr;
    }
    if (const auto* l = roster->FindLook(playerID)) {
        return l;
    }
    engine::Debug::Log("SessionManager - PlayerVisualData not found for : " + std::to_string(playerID));
    return nullptr;
}

std::shared_ptr<const BatsmanInfo> SessionManager::getLastBatsmanEnteredToCrease() const {
    if (!_currentBattingTeamSessionInfo) {
        return nullptr;
    }
    const int id = lastBatsmanEnteredToCreaseID == -1 ? activeBatsmanID() : lastBatsmanEnteredToCreaseID;
    return _currentBattingTeamSessionInfo->getBatsmanInfo(id);
}

std::shared_ptr<const BatsmanInfo> SessionManager::getLastBatsmanGotOutInfo() const {
    return _currentBattingTeamSessionInfo
               ? _currentBattingTeamSessionInfo->getBatsmanInfo(lastBatsmanGotOutID)
               : nullptr;
}

std::shared_ptr<const BatsmanInfo> SessionManager::getLastCelebratedBatsmanBallData(
    std::shared_ptr<std::vector<BatsmanBallData>>& balls) const {
    balls.reset();
    if (!_currentBattingTeamSessionInfo) {
        return nullptr;
    }
    auto info = _currentBattingTeamSessionInfo->getBatsmanInfo(lastBatsmanCelebratedID);
    for (const auto& p : _currentBattingTeamSession->playerSessions) {
        if (p->playerID == lastBatsmanCelebratedID) {
            balls = p->batsmanBallDataList;
        }
    }
    return info;
}

}  // namespace GameLogic
