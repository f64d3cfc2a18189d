// The player controller's routes: what it collects at start-up, the in-game settings, the
// batsmen's exit through the queued request, the bowler's transform and the ground's radii.
#include "cricketers/player_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "cricketers/actor_test_scene.h"
#include "cricketers/bowler.h"
#include "data/records/data_events.h"
#include "engine/core/transform.h"
#include "foundation/bus/settings_events.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"

namespace {

using GameConsts::CricketerType;
namespace Data = GameEvents::Data;

// Answers the settings, squads and looks the controller asks for at start-up.
struct DataLayerStandIn {
    // Subscribes an answer to each of the three start-up requests. The squad gets ids 10, 11 and
    // 12.
    DataLayerStandIn() {
        for (int i = 0; i < 3; ++i) {
            squad[i].ID = 10 + i;
        }
        // Two looks share id 7, so the test can see that a repeated id makes one entry.
        looks[0].characterID = 7;
        looks[1].characterID = 7;
        looks[2].characterID = 8;
        auto& bus = EventManager::Instance();
        subs += bus.Subscribe<GameEvents::GameSettingsEvent>([](GameEvents::GameSettingsEvent& e) {
            for (auto& pair : e.KeyPairs) {
                // The first team gets 4 and the other 9, two different numbers, so that a mix-up
                // of the teams would show.
                pair.val = pair.key == GameConsts::GameSettingType::TeamA ? 4 : 9;
            }
            if (e.Callback) {
                e.Callback(e.KeyPairs);
            }
        });
        subs +=
            bus.Subscribe<Data::TeamInfo::GetTeamPlayersData>([this](Data::TeamInfo::GetTeamPlayersData& e) {
                // Keeps the order of the requests, which the test compares with 4, 9.
                asked.push_back(e.teamIndex);
                EXPECT_FALSE(e.onlyElevenPlayers) << "the whole squad";
                Data::TeamInfo::PlayerList list;
                for (auto& p : squad) {
                    list.push_back(&p);
                }
                // Squads of different sizes, three players for team 4 and one for the other, show
                // whether each list lands with its own team.
                list.resize(e.teamIndex == 4 ? 3 : 1);
                e.callBack(&list);
            });
        subs += bus.Subscribe<Data::PlayerVisualInfo::GetAllPlayersVisualData>(
            [this](Data::PlayerVisualInfo::GetAllPlayersVisualData& e) {
                // The null at the end checks that a missing look is skipped.
                e.callBack({&looks[0], &looks[1], &looks[2], nullptr});
            });
    }
    Cricket::DataLayer::PlayerData squad[3];
    Cricket::DataLayer::CharacterVisualData looks[3];
    std::vector<int> asked;
    // Declared last and so destroyed first: the handlers are gone before the arrays they read.
    EventManager::Subscriptions subs;
};

class PlayerControllerTest : public ActorTestScene {
protected:
    void SetUp() override {
        ActorTestScene::SetUp();
        data.emplace();
        controller.Initialize();
        spawned = MatchActors::SpawnMatchActors();
        EventManager::Instance().TriggerEvent(GameEvents::PlayersLoaded(spawned.players));
    }
    void TearDown() override {
        controller.Release();
        data.reset();
        ActorTestScene::TearDown();
    }
    // Optional, so that it can be built after the scene's own set-up and dropped before its
    // tear-down.
    std::optional<DataLayerStandIn> data;
    PlayerController controller;
    MatchActors::Spawned spawned;
};

TEST_F(PlayerControllerTest, CollectsTheTwoSquadsAndEveryLookOnce) {
    EXPECT_EQ(controller.TeamA(), 4);
    EXPECT_EQ(controller.TeamB(), 9);
    EXPECT_EQ(data->asked, (std::vector<int>{4, 9}));
    EXPECT_EQ(controller.TeamAPlayers().size(), 3u);
    EXPECT_EQ(controller.TeamBPlayers().size(), 1u);
    // One look an id; a missing entry is skipped.
    ASSERT_EQ(controller.AllPlayerData().size(), 2u);
    // Each count is 0 or 1 in a map, so a sum of 2 means both ids are there.
    EXPECT_EQ(controller.AllPlayerData().count(7) + controller.AllPlayerData().count(8), 2u);
}

TEST_F(PlayerControllerTest, SettingsExitBowlerAndGround) {
    using GameConsts::InGameSettingType;
    PlayerManager& m = *controller.Manager();
    auto& bus = EventManager::Instance();
    // A get request changes nothing; a set one gives the no-ball mark's offset.
    bus.TriggerEvent(GameEvents::InGameSettingsEvent([](GameEvents::InGameSettingsEvent::Pairs&) {},
                                                     {InGameSettingType::BowlingSpeed}));
    EXPECT_FLOAT_EQ(m.bowlerAdditionalOffset, 0);
    bus.TriggerEvent(GameEvents::InGameSettingsEvent({{InGameSettingType::BowlingSpeed, 50}}));
    // 50 / 100 * 0.06 = 0.03.
    EXPECT_FLOAT_EQ(m.bowlerAdditionalOffset, 0.03f);

    // Entering the batsman's exit asks, at the next drain, who got out; the batter out walks off
    // only when somebody did.
    Cricket::DataLayer::PlayerData nonStriker;
    // The id is put in the runner's slot, where WalkOff will look for the batter who is out.
    nonStriker.ID = 77;
    m.Command(CricketerType::Runner, static_cast<int>(GameConsts::ActorCommandType::PlayerData), &nonStriker);
    GameLogic::BatsmanInfo out;
    out.playerID = 77;
    // The handler below captures this pointer by reference, so assigning to it later changes the
    // next answer. Null stands for nobody out.
    const GameLogic::BatsmanInfo* answer = nullptr;
    EventManager::Subscription outAnswer =
        bus.Subscribe<GameEvents::InGameEvents::GetLastBatsmanGotOutInfoEvent>(
            [&answer](GameEvents::InGameEvents::GetLastBatsmanGotOutInfoEvent& e) {
                if (e.callback) {
                    e.callback(answer, nullptr);
                }
            });
    // The event carries no command lists, so the controller's empty list is used as well.
    const auto exit = [&bus] {
        bus.TriggerEvent(GameEvents::InGameStateEvent(GameConsts::InGameStateType::BatsmanExit, nullptr,
                                                      GameConsts::StateOperation::Enter));
    };
    const engine::Vector3 before = m.GetActor(CricketerType::Runner)->GetWorldPosition();
    // First round: the answer is null, and the non-striker must not move even after the drain.
    exit();
    bus.Update();
    EXPECT_EQ(m.GetActor(CricketerType::Runner)->GetWorldPosition(), before);
    answer = &out;
    exit();
    // The request is only queued by the state change, so neither the runner nor a leaving figure
    // has changed before Update.
    EXPECT_EQ(m.GetActor(CricketerType::Runner)->GetWorldPosition(), before) << "answered at the next drain";
    EXPECT_EQ(m.LeavingBatter(), nullptr);
    bus.Update();
    ASSERT_NE(m.LeavingBatter(), nullptr) << "the non-striker, out, walks off";
    // The controller's Update is not called in this test, so the figure has not taken a step and
    // still has the place copied from the actor.
    EXPECT_EQ(m.LeavingBatter()->transform()->position(), before) << "from where he stood";

    engine::Transform* bowler = nullptr;
    bus.TriggerEvent(GameEvents::GetBolwerTransformEvent([&bowler](engine::Transform* t) { bowler = t; }));
    // The callback runs inside TriggerEvent, so the pointer is filled by the time this line
    // compares it.
    EXPECT_EQ(bowler, m.GetBowler()->transform());

    GroundData ground;
    ground.fourRadius = 20;
    ground.doubleRadius = 8;
    bus.TriggerEvent(GameEvents::GroundDataEvent({1, 0, 2}, ground));
    // The manager keeps squares: 20 * 20 = 400 and 8 * 8 = 64.
    EXPECT_FLOAT_EQ(m.outerSquareRadius, 400);
    EXPECT_FLOAT_EQ(m.innerCircle, 64);
    EXPECT_EQ(m.groundCenter, engine::Vector3(1, 0, 2));
}

// Over by over the bowler changes: the figures on the field are always the side's eleven, each
// once, the bowler among them once (a fielder who also bowled took catches and threw in his name).
TEST_F(PlayerControllerTest, EachOfTheFieldingSideIsOnTheFieldOnceWhoeverBowls) {
    PlayerManager& m = *controller.Manager();
    auto& bus = EventManager::Instance();
    const auto record = [](int id) {
        Cricket::DataLayer::PlayerData p;
        p.ID = id;
        return p;
    };
    // Builds match data in which only the bowler is set, so that the checks are about the change
    // of bowler alone.
    const auto withBowler = [&record](int id) {
        auto data = std::make_shared<GameLogic::MatchData>();
        auto bowler = std::make_shared<GameLogic::BowlerInfo>();
        bowler->playerID = id;
        bowler->playerData = record(id);
        data->activeBowlerInfo = bowler;
        return data;
    };
    // The opening side has eleven ids: 30 bowls, 31 keeps and 32 to 40 fill the nine fielder
    // slots.
    GameEvents::InGameEvents::OnTeamSessionStartedEvent start;
    start.matchData = withBowler(30);
    start.keeperPlayerData = record(31);
    for (int id = 32; id < 41; ++id) {
        start.fieldersPlayerData.push_back(record(id));
    }
    bus.TriggerEvent(start);
    const std::vector<int> side = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    const auto onTheField = [&m] {
        std::vector<int> ids;
        // Goes through the slots from Bowler to Fielder9 and leaves out the batters and the
        // umpire, who are not of the fielding side.
        for (int i = static_cast<int>(CricketerType::Bowler); i <= static_cast<int>(CricketerType::Fielder9);
             ++i) {
            const auto slot = static_cast<CricketerType>(i);
            if (slot != CricketerType::Batsman && slot != CricketerType::Runner &&
                slot != CricketerType::Umpire) {
                ids.push_back(m.GetActor(slot)->PlayerID());
            }
        }
        // Sorted because players change slots as the bowling changes; what counts is who is there,
        // not where.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    ASSERT_EQ(onTheField(), side);
    // Alternating ends, a return, the same bowler again, and a third.
    for (const int bowler : {35, 30, 35, 35, 40, 30}) {
        // The slots by turn: 35 comes on and his slot takes 30; 30 returns and it takes 35; 35
        // comes on again and it takes 30; 35 once more swaps nothing. Then 40 comes on and his
        // slot takes 35, and finally 30 comes on and the slot he held takes 40.
        GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent after;
        after.matchData = withBowler(bowler);
        bus.TriggerEvent(after);
        EXPECT_EQ(m.GetActor(CricketerType::Bowler)->PlayerID(), bowler);
        EXPECT_EQ(onTheField(), side) << "with " << bowler << " bowling";
    }
}

}  // namespace
