#include "presentation/audio/commentary_caption.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/json/value.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/rect_transform.h"
#include "presentation/audio/in_game_audio_controller.h"

namespace Presentation::Audio {

namespace AE = GameEvents::AudioEvents;

namespace {

// The line as the plate shows it: broken at the space nearest its middle when it is too wide.
void SetFitted(engine::ui::Text& label, const std::string& line, float width) {
    label.SetText(line);
    if (label.preferredWidth() <= width) {
        return;
    }
    const auto off = [middle = line.size() / 2](size_t i) { return i > middle ? i - middle : middle - i; };
    size_t best = std::string::npos;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ' && (best == std::string::npos || off(i) < off(best))) {
            best = i;
        }
    }
    if (best != std::string::npos) {
        std::string broken = line;
        broken[best] = '\n';
        label.SetText(std::move(broken));
    }
}

}  // namespace

void CommentaryCaption::Awake() {
    engine::Transform* t = transform();
    if (t->childCount() > 0) {
        plate = t->GetChild(0)->gameObject();
        label = plate->GetComponentInChildren<engine::ui::Text>(true);
    }
    using C = CommentaryCaption;
    subscriptions = EventManager::Instance().Subscribe<&C::OnLine, &C::OnStopped>(this);
    Hide();
}

void CommentaryCaption::Update() {
    if (remaining <= 0.0f) {
        return;
    }
    remaining -= engine::Time::unscaledDeltaTime();
    if (remaining <= 0.0f) {
        Hide();
    }
}

void CommentaryCaption::Show(const std::string& line, float seconds) {
    if (plate == nullptr || label == nullptr || line.empty() || !(seconds > 0.0f)) {
        return;
    }
    // Shown first: the text is laid out and drawn as it is set.
    plate->SetActive(true);
    SetFitted(*label, line, maxWidth - 2.0f * padding);
    if (auto* rect = plate->GetComponent<engine::ui::RectTransform>()) {
        const float width = std::min(maxWidth, label->preferredWidth() + 2.0f * padding);
        rect->SetSizeDelta({width, label->preferredHeight() + 2.0f * padding});
        // The text fills the plate inside its margin, wherever the plate was before.
        if (auto* text = label->rectTransform()) {
            text->SetAnchors({0, 0}, {1, 1});
            text->SetSizeDelta({-2.0f * padding, -2.0f * padding});
            text->SetAnchoredPosition({0, 0});
        }
    }
    remaining = seconds;
}

void CommentaryCaption::Hide() {
    remaining = 0.0f;
    if (plate != nullptr) {
        plate->SetActive(false);
    }
}

bool CommentaryCaption::Showing() const {
    return plate != nullptr && plate->activeSelf();
}

const std::string& CommentaryCaption::Shown() const {
    static const std::string none;
    return label != nullptr ? label->text() : none;
}

void CommentaryCaption::OnLine(AE::CommentaryLineEvent& e) {
    Show(e.text, e.seconds);
}

void CommentaryCaption::OnStopped(AE::CommentaryStoppedEvent&) {
    Hide();
}

void RegisterCommentaryCaption() {
    engine::ui::LayoutAsset::RegisterComponent("CommentaryCaption",
                                               [](engine::GameObject* go, const engine::json::Value& spec,
                                                  engine::ui::LayoutContext&) -> engine::Component* {
                                                   auto* caption = go->AddComponent<CommentaryCaption>();
                                                   if (auto w = spec["maxWidth"].TryDouble()) {
                                                       caption->maxWidth = static_cast<float>(*w);
                                                   }
                                                   if (auto p = spec["padding"].TryDouble()) {
                                                       caption->padding = static_cast<float>(*p);
                                                   }
                                                   return caption;
                                               });
}

}  // namespace Presentation::Audio
