/*
 * Makes the scoreboard and the game over available to layouts under their names, each with a
 * function that copies its own fields from the layout's JSON into the new screen. Absent fields
 * keep the defaults set in the class, and bad values are reported to the layout context while
 * reading goes on. The readers touch public fields only, so a new layout field needs a public
 * member and a line in its screen's reader.
 */
#include "screens/stats/stats_screen_components.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/math/color.h"
#include "engine/ui/layout_asset.h"
#include "screens/stats/game_over_ui.h"
#include "screens/stats/score_board_ui.h"
#include "ui/ui_layout_components.h"

namespace KVX20 {

namespace {

// The game over's rows a side, from the layout, within a side's eleven.
void ReadRecordsCount(GameOverUI* screen, const engine::json::Value& spec,
                      engine::ui::LayoutContext& context) {
    if (auto count = spec["recordsCount"].TryInt()) {
        // The range is tested on the value as read, before it is narrowed to int, so a huge number
        // cannot wrap into the valid range. 1 and 11 pass; 0 and 12 are reported and leave the
        // count as it was.
        if (*count < 1 || *count > 11) {
            context.Error("GameOverUI: recordsCount " + std::to_string(*count) +
                          " is outside 1 to 11 (a side has eleven players)");
        } else {
            screen->recordsCount = static_cast<int>(*count);
        }
    }
}

// A picture field: {"sprite": name, "color": "#RRGGBB"}; absent, the default stays.
void ReadPicture(const char* screen, const char* field, ScreenPicture& picture,
                 const engine::json::Value& spec, engine::ui::LayoutContext& context) {
    // Find tells an absent field, which is allowed, from one that is present but incomplete, which
    // goes on to the colour check.
    const engine::json::Value* entry = spec.Find(field);
    if (entry == nullptr) {
        return;
    }
    // The name is stored before the colour is checked, so an entry with a bad or missing colour
    // still changes the picture while its colour stays at the default.
    picture.sprite = (*entry)["sprite"].AsString();
    const std::string colour = (*entry)["color"].AsString();
    if (auto c = engine::ColorUtility::ParseHtmlString(colour)) {
        picture.color = *c;
    } else {
        context.Error(std::string(screen) + ": " + field + " has no colour like #RRGGBB: \"" + colour + "\"");
    }
}

// The scoreboard's role icons.
void ReadRolePictures(ScoreBoardUI* screen, const engine::json::Value& spec,
                      engine::ui::LayoutContext& context) {
    ReadPicture("ScoreBoardUI", "batsmanSprite", screen->batsmanSprite, spec, context);
    ReadPicture("ScoreBoardUI", "bowlerSprite", screen->bowlerSprite, spec, context);
    ReadPicture("ScoreBoardUI", "keeperSprite", screen->keeperSprite, spec, context);
    ReadPicture("ScoreBoardUI", "allrounderSprite", screen->allrounderSprite, spec, context);
}

// The game over's rows a side and its rating stars' pictures.
void ReadGameOverFields(GameOverUI* screen, const engine::json::Value& spec,
                        engine::ui::LayoutContext& context) {
    ReadRecordsCount(screen, spec, context);
    ReadPicture("GameOverUI", "emptyStarSprite", screen->emptyStarSprite, spec, context);
    ReadPicture("GameOverUI", "fullStarSprite", screen->fullStarSprite, spec, context);
}

}  // namespace

void RegisterStatsScreenComponents() {
    RegisterScreenComponent<ScoreBoardUI, GameConsts::GameScreenID>("ScoreBoardUI", ReadRolePictures);
    RegisterScreenComponent<GameOverUI, GameConsts::GameScreenID>("GameOverUI", ReadGameOverFields);
}

}  // namespace KVX20
