#include "game_start.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/auto_play_controller.h"
#include "autoplay/person_instructions.h"
#include "autoplay/screen_stand_ins.h"
#include "ball/records/play_mechanics.h"
#include "data/data_controllers.h"
#include "data/game_data_controller.h"
#include "data/profile/user_profile_controller.h"
#include "data/records/profile_events.h"
#include "data/records/store_events.h"
#include "engine/content/resources.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/net/url.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/bus/utils.h"
#include "foundation/content/asset_bundle_config_file_manager.h"
#include "foundation/content/asset_bundle_manager.h"
#include "foundation/content/content_paths.h"
#include "foundation/content/content_reader.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/content/globals.h"
#include "foundation/controller_registry.h"
#include "foundation/game_manager.h"
#include "foundation/game_scenes.h"
#include "foundation/platform/bundle_version_checker.h"
#include "foundation/platform/server_config.h"
#include "foundation/save/save_manager_controller.h"
#include "foundation/scene_handler.h"
#include "foundation/splash_scene.h"
#include "modes/cricket_mode.h"
#include "platform_services/native_wrapper.h"
#include "platform_services/reward_video_ad.h"
#include "platform_services/waterfall_ad_controller.h"
#include "play/batting/batting_mechanics.h"
#include "play/bowling/bowling_mechanics.h"
#include "presentation/audio/audio_controller.h"
#include "record/match_record.h"
#include "screens/ingame/hud/hud_screen.h"
#include "screens/ingame/in_game_ui_controller.h"
#include "screens/menu/menu_ui_controller.h"
#include "screens/stats/stats_screen_components.h"
#include "trace/match_trace.h"
#include "ui/ui_layout_components.h"
#include "ui/ui_pop_up_controller.h"

namespace cricket {

namespace {

// An unattended match is short unless asked otherwise; a Test day is twenty overs.
constexpr int kLimitedOvers = 5;
constexpr int kTestOversPerDay = 20;

// Stands in, by its class name, for a controller whose subsystem has not landed (audio,
// advertisements, achievements, the match intro screen): it does nothing.
class StandInController : public IController {
public:
    void Initialize() override {}
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override {}
    void UnRegisterEvents() override {}
};

// The match trace of --trace, written until StopGame.
std::unique_ptr<MatchTrace>& Trace() {
    static std::unique_ptr<MatchTrace> trace;
    return trace;
}

// The match record of --record, watching until StopGame.
std::unique_ptr<MatchRecord>& Record() {
    static std::unique_ptr<MatchRecord> record;
    return record;
}

// Whether the local stand-in for an advertisement network grants its videos: the setting
// content/settings/ads.json, granting when the content has none; a setting that cannot be read
// grants nothing, with an error.
bool LocalRewardVideosGranted() {
    std::string text;
    std::string error;
    if (!std::filesystem::exists(engine::content::Resources::Root() / "settings" / "ads.json")) {
        return true;
    }
    if (!engine::content::Resources::ReadText("settings/ads.json", text, error)) {
        engine::Debug::LogError("settings/ads.json : " + error + "; no rewarded video is granted");
        return false;
    }
    const std::optional<bool> grants = ReadLocalRewardVideoGrants(text, error);
    if (!grants) {
        engine::Debug::LogError("settings/ads.json : " + error + "; no rewarded video is granted");
        return false;
    }
    return *grants;
}

// Every controller a scene root or a screen's list creates by class name.
void RegisterControllersByName() {
    Cricket::DataLayer::RegisterControllers();
    KVX20::RegisterMenuControllers();
    KVX20::RegisterInGameControllers();
    Presentation::Audio::RegisterAudioControllers();
    ControllerRegistry::Register("WaterFallAdController",
                                 [] { return std::make_unique<WaterFallAdController>(); });
    for (const char* name :
         {"MatchIntroDataControllerUI", "KVX20::AchievementTrackerController", "AdPlacementsIngame"}) {
        ControllerRegistry::Register(name, [] { return std::make_unique<StandInController>(); });
    }
}

}  // namespace

std::function<float()> HeadlessFrameLengths(const Options& options) {
    if (options.frameTimeVary) {
        // Its own stream: the match's random stream stays the match's.
        auto stream = std::make_shared<std::mt19937>(options.seed.value_or(0) ^ 0x5eedf7a3u);
        return [stream] {
            constexpr float kShortest = 1.0f / 144.0f;
            constexpr float kLongest = 1.0f / 20.0f;
            const double u = static_cast<double>((*stream)()) / 4294967296.0;
            return kShortest + static_cast<float>(u) * (kLongest - kShortest);
        };
    }
    const float seconds = options.frameTime.value_or(1.0f / 60.0f);
    return [seconds] { return seconds; };
}

bool StartGame(const Options& options) {
    // Every decision of the match is taken on the fixed step, whatever the frame rate.
    engine::Application::SetLockstep(true);
    // Nobody watches an unattended run to mend its network or content: a few tries, then it stops.
    const bool unattended =
        options.headless || (options.autoplay && options.control == Options::Control::None);
    SplashScene::SetAttemptLimit(unattended ? kUnattendedStartUpAttempts : 0);
    GameConstsConfig::LoadFromContent();
    if (!ServerConfig::Load()) {
        engine::Debug::LogError("cricket: server settings not read, starting with the defaults");
    }
    if (!options.contentConfig.empty()) {
        ServerConfig::SetContentConfigOverride(options.contentConfig);
    }
    if (!options.server.empty()) {
        std::string why;
        AppGlobals* globals = AppGlobals::Instance();
        if (globals == nullptr || !globals->NameServer(options.server, why)) {
            std::fprintf(stderr, "cricket: bad --server %s: %s\n",
                         engine::net::RedactUrl(options.server).c_str(), why.c_str());
            return false;
        }
    }
    if (!options.trace.empty()) {
        std::string why;
        Trace() = MatchTrace::Open(options.trace, why);
        if (!Trace()) {
            std::fprintf(stderr, "cricket: %s\n", why.c_str());
            return false;
        }
    }
    if (!options.record.empty()) {
        std::string why;
        MatchRecord::Settings record;
        record.path = options.record;
        record.test = options.mode == Options::Mode::Test;
        record.overs = options.overs > 0 ? options.overs : kLimitedOvers;
        record.resume = options.resume;
        Record() = MatchRecord::Open(record, why);
        if (!Record()) {
            std::fprintf(stderr, "cricket: %s\n", why.c_str());
            return false;
        }
    }
    std::optional<GameLogic::AutoPlaySettings> autoplay;
    if (options.autoplay) {
        autoplay.emplace();
        const bool test = options.mode == Options::Mode::Test;
        autoplay->mode = test                                   ? GameConsts::GameMode::TestMatch
                         : options.mode == Options::Mode::Quick ? GameConsts::GameMode::QuickPlay
                                                                : GameConsts::GameMode::Exibition;
        autoplay->resume = options.resume;
        autoplay->teamNames = options.teams;
        autoplay->realPace = !options.brisk;
        autoplay->skipReplays = options.skipReplays;
        using Person = GameLogic::AutoPlaySettings::PersonPlays;
        autoplay->person = options.control == Options::Control::Bat    ? Person::Batting
                           : options.control == Options::Control::Bowl ? Person::Bowling
                           : options.control == Options::Control::Both ? Person::Both
                                                                       : Person::Nothing;
        if (autoplay->person != Person::Nothing) {
            // A person takes his time: the run gives up only on a flow that truly stopped.
            autoplay->stallSeconds = 3600.0f;
        }
        autoplay->throughEndScreens = options.endScreens == Options::EndScreens::Press;
        autoplay->menusByPerson = options.endScreens == Options::EndScreens::Person;
        autoplay->overs = options.overs > 0 ? options.overs : (test ? kTestOversPerDay : kLimitedOvers);
    }
    RegisterControllersByName();
    const bool videosGranted = LocalRewardVideosGranted();
    GameManager::SetAppControllerFactory([autoplay, videosGranted] {
        std::vector<std::unique_ptr<IController>> list;
        // The data layer first: the save store and the profile read what it holds.
        list.push_back(std::make_unique<ControlLayer::GameDataController>());
        list.push_back(std::make_unique<ControlLayer::SaveManagerController>());
        list.push_back(std::make_unique<ControlLayer::UserProfileController>());
        list.push_back(std::make_unique<KVX20::UIPopUpController>());
        // No advertisement network in this build: the local stand-in grants or refuses every video
        // as the content's advertisement setting says.
        list.push_back(std::make_unique<RewardVideoAdController>(
            std::make_unique<LocalRewardVideoAdLayer>(videosGranted)));
        list.push_back(std::make_unique<AssetDataController>());
        if (autoplay) {
            list.push_back(std::make_unique<GameLogic::AutoPlayController>(*autoplay));
        } else {
            // The person's match: what has no screen or cutscene player yet is answered for him.
            list.push_back(std::make_unique<GameLogic::MatchStandIns>());
            // He plays both halves: a plate says how to bat and how to bowl, once each.
            list.push_back(std::make_unique<GameLogic::PersonInstructionsController>());
        }
        return list;
    });
    // The game-server reports read and replace the player's level through the profile.
    NativeWrapper& wrapper = NativeWrapper::Instance();
    wrapper.experienceLevel = [] {
        int level = 1;
        Utils::EventAsync(GameEvents::GetUserStatsEvent(
            [&level](GameEvents::GetUserStatsEvent::Pairs& pairs) {
                if (!pairs.empty()) {
                    level = pairs.front().val;
                }
            },
            {GameConsts::UserStats::Experience}));
        return level;
    };
    wrapper.onSocialLevel = [](int level) {
        Utils::EventAsync(GameEvents::UserProfileEvent(static_cast<int>(GameConsts::UserStats::Experience),
                                                       level, true, 0));
    };
    // The splash asks this platform's permission and hands over its device records.
    NativeWrapper::InstallAtSplash();
    GameLogic::RegisterCricketModes();
    // The per-ball switch makes its batting and bowling mechanics through these makers.
    GameLogic::PlayMechanics mechanics;
    GameLogic::AddBowlingMechanics(mechanics);
    GameLogic::AddBattingMechanics(mechanics);
    GameLogic::PlayMechanics::Install(std::move(mechanics));
    RegisterUILayoutComponents();
    KVX20::RegisterHudLayoutComponents();
    KVX20::RegisterStatsScreenComponents();
    GameScenes::RegisterAll();
    // The first scene is the splash: the shell makes the application controllers when the
    // splash reports the content ready, not in the first frame.
    if (GameManager* shell = GameManager::Instance()) {
        shell->SetGameState(GameManager::GameState::Intro);
    }
    engine::SceneManager::LoadScene(GameConstsConfig::Get().consts.Splash);
    if (options.buy > 0) {
        // One purchase, made once the profile and the store catalogue are up.
        static bool bought = false;
        bought = false;
        const int item = options.buy;
        engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [item] {
            if (bought) {
                return;
            }
            bool storeUp = false;
            bool profileUp = false;
            Utils::EventAsync(GameEvents::Data::StoreInfo::CheckStoreInitStatusEvent(
                [&storeUp](bool up) { storeUp = up; }));
            Utils::EventAsync(GameEvents::GetUserUnlockedItemEvent(
                [&profileUp](const std::vector<int>&) { profileUp = true; }));
            if (storeUp && profileUp) {
                bought = true;
                Utils::EventAsync(GameEvents::Store::BuyStoreItem(item));
            }
        });
    }
    if (options.startMatch && !options.autoplay) {
        // Asks for a match once, when the main menu's root has initialised.
        static bool asked = false;
        asked = false;
        engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [] {
            auto* menu = engine::Object::FindObjectOfType<MenuSceneHandler>();
            if (!asked && menu != nullptr && menu->IsInitialised()) {
                asked = true;
                Utils::EventAsync(GameEvents::LoadSceneEvent(GameConstsConfig::Get().consts.Game, true));
            }
        });
    }
    return true;
}

bool NothingToResume(const Options& options, std::string& line) {
    if (!options.resume || !options.autoplay || options.mode == Options::Mode::Test) {
        return false;
    }
    const std::unique_ptr<GameLogic::BaseGameMode> mode =
        GameLogic::CreateGameMode(options.mode == Options::Mode::Quick ? GameConsts::GameMode::QuickPlay
                                                                       : GameConsts::GameMode::Exibition);
    if (!mode || !GameLogic::BaseGameMode::SavedMatchDecided(mode->TypeName())) {
        return false;
    }
    line = "the saved match is over, its result decided: nothing to resume";
    return true;
}

bool CheckTeams(const Options& options, const std::filesystem::path& contentRoot, std::string& error) {
    if (options.teams.empty()) {
        return true;
    }
    std::string text;
    if (!ContentPaths::ReadFile(contentRoot / "data/GameData/GameContent.json", text)) {
        return true;  // the game reports what it cannot read
    }
    const std::optional<engine::json::Value> content = engine::json::TryParse(text);
    const engine::json::Value* teams = content ? content->Find("TeamInfo") : nullptr;
    if (teams == nullptr || !teams->IsArray()) {
        return true;
    }
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    // The first row is the scoring's "no team": no match plays it.
    std::vector<std::size_t> chosen;
    for (const std::string& wanted : options.teams) {
        std::size_t found = teams->Count();
        for (std::size_t i = 1; i < teams->Count() && found == teams->Count(); ++i) {
            const engine::json::Value& team = teams->Items()[i];
            if (lower(team["TeamName"].AsString()) == lower(wanted) ||
                lower(team["TeamNameShort"].AsString()) == lower(wanted)) {
                found = i;
            }
        }
        if (found == teams->Count()) {
            std::string list;
            for (std::size_t i = 1; i < teams->Count(); ++i) {
                const engine::json::Value& team = teams->Items()[i];
                list += (list.empty() ? " " : ", ") + team["TeamName"].AsString() + " (" +
                        team["TeamNameShort"].AsString() + ")";
            }
            error = "no team is called \"" + wanted + "\"; the teams are:" + list;
            return false;
        }
        chosen.push_back(found);
    }
    if (chosen.size() == 2 && chosen[0] == chosen[1]) {
        error = "a team cannot play itself: " + options.teams[0] + "," + options.teams[1];
        return false;
    }
    return true;
}

namespace {

// The run's autoplay, when one plays.
const GameLogic::AutoPlayController* RunningAutoplay() {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    for (const auto& controller : manager->AppControllers()) {
        if (const auto* autoplay = dynamic_cast<const GameLogic::AutoPlayController*>(controller.get())) {
            return autoplay;
        }
    }
    return nullptr;
}

}  // namespace

bool AutoplaySucceeded() {
    const auto* autoplay = RunningAutoplay();
    return autoplay == nullptr || (autoplay->Finished() && !autoplay->Stalled());
}

bool RewardRecordLost() {
    const auto* autoplay = RunningAutoplay();
    return autoplay != nullptr && autoplay->RewardRecordLost();
}

bool StartUpGaveUp() {
    return SplashScene::GaveUp();
}

void ShowFrameRate() {
    using engine::GameObject;
    GameObject* canvasGo = GameObject::Create("FrameRateCanvas");
    engine::DontDestroyOnLoad(canvasGo);
    canvasGo->AddComponent<engine::ui::RectTransform>();
    canvasGo->AddComponent<engine::ui::Canvas>()->SetSortingOrder(100);
    engine::ui::CanvasScaler::ScaleToFit(canvasGo);
    GameObject* plate = GameObject::Create("FrameRate", canvasGo->transform());
    auto* plateRect = plate->AddComponent<engine::ui::RectTransform>();
    plateRect->SetAnchors({1, 1}, {1, 1});
    plateRect->SetPivot({1, 1});
    plateRect->SetSizeDelta({120, 30});
    plateRect->SetAnchoredPosition({-8, -8});
    auto* plateImage = plate->AddComponent<engine::ui::Image>();
    plateImage->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.7f));
    plateImage->SetRaycastTarget(false);
    GameObject* label = GameObject::Create("Text", plate->transform());
    auto* labelRect = label->AddComponent<engine::ui::RectTransform>();
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({0, 0});
    labelRect->SetAnchoredPosition({0, 0});
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetFontSize(18);
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color(1.0f, 1.0f, 1.0f));
    text->SetRaycastTarget(false);
    text->SetText("-- fps");
    // Frames drawn over the last half second of the wall clock, not of the game's.
    struct Count {
        std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
        int frames = 0;
    };
    auto count = std::make_shared<Count>();
    engine::Application::AddFrameCallback(engine::FramePhase::FrameEnd, [count, text] {
        ++count->frames;
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - count->since).count();
        if (seconds >= 0.5) {
            char line[32];
            std::snprintf(line, sizeof(line), "%.0f fps", count->frames / seconds);
            text->SetText(line);
            count->frames = 0;
            count->since = now;
        }
    });
}

void InterruptGame() {
    if (GameManager* manager = GameManager::Instance()) {
        for (const auto& controller : manager->AppControllers()) {
            if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(controller.get())) {
                autoplay->Interrupt();
            }
        }
    }
}

bool TraceFailed() {
    if (!Trace()) {
        return false;
    }
    Trace()->Close();
    return Trace()->Failed();
}

bool RecordFailed() {
    return Record() && Record()->Failed();
}

void StopGame() {
    SplashScene::SetAttemptLimit(0);
    SplashScene::SetPlatform({});
    Trace().reset();
    Record().reset();
    GameLogic::PlayMechanics::Install({});
    NativeWrapper::Reset();
    AssetBundleManager::Reset();
    AssetBundleConfigFileManager::Reset();
    BundleVersionInfo::Reset();
    Globals::Reset();
    AppGlobals::Reset();
}

}  // namespace cricket
