#include "match/scoring/team_session.h"

#include <algorithm>
#include <utility>

#include "ball/records/cricket_utils.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/session_manager.h"
#include "match/scoring/session_own_events.h"

namespace Sessions {

using GameConsts::BallType;
using GameConsts::ByesType;
using GameConsts::WicketType;
using GameLogic::BowlingStats;
using namespace GameEvents::InGameEvents;
using GameEvents::RecordEvents::RecordPlayerIdsEvent;

namespace {

bool IsDismissal(const BallData::WicketData& w) {
    return GameConsts::IsWicket(w.wicketType) && !w.isUnderReview;
}

bool IsCounted(const BallData::WicketData& w) {
    return GameConsts::IsWicket(w.wicketType);
}

// The runs of a delivery by where they belong: the bowler is charged with runs off the bat,
// wides and no-ball penalties; byes and leg byes (also those run off a no-ball) are the
// fielding side's, never the bowler's.
struct ExtrasSplit {
    int wides = 0;
    int noBalls = 0;
    int byes = 0;
    int legByes = 0;
    int Charged() const { return wides + noBalls; }
};

ExtrasSplit SplitExtras(const BallData& ball) {
    ExtrasSplit s;
    int rest = ball.scoreInfo.extrasScored;
    if (ball.ballType == BallType::Wide) {
        s.wides = rest;
        return s;
    }
    if (GameConsts::IsNoBall(ball.ballType) && rest > 0) {
        s.noBalls = 1;
        --rest;
    }
    if (rest <= 0) {
        return s;
    }
    switch (ball.scoreInfo.byesType) {
        case ByesType::LegBye:
            s.legByes = rest;
            break;
        case ByesType::Bye:
            s.byes = rest;
            break;
        case ByesType::None:
            if (GameConsts::IsNoBall(ball.ballType)) {
                s.noBalls += rest;
            } else {
                s.byes = rest;
            }
            break;
    }
    return s;
}

// Adds `id` to the order once, when he is first seen.
void NoteInOrder(std::vector<int>& order, int id) {
    if (std::find(order.begin(), order.end(), id) == order.end()) {
        order.push_back(id);
    }
}

}  // namespace

PlayerSession::PlayerSession(SessionManager* owner, int id) : GameSession(owner), playerID(id) {
    if (manager != nullptr) {
        if (const auto* data = manager->GetPlayerData(id)) {
            sessionName = data->PlayerName;
            playerType = data->Type;
        }
    }
}

void PlayerSession::SetSessionAvailable(SessionType sessionType, bool /*isPlayerSession*/) {
    GameSession::SetSessionAvailable(sessionType, true);
    if (sessionType == SessionType::Batting && manager != nullptr && manager->statStates.wagonWheelState) {
        batsmanBallDataList = std::make_shared<std::vector<GameLogic::BatsmanBallData>>();
        batsmanBallDataList->reserve(16);
    }
}

bool PlayerSession::IsBowler() const {
    return playerType == GameConsts::PlayerType::Bowler || playerType == GameConsts::PlayerType::AllRounder;
}

void PlayerSession::EndPlayerSession(SessionType sessionType, bool raiseEvent) {
    EndSession(sessionType);
    if (sessionType == SessionType::Batting && raiseEvent) {
        Utils::EventSync(PlayerOut(battingInfo ? battingInfo->runsScored : 0));
    }
}

void PlayerSession::ReturnToPool() {
    const int limit = manager != nullptr ? manager->BowlerLimit(playerID) : 0;
    if (bowlingInfo && bowlingInfo->oversTowardLimit < limit) {
        SetSessionAvailable(SessionType::Bowling, true);
    } else {
        EndSession(SessionType::Bowling);
    }
}

void PlayerSession::EndOver(bool isTeamSessionCompleted, bool isMaidenOver, bool raiseEvents) {
    ReturnToPool();
    if (raiseEvents) {
        const TeamSession* side = manager != nullptr ? manager->BowlingSession() : nullptr;
        const int overCount = side != nullptr && side->bowlingInfo ? side->bowlingInfo->oversBowled : 0;
        Utils::EventSync(OverCompletedEvent(isTeamSessionCompleted, overCount, isMaidenOver));
    }
}

void PlayerSession::AddBatsmanBallData(const BallData& ball) {
    if (batsmanBallDataList) {
        batsmanBallDataList->push_back({ball.batHitBallInfo, ball.scoreInfo});
    }
}

TeamSession::TeamSession(SessionManager* owner, std::uint8_t index, std::string teamName,
                         std::string shortName, std::vector<int> ids,
                         Cricket::DataLayer::TeamFlagData teamFlag,
                         Cricket::DataLayer::TeamVisualData visualData)
    : GameSession(owner),
      teamFlagData(std::move(teamFlag)),
      teamVisualData(std::move(visualData)),
      playerIDs(std::move(ids)),
      teamIndex(index) {
    sessionName = std::move(teamName);
    teamShortName = std::move(shortName);
    InitPlayerSessions();
    Utils::EventSync(RecordPlayerIdsEvent(teamIndex, playerIDs));
}

void TeamSession::InitPlayerSessions() {
    if (playerIDs.size() < 11) {
        engine::Debug::Log(
            "Error: Could not create player sessions, players count must be 11. Current Count : " +
            std::to_string(playerIDs.size()));
        return;
    }
    for (std::size_t i = 0; i < 11; ++i) {
        playerSessions.push_back(std::make_unique<PlayerSession>(manager, playerIDs[i]));
    }
}

void TeamSession::SetSessionAvailable(SessionType sessionType, bool /*isPlayerSession*/) {
    if (sessionType == SessionType::Batting) {
        battingOrder.clear();
    } else if (sessionType == SessionType::Bowling) {
        bowlingOrder.clear();
        overBowlers.clear();
    }
    GameSession::SetSessionAvailable(sessionType, false);
    StartSession(sessionType);
    for (auto& p : playerSessions) {
        p->SetSessionAvailable(sessionType, true);
    }
    ArrangeBowlersByWeight(sessionType != SessionType::Bowling);
    SetDefaultPlayers();
}

void TeamSession::UpdatePlayer() {
    if (activeSession == SessionType::Batting) {
        for (int id : {activeBatsmanID, runnerBatsmanID}) {
            if (PlayerSession* p = id == -1 ? nullptr : GetPlayerSession(id)) {
                p->StartSession(SessionType::Batting);
            }
        }
    } else if (activeSession == SessionType::Bowling) {
        if (PlayerSession* p = activeBowlerID == -1 ? nullptr : GetPlayerSession(activeBowlerID)) {
            p->StartSession(SessionType::Bowling);
        }
    }
}

PlayerSession* TeamSession::GetPlayerSession(int id) const {
    for (const auto& p : playerSessions) {
        if (p->playerID == id) {
            return p.get();
        }
    }
    engine::Debug::LogError("TeamSession - PlayerSession not found for playerID : " + std::to_string(id));
    return nullptr;
}

bool TeamSession::ProcessBallData(BallData& ball, bool raiseEvents) {
    if (activeSession == SessionType::Batting) {
        return ProcessBatting(ball, raiseEvents);
    }
    if (activeSession == SessionType::Bowling) {
        return ProcessBowling(ball, raiseEvents);
    }
    return false;
}

bool TeamSession::ProcessBatting(BallData& ball, bool raiseEvents) {
    PlayerSession* striker = GetPlayerSession(ball.battingInfo->batsmanID);
    PlayerSession* nonStriker = GetPlayerSession(runnerBatsmanID);
    if (striker == nullptr || nonStriker == nullptr || !striker->battingInfo || !battingInfo) {
        engine::Debug::LogDebug("Batsman OR runner session is null");
        return false;
    }
    NoteInOrder(battingOrder, striker->playerID);
    NoteInOrder(battingOrder, nonStriker->playerID);
    const bool valid = ball.ballType == BallType::Valid;
    const int bat = ball.scoreInfo.playerScored;
    const ExtrasSplit extras = SplitExtras(ball);
    if (valid) {
        ++battingInfo->ballsFaced;
    }
    battingInfo->AddRunsScored(bat);
    battingInfo->AddExtrasScored(ball.scoreInfo.extrasScored);
    if (GameConsts::IsNoBall(ball.ballType)) {
        ++noBallsFaced;
    } else if (ball.ballType == BallType::Wide) {
        ++wideBallsFaced;
    }
    runsScoredByWides = static_cast<std::int16_t>(runsScoredByWides + extras.wides);
    runsScoredByNoBalls = static_cast<std::int16_t>(runsScoredByNoBalls + extras.noBalls);
    runsScoredByByes = static_cast<std::int16_t>(runsScoredByByes + extras.byes);
    runsScoredByLegByes = static_cast<std::int16_t>(runsScoredByLegByes + extras.legByes);

    // A no-ball is a ball the striker faced though it is not one of the over's six; a wide is not.
    if (ball.ballType != BallType::Wide) {
        ++striker->battingInfo->ballsFaced;
    }
    striker->battingInfo->AddRunsScored(bat);
    striker->AddBatsmanBallData(ball);

    if (manager != nullptr && manager->partnershipGraphData && !manager->partnershipGraphData->empty()) {
        manager->partnershipGraphData->back().UpdateScore(striker->playerID, nonStriker->playerID, bat,
                                                          valid);
    }

    const BallData::WicketData& w = *ball.wicketInfo;
    if (IsDismissal(w)) {
        engine::Debug::LogDebug("FALL OF WICKETS DONE HERE");
        ++wicketsFallen;
        NoteFallOfWicket();
        if (w.batsmanID == activeBatsmanID || w.batsmanID == runnerBatsmanID) {
            if (PlayerSession* out = GetPlayerSession(w.batsmanID); out != nullptr && out->battingInfo) {
                out->battingInfo->wicketInfo = getWicketLostInfo(ball);
            }
        }
        ReplaceOutBatsman(w.batsmanID, raiseEvents && wicketsFallen < maxNumberOfWickets);
    } else if (GameConsts::IsRetiredNotOut(w.wicketType) &&
               (w.batsmanID == activeBatsmanID || w.batsmanID == runnerBatsmanID)) {
        // He leaves not out (Law 25.4.2): no wicket falls, and he may resume when another goes.
        if (PlayerSession* left = GetPlayerSession(w.batsmanID); left != nullptr && left->battingInfo) {
            left->battingInfo->wicketInfo = getWicketLostInfo(ball);
        }
        ReplaceOutBatsman(w.batsmanID, false);
    }
    return false;
}

void TeamSession::NoteFallOfWicket() {
    fallOfWickets.push_back(battingInfo->runsScored);
    // Older saved innings kept no balls: their wickets have none.
    fallOfWicketsBalls.resize(fallOfWickets.size() - 1, -1);
    fallOfWicketsBalls.push_back(battingInfo->ballsFaced);
}

void TeamSession::ReplaceOutBatsman(int outID, bool raisePlayerOut) {
    const bool strikerOut = outID == activeBatsmanID;
    const bool runnerOut = !strikerOut && outID == runnerBatsmanID;
    if (strikerOut || runnerOut) {
        if (PlayerSession* out = GetPlayerSession(outID)) {
            out->EndPlayerSession(SessionType::Batting, raisePlayerOut);
        }
    }
    if (strikerOut) {
        if (manager != nullptr) {
            manager->lastBatsmanGotOutID = activeBatsmanID;
        }
        activeBatsmanID = GetFirstAvailablePlayer(SessionType::Batting, runnerBatsmanID);
        if (manager != nullptr) {
            manager->lastBatsmanEnteredToCreaseID = activeBatsmanID;
        }
        if (activeBatsmanID == runnerBatsmanID) {
            engine::Debug::LogWarning("Runner and Batsman IDS ARE SAME -- Batsman");
        }
    } else if (runnerOut) {
        if (manager != nullptr) {
            manager->lastBatsmanGotOutID = runnerBatsmanID;
        }
        runnerBatsmanID = GetFirstAvailablePlayer(SessionType::Batting, activeBatsmanID);
        if (manager != nullptr) {
            manager->lastBatsmanEnteredToCreaseID = runnerBatsmanID;
        }
        if (activeBatsmanID == runnerBatsmanID) {
            engine::Debug::LogWarning("Runner and Batsman IDS ARE SAME -- Runner");
        }
        engine::Debug::LogDebug("Runner OUT");
    }
    if (manager != nullptr && manager->partnershipGraphData && !manager->partnershipGraphData->empty()) {
        const GameLogic::PartnershipGraphData last = manager->partnershipGraphData->back();
        manager->partnershipGraphData->emplace_back(&last, outID);
    }
}

bool TeamSession::ProcessBowling(BallData& ball, bool raiseEvents) {
    PlayerSession* bowler = GetPlayerSession(ball.bowlingInfo->bowlerId);
    if (bowler == nullptr || !bowler->bowlingInfo || !bowlingInfo) {
        engine::Debug::LogDebug("Active bowler session is null");
        return false;
    }
    NoteInOrder(bowlingOrder, bowler->playerID);
    const bool valid = ball.ballType == BallType::Valid;
    const int bat = ball.scoreInfo.playerScored;
    const ExtrasSplit extras = SplitExtras(ball);
    bowler->bowlingInfo->ChargeDelivery(bat, extras.Charged(), valid);
    bowlingInfo->ChargeDelivery(bat, extras.Charged(), valid);
    // The side concedes the byes too; they are not the bowler's.
    const int notCharged = ball.scoreInfo.extrasScored - extras.Charged();
    bowlingInfo->runsGiven = static_cast<std::int16_t>(bowlingInfo->runsGiven + notCharged);
    bowlingInfo->extraRunsGiven = static_cast<std::int16_t>(bowlingInfo->extraRunsGiven + notCharged);
    byesBowled = static_cast<std::int16_t>(byesBowled + extras.byes);
    legByesBowled = static_cast<std::int16_t>(legByesBowled + extras.legByes);
    if (GameConsts::IsNoBall(ball.ballType)) {
        ++noBallsBowled;
    } else if (ball.ballType == BallType::Wide) {
        ++wideBallsBowled;
    }

    bool overCompleted = false;
    deliveriesInCurrentOver = static_cast<std::uint8_t>(deliveriesInCurrentOver + 1);
    if (valid) {
        // The over is the side's six legal balls (Law 17.1), however many bowlers shared it.
        const bool wholeOver = partOverBowlerID == -1 || partOverBowlerID == bowler->playerID;
        const bool maiden = wholeOver && !bowler->bowlingInfo->isNotMaidenOver;
        const int sideOvers = bowlingInfo->oversBowled;
        bowlingInfo->AddBallsBowled(1);
        bowler->bowlingInfo->AddBowlersBall();
        if (bowlingInfo->oversBowled != sideOvers) {
            bowler->bowlingInfo->EndOverBowled(wholeOver);
            ++bowler->bowlingInfo->oversTowardLimit;
            if (PlayerSession* began = wholeOver ? nullptr : GetPlayerSession(partOverBowlerID);
                began != nullptr && began->bowlingInfo) {
                began->bowlingInfo->EndOverBowled(false);
                // His part over counts towards his limit, and he may bowl again later.
                ++began->bowlingInfo->oversTowardLimit;
                began->ReturnToPool();
            }
            bowler->EndOver(IsTeamSessionEnded(), maiden, raiseEvents);
            if (overBowlers.empty() && previousBowlerID != -1 && previousBowlerID != bowler->playerID) {
                // A resumed run: the last over before the interval was bowled from the other end.
                overBowlers.push_back(previousBowlerID);
            }
            overBowlers.push_back(bowler->playerID);
            previousBowlerID = activeBowlerID;
            previousPartOverBowlerID = partOverBowlerID;
            partOverBowlerID = -1;
            deliveriesInCurrentOver = 0;
            activeBowlerID = GetFirstAvailablePlayer(SessionType::Bowling, previousBowlerID);
            overCompleted = true;
        }
    }
    if (IsDismissal(*ball.wicketInfo)) {
        bowlingInfo->AddWicket();
        if (GameConsts::IsBowlersWicket(ball.wicketInfo->wicketType)) {
            bowler->bowlingInfo->AddWicket();
        }
    }
    return overCompleted;
}

void TeamSession::UpdateWicketDataBasedOnReview(const BallData& ball) {
    const BallData::WicketData& w = *ball.wicketInfo;
    if (!IsCounted(w)) {
        return;
    }
    if (activeSession == SessionType::Bowling) {
        if (bowlingInfo) {
            bowlingInfo->AddWicket();
        }
        PlayerSession* bowler = GetPlayerSession(ball.bowlingInfo->bowlerId);
        if (bowler != nullptr && bowler->bowlingInfo && GameConsts::IsBowlersWicket(w.wicketType)) {
            bowler->bowlingInfo->AddWicket();
        }
    } else if (activeSession == SessionType::Batting && battingInfo) {
        ++wicketsFallen;
        engine::Debug::LogDebug("WICKET FALLEN IN SENSSNSION");
        NoteFallOfWicket();
        if (w.batsmanID == activeBatsmanID || w.batsmanID == runnerBatsmanID) {
            if (PlayerSession* out = GetPlayerSession(w.batsmanID); out != nullptr && out->battingInfo) {
                out->battingInfo->wicketInfo = getWicketLostInfo(ball);
            }
        }
        ReplaceOutBatsman(w.batsmanID, wicketsFallen < maxNumberOfWickets);
    }
}

bool TeamSession::IsTeamSessionEnded() const {
    if (activeSession == SessionType::Bowling) {
        const int overs = manager != nullptr ? manager->numberOfOversInMatch : 0;
        return GetOversBowledInBalls() >= overs * 6;
    }
    if (activeSession == SessionType::Batting) {
        if (wicketsFallen > 9) {
            return true;
        }
        if (manager != nullptr && manager->noOfSessionsCompleted > 0 && manager->targetScoreInfo &&
            battingInfo) {
            return battingInfo->runsScored >= manager->targetScoreInfo->targetScore;
        }
    }
    return false;
}

void TeamSession::ResetAllPlayersSessions() {
    for (auto& p : playerSessions) {
        p->EndPlayerSession(p->activeSession, false);
    }
}

GameLogic::WicketLostInfo TeamSession::getWicketLostInfo(const BallData& ball) const {
    GameLogic::WicketLostInfo info;
    info.wicketType = ball.wicketInfo->wicketType;
    if (manager == nullptr) {
        return info;
    }
    if (const auto* bowler = manager->GetPlayerData(ball.bowlingInfo->bowlerId)) {
        info.bowlerName = bowler->PlayerName;
    } else {
        engine::Debug::LogError("TeamSession - processWicketLostInfo. Bolwer playerData not found for ID:" +
                                std::to_string(ball.bowlingInfo->bowlerId));
    }
    const WicketType type = ball.wicketInfo->wicketType;
    if (type == WicketType::Bowled || type == WicketType::LBW || type == WicketType::RetiredOut ||
        GameConsts::IsRetiredNotOut(type)) {
        return info;
    }
    // The rules name no fielder for a stumping: it is the keeper's (Law 39), so the card names
    // the fielding side's keeper.
    const auto* keeper =
        type == WicketType::Stumped ? manager->GetPlayerData(manager->activeKeeperID()) : nullptr;
    if (const auto* fielder = manager->GetPlayerData(ball.wicketInfo->caughtByID)) {
        info.fielderName = fielder->PlayerName;
    } else if (keeper != nullptr) {
        info.fielderName = keeper->PlayerName;
    } else {
        // -1 is "no fielder recorded" (a made-up run-out names none): not a fault.
        const std::string text = "TeamSession - processWicketLostInfo. Fielder playerData not found for ID:" +
                                 std::to_string(ball.wicketInfo->caughtByID);
        engine::Debug::Write(
            ball.wicketInfo->caughtByID == -1 ? engine::LogLevel::Debug : engine::LogLevel::Error, text);
    }
    return info;
}

bool TeamSession::HasBatted(const PlayerSession& p) const {
    if (!p.battingInfo) {
        return false;
    }
    const GameLogic::BattingStats& s = *p.battingInfo;
    const auto type = s.wicketInfo.wicketType;
    const bool out = type != WicketType::None && type != WicketType::NotOut;
    const bool atCrease = p.playerID == activeBatsmanID || p.playerID == runnerBatsmanID;
    return s.ballsFaced > 0 || s.runsScored > 0 || out || atCrease;
}

bool TeamSession::HasBowled(const PlayerSession& p) {
    return p.bowlingInfo && (p.bowlingInfo->BallsBowled() > 0 || p.bowlingInfo->runsGiven > 0 ||
                             p.bowlingInfo->wicketsTaken() > 0);
}

void TeamSession::OrderRestoredPlayers() {
    battingOrder.clear();
    bowlingOrder.clear();
    for (const auto& p : playerSessions) {
        if (HasBatted(*p)) {
            battingOrder.push_back(p->playerID);
        }
        if (HasBowled(*p)) {
            bowlingOrder.push_back(p->playerID);
        }
    }
}

int TeamSession::BowlerLimit(int playerID) const {
    return manager != nullptr ? manager->BowlerLimit(playerID) : 0;
}

void TeamSession::ReopenPlayers() {
    const bool batting =
        activeSession == SessionType::Batting && battingInfo && battingInfo->isSessionActive();
    const bool bowling =
        activeSession == SessionType::Bowling && bowlingInfo && bowlingInfo->isSessionActive();
    for (auto& p : playerSessions) {
        if (batting && p->battingInfo && p->battingInfo->sessionStatus == SessionStatus::InActive) {
            const auto type = p->battingInfo->wicketInfo.wicketType;
            const bool out = type != GameConsts::WicketType::None && type != GameConsts::WicketType::NotOut;
            const bool atCrease = p->playerID == activeBatsmanID || p->playerID == runnerBatsmanID;
            if (!out) {
                p->battingInfo->sessionStatus = atCrease ? SessionStatus::Active : SessionStatus::Available;
            }
        } else if (bowling && p->bowlingInfo && p->bowlingInfo->sessionStatus == SessionStatus::InActive &&
                   manager != nullptr && manager->IsTestMatch()) {
            // No over limit: every bowler may bowl again, the one of the next over now.
            p->bowlingInfo->sessionStatus =
                p->playerID == activeBowlerID ? SessionStatus::Active : SessionStatus::Available;
        }
    }
}

// ---- player choice ----
// Who comes next: openers, the bowling order, the bowler of each over, the next batsman, the
// keeper and the fielders.

namespace {

int StyleWeight(const PlayerSession& p, const SessionManager* manager) {
    const auto* data = manager != nullptr ? manager->GetPlayerData(p.playerID) : nullptr;
    return data != nullptr ? static_cast<int>(data->Bowling) : 0;
}

bool Spins(const PlayerSession& p, const SessionManager* manager) {
    const auto* data = manager != nullptr ? manager->GetPlayerData(p.playerID) : nullptr;
    return data != nullptr && CricketUtils::IsSpinner(data->Bowling);
}

bool AvailableToBowl(const PlayerSession& p) {
    return p.bowlingInfo && p.bowlingInfo->isSessionAvailable();
}

}  // namespace

void TeamSession::ArrangeBowlersByWeight(bool restBowlerByWeight) {
    if (restBowlerByWeight) {
        if (bowlersOrderByWeight) {
            bowlersOrderByWeight->clear();
        }
        return;
    }
    bowlersOrderByWeight.emplace();
    auto& order = *bowlersOrderByWeight;
    for (auto& p : playerSessions) {
        if (!p->IsBowler()) {
            continue;
        }
        const int weight = StyleWeight(*p, manager);
        auto at = std::find_if(order.begin(), order.end(),
                               [&](PlayerSession* q) { return StyleWeight(*q, manager) > weight; });
        order.insert(at, p.get());
    }
    if (manager != nullptr && manager->IsTestMatch()) {
        // A Test side gives the new ball to its quicks, whatever their styles' order; the
        // spinners come on when the openers' spells are done.
        std::stable_partition(order.begin(), order.end(),
                              [this](const PlayerSession* q) { return !Spins(*q, manager); });
    }
    while (order.size() < 5) {
        if (AddExtraBowler() == -1) {
            break;
        }
    }
}

void TeamSession::SetDefaultPlayers() {
    if (activeSession == SessionType::Bowling) {
        activeBowlerID = -1;
        if (bowlersOrderByWeight) {
            for (PlayerSession* p : *bowlersOrderByWeight) {
                if (AvailableToBowl(*p)) {
                    activeBowlerID = p->playerID;
                    break;
                }
            }
        }
    } else if (activeSession == SessionType::Batting) {
        int found = 0;
        for (auto& p : playerSessions) {
            if (p->battingInfo && p->battingInfo->isSessionAvailable()) {
                if (found == 0) {
                    activeBatsmanID = p->playerID;
                } else {
                    runnerBatsmanID = p->playerID;
                    break;
                }
                ++found;
            }
        }
    }
}

int TeamSession::GetFirstAvailablePlayer(SessionType sessionType, int excludePlayerID) {
    if (sessionType == SessionType::Batting) {
        for (auto& p : playerSessions) {
            if (p->playerID != excludePlayerID && p->battingInfo && p->battingInfo->isSessionAvailable()) {
                return p->playerID;
            }
        }
        return -1;
    }
    if (sessionType != SessionType::Bowling) {
        return -1;
    }
    const int overs = manager != nullptr ? manager->numberOfOversInMatch : 0;
    const int done = bowlingInfo ? bowlingInfo->oversBowled : 0;
    if (manager != nullptr && manager->IsTestMatch()) {
        const int chosen = NextBowlerOfTestAttack(excludePlayerID);
        engine::Debug::LogDebug("Over - " + std::to_string(done + 1) + " | Selected bowler - " +
                                std::to_string(chosen));
        return chosen;
    }
    int chosen = -1;
    if (overs > 0 && static_cast<float>(done) / static_cast<float>(overs) >= 0.2f && bowlersOrderByWeight) {
        int spare = 0;
        for (std::size_t i = 0; i < 2 && i < bowlersOrderByWeight->size(); ++i) {
            const PlayerSession* p = (*bowlersOrderByWeight)[i];
            spare += BowlerLimit(p->playerID) - (p->bowlingInfo ? p->bowlingInfo->oversTowardLimit : 0);
        }
        if (spare == 0 || spare < overs - done) {
            chosen = GetBestAvailableBowler(2, excludePlayerID, false);
        }
    }
    if (chosen == -1) {
        chosen = GetBestAvailableBowler(2, excludePlayerID, true);
        if (chosen == -1) {
            chosen = AddExtraBowler();
        }
    }
    engine::Debug::LogDebug("Over - " + std::to_string(done + 1) + " | Selected bowler - " +
                            std::to_string(chosen));
    return chosen;
}

int TeamSession::GetBestAvailableBowler(int topBowlers, int excludePlayerID, bool selectTopBowler) const {
    if (!bowlersOrderByWeight) {
        return -1;
    }
    const auto& order = *bowlersOrderByWeight;
    const std::size_t from = selectTopBowler ? 0 : static_cast<std::size_t>(std::max(topBowlers, 0));
    const std::size_t to = selectTopBowler
                               ? std::min(order.size(), static_cast<std::size_t>(std::max(topBowlers, 0)))
                               : order.size();
    // A bowler's limit is his quota (none in a Test), not the overs of the current run.
    int best = -1;
    int bestOvers = 0;
    for (std::size_t i = from; i < to; ++i) {
        const PlayerSession* p = order[i];
        // Nor the bowler who began the last over and could not finish it.
        if (p->playerID == excludePlayerID || p->playerID == previousPartOverBowlerID ||
            !AvailableToBowl(*p)) {
            continue;
        }
        const int bowled = p->bowlingInfo->oversTowardLimit;
        if (bowled >= BowlerLimit(p->playerID)) {
            continue;
        }
        if (best == -1 || bowled < bestOvers) {
            best = p->playerID;
            bestOvers = bowled;
        }
    }
    return best;
}

namespace {

// Overs of one spell, from one end, before the captain rests him.
constexpr int kPaceSpellOvers = 6;
constexpr int kSpinSpellOvers = 10;
// A Test's attack: the first of the bowling order; the others bowl when none of them can.
constexpr std::size_t kMainBowlers = 5;

int SpellOvers(const PlayerSession& p, const SessionManager* manager) {
    return Spins(p, manager) ? kSpinSpellOvers : kPaceSpellOvers;
}

}  // namespace

int TeamSession::SpellSoFar(int playerID) const {
    // His overs from the other end: every other over of the side, back from the one before last.
    int spell = 0;
    for (std::size_t k = overBowlers.size(); k >= 2 && overBowlers[k - 2] == playerID; k -= 2) {
        ++spell;
    }
    return spell;
}

int TeamSession::NextBowlerOfTestAttack(int justBowled) {
    if (!bowlersOrderByWeight) {
        return AddExtraBowler();
    }
    const auto& order = *bowlersOrderByWeight;
    const int otherEnd = overBowlers.size() >= 2 ? overBowlers[overBowlers.size() - 2] : -1;
    const auto bowlable = [&](const PlayerSession& p) {
        return p.playerID != justBowled && p.playerID != previousPartOverBowlerID && AvailableToBowl(p);
    };
    const PlayerSession* other = nullptr;
    for (const PlayerSession* p : order) {
        if (p->playerID == otherEnd) {
            other = p;
        }
    }
    // The bowler at the other end goes on until his spell is long enough.
    if (other != nullptr && bowlable(*other) && SpellSoFar(otherEnd) < SpellOvers(*other, manager)) {
        return otherEnd;
    }
    // Then the rested bowler who has bowled least, the main bowlers first.
    for (const bool main : {true, false}) {
        int best = -1;
        int bestBalls = 0;
        for (std::size_t i = main ? 0 : kMainBowlers;
             i < (main ? std::min(kMainBowlers, order.size()) : order.size()); ++i) {
            const PlayerSession* p = order[i];
            if (p->playerID == otherEnd || !bowlable(*p)) {
                continue;
            }
            const int balls = p->bowlingInfo->BallsBowled();
            if (best == -1 || balls < bestBalls) {
                best = p->playerID;
                bestBalls = balls;
            }
        }
        if (best != -1) {
            return best;
        }
    }
    if (other != nullptr && bowlable(*other)) {
        return otherEnd;
    }
    return AddExtraBowler();
}

int TeamSession::AddExtraBowler() {
    if (!bowlersOrderByWeight) {
        bowlersOrderByWeight.emplace();
    }
    auto& order = *bowlersOrderByWeight;
    for (auto& p : playerSessions) {
        if (std::find(order.begin(), order.end(), p.get()) == order.end()) {
            order.push_back(p.get());
            return p->playerID;
        }
    }
    return -1;
}

}  // namespace Sessions
