#include "cricketers/running/input_controller.h"

#include <gtest/gtest.h>

#include "ball/records/ball_physics_events.h"
#include "cricketers/running/fielder_choice.h"
#include "foundation/bus/event_manager.h"
#include "match/core/delivery_events.h"

namespace {

using GameConsts::ShotPredictionType;

// The batsmen's judgement as the game's content sets it: pick-up, release and throw, read true.
Running::RunJudgement Judgement() {
    Running::RunJudgement j;
    j.releaseSeconds = 0.6f;
    j.throwShare = 1.0f;
    j.maxRuns = 4;
    return j;
}

GameEvents::FieldingStartedEvent Chase(float pickUp, float throwSeconds) {
    GameEvents::FieldingStartedEvent e;
    e.predictedPoint.time = pickUp;
    e.throwSeconds = throwSeconds;
    e.predictedShotType = ShotPredictionType::InnerCircle;
    return e;
}

}  // namespace

// Whole runs fit before the ball reaches the stumps; the built-in table reads only the pick-up.
TEST(RunJudgement, RunsFitBeforeThePickUpAndThrowReachTheStumps) {
    struct Case {
        const char* name;
        Running::RunJudgement judgement;
        float pickUp, throwSeconds, misread;
        int runs;
    };
    const Case cases[] = {
        {"pushed to a fielder close in", Judgement(), 2.0f, 0.4f, 0, 0},
        {"into the gap, a single", Judgement(), 3.0f, 1.0f, 0, 1},
        {"to the deep, two", Judgement(), 5.2f, 2.8f, 0, 2},
        {"two, misread as one", Judgement(), 5.2f, 2.8f, -0.6f, 1},
        {"never more than the most", Judgement(), 30, 5, 0, 4},
        {"the pick-up alone, built in", Running::RunJudgement{}, 8.5f, 3.0f, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.judgement.Runs(c.pickUp, c.throwSeconds, 4.2f, c.misread), c.runs);
    }
}

// A misfield gives one more run when the ball got far enough past the fielder for the next one's
// pick-up and throw to allow it, and none when the next fielder has it at once.
TEST(InputController, AMisfieldAddsARunWhenTheBallGetsPast) {
    struct Case {
        const char* name;
        float nextPickUp, nextThrow;
        int runs;
        bool setsOff;
    };
    // With no game configuration a run takes 1.5 s: the first chase plans two (2.0 + 0.6 + 1.0).
    const Case cases[] = {
        {"through the fielder's legs to the deep", 4.0f, 1.5f, 3, true},
        {"fumbled and picked up again", 0.2f, 0.2f, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventManager::Instance().Release();
        Running::InputController running;
        running.RegisterEvents();
        running.judgement = Judgement();
        running.enableAutoRun = true;
        running.gameplayStarted = true;
        GameEvents::FieldingStartedEvent first = Chase(2.0f, 1.0f);
        EventManager::Instance().TriggerEvent(first);
        ASSERT_EQ(running.plannedRuns, 2);
        // Both runs are run and the batsmen stand, four seconds into the chase.
        running.raiseAutoRun = false;
        running.runsToBeTaken = 0;
        running.Step(4.0f);
        GameEvents::FieldingStartedEvent next = Chase(c.nextPickUp, c.nextThrow);
        EventManager::Instance().TriggerEvent(next);
        EXPECT_EQ(running.plannedRuns, c.runs);
        EXPECT_EQ(running.raiseAutoRun, c.setsOff);
        running.UnRegisterEvents();
    }
    EventManager::Instance().Release();
}

// Once the person calls a run himself ("RUN" or cancel), the judgement starts none of that ball:
// a second start while the batsmen run would turn them back. The next ball it judges again.
TEST(InputController, ThePersonsOwnCallStandsForTheRestOfTheBall) {
    EventManager::Instance().Release();
    Running::InputController running;
    running.RegisterEvents();
    running.judgement = Judgement();
    running.enableAutoRun = true;
    running.gameplayStarted = true;
    int judgedStarts = 0;
    auto starts = EventManager::Instance().Subscribe<GameEvents::InGameEvents::BatsmanStartRunEvent>(
        [&](GameEvents::InGameEvents::BatsmanStartRunEvent& e) { judgedStarts += e.judged; });
    GameEvents::FieldingStartedEvent first = Chase(2.0f, 1.0f);
    EventManager::Instance().TriggerEvent(first);
    ASSERT_EQ(running.plannedRuns, 2);
    GameEvents::InGameEvents::BatsmanStartRunEvent his;
    EventManager::Instance().TriggerEvent(his);
    for (int i = 0; i < 10; ++i) {
        running.Step(0.5f);
    }
    GameEvents::FieldingStartedEvent next = Chase(4.0f, 1.5f);
    EventManager::Instance().TriggerEvent(next);
    running.Step(1.0f);
    EXPECT_EQ(judgedStarts, 0);
    EXPECT_FALSE(running.RunPending());
    // The next ball is judged as ever.
    GameEvents::MarkerPlacementEvent marker;
    EventManager::Instance().TriggerEvent(marker);
    running.gameplayStarted = true;
    EventManager::Instance().TriggerEvent(first);
    EXPECT_EQ(running.plannedRuns, 2);
    EXPECT_TRUE(running.RunPending());
    starts.Reset();
    running.UnRegisterEvents();
    EventManager::Instance().Release();
}

// A ball off the pads is run as leg byes only when the striker offered a stroke or, trying to
// avoid it, was struck on the body (Law 23): off the pads with no stroke the batsmen stand, though
// the ball runs away, and the next ball is judged as ever.
TEST(InputController, NoLegByeIsRunOffThePadsWithNoStroke) {
    struct Case {
        const char* name;
        bool strokeOffered;
        bool thenStruckOnTheBody;
        bool run;
    };
    const Case cases[] = {
        {"padded away, no stroke", false, false, false},
        {"off the pads as he played at it", true, false, true},
        {"off the pads, then the body as he turned away", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventManager::Instance().Release();
        Running::InputController running;
        running.RegisterEvents();
        running.judgement = Judgement();
        running.enableAutoRun = true;
        running.gameplayStarted = true;
        int starts = 0;
        auto started = EventManager::Instance().Subscribe<GameEvents::InGameEvents::BatsmanStartRunEvent>(
            [&](GameEvents::InGameEvents::BatsmanStartRunEvent&) { ++starts; });
        GameEvents::InGameEvents::BatsmanHitOnPadsEvent pads(c.strokeOffered);
        EventManager::Instance().TriggerEvent(pads);
        if (c.thenStruckOnTheBody) {
            GameEvents::InGameEvents::BatsmanHurtEvent body;
            EventManager::Instance().TriggerEvent(body);
        }
        // Away past the keeper: three runs' time before the pick-up and throw reach the stumps.
        GameEvents::FieldingStartedEvent chase = Chase(4.0f, 1.0f);
        EventManager::Instance().TriggerEvent(chase);
        for (int i = 0; i < 10; ++i) {
            running.Step(0.5f);
        }
        EXPECT_EQ(starts > 0, c.run);
        if (!c.run) {
            // Nor is one started when a fielder stops the ball.
            GameEvents::InGameEvents::MiniCatch::MiniCatchGameCompletedEvent stopped(true, false, false);
            EventManager::Instance().TriggerEvent(stopped);
            running.Step(1.0f);
            EXPECT_EQ(starts, 0);
        }
        // The next ball is judged as ever.
        GameEvents::MarkerPlacementEvent marker;
        EventManager::Instance().TriggerEvent(marker);
        running.gameplayStarted = true;
        EventManager::Instance().TriggerEvent(chase);
        EXPECT_EQ(running.plannedRuns, 3);
        started.Reset();
        running.UnRegisterEvents();
    }
    EventManager::Instance().Release();
}
