#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Text;

// A single- or multi-line text entry. A click focuses it; while focused it takes the frame's
// typed characters (Input::inputString), Backspace deletes, Return ends a single-line edit.
// Characters the content type does not allow are dropped.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    // 0: no limit (in characters).
    int characterLimit = 0;
    bool readOnly = false;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* graphic);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Whether `c` may be added after `text` for this content type.
    bool IsValidChar(const std::string& text, char c) const;

    void OnPointerClick(PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(const std::string& value, bool sendCallback);
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

}  // namespace engine::ui
