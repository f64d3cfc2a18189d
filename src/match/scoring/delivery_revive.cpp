// A revive replaces a delivery: the state before the delivery was scored is kept, put back on a
// revive and the revived ball scored in its place, so the figures are those of a match in which
// only the revived ball was bowled.
#include "engine/log/debug.h"
#include "match/scoring/session_manager.h"

namespace GameLogic {

// Keeps both the pointers and copies of what they point to, because scoring can change a record in
// place while SetSessionAvailable can drop or replace it. For commonStats the status is enough, as
// BaseStats holds nothing else.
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
    // The pointers go back before the contents, so the old figures are written into the records
    // that were in use when the values were taken, even if a session has been given others since.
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

// Sides and players are stored in the order of their lists, without an ID, and are matched by
// position when restored.
SessionManager::DeliverySnapshot SessionManager::TakeDeliverySnapshot() const {
    DeliverySnapshot snap;
    snap.batting = _currentBattingTeamSession;
    snap.bowling = _currentBowlingTeamSession;
    for (const auto& side : sessions) {
        TeamValues t;
        t.session = TakeValues(*side);
        // Keeps only the SideFigures part of the side; the members assigned one by one below are
        // stored beside it.
        t.figures = *side;
        t.WicketIgnored = side->WicketIgnored;
        t.bowlersOrderByWeight = side->bowlersOrderByWeight;
        t.battingOrder = side->battingOrder;
        t.bowlingOrder = side->bowlingOrder;
        for (const auto& p : side->playerSessions) {
            PlayerValues pv;
            pv.session = TakeValues(*p);
            // The pointer is kept along with the balls, so the restore refills the same list
            // instead of giving the player a new one.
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
    // Not put back by the restore, and neither are the two team pointers: ReviveDelivery compares
    // them with the current ones to see whether the innings has moved on.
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

// Relies on sessions and playerSessions keeping their order since the snapshot. Entries beyond the
// shorter of the two lists are left as they are. A new member that scoring changes has to be added
// both here and in TakeDeliverySnapshot, or a revive would count the replaced ball in it.
void SessionManager::RestoreDeliverySnapshot(const DeliverySnapshot& snap) {
    for (std::size_t i = 0; i < sessions.size() && i < snap.sides.size(); ++i) {
        Sessions::TeamSession& side = *sessions[i];
        const TeamValues& t = snap.sides[i];
        RestoreValues(t.session, side);
        // The cast limits the assignment to the SideFigures base; a side's other members keep
        // their present values.
        static_cast<Sessions::SideFigures&>(side) = t.figures;
        side.WicketIgnored = t.WicketIgnored;
        side.bowlersOrderByWeight = t.bowlersOrderByWeight;
        side.battingOrder = t.battingOrder;
        side.bowlingOrder = t.bowlingOrder;
        for (std::size_t k = 0; k < side.playerSessions.size() && k < t.players.size(); ++k) {
            Sessions::PlayerSession& p = *side.playerSessions[k];
            const PlayerValues& pv = t.players[k];
            RestoreValues(pv.session, p);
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

// Replaces the current delivery in one of two ways: a ball still to be scored is just exchanged,
// while a scored one is rolled back and the new ball scored. Each Ignored return comes before any
// change to the match, so a refused revive has no effect beyond its warning.
SessionManager::ReviveOutcome SessionManager::ReviveDelivery(const BallData& revived, bool wasScored) {
    if (!ballDataBeforeProcess || BattingSession() == nullptr || BowlingSession() == nullptr) {
        engine::Debug::LogWarning("SessionManager - Revive ignored: no delivery to replace");
        return ReviveOutcome::Ignored;
    }
    if (deliveryRevived) {
        engine::Debug::LogWarning("SessionManager - Revive ignored: the delivery is already revived");
        return ReviveOutcome::Ignored;
    }
    // wasScored is the caller's view of the delivery. If it differs from the manager's, the revive
    // may be meant for another ball, so it is refused.
    if (wasScored != deliveryScored) {
        engine::Debug::LogWarning(std::string("SessionManager - Revive ignored: it names a delivery ") +
                                  (wasScored ? "scored" : "still to be scored") + ", the current one is " +
                                  (deliveryScored ? "scored" : "still to be scored"));
        return ReviveOutcome::Ignored;
    }
    // Refers into ballDataBeforeProcess, so it must be read before the assignments below put the
    // revived ball there.
    const BallData& current = *ballDataBeforeProcess;
    if (revived.battingInfo->batsmanID != current.battingInfo->batsmanID ||
        revived.bowlingInfo->bowlerId != current.bowlingInfo->bowlerId) {
        engine::Debug::LogWarning("SessionManager - Revive ignored: it is not the current delivery");
        return ReviveOutcome::Ignored;
    }
    // Nothing has been added to the figures yet, so no snapshot is needed; later scoring finds the
    // revived ball in place of the old one.
    if (!deliveryScored) {
        BallData ball(revived);
        ball.battingInfo->runnerID = BattingSession()->runnerBatsmanID;
        ballDataBeforeProcess = std::move(ball);
        deliveryRevived = true;
        return ReviveOutcome::ReplacedBeforeScoring;
    }
    // The snapshot fits only while the same two sides are playing and no further session has been
    // completed, since the restore does not turn those back.
    if (!beforeLastDelivery || beforeLastDelivery->batting != _currentBattingTeamSession ||
        beforeLastDelivery->bowling != _currentBowlingTeamSession ||
        beforeLastDelivery->noOfSessionsCompleted != noOfSessionsCompleted || IsBattingSessionDone()) {
        // The innings' end is announced already; the delivery stands.
        engine::Debug::LogWarning("SessionManager - Revive ignored: the delivery ended the innings");
        return ReviveOutcome::Ignored;
    }
    // Has to come before the scoring, or the figures would hold both balls, and before the runner
    // is read, so that the ball gets the runner as he stands after the restore.
    RestoreDeliverySnapshot(*beforeLastDelivery);
    BallData ball(revived);
    ball.battingInfo->runnerID = BattingSession()->runnerBatsmanID;
    ballDataBeforeProcess = std::move(ball);
    deliveryScored = false;
    onProcessBallData(true);
    // Set after the scoring, so the flag ends up true whatever that call does to it, and a second
    // revive of this delivery is refused.
    deliveryRevived = true;
    return ReviveOutcome::Rescored;
}

}  // namespace GameLogic
