#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The game's fixed names: scenes, bundle keys, configuration keys, resource paths and the
// preference keys shared between components. The defaults are built in; "config/game_consts.json"
// in the content folder may rename scenes, bundles and paths. Preference keys name data already
// saved on the device, so content may only confirm them: a different value is refused.
struct GameConstsConfig {
    struct Consts {
        std::string MainMenu = "Menu";
        std::string Loading = "Loading";
        std::string Game = "Game";
        std::string StadiumCustomization = "StadiumCustomization";
        std::string Splash = "Splash";
        std::string Intro = "Intro";
        int FielderCount = 9;
        int TeamCount = 11;
        int MaxTeamCount = 15;
        int myTeamId = 12;
        int opponentTeamId = 13;
        int defaultEquippedBatId = 100;
    };
    struct TestMatchMode {
        int maxPermittedDays = 4;
        int maxInningCount = 4;
        int inningsTopPlayersCountForSaving = 1;
    };
    struct SwipeTimings {
        float early = 0.5f;
        float good = 0.3f;
        float perfect = 0.2f;
        float lateButGood = 0.1f;
        float late = 0;
        float veryLate = -0.1f;
    };
    struct AssetDataBundleKeys {
        std::string GameContentKey = "GameContent";
        std::string UIPrefabs = "uiprefabs";
        std::string GameModeStateControllers = "GameModeStateControllers";
        std::string PlayerModel = "PlayerModel";
        std::string StadiumsData = "StadiumsData";
        std::string AudioData = "AudioData";
        std::string MiniGames = "MiniGames";
        std::string ChallengesData = "ChallengesData";
        std::string CommonResources = "CommonResources";
        std::string DailyContent = "DailyContent";
        std::string InventoryData = "InventoryData";
        std::string StoreData = "StoreData";
    };
    struct ConfigFileKeys {
        std::string offlineConfigFileKey = "AssetBundleConfigFileRawData";
        std::string BundleLink = "link";
        std::string BundleVersion = "version";
        std::string GroupNodeSuffix = "GroupNode";
        std::string BeforeMainMenu = "BeforeMainMenu";
        std::string BeforeInGame = "BeforeInGame";
    };
    struct ResourcesFilePath {
        std::string GameContent = "GameData/GameContent";
        std::string Stores = "StoreData/StoreData";
        std::string GlobalConfig = "CommonResources/GlobalConfig";
        std::string CommandCreator = "CommonResources/CommandCreator";
        std::string LoadingTips = "CommonResources/LoadingTips";
        std::string ShotVariationsList = "CommonResources/ShotVariationsList";
        std::string ShotsEdgeConfig = "CommonResources/ShotsEdgeConfig";
        std::string SkipCutscenePath = "CommonResources/SkipCutsceneConfig";
        std::string CutsceneDataSetPath = "CommonResources/CutsceneDataSet";
        std::string StadiumSlotDataPath = "StadiumData/StadiumPresets/StadiumSlots";
        std::string MenuSceneUIPrefab = "UI Prefabs/MenuUI";
        std::string IngameSceneUIPrefab = "UI Prefabs/InGameUI";
        std::string LoadingSceneUIPrefabRoot = "UI Prefabs/LoadingScene/";
        std::string DefaultLoadingUI = "UI Prefabs/LoadingScene/DefaultLoadingUI";
    };

    Consts consts;
    TestMatchMode testMatchMode;
    SwipeTimings swipeTimings;
    AssetDataBundleKeys bundleKeys;
    ConfigFileKeys configFileKeys;
    ResourcesFilePath resourcesFilePath;
    std::string ErrorDownloadingBundle = "ErrorDownloading";
    std::string matchIntroDataConst = "MATCHINTRODATA";
    // Constant name -> preference key, in the order the game lists them.
    std::vector<std::pair<std::string, std::string>> playerPrefsKeys;

    GameConstsConfig();

    static const GameConstsConfig& Get();
    // Reads "config/game_consts.json" under the content folder; false (logged) when it is
    // missing or malformed, leaving the built-in names in place.
    static bool LoadFromContent();
    static bool LoadFromText(std::string_view text, std::string& error);
    // Back to the built-in names.
    static void ResetToDefaults();

    // The preference key of a constant ("DeviceID" -> "deviceID"); empty when unknown.
    std::string_view PlayerPrefsKey(std::string_view constantName) const;
};
