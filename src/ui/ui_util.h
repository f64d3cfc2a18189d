#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

// Stateless helpers the screens share: dimming and enabling buttons, their texts, a button's
// cool-down, and placing or sizing a layout rectangle by a corner or around its pivot.
namespace UIUtil {

void SetAlpha(engine::ui::Button* button, float value, bool includeText, float duration,
              bool ignoreTimeScale);
// Sets the flag and shows it at once: full alpha when usable, half when not. Nothing for no button.
void SetInteractability(engine::ui::Button* button, bool val);
bool IsInteractive(const engine::ui::Button* button);
void ChangeButtonText(engine::ui::Button* button, const std::string& text);
void ChaneButtonNameAndText(engine::ui::Button* button, const std::string& name, const std::string& text);
// A routine to run over frames: the button is unusable for `duration` seconds of the game's clock
// while `visual` shows the time left (its image filling down, its first text the seconds).
engine::Routine CoolDown(engine::ui::Button* button, float duration, engine::GameObject* visual);
engine::Routine CoolDown(engine::ui::Button* button, float duration, engine::GameObject* visual,
                         bool dispImage, bool dispTimer);

void SetPivotAndAnhors(engine::ui::RectTransform* trans, engine::Vector2 pivot, engine::Vector2 aMin,
                       engine::Vector2 aMax);
engine::Vector2 GetSize(const engine::ui::RectTransform* trans);
float GetWidth(const engine::ui::RectTransform* trans);
float GetHeight(const engine::ui::RectTransform* trans);
void SetLeftBottomPosition(engine::ui::RectTransform* trans, engine::Vector2 newPos);
void SetRightTopPosition(engine::ui::RectTransform* trans, engine::Vector2 newPos);
// Grows or shrinks the rectangle around its pivot.
void SetSize(engine::ui::RectTransform* trans, engine::Vector2 newSize);
void SetHeight(engine::ui::RectTransform* trans, float newSize);

}  // namespace UIUtil
