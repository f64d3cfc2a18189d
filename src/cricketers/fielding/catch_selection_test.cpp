/*
 * Checks the two lookups and the rope helper, first on small hand-made grids and then on the grids
 * in the content. The Lookup fixture starts from a grid whose entries do not qualify, puts in the
 * few that matter, and calls the fielder lookup through Find, with Counts recording the events
 * raised. The keeper lookup is fed hand-written path points. The ContentGrids tests sweep ball
 * positions over the loaded grids, replay a match with the same seed, and give malformed documents
 * to the reader.
 */
#include "cricketers/fielding/catch_selection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/json/value.h"
#include "foundation/bus/event_manager.h"
#include "foundation/content/bundle_files_test_support.h"
#include "foundation/content/content_assets.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/flow/flow_events.h"

namespace {

using Fielding::CatchChoice;
using Fielding::CatchContext;
using Fielding::CatchPlayer;
using Fielding::CatchSelection;
using Type = CatchGrid::CatchType;
using engine::Vector3;

constexpr float kScale = 0.2922f;  // the players' world scale
constexpr float kReach = 0.07f;    // maxOffsetToCatch of the game's tuning

// offset.z 0.3 puts the stand 0.3 beyond the ball as seen from the stumps. CanMiss stays false, so
// the ball is held unless a test sets it.
CatchGrid::CatchInfo Entry(Type type, float height, float duration = 0.4f) {
    CatchGrid::CatchInfo e;
    e.clipName = "clip";
    e.CatchType = type;
    e.offset = {0, height, 0.3f};
    e.duration = duration;
    return e;
}

// A grid of `size` entries far above any ball, so a test places only the entries it means.
std::shared_ptr<CatchGrid> FarGrid(int size = 35) {
    // The default of 35 entries reaches kBackPick at 34, so the fixed positions are used
    // unclamped.
    auto grid = std::make_shared<CatchGrid>();
    for (int i = 0; i < size; ++i) {
        // Besides the height, the Stumper kind keeps these out: no fielder test asks for it, and
        // General is the one kind that can stand in for another.
        grid->catchesInfo.push_back(Entry(Type::Stumper, 50));
    }
    return grid;
}

struct Counts {
    int wrong = 0;
    int complete = 0;
    void OnWrong(GameEvents::InGameEvents::WrongCatchEvent& e) { wrong += e.WrongCatch ? 1 : 0; }
    void OnComplete(GameEvents::InGameEvents::CompleteCurrentState&) { ++complete; }
};

// Members are destroyed in reverse order, so subscriptions goes before the counts its handlers
// write to; counts must stay declared above it.
class Lookup : public ::testing::Test {
protected:
    void SetUp() override {
        subscriptions += EventManager::Instance().Subscribe<&Counts::OnWrong, &Counts::OnComplete>(&counts);
        context.outerSquareRadius = 30.f * 30.f;
        context.maxOffsetToCatch = kReach;
        // A ball at z 10 has its stand at 10.3, so he runs 2.3 units, 0.77 s at 3 a second.
        player.position = {0, 0, 8};
        player.runningSpeed = 3;
    }
    // The stumps are at the origin and the back pick is off. The default of 5 s left is long
    // enough that time rules out no placed clip in the tests that keep it.
    std::optional<CatchChoice> Find(CatchSelection& s, const Vector3& target, Type type, bool flight = false,
                                    bool dive = false, float durationLeft = 5, bool ignoreDuration = false,
                                    float scale = 1) {
        return s.CalculateNearestCatchFromGrid(player, context, Vector3::zero, target, durationLeft, scale,
                                               type, ignoreDuration, flight, dive, false);
    }
    engine::RandomGenerator random{7};
    Counts counts;
    EventManager::Subscriptions subscriptions;
    CatchContext context;
    CatchPlayer player;
};

// The search: height alone decides among qualifying entries; the earlier of equal ones stays.
TEST_F(Lookup, SearchRules) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, CatchGrid::CatchInfo>> placed;
        Type asked;
        bool dive;
        float durationLeft;
        bool ignoreDuration;
        int expected;
    };
    // Its height equals the ball's 0.1, so it would win on the gap; the dive rule alone can keep
    // it out.
    CatchGrid::CatchInfo dive = Entry(Type::FieldThrow, 0.1f);
    dive.isDiveType = true;
    CatchGrid::CatchInfo assist = Entry(Type::Catch, 0.1f);
    assist.AssistCatch = true;
    // The ball is at 0.1 throughout. In the tie, 0.2 and 0.0 both lie 0.1 away and 7 comes first.
    // In the late case run and stand take 0.87 s: with the 1.0 s clip that makes 1.87, over the
    // 1.3 allowed, while the 0.1 s clip makes 0.97.
    const std::vector<Case> cases = {
        {"nearest height",
         {{3, Entry(Type::Catch, 0.5f)}, {6, Entry(Type::Catch, 0.12f)}},
         Type::Catch,
         false,
         5,
         false,
         6},
        {"equal difference keeps the earlier",
         {{7, Entry(Type::Catch, 0.2f)}, {8, Entry(Type::Catch, 0.0f)}},
         Type::Catch,
         false,
         5,
         false,
         7},
        {"other kinds do not qualify",
         {{3, Entry(Type::General, 0.1f)}, {6, Entry(Type::Catch, 0.4f)}},
         Type::Catch,
         false,
         5,
         false,
         6},
        {"a throw takes a general clip without dives",
         {{3, Entry(Type::General, 0.1f)}, {6, Entry(Type::FieldThrow, 0.4f)}},
         Type::FieldThrow,
         false,
         5,
         false,
         3},
        {"but not when dives are allowed",
         {{3, Entry(Type::General, 0.1f)}, {6, Entry(Type::FieldThrow, 0.4f)}},
         Type::FieldThrow,
         true,
         5,
         false,
         6},
        {"a dive only when allowed",
         {{3, dive}, {6, Entry(Type::FieldThrow, 0.4f)}},
         Type::FieldThrow,
         false,
         5,
         false,
         6},
        {"a dive when allowed",
         {{3, dive}, {6, Entry(Type::FieldThrow, 0.4f)}},
         Type::FieldThrow,
         true,
         5,
         false,
         3},
        {"a relayed catch is never found",
         {{3, assist}, {6, Entry(Type::Catch, 0.4f)}},
         Type::Catch,
         false,
         5,
         false,
         6},
        // A run of 2.3 units at 3 a second + 0.1 s + the clip must fit the time left + 0.8 s.
        {"too late a clip is left",
         {{3, Entry(Type::Catch, 0.1f, 1.0f)}, {6, Entry(Type::Catch, 0.4f, 0.1f)}},
         Type::Catch,
         false,
         0.5f,
         false,
         6},
        {"unless duration is ignored",
         {{3, Entry(Type::Catch, 0.1f, 1.0f)}, {6, Entry(Type::Catch, 0.4f, 0.1f)}},
         Type::Catch,
         false,
         0.5f,
         true,
         3},
    };
    for (const Case& c : cases) {
        // A new grid per case, or the entries placed by one case would still compete in the next.
        auto grid = FarGrid();
        for (const auto& [index, entry] : c.placed) {
            grid->catchesInfo[index] = entry;
        }
        CatchSelection s(grid, nullptr);
        s.SetRandom(&random);
        const auto choice = Find(s, {0, 0.1f, 10}, c.asked, false, c.dive, c.durationLeft, c.ignoreDuration);
        ASSERT_TRUE(choice) << c.name;
        // Both indices agree because the expected positions, 3, 6 and 7, do not set off the
        // alternation.
        EXPECT_EQ(choice->bestIndex, c.expected) << c.name;
        EXPECT_EQ(choice->entryIndex, c.expected) << c.name;
    }
    EXPECT_EQ(counts.complete, 0);
}

TEST_F(Lookup, NothingQualifyingPlaysTheFallbackAndCompletesTheState) {
    CatchSelection s(FarGrid(), nullptr);
    const auto choice = Find(s, {0, 0.1f, 10}, Type::Catch);
    ASSERT_TRUE(choice);
    // The entry found and the entry played part here: the search found nothing, yet entry 13 is
    // returned.
    EXPECT_EQ(choice->bestIndex, -1);
    EXPECT_EQ(choice->entryIndex, CatchSelection::kFallback);
    EXPECT_EQ(counts.complete, 1);
    CatchSelection none(nullptr, nullptr);
    EXPECT_FALSE(Find(none, {0, 0.1f, 10}, Type::Catch));
}

TEST_F(Lookup, FumblesRaiseWrongCatch) {
    // 11 lies between two fumbles and is the control: it must raise nothing.
    for (const int index : {5, 10, 12, 11}) {
        auto grid = FarGrid();
        grid->catchesInfo[index] = Entry(Type::General, 0.1f);
        CatchSelection s(grid, nullptr);
        counts.wrong = 0;
        // The count is read straight after Find, so the event has to be delivered by the time it
        // returns.
        ASSERT_EQ(Find(s, {0, 0.1f, 10}, Type::General)->bestIndex, index);
        EXPECT_EQ(counts.wrong, index == 11 ? 0 : 1) << index;
    }
}

// The selected fielder's ball height is jittered: a low ball raised by up to 0.14, a high one
// lowered by up to 0.24. With one clip at height 0, bestDiff is the height used.
TEST_F(Lookup, SelectedFielderHeightJitter) {
    struct Case {
        float h;
        bool selected;
        float low, high;
    };
    // 0.67 and 2.0 sit on the exclusive bounds and 0.3 lies between the bands, so these stay as
    // they are; 0.8 may drop to 0.56.
    const Case cases[] = {{0.05f, true, 0.05f, 0.19f}, {0.05f, false, 0.05f, 0.05f},
                          {0.67f, true, 0.67f, 0.67f}, {0.8f, true, 0.56f, 0.8f},
                          {2.0f, true, 2.0f, 2.0f},    {0.3f, true, 0.3f, 0.3f}};
    for (const Case& c : cases) {
        auto grid = FarGrid();
        // Position 0 is neither a fumble nor part of the alternation, so just the height search is
        // at work.
        grid->catchesInfo[0] = Entry(Type::Catch, 0);
        CatchSelection s(grid, nullptr);
        s.SetRandom(&random);
        player.isSelected = c.selected;
        float seenLow = 1e9f, seenHigh = -1e9f;
        for (int i = 0; i < 200; ++i) {
            const float d = Find(s, {0, c.h, 10}, Type::Catch)->bestDiff;
            seenLow = std::fmin(seenLow, d);
            seenHigh = std::fmax(seenHigh, d);
        }
        EXPECT_GE(seenLow, c.low - 1e-5f) << c.h;
        EXPECT_LE(seenHigh, c.high + 1e-5f) << c.h;
        if (c.high > c.low) {
            // At least 80 percent of the range must show up in 200 draws: a spread of 0.112 for
            // the low ball and 0.192 for the high one. A constant shift would fail here.
            EXPECT_GT(seenHigh - seenLow, (c.high - c.low) * 0.8f) << c.h;
        }
    }
}

// Entry 1 (or 4 after a jitter) alternates with entry 2 across balls, when entry 2 fits in time.
TEST_F(Lookup, LowPickUpsAlternate) {
    auto grid = FarGrid();
    grid->catchesInfo[1] = Entry(Type::General, 0.1f);
    // At height 0.9 the search cannot prefer it for a ball at 0.1, so it is played by the toggle
    // alone. Its 0.5 s need more than 0.6 s left.
    grid->catchesInfo[2] = Entry(Type::General, 0.9f, 0.5f);
    CatchSelection s(grid, nullptr);
    std::vector<int> played;
    for (int i = 0; i < 4; ++i) {
        played.push_back(Find(s, {0, 0.1f, 10}, Type::General)->entryIndex);
    }
    EXPECT_EQ(played, (std::vector<int>{1, 2, 1, 2}));
    // Entry 2 needs its duration + 0.1 within the time left; otherwise the found entry stays.
    EXPECT_EQ(Find(s, {0, 0.1f, 10}, Type::General, false, false, 0.55f, true)->entryIndex, 1);
    EXPECT_TRUE(s.isToggleForceDive);
    // Entry 2 is due now, but 0.6 is not below 0.55, so entry 1 plays again and the turn is kept.
    EXPECT_EQ(Find(s, {0, 0.1f, 10}, Type::General, false, false, 0.55f, true)->entryIndex, 1);
    EXPECT_TRUE(s.isToggleForceDive);
}

TEST_F(Lookup, BackPickAndBoundaryCatches) {
    auto grid = FarGrid();
    grid->catchesInfo[34] = Entry(Type::General, 0.1f);
    CatchSelection s(grid, nullptr);
    s.SetRandom(&random);
    const auto back = s.CalculateNearestCatchFromGrid(player, context, Vector3::zero, {0, 0.1f, 10}, 5, 1,
                                                      Type::General, false, false, false, true);
    EXPECT_EQ(back->entryIndex, 34);
    EXPECT_EQ(back->bestIndex, -1);
    // The clip is at the ball's very height, yet the gap stays infinite: the back pick is taken
    // without a search.
    EXPECT_TRUE(std::isinf(back->bestDiff));
}

// A catch near the rope (between 0.85 and 1 of the boundary radius, squared) is found by the gap
// between its hands and the ball as anywhere else, boundary clips and all, and held as often: it
// is no draw of a boundary clip with no gap measured, which put down three in four there.
TEST_F(Lookup, ACatchNearTheRopeIsFoundAndHeldAsInTheRing) {
    auto grid = FarGrid();
    grid->catchesInfo[20] = Entry(Type::Catch, 0.5f);
    grid->catchesInfo[32] = Entry(Type::Catch, 1.8f);
    grid->catchesInfo[33] = Entry(Type::Catch, 1.8f);
    // Without CanMiss the clips would be held by rule, and willCatch would say nothing about the
    // gap.
    for (CatchGrid::CatchInfo& e : grid->catchesInfo) {
        e.CanMiss = true;
    }
    CatchSelection s(grid, nullptr);
    s.SetRandom(&random);
    player.position = {0, 0, 20};
    // Each ball lies 0.02 from its clip, inside the 0.07 reach. For the head-high one 32 and 33
    // tie, and the earlier is taken.
    const struct {
        const char* name;
        Vector3 ball;
        int entry;
    } cases[] = {
        {"in the ring", {0, 0.52f, 10}, 20},
        {"near the rope", {0, 0.52f, 28.5f}, 20},
        {"near the rope, head high", {0, 1.82f, 28.5f}, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // He is not the selected fielder, so no jitter is drawn and the twenty answers must agree.
        for (int i = 0; i < 20; ++i) {
            const auto found = Find(s, c.ball, Type::Catch, true);
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->entryIndex, c.entry);
            EXPECT_EQ(found->bestIndex, c.entry);
            EXPECT_NEAR(found->bestDiff, 0.02f, 1e-4f);
            EXPECT_TRUE(found->info.willCatch);
        }
    }
}

// A fielder's feet stay inside the rope: a stand on it or beyond it is brought back along the line
// from the centre to a foot inside it; one inside is kept.
TEST(StandInsideRope, KeepsHisFeetInsideTheRope) {
    // The centre is off the origin, so a distance measured from the world's origin by mistake
    // would show.
    const Vector3 centre{1, 0, 2};
    const struct {
        const char* name;
        Vector3 stand;
        Vector3 kept;
    } cases[] = {
        {"inside", {1, 0, 20}, {1, 0, 20}},
        {"a foot inside", {1, 0, 21.85f}, {1, 0, 21.85f}},
        {"on the rope", {1, 0, 22}, {1, 0, 21.9f}},
        {"beyond it, square", {22, 0.5f, 2}, {20.9f, 0.5f, 2}},
        {"beyond it, on a diagonal", {16, 0, 17}, {15.07f, 0, 16.07f}},
    };
    // The limit is 20 - 0.1 = 19.9 from the centre. On the diagonal the stand is 15 away on each
    // axis, 21.21 in all; scaled by 19.9 / 21.21 that is 14.07 on each axis, giving 15.07 and
    // 16.07.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 got = Fielding::StandInsideRope(c.stand, centre, 20, 0.1f);
        EXPECT_NEAR(got.x, c.kept.x, 0.01f);
        EXPECT_NEAR(got.y, c.kept.y, 1e-5f);
        EXPECT_NEAR(got.z, c.kept.z, 0.01f);
    }
}

// The droppable chances within reach while the user bats: the third, fifth and sixth are put
// down unless the keeper has them; from the seventh on all are held. Nothing is random.
TEST_F(Lookup, DroppedChancesWhileTheUserBats) {
    struct Chance {
        bool keeper;
        bool held;
    };
    // In the second match the keeper has the third and fifth chances and holds them, but they
    // still count, so the fielder drops the sixth.
    const std::vector<std::vector<Chance>> matches = {
        {{false, true},
         {false, true},
         {false, false},
         {false, true},
         {false, false},
         {false, false},
         {false, true},
         {false, true}},
        {{false, true},
         {false, true},
         {true, true},
         {false, true},
         {true, true},
         {false, false},
         {false, true}},
    };
    for (const auto& chances : matches) {
        auto grid = FarGrid();
        grid->catchesInfo[6] = Entry(Type::Catch, 0.1f);
        grid->catchesInfo[6].CanMiss = true;
        // A new selection for each match starts the counter at 0 again.
        CatchSelection s(grid, nullptr);
        context.isUserBatting = true;
        int n = 0;
        for (const Chance& c : chances) {
            player.isKeeper = c.keeper;
            EXPECT_EQ(Find(s, {0, 0.1f, 10}, Type::Catch, true)->info.willCatch, c.held) << "chance " << ++n;
        }
        // Out of reach: dropped and not counted.
        const int before = s.CatchCounter;
        EXPECT_FALSE(Find(s, {0, 0.3f, 10}, Type::Catch, true)->info.willCatch);
        EXPECT_EQ(s.CatchCounter, before);
        EXPECT_TRUE(grid->catchesInfo[6].willCatch) << "the grid itself is never written";
    }
}

TEST_F(Lookup, WillCatchRules) {
    struct Case {
        const char* name;
        bool canMiss, userBats, noBall, ignoreWicket, firstSlip, selectedInFlight;
        float h;
        bool held;
    };
    // Entry 6 is at 0.1, so heights 0.12 and 0.3 leave gaps of 0.02 and 0.2 against a reach of
    // 0.07. The first-slip edge in flight is held despite its 0.2, as that rule comes last; on the
    // ground, with the user batting, a gap of 0.02 does not help.
    const Case cases[] = {
        {"a clip that cannot miss", false, false, false, true, false, true, 0.4f, true},
        {"computer bats, within reach", true, false, false, false, false, true, 0.12f, true},
        {"computer bats, out of reach", true, false, false, false, false, true, 0.3f, false},
        {"no-ball within reach", true, true, true, false, false, false, 0.12f, true},
        {"no wickets in this mode", true, false, false, true, false, true, 0.12f, false},
        {"first slip edge in flight", true, false, false, false, true, true, 0.3f, true},
        {"first slip edge, user bats, on the ground", true, true, false, false, true, false, 0.12f, false},
    };
    for (const Case& c : cases) {
        auto grid = FarGrid();
        grid->catchesInfo[6] = Entry(Type::Catch, 0.1f);
        grid->catchesInfo[6].CanMiss = c.canMiss;
        CatchSelection s(grid, nullptr);
        // Clears what the case before set. The reach has to be put back, since with 0 no gap would
        // be within it.
        context = CatchContext{};
        context.outerSquareRadius = 900;
        context.maxOffsetToCatch = kReach;
        context.isUserBatting = c.userBats;
        context.isNoBall = c.noBall;
        context.ignoreWicket = c.ignoreWicket;
        context.edgeType = c.firstSlip ? GameConsts::EdgeType::FirstSlipFielder : GameConsts::EdgeType::None;
        context.selectedPointInFlight = c.selectedInFlight;
        EXPECT_EQ(Find(s, {0, c.h, 10}, Type::Catch, true)->info.willCatch, c.held) << c.name;
    }
}

TEST(KeeperLookup, NearestHandsAndPoint) {
    auto grid = std::make_shared<CatchGrid>();
    grid->catchesInfo = {Entry(Type::Stumper, 1.0f), Entry(Type::Stumper, 0.2f), Entry(Type::Stumper, 0.2f)};
    grid->catchesInfo[0].offset = {0.5f, 1.0f, 0.5f};
    grid->catchesInfo[1].offset = {0, 0.2f, 0.5f};
    grid->catchesInfo[2].offset = {0, 0.2f, 0.5f};  // same hands as 1: the earlier stays
    CatchSelection s(nullptr, grid);
    const Vector3 keeper(0, 0, 3.6f);
    const Vector3 scale(kScale, kScale, kScale);
    // Hands of entry 1: (0, 0.058, 3.454); of entry 0: (-0.146, 0.292, 3.454).
    std::vector<CricketBall::PredictionPoint> path(4);
    // Point 1 lies about 0.011 from the hands of entry 0, and point 2 about 0.017 from those of
    // entry 1. So entry 1 wins while point 1 is ignored, and entry 0 once it is not.
    path[0] = {{0, 0.5f, 0}, 0.1f, true, false};
    path[1] = {{-0.14f, 0.3f, 3.45f}, 0.6f, true, true};  // ignored
    path[2] = {{0.01f, 0.06f, 3.44f}, 0.7f, false, false};
    path[3] = {{0.02f, 0.06f, 3.9f}, 0.8f, false, false};
    const auto take = s.CalculateNearestKeeperCatchNew(keeper, path.data(), 4, 4, scale);
    ASSERT_TRUE(take);
    EXPECT_EQ(take->entryIndex, 1);
    EXPECT_EQ(take->point.time, 0.7f);
    path[1].canIgnore = false;
    EXPECT_EQ(s.CalculateNearestKeeperCatchNew(keeper, path.data(), 4, 4, scale)->entryIndex, 0);
    // It must refuse and not read path[4], which is past the end.
    EXPECT_FALSE(s.CalculateNearestKeeperCatchNew(keeper, path.data(), 4, 5, scale))
        << "fewer points than asked";
    EXPECT_FALSE(
        CatchSelection(nullptr, nullptr).CalculateNearestKeeperCatchNew(keeper, path.data(), 4, 4, scale));
}

// ---- the game's own grids, loaded through the real request ----

struct LoadedGrids {
    std::shared_ptr<const CatchGrid> fielders, keeper;
};

LoadedGrids LoadContentGrids() {
    BundleFiles folder;
    // The subscription must stand before the requests go out, and folder, its target, is declared
    // first so that it lives longer.
    const EventManager::Subscription answering =
        EventManager::Instance().Subscribe<&BundleFiles::OnLoad>(&folder);
    LoadedGrids grids;
    // The callbacks write to a local by reference, so both answers must have come before the
    // function returns.
    Fielding::LoadCatchGrid(Fielding::kCatchGridPath,
                            [&](std::shared_ptr<const CatchGrid> g) { grids.fielders = g; });
    Fielding::LoadCatchGrid(Fielding::kKeeperGridPath,
                            [&](std::shared_ptr<const CatchGrid> g) { grids.keeper = g; });
    return grids;
}

TEST(ContentGrids, FixedRolesAndEveryReachableHeightHasAClip) {
    const LoadedGrids grids = LoadContentGrids();
    ASSERT_TRUE(grids.fielders && grids.keeper);
    const auto& e = grids.fielders->catchesInfo;
    ASSERT_GE(e.size(), 35u);
    EXPECT_EQ(e[32].CatchType, Type::Catch);
    EXPECT_EQ(e[33].CatchType, Type::Catch);
    EXPECT_TRUE(e[32].CanMiss && e[33].CanMiss);
    for (const auto& entry : e) {
        EXPECT_FALSE(entry.AssistCatch);
    }
    CatchContext context;
    context.outerSquareRadius = 900;
    context.maxOffsetToCatch = kReach;
    // Not selected, so no jitter is added and bestDiff belongs to exactly the height asked.
    CatchPlayer player{{0, 0, -5}, 3, false, false};
    CatchSelection s(grids.fielders, grids.keeper);
    struct Ask {
        Type type;
        bool dive;
        float top;  // the highest ball a clip of this kind reaches, world units
    };
    const Ask asks[] = {{Type::General, false, 0.6f},
                        {Type::FieldThrow, false, 0.7f},
                        {Type::FieldThrow, true, 0.7f},
                        {Type::Catch, false, 0.75f},
                        {Type::Catch, true, 0.75f}};
    for (const Ask& a : asks) {
        // A gap below 0.07 at each step means neighbouring clip heights must lie less than about
        // 0.14 apart after scaling. Duration is ignored in the call, so height alone is on trial.
        for (float h = 0; h <= a.top; h += 0.005f) {
            const auto c =
                s.CalculateNearestCatchFromGrid(player, context, Vector3::zero, {0, h, 10}, 5, kScale, a.type,
                                                true, a.type == Type::Catch, a.dive, false);
            ASSERT_TRUE(c);
            EXPECT_GE(c->bestIndex, 0);
            EXPECT_LT(c->bestDiff, kReach) << "height " << h << " kind " << static_cast<int>(a.type);
        }
    }
    // The keeper: every ball from the ground to head height within a body's width either side
    // meets a pair of gloves within 0.3 m.
    const Vector3 keeper(0, 0, 3.6f);
    const Vector3 scale(kScale, kScale, kScale);
    for (float x = -0.35f; x <= 0.35f; x += 0.05f) {
        for (float y = 0.03f; y <= 0.5f; y += 0.03f) {
            // The point lies half a unit of the rig, 0.146 after scaling, from the keeper along z,
            // at 3.454.
            CricketBall::PredictionPoint p{{x, y, 3.6f - 0.5f * kScale}, 0.6f, true, false};
            const auto take = s.CalculateNearestKeeperCatchNew(keeper, &p, 1, 1, scale);
            ASSERT_TRUE(take);
            const Vector3& o = take->info.offset;
            const Vector3 hands = keeper + Vector3::Scale(Vector3(-o.x, o.y, -o.z), scale);
            // Dividing by 3.42, about 1 / 0.2922, turns 0.3 m into 0.088 world units.
            EXPECT_LT(Vector3::Distance(hands, p.position), 0.3f / 3.42f) << x << ", " << y;
        }
    }
}

// The same balls in two matches of one process choose alike: the loaded grid is only read.
TEST(ContentGrids, TwoMatchesChooseAlike) {
    const LoadedGrids grids = LoadContentGrids();
    ASSERT_TRUE(grids.fielders);
    const CatchGrid pristine = *grids.fielders;
    // Each call makes its own generator, counter and toggle from the same start, so the shared
    // grid is what could carry a difference into the second match.
    const auto playMatch = [&]() {
        engine::RandomGenerator random(2024);
        CatchSelection s(grids.fielders, grids.keeper);
        s.SetRandom(&random);
        CatchContext context;
        context.outerSquareRadius = 900;
        context.maxOffsetToCatch = kReach;
        context.isUserBatting = true;
        std::vector<std::string> picks;
        for (int ball = 0; ball < 60; ++ball) {
            const float h = 0.01f * static_cast<float>(ball % 50);
            const Type type =
                ball % 3 == 0 ? Type::Catch : (ball % 3 == 1 ? Type::FieldThrow : Type::General);
            CatchPlayer player{{5, 0, 5}, 3, ball % 2 == 0, ball % 7 == 0};
            // The target moves out from x 3 to 26.6. The last ball is about 22 units away, a run
            // of over 7 s where 3.8 is the limit.
            const auto c = s.CalculateNearestCatchFromGrid(
                player, context, Vector3::zero, {3.0f + 0.4f * static_cast<float>(ball % 60), h, 8}, 3,
                kScale, type, false, type == Type::Catch, ball % 4 == 0, false);
            // The sign adds the verdict to the clip name, so matches with the same clips but other
            // balls held would still differ.
            picks.push_back(c->info.clipName + (c->info.willCatch ? "+" : "-"));
        }
        return picks;
    };
    const auto first = playMatch();
    const auto second = playMatch();
    EXPECT_EQ(first, second);
    ASSERT_EQ(grids.fielders->catchesInfo.size(), pristine.catchesInfo.size());
    for (size_t i = 0; i < pristine.catchesInfo.size(); ++i) {
        // willCatch is the field the lookup decides, so a write that reached the shared grid and
        // not the copy could show here.
        EXPECT_EQ(grids.fielders->catchesInfo[i].willCatch, pristine.catchesInfo[i].willCatch);
        EXPECT_EQ(grids.fielders->catchesInfo[i].SpecialCatch, pristine.catchesInfo[i].SpecialCatch);
    }
}

TEST(ContentGrids, RefusesMalformedEntries) {
    // Each document breaks one rule: no clipName, an unknown field, an offset of two numbers, an
    // unknown type name, and no catchesInfo list.
    const char* bad[] = {
        R"({"catchesInfo": [{"variation": 1}]})", R"({"catchesInfo": [{"clipName": "a", "spin": 1}]})",
        R"({"catchesInfo": [{"clipName": "a", "offset": [1, 2]}]})",
        R"({"catchesInfo": [{"clipName": "a", "CatchType": "Sometimes"}]})", R"({"grid": []})"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(CatchGrid::Read(engine::json::Parse(text), error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
