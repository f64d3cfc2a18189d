#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/platform/server_config.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

// The first scene's component: picks the server configuration of the build type, sets the
// graphics tier, asks for the permission on the first run, gets the content-bundle configuration
// (online, else the saved copy), downloads the bundles needed before the main menu, announces
// content ready and, once the permission is answered, queues the scene "Menu" once.
class SplashScene : public engine::Behaviour {
public:
    enum class DownloadProgressEnum { Stopped = 0, InProgress = 1 };

    // Builds the splash's panels (content "data/UI Prefabs/Splash/SplashUI") and the component.
    static SplashScene* Create(engine::GameObject* parent);
    // Makes "PermissionPopup" known to layouts.
    static void RegisterLayoutComponents();

    // What the splash asks of the platform, installed from above by the platform services; by
    // default a platform with nothing to ask and no device records to hand over.
    struct Platform {
        std::function<bool(const std::string& permission)> isPermissionGranted;
        std::function<void(const std::string& permission)> requestPermission;
        std::function<void()> deliverDeviceRecords;
    };
    static void SetPlatform(Platform platform);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsInternetReachable() const;
    void OnSetAgeAndGender() {}

    // The configuration of the set build type; none (logged) unless exactly one resolves.
    std::optional<SeverInfo> SelectServerConfig() const;

    bool isProductionBuild = false;
    bool isDeveloperBuild = false;
    bool isTesterBuild = false;
    bool canUseUpdateMethod = false;
    bool assetBundleReady = false;
    engine::Ref<engine::GameObject> warningPanel;
    engine::Ref<engine::GameObject> progressPanel;
    engine::Ref<engine::ui::Slider> progressUI;
    engine::Ref<engine::ui::Text> progressTxt;
    float prevProgress = 0;
    bool isOfflineConfigAsked = false;
    DownloadProgressEnum downloadProgressStatus = DownloadProgressEnum::Stopped;
    engine::Ref<engine::GameObject> PermissionPopUps;
    bool wentToMenu = false;
    // Seconds between the stall checks of the download.
    float stallCheckSeconds = 2.0f;
    // A failed start-up is tried again no sooner than this many seconds of the wall clock, so a
    // broken bundle is not fetched every frame however fast the frames run.
    float retryDelaySeconds = 5.0f;

    // An unattended run has nobody to mend the network or the content: it gives up after this
    // many failed start-ups, logs the error and quits. 0 (the default): the splash tries for as
    // long as it is open.
    static void SetAttemptLimit(int attempts);
    // Whether the splash gave up since the last SetAttemptLimit.
    static bool GaveUp();

private:
    void OnAssetBundleManagerInitDone(GameEvents::AssetBundle::AssetBundleManagerInitDone& e);
    void OnConfirmPermission();
    void ConfigurationStep();
    void OnConfigurationDone(bool success, const std::vector<std::string>& comments);
    void DownloadBundleGroup();
    void OnGroupProgress(const std::string& key, float progress, const std::string& comments);
    void StallCheck();
    void GoToMenu();
    void SetWarning(bool show);
    // A start-up that failed: the warning, and the next try at the wall clock's retry time.
    void StartUpFailed();

    std::optional<SeverInfo> serverInfo;
    std::string configUrl;
    float configTimeOut = 3.0f;
    int downloadGeneration = 0;
    float stallTimer = 0;
    double retryAt = 0;
    int failedAttempts = 0;
    EventManager::FreshOnCopy<EventManager::Subscription> bundlesReady;
};

// The simpler timed splash: shows the studio logo, then a loading bar, then loads "Menu". It
// creates no controllers and announces no content.
class SplashScreenScript : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    float lerpSpeed = 0.4f;
    engine::Ref<engine::ui::Slider> slider;
    // The slider's and the texts' objects, hidden until the bar starts.
    std::vector<engine::Ref<engine::GameObject>> sliderObjects;
    engine::Ref<engine::ui::Text> statusText;
    engine::Ref<engine::GameObject> BrennLogo;

private:
    void disableBrennLogo();
    float elapsed = 0;
    float timer = 0;
    bool logoHidden = false;
    bool barRunning = false;
    bool menuRequested = false;
};

// A button's component: asks for the phone-state permission when its button is clicked.
class PermissionPopup : public engine::Behaviour {
public:
    void Start() override;
};
