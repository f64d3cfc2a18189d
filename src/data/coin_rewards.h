#pragma once

#include <array>
#include <string>

#include "data/user_profile.h"
#include "engine/core/behaviour.h"

namespace engine::ui {
class Text;
}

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
    int totalCoins = 0;
    int numberOfMatches = 0;
    bool alreadyPaid = false;

private:
    bool haveRecord = false;
    Cricket::DataLayer::MatchStats record;
};

}  // namespace GameLogic

namespace KVX20 {

// The coin-reward screen's contents: counts and coins into their texts when enabled, the
// one-match unlocks locked again, and the coins collected on "NextScreen".
class CoinRewardsUI : public engine::Behaviour {
public:
    void OnEnable() override;
    // "NextScreen" collects and starts the coin effect; other buttons belong to the screen base.
    void OnClick(const std::string& buttonName);

    // Texts for the counts, then for the coins (any may be unset).
    engine::ui::Text* RunoutPoints = nullptr;
    engine::ui::Text* fourPoints = nullptr;
    engine::ui::Text* sixPoints = nullptr;
    engine::ui::Text* DotBallPoints = nullptr;
    engine::ui::Text* WicketPoints = nullptr;
    engine::ui::Text* MaidenOverPoints = nullptr;
    engine::ui::Text* hattrickPoints = nullptr;
    engine::ui::Text* WinPoints = nullptr;
    engine::ui::Text* RunoutCoins = nullptr;
    engine::ui::Text* fourCoins = nullptr;
    engine::ui::Text* sixCoins = nullptr;
    engine::ui::Text* DotBallCoins = nullptr;
    engine::ui::Text* WicketCoins = nullptr;
    engine::ui::Text* MaidenOverCoins = nullptr;
    engine::ui::Text* hattrickCoins = nullptr;
    engine::ui::Text* WinCoins = nullptr;
    engine::ui::Text* TotalCoins = nullptr;

    GameLogic::CoinRewards rewards;

private:
    void ShowTexts();
    void LogCurrency();
};

// Locks again what a rewarded video unlocked for one match: stadium slots, taunts and character
// parts named by the lock keys, which are then deleted. Unknown members of the stored records are kept.
void RelockOneMatchUnlocks();

}  // namespace KVX20
