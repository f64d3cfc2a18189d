#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine::image {
class Sprite;
class Texture2D;
}  // namespace engine::image

namespace engine::ui {

class RectTransform;

// Something drawn in a rectangle. Its drawn colour is `color` times the renderer tint (set by
// cross-fades and selectable transitions) times the canvas groups' alpha. A raycast target
// receives the pointer over its rectangle, whatever its alpha.
class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& value);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value);

    // The renderer tint (white at rest).
    const Color& canvasRendererColor() const { return tint_; }
    float GetAlpha() const { return tint_.a; }
    void SetAlpha(float alpha);
    // Fades the tint's alpha (or colour) to the target over `duration` seconds of scaled (or
    // unscaled) time; a duration of 0 applies at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    bool isFading() const { return fadeDuration_ > 0.0f; }

    RectTransform* rectTransform() const;

    // For layout: the size the content wants (0 when it has no preference).
    virtual float preferredWidth() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Advances a running cross-fade; false when it finished.
    bool TickFade();

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

private:
    Color color_ = Color::white;
    bool raycastTarget_ = true;
    Color tint_ = Color::white;
    Color fadeFrom_;
    Color fadeTo_;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fadeUnscaled_ = false;
    bool fadeAlphaOnly_ = false;
};

// A sprite (by name) or a flat colour, optionally filled part-way.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial 90
    // BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; radial 180 Bottom 0, Left 1, Top 2,
    // Right 3; radial 360 Bottom 0, Right 1, Top 2, Left 3.

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name);
    Type type() const { return type_; }
    void SetType(Type value);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value);
    // Clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int value);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    bool preserveAspect = false;
    // A sprite's own size for layout (set by the content that knows it); zero when unknown.
    Vector2 spriteSize;
    // The sprite drawn, set by whoever resolves sprite names; without one the image is a flat
    // colour.
    std::shared_ptr<image::Sprite> spriteAsset;

    float preferredWidth() const override { return spriteSize.x; }
    float preferredHeight() const override { return spriteSize.y; }

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

// A texture (by name) with a uv rectangle.
class RawImage : public Graphic {
public:
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string name);
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    // The texture drawn, set by whoever resolves texture names; without one it is a flat colour.
    std::shared_ptr<image::Texture2D> textureAsset;

private:
    std::string texture_;
};

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A label. Headless there is no font: the preferred size is estimated from the character count
// and the font size, which is what layout needs.
class Text : public Graphic {
public:
    Text();
    const std::string& text() const { return text_; }
    void SetText(std::string value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
    FontStyle fontStyle = FontStyle::Normal;
    std::string font;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;

    float preferredWidth() const override;
    float preferredHeight() const override;

    // The least height in pixels a text is drawn at, however far its canvas is scaled down (a
    // HUD laid out for a large screen in a small or short window): smaller cannot be read.
    static constexpr float kLeastPixelSize = 14.0f;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

// Clips what is below it to its rectangle, for drawing and for the pointer. `Mask` clips by
// its graphic (headless: its rectangle); RectMask2D by its rectangle.
class RectMask2D : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class Mask : public RectMask2D {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine::ui
