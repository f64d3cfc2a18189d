// The fielding side's reactions in a whole match played ball by ball through the real start-up:
// a wicket is celebrated by the fielding side, and the umpiring's chances of a wicket are
// appealed by the fielders and decided by the umpiring, all seen on the bus.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "cricketers/cricketer_events.h"
#include "engine/log/debug.h"
#include "foundation/bus/event_manager.h"
#include "headless_match.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_state_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"

namespace {

using A = GameConsts::FielderActionType;
using GameConsts::WicketType;
namespace IGE = GameEvents::InGameEvents;

// What one ball brought: the umpiring's chances, the fielders' appeals and celebrations, the
// umpiring's decisions, the umpire's signals and how the ball was recorded.
struct BallSeen {
    std::vector<WicketType> chances;
    int appealsToTheUmpiring = 0;
    std::set<std::string> appealed;
    std::set<std::string> celebrated;
    std::set<std::string> clapped;
    std::vector<WicketType> decisions;
    std::vector<int> signals;
    WicketType recorded = WicketType::None;
};

class ReactionsWitness {
public:
    // Joins again every frame: a change of scene empties the bus.
    void Listen() {
        auto& bus = EventManager::Instance();
        listening = bus.Subscribe<&ReactionsWitness::OnChance, &ReactionsWitness::OnAppealed,
                                  &ReactionsWitness::OnState, &ReactionsWitness::OnWicket,
                                  &ReactionsWitness::OnNotOut, &ReactionsWitness::OnCutscene,
                                  &ReactionsWitness::OnBall, &ReactionsWitness::OnMarker>(this);
    }
    std::vector<BallSeen> balls;

private:
    void OnChance(IGE::ChanceOfWicketEvent& e) { current.chances.push_back(e.wicketType); }
    void OnAppealed(IGE::FieldersAppealedEvent&) { ++current.appealsToTheUmpiring; }
    void OnState(GameEvents::FielderBehaviourEvent& e) {
        if (e.operation != GameConsts::BehaviourOperation::Enter) {
            return;
        }
        // Until the next delivery is set up, the players still react to the ball just recorded.
        BallSeen& ball = afterTheBall && !balls.empty() ? balls.back() : current;
        if (e.actionType == A::Appealing) {
            ball.appealed.insert(e.fielderName);
        } else if (e.actionType == A::Celebration) {
            ball.celebrated.insert(e.fielderName);
        } else if (e.actionType == A::FielderClap) {
            ball.clapped.insert(e.fielderName);
        }
    }
    void OnMarker(GameEvents::MarkerPlacementEvent&) { afterTheBall = false; }
    void OnWicket(IGE::WicketFallEvent& e) { current.decisions.push_back(e.wicketType); }
    void OnNotOut(IGE::NotOutEvent&) { current.decisions.push_back(WicketType::NotOut); }
    void OnCutscene(GameEvents::PlayCutsceneEvent& e) {
        if (e.cutsceneType == GameConsts::CutSceneType::UmpireDecision && !e.parameters.empty() &&
            e.parameters.front().type() == typeid(int)) {
            // The umpire's signals come after the ball is recorded: they belong to the last one.
            (balls.empty() ? current : balls.back())
                .signals.push_back(std::any_cast<int>(e.parameters.front()));
        }
    }
    void OnBall(GameEvents::Ball::BallCompleted& e) {
        current.recorded = e.Balldata().wicketInfo->wicketType;
        balls.push_back(current);
        current = {};
        afterTheBall = true;
    }

    BallSeen current;
    bool afterTheBall = false;
    EventManager::Subscriptions listening;
};

bool IsDismissal(WicketType w) {
    return w != WicketType::None && w != WicketType::NotOut;
}

bool FieldingSide(const std::string& name) {
    return name != "Batsman" && name != "Runner";
}

TEST(FieldingReactions, AWicketIsCelebratedAndAChanceIsAppealedAndDecided) {
    engine::CapturingLogSink log;
    ReactionsWitness witness;
    cricket::Options options;
    options.mode = cricket::Options::Mode::Limited;
    // Ten overs of seed 4 hold caught, bowled and stumped wickets and the chances appealed.
    options.overs = 10;
    options.ballByBall = true;
    const game_tests::HeadlessRun run = game_tests::PlayHeadless("fielding-reactions", 4, options, 9000 * 60,
                                                                 [&witness] { witness.Listen(); });
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.finished);
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    }

    int wickets = 0, celebratedWickets = 0, appealedChances = 0, decidedAppeals = 0;
    std::ostringstream story;
    for (std::size_t i = 0; i < witness.balls.size(); ++i) {
        const BallSeen& b = witness.balls[i];
        std::set<std::string> cheered = b.celebrated;
        cheered.insert(b.clapped.begin(), b.clapped.end());
        bool fieldersCheered = false;
        for (const std::string& name : cheered) {
            fieldersCheered = fieldersCheered || FieldingSide(name);
        }
        if (IsDismissal(b.recorded)) {
            ++wickets;
            celebratedWickets += fieldersCheered ? 1 : 0;
            // Out is signalled by the umpire.
            EXPECT_FALSE(b.signals.empty()) << "ball " << i;
        }
        if (!b.chances.empty()) {
            // The bowler or the keeper appeals, and the umpiring is told when those near the pitch do.
            const bool appealed = b.appealed.count("Bowler") + b.appealed.count("Keeper") > 0 &&
                                  (b.chances.front() == WicketType::Runout || b.appealsToTheUmpiring > 0);
            appealedChances += appealed ? 1 : 0;
            // The umpiring answers it, out or not out, the ball is recorded so, and an upheld
            // appeal is celebrated by those who made it.
            const bool decided =
                !b.decisions.empty() && (IsDismissal(b.recorded) ? b.decisions.back() == b.recorded
                                                                 : b.decisions.back() == WicketType::NotOut);
            bool celebratedByAppealers = !IsDismissal(b.recorded);
            for (const std::string& name : b.appealed) {
                celebratedByAppealers = celebratedByAppealers || b.celebrated.count(name) > 0;
            }
            decidedAppeals += appealed && decided && celebratedByAppealers ? 1 : 0;
            story << "ball " << i << ": chance " << static_cast<int>(b.chances.front()) << ", "
                  << b.appealed.size() << " appealed, " << b.appealsToTheUmpiring
                  << " to the umpiring, recorded " << static_cast<int>(b.recorded) << "\n";
        }
        if (IsDismissal(b.recorded)) {
            story << "ball " << i << ": out " << static_cast<int>(b.recorded) << ", " << cheered.size()
                  << " cheered\n";
        }
    }
    ASSERT_GT(wickets, 0);
    EXPECT_EQ(celebratedWickets, wickets) << story.str();
    EXPECT_GT(appealedChances, 0) << story.str();
    EXPECT_GT(decidedAppeals, 0) << story.str();
}

}  // namespace
