#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback_scope.h"
#include "foundation/bus/game_consts.h"

namespace engine::net {
class HttpRequest;
}

// The device record the game server expects. Only the app-scoped install id (`dvId`) is ever
// filled: no hardware identifier or location leaves the device.
struct NativeDeviceData {
    std::string userName, dvId, gpId, osVersion, sdkVersion, deviceBrand, manufacture, deviceModel,
        deviceImei, deviceResolution, androidId, longitude, latitude, simSerialNumber, simNetworkType,
        networkCountry, deviceDisplay, deviceHardware, deviceProduct, deviceSerialNumber, deviceType,
        deviceUser;
    std::string ToJson() const;
    static std::optional<NativeDeviceData> FromJson(std::string_view text);
};

struct AdditionalDeviceData {
    std::string ip, ua, lmt, make, os, hwv, language, carrier, connectionType, accu, type;
    std::string ToJson() const;
    static std::optional<AdditionalDeviceData> FromJson(std::string_view text);
};

enum class HttpLoginStatus : std::uint8_t { InProgress = 0, LoggedIn = 1, LoggedOut = 2 };

// The provider's callback object: device records through `callback`, permission answers through
// `callback2`.
class AndroidPluginCallback {
public:
    std::function<void(const std::string&)> callback;
    std::function<void(const std::string&, int)> callback2;

    void onSuccessDeviceInfo(const std::string& deviceInfo);
    void onErrorDeviceInfo(const std::string& errorMessage);
    void onSuccessAdditionalDeviceInfo(const std::string& additionalDeviceInfo);
    void onErrorAdditionalDeviceInfo(const std::string& errorMessage);
    void onPermissionGranted(const std::string& permission, int code);
    void onPermissionDenied(const std::string& permission, int code);
    void onIsPermisssionGrantedonPermissionGranted(const std::string& permission, int code);
    void onPermissionPerminantDenied(const std::string& permission, int code);
    void onPermissionError(const std::string& text);
    void onClosePermissionDialog(const std::string& permission, int code);
};

// The platform's device-information and permission provider.
class INativeDeviceProvider {
public:
    virtual ~INativeDeviceProvider() = default;
    virtual bool IsPermissionGranted(const std::string& permission) = 0;
    // The answer, if any, comes later through the callback object.
    virtual void RequestPermission(const std::string& permission,
                                   std::shared_ptr<AndroidPluginCallback> callback, int storedAnswer,
                                   const std::string& rationale) = 0;
};

// Logs the device in on the game server (a guest login giving a user name and an active-session
// id) and reports its activity: focus, game mode, level, social login and close. Every awaited
// reply may move the client to another game-server host, followed only to an allow-listed host.
class NativeWrapper {
public:
    static NativeWrapper& Instance();
    // Drops the wrapper (tests, a new run); replies still in flight are ignored.
    static void Reset();
    // The provider used by permission tests; by default this platform's, which has no phone-state
    // permission to ask for.
    static void SetProvider(std::shared_ptr<INativeDeviceProvider> provider);
    static INativeDeviceProvider& Provider();
    // Gives the splash this platform's permission and device records: the provider's answer,
    // the wrapper's request and the local install-id records.
    static void InstallAtSplash();

    NativeWrapper();
    ~NativeWrapper();
    NativeWrapper(const NativeWrapper&) = delete;
    NativeWrapper& operator=(const NativeWrapper&) = delete;

    void TestPermissions(const std::string& permission);
    void onReceivedPermission(const std::string& receivedPermission, int value);
    void onReceiveDeviceInfo(const std::string& deviceInfo);
    void onReceiveAdditionalInfo(const std::string& additionalInfo);
    // This platform's provider: delivers the device records made of the install id.
    void DeliverLocalDeviceRecords();
    void RequestHttpLogin();
    void onApplicationFocus(bool focus);
    // The social network's user details after its login (the proxy's answer).
    void OnFacebookUserDetails(const std::string& socialId, const std::string& userName,
                               const std::string& email, const std::string& pictureUrl);
    void OnFacebookLogin(bool isLoggedIn);
    void OnGameModeChanged(GameConsts::GameMode mode);
    void UpdateUserXp(int xp);
    // Sent as a bearer token in a header, never in the address.
    std::string getLatestTokenID() const { return urlEncryptedID; }
    void OnApplicationQuit();

    // A reply that moves the client to another host ("reason" 4 with "host" "h:p"): applied only
    // for a host on the allow-list; never stored.
    static bool CheckRedirect(const std::string& text);
    // The app-scoped random install id, made once and kept in the preference store.
    static std::string InstallId();

    // Hooks into layers above: the player's experience level, its replacement after a social
    // login, and whether the social network still holds a login.
    std::function<int()> experienceLevel;
    std::function<void(int)> onSocialLevel;
    std::function<bool()> isFacebookLoggedIn;
    std::function<void()> requestFacebookDetails;

    const std::string deviceDataUrl = "/Update/Create/DeviceInformation/";
    const std::string socialDataUrl = "/Update/Create/User/";
    const std::string updateLevelUrl = "/updateLevel/";
    const std::string activeUrl = "/Active/";
    const std::string inactiveUrl = "/Inactive/";
    const std::string closeUrl = "/onlineuser/onClose/";
    const std::string modeUrl = "/modeChange/";
    std::string urlEncryptedID;
    bool isReadPhonestatePermissionGranted = false;
    int isReadPhoneState = 0;
    const int dontAskAgain = 2;
    std::string currentGameMode = "Menu";
    HttpLoginStatus loginStatus = HttpLoginStatus::InProgress;
    struct UserData {
        std::string uAId;
        const std::string& userActiveId() const { return uAId; }
    };
    std::optional<UserData> userData;
    std::optional<NativeDeviceData> nativeDeviceData;
    std::optional<AdditionalDeviceData> additionalDeviceData;
    bool inactive = false;
    std::string fbId;
    std::string guestUserName;

private:
    using ReplyHandler = std::function<void(engine::net::HttpRequest&)>;
    // POSTs `body` to the game server's `endpoint`; false (nothing sent) without a server.
    bool Post(const std::string& typeName, const std::string& endpoint, std::string body,
              ReplyHandler onReply, bool replyOnError = false);
    std::string DeviceId() const;
    void OnLoginReply(engine::net::HttpRequest& request);
    void ReadSessionId(const std::string& text, bool requireResult);

    engine::CallbackScope callbacks;
    int focusListener = -1;
    int quitListener = -1;
};
