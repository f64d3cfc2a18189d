#include "screens/menu/menu_stand_ins.h"

#include <memory>
#include <optional>

#include "data/profile_events.h"
#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"
#include "foundation/content_assets.h"
#include "foundation/event_manager.h"
#include "foundation/utils.h"

namespace KVX20 {

namespace {

class LoggedAnalytics : public IMenuAnalytics {
public:
    void SendEvent(int eventID, const std::string& eventName, const Params& params) override {
        std::string text;
        for (const auto& [key, value] : params) {
            text += (text.empty() ? "" : ", ") + key + "=" + value;
        }
        engine::Debug::Log("Analytics : " + eventName + " (" + std::to_string(eventID) + ") " + text);
    }
};

class UnfinishedShare : public IMenuShare {
public:
    void Share(const std::string& text, std::function<void(bool)>) override {
        engine::Debug::Log("Share : no sharing service, \"" + text + "\" is not shared");
    }
};

LoggedAnalytics loggedAnalytics;
UnfinishedShare unfinishedShare;
IMenuAnalytics* analytics = &loggedAnalytics;
IMenuShare* share = &unfinishedShare;

}  // namespace

IMenuAnalytics& MenuAnalytics() {
    return *analytics;
}

IMenuShare& MenuShare() {
    return *share;
}

void SetMenuAnalytics(IMenuAnalytics* a) {
    analytics = a != nullptr ? a : &loggedAnalytics;
}

void SetMenuShare(IMenuShare* s) {
    share = s != nullptr ? s : &unfinishedShare;
}

void CoinHeader::Refresh() {
    if (coinsText == nullptr) {
        return;
    }
    const std::optional<float> coins = EventManager::Instance().Ask(GameEvents::FetchCurrentIngameCurrency{});
    const std::string text = coins ? std::to_string(static_cast<long long>(*coins)) : std::string("-");
    if (coinsText->text() != text) {
        coinsText->SetText(text);
    }
}

bool TeamFlagImage::ShowFlag(const std::string& sheetPath, const std::string& flagName) {
    if (flagName == shown_) {
        return true;
    }
    std::shared_ptr<Content::ScriptableObjectAsset> sheet;
    Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
        "", sheetPath,
        [&sheet](std::shared_ptr<Content::ScriptableObjectAsset> a) { sheet = std::move(a); }));
    const engine::json::Value* record = nullptr;
    if (sheet != nullptr) {
        if (const engine::json::Value* sprites = sheet->Json().Find("sprites");
            sprites && sprites->IsArray()) {
            for (const engine::json::Value& s : sprites->Items()) {
                if (s["name"].AsString() == flagName) {
                    record = &s;
                }
            }
        }
    }
    if (record == nullptr) {
        engine::Debug::LogWarning("TeamFlagImage : no flag " + flagName + " in " + sheetPath);
        return false;
    }
    engine::ui::DestroyChildren(gameObject());
    const engine::json::Value& colours = (*record)["colors"];
    const bool vertical = (*record)["layout"].AsString() == "vertical";
    const std::size_t n = colours.IsArray() ? colours.Count() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject* band = engine::ui::CreateWidget("Band" + std::to_string(i), gameObject());
        auto* rect = band->GetComponent<engine::ui::RectTransform>();
        const float from = static_cast<float>(i) / static_cast<float>(n);
        const float to = static_cast<float>(i + 1) / static_cast<float>(n);
        if (vertical) {
            rect->SetAnchors({from, 0}, {to, 1});
        } else {
            rect->SetAnchors({0, 1 - to}, {1, 1 - from});
        }
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        auto* image = band->AddComponent<engine::ui::Image>();
        image->SetColor(engine::ColorUtility::ParseHtmlString("#" + colours[i].AsString())
                            .value_or(engine::Color::white));
        image->SetRaycastTarget(false);
    }
    if (!(*record)["emblem"].AsString().empty()) {
        engine::GameObject* emblem = engine::ui::CreateWidget("Emblem", gameObject());
        auto* rect = emblem->GetComponent<engine::ui::RectTransform>();
        rect->SetAnchors({0.42f, 0.36f}, {0.58f, 0.64f});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        auto* image = emblem->AddComponent<engine::ui::Image>();
        image->SetColor(engine::ColorUtility::ParseHtmlString("#" + (*record)["emblemColor"].AsString())
                            .value_or(engine::Color::white));
        image->SetRaycastTarget(false);
    }
    shown_ = flagName;
    return true;
}

}  // namespace KVX20
