/*
 * Changes buttons and layout rectangles for the screens. The button functions build on one
 * another: CoolDown calls SetInteractability before and after its wait, and that sets the flag and
 * dims the widget through SetAlpha. The rectangle functions work from the current size and pivot,
 * then either move the transform or shift its two offsets. The button setters do nothing when
 * given no button, whereas the rectangle functions need a real rectangle.
 */
#include "ui/ui_util.h"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace UIUtil {

namespace {

// Only the first text found counts as the label; further texts under the object are left as they
// are. Gives null when there is none, which each caller checks.
engine::ui::Text* FirstText(const engine::GameObject* go) {
    auto texts = go->GetComponentsInChildren<engine::ui::Text>(true);
    return texts.empty() ? nullptr : texts.front();
}

// Changes x and y only and writes the old z back, so the depth is kept.
void MoveTo(engine::ui::RectTransform* trans, float x, float y) {
    const engine::Vector3 at = trans->transform()->localPosition();
    trans->transform()->SetLocalPosition({x, y, at.z});
}

}  // namespace

void SetAlpha(engine::ui::Button* button, float value, bool includeText, float duration,
              bool ignoreTimeScale) {
    if (button == nullptr) {
        return;
    }
    // Fades the image on the button's own object and, if asked, its first text. Other graphics
    // below the button keep their alpha.
    if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) {
        image->CrossFadeAlpha(value, duration, ignoreTimeScale);
    }
    if (includeText) {
        if (engine::ui::Text* text = FirstText(button->gameObject())) {
            text->CrossFadeAlpha(value, duration, ignoreTimeScale);
        }
    }
}

void SetInteractability(engine::ui::Button* button, bool val) {
    if (button == nullptr) {
        return;
    }
    button->SetInteractable(val);
    // A fade of zero length that ignores the time scale, so the new look does not depend on the
    // game's clock running.
    SetAlpha(button, val ? 1.0f : 0.5f, true, 0.0f, true);
}

bool IsInteractive(const engine::ui::Button* button) {
    return button != nullptr && button->interactable();
}

void ChangeButtonText(engine::ui::Button* button, const std::string& text) {
    if (button == nullptr) {
        return;
    }
    if (engine::ui::Text* label = FirstText(button->gameObject())) {
        label->SetText(text);
    }
}

void ChaneButtonNameAndText(engine::ui::Button* button, const std::string& name, const std::string& text) {
    if (button == nullptr) {
        return;
    }
    // The object is renamed even if it has no text to change.
    button->gameObject()->SetName(name);
    ChangeButtonText(button, text);
}

engine::Routine CoolDown(engine::ui::Button* button, float duration, engine::GameObject* visual) {
    return CoolDown(button, duration, visual, true, true);
}

engine::Routine CoolDown(engine::ui::Button* button, float duration, engine::GameObject* visual,
                         bool dispImage, bool dispTimer) {
    // The routine outlives no object it touches: each is reached through a weak reference.
    engine::Ref<engine::ui::Button> b(button);
    engine::Ref<engine::GameObject> v(visual);
    SetInteractability(b.Get(), false);
    float remaining = duration;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> timer;
    if (v.Get() != nullptr) {
        v.Get()->SetActive(true);
        image = v.Get()->GetComponent<engine::ui::Image>();
        if (image.Get() != nullptr) {
            // Only the image component is switched off, not its object, because the timer text
            // sits on or below that object and may still have to show.
            image.Get()->SetEnabled(dispImage);
        }
        timer = FirstText(v.Get());
        if (timer.Get() != nullptr) {
            timer.Get()->gameObject()->SetActive(dispTimer);
        }
    }
    // A duration of zero or less skips the loop, so the visual is shown and hidden again without
    // waiting for a frame.
    while (remaining > 0) {
        // Time is taken off before the first wait, so the frame that starts the routine counts
        // too. The last pass can take the rest below zero.
        remaining -= engine::Time::deltaTime();
        if (engine::ui::Image* i = image.Get(); i != nullptr && dispImage) {
            i->SetFillAmount(duration > 0 ? remaining / duration : 0.0f);
        }
        if (engine::ui::Text* t = timer.Get(); t != nullptr && dispTimer) {
            char digits[16];
            // Rounds to the nearest second, so 1.4 shows "01" and 0.4 shows "00". Clamping first
            // keeps a long last frame from showing a negative number.
            std::snprintf(digits, sizeof(digits), "%02d",
                          static_cast<int>(std::lround(std::max(0.0f, remaining))));
            t->SetText(digits);
        }
        co_await engine::NextFrame();
    }
    // The button ends up usable whatever its state was before the cool-down.
    SetInteractability(b.Get(), true);
    if (v.Get() != nullptr) {
        v.Get()->SetActive(false);
    }
}

void SetPivotAndAnhors(engine::ui::RectTransform* trans, engine::Vector2 pivot, engine::Vector2 aMin,
                       engine::Vector2 aMax) {
    trans->SetPivot(pivot);
    trans->SetAnchors(aMin, aMax);
}

engine::Vector2 GetSize(const engine::ui::RectTransform* trans) {
    return trans->size();
}

float GetWidth(const engine::ui::RectTransform* trans) {
    return trans->size().x;
}

float GetHeight(const engine::ui::RectTransform* trans) {
    return trans->size().y;
}

void SetLeftBottomPosition(engine::ui::RectTransform* trans, engine::Vector2 newPos) {
    const engine::Vector2 p = trans->pivot();
    // The local position is that of the pivot, so the corner is offset by the pivot's share of the
    // size. A 40 by 30 box with pivot (0, 1) and its corner wanted at (10, 10) goes to (10, 40).
    MoveTo(trans, newPos.x + p.x * GetWidth(trans), newPos.y + p.y * GetHeight(trans));
}

void SetRightTopPosition(engine::ui::RectTransform* trans, engine::Vector2 newPos) {
    const engine::Vector2 p = trans->pivot();
    // The same box with its right top corner wanted at (10, 10) goes to (-30, 10): the full width
    // lies right of the pivot and no height lies above it.
    MoveTo(trans, newPos.x - (1 - p.x) * GetWidth(trans), newPos.y - (1 - p.y) * GetHeight(trans));
}

void SetSize(engine::ui::RectTransform* trans, engine::Vector2 newSize) {
    // The change is split by the pivot so that the pivot stays put. With pivot x 0.25, growing
    // from 100 to 140 moves the left edge by 10 and the right edge by 30. Change and pivot are
    // read first, since moving an offset alters the size.
    const engine::Vector2 d = newSize - trans->size();
    const engine::Vector2 p = trans->pivot();
    trans->SetOffsetMin(trans->offsetMin() - engine::Vector2(d.x * p.x, d.y * p.y));
    trans->SetOffsetMax(trans->offsetMax() + engine::Vector2(d.x * (1 - p.x), d.y * (1 - p.y)));
}

void SetHeight(engine::ui::RectTransform* trans, float newSize) {
    // Passing the current width makes the horizontal change zero, so only the vertical offsets
    // move.
    SetSize(trans, {GetWidth(trans), newSize});
}

}  // namespace UIUtil
