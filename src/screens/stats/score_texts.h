#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "foundation/bus/game_consts.h"
#include "match/scoring/scorecard.h"

namespace engine {
class GameObject;
}

namespace KVX20 {

// A picture set on a screen object: its name, and the colour it is drawn in (flat while no
// picture loads).
struct ScreenPicture {
    std::string sprite;
    engine::Color color = engine::Color::white;
};

// The end screens' texts, each from the scoring's own card.

// "45*(30)": runs, "*" while not out, balls faced.
std::string BatsmanFiguresText(const GameLogic::BattingRow& row);
// "32-2": runs given, wickets.
std::string BowlerFiguresText(const GameLogic::BowlingRow& row);
// Runs an over of six balls, "0.00"; counted by balls, so 10 off 1.4 overs (10 balls) is 6.00.
std::string EconomyText(int runs, int balls);
// "QUICKPLAY MATCH AT HARBROOK STADIUM CRICKET GROUND": the mode's enumeration name.
std::string MatchLineText(GameConsts::GameMode mode, const std::string& stadiumName);
std::string Upper(std::string text);
// "29.7 C".
std::string TemperatureText(float celsius);
// The clock as "h:mm tt" reads it: 15:05 is "3:05 PM", 0:07 "12:07 AM".
std::string ClockText(int hour, int minute);
// The local time now, as ClockText.
std::string ClockTextNow();
// A batting rating as a decimal number and " %": "78 %", "62.5 %".
std::string RatingText(float rating);

// The first text at or under the child `name` of `root` (inactive ones too) takes `text`; a
// missing child or text is skipped, as the layout may leave a cell out.
void SetTextUnder(engine::GameObject* root, std::string_view name, const std::string& text);
// That text, or "" when there is none.
std::string TextUnder(engine::GameObject* root, std::string_view name);

// The best `count` batsmen of an innings (runs, then strike rate) and bowlers (wickets, then
// runs an over), in that order; ties keep the card's order.
std::vector<GameLogic::BattingRow> TopBatsmen(const GameLogic::InningsCard& innings, int count);
std::vector<GameLogic::BowlingRow> TopBowlers(const GameLogic::InningsCard& innings, int count);

}  // namespace KVX20
