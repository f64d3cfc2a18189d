/*
 * Dresses rigs through MatchDressing and checks the kit, look, visible parts and colours each
 * actor ends up with, over two innings, a bowler change and batters coming in. The fixture answers
 * the data layer's events from its own squad, and Innings builds the session event that
 * DressInnings takes. Roster builds each rig on first request and then returns the same one, so
 * whatever one dressing leaves on a rig is still there for the next. Results are read back from
 * the rigs: applied presets, child nodes, active flags and material colours.
 */
#include "cricketers/match_dressing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "builders/jersey_composition.h"
#include "data/records/data_events.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/content/content_paths.h"
#include "match/core/in_game_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"

namespace GameLogic {
namespace {

using GameConsts::CricketerType;
using Presentation::CharacterBaseRig;
using Presentation::CharacterPartType;
namespace IGE = GameEvents::InGameEvents;
namespace DL = Cricket::DataLayer;

// Two kits differ just in the shirt colour and the nation: Kit(0, "3F23BC", "Valdoria") holds
// "JC_Team Kit!3F23BC^3D728F" and "JE_Valdoria", and the other parts are the same for each side.
// Comparing partIDs is therefore enough to tell which side's kit a rig wears.
DL::TeamVisualData Kit(int id, std::string shirt, std::string nation) {
    return {id,
            {{"JC_Team Kit!" + shirt + "^3D728F", "JP_Stripes!789ECC", "JE_" + nation,
              "JR_Pattern!789ECC^D28030", "AC_Kit!D28030^789ECC"}}};
}

// Hair and the number part are what vary. The number takes the last digit of the id, so 207 gives
// "JN_17", and ids with the same last digit share a number.
DL::CharacterVisualData Look(int id, std::string hair) {
    return {
        id,
        {{"FS_Square", "HS_" + hair + "!A0522D", "SK_D9A07A", "SH_Half Sleeve!3F23BC", "HL_Classic Grille",
          "CA_Team Cap!3F23BC", "BA_Light Edge", "HG_Standard", "JN_1" + std::to_string(id % 10)}}};
}

// The same name goes to every player, so the checks on the letter slots hold for whoever fills a
// role; the id is what tells players apart.
DL::PlayerData Player(int id) {
    DL::PlayerData p;
    p.ID = id;
    p.PlayerName = "Sam Halloway";
    return p;
}

// The match's actors: rigs of the generator, kept by slot.
class Roster : public DressingRoster {
public:
    // The template choice counts on the first request for a slot; later calls find the rig already
    // built and ignore it.
    engine::GameObject* Actor(CricketerType slot) override {
        return Get(static_cast<int>(slot), slot == CricketerType::Umpire);
    }
    // Line-up rigs get keys of their own, from 100 up: actor 5 is key 105. They stay apart from
    // the slot rigs as long as slot values are below 100.
    engine::GameObject* AnthemActor(int i) override { return Get(100 + i, false); }
    // Counting the calls lets a test tell a rig that was dressed again from one that was left
    // alone.
    void HandBats() override { ++batsHanded; }
    engine::GameObject* Get(int key, bool umpire) {
        // The lookup inserts an empty entry for a new key, and the reference lets the rig built
        // below be stored straight into the map. Callers get a bare pointer while the map keeps
        // the Ref.
        auto& r = rigs[key];
        if (!r) {
            r = umpire ? Presentation::BuildRig(generator.umpireTemplate)
                       : Presentation::BuildRig(generator.playerTemplate);
        }
        return r.Get();
    }
    CharacterBaseRig* Rig(CricketerType slot) { return Actor(slot)->GetComponent<CharacterBaseRig>(); }
    Presentation::CharacterGenerator generator;
    std::map<int, engine::Ref<engine::GameObject>> rigs;
    int batsHanded = 0;
};

class MatchDressingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running side by side out of each other's
        // prefs.
        dir = std::filesystem::temp_directory_path() / ("cricket_dressing_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
        // Without the variable the content is looked up under the working directory, as
        // ./content/data.
        const char* source = std::getenv("CRICKET_SOURCE_DIR");
        ContentPaths::SetResourcesRoot(std::filesystem::path(source ? source : ".") / "content" / "data");
        // Starts the test without jerseys cached by an earlier test in the same process.
        Presentation::Jersey::ClearCaches();
        // The data layer's answers for the anthem line-up: eleven players, one without a look.
        answers = EventManager::Instance().Subscribe<GameEvents::Data::TeamInfo::GetTeamPlayersData>(
            [this](GameEvents::Data::TeamInfo::GetTeamPlayersData& e) {
                // The list is rebuilt for each request and holds pointers into `squad`, so the
                // squad must not grow or shrink while a receiver still uses them.
                list.clear();
                for (auto& p : squad) {
                    list.push_back(&p);
                }
                e.callBack(&list);
            });
        looks = EventManager::Instance().Subscribe<GameEvents::Data::PlayerVisualInfo::GetPlayerVisualData>(
            [](GameEvents::Data::PlayerVisualInfo::GetPlayerVisualData& e) {
                // One static look is overwritten by each request, so the pointer handed to the
                // callback holds this player's look just until the next request.
                static DL::CharacterVisualData look;
                look = Look(e.ID, "Wavy");
                // Player 205 is the one without a look: the callback still runs, but with null.
                e.callBack(e.ID == 205 ? nullptr : &look);
            });
        // Twelve players, ids 200 to 211; the line-up check reads the first eleven, 200 to 210.
        // Filling the squad after subscribing is fine, because the handler reads it when the event
        // arrives.
        for (int i = 0; i < 12; ++i) {
            squad.push_back(Player(200 + i));
        }
    }
    void TearDown() override {
        // The player handler captures `this`, so the subscriptions are given up before the fixture
        // goes away.
        answers = {};
        looks = {};
        EventManager::Instance().Release();
        ContentPaths::SetResourcesRoot({});
        engine::Prefs::ConfigureDefault({});
        // Comes last, once the prefs have been pointed away from this directory.
        std::filesystem::remove_all(dir);
    }

    // Builds the event for one innings with fixed ids: batsman 1, runner 2, bowler 3, keeper 4 and
    // fielders 10 to 18. `lookOf`, when given, supplies the look of each of these players; the
    // umpire's look is always the one written below.
    IGE::OnTeamSessionStartedEvent Innings(const DL::TeamVisualData& batting,
                                           const DL::TeamVisualData& bowling, bool second,
                                           std::function<DL::CharacterVisualData(int id)> lookOf = {}) {
        // An empty std::function tests false, so without `lookOf` each role gets its own hair
        // style. With it, the `hair` argument is ignored.
        auto LookOf = [&](int id, const char* hair) { return lookOf ? lookOf(id) : Look(id, hair); };
        IGE::OnTeamSessionStartedEvent e;
        auto data = std::make_shared<MatchData>();
        auto batsman = std::make_shared<BatsmanInfo>();
        batsman->playerData = Player(1);
        batsman->CharacterVisualData = LookOf(1, "Buzz");
        auto runner = std::make_shared<BatsmanInfo>();
        runner->playerData = Player(2);
        runner->CharacterVisualData = LookOf(2, "Spiky");
        auto bowler = std::make_shared<BowlerInfo>();
        bowler->playerData = Player(3);
        bowler->CharacterVisualData = LookOf(3, "Wavy");
        data->activeBatsmanInfo = batsman;
        data->activeRunnerInfo = runner;
        data->activeBowlerInfo = bowler;
        // A target is attached for the second innings alone.
        if (second) {
            data->targetScoreInfo = std::make_shared<TargetScoreInfo>();
        }
        e.matchData = data;
        e.keeperPlayerData = Player(4);
        e.keeperVisualData = LookOf(4, "Short Crop");
        // The two lists run in parallel: entry k of both belongs to fielder 10 + k.
        for (int k = 0; k < 9; ++k) {
            e.fieldersPlayerData.push_back(Player(10 + k));
            e.fieldersVisualData.push_back(LookOf(10 + k, "Curly Top"));
        }
        e.umpireVisualData = {
            0, {{"FS_Oval", "HS_Short Crop!555555", "SH_Umpire Coat!1A1A1A", "CA_Umpire Hat!1A1A1A"}}};
        e.battingTeamVisualData = batting;
        e.bowlingTeamVisualData = bowling;
        e.battingTeamVisualData.teamID = batting.teamID;
        return e;
    }

    std::filesystem::path dir;
    std::vector<DL::PlayerData> squad;
    GameEvents::Data::PlayerInfo::PlayerList list;
    EventManager::Subscription answers, looks;
};

// A null transform counts as not shown. Only the object's own flag is read, so a part under a
// hidden parent can still count as shown here.
bool Shown(engine::Transform* t) {
    return t && t->gameObject()->activeSelf();
}

TEST_F(MatchDressingTest, BothSidesInBothInningsAndTheAnthemLineUp) {
    auto roster = std::make_unique<Roster>();
    MatchDressing dressing(*roster);
    const auto a = Kit(0, "3F23BC", "Valdoria");
    const auto b = Kit(1, "F26DA7", "Kestmark");
    struct Case {
        const DL::TeamVisualData& batting;
        const DL::TeamVisualData& bowling;
        bool second;
    };
    // The sides swap roles on the same rigs, so the second pass also shows that nothing of the
    // first kit is left in the applied preset.
    for (const Case& c : {Case{a, b, false}, Case{b, a, true}}) {
        SCOPED_TRACE(c.second ? "second innings" : "first innings");
        dressing.DressInnings(Innings(c.batting, c.bowling, c.second));
        for (CricketerType slot : {CricketerType::Batsman, CricketerType::Runner}) {
            EXPECT_EQ(roster->Rig(slot)->appliedTeamPreset->partIDs, c.batting.visualPreset.partIDs);
        }
        // Fielder1 and Fielder9 stand for the whole field as its two ends.
        for (CricketerType slot : {CricketerType::Bowler, CricketerType::Keeper, CricketerType::Fielder1,
                                   CricketerType::Fielder9}) {
            EXPECT_EQ(roster->Rig(slot)->appliedTeamPreset->partIDs, c.bowling.visualPreset.partIDs);
        }
        EXPECT_FALSE(roster->Rig(CricketerType::Umpire)->appliedTeamPreset);
        // The looks are each player's own, in both innings: the batsman's buzz cut came back
        // from the template for the second innings.
        EXPECT_TRUE(roster->Actor(CricketerType::Batsman)->FindChild("HS_Buzz", true));
        EXPECT_TRUE(roster->Rig(CricketerType::Keeper)->isKeeper);
        EXPECT_TRUE(
            Shown(roster->Rig(CricketerType::Keeper)->GetPartParentForPartType(CharacterPartType::Cap)));
        EXPECT_FALSE(Shown(roster->Rig(CricketerType::Bowler)->GetPadParent()));
        EXPECT_TRUE(Shown(roster->Rig(CricketerType::Batsman)->GetPadParent()));
        // The surname on the back: "HALLOWAY" centred on ten slots fills slots 1 to 8.
        const auto& slots = roster->Rig(CricketerType::Batsman)->playerNameLetterObjs;
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i]->activeSelf(), i >= 1 && i <= 8) << i;
        }
        // The anthem line-up: the batting side's first eleven, one without a look left as it was.
        for (int i = 0; i < 11; ++i) {
            engine::GameObject* actor = roster->AnthemActor(i);
            auto* rig = actor->GetComponent<CharacterBaseRig>();
            // Nothing else dresses this rig, so it must still have no team preset after both
            // innings.
            if (200 + i == 205) {
                EXPECT_FALSE(rig->appliedTeamPreset) << i;
                continue;
            }
            // Dressing names the line-up actor after his player's id, which shows that actor i got
            // squad entry i.
            EXPECT_EQ(actor->name(), std::to_string(200 + i));
            EXPECT_EQ(rig->appliedTeamPreset->partIDs, c.batting.visualPreset.partIDs) << i;
            EXPECT_TRUE(Shown(rig->GetPartParentForPartType(CharacterPartType::Cap)));
            EXPECT_FALSE(Shown(rig->GetPartParentForPartType(CharacterPartType::Helmet)));
        }
    }
    // One hand-out for each innings dressed.
    EXPECT_EQ(roster->batsHanded, 2);
    // A new bowler of the fielding side, with his name.
    dressing.DressNewBowler(IGE::UpdateBowlerAppearanceEvent(Look(7, "Buzz"), b, "Al Ng"));
    // The second innings left this rig in a's kit, so finding b's parts shows that the kit came
    // from the event.
    EXPECT_EQ(roster->Rig(CricketerType::Bowler)->appliedTeamPreset->partIDs, b.visualPreset.partIDs);
    // His surname "NG" on ten slots: slots 4 and 5.
    const auto& bowlerSlots = roster->Rig(CricketerType::Bowler)->playerNameLetterObjs;
    // The first slot is (10 - 2) / 2 = 4. This rig's bowler was a Halloway until now, so the
    // letters of the longer name must also have been switched off.
    for (size_t i = 0; i < bowlerSlots.size(); ++i) {
        EXPECT_EQ(bowlerSlots[i]->activeSelf(), i == 4 || i == 5) << i;
    }
    // Lets go of the rigs while the dressing and the generator still exist; at the end of the
    // scope `dressing` would be destroyed before the roster.
    roster->rigs.clear();
}

// Between balls a batting slot's actor takes his new player's look from the data layer, in the
// batting side's kit as worn: after a wicket, or after a strike change (the other batter's look);
// the same player again, or one without a look, leaves the rig as it is.
TEST_F(MatchDressingTest, ABatterComingInWearsHisOwnLookInTheSidesKit) {
    auto roster = std::make_unique<Roster>();
    MatchDressing dressing(*roster);
    const auto a = Kit(0, "3F23BC", "Valdoria");
    const auto b = Kit(1, "F26DA7", "Kestmark");
    dressing.DressInnings(Innings(b, a, false));
    // The cases below start from this state, so the test stops here if it does not hold.
    ASSERT_EQ(roster->Rig(CricketerType::Batsman)->appliedCharPreset.partIDs,
              Look(1, "Buzz").visualPreset.partIDs);
    // A copy, so that later dressings of the rig cannot change what it is compared with.
    const auto worn = roster->Rig(CricketerType::Batsman)->appliedTeamPreset->partIDs;
    struct Case {
        CricketerType slot;
        int player;
        std::vector<std::string> look;
        int dressed;  // re-dressed (its bats handed again) or left as it was
    };
    // The cases build on each other and must stay in this order. Player 1 moves to the runner's
    // slot with "Wavy" hair, not the "Buzz" of the innings event, which shows that his look came
    // from the data layer. Asking for him again changes nothing, and 205 has no look, so the
    // batsman's slot keeps 207's.
    for (const Case& c : {Case{CricketerType::Batsman, 207, Look(207, "Wavy").visualPreset.partIDs, 1},
                          Case{CricketerType::Runner, 1, Look(1, "Wavy").visualPreset.partIDs, 1},
                          Case{CricketerType::Runner, 1, Look(1, "Wavy").visualPreset.partIDs, 0},
                          Case{CricketerType::Batsman, 205, Look(207, "Wavy").visualPreset.partIDs, 0}}) {
        SCOPED_TRACE(c.player);
        const int handed = roster->batsHanded;
        dressing.DressBatter(c.slot, c.player);
        EXPECT_EQ(roster->Rig(c.slot)->appliedCharPreset.partIDs, c.look);
        EXPECT_EQ(roster->Rig(c.slot)->appliedTeamPreset->partIDs, worn) << "in the side's kit";
        EXPECT_TRUE(Shown(roster->Rig(c.slot)->GetPadParent()));
        EXPECT_FALSE(Shown(roster->Rig(c.slot)->GetPartParentForPartType(CharacterPartType::Cap)));
        EXPECT_EQ(roster->batsHanded, handed + c.dressed);
    }
    roster->rigs.clear();
}

// The colour of a rig's part: the material of `piece` under the variant `variant`; nothing when
// the variant is gone or not shown.
std::optional<engine::Color32> Worn(engine::GameObject* rig, const char* variant, const char* piece) {
    engine::GameObject* part = rig->FindChild(variant, true);
    // Both the variant and its direct parent must be active, so a variant left on under a hidden
    // holder counts as not worn. Being a found child, the part has a parent to ask.
    if (!part || !part->activeSelf() || !part->transform()->parent()->gameObject()->activeSelf()) {
        return std::nullopt;
    }
    engine::GameObject* p = part->FindChild(piece, true);
    auto* r = p ? p->GetComponent<engine::MeshRenderer>() : nullptr;
    return r ? std::optional(engine::Color32(r->sharedMaterial()->color())) : std::nullopt;
}

TEST_F(MatchDressingTest, CapsHelmetsAndHandBandsAreTheSidesInBothInnings) {
    auto roster = std::make_unique<Roster>();
    MatchDressing dressing(*roster);
    // Two sides whose players come from other sides: each look carries its own side's colours.
    auto a = Kit(0, "1C1C3A", "Valdoria");
    // The side's own cap, helmet and hand band colours are added to the plain kit; in the first
    // test the kits have none.
    a.visualPreset.partIDs.insert(a.visualPreset.partIDs.end(),
                                  {"CA_Kit!1C1C3A", "HL_Kit!1C1C3A^D4AF37", "HB_Kit!D4AF37"});
    auto b = Kit(1, "F26DA7", "Kestmark");
    b.visualPreset.partIDs.insert(b.visualPreset.partIDs.end(),
                                  {"CA_Kit!F26DA7", "HL_Kit!F26DA7^D126EC", "HB_Kit!D126EC"});
    // The same hex values as in the part ids, split into bytes: "D4AF37" becomes D4, AF, 37. The
    // ids carry no alpha, so it is written here as 255.
    const engine::Color32 capA{0x1C, 0x1C, 0x3A, 255}, bandA{0xD4, 0xAF, 0x37, 255};
    const engine::Color32 capB{0xF2, 0x6D, 0xA7, 255}, bandB{0xD1, 0x26, 0xEC, 255};
    // None of these equals a side's cap colour, so a side's colour on a rig cannot have come from
    // the player's own look.
    const char* ownCaps[] = {"3F23BC", "906149", "025C9C", "AC96EF"};
    // A look of the player's own side; every other player (by innings) wears a sweat band.
    auto look = [&](int id, bool second) {
        const std::string cap = ownCaps[id % 4];
        // Even ids wear the band in the first innings and odd ids in the second. Each rig thus
        // goes from band to none or back: player 2 has one and then loses it, player 1 the other
        // way round.
        const bool band = (id % 2 == 0) != second;
        return DL::CharacterVisualData{
            id,
            {{"FS_Square", "HS_Wavy!A0522D", "SK_D9A07A", "SH_Half Sleeve!" + cap,
              "HL_" + std::string(id % 3 ? "Classic Grille" : "Open Face") + "!" + cap + "^789ECC",
              "CA_Team Cap!" + cap, "HB_" + std::string(band ? "Sweat Band!" : "None!") + cap,
              "BA_Light Edge", "HG_Standard", "JN_1" + std::to_string(id % 10)}}};
    };
    struct Case {
        const DL::TeamVisualData& batting;
        const DL::TeamVisualData& bowling;
        bool second;
        // Expected colours by role, so they swap together with the sides.
        engine::Color32 battingCap, battingBand, bowlingCap, bowlingBand;
    };
    for (const Case& c :
         {Case{a, b, false, capA, bandA, capB, bandB}, Case{b, a, true, capB, bandB, capA, bandA}}) {
        SCOPED_TRACE(c.second ? "second innings" : "first innings");
        auto e = Innings(c.batting, c.bowling, c.second, [&](int id) { return look(id, c.second); });
        dressing.DressInnings(e);
        // The batsmen in their side's helmets, whatever the grille.
        for (auto [slot, id] : {std::pair{CricketerType::Batsman, 1}, std::pair{CricketerType::Runner, 2}}) {
            const char* helmet = id % 3 ? "HL_Classic Grille" : "HL_Open Face";
            EXPECT_EQ(Worn(roster->Actor(slot), helmet, "Shell"), c.battingCap) << id;
            // Repeats the rule in `look`, so the two must be changed together.
            const bool band = (id % 2 == 0) != c.second;
            EXPECT_EQ(Worn(roster->Actor(slot), "HB_Sweat Band", "L"),
                      band ? std::optional(c.battingBand) : std::nullopt)
                << id;
        }
        // The fielding side in one cap; its players' hand bands each as the look says.
        EXPECT_EQ(Worn(roster->Actor(CricketerType::Keeper), "CA_Team Cap", "Crown"), c.bowlingCap);
        for (int k = 0; k < 9; ++k) {
            // Relies on the nine fielder slots having consecutive values, so that k = 8 lands on
            // Fielder9.
            engine::GameObject* fielder =
                roster->Actor(static_cast<CricketerType>(int(CricketerType::Fielder1) + k));
            EXPECT_EQ(Worn(fielder, "CA_Team Cap", "Crown"), c.bowlingCap) << k;
            // 10 + k is the id Innings gives this fielder: k = 0 is player 10, who wears a band in
            // the first innings and none in the second.
            const bool band = ((10 + k) % 2 == 0) != c.second;
            EXPECT_EQ(Worn(fielder, "HB_Sweat Band", "R"), band ? std::optional(c.bowlingBand) : std::nullopt)
                << k;
        }
    }
    roster->rigs.clear();
}

}  // namespace
}  // namespace GameLogic
