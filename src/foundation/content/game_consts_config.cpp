#include "foundation/content/game_consts_config.h"

#include <functional>

#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "foundation/content/content_json.h"
#include "foundation/content/content_paths.h"

namespace {

GameConstsConfig& Current() {
    static GameConstsConfig config;
    return config;
}

using Table = std::vector<std::pair<const char*, std::string*>>;

bool ReadNames(const engine::json::Value& doc, std::string_view section, const Table& table,
               std::string& error) {
    const engine::json::Value* node = doc.Find(section);
    if (node == nullptr) {
        return true;
    }
    if (!node->IsObject()) {
        error = std::string(section) + ": expected an object";
        return false;
    }
    for (const auto& [name, field] : table) {
        std::string value = *field;
        if (!ContentJson::ReadString(*node, name, value, error)) {
            error = std::string(section) + "." + error;
            return false;
        }
        if (value.empty()) {
            error = std::string(section) + "." + name + ": must not be empty";
            return false;
        }
        *field = value;
    }
    return true;
}

}  // namespace

GameConstsConfig::GameConstsConfig() {
    playerPrefsKeys = {
        {"TeamCustomSquadPrefix", "teamSquadCust"},
        {"TeamCustomSquadSeparator", "-"},
        {"UnlockedItems", "unlockedItems"},
        {"EquippedBat", "equippedBat"},
        {"EquippedBall", "equippedBowl"},
        {"EquippedTheme", "equippedTheme"},
        {"UnlockedStorePlayer", "unlockedStorePlayer"},
        {"SingleMatchAdRewardTaunt", "SingleMatchAdRewardTaunt"},
        {"SingleMatchAdRewardPlayer", "SingleMatchAdRewardPlayer"},
        {"SingleMatchAdRewardUmpire", "SingleMatchAdRewardUmpire"},
        {"SingleMatchAdRewardCheerleader", "SingleMatchAdRewardCheerleader"},
        {"SingleMatchAdRewardStadium", "SingleMatchAdRewardStadium"},
        {"EncryptedURLKey", "encryptedURLKey"},
        {"EncryptedDeviceToken", "encryptedDeviceToken"},
        {"DeviceID", "deviceID"},
        {"UserGuestId", "userGuestId"},
        {"UserSocialId", "userSocialId"},
        {"UserLevelSocialId", "userLevelSocialId"},
        {"UserLevel", "userLevel"},
        {"PlayedForFirstTime", "playedForFirstTime"},
        {"CurrentCustomisingStadiumSlot", "CurrentCustomisingStadiumSlot"},
        {"PlayerTeamData", "PlayerTeamData"},
        {"CharacterPresetData", "CharacterPresetData"},
        {"TeamPresetData", "TeamPresetData"},
        {"UmpirePresetData", "UmpirePresetData"},
        {"CheerleaderPresetData", "CheerleaderPresetData"},
        {"StadiumSlotData", "StadiumSlotData"},
        {"MilestoneProgressData", "MilestoneProgressData"},
        {"FeatureStadiumCustomization", "Feat_Stadium_Cust"},
        {"FeatureCheerleaderCustomization", "Feat_Cheerleader_Cust"},
        {"FeatureTaunts", "Feat_Taunts"},
        {"Current_Currency", "currentCurrency"},
        {"Current_Reward_Points", "currentRewardPoints"},
        {"First_Time_PlayOver", "FirstTimePlayOver"},
        {"has_Reward_Pass", "hasRewardPass"},
        {"Current_Diamond", "currentDiamond"},
        {"characterMenuData", "characterMenuData"},
        {"UmpireMenuData", "UmpireMenuData"},
        {"CheerLeaderMenuData", "cheerleaderMenuData"},
        {"tauntListData", "TauntListData"},
        {"WinTeamName", "WinTeamName"},
        {"WinByWickets", "WinByWickets"},
        {"WinCountryId", "WinCountryId"},
        {"Allow_Notification", "Allow_Notification"},
        {"Unlocked_Reward", "Unlocked_Reward"},
        {"Unlocked_Repeat", "Unlocked_Repeat"},
        {"SkipCutsceneMSGBox", "SkipCutsceneMSGBox"},
        {"LockUnlockTauntName", "LockUnlockTauntName"},
        {"LockUnlockStadiumName", "LockUnlockStadiumName"},
        {"bonusdiamonddate", "bonusdiamonddate"},
        {"UISubScreen", "UISubScreen"},
        {"Launch_Date", "Launch_Date"},
        {"TeamACaptain", "TeamACaptain"},
        {"TeamBCaptain", "TeamBCaptain"},
        {"TotalMatchesPlayed", "TotalMatchesPlayed"},
        {"coinRewardStats", "coinRewardStats"},
        {"TotalWins", "TotalWins"},
        {"LockUnLOckPlayer", "LockUnLOckPlayer"},
        {"LockUnLOckCheerleader", "LockUnLOckCheerleader"},
        {"LockUnLOckUmpire", "LockUnLOckUmpire"},
        {"PlayerJerseyColor", "PlayerJerseyColor"},
    };
}

const GameConstsConfig& GameConstsConfig::Get() {
    return Current();
}

void GameConstsConfig::ResetToDefaults() {
    Current() = GameConstsConfig();
}

std::string_view GameConstsConfig::PlayerPrefsKey(std::string_view constantName) const {
    for (const auto& [name, key] : playerPrefsKeys) {
        if (name == constantName) {
            return key;
        }
    }
    return {};
}

bool GameConstsConfig::LoadFromContent() {
    const auto path = ContentPaths::ContentRoot() / "config" / "game_consts.json";
    std::string text;
    if (!ContentPaths::ReadFile(path, text, 1 << 20)) {
        engine::Debug::LogError("GameConsts : no configuration at " + path.string() +
                                ", using built-in names");
        return false;
    }
    std::string error;
    if (!LoadFromText(text, error)) {
        engine::Debug::LogError("GameConsts : " + path.string() + " refused : " + error);
        return false;
    }
    return true;
}

bool GameConstsConfig::LoadFromText(std::string_view text, std::string& error) {
    std::optional<engine::json::Value> doc = engine::json::TryParse(text, &error);
    if (!doc || !doc->IsObject()) {
        if (error.empty()) {
            error = "not an object";
        }
        return false;
    }
    GameConstsConfig next = Current();
    Consts& c = next.consts;
    AssetDataBundleKeys& b = next.bundleKeys;
    ResourcesFilePath& r = next.resourcesFilePath;
    const bool ok = ReadNames(*doc, "Consts",
                              {{"MainMenu", &c.MainMenu},
                               {"Loading", &c.Loading},
                               {"Game", &c.Game},
                               {"StadiumCustomization", &c.StadiumCustomization},
                               {"Splash", &c.Splash},
                               {"Intro", &c.Intro}},
                              error) &&
                    ReadNames(*doc, "AssetDataBundleKeys",
                              {{"GameContentKey", &b.GameContentKey},
                               {"UIPrefabs", &b.UIPrefabs},
                               {"GameModeStateControllers", &b.GameModeStateControllers},
                               {"PlayerModel", &b.PlayerModel},
                               {"StadiumsData", &b.StadiumsData},
                               {"AudioData", &b.AudioData},
                               {"MiniGames", &b.MiniGames},
                               {"ChallengesData", &b.ChallengesData},
                               {"CommonResources", &b.CommonResources},
                               {"DailyContent", &b.DailyContent},
                               {"InventoryData", &b.InventoryData},
                               {"StoreData", &b.StoreData}},
                              error) &&
                    ReadNames(*doc, "ResourcesFilePath",
                              {{"GameContent", &r.GameContent},
                               {"Stores", &r.Stores},
                               {"GlobalConfig", &r.GlobalConfig},
                               {"CommandCreator", &r.CommandCreator},
                               {"LoadingTips", &r.LoadingTips},
                               {"ShotVariationsList", &r.ShotVariationsList},
                               {"ShotsEdgeConfig", &r.ShotsEdgeConfig},
                               {"SkipCutscenePath", &r.SkipCutscenePath},
                               {"CutsceneDataSetPath", &r.CutsceneDataSetPath},
                               {"StadiumSlotDataPath", &r.StadiumSlotDataPath},
                               {"MenuSceneUIPrefab", &r.MenuSceneUIPrefab},
                               {"IngameSceneUIPrefab", &r.IngameSceneUIPrefab},
                               {"LoadingSceneUIPrefabRoot", &r.LoadingSceneUIPrefabRoot},
                               {"DefaultLoadingUI", &r.DefaultLoadingUI}},
                              error);
    if (!ok) {
        return false;
    }
    if (const engine::json::Value* keys = doc->Find("PlayerPrefsKeys"); keys != nullptr) {
        if (!keys->IsObject()) {
            error = "PlayerPrefsKeys: expected an object";
            return false;
        }
        for (std::size_t i = 0; i < keys->Count(); ++i) {
            const std::string& name = keys->Keys()[i];
            const std::string_view builtIn = next.PlayerPrefsKey(name);
            const std::string* given = keys->Items()[i].TryString();
            if (builtIn.empty() || given == nullptr || *given != builtIn) {
                error = "PlayerPrefsKeys." + name + ": does not match the saved-data key \"" +
                        std::string(builtIn) + "\"";
                return false;
            }
        }
    }
    Current() = std::move(next);
    return true;
}
