#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/json/value.h"
#include "foundation/bus/event_manager.h"

namespace engine {
class GameObject;
}
namespace engine::image {
class Texture2D;
class Sprite;
}  // namespace engine::image
namespace engine::net {
class HttpRequest;
}

// Requests to the advertisement layer, raised when the version document names the networks.
namespace PluginEvents {

class InitAdNetworkPlugin : public EventManager::GameEvent {
    GAME_EVENT(InitAdNetworkPlugin)
};

class InitAdManager : public EventManager::GameEvent {
    GAME_EVENT(InitAdManager)
public:
    explicit InitAdManager(std::string json = {}) : adnetworksJson(std::move(json)) {}
    std::string adnetworksJson;
};

}  // namespace PluginEvents

// What the version document said, for the screens that show the update and coming-soon pop-ups.
class BundleVersionInfo {
public:
    enum class UpdateType { FORCEUPDATE = 0, UPDATEINFO = 1 };

    static BundleVersionInfo& Instance();
    static void Reset();

    void GetUpdateInfo(bool& showPopup, UpdateType& typeOfUpdate) const;
    const engine::json::Value& GetOfferItems() const { return offerPeriodItems; }
    const engine::json::Value& GetButtonsToDisableItems() const { return buttonsToDisableItems; }
    const engine::json::Value& GetButtonsToEnableItems() const { return buttonsToEnableItems; }
    void SetOfferPeriodItems(engine::json::Value items) { offerPeriodItems = std::move(items); }
    void SetButtonsToDisableItems(engine::json::Value items) { buttonsToDisableItems = std::move(items); }
    void SetButtonsToEnableItems(engine::json::Value items) { buttonsToEnableItems = std::move(items); }

    std::string versionUpdateMessage;
    std::shared_ptr<engine::image::Texture2D> versionInfotexture;
    bool canShowUpdatePopup = false;
    UpdateType updateType = UpdateType::FORCEUPDATE;
    std::string comingSoonMessage;
    std::shared_ptr<engine::image::Texture2D> comingSoonInfotexture;
    int comingSoonVersionNum = -1;
    bool canShowComingSoonPopup = false;
    std::string ANDROID_STORE_LINK;
    std::string IOS_STORE_LINK;
    engine::json::Value offerPeriodItems;
    engine::json::Value buttonsToDisableItems;
    engine::json::Value buttonsToEnableItems;
    bool IsFilesVersionCheckDone = false;
};

// Fetches the version document "versionControl.json" from the content server when it starts and
// reads it with a checked reader: a missing or malformed member keeps its default and is logged.
// Pictures it names are fetched over https only, with a size limit.
class BundleVersionChecker : public engine::Behaviour {
public:
    static BundleVersionChecker* _instance;
    // Seconds a fetch may take.
    static constexpr float kTimeOutSeconds = 10.0f;
    // Largest picture accepted.
    static constexpr std::int64_t kMaxPictureBytes = 2 * 1024 * 1024;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Reads a fetched document (the fetch routine's step 3 on).
    void ReadDocument(const std::string& text);
    // Pop-up buttons by name: "ForceUpdate", "Skip", "Close".
    void OnClick(const std::string& buttonName);

    bool isTestJson = false;
    std::string TemboloCurrentVersion = "1";
    std::string CurrentVersion;
    std::string VERSION_CONTROL_LINK;
    std::string VERSION_CONTROL_IMAGE;
    std::string ANDROID_STORE_LINK;
    std::string IOS_STORE_LINK;
    std::string AdJson;
    std::string serverUpdateMessage = "NEW VERSION IS AVAILABLE";
    bool loadImageFromServer = false;
    bool loadComingSoonImageFromServer = false;
    std::shared_ptr<engine::image::Sprite> popUpBg_sprite;
    std::shared_ptr<engine::image::Sprite> comingsoon_popUpBg_sprite;
    engine::GameObject* versionCheckerPopup = nullptr;
    engine::GameObject* skipBtn = nullptr;
    bool IsVersionCheckDone = false;
    static std::optional<float> _serverCurrentVersion;
    static std::optional<float> _serverForceUpdateVersion;

private:
    struct Fetch {
        std::shared_ptr<engine::net::HttpRequest> request;
        float elapsed = 0;
        std::string timeoutText;
        std::string failText;
        std::function<void(engine::net::HttpRequest&)> onDone;
        bool finished = false;
    };
    void StartFetch(Fetch& fetch, const std::string& url);
    void PollFetch(Fetch& fetch);
    void StartPicture(Fetch& fetch, const std::string& url, bool comingSoon);
    void CompareVersions();

    Fetch document;
    Fetch updatePicture;
    Fetch comingSoonPicture;
};
