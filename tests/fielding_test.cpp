// The fielding side through the real start-up: in a seeded autoplay match the keeper and the nine
// fielders carry the fielding actions, the catch grids are loaded from content, the keeper is
// prepared from each delivery's predicted path, and every delivery ends once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "cricketers/fielding/catch_grid.h"
#include "cricketers/fielding/fielding_actions.h"
#include "data/player_data.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "foundation/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "headless_match.h"
#include "match/core/delivery_events.h"
#include "match/core/scene_events.h"

namespace {

namespace fs = std::filesystem;
using GameConsts::CricketerType;

class Witness {
public:
    void Listen() {
        subscriptions = EventManager::Instance().Subscribe<&Witness::OnState, &Witness::OnPrediction>(this);
    }
    int fieldingActors = 0;
    bool keeperFields = false;
    int deliveries = 0;
    int keeperPrepared = 0;

private:
    void OnState(GameEvents::InGameStateEvent& e) {
        if (e.operation != GameConsts::StateOperation::Enter) {
            return;
        }
        if (e.stateType == GameConsts::InGameStateType::Initial && fieldingActors == 0) {
            for (int role = static_cast<int>(CricketerType::Fielder1);
                 role <= static_cast<int>(CricketerType::Fielder9); ++role) {
                engine::GameObject* go =
                    engine::GameObject::Find(GameConsts::EnumName(static_cast<CricketerType>(role)));
                fieldingActors += go != nullptr && go->GetComponent<FieldingFielder>() != nullptr ? 1 : 0;
            }
            engine::GameObject* keeper = engine::GameObject::Find("Keeper");
            keeperFields = keeper != nullptr && keeper->GetComponent<FieldingKeeper>() != nullptr;
        }
    }
    // Heard after the match's fielding controller (this witness joins the bus anew every frame).
    void OnPrediction(GameEvents::BallPredictionDoneEvent& e) {
        if (e.ballState != GameConsts::BallState::Bowling) {
            return;
        }
        ++deliveries;
        engine::GameObject* keeper = engine::GameObject::Find("Keeper");
        auto* k = keeper != nullptr ? keeper->GetComponent<FieldingKeeper>() : nullptr;
        // The take is timed and the hands go where the path meets the keeper's clip, behind the
        // batsman's crease.
        if (k != nullptr && k->TimerStarted() && k->BehaviourType() == 1 &&
            k->GetKeeperCatchPosition().z > 2.51f) {
            ++keeperPrepared;
        }
    }
    EventManager::Subscriptions subscriptions;
};

TEST(Fielding, AutoplayMatchFieldsWithTheFieldingActorsAndPreparesTheKeeperForEveryDelivery) {
    Witness witness;
    cricket::Options options;
    options.mode = cricket::Options::Mode::Limited;
    options.overs = 1;
    options.ballByBall = true;
    const game_tests::HeadlessRun run =
        game_tests::PlayHeadless("fielding", 5, options, 60000, [&witness] { witness.Listen(); });
    ASSERT_TRUE(run.started);
    const bool finished = run.finished;
    EXPECT_TRUE(finished);
    EXPECT_EQ(witness.fieldingActors, 9);
    EXPECT_TRUE(witness.keeperFields);
    EXPECT_GE(witness.deliveries, 6);
    EXPECT_EQ(witness.keeperPrepared, witness.deliveries) << "the keeper is prepared for every delivery";
}

// What ended each delivery: the number of completions heard after each release, before the next.
class DeliveryWitness {
public:
    void Listen() {
        subscriptions =
            EventManager::Instance().Subscribe<&DeliveryWitness::OnRelease, &DeliveryWitness::OnBall>(this);
    }
    std::vector<int> endsPerDelivery;
    int endsBeforeAnyDelivery = 0;

private:
    void OnRelease(GameEvents::Ball::BallReleaseEvent&) { endsPerDelivery.push_back(0); }
    void OnBall(GameEvents::Ball::BallCompleted&) {
        (endsPerDelivery.empty() ? endsBeforeAnyDelivery : endsPerDelivery.back()) += 1;
    }
    EventManager::Subscriptions subscriptions;
};

// This seed once stalled: a delivery the batsman missed came to rest short of the keeper, who left
// it as if it had been touched, and nothing else was to end it. Every delivery ends exactly once.
TEST(Fielding, EveryDeliveryOfABallByBallMatchEndsOnce) {
    DeliveryWitness witness;
    cricket::Options options;
    options.mode = cricket::Options::Mode::Limited;
    options.overs = 5;
    options.ballByBall = true;
    const game_tests::HeadlessRun run =
        game_tests::PlayHeadless("fielding-ends", 7, options, 200000, [&witness] { witness.Listen(); });
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.finished) << "the match stalled";
    EXPECT_EQ(witness.endsBeforeAnyDelivery, 0);
    ASSERT_GE(witness.endsPerDelivery.size(), 30u);
    for (std::size_t i = 0; i < witness.endsPerDelivery.size(); ++i) {
        EXPECT_EQ(witness.endsPerDelivery[i], 1) << "delivery " << i + 1;
    }
}

}  // namespace
