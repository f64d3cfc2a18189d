// The fielding side through the real start-up: in a seeded autoplay match the keeper and the nine
// fielders carry the fielding actions, the catch grids are loaded from content, the keeper is
// prepared from each delivery's predicted path, every delivery ends once, and a catch the choice
// gives a fielder from the catch grid is taken and given out on the card.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "ball/records/ball_data.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "cricketers/fielding/catch_grid.h"
#include "cricketers/fielding/fielding_actions.h"
#include "cricketers/running/fielder_choice.h"
#include "data/records/player_data.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/json/json.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "headless_match.h"
#include "match/core/delivery_events.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"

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
        game_tests::PlayHeadless("fielding", 5, options, 150000, [&witness] { witness.Listen(); });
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

// These seeds once stalled: a delivery the batsman missed came to rest short of the keeper, who
// left it as if it had been touched, and nothing else was to end it. Every delivery ends exactly
// once, in a limited-overs match and in a Test.
TEST(Fielding, EveryDeliveryOfABallByBallMatchEndsOnce) {
    struct Case {
        cricket::Options::Mode mode;
        std::uint32_t seed;
    };
    for (const Case c : {Case{cricket::Options::Mode::Limited, 7}, Case{cricket::Options::Mode::Test, 1}}) {
        DeliveryWitness witness;
        cricket::Options options;
        options.mode = c.mode;
        options.overs = 5;
        options.ballByBall = true;
        const game_tests::HeadlessRun run = game_tests::PlayHeadless(
            "fielding-ends", c.seed, options, 1000000, [&witness] { witness.Listen(); });
        ASSERT_TRUE(run.started);
        EXPECT_TRUE(run.finished) << "seed " << c.seed << ": the match stalled";
        EXPECT_EQ(witness.endsBeforeAnyDelivery, 0);
        ASSERT_GE(witness.endsPerDelivery.size(), 30u);
        for (std::size_t i = 0; i < witness.endsPerDelivery.size(); ++i) {
            EXPECT_EQ(witness.endsPerDelivery[i], 1) << "seed " << c.seed << ", delivery " << i + 1;
        }
    }
}

// The clean catches in flight the fielders report, with the clip the choice gave them, and the
// caught balls the rules complete.
class CatchWitness {
public:
    void Listen() {
        subscriptions =
            EventManager::Instance()
                .Subscribe<&CatchWitness::OnGrab, &CatchWitness::OnBall, &CatchWitness::OnFreeHit>(this);
    }
    struct Catch {
        int playerId = 0;
        std::string name;
        std::optional<CatchGrid::CatchInfo> clip;
        bool clipFromTheGrid = false;
    };
    std::vector<Catch> catches;
    std::vector<int> caughtBy;

private:
    bool freeHit = false;
    // Each ball says whether it is a free hit, on which a catch is no dismissal.
    void OnFreeHit(GameEvents::InGameEvents::NextBallFreeHitBall& e) { freeHit = e.NextBallFreeHit; }
    void OnGrab(GameEvents::PlayerGrabBallEvent& e) {
        if (!e.isCaughtInFlight || !e.allowCatch || e.isKeeperGrab || freeHit) {
            return;
        }
        // A fielder's catch or the keeper's take of an edge: both are chosen by the fielder choice.
        engine::GameObject* go = engine::GameObject::Find(GameConsts::EnumName(e.playerType));
        Catch c;
        c.playerId = e.playerId;
        const auto read = [&c](auto* f) {
            if (f != nullptr) {
                c.clip = f->catchInfo;
                c.name = f->GetPlayerData() != nullptr ? f->GetPlayerData()->PlayerName : std::string();
            }
            return f != nullptr;
        };
        if (go != nullptr && !read(go->GetComponent<FieldingFielder>())) {
            read(go->GetComponent<FieldingKeeper>());
        }
        // The grid as the match loads it from content: the clip is one of its entries.
        Fielding::LoadCatchGrid(Fielding::kCatchGridPath, [&c](std::shared_ptr<const CatchGrid> grid) {
            if (grid == nullptr || !c.clip) {
                return;
            }
            for (const CatchGrid::CatchInfo& entry : grid->catchesInfo) {
                c.clipFromTheGrid |= entry.clipName == c.clip->clipName && entry.offset == c.clip->offset &&
                                     entry.duration == c.clip->duration;
            }
        });
        catches.push_back(c);
    }
    void OnBall(GameEvents::Ball::BallCompleted& e) {
        const BallData& b = e.Balldata();
        // A ball the striker only nearly edged, taken by the keeper where he stood, is the
        // umpire's call on a chance of caught behind, not a catch the choice sent anybody to.
        if (b.wicketInfo->wicketType == GameConsts::WicketType::Caught &&
            !b.wicketInfo->isEdgeCatchScenario) {
            caughtBy.push_back(b.wicketInfo->caughtByID);
        }
    }
    EventManager::Subscriptions subscriptions;
};

// A seeded autoplay match ball by ball: the fielder or keeper the choice sends takes a catch with a
// clip of the catch grid, the rules give the batsman out caught by him, and the card says so.
TEST(Fielding, AutoplayCatchIsTakenByTheChosenFielderAndGivenOutOnTheCard) {
    cricket::Options options;
    options.mode = cricket::Options::Mode::Limited;
    options.overs = 2;
    options.ballByBall = true;
    // The first of a few seeds whose match has a catch (seed 12 has one today; the others keep the
    // test meaningful if a change of the batting's tuning moves it). A catch on a free hit is no
    // dismissal and is not counted.
    bool sawACatch = false;
    for (const std::uint32_t seed : {12u, 1u, 4u, 2u}) {
        CatchWitness witness;
        std::vector<std::string> howOut;
        const game_tests::HeadlessRun run = game_tests::PlayHeadless(
            "fielding-catch", seed, options, 250000, [&witness] { witness.Listen(); },
            [&howOut] {
                for (const auto& c : GameManager::Instance()->AppControllers()) {
                    if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                        for (const auto& innings : autoplay->Report().card.innings) {
                            for (const auto& row : innings.batting) {
                                howOut.push_back(row.howOut);
                            }
                        }
                    }
                }
            });
        ASSERT_TRUE(run.started);
        EXPECT_TRUE(run.finished) << "seed " << seed;
        if (witness.catches.empty()) {
            continue;
        }
        sawACatch = true;
        ASSERT_EQ(witness.caughtBy.size(), witness.catches.size()) << "every clean catch is given out";
        for (std::size_t i = 0; i < witness.catches.size(); ++i) {
            const CatchWitness::Catch& c = witness.catches[i];
            ASSERT_TRUE(c.clip) << "the catcher was given no clip";
            EXPECT_TRUE(c.clipFromTheGrid) << c.clip->clipName;
            EXPECT_EQ(c.clip->CatchType, CatchGrid::CatchType::Catch) << c.clip->clipName;
            EXPECT_TRUE(c.clip->willCatch);
            EXPECT_EQ(witness.caughtBy[i], c.playerId) << "given out caught by the fielder who held it";
            const std::string line = "c " + c.name + " b ";
            EXPECT_EQ(std::count_if(howOut.begin(), howOut.end(),
                                    [&line](const std::string& h) { return h.rfind(line, 0) == 0; }),
                      std::count_if(witness.catches.begin(), witness.catches.end(),
                                    [&c](const CatchWitness::Catch& o) { return o.name == c.name; }))
                << line << " on the card: " << ::testing::PrintToString(howOut);
        }
        break;
    }
    EXPECT_TRUE(sawACatch) << "no catch was taken in any of the seeded matches";
}

// Every ball that reaches the keeper's gloves is put down: the witness follows each from his
// gloves to its pick-up and its score.
class FumbleWitness {
public:
    void Listen() {
        if (engine::GameObject* go = engine::GameObject::Find("Keeper")) {
            if (auto* k = go->GetComponent<FieldingKeeper>()) {
                k->takeTable.backChance = 1;
                k->takeTable.upChance = 1;
                k->takeTable.maxChance = 1;
            }
        }
        subscriptions =
            EventManager::Instance()
                .Subscribe<&FumbleWitness::OnMiss, &FumbleWitness::OnGrab, &FumbleWitness::OnBall>(this);
        Follow();
    }
    struct Fumble {
        engine::Vector3 from;                                   // the ball at his gloves
        float lowest = std::numeric_limits<float>::infinity();  // the ball's lowest since
        float furthest = 0;                                     // across the ground from his gloves
        bool pickedUp = false;
        bool caught = false;
        int batter = -1, extras = -1;
        GameConsts::ByesType byes = GameConsts::ByesType::None;
        GameConsts::BallType ball = GameConsts::BallType::Valid;
    };
    std::vector<Fumble> fumbles;

private:
    static engine::Transform* Ball() {
        engine::GameObject* go = engine::GameObject::Find("Ball");
        return go != nullptr ? go->transform() : nullptr;
    }
    void OnMiss(GameEvents::InGameEvents::KeeperMissEvent& e) {
        engine::Transform* ball = Ball();
        if (!e.offTheGloves || ball == nullptr) {
            return;
        }
        fumbles.push_back(Fumble{ball->position()});
        following = true;
    }
    void Follow() {
        engine::Transform* ball = Ball();
        if (!following || ball == nullptr || fumbles.back().pickedUp) {
            return;
        }
        Fumble& f = fumbles.back();
        const engine::Vector3 at = ball->position();
        f.lowest = std::min(f.lowest, at.y);
        f.furthest = std::max(f.furthest, std::hypot(at.x - f.from.x, at.z - f.from.z));
    }
    void OnGrab(GameEvents::PlayerGrabBallEvent& e) {
        if (following && !fumbles.back().pickedUp) {
            fumbles.back().pickedUp = true;
            fumbles.back().caught = e.isCaughtInFlight && e.allowCatch;
        }
    }
    void OnBall(GameEvents::Ball::BallCompleted& e) {
        if (!following) {
            return;
        }
        following = false;
        const BallData& b = e.Balldata();
        fumbles.back().batter = b.scoreInfo.playerScored;
        fumbles.back().extras = b.scoreInfo.extrasScored;
        fumbles.back().byes = b.scoreInfo.byesType;
        fumbles.back().ball = b.ballType;
        if (b.wicketInfo->wicketType == GameConsts::WicketType::Caught) {
            fumbles.back().caught = true;
        }
    }
    bool following = false;
    EventManager::Subscriptions subscriptions;
};

int RecordedByes(const fs::path& record) {
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    const engine::json::Value doc = engine::json::Parse(text.str());
    int byes = 0;
    if (const engine::json::Value* innings = doc.Find("innings"); innings != nullptr) {
        for (const engine::json::Value& inning : innings->Items()) {
            for (const engine::json::Value& over : inning.Find("overs")->Items()) {
                for (const engine::json::Value& ball : over.Find("deliveries")->Items()) {
                    const engine::json::Value* extras = ball.Find("extras");
                    const engine::json::Value* b = extras != nullptr ? extras->Find("byes") : nullptr;
                    byes += b != nullptr ? static_cast<int>(b->TryInt().value_or(0)) : 0;
                }
            }
        }
    }
    return byes;
}

// A keeper who puts down every ball that beats the bat, in seeded matches: each fumbled ball drops
// off his gloves to the ground and runs on, is picked up by the keeper or a fielder, is never a
// catch, and the runs the batsmen complete off it are byes, on the card and in the record.
TEST(Fielding, AFumbledBallRunsLooseIsFetchedAndItsRunsAreByes) {
    cricket::Options options;
    options.mode = cricket::Options::Mode::Limited;
    options.overs = 2;
    options.ballByBall = true;
    const fs::path record =
        fs::temp_directory_path() / ("cricket-fumble-" + std::to_string(::getpid()) + ".json");
    options.record = record.string();
    // The first of a few seeds with a bye run off a fumble (moves in the batting may move which).
    bool sawAByeRun = false;
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        FumbleWitness witness;
        int cardByes = 0;
        const game_tests::HeadlessRun run = game_tests::PlayHeadless(
            "fielding-fumble", seed, options, 250000, [&witness] { witness.Listen(); },
            [&cardByes] {
                for (const auto& c : GameManager::Instance()->AppControllers()) {
                    if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                        for (const auto& innings : autoplay->Report().card.innings) {
                            cardByes += innings.extras.byes;
                        }
                    }
                }
            });
        ASSERT_TRUE(run.started);
        EXPECT_TRUE(run.finished);
        int fumbledByes = 0;
        for (const FumbleWitness::Fumble& f : witness.fumbles) {
            EXPECT_LT(f.lowest, 0.05f) << "the ball drops to the ground";
            EXPECT_GT(f.furthest, 0.05f) << "and runs on from his gloves";
            EXPECT_TRUE(f.pickedUp) << "somebody fetches it";
            EXPECT_FALSE(f.caught) << "a ball put down is never a catch";
            EXPECT_EQ(f.batter, 0) << "no run off a ball put down is the batter's";
            // Runs off a wide are wides, not byes; a no-ball's byes come beside its one.
            if (f.extras > 0 && f.byes == GameConsts::ByesType::Bye && f.ball != GameConsts::BallType::Wide) {
                fumbledByes += f.extras - (GameConsts::IsNoBall(f.ball) ? 1 : 0);
            }
        }
        EXPECT_GE(cardByes, fumbledByes) << "the card holds every bye run off a fumble";
        EXPECT_EQ(RecordedByes(record), cardByes) << "the record's byes are the card's";
        fs::remove(record);
        if (fumbledByes > 0) {
            sawAByeRun = true;
            break;
        }
    }
    EXPECT_TRUE(sawAByeRun) << "no bye was run off a fumbled ball in any of the seeded matches";
}

// Who the choice sends after each struck ball, with which clip, and whether he will hold it.
class ChoiceWitness {
public:
    void Listen() { subscriptions = EventManager::Instance().Subscribe<&ChoiceWitness::OnChase>(this); }
    std::vector<std::string> choices;

private:
    void OnChase(GameEvents::FieldingStartedEvent&) {
        for (int role = static_cast<int>(CricketerType::Fielder1);
             role <= static_cast<int>(CricketerType::Fielder9); ++role) {
            engine::GameObject* go =
                engine::GameObject::Find(GameConsts::EnumName(static_cast<CricketerType>(role)));
            auto* f = go != nullptr ? go->GetComponent<FieldingFielder>() : nullptr;
            if (f != nullptr && f->isSelectedPlayer && f->catchInfo) {
                choices.push_back(go->name() + " " + f->catchInfo->clipName +
                                  (f->catchInfo->willCatch ? "+" : "-"));
            }
        }
    }
    EventManager::Subscription subscriptions;
};

// Two matches of the same seed in one process choose the same clips: a lookup decides on its own
// copy of the loaded grid, so the first match leaves nothing behind for the second.
TEST(Fielding, TwoMatchesInOneProcessChooseTheSameClips) {
    cricket::Options options;
    options.mode = cricket::Options::Mode::Limited;
    options.overs = 2;
    options.ballByBall = true;
    std::vector<std::string> matches[2];
    for (auto& choices : matches) {
        ChoiceWitness witness;
        const game_tests::HeadlessRun run =
            game_tests::PlayHeadless("fielding-twice", 3, options, 250000, [&witness] { witness.Listen(); });
        ASSERT_TRUE(run.finished);
        choices = witness.choices;
    }
    EXPECT_GE(matches[0].size(), 3u) << "too few chases to compare";
    EXPECT_EQ(matches[1], matches[0]);
}

}  // namespace
