/*
 * Turns the splash's permission and device steps into a guest login on the game server, then
 * reports what the player does under the session id that login returned. Device records come in as
 * JSON through AndroidPluginCallback; a usable additional record schedules the login, so the
 * device record has to arrive before it. Requests go through Post, whose completion handlers are
 * bound to the wrapper's callback scope. A reply is checked for a redirect first, and only
 * otherwise read for its result. The saved preferences carry ids between these steps and between
 * runs.
 */
#include "platform_services/native_wrapper.h"

#include <array>
#include <charconv>
#include <random>

#include "engine/core/application.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "foundation/platform/server_config.h"
#include "foundation/save/save_manager.h"
#include "foundation/splash_scene.h"
#include "platform_services/login_events.h"

namespace {

constexpr std::string_view kPhoneState = "android.permission.READ_PHONE_STATE";
constexpr std::string_view kInstallIdKey = "installId";

// A static inside the function is built on first use, so it does not depend on the initialization
// order of other files.
std::unique_ptr<NativeWrapper>& Slot() {
    static std::unique_ptr<NativeWrapper> slot;
    return slot;
}

// This platform has no phone-state permission: nothing to ask, nothing held back.
class LocalDeviceProvider : public INativeDeviceProvider {
public:
    bool IsPermissionGranted(const std::string&) override { return true; }
    void RequestPermission(const std::string&, std::shared_ptr<AndroidPluginCallback>, int,
                           const std::string&) override {}
};

// Shared ownership lets a caller hold the provider through a call even if SetProvider replaces it
// meanwhile.
std::shared_ptr<INativeDeviceProvider>& ProviderSlot() {
    static std::shared_ptr<INativeDeviceProvider> provider = std::make_shared<LocalDeviceProvider>();
    return provider;
}

// Records travel as objects of string members, in a fixed order.
template <size_t N>
std::string WriteMembers(const std::array<std::pair<const char*, const std::string*>, N>& members) {
    engine::json::Value object = engine::json::Value::MakeObject();
    for (const auto& [name, value] : members) {
        object.Set(name, *value);
    }
    return engine::json::Dump(object);
}

// Fails only when the text is not a JSON object. A member that is absent or not a string leaves
// its target as it was, so {"dvId": 5} succeeds with dvId still empty, and unknown members are
// ignored.
template <size_t N>
bool ReadMembers(std::string_view text, const std::array<std::pair<const char*, std::string*>, N>& members) {
    auto root = engine::json::TryParse(text);
    if (!root || !root->IsObject()) {
        return false;
    }
    for (const auto& [name, out] : members) {
        if (const auto* v = root->Find(name)) {
            if (const std::string* s = v->TryString()) {
                *out = *s;
            }
        }
    }
    return true;
}

// Empty text, broken JSON and JSON that is not an object all come back as nullopt, so callers need
// a single check.
std::optional<engine::json::Value> ParseObject(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    auto root = engine::json::TryParse(text);
    if (!root || !root->IsObject()) {
        return std::nullopt;
    }
    return root;
}

// The server's mark of success: "result" must be the integer 1. The string "1" does not count, nor
// does a missing member.
bool HasResultOne(const engine::json::Value& root) {
    const auto* result = root.Find("result");
    auto value = result != nullptr && result->IsInt() ? result->TryInt() : std::nullopt;
    return value && *value == 1;
}

// A missing member and one of another type both read as an empty string, so callers cannot tell
// these from a truly empty value.
std::string StringMember(const engine::json::Value& root, std::string_view key) {
    const auto* v = root.Find(key);
    const std::string* s = v != nullptr ? v->TryString() : nullptr;
    return s != nullptr ? *s : std::string();
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The whole text must be a number from 1 to 65535. Comparing the end pointer rejects "80x", and
// the range test rejects "0" and "70000"; from_chars itself takes neither leading spaces nor a
// plus sign.
bool IsPort(std::string_view text) {
    int port = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && port > 0 &&
           port <= 65535;
}

}  // namespace

// Records -------------------------------------------------------------------------------------

#define CRICKET_DEVICE_MEMBERS(X)                                                                      \
    X(userName), X(dvId), X(gpId), X(osVersion), X(sdkVersion), X(deviceBrand), X(manufacture),        \
        X(deviceModel), X(deviceImei), X(deviceResolution), X(androidId), X(longitude), X(latitude),   \
        X(simSerialNumber), X(simNetworkType), X(networkCountry), X(deviceDisplay), X(deviceHardware), \
        X(deviceProduct), X(deviceSerialNumber), X(deviceType), X(deviceUser)
#define CRICKET_ADDITIONAL_MEMBERS(X) \
    X(ip), X(ua), X(lmt), X(make), X(os), X(hwv), X(language), X(carrier), X(connectionType), X(accu), X(type)
// Pairs a field's name with its address, so CRICKET_MEMBER(ip) gives {"ip", &self.ip}. The field
// name is therefore also the JSON key, and renaming a field changes what is sent. It needs a
// variable called self in scope: a const one gives the pointers WriteMembers takes, a mutable one
// those ReadMembers fills.
#define CRICKET_MEMBER(name) \
    std::pair {              \
#name, &self.name    \
    }

std::string NativeDeviceData::ToJson() const {
    const NativeDeviceData& self = *this;
    return WriteMembers(std::array{CRICKET_DEVICE_MEMBERS(CRICKET_MEMBER)});
}

// Any JSON object gives a record, even one with none of the known members; its fields are then
// empty.
std::optional<NativeDeviceData> NativeDeviceData::FromJson(std::string_view text) {
    NativeDeviceData self;
    if (!ReadMembers(text, std::array{CRICKET_DEVICE_MEMBERS(CRICKET_MEMBER)})) {
        return std::nullopt;
    }
    return self;
}

std::string AdditionalDeviceData::ToJson() const {
    const AdditionalDeviceData& self = *this;
    return WriteMembers(std::array{CRICKET_ADDITIONAL_MEMBERS(CRICKET_MEMBER)});
}

std::optional<AdditionalDeviceData> AdditionalDeviceData::FromJson(std::string_view text) {
    AdditionalDeviceData self;
    if (!ReadMembers(text, std::array{CRICKET_ADDITIONAL_MEMBERS(CRICKET_MEMBER)})) {
        return std::nullopt;
    }
    return self;
}

#undef CRICKET_MEMBER
#undef CRICKET_ADDITIONAL_MEMBERS
#undef CRICKET_DEVICE_MEMBERS

// Provider callbacks --------------------------------------------------------------------------
// Device records carry the device id: they are passed on, never logged.

void AndroidPluginCallback::onSuccessDeviceInfo(const std::string& deviceInfo) {
    engine::Debug::Log("Success DeviceInfo: received");
    if (callback) {
        callback(deviceInfo);
    }
}

// Errors end in the log: the callback is not run, so whoever waits for a record hears nothing.
void AndroidPluginCallback::onErrorDeviceInfo(const std::string& errorMessage) {
    engine::Debug::LogDebug("Error DeviceInfo: " + errorMessage);
}

void AndroidPluginCallback::onSuccessAdditionalDeviceInfo(const std::string& additionalDeviceInfo) {
    engine::Debug::LogDebug("Success AdditionalDeviceInfo: received");
    if (callback) {
        callback(additionalDeviceInfo);
    }
}

void AndroidPluginCallback::onErrorAdditionalDeviceInfo(const std::string& errorMessage) {
    engine::Debug::LogDebug("Error AdditionalDeviceInfo: " + errorMessage);
}

// This and the next three permission answers all run callback2 with the same arguments. The
// receiver can tell them apart only by the code.
void AndroidPluginCallback::onPermissionGranted(const std::string& permission, int code) {
    engine::Debug::LogDebug("Success PermissionGranted: " + permission);
    if (callback2) {
        callback2(permission, code);
    }
}

void AndroidPluginCallback::onPermissionDenied(const std::string& permission, int code) {
    if (callback2) {
        callback2(permission, code);
    }
}

void AndroidPluginCallback::onIsPermisssionGrantedonPermissionGranted(const std::string& permission,
                                                                      int code) {
    if (callback2) {
        callback2(permission, code);
    }
}

void AndroidPluginCallback::onPermissionPerminantDenied(const std::string& permission, int code) {
    if (callback2) {
        callback2(permission, code);
    }
}

// The text goes to callback, not callback2. TestPermissions sets only callback2, so for its
// requests an error is just logged and the permission counter stays as it is.
void AndroidPluginCallback::onPermissionError(const std::string& text) {
    engine::Debug::LogDebug("Error Pernission: " + text);
    if (callback) {
        callback(text);
    }
}

// Closing with code 1 counts as an answer directly on the game manager, without callback2; any
// other code is only logged.
void AndroidPluginCallback::onClosePermissionDialog(const std::string&, int code) {
    engine::Debug::LogDebug("close Perm Callback " + std::to_string(code));
    if (code == 1) {
        if (GameManager* gm = GameManager::Instance()) {
            ++gm->permissionCounter;
        }
    }
}

// The wrapper ---------------------------------------------------------------------------------

NativeWrapper& NativeWrapper::Instance() {
    if (!Slot()) {
        Slot() = std::make_unique<NativeWrapper>();
    }
    return *Slot();
}

// The destructor detaches the wrapper from its listeners and pending replies, and the next
// Instance() builds a fresh one. References obtained earlier are dangling after this.
void NativeWrapper::Reset() {
    Slot().reset();
}

// A null provider puts the local one back, so the slot is never empty and Provider() can
// dereference it unchecked.
void NativeWrapper::SetProvider(std::shared_ptr<INativeDeviceProvider> provider) {
    ProviderSlot() = provider ? std::move(provider) : std::make_shared<LocalDeviceProvider>();
}

INativeDeviceProvider& NativeWrapper::Provider() {
    return *ProviderSlot();
}

// The lambdas capture nothing and look up the provider or wrapper on each call, so they stay valid
// after SetProvider or Reset.
void NativeWrapper::InstallAtSplash() {
    SplashScene::SetPlatform({
        [](const std::string& permission) { return Provider().IsPermissionGranted(permission); },
        [](const std::string& permission) { Instance().TestPermissions(permission); },
        [] { Instance().DeliverLocalDeviceRecords(); },
    });
}

NativeWrapper::NativeWrapper() {
    userData.reset();
    // Online play forwards focus changes in the full game; until it exists the wrapper hears them.
    focusListener = engine::Application::AddFocusListener([this](bool focus) { onApplicationFocus(focus); });
    // The returned ids are kept because the destructor needs them to unregister.
    quitListener = engine::Application::AddQuitListener([this] { OnApplicationQuit(); });
}

NativeWrapper::~NativeWrapper() {
    // Closed first, so that no bound reply can reach an object being torn down. Both listeners
    // hold a plain this pointer and must be removed as well.
    callbacks.Close();
    engine::Application::RemoveListener(focusListener);
    engine::Application::RemoveListener(quitListener);
}

std::string NativeWrapper::InstallId() {
    std::string id = SaveManager::GetString(kInstallIdKey, "");
    // Only the length is checked: a missing or wrongly sized value is replaced by a new id.
    if (id.size() == 32) {
        return id;
    }
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    id.clear();
    for (int i = 0; i < 4; ++i) {
        // Four words of eight hex digits make the 32 characters tested above. Digits are taken
        // from the low end, so the word 0x1A is written as "a1000000".
        std::uint32_t word = device();
        for (int j = 0; j < 8; ++j) {
            id.push_back(kHex[word & 0xF]);
            word >>= 4;
        }
    }
    SaveManager::SetString(kInstallIdKey, id);
    return id;
}

// Empty until a device record has been parsed, and empty again if a later one fails to parse,
// since onReceiveDeviceInfo overwrites the record either way.
std::string NativeWrapper::DeviceId() const {
    return nativeDeviceData ? nativeDeviceData->dvId : std::string();
}

void NativeWrapper::TestPermissions(const std::string& permission) {
    // Other permissions return here without a request and without touching the counter.
    if (permission != kPhoneState) {
        engine::Debug::LogDebug("Test Permission Done");
        return;
    }
    GameManager* gm = GameManager::Instance();
    if (gm != nullptr) {
        // Zeroed before the provider is asked, so that the counter reflects this round only.
        gm->permissionCounter = 0;
    }
    // The last answer is saved under the permission's own name by onReceivedPermission; 0 means
    // none has been saved.
    isReadPhoneState = SaveManager::GetInt(permission, 0);
    // A copy, so the provider lives until this method ends even if the slot is given another one
    // during a call.
    auto provider = ProviderSlot();
    isReadPhonestatePermissionGranted = provider->IsPermissionGranted(permission);
    if (isReadPhonestatePermissionGranted || isReadPhoneState == dontAskAgain) {
        // No request goes out, so none comes back: that counts as answered.
        if (gm != nullptr) {
            ++gm->permissionCounter;
        }
        engine::Debug::LogDebug("Test Permission Done");
        return;
    }
    engine::Debug::LogDebug("isReadPhonestatePermissionGranted " +
                            std::string(isReadPhonestatePermissionGranted ? "True" : "False") +
                            " isReadPhoneState " + std::to_string(isReadPhoneState));
    auto callbackObject = std::make_shared<AndroidPluginCallback>();
    // The answer may come long after this method returns, so it is bound to the scope and dropped
    // once the wrapper is gone.
    callbackObject->callback2 =
        callbacks.Bind([this](const std::string& name, int value) { onReceivedPermission(name, value); });
    provider->RequestPermission(
        permission, callbackObject, isReadPhoneState,
        "We need PHONE permission to serve you relevant notifications on various updates and offers.");
    engine::Debug::LogDebug("Test Permission Done");
}

// Saves the answer for the next TestPermissions. A value of dontAskAgain (2) is saved but not
// counted here; the next test finds it, skips the request and counts it then. Other values, such
// as 0 or 1, add one at once.
void NativeWrapper::onReceivedPermission(const std::string& receivedPermission, int value) {
    engine::Debug::LogDebug("OnReceivedPermission " + receivedPermission + " " + std::to_string(value));
    SaveManager::SetInt(receivedPermission, value);
    if (value != dontAskAgain) {
        if (GameManager* gm = GameManager::Instance()) {
            ++gm->permissionCounter;
        }
    }
}

void NativeWrapper::onReceiveDeviceInfo(const std::string& deviceInfo) {
    nativeDeviceData = NativeDeviceData::FromJson(deviceInfo);
    engine::Debug::LogDebug(nativeDeviceData ? "Received - deviceData" : "Didn't receive device info");
}

// A parsed additional record is what sets the login going; a device record alone does not. Text
// that fails to parse clears the stored record and no login is scheduled.
void NativeWrapper::onReceiveAdditionalInfo(const std::string& additionalInfo) {
    additionalDeviceData = AdditionalDeviceData::FromJson(additionalInfo);
    if (!additionalDeviceData) {
        engine::Debug::LogDebug("Didn't receive addition info");
        return;
    }
    engine::Debug::LogDebug("Received - additionalDeviceData");
    // The device id is read when the delayed callback runs, not when it is scheduled. Binding it
    // to the scope cancels the login if the wrapper is dropped in between.
    GameManager::Instance()->InvokeCallback(callbacks.Bind([this] {
        // Both focus reports read the id back under this key, so it is stored before the login
        // goes out.
        SaveManager::SetString("deviceID", DeviceId());
        RequestHttpLogin();
    }),
                                            1.0f);
}

// The order matters: the device record comes first because the additional record schedules the
// login that sends it. The second record has only empty fields, but it is still a JSON object and
// so is accepted.
void NativeWrapper::DeliverLocalDeviceRecords() {
    NativeDeviceData device;
    device.dvId = InstallId();
    // The callbacks run inside the two calls below, so a local object capturing this is enough.
    AndroidPluginCallback delivery;
    delivery.callback = [this](const std::string& text) { onReceiveDeviceInfo(text); };
    delivery.onSuccessDeviceInfo(device.ToJson());
    delivery.callback = [this](const std::string& text) { onReceiveAdditionalInfo(text); };
    delivery.onSuccessAdditionalDeviceInfo(AdditionalDeviceData{}.ToJson());
}

// True means that a request was started, not that it succeeded. A failed request is logged and
// reaches onReply only with replyOnError; a null onReply ignores the reply.
bool NativeWrapper::Post(const std::string& typeName, const std::string& endpoint, std::string body,
                         ReplyHandler onReply, bool replyOnError) {
    AppGlobals* globals = AppGlobals::Instance();
    if (globals == nullptr || !globals->HasGameServer()) {
        engine::Debug::Log(typeName + " - not sent: no game server is named");
        return false;
    }
    engine::net::HttpRequestOptions options;
    options.method = engine::net::HttpMethod::Post;
    // The endpoint constants begin with a slash, so none is added after the game id.
    options.url = globals->GetHttpPath() + "/" + globals->gameId + endpoint;
    options.body = std::move(body);
    options.headers = {{"Content-Type", "application/json"}};
    // Without a token the header is left out altogether instead of being sent with an empty bearer
    // value.
    if (const std::string token = getLatestTokenID(); !token.empty()) {
        options.headers.emplace_back("Authorization", "Bearer " + token);
    }
    options.timeoutSeconds = globals->requestTimeOutSeconds;
    // Logged before Send, because the options are moved into it.
    engine::Debug::LogDebug("Url - " + engine::net::RedactUrl(options.url));
    auto request = engine::net::Http::Shared().Send(std::move(options));
    if (!request) {
        return false;
    }
    // The handler outlives this call, so it owns copies of the name and the reply function, and
    // the scope silences it after the wrapper is destroyed.
    request->OnComplete(callbacks.Bind(
        [typeName, replyOnError, onReply = std::move(onReply)](engine::net::HttpRequest& done) {
            if (done.IsError()) {
                engine::Debug::LogDebug(typeName + " - Server error: " + done.Error());
            }
            if (onReply && (!done.IsError() || replyOnError)) {
                onReply(done);
            }
        }));
    return true;
}

// True means the new address is already in use and the caller should read nothing more from the
// reply. With "reason" 4, " h1:8080 " is trimmed and split into "h1" and "8080". On false the
// address is unchanged and the caller goes on to treat the text as an ordinary reply.
bool NativeWrapper::CheckRedirect(const std::string& text) {
    auto root = ParseObject(text);
    if (!root) {
        return false;
    }
    const auto* reason = root->Find("reason");
    auto code = reason != nullptr && reason->IsInt() ? reason->TryInt() : std::nullopt;
    if (!code || *code != 4) {
        return false;
    }
    const std::string host = Trim(StringMember(*root, "host"));
    if (host.empty()) {
        return false;
    }
    const auto colon = host.find(':');
    // Exactly one colon is accepted, so a bare IPv6 address does not pass as a host and port.
    if (colon == std::string::npos || host.find(':', colon + 1) != std::string::npos) {
        return false;
    }
    const std::string name = host.substr(0, colon);
    const std::string port = host.substr(colon + 1);
    AppGlobals* globals = AppGlobals::Instance();
    if (globals == nullptr || name.empty() || !IsPort(port)) {
        engine::Debug::LogWarning("NativeWrapper - redirect ignored: unusable host");
        return false;
    }
    // Checked on the name without its port, and before the update, so a refused host changes
    // nothing.
    if (!globals->IsRedirectAllowed(name)) {
        engine::Debug::LogWarning("NativeWrapper - redirect to " + name + " ignored: not on the allow-list");
        return false;
    }
    globals->UpdateIPAddress(name, port);
    return true;
}

void NativeWrapper::RequestHttpLogin() {
    // Set before sending, so that it cannot overwrite the status set by the reply.
    loginStatus = HttpLoginStatus::InProgress;
    // Without a device record the login is still sent, with every field empty.
    NativeDeviceData device = nativeDeviceData.value_or(NativeDeviceData{});
    // The final true asks for failed replies too; otherwise a network error would leave the status
    // at InProgress.
    if (!Post(
            "NativeDeviceData", deviceDataUrl, device.ToJson(),
            [this](engine::net::HttpRequest& request) { OnLoginReply(request); }, true)) {
        loginStatus = HttpLoginStatus::LoggedOut;
    }
}

// Each way out sets a final status. A redirect ends as LoggedOut, since this server gave no
// session, and no new login is started here.
void NativeWrapper::OnLoginReply(engine::net::HttpRequest& request) {
    if (request.IsError() || CheckRedirect(request.Text())) {
        loginStatus = HttpLoginStatus::LoggedOut;
        return;
    }
    auto root = ParseObject(request.Text());
    if (!root || !HasResultOne(*root)) {
        // Only a reply with "result" 1 is a login.
        engine::Debug::Log("NativeDeviceData - login not accepted by the server");
        loginStatus = HttpLoginStatus::LoggedOut;
        return;
    }
    loginStatus = HttpLoginStatus::LoggedIn;
    guestUserName = StringMember(*root, "userName");
    // Having a value here is what lets mode and inactive reports go out. A reply without "uaId"
    // still sets it, with an empty id.
    userData = UserData{StringMember(*root, "uaId")};
    SaveManager::SetString("userGuestId", guestUserName);
    // The level comes from the saved preferences, 1 when none is saved, and not from the reply.
    Utils::EventAsync(GameEvents::NetworkEvents::DeviceLoginDetailsEvent(
        guestUserName, SaveManager::GetInt("userLevel", 1)));
    // Asks for social details only if an earlier social login was saved and the network still
    // holds it. Both hooks may be unset, so each is tested before it is called.
    if (!SaveManager::GetString("userSocialId", "").empty() && isFacebookLoggedIn && isFacebookLoggedIn() &&
        requestFacebookDetails) {
        requestFacebookDetails();
    }
}

// Takes over a renewed session id. A reply that is unusable or has no string "uaId" keeps the
// present one. Mode replies must also have "result" 1; the focus replies need not.
void NativeWrapper::ReadSessionId(const std::string& text, bool requireResult) {
    auto root = ParseObject(text);
    if (!root || (requireResult && !HasResultOne(*root))) {
        return;
    }
    if (const auto* v = root->Find("uaId"); v != nullptr && v->IsString()) {
        userData = UserData{*v->TryString()};
    }
}

// Login only asks for the details, and OnFacebookUserDetails carries on from there. Logout falls
// back to the guest and announces the guest name saved at the last device login.
void NativeWrapper::OnFacebookLogin(bool isLoggedIn) {
    if (isLoggedIn) {
        if (requestFacebookDetails) {
            requestFacebookDetails();
        }
        return;
    }
    engine::Debug::Log("Logout - guest");
    // Clearing these two keys stops the next device login from asking for social details and
    // UpdateUserXp from sending.
    SaveManager::SetString("userSocialId", "");
    SaveManager::SetString("userLevelSocialId", "");
    Utils::EventAsync(GameEvents::NetworkEvents::DeviceLoginDetailsEvent(
        SaveManager::GetString("userGuestId", ""), SaveManager::GetInt("userLevel", 1)));
}

void NativeWrapper::OnFacebookUserDetails(const std::string& socialId, const std::string& userName,
                                          const std::string& email, const std::string& pictureUrl) {
    engine::json::Value social = engine::json::Value::MakeObject();
    social.Set("email", email);
    social.Set("facebookId", socialId);
    social.Set("fFirstName", userName);
    social.Set("fLastName", "");
    social.Set("fProfilePic", pictureUrl);
    social.Set("googleId", "");
    social.Set("gDisplayName", "");
    social.Set("gGivenName", "");
    social.Set("gProfilePic", "");
    social.Set("usId", "");
    // The level is sent as a string, 1 without the hook, whereas the reply below must give it as
    // an integer.
    social.Set("userLevel", std::to_string(experienceLevel ? experienceLevel() : 1));
    engine::json::Value device = engine::json::Value::MakeObject();
    device.Set("dvId", DeviceId());
    engine::json::Value body = engine::json::Value::MakeObject();
    body.Set("userSocialinfo", std::move(social));
    body.Set("userDeviceInfo", std::move(device));
    // Set before sending because the reply handler reads this member, not the parameter, which is
    // gone by then.
    fbId = socialId;
    Post("SocialData", socialDataUrl, engine::json::Dump(body), [this](engine::net::HttpRequest& request) {
        if (CheckRedirect(request.Text())) {
            engine::Debug::Log("SocialData - IP ADdress Updated: ");
            return;
        }
        auto root = ParseObject(request.Text());
        if (!root || !HasResultOne(*root)) {
            return;
        }
        const auto* levelValue = root->Find("userLevel");
        auto level = levelValue != nullptr && levelValue->IsInt() ? levelValue->TryInt() : std::nullopt;
        // Keeps the casts to int in range: 0 and 2147483647 pass, 2147483648 does not. The check
        // comes before anything is saved, so a bad level leaves the stored ids alone.
        if (!level || *level < 0 || *level > INT32_MAX) {
            engine::Debug::Log("Exception - userLevel is not a whole number");
            return;
        }
        // Two different ids: the one the server returned, which UpdateUserXp sends as "usId", and
        // the social network's own, which marks that a social login took place.
        SaveManager::SetString("userLevelSocialId", StringMember(*root, "SocialId"));
        SaveManager::SetString("userSocialId", fbId);
        Utils::EventAsync(GameEvents::NetworkEvents::SocialLoginDetailsEvent(fbId, static_cast<int>(*level)));
        if (onSocialLevel) {
            onSocialLevel(static_cast<int>(*level));
        }
    });
}

// Sends nothing until a social login has saved the server's id. The reply matters only for a
// redirect, so the handler needs no access to the wrapper.
void NativeWrapper::UpdateUserXp(int xp) {
    const std::string socialUserId = SaveManager::GetString("userLevelSocialId", "");
    if (socialUserId.empty()) {
        return;
    }
    engine::json::Value body = engine::json::Value::MakeObject();
    body.Set("dvId", DeviceId());
    body.Set("usId", socialUserId);
    body.Set("gameLevel", std::to_string(xp));
    Post("UpdateLevelUrlData", updateLevelUrl, engine::json::Dump(body),
         [](engine::net::HttpRequest& request) {
             if (CheckRedirect(request.Text())) {
                 engine::Debug::Log("UpdateLevelUrlData - IP ADdress Updated: ");
             }
         });
}

void NativeWrapper::OnGameModeChanged(GameConsts::GameMode mode) {
    // Recorded even before login, because the focus reports send it later.
    currentGameMode = mode == GameConsts::GameMode::None ? "Menu" : std::string(EnumName(mode));
    if (!userData) {
        return;
    }
    engine::json::Value body = engine::json::Value::MakeObject();
    body.Set("userDeviceId", DeviceId());
    body.Set("networkName", "");
    body.Set("mode", currentGameMode);
    body.Set("uaId", userData->uAId);
    Post("ModeUrlData", modeUrl, engine::json::Dump(body), [this](engine::net::HttpRequest& request) {
        if (CheckRedirect(request.Text())) {
            engine::Debug::Log("ModeUrlData - IP ADdress Updated: ");
            return;
        }
        ReadSessionId(request.Text(), true);
    });
}

// Losing focus sets inactive, and regaining it reports only if that flag is set, so a gain at
// start-up or two gains in a row send nothing extra. Without a session the loss is not reported,
// and neither is the gain that follows it.
void NativeWrapper::onApplicationFocus(bool focus) {
    if (!focus) {
        if (!userData) {
            return;
        }
        // Set whether or not the report can be sent, so the return to focus still tries to report.
        inactive = true;
        engine::json::Value body = engine::json::Value::MakeObject();
        body.Set("uaId", userData->uAId);
        // Uses the id saved when the login was scheduled, not the record in memory that DeviceId()
        // reads.
        body.Set("userDeviceId", SaveManager::GetString("deviceID", ""));
        body.Set("mode", currentGameMode);
        Post("InactiveUrlData", inactiveUrl, engine::json::Dump(body),
             [this](engine::net::HttpRequest& request) {
                 if (CheckRedirect(request.Text())) {
                     engine::Debug::Log("InactiveUrlData - IP ADdress Updated: ");
                     return;
                 }
                 // The reply may carry a new session id, which later reports then use.
                 ReadSessionId(request.Text(), false);
             });
        return;
    }
    if (!inactive) {
        return;
    }
    inactive = false;
    engine::json::Value body = engine::json::Value::MakeObject();
    body.Set("userDeviceId", SaveManager::GetString("deviceID", ""));
    body.Set("networkName", "");
    body.Set("mode", currentGameMode);
    Post("ActiveUrlData", activeUrl, engine::json::Dump(body), [this](engine::net::HttpRequest& request) {
        if (CheckRedirect(request.Text())) {
            engine::Debug::Log("ActiveUrlData - IP ADdress Updated: ");
            return;
        }
        ReadSessionId(request.Text(), false);
    });
}

// Sent even without a login, with an empty "uaId". No reply handler is given, and the log line
// says only that the request was started.
void NativeWrapper::OnApplicationQuit() {
    engine::json::Value body = engine::json::Value::MakeObject();
    body.Set("uaId", userData ? userData->uAId : std::string());
    body.Set("dvId", DeviceId());
    if (Post("CloseUrlData", closeUrl, engine::json::Dump(body), nullptr)) {
        engine::Debug::Log("CloseUrlData - Data sent");
    }
}
