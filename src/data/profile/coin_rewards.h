#pragma once

#include <array>
#include <string>

#include "data/profile/user_profile.h"

namespace GameLogic {

// The coins of the user's last match: 8 per counted feat plus a win bonus. A match record is
// counted (matches played, wins) the first time it is shown and paid the first time the player
// collects, however often the screen opens.
class CoinRewards {
public:
    static constexpr const char* StatsKey = "coinRewardStats";
    static constexpr int Commonreward = 8;
    static constexpr int WinPoints = 8;
    static constexpr int LossPoints = 2;

    // Reads the record and counts the match once. False when there is no readable record (then
    // every count is 0 and nothing is payable).
    bool Open();
    // Grants the total once per match: the coin ledger stores it with the match's paid mark and
    // refuses the same match again, across restarts. False when nothing was paid now.
    bool Collect();
    // Whether the stored record is a match's whose coins were never collected, or whose game
    // over's claim was never paid (the game stopped between the result and the claim or the
    // collect): the next start offers them.
    static bool Unclaimed();

    int Coins(int count) const { return count * Commonreward; }
    int WinCoins() const { return winPoints * Commonreward; }

    int sixesScored = 0;
    int foursScored = 0;
    int WicketsTaken = 0;
    int runouts = 0;
    int dotBalls = 0;
    int maidenOvers = 0;
    int Hattricks = 0;
    bool hasWon = false;
    int winPoints = 0;
    // The feats' and the win's coins, and the game over's claim still owed (in the total).
    int totalCoins = 0;
    int claimOwed = 0;
    int numberOfMatches = 0;
    bool alreadyPaid = false;

private:
    // The game over's claim of the stored match, when the ledger has not paid it.
    static int ClaimOwed(const Cricket::DataLayer::MatchStats& stored);
    bool PayClaim();

    bool haveRecord = false;
    Cricket::DataLayer::MatchStats record;
};

}  // namespace GameLogic

namespace KVX20 {

// Locks again what a rewarded video unlocked for one match: stadium slots, taunts and character
// parts named by the lock keys, which are then deleted. Unknown members of the stored records are kept.
void RelockOneMatchUnlocks();

}  // namespace KVX20
