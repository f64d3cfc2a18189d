#include "online/records/network_events.h"

namespace GameEvents::NetworkEvents {

int GameResponse::opponentLevel() const {
    int level = 1;
    int threshold = 100;
    int gap = 100;
    while (opponentXP >= threshold) {
        ++level;
        threshold += gap;
        gap += 50;
    }
    return level;
}

}  // namespace GameEvents::NetworkEvents
