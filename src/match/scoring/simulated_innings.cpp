// The simulated rest of an innings: made-up deliveries at a fixed pace through the ordinary
// scoring.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/utils.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_manager.h"

namespace GameLogic {

using GameConsts::WicketType;

// Works out how often wickets fall and arms the timer. A call while a simulation is running
// changes only the delay.
void SessionManager::StartAutoSession(float delayPerBallData) {
    engine::Debug::LogError("SessionManager - startAutoProgressSessionComplete");
    DelayPerBallData = delayPerBallData;
    if (isAutoSessionInProgress) {
        return;
    }
    isAutoSessionInProgress = true;
    const Sessions::TeamSession* bowl = BowlingSession();
    const Sessions::TeamSession* bat = BattingSession();
    // Without a bowling side no balls are left, and an innings past its overs is held at 0.
    const int remainingBalls =
        bowl != nullptr ? std::max(numberOfOversInMatch * 6 - bowl->GetOversBowledInBalls(), 0) : 0;
    const int wicketsLeft = bat != nullptr ? 10 - bat->wicketsFallen : 10;
    // Wickets are spread over the deliveries that are left, so the side is not bowled out long
    // before the overs run out, and never fall on two deliveries running (a short run of a Test
    // would otherwise lose a wicket every ball).
    constexpr int kFewestBallsPerWicket = 2;
    // With 120 balls left and 4 wickets down this is 120 / 6 = 20 balls per wicket; with 6 balls
    // and 10 wickets the division gives 0 and the minimum of 2 applies.
    numBallsPerWicket = wicketsLeft <= 0 ? 1 : std::max(kFewestBallsPerWicket, remainingBalls / wicketsLeft);
    autoBallFrameWaited = false;
    autoBallTimer = DelayPerBallData;
}

// Call once per frame. A negative timer means that no ball is due, so nothing happens until it is
// set again.
void SessionManager::AutoSessionTick() {
    if (!isAutoSessionInProgress || autoBallTimer < 0.0f) {
        return;
    }
    // One tick goes on checking that both sides are still active before the delay starts to count,
    // so an innings that has ended gets no further ball.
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
    // Cleared before the event goes out, so a handler that sets the timer for the next ball is not
    // overwritten.
    autoBallTimer = -1.0f;
    ++ballFacedFromLastWicket;
    // At 20 balls per wicket, nineteen balls score and the twentieth is the wicket.
    const bool wicket = ballFacedFromLastWicket >= numBallsPerWicket;
    if (wicket) {
        ballFacedFromLastWicket = 0;
    }
    Utils::EventSync(GameEvents::Ball::BallCompleted(GetFakeBallData(wicket)));
}

BallData SessionManager::GetFakeBallData(bool wicket) {
    BallData ball;
    const Sessions::TeamSession* bowl = BowlingSession();
    const Sessions::TeamSession* bat = BattingSession();
    ball.SetBallData(bowl != nullptr ? bowl->activeBowlerID : -1, GameConsts::BallType::Valid, false);
    ball.battingInfo->batsmanID = bat != nullptr ? bat->activeBatsmanID : -1;
    if (!wicket) {
        ball.SetScoreInfo(GetRandomScore(), 0, GameConsts::ByesType::None);
        return ball;
    }
    ball.SetScoreInfo(0, 0, GameConsts::ByesType::None);
    const float r = engine::Random::value();
    WicketType type = WicketType::Runout;
    int catcher = -1;
    // One draw picks the type: lbw, caught and run out have a fifth each and bowled two fifths. A
    // draw of 0.5 is bowled.
    if (r < 0.2f) {
        type = WicketType::LBW;
    } else if (r < 0.4f) {
        type = WicketType::Caught;
        if (bowl != nullptr && !bowl->playerIDs.empty()) {
            // The catcher is any player of the bowling side; with no players listed he stays -1.
            catcher = bowl->playerIDs[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(bowl->playerIDs.size())))];
        }
    } else if (r < 0.8f) {
        type = WicketType::Bowled;
    }
    ball.SetWicketsInfo(type, ball.battingInfo->batsmanID, catcher);
    return ball;
}

int SessionManager::GetRandomScore() {
    // Four balls in ten are boundaries, split evenly between 4 and 6.
    if (engine::Random::value() < 0.4f) {
        return engine::Random::Range(0, 2) == 0 ? 4 : 6;
    }
    return _availableScores[static_cast<std::size_t>(engine::Random::Range(0, 4))];
}

}  // namespace GameLogic
