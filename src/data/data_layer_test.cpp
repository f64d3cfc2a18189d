#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include <unistd.h>

#include "data/game_data_controller.h"
#include "data/records/bowling_style_table.h"
#include "data/records/character_part.h"
#include "data/records/data_events.h"
#include "data/roster/content_manager.h"
#include "data/roster/player_data_container.h"
#include "data/roster/player_visual_data_container.h"
#include "data/roster/stadium_data_container.h"
#include "data/roster/team_data_container.h"
#include "engine/core/application.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/asset_bundle_config_file_manager.h"
#include "foundation/content/asset_bundle_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/save_manager_controller.h"

namespace {

using namespace Cricket::DataLayer;
using ControlLayer::GameDataController;
namespace TI = GameEvents::Data::TeamInfo;
namespace PI = GameEvents::Data::PlayerInfo;
namespace VI = GameEvents::Data::PlayerVisualInfo;
namespace SI = GameEvents::Data::StadiumInfo;

// A fresh store in a temporary folder, the authored content, and an empty bus per test; Restart
// brings the data layer up again over the same store file, as a new launch would.
class DataLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("cricket_data_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
        DataContent::SetRoot(ContentRoot());
    }
    void TearDown() override {
        data.reset();
        EventManager::Instance().Release();
        DataContent::SetRoot(ContentRoot());
        DataContent::SetBundleLookup(nullptr);
        engine::Prefs::ConfigureDefault({});
        std::filesystem::remove_all(dir);
    }

    static std::filesystem::path ContentRoot() {
        const char* source = std::getenv("CRICKET_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "content" / "data";
    }

    void Start() {
        readiness = EventManager::Instance().Subscribe<GameEvents::DataInitializationDoneEvent>(
            [this](GameEvents::DataInitializationDoneEvent& e) {
                readyEvents.push_back({e.success, Names()});
            });
        data = std::make_unique<GameDataController>();
        data->Initialize();
    }
    void Restart() {
        data.reset();
        readyEvents.clear();
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
        Start();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto* c : data->Containers()) {
            names.emplace_back(c->ContainerTypeName());
        }
        return names;
    }

    const PlayerData* Player(int id) {
        const PlayerData* out = nullptr;
        Utils::EventAsync(
            PI::GetPlayerData({id}, [&](const PI::PlayerList* players) { out = players->at(0); }));
        return out;
    }
    std::vector<int> Squad(int team, bool eleven = false) {
        std::vector<int> out;
        Utils::EventAsync(
            TI::GetTeamPlayerIDs(team, eleven, [&](const std::vector<int>* ids) { out = *ids; }));
        return out;
    }
    CharacterVisualData Look(int id) {
        CharacterVisualData out;
        Utils::EventAsync(VI::GetPlayerVisualData(id, [&](const CharacterVisualData* look) { out = *look; }));
        return out;
    }
    CustomizableStadiumSlot Slot(const std::string& id) {
        CustomizableStadiumSlot out;
        Utils::EventAsync(
            SI::GetStadiumSlotEvent(id, [&](const CustomizableStadiumSlot* slot) { out = *slot; }));
        return out;
    }

    struct Ready {
        bool success;
        std::vector<std::string> containers;
    };
    std::filesystem::path dir;
    std::unique_ptr<GameDataController> data;
    std::vector<Ready> readyEvents;
    EventManager::Subscription readiness;
};

TEST_F(DataLayerTest, LoadsTheAuthoredContentInRegistryOrderAndAnnouncesItOnce) {
    engine::CapturingLogSink log;
    Start();
    EXPECT_TRUE(readyEvents.empty()) << "the ready event is queued, not delivered at once";
    EventManager::Instance().Update();
    ASSERT_EQ(readyEvents.size(), 1u);
    EXPECT_TRUE(readyEvents[0].success);
    EXPECT_EQ(readyEvents[0].containers,
              (std::vector<std::string>{
                  "Cricket::DataLayer::TeamDataContainer", "Cricket::DataLayer::PlayerDataContainer",
                  "Cricket::DataLayer::PlayerVisualDataContainer", "Cricket::DataLayer::StadiumDataContainer",
                  "Cricket::DataLayer::StoreCurrencyManager", "Cricket::DataLayer::StoreDataContainer"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // Every later RegisterEvents (after a scene load) announces once more, without doubling listeners.
    data->RegisterEvents();
    EventManager::Instance().Update();
    EXPECT_EQ(readyEvents.size(), 2u);
    int answers = 0;
    Utils::EventAsync(TI::GetTeamName(0, [&](const std::string&) { ++answers; }));
    EXPECT_EQ(answers, 1);
}

TEST_F(DataLayerTest, EditsOfPlayerSquadLooksAndSlotsSurviveARestart) {
    Start();
    PlayerData edited = *Player(7);
    edited.PlayerName = "Renamed Player";
    edited.Bowling = GameConsts::BowlingStyle::LeftArmPaceVariationThree;
    Utils::EventAsync(PI::EditPlayerData(edited));

    std::vector<int> squad = Squad(3);
    std::reverse(squad.begin(), squad.end());
    SaveManager::SetString("teamSquadCust3", SquadText(squad));
    Utils::EventAsync(TI::RefreshTeamPlayerIDs(3));
    EXPECT_EQ(Squad(3), squad);

    CharacterPreset look = Look(5).visualPreset;
    look.UpdatePresetID("HS_Buzz");
    look.UpdatePresetPrimaryColor("SK", "C08050");
    Utils::EventAsync(VI::SetCharacterVisualData(5, look));

    TeamPreset kit;
    Utils::EventAsync(VI::GetTeamVisualData(2, [&](const TeamVisualData* k) { kit = k->visualPreset; }));
    kit.UpdatePresetPrimaryColor("JC", "ABCDEF");
    Utils::EventAsync(VI::SetTeamVisualData(2, kit));
    CharacterPreset umpire;
    Utils::EventAsync(
        VI::GetUmpireVisualData([&](const CharacterVisualData* u) { umpire = u->visualPreset; }));
    umpire.UpdatePresetID("CA_Wide Hat!000000");
    Utils::EventAsync(VI::SetUmpireVisualData(umpire));

    Utils::EventAsync(SI::SaveStadiumSlotPitchEvent("slot_4", "Pitch_Dusty"));
    CustomizableStadiumSlot slot = Slot("slot_15");
    slot.ownedParts.push_back("Stand_Members");
    slot.isLocked = false;
    Utils::EventAsync(SI::SaveStadiumSlotEvent("slot_15", slot));

    Restart();
    EXPECT_EQ(Player(7)->PlayerName, "Renamed Player");
    EXPECT_FALSE(Player(7)->IsRightHandedBowler());
    EXPECT_EQ(Squad(3), squad) << "the saved squad is read at start-up";
    EXPECT_EQ(Look(5).visualPreset.partIDs, look.partIDs);
    TeamPreset kitAfter;
    Utils::EventAsync(VI::GetTeamVisualData(2, [&](const TeamVisualData* k) { kitAfter = k->visualPreset; }));
    EXPECT_EQ(kitAfter.partIDs, kit.partIDs);
    CharacterPreset umpireAfter;
    Utils::EventAsync(
        VI::GetUmpireVisualData([&](const CharacterVisualData* u) { umpireAfter = u->visualPreset; }));
    EXPECT_EQ(umpireAfter.partIDs, umpire.partIDs);

    StadiumPreset pitchPreset;
    std::string error;
    ASSERT_TRUE(ParseRecord(Slot("slot_4").stadiumPreset, pitchPreset, error)) << error;
    EXPECT_EQ(pitchPreset.Pitch, "Pitch_Dusty");
    EXPECT_EQ(pitchPreset.Stands.size(), 6u) << "only the pitch changed";
    EXPECT_TRUE(Slot("slot_15").IsPartOwned("Stand_Members"));
    EXPECT_FALSE(Slot("slot_15").isLocked);
}

TEST_F(DataLayerTest, CorruptSavedRecordsAreLoggedAndTheBuiltInOnesUsed) {
    Start();
    std::string builtInName = Player(12)->PlayerName;
    std::vector<int> builtInSquad = Squad(1);
    CharacterPreset builtInLook = Look(9).visualPreset;
    CustomizableStadiumSlot builtInSlot = Slot("slot_2");
    data.reset();

    SaveManager::SetString("PlayerTeamData12", R"({"ID":12,"PlayerName":"Bad","Bowling":99})");
    SaveManager::SetString("PlayerTeamData13", "{not json");
    SaveManager::SetString("PlayerTeamData14", R"({"ID":99,"PlayerName":"Someone else"})");
    SaveManager::SetString("teamSquadCust1", "1-2-three");
    SaveManager::SetString("CharacterPresetData9", R"({"partIDs":["HS_Short!nothex"]})");
    SaveManager::SetString("TeamPresetData0", R"({"partIDs":"JC_Kit"})");
    SaveManager::SetString("UmpirePresetData", "[]");
    SaveManager::SetString("CheerleaderPresetData", R"({"partIDs":[1,2]})");
    SaveManager::SetString("StadiumSlotData2", R"({"slotID":"slot_2","stadiumPreset":"{broken"})");
    SaveManager::SetString("StadiumSlotData5", R"({"slotID":"slot_6","stadiumPreset":"{}"})");
    SaveManager::SetString("UmpireShirt", "red");

    engine::CapturingLogSink log;
    Restart();
    EventManager::Instance().Update();
    ASSERT_EQ(readyEvents.size(), 1u);
    EXPECT_TRUE(readyEvents[0].success) << "corrupt saves do not fail the content";
    EXPECT_EQ(Player(12)->PlayerName, builtInName);
    EXPECT_TRUE(GameConsts::IsDefinedBowlingStyle(static_cast<int>(Player(12)->GetBowlingStyle())));
    EXPECT_NE(Player(13), nullptr);
    EXPECT_EQ(Player(14)->ID, 14);
    EXPECT_EQ(Squad(1), builtInSquad);
    EXPECT_TRUE(log.Contains("TeamData - Exception in converting user saved list to int. Exception : "));
    EXPECT_EQ(Look(9).visualPreset.partIDs, builtInLook.partIDs);
    const CharacterVisualData* umpire = nullptr;
    Utils::EventAsync(VI::GetUmpireVisualData([&](const CharacterVisualData* u) { umpire = u; }));
    ASSERT_NE(umpire, nullptr);
    EXPECT_FALSE(umpire->visualPreset.partIDs.empty());
    EXPECT_EQ(Slot("slot_2").stadiumPreset, builtInSlot.stadiumPreset);
    EXPECT_EQ(Slot("slot_5").slotID, "slot_5");
    for (const char* key : {"PlayerTeamData12", "PlayerTeamData13", "CharacterPresetData9", "TeamPresetData0",
                            "UmpirePresetData", "CheerleaderPresetData", "StadiumSlotData2"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("saved data under ") + key)) << key;
    }
}

TEST_F(DataLayerTest, MissingContentReportsFailureWithoutCrashing) {
    std::filesystem::path empty = dir / "no_content";
    std::filesystem::create_directories(empty);
    DataContent::SetRoot(empty);
    engine::CapturingLogSink log;
    Start();
    EventManager::Instance().Update();
    ASSERT_EQ(readyEvents.size(), 1u);
    EXPECT_FALSE(readyEvents[0].success);
    EXPECT_EQ(readyEvents[0].containers.size(), 6u) << "a container that failed is still registered";
    std::string name = "x";
    Utils::EventAsync(TI::GetTeamName(0, [&](const std::string& n) { name = n; }));
    EXPECT_EQ(name, "");
    std::vector<CustomizableStadiumSlot> slots{CustomizableStadiumSlot{}};
    Utils::EventAsync(SI::GetAllStadiumSlotsEvent([&](const auto& all) { slots = all; }));
    EXPECT_TRUE(slots.empty());
}

TEST_F(DataLayerTest, ContentIsReadFromALoadedBundleWhenThereIsOne) {
    struct TwoCopies : DataBundle {
        std::vector<std::string> LoadAllAssets(std::string_view type) const override {
            if (type != "GameContent") {
                return {};
            }
            return {R"({"PlayerInfo":[{"ID":1,"PlayerName":"From Bundle"}],
                        "TeamInfo":[{"TeamIndex":0,"TeamName":"Bundle XI","PlayerIDs":"1"}]})",
                    R"({"PlayerInfo":[]})"};
        }
    } bundle;
    DataContent::SetBundleLookup(
        [&](std::string_view key) -> const DataBundle* { return key == "GameContent" ? &bundle : nullptr; });
    engine::CapturingLogSink log;
    Start();
    EXPECT_EQ(Player(1)->PlayerName, "From Bundle");
    EXPECT_EQ(Squad(0), std::vector<int>{1});
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "PlayerDataManager - Typeof 'GameContent' is having multiple copies in asset bundle !! "
                     "Loading with first copy"));
    EXPECT_TRUE(log.Contains("In-correct number of players configured for country :Bundle XI"));
}

// A bundle the content system delivered is what the data layer reads: the same reader as every
// other asset, so a downloaded or high-definition roster is used.
TEST_F(DataLayerTest, ADeliveredBundleIsReadThroughTheContentSystem) {
    engine::Application app;
    const std::filesystem::path content = dir / "content";
    std::string roster, error;
    ASSERT_TRUE(DataContent::ReadText("GameData/GameContent", roster, error)) << error;
    engine::json::Value tree = engine::json::Parse(roster);
    engine::json::Value players = tree["PlayerInfo"];
    engine::json::Value first = players[0];
    first.Set("PlayerName", "Delivered Name");
    engine::json::Value changed = engine::json::Value::MakeArray();
    changed.Append(first);
    for (std::size_t i = 1; i < players.Count(); ++i) {
        changed.Append(players[i]);
    }
    tree.Set("PlayerInfo", changed);
    std::filesystem::create_directories(content / "bundles" / "GameContent");
    std::ofstream(content / "bundles" / "GameContent" / "GameContentHD.json") << engine::json::Dump(tree);
    std::ofstream(content / "bundles" / "GameContent" / "GameContent.json") << roster;
    std::ofstream(content / "bundles" / "GameContent" / "bundle.json") << R"({"version": 1})";
    engine::Application::SetContentPath(content.string());
    const std::string config =
        R"({"BeforeMainMenuGroupNode": {"GameContent": {"link": "file:bundles/GameContent", "version": 1}}})";
    SaveManager::SetString(AssetBundleConfigFileManager::Instance().prefKey, config);
    ASSERT_TRUE(AssetBundleConfigFileManager::Instance().ReadConfig(config));
    AssetBundleManager::DownloadAssetBundleGroup("BeforeMainMenu", nullptr);
    for (int i = 0; i < 50 && !AssetBundleManager::IsAssetBundleExits("GameContent"); ++i) {
        app.Frame(0.02f);
    }
    ASSERT_TRUE(AssetBundleManager::IsAssetBundleExits("GameContent"));
    DataContent::SetHighDefinition(true);
    Start();
    DataContent::SetHighDefinition(false);
    EXPECT_EQ(Player(first["ID"].AsInt())->PlayerName, "Delivered Name") << "the bundle's HD roster";
    AssetBundleManager::Reset();
    AssetBundleConfigFileManager::Reset();
    engine::Application::SetContentPath("");
}

TEST_F(DataLayerTest, RegistryLookupsAndDuplicates) {
    Start();
    engine::CapturingLogSink log;
    EXPECT_NE(data->GetIDataContainers<PlayerDataContainer>(), nullptr);
    EXPECT_EQ(data->GetIDataContainers<IDataContainer>(), nullptr);
    EXPECT_TRUE(
        log.Contains("GameDataController - DataContainer, Cricket::DataLayer::IDataContainer is not "
                     "avilable. Returning null !!"));
    data->addIDataController(ContentManager::Load<StadiumDataContainer>(data.get()));
    EXPECT_TRUE(log.Contains("DataContainer, Cricket::DataLayer::StadiumDataContainer already added !!"));
    EXPECT_EQ(data->Containers().size(), 6u);
    int answers = 0;
    Utils::EventAsync(SI::GetAllStadiumSlotsEvent([&](const auto&) { ++answers; }));
    EXPECT_EQ(answers, 1);

    StadiumDataContainer stray(data.get());
    EXPECT_EQ(data->removeIDataController(&stray), nullptr);
    EXPECT_TRUE(log.Contains("is not present to remove !!"));
    std::unique_ptr<IDataContainer> removed =
        data->removeIDataController(data->GetIDataContainers<StadiumDataContainer>());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(data->Containers().size(), 5u);
    EXPECT_FALSE(EventManager::Instance().HasListeners<SI::GetStadiumSlotEvent>());
}

TEST_F(DataLayerTest, TeamQueries) {
    Start();
    std::vector<int> full = Squad(0);
    EXPECT_GE(full.size(), 15u);
    EXPECT_EQ(Squad(0, true), std::vector<int>(full.begin(), full.begin() + 11));
    const std::vector<int>* first = nullptr;
    const std::vector<int>* second = nullptr;
    Utils::EventAsync(TI::GetTeamPlayerIDs(0, false, [&](const std::vector<int>* ids) { first = ids; }));
    Utils::EventAsync(TI::GetTeamPlayerIDs(0, false, [&](const std::vector<int>* ids) { second = ids; }));
    EXPECT_EQ(first, second) << "the whole squad is the team's own list";

    // A squad of ten is answered as it is, even for the playing eleven.
    SaveManager::SetString("teamSquadCust4", "1-2-3-4-5-6-7-8-9-10");
    Utils::EventAsync(TI::RefreshTeamPlayerIDs(4));
    EXPECT_EQ(Squad(4, true).size(), 10u);

    const std::vector<int>* league = nullptr;
    Utils::EventAsync(TI::GetTeamIndexesOfTeamType(GameConsts::TeamType::ZIZ,
                                                   [&](const std::vector<int>* ids) { league = ids; }));
    ASSERT_NE(league, nullptr);
    auto* teams = data->GetIDataContainers<TeamDataContainer>();
    for (int index : *league) {
        EXPECT_TRUE(teams->GetTeam(index)->ZIZ);
        EXPECT_FALSE(teams->GetTeam(index)->International);
    }
    EXPECT_EQ(teams->GetAvailableTeams(GameConsts::TeamType::All)->size(), teams->Teams().size());
    EXPECT_EQ(teams->GetAvailableTeams(GameConsts::TeamType::None), nullptr);

    std::string name = "x";
    Utils::EventAsync(TI::GetTeamName(999, [&](const std::string& n) { name = n; }));
    EXPECT_EQ(name, "");
    EXPECT_EQ(data->GetIDataContainers<PlayerDataContainer>()->GetPlayerName(99999), "Player Name Not Found");

    const TeamJerseyData* jersey = nullptr;
    std::string jerseyHex;
    Utils::EventAsync(TI::GetTeamJerseyData(0, [&](const TeamJerseyData* j) {
        jersey = j;
        jerseyHex = engine::ColorUtility::ToHtmlStringRGB(j->jerseyMat);
    }));
    EXPECT_NE(jersey, nullptr);
    EXPECT_EQ(jerseyHex, teams->GetTeam(0)->JerseyMat);

    // A few authored sides are of the first rank, by name or short name; not every side is.
    int strong = 0;
    for (const TeamData* team : teams->Teams()) {
        const bool byName =
            EventManager::Instance().Ask(TI::IsStrongOpponentEvent(team->TeamName)).value_or(false);
        EXPECT_EQ(byName, team->strongOpponent) << team->TeamName;
        EXPECT_EQ(
            EventManager::Instance().Ask(TI::IsStrongOpponentEvent(team->TeamNameShort)).value_or(false),
            team->strongOpponent);
        strong += team->strongOpponent ? 1 : 0;
    }
    EXPECT_GE(strong, 2);
    EXPECT_LT(strong, static_cast<int>(teams->Teams().size()));
    EXPECT_FALSE(EventManager::Instance().Ask(TI::IsStrongOpponentEvent("No Such Side")).value_or(true));

    engine::CapturingLogSink log;
    PlayerData unknown;
    unknown.ID = 99999;
    Utils::EventAsync(PI::EditPlayerData(unknown));
    EXPECT_TRUE(log.Contains("Player ID not found"));
    EXPECT_FALSE(SaveManager::HasKey("PlayerTeamData99999"));
}

// The roster is what a real game needs: enough sides and players, every role and every style,
// and a look, kit and flag for everyone.
TEST_F(DataLayerTest, AuthoredRosterIsComplete) {
    Start();
    auto* teams = data->GetIDataContainers<TeamDataContainer>();
    auto* players = data->GetIDataContainers<PlayerDataContainer>();
    auto* looks = data->GetIDataContainers<PlayerVisualDataContainer>();

    std::string flagText, error;
    ASSERT_TRUE(DataContent::ReadText("GameData/Flags/TeamFlags", flagText, error)) << error;
    engine::json::Value flags = engine::json::Parse(flagText);
    std::set<std::string> sprites;
    for (const auto& sprite : flags["sprites"].Items()) {
        sprites.insert(sprite["name"].AsString());
    }

    int fullSides = 0;
    std::set<std::string> names;
    for (const TeamData* team : teams->Teams()) {
        names.insert(team->TeamName);
        std::vector<int> eleven;
        const std::vector<int>* squad = teams->GetTeamPlayerIds(team->TeamIndex, false, eleven);
        int keepers = 0, pace = 0, spin = 0;
        for (int id : *squad) {
            const PlayerData* p = players->GetPlayerData(id);
            ASSERT_NE(p, nullptr) << team->TeamName << " names unknown player " << id;
            keepers += p->IsWicketKeeper();
            pace += p->IsBowler() && p->isPaceBowler();
            spin += p->IsBowler() && p->isSpinner();
            EXPECT_NE(looks->GetPlayerVisualData(id), nullptr) << id;
        }
        if (squad->size() >= 15) {
            ++fullSides;
        }
        EXPECT_GE(keepers, 1) << team->TeamName;
        EXPECT_GE(pace, 3) << team->TeamName;
        EXPECT_GE(spin, 2) << team->TeamName;
        EXPECT_EQ(std::count(squad->begin(), squad->end(), team->CaptainID), 1) << team->TeamName;
        EXPECT_TRUE(sprites.count(team->FlagName) && sprites.count(team->FlagNameSmall)) << team->TeamName;
        const TeamVisualData* kit = looks->GetTeamVisualData(team->TeamIndex);
        ASSERT_NE(kit, nullptr) << team->TeamName;
        EXPECT_TRUE(ReadTeamKit(kit->visualPreset)) << team->TeamName;
    }
    EXPECT_GE(fullSides, 12);
    EXPECT_EQ(names.size(), teams->Teams().size());

    std::set<int> styles;
    std::set<std::string> playerNames;
    for (const PlayerData* p : players->GetAllPlayersData()) {
        styles.insert(static_cast<int>(p->Bowling));
        playerNames.insert(p->PlayerName);
        EXPECT_NE(teams->GetTeam(p->Country), nullptr) << p->PlayerName;
    }
    for (const BowlingStyleInfo& info : BowlingStyleTable()) {
        EXPECT_TRUE(styles.count(static_cast<int>(info.style))) << info.name;
    }
    EXPECT_EQ(playerNames.size(), players->GetAllPlayersData().size()) << "player names are unique";
    for (auto type : {GameConsts::PlayerType::Batsman, GameConsts::PlayerType::Bowler,
                      GameConsts::PlayerType::AllRounder, GameConsts::PlayerType::WicketKeeper}) {
        EXPECT_FALSE(players->GetAllPlayersByType(type).empty());
    }
    ASSERT_NE(looks->UmpireVisualData(), nullptr);
    EXPECT_GE(looks->UmpireVisualData()->visualPreset.partIDs.size(), 7u)
        << "the umpire shirt is the seventh part";
    EXPECT_NE(looks->CheerleaderData(), nullptr);

    std::vector<CustomizableStadiumSlot> slots;
    Utils::EventAsync(SI::GetAllStadiumSlotsEvent([&](const auto& all) { slots = all; }));
    ASSERT_EQ(slots.size(), 20u);
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(slots[static_cast<size_t>(n)].slotID, "slot_" + std::to_string(n));
    }
}

// The career figures the intro cards show agree with themselves for every authored player.
TEST_F(DataLayerTest, AuthoredCareerFiguresAgreeWithThemselves) {
    Start();
    auto* players = data->GetIDataContainers<PlayerDataContainer>();
    ASSERT_NE(players, nullptr);
    ASSERT_FALSE(players->GetAllPlayersData().empty());
    for (const PlayerData* p : players->GetAllPlayersData()) {
        SCOPED_TRACE(p->PlayerName + " (" + std::to_string(p->ID) + ")");
        EXPECT_GE(p->TotalMatches, 0);
        EXPECT_GE(p->TotalCareerRuns, 0);
        EXPECT_GE(p->Wickets, 0);
        EXPECT_LE(p->BestScore, p->TotalCareerRuns);
        if (p->TotalMatches > 0) {
            EXPECT_LE(p->TotalCareerRuns, p->BestScore * p->TotalMatches) << "average above the best score";
        } else {
            EXPECT_EQ(p->TotalCareerRuns, 0);
            EXPECT_EQ(p->Wickets, 0);
        }
        EXPECT_LE(p->TotalThirties * 30, p->TotalCareerRuns);
        if (p->TotalThirties > 0) {
            EXPECT_GE(p->BestScore, 30) << "a score of thirty with a best below it";
        }
        if (p->Wickets > 0 || p->Balls > 0) {
            EXPECT_NE(p->Bowling, GameConsts::BowlingStyle::None) << "bowled without a bowling style";
        }
        EXPECT_LE(p->Wickets, p->Balls);
    }
}

TEST_F(DataLayerTest, SavedSquadIsAnsweredThroughTheSaveControllerOnceItListens) {
    Start();
    ControlLayer::SaveManagerController saves;
    saves.Initialize();
    SaveManager::SetString("teamSquadCust2", "5-4-3");
    Utils::EventAsync(TI::RefreshTeamPlayerIDs(2));
    EXPECT_EQ(Squad(2), (std::vector<int>{5, 4, 3}));
    saves.UnRegisterEvents();
}

TEST_F(DataLayerTest, UmpireShirtColourRewritesTheSeventhPart) {
    SaveManager::SetString("UmpireShirt", "123456");
    Start();
    CharacterPreset umpire;
    Utils::EventAsync(
        VI::GetUmpireVisualData([&](const CharacterVisualData* u) { umpire = u->visualPreset; }));
    ASSERT_GE(umpire.partIDs.size(), 7u);
    EXPECT_EQ(umpire.partIDs[6].substr(umpire.partIDs[6].find('!')), "!123456");
}

}  // namespace
