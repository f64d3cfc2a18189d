/*
 * Draws a flag from plain coloured widgets, following a record found by name in a JSON sheet.
 * ShowFlag loads the sheet, looks up the record, clears the old children, then builds the bands
 * and the emblem. The name in shown_ is written last and lets a repeated call for the same flag
 * return at once.
 */
#include "screens/common/team_flag_image.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"

namespace KVX20 {

bool TeamFlagImage::ShowFlag(const std::string& sheetPath, const std::string& flagName) {
    if (flagName == shown_) {
        return true;
    }
    std::shared_ptr<Content::ScriptableObjectAsset> sheet;
    // The callback fills a local captured by reference and the code below reads it straight away,
    // so it counts on the answer coming within this call.
    Utils::EventAsync(GameEvents::AssetEvents::LoadScriptableObjectEvent(
        "", sheetPath,
        [&sheet](std::shared_ptr<Content::ScriptableObjectAsset> a) { sheet = std::move(a); }));
    const engine::json::Value* record = nullptr;
    if (sheet != nullptr) {
        if (const engine::json::Value* sprites = sheet->Json().Find("sprites");
            sprites && sprites->IsArray()) {
            for (const engine::json::Value& s : sprites->Items()) {
                if (s["name"].AsString() == flagName) {
                    // The loop runs on after a match, so with duplicate names the last record
                    // wins. The pointer looks into the sheet's JSON, which the shared pointer
                    // keeps alive until the function ends.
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
    // Without a colour array n is 0: no band is made and the divisions by n are not reached.
    const std::size_t n = colours.IsArray() ? colours.Count() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject* band = engine::ui::CreateWidget("Band" + std::to_string(i), gameObject());
        auto* rect = band->GetComponent<engine::ui::RectTransform>();
        const float from = static_cast<float>(i) / static_cast<float>(n);
        const float to = static_cast<float>(i + 1) / static_cast<float>(n);
        if (vertical) {
            rect->SetAnchors({from, 0}, {to, 1});
        } else {
            // The y axis is flipped so that the first band lies at its high end: of three bands,
            // band 0 spans 0.667 to 1 and band 2 spans 0 to 0.333.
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
        // 16% of the width by 28% of the height around the centre, which is square on a flag 1.75
        // times as wide as it is high.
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
