/*
 * Holds the visual state of widgets and tells the UI system when it changes: setters store a value
 * and mark the UI dirty. A cross-fade records its start, target and duration and registers with
 * the UI system; ticks then move the tint until the duration is reset to zero, which is also the
 * mark for "not fading". Enabling a graphic or a mask links it to its rectangle, and disabling
 * undoes the link. Text sizes are estimated from character and line counts.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

// Graphic --------------------------------------------------------------------------------------

Graphic::Graphic(const Graphic& other)
    : Behaviour(other), color_(other.color_), raycastTarget_(other.raycastTarget_) {}

void Graphic::SetColor(const Color& value) {
    color_ = value;
    UISystem::MarkDirty();
}

void Graphic::SetRaycastTarget(bool value) {
    raycastTarget_ = value;
    UISystem::MarkDirty();
}

void Graphic::SetAlpha(float alpha) {
    tint_.a = alpha;
    // A zero duration ends a running fade, so the next tick cannot overwrite this alpha; the other
    // channels stay where the fade left them.
    fadeDuration_ = 0.0f;
    UISystem::MarkDirty();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = tint_;
    target.a = alpha;
    fadeAlphaOnly_ = true;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
    // CrossFadeColor clears this flag, so it is set again here before the first tick.
    fadeAlphaOnly_ = true;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = target;
    if (!useAlpha) {
        to.a = tint_.a;
    }
    fadeAlphaOnly_ = false;
    // The negated test also catches NaN, which like a zero or negative duration applies the target
    // at once.
    if (!(duration > 0.0f)) {
        tint_ = to;
        fadeDuration_ = 0.0f;
        UISystem::MarkDirty();
        return;
    }
    // Starting from the current tint lets a fade that replaces another continue without a jump.
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0f;
    fadeUnscaled_ = ignoreTimeScale;
    UISystem::AddFading(this);
}

bool Graphic::TickFade() {
    if (!(fadeDuration_ > 0.0f)) {
        return false;
    }
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    // For a fade from alpha 1 to 0 over 0.5 s, 0.1 s elapsed gives t = 0.2 and alpha 0.8. Clamping
    // makes an overlong last frame land on the target.
    float t = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
    Color c = Color::LerpUnclamped(fadeFrom_, fadeTo_, t);
    if (fadeAlphaOnly_) {
        tint_.a = c.a;
    } else {
        tint_ = c;
    }
    UISystem::MarkDirty();
    if (t >= 1.0f) {
        fadeDuration_ = 0.0f;
        return false;
    }
    return true;
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

void Graphic::Awake() {
    UISystem::EnsureRegistered();
    EnsureRectTransform(gameObject());
}

void Graphic::OnEnable() {
    if (RectTransform* rt = rectTransform()) {
        rt->graphic_ = this;
    }
    UISystem::MarkDirty();
}

void Graphic::OnDisable() {
    if (RectTransform* rt = rectTransform()) {
        // Another graphic on the same object may have linked itself since; its link must survive.
        if (rt->graphic_ == this) {
            rt->graphic_ = nullptr;
        }
    }
    UISystem::MarkDirty();
}

void Graphic::OnDestroy() {
    UISystem::MarkDirty();
}

// Image ----------------------------------------------------------------------------------------

void Image::SetSprite(std::string name) {
    sprite_ = std::move(name);
    UISystem::MarkDirty();
}
void Image::SetType(Type value) {
    type_ = value;
    UISystem::MarkDirty();
}
void Image::SetFillMethod(FillMethod value) {
    fillMethod_ = value;
    UISystem::MarkDirty();
}
void Image::SetFillAmount(float value) {
    // Infinity and NaN give 0 rather than a full image; a finite 1.7 is clamped to 1.
    fillAmount_ = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
    UISystem::MarkDirty();
}
void Image::SetFillOrigin(int value) {
    fillOrigin_ = value;
    UISystem::MarkDirty();
}
void Image::SetFillClockwise(bool value) {
    fillClockwise_ = value;
    UISystem::MarkDirty();
}

// RawImage -------------------------------------------------------------------------------------

void RawImage::SetTexture(std::string name) {
    texture_ = std::move(name);
    UISystem::MarkDirty();
}

// Text -----------------------------------------------------------------------------------------

Text::Text() {
    SetColor(Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f));
}

void Text::SetText(std::string value) {
    // Unchanged text skips the dirty mark, so setting the same label repeatedly does not dirty the
    // UI.
    if (value == text_) {
        return;
    }
    text_ = std::move(value);
    UISystem::MarkDirty();
}
void Text::SetFontSize(int value) {
    fontSize_ = std::max(value, 0);
    UISystem::MarkDirty();
}
void Text::SetAlignment(TextAnchor value) {
    alignment_ = value;
    UISystem::MarkDirty();
}

namespace {
// Code points per line, ignoring rich-text tags.
std::vector<int> LineLengths(const std::string& text, bool richText) {
    // One line exists from the start, so empty text counts as one line and preferredWidth has an
    // element to take the maximum of.
    std::vector<int> lines(1, 0);
    bool inTag = false;
    for (unsigned char c : text) {
        if (c == '\n') {
            lines.push_back(0);
            continue;
        }
        if (richText && c == '<') {
            inTag = true;
        }
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once.
        if (!inTag && (c & 0xC0) != 0x80) {
            ++lines.back();
        }
        // Leaving the tag after the count keeps the closing bracket itself out: Hi wrapped in a
        // pair of bold tags measures 2.
        if (richText && c == '>') {
            inTag = false;
        }
    }
    return lines;
}
}  // namespace

float Text::preferredWidth() const {
    auto lines = LineLengths(text_, supportRichText);
    int longest = *std::max_element(lines.begin(), lines.end());
    // A character is taken as 0.55 of the font size wide: ten characters at size 14 give 77.
    return static_cast<float>(longest) * static_cast<float>(fontSize_) * 0.55f;
}

float Text::preferredHeight() const {
    auto lines = LineLengths(text_, supportRichText);
    // Two lines at size 14 with line spacing 1 give 2 * 14 * 1.15 = 32.2.
    return static_cast<float>(lines.size()) * static_cast<float>(fontSize_) * 1.15f * lineSpacing;
}

// Masks ----------------------------------------------------------------------------------------

void RectMask2D::Awake() {
    UISystem::EnsureRegistered();
    EnsureRectTransform(gameObject());
}

void RectMask2D::OnEnable() {
    if (RectTransform* rt = RectTransform::Of(transform())) {
        rt->clips_ = true;
    }
    UISystem::MarkDirty();
}

void RectMask2D::OnDisable() {
    if (RectTransform* rt = RectTransform::Of(transform())) {
        rt->clips_ = false;
    }
    UISystem::MarkDirty();
}

}  // namespace engine::ui
