// A challenge's scripted start: made-up deliveries that bring a fresh innings to the overs,
// score, wickets and batsmen's scores the challenge describes.
#include <array>
#include <vector>

#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "match/scoring/session_manager.h"

namespace GameLogic {

using GameConsts::WicketType;

namespace {

// Largest first, because both users below search from the front; the closing 1 lets any positive
// score be made up exactly.
constexpr std::array<int, 4> kShots = {6, 4, 2, 1};

// One batsman's share of the start. Its index in the plan is also his index in the batting side's
// playerIDs.
struct PlanEntry {
    int score = 0;
    int deliveries = 0;
};

}  // namespace

// Takes as many of the largest shot as fit, then goes on with the rest: 9 is one 6, no 4, one 2
// and one 1, so 3 balls. Zero or less needs none.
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

// Picks the runs for one ball so that the target can still be met exactly by the last one, which
// holds while the score is at most 6 per ball. With 12 to get from 3 balls, a random single leaves
// 11 from 2; that needs at least 3 shots, so a 6 is forced, and the last ball takes the remaining
// 5 whole, though 5 is not in kShots.
std::int16_t SessionManager::GetScoreOnBall(int ballsForRuns, int scoreToBeHit) const {
    if (scoreToBeHit <= 0) {
        return 0;
    }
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
    // No ball to spare: the largest shot that fits is compulsory, and chance decides only below
    // this point.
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
    return static_cast<std::int16_t>(kShots[static_cast<std::size_t>(engine::Random::Range(i, 4))]);
}

// One draw picks the kind: 0.1 is LBW, 0.3 caught, 0.5 bowled and 0.9 a run-out. caughtById stays
// -1 except for a catch with a non-empty bowling side, where any of its players, the bowler
// included, may be drawn.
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

BallData SessionManager::CreateBallData(int ballsToBeFaced, int scoreToBeHit, int /*playerStar*/,
                                        bool canBeAWicket) {
    BallData ball;
    const Sessions::TeamSession* bowl = BowlingSession();
    const Sessions::TeamSession* bat = BattingSession();
    ball.SetBallData(bowl != nullptr ? bowl->activeBowlerID : -1, GameConsts::BallType::Valid, false);
    ball.battingInfo->batsmanID = bat != nullptr ? bat->activeBatsmanID : -1;
    // A batsman who is to get out has one ball fewer for his runs, as his last is the wicket: with
    // 3 deliveries the runs come from the first 2.
    const int runs = GetScoreOnBall(canBeAWicket ? ballsToBeFaced - 1 : ballsToBeFaced, scoreToBeHit);
    ball.SetScoreInfo(runs, 0, GameConsts::ByesType::None);
    if (ballsToBeFaced == 1 && canBeAWicket) {
        int catcher = -1;
        const WicketType type = GetWicketType(catcher);
        ball.SetWicketsInfo(type, ball.battingInfo->batsmanID, catcher);
    }
    return ball;
}

// Makes a plan per batsman, then plays it ball by ball through the normal scoring. Each refusal
// comes before the first ball is scored, so a refused start leaves the innings untouched.
void SessionManager::SetChallengeInitialState(const ChallengeStartState& c) {
    Sessions::TeamSession* bat = BattingSession();
    if (bat == nullptr) {
        return;
    }
    const int balls = c.oversBowled * 6;
    const int w = std::max(c.wicketsFallen, 0);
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
    // 30 runs between ratings 3 and 4 give 4 runs a star and 2 over: 12 + 1 and 16 + 1. With no
    // stars at all everything goes into the even split. The loop below does not run without
    // wickets, so it never divides by zero.
    const int remainder = stars == 0 ? dismissedRuns : dismissedRuns % stars;
    for (int i = 0; i < w; ++i) {
        PlanEntry& e = plan[static_cast<std::size_t>(i)];
        e.score =
            remainder / w + (stars == 0 ? 0 : (dismissedRuns / stars) * rating[static_cast<std::size_t>(i)]);
        if (i == 0) {
            e.score += remainder % w;
        }
        // The extra delivery is the one he gets out on, which scores nothing.
        e.deliveries = MinimumBallsRequiredToScore(e.score) + 1;
    }
    int planned = 0;
    // Checked again because split scores can need more balls: 6 is one shot, but 3 and 3 take
    // four.
    for (const PlanEntry& e : plan) {
        planned += e.deliveries;
    }
    if (balls < planned) {
        engine::Debug::LogError("Not enough balls to score");
        return;
    }
    const int spare = balls - planned;
    const int entries = static_cast<int>(plan.size());
    for (int i = 0; i < entries; ++i) {
        plan[static_cast<std::size_t>(i)].deliveries += spare / entries + (i < spare % entries ? 1 : 0);
    }
    // Counts across batsmen, since an over can span two of them; starting at 0 presumes the
    // innings is at the start of an over.
    int n = 0;
    for (int i = 0; i < entries; ++i) {
        const int player = bat->playerIDs[static_cast<std::size_t>(i)];
        if (player == bat->runnerBatsmanID) {
            swapBatsmen();
        }
        int remaining = plan[static_cast<std::size_t>(i)].score;
        for (int k = plan[static_cast<std::size_t>(i)].deliveries; k >= 1; --k) {
            const BallData ball = CreateBallData(k, remaining, 0, i < w);
            onBallCompleted(ball);
            onProcessBallData(false);
            ++n;
            // An odd score and the end of an over each change the strike, and together they
            // cancel: a single off the sixth ball needs no swap here.
            const int runs = ball.scoreInfo.playerScored;
            // Undo the scoring's own change of strike: each player faces his whole allotment.
            if ((n % 6 == 0) != (runs % 2 == 1)) {
                swapBatsmen();
            }
            remaining -= runs;
        }
    }
    if (c.PlayerId > 0 && c.PlayerId == bat->runnerBatsmanID) {
        swapBatsmen();
    }
}

}  // namespace GameLogic
