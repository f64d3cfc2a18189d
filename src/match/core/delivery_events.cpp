/*
 * Formats a bat contact's record into two debug log lines, the shot first and the batsman's
 * position second, without changing the record.
 */
#include "match/core/delivery_events.h"

#include <string>

#include "engine/log/debug.h"

namespace GameEvents {

void BatHitEvent::Print() const {
    engine::Debug::LogDebug("BAT INFO : Timing:" + std::string(GameConsts::EnumName(timing)) +
                            " Dir:" + std::string(GameConsts::EnumName(direction)) +
                            " shotType:" + std::string(GameConsts::EnumName(shotType)) +
                            " deliveryType:" + std::string(GameConsts::EnumName(deliveryType)) +
                            " ballHeight" + std::to_string(static_cast<int>(ballHeight)) +
                            ", Rand :" + std::to_string(randomFactor));
    // std::to_string writes each coordinate with six decimals, so an x of 0.5 is logged as
    // 0.500000.
    engine::Debug::LogDebug("Batsman POS : [" + std::to_string(batsmanPosition.x) + "," +
                            std::to_string(batsmanPosition.y) + "," + std::to_string(batsmanPosition.z) +
                            "]]]");
}

}  // namespace GameEvents
