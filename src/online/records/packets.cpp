/*
 * Clears a batting record in place; a field added to the record keeps its old value unless it is
 * listed here too.
 */
#include "online/records/packets.h"

namespace Network {
void BattingInfoPacket::Reset() {
    swipeDirection = 0;
    timing = 0;
    playerHitBallVel_x = playerHitBallVel_y = playerHitBallVel_z = 0;
    playerHitBallPos_x = playerHitBallPos_y = playerHitBallPos_z = 0;
    isPlayerCollision = 0;
    elapsedTime = 0;
    shotType = 0;
    randomFactor = 0;
    canReachBall = false;
    battingAnimation = 0;
}

}  // namespace Network
