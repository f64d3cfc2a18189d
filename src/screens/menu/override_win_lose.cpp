/*
 * Stores a made-up profile and a set of match stats, then asks for a switch to screen 28, the
 * coin-reward screen.
 */
#include "screens/menu/override_win_lose.h"

#ifdef CRICKET_DEVELOPER_TOOLS

#include "data/profile/user_profile.h"
#include "data/records/record_io.h"
#include "foundation/bus/utils.h"
#include "foundation/save/save_manager.h"
#include "ui/ui_events.h"

namespace KVX20 {

void OverrideWinLose::Fake(bool won) {
    Cricket::DataLayer::MatchStats stats;
    // The sample stats, with their 52 runs, are used only when no saved record can be read; a
    // readable one is kept as it stands.
    if (!Cricket::DataLayer::ReadSavedRecord("coinRewardStats", "OverrideWinLose", stats)) {
        stats.winOrTie = won;
        stats.TotalTeamScore = 52;
        stats.fours = 2;
        stats.sixes = 1;
        stats.dotBalls = 2;
        stats.wicketsTaken = 2;
    }
    SaveManager::SetString(
        "USERDATA", std::string("Coins:200,Energy:10,TotalRuns:52,FoursCount:2,SixesCount:1,") +
                        "WicketsTaken:3,TrophiesWon:0,HalfCenturiesCount:0,CenturiesCount:0," +
                        "HighestScore:55,Experience:100,HattrickCount:" + (won ? "1" : "0") + ",Revive:0");
    Cricket::DataLayer::SaveRecord("coinRewardStats", stats);
    // Requested last, so that the profile and the stats are already stored when the screen opens.
    Utils::EventAsync(GameEvents::UIScreenEvent(CoinRewardsScreen, GameEvents::UIScreenEventType::Switch));
}

}  // namespace KVX20

#endif
