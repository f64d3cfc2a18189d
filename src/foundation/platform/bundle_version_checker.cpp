/*
 * Fetches a JSON version document, compares the app's version with it and publishes the outcome in
 * the shared BundleVersionInfo. Awake copies the configuration, Start builds the addresses and
 * sends the first request, and Update polls the document and picture fetches until each completes
 * or times out. A document that arrives goes to ReadDocument, which fills the shared info and may
 * start picture fetches, whose callbacks store the decoded images later. Screens therefore have to
 * cope with a pop-up that is allowed before its picture exists.
 */
#include "foundation/platform/bundle_version_checker.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/image/sprite.h"
#include "engine/image/texture2d.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/bus/utils.h"
#include "foundation/platform/server_config.h"
#include "foundation/save/save_manager.h"

BundleVersionChecker* BundleVersionChecker::_instance = nullptr;
// Empty means that no usable number was read, and CompareVersions then gives no verdict. Being
// static, both values outlive the checker that read them.
std::optional<float> BundleVersionChecker::_serverCurrentVersion;
std::optional<float> BundleVersionChecker::_serverForceUpdateVersion;

namespace {

constexpr const char* kTag = "BundleVersionChecker";

// Holding the object through a pointer lets Reset destroy it and Instance build a fresh one with
// default members.
std::unique_ptr<BundleVersionInfo>& InfoSlot() {
    static std::unique_ptr<BundleVersionInfo> slot;
    return slot;
}

// Accepts 1.5 as well as "1.5". Text has to be a number from its first character to its last:
// from_chars skips no leading blanks, and the end test turns down "1.5b", where parsing stops at
// the b.
std::optional<double> NumberOf(const engine::json::Value& v) {
    if (v.IsNumber()) {
        return v.TryDouble();
    }
    if (const std::string* s = v.TryString()) {
        double d = 0;
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), d);
        if (!s->empty() && ec == std::errc() && end == s->data() + s->size()) {
            return d;
        }
    }
    return std::nullopt;
}

// Members of the document: numbers may come as numeric strings; anything unusable keeps the
// default and says so.
class DocReader {
public:
    // Keeps only a reference, so the parsed tree must outlive the reader. In ReadDocument it does,
    // because root lives until the function returns.
    explicit DocReader(const engine::json::Value& node) : node_(node) {}

    // An absent key gives nullopt silently, while a present but unusable value is also logged. So
    // 7 and "7" both give 7, whereas 7.5 and 40000 are reported and dropped.
    std::optional<int> Int16(std::string_view key) const {
        const auto* v = node_.Find(key);
        if (v == nullptr) {
            return std::nullopt;
        }
        auto d = NumberOf(*v);
        // The range has to be checked before the cast below, since converting a double that
        // doesn't fit an int is undefined. NaN fails the floor comparison because it never equals
        // itself, and infinity fails the range test.
        if (!d || *d != std::floor(*d) || *d < std::numeric_limits<std::int16_t>::min() ||
            *d > std::numeric_limits<std::int16_t>::max()) {
            Bad(key, "a whole number");
            return std::nullopt;
        }
        return static_cast<int>(*d);
    }
    std::optional<float> Float(std::string_view key) const {
        const auto* v = node_.Find(key);
        if (v == nullptr) {
            return std::nullopt;
        }
        auto d = NumberOf(*v);
        // The finite test matters for text values, because from_chars also parses "inf" and "nan".
        if (!d || !std::isfinite(*d)) {
            Bad(key, "a number");
            return std::nullopt;
        }
        return static_cast<float>(*d);
    }
    std::optional<std::string> String(std::string_view key) const {
        const auto* v = node_.Find(key);
        if (v == nullptr) {
            return std::nullopt;
        }
        if (const std::string* s = v->TryString()) {
            return *s;
        }
        // There is no conversion in this direction: a number where text is expected is reported,
        // although the numeric reads accept text.
        Bad(key, "a text");
        return std::nullopt;
    }

private:
    static void Bad(std::string_view key, const char* what) {
        engine::Debug::LogError(std::string(kTag) + " - '" + std::string(key) + "' must be " + what +
                                ", default kept");
    }
    const engine::json::Value& node_;
};

// Puts a slash between the parts only where base lacks one: "a" and "a/" joined with "b" both give
// "a/b". An empty part returns base unchanged, so an unset folder adds no empty path segment.
std::string JoinPath(const std::string& base, const std::string& part) {
    if (part.empty()) {
        return base;
    }
    std::string out = base;
    if (!out.empty() && out.back() != '/') {
        out += '/';
    }
    return out + part;
}

// Start and StartPicture call this before they send anything. An address that doesn't parse, has
// another scheme or lacks a host is refused.
bool IsHttpsUrl(const std::string& url) {
    engine::net::ParsedUrl parsed;
    std::string error;
    return engine::net::ParseUrl(url, parsed, error) && parsed.scheme == "https" && !parsed.host.empty();
}

}  // namespace

// BundleVersionInfo ---------------------------------------------------------------------------

BundleVersionInfo& BundleVersionInfo::Instance() {
    if (!InfoSlot()) {
        InfoSlot() = std::make_unique<BundleVersionInfo>();
    }
    return *InfoSlot();
}

// Any reference obtained from Instance() dangles after this call, so fetch it again rather than
// keep it across a reset.
void BundleVersionInfo::Reset() {
    InfoSlot().reset();
}

// Rely on typeOfUpdate only when showPopup comes back true, because updateType starts out as
// FORCEUPDATE before any document has been read.
void BundleVersionInfo::GetUpdateInfo(bool& showPopup, UpdateType& typeOfUpdate) const {
    showPopup = canShowUpdatePopup;
    typeOfUpdate = updateType;
}

// BundleVersionChecker ------------------------------------------------------------------------

void BundleVersionChecker::Awake() {
    // Awake has to run before Start, which builds the document address from TemboloCurrentVersion.
    // The assignments here replace whatever the members held, including the default "1".
    _instance = this;
    CurrentVersion = engine::Application::version();
    const VersionInfo& info = VersionInfo::Instance();
    TemboloCurrentVersion = info.TemboloCurrentVersion;
    ANDROID_STORE_LINK = info.ANDROID_STORE_LINK;
    IOS_STORE_LINK = info.IOS_STORE_LINK;
}

void BundleVersionChecker::Start() {
    const VersionInfo& info = VersionInfo::Instance();
    // Without a content server, a VERSION_CONTROL_LINK already set on the component is left alone
    // and is still used below if it is https.
    if (!info.contentServer.empty()) {
        // With server "S", folder "v2" and version "3" the document is
        // S/Tembolo/v2/VersionControl/3/versionControl.json; isTestJson swaps the "3" for
        // "Testing".
        std::string folder = JoinPath(JoinPath(info.contentServer, "Tembolo"), info.versionFolder);
        folder = JoinPath(folder,
                          isTestJson ? "VersionControl/Testing" : "VersionControl/" + TemboloCurrentVersion);
        VERSION_CONTROL_LINK = folder + "/versionControl.json";
        VERSION_CONTROL_IMAGE = folder + "/versionControl_Image.png";
        engine::Debug::LogDebug("Version URL " + engine::net::RedactUrl(VERSION_CONTROL_LINK));
    }
    if (CurrentVersion.empty()) {
        engine::Debug::LogError("Current Version is not set !!!!");
    }
    if (VERSION_CONTROL_LINK.empty()) {
        engine::Debug::LogDebug("VersionControlLink is not set !!!!");
    }
    if (ANDROID_STORE_LINK.empty()) {
        engine::Debug::LogDebug("ANDROID_STORE_LINK is not set !!!!");
    }
    if (IOS_STORE_LINK.empty()) {
        engine::Debug::LogDebug("IOS_STORE_LINK is not set !!!!");
    }
    document.timeoutText = "BundleVersionChecker : Version Check Timeout!";
    document.failText = "BundleVersionChecker : Fail to retrive Version Info!";
    // Capturing this is sound because the callback lives in a member of the checker and is run by
    // PollFetch, which the checker's own Update calls.
    document.onDone = [this](engine::net::HttpRequest& request) {
        if (request.IsError() || request.IsHttpError()) {
            engine::Debug::LogDebug(
                document.failText + "\n" +
                (request.IsError() ? request.Error() : "status " + std::to_string(request.Status())));
            // A failed fetch counts as a finished check, so nothing waiting on these flags is held
            // up by an unreachable server.
            IsVersionCheckDone = true;
            BundleVersionInfo::Instance().IsFilesVersionCheckDone = true;
            return;
        }
        ReadDocument(request.Text());
    };
    // No request is created on this path, so the check is settled here; PollFetch skips a fetch
    // whose request is null.
    if (VERSION_CONTROL_LINK.empty() || !IsHttpsUrl(VERSION_CONTROL_LINK)) {
        engine::Debug::LogDebug(document.failText);
        engine::Debug::Log("BundleVersionChecker : no https content server is named");
        IsVersionCheckDone = true;
        BundleVersionInfo::Instance().IsFilesVersionCheckDone = true;
        return;
    }
    StartFetch(document, VERSION_CONTROL_LINK);
}

void BundleVersionChecker::OnDestroy() {
    for (Fetch* f : {&document, &updatePicture, &comingSoonPicture}) {
        // A fetch that never started has no request, and a completed one needs no abort. The
        // completion hook is removed before Abort so that aborting can't call back into an object
        // being destroyed.
        if (f->request && !f->request->IsDone()) {
            f->request->OnComplete(nullptr);
            f->request->Abort();
        }
    }
    // A later checker may have taken over _instance in its Awake, and destroying the older one
    // must not clear that pointer.
    if (_instance == this) {
        _instance = nullptr;
    }
}

// Resets only the progress fields, which lets a Fetch be used again. The caller must set the texts
// and onDone beforehand.
void BundleVersionChecker::StartFetch(Fetch& fetch, const std::string& url) {
    engine::net::HttpRequestOptions options;
    options.url = url;
    // The fetch's identity selects the limit: 262144 bytes for the document, 2097152 for a
    // picture.
    options.maxResponseBytes = &fetch == &document ? 256 * 1024 : kMaxPictureBytes;
    fetch.elapsed = 0;
    fetch.finished = false;
    fetch.request = engine::net::Http::Shared().Send(std::move(options));
}

// Ends each started fetch once, either through onDone or through the timeout. After a timeout
// onDone is not called.
void BundleVersionChecker::PollFetch(Fetch& fetch) {
    if (!fetch.request || fetch.finished) {
        return;
    }
    if (fetch.request->IsDone()) {
        // Set before the callback runs, so a callback that restarts this fetch through StartFetch
        // would not have its cleared flag overwritten afterwards. The local copy of the pointer
        // likewise keeps the request alive if fetch.request is replaced meanwhile.
        fetch.finished = true;
        auto request = fetch.request;
        if (fetch.onDone) {
            fetch.onDone(*request);
        }
        return;
    }
    // Completion is tested first, so a response that is ready in the frame that would pass the
    // limit is still delivered.
    fetch.elapsed += engine::Time::deltaTime();
    if (fetch.elapsed > kTimeOutSeconds) {
        fetch.finished = true;
        fetch.request->Abort();
        engine::Debug::LogDebug(fetch.timeoutText);
        engine::Debug::LogDebug(fetch.failText + "\nRequest timeout");
        // Only the document decides whether the version check is over. A picture that times out
        // just leaves its pop-up without an image.
        if (&fetch == &document) {
            IsVersionCheckDone = true;
            BundleVersionInfo::Instance().IsFilesVersionCheckDone = true;
        }
    }
}

void BundleVersionChecker::Update() {
    // The document goes first, so pictures started by its callback are polled in this same call
    // and may already be charged this frame's delta time.
    PollFetch(document);
    PollFetch(updatePicture);
    PollFetch(comingSoonPicture);
}

void BundleVersionChecker::ReadDocument(const std::string& text) {
    BundleVersionInfo& info = BundleVersionInfo::Instance();
    auto root = engine::json::TryParse(text);
    if (!root || !root->IsObject()) {
        engine::Debug::LogError("BundleVersionChecker - the version document is not a JSON object");
        return;
    }
    const auto* build = root->Find("build");
    if (build == nullptr || !build->IsObject()) {
        engine::Debug::LogError("BundleVersionChecker - 'build' Key not found in JSon file");
        return;
    }
    // Handled before the platform lookup, so the advertisement settings are delivered even when
    // the document has no section for this platform.
    if (const auto* ads = root->Find("adNetworksSelectionAndPriority")) {
        engine::Debug::LogDebug("adNetworksSelectionAndPriority Key Exists");
        // Handed on as data only: an object or a list, nothing else.
        if (ads->IsObject() || ads->IsArray()) {
            AdJson = engine::json::Dump(*ads);
            SaveManager::SetString("AdsPriority", AdJson);
            Utils::EventAsync(PluginEvents::InitAdNetworkPlugin());
            Utils::EventSync(PluginEvents::InitAdManager(AdJson));
        } else {
            engine::Debug::LogError(
                "BundleVersionChecker - 'adNetworksSelectionAndPriority' must be an object or a list");
        }
    }
    // Every platform other than "ios" reads the "android" section, desktop and editor runs
    // included.
    const std::string platform = engine::Application::platform() == "ios" ? "ios" : "android";
    const auto* node = build->Find(platform);
    if (node == nullptr || !node->IsObject()) {
        engine::Debug::LogError("BundleVersionChecker - '" + platform + "' Key not found in JSon file");
        return;
    }
    DocReader r(*node);
    // A missing, malformed or zero member switches the check off.
    const bool updateCheck = r.Int16("updateCheck").value_or(0) != 0;
    engine::Debug::LogDebug(std::string("BundleVersionChecker : Update Check is: ") +
                            (updateCheck ? "True" : "False"));
    if (updateCheck) {
        // Assigned even when the read gives nothing, so numbers from an earlier document can't
        // linger and be compared.
        _serverCurrentVersion = r.Float("curVersion");
        _serverForceUpdateVersion = r.Float("forceUpdateVersion");
        if (auto message = r.String("updateMessage")) {
            serverUpdateMessage = *message;
            info.versionUpdateMessage = *message;
        }
        // Must be read before CompareVersions, which looks at this flag to decide whether to fetch
        // the picture.
        loadImageFromServer = r.Int16("loadImage").value_or(0) != 0;
        CompareVersions();
    } else {
        engine::Debug::LogDebug("BundleVersionChecker : Version check is off on server");
        // With the check off there is nothing to wait for. When CompareVersions finds an update,
        // the flag instead stays unset until OnClick handles "Skip".
        IsVersionCheckDone = true;
    }
    if (r.Int16("comingSoonCheck").value_or(0) != 0) {
        // The current values serve as fallbacks, so the number stays -1 if no document has
        // supplied one.
        info.comingSoonVersionNum = r.Int16("comingSoonVersionNumber").value_or(info.comingSoonVersionNum);
        info.comingSoonMessage = r.String("comingSoonMessage").value_or(info.comingSoonMessage);
        loadComingSoonImageFromServer = r.Int16("loadComingSoonImage").value_or(0) != 0;
        const std::string url = r.String("comingSoonImageURL").value_or("");
        if (loadComingSoonImageFromServer) {
            if (url.empty()) {
                engine::Debug::LogError("BundleVersionChecker : ComingSoon check URL is empty on server");
            } else {
                StartPicture(comingSoonPicture, url, true);
            }
        }
        // Allowed whether or not a picture was requested or its address was usable; the texture
        // arrives later or stays null.
        info.canShowComingSoonPopup = true;
    } else {
        engine::Debug::LogDebug("BundleVersionChecker : ComingSoon check is off on server");
    }
    // These three values are stored as parsed, whatever their JSON type, and an absent key leaves
    // the earlier value in place.
    if (const auto* v = node->Find("offerPeriodStoreItems")) {
        info.SetOfferPeriodItems(*v);
    }
    if (const auto* v = node->Find("buttonsToDisableByDefaultEnabled")) {
        info.SetButtonsToDisableItems(*v);
    }
    if (const auto* v = node->Find("buttonsToEnableByDefaultDisabled")) {
        info.SetButtonsToEnableItems(*v);
    }
    // The store links come from the members filled in Awake, not from the document.
    info.ANDROID_STORE_LINK = ANDROID_STORE_LINK;
    info.IOS_STORE_LINK = IOS_STORE_LINK;
}

// Compares versions as decimal numbers, not part by part: "1.10" equals 1.1, and "1.2.3" is
// refused because parsing stops at the second dot. With app 1.4, force 1.2 and current 1.5, the
// first test fails and the second holds, giving UPDATEINFO.
void BundleVersionChecker::CompareVersions() {
    if (!_serverCurrentVersion || !_serverForceUpdateVersion) {
        return;
    }
    float v = 0;
    auto [end, ec] = std::from_chars(CurrentVersion.data(), CurrentVersion.data() + CurrentVersion.size(), v);
    if (CurrentVersion.empty() || ec != std::errc() || end != CurrentVersion.data() + CurrentVersion.size()) {
        engine::Debug::LogError("BundleVersionChecker - the app version is not a decimal number");
        return;
    }
    BundleVersionInfo::UpdateType type;
    // The force limit is tested first, because a version below both limits must get the mandatory
    // update rather than the optional one.
    if (v < *_serverForceUpdateVersion) {
        type = BundleVersionInfo::UpdateType::FORCEUPDATE;
    } else if (v < *_serverCurrentVersion) {
        type = BundleVersionInfo::UpdateType::UPDATEINFO;
    } else {
        engine::Debug::LogDebug("BundleVersionChecker : This is the Latest version");
        IsVersionCheckDone = true;
        return;
    }
    if (loadImageFromServer) {
        StartPicture(updatePicture, VERSION_CONTROL_IMAGE, false);
    }
    BundleVersionInfo& info = BundleVersionInfo::Instance();
    // Set without waiting for the picture, which may still be loading or may never arrive.
    info.canShowUpdatePopup = true;
    info.updateType = type;
}

// The texts are filled in before the address check because a refused address already logs
// failText.
void BundleVersionChecker::StartPicture(Fetch& fetch, const std::string& url, bool comingSoon) {
    fetch.timeoutText = comingSoon ? "ComingSoonInfoBG  Timeout!" : "VersionInfoBG  Timeout!";
    fetch.failText = comingSoon ? "Fail to retrive ComingSoonInfoBG !" : "Fail to retrive VersionInfoBG !";
    if (!IsHttpsUrl(url)) {
        engine::Debug::LogDebug(fetch.failText + "\nonly https pictures are fetched");
        return;
    }
    // comingSoon and the text are captured by value, since the parameters are gone by the time the
    // response arrives in a later poll.
    fetch.onDone = [this, comingSoon, failText = fetch.failText](engine::net::HttpRequest& request) {
        auto texture = std::make_shared<engine::image::Texture2D>(1, 1);
        if (request.IsError() || request.IsHttpError() || !texture->LoadImage(request.Text())) {
            engine::Debug::LogDebug(failText + "\n" +
                                    (request.IsError() ? request.Error() : std::string("not a picture")));
            return;
        }
        // The rectangle is taken after LoadImage has succeeded, so it spans the decoded picture
        // and not the 1 by 1 texture created above.
        auto sprite = engine::image::Sprite::Create(
            texture,
            engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            engine::Vector2(0, 0));
        BundleVersionInfo& info = BundleVersionInfo::Instance();
        if (comingSoon) {
            comingsoon_popUpBg_sprite = sprite;
            info.comingSoonInfotexture = texture;
        } else {
            popUpBg_sprite = sprite;
            info.versionInfotexture = texture;
        }
    };
    StartFetch(fetch, url);
}

void BundleVersionChecker::OnClick(const std::string& buttonName) {
    // While the skip button is inactive, neither "Skip" nor "Close" hides the pop-up, which keeps
    // a mandatory update on screen.
    auto hide = [this] {
        if (skipBtn != nullptr && skipBtn->activeSelf() && versionCheckerPopup != nullptr) {
            versionCheckerPopup->SetActive(false);
        }
    };
    if (buttonName == "ForceUpdate") {
        const std::string& platform = engine::Application::platform();
        // Editors have no store of their own: the macOS editor follows the iOS link, the Windows
        // editor the Android one.
        if (platform == "ios" || platform == "osx-editor") {
            engine::Application::OpenURL(IOS_STORE_LINK);
        } else if (platform == "android" || platform == "windows-editor" || platform == "LinuxPlayer") {
            engine::Application::OpenURL(ANDROID_STORE_LINK);
        } else {
            engine::Debug::LogDebug("Unknown Platform");
        }
    } else if (buttonName == "Skip") {
        // "Skip" also settles the version check, whereas "Close" only hides the pop-up and leaves
        // IsVersionCheckDone as it was.
        hide();
        IsVersionCheckDone = true;
        engine::Debug::LogDebug("Skipped the Update message");
    } else if (buttonName == "Close") {
        hide();
    }
}
