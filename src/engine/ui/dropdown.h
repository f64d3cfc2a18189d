#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Text;
class Image;

// A choice among options, shown in a caption. Headless there is no pop-up list: a click
// toggles `isExpanded`, and the value is chosen with SetValue (or by the game's own list).
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;
    };

    Event<int> onValueChanged;
    std::vector<OptionData> options;

    int value() const { return value_; }
    // Clamped to the options; notifies when it changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    Text* captionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* text);
    Image* captionImage() const { return captionImage_.Get(); }
    void SetCaptionImage(Image* image);

    bool isExpanded() const { return expanded_; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(int value, bool sendCallback);

    int value_ = 0;
    bool expanded_ = false;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
};

}  // namespace engine::ui
