/*
 * Answers requests for the match intro's data with the record stored in the preferences, or with a
 * fixed set of values when none can be read. Nothing is cached, so a request sees what is stored
 * at that moment.
 */
#include "screens/ingame/match_intro.h"

#include <optional>
#include <string>

#include "engine/json/record.h"
#include "engine/json/value.h"
#include "engine/prefs/prefs.h"
#include "match/core/scene_events.h"
#include "match/scoring/statistics_records.h"

namespace GameLogic {

template <class V>
void Fields(V& v, MatchIntroData& d) {
    // The strings are the keys of the stored JSON, so respelling one, stdiumLocationTemp included,
    // would lose touch with records already saved.
    v("stadiumName", d.stadiumName);
    v("stadiumInfo", d.stadiumInfo);
    v("stadiumLocationName", d.stadiumLocationName);
    v("stdiumLocationTemp", d.stdiumLocationTemp);
    v("pitchType", d.pitchType);
    v("climateType", d.climateType);
    v("rain", d.rain);
}

}  // namespace GameLogic

namespace ControlLayer {

void MatchIntroDataController::RegisterEvents() {
    subscription_ = EventManager::Instance().Subscribe<&MatchIntroDataController::OnRequest>(this);
}

// Leaves stadiumInfo as the record's constructor made it.
GameLogic::MatchIntroData MatchIntroDataController::Defaults() {
    GameLogic::MatchIntroData d;
    d.stdiumLocationTemp = 29.7f;
    d.rain = 11;
    d.stadiumLocationName = "LIVE FROM MUMBAI,INDIA";
    d.stadiumName = "Harbrook Stadium, Mumbai";
    d.pitchType = 0;
    d.climateType = 0;
    return d;
}

// Text that is empty, does not parse, is not an object or does not fit the record ends in the
// defaults. A partly filled record is dropped, never mixed with them.
std::shared_ptr<GameLogic::MatchIntroData> MatchIntroDataController::Read() {
    const std::string text = engine::Prefs::Default().GetString(kPreferenceKey);
    if (!text.empty()) {
        if (std::optional<engine::json::Value> value = engine::json::TryParse(text);
            value && value->IsObject()) {
            GameLogic::MatchIntroData stored;
            engine::json::ReadContext context;
            if (engine::json::FromValue(*value, stored, context)) {
                return std::make_shared<GameLogic::MatchIntroData>(stored);
            }
        }
    }
    return std::make_shared<GameLogic::MatchIntroData>(Defaults());
}

void MatchIntroDataController::OnRequest(GameEvents::MatchIntroDataEvent& e) {
    // A request with an empty callback is skipped, since calling it would throw.
    if (e.callback) {
        e.callback(Read());
    }
}

}  // namespace ControlLayer
