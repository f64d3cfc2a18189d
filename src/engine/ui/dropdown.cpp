/*
 * Keeps the index of the chosen option and mirrors it into an optional caption text and image.
 * Value changes go through Set, which clamps, refreshes the caption and only then notifies. Clicks
 * just toggle the expanded flag.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace engine::ui {

void Dropdown::Set(int value, bool sendCallback) {
    // With three options, 7 becomes 2 and -1 becomes 0. An empty list is handled apart because
    // clamp needs its upper bound to be no less than its lower.
    int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (v == value_) {
        return;
    }
    value_ = v;
    RefreshShownValue();
    if (sendCallback) {
        onValueChanged.Invoke(value_);
    }
}

void Dropdown::RefreshShownValue() {
    // options is public and may shrink after a value was set, so the index is checked again; out
    // of range empties the caption.
    const OptionData* option = value_ >= 0 && value_ < static_cast<int>(options.size())
                                   ? &options[static_cast<size_t>(value_)]
                                   : nullptr;
    if (Text* t = captionText_.Get()) {
        t->SetText(option ? option->text : std::string());
    }
    if (Image* i = captionImage_.Get()) {
        i->SetSprite(option ? option->image : std::string());
        i->SetEnabled(option && !option->image.empty());
    }
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::Show() {
    if (isActiveAndEnabled() && IsInteractable()) {
        expanded_ = true;
    }
}

void Dropdown::Hide() {
    // Needs no usability check, so an open dropdown can be closed even after it was disabled.
    expanded_ = false;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) {
        return;
    }
    if (expanded_) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    captionText_.Remap(map);
    captionImage_.Remap(map);
    onValueChanged.RemapPersistentCalls(map);
}

}  // namespace engine::ui
