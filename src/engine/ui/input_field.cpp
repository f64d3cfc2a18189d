/*
 * Edits a text from the keyboard while the field has focus. A left click takes the focus from the
 * field that held it, and Update applies the frame's typed characters to a copy of the text before
 * handing it on. Set rebuilds a text character by character through the content rules, then
 * refreshes the label. Submitting, Escape, disabling or losing the focus ends the edit and reports
 * the text.
 */
#include "engine/ui/input_field.h"

#include <cctype>

#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

namespace {
// The field being edited, shared by the instances; null when none has focus.
Ref<InputField> focusedField;

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) {
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}
}  // namespace

// The text passed in is what was accepted before c, so position rules see the cleaned prefix: for
// an integer, "1-2" becomes "12" because the minus no longer comes first.
bool InputField::IsValidChar(const std::string& text, char c) const {
    auto uc = static_cast<unsigned char>(c);
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return c != '\0' && (c != '\n' || lineType == LineType::MultiLineNewline);
        case ContentType::IntegerNumber:
            return std::isdigit(uc) || (c == '-' && text.empty());
        case ContentType::DecimalNumber:
            return std::isdigit(uc) || (c == '-' && text.empty()) ||
                   (c == '.' && text.find('.') == std::string::npos);
        case ContentType::Pin:
            return std::isdigit(uc);
        case ContentType::Alphanumeric:
            return std::isalnum(uc);
        case ContentType::Name:
            // Bytes from 0x80 up pass so that UTF-8 letters survive a test made byte by byte.
            return std::isalpha(uc) || (c == ' ' && !text.empty() && text.back() != ' ') || uc >= 0x80;
        case ContentType::EmailAddress:
            return std::isalnum(uc) ||
                   std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(c) != std::string_view::npos;
    }
    return true;
}

void InputField::Set(const std::string& value, bool sendCallback) {
    std::string clean;
    for (char c : value) {
        // The limit counts code points and stops just at a byte that starts one, so the last
        // accepted character keeps its continuation bytes. With a limit of 1, a two-byte letter
        // followed by "x" stays whole and the "x" is dropped.
        if (characterLimit > 0 && static_cast<int>(CodePoints(clean)) >= characterLimit &&
            (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            break;
        }
        if (IsValidChar(clean, c)) {
            clean.push_back(c);
        }
    }
    if (clean == text_) {
        return;
    }
    text_ = std::move(clean);
    // The label is refreshed before the callback, so listeners find it in step with the text.
    UpdateLabel();
    if (sendCallback) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.Get()) {
        // Hidden content shows one star per code point, so a two-byte letter does not show as two.
        t->SetText(contentType == ContentType::Password || contentType == ContentType::Pin
                       ? std::string(CodePoints(text_), '*')
                       : text_);
    }
    if (Graphic* p = placeholder_.Get()) {
        p->SetEnabled(text_.empty());
    }
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder_ = graphic;
    UpdateLabel();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable() || focused_) {
        return;
    }
    if (InputField* other = focusedField.Get(); other && other != this) {
        // The other field's onEndEdit runs here, before this one is marked focused.
        other->DeactivateInputField();
    }
    focused_ = true;
    focusedField = this;
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the callback, so a listener that deactivates the field again returns at once.
    focused_ = false;
    if (focusedField.Get() == this) {
        focusedField = nullptr;
    }
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) {
        ActivateInputField();
    }
}

void InputField::Update() {
    if (!focused_ || readOnly) {
        return;
    }
    std::string next = text_;
    bool submit = false;
    for (char c : Input::inputString()) {
        if (c == '\b') {
            // A multi-byte character is deleted as a unit: its continuation bytes here, then its
            // first byte below.
            while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80) {
                next.pop_back();
            }
            if (!next.empty()) {
                next.pop_back();
            }
        } else if ((c == '\n' || c == '\r') && lineType != LineType::MultiLineNewline) {
            submit = true;
            break;
        } else {
            next.push_back(c);
        }
    }
    // Covers a key press that brought no backspace character; checking for one avoids deleting
    // twice.
    if (Input::GetKeyDown(KeyCode::Backspace) && Input::inputString().find('\b') == std::string::npos &&
        !next.empty()) {
        while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80) {
            next.pop_back();
        }
        if (!next.empty()) {
            next.pop_back();
        }
    }
    // Applied before the edit ends, so onEndEdit reports this frame's characters; Escape keeps
    // them too.
    SetText(next);
    if (submit || (Input::GetKeyDown(KeyCode::Return) && lineType != LineType::MultiLineNewline) ||
        Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends the edit first, so a field disabled while focused still reports its text and gives up
    // the focus.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    textComponent_.Remap(map);
    placeholder_.Remap(map);
    onValueChanged.RemapPersistentCalls(map);
    onEndEdit.RemapPersistentCalls(map);
}

}  // namespace engine::ui
