// The replay states inside the authored limited-overs graph: the review replay, the highlight
// and the LBW view. The other states stand in as scripted states; the test plays the rules, the
// scoring, the replay player and the ball controller where a case needs them.

#include "match/states/replay_states.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"
#include "match/flow/match_flow_test_support.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/states/state_own_events.h"

namespace {

using GameConsts::BallType;
using GameConsts::WicketType;
using GameLogic::LBWReplayGameState;
using GameLogic::ReplayNewGameState;
using Type = GameLogic::ReplayNewGameState::ReplayType;
namespace IGE = GameEvents::InGameEvents;
namespace Ball = GameEvents::Ball;

// Fills only the fields these tests vary and leaves the rest at their defaults. The umpire's
// decision is deliberately not among them: it reaches the replay state separately, through
// wicketType or the answer to GetOriginalWicketTypeEvent.
BallData Delivery(int runs, bool edgeCatch = false, BallType ballType = BallType::Valid) {
    BallData ball;
    ball.scoreInfo.playerScored = static_cast<std::int16_t>(runs);
    ball.wicketInfo->isEdgeCatchScenario = edgeCatch;
    ball.ballType = ballType;
    return ball;
}

// Calls GetReplayType directly, with no match running. Boundaries are decided by runs before the
// wicket is looked at, so 4 runs with a Caught decision still replay as Four. Below that the
// decision picks the type, as with Runout after 1 run.
TEST(ReplayType, FollowsRunsThenTheDecisionBeforeTheReview) {
    struct Case {
        int runs;
        WicketType decision;
        bool edgeCatch;
        BallType ballType;
        Type type;
        bool skipAtNoBall;
    };
    // The run counts are bands, not exact values: 5 replays as Four and 7 as Six. An edge catch
    // replays as EdgeCatch for both Caught and NotOut. On a LegNoBall the skip flag rises for LBW
    // and for an edge catch given Caught, but not for a plain catch or an edge catch given NotOut.
    const Case cases[] = {
        {5, WicketType::None, false, BallType::Valid, Type::Four, false},
        {4, WicketType::Caught, false, BallType::Valid, Type::Four, false},
        {6, WicketType::None, false, BallType::Valid, Type::Six, false},
        {7, WicketType::None, false, BallType::Valid, Type::Six, false},
        {0, WicketType::Bowled, false, BallType::Valid, Type::Bowled, false},
        {0, WicketType::Caught, false, BallType::Valid, Type::Catch, false},
        {0, WicketType::Caught, true, BallType::Valid, Type::EdgeCatch, false},
        {0, WicketType::NotOut, true, BallType::Valid, Type::EdgeCatch, false},
        {0, WicketType::NotOut, false, BallType::Valid, Type::DotBall, false},
        {1, WicketType::Runout, false, BallType::Valid, Type::Runout, false},
        {0, WicketType::Stumped, false, BallType::Wide, Type::Stumping, false},
        {0, WicketType::LBW, false, BallType::LegNoBall, Type::LBW, true},
        {0, WicketType::Caught, true, BallType::LegNoBall, Type::EdgeCatch, true},
        {0, WicketType::Caught, false, BallType::LegNoBall, Type::Catch, false},
        {0, WicketType::NotOut, true, BallType::LegNoBall, Type::EdgeCatch, false},
    };
    for (const Case& c : cases) {
        ReplayNewGameState state;
        state.wicketType = c.decision;
        // Starts the flag at the opposite of the expected value, so the case passes only if
        // GetReplayType writes the flag, whether to true or to false.
        state.shouldSkipAtNoBall = !c.skipAtNoBall;
        SCOPED_TRACE(std::to_string(c.runs) + " runs, decision " +
                     std::to_string(static_cast<int>(c.decision)));
        EXPECT_EQ(state.GetReplayType(Delivery(c.runs, c.edgeCatch, c.ballType)), c.type);
        // The type is returned and also kept in the state, and the two must agree.
        EXPECT_EQ(state.replayType, c.type);
        EXPECT_EQ(state.shouldSkipAtNoBall, c.skipAtNoBall);
    }
}

// The delivery depends on nothing but the chance type, so it can be checked without a match.
// Chances 0 and 1 share the out ball (z -3.0, speed 17.3); 2 and 5 share the not-out ball (z -3.3,
// speed 16.0), which shows that the split is at 1 and not a table entry for each chance.
TEST(LbwDelivery, IsFixedByTheChanceType) {
    for (int chance : {0, 1, 2, 5}) {
        const bool out = chance <= 1;
        const GameLogic::MiniBallData ball = LBWReplayGameState::SyntheticDelivery(chance);
        EXPECT_EQ(ball.releaseBallInfo.initialPosition, engine::Vector3(0.2f, 0.6f, out ? -3.0f : -3.3f));
        EXPECT_EQ(ball.releaseBallInfo.velocity, engine::Vector3(0, -0.1f, out ? 17.3f : 16.0f));
        EXPECT_FLOAT_EQ(ball.releaseBallInfo.currentSwingAngle, out ? 2.2f : 2.4f);
        EXPECT_EQ(ball.wicketInfo->batsmanID, 1);
        EXPECT_EQ(ball.wicketInfo->caughtByID, 8);
        // The synthetic ball carries no verdict of its own. The LBW view announces the verdict
        // through ForceOutEvent instead.
        EXPECT_EQ(ball.wicketInfo->wicketType, WicketType::None);
        EXPECT_EQ(ball.scoreInfo.playerScored, 0);
    }
}

// Records what the replay states tell the rest of the match.
class ReplayStatesTest : public match_test::MatchFlowFixture {
protected:
    // Subscribes before the match starts, so that the states find an answer for the original
    // wicket and no event of theirs goes unrecorded. The two replay states are then registered as
    // the real classes under the names the graph uses.
    void SetUp() override {
        MatchFlowFixture::SetUp();
        // The handlers for the replay request, the over request and the drawn ball are left out
        // here. Whether anybody listens to those changes what the states do, so each test attaches
        // them itself.
        heard = EventManager::Instance()
                    .Subscribe<&ReplayStatesTest::OnOriginalWicket, &ReplayStatesTest::OnTransition,
                               &ReplayStatesTest::OnReviewResolved, &ReplayStatesTest::OnForceOut,
                               &ReplayStatesTest::OnNotOut, &ReplayStatesTest::OnReduceReview,
                               &ReplayStatesTest::OnDestroy>(this);
        StartMatch(AuthoredGraph("QuickPlayModeController"), [] {
            engine::RegisterStateMachineBehaviour<ReplayNewGameState>("ReplayNewGameState");
            engine::RegisterStateMachineBehaviour<LBWReplayGameState>("LBWReplayGameState");
        });
        Frames(2);
    }
    // Releases the optional listeners before the base fixture takes the match down.
    void TearDown() override {
        StopPlayer();
        StopDrawer();
        StopScoring();
        MatchFlowFixture::TearDown();
    }

    // Enters `state` afresh, through a state with no way out.
    void Enter(const std::string& state) {
        // Passing through another state makes the next Play a real entry even when `state` is
        // already active, as happens when a test loops over its cases.
        animator->Play("ResultUI");
        Frames(1);
        // A trigger stays set until a transition consumes it. One left over from an earlier
        // completion would carry the match out of `state` as soon as it was entered.
        animator->ResetTrigger("IsCompleted");
        animator->Play(state);
        Frames(1);
    }
    // Runs frames while `from` is active (at most 30); the state then active.
    std::string RunOff(const std::string& from) {
        // The limit stops a state that never completes from hanging the test. In that case the
        // returned name is still `from`, and the caller's expectation fails.
        for (int i = 0; i < 30 && ActiveState() == from; ++i) {
            Frames(1);
        }
        return ActiveState();
    }
    // Sets the decision before raising the event, since OnOriginalWicket answers with whatever is
    // stored when it is asked. The event is queued, so call this before Enter, whose frame in
    // ResultUI gives it time to arrive.
    void CompleteBall(BallData ball, WicketType decision) {
        originalWicket = decision;
        Utils::EventAsync(Ball::BallCompleted(std::move(ball)));
    }

    // A replay player: hears the replay request and, later, reports the end of the state.
    void StartPlayer() {
        // Only records the request. The end of the replay is reported by the test itself, which
        // raises GameStateCompleted when it wants the state to finish.
        player = EventManager::Instance().Subscribe<&ReplayStatesTest::OnInitiateReplay>(this);
    }
    void StopPlayer() { player.Reset(); }
    // The scoring, answering the over request or (answerOver false) hearing it and staying silent.
    void StartScoring() {
        scoring = EventManager::Instance().Subscribe<&ReplayStatesTest::OnCurrentOver>(this);
    }
    void StopScoring() { scoring.Reset(); }
    void StartDrawer() {
        drawer = EventManager::Instance().Subscribe<&ReplayStatesTest::OnFakeBowlingBall>(this);
    }
    void StopDrawer() { drawer.Reset(); }

    // Stands in for the rules: the replay states ask for the decision as it was before the review.
    void OnOriginalWicket(IGE::GetOriginalWicketTypeEvent& e) { e.Answer(originalWicket); }
    void OnTransition(GameEvents::PlayTransitionEvent& e) { transitions.push_back(e.replayType); }
    void OnReviewResolved(IGE::SetWicketStatusAfterReviewEvent&) { ++reviewsResolved; }
    // Keeps each verdict in order, so a test can tell one forced at the ball's release from one
    // forced on leaving.
    void OnForceOut(IGE::ForceOutEvent& e) { forced.push_back(e.ForceOut); }
    void OnNotOut(IGE::NotOutEvent& e) { notOuts.push_back(e.wicketType); }
    void OnReduceReview(IGE::ReduceReviewCount&) { ++reviewsUsed; }
    void OnDestroy(Ball::StatsStateDestroyFakeBalls&) { ++destroyed; }
    void OnInitiateReplay(IGE::InitiateReplayEvent& e) { requests.push_back(e); }
    // Staying silent differs from not being subscribed: the request finds a listener, but its
    // callback never runs. When it does answer, an empty over is enough.
    void OnCurrentOver(IGE::GetCurrentOverBallDataEvent& e) {
        if (answerOver) {
            e.callback({});
        }
    }
    void OnFakeBowlingBall(Ball::StatsStateInitFakeBowlingBall& e) { flown.push_back(e.ballData); }

    // Shared between CompleteBall, which sets it, and OnOriginalWicket, which hands it out.
    WicketType originalWicket = WicketType::None;
    bool answerOver = true;
    std::vector<int> transitions;
    std::vector<IGE::InitiateReplayEvent> requests;
    std::vector<bool> forced;
    std::vector<WicketType> notOuts;
    std::vector<GameLogic::MiniBallData> flown;
    int reviewsResolved = 0;
    int reviewsUsed = 0;
    int destroyed = 0;
    // Held for the whole test, unlike the three single subscriptions below, which a test can start
    // and stop to add or remove one participant.
    EventManager::Subscriptions heard;
    EventManager::Subscription player;
    EventManager::Subscription scoring;
    EventManager::Subscription drawer;
};

// Follows one six through the review replay and then the highlight. The played flag raised by the
// first is what keeps the second from asking for the replay again.
TEST_F(ReplayStatesTest, ReplayRunsUntilThePlayerCompletesItAndPlaysOncePerBall) {
    StartPlayer();
    // Raised by hand so that the later check proves that leaving the review replay lowers it.
    Manager().SetHKThirdUmpire(true);
    CompleteBall(Delivery(6), WicketType::None);
    Enter("ReviewReplay");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].replayType, static_cast<int>(Type::Six));
    EXPECT_EQ(requests[0].cameraSequence, static_cast<int>(Type::Six));
    EXPECT_FALSE(requests[0].shouldSkipAtNoBall);
    EXPECT_EQ(transitions, std::vector<int>{static_cast<int>(Type::Six)});
    EXPECT_EQ(reviewsResolved, 0);
    EXPECT_TRUE(Manager().GetHKReplayPlayed());

    // Nothing but the player's report may end the replay, so the state must outlast these frames.
    Frames(30);
    EXPECT_EQ(ActiveState(), "ReviewReplay");
    // Plays the part of the replay player reporting its end. The frames after it let the graph
    // take the transition.
    Utils::EventSync(GameEvents::GameStateCompleted());
    Frames(2);
    EXPECT_EQ(ActiveState(), "ThirdUmpireReply");
    EXPECT_FALSE(Manager().GetHKThirdUmpire());
    // Leaving raises a second transition event with None, after the one with Six on entry.
    EXPECT_EQ(transitions.back(), static_cast<int>(Type::None));

    // The highlight of the same ball: already played, so it completes at once.
    Enter("Highlight");
    EXPECT_NE(RunOff("Highlight"), "Highlight");
    EXPECT_EQ(requests.size(), 1u);
}

// Checks which decisions make the replay state raise SetWicketStatusAfterReviewEvent, and that a
// dismissal nobody reviewed is not replayed as the thing that could have been reviewed.
TEST_F(ReplayStatesTest, ReviewedDismissalsAskTheRulesToApplyTheReview) {
    StartPlayer();
    struct Case {
        const char* name;
        WicketType decision;
        bool edgeCatch;
        bool userReviewed;
        Type replayed;
        bool resolves;
    };
    // LBW and edge catches depend on the user: unreviewed they replay as Bowled and resolve
    // nothing, reviewed they replay as themselves and resolve once. Run outs and stumpings resolve
    // without any user review. A plain catch does not resolve even when the user flag is set.
    const Case cases[] = {
        {"lbw without a review", WicketType::LBW, false, false, Type::Bowled, false},
        {"lbw reviewed", WicketType::LBW, false, true, Type::LBW, true},
        {"edge catch without a review", WicketType::Caught, true, false, Type::Bowled, false},
        {"edge catch reviewed", WicketType::Caught, true, true, Type::EdgeCatch, true},
        {"run out", WicketType::Runout, false, false, Type::Runout, true},
        {"stumping", WicketType::Stumped, false, false, Type::Stumping, true},
        {"caught", WicketType::Caught, false, true, Type::Catch, false},
        {"bowled", WicketType::Bowled, false, false, Type::Bowled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        reviewsResolved = 0;
        // The flag left by the previous case would make the state complete at once, and no request
        // would be recorded.
        Manager().SetHKReplayPlayed(false);
        // Sent in every case, false included, so that no case inherits the previous one's
        // decision.
        Utils::EventAsync(IGE::SendUserDRSDecisionEvent(c.userReviewed));
        CompleteBall(Delivery(0, c.edgeCatch), c.decision);
        Enter("ReviewReplay");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].replayType, static_cast<int>(c.replayed));
        EXPECT_EQ(reviewsResolved, c.resolves ? 1 : 0);
    }
}

// StartPlayer is not called, so the replay request has no listener and nobody would ever report
// its end. The state has to complete by itself instead of holding the match.
TEST_F(ReplayStatesTest, WithoutAReplayPlayerTheReplayCompletesAtOnce) {
    CompleteBall(Delivery(0), WicketType::Runout);
    Enter("ReviewReplay");
    EXPECT_EQ(RunOff("ReviewReplay"), "ThirdUmpireReply");
    // The review is still resolved and the ball's replay counted as played.
    EXPECT_EQ(reviewsResolved, 1);
    EXPECT_TRUE(Manager().GetHKReplayPlayed());
}

// The two verdicts act at different times. For chance 2 the not-out is announced as the ball is
// released, with NotOutEvent and a forced false, then forced again on leaving, and no review is
// used. For chances up to 1 nothing is forced until leaving, when true is forced and one review is
// used.
TEST_F(ReplayStatesTest, LbwViewForcesItsVerdictAndWaitsForThePlayer) {
    StartScoring();
    StartDrawer();
    StartPlayer();
    struct Case {
        int chance;
        std::vector<bool> forcedAtRelease;
        std::vector<bool> forcedInAll;
        int reviewsUsed;
    };
    // No chance announced in the match plays as chance type 0.
    const Case cases[] = {
        {-1, {}, {true}, 1},
        {1, {}, {true}, 1},
        {2, {false}, {false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        if (c.chance >= 0) {
            Utils::EventAsync(IGE::LbwChanceEvent(true, c.chance));
        }
        forced.clear();
        notOuts.clear();
        flown.clear();
        reviewsUsed = 0;
        // Taken before entering and compared by difference, since the counter is not cleared
        // between cases. Each visit must clear the drawn balls exactly once.
        const int destroyedBefore = destroyed;
        Enter("LBWReplay");
        Frames(1);  // the over request is answered at the next drain
        ASSERT_EQ(flown.size(), 1u);
        // The starting z shows which delivery was chosen: -3.3 for chance 2, -3.0 for the others.
        EXPECT_FLOAT_EQ(flown[0].releaseBallInfo.initialPosition.z, c.chance > 1 ? -3.3f : -3.0f);
        EXPECT_EQ(forced, c.forcedAtRelease);
        EXPECT_EQ(notOuts.size(), c.chance > 1 ? 1u : 0u);
        Frames(30);
        EXPECT_EQ(ActiveState(), "LBWReplay");
        // A review is charged only on leaving, so the count is still 0 while the view waits.
        EXPECT_EQ(reviewsUsed, 0);

        Utils::EventSync(GameEvents::GameStateCompleted());
        Frames(2);
        EXPECT_EQ(ActiveState(), "ThirdUmpireReply");
        EXPECT_EQ(forced, c.forcedInAll);
        EXPECT_EQ(reviewsUsed, c.reviewsUsed);
        EXPECT_EQ(destroyed, destroyedBefore + 1);
    }
}

// The view depends on a chain: the over is requested, answered, the ball is drawn, and its replay
// is played. Each case breaks one link and expects the view to complete within RunOff's 30 frames.
TEST_F(ReplayStatesTest, LbwViewWithNobodyToPlayItCompletes) {
    struct Case {
        const char* name;
        bool scoring;
        bool answers;
        bool drawer;
        bool player;
    };
    const Case cases[] = {
        {"no scoring", false, false, true, true},
        {"over request unanswered", true, false, true, true},
        {"nothing draws the ball", true, true, false, true},
        {"nobody plays its replay", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops all three listeners first, so a case has just the participants it names and none
        // from the case before.
        StopScoring();
        StopDrawer();
        StopPlayer();
        if (c.scoring) {
            StartScoring();
        }
        if (c.drawer) {
            StartDrawer();
        }
        if (c.player) {
            StartPlayer();
        }
        answerOver = c.answers;
        forced.clear();
        reviewsUsed = 0;
        Enter("LBWReplay");
        EXPECT_EQ(RunOff("LBWReplay"), "ThirdUmpireReply");
        // The verdict is still forced on leaving.
        EXPECT_EQ(forced, std::vector<bool>{true});
        // No chance is announced in this test, so the out verdict of chance 0 applies and costs a
        // review even though nothing was shown.
        EXPECT_EQ(reviewsUsed, 1);
    }
}

// The view lasts as long as its replay: it asks for the review's replay and ends when the
// replay player completes it, however long after the drawn ball has flown that is.
TEST_F(ReplayStatesTest, LbwViewEndsWhenItsReplayEnds) {
    // All three participants are needed here; with one missing the view would complete by itself
    // and the long wait below would prove nothing.
    StartScoring();
    StartDrawer();
    StartPlayer();
    answerOver = true;
    forced.clear();
    requests.clear();
    Enter("LBWReplay");
    Frames(1);
    ASSERT_EQ(flown.size(), 1u);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].replayType, static_cast<int>(Type::LBW));
    EXPECT_EQ(requests[0].cameraSequence, static_cast<int>(Type::LBW));
    Frames(600);  // 10 s, the drawn ball long at the stumps
    EXPECT_EQ(ActiveState(), "LBWReplay");
    Utils::EventSync(GameEvents::GameStateCompleted());
    Frames(2);
    EXPECT_EQ(ActiveState(), "ThirdUmpireReply");
    EXPECT_EQ(forced, std::vector<bool>{true});
}

}  // namespace
