// The power play of a limited-overs match, played unattended: it begins and ends by the
// playing conditions' balls, and every ball of it is bowled to a field with two out at most.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "headless_match.h"
#include "match/core/delivery_events.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/field/field_preset_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"

namespace {

namespace IGE = GameEvents::InGameEvents;

int Balls(float overs) {
    const int whole = static_cast<int>(std::floor(overs + 1e-3f));
    return whole * 6 + static_cast<int>(std::lround((overs - static_cast<float>(whole)) * 10));
}

// The witness joins the bus last each frame, so it hears a switch before the data that caused it.
class FieldWitness {
public:
    void Listen() {
        subscriptions =
            EventManager::Instance()
                .Subscribe<&FieldWitness::OnInnings, &FieldWitness::OnData, &FieldWitness::OnPowerPlay,
                           &FieldWitness::OnGround, &FieldWitness::OnLayout, &FieldWitness::OnRelease>(this);
    }
    struct Switch {
        std::string team;
        bool on;
        int balls;
    };
    struct Delivery {
        std::string team;
        int balls;
        int outside;
        bool powerPlay;
    };
    std::vector<Switch> switches;
    std::vector<Delivery> deliveries;
    float circle = 0;

private:
    void Note(const GameLogic::MatchData* data, int legal) {
        if (data != nullptr) {
            team = data->battingTeamName;
        }
        balls = legal;
        if (!switches.empty() && switches.back().balls < 0) {
            switches.back().team = team;
            switches.back().balls = balls;
        }
    }
    void OnInnings(IGE::OnTeamSessionStartedEvent& e) { Note(e.matchData.get(), 0); }
    void OnData(IGE::MatchDataAfterBallCompleteEvent& e) {
        if (e.matchData) {
            Note(e.matchData.get(), Balls(e.matchData->oversBowled));
        }
    }
    void OnPowerPlay(IGE::PowerPlayEvent& e) { switches.push_back({{}, e.PowerPlay, -1}); }
    void OnGround(GameEvents::GroundDataEvent& e) { circle = e.data.doubleRadius / e.data.fourRadius; }
    void OnLayout(GameEvents::ApplyFielderPositionsEvent& e) {
        outside = 0;
        for (const engine::Vector2& p : e.preset.fielderPosition) {
            outside += std::sqrt(p.x * p.x + p.y * p.y) > circle ? 1 : 0;
        }
    }
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) {
        EventManager& bus = EventManager::Instance();
        const bool on =
            bus.HasListeners<IGE::IsPowerPlayEvent>() && bus.Ask(IGE::IsPowerPlayEvent()).value_or(false);
        deliveries.push_back({team, balls, outside, on});
    }

    std::string team;
    int balls = 0;
    int outside = 9;
    EventManager::Subscriptions subscriptions;
};

TEST(PowerPlayTest, FiveOverMatchRunsItsPowerPlayForNineBallsWithTwoOut) {
    FieldWitness witness;
    cricket::Options options;
    options.mode = cricket::Options::Mode::Limited;
    options.overs = 5;
    const game_tests::HeadlessRun run =
        game_tests::PlayHeadless("power-play", 3, options, 1000000, [&witness] { witness.Listen(); });
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.finished);
    ASSERT_GT(witness.circle, 0.0f);
    // Five overs: 1.3 overs of power play, from each innings' first ball until its ninth is bowled.
    constexpr int kPowerPlay = 9;
    std::vector<std::string> teams;
    for (const auto& d : witness.deliveries) {
        if (teams.empty() || teams.back() != d.team) {
            teams.push_back(d.team);
        }
    }
    ASSERT_EQ(teams.size(), 2u);
    for (const std::string& team : teams) {
        SCOPED_TRACE(team);
        int offAt = -1;
        int onAt = -1;
        for (const auto& s : witness.switches) {
            if (s.team == team) {
                (s.on ? onAt : offAt) = s.balls;
            }
        }
        EXPECT_EQ(offAt, kPowerPlay);
        if (team == teams[1]) {
            // The first innings' start may come before the witness is on the bus.
            EXPECT_EQ(onAt, 0);
        }
        int spreadAfter = 0;
        int powerPlayBalls = 0;
        for (const auto& d : witness.deliveries) {
            if (d.team != team) {
                continue;
            }
            const bool inPowerPlay = d.balls < kPowerPlay;
            EXPECT_EQ(d.powerPlay, inPowerPlay) << "ball after " << d.balls << " legal balls";
            EXPECT_LE(d.outside, inPowerPlay ? 2 : 5) << "ball after " << d.balls << " legal balls";
            powerPlayBalls += inPowerPlay ? 1 : 0;
            spreadAfter += !inPowerPlay && d.outside > 2 ? 1 : 0;
        }
        EXPECT_GE(powerPlayBalls, kPowerPlay);
        EXPECT_GT(spreadAfter, 0) << "the field never spread after the power play";
    }
}

}  // namespace
