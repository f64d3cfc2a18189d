/*
 * Keeps the running state of one cricket match: two team sessions, the innings in progress, the
 * target and the last delivery. Both constructors queue data requests, whose answers set flags;
 * once Update finds them all set it builds the two sessions, and setBattingTeam then says who
 * bats. A delivery takes two calls in order: onBallCompleted corrects and stores the record,
 * onProcessBallData scores it once. A snapshot taken just before scoring lets a review or a revive
 * put everything back and score the ball again. Challenge starts and simulated innings feed
 * made-up deliveries into that same scoring, so strike, overs and wickets follow one set of rules.
 */
#include "match/scoring/session_manager.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "data/records/data_events.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "match/core/scene_events.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"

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
    // The penalty sits in the extras, so it comes off only when a delivery that is not valid has
    // extras. A no-ball hit for four with one extra gives 4 + 1 - 1 = 4 and the strike stays; a
    // wide with extras of 2 gives 1 and the strike changes.
    int runs = ball.scoreInfo.playerScored + ball.scoreInfo.extrasScored;
    if (ball.ballType != BallType::Valid && ball.scoreInfo.extrasScored > 0) {
        --runs;
    }
    return std::max(runs, 0);
}

// The full value of the delivery, penalty included. ReviewStatusUpdated compares this total before
// and after a review, where a change in the penalty matters too, unlike in the strike count above.
int ScoredRuns(const BallData& ball) {
    return ball.scoreInfo.playerScored + ball.scoreInfo.extrasScored;
}

}  // namespace

SessionManager::SessionManager(std::uint8_t teamA, std::uint8_t teamB, std::uint8_t noOfOvers,
                               bool multiplayer)
    : roster(std::make_shared<MatchRoster>()) {
    // Index 0 means no team here. The return comes before PrepareVariables and LoadDependencies,
    // so no request is queued and nothing is subscribed for such a match.
    if (teamA == 0 || teamB == 0) {
        engine::Debug::LogError(
            "SessionManager - Can't Init because atleast one of the teams Index is LessThanOrEqual to 0. "
            "TeamA : " +
            std::to_string(teamA) + ". TeamB : " + std::to_string(teamB));
        return;
    }
    engine::Debug::LogDebug("SessionManager - TeamA : " + std::to_string(teamA) +
                            ". TeamB : " + std::to_string(teamB));
    TeamA = teamA;
    TeamB = teamB;
    numberOfOversInMatch = noOfOvers;
    isMultiplayer = multiplayer;
    // The fields above must be set first: LoadDependencies puts TeamA and TeamB into its requests.
    // PrepareVariables must precede it as well, because it creates the flags that the answers set.
    PrepareVariables();
    LoadDependencies();
}

// Restores a match from saved text. The defaults are prepared first so that FromJson writes over
// them and not the other way round. With empty or unreadable text it returns before asking for
// team data, so no answer arrives to set the loading flags and Update does not go on to Init.
SessionManager::SessionManager(const std::string& savedSession) : roster(std::make_shared<MatchRoster>()) {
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

SessionManager::~SessionManager() = default;

// Puts the roster and the loading flags in their starting state and creates only the statistics
// stores that are switched on. A store left empty means the feature is off, which is why the rest
// of the code tests each one before using it.
void SessionManager::PrepareVariables() {
    statStates = StatStatesGlobals::Instance();
    roster->players.fill(std::nullopt);
    roster->looks.fill(std::nullopt);
    isDependenciesLoadingDone = false;
    if (statStates.hawkeyeState) {
        currentOverBallsData.emplace();
        prevOverBallsData.emplace();
    }
    // Two features share this store, so it exists when either is on. EndCurrentSessionsOfBothTeams
    // tells them apart: it clears the store between innings unless overEconomyState is on.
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
    // When the settings answer carries no pairs, mode stays None and the literal key is used. Its
    // spelling is part of the key, so a corrected spelling would point at a different saved match.
    saveKey = mode == GameConsts::GameMode::None ? std::string("Exibition")
                                                 : std::string(GameConsts::EnumName(mode));
    isTestMatch = mode == GameConsts::GameMode::TestMatch;
}

// The most overs one bowler can get: a fifth of the match, rounded up. 20 overs give (20 + 4) / 5
// = 4 and 7 overs give 11 / 5 = 2. When the overs do not divide by five, not everyone may have
// this many; BowlerLimit settles who does.
int SessionManager::BowlerQuota() const {
    // The Laws set no limit in a Test; a run of one is played as a short limited-overs match,
    // whose fifth-of-the-overs limit would end every bowler's spell for the rest of the innings.
    constexpr int kNoLimit = 255;
    return isTestMatch ? kNoLimit : (numberOfOversInMatch + 4) / 5;
}

// The limit for one given bowler at this moment. In a match of 7 overs a fifth is 1 and the
// balance 2, so two bowlers may bowl 2 and the rest 1, which with five bowlers makes 2 + 2 + 1 + 1
// + 1 = 7. The answer can drop during an innings as others claim the extra overs, so ask again at
// each change of bowler.
int SessionManager::BowlerLimit(int playerID) const {
    const int most = BowlerQuota();
    const int fifth = numberOfOversInMatch / 5;
    const int balance = numberOfOversInMatch % 5;
    if (isTestMatch || balance == 0) {
        return most;
    }
    // A fifth of the overs each; the balance goes one over each to as few bowlers as it needs,
    // the first to claim it: one who has bowled his extra over, or is bowling it now.
    const Sessions::TeamSession* side = BowlingSession();
    if (side == nullptr) {
        return most;
    }
    const bool overUnderWay = side->bowlingInfo && side->bowlingInfo->noOfBallsBowledInCurrentOver > 0;
    int claimed = 0;
    int counted = 0;
    for (const auto& p : side->playerSessions) {
        if (!p->bowlingInfo) {
            continue;
        }
        const int towards = p->bowlingInfo->oversTowardLimit;
        counted += towards;
        // The bowler asked about adds to counted but is not tested as a claimant. Otherwise his
        // own extra over would use up a place and lower his own limit.
        if (p->playerID == playerID) {
            continue;
        }
        // While an over is under way, a bowler with exactly a fifth behind him is already using an
        // extra over. Both the present bowler and the one he relieved in this over count, so
        // nobody else is promised the same place.
        const bool bowlingIt = overUnderWay && towards == fifth &&
                               (p->playerID == side->activeBowlerID || p->playerID == side->partOverBowlerID);
        if (towards > fifth || bowlingIt) {
            ++claimed;
        }
    }
    int slots = balance;
    if (fifth == 0 && side->bowlingInfo) {
        // Under five overs only the bowlers of the balance may bowl at all, and an over split by a
        // bowler who could not go on counts for both: each split gives one more bowler his over,
        // or an over would be left that nobody may bowl.
        const int overs = side->bowlingInfo->oversBowled + (overUnderWay ? 1 : 0);
        // In a match of 3 overs a fifth is 0 and the balance 3. If one over has been bowled and
        // two bowlers were charged for it, counted is 2 and overs is 1, so the places rise from 3
        // to 4. The floor of 0 matters when the over under way is not charged yet: 0 - 1 must not
        // take a place away.
        slots += std::max(0, counted - overs);
    }
    return claimed < slots ? fifth + 1 : fifth;
}

// Update discards the flags once loading is finished, so an answer that arrives after that changes
// no flag here.
void SessionManager::SetLoaded(Dependencies d) {
    if (isDependenciesLoaded) {
        (*isDependenciesLoaded)[static_cast<std::size_t>(d)] = true;
    }
}

// Queues every request for names, players, looks and flags. The answers come after this function
// has returned, so the callbacks hold their helpers by value and no reference to a local. An empty
// answer is at most logged and still sets its flag: a side with a gap in its data is accepted,
// whereas an unset flag would hold up Init for good.
void SessionManager::LoadDependencies() {
    // The answers come at the next drain, and only while this manager is on the bus: a reset may
    // have replaced it by then.
    SubscribeEvents();
    // Wraps a handler so that it receives this manager as its first argument, followed by whatever
    // the answer carries. The handlers themselves then need no capture of the manager.
    auto on = [this](auto fn) { return [this, fn](auto&&... args) { fn(*this, args...); }; };
    auto ask = [](SessionManager& m, auto&& request) {
        // Each request is tied to the subscriptions made above, so SubscribeEvents has to run
        // before the first ask.
        EventManager::Instance().QueueAsk(m.subscriptions, std::forward<decltype(request)>(request));
    };
    auto copyPlayers = [](SessionManager& m, const TeamInfo::PlayerList* list, std::size_t first) {
        if (list == nullptr) {
            return false;
        }
        // The roster is one array for both sides: TeamA fills places 0 to 10 and TeamB 11 to 21,
        // given by first. Entries past the eleventh are dropped, since they would run into the
        // other side or past the end. A null entry leaves its place empty without shifting the
        // others.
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

    ask(*this, TeamInfo::GetTeamPlayersData(TeamA, true, on([copyPlayers](SessionManager& m, auto list) {
                                                if (!copyPlayers(m, list, 0)) {
                                                    engine::Debug::LogError(
                                                        "SessionManager - TeamA Players list is null");
                                                }
                                                m.SetLoaded(Dependencies::TeamA_PlayersData);
                                            })));
    ask(*this, TeamInfo::GetTeamPlayersData(TeamB, true, on([copyPlayers](SessionManager& m, auto list) {
                                                if (!copyPlayers(m, list, 11)) {
                                                    engine::Debug::LogError(
                                                        "SessionManager - TeamB Players list is null");
                                                }
                                                m.SetLoaded(Dependencies::TeamB_PlayersData);
                                            })));
    // Builds the handler for one side's looks. The looks are requested from inside the answer for
    // the player IDs, because that request needs the IDs; sent together with the others it would
    // carry an empty list.
    auto looksOf = [on, copyLooks](bool teamA) {
        return on([copyLooks, teamA](SessionManager& m, auto list) {
            if (!copyLooks(m, list, teamA ? 0 : 11)) {
                engine::Debug::LogError(teamA ? "SessionManager - TeamA Players visual data list is null"
                                              : "SessionManager - TeamB Players visual data list is null");
            }
            m.SetLoaded(teamA ? Dependencies::TeamA_JerseyData : Dependencies::TeamB_JerseyData);
        });
    };
    ask(*this, TeamInfo::GetTeamPlayerIDs(TeamA, true, on([looksOf, ask](SessionManager& m, auto ids) {
                                              if (ids != nullptr) {
                                                  m.temp.teamAplayerIds = *ids;
                                              }
                                              m.SetLoaded(Dependencies::TeamA_PlayerIds);
                                              ask(m, VisualInfo::GetPlayersVisualData(m.temp.teamAplayerIds,
                                                                                      looksOf(true)));
                                          })));
    ask(*this, TeamInfo::GetTeamPlayerIDs(TeamB, true, on([looksOf, ask](SessionManager& m, auto ids) {
                                              if (ids != nullptr) {
                                                  m.temp.teamBplayerIds = *ids;
                                              }
                                              m.SetLoaded(Dependencies::TeamB_PlayerIds);
                                              ask(m, VisualInfo::GetPlayersVisualData(m.temp.teamBplayerIds,
                                                                                      looksOf(false)));
                                          })));
    ask(*this, TeamInfo::GetTeamName(TeamA, on([](SessionManager& m, const std::string& name) {
                                         m.temp.teamAName = name;
                                         m.SetLoaded(Dependencies::TeamA_Name);
                                     })));
    ask(*this, TeamInfo::GetTeamName(TeamB, on([](SessionManager& m, const std::string& name) {
                                         m.temp.teamBName = name;
                                         m.SetLoaded(Dependencies::TeamB_Name);
                                     })));
    ask(*this, TeamInfo::GetTeamShortName(TeamA, on([](SessionManager& m, const std::string& name) {
                                              m.temp.teamAShortName = name;
                                              m.SetLoaded(Dependencies::TeamA_ShortName);
                                          })));
    ask(*this, TeamInfo::GetTeamShortName(TeamB, on([](SessionManager& m, const std::string& name) {
                                              m.temp.teamBShortName = name;
                                              m.SetLoaded(Dependencies::TeamB_ShortName);
                                          })));
    // The team looks share the players' looks flags; the players' looks always come later.
    ask(*this, VisualInfo::GetTeamVisualData(TeamA, on([](SessionManager& m, auto look) {
                                                 if (look != nullptr) {
                                                     m.temp.teamAVisualData = *look;
                                                 }
                                             })));
    ask(*this, VisualInfo::GetTeamVisualData(TeamB, on([](SessionManager& m, auto look) {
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
        ask(*this, std::move(flag));
    }
    // No loading flag goes with this answer, so the match can start before the umpire's look is
    // known, and umpireVisualData may be filled later than the rest.
    ask(*this, VisualInfo::GetUmpireVisualData(on([](SessionManager& m, auto look) {
        if (look != nullptr) {
            m.umpireVisualData = *look;
        }
    })));
}

// Does nothing when subscriptions already exist, so a repeated call does not register the handlers
// twice and have each event answered twice.
void SessionManager::SubscribeEvents() {
    if (!subscriptions.Empty()) {
        return;
    }
    subscriptions = EventManager::Instance()
                        .Subscribe<&SessionManager::OnGetCurrentBowlerStyle,
                                   &SessionManager::OnIsSecondSession, &SessionManager::OnSetTeamPlayersPics,
                                   &SessionManager::OnGetTeamPlayersPicsByPlayerID>(this);
}

// Answers from matchData, which FillMatchData builds. Before there is such data, or without a
// bowler in it, the callback is not called at all, so the asker must keep its own default.
void SessionManager::OnGetCurrentBowlerStyle(GameEvents::Ball::GetCurrentBowlerStyleEvent& e) {
    if (e.callback && matchData && matchData->activeBowlerInfo) {
        e.callback(matchData->activeBowlerInfo->playerData.Bowling);
    }
}

void SessionManager::OnSetTeamPlayersPics(GameEvents::SetTeamPlayersPicsEvent& e) {
    teamAPlayerPic = e.teamA;
    teamBPlayerPic = e.teamB;
}

// TeamA's pictures are searched first and the first match ends the search, so the callback runs at
// most once. For an unknown player it does not run.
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
        // True from the end of the first innings onwards, so it stays true after the second has
        // ended as well.
        e.callback(noOfSessionsCompleted != 0);
    }
}

// Runs the loading check until it succeeds once, and the simulated innings on each call. The flags
// are dropped before Init, so later answers find nothing to set and the sessions are not built a
// second time.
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

// Builds sessions and sessionsInfo as two lists in the same order: place 0 is the first team and
// place 1 the second. setBattingTeam picks from both with one index, so the order must match and
// must not change later.
void SessionManager::InitSessions(std::uint8_t team1Index, std::uint8_t team2Index) {
    sessions.clear();
    sessions.push_back(std::make_shared<Sessions::TeamSession>(this, team1Index, temp.teamAName,
                                                               temp.teamAShortName, temp.teamAplayerIds,
                                                               temp.teamAFlag, temp.teamAVisualData));
    sessions.push_back(std::make_shared<Sessions::TeamSession>(this, team2Index, temp.teamBName,
                                                               temp.teamBShortName, temp.teamBplayerIds,
                                                               temp.teamBFlag, temp.teamBVisualData));
    engine::Debug::LogDebug(std::string("SESSION START") + BoolText(isItSavedSession));
    sessionsInfo.clear();
    for (const auto& s : sessions) {
        sessionsInfo.push_back(std::make_shared<TeamSessionInfo>(s, roster));
    }
    // Set before the event goes out, because setBattingTeam refuses to work until it is true and a
    // listener may call it while handling that event.
    isInitSessionsDone = true;
    Utils::EventSync(SessionManagerInitDone(sessionsInfo[0], sessionsInfo[1]));
    // A saved match is resumed only after both sessions and their info objects exist and the
    // listeners have been told of them.
    if (isItSavedSession) {
        ResumeSavedSides();
    }
    // The collected names, IDs and looks are emptied last, as both sessions are built from them.
    temp = Temporaries{};
}

// Makes one side bat and the other bowl, and points the current session and info pointers at them.
// Place 0 is the user's team, so true selects 0 to bat and 1 to bowl. Before the sessions are
// built the call has no effect.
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
    // The new innings counts from zero; with the old totals as a base, its first over would come
    // out negative in AppendOverEconomy. The keeper is chosen last because setActiveKeeperID works
    // on the bowling side set just above, and -1 asks for its default keeper.
    overRecordRuns = 0;
    overRecordWickets = 0;
    setActiveKeeperID(-1);
}

// Resets the partnership graph to a single empty entry and announces that the other side is to
// bat. The sides are not switched in this function itself. After two completed innings no event
// goes out.
void SessionManager::startNextSession() {
    if (partnershipGraphData) {
        partnershipGraphData->assign(1, PartnershipGraphData{});
    }
    if (noOfSessionsCompleted < 2) {
        Utils::EventSync(SetBattingTeam(!isUserSelectedTeamBatting, false));
    }
}

// First half of a delivery: it corrects a copy of the record and stores it, without scoring
// anything. Call onProcessBallData afterwards to score it; a further call here before that
// replaces the stored ball, and its runs are then not counted.
void SessionManager::onBallCompleted(const BallData& ballData) {
    BallData ball(ballData);
    BallData::WicketData& w = *ball.wicketInfo;
    Sessions::TeamSession* bowling = BowlingSession();
    // A catch needs a name for the scorecard, so when none is given one is drawn from places 1 to
    // 5 of the bowling side. The upper bound of the draw is exclusive, and the size test makes
    // sure that place 5 exists.
    if (w.wicketType == WicketType::Caught && !isAssistCatch && (w.caughtByID == 0 || w.caughtByID == -1) &&
        bowling != nullptr && bowling->playerIDs.size() > 5) {
        w.caughtByID = bowling->playerIDs[static_cast<std::size_t>(engine::Random::Range(1, 6))];
    }
    if (w.wicketType == WicketType::Caught) {
        // A catch scores no runs; the striker's end is the new batsman's unless the over ended.
        ball.scoreInfo.playerScored = 0;
        // Off a legal delivery no extras survive a catch; otherwise at most one does, the penalty.
        // Extras of 3 on a no-ball become 1, and an extra of 0 stays 0.
        ball.scoreInfo.extrasScored = static_cast<std::int16_t>(
            std::min<int>(ball.scoreInfo.extrasScored, GameConsts::IsLegalDelivery(ball.ballType) ? 0 : 1));
        ball.scoreInfo.byesType = GameConsts::ByesType::None;
    }
    if (BattingSession() != nullptr && BattingSession()->activeBatsmanID != -1 &&
        ball.battingInfo->batsmanID != BattingSession()->activeBatsmanID) {
        // The innings knows who is on strike; a record made before the strike changed hands (the
        // first ball after a break) would credit the other batter and break the partnership.
        engine::Debug::LogWarning("SessionManager - ball faced by " +
                                  std::to_string(ball.battingInfo->batsmanID) + ", the striker is " +
                                  std::to_string(BattingSession()->activeBatsmanID));
        // The dismissal moves to the true striker along with the delivery, or the wrong batter
        // would be given out. A run-out is left as named, since it can fall on either batter and
        // not just the one who faced.
        if (w.batsmanID == ball.battingInfo->batsmanID && w.wicketType != WicketType::Runout) {
            w.batsmanID = BattingSession()->activeBatsmanID;
        }
        ball.battingInfo->batsmanID = BattingSession()->activeBatsmanID;
    }
    // The non-striker is noted before scoring. PlaceBatsmenAfterRunOut needs to know who stood
    // where when the ball was bowled, and by then scoring may have changed the pair.
    ball.battingInfo->runnerID = BattingSession() != nullptr ? BattingSession()->runnerBatsmanID : -1;
    ballDataBeforeProcess = std::move(ball);
    // A new ball opens a clean slate: it may be scored once and revived once. Dropping the old
    // snapshot makes CanScoreAgain false until this ball is scored, so nothing can be rolled back
    // to a point before the previous ball.
    deliveryScored = false;
    deliveryRevived = false;
    beforeLastDelivery.reset();
}

// Second half of a delivery: both sides take the ball into their figures, then the strike, the
// over and the save follow. With raiseEvents false the figures come out the same but the
// celebrations here stay silent, which suits challenge starts and rescoring after a review.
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
            // The wagon wheel is held back when this ball also ended the over.
            if (strikerFigures->isNextWagonWheel() && !overCompleted) {
                lastBatsmanCelebratedID = striker->playerID;
                Utils::EventAsync(WhagonWheelEvent());
            }
        }
    }
    // Set on every scored ball, milestone or not, so getLastCelebratedBatsmanBallData falls back
    // to whoever faced most recently.
    lastBatsmanCelebratedID = ball.battingInfo->batsmanID;

    lastDeliveryEndedOver = overCompleted;
    const BallData::WicketData& w = *ball.wicketInfo;
    // A run-out still under review does not move the batsmen yet. The exception is one whose
    // review came in before the ball was scored, as ReviewStatusUpdated notes in the flag, since
    // no later call would then place them.
    const bool runOutCounted =
        w.wicketType == WicketType::Runout && (!w.isUnderReview || runOutReviewedBeforeScoring);
    // A counted run-out sets the two ends outright, so the odd or even count must not change them
    // again. When it cannot place them, for want of an end or of a known batsman, the run count
    // decides as for any other ball.
    if (!(runOutCounted && PlaceBatsmenAfterRunOut(ball)) && RunsRunOnDelivery(ball) % 2 == 1) {
        swapBatsmen();
    }
    runOutReviewedBeforeScoring = false;
    if (overCompleted) {
        // Comes after the strike for the ball is settled, because the change of ends applies to
        // where the batsmen finished. A single off the last ball swaps twice, so the same batter
        // faces the next over; two runs swap once, and the other batter faces.
        onOverCompleted();
    }
    // Saved after scoring, so the text always holds the latest ball.
    SerializeData();
    // Re-arms the simulated innings. This is what starts the wait for the next made-up ball, as
    // AutoSessionTick stops its own timer before it sends one.
    if (isAutoSessionInProgress) {
        autoBallFrameWaited = false;
        autoBallTimer = DelayPerBallData;
    }
}

// Puts the pair at the right ends after a run-out and reports whether it could. Say 7 faced, 9 was
// the non-striker, 7 is out and 12 is in: at the striker's end 12 faces and 9 is the runner, at
// the other end 9 faces and 12 is the runner. It assigns by ID and does not swap, so running it
// twice for one ball gives the same placing.
bool SessionManager::PlaceBatsmenAfterRunOut(const BallData& ball) {
    Sessions::TeamSession* bat = BattingSession();
    const BallData::WicketData& w = *ball.wicketInfo;
    if (bat == nullptr || !w.runOutEnd) {
        return false;
    }
    // The new batsman goes to the end whose wicket was broken and the not-out batsman stays at
    // the end he reached; the batsman at the striker's end faces next.
    const int striker = ball.battingInfo->batsmanID;
    const int nonStriker = ball.battingInfo->runnerID;
    if (w.batsmanID != striker && w.batsmanID != nonStriker) {
        return false;
    }
    const int notOut = w.batsmanID == striker ? nonStriker : striker;
    // The newcomer is simply whichever of the present pair is not the surviving batsman. The
    // wicket must therefore have been taken into the side's state before this runs.
    const int incoming = bat->activeBatsmanID == notOut ? bat->runnerBatsmanID : bat->activeBatsmanID;
    const bool atStrikersEnd = *w.runOutEnd == GameConsts::WicketSide::KeeperEnd;
    bat->activeBatsmanID = atStrikersEnd ? incoming : notOut;
    bat->runnerBatsmanID = atStrikersEnd ? notOut : incoming;
    return true;
}

// Changes the strike, whether for runs or for the end of an over. RunTaken lets FirstRunTaken out
// once per innings; checkSessionCompleted clears it for the next one.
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
        // A vector that has been moved from holds unspecified contents, so the clear is what makes
        // the new over start empty. UpdateLatestBallDataInCurrentOver relies on that emptiness to
        // know that the last ball now sits in the previous over.
        currentOverBallsData->clear();
    }
    AppendOverEconomy();
}

// Records one over as the difference from the totals at the end of the over before. With a base of
// 34 for 1 and a total now of 41 for 2, the entry is 7 runs and 1 wicket. The base moves on even
// when no store exists.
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

// Closes the innings if it is over and returns true just for the call that closed it. It sets the
// next target, ends both sides' sessions and clears the marks kept per innings. It must be called
// after a delivery has been scored, as it reads the finished totals.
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
        // The count has already gone up, so 1 means the first innings has just ended and this is
        // the target to chase. At the end of the second innings targetScoreInfo is replaced again,
        // but chaseTarget keeps the real one, which ResultOfTotals needs.
        if (noOfSessionsCompleted == 1) {
            chaseTarget = runs;
        }
    };
    if (!RainInterrupt) {
        for (const auto& s : sessions) {
            if (!s->IsTeamSessionEnded()) {
                continue;
            }
            ++noOfSessionsCompleted;
            int runs = 0;
            // Either side can be the first found to have ended, so the innings total is read as
            // runs given or runs scored according to that side's role. Returning after the first
            // match keeps one innings from being counted for both sides.
            if (s->activeSession == SessionType::Bowling) {
                runs = s->bowlingInfo ? s->bowlingInfo->runsGiven : 0;
            } else {
                runs = s->battingInfo ? s->battingInfo->runsScored : 0;
            }
            // Winning takes one more than the total: 150 scored sets a target of 151. This must be
            // worked out before the sessions are ended in the next step.
            makeTarget(runs + 1);
            EndCurrentSessionsOfBothTeams();
            engine::Debug::LogDebug("SESSIONOVER++++++++++++++++++++++++");
            RunTaken = false;
            lastBatsmanEnteredToCreaseID = -1;
            return true;
        }
        return false;
    }
    // With rain, only a first innings can be closed by this path; once one is complete the call
    // reports false.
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
    // The shortened innings gets a random addition from 20 to 34, the upper bound being exclusive.
    // A side stopped at 80 therefore sets a target between 100 and 114.
    makeTarget(runs + engine::Random::Range(20, 35));
    EndCurrentSessionsOfBothTeams();
    RunTaken = false;
    lastBatsmanEnteredToCreaseID = -1;
    engine::Debug::Log("SessionManager : rain ended the first innings of " +
                       std::to_string(numberOfOversInMatch) + " overs; the target is " +
                       std::to_string(targetScoreInfo->targetScore));
    return true;
}

// Resets the players' sessions on both sides first, then ends the batting and bowling roles. The
// over data is kept across innings only when overEconomyState is on; otherwise the second innings
// starts with an empty list.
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

// Makes the innings a chase: with one session counted as completed, RunsToWin and FillMatchData
// begin to use the target. An existing target object is altered in place, so holders of the shared
// pointer see the new figure.
void SessionManager::setUpTestMatch4thInnings(int targetScore) {
    noOfSessionsCompleted = 1;
    if (!targetScoreInfo) {
        targetScoreInfo = std::make_shared<TargetScoreInfo>();
    }
    targetScoreInfo->targetScore = static_cast<std::int16_t>(targetScore);
}

// Sets who faces and who stands at the other end, with -1 for an empty place. It then notes the
// newcomer for getLastBatsmanEnteredToCrease.
void SessionManager::SetActiveBatsmanIDs(int batsmanID, int runnerId) {
    Sessions::TeamSession* bat = BattingSession();
    if (bat == nullptr) {
        return;
    }
    bat->activeBatsmanID = batsmanID;
    bat->runnerBatsmanID = runnerId;
    // A batter who retired not out and comes back resumes his innings (Law 25.4.2).
    for (int id : {batsmanID, runnerId}) {
        Sessions::PlayerSession* p = id == -1 ? nullptr : bat->GetPlayerSession(id);
        if (p != nullptr && p->battingInfo &&
            GameConsts::IsRetiredNotOut(p->battingInfo->wicketInfo.wicketType)) {
            p->battingInfo->wicketInfo = {};
        }
    }
    // A newcomer is a player on this side whose batting record does not exist or is not active.
    // The one on strike is tested first, so when both are new, as at the start of an innings, he
    // is the one noted. If neither is new, the earlier note stands.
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

// Changes the bowler if the rules allow it. A refusal returns false before anything is altered, so
// the old bowler stays on. Naming the present bowler again passes without checks, and -1 skips the
// tests that concern a particular player.
bool SessionManager::SetActiveBowlerID(int bowlerID, bool currentBowlerCannotGoOn) {
    Sessions::TeamSession* bowl = BowlingSession();
    if (bowl == nullptr) {
        return false;
    }
    if (bowlerID != bowl->activeBowlerID) {
        // Law 17.6: nobody bowls two overs running, nor parts of two; Law 17.8: a bowler is
        // changed in mid-over only when he cannot go on.
        const bool overInProgress =
            bowl->deliveriesInCurrentOver > 0 ||
            (bowl->bowlingInfo && bowl->bowlingInfo->noOfBallsBowledInCurrentOver > 0);
        if (overInProgress && !currentBowlerCannotGoOn) {
            engine::Debug::LogWarning("SessionManager - the bowler is not changed in mid-over: " +
                                      std::to_string(bowlerID));
            return false;
        }
        if (bowlerID != -1 &&
            (bowlerID == bowl->previousBowlerID || bowlerID == bowl->previousPartOverBowlerID)) {
            engine::Debug::LogWarning("SessionManager - a bowler may not bowl two overs running: " +
                                      std::to_string(bowlerID));
            return false;
        }
        // In a match of 20 overs the limit is 4, so a bowler charged with 4 is refused while one
        // with 3 may start his last. The charge is oversTowardLimit, the same count that
        // BowlerLimit uses.
        if (const Sessions::PlayerSession* p = bowlerID == -1 ? nullptr : bowl->GetPlayerSession(bowlerID);
            p != nullptr && p->bowlingInfo && p->bowlingInfo->oversTowardLimit >= BowlerLimit(bowlerID)) {
            engine::Debug::LogWarning("SessionManager - the bowler has bowled his overs: " +
                                      std::to_string(bowlerID));
            return false;
        }
        // The bowler going off is remembered before his ID is overwritten. BowlerLimit reads this
        // field to count him as having used this over too.
        if (overInProgress) {
            bowl->partOverBowlerID = bowl->activeBowlerID;
        }
    }
    bowl->activeBowlerID = bowlerID;
    bowl->UpdatePlayer();
    return true;
}

// Takes a review's outcome into the current delivery, whether or not it has been scored yet. It
// corrects the stored ball first, rescores if the runs changed, then updates the wicket on both
// sides and, for a run-out, the batsmen's ends.
void SessionManager::ReviewStatusUpdated(const BallData& reviewedBall) {
    Sessions::TeamSession* bat = BattingSession();
    Sessions::TeamSession* bowl = BowlingSession();
    if (bat == nullptr || bowl == nullptr) {
        return;
    }
    // A delivery scored as a dismissal given outright stands: a later appeal's review on the same
    // ball (the lbw of a ball caught off the edge) neither brings the batsman back nor takes a
    // second wicket off one delivery, and the delivery keeps its record of how he was out.
    if (deliveryScored && ballDataBeforeProcess) {
        const BallData::WicketData& scored = *ballDataBeforeProcess->wicketInfo;
        if (GameConsts::IsWicket(scored.wicketType) && !scored.isUnderReview) {
            return;
        }
    }
    // Who stood at which end, and who bowled, is the scoring's own record of the delivery: the
    // reviewer's copy of the ball does not carry the non-striker, and after the last ball of an
    // over it already names the next over's bowler.
    BallData updated(reviewedBall);
    if (ballDataBeforeProcess) {
        *updated.battingInfo = *ballDataBeforeProcess->battingInfo;
        updated.bowlingInfo->bowlerId = ballDataBeforeProcess->bowlingInfo->bowlerId;
    }
    // The review took runs off the delivery (leg byes run after a not-out it reversed): it is
    // scored again from before it, strike and over included; that scoring takes its wicket unless
    // the wicket is still held for the review.
    bool scoredAgain = false;
    if (deliveryScored && ballDataBeforeProcess &&
        ScoredRuns(updated) != ScoredRuns(*ballDataBeforeProcess)) {
        if (CanScoreAgain()) {
            // Rescored without events, so a celebration already shown for this ball is not raised
            // a second time. ScoreAgain stores its own copy of the ball, which is why the record
            // is written again below.
            ScoreAgain(updated, false);
            scoredAgain = true;
            bat = BattingSession();
            bowl = BowlingSession();
        } else {
            engine::Debug::LogWarning(
                "SessionManager - the review's runs are not taken off: the delivery ended the innings");
        }
    }
    bat->UpdatePlayer();
    ballDataBeforeProcess = updated;
    UpdateLatestBallDataInCurrentOver(updated);
    const BallData::WicketData& w = *updated.wicketInfo;
    // A full rescoring has already taken the final wicket, and updating both sides again would
    // count it twice. One still under review was held back by the rescoring, so it goes through
    // here.
    if (!scoredAgain || w.isUnderReview) {
        bat->UpdateWicketDataBasedOnReview(updated);
        bowl->UpdateWicketDataBasedOnReview(updated);
    }
    if (w.wicketType == WicketType::Runout && w.runOutEnd) {
        if (!deliveryScored) {
            runOutReviewedBeforeScoring = true;  // placed when the delivery is scored
        } else if (PlaceBatsmenAfterRunOut(updated) && lastDeliveryEndedOver) {
            std::swap(bat->activeBatsmanID, bat->runnerBatsmanID);
        }
    }
}

// Overwrites the summary of the last ball after a review. If that ball ended the over,
// onOverCompleted has moved it to the previous over and left the current one empty, so the
// correction goes there.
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

// Runs still needed in a chase: a target of 151 with 140 on the board gives 11. The result is 0
// once the target is passed and also when there is no chase, so GetFakeBallData treats 0 as no cap
// on runs.
int SessionManager::RunsToWin() const {
    // The chase the innings ends at (as the batting side's session ends at the target).
    const Sessions::TeamSession* bat = BattingSession();
    if (noOfSessionsCompleted == 0 || !targetScoreInfo || bat == nullptr || !bat->battingInfo) {
        return 0;
    }
    return std::max(0, targetScoreInfo->targetScore - bat->battingInfo->runsScored);
}

// Fills the caller's match view and keeps a copy of it in matchData. On false the caller's object
// may be half filled, with the batting side only, and matchData keeps its earlier value.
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
    // During the first innings the target is left alone, so a reader can tell a chase by its
    // presence.
    if (noOfSessionsCompleted > 0) {
        m.targetScoreInfo = targetScoreInfo;
    }
    m.runsToWin = RunsToWin();
    matchData = std::make_shared<MatchData>(m);
    return true;
}

// Names winner and loser from the present totals, taking the match as over whatever its state. The
// return value is true only for a tie. False with both teams null means that no sides have been
// set, so look at the pointers before using them.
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
    // The user has won when his side's role matches the winner's: he bats and the batting side
    // won, or he bowls and the batting side lost. Both comparisons then agree.
    isUserWon = battingWon == isUserSelectedTeamBatting;
    return false;
}

MatchResult SessionManager::Result() const {
    return ResultOfTotals(checkMatchCompleted());
}

// Passes both totals to MatchResult in the order the innings were played. The side now bowling
// batted first, so its total leads, and the side now batting is the chaser with the target
// attached. Without both sides an empty result comes back.
MatchResult SessionManager::ResultOfTotals(bool over) const {
    if (!_currentBattingTeamSessionInfo || !_currentBowlingTeamSessionInfo) {
        return {};
    }
    auto total = [](const TeamSessionInfo& side) {
        return InningsTotal{side.teamIndex(), side.teamName(), side.totalRunsScored(),
                            side.totalWicketsFallen(), true};
    };
    InningsTotal chase = total(*_currentBattingTeamSessionInfo);
    chase.target = chaseTarget;
    return MatchResult::Decide(MatchFormat::OneInningsEach, {total(*_currentBowlingTeamSessionInfo), chase},
                               over);
}

// Writes the current innings to the scorecard under its batting team. If that team already has a
// card it is replaced, so recording repeatedly during an innings refreshes one entry; otherwise
// the card goes to the end.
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
// A score of -1 means there is no batting record yet, which keeps it apart from a side on 0. The
// wicket count below uses 0 for the same situation.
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
bool SessionManager::IsOverCompleted() const {
    return _currentBowlingTeamSession && _currentBowlingTeamSession->IsOverCompleted();
}

// Finds the side by team index and not by its role, so it works before anyone has been chosen to
// bat. An unknown index, or sessions not yet built, gives an empty list.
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

// Looks in the roster shared by both sides. Null means the ID is unknown or its data did not
// arrive, so callers test for it before reading.
const Cricket::DataLayer::PlayerData* SessionManager::GetPlayerData(int playerID) const {
    if (!roster) {
        engine::Debug::LogDebug("SessionManager - PlayerData array is null");
        return nullptr;
    }
    if (const auto* p = roster->FindPlayer(playerID)) {
        return p;
    }
    engine::Debug::LogDebug("SessionManager - PlayerData not found for : " + std::to_string(playerID));
    return nullptr;
}

const Cricket::DataLayer::CharacterVisualData* SessionManager::GetPlayerVisualData(int playerID) const {
    if (!roster) {
        engine::Debug::LogDebug("SessionManager - PlayerVisualData array is null");
        return nullptr;
    }
    if (const auto* l = roster->FindLook(playerID)) {
        return l;
    }
    engine::Debug::LogDebug("SessionManager - PlayerVisualData not found for : " + std::to_string(playerID));
    return nullptr;
}

std::shared_ptr<const BatsmanInfo> SessionManager::getLastBatsmanEnteredToCrease() const {
    if (!_currentBattingTeamSessionInfo) {
        return nullptr;
    }
    // The note is -1 from the end of an innings until a newcomer is recorded, and the batter on
    // strike then stands in for him.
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
            // The caller receives the session's own list and not a copy, so balls scored later
            // show up in it, and RestoreDeliverySnapshot writes back into that same list. When no
            // player matches, the pointer stays null.
            balls = p->batsmanBallDataList;
        }
    }
    return info;
}

// ---- the keeper and the fielders ----

void SessionManager::setActiveKeeperID(int playerID) {
    // Sets the keeper of the side now bowling. An ID from that side is taken as it is; -1, or an
    // ID from elsewhere after an error is logged, leads to the search for a default below.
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
    // The first player of the keeper type in the side's order is chosen. If there is none,
    // activeKeeperID keeps the value it had.
    for (int id : ids) {
        const auto* data = GetPlayerData(id);
        if (data != nullptr && data->Type == GameConsts::PlayerType::WicketKeeper) {
            side->activeKeeperID = id;
            return;
        }
    }
}

// Fills the field for the side now bowling: the keeper apart and up to nine others. All four
// outputs are cleared first, so a call without a bowling side leaves them empty and not holding
// the last field.
void SessionManager::FillFieldersData(
    std::optional<Cricket::DataLayer::PlayerData>& keeper,
    std::vector<Cricket::DataLayer::PlayerData>& fielders,
    std::optional<Cricket::DataLayer::CharacterVisualData>& keeperVisualData,
    std::vector<Cricket::DataLayer::CharacterVisualData>& fieldersVisualData) const {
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
        // Nine is eleven less the bowler and the keeper. The cap matters when no keeper is set,
        // since ten players would otherwise pass the test below.
        if (fielders.size() >= 9) {
            break;
        }
        if (id == side->activeBowlerID || id == side->activeKeeperID) {
            continue;
        }
        const auto* data = GetPlayerData(id);
        const auto* look = GetPlayerVisualData(id);
        // Both lists grow together, with a default entry where data is lacking. That keeps place i
        // in one list and place i in the other on the same fielder.
        fielders.push_back(data != nullptr ? *data : Cricket::DataLayer::PlayerData{});
        fieldersVisualData.push_back(look != nullptr ? *look : Cricket::DataLayer::CharacterVisualData{});
    }
}

// ---- challenge start ----
// A challenge's scripted start: made-up deliveries that bring a fresh innings to the overs,
// score, wickets and batsmen's scores the challenge describes.

namespace {

// Ordered from largest to smallest. The greedy count in MinimumBallsRequiredToScore and the search
// for the largest fitting shot in GetScoreOnBall both depend on that order.
constexpr std::array<int, 4> kShots = {6, 4, 2, 1};

// One batter's share of a challenge start: the runs he is to make and the balls he is to face.
struct PlanEntry {
    int score = 0;
    int deliveries = 0;
};

}  // namespace

// Takes as many of the largest shots as fit and carries the rest down. 15 is 6 + 6 + 2 + 1, so 4
// balls. A score of 0 or less needs none, and any positive score can be reached because the last
// shot is 1.
int SessionManager::MinimumBallsRequiredToScore(int score) {
    int count = 0;
    int remaining = score;
    for (int shot : kShots) {
        if (remaining <= 0) {
            break;
        }
        if (remaining >= shot) {
            count += remaining / shot;
            remaining %= shot;
        }
    }
    return count;
}

// Chooses the runs for one ball so that the target is still met when the balls run out. With 15 to
// get in 4 balls there is no slack, and the shots come out as 6, 6, 2 and 1. With balls in hand it
// picks at random, dot balls included.
std::int16_t SessionManager::GetScoreOnBall(int ballsForRuns, int scoreToBeHit) const {
    if (scoreToBeHit <= 0) {
        return 0;
    }
    // On the last ball the whole rest is scored at once, so 3 or 5 can appear here although
    // neither is in the shot table.
    if (ballsForRuns == 1 && scoreToBeHit < 7) {
        return static_cast<std::int16_t>(scoreToBeHit);
    }
    int i = 0;
    while (i < 4 && kShots[static_cast<std::size_t>(i)] > scoreToBeHit) {
        ++i;
    }
    if (i == 4) {
        i = 0;
    }
    if (MinimumBallsRequiredToScore(scoreToBeHit) >= ballsForRuns) {
        return static_cast<std::int16_t>(kShots[static_cast<std::size_t>(i)]);
    }
    const float r = engine::Random::value();
    if (r > 0.6f) {
        return 0;
    }
    if (r > 0.4f) {
        return 1;
    }
    // Drawing from place i on leaves out the shots bigger than the runs still wanted. With 3 to
    // get, i is 2, so the choice is between 2 and 1.
    return static_cast<std::int16_t>(kShots[static_cast<std::size_t>(engine::Random::Range(i, 4))]);
}

// Draws a dismissal: leg before and caught a fifth each, bowled two fifths, run out the last
// fifth. Only a catch sets caughtById, and the other kinds leave it at -1.
WicketType SessionManager::GetWicketType(int& caughtById) const {
    caughtById = -1;
    const float r = engine::Random::value();
    if (r < 0.2f) {
        return WicketType::LBW;
    }
    if (r < 0.4f) {
        const Sessions::TeamSession* bowl = BowlingSession();
        if (bowl != nullptr && !bowl->playerIDs.empty()) {
            caughtById = bowl->playerIDs[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(bowl->playerIDs.size())))];
        }
        return WicketType::Caught;
    }
    return r < 0.8f ? WicketType::Bowled : WicketType::Runout;
}

// Makes one legal delivery from the present bowler to the present striker, for
// SetChallengeInitialState. A batter due to be dismissed keeps his final ball for the wicket, so
// his runs are planned over one ball fewer.
BallData SessionManager::CreateBallData(int ballsToBeFaced, int scoreToBeHit, int /*playerStar*/,
                                        bool canBeAWicket) {
    BallData ball;
    const Sessions::TeamSession* bowl = BowlingSession();
    const Sessions::TeamSession* bat = BattingSession();
    ball.SetBallData(bowl != nullptr ? bowl->activeBowlerID : -1, GameConsts::BallType::Valid, false);
    ball.battingInfo->batsmanID = bat != nullptr ? bat->activeBatsmanID : -1;
    const int runs = GetScoreOnBall(canBeAWicket ? ballsToBeFaced - 1 : ballsToBeFaced, scoreToBeHit);
    ball.SetScoreInfo(runs, 0, GameConsts::ByesType::None);
    if (ballsToBeFaced == 1 && canBeAWicket) {
        int catcher = -1;
        const WicketType type = GetWicketType(catcher);
        ball.SetWicketsInfo(type, ball.battingInfo->batsmanID, catcher);
    }
    return ball;
}

// Plays a fresh innings up to the described position through the ordinary scoring. The plan has
// one entry for each dismissed batter, then one each for the player and his partner. All checks
// come before the first ball, so a state that does not fit leaves the innings untouched.
void SessionManager::SetChallengeInitialState(const ChallengeStartState& c) {
    Sessions::TeamSession* bat = BattingSession();
    if (bat == nullptr) {
        return;
    }
    const int balls = c.oversBowled * 6;
    const int w = std::max(c.wicketsFallen, 0);
    // A quick lower bound on the whole team's score. It can pass while the split between batters
    // still needs more balls, so the sum of the plan is tested again further down.
    if (balls < w + MinimumBallsRequiredToScore(c.teamScore) ||
        bat->playerIDs.size() < static_cast<std::size_t>(w + 2)) {
        engine::Debug::LogError("Not enough balls to score");
        return;
    }
    std::vector<PlanEntry> plan(static_cast<std::size_t>(w + 2));
    plan[static_cast<std::size_t>(w)] = {c.playerScore, MinimumBallsRequiredToScore(c.playerScore)};
    plan[static_cast<std::size_t>(w + 1)] = {c.runnerScore, MinimumBallsRequiredToScore(c.runnerScore)};
    // The dismissed batsmen share the rest by their batting stars.
    const int dismissedRuns = c.teamScore - c.playerScore - c.runnerScore;
    int stars = 0;
    std::vector<int> rating(static_cast<std::size_t>(w));
    for (int i = 0; i < w; ++i) {
        const auto* data = GetPlayerData(bat->playerIDs[static_cast<std::size_t>(i)]);
        rating[static_cast<std::size_t>(i)] = data != nullptr ? data->GetBattingStarRatting() : 0;
        stars += rating[static_cast<std::size_t>(i)];
    }
    // With 30 runs to share and stars of 3, 2 and 2, each star is worth 30 / 7 = 4 and 2 runs are
    // left over. The first batter also takes what does not divide, so the scores are 14, 8 and 8,
    // which add up to 30 again. Without any stars the whole amount is split evenly.
    const int remainder = stars == 0 ? dismissedRuns : dismissedRuns % stars;
    for (int i = 0; i < w; ++i) {
        PlanEntry& e = plan[static_cast<std::size_t>(i)];
        e.score =
            remainder / w + (stars == 0 ? 0 : (dismissedRuns / stars) * rating[static_cast<std::size_t>(i)]);
        if (i == 0) {
            e.score += remainder % w;
        }
        // One ball more than the runs need, because the last one is the wicket and scores nothing.
        e.deliveries = MinimumBallsRequiredToScore(e.score) + 1;
    }
    int planned = 0;
    for (const PlanEntry& e : plan) {
        planned += e.deliveries;
    }
    if (balls < planned) {
        engine::Debug::LogError("Not enough balls to score");
        return;
    }
    const int spare = balls - planned;
    const int entries = static_cast<int>(plan.size());
    // Spare balls are spread so that the total comes to exactly the overs asked for. 44 spare over
    // 5 entries gives 8 to each and one more to the first four: 9 + 9 + 9 + 9 + 8 = 44.
    for (int i = 0; i < entries; ++i) {
        plan[static_cast<std::size_t>(i)].deliveries += spare / entries + (i < spare % entries ? 1 : 0);
    }
    int n = 0;
    for (int i = 0; i < entries; ++i) {
        const int player = bat->playerIDs[static_cast<std::size_t>(i)];
        // The batter whose turn it is must be on strike, since CreateBallData gives each ball to
        // the active batsman.
        if (player == bat->runnerBatsmanID) {
            swapBatsmen();
        }
        int remaining = plan[static_cast<std::size_t>(i)].score;
        for (int k = plan[static_cast<std::size_t>(i)].deliveries; k >= 1; --k) {
            const BallData ball = CreateBallData(k, remaining, 0, i < w);
            onBallCompleted(ball);
            onProcessBallData(false);
            ++n;
            const int runs = ball.scoreInfo.playerScored;
            // Undo the scoring's own change of strike: each player faces his whole allotment.
            if ((n % 6 == 0) != (runs % 2 == 1)) {
                swapBatsmen();
            }
            remaining -= runs;
        }
    }
    // After the last ball the challenge's own player is brought on strike if he stands at the
    // other end.
    if (c.PlayerId > 0 && c.PlayerId == bat->runnerBatsmanID) {
        swapBatsmen();
    }
}

// ---- simulated innings ----
// The simulated rest of an innings: made-up deliveries at a fixed pace through the ordinary
// scoring.

void SessionManager::StartAutoSession(float delayPerBallData) {
    engine::Debug::LogDebug("SessionManager - startAutoProgressSessionComplete");
    DelayPerBallData = delayPerBallData;
    if (isAutoSessionInProgress) {
        return;
    }
    isAutoSessionInProgress = true;
    const Sessions::TeamSession* bowl = BowlingSession();
    const Sessions::TeamSession* bat = BattingSession();
    const int remainingBalls =
        bowl != nullptr ? std::max(numberOfOversInMatch * 6 - bowl->GetOversBowledInBalls(), 0) : 0;
    const int wicketsLeft = bat != nullptr ? 10 - bat->wicketsFallen : 10;
    // Wickets are spread over the deliveries that are left, so the side is not bowled out long
    // before the overs run out, and never fall on two deliveries running (a short run of a Test
    // would otherwise lose a wicket every ball).
    constexpr int kFewestBallsPerWicket = 2;
    // With 30 balls and 6 wickets left, every fifth ball takes a wicket. With 12 balls and 10
    // wickets the division gives 1, which the minimum raises to 2.
    numBallsPerWicket = wicketsLeft <= 0 ? 1 : std::max(kFewestBallsPerWicket, remainingBalls / wicketsLeft);
    autoBallFrameWaited = false;
    autoBallTimer = DelayPerBallData;
}

// One step of the simulation, in three stages for each ball: a tick to check that both sides are
// still playing, the delay, then the delivery. A timer below zero means a ball has been sent and
// not scored yet, and the tick waits.
void SessionManager::AutoSessionTick() {
    if (!isAutoSessionInProgress || autoBallTimer < 0.0f) {
        return;
    }
    // The check runs on the first tick after a ball was scored and not while it is being scored.
    // If either side's session is no longer active, the simulation stops itself and reports that
    // it is complete.
    if (!autoBallFrameWaited) {
        autoBallFrameWaited = true;
        const Sessions::TeamSession* bat = BattingSession();
        const Sessions::TeamSession* bowl = BowlingSession();
        const auto active = [](const Sessions::TeamSession* s) {
            return s != nullptr && s->commonStats && s->commonStats->isSessionActive();
        };
        if (!active(bat) || !active(bowl)) {
            isAutoSessionInProgress = false;
            autoBallTimer = -1.0f;
            Utils::EventSync(GameEvents::InGameEvents::AutoSession::OnAutoSessionCompleted());
        }
        return;
    }
    autoBallTimer -= engine::Time::deltaTime();
    if (autoBallTimer > 0.0f) {
        return;
    }
    // Set before the event below, whose handling may score the ball at once. onProcessBallData
    // then sets the timer for the next ball, and writing -1 afterwards would stop the simulation.
    autoBallTimer = -1.0f;
    ++ballFacedFromLastWicket;
    const bool wicket = ballFacedFromLastWicket >= numBallsPerWicket;
    if (wicket) {
        ballFacedFromLastWicket = 0;
    }
    Utils::EventSync(GameEvents::Ball::BallCompleted(GetFakeBallData(wicket)));
}

// Makes the next simulated delivery for the batter on strike, either runs or a wicket. A wicket
// ball scores nothing, and its kinds come with the same odds as in GetWicketType.
BallData SessionManager::GetFakeBallData(bool wicket) {
    BallData ball;
    const Sessions::TeamSession* bowl = BowlingSession();
    const Sessions::TeamSession* bat = BattingSession();
    ball.SetBallData(bowl != nullptr ? bowl->activeBowlerID : -1, GameConsts::BallType::Valid, false);
    ball.battingInfo->batsmanID = bat != nullptr ? bat->activeBatsmanID : -1;
    if (!wicket) {
        int runs = GetRandomScore();
        // The match ends at the winning run (Law 16.6): a boundary counts in full, runs
        // completed after the winning one do not.
        if (const int needed = RunsToWin(); needed > 0 && runs != 4 && runs != 6) {
            // With 1 needed a draw of 3 becomes 1, while a four stays a four.
            runs = std::min(runs, needed);
        }
        ball.SetScoreInfo(runs, 0, GameConsts::ByesType::None);
        return ball;
    }
    ball.SetScoreInfo(0, 0, GameConsts::ByesType::None);
    const float r = engine::Random::value();
    WicketType type = WicketType::Runout;
    int catcher = -1;
    if (r < 0.2f) {
        type = WicketType::LBW;
    } else if (r < 0.4f) {
        type = WicketType::Caught;
        if (bowl != nullptr && !bowl->playerIDs.empty()) {
            catcher = bowl->playerIDs[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(bowl->playerIDs.size())))];
        }
    } else if (r < 0.8f) {
        type = WicketType::Bowled;
    }
    ball.SetWicketsInfo(type, ball.battingInfo->batsmanID, catcher);
    return ball;
}

// Two balls in five are boundaries, split evenly between four and six. The others take one of the
// first four entries of _availableScores with equal chance.
int SessionManager::GetRandomScore() {
    if (engine::Random::value() < 0.4f) {
        return engine::Random::Range(0, 2) == 0 ? 4 : 6;
    }
    return _availableScores[static_cast<std::size_t>(engine::Random::Range(0, 4))];
}

// ---- delivery revive ----
// A revive replaces a delivery: the state before the delivery was scored is kept, put back on a
// revive and the revived ball scored in its place, so the figures are those of a match in which
// only the revived ball was bowled.

SessionManager::SessionValues SessionManager::TakeValues(const GameSession& s) {
    SessionValues v;
    v.activeSession = s.activeSession;
    v.prevOversCount = s._prevOversCount;
    v.battingInfo = s.battingInfo;
    v.bowlingInfo = s.bowlingInfo;
    v.commonStats = s.commonStats;
    if (s.battingInfo) {
        v.batting = *s.battingInfo;
    }
    if (s.bowlingInfo) {
        v.bowling = *s.bowlingInfo;
    }
    if (s.commonStats) {
        v.commonStatus = s.commonStats->sessionStatus;
    }
    return v;
}

// Values go back into the same records: the info faces hold these pointers.
void SessionManager::RestoreValues(const SessionValues& v, GameSession& s) {
    // The pointers go back first and the values are then written through them. In the other order,
    // a record that scoring had put in place would receive the old values and then be dropped.
    s.activeSession = v.activeSession;
    s._prevOversCount = v.prevOversCount;
    s.battingInfo = v.battingInfo;
    s.bowlingInfo = v.bowlingInfo;
    s.commonStats = v.commonStats;
    if (s.battingInfo && v.batting) {
        *s.battingInfo = *v.batting;
    }
    if (s.bowlingInfo && v.bowling) {
        *s.bowlingInfo = *v.bowling;
    }
    if (s.commonStats) {
        s.commonStats->sessionStatus = v.commonStatus;
    }
}

// Copies the scoring state of both sides and of the manager, before a ball is scored. Whatever
// scoring changes has to be saved here and put back in RestoreDeliverySnapshot; a figure left out
// would count the ball twice when it is scored again.
SessionManager::DeliverySnapshot SessionManager::TakeDeliverySnapshot() const {
    DeliverySnapshot snap;
    snap.batting = _currentBattingTeamSession;
    snap.bowling = _currentBowlingTeamSession;
    for (const auto& side : sessions) {
        TeamValues t;
        t.session = TakeValues(*side);
        // Assigning the side to this field copies only its SideFigures part. The pointers and
        // lists that lie outside that part are saved one by one around it.
        t.figures = *side;
        t.WicketIgnored = side->WicketIgnored;
        t.bowlersOrderByWeight = side->bowlersOrderByWeight;
        t.battingOrder = side->battingOrder;
        t.bowlingOrder = side->bowlingOrder;
        t.overBowlers = side->overBowlers;
        for (const auto& p : side->playerSessions) {
            PlayerValues pv;
            pv.session = TakeValues(*p);
            pv.ballList = p->batsmanBallDataList;
            if (pv.ballList) {
                pv.balls = *pv.ballList;
            }
            t.players.push_back(std::move(pv));
        }
        snap.sides.push_back(std::move(t));
    }
    snap.currentOverBallsData = currentOverBallsData;
    snap.prevOverBallsData = prevOverBallsData;
    snap.overEconomyData = overEconomyData;
    snap.partnershipGraphData = partnershipGraphData;
    // Kept for CanScoreAgain to compare and not put back on a restore, since a rollback across the
    // end of an innings is refused.
    snap.noOfSessionsCompleted = noOfSessionsCompleted;
    snap.lastBatsmanEnteredToCreaseID = lastBatsmanEnteredToCreaseID;
    snap.lastBatsmanGotOutID = lastBatsmanGotOutID;
    snap.lastBatsmanCelebratedID = lastBatsmanCelebratedID;
    snap.RunTaken = RunTaken;
    snap.isNotOut = isNotOut;
    snap.overRecordRuns = overRecordRuns;
    snap.overRecordWickets = overRecordWickets;
    return snap;
}

// Puts back what TakeDeliverySnapshot saved, matching sides and players by position. That works
// only while sessions and playerSessions keep their order between the two calls.
void SessionManager::RestoreDeliverySnapshot(const DeliverySnapshot& snap) {
    for (std::size_t i = 0; i < sessions.size() && i < snap.sides.size(); ++i) {
        Sessions::TeamSession& side = *sessions[i];
        const TeamValues& t = snap.sides[i];
        RestoreValues(t.session, side);
        static_cast<Sessions::SideFigures&>(side) = t.figures;
        side.WicketIgnored = t.WicketIgnored;
        side.bowlersOrderByWeight = t.bowlersOrderByWeight;
        side.battingOrder = t.battingOrder;
        side.bowlingOrder = t.bowlingOrder;
        side.overBowlers = t.overBowlers;
        for (std::size_t k = 0; k < side.playerSessions.size() && k < t.players.size(); ++k) {
            Sessions::PlayerSession& p = *side.playerSessions[k];
            const PlayerValues& pv = t.players[k];
            RestoreValues(pv.session, p);
            // The ball list is treated like the other records: the same list object returns and
            // its contents are overwritten, so anyone already holding it sees the restored balls.
            p.batsmanBallDataList = pv.ballList;
            if (p.batsmanBallDataList) {
                *p.batsmanBallDataList = pv.balls;
            }
        }
    }
    currentOverBallsData = snap.currentOverBallsData;
    prevOverBallsData = snap.prevOverBallsData;
    overEconomyData = snap.overEconomyData;
    partnershipGraphData = snap.partnershipGraphData;
    lastBatsmanEnteredToCreaseID = snap.lastBatsmanEnteredToCreaseID;
    lastBatsmanGotOutID = snap.lastBatsmanGotOutID;
    lastBatsmanCelebratedID = snap.lastBatsmanCelebratedID;
    RunTaken = snap.RunTaken;
    isNotOut = snap.isNotOut;
    overRecordRuns = snap.overRecordRuns;
    overRecordWickets = snap.overRecordWickets;
}

// Replaces the current delivery with a revived one, and the return value tells what happened. Each
// test that ends in Ignored comes before any change. A delivery not yet scored is just exchanged;
// a scored one is rolled back and the revived ball scored in its place.
SessionManager::ReviveOutcome SessionManager::ReviveDelivery(const BallData& revived, bool wasScored) {
    if (!ballDataBeforeProcess || BattingSession() == nullptr || BowlingSession() == nullptr) {
        engine::Debug::LogWarning("SessionManager - Revive ignored: no delivery to replace");
        return ReviveOutcome::Ignored;
    }
    if (deliveryRevived) {
        engine::Debug::LogWarning("SessionManager - Revive ignored: the delivery is already revived");
        return ReviveOutcome::Ignored;
    }
    // The caller says whether it believes the ball was scored. A mismatch means the request
    // concerns another moment, such as the ball before, and acting on it would replace the wrong
    // delivery.
    if (wasScored != deliveryScored) {
        engine::Debug::LogWarning(std::string("SessionManager - Revive ignored: it names a delivery ") +
                                  (wasScored ? "scored" : "still to be scored") + ", the current one is " +
                                  (deliveryScored ? "scored" : "still to be scored"));
        return ReviveOutcome::Ignored;
    }
    const BallData& current = *ballDataBeforeProcess;
    // Striker and bowler together serve as the identity of the delivery; a revive that names
    // anyone else is refused.
    if (revived.battingInfo->batsmanID != current.battingInfo->batsmanID ||
        revived.bowlingInfo->bowlerId != current.bowlingInfo->bowlerId) {
        engine::Debug::LogWarning("SessionManager - Revive ignored: it is not the current delivery");
        return ReviveOutcome::Ignored;
    }
    if (!deliveryScored) {
        BallData ball(revived);
        // The revived record does not decide who the non-striker is. The innings does, just as in
        // onBallCompleted.
        ball.battingInfo->runnerID = BattingSession()->runnerBatsmanID;
        ballDataBeforeProcess = std::move(ball);
        deliveryRevived = true;
        return ReviveOutcome::ReplacedBeforeScoring;
    }
    if (!CanScoreAgain()) {
        engine::Debug::LogWarning("SessionManager - Revive ignored: the delivery ended the innings");
        return ReviveOutcome::Ignored;
    }
    // Events are on here, so a milestone reached by the revived ball is celebrated. The revived
    // mark then blocks a second revive until onBallCompleted stores the next ball.
    ScoreAgain(revived, true);
    deliveryRevived = true;
    return ReviveOutcome::Rescored;
}

// A rollback needs a snapshot from the same pair of sides and the same innings count, with the
// batting session not ended. Before the ball is scored there is no snapshot, so the answer is
// false then too.
bool SessionManager::CanScoreAgain() const {
    // Once the innings' end is announced, the delivery stands.
    return beforeLastDelivery && beforeLastDelivery->batting == _currentBattingTeamSession &&
           beforeLastDelivery->bowling == _currentBowlingTeamSession &&
           beforeLastDelivery->noOfSessionsCompleted == noOfSessionsCompleted && !IsBattingSessionDone();
}

// Rolls back to the moment before the delivery and scores the given ball from there. The caller
// must have checked CanScoreAgain, because the snapshot is read without a test. Scoring takes a
// new snapshot of the same starting point, so a review can still follow a revive.
void SessionManager::ScoreAgain(const BallData& ball, bool raiseEvents) {
    RestoreDeliverySnapshot(*beforeLastDelivery);
    BallData again(ball);
    // Read after the restore: before it, the pair may still stand as the old scoring left them,
    // swapped for a run or the end of the over.
    again.battingInfo->runnerID = BattingSession()->runnerBatsmanID;
    ballDataBeforeProcess = std::move(again);
    // Without this, onProcessBallData would take the ball as already counted and return, leaving
    // the delivery rolled back and unscored.
    deliveryScored = false;
    onProcessBallData(raiseEvents);
}

}  // namespace GameLogic
