// The path of a boundary's runs to the card, traced on the bus through the real subsystems: the
// rules decide the boundary, the rope's turn of the ball is reported to the watchers only, the
// rules complete the ball, and the scoring scores the delivery it holds when the flow reaches the
// ball-data state, before anything queued since is drained.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "foundation/bus/event_manager.h"
#include "game_start.h"
#include "headless_match.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"

namespace {

namespace IGE = GameEvents::InGameEvents;
using GameConsts::BallState;
using GameConsts::InGameStateType;
using GameConsts::StateOperation;

// One delivery's events on the bus, from the release to the scoring's snapshot.
struct Delivery {
    std::vector<std::string> events;
    int boundaryRuns = -1;
    int scoreBefore = 0;
    int scoreAfter = -1;
};

class PathWitness {
public:
    void Listen() {
        using W = PathWitness;
        listening = EventManager::Instance()
                        .Subscribe<&W::OnInnings, &W::OnRelease, &W::OnBoundary, &W::OnCollision,
                                   &W::OnCompleted, &W::OnState, &W::OnSnapshot>(this);
    }
    std::vector<Delivery> boundaries;

private:
    // A new innings' card starts from nothing: its first ball is not scored against the last total.
    void OnInnings(IGE::OnTeamSessionStartedEvent&) { score = 0; }
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) {
        current = Delivery{};
        current.scoreBefore = score;
        open = true;
    }
    void OnBoundary(IGE::BallCrossedBoundary& e) {
        current.boundaryRuns = e.score;
        Note("BallCrossedBoundary");
    }
    void OnCollision(GameEvents::BallCollisionEvent& e) {
        if (e.ballState == BallState::BoundaryCollision) {
            Note("BallCollisionEvent(BoundaryCollision)");
        }
    }
    void OnCompleted(GameEvents::Ball::BallCompleted&) { Note("BallCompleted"); }
    void OnState(GameEvents::InGameStateEvent& e) {
        if (e.stateType != InGameStateType::ProcessBallData || e.operation != StateOperation::Enter) {
            return;
        }
        // Queued at the state's entry and drained the frame after: by then the scoring has it.
        const bool scored = IGE::IsHeldDeliveryScoredEvent::AskNow();
        Note(scored ? "ProcessBallData entered, delivery scored" : "ProcessBallData entered, not scored");
    }
    void OnSnapshot(IGE::MatchDataAfterBallCompleteEvent& e) {
        const int now = e.matchData != nullptr ? e.matchData->battingTeamScore : score;
        if (open) {
            Note("MatchDataAfterBallCompleteEvent");
            current.scoreAfter = now;
            if (current.boundaryRuns >= 0) {
                boundaries.push_back(current);
            }
            open = false;
        }
        score = now;
    }
    void Note(const std::string& name) {
        if (open) {
            current.events.push_back(name);
        }
    }

    Delivery current;
    bool open = false;
    int score = 0;
    EventManager::Subscriptions listening;
};

TEST(DeliveryPath, ABoundarysRunsReachTheCardWithoutRoundTrips) {
    cricket::Options options;
    options.mode = cricket::Options::Mode::Limited;
    options.overs = 2;
    auto witness = std::make_unique<PathWitness>();
    const game_tests::HeadlessRun run =
        game_tests::PlayHeadless("delivery-path", 7, options, 250000, [&witness] { witness->Listen(); });
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.finished);
    ASSERT_FALSE(witness->boundaries.empty()) << "seed 7's two overs hit no boundary";
    for (const Delivery& d : witness->boundaries) {
        std::string trace;
        for (const std::string& e : d.events) {
            trace += "\n  " + e;
        }
        SCOPED_TRACE(trace);
        // A boundary along the ground is turned at the rope and reported to the watchers; one in
        // the air is not. The collider raises its report while the boundary is being delivered
        // (both at once), so a listener hears the two in the order the bus reaches him and the
        // collider: either way round, and both before the delivery is complete.
        std::vector<std::string> expected = {"BallCrossedBoundary", "BallCompleted",
                                             "ProcessBallData entered, delivery scored",
                                             "MatchDataAfterBallCompleteEvent"};
        if (d.events.size() == 5) {
            std::vector<std::string> reportFirst = expected;
            reportFirst.insert(reportFirst.begin(), "BallCollisionEvent(BoundaryCollision)");
            std::vector<std::string> reportSecond = expected;
            reportSecond.insert(reportSecond.begin() + 1, "BallCollisionEvent(BoundaryCollision)");
            EXPECT_TRUE(d.events == reportFirst || d.events == reportSecond);
        } else {
            EXPECT_EQ(d.events, expected);
        }
        EXPECT_TRUE(d.boundaryRuns == 4 || d.boundaryRuns == 6 || d.boundaryRuns == 0);
        EXPECT_GE(d.scoreAfter - d.scoreBefore, d.boundaryRuns) << "the boundary's runs on the card";
    }
}

}  // namespace
