#include <functional>

#include "match/scoring/scoring_test_support.h"
#include "match/scoring/team_session_info.h"

namespace ScoringTest {
namespace {

using PlayerChoice = Fixture;

std::vector<int> Order(const Sessions::TeamSession& side) {
    std::vector<int> ids;
    for (const Sessions::PlayerSession* p : *side.bowlersOrderByWeight) {
        ids.push_back(p->playerID);
    }
    return ids;
}

TEST_F(PlayerChoice, TheBowlingOrderGoesByStyleAndIsFilledToFive) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, BowlingStyle>> bowlers;  // player index, style
        std::vector<int> order;
    };
    const Case cases[] = {
        {"six bowlers, no extra",
         {{5, BowlingStyle::LeftArmPace},
          {6, BowlingStyle::RightArmMedium},
          {7, BowlingStyle::RightArmPace},
          {8, BowlingStyle::LeftArmMedium},
          {9, BowlingStyle::RightArmOffSpin},
          {10, BowlingStyle::RightArmMedium}},
         {207, 211, 209, 208, 206, 210}},
        {"three bowlers and two extras",
         {{8, BowlingStyle::RightArmLegSpin},
          {9, BowlingStyle::RightArmMedium},
          {10, BowlingStyle::LeftArmPace}},
         {210, 211, 209, 201, 202}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& p : teams->players[2]) {
            p.Type = PlayerType::Batsman;
        }
        for (const auto& [index, style] : c.bowlers) {
            teams->players[2][static_cast<std::size_t>(index)].Type = PlayerType::Bowler;
            teams->players[2][static_cast<std::size_t>(index)].Bowling = style;
        }
        NewMatch(20);
        EXPECT_EQ(Order(Bowl()), c.order);
        EXPECT_EQ(manager->activeBowlerID(), c.order.front());
    }
}

TEST_F(PlayerChoice, TheOpenersBowlTheFirstFifthAndFinishTheInnings) {
    // A 5-over innings: after the first over 1 of 5 is bowled and the second opener's one over
    // is less than the four left, so the third in the order bowls the second over.
    NewMatch(5);
    const std::vector<int> order = Order(Bowl());
    Dots(6);
    EXPECT_EQ(manager->activeBowlerID(), order[2]);

    // A 10-over innings before over 9 with both openers on one over: their two spare overs cover
    // the two left, so an opener bowls.
    NewMatch(10);
    auto& side = Bowl();
    side.bowlingInfo->oversBowled = 8;
    const auto& bowlers = *side.bowlersOrderByWeight;
    for (std::size_t i = 0; i < bowlers.size(); ++i) {
        bowlers[i]->bowlingInfo->oversBowled = i < 2 ? 1 : 2;
        if (i >= 2) {
            bowlers[i]->bowlingInfo->sessionStatus = GameLogic::SessionStatus::InActive;
        }
    }
    EXPECT_EQ(side.GetFirstAvailablePlayer(GameLogic::SessionType::Bowling, bowlers[0]->playerID),
              bowlers[1]->playerID);

    // Nobody left in the order: the first player not in it is added and bowls.
    bowlers[1]->bowlingInfo->sessionStatus = GameLogic::SessionStatus::InActive;
    EXPECT_EQ(side.GetFirstAvailablePlayer(GameLogic::SessionType::Bowling, bowlers[0]->playerID), 201);
    EXPECT_EQ(side.bowlersOrderByWeight->size(), 6u);
}

TEST_F(PlayerChoice, ABowlerStopsAtHisQuota) {
    struct Case {
        int overs;
        int quota;
    };
    for (const Case c : {Case{10, 2}, Case{3, 1}}) {
        SCOPED_TRACE(c.overs);
        NewMatch(c.overs);
        const int bowler = manager->activeBowlerID();
        for (int over = 0; over < c.quota; ++over) {
            if (over > 0) {
                Dots(6);  // another bowler's over between two of his
            }
            EXPECT_TRUE(manager->SetActiveBowlerID(bowler));
            Dots(6);
        }
        EXPECT_TRUE(Player(Bowl(), bowler).IsSessionEnded(GameLogic::SessionType::Bowling));
    }
}

// Law 17.6: no bowler bowls two overs running, nor parts of two; Law 17.8: a bowler is changed in
// mid-over only when he cannot go on. Refused where the bowler is set, whoever sets him.
TEST_F(PlayerChoice, TheBowlerIsSetByTheLaws) {
    struct Case {
        const char* name;
        std::function<void()> before;
        // Who is asked for: the last over's bowler, or a fresh one; and whether the one on
        // cannot go on.
        bool lastOversBowler;
        bool cannotGoOn;
        bool accepted;
    };
    const Case cases[] = {
        {"a fresh bowler for the next over", [this] { Dots(6); }, false, false, true},
        {"the last over's bowler again", [this] { Dots(6); }, true, false, false},
        {"a change in mid-over", [this] { Dots(3); }, false, false, false},
        {"a change after a wide only", [this] { Score(Ball(0, 1, BallType::Wide)); }, false, false, false},
        {"a change in mid-over when he cannot go on", [this] { Dots(3); }, false, true, true},
        {"the last over's bowler to finish a hurt bowler's over", [this] { Dots(9); }, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch(20);
        const int first = manager->activeBowlerID();
        c.before();
        const int on = manager->activeBowlerID();
        int asked = first;
        if (!c.lastOversBowler) {
            for (int id : Bowl().playerIDs) {
                if (id != first && id != on) {
                    asked = id;
                    break;
                }
            }
        }
        EXPECT_EQ(manager->SetActiveBowlerID(asked, c.cannotGoOn), c.accepted);
        EXPECT_EQ(manager->activeBowlerID(), c.accepted ? asked : on);
    }

    // The bowler who took over a hurt bowler's over may not bowl the next one, nor may the hurt one.
    NewMatch(20);
    const int hurt = manager->activeBowlerID();
    Dots(2);
    const int substitute = Bowl().playerIDs[1];
    ASSERT_TRUE(manager->SetActiveBowlerID(substitute, true));
    Dots(4);
    EXPECT_FALSE(manager->SetActiveBowlerID(hurt));
    EXPECT_FALSE(manager->SetActiveBowlerID(substitute));
    EXPECT_TRUE(manager->SetActiveBowlerID(Bowl().playerIDs[2]));
}

TEST_F(PlayerChoice, KeeperAndFielders) {
    NewMatch(20);
    std::optional<PlayerData> keeper;
    std::vector<PlayerData> fielders;
    std::optional<Cricket::DataLayer::CharacterVisualData> keeperLook;
    std::vector<Cricket::DataLayer::CharacterVisualData> fielderLooks;
    EXPECT_EQ(manager->activeKeeperID(), -1) << "no player is marked keeper";
    manager->FillFieldersData(keeper, fielders, keeperLook, fielderLooks);
    EXPECT_FALSE(keeper);
    ASSERT_EQ(fielders.size(), 9u);
    EXPECT_EQ(fielders.front().ID, 201);
    EXPECT_EQ(fielders.back().ID, 210)
        << "the first nine but the bowler (" << manager->activeBowlerID() << ")";

    teams->players[2][3].Type = PlayerType::WicketKeeper;
    NewMatch(20);
    EXPECT_EQ(manager->activeKeeperID(), 204);
    manager->setActiveKeeperID(105);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error,
                              "SessionManager - Bowling team doesn't contain given Keeper ID : 105"));
    EXPECT_EQ(manager->activeKeeperID(), 204);
    manager->FillFieldersData(keeper, fielders, keeperLook, fielderLooks);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->ID, 204);
    EXPECT_EQ(fielders.size(), 9u);
}

TEST_F(PlayerChoice, TheViewShowsBothSidesFigures) {
    NewMatch(20);
    auto bat = manager->GetBattingTeamInfo();
    auto bowl = manager->GetBowlingTeamInfo();
    EXPECT_TRUE(bat->allBowlersInfo().empty()) << "a side that bats has no bowling order";
    EXPECT_EQ(bowl->allBowlersInfo().size(), 5u);
    EXPECT_EQ(bat->getBatsmanInfo(-1), nullptr);

    const std::vector<int> runs = {3, 5, 1, 2, 0, 4};
    for (int r : runs) {
        // Fresh batsmen come in on strike after each wicket.
        Score(Ball(r % 2 == 0 ? r : r + 1));
        Score(Wicket(WicketType::Bowled, manager->activeBatsmanID()));
    }
    const auto& all = bat->allBatsmansInfo();
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all[0]->playerID, 101);
    EXPECT_EQ(all[10]->playerID, 111);
    const auto top = bat->allBatsmansInfoTopOrder(4, true);
    ASSERT_EQ(top.size(), 4u);
    std::vector<int> topRuns;
    for (const auto& t : top) {
        topRuns.push_back(t->battingInfo->runsScored);
    }
    EXPECT_EQ(topRuns, (std::vector<int>{6, 4, 4, 2}));
    EXPECT_EQ(bat->allBatsmansInfoTopOrder(40, true).size(), 11u);
    EXPECT_TRUE(bat->allBatsmansInfoTopOrder(0, true).empty());

    Bowl().AddExtraBowler();
    EXPECT_EQ(bowl->allBowlersInfo().size(), 6u) << "the bowlers follow the order as it grows";
}

}  // namespace
}  // namespace ScoringTest
