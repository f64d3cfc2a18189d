/*
 * Takes the game from launch to the main menu. The splash picks a server configuration, asks for a
 * permission if needed, fetches the content configuration, downloads the bundle group the menu
 * needs, and leaves once the content event has arrived and the permission check is done. Start and
 * the callbacks push this chain forward, while Update handles retries, stall checks and the final
 * step. Failures that can be retried meet in StartUpFailed, which sets a time for Update to begin
 * again. A separate splash script runs on fixed times alone, and a small component sends the
 * permission request when its button is clicked.
 */
#include "foundation/splash_scene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/slider.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/content/asset_bundle_config_file_manager.h"
#include "foundation/content/asset_bundle_manager.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/game_manager.h"
#include "foundation/platform/bundle_version_checker.h"
#include "foundation/platform/time_utils.h"
#include "foundation/save/save_manager.h"

namespace {

constexpr const char* kSplashLayout = "data/UI Prefabs/Splash/SplashUI";
constexpr const char* kPopUpLayout = "data/UI Prefabs/Splash/PermmissionPOP_UP";
constexpr const char* kSaveWarningLayout = "data/UI Prefabs/Splash/SaveWarning";
constexpr const char* kPhoneState = "android.permission.READ_PHONE_STATE";
constexpr const char* kName = "SplashScene";

// A function-local static is built on first use, so the hooks can be set before any splash exists.
// Hooks left empty are normal, and callers here test each one before calling it.
SplashScene::Platform& PlatformSlot() {
    static SplashScene::Platform platform;
    return platform;
}

// Without a hook the permission counts as granted, so a platform that has no such permission shows
// no pop-up.
bool PermissionGranted(const std::string& permission) {
    const auto& granted = PlatformSlot().isPermissionGranted;
    return !granted || granted(permission);
}

// Prefers a text on the named child itself and falls back to one further down. A null root, a
// missing child or a child without text gives null, which callers must check.
engine::ui::Text* TextUnder(engine::GameObject* root, std::string_view childName) {
    engine::GameObject* child = root != nullptr ? root->FindChild(childName, true) : nullptr;
    if (child == nullptr) {
        return nullptr;
    }
    if (auto* text = child->GetComponent<engine::ui::Text>()) {
        return text;
    }
    return child->GetComponentInChildren<engine::ui::Text>(true);
}

// The store could not be opened and lives in memory: a banner over every screen of the run says
// that nothing will be kept.
void ShowSaveWarning() {
    // The lookup by name keeps a second splash in the same run from stacking another banner.
    if (SaveManager::IsPersistent() || engine::GameObject::Find("SaveWarning") != nullptr) {
        return;
    }
    engine::Debug::LogWarning("Splash : progress will not be saved this run (" + SaveManager::Problem() +
                              ")");
    auto layout = engine::ui::LayoutAsset::Load(kSaveWarningLayout);
    engine::GameObject* banner = layout ? layout->Instantiate() : nullptr;
    if (banner == nullptr) {
        engine::Debug::LogError("Splash : the save warning layout is missing");
        return;
    }
    engine::Object::DontDestroyOnLoad(banner);
}

// Zero means retry without end. Both values belong to the process and not to one splash, so a run
// that has given up stays that way until SetAttemptLimit is called.
int attemptLimit = 0;
bool gaveUp = false;

// Retry times use the monotonic clock and not frame time, so a time scale of 0 cannot hold up a
// retry.
double WallSeconds() {
    return engine::Time::clock().MonotonicSeconds();
}

// Rounds to the nearest whole percent: 0.426 becomes "43 %". StallCheck parses this text back, so
// a new format here needs a matching change there.
std::string PercentText(float progress) {
    return std::to_string(static_cast<int>(std::lround(progress * 100.0f))) + " %";
}

}  // namespace

void SplashScene::SetAttemptLimit(int attempts) {
    // A negative limit is stored as 0, which means no limit.
    attemptLimit = std::max(attempts, 0);
    gaveUp = false;
}

bool SplashScene::GaveUp() {
    return gaveUp;
}

// Puts Update into retry mode, which also holds back the move to the menu, and sets the earliest
// time for the next attempt. With a limit of 3, the third failure sets gaveUp and quits. The
// gaveUp test keeps the error and the quit from being repeated.
void SplashScene::StartUpFailed() {
    canUseUpdateMethod = true;
    retryAt = WallSeconds() + retryDelaySeconds;
    SetWarning(true);
    ++failedAttempts;
    if (attemptLimit > 0 && failedAttempts >= attemptLimit && !gaveUp) {
        gaveUp = true;
        engine::Debug::LogError("Splash : the content could not be made ready after " +
                                std::to_string(failedAttempts) + " attempts: giving up");
        engine::Application::Quit();
    }
}

void SplashScene::SetPlatform(Platform platform) {
    PlatformSlot() = std::move(platform);
}

void SplashScene::RegisterLayoutComponents() {
    // Create may run more than once, so a name already registered is left alone. Registration has
    // to come before a layout that uses the component is instantiated.
    if (!engine::ui::LayoutAsset::HasComponent("PermissionPopup")) {
        engine::ui::LayoutAsset::RegisterComponent("PermissionPopup",
                                                   [](engine::GameObject* go, const engine::json::Value&,
                                                      engine::ui::LayoutContext&) -> engine::Component* {
                                                       return go->AddComponent<PermissionPopup>();
                                                   });
    }
}

SplashScene* SplashScene::Create(engine::GameObject* parent) {
    RegisterLayoutComponents();
    engine::GameObject* host =
        engine::GameObject::Create(kName, parent != nullptr ? parent->transform() : nullptr);
    // The layout goes under the host because Start looks up its panels by name below its own
    // object. If it fails to load, the splash still runs, and the panel and text pointers stay
    // null.
    if (auto layout = engine::ui::LayoutAsset::Load(kSplashLayout)) {
        layout->Instantiate(host->transform());
    }
    auto* splash = host->AddComponent<SplashScene>();
    const ServerConfig::BuildType& build = ServerConfig::Build();
    // Start reads these flags to choose the server and the version suffix, so they must be set
    // before it runs.
    splash->isProductionBuild = build.isProductionBuild;
    splash->isDeveloperBuild = build.isDeveloperBuild;
    splash->isTesterBuild = build.isTesterBuild;
    return splash;
}

// Flags are tested in the order production, developer, tester, and a later one overwrites an
// earlier one. With production and tester both set, the tester configuration is returned and an
// error is logged. With none set the result is empty, and ConfigurationStep then does nothing.
std::optional<SeverInfo> SplashScene::SelectServerConfig() const {
    const VersionInfo& info = VersionInfo::Instance();
    const int count = int(isProductionBuild) + int(isDeveloperBuild) + int(isTesterBuild);
    std::optional<SeverInfo> chosen;
    if (isProductionBuild) {
        chosen = info.severInfoProduction;
    }
    if (isDeveloperBuild) {
        chosen = info.severInfoDeveloper;
    }
    if (isTesterBuild) {
        chosen = info.severInfoTester;
    }
    if (count > 1) {
        engine::Debug::LogError(std::string(kName) + "MULTIPLE BUILD TYPES ARE SELECTED !!");
    } else if (count == 0) {
        engine::Debug::LogError(std::string(kName) + "SELECT ATLEAST ONE BUILD TYPE");
    }
    if (!chosen) {
        engine::Debug::LogError(std::string(kName) +
                                "No Build type is selected !! ServerConfig is not set properly !!");
    }
    return chosen;
}

void SplashScene::Start() {
    GameManager* gm = GameManager::Instance();
    serverInfo = SelectServerConfig();
    if (serverInfo && gm != nullptr) {
        gm->SetGameGraphicType(serverInfo->vramCapForLowEnd);
    } else {
        engine::Debug::LogError("ServerInfo is null. Cannot set GameGraphic");
    }

    engine::GameObject* self = gameObject();
    warningPanel = self->FindChild("WarningPanel", true);
    progressPanel = self->FindChild("ProgressPanel", true);
    if (engine::GameObject* slider = self->FindChild("LoadingBarSlider", true)) {
        progressUI = slider->GetComponent<engine::ui::Slider>();
    }
    progressTxt = TextUnder(self, "LoadingBarText");
    SetWarning(false);
    ShowSaveWarning();

    if (engine::ui::Text* version = TextUnder(self, "VersionNumber")) {
        // Shows the build type after the version: a tester build of 1.2 reads "1.2 T".
        version->SetText(engine::Application::version() + (isProductionBuild ? " P" : "") +
                         (isDeveloperBuild ? " D" : "") + (isTesterBuild ? " T" : ""));
    }

    // Must come before ConfigurationStep below. That call can lead to the ready event being raised
    // before it returns, for example when there is no group to download, and a later subscription
    // would miss it and wait forever.
    bundlesReady = EventManager::Instance().Subscribe<&SplashScene::OnAssetBundleManagerInitDone>(this);

    // Why there is no game server, said once: everything else still works offline.
    AppGlobals* globals = AppGlobals::Instance();
    // A server that is named but has ConnectToServer off matches neither branch, so nothing is
    // logged and no device records are sent.
    if (globals == nullptr || !globals->HasGameServer()) {
        engine::Debug::Log(
            "Offline: no game server is named (set one with --server URL or in settings/servers.json); "
            "game-server reports are off");
    } else if (globals->ConnectToServer) {
        engine::Debug::Log("Game server: " + globals->GetHttpPath());
        if (PlatformSlot().deliverDeviceRecords) {
            PlatformSlot().deliverDeviceRecords();
        }
    }

    // Despite its name, the stored value is 0 or absent until the pop-up has been confirmed, and 1
    // afterwards. The path without a pop-up does not write it, so the permission is looked at
    // again on the next run.
    const bool askFirst = SaveManager::GetInt("IsFirstTime", 0) == 0;
    if (askFirst && PermissionGranted(kPhoneState)) {
        // Nothing to ask on this platform: the pop-up would explain a request that never comes.
        engine::Debug::Log("Splash : permission already granted, no pop-up");
    }
    if (!askFirst || PermissionGranted(kPhoneState)) {
        // No pop-up, so no permission request: that counts as answered.
        if (gm != nullptr) {
            // max only ever raises the counter, so answers already counted are kept.
            gm->permissionCounter = std::max(gm->permissionCounter, gm->permissionCountAtSpalsh);
        }
        ConfigurationStep();
    } else {
        auto layout = engine::ui::LayoutAsset::Load(kPopUpLayout);
        engine::GameObject* popUp = layout ? layout->Instantiate() : nullptr;
        if (popUp == nullptr) {
            engine::Debug::LogError("Splash Scene PermmissionPOP_UP is NULL");
            return;
        }
        // The pop-up is created without a parent and would outlive the splash. This handle lets
        // OnConfirmPermission hide it and OnDestroy remove it.
        PermissionPopUps = popUp;
        engine::GameObject* ok = popUp->FindChild("okBtn", true);
        auto* button = ok != nullptr ? ok->GetComponent<engine::ui::Button>() : nullptr;
        if (button == nullptr) {
            engine::Debug::LogError("Splash Scene PermmissionPOP_UP has no okBtn");
            return;
        }
        // The listener belongs to the pop-up's button, not to the splash, so it holds a Ref and
        // checks it in case the splash has gone first.
        button->onClick.AddListener([self = engine::Ref<SplashScene>(this)] {
            if (self) {
                self->OnConfirmPermission();
            }
        });
    }

    if (BundleVersionChecker::_instance == nullptr) {
        // Lives past the splash: its pop-ups are for the menus.
        engine::GameObject* checker = engine::GameObject::Create("BundleVersionChecker");
        engine::Object::DontDestroyOnLoad(checker);
        checker->AddComponent<BundleVersionChecker>();
    }

    if (SessionTimeCalculator* session = SessionTimeCalculator::Instance()) {
        session->shouldSendLog = isProductionBuild;
    }
    // The game clock's first use: it lives for the run and the energy counts against it.
    TimeUtils::Instance();
}

void SplashScene::OnDestroy() {
    bundlesReady.Reset();
    // A progress callback still held by the downloader carries the old number, so it no longer
    // matches and is dropped.
    ++downloadGeneration;
    if (PermissionPopUps) {
        engine::Object::Destroy(PermissionPopUps.Get());
    }
}

void SplashScene::OnAssetBundleManagerInitDone(GameEvents::AssetBundle::AssetBundleManagerInitDone&) {
    // Only sets a flag. The event can be raised from deep inside a download callback, so the move
    // to the menu is left to Update, which also waits for the permission check.
    assetBundleReady = true;
}

// Records that the question was shown and confirmed, whatever the platform's answer is.
// permissionCounter is not raised here, so content may start loading while the menu still waits
// for the permission check.
void SplashScene::OnConfirmPermission() {
    SaveManager::SetInt("IsFirstTime", 1);
    if (PermissionPopUps) {
        PermissionPopUps->SetActive(false);
    }
    ConfigurationStep();
}

bool SplashScene::IsInternetReachable() const {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void SplashScene::SetWarning(bool show) {
    if (warningPanel) {
        warningPanel->SetActive(show);
    }
}

// Begins one attempt. With a network it downloads the configuration, without one it uses a
// configuration that is already loaded, and with neither the attempt counts as failed and is
// retried later. An override address, when set, takes the place of the one from the server
// configuration.
void SplashScene::ConfigurationStep() {
    if (!serverInfo) {
        return;
    }
    configUrl = ServerConfig::ContentConfigOverride().empty() ? serverInfo->GetAssetBundleConfigFileURL()
                                                              : ServerConfig::ContentConfigOverride();
    configTimeOut = serverInfo->assetBundleConfigFileTimeOut;
    // The answer may come after the splash has been destroyed, so the callback goes through a Ref
    // and then does nothing.
    auto done = [self = engine::Ref<SplashScene>(this)](bool success,
                                                        const std::vector<std::string>& comments) {
        if (self) {
            self->OnConfigurationDone(success, comments);
        }
    };
    if (IsInternetReachable()) {
        SetWarning(false);
        AssetBundleConfigFileManager::Instance().DownloadConfigFile(configUrl, configTimeOut, done);
    } else if (AssetBundleConfigFileManager::Instance().IsConfigFileLoaded()) {
        // Set before the load, so that if it fails OnConfigurationDone does not ask for the same
        // offline data again.
        isOfflineConfigAsked = true;
        AssetBundleConfigFileManager::Instance().LoadOfflineConfigData(done);
    } else {
        StartUpFailed();
    }
}

// Handles the answer to both the online and the offline request. Success moves on to the bundles.
// A failed download gets one offline try, which reports back to this same method, and if that
// fails too the game starts with the data it already has.
void SplashScene::OnConfigurationDone(bool success, const std::vector<std::string>& comments) {
    for (const std::string& comment : comments) {
        engine::Debug::LogDebug("GameDataController - " + comment);
    }
    if (success) {
        DownloadBundleGroup();
        return;
    }
    if (isOfflineConfigAsked) {
        engine::Debug::Log(
            "GameDataController - Loading offline Config file failed !! \n DataContainers are Initializing "
            "with "
            "offline available data");
        Utils::EventAsync(GameEvents::AssetBundle::AssetBundleManagerInitDone());
        return;
    }
    // This flag ends the recursion: the second failure takes the branch above instead of loading
    // again.
    isOfflineConfigAsked = true;
    AssetBundleConfigFileManager::Instance().LoadOfflineConfigData(
        [self = engine::Ref<SplashScene>(this)](bool ok, const std::vector<std::string>& why) {
            if (self) {
                self->OnConfigurationDone(ok, why);
            }
        });
}

void SplashScene::DownloadBundleGroup() {
    const std::string group = GameConstsConfig::Get().configFileKeys.BeforeMainMenu;
    if (AssetBundleConfigFileManager::Instance().GetBundleNamesInGroup(group) == nullptr) {
        // Nothing to wait for: the game starts with the content it has.
        Utils::EventAsync(GameEvents::AssetBundle::AssetBundleManagerInitDone());
        return;
    }
    // Status and generation are set before the download is requested, so a report that arrives
    // during the call itself is accepted.
    downloadProgressStatus = DownloadProgressEnum::InProgress;
    stallTimer = 0;
    // Ties the callbacks to this attempt. If the first download has number 1 and a retry takes
    // number 2, a late report from the first compares 1 with 2 and is ignored.
    const int generation = ++downloadGeneration;
    AssetBundleManager::DownloadAssetBundleGroup(
        group, [self = engine::Ref<SplashScene>(this), generation](const std::string& key, float progress,
                                                                   const std::string& comments) {
            if (self && self->downloadGeneration == generation) {
                self->OnGroupProgress(key, progress, comments);
            }
        });
}

void SplashScene::OnGroupProgress(const std::string& key, float progress, const std::string& comments) {
    // Reports that come after an error or after completion are dropped, so one download cannot
    // fail twice or announce itself twice.
    if (downloadProgressStatus != DownloadProgressEnum::InProgress) {
        return;
    }
    // A failed bundle arrives with the group's average so far, often below 1: it ends the wait.
    if (AssetBundleManager::IsDownloadError(comments)) {
        downloadProgressStatus = DownloadProgressEnum::Stopped;
        std::string why = comments;
        const std::string marker = "ErrorDownloading";
        // Takes the marker out so that the log line shows only the reason.
        if (auto at = why.find(marker); at != std::string::npos) {
            why.erase(at, marker.size());
        }
        engine::Debug::LogError("Error while DownloadingBundle, keyName: " + key + ". Error: " + why);
        // Both managers are reset before StartUpFailed schedules the next attempt, since that
        // attempt goes through them again.
        AssetBundleManager::Reset();
        AssetBundleConfigFileManager::Reset();
        StartUpFailed();
        return;
    }
    if (progress < 1.0f) {
        if (progressUI) {
            progressUI->SetValue(progress);
        }
        if (progressTxt) {
            progressTxt->SetText(PercentText(progress));
        }
        return;
    }
    // Stopped before the event is raised, so a further report of 1.0 cannot raise it again. It
    // also ends the stall checks in Update.
    downloadProgressStatus = DownloadProgressEnum::Stopped;
    if (progressUI) {
        progressUI->SetValue(progress);
    }
    if (progressTxt) {
        progressTxt->SetText(PercentText(progress));
    }
    Utils::EventAsync(GameEvents::AssetBundle::AssetBundleManagerInitDone());
    // The remaining bundles start only after the event, and the move to the menu does not wait for
    // them.
    AssetBundleManager::DownloadPendingBundles();
}

// Compares the percentage on screen with the one seen at the last check. "43 %" is cut to "43" and
// parsed, and if the last value was also 43 the warning appears, while any other number hides it.
// Since the text holds whole percents, progress from 43.1 to 43.4 counts as standing still.
void SplashScene::StallCheck() {
    if (!progressTxt) {
        return;
    }
    std::string text = progressTxt->text();
    while (!text.empty() && (text.back() == '%' || text.back() == ' ')) {
        text.pop_back();
    }
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole remaining text must be a number. Other text, such as a label from the layout,
    // leaves the warning as it is and sets the remembered value to 0.
    const bool parsed = !text.empty() && ec == std::errc() && end == text.data() + text.size();
    if (parsed) {
        SetWarning(value == prevProgress);
    }
    prevProgress = parsed ? value : 0;
}

void SplashScene::Update() {
    const float dt = engine::Time::deltaTime();
    if (downloadProgressStatus == DownloadProgressEnum::InProgress) {
        // Counts only while a download is in progress, so the warning is not touched by stall
        // checks during a retry wait.
        stallTimer += dt;
        if (stallTimer >= stallCheckSeconds) {
            stallTimer = 0;
            StallCheck();
        }
    }
    // In retry mode each path below returns, so the menu check at the end is not reached until a
    // new attempt has begun.
    if (canUseUpdateMethod) {
        if (gaveUp) {
            return;
        }
        if (WallSeconds() < retryAt) {
            // Nothing to do until then: an unpaced run rests instead of spinning through frames.
            engine::Application::IdleUntil(retryAt);
            return;
        }
        // Without a network and without a limit, this is simply asked again on later frames. With
        // a limit, the failed check counts as an attempt and moves retryAt forward.
        if (IsInternetReachable()) {
            // Cleared before ConfigurationStep, which can fail at once and set it again through
            // StartUpFailed. Clearing it afterwards would lose that retry.
            canUseUpdateMethod = false;
            // Gives the new attempt its own offline fallback if the download fails again.
            isOfflineConfigAsked = false;
            SetWarning(false);
            ConfigurationStep();
        } else if (attemptLimit > 0) {
            // Still no network: for an unattended run one more attempt spent waiting.
            StartUpFailed();
        }
        return;
    }
    GameManager* gm = GameManager::Instance();
    // Content and permission can finish in either order, so both are checked each frame.
    // wentToMenu keeps the request from being repeated while the splash is still updating.
    if (assetBundleReady && gm != nullptr && gm->IsPermissionCheckDone() && !wentToMenu) {
        wentToMenu = true;
        GoToMenu();
    }
}

void SplashScene::GoToMenu() {
    engine::Debug::Log("Splash : going to the main menu");
    Utils::EventSync(GameEvents::LoadSceneEvent(GameConstsConfig::Get().consts.MainMenu, false));
}

void SplashScreenScript::Start() {
    if (slider) {
        slider->SetValue(0);
    }
}

void SplashScreenScript::disableBrennLogo() {
    if (BrennLogo) {
        BrennLogo->SetActive(false);
    }
}

// Follows elapsed time only and does not look at real loading progress: the logo goes at 1.5 s,
// the bar appears at 4 s and the menu is requested at 7 s. Flags make each step happen once. One
// long frame that passes 7 s does all three in the same call.
void SplashScreenScript::Update() {
    const float dt = engine::Time::deltaTime();
    elapsed += dt;
    if (!logoHidden && elapsed >= 1.5f) {
        logoHidden = true;
        disableBrennLogo();
    }
    if (barRunning) {
        // Fills the bar by lerpSpeed per second and holds it at 1. At a speed of 0.5 it would be
        // full after 2 s.
        timer = std::clamp(timer + dt * lerpSpeed, 0.0f, 1.0f);
        if (slider) {
            slider->SetValue(timer);
        }
    }
    // Placed after the block that moves the bar, so the bar is shown at 0 first and starts to fill
    // on the next frame.
    if (!barRunning && !menuRequested && elapsed >= 4.0f) {
        for (auto& object : sliderObjects) {
            if (object) {
                object->SetActive(true);
            }
        }
        if (slider) {
            slider->SetValue(0);
        }
        barRunning = true;
        if (statusText) {
            statusText->SetText("Loading assets (Do not turn off game) please wait");
        }
    }
    if (!menuRequested && elapsed >= 7.0f) {
        // Set before the asynchronous load, because Update keeps running until the scene changes
        // and would request it again.
        menuRequested = true;
        engine::SceneManager::LoadSceneAsync(GameConstsConfig::Get().consts.MainMenu);
    }
}

void PermissionPopup::Start() {
    auto* button = gameObject()->GetComponent<engine::ui::Button>();
    if (button == nullptr) {
        return;
    }
    // The hook is looked up at the moment of the click, so one set after this point is still used,
    // and without one the click requests nothing. The splash adds its own listener to okBtn, which
    // moves start-up on without waiting for the answer to this request.
    button->onClick.AddListener([] {
        if (PlatformSlot().requestPermission) {
            PlatformSlot().requestPermission(kPhoneState);
        }
    });
}
