// Traced matches through the real start-up: the trace has its documented shape, changes nothing
// of the match, and the matches hold the physical facts of cricket.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "ball/records/cricket_ball.h"
#include "cricketers/i_actor.h"
#include "engine/core/transform.h"
#include "foundation/bus/event_manager.h"
#include "headless_match.h"
#include "match/core/delivery_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/team_session_info.h"
#include "recording/step_record.h"
#include "trace/trace_facts.h"
#include "trace/trace_reader.h"

namespace {

namespace fs = std::filesystem;

class Balls {
public:
    // Again every step, as the other whole-game witnesses join.
    void Listen() { listening = EventManager::Instance().Subscribe<&Balls::OnBall, &Balls::OnInnings>(this); }
    std::vector<std::string> lines;
    // The wickets the scoring counted, innings by innings.
    int wickets = 0;

private:
    void OnInnings(GameEvents::InGameEvents::OnTeamSessionComplete& e) {
        wickets += e.battingTeam ? e.battingTeam->totalWicketsFallen() : 0;
    }
    void OnBall(GameEvents::Ball::BallCompleted& e) {
        const BallData& b = e.Balldata();
        std::ostringstream line;
        line << b.battingInfo->batsmanID << ' ' << b.bowlingInfo->bowlerId << ' '
             << static_cast<int>(b.ballType) << ' ' << b.scoreInfo.playerScored << ' '
             << static_cast<int>(b.wicketInfo->wicketType);
        lines.push_back(line.str());
    }
    EventManager::Subscriptions listening;
};

struct Traced {
    bool finished = false;
    std::vector<std::string> balls;
    int wickets = 0;
    fs::path file;
};

Traced Play(std::uint32_t seed, int overs, bool traced) {
    cricket::Options options;
    options.overs = overs;
    options.brisk = true;
    options.seed = seed;
    Traced out;
    if (traced) {
        out.file = fs::temp_directory_path() /
                   ("cricket-trace-" + std::to_string(seed) + "-" + std::to_string(::getpid()) + ".jsonl");
        options.trace = out.file.string();
    }
    Balls balls;
    out.finished =
        game_tests::PlayHeadless("trace", seed, options, 2000000, [&balls] { balls.Listen(); }).finished;
    out.balls = balls.lines;
    out.wickets = balls.wickets;
    return out;
}

TEST(MatchTrace, AMatchIsTracedOneLineAFixedStepInTheDocumentedShapeAndPlaysAsUntraced) {
    const Traced untraced = Play(4, 1, false);
    const Traced traced = Play(4, 1, true);
    ASSERT_TRUE(traced.finished);
    EXPECT_EQ(traced.balls, untraced.balls) << "the trace changed the match";
    std::ifstream in(traced.file);
    trace::Reader reader(in);
    trace::Step step;
    double lastT = -1;
    long long steps = 0;
    std::set<std::string> roles, events, ballStates;
    // How far a free ball moved in each step of its flight or roll against how far its velocity
    // says, on the one clock of the line.
    double travelOverSpeed = 0;
    long long freeSteps = 0;
    trace::Step last;
    // Each release names the bowler on the field and his kind; the field's rope is given.
    int releases = 0, releasesNamed = 0;
    double rope = 0;
    // The physical facts too, so that the sanitizer build (which plays only this match) holds them.
    trace::Checker facts;
    while (reader.Next(step)) {
        facts.Add(step, reader.NewMatch());
        if (lastT >= 0) {
            ASSERT_NEAR(step.t - lastT, 0.02, 1e-3) << "line " << reader.lineNumber();
        }
        lastT = step.t;
        ++steps;
        for (const trace::Actor& a : step.actors) {
            roles.insert(a.role);
        }
        for (const trace::Event& e : step.events) {
            events.insert(e.type);
            if (e.type == "release") {
                const trace::Actor* bowler = step.FindRole("bowler");
                ++releases;
                releasesNamed += bowler != nullptr && e.bowler == bowler->id &&
                                         (e.kind == "quick" || e.kind == "medium" || e.kind == "spin")
                                     ? 1
                                     : 0;
            }
            rope = e.type == "field_set" ? e.boundary : rope;
        }
        if (step.hasBall) {
            ballStates.insert(step.ballState);
        }
        const bool free = step.hasBall && last.hasBall && step.live && last.live && step.heldBy < 0 &&
                          last.heldBy < 0 && step.events.empty() && step.ballState == last.ballState;
        const double speed = 0.5 * (trace::Length(step.ballV) + trace::Length(last.ballV));
        if (free && speed > 1.0 && step.t > last.t) {
            travelOverSpeed += trace::Distance(step.ballP, last.ballP) / (speed * (step.t - last.t));
            ++freeSteps;
        }
        last = step;
    }
    EXPECT_TRUE(reader.error().empty()) << reader.error();
    EXPECT_GT(steps, 1000);
    facts.Finish();
    for (const trace::Fact* fact : facts.All()) {
        EXPECT_EQ(fact->failed, 0) << fact->Summary();
    }
    EXPECT_EQ(roles,
              (std::set<std::string>{"bowler", "striker", "non_striker", "keeper", "fielder", "umpire"}));
    for (const char* e : {"release", "shown_speed", "bounce", "bat_hit", "grab", "ball_completed"}) {
        EXPECT_TRUE(events.count(e)) << e;
    }
    EXPECT_TRUE(ballStates.count("Bowling"));
    EXPECT_TRUE(ballStates.count("PlayerHand"));
    EXPECT_GT(releases, 0);
    EXPECT_EQ(releasesNamed, releases) << "a release that does not name the bowler and his kind";
    // A ground's rope is 55-90 m out.
    EXPECT_GT(rope * trace::kMetresPerUnit, 55.0);
    EXPECT_LT(rope * trace::kMetresPerUnit, 90.0);
    ASSERT_GT(freeSteps, 100);
    EXPECT_NEAR(travelOverSpeed / static_cast<double>(freeSteps), 1.0, 0.05)
        << "a free ball's velocity is not per game second";
    fs::remove(traced.file);
}

// Each of a match's first balls played back from the match's recording when it completes, step by
// step from the release, as a replay shows it: where the ball and the bowler stand.
class Replayed {
public:
    void Listen() {
        listening = EventManager::Instance().Subscribe<&Replayed::OnRelease, &Replayed::OnBall>(this);
    }
    struct Shown {
        long long step = 0;
        engine::Vector3 ball;
        engine::Vector3 bowler;
    };
    std::vector<Shown> shown;
    int balls = 0;
    std::shared_ptr<Recording::StepRecord> record = Recording::StepRecord::Acquire();

private:
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) { released = record->StepCount(); }
    void OnBall(GameEvents::Ball::BallCompleted&) {
        CricketBall* ball = record->BallObject();
        const IActor* bowler = nullptr;
        for (const auto& a : record->ActorObjects()) {
            if (a.Get() != nullptr && a->GetActorType() == GameConsts::CricketerType::Bowler) {
                bowler = a.Get();
            }
        }
        if (released < 0 || balls >= 3 || ball == nullptr || bowler == nullptr) {
            return;
        }
        // Up to the last step taken: the one under way is recorded at its frame's end.
        for (long long s = released; s < record->StepCount(); ++s) {
            record->Show(static_cast<double>(s));
            shown.push_back({s, ball->transform()->position(), bowler->transform()->position()});
            record->Restore();
        }
        released = -1;
        ++balls;
    }
    long long released = -1;
    EventManager::Subscriptions listening;
};

// Through the real start-up: a ball played back from the recording, step by step, is the ball of
// the trace line by line, and the bowler with it; the recording holds no more than its window.
TEST(MatchTrace, ABallPlayedBackFromTheRecordingIsTheTracedBallLineByLine) {
    cricket::Options options;
    options.overs = 1;
    options.brisk = true;
    options.seed = 4;
    const fs::path file =
        fs::temp_directory_path() / ("cricket-replayed-" + std::to_string(::getpid()) + ".jsonl");
    options.trace = file.string();
    Replayed replayed;
    Balls balls;
    const bool finished = game_tests::PlayHeadless("replayed", 4, options, 2000000, [&] {
                              replayed.Listen();
                              balls.Listen();
                          }).finished;
    ASSERT_TRUE(finished);
    std::ifstream in(file);
    trace::Reader reader(in);
    std::vector<trace::Step> lines;
    trace::Step step;
    while (reader.Next(step)) {
        lines.push_back(step);
    }
    ASSERT_TRUE(reader.error().empty()) << reader.error();
    ASSERT_EQ(static_cast<long long>(lines.size()), replayed.record->StepCount())
        << "a trace line for each step of the recording";
    EXPECT_LE(replayed.record->StepCount() - replayed.record->FirstStep(),
              static_cast<long long>(Recording::StepRecord::kWindowSteps));
    ASSERT_EQ(replayed.balls, 3);
    ASSERT_GT(replayed.shown.size(), 300u);
    const auto near = [](const engine::Vector3& a, const trace::Vec& b) {
        return std::abs(a.x - b.x) < 2e-4 && std::abs(a.y - b.y) < 2e-4 && std::abs(a.z - b.z) < 2e-4;
    };
    for (const Replayed::Shown& s : replayed.shown) {
        const trace::Step& line = lines[static_cast<std::size_t>(s.step)];
        ASSERT_TRUE(line.hasBall) << "line " << s.step + 1;
        EXPECT_TRUE(near(s.ball, line.ballP)) << "line " << s.step + 1 << ": the ball shown at " << s.ball.x
                                              << ", " << s.ball.y << ", " << s.ball.z;
        const trace::Actor* bowler = line.FindRole("bowler");
        ASSERT_NE(bowler, nullptr) << "line " << s.step + 1;
        EXPECT_TRUE(near(s.bowler, bowler->p))
            << "line " << s.step + 1 << ": the bowler shown at " << s.bowler.x << ", " << s.bowler.z;
    }
    fs::remove(file);
}

// Through the real start-up: a ball's wicket in the trace is the decision that stood, review
// included, with the call on the field beside it; the trace's wickets are the scoring's. Five
// overs of seeds from 27 on are read until one has a call on the field reversed.
TEST(MatchTrace, AWicketIsTheDecisionAfterReviewWithTheCallOnTheFieldBesideIt) {
    int reversed = 0;
    for (std::uint32_t seed = 27; seed < 35 && reversed == 0; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Traced t = Play(seed, 5, true);
        ASSERT_TRUE(t.finished);
        std::ifstream in(t.file);
        trace::Reader reader(in);
        trace::Step step;
        const std::set<std::string> outs = {"bowled", "lbw", "caught", "run_out", "stumped", "retired_out"};
        int wickets = 0;
        int completed = 0;
        while (reader.Next(step)) {
            for (const trace::Event& e : step.events) {
                if (e.type != "ball_completed") {
                    continue;
                }
                ++completed;
                EXPECT_FALSE(e.onField.empty()) << "t=" << step.t << ": no call on the field";
                if (!e.reviewed) {
                    EXPECT_EQ(e.wicket, e.onField) << "t=" << step.t << ": a decision without a review";
                }
                reversed += e.reviewed && e.wicket != e.onField ? 1 : 0;
                wickets += outs.count(e.wicket);
            }
        }
        EXPECT_TRUE(reader.error().empty()) << reader.error();
        fs::remove(t.file);
        EXPECT_GT(completed, 30);
        EXPECT_EQ(wickets, t.wickets) << "the trace's wickets are not the scoring's";
    }
    EXPECT_GT(reversed, 0) << "no call on the field was reversed";
}

// The dives of the fielders sent after the ball, in traced steps: how near the ball each came in
// his dive, and how near it would have come had he stayed where he took off. (The others who
// only make a show of going for it are not judged.)
class Dives {
public:
    struct Dive {
        double nearest = 1e9;
        double nearestFromTakeOff = 1e9;
    };
    std::vector<Dive> dives;

    void Add(const trace::Step& step) {
        for (const trace::Event& e : step.events) {
            if (e.type == "fielder_chosen") {
                chosen_ = e.id;
            }
        }
        std::map<int, Open> still;
        for (const trace::Actor& a : step.actors) {
            if (!step.live || a.role != "fielder" || a.id != chosen_ || a.clip.rfind("FielderDive", 0) != 0) {
                continue;
            }
            auto it = open_.find(a.id);
            Open o = it != open_.end() ? it->second : Open{a.p, {}};
            if (step.hasBall) {
                o.dive.nearest = std::min(o.dive.nearest, trace::Horizontal(a.p, step.ballP));
                o.dive.nearestFromTakeOff =
                    std::min(o.dive.nearestFromTakeOff, trace::Horizontal(o.takeOff, step.ballP));
            }
            still[a.id] = o;
        }
        for (const auto& [id, o] : open_) {
            if (!still.count(id)) {
                dives.push_back(o.dive);
            }
        }
        open_ = std::move(still);
    }

private:
    struct Open {
        trace::Vec takeOff;
        Dive dive;
    };
    std::map<int, Open> open_;
    int chosen_ = -1;
};

// Through the real start-up: with a batsman short of his ground and only a direct hit able to
// beat him, the fielder shies at the stumps, and the throw itself breaks the wicket and runs him
// out (seed 36's five overs have one).
TEST(MatchTrace, AShyAtTheStumpsRunsABatsmanOutWithADirectHit) {
    const Traced t = Play(36, 5, true);
    ASSERT_TRUE(t.finished);
    std::ifstream in(t.file);
    trace::Reader reader(in);
    trace::Step step;
    bool struckByAThrow = false;
    int directHits = 0;
    int runOutsByADirectHit = 0;
    while (reader.Next(step)) {
        for (const trace::Event& e : step.events) {
            if (e.type == "stumps_broken" && e.byThrow) {
                struckByAThrow = true;
                ++directHits;
            } else if (e.type == "ball_completed") {
                runOutsByADirectHit += struckByAThrow && e.wicket == "run_out" ? 1 : 0;
                struckByAThrow = false;
            }
        }
    }
    EXPECT_TRUE(reader.error().empty()) << reader.error();
    fs::remove(t.file);
    EXPECT_GT(directHits, 0) << "no throw struck the stumps";
    EXPECT_GT(runOutsByADirectHit, 0) << "no direct hit ran a batsman out";
}

// Four seeds' matches, traced once for every fact below (seed 8's fielders dive).
class TraceFacts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const std::uint32_t seed : {11u, 12u, 13u, 8u}) {
            const Traced t = Play(seed, 5, true);
            EXPECT_TRUE(t.finished) << "seed " << seed;
            std::ifstream in(t.file);
            trace::Reader reader(in);
            trace::Step step;
            while (reader.Next(step)) {
                checker().Add(step, reader.NewMatch());
                dives().Add(step);
            }
            EXPECT_TRUE(reader.error().empty()) << reader.error();
            fs::remove(t.file);
        }
        checker().Finish();
    }
    static trace::Checker& checker() {
        static trace::Checker c;
        return c;
    }
    static Dives& dives() {
        static Dives d;
        return d;
    }
    static void Holds(const trace::Fact& fact) {
        EXPECT_GT(fact.checked, 0) << fact.name;
        EXPECT_EQ(fact.failed, 0) << fact.Summary();
    }
};

TEST_F(TraceFacts, NoCricketerRunsFasterThanASprint) {
    Holds(checker().cricketerSpeed);
}

TEST_F(TraceFacts, ARunIsCompletedOnlyWithBothBatsmenOverTheCrease) {
    Holds(checker().runAtCrease);
}

// A dive is played when the catch record is one, and it carries him towards the ball.
TEST_F(TraceFacts, AFielderDivesTowardsABallWideOfHim) {
    ASSERT_FALSE(dives().dives.empty()) << "no fielder dived";
    for (const Dives::Dive& d : dives().dives) {
        EXPECT_LT(d.nearest, d.nearestFromTakeOff)
            << "a dive took him away from the ball: " << d.nearest << " units at nearest, "
            << d.nearestFromTakeOff << " had he stayed";
    }
}

TEST_F(TraceFacts, AThrowLeavesTheThrowersHandAimedAtTheStumpsEnd) {
    Holds(checker().throwAim);
}

TEST_F(TraceFacts, AThrownBallFliesToWhereItWasAimed) {
    Holds(checker().throwFlight);
}

TEST_F(TraceFacts, TheBallMovesNoFurtherInAStepThanItsSpeedAllows) {
    Holds(checker().ballMoves);
}

TEST_F(TraceFacts, ACaughtOrGatheredBallIsWithinReachOfTheHand) {
    Holds(checker().grabReach);
}

}  // namespace
