/*
 * Pins the full names of three event types, each with its enclosing namespaces, and the
 * experience-to-level steps and reset values of a game response.
 */
#include <gtest/gtest.h>

#include "online/records/network_events.h"
#include "online/records/social_events.h"

namespace {

using namespace GameEvents;

TEST(OnlineEvents, FullNamesCarryTheirNamespaces) {
    EXPECT_EQ(EventManager::TypeOf<NetworkEvents::SendNetworkPacketEvent>().fullName,
              "GameEvents::NetworkEvents::SendNetworkPacketEvent");
    EXPECT_EQ(EventManager::TypeOf<Chat::GetStoreChatMessagesEvent>().fullName,
              "GameEvents::Chat::GetStoreChatMessagesEvent");
    EXPECT_EQ(EventManager::TypeOf<MySocialDetailsEvent>().fullName, "GameEvents::MySocialDetailsEvent");
}

TEST(OnlineEvents, OpponentLevelFromExperience) {
    // Pairs such as 99 and 100, or 549 and 550, sit on both sides of a step, so a limit shifted by
    // one fails.
    const struct {
        int xp;
        int level;
    } cases[] = {{0, 1}, {99, 1}, {100, 2}, {199, 2}, {200, 3}, {350, 4}, {549, 4}, {550, 5}, {800, 6}};
    NetworkEvents::GameResponse response;
    for (const auto& c : cases) {
        response.opponentXP = c.xp;
        EXPECT_EQ(response.opponentLevel(), c.level) << c.xp << " XP";
    }
    response.Reset();
    EXPECT_EQ(response.opponentTeam, 13) << "a reset response names the default opponent team, not none";
    // The loop left 800 here, so -1 can only come from Reset.
    EXPECT_EQ(response.opponentXP, -1);
}

}  // namespace
