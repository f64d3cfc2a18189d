/*
 * Turns figures from the scorecard, the clock and the ground into the short strings the end
 * screens show, and picks an innings' best players. The formatters and the two rankings keep no
 * state and work on their arguments alone, apart from the clock, which reads the system time.
 * SetTextUnder and TextUnder share one lookup, so a text written under a name is read back from
 * the same place.
 */
#include "screens/stats/score_texts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_find.h"

namespace KVX20 {

std::string Upper(std::string text) {
    // Works byte by byte. The character is taken as unsigned because std::toupper is undefined for
    // negative values other than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string TemperatureText(float celsius) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f C", static_cast<double>(celsius));
    return text;
}

std::string ClockText(int hour, int minute) {
    // Hours 0 and 12 both leave remainder 0 and have to read 12; the half of the day comes from
    // the full hour, so 12:00 is "12:00 PM" and 13:00 "1:00 PM".
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d %s", h12, minute, hour < 12 ? "AM" : "PM");
    return text;
}

std::string ClockTextNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The _r form fills the caller's own struct instead of a buffer shared by the whole process.
    localtime_r(&now, &local);
    return ClockText(local.tm_hour, local.tm_min);
}

std::string RatingText(float rating) {
    // The shortest decimal that reads the rating back, as a number's own text would be.
    char text[32];
    std::snprintf(text, sizeof text, "%g %%", static_cast<double>(rating));
    return text;
}

namespace {

// A null root, a missing child and a child without a text all end as null, so callers need a
// single check.
engine::ui::Text* TextAt(engine::GameObject* root, std::string_view name) {
    engine::GameObject* go = root != nullptr ? engine::ui::FindChild(root, name, true) : nullptr;
    return go != nullptr ? go->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
}

}  // namespace

void SetTextUnder(engine::GameObject* root, std::string_view name, const std::string& text) {
    if (engine::ui::Text* t = TextAt(root, name)) {
        t->SetText(text);
    }
}

std::string TextUnder(engine::GameObject* root, std::string_view name) {
    engine::ui::Text* t = TextAt(root, name);
    return t != nullptr ? t->text() : std::string();
}

std::string BatsmanFiguresText(const GameLogic::BattingRow& row) {
    return std::to_string(row.runs) + (row.IsOut() ? "" : "*") + "(" + std::to_string(row.balls) + ")";
}

std::string BowlerFiguresText(const GameLogic::BowlingRow& row) {
    return std::to_string(row.runs) + "-" + std::to_string(row.wickets);
}

std::string EconomyText(int runs, int balls) {
    // No balls gives 0.00 whatever the runs, which avoids a division by zero. The product is taken
    // as a double, so part overs keep their fraction: 7 runs off 4 balls is 10.50.
    const double perOver = balls > 0 ? static_cast<double>(runs) * 6.0 / static_cast<double>(balls) : 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", perOver);
    return text;
}

std::string MatchLineText(GameConsts::GameMode mode, const std::string& stadiumName) {
    return Upper(std::string(GameConsts::EnumName(mode))) + " MATCH AT " + Upper(stadiumName) +
           " CRICKET GROUND";
}

// Sorts a copy, so the card keeps its own order.
std::vector<GameLogic::BattingRow> TopBatsmen(const GameLogic::InningsCard& innings, int count) {
    std::vector<GameLogic::BattingRow> rows = innings.batting;
    // Strike rates compared without division: a/b > c/d as a*d > c*b.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GameLogic::BattingRow& a, const GameLogic::BattingRow& b) {
                         if (a.runs != b.runs) {
                             return a.runs > b.runs;
                         }
                         // For 30 off 20 against 30 off 15, 30*15 = 450 is not above 30*20 = 600,
                         // so the second man comes first. Batsmen on 0 runs compare equal whatever
                         // they faced, and the stable sort leaves them in card order.
                         return a.runs * b.balls > b.runs * a.balls;
                     });
    // A negative count becomes 0 before the cast, which would otherwise make it huge and keep
    // every row. The smaller of the two sizes is taken because resize would pad a short list with
    // blank rows.
    rows.resize(std::min(rows.size(), static_cast<std::size_t>(std::max(count, 0))));
    return rows;
}

std::vector<GameLogic::BowlingRow> TopBowlers(const GameLogic::InningsCard& innings, int count) {
    std::vector<GameLogic::BowlingRow> rows = innings.bowling;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GameLogic::BowlingRow& a, const GameLogic::BowlingRow& b) {
                         if (a.wickets != b.wickets) {
                             return a.wickets > b.wickets;
                         }
                         // Fewer runs an over first: a.runs/a.balls < b.runs/b.balls.
                         return a.runs * std::max(b.balls, 1) < b.runs * std::max(a.balls, 1);
                     });
    rows.resize(std::min(rows.size(), static_cast<std::size_t>(std::max(count, 0))));
    return rows;
}

}  // namespace KVX20
