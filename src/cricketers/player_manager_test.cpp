// The roster: slots by role, the requests, the default positions from the state-command table,
// side changes, field layouts and the line-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ball/records/player_action_events.h"
#include "cricketers/actor_events.h"
#include "cricketers/actor_test_scene.h"
#include "cricketers/batsman.h"
#include "cricketers/bowler.h"
#include "cricketers/cricketer_events.h"
#include "cricketers/fielder.h"
#include "cricketers/player_manager.h"
#include "cricketers/runner.h"
#include "cricketers/umpire.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/field/field_preset_events.h"
#include "match/scoring/session_events.h"
#include "match/states/state_events.h"

namespace {

using GameConsts::CricketerType;
using GameConsts::PlayerSide;

class PlayerManagerTest : public ActorTestScene {
protected:
    void SetUp() override {
        ActorTestScene::SetUp();
        std::ifstream in("content/bundles/CommonResources/CommandCreator.json");
        std::stringstream text;
        text << in.rdbuf();
        auto table = std::make_shared<CommandCreator>();
        std::string error;
        ASSERT_TRUE(table->ReadAsset(engine::json::Parse(text.str()), error)) << error;
        table->Initialize();
        utils = table;
        manager = std::make_unique<PlayerManager>();
        spawned = MatchActors::SpawnMatchActors();
        manager->SetActors(spawned.players);
        manager->SetTossActors(spawned.tossActors);
        manager->SetNAActors(spawned.anthemActors);
    }
    void TearDown() override {
        manager->Release();
        ActorTestScene::TearDown();
    }
    engine::Vector3 At(CricketerType type) const { return manager->GetActor(type)->GetWorldPosition(); }

    std::shared_ptr<const CommandCreator> utils;
    std::unique_ptr<PlayerManager> manager;
    MatchActors::Spawned spawned;
};

TEST_F(PlayerManagerTest, SlotsByRoleAndTheRequests) {
    for (int role = 0; role < GameConsts::CricketerTypeCount; ++role) {
        ASSERT_NE(manager->GetActor(role), nullptr);
        EXPECT_EQ(static_cast<int>(manager->GetActor(role)->GetActorType()), role);
        // Set aside at the parking spot until placed.
        EXPECT_EQ(manager->GetActor(role)->GetWorldPosition(), PlayerManager::kParking);
    }
    EXPECT_EQ(manager->GetActor(13), manager->GetActor(CricketerType::Fielder9));
    EXPECT_EQ(manager->GetActor(14), nullptr);
    EXPECT_EQ(manager->ActivePlayers().size(), 11u);
    IActor* asked = nullptr;
    EventManager::Instance().TriggerEvent(
        GameEvents::GetActorForActorType(CricketerType::Keeper, [&asked](IActor* a) { asked = a; }));
    EXPECT_EQ(asked, manager->GetActor(CricketerType::Keeper));
    std::vector<IActor*> anthem;
    EventManager::Instance().TriggerEvent(
        GameEvents::GetNationalAnthemActorsEvent([&anthem](const std::vector<IActor*>& l) { anthem = l; }));
    ASSERT_EQ(anthem.size(), 24u);
    EXPECT_EQ(anthem[0], manager->GetActor(CricketerType::Fielder1));
    EXPECT_EQ(anthem[9], manager->GetActor(CricketerType::Bowler));
    EXPECT_EQ(anthem[10], manager->GetActor(CricketerType::Keeper));
    EXPECT_EQ(anthem[11], spawned.tossActors[0]);
    EXPECT_EQ(anthem[12], manager->GetActor(CricketerType::Umpire));
    EXPECT_EQ(anthem[23], spawned.anthemActors[10]);
}

TEST_F(PlayerManagerTest, AnUnknownPlayerIdIsRefusedNotAnsweredAsTheStriker) {
    Cricket::DataLayer::PlayerData keeper;
    keeper.ID = 31;
    manager->Command(CricketerType::Keeper, static_cast<int>(GameConsts::ActorCommandType::PlayerData),
                     &keeper);
    std::vector<CricketerType> answers;
    auto ask = [&answers](int id) {
        EventManager::Instance().TriggerEvent(
            GameEvents::GetCricketerType([&answers](CricketerType t) { answers.push_back(t); }, id));
    };
    engine::CapturingLogSink log;
    ask(31);
    ask(4242);
    EXPECT_EQ(answers, std::vector<CricketerType>{CricketerType::Keeper});
    bool logged = false;
    for (const engine::LogLine& line : log.Lines()) {
        logged = logged || line.message.find("given player ID: 4242") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(PlayerManagerTest, ResetsPlaceEveryoneAtTheTablesStands) {
    manager->SetPlayerUtils(utils);
    manager->ResetPlayers();
    auto* bowler = manager->GetBowler();
    EXPECT_EQ(At(CricketerType::Bowler), utils->GetBowlerPosition(bowler->Style(), bowler->playerSide));
    EXPECT_EQ(At(CricketerType::Batsman), utils->GetBatsmanPosition(GameConsts::BattingStyle::RightHand));
    // The non-striker stands opposite the bowler's side.
    EXPECT_EQ(manager->GetNonStriker()->playerSide, PlayerSide::Right);
    EXPECT_EQ(At(CricketerType::Runner), utils->GetRunnerPosition(PlayerSide::Right));
    EXPECT_EQ(At(CricketerType::Fielder4), utils->GetFieldingPresets()[0][3]);
}

TEST_F(PlayerManagerTest, ASideChangePutsTheBowlerAtTheNewSidesStand) {
    manager->SetPlayerUtils(utils);
    manager->ResetPlayers();
    auto* bowler = manager->GetBowler();
    for (PlayerSide side : {PlayerSide::Right, PlayerSide::Left, PlayerSide::Right}) {
        manager->ChangeBowlerSide(side);
        EXPECT_EQ(bowler->playerSide, side);
        EXPECT_EQ(At(CricketerType::Bowler), utils->GetBowlerPosition(bowler->Style(), side));
        const PlayerSide opposite = side == PlayerSide::Right ? PlayerSide::Left : PlayerSide::Right;
        EXPECT_EQ(manager->GetNonStriker()->playerSide, opposite);
        EXPECT_EQ(At(CricketerType::Runner), utils->GetRunnerPosition(opposite));
    }
}

TEST_F(PlayerManagerTest, FieldPresetsMirrorForALeftHander) {
    // Through the event the field preset controller raises: the fielders follow its layouts.
    FieldPreset preset;
    preset.fielderPosition[2] = {0.5f, -0.25f};
    EventManager::Instance().TriggerEvent(GameEvents::ApplyFielderPositionsEvent(preset, 70));
    EXPECT_EQ(At(CricketerType::Fielder3), engine::Vector3(35, 0, -17.5f));
    Cricket::DataLayer::PlayerData lefty;
    lefty.ID = 9;
    lefty.Batting = GameConsts::BattingStyle::LeftHand;
    manager->Command(CricketerType::Batsman, static_cast<int>(GameConsts::ActorCommandType::PlayerData),
                     &lefty);
    EventManager::Instance().TriggerEvent(GameEvents::ApplyFielderPositionsEvent(preset, 70));
    EXPECT_EQ(At(CricketerType::Fielder3), engine::Vector3(-35, 0, -17.5f));
}

TEST_F(PlayerManagerTest, SinglePlayerResets) {
    manager->SetPlayerUtils(utils);
    manager->ResetSinglePlayerPositionToIdle(CricketerType::Fielder4);
    EXPECT_EQ(At(CricketerType::Fielder4), PlayerManager::kParking);
    manager->ResetSinglePlayerPositionToIdle(CricketerType::Fielder1);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(manager->GetActor(static_cast<int>(CricketerType::Fielder1) + i)->GetWorldPosition(),
                  utils->GetFieldingPresets()[0][static_cast<std::size_t>(i)]);
    }
}

// Between balls a placement is a walk at the walk speeds, from where the actor stands; one
// parked off the field comes on from the rope; the bowler's run finishes a walk not yet done.
TEST_F(PlayerManagerTest, BetweenBallsThePlayersWalkToTheirPlacesInsteadOfBeingSetDown) {
    manager->SetPlayerUtils(utils);
    manager->SetBoundaryParamaters({0, 0, 0}, 20.0f, 9.0f);
    manager->ResetPlayers();
    const engine::Vector3 keeperPlace = At(CricketerType::Keeper);
    const engine::Vector3 fielderPlace = At(CricketerType::Fielder2);
    ASSERT_TRUE(manager->FieldSettled());
    manager->SetWalkSpeeds(1.71f, 3.42f);  // half a unit and one unit a second
    manager->GetActor(CricketerType::Keeper)->Command(0, keeperPlace + engine::Vector3(0, 0, 2));
    manager->GetActor(CricketerType::Fielder2)->Command(0, engine::Vector3(0, 0, -100));
    manager->WalkBetweenBalls(true);
    manager->ResetPlayers();
    EXPECT_FALSE(manager->FieldSettled());
    EXPECT_EQ(At(CricketerType::Keeper), keeperPlace + engine::Vector3(0, 0, 2)) << "not set down";
    EXPECT_EQ(At(CricketerType::Fielder2), engine::Vector3(20, 0, 0)) << "on from the rope";
    for (int step = 0; step < 50; ++step) {
        manager->StepWalks(0.02f);
    }
    EXPECT_NEAR((At(CricketerType::Keeper) - keeperPlace).magnitude(), 2.0f - 1.0f, 1e-3f)
        << "a unit a second";
    EXPECT_NEAR((engine::Vector3(20, 0, 0) - At(CricketerType::Fielder2)).magnitude(), 1.0f, 1e-3f);
    for (int step = 0; step < 100; ++step) {
        manager->StepWalks(0.02f);
    }
    EXPECT_EQ(At(CricketerType::Keeper), keeperPlace);
    EXPECT_NE(At(CricketerType::Fielder2), fielderPlace) << "still on his way";
    EXPECT_FALSE(manager->FieldSettled());
    manager->WalkBetweenBalls(false);
    EXPECT_TRUE(manager->FieldSettled());
    EXPECT_EQ(At(CricketerType::Fielder2), fielderPlace) << "set there as the bowler runs in";
}

// A layout that comes while the field is in view, not as the answer to a placement (the
// captain's field, the toss's), is walked to even with the ball not yet dead; a placement while
// a fielder is on his way sends him on to the new place, walking.
TEST_F(PlayerManagerTest, AFieldSetWhileInViewIsWalkedToNotSetDown) {
    manager->SetPlayerUtils(utils);
    manager->SetBoundaryParamaters({0, 0, 0}, 20.0f, 9.0f);
    manager->SetWalkSpeeds(3.42f, 3.42f);  // a unit a second
    manager->ResetPlayers();
    ASSERT_TRUE(manager->FieldSettled());
    ASSERT_FALSE(manager->Walking());
    const engine::Vector3 place = At(CricketerType::Fielder3);
    FieldPreset preset;
    for (std::size_t i = 0; i < preset.fielderPosition.size(); ++i) {
        const engine::Vector3 at =
            At(static_cast<CricketerType>(static_cast<int>(CricketerType::Fielder1) + static_cast<int>(i)));
        preset.fielderPosition[i] = {at.x / 20.0f, at.z / 20.0f};
    }
    const engine::Vector3 captains = place + engine::Vector3(0, 0, 2);
    preset.fielderPosition[2] = {captains.x / 20.0f, captains.z / 20.0f};
    EventManager::Instance().TriggerEvent(GameEvents::ApplyFielderPositionsEvent(preset, 20));
    EXPECT_EQ(At(CricketerType::Fielder3), place) << "set down in view";
    EXPECT_FALSE(manager->FieldSettled());
    for (int step = 0; step < 50; ++step) {
        manager->StepWalks(0.02f);
    }
    EXPECT_NEAR((At(CricketerType::Fielder3) - captains).magnitude(), 1.0f, 1e-3f) << "a unit a second";
    // The players are placed for the ball (its state begins): he walks on to the table's place.
    manager->ResetPlayersPositionsOnly();
    EXPECT_NEAR((At(CricketerType::Fielder3) - captains).magnitude(), 1.0f, 1e-3f) << "set down on his way";
    EXPECT_FALSE(manager->FieldSettled());
    for (int step = 0; step < 200 && !manager->FieldSettled(); ++step) {
        manager->StepWalks(0.02f);
    }
    EXPECT_TRUE(manager->FieldSettled());
    EXPECT_EQ(At(CricketerType::Fielder3), place);
}

}  // namespace

// Before every ball the striker takes guard in his stance: where the last ball left him (the far
// end after a run, or across the crease after a slide) carries nothing into the next ball, so
// the computer's slide for it is measured from his stance, set down or walked back to it.
TEST_F(PlayerManagerTest, TheStrikerTakesGuardInHisStanceBeforeEveryBall) {
    manager->SetPlayerUtils(utils);
    manager->SetBoundaryParamaters({0, 0, 0}, 20.0f, 9.0f);
    manager->ResetPlayers();
    auto* striker = dynamic_cast<Batsman*>(manager->GetActor(CricketerType::Batsman));
    ASSERT_NE(striker, nullptr);
    const engine::Vector3 stance = utils->GetBatsmanPosition(striker->Style);
    GameEvents::InGameEvents::OnTeamSessionStartedEvent computerBats;
    computerBats.isUserTeamBatting = false;
    Utils::EventAsync(computerBats);
    struct Row {
        const char* lastBall;
        engine::Vector3 leftAt;
        bool walkBack;
        float slideToLeg;
    };
    const Row rows[] = {
        {"a run to the far end", {stance.x + 0.45f, 0, -2.4f}, false, 0.05f},
        {"a run to the far end, walked back", {stance.x + 0.45f, 0, -2.4f}, true, 0.05f},
        {"a slide to leg", {stance.x + 0.2f, 0, stance.z}, false, -0.15f},
        {"a slide to the off, walked back", {stance.x - 0.2f, 0, stance.z}, true, 0.15f},
    };
    for (const Row& row : rows) {
        striker->transform()->SetPosition(row.leftAt);
        Utils::EventAsync(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent());
        manager->WalkBetweenBalls(row.walkBack);
        manager->ResetPlayers();
        manager->WalkBetweenBalls(false);
        ASSERT_EQ(At(CricketerType::Batsman), stance) << row.lastBall;
        EXPECT_FLOAT_EQ(striker->GuardX(), stance.x) << row.lastBall;
        // The stroke's box is row.slideToLeg to the off of the ball: he slides that far to leg.
        GameEvents::BatsmanActionEvent stroke(GameConsts::SwipeDirection::Up, GameConsts::ShotType::GROUNDED);
        stroke.battingAnimation = GameConsts::BattingAnimation::Straight;
        stroke.canReach = true;
        stroke.contactPointTime = 0.4f;
        stroke.startAnimationTime = 0.2f;
        stroke.offset = engine::Vector3(-row.slideToLeg, 0, 0);
        Utils::EventAsync(stroke);
        EXPECT_NEAR(striker->TargetX(), stance.x + row.slideToLeg, 1e-5f) << row.lastBall;
        striker->ForcePlayerToIdle(static_cast<int>(GameConsts::BatsmanActionType::BatIdelStance));
    }
}

// Caught while the pair runs: his actor goes to the next batter, who waits at the rope to walk in;
// the run under way goes with the batter out instead of carrying the next one on to the crease.
TEST_F(PlayerManagerTest, ABatterCaughtWhileThePairRunsLeavesHisRunWithTheBatterOut) {
    manager->SetPlayerUtils(utils);
    manager->SetBoundaryParamaters({0, 0, 0}, 20.0f, 9.0f);
    manager->SetWalkSpeeds(3.42f, 3.42f);
    manager->ResetPlayers();
    Cricket::DataLayer::PlayerData out;
    out.ID = 41;
    manager->Command(CricketerType::Batsman, static_cast<int>(GameConsts::ActorCommandType::PlayerData),
                     &out);
    Runner* striker = manager->GetStriker();
    ASSERT_NE(striker, nullptr);
    const engine::Vector3 otherEnd(striker->transform()->position().x, 0, -2.6f);
    striker->Command(static_cast<int>(GameConsts::ActorCommandType::Run), otherEnd);
    Run(0.5f);
    ASSERT_FALSE(striker->IsRunSequenceDone()) << "he is running";
    const engine::Vector3 midRun = striker->transform()->position();
    ASSERT_LT(midRun.z, 2.4f);

    Cricket::DataLayer::PlayerData next;
    next.ID = 42;
    manager->GiveBatters(&next, nullptr);
    ASSERT_NE(manager->LeavingBatter(), nullptr);
    EXPECT_EQ(manager->LeavingBatter()->transform()->position(), midRun) << "the one out stands where he was";
    EXPECT_TRUE(striker->IsRunSequenceDone());
    Run(1.0f);
    EXPECT_EQ(At(CricketerType::Batsman), engine::Vector3(20, 0, 0)) << "the next batter waits at the rope";
}

// The batter out walks off to the square-leg rope, as a figure dressed as he was, while the next
// batter walks in from it in his actor: both at the walk speed, step by step, so the walk off
// takes the time its distance takes at that speed whatever the step; once off he is gone.
TEST_F(PlayerManagerTest, TheBatterOutWalksOffWhileTheNextWalksIn) {
    manager->SetPlayerUtils(utils);
    manager->SetBoundaryParamaters({0, 0, 0}, 20.0f, 9.0f);
    manager->SetWalkSpeeds(3.42f, 3.42f);  // a unit a second
    manager->ResetPlayers();
    Cricket::DataLayer::PlayerData out;
    out.ID = 41;
    manager->Command(CricketerType::Batsman, static_cast<int>(GameConsts::ActorCommandType::PlayerData),
                     &out);
    engine::Transform* striker = manager->GetActor(CricketerType::Batsman)->transform();
    engine::GameObject* kit = engine::GameObject::Create("charRoot", striker);
    engine::GameObject::Create("Shirt", kit->transform());
    const engine::Vector3 crease = striker->position();
    const engine::Vector3 nonStriker = At(CricketerType::Runner);
    const engine::Vector3 gate(20, 0, 0);
    const float toTheRope = (gate + engine::Vector3(0, 0, -1) - crease).magnitude();

    // As in the match, the ball's record hands his actor to the next batter before he goes: his
    // figure stands where he stood until he walks off, and the dressing is told who bats now.
    Cricket::DataLayer::PlayerData next;
    next.ID = 42;
    std::vector<std::pair<int, int>> told;
    EventManager::Subscription dressing = EventManager::Instance().Subscribe<GameEvents::BattersChangedEvent>(
        [&told](GameEvents::BattersChangedEvent& e) { told.emplace_back(e.striker, e.nonStriker); });
    const int nonStrikerID = manager->GetActor(CricketerType::Runner)->PlayerID();
    manager->GiveBatters(&next, nullptr);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{42, nonStrikerID}}));
    engine::GameObject* leaving = manager->LeavingBatter();
    ASSERT_NE(leaving, nullptr);
    EXPECT_EQ(leaving->transform()->position(), crease) << "he stands where he stood";
    manager->WalkBetweenBalls(true);
    manager->WalkOff(41);
    EXPECT_EQ(manager->LeavingBatter(), leaving) << "and walks off as that figure";
    EXPECT_EQ(leaving->transform()->position(), crease) << "he leaves from where he stood";
    ASSERT_NE(leaving->FindChild("charRoot"), nullptr) << "dressed as he was";
    EXPECT_NE(leaving->FindChild("charRoot")->FindChild("Shirt"), nullptr);
    EXPECT_EQ(At(CricketerType::Batsman), gate) << "the next batter waits at the rope";
    EXPECT_FALSE(manager->FieldSettled());

    // The next ball's places: the new striker walks in while the one out walks off.
    manager->ResetPlayers();
    EXPECT_EQ(At(CricketerType::Runner), nonStriker) << "the batter not out stays put";
    const float step = 0.02f;
    int steps = 0;
    engine::Vector3 last = leaving->transform()->position();
    float fastest = 0;
    while (manager->LeavingBatter() != nullptr && steps < 10000) {
        manager->StepWalks(step);
        ++steps;
        if (engine::GameObject* still = manager->LeavingBatter()) {
            fastest = std::max(fastest, (still->transform()->position() - last).magnitude());
            last = still->transform()->position();
            if (steps == 100) {
                EXPECT_NEAR((last - crease).magnitude(), 2.0f, 1e-3f) << "two units in two seconds";
                EXPECT_LT((At(CricketerType::Batsman) - gate).magnitude(), 2.0f + 1e-3f);
                EXPECT_GT((At(CricketerType::Batsman) - gate).magnitude(), 1.9f) << "walking in meanwhile";
            }
        }
    }
    EXPECT_NEAR(static_cast<float>(steps) * step, toTheRope, step + 1e-3f) << "off at the walk speed";
    EXPECT_LE(fastest, step + 1e-4f) << "walked, never set down";
    EXPECT_EQ(manager->LeavingBatter(), nullptr) << "gone once off the field";
    for (int i = 0; i < 5000 && !manager->FieldSettled(); ++i) {
        manager->StepWalks(step);
    }
    EXPECT_TRUE(manager->FieldSettled());
    EXPECT_EQ(At(CricketerType::Batsman), crease) << "the new striker at the crease";
}

// A strike change between balls: the two batters' actors swap places with their players, so each
// player stays where he stood (nobody crosses the pitch to another's place, nobody leaves) and the
// dressing is told to dress each actor as his new player; the same players again change nothing.
TEST_F(PlayerManagerTest, AStrikeChangeKeepsEachBatterWhereHeStands) {
    manager->SetPlayerUtils(utils);
    manager->SetBoundaryParamaters({0, 0, 0}, 20.0f, 9.0f);
    manager->ResetPlayers();
    Cricket::DataLayer::PlayerData a, b;
    a.ID = 51;
    b.ID = 52;
    manager->GiveBatters(&a, &b);
    manager->ResetPlayers();
    // They ran one: the striker stands at the far end, the non-striker at the near one.
    const engine::Vector3 far(0.2f, 0, -2.6f), near(-0.1f, 0, 2.4f);
    manager->GetActor(CricketerType::Batsman)->transform()->SetPosition(far);
    manager->GetActor(CricketerType::Runner)->transform()->SetPosition(near);
    std::vector<std::pair<int, int>> told;
    EventManager::Subscription dressing = EventManager::Instance().Subscribe<GameEvents::BattersChangedEvent>(
        [&told](GameEvents::BattersChangedEvent& e) { told.emplace_back(e.striker, e.nonStriker); });
    manager->WalkBetweenBalls(true);
    manager->GiveBatters(&b, &a);
    EXPECT_EQ(manager->GetActor(CricketerType::Batsman)->PlayerID(), 52);
    EXPECT_EQ(At(CricketerType::Batsman), near) << "the new striker is where he stood";
    EXPECT_EQ(At(CricketerType::Runner), far);
    EXPECT_EQ(manager->LeavingBatter(), nullptr) << "nobody is out";
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{52, 51}}));
    manager->GiveBatters(&b, &a);
    EXPECT_EQ(told.size(), 1u);
}

// The strike changes while the pair are still running (the ball died as they ran): each player
// runs on from where he is to the end he was running to, in his new actor, never set across to
// where the other was running.
TEST_F(PlayerManagerTest, AStrikeChangeMidRunLetsEachBatterRunOnFromWhereHeIs) {
    manager->SetPlayerUtils(utils);
    manager->SetBoundaryParamaters({0, 0, 0}, 20.0f, 9.0f);
    manager->ResetPlayers();
    Cricket::DataLayer::PlayerData a, b;
    a.ID = 51;
    b.ID = 52;
    manager->GiveBatters(&a, &b);
    manager->ResetPlayers();
    Runner* striker = manager->GetStriker();
    Runner* nonStriker = manager->GetNonStriker();
    ASSERT_NE(striker, nullptr);
    ASSERT_NE(nonStriker, nullptr);
    const engine::Vector3 strikerTo(striker->transform()->position().x, 0, -2.6f);
    const engine::Vector3 nonStrikerTo(nonStriker->transform()->position().x, 0, 2.6f);
    ASSERT_GT(std::fabs(strikerTo.x - nonStrikerTo.x), 0.05f) << "the fixture needs two lines";
    striker->Command(static_cast<int>(GameConsts::ActorCommandType::Run), strikerTo);
    nonStriker->Command(static_cast<int>(GameConsts::ActorCommandType::Run), nonStrikerTo);
    Run(0.5f);
    ASSERT_FALSE(striker->IsRunSequenceDone()) << "they are running";
    ASSERT_FALSE(nonStriker->IsRunSequenceDone());
    // A frame of one fixed step: the run moves him one step's length in it.
    const float frame = engine::Time::fixedDeltaTime();
    const float most = striker->GetRunningSpeed() * frame + 1e-4f;
    engine::Vector3 was[2] = {striker->transform()->position(), nonStriker->transform()->position()};
    manager->GiveBatters(&b, &a);
    ASSERT_EQ(manager->GetStriker()->PlayerID(), 52);
    // Each player by where he is: 51 now in the non-striker's actor, 52 in the striker's.
    std::swap(was[0], was[1]);
    for (int i = 0; i < 300; ++i) {
        Run(frame, frame);
        const engine::Vector3 now[2] = {striker->transform()->position(),
                                        nonStriker->transform()->position()};
        for (int k = 0; k < 2; ++k) {
            ASSERT_LE((now[k] - was[k]).magnitude(), most)
                << "player " << (k == 0 ? 52 : 51) << " at frame " << i;
            was[k] = now[k];
        }
    }
    EXPECT_TRUE(striker->IsRunSequenceDone());
    EXPECT_TRUE(nonStriker->IsRunSequenceDone());
    EXPECT_LT(std::fabs(nonStriker->transform()->position().x - strikerTo.x), 1e-3f) << "51 ran his own line";
    EXPECT_LT(nonStriker->transform()->position().z, -2.4f) << "51 reached the end he ran to";
    EXPECT_GT(striker->transform()->position().z, 2.4f) << "52 reached the end he ran to";
}
